/*
 * Opens a SQLCipher file without the program's connection layer and reads it through prepared
 * statements, so that a benchmark can set a run's time beside the cost of bare reads. A handle is
 * opened, keyed and given its functions first; statements are then prepared on it, stepped to the
 * end and reset, ready for another pass. Reads fold the values they touch into a sum or a hash.
 * The timing helpers take medians and relate them to the smallest size seen so far for a key. A
 * statement that cannot be prepared ends the process with status 2.
 */
#include "support/BareReads.h"

#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "support/BareReplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>

namespace qb::bench {

sqlite3* openBareReader(const QString& path)
{
    sqlite3* db = nullptr;
    // NOMUTEX leaves out SQLite's own locking, so the handle must not be used by two threads at
    // once.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The program's own cipher settings, whichever SQLCipher the build links.
    db::SqliteDriver::applyKey(db, Password);
    // A negative size counts KiB rather than pages: 65536 KiB is 64 MiB.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    // SQLite looks up function names while it compiles a statement, so this must come before the
    // first prepare.
    db::registerJetFunctions(db);
    return db;
}

sqlite3* openBareWriter(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    db::SqliteDriver::applyKey(db, Password);
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    // A lock held by another connection is retried for up to 5000 ms before SQLITE_BUSY comes
    // back.
    sqlite3_busy_timeout(db, 5000);
    db::registerJetFunctions(db);
    return db;
}

sqlite3_stmt* prepare(sqlite3* db, const QString& jet)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = db::Connection::translate(jet).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare read: %s: %s\n", sql.constData(), sqlite3_errmsg(db));
        std::exit(2);
    }
    return st;
}

sqlite3_stmt* prepareNative(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare: %s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(2);
    }
    return st;
}

void stepDone(sqlite3_stmt* st)
{
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(sqlite3_db_handle(st)));
        std::exit(2);
    }
    // Reset keeps the bound values, so a parameter not bound again holds its last one.
    sqlite3_reset(st);
}

std::int64_t readRow(sqlite3_stmt* st, int from)
{
    // Text adds its length in bytes, other types their integer value: a row of 7, 'abc' and NULL
    // gives 7 + 3 + 0 = 10.
    std::int64_t seen = 0;
    const int columns = sqlite3_column_count(st);
    for (int i = from; i < columns; ++i)
        seen += sqlite3_column_type(st, i) == SQLITE_TEXT ? sqlite3_column_bytes(st, i) : sqlite3_column_int64(st, i);
    return seen;
}

std::int64_t columnMoney(sqlite3_stmt* st, int col)
{
    // 12.34 becomes 123400; rounding rather than truncating absorbs the binary error of the
    // double. NULL reads as 0.
    return static_cast<std::int64_t>(std::llround(sqlite3_column_double(st, col) * 10000.0));
}

std::string columnKey(sqlite3_stmt* st, int col)
{
    // NULL comes back as a null pointer and gives the same empty key as an empty text.
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    std::string key = text ? text : "";
    for (char& ch : key)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return key;
}

std::int64_t readAll(sqlite3_stmt* st)
{
    std::int64_t seen = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        seen += readRow(st);
    sqlite3_reset(st);
    return seen;
}

std::uint64_t digestRows(sqlite3_stmt* st)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const unsigned char* p, int n) {
        for (int i = 0; i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
        // The closing byte marks where a value ends, so that 'ab','c' and 'a','bc' hash
        // differently. Valid UTF-8 never contains 0xff.
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    // QB_BENCH_DUMP set: every row compared is printed, to tell where two sides differ.
    static const bool dump = std::getenv("QB_BENCH_DUMP") != nullptr;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            // Numbers by value, so that 1 and 1.0 written by the two sides compare alike.
            const int type = sqlite3_column_type(st, i);
            if (dump) {
                // Asking for text may convert the value inside SQLite and leave its type
                // undefined, so the type has to be read before this.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                std::fprintf(stderr, "%s%s", i ? "|" : "\nrow ", text ? text : "NULL");
            }
            if (type == SQLITE_NULL) {
                mix(nullptr, 0);
            } else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(st, i);
                // 1 and 1.0 both become "10000"; 0.12341 and 0.12342 both become "1234", so
                // differences below the fourth decimal can vanish.
                const std::string t = std::to_string(std::llround(v * 10000.0));
                mix(reinterpret_cast<const unsigned char*>(t.data()), static_cast<int>(t.size()));
            } else {
                mix(sqlite3_column_text(st, i), sqlite3_column_bytes(st, i));
            }
        }
    sqlite3_reset(st);
    return h;
}

std::uint64_t digestFile(const QString& path, const QString& jet)
{
    sqlite3* db = openBareReader(path);
    sqlite3_stmt* st = prepare(db, jet);
    const std::uint64_t h = digestRows(st);
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return h;
}

std::string rowsDiffer(const std::string& what, std::vector<std::string> run, std::vector<std::string> least)
{
    std::sort(run.begin(), run.end());
    std::sort(least.begin(), least.end());
    if (run == least)
        return {};
    std::vector<std::string> onlyRun, onlyLeast;
    // Both lists must be sorted for this. Duplicates count: a row twice in run and once in least
    // leaves one copy in onlyRun.
    std::set_difference(run.begin(), run.end(), least.begin(), least.end(), std::back_inserter(onlyRun));
    std::set_difference(least.begin(), least.end(), run.begin(), run.end(), std::back_inserter(onlyLeast));
    const auto shown = [](const std::string& row) { return row.size() > 160 ? row.substr(0, 160) + "..." : row; };
    std::string why = "the run gives " + std::to_string(run.size()) + " " + what + ", the least " +
                      std::to_string(least.size());
    if (!onlyRun.empty())
        why += "; only the run's: " + shown(onlyRun.front());
    if (!onlyLeast.empty())
        why += "; only the least's: " + shown(onlyLeast.front());
    return why;
}

std::vector<std::string> recordRows(db::Recordset& rows, const QStringList& fields)
{
    std::vector<std::string> out;
    // An empty result returns before moveFirst, which needs a record to move to.
    if (rows.recordCount() == 0)
        return out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        QStringList row;
        for (const QString& f : fields)
            row << rows.value(f).toString();
        out.push_back(row.join(QLatin1Char('|')).toStdString());
    }
    return out;
}

PreparedReads::PreparedReads(sqlite3* db, const QStringList& queries)
{
    for (const QString& q : queries)
        m_statements.push_back(prepare(db, q));
}

PreparedReads::~PreparedReads()
{
    // The statements belong to this object but the connection does not: destroy the object before
    // closing the connection.
    for (sqlite3_stmt* st : m_statements)
        sqlite3_finalize(st);
}

std::int64_t PreparedReads::operator()() const
{
    std::int64_t seen = 0;
    for (sqlite3_stmt* st : m_statements)
        seen += readAll(st);
    return seen;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void reportGrowth(benchmark::State& state, const std::string& key, double size)
{
    struct Seen {
        double size, run, bare;
    };
    // Kept for the life of the process, so sizes of one key should be measured from the smallest
    // up.
    static std::map<std::string, Seen> smallest;
    const double run = state.counters["run_ms"];
    const double bare = state.counters["bare_ms"];
    state.counters["size"] = size;
    const auto it = smallest.find(key);
    // The first or a smaller size becomes the new base and reports no growth of its own.
    if (it == smallest.end() || size < it->second.size) {
        smallest[key] = {size, run, bare};
        return;
    }
    // From 1000 to 4000 rows is 2 doublings; a run going from 10 ms to 90 ms then grows by 9 ^
    // (1/2) = 3 per doubling. An equal size gives 0 and is left out below, since it would divide
    // by zero.
    const double doublings = std::log2(size / it->second.size);
    if (doublings <= 0)
        return;
    state.counters["growth"] = std::pow(run / std::max(it->second.run, 1e-9), 1.0 / doublings);
    state.counters["bare_growth"] = std::pow(bare / std::max(it->second.bare, 1e-9), 1.0 / doublings);
}

} // namespace qb::bench
