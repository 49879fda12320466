#include "controls/MonthEndLock.h"

#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool onSqlServer(const db::Connection& connection) { return connection.dialect() == db::Dialect::SqlServer; }

// The file database takes its write lock when the guard begins; SQL Server holds the range it read
// until the commit.
QString readHold(const db::Connection& connection)
{
    return onSqlServer(connection) ? u" WITH (UPDLOCK, HOLDLOCK)"_s : QString();
}

// A database the update tool has not yet given the holder's columns keeps the lock as a bare flag.
bool recordsHolder(db::Connection& connection)
{
    try {
        connection.openRecordset(u"SELECT HolderProcess FROM WaitingLock WHERE 1 = 0"_s)->close();
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool takeFlag(db::Connection& connection)
{
    const QString hold = readHold(connection);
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

// On SQL Server, the run's hold on an application lock owned by its server session: the server
// knows which sessions still run, and drops a session's locks with it. Given back on destruction
// unless kept.
class SessionLock {
public:
    explicit SessionLock(db::Connection& connection) : m_connection(connection) {}
    ~SessionLock()
    {
        if (m_taken && !m_kept) {
            try {
                release(m_connection);
            } catch (const Error&) {
            }
        }
    }
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // False while another session holds it, and while this session already does (a run of this
    // program that is not over).
    bool take()
    {
        const db::RecordsetPtr mine = m_connection.openNativeRecordset(
            u"SELECT APPLOCK_MODE('public', N'"_s + Resource + u"', 'Session') AS Mode"_s);
        const bool alreadyHeld = !mine->eof() && mine->field(0).value().toString() != u"NoLock"_s;
        mine->close();
        if (alreadyHeld)
            return false;
        const db::RecordsetPtr result = m_connection.openNativeRecordset(
            u"DECLARE @Result INT; EXEC @Result = sp_getapplock @Resource = N'"_s + Resource +
            u"', @LockMode = 'Exclusive', @LockOwner = 'Session', @LockTimeout = 0; SELECT @Result AS Result"_s);
        m_taken = !result->eof() && result->field(0).value().toInt32() >= 0;
        result->close();
        return m_taken;
    }
    void keep() { m_kept = true; }

    static void release(db::Connection& connection)
    {
        connection.executeNative(u"IF APPLOCK_MODE('public', N'"_s + Resource + u"', 'Session') <> 'NoLock' "_s
                                 u"EXEC sp_releaseapplock @Resource = N'"_s + Resource + u"', @LockOwner = 'Session'"_s);
    }

private:
    static inline const QString Resource = u"Quellbay month-end run"_s;
    db::Connection& m_connection;
    bool m_taken = false;
    bool m_kept = false;
};

QString text(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

// What the rows 'RB' say, read inside the caller's write transaction.
struct LockState {
    bool rowFound = false;
    bool held = false;
    bool holderUnknown = false;     // a set row without its holder
    std::optional<MonthEndLockHolder> holder;
};

LockState readLock(db::Connection& connection)
{
    LockState s;
    const db::RecordsetPtr rs = connection.openRecordset(
        u"SELECT LockStatus, HolderName, HolderProcess, HolderMark, LockedSince FROM WaitingLock"_s +
        readHold(connection) + u" WHERE LockKey = 'RB'"_s);
    for (; !rs->eof(); rs->moveNext()) {
        s.rowFound = true;
        const Variant status = rs->value(u"LockStatus"_s);
        if (status.isNull() || !status.toBool())
            continue;
        s.held = true;
        const Variant process = rs->value(u"HolderProcess"_s);
        if (process.isNull() || process.toInt64() <= 0) {
            s.holderUnknown = true;
            continue;
        }
        const Variant since = rs->value(u"LockedSince"_s);
        s.holder = MonthEndLockHolder{text(rs->value(u"HolderName"_s)), process.toInt64(),
                                      text(rs->value(u"HolderMark"_s)), since.isNull() ? DateTime() : since.toDate()};
    }
    rs->close();
    return s;
}

// On the file database every holder is a process of this machine.
bool processRuns(const MonthEndLockHolder& holder) { return process::processRunning(holder.Process, holder.Mark); }

// Whether a running program holds the lock; a set row without its holder counts as one. On SQL
// Server the caller has taken the session lock first: a recorded holder's session is then gone, as
// it would hold that lock otherwise.
bool heldByRunningProgram(const LockState& s, bool sqlServer)
{
    if (!s.held)
        return false;
    if (s.holderUnknown || !s.holder)
        return true;
    return !sqlServer && processRuns(*s.holder);
}

MonthEndLockHolder thisRun(db::Connection& connection)
{
    MonthEndLockHolder me;
    me.Workstation = WorkstationComputerName().isEmpty() ? GetWorkstationName() : WorkstationComputerName();
    me.Since = clock::now();
    if (onSqlServer(connection)) {
        const db::RecordsetPtr rs = connection.openNativeRecordset(u"SELECT @@SPID AS Session"_s);
        me.Process = rs->eof() ? 0 : rs->field(0).value().toInt64();
        rs->close();
    } else {
        me.Process = QCoreApplication::applicationPid();
        me.Mark = process::processStartMark(me.Process);
    }
    return me;
}

const QString SetHolder = u"HolderName = ?, HolderProcess = ?, HolderMark = ?, LockedSince = ?"_s;

QList<Variant> holderValues(const MonthEndLockHolder& h)
{
    return {Variant(h.Workstation), Variant(static_cast<std::int32_t>(h.Process)), Variant(h.Mark), Variant(h.Since)};
}

QList<Variant> noHolder()
{
    return {Variant::null(), Variant::null(), Variant::null(), Variant::null()};
}

// Only a month-end run that holds the lock sets contract edit locks: those standing belong to it.
void releaseEditLocks(db::Connection& connection)
{
    connection.execute(u"UPDATE Groups SET EditLock = ? WHERE EditLock = ?"_s, {Variant(false), Variant(true)});
}

} // namespace

bool TakeMonthEndLock(db::Connection& connection, std::optional<MonthEndLockHolder>* takenOver)
{
    if (takenOver)
        takenOver->reset();
    if (!recordsHolder(connection))
        return takeFlag(connection);
    const bool sqlServer = onSqlServer(connection);
    SessionLock session(connection);
    if (sqlServer && !session.take())
        return false;
    const MonthEndLockHolder me = thisRun(connection);
    db::TransactionGuard guard(connection);
    const LockState s = readLock(connection);
    if (heldByRunningProgram(s, sqlServer))
        return false;
    QList<Variant> values{Variant(true)};
    values << holderValues(me);
    if (s.rowFound)
        connection.execute(u"UPDATE WaitingLock SET LockStatus = ?, "_s + SetHolder + u" WHERE LockKey = 'RB'"_s, values);
    else
        connection.execute(u"INSERT INTO WaitingLock (LockKey, LockStatus, HolderName, HolderProcess, HolderMark, "_s
                           u"LockedSince) VALUES ('RB', ?, ?, ?, ?, ?)"_s,
                           values);
    if (s.held)
        releaseEditLocks(connection);
    guard.commit();
    session.keep();
    if (s.held && takenOver)
        *takenOver = s.holder;
    return true;
}

void ReleaseMonthEndLock(db::Connection& connection)
{
    if (!recordsHolder(connection)) {
        connection.execute(u"UPDATE WaitingLock SET LockStatus = ? WHERE LockKey = 'RB'"_s, {Variant(false)});
        return;
    }
    // The holder goes with the flag, so that a flag set again by an older program has none.
    QList<Variant> values{Variant(false)};
    values << noHolder();
    connection.execute(u"UPDATE WaitingLock SET LockStatus = ?, "_s + SetHolder + u" WHERE LockKey = 'RB'"_s, values);
    if (onSqlServer(connection))
        SessionLock::release(connection);
}

std::optional<MonthEndLockHolder> ReleaseEndedMonthEndRun(db::Connection& connection)
{
    if (!recordsHolder(connection))
        return std::nullopt;
    const bool sqlServer = onSqlServer(connection);
    // Taken only to learn that no running session holds it; given back on the way out.
    SessionLock session(connection);
    if (sqlServer && !session.take())
        return std::nullopt;
    db::TransactionGuard guard(connection);
    const LockState s = readLock(connection);
    if (!s.held || heldByRunningProgram(s, sqlServer))
        return std::nullopt;
    QList<Variant> values{Variant(false)};
    values << noHolder();
    connection.execute(u"UPDATE WaitingLock SET LockStatus = ?, "_s + SetHolder + u" WHERE LockKey = 'RB'"_s, values);
    releaseEditLocks(connection);
    guard.commit();
    return s.holder;
}

QString EndedMonthEndRunText(const MonthEndLockHolder& holder, bool takenOver)
{
    const QString since = holder.Since.isZero()
        ? QString()
        : u" at "_s + holder.Since.toQDateTime().toString(regional().shortDateFormat + u" HH:mm"_s);
    const QString head = u"The month-end run started on "_s + holder.Workstation + since +
                         u" has ended without finishing.\n\n"_s;
    return head + (takenOver ? u"This run has taken over its lock, and the contracts it had locked can be edited again."_s
                             : u"Its locks have been released, and its contracts can be edited again."_s);
}

} // namespace qb
