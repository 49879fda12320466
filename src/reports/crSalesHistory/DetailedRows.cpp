/*
 * Writes the detailed listings, one row per source record with no totals. One takes invoices from
 * History over the whole period; the other takes point-of-sale transactions day by day and adds
 * the cashier's department and the shift. Both fill m_rows through addRow, the field setters and
 * update, and call HandOver once at the end.
 */
#include "reports/crSalesHistory/crSalesHistory.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString dateLiteral(const QDate& day) { return u"#"_s + DateToText(DateTime::fromDate(day), false) + u"#"_s; }

Currency money(const Variant& v) { return NzTyped(v, NzType::Currency).toCurrency(); }

} // namespace

// Copies each History record into a row in Inv_Id order. Null columns leave their fields unset, so
// a missing amount is not shown as zero.
void crSalesHistory::AddItemSalesRows()
{
    setHeading(u"Item Sales History"_s);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM History WHERE Inv_Date >= "_s + dateLiteral(dateFrom.date()) +
                                 u" AND Inv_Date <= "_s + dateLiteral(dateTo.date()) + u" ORDER BY Inv_Id"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant id = rs->value(u"Inv_Id"_s);
        const Variant date = rs->value(u"Inv_Date"_s);
        const Variant client = rs->value(u"Client_Code"_s);
        const Variant total = rs->value(u"Inv_Total"_s);
        const Variant tax = rs->value(u"Tax_Total"_s);
        addRow();
        setValue(fParentId, std::int32_t{1});
        if (!id.isNull())
            setText(fInvoiceNum, id.toString());
        if (!date.isNull())
            setText(fDate, date.toString());
        if (!client.isNull())
            setText(fCustomerCode, client.toString());
        // The exclusive amount needs both values. With a total of 115 and a null tax, only the
        // inclusive field is filled.
        if (!total.isNull() && !tax.isNull())
            setValue(fExclTotal, total.toCurrency() - tax.toCurrency());
        if (!tax.isNull())
            setValue(fTaxTotal, tax.toCurrency());
        if (!total.isNull())
            setValue(fInclTotal, total.toCurrency());
        m_rows->update();
    }
    rs->close();
    HandOver();
}

// Unlike the daily summary, this lists every transaction, including those with a price of zero.
void crSalesHistory::AddPOSDailyDetailedRows()
{
    setHeading(u"POS Sales History Report - Daily Detailed"_s);
    const qint64 days = dateFrom.date().daysTo(dateTo.date());
    std::int32_t dayNumber = 1;
    // The day number rises for days without transactions too, so with sales only on the third day
    // the rows carry 3.
    for (qint64 k = 0; k <= days; ++k, ++dayNumber) {
        const QDate day = dateFrom.date().addDays(k);
        // Both tables have an InvoiceNum. The fields are read by position, 3 being the
        // transaction's own number and 4 that of its shift, so the SELECT order must be kept.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Price1, TaxAmount, UserId, TransactionHeader.InvoiceNum AS TIN, TransactionShift.InvoiceNum, "_s
            u"TransactionShift.ShiftNumber FROM TransactionHeader INNER JOIN TransactionShift ON "_s
            u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber WHERE PaymentDate >= "_s +
                dateLiteral(day) + u" AND PaymentDate < "_s + dateLiteral(day.addDays(1)) + u" AND SuppCode = '' AND "_s +
                posTypeFilter() + u" ORDER BY PaymentDate"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString dayText = vbFormat(Variant(DateTime::fromDate(day)), u"dd mmmm"_s);
        for (; !rs->eof(); rs->moveNext()) {
            const Currency price = money(rs->field(0).value());
            const Currency tax = money(rs->field(1).value());
            const Variant user = rs->field(2).value();
            const QString own = NzTyped(rs->field(3).value(), NzType::String).toString();
            const QString shiftInvoice = NzTyped(rs->field(4).value(), NzType::String).toString();
            const QString shift = NzTyped(rs->field(5).value(), NzType::String).toString();
            // A null user is looked up as id 0. The index that comes back is between 0 and 4, so
            // the department always has a name.
            const QString department = CashierDepartmentName(GetCashierDepartment(user.isNull() ? 0 : user.toInt32()));
            addRow();
            setValue(fParentId, dayNumber);
            // The transaction's own invoice number comes first, then the shift's; with neither,
            // the row reads Consolidated.
            setText(fInvoiceNum, !own.isEmpty() ? own : !shiftInvoice.isEmpty() ? shiftInvoice : u"Consolidated"_s);
            setText(fDate, dayText);
            setAmount(fExclTotal, price - tax);
            setAmount(fTaxTotal, tax);
            setAmount(fInclTotal, price);
            setText(fDepartment, department);
            setText(fShiftNumber, shift);
            m_rows->update();
        }
        rs->close();
    }
    // Handed over after the last day, as the rows of all days go into the same set.
    HandOver();
}

} // namespace qb
