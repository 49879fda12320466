/*
 * Gathers statuses, a date range, a sort order and a printer for the invoicing report, and serves
 * three variants of it. Form_Load comes after the constructor and builds one row per coloured
 * status; then one of the mnu methods picks the variant, and it needs those rows to exist because
 * it ticks them. The row vectors and m_rowStatus share one index, which leads from a tick box back
 * to the status table. Accept turns the ticked rows into an SQL condition and passes it to the
 * report with the other choices.
 */
#include "reports/windows/frmListInvoiced.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/system/Regional.h"
#include "platform/ui/widgets/VbColour.h"
#include "reports/crListInvoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Positions are twips relative to the parent, so the status rows below are measured from the top
// of picLegends.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

constexpr int RowHeight = 255;
constexpr int RowGap = 3 * 15;

} // namespace

frmListInvoiced::frmListInvoiced(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmListInvoiced"_s);
    setWindowTitle(u"C O N T R A C T Invoicing Report"_s);
    setModal(true);
    place(make(Frame1, u"Frame1"_s, this, u"Status"_s), 120, 60, 3000, 4620);
    // Room for all twelve statuses.
    place(make(picLegends, u"picLegends"_s, Frame1), 90, 240, 2820, 3660);
    place(make(radSelect[0], u"radSelect_0"_s, Frame1, u"Select All"_s), 150, 3930, 2700, 300);
    place(make(radSelect[1], u"radSelect_1"_s, Frame1, u"Select Specified"_s), 150, 4260, 2700, 300);

    place(namedLabel(lblStartDate, u"lblStartDate"_s, u"From"_s, this), 3300, 150, 600, 285);
    place(make(dpDateStart, u"dpDateStart"_s, this), 4050, 105, 2100, 345);
    place(namedLabel(lblEndDate, u"lblEndDate"_s, u"To"_s, this), 3300, 600, 600, 285);
    place(make(dpDateEnd, u"dpDateEnd"_s, this), 4050, 555, 2100, 345);
    for (QDateEdit* picker : {dpDateStart, dpDateEnd}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(u"dd MMMM yyyy"_s);
    }
    lblStartDate->setBuddy(dpDateStart);
    lblEndDate->setBuddy(dpDateEnd);
    place(namedLabel(Label1, u"Label1"_s, u"Sort By"_s, this), 3300, 1050, 700, 285);
    place(make(cboSort, u"cboSort"_s, this), 4050, 1005, 2100, 345);
    Label1->setBuddy(cboSort);

    place(make(frameReportPrint, u"frameReportPrint"_s, this), 3240, 1560, 2970, 1020);
    place(namedLabel(lblReportPrint, u"lblReportPrint"_s, u"Reports to :"_s, frameReportPrint), 120, 270, 1300, 255);
    place(make(cboReportPrinter, u"cboReportPrinter"_s, frameReportPrint), 120, 560, 2730, 345);
    lblReportPrint->setBuddy(cboReportPrinter);

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 3300, 4305, 1350, 375);
    place(btnClose, 4800, 4305, 1350, 375);
    btnClose->setShortcut(Qt::Key_Escape);

    // The clicked signal comes from the user and not from setChecked, so code that selects a radio
    // button has to call radSelect_Click itself.
    for (int i = 0; i < 2; ++i)
        connect(radSelect[i], &QRadioButton::clicked, this, [this, i] { radSelect_Click(i); });
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    setFixedSize(px(6330), px(4800));
}

// The rows, lists and dates are filled here. Setting the start date may already pull the end date
// along through dpDateStart_Change; the end date is then set explicitly as well.
void frmListInvoiced::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadStatusLegend();
    LoadSortList();
    LoadPrinterList();
    dpDateStart->setDate(clock::today());
    dpDateEnd->setDate(clock::today());
}

// Creates the tick box, colour square and label of each row. Rows are appended and nothing is
// cleared, so this is to be called once per window.
void frmListInvoiced::LoadStatusLegend()
{
    const StatusEntries& table = StatusTable();
    int j = 0;
    for (int k = 0; k < StatusCount; ++k) {
        const StatusEntry& status = table[static_cast<std::size_t>(k)];
        // A status with colour 0 gets no row. From then on j, the row, lags behind k, the place in
        // the table: if entry 1 is skipped, entry 2 becomes row 1.
        if (status.Colour == 0)
            continue;
        const QString n = QString::number(j);
        // Rows are 45 + 255 = 300 apart: row 0 starts at 45, row 1 at 345. A twelfth row starts at
        // 3345 and ends at 3600, within the panel height of 3660.
        const int top = RowGap + (RowGap + RowHeight) * j;
        QCheckBox* box = nullptr;
        QFrame* square = nullptr;
        QLabel* label = nullptr;
        place(make(box, u"chkStatus_"_s + n, picLegends), 60, top, 270, RowHeight);
        place(make(square, u"shpStatus_"_s + n, picLegends), 600, top + 30, 240, 195);
        square->setFrameShape(QFrame::Box);
        // Without this Qt would not fill the frame with the window colour set in the palette
        // below.
        square->setAutoFillBackground(true);
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, vbColourToQColor(status.Colour));
        square->setPalette(palette);
        place(namedLabel(label, u"lblStatus_"_s + n, status.Text, picLegends), 945, top, 1850, RowHeight);
        label->setBuddy(box);
        // The row number is captured by value, as j goes on counting.
        connect(box, &QCheckBox::clicked, this, [this, j] { chkStatus_Click(j); });
        chkStatus.push_back(box);
        shpStatus.push_back(square);
        lblStatus.push_back(label);
        // Remembers the table position of this row, so that StatusCondition finds the right code
        // in spite of skipped entries.
        m_rowStatus.push_back(k);
        ++j;
    }
}

// The index chosen here is passed to the report as SortId, 0 for Vol Number and 1 for Status, so
// the order of the entries matters.
void frmListInvoiced::LoadSortList()
{
    cboSort->clear();
    cboSort->addItems({u"Vol Number"_s, u"Status"_s});
    cboSort->setCurrentIndex(0);
}

void frmListInvoiced::LoadPrinterList()
{
    cboReportPrinter->clear();
    const PrinterChoices choices = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->addItems(choices.Entries);
    cboReportPrinter->setCurrentIndex(choices.Selected);
}

// Selects the variant with m_kind 0. On a freshly loaded window only the first status ends up
// ticked, because radSelect_Click(1) unlocks the boxes without changing their ticks.
void frmListInvoiced::mnuIncome()
{
    setWindowTitle(u"Income Projection"_s);
    radSelect[1]->setChecked(true);
    radSelect_Click(1);
    // With no coloured status there are no rows, and index 0 would not exist.
    if (!chkStatus.empty())
        chkStatus[0]->setChecked(true);
    m_kind = 0;
}

// Selects the variant with m_kind 1, with every row ticked and locked. The title set by the
// constructor stays.
void frmListInvoiced::mnuUnupdateInv()
{
    radSelect[0]->setChecked(true);
    radSelect_Click(0);
    m_kind = 1;
}

// Selects the variant with m_kind 2, also with every row ticked and locked, under its own title.
void frmListInvoiced::mnuUpdateInv()
{
    setWindowTitle(u"Posted Reservations"_s);
    radSelect[0]->setChecked(true);
    radSelect_Click(0);
    m_kind = 2;
}

// Index 0 ticks the boxes and locks them; index 1 only unlocks them. Going from all to specified
// therefore starts with everything ticked, and the user takes away what is not wanted.
void frmListInvoiced::radSelect_Click(int index)
{
    for (QCheckBox* box : chkStatus) {
        if (index == 0)
            box->setChecked(true);
        box->setEnabled(index != 0);
    }
}

void frmListInvoiced::chkStatus_Click(int index)
{
    // The box has already changed when clicked arrives. If that removed the last tick, the same
    // box is ticked again, so a click cannot leave the selection empty. setChecked does not emit
    // clicked, so this does not run again.
    if (std::none_of(chkStatus.begin(), chkStatus.end(), [](const QCheckBox* b) { return b->isChecked(); }))
        chkStatus[static_cast<std::size_t>(index)]->setChecked(true);
}

void frmListInvoiced::dpDateStart_Change()
{
    // A start date past the end takes the end with it: with 1 to 5 March, choosing 10 March as the
    // start makes the period 10 to 10 March.
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateEnd->setDate(dpDateStart->date());
}

void frmListInvoiced::dpDateEnd_Change()
{
    // Here the start date holds and the end is put back: with a start of 10 March, choosing 5
    // March gives 10 March. Setting it runs this handler again, but the dates are then equal and
    // it stops.
    if (dpDateEnd->date() < dpDateStart->date())
        dpDateEnd->setDate(dpDateStart->date());
}

// Two ticked rows with codes X and Y give Status IN ('X', 'Y'). With no row ticked the result is
// an empty string instead of an empty IN list, which would not be valid SQL.
QString frmListInvoiced::StatusCondition() const
{
    QStringList codes;
    for (std::size_t j = 0; j < chkStatus.size(); ++j)
        if (chkStatus[j]->isChecked())
            codes << u"'"_s + StatusTable()[static_cast<std::size_t>(m_rowStatus[j])].Code + u"'"_s;
    return codes.isEmpty() ? QString() : u"Status IN ("_s + codes.join(u", "_s) + u")"_s;
}

void frmListInvoiced::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    btnClose->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Undoes the three steps above. It has to run exactly once on each path, since Qt would
    // otherwise take away a cursor set elsewhere.
    const auto restore = [this] {
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        btnClose->setEnabled(true);
    };
    try {
        crListInvoices report;
        report.SortId = static_cast<std::int16_t>(cboSort->currentIndex());
        report.dateFrom = DateTime::fromDate(dpDateStart->date());
        report.dateTo = DateTime::fromDate(dpDateEnd->date());
        report.Status = StatusCondition();
        // Carries the variant chosen by the mnu methods.
        report.ReportType = m_kind;
        report.GenerateReport();
        // Only a true result sends the report on to the printer named in the list.
        if (report.DisplayReport()) {
            std::int16_t copies = 1;
            PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
        }
    } catch (const std::exception& e) {
        // The window is put back first, so the user can try again.
        restore();
        codedialog::reportError(e);
        return;
    }
    restore();
}

void frmListInvoiced::btnClose_Click() { reject(); }

} // namespace qb
