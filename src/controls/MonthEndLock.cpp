#include "controls/MonthEndLock.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

bool TakeMonthEndLock(db::Connection& connection)
{
    // The file database takes its write lock when the guard begins; SQL Server holds the range it
    // read until the commit.
    const QString hold = connection.dialect() == db::Dialect::SqlServer ? u" WITH (UPDLOCK, HOLDLOCK)"_s : QString();
    db::TransactionGuard guard(connection);
    const std::int32_t taken = connection.execute(
        u"UPDATE WaitingLock SET LockStatus = ? WHERE LockKey = 'RB' AND NOT EXISTS "
        u"(SELECT LockKey FROM WaitingLock"_s + hold + u" WHERE LockKey = 'RB' AND LockStatus <> ?)"_s,
        {Variant(true), Variant(false)});
    if (taken == 0) {
        const db::RecordsetPtr rows =
            connection.openRecordset(u"SELECT LockKey FROM WaitingLock"_s + hold + u" WHERE LockKey = 'RB'"_s);
        const bool missing = rows->eof();
        rows->close();
        if (!missing)
            return false;
        connection.execute(u"INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', ?)"_s, {Variant(true)});
    }
    guard.commit();
    return true;
}

void ReleaseMonthEndLock(db::Connection& connection)
{
    connection.execute(u"UPDATE WaitingLock SET LockStatus = ? WHERE LockKey = 'RB'"_s, {Variant(false)});
}

} // namespace qb
