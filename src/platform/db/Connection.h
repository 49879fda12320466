#pragma once
// A connection to the company database: the encrypted file database (SQLCipher), or SQL Server
// through a driver. On the file database every statement is Jet SQL and is translated to SQLite
// (DML by the Jet dialect, DDL by JetDdl); on SQL Server statement text goes to the driver as is.

#include "platform/db/DbError.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace qb::db {

class Driver;
class StatementRoad;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::unique_ptr<Driver> driver);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Dialect dialect() const;
    bool isOpen() const;
    // An open transaction is rolled back.
    void close();
    // The database file's path (or SQL Server's data source).
    QString path() const;

    // Runs a statement; the number of records affected (0 for DDL).
    std::int32_t execute(const QString& sql, const QList<Variant>& params = {});
    RecordsetPtr openRecordset(const QString& sql, CursorType cursor = CursorType::ForwardOnly,
                               LockType lock = LockType::ReadOnly, const QList<Variant>& params = {});

    // The driver's own SQL, untranslated: for the schema code and tests.
    std::int32_t executeNative(const QString& sql, const QList<Variant>& params = {});
    RecordsetPtr openNativeRecordset(const QString& sql, const QList<Variant>& params = {});

    // The SQLite text the file database runs for a Jet statement (DDL that becomes several
    // statements gives them joined with ";\n").
    static QString translate(const QString& jetSql);
    static QStringList translateStatements(const QString& jetSql);

    // Nesting depth of the open transaction guards; 0 when none is open.
    int transactionDepth() const;

    Driver& driver();
    // The file database's road for statements that differ only in their values: for tests and
    // benchmarks.
    const StatementRoad& statementRoad() const { return *m_road; }

private:
    friend class TransactionGuard;
    void beginGuard();
    void commitGuard();
    void abandonGuard();
    void requireOpen() const;

    std::unique_ptr<Driver> m_driver;
    // The file database's road for statements that differ only in their values (StatementRoad.h).
    std::unique_ptr<StatementRoad> m_road;
    int m_depth = 0;
    bool m_rollbackOnly = false;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// A transaction that rolls back in its destructor unless committed. Guards nest: an inner guard
// joins the outer transaction, and an inner guard that ends uncommitted makes the outer commit
// fail and roll everything back. On the file database the write lock is taken at the start, so a
// check made inside the guard still holds when its write runs.
class TransactionGuard {
public:
    explicit TransactionGuard(Connection& connection);
    explicit TransactionGuard(const ConnectionPtr& connection) : TransactionGuard(*connection) {}
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

// Opens an existing file database. Errors: a missing file or one held exclusively by another
// connection 0x80004005; a wrong (or missing) password 0x80040E4D; a file that is not a database
// 0x80004005. An Exclusive open holds the file until closed and refuses when anyone has it open.
ConnectionPtr openFileDatabase(const QString& path, const QString& password, OpenMode mode = OpenMode::Shared);
// Creates a new, empty file database (an existing file is refused) and opens it.
ConnectionPtr createFileDatabase(const QString& path, const QString& password);
ConnectionPtr openDriverConnection(std::unique_ptr<Driver> driver);

// Copies a whole file database with SQLite's backup API; the target (with its -wal and -shm
// files) is replaced. Both files use the same password.
void copyDatabase(const QString& from, const QString& to, const QString& password);
// Deletes a database file with its -wal, -shm and -turn files.
void removeDatabaseFiles(const QString& path);

} // namespace qb::db
