#include "contracts/MonthEnd/MonthEndIncrement.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/MonthEnd/MonthEndContinuation.h"
#include "contracts/MonthEnd/MonthEndFailures.h"
#include "contracts/MonthEnd/MonthEndRunScope.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/MonthEnd/MonthEndSubhires.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using LinePtr = collReservations::ReservationPtr;

bool isLinkCodeItem(clsReservation& line)
{
    const std::shared_ptr<clsItem>& item = line.Item();
    return item && item->IsLinkCode();
}

void setEditLock(std::int32_t contract, bool locked)
{
    if (contract != 0)
        ExecuteCompanySql(u"UPDATE Groups SET EditLock = "_s + (locked ? u"True"_s : u"False"_s) +
                          u" WHERE [Number] = "_s + SqlNumber(contract));
}

// Every listed contract's lock in one transaction: one commit for the run rather than one a
// contract. A contract whose lock fails is left as it is; the others are still written.
void setEditLocks(const QHash<std::int32_t, int>& contracts, bool locked)
{
    db::TransactionGuard guard(CompanyConnection());
    for (auto it = contracts.cbegin(); it != contracts.cend(); ++it) {
        try {
            setEditLock(it.key(), locked);
        } catch (const Error&) {
        }
    }
    guard.commit();
}

struct Run {
    MonthEndState& state;
    DateTime periodDate;        // taken at the start: the run's own day, whatever the boxes do meanwhile
    std::int16_t month = 0;
    int year = 0;

    // The contract the last check read, for its continuation to go on from in the same
    // transaction: the check only reads, so nothing between them changes it.
    std::unique_ptr<clsGroupReservation> checked;

    DateTime windowEnd() const { return periodDate.addDays(2); }

    bool overlaps(clsReservation& line) const
    {
        return !isLinkCodeItem(line) &&
               OverlapsOtherBooking(line.BookingNumber(), periodDate, windowEnd(), line.ItemCode());
    }

    // The overlap test of one listed line; for a container line, also whether every
    // non-container line of its contract is empty, for the daily extension.
    bool passes(clsReservation& b, bool containerLine)
    {
        checked.reset();
        if (b.GroupNumber() == 0) {
            if (!overlaps(b))
                return true;
            AddIncrementFailure(state, b, IncrementOverlapText);
            return false;
        }
        auto read = std::make_unique<clsGroupReservation>();
        clsGroupReservation& c = *read;
        c.LoadFromId(b.GroupNumber());
        bool ok = true;
        const auto scan = [&] {
            for (const LinePtr& l : c.Reservations()) {
                if (l->Status() != u"A"_s && overlaps(*l)) {
                    ok = false;
                    if (l->BookingNumber() == b.BookingNumber()) {
                        AddIncrementFailure(state, b, IncrementOverlapText);
                        return;
                    }
                }
            }
        };
        if (c.MonthlyBilled())
            scan();
        if (c.MonthlyContainer())
            scan();
        // Only the extension that follows a container line's own test reads this, so the
        // contract's lines are not read for the other lines' tests.
        if (!containerLine)
            return ok;
        bool empty = true;
        for (const LinePtr& l : c.Reservations())
            if (!IsContainerLine(*l) && l->QtyMain() != Currency())
                empty = false;
        state.ContractLinesEmpty = empty;
        // A contract without its row reads otherwise when the continuation reads it itself.
        if (c.Number() == b.GroupNumber())
            checked = std::move(read);
        return ok;
    }

    DateTime periodEnd(std::int16_t billingDay) const { return BillingPeriodEnd(year, month, billingDay); }
};

} // namespace

void IncrementFixedContracts(MonthEndState& state, const std::function<void(int, int)>& progress)
{
    bool yearOk = false;
    Run run{state, state.PeriodDate, state.CurrentMonth, state.CurrentYearText.trimmed().toInt(&yearOk)};
    if (!yearOk || run.year < 100 || run.year > 9999 || run.month < 0 || run.month > 11)
        return;
    const MonthEndRunScope lookups;
    const std::vector<LinePtr> lines(state.FixedListBookings.begin(), state.FixedListBookings.end());
    const int total = static_cast<int>(lines.size());
    state.ClearFailureLists();

    // A contract's lock goes with the write of its last listed container line, in the same
    // transaction: the lines listed after it only read. A contract without a listed container line
    // is released at its last listed line. Whatever is left goes at the end.
    QHash<std::int32_t, int> releaseAt;
    QSet<std::int32_t> withContainerLine;
    for (int i = 0; i < total; ++i) {
        clsReservation& line = *lines[static_cast<std::size_t>(i)];
        const std::int32_t contract = line.GroupNumber();
        if (IsContainerLine(line)) {
            withContainerLine.insert(contract);
            releaseAt.insert(contract, i);
        } else if (!withContainerLine.contains(contract)) {
            releaseAt.insert(contract, i);
        }
    }
    struct ReleaseAll {
        const QHash<std::int32_t, int>& contracts;
        ~ReleaseAll()
        {
            try {
                setEditLocks(contracts, false);
            } catch (const Error&) {
                // The next run's sweep clears them.
            }
        }
    } releaseAll{releaseAt};

    if (!state.SuppressContinueDialog) {
        try {
            setEditLocks(releaseAt, true);
        } catch (const Error&) {
            // An unlocked contract is still incremented; the lock only keeps editors out.
        }
    }

    for (int i = 0; i < total; ++i) {
        clsReservation& b = *lines[static_cast<std::size_t>(i)];
        const int count = i + 1;
        if (progress && count % 5 == 0)
            progress(count, total);
        const std::int32_t contract = b.GroupNumber();
        const bool releasesLock = releaseAt.value(contract) == i;
        const auto release = [&] {
            if (releasesLock)
                setEditLock(contract, false);
        };
        bool continued = true;
        try {
            if (IsContainerLine(b)) {
                const std::int16_t bi = GetCustomerBillingInterval(b.ClientCode());
                state.PeriodEndDate = run.periodEnd(bi);
                const ContractSteps steps{[&] { return run.passes(b, true); }, release,
                                          [&] { return std::move(run.checked); }};
                if (run.periodDate.date() == state.PeriodEndDate.date() && bi != -1)
                    continued = ContinueReservation(state, b, steps);
                else
                    continued = ContinueDailyReservation(state, b, steps);
            } else {
                db::TransactionGuard guard(CompanyConnection());
                run.passes(b, false);
                release();
                guard.commit();
            }
        } catch (const Error& e) {
            // Rolled back: listed at once, under its own description.
            AddIncrementFailure(state, b, e.description());
            continued = false;
        }
        if (!continued && releasesLock) {
            try {
                setEditLock(contract, false);
            } catch (const Error&) {
            }
        }
    }

    if (state.BookingFailureCount() > 0 || state.SubhireFailureCount() > 0)
        ShowIncrementFailureList(state);
}

DateTime BillingPeriodEnd(int year, std::int16_t month, std::int16_t billingDay)
{
    const QDate first(year, month + 1, 1);
    if (billingDay == 0 || billingDay == -1)
        return DateTime::fromDate(first.addMonths(1).addDays(-1));
    return DateTime::fromDate(first.addDays(billingDay - 1));
}

DateTime LastUnprocessedBulkDate(const clsReservation& line)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 TransDate FROM LCHVTransactions WHERE ContractID = "_s + SqlNumber(line.ContractID()) +
            u" AND Processed = False ORDER BY TransDate DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const DateTime out = rs->eof() ? DateTime() : fields::readDate(rs->value(u"TransDate"_s));
    rs->close();
    return out;
}

} // namespace qb
