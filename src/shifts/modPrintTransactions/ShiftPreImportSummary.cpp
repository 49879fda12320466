/*
 * Builds the HTML summary of one shift and hands it to ShowShiftPage for writing and display.
 * Three constant tables drive the page: the signed lines with their grand total, the batch totals,
 * and the rate sections. The first two read from one totals array fetched once per page, while the
 * sections run a query each. Small helpers return fragments of table markup that fit together only
 * in a set order: tableStart, the header cells with the row's end tag, the body rows, then a
 * footer that closes the table.
 */
#include "shifts/modPrintTransactions/ShiftPreImportSummary.h"

#include "core/RecordFields.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "items/collRates.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "shifts/modPrintTransactions/ShiftPages.h"
#include "shifts/modPrintTransactions/ShiftTypeTotals.h"

#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace shiftTotal;

// Names the page in the message ShowShiftPage gives on failure. The page spells out its own title
// and heading, so a rename has to be made there too.
const QString kTitle = u"Shift Pre-Import Summary"_s;

QString html(const QString& text) { return text.toHtmlEscaped(); }

// The label is read as Latin-1 and goes into the page unescaped, so it must stay plain text
// without markup characters. Its plus or minus is text alone: the amount is added to the grand
// total as it comes from the totals array.
struct Line {
    const char* label;
    Kind total;
    // False hides the line while its amount is zero: a Grid Invoice of 0.00 is left out, but
    // Account Payments of 0.00 still prints.
    bool always;
};

// The order here is the print order; the Kind, not the position, picks the amount. Each Kind
// listed counts once towards the grand total, so a repeated entry would be added twice.
const Line kLines[] = {
    {" + Account Payments", AccountPayments, true},
    {" + Contract Payments", ContractPayments, true},
    {" + Deposits (Paid)", DepositsPaid, true},
    {" + Unallocated Funds", UnallocatedFunds, true},
    {" - Refundable Charge Refund", RefundableChargeRefund, true},
    {" - Negative Receipts", NegativeReceipts, true},
    {" - Contract Refund Cash", ContractRefundCash, true},
    {" - Contract Refund Bank", ContractRefundBank, true},
    {" + Deposit Forfeit Invoice", DepositForfeitInvoice, false},
    {" - Deposit Refund", DepositRefund, true},
    {" + Grid Invoice", GridInvoice, false},
    {" - Grid Credit Note", GridCreditNote, false},
    {" + Contract Invoice", ContractInvoice, true},
    {" - Contract Credit Note", ContractCreditNote, true},
    {" + Cash Invoice", CashInvoice, true},
    {" - Cash Credit Note", CashCreditNote, true},
    {" - Cash Supplier Payments", CashSupplierPayments, true},
    {" + Account Invoice", AccountInvoice, true},
    {" - Account Credit Note", AccountCreditNote, true},
    {" + In-House Invoice", InHouseInvoice, false},
    {" - In-House Credit Note", InHouseCreditNote, false},
    {" + Contract In-House Invoice", ContractInHouseInvoice, false},
    {" - Contract In-House Credit Note", ContractInHouseCreditNote, false},
    {" + Refundable Charge Invoice", RefundableChargeInvoice, true},
};

struct Batch {
    const char* label;
    std::initializer_list<Kind> totals;
};

// Batches may share a Kind: CashInvoice counts in both the customer receipts and the shift
// invoices, so the batches do not add up to the grand total. RefundableChargeJournal appears here
// but not among the lines above.
const Batch kBatches[] = {
    {" Receipt Total", {AccountPayments, ContractPayments}},
    {" Customer Receipt Total",
     {UnallocatedFunds, NegativeReceipts, RefundableChargeRefund, CashInvoice, CashCreditNote, CashSupplierPayments,
      ContractRefundCash, ContractRefundBank, DepositRefund}},
    {" Deposits Paid", {DepositsPaid}},
    {" Shift Invoice Total",
     {RefundableChargeInvoice, GridInvoice, ContractInvoice, InHouseInvoice, ContractInHouseInvoice, CashInvoice,
      AccountInvoice, DepositForfeitInvoice}},
    {" Shift Credit Note Total",
     {GridCreditNote, ContractCreditNote, InHouseCreditNote, ContractInHouseCreditNote, CashCreditNote,
      AccountCreditNote}},
    {" Supplier Payments", {CashSupplierPayments}},
    {" Refundable Charge Journal Total", {RefundableChargeJournal}},
};

// The conditions are joined into the SQL text as they stand, so they must remain constants; values
// that vary belong in bound parameters, as the shift number does.
struct Section {
    const char* heading;
    const char* conditions;
};

// Cash Sales leaves out payment type 1, which Account Sales asks for, so no document falls in
// both. A NULL SuppCode meets neither the = '' nor the <> '' test, and so stays out of the first
// two sections.
const Section kSections[] = {
    {"Cash Sales",
     "TransactionHeader.SuppCode = '' AND TransactionHeader.PaymentType NOT IN (1, 2, 3, 4, 5, 8) AND "
     "TransactionHeader.TransactionType IN (0, 7)"},
    {"Supplier Transactions", "TransactionHeader.SuppCode <> '' AND TransactionHeader.TransactionType = 7"},
    {"Account Sales", "TransactionHeader.TransactionType IN (0, 7) AND TransactionHeader.PaymentType = 1"},
};

// The label spans three columns so that the amount lands in the fourth, matching the four-column
// section tables. It is not escaped here; a label taken from data would need html() first.
QStringList amountRow(const QString& label, Currency amount)
{
    return {u"<tr>"_s, u"<td colspan='3'>"_s + label + u"</td>"_s,
            u"<td class='inclamount'>"_s + ShiftPageAmount(amount) + u"</td>"_s, u"</tr>"_s};
}

// Leaves the header row open: the caller adds its cells, if it has them, and must then close the
// row.
QStringList tableStart()
{
    return {u"<p>"_s, u"<table cellpadding='4' cellspacing='0'>"_s, u"<tr class='header'>"_s};
}

// Closes the table and paragraph that tableStart opened, so nothing more can be added to that
// table afterwards.
QStringList totalFooter(Currency total)
{
    return {u"<tr class='footer'>"_s, u"<td colspan='3' align='right'>Total :</td>"_s,
            u"<td class='total'>"_s + ShiftPageAmount(total) + u"</td>"_s, u"</tr>"_s, u"</table>"_s, u"</p>"_s};
}

// Grouping by rate gives one row per rate code, with the quantities and amounts of its lines
// summed. The query sets no order, so the rows print as the database returns them.
QStringList sectionLines(const Section& section, const QString& shiftNumber, const collRates& rates)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Rate, SUM(TransactionLines.Qty) AS Qty, SUM(TransactionLines.InclAmount) AS "
        u"InclAmount FROM TransactionLines INNER JOIN TransactionHeader ON TransactionLines.TransID = "
        u"TransactionHeader.ID WHERE TransactionHeader.ShiftNumber = ? AND "_s +
            QLatin1StringView(section.conditions) + u" GROUP BY TransactionLines.Rate"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList out;
    // A section without lines returns nothing at all, not even its heading.
    if (rs->eof()) {
        rs->close();
        return out;
    }
    out << u"<div class='header1'>"_s + QLatin1StringView(section.heading) + u"</div>"_s << tableStart()
        << u"<td class='code'>CODE</td>"_s << u"<td class='description'>DESCRIPTION</td>"_s
        << u"<td class='qty'>QTY</td>"_s << u"<td class='inclamount'>INCL AMOUNT</td>"_s << u"</tr>"_s;
    Currency total;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = fields::readPlain(rs->value(u"Rate"_s));
        const collRates::Member rate = rates.GetRate(code);
        const Variant qty = rs->value(u"Qty"_s);
        const Currency amount = fields::readMoney(rs->value(u"InclAmount"_s));
        // A code missing from the rates still prints its row and counts in the total, described as
        // "Not Found."; a null quantity prints as an empty cell.
        out << u"<tr>"_s << u"<td class='code'>"_s + html(code) + u"</td>"_s
            << u"<td class='description'>"_s + (rate ? html(rate->Description()) : u"Not Found."_s) + u"</td>"_s
            << u"<td class='qty'>"_s + (qty.isNull() ? QString() : qty.toString()) + u"</td>"_s
            << u"<td class='inclamount'>"_s + ShiftPageAmount(amount) + u"</td>"_s << u"</tr>"_s;
        // Adds the unrounded amount, so the total can differ from the sum of the printed cents:
        // two rates of 1.0040 print as 1.00 each, but their total of 2.0080 prints as 2.01.
        total += amount;
    }
    rs->close();
    return out << totalFooter(total);
}

} // namespace

QStringList ShiftPreImportSummary::ShiftPreImportSummaryLines(const QString& shiftNumber)
{
    DateTime start;
    DateTime end;
    std::int32_t userId = 0;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT ShiftStart, ShiftEnd, UserID FROM TransactionShift WHERE ShiftNumber = ?"_s,
                                 {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // With no record for the shift, the dates keep their defaults and the user ID stays 0, and
        // the page is still made.
        if (!rs->eof()) {
            start = fields::readDate(rs->value(u"ShiftStart"_s));
            end = fields::readDate(rs->value(u"ShiftEnd"_s));
            userId = fields::readInt32(rs->value(u"UserID"_s));
        }
        rs->close();
    }
    clsUser user;
    user.LoadFromId(userId);

    const std::array<Currency, Count> totals = GetShiftTypeTotals(shiftNumber);

    QStringList out = {u"<html>"_s, u"<head><title>Shift Pre-Import Summary</title>"_s, u"<style type='text/css'>"_s,
        u"div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}"_s,
        u"div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}"_s,
        u"table {border: 1px solid darkblue; width: 600px;}"_s,
        u"table tr.header {background: darkblue; color: white; font-weight: bold;}"_s,
        u"table tr.footer {color: darkblue; font-weight: bold;}"_s,
        u"table tr.footer td {border-top: 1px solid darkblue;}"_s,
        u"table td {font-size: 11px;}"_s,
        u"table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue; text-align: right;}"_s,
        u"table td.code {width: 20%;}"_s,
        u"table td.description {width: 30%;}"_s,
        u"table td.qty {width: 20%; text-align: center;}"_s,
        u"table td.inclamount {width: 20%; text-align: right;}"_s,
        u"</style>"_s, u"</head>"_s, u"<center>"_s,
        u"<div class='header1'>Shift Pre-Import Summary - Supervisor</div>"_s,
        u"<div class='header2'>Cashier : "_s + html(user.UserName()) + u" - Shift : "_s + html(shiftNumber) +
            u"</div>"_s,
        u"<div class='header2'>Shift Start : "_s + Variant(start).toString() + u" - Shift End : "_s +
            Variant(end).toString() + u"</div>"_s,
        u"<div class='header2'>Time and date report was printed : "_s + Variant(clock::now()).toString() +
            u"</div>"_s};

    out << tableStart() << u"</tr>"_s;
    Currency grand;
    for (const Line& line : kLines) {
        const Currency amount = totals[line.total];
        // Added before the test for printing, though a hidden line is zero and cannot change the
        // total.
        grand += amount;
        if (line.always || amount != Currency())
            out << amountRow(QLatin1StringView(line.label), amount);
    }
    out << totalFooter(grand);

    out << u"<div class='header1'>Batch Totals</div>"_s << tableStart() << u"</tr>"_s;
    for (const Batch& batch : kBatches) {
        Currency amount;
        for (const Kind kind : batch.totals)
            amount += totals[kind];
        out << amountRow(QLatin1StringView(batch.label), amount);
    }
    // Closes the table by hand with an empty footer row instead of totalFooter, since a sum of
    // overlapping batches would count some amounts twice.
    out << u"<tr class='footer'>"_s << u"</tr>"_s << u"</table>"_s << u"</p>"_s;

    // One collection is prepared before the loop and shared by the three sections for their
    // descriptions.
    collRates rates;
    rates.FindItemIncl(QString(), u"Code"_s);
    for (const Section& section : kSections)
        out << sectionLines(section, shiftNumber, rates);
    out << u"</center>"_s << u"</html>"_s;
    return out;
}

void ShiftPreImportSummary::PrintShiftPreImportSummary(const QString& shiftNumber)
{
    // The lines are made inside ShowShiftPage, so an exception from the queries reaches its
    // message before a file is written. Capturing by reference holds because the function is
    // called before ShowShiftPage returns.
    ShowShiftPage(kTitle, [&] { return ShiftPreImportSummaryLines(shiftNumber); });
}

} // namespace qb
