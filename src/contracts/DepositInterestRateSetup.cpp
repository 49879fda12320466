/*
 * Keeps the deposit interest rates as a list of periods in start order, in which each added period
 * starts the day after the one before it ends and the last stays open. The list is loaded whole,
 * edited in memory by position within limits taken from the neighbouring periods, and written back
 * whole. The lock date runs through all of it: period dates on or before it are fixed. Callers
 * pass the lock date to the limit and add functions, but saving reads both it and the stored rows
 * again and checks the edited list against them before it touches the table.
 */
#include "contracts/DepositInterestRateSetup.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The time of day is dropped, so a result is the start of a day and compares cleanly with other
// whole dates.
DateTime plusDays(const DateTime& d, int days)
{
    return DateTime::fromDate(d.date().addDays(days));
}

const DateTime kEarliest = DateTime::fromDate(QDate(1601, 1, 1));
const DateTime kLatestReset = DateTime::fromDate(QDate(9999, 12, 25));
// Stands for no upper limit, and in EndDateLimits also for the end of an open period.
const DateTime kLatest = DateTime::fromDate(QDate(9999, 12, 31));

// A date on or before the lock date that one side has and the other lacks or holds otherwise.
bool lockedDateChanged(const std::optional<DateTime>& before, const std::optional<DateTime>& after,
                       const DateTime& lockDate)
{
    // Both sides are tested, so a date can neither leave the locked range nor enter it. With the
    // lock on 10 May, moving an end from 8 May to 12 May is refused, while 12 May to 15 May
    // passes.
    const bool beforeLocked = before && *before <= lockDate;
    const bool afterLocked = after && *after <= lockDate;
    return (beforeLocked || afterLocked) && before != after;
}

} // namespace

DateTime DepositSettlementLockDate()
{
    // Latest means the highest ID: the rows come newest first and only the first is read.
    db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CreationTimeStamp FROM TransactionHeader WHERE (TransactionType = 5 OR TransactionType = 6) AND "
        u"ContractNum <> 0 AND ContractNum IS NOT NULL ORDER BY ID DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stays the zero date when there is no settlement or its time stamp is null. The time is cut
    // off because period dates are compared with it as whole days.
    DateTime lock;
    if (!rs->eof() && !rs->field(0).value().isNull())
        lock = DateTime::fromDate(rs->field(0).value().toDate().date());
    rs->close();
    return lock;
}

std::vector<InterestRatePeriod> LoadInterestRatePeriods()
{
    std::vector<InterestRatePeriod> periods;
    db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM DepositInterestRates ORDER BY StartDate"_s,
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        InterestRatePeriod p;
        p.Id = NzTyped(rs->value(u"Id"_s), u"LONG"_s).toInt32();
        p.Percentage = NzTyped(rs->value(u"Percentage"_s), u"TEXT"_s).toString();
        p.StartDate = rs->value(u"StartDate"_s).toDate();
        const Variant end = rs->value(u"EndDate"_s);
        // A null end date stays empty, which marks the period as open-ended.
        if (!end.isNull())
            p.EndDate = end.toDate();
        periods.push_back(p);
        rs->moveNext();
    }
    rs->close();
    return periods;
}

DateLimits StartDateLimits(const std::vector<InterestRatePeriod>& periods, std::size_t r, const DateTime& lockDate)
{
    const InterestRatePeriod& row = periods.at(r);
    // A start that is already locked gets equal limits, so the only date allowed is the one it
    // has.
    if (row.StartDate <= lockDate)
        return {row.StartDate, row.StartDate};
    DateLimits limits{kEarliest, kLatestReset};
    if (r == 0) {
        limits.earliest = plusDays(lockDate, 1);
    } else {
        const InterestRatePeriod& previous = periods[r - 1];
        const bool spansLock = previous.StartDate < lockDate && previous.EndDate && *previous.EndDate >= lockDate;
        // Two days after the previous start leaves the previous period two days when it ends the
        // day before this one: with a previous start of 1 March the earliest is 3 March, and the
        // previous period keeps 1 and 2 March. When the previous period reaches across the lock
        // date, the first unlocked day is the limit instead.
        limits.earliest = spansLock ? plusDays(lockDate, 1) : plusDays(previous.StartDate, 2);
    }
    const bool last = r + 1 == periods.size();
    // The start must fall before the period's own end, so the period also keeps two days; an end
    // of 31 May allows a start up to 30 May.
    limits.latest = last || !row.EndDate ? kLatest : plusDays(*row.EndDate, -1);
    return limits;
}

DateLimits EndDateLimits(const std::vector<InterestRatePeriod>& periods, std::size_t r, const DateTime& lockDate)
{
    const InterestRatePeriod& row = periods.at(r);
    // An open period counts as ending on the last possible date, so it is not taken for a locked
    // one.
    const DateTime end = row.EndDate.value_or(kLatest);
    if (end <= lockDate)
        return {end, end};
    DateLimits limits{kEarliest, kLatestReset};
    limits.earliest = row.StartDate < lockDate ? lockDate : plusDays(row.StartDate, 1);
    const bool nextIsLast = r + 2 >= periods.size();
    // The next period starts the day after this end and needs two days itself. If it ends on 30
    // June, this one may end on 28 June at the latest, leaving 29 and 30 June. An open next period
    // sets no limit.
    limits.latest = nextIsLast || !periods[r + 1].EndDate ? kLatest : plusDays(*periods[r + 1].EndDate, -2);
    return limits;
}

void AddInterestRatePeriod(std::vector<InterestRatePeriod>& periods, const QDate& today, const DateTime& lockDate)
{
    const DateTime todayDate = DateTime::fromDate(today);
    // The later of today and the day after the lock date, so a new period never starts on a locked
    // day.
    const DateTime start = todayDate > lockDate ? todayDate : plusDays(lockDate, 1);
    if (periods.empty()) {
        periods.push_back({1, u"0"_s, start, std::nullopt});
        return;
    }
    InterestRatePeriod& last = periods.back();
    const DateTime dayBefore = plusDays(start, -1);
    // The former last period is closed the day before the new start, but not before its own second
    // day. If it began on 10 May and today is 20 May, it ends on 19 May; if today is also 10 May,
    // it ends on 11 May and the new period starts on 12 May.
    last.EndDate = dayBefore > last.StartDate ? dayBefore : plusDays(last.StartDate, 1);
    // The new period takes over the last percentage and starts from the adjusted end, so there is
    // no gap. It is built before push_back, which may move the elements and leave the reference to
    // the last one dangling.
    const InterestRatePeriod added{static_cast<std::int32_t>(periods.size()) + 1, last.Percentage,
                                   plusDays(*last.EndDate, 1), std::nullopt};
    periods.push_back(added);
}

void SaveInterestRatePeriods(const std::vector<InterestRatePeriod>& periods)
{
    db::TransactionGuard guard(CompanyConnection());
    const DateTime lockDate = DepositSettlementLockDate();
    const std::vector<InterestRatePeriod> stored = LoadInterestRatePeriods();
    // Periods are compared by position up to the longer list. A row missing on one side yields
    // empty dates, so adding or dropping a period with a locked date counts as a change.
    const std::size_t count = std::max(stored.size(), periods.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = [](const std::vector<InterestRatePeriod>& v, std::size_t k) {
            return k < v.size() ? std::optional<InterestRatePeriod>(v[k]) : std::nullopt;
        };
        const auto before = at(stored, i);
        const auto after = at(periods, i);
        const auto start = [](const std::optional<InterestRatePeriod>& p) {
            return p ? std::optional<DateTime>(p->StartDate) : std::nullopt;
        };
        const auto end = [](const std::optional<InterestRatePeriod>& p) { return p ? p->EndDate : std::nullopt; };
        if (lockedDateChanged(start(before), start(after), lockDate) ||
            lockedDateChanged(end(before), end(after), lockDate))
            throw Error(50,
                        u"The interest rates cannot be changed on or before "_s +
                            vbFormat(Variant(lockDate), u"dd MMMM yyyy"_s) +
                            u", the date of the latest contract deposit settlement."_s,
                        u"frmSetupDepInterestRates"_s);
    }
    // The table is emptied only after every position has passed the check, and the rows are then
    // inserted again in list order.
    ExecuteCompanySql(u"DELETE * FROM DepositInterestRates"_s);
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const InterestRatePeriod& p = periods[i];
        const bool last = i + 1 == periods.size();
        // The values fill the question marks by position. The last period is stored with a null
        // end date whatever the list holds, which keeps it open.
        ExecuteCompanySql(
            u"INSERT INTO DepositInterestRates (Id, Percentage, StartDate, EndDate) VALUES (?, ?, ?, ?)"_s,
            {Variant(p.Id), Variant(p.Percentage.toDouble()), Variant(p.StartDate),
             last || !p.EndDate ? Variant::null() : Variant(*p.EndDate)});
    }
    guard.commit();
}

} // namespace qb
