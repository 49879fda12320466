/*
 * Puts one long import step behind a yes/no question and shows its progress while it works. The
 * constructor creates the shared controls without placing them; layOutStartAndClear can do that
 * for a derived window. runStep asks, switches the buttons off, calls the work and turns an Error
 * into a message. The work drives the bar through StepProgress, which lets waiting events run, so
 * the disabled buttons and m_running must hold for as long as the work lasts.
 */
#include "accounting/windows/PackageImportRun.h"

#include "controls/ControlHelpers.h"
#include "controls/modCloseBtn.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

PackageImportDialog::PackageImportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Quellbay"_s);
    setWindowIcon(MainWindowIcon());
    lblUpdate = codedialog::label(this, "lblUpdate", QString());
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    lblUpdate->setFont(heading);
    lblUpdate->setAlignment(Qt::AlignCenter);
    lblProgress = codedialog::label(this, "lblProgress", u"Process Progress"_s);
    prgSupervisorGeneral = new QProgressBar(this);
    prgSupervisorGeneral->setObjectName(u"prgSupervisorGeneral"_s);
    prgSupervisorGeneral->setRange(0, 100);
    // Full until a run starts.
    prgSupervisorGeneral->setValue(100);
    btnClose = codedialog::button(this, "btnClose", u"Close"_s);
    btnClose->setAutoDefault(false);
    // Needs no check of m_running: runStep disables this button too, as it is among the children
    // it finds.
    connect(btnClose, &QPushButton::clicked, this, [this] { hide(); });
}

void PackageImportDialog::layOutStartAndClear(QPushButton* start, QPushButton* clear)
{
    for (QPushButton* b : {start, clear})
        b->setAutoDefault(false);
    // Installs the dialog's one layout, so call this once per window.
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblUpdate);
    column->addSpacing(12);
    column->addWidget(prgSupervisorGeneral);
    column->addWidget(lblProgress);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    column->addLayout(buttons);
}

void PackageImportDialog::StepProgress(std::int32_t count)
{
    // StepProgress(3) sets the range 0 to 3; three calls with 0 then fill the bar, and a fourth
    // leaves it full.
    if (count >= 1) {
        prgSupervisorGeneral->setRange(0, count);
        prgSupervisorGeneral->setValue(0);
        return;
    }
    if (prgSupervisorGeneral->value() < prgSupervisorGeneral->maximum())
        prgSupervisorGeneral->setValue(prgSupervisorGeneral->value() + 1);
    prgSupervisorGeneral->repaint();
    QApplication::processEvents();
}

bool PackageImportDialog::runStep(const QString& question, const QString& progress, const QString& done,
                                  const std::vector<QPushButton*>& off, const std::function<void()>& work)
{
    if (ui::prompts().msgBox(question, ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) != ui::vbYes)
        return false;
    EnableCloseButton(this, false);
    lblProgress->setText(progress);
    // These come back enabled at the end, whatever their state was before.
    for (QPushButton* b : off)
        b->setEnabled(false);
    // The progress lets clicks through: no other button may start a second step inside this one.
    std::vector<QPushButton*> paused;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // A button that is already off stays out of the list, so the end of the step does not
        // switch it on by mistake.
        if (b->isEnabled()) {
            b->setEnabled(false);
            paused.push_back(b);
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_running = true;
    bool worked = true;
    try {
        work();
    } catch (const Error& e) {
        worked = false;
        // Takes the hourglass off for the message; it is set again afterwards so that the single
        // restore below fits both paths.
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbCritical, u"Quellbay"_s);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    m_running = false;
    QApplication::restoreOverrideCursor();
    for (QPushButton* b : off)
        b->setEnabled(true);
    for (QPushButton* b : paused)
        b->setEnabled(true);
    // After a failure the label keeps the progress text.
    lblProgress->setText(worked ? done : progress);
    return worked;
}

// Closed with Close only, and never during a run.
void PackageImportDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_running)
        hide();
}

// Enter presses no button.
void PackageImportDialog::accept() {}

} // namespace qb
