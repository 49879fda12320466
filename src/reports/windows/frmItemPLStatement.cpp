/*
 * Collects one item, a range of months and a printer, then produces the profit and loss statement
 * for that item. Form_Load must run after the constructor, since it fills the printer, month and
 * year lists that the statement reads. The item code can be typed or picked from a list filled
 * from the Item table; either way only the text of the box counts, and RunItemStatement looks it
 * up again. btnAccept_Click wraps that run with the busy state and error reporting, and leaves the
 * window open afterwards.
 */
#include "reports/windows/frmItemPLStatement.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "contracts/ContractPrintChoices.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "items/clsItem.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "reports/crItemProfitLoss.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Left and top count from the parent widget, so controls in a group box move with it. The numbers
// are twips, turned into pixels by px.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// A database null becomes an empty string, so a missing plant number or description shows as a
// blank cell.
QString textOf(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

// The month travels as its zero-based place in the list and the year as its text: the first month
// of the list gives 0.
MonthPick pickOf(const QComboBox* month, const QComboBox* year) { return {month->currentIndex(), year->currentText()}; }

} // namespace

// Creates and connects the controls only. The lists stay empty and the window has no title until
// Form_Load.
frmItemPLStatement::frmItemPLStatement(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmItemPLStatement"_s);
    setModal(true);
    place(namedLabel(lblItem, u"lblItem"_s, u"Select Item :"_s, this), 120, 165, 1300, 285);
    place(make(txtFrom, u"txtFrom"_s, this), 1500, 120, 1500, 345);
    lblItem->setBuddy(txtFrom);
    btnFrom = controls::plainButton(this, u"btnFrom"_s, QString());
    place(btnFrom, 3060, 120, 375, 345);
    place(namedLabel(lblFromDesc, u"lblFromDesc"_s, QString(), this), 3540, 165, 3540, 285);
    place(make(fraMonth, u"fraMonth"_s, this), 120, 600, 6960, 780);
    place(namedLabel(lblFrom, u"lblFrom"_s, u"From :"_s, fraMonth), 150, 345, 700, 285);
    place(make(cboMonthFrom, u"cboMonthFrom"_s, fraMonth), 900, 300, 1500, 345);
    place(make(cboYearFrom, u"cboYearFrom"_s, fraMonth), 2460, 300, 900, 345);
    place(namedLabel(lblTo, u"lblTo"_s, u"to"_s, fraMonth), 3540, 345, 360, 285);
    place(make(cboMonthTo, u"cboMonthTo"_s, fraMonth), 3960, 300, 1500, 345);
    place(make(cboYearTo, u"cboYearTo"_s, fraMonth), 5520, 300, 900, 345);
    lblFrom->setBuddy(cboMonthFrom);
    lblTo->setBuddy(cboMonthTo);
    place(make(fraFromTo, u"fraFromTo"_s, this), 120, 1500, 6960, 600);
    place(make(chkDisplayDescription, u"chkDisplayDescription"_s, fraFromTo, u"Display Work Order Charge Description"_s), 150,
          210, 5000, 300);
    place(make(frameReportPrint, u"frameReportPrint"_s, this), 120, 2220, 6960, 720);
    place(namedLabel(lblReportPrint, u"lblReportPrint"_s, u"Reports to :"_s, frameReportPrint), 150, 330, 1300, 285);
    place(make(cboReportPrinter, u"cboReportPrinter"_s, frameReportPrint), 1500, 285, 3750, 345);
    lblReportPrint->setBuddy(cboReportPrinter);
    place(namedLabel(lblProcessing, u"lblProcessing"_s, QString(), this), 120, 3105, 4200, 285);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Close"_s);
    place(btnAccept, 4560, 3060, 1215, 375);
    place(btnClose, 5865, 3060, 1215, 375);
    connect(btnFrom, &QPushButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    setFixedSize(px(7200), px(3570));
}

void frmItemPLStatement::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadReportPrinters();
    lblProcessing->hide();
    txtFrom->clear();
    btnFrom->setIcon(Picture(u"Search"_s));
    InitialiseFilters();
    setWindowTitle(u"Hire Item Profit/Loss Statement"_s);
}

// Clears the list before filling it, so it can be called again. The selected index refers to the
// entries just added and has to be set after them.
void frmItemPLStatement::LoadReportPrinters()
{
    const PrinterChoices choices = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->clear();
    cboReportPrinter->addItems(choices.Entries);
    cboReportPrinter->setCurrentIndex(choices.Selected);
}

void frmItemPLStatement::InitialiseFilters()
{
    fraMonth->show();
    fraFromTo->show();
    LoadMonthLists();
    LoadYearLists();
}

// Both ends of the range start on the current month. The index is worked out once, so the two
// lists cannot differ if the month changes in between.
void frmItemPLStatement::LoadMonthLists()
{
    const int month = ReportMonthIndex(clock::today());
    for (QComboBox* list : {cboMonthFrom, cboMonthTo}) {
        list->clear();
        list->addItems(ReportMonthNames());
        list->setCurrentIndex(month);
    }
}

void frmItemPLStatement::LoadYearLists()
{
    for (QComboBox* list : {cboYearFrom, cboYearTo}) {
        list->clear();
        // The years offered depend on the current year, and ReportCurrentYearIndex is a position
        // in that list, so the two have to be kept in step.
        list->addItems(ReportYears(clock::today().year()));
        list->setCurrentIndex(ReportCurrentYearIndex);
    }
}

// Sets up the caller's list window and fills it with the items that can be picked. The headers
// come first; the row text is the first column, and sub-items 1 and 2 are the second and third.
void frmItemPLStatement::LoadInternalHireItems(frmSelectItemListView& list)
{
    list.setWindowTitle(u"Internal Hire Items"_s);
    list.setMultiSelect(false);
    list.AddColumnHeader(u"Code"_s, 1500);
    list.AddColumnHeader(u"Plant No"_s, 1500);
    list.AddColumnHeader(u"Description"_s, 5500);
    // Disposed items and codes beginning with ZGR are left out by the query itself. The cursor
    // only moves forward, which is enough for one pass in code order.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, PlantNumber, Description, IsLinkCode, Barcode FROM Item WHERE Code NOT LIKE 'ZGR%' AND "_s
        u"Disposed = False ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant link = rs->value(u"IsLinkCode"_s);
        // Link codes are skipped here rather than in the query. A null flag counts as no link
        // code, so such an item stays in the list.
        if (!link.isNull() && link.toBool())
            continue;
        ListItem* row = list.AddListItem(textOf(rs->value(u"Code"_s)));
        row->setSubItems(1, textOf(rs->value(u"PlantNumber"_s)));
        row->setSubItems(2, textOf(rs->value(u"Description"_s)));
    }
    rs->close();
}

void frmItemPLStatement::btnFrom_Click()
{
    try {
        frmSelectItemListView list(this);
        LoadInternalHireItems(list);
        list.Display();
        // No selected row means nothing was picked, and the box and description keep their
        // contents.
        if (ListItem* row = list.SelectedItem()) {
            clsItem item;
            // The row text is the code from the first column. The item is loaded with it, so the
            // box and the description come from the item and not from the cells of the list.
            item.LoadFromId(row->Text());
            txtFrom->setText(item.Code());
            controls::setCaption(lblFromDesc, EscapeAmpersand(item.Description()));
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

// Calls must come in pairs: Qt stacks override cursors, so each call with true needs exactly one
// with false. btnAccept_Click keeps to this on each of its exits.
void frmItemPLStatement::setBusy(bool busy)
{
    btnAccept->setEnabled(!busy);
    btnClose->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmItemPLStatement::btnAccept_Click()
{
    lblProcessing->setText(u"Processing Request...."_s);
    lblProcessing->show();
    setBusy(true);
    // The statement runs on this thread without returning to the event loop first, so the label is
    // painted at once; otherwise it might not appear until the work was over.
    repaint();
    // Trimming is for this test only: a box holding just blanks is refused, while other text goes
    // to the lookup exactly as typed.
    if (txtFrom->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Please select an Item Code"_s, ui::vbInformation, u"Required Field"_s);
        txtFrom->setFocus();
        setBusy(false);
        lblProcessing->clear();
        lblProcessing->hide();
        return;
    }
    try {
        // An unknown item is told inside this call, which then returns normally; only exceptions
        // reach the catch block.
        RunItemStatement();
    } catch (const std::exception& e) {
        // The window is put back before the error is told, so the user can try again.
        setBusy(false);
        lblProcessing->setText(u"Process Completed...."_s);
        codedialog::reportError(e);
        return;
    }
    setBusy(false);
    lblProcessing->setText(u"Process Completed...."_s);
    repaint();
}

// Checks the code, loads the item, works out the period and then builds the report. Expects the
// caller to have set the busy state and to handle exceptions.
void frmItemPLStatement::RunItemStatement()
{
    // Untrimmed and compared as the database compares text: a trailing blank finds nothing.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM Item WHERE Code = "_s + SqlString(txtFrom->text()),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        return;
    }
    // From here on the code stored in the table is used instead of the typed text, since the
    // comparison may accept a different spelling such as other letter case.
    const QString code = textOf(rs->value(u"Code"_s));
    rs->close();
    clsItem item;
    item.LoadFromId(code);
    crItemProfitLoss report;
    const MonthPick first = pickOf(cboMonthFrom, cboYearFrom);
    const MonthPick last = pickOf(cboMonthTo, cboYearTo);
    // The two picks become one period with a start and an end date. The result is optional, and
    // without a period no report is generated.
    const std::optional<ReportPeriod> period = ReportPeriod::OfMonths(first, last);
    if (!period)
        return;
    report.dateFrom = period->from;
    report.dateTo = period->to;
    report.DisplayDetail = chkDisplayDescription->isChecked();
    report.GenerateReport(item);
    // The return value decides whether the report goes on to the chosen printer; when it is false,
    // nothing is printed from here.
    if (report.DisplayReport()) {
        std::int16_t copies = 1;
        PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
    }
}

void frmItemPLStatement::btnClose_Click() { reject(); }

} // namespace qb
