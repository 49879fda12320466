#pragma once
// A customer's unallocated funds: money received earlier and not yet spent on a document. Each
// receipt that left some keeps an unallocated-funds document whose amount falls as it is spent,
// one row per receipt listing what is left, and one row with the customer's total.

#include "pos/OpenDocumentRows.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

// One unallocated-funds document that can still be spent, oldest receipt first.
struct FundsSource {
    std::int32_t ID = 0;
    Currency Price1;            // what is left of it
    QString ShiftNumber;
    QString DocumentNum;
    DateTime PaymentDate;
    bool SupervisorCashupStatus = false;
    std::int32_t CBEntryType = 0;
};

// One row's share taken from one source document.
struct FundsShare {
    int Row = 0;
    int Source = 0;             // index into the sources
    Currency Amount;
};

class UnallocatedFunds {
public:
    static QList<FundsSource> LoadSources(const QString& clientCode);

    // Each row's share of the funds cut across the sources, oldest first; ends early when the
    // sources run out.
    static QList<FundsShare> SplitShares(const QList<OpenDocumentRow>& rows, int count,
                                         const QList<FundsSource>& sources);
    // What each source gives up for the total spent, in order; sources past the total give 0.
    static QList<Currency> SpentFromSources(const QList<FundsSource>& sources, Currency totalSpent);

    // Takes an amount off the source's receipt row and the customer's total, as they are now, so
    // two workstations spending at once both count.
    static void ReduceUnallocatedFunds(const QString& clientCode, Currency amount, std::int32_t sourceId);
    static void SpendSource(std::int32_t sourceId, Currency amount);
    // The funds the customer has after a receipt that saved a funds document: a row for the
    // receipt, and the customer's total replaced. Then the spent receipt rows are removed.
    static void RecordUnallocatedFunds(const QString& clientCode, const QString& receiptNumber,
                                       const DateTime& receiptDate, std::int32_t transactionId, Currency amount);
    static void RemoveSpentReceipts(const QString& clientCode);

    // The row kept for the part of a payment that stays unallocated.
    static OpenDocumentRow AddUnallocatedRow(int rowNumber, Currency amount, const DateTime& paymentDate);
};

} // namespace qb
