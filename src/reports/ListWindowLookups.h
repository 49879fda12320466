#pragma once
// The look-ups that the list window's reports share: the period's sub-hired bookings and
// sub-hires, the category and branch lists, the status legend's SQL list and a site's address.
// No widget: the window passes in what its controls hold.

#include "bookings/collReservations.h"
#include "contracts/collSubhires.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qb {

// The six legend boxes, for entries 0 to 5 of the status table ("C", "P", "D", "L", "A", "N").
using StatusTicks = std::array<bool, 6>;
// The legend as it starts: "P", "D", "L" and "A" ticked.
StatusTicks DefaultStatusTicks();
bool AnyStatusSelected(const StatusTicks& ticks);
// The ticked codes, each between apostrophes, joined by ", "; empty when none is ticked.
QString SelectedStatusList(const StatusTicks& ticks);

// The booking lines overlapping the period that carry a sub-hire number, by arrival, then number.
collReservations FindSubhiredBookings(const DateTime& start, const DateTime& end);
// The sub-hires of the lines overlapping the period that are on rent, returned or in repair; a
// sub-hire comes once for each such line.
collSubhires LoadSubhiresInPeriod(const DateTime& start, const DateTime& end);

// One entry per ItemCategory row: the code, two spaces and the description.
QStringList LoadItemCategoryList();
// The category code of such an entry: its text before the first space.
QString CategoryCodeOfEntry(const QString& entry);

// The non-empty delivery lines 1 to 5 of the site, joined by ", "; empty for an unknown site.
QString GetSiteAddressText(const QString& siteId);

// Branch-table entries 1 onward: "city,  country", or the city alone when there is no country.
QStringList FillBranchList();

} // namespace qb
