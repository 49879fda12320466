#pragma once
// The property booking window's rules without widgets: the periods a letting charges, the rent
// pair, the tariff's rate kind, the Accept rule and the plan of the landlord sub-hire.

#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>

namespace qb {

class clsReservation;
class clsSubhire;
class collSubhireAddCosts;

// How the charged duration is counted: 0 days, 1 weeks, 3 calendar months, 5 one period.
std::int32_t PropertyChargedPeriods(std::int32_t durationMode, const QDate& arrival, const QTime& arrivalTime,
                                    const QDate& departure, const QTime& departureTime, std::int32_t graceHours);

struct RateKind {
    QString text;
    // -1 leaves the window's mode as it was.
    std::int32_t durationMode = -1;
    // The buying price index (1 to 4) of the tariff, or the rate selected itself.
    std::int32_t priceKind = 0;
};
RateKind PropertyRateKind(std::int16_t rateSelected, const QString& userDefinedDescription);

struct RentPair {
    Currency excl;
    Currency incl;
    Currency tax;
};
// Rent typed without tax; a taxed property adds the rate, rounded to four decimals.
RentPair RentFromExcl(Currency excl, bool taxed, double taxRate);
// Rent typed with tax; the tax taken out at the rate.
RentPair RentFromIncl(Currency incl, bool taxed, double taxRate);

// A numeric duration other than "0" that rounds (halves to even) below 1 zeroes the rent.
bool DurationZeroesRent(const QString& durationText);


enum class LandlordSubhireAction { None, Create, Check };
LandlordSubhireAction PropertySubhireAction(bool subhiredProperty, std::int32_t subhireNumber);

// The landlord's part of the municipal costs: the total less what the tenant pays.
Currency MunicipalBalancePayable(Currency total, Currency paidByTenant);
// Puts minus the balance on every line of the rate, or adds one line of it.
void DeductMunicipalCosts(collSubhireAddCosts& costs, const QString& municipalRate, Currency balancePayable);

// What the save needs of the window: the property and the municipal balance it shows.
struct LettingSaveInputs {
    bool subhiredProperty = false;
    QString propertyCode;
    QString owner;               // the property's supplier
    Currency municipalPayable;   // "Payable By Landlord"
    QString municipalRate;       // the company's landlord municipal charge; empty when not set
    // Writes the key tags inside the save's transaction; empty when the list is not saved.
    std::function<void(std::int32_t bookingNumber)> saveTags;
    // Forgets the tag ids a rolled-back save drew.
    std::function<void()> dropTagIds;
};

struct LettingSaveResult {
    bool saved = false;
    std::int32_t overlapping = 0;   // the booking in the way, with nothing saved
    bool changedElsewhere = false;
};

// Saves the letting with its cost lines, its owner's sub-hire and municipal line, the undoing of
// the change-over a cancelled replacement made, and the tags: the questions first, then all in
// one transaction. A failure leaves nothing written and the objects as new as they were, and
// passes to the caller.
LettingSaveResult SaveLetting(clsReservation& letting, clsSubhire& subhire, const LettingSaveInputs& in);

// The "Quote error 007" text of a moment where a price would be calculated by itself.
QString QuoteError007Text(const QString& supportAddress, const QString& tag);

} // namespace qb
