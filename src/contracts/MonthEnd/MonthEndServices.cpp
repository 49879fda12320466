/*
 * Works out when a line's next hygiene service falls due, stores it as a planned service, finds it
 * again and moves rain days to a continued booking. LoadServiceSchedule must fill the state's
 * ticks before CalculateNextServiceDate reads them, and the line must hold its due date before
 * InsertNextServiceHistory stores it. The finders then match on that date.
 */
#include "contracts/MonthEnd/MonthEndServices.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sunday 1 to Saturday 7.
int weekdayOf(const DateTime& d) { return d.date().dayOfWeek() % 7 + 1; }

std::int32_t firstId(const QString& sql)
{
    // -1 stands for no match. The callers sort by ID, so the lowest of several matches comes back.
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t id = rs->eof() ? -1 : fields::readInt32(rs->value(u"ID"_s));
    rs->close();
    return id;
}

QString onDay(const QString& column, const DateTime& day)
{
    // Stored dates may carry a time: the whole day matches.
    return column + u" >= "_s + SqlDate(day) + u" AND "_s + column + u" < "_s + SqlDate(day.addDays(1));
}

} // namespace

void LoadServiceSchedule(MonthEndState& state, const QString& schedule)
{
    // An empty text gives 12 unticked rows. Otherwise there is one row per comma-separated part
    // and only an exact T ticks it: T,F,T gives ticked, unticked, ticked.
    state.lvSchedule.clear();
    if (schedule.isEmpty()) {
        state.lvSchedule.assign(12, false);
        return;
    }
    for (const QString& part : schedule.split(u','))
        state.lvSchedule.push_back(part == u"T"_s);
}

DateTime CalculateNextServiceDate(const MonthEndState& state, const clsReservation& line)
{
    const DateTime d = DateTime::fromDate(state.PeriodDate.date().addDays(1));
    const int w = weekdayOf(d);
    int f = 0;
    // The first ticked row from 8 on chooses the interval; later ticks have no effect.
    for (int row = 8; row <= state.ScheduleRows(); ++row) {
        if (state.ScheduleTicked(row)) {
            f = row;
            break;
        }
    }
    // Rows 1 to 7 are the weekdays, Sunday first. The search starts after w, wraps round to row 1
    // and tries w last: with w 4, rows 2 and 6 ticked give 6, row 2 alone gives 2.
    int c = 0;
    for (int row = w + 1; row <= 7 && c == 0; ++row)
        if (state.ScheduleTicked(row))
            c = row;
    for (int row = 1; row <= w - 1 && c == 0; ++row)
        if (state.ScheduleTicked(row))
            c = row;
    if (c == 0 && state.ScheduleTicked(w))
        c = w;
    switch (f) {
    case 8:
        if (c == 0)
            return d;
        // Counts to the next ticked weekday after d. From a Wednesday (w 4), Friday (6) is 2 days
        // on, Wednesday itself 7, and Monday (2) is (7 - 4) + 2 = 5.
        if (c > w)
            return d.addDays(c - w);
        if (c == w)
            return d.addDays(7);
        return d.addDays((7 - w) + c);
    // Rows 9 to 11 take the weekday one, two or four weeks on, weeks starting on Sunday: with w 4
    // and c 2 they give 5, 12 and 26 days.
    case 9: return d.addDays((c - w) + 7);
    case 10: return d.addDays((c - w) + 14);
    case 11: return d.addDays((c - w) + 28);
    default: return DateTime::fromDate(line.ArrivalDate().date());
    }
}

void InsertNextServiceHistory(clsReservation& line)
{
    const std::int32_t user = CurrentUser() ? CurrentUser()->Id() : 0;
    // OnService False with IsNextService True marks the row as planned: the finders below match
    // it, while the check for open services does not.
    ExecuteCompanySql(
        u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, ServiceType, ServiceAgent, ServiceAmount, UserID, "_s
        u"BookingNumber, SiteNumber, DocumentNumber, OnService, ServiceOverDue, BranchID, ContractID, GroupNumber, "_s
        u"ServiceDueDate, Instructions, IsNextService) VALUES ("_s +
        SqlString(line.ItemCode()) + u", #00:00:00#, 'Maint', '', 0, "_s + SqlNumber(user) + u", "_s +
        SqlNumber(line.BookingNumber()) + u", "_s + SqlString(line.siteNumber()) + u", '', False, False, "_s +
        SqlNumber(line.BranchID()) + u", "_s + SqlNumber(line.ContractID()) + u", "_s + SqlNumber(line.GroupNumber()) +
        u", "_s + SqlDate(line.NextServiceDate()) + u", '', True)"_s);
}

std::int32_t FindNextServiceByBooking(std::int32_t bookingNumber, const DateTime& dueDate)
{
    return firstId(u"SELECT ID FROM HygieneServiceHistory WHERE BookingNumber = "_s + SqlNumber(bookingNumber) +
                   u" AND IsNextService = True AND "_s + onDay(u"ServiceDueDate"_s, dueDate) + u" ORDER BY ID"_s);
}

std::int32_t FindNextServiceByItem(const QString& itemCode, const DateTime& dueDate)
{
    // Matches on the item alone, whichever booking the service belongs to.
    return firstId(u"SELECT ID FROM HygieneServiceHistory WHERE ItemCode = "_s + SqlString(itemCode) +
                   u" AND IsNextService = True AND "_s + onDay(u"ServiceDueDate"_s, dueDate) + u" ORDER BY ID"_s);
}

void MoveRainDaysToContinuation(std::int32_t oldBooking, std::int32_t newBooking, std::int32_t newGroup,
                                const DateTime& day)
{
    // Only that day's rows with OHDStatus 1 move; the others stay with the old booking.
    ExecuteCompanySql(u"UPDATE RainDayHistory SET BookingNumber = "_s + SqlNumber(newBooking) + u", GroupNumber = "_s +
                      SqlNumber(newGroup) + u" WHERE BookingNumber = "_s + SqlNumber(oldBooking) +
                      u" AND OHDStatus = 1 AND "_s + onDay(u"RDDate"_s, day));
}

} // namespace qb
