/*
 * Asks for a month, a year, a sort order and, for one report type, a filter, then writes a monthly
 * report and opens it. The constructor builds the controls; Form_Load fills them and must run
 * before Accept can do anything. m_reportType decides the title, the sort orders, whether the
 * filter shows and which report is written, so it has to be set before Form_Load. The dialog
 * closes once the report has opened and stays open after an error.
 */
#include "reports/windows/frmMonthReport.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/MonthReport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Measures are in twips and px turns them into pixels; the widget is returned so that creating and
// placing it fit in one statement.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmMonthReport::frmMonthReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMonthReport"_s);
    setWindowTitle(u"Month-End Report"_s);
    setModal(true);
    place(namedLabel(lblMonth, u"lblMonth"_s, u"Month"_s, this), 120, 165, 900, 285);
    place(make(cboMonth, u"cboMonth"_s, this), 1080, 120, 2200, 345);
    place(namedLabel(lblYear, u"lblYear"_s, u"Year"_s, this), 120, 615, 900, 285);
    place(make(cboYear, u"cboYear"_s, this), 1080, 570, 2200, 345);
    place(namedLabel(lblSortBy, u"lblSortBy"_s, u"Sort By"_s, this), 120, 1065, 900, 285);
    place(make(cboSortOrder, u"cboSortOrder"_s, this), 1080, 1020, 2200, 345);
    place(namedLabel(lblFilter, u"lblFilter"_s, u"Filter"_s, this), 120, 1515, 900, 285);
    place(make(cboFilter, u"cboFilter"_s, this), 1080, 1470, 2200, 345);
    lblMonth->setBuddy(cboMonth);
    lblYear->setBuddy(cboYear);
    lblSortBy->setBuddy(cboSortOrder);
    lblFilter->setBuddy(cboFilter);
    // Filter controls stay out of sight until Form_Load knows the report type.
    lblFilter->setVisible(false);
    cboFilter->setVisible(false);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 735, 2040, 1215, 375);
    place(btnCancel, 2070, 2040, 1215, 375);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(3420), px(2580));
}

// Refills both lists and preselects the current month and the third year entry. Month entries
// count from 0, so in March, month 3, index 2 is chosen.
void frmMonthReport::LoadPeriodLists()
{
    const QDate today = clock::today();
    cboMonth->clear();
    cboMonth->addItems(ReportMonthNames());
    cboYear->clear();
    cboYear->addItems(MonthReportYears(today.year()));
    cboYear->setCurrentIndex(2);
    cboMonth->setCurrentIndex(today.month() - 1);
}

void frmMonthReport::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadPeriodLists();
    cboFilter->clear();
    cboFilter->addItems(MonthReportFilters());
    // Type 1 is the commission report; other values give the month-end report, which has no
    // visible filter.
    const bool commission = m_reportType == 1;
    setWindowTitle(commission ? u"Monthly Rental Commission Report"_s : u"Month-End Report"_s);
    cboSortOrder->clear();
    cboSortOrder->addItems(MonthReportSortOrders(m_reportType));
    lblFilter->setVisible(commission);
    cboFilter->setVisible(commission);
    cboSortOrder->setCurrentIndex(0);
    cboFilter->setCurrentIndex(0);
}

void frmMonthReport::btnAccept_Click()
{
    const std::optional<int> year = ReportYear(cboYear->currentText());
    const int month = cboMonth->currentIndex();
    // Leaves before the cursor or the button is touched, so nothing has to be undone when no valid
    // period is chosen.
    if (!year || month < 0)
        return;
    MonthReportChoice choice;
    // The period is passed as its last day. February 2024 has combo index 1, so month 2 with 29
    // days gives 29 February 2024; asking for the length of that month in that year takes care of
    // leap years.
    choice.MonthEnd = DateTime::fromDate(
        QDate(*year, month + 1, DaysInMonthOf(static_cast<std::int16_t>(month + 1), static_cast<std::int16_t>(*year))));
    choice.SortIndex = cboSortOrder->currentIndex();
    choice.FilterIndex = cboFilter->currentIndex();
    // Override cursors are stacked, so this one needs exactly one restore on the error path and
    // one on the normal path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnAccept->setEnabled(false);
    try {
        const QStringList page = m_reportType == 1 ? WriteCommissionReport(choice, clock::now())
                                                   : WriteMonthEndReport(choice, clock::now());
        OpenDocument(WriteTempReport(page));
    } catch (const std::exception& e) {
        // Restored before the message box opens, so the user does not answer it under a wait
        // cursor.
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        // An Error adds its number to the message; other exceptions show just their text.
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;   // the window stays, so the user can try again
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
    // Reached only after the document was opened, so an accepted result means the report was
    // produced.
    accept();
}

void frmMonthReport::btnCancel_Click() { reject(); }

} // namespace qb
