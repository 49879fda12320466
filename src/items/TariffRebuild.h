#pragma once
// The rebuild of the item tariffs' descriptions: a tariff whose code is a number takes the
// descriptions of the customer category (characters 1-2), item category (3-5) and sub-category
// (6-7) that the code spells, joined by ", ".

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

// The description a numeric tariff code spells; a code too short for its three fields is the
// type-mismatch error.
QString TariffDescriptionFromCode(const QString& code);
// Rewrites every numeric tariff's description row by row, reporting each row to progress (rows
// done, rows in all). An error stops the run and reaches the caller; rows already rewritten stay.
void RebuildTariffDescriptions(const std::function<void(std::int32_t done, std::int32_t total)>& progress);

} // namespace qb
