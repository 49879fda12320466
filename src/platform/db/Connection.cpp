#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/Driver.h"
#include "platform/db/JetDdl.h"
#include "platform/db/JetDialect.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/StatementRoad.h"

#include <QFile>

#include <sqlcipher/sqlite3.h>

#include <limits>

namespace qb::db {

namespace {
std::int32_t clampCount(std::int64_t n)
{
    return n > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                         : static_cast<std::int32_t>(n);
}
} // namespace

Connection::Connection(std::unique_ptr<Driver> driver)
    : m_driver(std::move(driver)), m_road(std::make_unique<StatementRoad>())
{
}

Connection::~Connection()
{
    if (m_driver)
        m_driver->close();
}

Dialect Connection::dialect() const { return m_driver->dialect(); }

bool Connection::isOpen() const { return m_driver && m_driver->isOpen(); }

void Connection::close()
{
    if (!m_driver)
        return;
    if (m_depth > 0 && m_driver->isOpen()) {
        try {
            m_driver->rollback();
        } catch (const Error&) {
        }
    }
    m_depth = 0;
    m_rollbackOnly = false;
    m_driver->close();
}

QString Connection::path() const { return m_driver->dataSource(); }

Driver& Connection::driver() { return *m_driver; }

int Connection::transactionDepth() const { return m_depth; }

void Connection::requireOpen() const
{
    if (!isOpen())
        throw objectClosed();
}

QStringList Connection::translateStatements(const QString& jetSql)
{
    if (jetddl::isDdl(jetSql))
        return jetddl::toSqlite(jetSql);
    return {jet::toSqlite(jetSql)};
}

QString Connection::translate(const QString& jetSql) { return translateStatements(jetSql).join(QStringLiteral(";\n")); }

std::int32_t Connection::execute(const QString& sql, const QList<Variant>& params)
{
    requireOpen();
    if (dialect() != Dialect::File)
        return clampCount(m_driver->execute(sql, params));
    if (StatementRoad::Shape* shape = m_road->lift(sql, params)) {
        std::int64_t changed = 0;
        if (m_driver->executeLifted(shape->sqlKey, m_road->bound(), changed))
            return clampCount(changed);
        shape->liftable = false;   // its lifted text does not prepare: today's road from now on
    }
    if (jetddl::needsTableRebuild(sql)) {
        jetddl::rebuildTable(*this, sql);
        return 0;
    }
    const QStringList statements = translateStatements(sql);
    std::int64_t changed = 0;
    for (const QString& s : statements)
        changed += m_driver->execute(s, statements.size() == 1 ? params : QList<Variant>());
    return clampCount(changed);
}

RecordsetPtr Connection::openRecordset(const QString& sql, CursorType cursor, LockType lock, const QList<Variant>& params)
{
    requireOpen();
    QString native = sql;
    if (dialect() == Dialect::File) {
        if (StatementRoad::Shape* shape = m_road->lift(sql, params)) {
            // The recordset keeps the lifted text and its values, to run it again for moveFirst.
            if (auto statement = m_driver->prepareLifted(shape->sqlKey, m_road->bound()))
                return std::make_shared<Recordset>(shared_from_this(), std::move(statement), cursor, lock,
                                                   shape->sqlText, m_road->bound());
            shape->liftable = false;
        }
        const QStringList statements = translateStatements(sql);
        if (statements.size() != 1)
            throw dbError(err::AdoSyntax, QStringLiteral("A recordset is opened on a single statement."));
        native = statements.front();
    }
    auto statement = m_driver->prepare(native, params);
    return std::make_shared<Recordset>(shared_from_this(), std::move(statement), cursor, lock, native, params);
}

std::int32_t Connection::executeNative(const QString& sql, const QList<Variant>& params)
{
    requireOpen();
    return clampCount(m_driver->execute(sql, params));
}

RecordsetPtr Connection::openNativeRecordset(const QString& sql, const QList<Variant>& params)
{
    requireOpen();
    auto statement = m_driver->prepare(sql, params);
    return std::make_shared<Recordset>(shared_from_this(), std::move(statement), CursorType::Static,
                                       LockType::ReadOnly, sql, params);
}

void Connection::beginGuard()
{
    requireOpen();
    if (m_depth == 0) {
        m_driver->begin();
        m_rollbackOnly = false;
    }
    ++m_depth;
}

void Connection::commitGuard()
{
    if (m_depth == 0)
        return;
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    m_depth = 0;
    if (m_rollbackOnly) {
        m_rollbackOnly = false;
        m_driver->rollback();
        throw dbError(err::AdoFail, QStringLiteral("The transaction was rolled back because a part of it failed."));
    }
    try {
        m_driver->commit();
    } catch (...) {
        try {
            m_driver->rollback();
        } catch (const Error&) {
        }
        throw;
    }
}

void Connection::abandonGuard()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true;   // the outer guard's commit rolls the whole back
        return;
    }
    m_rollbackOnly = false;
    if (m_driver->isOpen())
        m_driver->rollback();
}

TransactionGuard::TransactionGuard(Connection& connection) : m_connection(connection) { m_connection.beginGuard(); }

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    try {
        m_connection.abandonGuard();
    } catch (const Error&) {
        // A destructor must not throw; the database rolls back an unfinished transaction itself.
    }
}

void TransactionGuard::commit()
{
    if (m_done)
        return;
    m_done = true;
    m_connection.commitGuard();
}

ConnectionPtr openFileDatabase(const QString& path, const QString& password, OpenMode mode)
{
    return std::make_shared<Connection>(SqliteDriver::open(path, password, mode));
}

ConnectionPtr createFileDatabase(const QString& path, const QString& password)
{
    return std::make_shared<Connection>(SqliteDriver::open(path, password, OpenMode::Shared, true));
}

ConnectionPtr openDriverConnection(std::unique_ptr<Driver> driver)
{
    return std::make_shared<Connection>(std::move(driver));
}

void removeDatabaseFiles(const QString& path)
{
    for (const QString& f :
         {path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), path + QStringLiteral("-turn"), path}) {
        if (QFile::exists(f) && !QFile::remove(f))
            throw dbError(err::AdoFail, QStringLiteral("The file '%1' could not be replaced.").arg(f));
    }
}

void copyDatabase(const QString& from, const QString& to, const QString& password)
{
    auto source = SqliteDriver::open(from, password, OpenMode::Shared);
    removeDatabaseFiles(to);
    auto target = SqliteDriver::open(to, password, OpenMode::Shared, true);
    sqlite3_backup* backup = sqlite3_backup_init(target->handle(), "main", source->handle(), "main");
    if (!backup)
        throwSqliteError(target->handle(), sqlite3_errcode(target->handle()), to);
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throwSqliteError(target->handle(), rc, to);
}

} // namespace qb::db
