/*
 * Turns shift data into slips on report layouts. The two summary slips first build an in-memory
 * recordset, from the detail grid's rows or from a query on the shift's documents, collecting the
 * totals on the way; the recordset then becomes the layout's data source, the labels get their
 * captions, and the slip goes to a printer. The payment receipt skips that step and binds the
 * document's own header row to the till receipt, which is shown on screen. The summary layouts are
 * shared between calls, so a caption that is not set again keeps its text from the slip before.
 * Each recordset is closed only after its report was printed or shown.
 */
#include "shifts/ShiftSlips.h"

#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"
#include "transactions/modPOS.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void set(report::DataReport& r, const char16_t* name, const QString& text)
{
    r.object(QString::fromUtf16(name)).setCaption(text);
}
void hide(report::DataReport& r, const char16_t* name) { r.object(QString::fromUtf16(name)).visible = false; }

// Both stay empty until their accessor is first called and then live on between slips.
std::unique_ptr<report::DataReport> g_rePrintTransaction;
std::unique_ptr<report::DataReport> g_tableWaitronC;

// Loads the layout on first use and again once the instance was unloaded. Reloading destroys the
// old object, so a reference kept from an earlier call may dangle; callers fetch it anew for each
// slip.
report::DataReport& sharedLayout(std::unique_ptr<report::DataReport>& instance, const QString& name,
                                 const QString& caption)
{
    if (!instance || instance->isUnloaded()) {
        instance = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/layouts/"_s + name + u".json"_s));
        instance->Caption = caption;
    }
    return *instance;
}

// The field takes 100 characters; a longer description is cut rather than refused.
constexpr qsizetype ItemLength = 100;

QString amountText(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

// A shift time that is Null or Empty prints as a blank instead of being converted.
QString periodText(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

} // namespace

report::DataReport& DRRePrintTransaction()
{
    return sharedLayout(g_rePrintTransaction, u"DRRePrintTransaction"_s, u"Transaction Print"_s);
}

report::DataReport& DRTableWaitronC()
{
    return sharedLayout(g_tableWaitronC, u"DRTableWaitronC"_s, u"Shift Summary"_s);
}

// Works in three passes: the rows are read and converted, then each gets the amount it prints,
// then the lines are written and summed. The amounts need a pass of their own because a line's
// amount can depend on the removal below it.
std::shared_ptr<db::Recordset> ShiftSlips::TransactionSummaryLines(const std::vector<QStringList>& rows,
                                                                   std::int32_t location, Currency& total)
{
    auto rs = std::make_shared<db::Recordset>();
    // The fields are defined before the recordset is opened, and it is opened without a query, so
    // it lives in memory and touches no table.
    rs->appendField(u"Item"_s, db::DataType::VarWChar, ItemLength);
    rs->appendField(u"ItemPrice"_s, db::DataType::Currency);
    rs->open(db::CursorType::Static, db::LockType::BatchOptimistic);
    total = Currency();
    // The restaurant's grid carries a preparation column before quantity and amount.
    const bool prepared = location == 0;
    // With the preparation column the quantity is in column 3 and the amount in column 4; without
    // it they are in columns 2 and 3.
    const int quantityColumn = prepared ? 3 : 2;
    const int amountColumn = quantityColumn + 1;
    // A row shorter than the column asked for reads as empty text instead of past its end.
    const auto cell = [](const QStringList& row, int column) { return column < row.size() ? row[column] : QString(); };
    struct Row {
        QString code, description, preparation, quantityText;
        double quantity = 0;
        Currency amount;
    };
    std::vector<Row> data;
    for (const QStringList& row : rows) {
        if (cell(row, 0).isEmpty())
            continue;
        const QString q = cell(row, quantityColumn);
        // The quantity is kept twice: as the grid's text, which is printed unchanged, and as a
        // number for the sign and cancelling tests below.
        data.push_back({cell(row, 0), cell(row, 1), prepared ? cell(row, 2) : QString(), q, Variant(q).toDouble(),
                        Variant(cell(row, amountColumn)).toCurrency()});
    }
    // Each line prints what was rung up and each removal what it took off, so that the lines add up
    // to what the sale stands at. The grid shows a removal directly below its line: the five-column
    // grid keeps the line's remaining amount on the line row, the restaurant's the amount before
    // the removals; an item removed and not among the lines shows as a pair whose quantities cancel.
    std::vector<Currency> printed(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Row& row = data[i];
        if (row.quantity < 0) {
            // The grid holds a removal's amount without a sign, so it is negated here: quantity -1
            // with 10.00 prints as -10.00.
            printed[i] = -row.amount;
            continue;
        }
        // This amount stands unless the row directly below is a removal of the same item. In the
        // restaurant it also stands then: 30.00 followed by a removal of 10.00 prints 30.00 and
        // -10.00, leaving 20.00.
        printed[i] = row.amount;
        if (i + 1 == data.size())
            continue;
        const Row& next = data[i + 1];
        // Only the next row is compared. Outside the restaurant both preparations were stored
        // empty, so there the code alone decides.
        if (next.quantity >= 0 || next.code != row.code || next.preparation != row.preparation)
            continue;
        // Quantities 1 and -1 cancel, so the line takes the removal's amount: with 10.00 on the
        // removal the pair prints 10.00 and -10.00 and adds nothing. Otherwise, outside the
        // restaurant, a line of quantity 3 showing 20.00 above a removal of -1 showing 10.00
        // prints 30.00 and -10.00, which again leaves 20.00.
        if (row.quantity + next.quantity == 0)
            printed[i] = next.amount;                 // removed, never among the lines
        else if (!prepared)
            printed[i] = row.amount + next.amount;    // the line as rung up, before its removal
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        rs->addNew();
        // Quantity "2" and description "Coffee" give "x2 Coffee". The cut applies to the whole
        // text, quantity included, because that is what has to fit the field.
        rs->setValue(u"Item"_s, Variant((u"x"_s + data[i].quantityText + u' ' + data[i].description).left(ItemLength)));
        rs->setValue(u"ItemPrice"_s, Variant(printed[i]));
        rs->update();
        // Summing the printed amounts, not the grid's, keeps the slip's total equal to the lines
        // above it.
        total += printed[i];
    }
    return rs;
}

// Sections are picked by number here: 3 holds the line controls, which TransactionSummaryNames
// lists under the name Section1. The two dataField names must match the fields that
// TransactionSummaryLines creates.
void ShiftSlips::FillTransactionSummarySlip(report::DataReport& r, const std::shared_ptr<db::Recordset>& lines,
                                            const TransactionSummaryHeader& h, Currency total)
{
    r.setDataSource(lines);
    report::Section& detail = r.Sections(3);
    detail.Controls(u"txtItem"_s).dataField = u"Item"_s;
    detail.Controls(u"txtUnitPrice"_s).dataField = u"ItemPrice"_s;
    report::Section& header = r.Sections(2);
    header.Controls(u"lblDate"_s).setCaption(Variant(clock::now()).toString());
    header.Controls(u"txtCashier"_s).setCaption(h.Cashier);
    header.Controls(u"txtShiftNum"_s).setCaption(h.ShiftNum);
    header.Controls(u"lblSuperShift"_s).setCaption(h.SuperShift);
    header.Controls(u"lblSupervisor"_s).setCaption(h.Supervisor);
    header.Controls(u"lblTransDate"_s).setCaption(h.TransDate);
    r.Sections(5).Controls(u"lblTotal"_s).setCaption(amountText(total));
}

// The lines are built before the shared layout is fetched, so a cell that fails to convert stops
// the slip before anything on the layout has changed.
void ShiftSlips::PrintTransactionSummarySlip(const std::vector<QStringList>& rows, std::int32_t location,
                                             const TransactionSummaryHeader& header)
{
    Currency total;
    const auto lines = TransactionSummaryLines(rows, location, total);
    report::DataReport& r = DRRePrintTransaction();
    FillTransactionSummarySlip(r, lines, header, total);
    // The number picks the printer: 0 is the supervisor's, while the shift summary passes 1 for
    // the waitron's.
    PrintReportOnRolePrinter(r, 0);
    lines->close();
}

// Reads the shift and its documents in one joined query, copies each document to the in-memory
// recordset and adds its price to the totals. A shift without documents yields no rows, so even
// its number and times stay unset.
std::shared_ptr<db::Recordset> ShiftSlips::ShiftSummaryDocuments(const QString& shiftNumber, ShiftSummaryTotals& t)
{
    auto out = std::make_shared<db::Recordset>();
    out->appendField(u"Trans"_s, db::DataType::Integer);
    out->appendField(u"TableNum"_s, db::DataType::Variant);
    out->appendField(u"TableTotal"_s, db::DataType::Currency);
    out->open(db::CursorType::Static, db::LockType::BatchOptimistic);
    // Clears whatever the caller passed in, because the loop below only adds to the totals.
    t = ShiftSummaryTotals();
    // The documents are joined to their shift by equal numbers: a number read as a pattern
    // would pull in other shifts' documents.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, TransactionHeader.ShiftNumber, Price1, TableNum,OrderType, TakeAwayNum, BarSaleNum, "
        u"TransactionHeader.DeliveryNumber, TransactionShift.InvoiceNum, ShiftEnd, ShiftStart FROM  "
        u"TransactionShift, TransactionHeader WHERE TransactionShift.ShiftNumber = "_s +
            SqlString(shiftNumber) +
            u" AND TransactionShift.ShiftNumber = TransactionHeader.ShiftNumber ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        out->addNew();
        t.ShiftNumber = NzTyped(rs->value(u"ShiftNumber"_s), u"STRING"_s).toString();
        t.InvoiceNum = NzTyped(rs->value(u"InvoiceNum"_s), u"STRING"_s).toString();
        // The shift's columns repeat on each document's row, so these assignments just run again
        // with every row. The two times are kept as raw Variants, so that a missing one reaches
        // periodText as it is and prints blank.
        t.ShiftStart = rs->value(u"ShiftStart"_s);
        t.ShiftEnd = rs->value(u"ShiftEnd"_s);
        out->setValue(u"Trans"_s, Variant(NzTyped(rs->value(u"ID"_s), u"INTEGER"_s).toInt32()));
        const Currency price = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
        // Stays null for an order type outside the four below. Such a document still gets its line
        // and counts in All, so All can exceed the four added up: 50.00 of type 0 and 20.00 of
        // type 5 give Table 50.00 and All 70.00.
        Currency* byType = nullptr;
        switch (NzTyped(rs->value(u"OrderType"_s), u"INTEGER"_s).toInt32()) {
        case 0: byType = &t.Table; break;
        case -1: byType = &t.TakeAway; break;
        case 1: byType = &t.Delivery; break;
        case 2: byType = &t.Bar; break;
        default: break;
        }
        if (byType) {
            *byType += price;
            out->setValue(u"TableNum"_s, Variant(QString()));
        }
        out->setValue(u"TableTotal"_s, Variant(price));
        t.All += price;
        out->update();
        rs->moveNext();
    }
    rs->close();
    return out;
}

// Sets every label on each call, zero totals included, so that nothing remains from the slip
// printed before. Without a signed-in user the waitron's name is blank.
void ShiftSlips::FillShiftSummaryLabels(report::DataReport& r, const ShiftSummaryTotals& t)
{
    report::Section& header = r.Sections(2);
    header.Controls(u"lblWaitron"_s).setCaption(CurrentUser() ? CurrentUser()->UserName() : QString());
    header.Controls(u"lblShiftNum"_s).setCaption(t.ShiftNumber);
    report::Section& footer = r.Sections(5);
    footer.Controls(u"lblTotal"_s).setCaption(amountText(t.All));
    footer.Controls(u"lblTableTotal"_s).setCaption(amountText(t.Table));
    footer.Controls(u"lblTakeAwayTotal"_s).setCaption(amountText(t.TakeAway));
    footer.Controls(u"lblDeliveryTotal"_s).setCaption(amountText(t.Delivery));
    footer.Controls(u"lblBarTotal"_s).setCaption(amountText(t.Bar));
}

void ShiftSlips::FillShiftSummaryPeriod(report::DataReport& r, const ShiftSummaryTotals& t)
{
    report::Section& header = r.Sections(2);
    // The labels are made visible before they are filled, so they show even when the layout or an
    // earlier use of the shared instance has them hidden.
    for (const char16_t* name : {u"lblInvoiceNum", u"lblShiftStart", u"lblShiftEnd"})
        header.Controls(QString::fromUtf16(name)).visible = true;
    header.Controls(u"lblInvoiceNum"_s).setCaption(t.InvoiceNum);
    header.Controls(u"lblShiftStart"_s).setCaption(periodText(t.ShiftStart));
    header.Controls(u"lblShiftEnd"_s).setCaption(periodText(t.ShiftEnd));
}

// The documents are read first because that call also fills the totals the labels need. The
// recordset has to stay open until the report was printed, since the layout reads its lines from
// it.
void ShiftSlips::PrintShiftSummarySlip(const QString& shiftNumber)
{
    ShiftSummaryTotals totals;
    const auto documents = ShiftSummaryDocuments(shiftNumber, totals);
    report::DataReport& r = DRTableWaitronC();
    r.setDataSource(documents);
    report::Section& detail = r.Sections(3);
    detail.Controls(u"txtTrans"_s).dataField = u"Trans"_s;
    detail.Controls(u"txtTableNum"_s).dataField = u"TableNum"_s;
    detail.Controls(u"txtTableTotal"_s).dataField = u"TableTotal"_s;
    FillShiftSummaryLabels(r, totals);
    FillShiftSummaryPeriod(r, totals);
    PrintReportOnRolePrinter(r, 1);
    documents->close();
}

// Each entry is a section name and a control name. A control renamed in a filler or a layout has
// to be renamed here too; Line1 and Line2 are listed although the fillers do not set them.
QStringList ShiftSlips::TransactionSummaryNames()
{
    return {u"Section2.lblDate"_s, u"Section2.txtCashier"_s, u"Section2.txtShiftNum"_s, u"Section2.lblSupervisor"_s,
            u"Section2.lblSuperShift"_s, u"Section2.lblTransDate"_s, u"Section1.txtItem"_s,
            u"Section1.txtUnitPrice"_s, u"Section5.lblTotal"_s, u"Section5.Line1"_s, u"Section5.Line2"_s};
}

QStringList ShiftSlips::ShiftSummaryNames()
{
    return {u"Section2.lblWaitron"_s,     u"Section2.lblShiftNum"_s,      u"Section2.lblInvoiceNum"_s,
            u"Section2.lblShiftStart"_s,  u"Section2.lblShiftEnd"_s,      u"Section1.txtTrans"_s,
            u"Section1.txtTableNum"_s,    u"Section1.txtTableTotal"_s,    u"Section5.lblTableTotal"_s,
            u"Section5.lblTakeAwayTotal"_s, u"Section5.lblDeliveryTotal"_s, u"Section5.lblBarTotal"_s,
            u"Section5.lblTotal"_s,       u"Section5.Line1"_s,            u"Section5.Line2"_s};
}

// Reuses the till receipt's layout for a document without sale lines: the header row supplies the
// labels, the detail section is switched off, and due and change are fixed at 0.00. A missing
// document returns true so that the caller does not go on to print it as a sale.
bool ShiftSlips::PrintPaymentReceiptSlip(std::int32_t documentId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE ID = "_s + SqlNumber(documentId),
                             db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(u"The document no longer exists."_s, ui::vbExclamation);
        return true;
    }
    // Type 0 is a sale. The test comes before the layout is touched, so a sale leaves the receipt
    // unchanged.
    if (fields::readInt32(rs->value(u"TransactionType"_s)) == 0) {
        rs->close();
        return false;
    }
    const bool selfStorage = BusinessType() == business::SelfStorage;
    report::DataReport& r = DataReport1();
    const QString documentNum = fields::readText(rs->value(u"DocumentNum"_s));
    r.title = u"Receipt : "_s + documentNum;
    FillReceiptCompanyLines(r, u"Fax : "_s, selfStorage ? u"Vat :"_s : u"VAT :"_s);
    set(r, u"lblTitle", u"RECEIPT"_s);
    // The self-storage receipt has a taller header, 3435 against 3060, and Line1 moves down with
    // it, from 2966 to 3370. The two values of each variant belong together.
    r.Sections(u"ReportHeader"_s).height = selfStorage ? 3435 : 3060;
    r.object(u"Line1"_s).top = selfStorage ? 3370 : 2966;
    // The line controls are pointed at CustCode, a column this data source has; with the detail
    // section hidden below, its value is not seen there.
    for (const char* field : {"txtQty", "txtItemDesc", "txtTAX", "txtPrice"})
        r.object(QString::fromLatin1(field)).dataField = u"CustCode"_s;
    r.Sections(u"Detail"_s).visible = false;
    hide(r, u"LineDetails");
    set(r, u"lblCustomer", fields::readText(rs->value(u"CustCode"_s)));
    set(r, u"lblCustTaxNumH", QString());
    set(r, u"lblCustTaxNum", QString());
    set(r, u"lblPaymentType", PaymentTypeName(fields::readInt32(rs->value(u"PaymentType"_s))));
    set(r, u"lblPaymentDue", u"0.00"_s);
    set(r, u"lblPaymentReceived", vbFormat(Variant(fields::readMoney(rs->value(u"Price1"_s))), u"0.00"_s));
    set(r, u"lblChange", u"0.00"_s);
    set(r, u"lblUser", CurrentUser() ? CurrentUser()->UserName() : QString());
    // Date and time on the receipt are those of the document's creation, not of this printing.
    const Variant created(fields::readDate(rs->value(u"CreationTimeStamp"_s)));
    set(r, u"lblDate", vbFormat(created, u"Short Date"_s));
    set(r, u"lblTime", vbFormat(created, u"hh:mm:ss"_s));
    set(r, u"lblShiftNumber", fields::readText(rs->value(u"ShiftNumber"_s)));
    set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
    set(r, u"lblDocumentNum", documentNum);
    hide(r, u"lblNote");
    if (selfStorage) {
        set(r, u"lblTaxTotalH", u"Vat Total :"_s);
        hide(r, u"lblDiscountH");
        hide(r, u"lblDiscount");
    }
    // The whole header row is the data source, so it is closed only once Show has returned.
    r.setDataSource(rs);
    r.Show();
    rs->close();
    return true;
}

} // namespace qb
