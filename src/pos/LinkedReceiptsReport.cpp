/*
 * Lists the receipts linked to an invoice as a printable report. The reading goes in two passes:
 * first the document numbers of the receipts linked to the invoice, then the rows under those
 * numbers, so a receipt shared with other invoices is shown in full. The rows are sorted by
 * document number, turned into report lines and opened as a temporary file.
 */
#include "pos/LinkedReceiptsReport.h"

#include "contracts/creditnote/LinkedReceipts.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Ends the WHERE clause and carries the ORDER BY, so the condition passed to receiptRows must be
// complete and nothing can follow.
const QString ReceiptTypes = u" AND (TransactionType = 2 OR TransactionType = 1) ORDER BY ID"_s;

QString text(const db::Recordset& rs, const QString& name) { return NzTyped(rs.value(name), u"STRING"_s).toString(); }
Currency money(const db::Recordset& rs, const QString& name)
{
    return NzTyped(rs.value(name), u"CURRENCY"_s).toCurrency();
}
std::int32_t number(const db::Recordset& rs, const QString& name)
{
    return NzTyped(rs.value(name), u"LONG"_s).toInt32();
}

db::RecordsetPtr receiptRows(const QString& where)
{
    return OpenCompanyRecordset(u"SELECT ID, DocumentNum, Price1, InvoiceNum, TransactionName, LinkTrans FROM "
                                u"TransactionHeader WHERE "_s +
                                    where + ReceiptTypes,
                                db::CursorType::Static, db::LockType::ReadOnly);
}

} // namespace

std::vector<InvoiceReceiptRow> ReadLinkedReceipts(std::int32_t invoiceId)
{
    QStringList numbers;
    {
        // Receipts of amount zero are passed over and bring in no document number.
        const db::RecordsetPtr rs = receiptRows(u"LinkTrans = "_s + SqlNumber(invoiceId));
        for (; !rs->eof(); rs->moveNext())
            if (money(*rs, u"Price1"_s) != Currency())
                numbers << text(*rs, u"DocumentNum"_s);
        rs->close();
    }
    std::vector<InvoiceReceiptRow> rows;
    for (const QString& receipt : numbers) {
        // Here the link no longer limits the rows: a receipt split 60.00 to this invoice and 40.00
        // to another gives both.
        const db::RecordsetPtr rs = receiptRows(u"DocumentNum = "_s + SqlString(receipt));
        for (; !rs->eof(); rs->moveNext()) {
            InvoiceReceiptRow row;
            row.Price1 = money(*rs, u"Price1"_s);
            if (row.Price1 == Currency())
                continue;
            row.Id = number(*rs, u"ID"_s);
            row.DocumentNum = text(*rs, u"DocumentNum"_s);
            row.InvoiceNum = text(*rs, u"InvoiceNum"_s);
            // The word replaces only an empty invoice number; a row that has one keeps it whatever
            // its name.
            if (row.InvoiceNum.isEmpty() && text(*rs, u"TransactionName"_s) == u"Unallocated"_s)
                row.InvoiceNum = u"Unallocated"_s;
            row.LinkTrans = number(*rs, u"LinkTrans"_s);
            rows.push_back(row);
        }
        rs->close();
    }
    // A stable sort keeps rows of the same document in the ID order they were read in. Numbers
    // compare as text, so "10" comes before "9".
    std::stable_sort(rows.begin(), rows.end(), [](const InvoiceReceiptRow& a, const InvoiceReceiptRow& b) {
        return QString::compare(a.DocumentNum, b.DocumentNum, Qt::CaseSensitive) < 0;
    });
    return rows;
}

QStringList LinkedReceiptsReportLines(const std::vector<InvoiceReceiptRow>& rows)
{
    std::vector<ReceiptsReportRow> page;
    for (const InvoiceReceiptRow& r : rows)
        page.push_back({r.Id, r.DocumentNum, r.Price1, r.InvoiceNum, r.LinkTrans});
    return ReceiptsReportLines(u"Link Trans"_s, page);
}

bool ShowLinkedReceipts(std::int32_t invoiceId)
{
    const std::vector<InvoiceReceiptRow> rows = ReadLinkedReceipts(invoiceId);
    // Without rows no file is written and nothing opens; false tells the caller so.
    if (rows.empty())
        return false;
    OpenDocument(WriteTempReport(LinkedReceiptsReportLines(rows)));
    return true;
}

} // namespace qb
