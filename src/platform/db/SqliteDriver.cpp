#include "platform/db/SqliteDriver.h"

#include "platform/db/DbError.h"
#include "platform/db/JetTypes.h"
#include "platform/db/NetworkShare.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/StatementCache.h"
#include "platform/db/WriteQueue.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

#include <string_view>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace qb::db {

namespace {

constexpr int kBusyTimeoutMs = 5000;
// How long an open waits for a lock before it reports the file as held by someone else.
constexpr int kOpenBusyTimeoutMs = 200;

void execOrThrow(sqlite3* db, const char* sql)
{
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    sqlite3_free(msg);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
}

QString firstText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        if (const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
            out = QString::fromUtf8(t);
    }
    sqlite3_finalize(st);
    return out;
}

void bindValue(sqlite3* db, sqlite3_stmt* st, int index, const Variant& v)
{
    int rc = SQLITE_OK;
    if (v.isNull() || v.isEmpty()) {
        rc = sqlite3_bind_null(st, index);
    } else if (const auto* b = v.get<bool>()) {
        rc = sqlite3_bind_int64(st, index, *b ? -1 : 0);
    } else if (const auto* c = v.get<Currency>()) {
        if (c->scaled() % Currency::Scale == 0)
            rc = sqlite3_bind_int64(st, index, c->scaled() / Currency::Scale);
        else
            rc = sqlite3_bind_double(st, index, c->toDouble());
    } else if (const auto* d = v.get<DateTime>()) {
        rc = sqlite3_bind_double(st, index, d->toOle());
    } else if (const auto* s = v.get<QString>()) {
        if (s->contains(QChar(u'\0')))
            throw nulCharacter();
        if (const qsizetype lone = loneSurrogateAt(*s); lone >= 0)
            throw loneSurrogate(s->at(lone), false);
        const QByteArray u = s->toUtf8();
        rc = sqlite3_bind_text(st, index, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    } else if (const auto* ba = v.get<QByteArray>()) {
        rc = sqlite3_bind_blob(st, index, ba->constData(), static_cast<int>(ba->size()), SQLITE_TRANSIENT);
    } else if (v.get<double>() || v.get<float>()) {
        rc = sqlite3_bind_double(st, index, v.toDouble());
    } else if (v.isNumberType()) {
        rc = sqlite3_bind_int64(st, index, v.toInt64());
    } else {
        throw Error::typeMismatch();
    }
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
}

void bindAll(sqlite3* db, sqlite3_stmt* st, const QList<Variant>& params)
{
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != params.size())
        throw dbError(err::AdoFail, QStringLiteral("No value given for one or more required parameters."));
    for (int i = 0; i < expected; ++i)
        bindValue(db, st, i + 1, params[i]);
}

bool onlySpace(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';')
        ++p;
    return *p == '\0';
}

// SQLite names an unaliased column of a derived table as written ("T1.CustCode"); Jet names it
// by the column alone.
QString jetColumnName(const QString& name)
{
    static const QRegularExpression qualified(
        QStringLiteral(R"re(^(?:"[^"]+"|\[[^\]]+\]|\w+)\.(?:"([^"]+)"|\[([^\]]+)\]|(\w+))$)re"));
    const QRegularExpressionMatch m = qualified.match(name);
    if (!m.hasMatch())
        return name;
    for (int part = 1; part <= 3; ++part)
        if (!m.captured(part).isEmpty())
            return m.captured(part);
    return name;
}

// Per column, for the row reads: a text column, a number read as stored (no text, no currency).
enum : std::uint8_t { TextColumn = 1, NumberColumn = 2 };

ColumnList columnsOf(sqlite3_stmt* st)
{
    auto set = std::make_shared<ColumnSet>();
    const int n = sqlite3_column_count(st);
    set->columns.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ColumnInfo c;
        c.name = jetColumnName(QString::fromUtf8(sqlite3_column_name(st, i)));
        if (const char* d = sqlite3_column_decltype(st, i))
            c.declaredType = QString::fromUtf8(d);
        if (const char* t = sqlite3_column_table_name(st, i))
            c.originTable = QString::fromUtf8(t);
        if (const char* o = sqlite3_column_origin_name(st, i))
            c.originColumn = QString::fromUtf8(o);
        const ColumnType type = typeOfDeclared(c.declaredType);
        c.type = type.type;
        c.definedSize = type.definedSize;
        set->columns.push_back(std::move(c));
    }
    set->byName = columnIndexOf(set->columns);
    set->kinds.reserve(set->columns.size());
    for (const ColumnInfo& c : set->columns)
        set->kinds.push_back(static_cast<std::uint8_t>((isTextType(c.type) ? TextColumn : 0) |
                                                       (!isTextType(c.type) && c.type != DataType::Currency ? NumberColumn : 0)));
    return set;
}

} // namespace

class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* st, ColumnList columns = nullptr)
        : m_db(db), m_st(st), m_columnList(columns ? std::move(columns) : columnsOf(st)), m_columns(m_columnList->columns),
          m_kinds(m_columnList->kinds)
    {
        m_cells.assign(m_columns.size(), nullptr);
    }
    ~SqliteStatement() override
    {
        if (m_home)
            m_home->give(m_key, {m_st, m_columnList, m_generation});
        else
            sqlite3_finalize(m_st);
    }

    // From now on the statement goes back to the cache when destroyed, not finalized.
    void keepIn(std::shared_ptr<StatementCache> home, QByteArray key, std::uint64_t generation)
    {
        m_home = std::move(home);
        m_key = std::move(key);
        m_generation = generation;
    }

    sqlite3_stmt* handle() const { return m_st; }

    // The database keeps its text in UTF-8 (as every database the system makes does): a text is
    // then lent as its bytes, without the copy SQLite makes to end it with a NUL.
    void setUtf8Text(bool utf8) { m_utf8Text = utf8; }

    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    const QHash<QString, int>* columnIndex() const override { return &m_columnList->byName; }
    std::shared_ptr<const std::vector<ColumnInfo>> sharedColumns() const override
    {
        return {m_columnList, &m_columnList->columns};
    }
    const ColumnInfo& column(int index) const override { return m_columns.at(static_cast<std::size_t>(index)); }

    bool next() override
    {
        if (m_done)
            return false;
        const int rc = sqlite3_step(m_st);
        std::fill(m_cells.begin(), m_cells.end(), nullptr);
        if (rc == SQLITE_ROW)
            return true;
        m_done = true;
        if (rc == SQLITE_DONE)
            return false;
        throwSqliteError(m_db, rc);
    }

    Variant storedValue(int index) const override
    {
        switch (sqlite3_column_type(m_st, index)) {
        case SQLITE_NULL: return Variant::null();
        case SQLITE_INTEGER: return Variant(static_cast<std::int64_t>(sqlite3_column_int64(m_st, index)));
        case SQLITE_FLOAT: return Variant(sqlite3_column_double(m_st, index));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(m_st, index));
            return Variant(QByteArray(p, sqlite3_column_bytes(m_st, index)));
        }
        default: return Variant(textAt(index));
        }
    }

    Variant value(int index) const override
    {
        const DataType type = m_columns.at(static_cast<std::size_t>(index)).type;
        if (sqlite3_column_type(m_st, index) == SQLITE_NULL)
            return Variant::null();
        if (isTextType(type))
            return Variant(textAt(index));   // SQLite's own text form of a number kept in a text column
        return fromStored(type, storedValue(index));
    }

    // The typed reads take the column's value once and read it with the value calls: each column
    // call enters and leaves the connection's mutex and checks for an allocation failure, and the
    // full load of the chart makes some four million of them. The value is "unprotected", which
    // only matters to a connection shared between threads, and ours never is (SQLITE_OPEN_NOMUTEX).
    bool isNull(int index) const override { return sqlite3_value_type(cell(index)) == SQLITE_NULL; }

    QString text(int index) const override
    {
        sqlite3_value* v = cell(index);
        const int stored = sqlite3_value_type(v);
        if (stored == SQLITE_NULL)
            return QString();
        if (stored == SQLITE_TEXT && isTextType(m_columns[static_cast<std::size_t>(index)].type))
            return textOf(v);
        return Statement::text(index);
    }

    bool utf8(int index, QByteArrayView& out) const override
    {
        sqlite3_value* v = cell(index);
        const int stored = sqlite3_value_type(v);
        if (stored == SQLITE_NULL) {
            out = QByteArrayView();
            return true;
        }
        if (stored != SQLITE_TEXT || !isTextType(m_columns[static_cast<std::size_t>(index)].type))
            return false;
        out = utf8Of(v);
        return true;
    }

    std::int64_t integer(int index) const override
    {
        sqlite3_value* v = cell(index);
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: return sqlite3_value_int64(v);
        default: return Statement::integer(index);
        }
    }

    double real(int index) const override
    {
        sqlite3_value* v = cell(index);
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return 0.0;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const DataType type = m_columns[static_cast<std::size_t>(index)].type;
            // Text reads as its text does, a currency rounded as value() rounds it.
            if (isTextType(type))
                return Statement::real(index);
            const double d = sqlite3_value_double(v);
            return type == DataType::Currency ? Currency::fromDouble(d).toDouble() : d;
        }
        default: return Statement::real(index);
        }
    }

    // Each value taken once and asked with the value calls, as the typed reads do, without a
    // virtual call, a cell kept and a type asked again per read.
    bool readRow(int first, int count, RowCell* out) const override
    {
        if (first < 0 || count < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(count) > m_columns.size())
            return false;
        if (count == 0)
            return true;
        char* base = nullptr;
        const bool inTurn = resultsInTurn(first, count, base);
        for (int i = 0; i < count; ++i) {
            const int index = first + i;
            const std::uint8_t kind = m_kinds[static_cast<std::size_t>(index)];
            RowCell& c = out[i];
            c.number = kind & NumberColumn;
            sqlite3_value* v = inTurn ? reinterpret_cast<sqlite3_value*>(base + i * m_resultStride) : cell(index);
            switch (sqlite3_value_type(v)) {
            case SQLITE_NULL:
                c.kind = RowCell::Null;
                c.integer = 0;
                c.real = 0.0;
                c.utf8 = QByteArrayView();
                break;
            case SQLITE_INTEGER:
                c.kind = RowCell::Integer;
                c.integer = sqlite3_value_int64(v);
                c.real = static_cast<double>(c.integer);
                break;
            case SQLITE_FLOAT:
                c.kind = RowCell::Real;
                c.real = sqlite3_value_double(v);
                break;
            case SQLITE_TEXT:
                if (kind & TextColumn) {
                    c.kind = RowCell::Text;
                    c.utf8 = utf8Of(v);
                    break;
                }
                c.kind = RowCell::Other;
                break;
            default:
                c.kind = RowCell::Other;
                break;
            }
        }
        return true;
    }

private:
    // SQLite gives a row's values from consecutive registers: after the first row has shown the
    // distance between two and that every one of the columns lies at it, a value is found from the
    // first one's place (the last one is checked on every row) rather than by a call per value,
    // which came to a tenth of the chart's fill.
    bool resultsInTurn(int first, int count, char*& base) const
    {
        if (count < 2)
            return false;
        base = reinterpret_cast<char*>(sqlite3_column_value(m_st, first));
        if (m_resultStride == 0) {
            const std::ptrdiff_t stride = reinterpret_cast<char*>(sqlite3_column_value(m_st, first + 1)) - base;
            bool even = stride > 0;
            for (int i = 2; even && i < static_cast<int>(m_columns.size()) - first; ++i)
                even = reinterpret_cast<char*>(sqlite3_column_value(m_st, first + i)) == base + i * stride;
            m_resultStride = even ? stride : -1;
        }
        return m_resultStride > 0 &&
               reinterpret_cast<char*>(sqlite3_column_value(m_st, first + count - 1)) == base + (count - 1) * m_resultStride;
    }

    // A column's value is taken once per row: a date is read as its Null test and its number, two
    // typed reads of one value. It stays valid until the next step.
    sqlite3_value* cell(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_cells.size())
            return sqlite3_column_value(m_st, index);
        sqlite3_value*& c = m_cells[static_cast<std::size_t>(index)];
        if (!c)
            c = sqlite3_column_value(m_st, index);
        return c;
    }

    QString textAt(int index) const { return textOf(cell(index)); }
    QString textOf(sqlite3_value* v) const
    {
        const QByteArrayView bytes = utf8Of(v);
        return bytes.data() ? QString::fromUtf8(bytes) : QString();
    }
    // A TEXT value's UTF-8 bytes, lent until the next step; a null view where SQLite has none.
    QByteArrayView utf8Of(sqlite3_value* v) const
    {
        if (m_utf8Text) {   // an empty text has no bytes to lend, but is no Null
            const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
            const int n = sqlite3_value_bytes(v);
            return QByteArrayView(p ? p : "", p ? n : 0);
        }
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return p ? QByteArrayView(p, sqlite3_value_bytes(v)) : QByteArrayView();
    }

    sqlite3* m_db;
    sqlite3_stmt* m_st;
    ColumnList m_columnList;
    const std::vector<ColumnInfo>& m_columns;
    mutable std::vector<sqlite3_value*> m_cells;
    bool m_done = false;
    bool m_utf8Text = false;
    const std::vector<std::uint8_t>& m_kinds;   // the column set's, kept with the statement
    mutable std::ptrdiff_t m_resultStride = 0;   // bytes between two values of a row; -1 when they are not
    std::shared_ptr<StatementCache> m_home;
    QByteArray m_key;
    std::uint64_t m_generation = 0;
};

void throwSqliteError(sqlite3* db, int rc, const QString& context)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw duplicateKey();
        throw dbError(err::AdoFail, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw dbError(err::AdoFail, QStringLiteral("Could not update; currently locked."));
    case SQLITE_READONLY:
        throw dbError(err::AdoFail, QStringLiteral("Cannot update. Database or object is read-only."));
    case SQLITE_NOTADB: throw notValidPassword();
    case SQLITE_CANTOPEN: throw fileNotFound(context);
    case SQLITE_ERROR:
        if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("incomplete input")) ||
            message.contains(QLatin1String("unrecognized token")))
            throw dbError(err::AdoSyntax, QStringLiteral("Syntax error in query. (%1)").arg(message));
        throw dbError(err::AdoFail, message);
    default: throw dbError(err::AdoFail, message);
    }
}

QString SqliteDriver::cipherVersion(sqlite3* db) { return firstText(db, "PRAGMA cipher_version"); }

void SqliteDriver::applyKey(sqlite3* db, const QString& password)
{
    if (password.isEmpty())
        return;
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        throwSqliteError(db, sqlite3_errcode(db));
    // Pinned so that a later SQLCipher opens the same files; 4.x knows them as compatibility 3.
    if (cipherVersion(db).startsWith(QLatin1Char('3'))) {
        execOrThrow(db, "PRAGMA cipher = 'aes-256-cbc'");
        execOrThrow(db, "PRAGMA cipher_page_size = 1024");
        execOrThrow(db, "PRAGMA kdf_iter = 64000");
        execOrThrow(db, "PRAGMA cipher_use_hmac = ON");
    } else {
        execOrThrow(db, "PRAGMA cipher_compatibility = 3");
    }
}

std::unique_ptr<SqliteDriver> SqliteDriver::open(const QString& path, const QString& password, OpenMode mode,
                                                 bool create)
{
    const QFileInfo info(path);
    if (create ? info.exists() : !info.isFile())
        throw create ? dbError(err::AdoFail, QStringLiteral("Database '%1' already exists.").arg(path))
                     : fileNotFound(path);
    // Shared use of a file on a network share can corrupt it. An exclusive connection keeps its
    // WAL index in its own memory and is safe there.
    if (mode == OpenMode::Shared)
        refuseNetworkShare(path);
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    // A connection is used by one thread at a time (the program's own); without SQLite's
    // per-call mutex reading a value costs a quarter less.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    std::unique_ptr<SqliteDriver> driver(new SqliteDriver(db, path));
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc, path);
    sqlite3_extended_result_codes(db, 1);

    if (cipherVersion(db).isEmpty())
        throw dbError(err::AdoProviderNotFound,
                      QStringLiteral("The database library loaded is not SQLCipher; the file database cannot be opened."));
    applyKey(db, password);

    sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
    if (mode == OpenMode::Exclusive)
        execOrThrow(db, "PRAGMA locking_mode = EXCLUSIVE");
    // SQLCipher accepts any key until the first read: read the schema now.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) {
        const int code = probe & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw fileInUse(path);
        if (code == SQLITE_NOTADB)
            throw notValidPassword();
        throwSqliteError(db, probe, path);
    }
    try {
        // A file this user may not write opens read-only, as Jet does; writes then fail.
        if (sqlite3_db_readonly(db, "main") != 1)
            execOrThrow(db, "PRAGMA journal_mode = WAL");
        if (mode == OpenMode::Exclusive) {
            // Take the lock now and keep it until the connection closes.
            execOrThrow(db, "BEGIN EXCLUSIVE");
            execOrThrow(db, "COMMIT");
        }
    } catch (const Error& e) {
        if (e.description().contains(QLatin1String("currently locked")))
            throw fileInUse(path);
        throw;
    }
    // Writers of one machine take the write lock in turn; a connection alone has nobody to wait for.
    driver->m_queue = std::make_unique<WriteQueue>(
        mode == OpenMode::Shared && sqlite3_db_readonly(db, "main") != 1 ? path : QString());
    sqlite3_busy_handler(db, &SqliteDriver::onBusy, driver.get());
    execOrThrow(db, "PRAGMA cache_size = -65536");
    execOrThrow(db, "PRAGMA foreign_keys = OFF");
    if (!registerJetFunctions(db))
        throwSqliteError(db, sqlite3_errcode(db));
    driver->m_utf8Text = textEncodingIsUtf8(db);
    return driver;
}

// Whether the database keeps its text in UTF-8 (SQLite's default, and every database made here).
bool SqliteDriver::textEncodingIsUtf8(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool utf8 = false;
    if (sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &st, nullptr) == SQLITE_OK && st && sqlite3_step(st) == SQLITE_ROW)
        if (const auto* e = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
            utf8 = std::string_view(e) == "UTF-8";
    sqlite3_finalize(st);
    return utf8;
}

SqliteDriver::SqliteDriver(sqlite3* db, const QString& path)
    : m_db(db), m_path(path), m_cache(std::make_shared<StatementCache>())
{
}

SqliteDriver::~SqliteDriver() { close(); }

int SqliteDriver::onBusy(void* driver, int attempt)
{
    const auto* self = static_cast<SqliteDriver*>(driver);
    return self->m_queue && self->m_queue->busy(attempt, std::chrono::milliseconds(kBusyTimeoutMs)) ? 1 : 0;
}

void SqliteDriver::close()
{
    if (!m_db)
        return;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_queue.reset();
    m_cache->close();
    m_primaryKeys.clear();
    // Statements still held by recordsets keep the handle alive until they are finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3* SqliteDriver::requireDb() const
{
    if (!m_db)
        throw objectClosed();
    return m_db;
}

std::unique_ptr<SqliteStatement> SqliteDriver::cachedStatement(const QByteArray& text, const QList<Variant>& params)
{
    requireDb();
    if (!StatementCache::isCacheable(text))
        return nullptr;
    QByteArray key;
    QList<Variant> bound;
    if (!StatementCache::liftLiterals(text, params, key, bound))
        return nullptr;
    return keptStatement(std::move(key), bound);
}

std::unique_ptr<SqliteStatement> SqliteDriver::keptStatement(QByteArray key, const QList<Variant>& bound)
{
    sqlite3* db = requireDb();
    CachedStatement kept = m_cache->take(key);
    if (kept.statement) {
        auto statement = std::make_unique<SqliteStatement>(db, kept.statement, std::move(kept.columns));
        statement->setUtf8Text(m_utf8Text);
        statement->keepIn(m_cache, std::move(key), kept.generation);
        bindAll(db, statement->handle(), bound);
        return statement;
    }
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    // A text that does not prepare with its values lifted (a value where SQLite takes no
    // parameter) runs as written, uncached, and reports its own errors there.
    if (sqlite3_prepare_v2(db, key.constData(), static_cast<int>(key.size()), &st, &tail) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        return nullptr;
    }
    auto statement = std::make_unique<SqliteStatement>(db, st);
    statement->setUtf8Text(m_utf8Text);
    if (tail && !onlySpace(tail))
        return nullptr;   // several statements: run apart, uncached
    statement->keepIn(m_cache, std::move(key), kept.generation);
    bindAll(db, st, bound);
    return statement;
}

std::unique_ptr<Statement> SqliteDriver::prepareLifted(const QByteArray& key, const QList<Variant>& bound)
{
    return keptStatement(key, bound);
}

std::unique_ptr<Statement> SqliteDriver::prepare(const QString& sql, const QList<Variant>& params)
{
    sqlite3* db = requireDb();
    const QByteArray text = sql.toUtf8();
    if (auto kept = cachedStatement(text, params))
        return kept;
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &st, &tail);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
    if (!st)
        throw dbError(err::AdoSyntax, QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', "
                                                     "'PROCEDURE', 'SELECT', or 'UPDATE'."));
    auto statement = std::make_unique<SqliteStatement>(db, st);
    statement->setUtf8Text(m_utf8Text);
    if (tail && !onlySpace(tail))
        throw dbError(err::AdoSyntax, QStringLiteral("Characters found after end of SQL statement."));
    bindAll(db, st, params);
    return statement;
}

namespace {
// A write outside a transaction takes its turn for the lock, and hands it on when done.
struct QueueTurn {
    WriteQueue* queue = nullptr;
    QueueTurn(WriteQueue* q, sqlite3* db, sqlite3_stmt* st, int timeoutMs)
    {
        if (q && sqlite3_get_autocommit(db) && !sqlite3_stmt_readonly(st)) {
            q->enter(std::chrono::milliseconds(timeoutMs));
            queue = q;
        }
    }
    ~QueueTurn()
    {
        if (queue)
            queue->leave();
    }
    QueueTurn(const QueueTurn&) = delete;
    QueueTurn& operator=(const QueueTurn&) = delete;
};
} // namespace

std::int64_t SqliteDriver::execute(const QString& sql, const QList<Variant>& params)
{
    sqlite3* db = requireDb();
    const QByteArray text = sql.toUtf8();
    if (auto kept = cachedStatement(text, params))
        return run(*kept);
    // DDL and scripts: what is cached may describe tables as they were.
    const bool schema = StatementCache::mayChangeSchema(text);
    if (schema)
        clearStatementCache();
    struct ClearAfter {
        SqliteDriver* driver;
        ~ClearAfter()
        {
            if (driver)
                driver->clearStatementCache();
        }
    } clearAfter{schema ? this : nullptr};
    const char* p = text.constData();
    std::int64_t changed = 0;
    bool first = true;
    // Several statements run one after another (the schema code's scripts); parameters bind to
    // a single statement only.
    while (p && !onlySpace(p)) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, p, -1, &st, &tail);
        if (rc != SQLITE_OK)
            throwSqliteError(db, rc);
        if (!st)
            break;
        SqliteStatement guard(db, st);
        if (first && !(tail && !onlySpace(tail)))
            bindAll(db, st, params);
        else if (!params.isEmpty())
            throw dbError(err::AdoFail, QStringLiteral("Parameters are bound to a single statement only."));
        QueueTurn turn(m_queue.get(), db, st, kBusyTimeoutMs);
        const int before = sqlite3_total_changes(db);
        while (guard.next()) {
        }
        if (sqlite3_total_changes(db) != before)
            changed += sqlite3_changes(db);
        p = tail;
        first = false;
    }
    return changed;
}

std::int64_t SqliteDriver::run(SqliteStatement& statement)
{
    sqlite3* db = requireDb();
    QueueTurn turn(m_queue.get(), db, statement.handle(), kBusyTimeoutMs);
    const int before = sqlite3_total_changes(db);
    while (statement.next()) {
    }
    return sqlite3_total_changes(db) != before ? sqlite3_changes(db) : 0;
}

bool SqliteDriver::executeLifted(const QByteArray& key, const QList<Variant>& bound, std::int64_t& changed)
{
    auto kept = keptStatement(key, bound);
    if (!kept)
        return false;
    changed = run(*kept);
    return true;
}

void SqliteDriver::clearStatementCache()
{
    m_cache->clear();
    m_primaryKeys.clear();
}

const StatementCache& SqliteDriver::statementCache() const { return *m_cache; }

Variant SqliteDriver::lastInsertId()
{
    return Variant(static_cast<std::int64_t>(sqlite3_last_insert_rowid(requireDb())));
}

void SqliteDriver::begin()
{
    sqlite3* db = requireDb();
    if (m_queue)
        m_queue->enter(std::chrono::milliseconds(kBusyTimeoutMs));
    try {
        execOrThrow(db, "BEGIN IMMEDIATE");
    } catch (...) {
        if (m_queue)
            m_queue->leave();
        throw;
    }
}

void SqliteDriver::commit()
{
    sqlite3* db = requireDb();
    execOrThrow(db, "COMMIT");
    if (m_queue)
        m_queue->leave();
}

void SqliteDriver::rollback()
{
    sqlite3* db = requireDb();
    if (!sqlite3_get_autocommit(db))
        execOrThrow(db, "ROLLBACK");
    if (m_queue)
        m_queue->leave();
}

QStringList SqliteDriver::primaryKey(const QString& table)
{
    // Asked on every updatable recordset's open; kept until the schema changes.
    const QString folded = table.toCaseFolded();
    if (const auto found = m_primaryKeys.constFind(folded); found != m_primaryKeys.constEnd())
        return *found;
    QStringList keys = readPrimaryKey(table);
    m_primaryKeys.insert(folded, keys);
    return keys;
}

QStringList SqliteDriver::readPrimaryKey(const QString& table)
{
    auto st = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)), {});
    QList<std::pair<int, QString>> keys;
    while (st->next()) {
        const int pk = st->storedValue(5).toInt32();
        if (pk > 0)
            keys.append({pk, st->storedValue(1).toString()});
    }
    std::sort(keys.begin(), keys.end());
    QStringList out;
    for (const auto& k : keys)
        out.append(k.second);
    return out;
}

QString SqliteDriver::quoteName(const QString& name) const
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace qb::db
