/*
 * Reads a contract's receipts, sets their reversals against them and writes receipts out as HTML.
 * CheckInvoiceReceipts loads the receipts and asks GetNegativeReceiptTotal about each;
 * LinkedReceiptsReportLines takes that list, drops what is fully reversed and passes the rest to
 * ReceiptsReportLines. That last function knows nothing of contracts and lays out whatever rows
 * and last heading it is given. No state is kept between calls.
 */
#include "contracts/creditnote/LinkedReceipts.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
QString text(const db::Recordset& rs, const QString& name) { return NzTyped(rs.value(name), u"STRING"_s).toString(); }
Currency money(const db::Recordset& rs, const QString& name)
{
    return NzTyped(rs.value(name), u"CURRENCY"_s).toCurrency();
}
QString html(const QString& value) { return value.toHtmlEscaped(); }
} // namespace

Currency GetNegativeReceiptTotal(std::int32_t volume, const QString& receiptNumber)
{
    // Takes characters four to eight of the receipt number: "REC00042" is looked up as "NEC00042".
    const QString negative = u"NEC"_s + receiptNumber.mid(3, 5);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Price1 FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(volume) + u" AND DocumentNum = "_s +
            SqlString(negative) + u" AND TransactionType = 10 ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency total;
    for (; !rs->eof(); rs->moveNext()) {
        const Currency price = money(*rs, u"Price1"_s);
        // Reversals are stored as negative amounts, so subtracting them builds a positive total:
        // -30.00 and -20.00 give 50.00. No match gives zero.
        if (price != Currency())
            total -= price;
    }
    rs->close();
    return total;
}

std::vector<LinkedReceipt> CheckInvoiceReceipts(std::int32_t volume)
{
    // Each receipt row once, by its own id: a number two receipts share does not list them twice.
    std::vector<LinkedReceipt> list;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, DocumentNum, Price1, InvoiceNum, TransactionName, GroupNum FROM TransactionHeader WHERE GroupNum = "_s +
            SqlNumber(volume) + u" AND (TransactionType = 2 OR TransactionType = 1) ORDER BY ID"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        LinkedReceipt r;
        r.ReceiptAmount = money(*rs, u"Price1"_s);
        // A receipt without an amount has nothing to reverse or report, so it is left out before
        // its other fields are read.
        if (r.ReceiptAmount == Currency())
            continue;
        r.ReceiptId = NzTyped(rs->value(u"ID"_s), u"LONG"_s).toInt32();
        r.ReceiptNumber = text(*rs, u"DocumentNum"_s);
        r.ReceiptInvoiceNumber = text(*rs, u"InvoiceNum"_s);
        // An invoice number always wins; the word is shown only when there is none and the
        // transaction itself bears that name.
        if (r.ReceiptInvoiceNumber.isEmpty() && text(*rs, u"TransactionName"_s) == u"Unallocated"_s)
            r.ReceiptInvoiceNumber = u"Unallocated"_s;
        r.ContractVolume = NzTyped(rs->value(u"GroupNum"_s), u"LONG"_s).toInt32();
        list.push_back(r);
    }
    rs->close();
    // Runs after the receipts recordset is closed, so the query made for each receipt never
    // overlaps with it.
    for (LinkedReceipt& r : list)
        r.ReversedAmount = GetNegativeReceiptTotal(volume, r.ReceiptNumber);
    // A stable sort, so receipts sharing a number stay in the ID order of the query. Upper case
    // sorts before lower: "REC00009" precedes "rec00001".
    std::stable_sort(list.begin(), list.end(), [](const LinkedReceipt& a, const LinkedReceipt& b) {
        return QString::compare(a.ReceiptNumber, b.ReceiptNumber, Qt::CaseSensitive) < 0;
    });
    return list;
}

QStringList LinkedReceiptsReportLines(const std::vector<LinkedReceipt>& receipts)
{
    std::vector<ReceiptsReportRow> rows;
    // Only an exact match counts as reversed in full. A receipt of 100.00 with 40.00 reversed
    // stays, and is shown with its full 100.00.
    for (const LinkedReceipt& r : receipts)
        if (r.ReceiptAmount != r.ReversedAmount)
            rows.push_back({r.ReceiptId, r.ReceiptNumber, r.ReceiptAmount, r.ReceiptInvoiceNumber, r.ContractVolume});
    return ReceiptsReportLines(u"Contract Vol"_s, rows, false);
}

QStringList ReceiptsReportLines(const QString& lastHeading, const std::vector<ReceiptsReportRow>& rows, bool closeTable)
{
    const QString title = u"Payment Transactions Linked to the Receipt/s Related to Payment of this Invoice"_s;
    // The table opens with a blank row of two cells; the last tag here starts the heading row,
    // which is closed after the loop.
    QStringList lines{u"<html>"_s, u"<head><title>"_s + title + u"</title></head>"_s, u"<body>"_s, u"<center>"_s,
                      u"<font size='5' color='darkblue'><b>"_s + title + u"</b></font><br>"_s,
                      u"<font color='darkblue'><b>Time and date report was printed: "_s +
                          html(vbFormat(Variant(clock::now()), u"General Date"_s)) + u"</b></font></br>"_s,
                      u"<table border='1' width='580' cellpadding='2' cellspacing='0'>"_s,
                      u"<tr>"_s, u"<td>&nbsp;</td>"_s, u"<td>&nbsp;</td>"_s, u"</tr>"_s, u"<tr>"_s};
    // Headings go in unescaped, unlike the row texts, so lastHeading must already be valid HTML.
    for (const QString& heading : {u"Trans Id"_s, u"Receipt Number"_s, u"Receipt Amount"_s, u"Invoice Number"_s, lastHeading})
        lines << u"<td><font color='darkblue'><u><b>"_s + heading + u"</b></u></font></td>"_s;
    lines << u"</tr>"_s;
    for (const ReceiptsReportRow& r : rows)
        lines << u"<tr>"_s << u"<td>"_s + QString::number(r.Id) + u"</td>"_s
              << u"<td>"_s + html(r.ReceiptNumber) + u"</td>"_s
              << u"<td align = 'right'>"_s + vbFormat(Variant(r.Amount), u"0.00"_s) + u"</td>"_s
              << u"<td>"_s + html(r.InvoiceNumber) + u"</td>"_s
              << u"<td>"_s + QString::number(r.Last) + u"</td>"_s << u"</tr>"_s;
    // An open table leaves its center tag open too, so a caller passing false gets both unclosed.
    if (closeTable)
        lines << u"</table>"_s << u"</center>"_s;
    lines << u"</body>"_s << u"</html>"_s;
    return lines;
}

} // namespace qb
