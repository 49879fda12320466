#pragma once
// What the property booking window lists of a letting's money: the receipts paid for the letting
// alone, its credit notes, and the property's tariff for a season.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct ReceiptEntry {
    QString documentNum;
    Currency amount;
    DateTime timeStamp;
};
// The account payments (transaction type 1) matched to the booking and made for it alone, not for
// its contract, by document number.
std::vector<ReceiptEntry> BookingReceipts(std::int32_t bookingNumber);

struct CreditNoteEntry {
    Currency Amount;
    DateTime Date;
    QString DocumentNum;
};
std::vector<CreditNoteEntry> BookingCreditNotes(std::int32_t bookingNumber);

// The tariff a property takes in a season: one row per property and season, updated or added.
void SetSeasonTariff(const QString& itemCode, std::int32_t seasonCode, const QString& category);

} // namespace qb
