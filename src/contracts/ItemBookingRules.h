#pragma once
// The hire item booking window's rules without widgets: the line price from the item's prices,
// the duration charged kept against the dates by a day offset, the two price boxes and their tax,
// the deposit percentage, the rate period text, the total costs summary and the guarded save.

#include "contracts/VehicleBookingRules.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsReservation;

// The line price of the duration and persons as typed; nothing while either is not a number.
// Both are rounded to whole numbers (halves to even) first.
std::optional<Currency> ItemLinePrice(const QString& duration, const QString& persons, bool pricePerPerson,
                                      Currency itemPrice, Currency pricePerQty);

// Days charged for the dates: the inclusive day count less the offset.
Currency DurationForDates(const QDate& start, const QDate& end, Currency dayOffset);
// The offset that keeps a typed duration against the dates when they move.
Currency DayOffsetFor(const QDate& start, const QDate& end, Currency duration);

// The inclusive price of a typed exclusive one at the rate, to two decimals.
Currency InclusiveFromExclusive(Currency excl, double taxRate);

// The deposit as a percentage of the price excl, "0.##"; "0" unless price and duration are
// numbers above 0.
QString DepositPercentageShown(Currency amount, const QString& priceExcl, const QString& duration);
// The deposit amount of a whole percentage of the price excl; "0.00" when the price is no number.
QString DepositFromPercentageText(std::int32_t percentage, const QString& priceExcl);

// The stored flag of a charge box's text: only "True" (any case) sets it.
bool ChargeFlagFromText(const QString& text);

// The rate period of a category's rate choice: 0 counts as 1.
QString RatePeriodText(std::int32_t rateSelected, const QString& userDefinedName);

// ---- Total costs summary ----

struct ItemSummaryInput {
    QString itemDescription;
    bool pricePerItem = true;
    QString persons;
    QString duration;
    QString taxText;
    QString priceExclText;
    QString priceInclText;
    std::vector<VehicleSummaryCost> costs;
    Currency costsTotalTax;
    QString invoiceTotal;
    bool depositPaid = false;
    QDate depositPaidDate;
    QString depositAmount;
};

struct ItemSummaryRow {
    std::array<QString, 6> cells;
    bool highlighted = false;
};

std::vector<ItemSummaryRow> ItemSummary(const ItemSummaryInput& in);

// The hire item booking's save: the booking with its cost lines through the overlap guard.
BookingSaveResult SaveItemBooking(clsReservation& booking);

} // namespace qb
