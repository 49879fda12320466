/*
 * Fills the schedule window's lists in two steps and then previews changes on them: bookings are
 * read and filtered into lines, the lines become display rows, and a new schedule is laid over the
 * selected rows in memory. The line order set by the query carries through to the row numbers. A
 * row keeps its stored flags apart from the weekdays it shows, so a preview leaves the stored
 * schedule readable. The two date functions at the end stand on their own.
 */
#include "hygiene/ScheduleLines.h"

#include "bookings/clsReservation.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Validation.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString HygieneType = u"Hygiene"_s;

// Rebuilding the value from its date alone keeps a time of day out of the text.
QString dateText(const DateTime& date) { return Variant(DateTime::fromDate(date.date())).toString(); }

} // namespace

bool SiteInArea(const QString& areaCode, const QString& siteNumber)
{
    const auto rs = OpenCompanyRecordset(u"SELECT AreaCode FROM CustDeliveryAddresses WHERE ID = ? AND AreaCode = ?"_s,
                                         {Variant(siteNumber), Variant(areaCode)}, db::CursorType::ForwardOnly,
                                         db::LockType::ReadOnly);
    return !rs->eof();
}

ScheduleLineList LoadScheduleLines(const ScheduleLineFilter& filter)
{
    QString sql = u"SELECT * FROM Bookings WHERE Status = 'L' AND BranchID = ? AND ItemCode NOT LIKE 'ZGR%'"_s;
    QList<Variant> params{Variant(filter.branchId)};
    if (filter.option == ScheduleListOption::SingleSite) {
        sql += u" AND SiteNumber = ?"_s;
        params << Variant(filter.siteNumber);
    }
    // Ordering by site brings the bookings of one site together, which the comparison with
    // lastSite below depends on.
    sql += filter.option == ScheduleListOption::BySite ? u" ORDER BY SiteNumber"_s : u" ORDER BY ItemCode"_s;

    const QString areaCode = TextBefore(filter.areaText, u" "_s);
    const bool allAreas = areaCode == u"XX"_s;
    ScheduleLineList lines;
    QString lastSite;
    const auto rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto line = std::make_shared<clsReservation>();
        line->LoadFromRS(*rs);
        // This test comes before the site comparison, so a booking of another type cannot use up
        // its site's one line.
        if (line->Item()->ItemType() != HygieneType)
            continue;
        if (filter.option == ScheduleListOption::BySite) {
            // lastSite starts empty, so by site a line with no site number is passed over as well.
            if (line->siteNumber() == lastSite)
                continue;
            lastSite = line->siteNumber();
        }
        // Tested last because it costs a query per line; by site, the repeats of a site have
        // already dropped out.
        if (filter.option != ScheduleListOption::SingleSite && !allAreas && !SiteInArea(areaCode, line->siteNumber()))
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ScheduleRow> BuildScheduleRows(const ScheduleLineList& lines, bool bySite)
{
    std::vector<ScheduleRow> rows;
    int number = 1;
    for (const auto& line : lines) {
        clsItem item;
        item.LoadFromId(line->ItemCode());
        ScheduleRow row;
        row.key = bySite ? line->siteNumber() : line->ItemCode();
        row.description = bySite ? line->SiteDescription() : item.Description();
        row.nextService = dateText(line->NextServiceDate());
        row.contract = QString::number(line->GroupNumber());
        row.flags = ReadItemSchedule(item.Details().Schedule());
        for (std::size_t day = 0; day < row.weekdays.size(); ++day)
            row.weekdays.at(day) = row.flags.at(day);
        row.interval = IntervalCode(row.flags);
        row.intervalTicked = row.interval != u"X"_s;
        row.number = number++;
        rows.push_back(row);
    }
    return rows;
}

void ShowNewSchedule(std::vector<ScheduleRow>& rows, const ScheduleNewRules& rules, const DateTime& nextServiceDate)
{
    std::array<bool, ScheduleNewRules::Rows> flags{};
    for (int r = 1; r <= ScheduleNewRules::Rows; ++r)
        flags.at(static_cast<std::size_t>(r - 1)) = rules.Ticked(r);
    for (ScheduleRow& row : rows) {
        if (!row.selected)
            continue;
        row.nextService = dateText(nextServiceDate);
        for (std::size_t day = 0; day < row.weekdays.size(); ++day)
            row.weekdays.at(day) = flags.at(day);
        row.interval = IntervalCode(flags);
        row.intervalTicked = row.interval != u"X"_s;
    }
}

std::array<DateTime, 7> WeekDates(const DateTime& selectionDate)
{
    const QDate date = selectionDate.date();
    // Qt counts Monday as 1 and Sunday as 7; this turns Sunday into 1 and Saturday into 7. For a
    // Wednesday w is 4, so j - w runs from -3, the Sunday before, to 3, the Saturday after.
    const int w = date.dayOfWeek() % 7 + 1;  // Sunday 1
    std::array<DateTime, 7> days;
    for (int j = 1; j <= 7; ++j)
        days.at(static_cast<std::size_t>(j - 1)) = DateTime::fromDate(date.addDays(j - w));
    return days;
}

DateTime LatestContractIncrementDate()
{
    // With no matching contract MAX gives null, the comparison with it finds no row and the eof
    // branch answers.
    const auto rs = OpenCompanyRecordset(
        u"SELECT IncrementDate FROM Groups WHERE Number = (SELECT MAX(Number) FROM Groups WHERE Status = 'L' AND "
        u"DateStart <> DateEnd)"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return fields::today();
    const Variant v = rs->value(u"IncrementDate"_s);
    return v.isNull() ? fields::today() : DateTime::fromDate(v.toDate().date());
}

} // namespace qb
