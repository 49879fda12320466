#pragma once
// The receipts behind a refused point-of-sale credit note: every row of each receipt (types 1
// and 2) that pays the invoice, ordered by receipt number, and the HTML page that lists them.
// (The contract credit note's list of receipts is contracts/creditnote/LinkedReceipts.)

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct InvoiceReceiptRow {
    std::int32_t Id = 0;
    QString DocumentNum;
    Currency Price1;
    QString InvoiceNum;   // "Unallocated" for an unallocated remainder
    std::int32_t LinkTrans = 0;
};

// The rows with an amount of the receipts that pay the invoice, sorted by receipt number
// (character codes; one receipt's rows in the order read).
std::vector<InvoiceReceiptRow> ReadLinkedReceipts(std::int32_t invoiceId);
// The page's lines, every value escaped.
QStringList LinkedReceiptsReportLines(const std::vector<InvoiceReceiptRow>& rows);
// Writes and opens "TempReport.html"; nothing when there are no rows. False when nothing was shown.
bool ShowLinkedReceipts(std::int32_t invoiceId);

} // namespace qb
