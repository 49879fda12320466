/*
 * Asks for confirmation, then runs the tariff rebuild inside the click handler and shows its
 * progress through a callback. The callback lets Qt handle pending events, so the window stays
 * alive during the run; for that reason the buttons and the title bar's close button are disabled
 * before it starts. A completed run changes the caption and, on a sync master, flags a change. A
 * failed run shows the error and leaves the handler early.
 */
#include "items/windows/frmUpdateItemTariff.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/modCloseBtn.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/TariffRebuild.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmUpdateItemTariff::frmUpdateItemTariff(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUpdateItemTariff"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Quellbay"_s);
    shpBackGround = new QFrame(this);
    shpBackGround->setObjectName(u"shpBackGround"_s);
    shpBackGround->setFrameShape(QFrame::StyledPanel);
    lblUpdate = new QLabel(u"Update Item Tariff"_s, shpBackGround);
    lblUpdate->setObjectName(u"lblUpdate"_s);
    lblProgress = new QLabel(u"Process Progress"_s, shpBackGround);
    lblProgress->setObjectName(u"lblProgress"_s);
    prgSupervisorGeneral = new QProgressBar(shpBackGround);
    // The bar shows full until a step sets it up; without a percentage text, as such bars are
    // drawn, it does not claim "100%" of a run that has not started.
    prgSupervisorGeneral->setTextVisible(false);
    prgSupervisorGeneral->setObjectName(u"prgSupervisorGeneral"_s);
    btnStart = new QPushButton(u"Start"_s, this);
    btnStart->setObjectName(u"btnStart"_s);
    btnClose = new QPushButton(u"Close"_s, this);
    btnClose->setObjectName(u"btnClose"_s);
    auto* inner = new QVBoxLayout(shpBackGround);
    inner->addWidget(lblUpdate);
    inner->addWidget(lblProgress);
    inner->addWidget(prgSupervisorGeneral);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpBackGround);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStart_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // A new QProgressBar has a maximum of 100, so the bar starts at 100, not at zero.
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
    SetFirstSize(*this);
}

frmUpdateItemTariff::~frmUpdateItemTariff() = default;

// Must be called with true before the rebuild and with false on both ways out of it. The callback
// handles events during the run, so an enabled Start could begin a second rebuild inside the
// first, and an enabled Close could end the dialog under it.
void frmUpdateItemTariff::setRunning(bool running)
{
    btnStart->setEnabled(!running);
    btnClose->setEnabled(!running);
    if (running)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frmUpdateItemTariff::btnStart_Click()
{
    if (ui::prompts().msgBox(u"Would you like to proceed with the process of Updating "_s + u"\r\n"_s +
                                 u"Item Tariff Descriptions ?"_s,
                             ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) != ui::vbYes)
        return;
    // Comes before the first progress step, because a click on the title bar's close button would
    // otherwise be handled in the middle of the run.
    EnableCloseButton(this, false);
    lblProgress->setText(u"Process Progress"_s);
    setRunning(true);
    try {
        RebuildTariffDescriptions([this](std::int32_t done, std::int32_t total) {
            // The first step with a new total sets the range: for 250 tariffs the maximum becomes
            // 250 and the value 0, and later steps skip this block. A total of 0 is left out
            // because a bar whose minimum and maximum are both 0 shows a busy animation. With a
            // total of exactly 100 the block is skipped too, and setting the value below is
            // enough.
            if (prgSupervisorGeneral->maximum() != total && total > 0) {
                prgSupervisorGeneral->setMaximum(total);
                prgSupervisorGeneral->setValue(0);
            }
            prgSupervisorGeneral->setValue(done);
            // The rebuild holds the event loop, so the bar is painted at once instead of waiting
            // for a queued update; processEvents then serves the rest of the window.
            prgSupervisorGeneral->repaint();
            QApplication::processEvents();
        });
    } catch (const Error& e) {
        // The rows rewritten before the failure stay; the window is ready for another run.
        setRunning(false);
        lblProgress->setText(u"Process Progress"_s);
        ui::prompts().msgBox(u"btnStart_Click: Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    lblProgress->setText(u"Updating Completed"_s);
    setRunning(false);
    // Reached only when the rebuild ran to its end, since the error branch returns. Parameters()
    // is tested before use because it can be null.
    if (Parameters() && Parameters()->SyncMaster())
        FlagSyncChange(1);
}

void frmUpdateItemTariff::btnClose_Click()
{
    hide();
    accept();
}

void OpenUpdateItemTariff(QWidget* parent)
{
    // Lives on the stack, so the modal call must outlast the user's work with it.
    frmUpdateItemTariff window(parent);
    showModal(window);
}

} // namespace qb
