/*
 * Builds one HTML page in a single pass: the heading, then one query per chosen customer for its
 * paid deposits, then one further query per deposit for its stored interest. The month and year of
 * the request become a single cut-off day, which each of those interest queries shares. Deposits
 * without interest by that day are left out, and the rest add to the closing total.
 */
#include "reports/DepositInterestStatement.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString currency(Currency amount) { return vbFormat(Variant(amount), u"Currency"_s); }

} // namespace

// Adds up whole entries: an entry counts in full or not at all, depending on its start day, and
// nothing is divided by days. With a cut-off of 1 March, an entry starting on 1 March is in the
// sum and one starting on 2 March is not.
Currency GetAccruedDepositInterest(std::int32_t depositId, const DateTime& cutOff)
{
    // The time of day is taken off the cut-off, so the comparison is made against midnight of that
    // day.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SUM(Amount) FROM ContractDepositInterest WHERE ContractDepositId = ? AND "
                             u"DateStart <= ?"_s,
                             {Variant(depositId), Variant(DateTime::fromDate(cutOff.date()))}, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    // A SUM without grouping returns one row even when no entry matches, holding Null, so a
    // deposit without interest normally arrives here through the field and not through the eof
    // branch.
    const Currency sum = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return sum;
}

ReportPage DepositInterestStatement(const collCustomers& customers, const DepositInterestRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Deposit Interest Statement</title>"_s << u"<style type='text/css'>"_s
         << u"table.main {border: 1px solid darkblue; width: 700; align: left;}"_s
         << u"table tr.header {background: darkblue; color: white; font-weight: bold; font-size: 11px;}"_s
         << u"table tr {text-align: left; font-size: 11px;font-family:Arial;}"_s << u"table td.currency {text-align: right;}"_s
         << u"h4 {text-align: center;}"_s
         << u"div {text-align: center; color: darkblue; font-size: 11px; font-family:Arial; width: 700; font-weight: bold;}"_s
         << u"</style>"_s << u"</head>"_s << u"<body>"_s;
    page << u"<table width='700'>"_s << u"<tr><td>"_s << u"<h4><b>Deposit Interest Statement</b></h4>"_s;
    // The month shown is the caller's text, while the cut-off further down comes from the Month
    // and Year numbers. The caller must keep the two pairs in step.
    page << u"<div>REPORT FOR THE MONTH OF "_s + ReportPage::esc(r.MonthText.toUpper()) + u" "_s + ReportPage::esc(r.YearText) +
                u"</div>"_s;
    page << u"<div>REPORT PRINTED : "_s + vbFormat(Variant(r.PrintedAt), u"General Date"_s) + u"</div><br>"_s;
    page << u"</td></tr>"_s << u"<tr><td align='center'>"_s << u"<table class='main'>"_s;
    page << u"<tr class='header'>"_s << u"<td>Contract Num</td>"_s << u"<td>Start Date</td>"_s << u"<td>End Date</td>"_s
         << u"<td>"_s + ReportPage::esc(r.CustomerWord) + u"</td>"_s << u"<td class='currency'>Raised Amount</td>"_s
         << u"<td class='currency'>Paid Amount</td>"_s << u"<td class='currency'>Total Interest Accrued</td>"_s << u"</tr>"_s;

    // The sort column goes into the statement as text, so it is picked from this fixed list; an
    // index outside 0 to 2 falls back to the contract number. It orders the rows within one
    // customer only, as the customers themselves follow the collection's order.
    const char16_t* const sortColumns[] = {u"Contracts.Id", u"Contracts.CustomerCode", u"Contracts.DateStart"};
    const QString sort = QString::fromUtf16(sortColumns[r.SortIndex >= 0 && r.SortIndex <= 2 ? r.SortIndex : 0]);
    const DateTime cutOff = MonthStartDate(static_cast<std::int16_t>(r.Month), static_cast<std::int16_t>(r.Year));
    Currency total;
    for (std::int32_t i = 1; i <= customers.Count(); ++i) {
        const auto customer = customers.Item(Variant(i));
        // The code is a key: matched exactly, never as a pattern.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Contracts.Id, Contracts.DateStart, Contracts.DateEnd, Contracts.Completed, ContractDeposits.Id, "
            u"ContractDeposits.Amount, ContractDeposits.AmountPaid FROM Contracts INNER JOIN ContractDeposits ON "
            u"Contracts.Id = ContractDeposits.ContractID WHERE ContractDeposits.AmountPaid > 0 AND "
            u"Contracts.CustomerCode = ? ORDER BY "_s +
                sort,
            {Variant(customer->Id())}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Fields are read by position because both tables supply a column called Id: 0 is the
        // contract's and 4 the deposit's.
        for (; !rs->eof(); rs->moveNext()) {
            const Currency interest = GetAccruedDepositInterest(fields::readInt32(rs->field(4).value()), cutOff);
            if (interest <= Currency())
                continue;
            // A Null flag counts as not completed, and the row then shows a dash in place of the
            // end date.
            const Variant completed = rs->field(3).value();
            const bool done = !completed.isNull() && completed.toBool();
            page << u"<tr>"_s << u"<td>"_s + QString::number(fields::readInt32(rs->field(0).value())) + u"</td>"_s
                 << u"<td>"_s + vbFormat(rs->field(1).value(), u"Short Date"_s) + u"</td>"_s
                 << (done ? u"<td>"_s + vbFormat(rs->field(2).value(), u"Short Date"_s) + u"</td>"_s
                          : u"<td align='center'>-</td>"_s)
                 << u"<td>"_s + ReportPage::esc(customer->Id() + u" - "_s + customer->Description()) + u"</td>"_s
                 << u"<td class='currency'>"_s + currency(fields::readMoney(rs->field(5).value())) + u"</td>"_s
                 << u"<td class='currency'>"_s + currency(fields::readMoney(rs->field(6).value())) + u"</td>"_s
                 << u"<td class='currency'>"_s + currency(interest) + u"</td>"_s << u"</tr>"_s;
            total += interest;
        }
        rs->close();
    }
    // Only amounts above zero were added, so this holds exactly when at least one row was written.
    // Five blank cells, the caption and the sum fill the seven columns.
    if (total > Currency())
        page << u"<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td "
                u"class='currency'><b>Total Interest</b></td><td class='currency'>"_s +
                    currency(total) + u"</td></tr>"_s;
    page << u"</table>"_s << u"</td></tr>"_s << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
