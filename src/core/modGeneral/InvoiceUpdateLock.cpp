#include "core/modGeneral/InvoiceUpdateLock.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::int64_t minuteNumber(const DateTime& at)
{
    const QDateTime dt = at.toQDateTime();
    const std::int64_t days = DateTime::epoch().daysTo(dt.date());
    const QTime t = dt.time();
    return days * 24 * 60 + t.hour() * 60 + t.minute();
}

QString thisWorkstation()
{
    return WorkstationComputerName().isEmpty() ? GetWorkstationName() : WorkstationComputerName();
}

// Whether the row's holder is a process of this machine that has ended. The file database lies
// on this machine, so there every holder is one of its processes; on SQL Server only a holder
// recorded under this workstation's name can be looked at. A row without a holder (written by an
// older program) is left to its age.
bool holderHasEnded(db::Recordset& row, const QString& here)
{
    const Variant process = row.value(u"HolderProcess"_s);
    if (process.isNull() || process.toInt64() <= 0)
        return false;
    if (SqlServerMode() == 1) {
        const Variant name = row.value(u"HolderName"_s);
        if (name.isNull() || name.toString().compare(here, Qt::CaseInsensitive) != 0)
            return false;
    }
    const Variant mark = row.value(u"HolderMark"_s);
    return !process::processRunning(process.toInt64(), mark.isNull() ? QString() : mark.toString());
}

// This process's own start mark, read once: it does not change while the process runs.
const QString& ownStartMark(std::int64_t self)
{
    static const QString mark = process::processStartMark(self);
    return mark;
}

// The lock's own commits on the file database are not flushed to disk one by one: after a power
// cut every holder's process is gone, so a lock row that comes back is taken over at once, and
// the sale's commit between them, which is flushed, carries the lock's row with it. The setting
// is the connection's, so it is changed only outside a transaction and put back after.
class UnflushedLockCommits {
public:
    explicit UnflushedLockCommits(db::Connection& connection) : m_connection(connection)
    {
        if (connection.dialect() != db::Dialect::File || connection.transactionDepth() != 0)
            return;
        const db::RecordsetPtr rs = connection.openNativeRecordset(u"PRAGMA synchronous"_s);
        m_was = rs->eof() ? 0 : rs->field(0).value().toInt32();
        rs->close();
        if (m_was <= 1)
            return;   // already unflushed, or off
        set(1);
        m_changed = true;
    }
    ~UnflushedLockCommits()
    {
        if (!m_changed)
            return;
        try {
            set(m_was);
        } catch (...) {
            // A connection that can no longer run a statement has nothing left to flush.
        }
    }
    UnflushedLockCommits(const UnflushedLockCommits&) = delete;
    UnflushedLockCommits& operator=(const UnflushedLockCommits&) = delete;

private:
    // Run as a query: a statement run as a script would empty the connection's prepared statements.
    void set(int level) { m_connection.openNativeRecordset(u"PRAGMA synchronous = "_s + QString::number(level))->close(); }

    db::Connection& m_connection;
    int m_was = 0;
    bool m_changed = false;
};

} // namespace

std::int64_t MinutesBetween(const DateTime& from, const DateTime& to)
{
    return minuteNumber(to) - minuteNumber(from);
}

bool InvoiceLockIsAbandoned(const DateTime& timeLog, const DateTime& now)
{
    return MinutesBetween(timeLog, now) > 1;
}

std::int32_t LockInvoiceUpdate(std::int32_t userId)
{
    // The test for a free lock and the insert hold the database's write lock together.
    // On the file database the guard takes the write lock at its start; SQL Server reads under
    // read-committed, so there the read holds a range lock on the table until the commit.
    const UnflushedLockCommits unflushed(*CompanyConnection());
    db::TransactionGuard guard(*CompanyConnection());
    QString sql = u"SELECT * FROM InvoiceUpdateLocked"_s;
    if (SqlServerMode() == 1)
        sql += u" WITH (UPDLOCK, HOLDLOCK)"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    const bool recordsHolder = rs->fieldIndex(u"HolderProcess"_s) >= 0;
    const QString here = recordsHolder ? thisWorkstation() : QString();
    std::optional<std::int32_t> holder;
    Variant timeLog;
    QList<std::int32_t> ended;
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t rowUser = rs->value(u"UserId"_s).toInt32();
        if (recordsHolder && holderHasEnded(*rs, here)) {
            ended << rowUser;
            continue;
        }
        if (!holder) {
            holder = rowUser;
            timeLog = rs->value(u"TimeLog"_s);
        }
    }
    rs->close();
    // A sale killed inside the lock leaves its row: its holder's process is gone, so the lock is
    // taken over at once rather than after its minute.
    for (const std::int32_t user : ended)
        UnlockInvoiceUpdate(user);
    if (!holder) {
        if (recordsHolder) {
            const std::int64_t self = QCoreApplication::applicationPid();
            ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog, HolderName, "_s
                              u"HolderProcess, HolderMark) VALUES (?, ?, ?, ?, ?, ?)"_s,
                              {Variant(userId), Variant(true), Variant(clock::now()), Variant(here),
                               Variant(static_cast<std::int32_t>(self)), Variant(ownStartMark(self))});
        } else {
            ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog) VALUES (?, ?, ?)"_s,
                              {Variant(userId), Variant(true), Variant(clock::now())});
        }
        guard.commit();
        return -1;
    }
    // A row without a time cannot age; it stays until its holder signs in again.
    if (!timeLog.isNull() && InvoiceLockIsAbandoned(timeLog.toDate(), clock::now()))
        UnlockInvoiceUpdate(*holder);
    guard.commit();
    return *holder;
}

void UnlockInvoiceUpdate(std::int32_t userId)
{
    const UnflushedLockCommits unflushed(*CompanyConnection());
    ExecuteCompanySql(u"DELETE * FROM InvoiceUpdateLocked WHERE UserId = "_s + QString::number(userId));
}

void ClearStaleInvoiceLock()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TimeLog FROM InvoiceUpdateLocked"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    bool stale = false;
    if (!rs->eof()) {
        const Variant timeLog = rs->value(u"TimeLog"_s);
        stale = !timeLog.isNull() && InvoiceLockIsAbandoned(timeLog.toDate(), clock::now());
    }
    rs->close();
    if (stale)
        ExecuteCompanySql(u"DELETE * FROM InvoiceUpdateLocked"_s);
}

std::int32_t LockInvoiceUpdateWithRetries(std::int32_t userId)
{
    std::int32_t result = LockInvoiceUpdate(userId);
    for (int attempt = 0; attempt < InvoiceLockRetries && result != -1; ++attempt)
        result = LockInvoiceUpdate(userId);
    return result;
}

} // namespace qb
