/*
 * Turns checked list rows into move records and carries out the moves on HygieneServiceHistory.
 * Two kinds of re-scheduling and the cancelling of issued visits go through eachRow, which takes
 * the reason first and then puts the UPDATE and its audit row in one transaction; cancelling a due
 * visit is a single statement that stores the reason on the visit itself. Each UPDATE repeats the
 * visit's expected state in its WHERE clause, so the affected-row count tells whether the visit
 * was still there to move, and that count decides what is logged and returned.
 */
#include "hygiene/ServiceMoves.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneServiceStates.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Drops the time of day. The result is also compared with ServiceDueDate for equality, where a
// leftover time would miss a date stored without one.
Variant day(const DateTime& date) { return Variant(DateTime::fromDate(date.date())); }

Variant today() { return Variant(DateTime::fromDate(clock::today())); }

QString reasonOf(const std::optional<QString>& answer)
{
    // Without an answer the reason is empty; 300 typed characters are cut to the first 255.
    return answer ? answer->left(ServiceReasonWidth) : QString();
}

// Gives an empty text when nobody is logged on, so the audit row can still be written.
QString logUser() { return CurrentUser() ? QString::number(CurrentUser()->Id()) : QString(); }

// One audit row; a re-schedule gives toDate, a cancel none.
void addAuditRow(const ServiceMoveRow& row, const std::optional<DateTime>& toDate, const QString& reason)
{
    // Values are bound by position, so this order must follow the column lists below. LogTime
    // stands between the log date and the user but has no placeholder, which leaves nine values
    // for a re-schedule and eight for a cancel.
    QList<Variant> values{Variant(row.ItemCode), today(), Variant(logUser()), day(row.DueDate)};
    if (toDate)
        values << day(*toDate);
    values << Variant(row.Driver) << Variant(row.Site) << Variant(row.Booking) << Variant(reason);
    // The time is the clock's own text, never typed, so it may stand in the statement.
    const QString time = u"#"_s + TimeText(clock::now()) + u"#"_s;
    ExecuteCompanySql(toDate ? u"INSERT INTO HygieneReScheduleAuditLog (ItemCode, LogDate, LogTime, LogUser, FromDate, "
                               "ToDate, Driver, Site, Booking, Reason) VALUES (?, ?, "_s +
                                   time + u", ?, ?, ?, ?, ?, ?, ?)"_s
                             : u"INSERT INTO HygieneReScheduleAuditLog (ItemCode, LogDate, LogTime, LogUser, FromDate, "
                               "Driver, Site, Booking, Reason, Cancelled) VALUES (?, ?, "_s +
                                   time + u", ?, ?, ?, ?, ?, ?, True)"_s,
                      values);
}

// Asks each row's reason, then writes it in a guard of its own; the audit row only when a visit
// changed. skipOnCancel: a cancelled prompt leaves the row; otherwise it gives an empty reason.
template <typename Write>
int eachRow(const std::vector<ServiceMoveRow>& rows, const ServiceReasonPrompt& askReason, bool skipOnCancel,
            const std::optional<DateTime>& toDate, Write write)
{
    // Counts list rows, not visits: a write that changes two visits still adds one here and one
    // audit row.
    int changed = 0;
    for (const ServiceMoveRow& row : rows) {
        const std::optional<QString> answer = askReason(row);
        if (!answer && skipOnCancel)
            continue;
        const QString reason = reasonOf(answer);
        // If either statement throws, the loop ends before this row's commit, while the rows
        // committed earlier stay moved.
        db::TransactionGuard guard(CompanyConnection());
        if (write(row, reason) > 0) {
            addAuditRow(row, toDate, reason);
            ++changed;
        }
        // Reached also when the write matched nothing; the transaction then ends with no change in
        // it.
        guard.commit();
    }
    return changed;
}

} // namespace

DateTime ListedDay(const QString& text)
{
    return text.trimmed().isEmpty() ? DateTime() : DateTime::fromDate(Variant(text).toDate().date());
}

ServiceMoveRow DueServiceMoveRow(const QStringList& texts)
{
    // A column past the end of the list reads as empty text, and a number that cannot be read
    // becomes 0. The driver stays empty because this list has no agent column to take it from.
    return {texts.value(0), texts.value(11).toInt(), ListedDay(texts.value(6)), texts.value(2).toInt(), texts.value(8),
            QString(), texts.value(1)};
}

ServiceMoveRow OnServiceMoveRow(const QStringList& texts, bool consumables, bool cancel)
{
    // The two layouts keep the same facts in different columns: the history ID is in column 4 here
    // but in column 11 below. The cancel flag makes no difference in this layout.
    if (consumables)
        return {texts.value(0), texts.value(4).toInt(), ListedDay(texts.value(3)), texts.value(6).toInt(),
                texts.value(5), QString(), texts.value(1)};
    return {texts.value(0),        texts.value(11).toInt(),
            ListedDay(texts.value(5)), texts.value(7).toInt(),
            texts.value(cancel ? 10 : 14), texts.value(9), texts.value(1)};
}

int CancelDueServices(const std::vector<ServiceMoveRow>& rows, const ServiceReasonPrompt& askReason)
{
    int changed = 0;
    for (const ServiceMoveRow& row : rows) {
        // An empty but confirmed reason still cancels the visit; only a missing answer skips the
        // row.
        const std::optional<QString> answer = askReason(row);
        if (!answer)
            continue;
        // Only a visit still due: one issued meanwhile keeps its agent's work.
        changed += ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET CancelReason = ?, OnService = False, "
                                     "ServiceDate = ?, ServiceOverDue = False WHERE ID = ? AND ItemCode = ? AND "
                                     "ServiceDueDate = ? AND "_s +
                                         DueServiceCondition(),
                                     {Variant(reasonOf(answer)), today(), Variant(row.ID), Variant(row.ItemCode),
                                      day(row.DueDate)}) > 0;
    }
    return changed;
}

int RescheduleDueServices(const std::vector<ServiceMoveRow>& rows, const DateTime& toDate,
                          const ServiceReasonPrompt& askReason)
{
    // The row's ID is not used here, so two due visits of one item, booking and due date move
    // together. The reason parameter goes unnamed because eachRow hands the reason to the audit
    // row only.
    return eachRow(rows, askReason, false, toDate, [&](const ServiceMoveRow& row, const QString&) {
        return ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET OnService = False, ServiceOverDue = False, "
                                 "ServiceDueDate = ?, DocumentNumber = '' WHERE ItemCode = ? AND BookingNumber = ? "
                                 "AND ServiceDueDate = ? AND "_s +
                                     DueServiceCondition(),
                                 {day(toDate), Variant(row.ItemCode), Variant(row.Booking), day(row.DueDate)});
    });
}

int RescheduleOnService(const std::vector<ServiceMoveRow>& rows, const DateTime& toDate,
                        const ServiceReasonPrompt& askReason)
{
    // Finds the visit by ID and item alone; the listed due date serves only as the audit row's
    // FromDate. The service date goes back to the empty one, as the visit is to be done again.
    return eachRow(rows, askReason, false, toDate, [&](const ServiceMoveRow& row, const QString&) {
        return ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET OnService = False, ServiceDate = "_s +
                                     EmptyServiceDateLiteral() +
                                     u", ServiceOverDue = False, ServiceDueDate = ? WHERE ItemCode = ? AND ID = ? "
                                     "AND "_s +
                                     OnServiceCondition(),
                                 {day(toDate), Variant(row.ItemCode), Variant(row.ID)});
    });
}

int CancelOnService(const std::vector<ServiceMoveRow>& rows, const ServiceReasonPrompt& askReason)
{
    // Passing no target date makes addAuditRow write the Cancelled form of the row. The same cut
    // reason goes to the visit and to the audit log.
    return eachRow(rows, askReason, true, std::nullopt, [&](const ServiceMoveRow& row, const QString& reason) {
        return ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET CancelReason = ?, OnService = False, "
                                 "ServiceDate = ?, ServiceOverDue = False WHERE ID = ? AND ItemCode = ? AND "
                                 "ServiceDueDate = ? AND "_s +
                                     OnServiceCondition(),
                                 {Variant(reason), today(), Variant(row.ID), Variant(row.ItemCode),
                                  day(row.DueDate)});
    });
}

} // namespace qb
