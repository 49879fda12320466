// The items pull and push of the synchronisation: 10,000 items of one branch, each with its vehicle
// details and two fixed costs, taken from the central file into an empty branch, and sent from the
// branch (every item marked) to an empty central file. Beside each, the least that gives the same
// rows by prepared statements straight on SQLite: the selected items, their details and their
// costs each read once and written to the emptied target in one commit, and on the push the marks
// cleared by one statement; after the first turn, untimed, both must leave the same rows. The
// targets are emptied (and the marks set again) before each side.
// At 10,000 items and four times that. in_/out_run_ms, in_/out_bare_ms and their ratios are the
// medians, run_ms and bare_ms their sums, growth and bare_growth the growth per doubling. The
// run's own look-ups of an item's fixed costs go through the schema's index by item (ByItem).
// The run commits each item; the least commits once, so its ratio is mostly the disk's flush of
// each item's commit.

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include "branches/SyncItems.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"

#include <QElapsedTimer>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::bench {
namespace {

int itemCount() { return benchCount("QB_BENCH_SYNC_ITEMS", 10000); }
// The items of this run: the count above or four times it.
int Items = 0;

const QStringList kTables{u"Item"_s, u"ItemDetailsVehicle"_s, u"ItemFixedAdditionalCosts"_s};

void fillItems(db::Connection& db, bool marked)
{
    for (int i = 0; i < Items; ++i) {
        const QString code = u"IT"_s + QString::number(i).rightJustified(6, u'0');
        db.execute(u"INSERT INTO Item (Code, Description, Type, Branch, HomeBranch, Disposed, IsLinkCode, CostPrice, "
                   u"InStock, OnRent, Available, ToSyncMaster, ChangeTimeStamp) VALUES (?, ?, 'Serial', 100, 100, False, "
                   u"False, ?, 3, 1, 2, ?, #2 April 2024 08:00:00#)"_s,
                   {Variant(code), Variant(u"Item "_s + QString::number(i)), Variant(12.5 + i), Variant(marked)});
        db.execute(u"INSERT INTO ItemDetailsVehicle (Code, Tyre, CurrentKM) VALUES (?, 'R15', ?)"_s, {Variant(code), Variant(i)});
        for (const char* rate : {"FUEL", "WASH"})
            db.execute(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty, IsRecurring) VALUES (?, ?, 1, False)"_s,
                       {Variant(code), Variant(QString::fromLatin1(rate))});
    }
}

sqlite3* bareOpen(const QString& path)
{
    sqlite3* handle = openBareWriter(path);
    sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    return handle;
}

sqlite3_stmt* prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    return s;
}

std::string insertOf(sqlite3* db, const char* table)
{
    sqlite3_stmt* probe = prepare(db, std::string("SELECT * FROM ") + table);
    std::string sql = std::string("INSERT INTO ") + table + " VALUES (";
    for (int i = 0; i < sqlite3_column_count(probe); ++i)
        sql += i ? ",?" : "?";
    sqlite3_finalize(probe);
    return sql + ")";
}

void bindText(sqlite3_stmt* s, int i, sqlite3_stmt* from, int column)
{
    sqlite3_bind_value(s, i, sqlite3_column_value(from, column));
}

// The least of one side pair, from the source to the emptied target: the selected items, their
// details and their costs each read once and inserted by prepared statements, one commit for
// them all; on the push the marks then cleared by one statement.
struct Bare {
    sqlite3* from;
    sqlite3* to;
    std::string where;
    sqlite3_stmt* items = prepare(from, "SELECT * FROM Item WHERE " + where);
    sqlite3_stmt* details = prepare(from, "SELECT * FROM ItemDetailsVehicle");
    sqlite3_stmt* costs = prepare(from, "SELECT * FROM ItemFixedAdditionalCosts");
    sqlite3_stmt* insertItem = prepare(to, insertOf(to, "Item"));
    sqlite3_stmt* insertDetails = prepare(to, insertOf(to, "ItemDetailsVehicle"));
    sqlite3_stmt* insertCost = prepare(to, insertOf(to, "ItemFixedAdditionalCosts"));
    sqlite3_stmt* clearMarks = prepare(from, "UPDATE Item SET ToSyncMaster = 0 WHERE " + where);

    Bare(sqlite3* source, sqlite3* target, std::string selection)
        : from(source), to(target), where(std::move(selection))
    {
    }
    ~Bare()
    {
        for (sqlite3_stmt* s : {items, details, costs, insertItem, insertDetails, insertCost, clearMarks})
            sqlite3_finalize(s);
    }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    static void run(sqlite3_stmt* s)
    {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    }

    // The rows of `read` whose item (its first column) was selected, into the target.
    static void copyOwned(sqlite3_stmt* read, sqlite3_stmt* insert, const std::unordered_set<std::string>& selected)
    {
        while (sqlite3_step(read) == SQLITE_ROW) {
            if (!selected.count(columnKey(read, 0)))
                continue;
            for (int i = 0; i < sqlite3_column_count(read); ++i)
                bindText(insert, i + 1, read, i);
            run(insert);
        }
        sqlite3_reset(read);
    }

    void copy(bool push)
    {
        const int columns = sqlite3_column_count(items);
        const int stamp = 97, mark = 98;
        std::unordered_set<std::string> selected;
        sqlite3_exec(to, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        while (sqlite3_step(items) == SQLITE_ROW) {
            selected.insert(columnKey(items, 0));
            for (int i = 0; i < columns; ++i) {
                if (push && i == stamp)
                    sqlite3_bind_double(insertItem, i + 1, 45384.375);
                else if (push && i == mark)
                    sqlite3_bind_int(insertItem, i + 1, 0);
                else
                    bindText(insertItem, i + 1, items, i);
            }
            run(insertItem);
        }
        sqlite3_reset(items);
        copyOwned(details, insertDetails, selected);
        copyOwned(costs, insertCost, selected);
        sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
        if (push)
            run(clearMarks);
    }
};

// What both sides must leave in a file: its items, details and costs, the change stamp apart.
std::uint64_t itemsOf(sqlite3* db)
{
    std::uint64_t h = 0;
    for (const char* sql : {"SELECT Code, Description, CostPrice, Branch, ToSyncMaster FROM Item ORDER BY Code",
                            "SELECT Code, Tyre, CurrentKM FROM ItemDetailsVehicle ORDER BY Code",
                            "SELECT ItemCode, RateCode, Qty FROM ItemFixedAdditionalCosts ORDER BY ItemCode, RateCode"}) {
        sqlite3_stmt* st = prepare(db, sql);
        h = h * 31 + digestRows(st);
        sqlite3_finalize(st);
    }
    return h;
}

void empty(db::Connection& db)
{
    for (const QString& t : kTables)
        db.execute(u"DELETE FROM "_s + t);
}

void BM_ItemsInAndOutOverPreparedStatements(benchmark::State& state)
{
    Items = static_cast<int>(state.range(0));
    const auto central = makeCompanyFile(kTables, [](db::Connection& db) { fillItems(db, false); });
    const auto branch = makeCompanyFile(kTables, [](db::Connection& db) { fillItems(db, true); });
    CompanyConnection() = db::openFileDatabase(branch->path, Password);
    SyncConnection() = db::openFileDatabase(central->path, Password);
    sqlite3* bareBranch = bareOpen(branch->path);
    sqlite3* bareCentral = bareOpen(central->path);

    SyncRunState run;
    run.Branch = 100;
    run.FirstSync = true;
    std::vector<double> inRuns, inBares, outRuns, outBares;
    int pulled = 0;
    bool checked = false;   // the first turn's rows compared, untimed
    for (auto _ : state) {
        // Items in: the branch's items emptied, every central item added.
        QElapsedTimer t;
        {
            db::TransactionGuard g(CompanyConnection());
            empty(*CompanyConnection());
            g.commit();
        }
        t.start();
        SyncItemsIn(run);
        inRuns.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        pulled = CompanyConnection()->openRecordset(u"SELECT COUNT(*) FROM ItemFixedAdditionalCosts"_s)->field(0).value().toInt32();
        const std::uint64_t pulledRows = checked ? 0 : itemsOf(bareBranch);
        {
            db::TransactionGuard g(CompanyConnection());
            empty(*CompanyConnection());
            g.commit();
        }
        {
            Bare bare(bareCentral, bareBranch, "Branch = 100 AND Code NOT LIKE 'ZGR%'");
            t.restart();
            bare.copy(false);
            inBares.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        if (!checked && itemsOf(bareBranch) != pulledRows) {
            state.SkipWithError("the least did not pull the rows the items pull wrote");
            break;
        }

        // Items out: the branch's items, marked, sent to an emptied central file.
        const auto markAll = [&] {
            db::TransactionGuard g(CompanyConnection());
            empty(*CompanyConnection());
            fillItems(*CompanyConnection(), true);
            g.commit();
            db::TransactionGuard c(SyncConnection());
            empty(*SyncConnection());
            c.commit();
        };
        markAll();
        t.restart();
        SyncItemsOut(run);
        outRuns.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        const std::uint64_t pushedRows = checked ? 0 : itemsOf(bareCentral) * 31 + itemsOf(bareBranch);
        markAll();
        {
            Bare bare(bareBranch, bareCentral, "Branch = 100 AND Code NOT LIKE 'ZGR%' AND ToSyncMaster = -1");
            t.restart();
            bare.copy(true);
            outBares.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        if (!checked && itemsOf(bareCentral) * 31 + itemsOf(bareBranch) != pushedRows) {
            state.SkipWithError("the least did not push the rows the items push wrote");
            break;
        }
        checked = true;
        // The central file as it started, for the next pull.
        {
            db::TransactionGuard c(SyncConnection());
            empty(*SyncConnection());
            fillItems(*SyncConnection(), false);
            c.commit();
        }
    }
    state.counters["items"] = Items;
    state.counters["costs_pulled"] = pulled;
    state.counters["in_run_ms"] = median(inRuns);
    state.counters["in_bare_ms"] = median(inBares);
    state.counters["in_ratio"] = median(inBares) > 0 ? median(inRuns) / median(inBares) : 0;
    state.counters["out_run_ms"] = median(outRuns);
    state.counters["out_bare_ms"] = median(outBares);
    state.counters["out_ratio"] = median(outBares) > 0 ? median(outRuns) / median(outBares) : 0;
    // Both ways together, for their growth.
    state.counters["run_ms"] = median(inRuns) + median(outRuns);
    state.counters["bare_ms"] = median(inBares) + median(outBares);
    state.counters["ratio"] = state.counters["run_ms"] / std::max(double(state.counters["bare_ms"]), 1e-9);
    reportGrowth(state, "items_in_and_out", Items);

    sqlite3_close(bareBranch);
    sqlite3_close(bareCentral);
    closeAndRelease(SyncConnection());
    CompanyConnection().reset();
}
BENCHMARK(BM_ItemsInAndOutOverPreparedStatements)->Arg(itemCount())->Arg(4 * itemCount())->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace qb::bench
