#pragma once
// The file database's driver: one SQLCipher connection, encrypted with the database password,
// in WAL mode, with Jet's functions and collation registered.

#include "platform/db/Driver.h"

#include <QHash>

#include <memory>

struct sqlite3;

namespace qb::db {

class WriteQueue;
class StatementCache;
class SqliteStatement;

class SqliteDriver final : public Driver {
public:
    // Opens (or, with create, makes a new) database file; see openFileDatabase for the errors.
    static std::unique_ptr<SqliteDriver> open(const QString& path, const QString& password, OpenMode mode,
                                              bool create = false);
    ~SqliteDriver() override;

    Dialect dialect() const override { return Dialect::File; }
    QString dataSource() const override { return m_path; }
    bool isOpen() const override { return m_db != nullptr; }
    void close() override;

    std::unique_ptr<Statement> prepare(const QString& sql, const QList<Variant>& params) override;
    std::int64_t execute(const QString& sql, const QList<Variant>& params) override;
    std::unique_ptr<Statement> prepareLifted(const QByteArray& key, const QList<Variant>& bound) override;
    bool executeLifted(const QByteArray& key, const QList<Variant>& bound, std::int64_t& changed) override;
    Variant lastInsertId() override;

    void begin() override;
    void commit() override;
    void rollback() override;

    QStringList primaryKey(const QString& table) override;
    bool hasRowId() const override { return true; }
    QString quoteName(const QString& name) const override;

    sqlite3* handle() const { return m_db; }

    // Prepared statements kept by their text (see StatementCache.h); cleared by DDL run here.
    // A schema change made around this driver (on its handle) must clear it.
    void clearStatementCache();
    const StatementCache& statementCache() const;

    // The SQLCipher version the process loaded ("3.4.1"); empty when it is not SQLCipher.
    static QString cipherVersion(sqlite3* db);
    // Sets the key and pins the encryption settings; before the first read of a file.
    static void applyKey(sqlite3* db, const QString& password);

private:
    SqliteDriver(sqlite3* db, const QString& path);
    sqlite3* requireDb() const;
    static int onBusy(void* driver, int attempt);
    static bool textEncodingIsUtf8(sqlite3* db);
    // The statement for a single cacheable text, kept or newly prepared, its parameters and
    // lifted literals bound; null when the text is not cacheable (or holds several statements).
    QStringList readPrimaryKey(const QString& table);
    std::unique_ptr<SqliteStatement> cachedStatement(const QByteArray& text, const QList<Variant>& params);
    // The same for a text whose values are lifted already.
    std::unique_ptr<SqliteStatement> keptStatement(QByteArray key, const QList<Variant>& bound);
    std::int64_t run(SqliteStatement& statement);

    sqlite3* m_db;
    QString m_path;
    std::unique_ptr<WriteQueue> m_queue;
    std::shared_ptr<StatementCache> m_cache;
    QHash<QString, QStringList> m_primaryKeys;   // by case-folded table name
    bool m_utf8Text = false;
};

// Raises the connection's last error as the ADO error the system expects.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& context = QString());

} // namespace qb::db
