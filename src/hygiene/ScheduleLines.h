#pragma once
// The hygiene lines that the schedule window lists: on hire in one branch, not deposit
// containers, their item of type "Hygiene"; by item, by site (each site by its first line) or
// for one site. And the rows of its ten side-by-side lists, the week's dates over the weekday
// columns and the selection date the window opens on.

#include "hygiene/ScheduleNewRules.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsReservation;

enum class ScheduleListOption { ByItem, BySite, SingleSite };

struct ScheduleLineFilter {
    ScheduleListOption option = ScheduleListOption::BySite;
    std::int32_t branchId = 0;
    // The area box's entry: its code before the first blank, "XX" for all areas.
    QString areaText;
    // Single site only.
    QString siteNumber;
};

using ScheduleLineList = std::vector<std::shared_ptr<clsReservation>>;

ScheduleLineList LoadScheduleLines(const ScheduleLineFilter& filter);
// The site (a CustDeliveryAddresses ID) lies in the area.
bool SiteInArea(const QString& areaCode, const QString& siteNumber);

// One row across the ten lists.
struct ScheduleRow {
    QString key;  // item code, or site number by site
    QString description;
    QString nextService;  // date text
    QString contract;
    std::array<bool, ScheduleNewRules::Rows> flags{};  // the stored schedule
    std::array<bool, 7> weekdays{};                     // shown: Sunday to Saturday
    QString interval;                                   // shown: "Day", "7", "14", "28", "N" or "X"
    bool intervalTicked = false;
    int number = 0;
    bool selected = true;
};

// The rows of the lines with their items' stored schedules, every row selected. By site the key
// is the site and the description the site's; by item the item's.
std::vector<ScheduleRow> BuildScheduleRows(const ScheduleLineList& lines, bool bySite);
// Shows the new schedule and next service date on the selected rows; nothing is stored.
void ShowNewSchedule(std::vector<ScheduleRow>& rows, const ScheduleNewRules& rules, const DateTime& nextServiceDate);

// Sunday to Saturday of the date's week.
std::array<DateTime, 7> WeekDates(const DateTime& selectionDate);
// The increment date of the newest on-hire contract whose start and end differ; today when it
// has none, or there is no such contract.
DateTime LatestContractIncrementDate();

} // namespace qb
