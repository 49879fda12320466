/*
 * Builds one shift's payments page as a list of HTML lines and passes it to ShowShiftPage. One
 * query supplies the payment rows; the voids and the booking and contract details are read in
 * batches before the row loop, so the loop runs no query of its own. While walking the rows it
 * keeps a subtotal for the current document number and a total for the page. An empty list means
 * there was nothing to list, and PrintShiftReconciliation turns that into a message.
 */
#include "shifts/modPrintTransactions/ShiftReconciliation.h"

#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "pos/ShiftSummaryReport.h"
#include "shifts/modPrintTransactions/ShiftPages.h"
#include "shifts/modPrintTransactions/ShiftRowLookups.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Escapes the characters HTML reserves, so a code such as A&B prints as typed instead of being
// read as markup.
QString html(const QString& text) { return text.toHtmlEscaped(); }

// The content goes in as it stands, so a caller with free text passes it through html() first. The
// class has to be one the page's style sheet names, or the cell loses its width and alignment.
QString cell(const char* cls, const QString& content)
{
    return u"<td class='"_s + QLatin1StringView(cls) + u"'>"_s + content + u"</td>"_s;
}

// The blank cell spans seven columns and the amount takes the eighth, matching the eight heading
// cells. Adding or dropping a column means changing the colspan too.
QStringList totalLine(const char* cls, Currency amount)
{
    return {u"<tr>"_s, u"<td colspan='7'></td>"_s, cell(cls, ShiftPageAmount(amount)), u"</tr>"_s};
}

QString dateText(const Variant& value) { return Variant(fields::readDate(value)).toString(); }

// The cashier's name; empty when the user is gone.
QString cashierName(std::int32_t userId)
{
    // The id is an integer, so its digits go straight into the SQL without a parameter.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Username FROM Users WHERE UserID = "_s +
                                                         QString::number(userId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString name = rs->eof() ? QString() : fields::readPlain(rs->field(0).value());
    rs->close();
    return name;
}

// The first void of each of the shift's documents (whatever shift recorded it), by document id,
// read once rather than once a row.
QHash<std::int32_t, Variant> firstVoids(const QString& shiftNumber)
{
    QHash<std::int32_t, Variant> voids;
    // The filter is on the document's shift, not on the shift stored with the void.
    // GetShiftTypeTotal deducts by the void's shift instead, so the two can differ for a payment
    // voided in a later shift.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionDeletedPayments.TransId, TransactionDeletedPayments.CreationDate FROM "
        u"TransactionDeletedPayments INNER JOIN TransactionHeader ON TransactionDeletedPayments.TransId = "
        u"TransactionHeader.ID WHERE TransactionHeader.ShiftNumber = ? ORDER BY TransactionDeletedPayments.ID"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = fields::readInt32(rs->field(0).value());
        // Rows come in ID order and insert would replace an earlier entry, so this test is what
        // keeps the first void. With voids 3 and 9 against one document, the date of void 3 stays.
        if (!voids.contains(id))
            voids.insert(id, rs->field(1).value());
    }
    rs->close();
    return voids;
}

} // namespace

// The payments the page lists.
const QString kPayments = u"TransactionHeader.ShiftNumber = ? AND TransactionHeader.TransactionType IN (1, 2, 8) AND "
                          u"TransactionHeader.Price1 > 0"_s;

QStringList ShiftReconciliation::ShiftReconciliationLines(const QString& shiftNumber)
{
    // The inner join brings the cashier and the shift times along with each document; a shift
    // number without a TransactionShift row therefore gives no rows. Both tables have a
    // ShiftNumber, which is why kPayments qualifies its columns.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, TransactionShift.UserID AS ShiftUserID, TransactionShift.ShiftStart, "
        u"TransactionShift.ShiftEnd FROM TransactionHeader INNER JOIN TransactionShift ON "
        u"TransactionShift.ShiftNumber = TransactionHeader.ShiftNumber WHERE "_s + kPayments +
            u" ORDER BY TransactionHeader.ID"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList out;
    // Leaves before anything is added to the list, because the caller reads an empty list as "no
    // payments". The headings below also need a current row to take the cashier and times from.
    if (rs->eof()) {
        rs->close();
        return out;
    }
    const QString number = html(shiftNumber);
    // The heading row dereferences Captions(), so the shared object is created here if it does not
    // exist yet.
    if (!Captions())
        Captions() = std::make_unique<clsCaptions>();
    // The class names here are the ones passed to cell() and totalLine(). The eight column widths
    // add up to 100%, so widening one means narrowing another.
    out << u"<html>"_s << u"<head><title>Shift Reconciliation - Shift Number #"_s + number + u"</title>"_s
        << u"<style type='text/css'>"_s
        << u"div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}"_s
        << u"div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}"_s
        << u"table {border: 1px solid darkblue; width: 600px;}"_s
        << u"table tr.header {background: darkblue; color: white; font-weight: bold;}"_s
        << u"table tr.footer {color: darkblue; font-weight: bold;}"_s
        << u"table tr.footer td {border-top: 1px solid darkblue;}"_s
        << u"table td {font-size: 11px; text-valign: top;}"_s
        << u"table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue; text-align: right;}"_s
        << u"table td.linetotal {color: darkblue; font-weight: bold; text-align: right;}"_s
        << u"table#payments {}"_s
        << u"table#payments td.transaction {width: 10%; text-valign: top;}"_s
        << u"table#payments td.documentnum {width: 15%; text-valign: top;}"_s
        << u"table#payments td.customer {width: 15%; text-valign: top;}"_s
        << u"table#payments td.item {width: 15%; text-valign: top;}"_s
        << u"table#payments td.booking {width: 10%; text-valign: top;}"_s
        << u"table#payments td.contract {width: 10%; text-valign: top;}"_s
        << u"table#payments td.date {width: 10%; text-valign: top;}"_s
        << u"table#payments td.amount {width: 15%; text-align: right; text-valign: top;}"_s
        << u"</style>"_s << u"</head>"_s << u"<body>"_s << u"<center>"_s
        << u"<div class='header1'>Shift Reconciliation of Account Payments &amp; Unallocated Funds</div>"_s;
    // The shift's columns are read from the first document's row, before the loop moves the
    // forward-only cursor past it.
    out << u"<div class='header2'>Cashier: "_s + html(cashierName(fields::readInt32(rs->value(u"ShiftUserID"_s)))) +
               u" - Shift #:"_s + number + u"</div>"_s
        << u"<div class='header2'>Shift Start "_s + dateText(rs->value(u"ShiftStart"_s)) + u" - Shift End "_s +
               dateText(rs->value(u"ShiftEnd"_s)) + u"</div>"_s
        << u"<div class='header2'>Time and date report was printed: "_s + Variant(clock::now()).toString() +
               u"</div>"_s;
    // The order of these headings must match the order of the cells in the row loop. Captions are
    // put in upper case before html(), since the reverse would also change the letters inside the
    // entities.
    out << u"<div class='header1'>Account Payments &amp; Unallocated Funds</div>"_s << u"<p>"_s
        << u"<table width='580' cellpadding='4' cellspacing='0' id='payments'>"_s << u"<tr class='header'>"_s
        << cell("transaction", u"TRANS"_s) << cell("date", u"PAYMENT DATE"_s) << cell("documentnum", u"DOC NO"_s)
        << cell("customer", html(Captions()->CustomerCaption().toUpper()))
        << cell("item", html(Captions()->ItemCaption().toUpper())) << cell("booking", u"BOOKING"_s)
        << cell("contract", u"CONTRACT"_s) << cell("amount", u"AMOUNT"_s) << u"</tr>"_s;

    const QHash<std::int32_t, Variant> voids = firstVoids(shiftNumber);
    // Takes the same condition and parameter as the main query, so the bookings and contracts
    // behind each listed row are covered.
    const TransLookupBatch lookups(kPayments, {Variant(shiftNumber)});
    Currency subtotal;
    Currency total;
    QString previous;
    for (; !rs->eof(); rs->moveNext()) {
        const QString document = fields::readPlain(rs->value(u"DocumentNum"_s));
        // A change of document number closes the running subtotal. For documents A, A, B with 10,
        // 5 and 7, the line for 15 is written on reaching B, and the 7 is left for after the loop.
        if (!previous.isEmpty() && document != previous) {
            out << totalLine("linetotal", subtotal);
            subtotal = Currency();
        }
        previous = document;
        const QString id = QString::number(fields::readInt32(rs->value(u"ID"_s)));
        const std::int32_t booking = fields::readInt32(rs->value(u"BookingNum"_s));
        const std::int32_t contract = fields::readInt32(rs->value(u"ContractNum"_s));
        // These four cells are the same on a payment's row and on its VOID row, so they are built
        // once for both.
        const QStringList behind = {
            cell("customer",
                 html(lookups.CustomerCode(booking, contract, fields::readText(rs->value(u"CustCode"_s))))),
            cell("item", html(lookups.ItemCodes(booking, contract))), cell("booking", QString::number(booking)),
            cell("contract", QString::number(contract))};
        const Currency amount = fields::readMoney(rs->value(u"Price1"_s));
        out << u"<tr>"_s << cell("transaction", id) << cell("date", dateText(rs->value(u"PaymentDate"_s)))
            << cell("documentnum", html(document)) << behind << cell("amount", ShiftPageAmount(amount)) << u"</tr>"_s;

        // A voided payment, whichever shift recorded the void, is shown again and counts nowhere.
        const auto voided = voids.constFind(fields::readInt32(rs->value(u"ID"_s)));
        // The payment's own row is already written by now; only the adding up depends on the void.
        // A voided 50 prints as 50 and then -50, and leaves both sums unchanged.
        if (voided == voids.cend()) {
            subtotal += amount;
            total += amount;
        } else {
            // The date here is that of the void, not of the payment. The amount is the payment's
            // full amount negated; the amount stored with the void is not read.
            out << u"<tr>"_s << cell("transaction", id) << cell("date", dateText(*voided))
                << cell("documentnum", u"VOID"_s) << behind << cell("amount", ShiftPageAmount(-amount))
                << u"</tr>"_s;
        }
    }
    rs->close();
    // No later row follows to close the last document number, so its subtotal is written here.
    if (!previous.isEmpty())
        out << totalLine("linetotal", subtotal);
    out << totalLine("total", total) << u"</table>"_s << u"</p>"_s << u"</body>"_s << u"</html>"_s;
    return out;
}

void ShiftReconciliation::PrintShiftReconciliation(const QString& shiftNumber)
{
    // Set inside the callback, so the message below depends on ShowShiftPage having run it before
    // returning. If building the lines fails, this stays false and the "no transactions" message
    // is not shown as well.
    bool none = false;
    ShowShiftPage(u"Shift Reconciliation"_s, [&] {
        QStringList lines = ShiftReconciliationLines(shiftNumber);
        none = lines.isEmpty();
        return lines;
    });
    if (none)
        ui::prompts().msgBox(ShiftSummaryReport::NoTransactionsText(), ui::vbOKOnly | ui::vbInformation,
                             u"Quellbay"_s);
}

} // namespace qb
