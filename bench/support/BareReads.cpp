#include "support/BareReads.h"

#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "support/BareReplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qb::bench {

sqlite3* openBareReader(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const QByteArray key = Password.toUtf8();
    sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    for (const char* pragma : {"PRAGMA cipher = 'aes-256-cbc'", "PRAGMA cipher_page_size = 1024", "PRAGMA kdf_iter = 64000",
                               "PRAGMA cipher_use_hmac = ON", "PRAGMA cache_size = -65536"})
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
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

std::int64_t readAll(sqlite3_stmt* st)
{
    std::int64_t seen = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(st);
        for (int i = 0; i < columns; ++i)
            if (sqlite3_column_type(st, i) == SQLITE_TEXT)
                seen += sqlite3_column_bytes(st, i);
            else
                seen += sqlite3_column_int64(st, i);
    }
    sqlite3_reset(st);
    return seen;
}

std::int64_t readEach(sqlite3* db, const QStringList& queries)
{
    std::int64_t seen = 0;
    for (const QString& q : queries) {
        sqlite3_stmt* st = prepare(db, q);
        seen += readAll(st);
        sqlite3_finalize(st);
    }
    return seen;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace qb::bench
