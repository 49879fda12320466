/*
 * Collects the orders of one shift into rows and totals, and prints them as a slip.
 * PrintShiftSummary takes the shift number from the signed-in user and passes it to ShiftLines,
 * which copies the joined database rows into a hand-built recordset and adds up the totals in the
 * same pass. The report is then bound to that recordset, which is closed only after the print call
 * returns.
 */
#include "restaurant/WaitronShiftSummary.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "transactions/clsTransactionShift.h"

using namespace Qt::StringLiterals;

namespace qb::WaitronShiftSummary {

std::shared_ptr<db::Recordset> ShiftLines(const QString& shiftNumber, ShiftSummaryTotals& t)
{
    // Equal shift numbers: read as a pattern, one shift's number would pull in others'.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, TransactionHeader.ShiftNumber, Price1, TableNum,OrderType, DeliveryNumber, "
        u"TakeAwayNum, BarSaleNum, TransactionShift.InvoiceNum, ShiftEnd, ShiftStart FROM "
        u"TransactionShift, TransactionHeader WHERE TransactionShift.ShiftNumber = "_s +
            SqlString(shiftNumber) +
            u" AND TransactionShift.ShiftNumber = TransactionHeader.ShiftNumber ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Totals start from zero here, so a struct used before carries nothing over. A query that
    // throws above leaves the caller's struct as it was.
    t = ShiftSummaryTotals();
    // This recordset is filled by hand, so its fields have to be appended before it is opened and
    // rows are added.
    auto out = std::make_shared<db::Recordset>();
    out->appendField(u"Trans"_s, db::DataType::Integer);
    out->appendField(u"OrderNum"_s, db::DataType::Variant);
    out->appendField(u"OrderTotal"_s, db::DataType::Currency);
    out->open(db::CursorType::Static, db::LockType::Optimistic);
    for (; !rs->eof(); rs->moveNext()) {
        out->addNew();
        t.ShiftNumber = NzTyped(rs->value(u"ShiftNumber"_s), u"STRING"_s).toString();
        out->setValue(u"Trans"_s, Variant(NzTyped(rs->value(u"ID"_s), u"LONG"_s).toInt32()));
        const Currency price = NzTyped(rs->value(u"Price1"_s), u"CURRENCY"_s).toCurrency();
        const auto number = [&](const char16_t* column) {
            return QString::number(NzTyped(rs->value(QString::fromUtf16(column)), u"LONG"_s).toInt32());
        };
        // The order type picks the caption, the number column and the subtotal: type 1 with
        // delivery number 12 and price 30 gives "Delivery: 12" and adds 30 to Delivery.
        switch (NzTyped(rs->value(u"OrderType"_s), u"INTEGER"_s).toInt32()) {
        case 0: out->setValue(u"OrderNum"_s, Variant(u"Table: "_s + number(u"TableNum"))); t.Table += price; break;
        case -1: out->setValue(u"OrderNum"_s, Variant(u"Take Away: "_s + number(u"TakeAwayNum"))); t.TakeAway += price; break;
        case 1: out->setValue(u"OrderNum"_s, Variant(u"Delivery: "_s + number(u"DeliveryNumber"))); t.Delivery += price; break;
        case 2: out->setValue(u"OrderNum"_s, Variant(u"Bar Sale: "_s + number(u"BarSaleNum"))); t.Bar += price; break;
        // Another order type leaves OrderNum unset, but its price still counts in All, so All can
        // differ from the sum of the four subtotals.
        default: break;
        }
        out->setValue(u"OrderTotal"_s, Variant(price));
        t.All += price;
        out->update();
    }
    rs->close();
    return out;
}

void PrintShiftSummary()
{
    const auto& user = CurrentUser();
    const QString shift = user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString();
    ShiftSummaryTotals totals;
    const auto lines = ShiftLines(shift, totals);
    report::DataReport& r = DRTableWaitronC();
    r.setDataSource(lines);
    // Sections are picked by position. The dataField names must match the fields ShiftLines
    // appends.
    report::Section& detail = r.Sections(3);
    detail.Controls(u"txtTrans"_s).dataField = u"Trans"_s;
    detail.Controls(u"txtTableNum"_s).dataField = u"OrderNum"_s;
    detail.Controls(u"txtTableTotal"_s).dataField = u"OrderTotal"_s;
    ShiftSlips::FillShiftSummaryLabels(r, totals);
    report::Section& header = r.Sections(2);
    for (const char16_t* name : {u"lblInvoiceNum", u"lblShiftStart", u"lblShiftEnd"})
        header.Controls(QString::fromUtf16(name)).visible = false;
    PrintReportOnRolePrinter(r, 1);
    lines->close();
}

} // namespace qb::WaitronShiftSummary
