#pragma once
// The arithmetic of the property sub-hire window's Financial tab: the rent and income price
// pairs, the rental and proprietor's totals, and the commission. No widgets.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// One price box from its twin at the tax percentage; an untaxed item keeps the amount. "0.00"
// when the source is no number.
QString PropertyExclFromIncl(const QString& inclText, double taxPercentage, bool taxed);
QString PropertyInclFromExcl(const QString& exclText, double taxPercentage, bool taxed);

struct PropertyTotalsInput {
    QString duration;
    QString buyingExcl;
    QString buyingIncl;
    QString buyingTax;            // the tax label of the buying pair
    Currency addCostsExcl;
    Currency maintenanceExcl;
    bool taxAllow = true;         // without tax the totals take the including price
};

struct PropertyTotals {
    QString rentalTotalExcl, rentalTotalTax, rentalTotalIncl, supplierInvTotal;   // "0.00"
};

// None unless the duration and both buying prices are numbers: the totals stay.
std::optional<PropertyTotals> CalculatePropertyTotals(const PropertyTotalsInput& in);

struct CommissionView {
    QString amount;               // "0.00"
    std::uint32_t colour = 0;     // red below 0, else black
};
// The booking's item price less the stored price over the stored duration.
CommissionView CalculateCommission(Currency bookingItemPrice, Currency price, Currency durationCharged);

// The part of a maintenance amount without tax: the amount over (100 + T) percent when its charge
// is taxed, else the amount itself.
Currency MaintenanceExclTax(Currency amount, bool chargeTaxed, Currency taxPercentage);

// A posted journal amount split at the tax type's percentage into its tax and the amount without
// it, each "##,##0.00"; both "0.00" for tax type "00" or a percentage of 0.
struct JournalSplit {
    QString tax, excl;
};
JournalSplit SplitJournalAmount(Currency amount, const QString& taxType, double percentage);

// The duration box as the stored whole number of periods (halves to the even neighbour); none
// when it is no number or does not fit a 16-bit integer.
std::optional<std::int16_t> WholeDuration(const QString& durationText);

// The whole days from start to end, as the duration box takes them.
QString DurationFromDates(const DateTime& start, const DateTime& end);

} // namespace qb
