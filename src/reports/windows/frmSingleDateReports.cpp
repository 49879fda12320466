/*
 * Asks for one date, writes the one-date list that the window title names, and opens the result as
 * a document. The title must be set before Form_Activate or Accept, as both read it to know what
 * to run. Form_Load puts today's date in the box. Form_Activate runs the workstation log at once,
 * and for other titles the Accept button starts the same btnAccept_Click, so both ways share one
 * path for errors and closing.
 */
#include "reports/windows/frmSingleDateReports.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/SingleDateReports.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmSingleDateReports::frmSingleDateReports(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSingleDateReports"_s);
    setModal(true);
    place(make(frameReportDate, u"frameReportDate"_s, this, u"Report Date"_s), 120, 60, 2700, 840);
    place(make(dpDateStart, u"dpDateStart"_s, frameReportDate), 240, 330, 2220, 345);
    dpDateStart->setCalendarPopup(true);
    dpDateStart->setDisplayFormat(regional().shortDateFormat);
    dpDateStart->setAccessibleName(u"Report Date"_s);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 2940, 120, 1215, 375);
    place(btnCancel, 2940, 540, 1215, 375);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // The buttons end at 2940 + 1215 = 4155, which leaves 135 of the 4290 as the right margin.
    setFixedSize(px(4290), px(1050));
}

void frmSingleDateReports::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    dpDateStart->setDate(clock::today());
}

bool frmSingleDateReports::Form_Activate()
{
    // The match is on the exact title, so a reworded caption would make the window ask for a date
    // again. True comes back even when btnAccept_Click has ended in an error message.
    if (windowTitle() != u"Workstation Log"_s)
        return false;
    frameReportDate->hide();
    btnAccept_Click();
    return true;
}

void frmSingleDateReports::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnAccept->setEnabled(false);
    try {
        const auto page = WriteSingleDateReport(windowTitle(), DateTime::fromDate(dpDateStart->date()), clock::now());
        // Without a page nothing is opened, yet the window still closes as accepted.
        if (page)
            OpenDocument(WriteTempReport(*page));
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const Error*>(&e);
        // The wait cursor is taken off before the message box, which would otherwise be shown
        // under it.
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
    accept();
}

void frmSingleDateReports::btnCancel_Click() { reject(); }

} // namespace qb
