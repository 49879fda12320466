/*
 * Turns the window's day, month and year entries into dates and fills the state's booking
 * collections from the Bookings table, one collection for each tab. The three dated loaders go
 * through FormPeriodDate first, and when it fails they empty their collection and return false, so
 * that lines of an earlier period do not stay listed. The split-period loader uses no dates and
 * goes by branch and status. Lines of recovery contracts are dropped from the other lists by a set
 * read at the start of each load, while the recovery list selects them with a join.
 */
#include "contracts/MonthEnd/MonthEndLists.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Spaces around the number are accepted. Empty or other text gives nullopt, which callers can tell
// apart from an entered 0.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The first and last day of the chosen month; none when the year is no number.
std::optional<std::pair<QDate, QDate>> chosenMonth(const MonthEndState& state)
{
    const std::optional<int> year = wholeNumber(state.CurrentYearText);
    // CurrentMonth counts from 0 to 11. A two-digit year such as 24 is refused, not taken as the
    // year 24.
    if (!year || *year < 100 || *year > 9999 || state.CurrentMonth < 0 || state.CurrentMonth > 11)
        return std::nullopt;
    const QDate start(*year, state.CurrentMonth + 1, 1);
    // Going forward a month and back a day needs no table of month lengths: 1 February 2024
    // becomes 1 March, then 29 February.
    return std::make_pair(start, start.addMonths(1).addDays(-1));
}

// Read once per load: a line of one of these contracts belongs to the recovery tab.
QSet<std::int32_t> recoveryContracts()
{
    QSet<std::int32_t> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ContractNumber FROM RecoveryContracts"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        out.insert(fields::readInt32(rs->value(u"ContractNumber"_s)));
    rs->close();
    return out;
}

// Both filters run on the loaded line, after the query; a null leaveOut keeps the recovery
// contracts in. The query's order is the collection's order.
void loadLines(collReservations& into, const QString& sql, const QSet<std::int32_t>* leaveOut,
               bool containersOnly = false)
{
    // Cleared before the query opens, so a query that throws leaves an empty list, not the former
    // one.
    into.Clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto line = std::make_shared<clsReservation>();
        line->LoadFromRS(*rs);
        // RecoveryContracts.ContractNumber is matched with the line's ContractID, not its
        // GroupNumber, as in the join of LoadRecoveryLines.
        if (leaveOut && leaveOut->contains(line->ContractID()))
            continue;
        if (containersOnly && !line->ItemCode().startsWith(u"ZGR"_s))
            continue;
        into.Add(std::move(line));
    }
    rs->close();
}

} // namespace

bool FormPeriodDate(MonthEndState& state)
{
    const std::optional<std::pair<QDate, QDate>> month = chosenMonth(state);
    const std::optional<int> day = wholeNumber(state.CurrentDayText);
    // Everything is tested before the first write to the state, which keeps a refused entry from
    // changing half of it.
    if (!month || !day || *day < 1)
        return false;
    // With 31 entered for April, last is 30: the box text becomes 30 and PeriodDate 30 April.
    const int last = month->second.day();
    if (*day > last)
        state.CurrentDayText = QString::number(last);
    const QDate date(month->first.year(), month->first.month(), std::min(*day, last));
    state.PeriodDate = DateTime::fromDate(date);
    state.PeriodEndDate = DateTime::fromDate(month->second);
    return true;
}

bool LoadFixedContractLines(MonthEndState& state, std::int32_t branchId)
{
    if (!FormPeriodDate(state)) {
        state.FixedListBookings.Clear();
        return false;
    }
    const QSet<std::int32_t> recovery = recoveryContracts();
    loadLines(state.FixedListBookings,
              u"SELECT * FROM Bookings WHERE DepartureDate = "_s + SqlDate(state.PeriodDate) +
                  u" AND Status = 'L' AND MonthlyBilled = False AND MonthlyContainer = False"_s
                  u" AND MonthlyRecovery = False AND FixedTerm = False AND BranchID = "_s +
                  SqlNumber(branchId) + u" ORDER BY BookingNumber"_s,
              &recovery);
    return true;
}

void LoadSplitPeriodLines(MonthEndState& state, std::int32_t branchId)
{
    const QSet<std::int32_t> recovery = recoveryContracts();
    loadLines(state.SplitPeriodListBookings,
              u"SELECT * FROM Bookings WHERE FixedTerm = False AND Invoiced = False AND BranchID = "_s +
                  SqlNumber(branchId) + u" AND Status = 'A' ORDER BY GroupNumber, ItemCode, DepartureDate DESC"_s,
              &recovery, true);
}

bool LoadMonthlyLines(MonthEndState& state)
{
    // Both tests are needed: the month may be valid while the day box is not. The query itself
    // uses only the month's first and last day, and it takes lines of every branch.
    const std::optional<std::pair<QDate, QDate>> month = chosenMonth(state);
    if (!month || !FormPeriodDate(state)) {
        state.MonthlyListBookings.Clear();
        return false;
    }
    const QSet<std::int32_t> recovery = recoveryContracts();
    loadLines(state.MonthlyListBookings,
              u"SELECT * FROM Bookings WHERE Status = 'L' AND ArrivalDate >= "_s +
                  SqlDate(DateTime::fromDate(month->first)) + u" AND DepartureDate = "_s +
                  SqlDate(DateTime::fromDate(month->second)) +
                  u" AND (MonthlyBilled = True OR MonthlyContainer = True OR MonthlyRecovery = True)"_s
                  u" AND FixedTerm = False ORDER BY ItemCode, DepartureDate DESC"_s,
              &recovery);
    return true;
}

bool LoadRecoveryLines(MonthEndState& state)
{
    const std::optional<std::pair<QDate, QDate>> month = chosenMonth(state);
    if (!month || !FormPeriodDate(state)) {
        state.RecoveryListBookings.Clear();
        return false;
    }
    loadLines(state.RecoveryListBookings,
              u"SELECT Bookings.* FROM Bookings INNER JOIN RecoveryContracts ON Bookings.ContractID = "_s
              u"RecoveryContracts.ContractNumber WHERE Bookings.Status = 'L' AND Bookings.ArrivalDate >= "_s +
                  SqlDate(DateTime::fromDate(month->first)) + u" AND Bookings.DepartureDate = "_s +
                  SqlDate(DateTime::fromDate(month->second)) +
                  u" AND Bookings.FixedTerm = False ORDER BY Bookings.ItemCode, Bookings.DepartureDate DESC"_s,
              nullptr);
    // The join has already picked the recovery contracts, so no set is passed to loadLines.
    return true;
}

QHash<std::int32_t, QString> RecoveryMonthsTexts()
{
    QHash<std::int32_t, QString> out;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ContractNumber, MonthsCompleted, TotalMonths FROM RecoveryContracts"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t n = fields::readInt32(rs->value(u"ContractNumber"_s));
        // If a contract has several rows, the first one read supplies the text.
        if (!out.contains(n))
            out.insert(n, fields::readText(rs->value(u"MonthsCompleted"_s)) + u" / "_s +
                              fields::readText(rs->value(u"TotalMonths"_s)));
    }
    rs->close();
    return out;
}

} // namespace qb
