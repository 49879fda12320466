/*
 * Moves the rental-day limits between the point-of-sale parameters and an entry of plain texts,
 * and checks that entry. LoadRentalDayLimits fills it, RentalDayLimitRefusal has to pass it, and
 * SaveRentalDayLimits stores it. Check and save both read the day boxes through RentalDayValue, so
 * they agree on what a text means.
 */
#include "items/RentalDayLimits.h"

#include "core/clsPOSParameter.h"
#include "platform/types/Variant.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using DayGetter = const std::int16_t& (clsPOSParameter::*)() const;
using DaySetter = void (clsPOSParameter::*)(const std::int16_t&);
using CaptionGetter = const QString& (clsPOSParameter::*)() const;
using CaptionSetter = void (clsPOSParameter::*)(const QString&);

// The order must match RentalDayLimitEntry::Days: loading and saving pair them by index, and
// dayMessage relies on starts and ends alternating.
const std::array<std::pair<DayGetter, DaySetter>, 7> kDays{{
    {&clsPOSParameter::Rental1Start, &clsPOSParameter::setRental1Start},
    {&clsPOSParameter::Rental1End, &clsPOSParameter::setRental1End},
    {&clsPOSParameter::Rental2Start, &clsPOSParameter::setRental2Start},
    {&clsPOSParameter::Rental2End, &clsPOSParameter::setRental2End},
    {&clsPOSParameter::Rental3Start, &clsPOSParameter::setRental3Start},
    {&clsPOSParameter::Rental3End, &clsPOSParameter::setRental3End},
    {&clsPOSParameter::Rental4Start, &clsPOSParameter::setRental4Start},
}};
const std::array<std::pair<CaptionGetter, CaptionSetter>, 4> kCaptions{{
    {&clsPOSParameter::RentalCaption1, &clsPOSParameter::setRentalCaption1},
    {&clsPOSParameter::RentalCaption2, &clsPOSParameter::setRentalCaption2},
    {&clsPOSParameter::RentalCaption3, &clsPOSParameter::setRentalCaption3},
    {&clsPOSParameter::RentalCaption4, &clsPOSParameter::setRentalCaption4},
}};

QString dayMessage(std::size_t index)
{
    // Even positions are starts and odd ones ends; the last, index 6, is the start of the fourth
    // range, which has no end.
    return index % 2 == 0 ? u"Rental Start value required."_s : u"Rental End value required."_s;
}

} // namespace

std::optional<std::int16_t> RentalDayValue(const QString& text)
{
    const Variant v(text);
    if (text.trimmed().isEmpty() || !v.isNumeric())
        return std::nullopt;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(v.toDouble());
    // Tested after rounding and before the cast: 32767.4 still fits, while 32767.5 becomes 32768
    // and is refused. Casting a double outside the range would be undefined.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<QString> RentalDayLimitRefusal(const RentalDayLimitEntry& entry)
{
    // Captions come before days, so an empty caption is reported even when a day is wrong too. A
    // caption of blanks passes.
    if (entry.DayLimitRate)
        for (const QString& caption : entry.Captions)
            if (caption.isEmpty())
                return u"Rental Caption required."_s;
    for (std::size_t i = 0; i < entry.Days.size(); ++i) {
        const std::optional<std::int16_t> day = RentalDayValue(entry.Days[i]);
        // With the limits off a zero is accepted, but an empty or unreadable box is still refused.
        if (!day || (entry.DayLimitRate && *day == 0))
            return dayMessage(i);
    }
    return std::nullopt;
}

RentalDayLimitEntry LoadRentalDayLimits()
{
    const clsPOSParameter& p = *POSParameter();
    RentalDayLimitEntry e;
    e.DayLimitRate = p.DayLimitRate();
    // The item switch shows as on only while the main switch is on too.
    e.DayLimitRateItem = p.DayLimitRateItem() && p.DayLimitRate();
    for (std::size_t i = 0; i < kCaptions.size(); ++i)
        e.Captions[i] = (p.*kCaptions[i].first)();
    for (std::size_t i = 0; i < kDays.size(); ++i)
        e.Days[i] = QString::number((p.*kDays[i].first)());
    return e;
}

void SaveRentalDayLimits(const RentalDayLimitEntry& entry)
{
    clsPOSParameter& p = *POSParameter();
    p.setDayLimitRate(entry.DayLimitRate);
    p.setDayLimitRateItem(entry.DayLimitRateItem);
    for (std::size_t i = 0; i < kCaptions.size(); ++i)
        (p.*kCaptions[i].second)(entry.Captions[i]);
    // A text that gives no day would be stored as 0 without notice, which is why the entry must
    // have passed the check.
    for (std::size_t i = 0; i < kDays.size(); ++i)
        (p.*kDays[i].second)(RentalDayValue(entry.Days[i]).value_or(0));
    // Saved before the renewal; p belongs to the object fetched earlier and should not be used
    // after it.
    p.SaveProps();
    RenewPOSParameter();
}

} // namespace qb
