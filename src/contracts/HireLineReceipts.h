#pragma once
// The receipt history of a hire line: the money documents taken against the booking (payments,
// negative receipts, refunds, deposits) in document-number order, each payment later deleted from
// its document directly under it as a void row, and the booking's own receipts as a total. A
// payment on a line of the contract's own customer belongs to the contract: it is listed at 0.00
// and not counted.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// One row of the list: "Document Number", "Transaction", "Amount", "TimeStamp".
struct HireLineReceiptRow {
    QString documentNum;
    QString transaction;
    QString amount;
    QString timeStamp;
};

struct HireLineReceiptHistory {
    std::vector<HireLineReceiptRow> rows;
    Currency receiptTotal;   // the window's ReceiptTotal
};

// The history of the booking. The contract's customer is read from the stored contract (the
// customer box is compared with it exactly), so the window's own contract object, and any edit
// of it, is left alone.
HireLineReceiptHistory LoadHireLineReceipts(std::int32_t bookingNumber, std::int32_t groupNumber,
                                            const QString& custCodeText);

} // namespace qb
