#pragma once
// The receipts of a contract that still stand against its invoice: each receipt (types 1 and 2)
// with what negative receipts (type 10, "NEC" and the receipt's number from its fourth
// character) have reversed, and the HTML report of the receipts not reversed in full.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct LinkedReceipt {
    std::int32_t ReceiptId = 0;
    QString ReceiptNumber;
    Currency ReceiptAmount;
    Currency ReversedAmount;
    QString ReceiptInvoiceNumber;
    std::int32_t ContractVolume = 0;
};

// The receipts of the volume with an amount, each once, ordered by number (case-sensitive,
// equal numbers in their order).
std::vector<LinkedReceipt> CheckInvoiceReceipts(std::int32_t volume);
// What negative receipts of the volume reversed of the receipt.
Currency GetNegativeReceiptTotal(std::int32_t volume, const QString& receiptNumber);
// The report's lines, every value escaped.
QStringList LinkedReceiptsReportLines(const std::vector<LinkedReceipt>& receipts);

// One row of a page of receipts behind an invoice; the last column names what the row belongs to.
struct ReceiptsReportRow {
    std::int32_t Id = 0;
    QString ReceiptNumber;
    Currency Amount;
    QString InvoiceNumber;
    std::int32_t Last = 0;
};
// The page "Payment Transactions Linked to the Receipt/s Related to Payment of this Invoice";
// the contract's page leaves its table open.
QStringList ReceiptsReportLines(const QString& lastHeading, const std::vector<ReceiptsReportRow>& rows,
                                bool closeTable = true);

} // namespace qb
