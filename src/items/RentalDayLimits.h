#pragma once
// The rental-day limits as the set-up window edits them: four captioned ranges of days and the two
// switches, checked and then stored in the point-of-sale parameters.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

struct RentalDayLimitEntry {
    bool DayLimitRate = false;
    bool DayLimitRateItem = false;
    std::array<QString, 4> Captions;
    // Rental1Start, Rental1End, Rental2Start, Rental2End, Rental3Start, Rental3End, Rental4Start.
    std::array<QString, 7> Days;
};

// A day box read as a whole number of 16 bits (rounded, a half to the even neighbour); nothing
// when it is empty, not a number or out of range.
std::optional<std::int16_t> RentalDayValue(const QString& text);
// The first refusal of Accept, or nothing: with the limits active every caption must hold a
// character and every day be a number other than zero; a day box that cannot be stored is
// refused either way.
std::optional<QString> RentalDayLimitRefusal(const RentalDayLimitEntry& entry);
// The values as loaded from the program's point-of-sale parameters.
RentalDayLimitEntry LoadRentalDayLimits();
// Writes the entry (which must pass the checks) and renews the program's parameters object.
void SaveRentalDayLimits(const RentalDayLimitEntry& entry);

} // namespace qb
