/*
 * Finds the rows a run wrote to a company file and writes them again with bare prepared
 * statements, to measure the least those writes cost. Hooks on the company connection log which
 * committed transaction touched which row while writeLog is set. The worked file is then compared
 * with its base, and each new or changed row becomes one statement tagged with a transaction from
 * that log. Replay sorts the statements by that number and commits them group by group on a fresh
 * copy. The copies of the first timed turn are compared with the logged rows before the figures
 * are accepted.
 */
#include "support/BareReplay.h"

#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "support/BareReads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

using namespace Qt::StringLiterals;

namespace qb::bench {

const QString Password = u"bench"_s;

// A fresh copy of the company to work on.
sqlite3* openBare(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    db::SqliteDriver::applyKey(db, Password);
    for (const char* pragma : {"PRAGMA cache_size = -65536", "PRAGMA journal_mode = WAL"})
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    // The tables' text columns and indexes use the connection's collation.
    db::registerJetFunctions(db);
    return db;
}

// A bare statement that fails ends the benchmark: a table left out of the comparison or a row
// not replayed would make the bare side look cheaper than it is.
[[noreturn]] void bareFailure(sqlite3* db, const std::string& what)
{
    std::fprintf(stderr, "bare replay: %s: %s\n", what.c_str(), sqlite3_errmsg(db));
    std::exit(2);
}

// Null turns logging off: openCompany then installs no hooks, and hooks already installed do
// nothing.
WriteLog* writeLog = nullptr;

void onRowWritten(void*, int, const char* database, const char* table, sqlite3_int64 rowid)
{
    // SQLite calls this for inserts, updates and deletes alike. Changes to temporary or attached
    // databases are passed over; a row changed twice is entered twice until the commit.
    if (writeLog && std::string_view(database) == "main")
        writeLog->open.emplace_back(table, rowid);
}

int onCommit(void*)
{
    if (!writeLog)
        return 0;
    // unique drops only neighbouring repeats, so the rows are sorted first. The count stored below
    // is then of distinct rows, which transactionOf compares to pick the smallest transaction.
    std::sort(writeLog->open.begin(), writeLog->open.end());
    writeLog->open.erase(std::unique(writeLog->open.begin(), writeLog->open.end()), writeLog->open.end());
    // A transaction's number is its position in rowsOf. If commits 0 and 1 wrote 200 rows and 3
    // rows and both touched one row, that row lists 0 and 1, and transactionOf picks 1.
    const int t = static_cast<int>(writeLog->rowsOf.size());
    writeLog->rowsOf.push_back(writeLog->open.size());
    for (const auto& row : writeLog->open)
        writeLog->transactionsOf[row].push_back(t);
    writeLog->open.clear();
    // Zero lets the commit go ahead; any other value would make SQLite roll it back.
    return 0;
}

void onRollback(void*)
{
    // Rows of a transaction rolled back must not be counted with the next one that commits.
    if (writeLog)
        writeLog->open.clear();
}

// The cast is to a reference, so a connection on another kind of driver throws std::bad_cast
// instead of giving null.
sqlite3* companyHandle() { return dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle(); }

// The pages a connection wrote to the file (its write-ahead log): what its commits wait on.
int pagesWritten(sqlite3* db)
{
    int pages = 0;
    int highest = 0;
    // The last argument leaves the counter running, so the figure covers everything since the
    // connection was opened.
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &pages, &highest, 0);
    return pages;
}

void openCompany(const QString& path)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    // The hooks carry no context pointer and find the log through the global, so writeLog has to
    // be set before the company is opened.
    if (writeLog) {
        sqlite3* db = companyHandle();
        sqlite3_update_hook(db, onRowWritten, nullptr);
        sqlite3_commit_hook(db, onCommit, nullptr);
        sqlite3_rollback_hook(db, onRollback, nullptr);
    }
}


std::vector<std::string> tableNames(sqlite3* db)
{
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    // Unqualified, sqlite_master is that of the main file, so the list holds the worked copy's
    // tables even with the base attached.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

// The rows a run wrote: those of the worked copy that the company lacks or holds otherwise.
std::vector<Write> writtenRowsAgainst(const QString& worked, const QString& base, const WriteLog& log)
{
    sqlite3* db = openBare(worked);
    const std::string attach = "ATTACH DATABASE '" + base.toStdString() + "' AS t KEY '" +
                               Password.toStdString() + "'";
    // An attached file takes the engine's default settings, not the main file's: on SQLCipher 4
    // the program's (3.x) ones are made the default first.
    if (!db::SqliteDriver::cipherVersion(db).startsWith(u'3'))
        sqlite3_exec(db, "PRAGMA cipher_default_compatibility = 3", nullptr, nullptr, nullptr);
    sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
    std::vector<Write> out;
    for (const std::string& table : tableNames(db)) {
        const std::string q = "\"" + table + "\"";
        // The second column tells whether the base has the row id. An unchanged row gives the same
        // id, 1 and values on both sides, and EXCEPT removes it. Row 5 changed from 10 to 12
        // remains as (5, 1, 12) and becomes an update; row 9, new in the worked copy, remains as
        // (9, 0, ...) and becomes an insert. A row present only in the base gives nothing.
        const std::string sql = "SELECT m.rowid, (SELECT COUNT(*) FROM t." + q + " o WHERE o.rowid = m.rowid), m.* FROM main." +
                                q + " m EXCEPT SELECT o.rowid, 1, o.* FROM t." + q + " o";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            bareFailure(db, "comparing " + table);
        // The row id and the count come before the table's own columns: column i of the table is i
        // + 2 in st but i in before.
        const int columns = sqlite3_column_count(st) - 2;
        std::vector<std::string> names;
        std::string list;
        std::string marks;
        for (int i = 0; i < columns; ++i) {
            names.push_back("\"" + std::string(sqlite3_column_name(st, i + 2)) + "\"");
            list += (i ? ", " : "") + names.back();
            marks += i ? ", ?" : "?";
        }
        // An updated row sets only the columns that changed, as the least write of it would.
        sqlite3_stmt* before = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM t." + q + " WHERE rowid = ?").c_str(), -1, &before, nullptr) !=
            SQLITE_OK)
            bareFailure(db, "reading " + table);
        // The text is fetched before its length, because sqlite3_column_bytes gives the size of
        // the form the value was last converted to. NULL gives an empty string; its type is kept
        // beside it.
        const auto text = [](sqlite3_stmt* s, int i) {
            const unsigned char* v = sqlite3_column_text(s, i);
            return std::string(v ? reinterpret_cast<const char*>(v) : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            Write w;
            const sqlite3_int64 rowid = sqlite3_column_int64(st, 0);
            // A row the log does not know gets -1, which sorts ahead of the run's transactions in
            // replay.
            w.transaction = log.transactionOf(table, rowid);
            const bool updated = sqlite3_column_int(st, 1) > 0;
            if (updated) {
                sqlite3_bind_int64(before, 1, rowid);
                if (sqlite3_step(before) != SQLITE_ROW)
                    bareFailure(db, "reading " + table);
            }
            std::string sets;
            for (int i = 0; i < columns; ++i) {
                const int type = sqlite3_column_type(st, i + 2);
                if (updated) {
                    // Types are compared first, so 1 and 1.0 count as a change. Floats are
                    // compared as doubles, since their text form may round two different values to
                    // the same digits.
                    const bool same = type == sqlite3_column_type(before, i) &&
                                      (type == SQLITE_FLOAT ? sqlite3_column_double(st, i + 2) == sqlite3_column_double(before, i)
                                                            : text(st, i + 2) == text(before, i));
                    if (same)
                        continue;
                    sets += (sets.empty() ? "" : ", ") + names[static_cast<std::size_t>(i)] + " = ?";
                }
                w.types.push_back(type);
                w.text.push_back(text(st, i + 2));
            }
            if (updated) {
                // Needed even when the row is skipped: SQLite refuses to bind to a statement that
                // has been stepped and not reset.
                sqlite3_reset(before);
                if (sets.empty())
                    continue;
            }
            // The row id is the last parameter in both forms, as in UPDATE "T" SET "A" = ? WHERE
            // rowid = ? or INSERT INTO "T" ("A", "B", rowid) VALUES (?, ?, ?). It is appended last
            // to the values to match, and groupedUpdates relies on both that place and the exact
            // ending of the update.
            w.sql = updated ? "UPDATE " + q + " SET " + sets + " WHERE rowid = ?"
                            : "INSERT INTO " + q + " (" + list + ", rowid) VALUES (" + marks + ", ?)";
            w.types.push_back(SQLITE_INTEGER);
            w.text.push_back(std::to_string(rowid));
            out.push_back(std::move(w));
        }
        sqlite3_finalize(before);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}


void bind(sqlite3_stmt* st, const Write& w)
{
    for (std::size_t i = 0; i < w.types.size(); ++i) {
        // SQLite numbers parameters from 1, the vectors from 0.
        const int at = static_cast<int>(i) + 1;
        switch (w.types[i]) {
        case SQLITE_NULL: sqlite3_bind_null(st, at); break;
        case SQLITE_INTEGER: sqlite3_bind_int64(st, at, std::stoll(w.text[i])); break;
        case SQLITE_FLOAT: sqlite3_bind_double(st, at, std::stod(w.text[i])); break;
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the Write need not outlive the
        // binding.
        default: sqlite3_bind_text(st, at, w.text[i].c_str(), -1, SQLITE_TRANSIENT); break;
        }
    }
}


// The rows replayed, the statements prepared once each, each row in the transaction of the run
// that wrote it (in the run's order).
// A transaction's writes with the updates that set the same columns to the same values made one
// update of all their rows: its statement names them by their row ids.
std::vector<Write> groupedUpdates(std::vector<Write>::const_iterator first, std::vector<Write>::const_iterator last)
{
    static const std::string byRow = " WHERE rowid = ?";
    std::vector<Write> out;
    std::map<std::string, std::size_t> groups;   // statement and values, rowid apart: its write in out
    std::map<std::size_t, std::vector<std::string>> rowids;
    for (auto w = first; w != last; ++w) {
        // Inserts pass through unchanged and keep their place among the writes.
        if (w->sql.rfind("UPDATE ", 0) != 0) {
            out.push_back(*w);
            continue;
        }
        std::string key = w->sql;
        // The loop stops short of the last value, the row id. The type is part of the key so that
        // the integer 1 and the text '1' stay in separate groups.
        for (std::size_t i = 0; i + 1 < w->text.size(); ++i)
            key += '\x1f' + std::to_string(w->types[i]) + ':' + w->text[i];
        const auto [it, added] = groups.emplace(key, out.size());
        // The first update of a group stands for all of it, at its own place in the order. Its row
        // id value is dropped here because the ids go into the statement's text below, leaving
        // only the SET values to bind.
        if (added) {
            out.push_back(*w);
            out.back().types.pop_back();
            out.back().text.pop_back();
        }
        rowids[it->second].push_back(w->text.back());
    }
    // Updates of rows 4, 9 and 12 that set the same values end as one statement with WHERE rowid
    // IN (4,9,12). The ids are decimal integers, so they can be joined into the SQL without
    // quoting. A group of one is rewritten too, as its row id value is already gone.
    for (auto& [at, ids] : rowids) {
        std::string list;
        for (const std::string& id : ids)
            list += (list.empty() ? "" : ",") + id;
        std::string& sql = out[at].sql;
        sql.replace(sql.size() - byRow.size(), byRow.size(), " WHERE rowid IN (" + list + ")");
    }
    return out;
}

BareResult replay(const QString& path, std::vector<Write> writes, bool groupUpdates)
{
    // Being stable, the sort keeps the order in which the comparison found the rows within each
    // transaction.
    std::stable_sort(writes.begin(), writes.end(),
                     [](const Write& a, const Write& b) { return a.transaction < b.transaction; });
    sqlite3* db = openBare(path);
    // Reading the schema here keeps the key derivation and the loading of the schema out of the
    // timed part.
    sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::map<std::string, sqlite3_stmt*> prepared;
    BareResult r;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < writes.size();) {
        // Finds the stretch of equal transaction numbers: 0, 0, 1, 3, 3 gives the index ranges [0,
        // 2), [2, 3) and [3, 5), each committed on its own.
        std::size_t end = i;
        while (end < writes.size() && writes[end].transaction == writes[i].transaction)
            ++end;
        const auto first = writes.cbegin() + static_cast<std::ptrdiff_t>(i);
        const auto last = writes.cbegin() + static_cast<std::ptrdiff_t>(end);
        const std::vector<Write> grouped = groupUpdates ? groupedUpdates(first, last) : std::vector<Write>();
        // IMMEDIATE takes the write lock at the start rather than at the first write.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (auto w = groupUpdates ? grouped.begin() : first; w != (groupUpdates ? grouped.end() : last); ++w) {
            // The reference points into the map: a new statement text gives a null entry, which
            // the prepare below fills for later rows. Preparing falls within the timed part.
            // Grouped updates with different row id lists are different texts and are prepared
            // separately.
            sqlite3_stmt*& st = prepared[w->sql];
            if (!st && sqlite3_prepare_v2(db, w->sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
                bareFailure(db, w->sql);
            bind(st, *w);
            if (sqlite3_step(st) != SQLITE_DONE)
                bareFailure(db, w->sql);
            sqlite3_reset(st);
            ++r.statements;
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ++r.transactions;
        i = end;
    }
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The page counter belongs to the connection and must be read before it closes. The clock has
    // stopped by now, so finalizing and closing are not in the time.
    r.pages = pagesWritten(db);
    for (auto& [sql, st] : prepared)
        sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}

// Each written row as one text: its table and columns (the statement) and its values with their
// types, the row id among them; which transaction wrote it is left out.
std::vector<std::string> rowTexts(const std::vector<Write>& writes)
{
    std::vector<std::string> out;
    out.reserve(writes.size());
    for (const Write& w : writes) {
        std::string row = w.sql;
        for (std::size_t i = 0; i < w.text.size(); ++i)
            row += '|' + std::to_string(w.types[i]) + ':' + w.text[i];
        out.push_back(std::move(row));
    }
    return out;
}

void runBesideWrites(benchmark::State& state, const QString& base, const std::function<RunTurn(const QString&)>& run,
                     bool groupUpdates)
{
    QTemporaryDir dir;
    // Names are reused from one iteration to the next, so the earlier copy is removed before the
    // base is copied again.
    const auto fresh = [&](const QString& name) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile::remove(path);
        db::copyDatabase(base, path, Password);
        return path;
    };
    const QString first = fresh(QStringLiteral("first.mdb"));
    WriteLog log;
    // Logging covers this first run alone; the timed runs open the company without hooks and do
    // not pay for them. The run has to open its file through openCompany for its rows to be
    // logged.
    writeLog = &log;
    run(first);
    writeLog = nullptr;
    const std::vector<Write> writes = writtenRowsAgainst(first, base, log);
    std::vector<double> runs, bares;
    RunTurn timed;
    BareResult bare;
    for (auto _ : state) {
        // Copying the file is kept out of the benchmark's own clock; run_ms and bare_ms come from
        // the times that the run and the replay report themselves.
        state.PauseTiming();
        const QString a = fresh(QStringLiteral("run.mdb"));
        state.ResumeTiming();
        timed = run(a);
        runs.push_back(timed.ms);
        state.PauseTiming();
        const QString b = fresh(QStringLiteral("bare.mdb"));
        state.ResumeTiming();
        bare = replay(b, writes, groupUpdates);
        bares.push_back(bare.ms);
        // Checked once, after both sides have been timed. Passing the first run's log is enough
        // here, because rowTexts leaves the transaction number out.
        if (bares.size() == 1) {
            state.PauseTiming();
            std::string why = rowsDiffer("rows written", rowTexts(writtenRowsAgainst(a, base, log)), rowTexts(writes));
            if (why.empty())
                why = rowsDiffer("rows written", rowTexts(writtenRowsAgainst(b, base, log)), rowTexts(writes));
            else
                why = "the timed run and the first: " + why;
            state.ResumeTiming();
            if (!why.empty()) {
                // The loop is left at once after the error, and the counters below are still set
                // from the one turn made.
                state.SkipWithError(why.c_str());
                break;
            }
        }
    }
    // The page, transaction and statement counts are those of the last turn, while the times are
    // medians over all turns.
    state.counters["rows_written"] = static_cast<double>(writes.size());
    state.counters["bare_transactions"] = bare.transactions;
    state.counters["bare_statements"] = bare.statements;
    state.counters["run_pages"] = timed.pages;
    state.counters["bare_pages"] = bare.pages;
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(bares) > 0 ? median(runs) / median(bares) : 0.0;
}

} // namespace qb::bench
