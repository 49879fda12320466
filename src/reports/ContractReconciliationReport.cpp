/*
 * Builds an HTML page that checks one customer's contracts against the sums of the transaction
 * headers. selectContracts gathers the figures of both sides first; ContractReconciliationReport
 * then rounds them, compares three pairs (invoice, credit note, receipts less refunds) and writes
 * one row per contract, with a warning row below it when a pair differs. The rounded figures also
 * run into six totals, which the summary at the foot sets side by side. Everything is written to
 * the page in order, so the columns of headerRow and the cells of a contract's row have to be kept
 * in step.
 */
#include "reports/ContractReconciliationReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <cstdint>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Two decimals, halves to the even digit as the amounts are rounded elsewhere in the system.
Currency round2(Currency c)
{
    // scaled() counts ten-thousandths, so q is the amount in whole hundredths and r is what is
    // left over. Division truncates towards zero and r takes the sign of s, which is why negative
    // amounts need their own branch. 2.3450 gives q 234 and r 50 and stays at 2.34; 2.3550 gives q
    // 235, which is odd, and becomes 2.36; -2.3550 becomes -2.36.
    const std::int64_t s = c.scaled();
    std::int64_t q = s / 100;
    const std::int64_t r = s % 100;
    if (r > 50 || (r == 50 && (q % 2 != 0)))
        ++q;
    else if (r < -50 || (r == -50 && (q % 2 != 0)))
        --q;
    return Currency::fromScaled(q * 100);
}

QString amountCell(Currency c) { return u"<td align='right'>"_s + ReportPage::money(c) + u"</td>"_s; }
QString redCell(Currency c) { return u"<td align='right'><font color = 'Red'>"_s + ReportPage::money(c) + u"</td>"_s; }
// Red marks a transaction figure whose comparison with the contract failed.
QString cell(Currency c, bool ok) { return ok ? amountCell(c) : redCell(c); }

// Written above the contracts and again above the summary. The order of the cells here fixes the
// order in which a contract's row has to write its own.
void headerRow(ReportPage& page)
{
    static const char16_t* const cells[][3] = {
        {u"center", u"5%", u"CO Vol No."},   {u"center", u"8%", u"CO Invoice"}, {u"center", u"9%", u"CO Sales Total"},
        {u"center", u"8%", u"CO C/Note"},    {u"center", u"9%", u"CO Receipt"}, {u"center", u"8%", u"CO Dep Refund"},
        {u"center", u"9%", u"TH Invoice"},   {u"right", u"8%", u"TH C/Note"},   {u"right", u"9%", u"TH Receipt"},
        {u"right", u"8%", u"TH Deposit"},    {u"right", u"8%", u"TH Refund"},   {u"center", u"5%", u"B"},
    };
    page << u"<tr class='header'>"_s;
    for (const auto& c : cells)
        page << u"<td align = '"_s + QString::fromUtf16(c[0]) + u"' width = '"_s + QString::fromUtf16(c[1]) +
                    u"'><font size = 2 color = 'White'><b>"_s + QString::fromUtf16(c[2]) + u"</b></font></td>"_s;
    page << u"</tr>"_s;
}

// Holds both sides of the comparison for one contract: the sums from its bookings and additional
// costs, and in th the sums of its transactions.
struct Contract {
    std::int32_t number = 0;
    QString invoiceNum;
    Currency cnAmount, itemTotal, hourTotal, recTotal, refTotal, additTotal;
    std::map<std::int32_t, Currency> th;  // by transaction type
};

// Reads the contract list to its end and closes it before two further queries run for each
// contract. Grouping by number yields one row per contract, already summed over its bookings, and
// the ORDER BY sets the order of the printed rows.
std::vector<Contract> selectContracts(const QString& customer)
{
    std::vector<Contract> out;
    // Only the lines that are off hire count; a contract with none of those is not listed.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Groups.Number, Groups.InvoiceNum, Groups.CNAmount, Sum(Bookings.ItemPrice), "
        u"Sum(Bookings.HourTotalAmount), Sum(Bookings.ReceiptTotal), Sum(Bookings.RefundTotal) FROM Groups INNER "
        u"JOIN Bookings ON Bookings.GroupNumber = Groups.Number WHERE Groups.ClientCode = ? AND (Groups.Status = 'A' "
        u"OR Groups.Status = 'R') AND Groups.InvoiceNum <> 'Not Invoiced' AND Bookings.Status <> 'P' AND "
        u"Bookings.Status <> 'D' AND Bookings.Status <> 'C' AND Bookings.Status <> 'L' GROUP BY Groups.Number, "
        u"Groups.InvoiceNum, Groups.CNAmount ORDER BY Groups.Number"_s,
        {Variant(customer)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        Contract c;
        c.number = fields::readInt32(rs->field(0).value());
        c.invoiceNum = fields::readPlain(rs->field(1).value());
        c.cnAmount = fields::readMoney(rs->field(2).value());
        c.itemTotal = fields::readMoney(rs->field(3).value());
        c.hourTotal = fields::readMoney(rs->field(4).value());
        c.recTotal = fields::readMoney(rs->field(5).value());
        c.refTotal = fields::readMoney(rs->field(6).value());
        out.push_back(c);
    }
    rs->close();
    for (Contract& c : out) {
        // Additional costs are summed on their own: joined to the query above, each cost would be
        // counted once for every booking line of the contract.
        const db::RecordsetPtr add = OpenCompanyRecordset(
            u"SELECT Sum(Amount) FROM GroupAdditionalCosts WHERE GroupNum = ?"_s, {Variant(c.number)},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!add->eof())
            c.additTotal = fields::readMoney(add->field(0).value());
        add->close();
        const db::RecordsetPtr th = OpenCompanyRecordset(
            u"SELECT TransactionType, Sum(Price1) FROM TransactionHeader WHERE GroupNum = ? GROUP BY TransactionType"_s,
            {Variant(c.number)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // One row comes back per transaction type. A type without transactions gets no entry, and
        // the report counts it as zero.
        for (; !th->eof(); th->moveNext())
            c.th[fields::readInt32(th->field(0).value())] = fields::readMoney(th->field(1).value());
        th->close();
    }
    return out;
}

} // namespace

ReportPage ContractReconciliationReport(const ContractReconciliationRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Contract / Transaction Reconciliation Report</title>"_s
         << u"<style type='text/css'>"_s
         << u"table tr.header {background: darkblue; color: white; font-weight: bold;}"_s
         << u"table td {font-size: 13px;}"_s
         << u".headertext {font-size: 16px; color: darkblue; font-weight: bold;}"_s << u"</style>"_s << u"</head>"_s
         << u"<body>"_s << u"<table border='1' cellpadding='2' cellspacing='2' width='700px'>"_s;
    const QString description = GetCustomerDescription(r.CustomerCode);
    page << u"<tr>"_s
         << u"<td align='center' class='headertext' colspan='12'>Customer : "_s + ReportPage::esc(r.CustomerCode) +
                u" - "_s + ReportPage::esc(description) + u"</td>"_s
         << u"</tr>"_s;
    page << u"<tr>"_s
         << u"<td align='center' colspan='12'>Date and Time Report Printed : "_s +
                vbFormat(Variant(r.PrintedAt), u"dd/mm/yyyy hh:mm:ss"_s) + u"</td>"_s
         << u"</tr>"_s;
    headerRow(page);

    Currency coSales, thInvoice, coCredit, thCredit, coNet, thNet;
    const std::vector<Contract> contracts = selectContracts(r.CustomerCode);
    // Without contracts this line is left out, but the second heading row and a summary of zeros
    // still follow.
    if (!contracts.empty())
        page << u"<tr class='header'><td colspan='11'>CONTRACT (CO) --- VS --- TRANSACTION HEADER (TH) --- B = Y(es) "
                u"(In Balance)</td></tr>"_s;
    for (const Contract& c : contracts) {
        // c is const, so the lookup uses find, which also leaves the map unchanged when a type is
        // missing.
        const auto th = [&c](std::int32_t type) {
            const auto f = c.th.find(type);
            return f == c.th.end() ? Currency() : f->second;
        };
        // Both sides are rounded before they are compared, so 100.0040 against 100.00 still
        // balances.
        const Currency sales = round2(c.itemTotal + c.hourTotal + c.additTotal);
        const Currency credit = round2(c.cnAmount);
        const Currency net = round2(c.recTotal - c.refTotal);
        const Currency invoice = round2(th(14));
        const Currency thCn = round2(th(15));
        const Currency receipt = th(1);
        const Currency deposit = th(3);
        // Refunds are added to receipts and deposits, so they need their own minus sign to match
        // net. With receipts of 500 and refunds of 100 on the contract, transactions of 500, 0 and
        // -100 balance at 400.
        const Currency refund = th(10) + th(18) + th(6);
        const Currency thNetHere = round2(receipt + deposit + refund);

        page << u"<tr>"_s << u"<td>"_s + QString::number(c.number) + u"</td>"_s
             << u"<td>"_s + ReportPage::esc(c.invoiceNum) + u"</td>"_s << amountCell(sales) << amountCell(credit)
             << amountCell(c.recTotal) << amountCell(c.refTotal);
        const bool invoiceOk = invoice == sales;
        const bool creditOk = thCn == credit;
        // Receipt, deposit and refund are judged as one net sum, so their three cells turn red
        // together even when only one of them is off.
        const bool netOk = thNetHere == net;
        page << cell(invoice, invoiceOk) << cell(thCn, creditOk) << cell(receipt, netOk) << cell(deposit, netOk)
             << cell(refund, netOk);
        // The totals add up the rounded figures, the same ones the comparisons use.
        coSales += sales;
        thInvoice += invoice;
        coCredit += credit;
        thCredit += thCn;
        coNet += net;
        thNet += thNetHere;
        const bool balanced = invoiceOk && creditOk && netOk;
        page << (balanced ? u"<td align = 'center'><font color = 'Green'><b>Y</b></font></td>"_s
                          : u"<td align = 'center'><font color = 'Red'><b>N</b></font></td>"_s)
             << u"</tr>"_s;
        if (!balanced)
            page << u"<tr>"_s
                 << u"<td align='center' colspan='12'><font color = 'Red'><b>--- Contract Vol : "_s +
                        QString::number(c.number) + u" above not in balance with Financial Transactions ---</b></font></td>"_s
                 << u"</tr>"_s;
    }

    headerRow(page);
    page << u"<tr class='header'>"_s << u"<td align = 'left' colspan='3'><b>Summary</b></td>"_s
         << u"<td align = 'right' colspan='3'><b>Contract</b></td>"_s
         << u"<td align = 'right' colspan='3'><b>Transaction</b></td>"_s
         << u"<td align = 'right' colspan='3'><b>Difference</b></td>"_s << u"</tr>"_s;
    // The third figure is contract less transaction: 1000 against 950 shows 50. Contracts that are
    // out by 50 and by -50 cancel each other here, so a zero difference does not prove that each
    // contract balanced.
    const auto summary = [&page](const QString& label, Currency co, Currency th) {
        page << u"<tr class='header'>"_s << u"<td align = 'left' colspan='3'><b>"_s + label + u"</b></td>"_s;
        for (const Currency v : {co, th, co - th})
            page << u"<td align = 'right' colspan='3'>"_s + ReportPage::money(v) + u"</td>"_s;
        page << u"</tr>"_s;
    };
    summary(u"Invoice"_s, coSales, thInvoice);
    summary(u"Credit Note"_s, coCredit, thCredit);
    summary(u"Receipt - Refund"_s, coNet, thNet);
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
