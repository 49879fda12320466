#pragma once
// The arithmetic of the date dialog, kept apart from its widgets: the hire days a return charges
// with the part-day charge for the return time, the label that sets the return time against the
// time out, the hand-made hire-day adjustment, the final rent of monthly and fixed-term lines on
// a date, and the amount pairs with and without tax.

#include "core/modGeneral/RentalDays.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// What the rules read of a contract line and its item.
struct DateLineKind {
    QString itemType;
    bool monthlyContainer = false;
    bool monthlyBilled = false;
    bool monthlyRecovery = false;
    bool fixedTerm = false;
    std::int16_t fixedTermUnit = 0;
    bool monthlyBilledItem = false;

    // Fixed-term by the week or the month; per day counts as an ordinary line.
    bool IsFixedTerm() const { return fixedTerm && fixedTermUnit != 0; }
    // Billed by the month, so that neither hire days nor an adjustment apply: a monthly container
    // line under the company's fixed monthly rate, a monthly-billed line of a monthly-billed item,
    // a monthly recovery line.
    bool BilledByMonth(bool monthlyFixedRate) const;
};

// A return: the line's date and time out and the chosen date and time in.
struct ReturnPeriod {
    DateTime dateOut;
    DateTime timeOut;
    DateTime dateIn;
    DateTime timeIn;
};

// The charge for the return time: a short rent on the day out, a half day or a whole day, under
// the company's cut-offs and grace period. Reads the company parameters.
Currency ReturnTimeCharge(const ReturnPeriod& period);
// The same rule with the grace period given in hours (0: none).
Currency ReturnTimeCharge(const ReturnPeriod& period, Currency graceHours);

// The day counts that a hire-day count shows.
struct HireDayCount {
    Currency saturdays;
    std::int16_t sundays = 0;
    Currency holidays;
    Currency offHireDays;
    std::int16_t days = 0;
    // The days less the uncharged and off-hire days, with the time charge.
    Currency total;
    Currency timeAdjustment;
};

// The uncharged days of the period and its off-hire days (automatic ones under supplier pricing,
// rain days otherwise); the rest of a count without the time charge.
HireDayCount CountUnchargedDays(const HireDayFlags* line, const HireDayFlags* contract, std::int32_t bookingNumber,
                                const DateTime& dateOut, const DateTime& dateIn);
// The whole count of a return, time charge included.
HireDayCount CountHireDays(const HireDayFlags* line, const HireDayFlags* contract, std::int32_t bookingNumber,
                           const ReturnPeriod& period);

// The coloured label beside the time pickers; colours are VB colour numbers.
struct TimeOutLabel {
    QString caption;
    std::int32_t backColour = 0;
};
TimeOutLabel ReturnTimeLabel(const ReturnPeriod& period);

// A typed adjustment as the dialog keeps it: whole days with at most two decimals, a third or
// fourth decimal dropping the fraction, and a sign kept only with a whole part (-0.5 is 0.5).
Currency NormaliseHireDayAdjustment(Currency value);

// The final rent of a monthly or fixed-term line returned on a date, with the hire days to show
// when the rule sets them; nothing for other lines.
struct FinalRentLine {
    DateLineKind kind;
    DateTime arrivalDate;
    DateTime departureDate;
    Currency monthlyFixedAmount;
    Currency fixedTermRate;
    Currency pricePerItem;
    Currency qtyMain;
    Currency numberOfRainDay;
};
struct FinalRent {
    Currency rent;
    std::optional<std::int32_t> hireDays;
};
std::optional<FinalRent> FinalRentOnDate(const FinalRentLine& line, const HireDayFlags* flags,
                                         const HireDayFlags* contract, const DateTime& onDate);

// The partner box and the tax label of an amount pair when one box holds text: the amount without
// the code's tax from the inclusive box, with it from the exclusive box, both "0.00"; the tax is
// always the inclusive amount less the exclusive one, as the two boxes then read.
struct RentPairTexts {
    QString partner;
    QString tax;
};
RentPairTexts RentPairFrom(const QString& typed, std::int16_t taxCode, bool typedIsInclusive);

// The amount formatted "0.00" and read back, as an amount stored after a division.
Currency RoundedToCents(double value);

} // namespace qb
