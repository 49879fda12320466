#pragma once
// The seasons as the set-up window lists them, and the storing of an edited season together with
// the neighbour whose boundary the edit moved, so that the seasons keep following each other.

#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <optional>
#include <vector>

namespace qb {

struct SeasonRow {
    QString Code;
    QString Description;
    QDate Start;
    QDate End;
};

// Every season by its start date.
std::vector<SeasonRow> LoadSeasonRows();
// The latest end date of all seasons; Null when there are none.
Variant LatestSeasonEnd();
// Stores the season (Code "-1" adds it) and, when given, the neighbour's new dates, in one
// transaction: both or neither.
void StoreSeasons(const SeasonRow& season, const std::optional<SeasonRow>& neighbour);

} // namespace qb
