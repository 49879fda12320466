// The items pull and push of the synchronisation: 10,000 items of one branch, each with its vehicle
// details and two fixed costs, taken from the central file into an empty branch, and sent from the
// branch (every item marked) to an empty central file. Beside each, the same rows read and written
// by prepared statements straight on SQLite in the same transactions: per item the target's row
// looked up and written, the details and each cost looked up on both sides and written, and on the
// push the mark cleared. The targets are emptied (and the marks set again) before each side.
// At 10,000 items and four times that. in_/out_run_ms, in_/out_bare_ms and their ratios are the
// medians, run_ms and bare_ms their sums, growth and bare_growth the growth per doubling. The
// second run gives both files an index of the fixed costs by item and charge (the schema has
// none), which every cost's look-up on both sides uses.

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include "branches/SyncItems.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"

#include <QElapsedTimer>

#include <algorithm>
#include <string>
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

// The prepared statements of one side pair: from the source, to the target.
struct Bare {
    sqlite3* from;
    sqlite3* to;
    sqlite3_stmt* items;
    sqlite3_stmt* targetItem = prepare(to, "SELECT * FROM Item WHERE Code = ?");
    sqlite3_stmt* insertItem = prepare(to, insertOf(to, "Item"));
    sqlite3_stmt* sourceDetails = prepare(from, "SELECT * FROM ItemDetailsVehicle WHERE Code = ?");
    sqlite3_stmt* targetDetails = prepare(to, "SELECT * FROM ItemDetailsVehicle WHERE Code = ?");
    sqlite3_stmt* insertDetails = prepare(to, insertOf(to, "ItemDetailsVehicle"));
    sqlite3_stmt* sourceCosts = prepare(from, "SELECT * FROM ItemFixedAdditionalCosts WHERE ItemCode = ?");
    sqlite3_stmt* targetCost = prepare(to, "SELECT * FROM ItemFixedAdditionalCosts WHERE ItemCode = ? AND RateCode = ?");
    sqlite3_stmt* insertCost = prepare(to, insertOf(to, "ItemFixedAdditionalCosts"));
    sqlite3_stmt* clearMark = prepare(from, "UPDATE Item SET ToSyncMaster = 0 WHERE Code = ?");

    Bare(sqlite3* source, sqlite3* target, const char* selection)
        : from(source), to(target), items(prepare(source, selection))
    {
    }
    ~Bare()
    {
        for (sqlite3_stmt* s : {items, targetItem, insertItem, sourceDetails, targetDetails, insertDetails, sourceCosts,
                                targetCost, insertCost, clearMark})
            sqlite3_finalize(s);
    }

    static void run(sqlite3_stmt* s)
    {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    }

    // Every selected item with its details and costs, each in a transaction of the target.
    void copy(bool push)
    {
        const int columns = sqlite3_column_count(items);
        const int stamp = 97, mark = 98;
        while (sqlite3_step(items) == SQLITE_ROW) {
            sqlite3_exec(to, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_value(targetItem, 1, sqlite3_column_value(items, 0));
            run(targetItem);
            for (int i = 0; i < columns; ++i) {
                if (push && i == stamp)
                    sqlite3_bind_double(insertItem, i + 1, 45384.375);
                else if (push && i == mark)
                    sqlite3_bind_int(insertItem, i + 1, 0);
                else
                    bindText(insertItem, i + 1, items, i);
            }
            run(insertItem);
            sqlite3_bind_value(sourceDetails, 1, sqlite3_column_value(items, 0));
            while (sqlite3_step(sourceDetails) == SQLITE_ROW) {
                sqlite3_bind_value(targetDetails, 1, sqlite3_column_value(items, 0));
                run(targetDetails);
                for (int i = 0; i < sqlite3_column_count(sourceDetails); ++i)
                    bindText(insertDetails, i + 1, sourceDetails, i);
                run(insertDetails);
            }
            sqlite3_reset(sourceDetails);
            sqlite3_bind_value(sourceCosts, 1, sqlite3_column_value(items, 0));
            while (sqlite3_step(sourceCosts) == SQLITE_ROW) {
                sqlite3_bind_value(targetCost, 1, sqlite3_column_value(sourceCosts, 0));
                sqlite3_bind_value(targetCost, 2, sqlite3_column_value(sourceCosts, 1));
                run(targetCost);
                for (int i = 0; i < sqlite3_column_count(sourceCosts); ++i)
                    bindText(insertCost, i + 1, sourceCosts, i);
                run(insertCost);
            }
            sqlite3_reset(sourceCosts);
            sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
            if (push) {
                sqlite3_bind_value(clearMark, 1, sqlite3_column_value(items, 0));
                run(clearMark);
            }
        }
        sqlite3_reset(items);
    }
};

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
        {
            db::TransactionGuard g(CompanyConnection());
            empty(*CompanyConnection());
            g.commit();
        }
        {
            Bare bare(bareCentral, bareBranch, "SELECT * FROM Item WHERE Branch = 100 AND Code NOT LIKE 'ZGR%'");
            t.restart();
            bare.copy(false);
            inBares.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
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
        markAll();
        {
            Bare bare(bareBranch, bareCentral,
                      "SELECT * FROM Item WHERE Branch = 100 AND Code NOT LIKE 'ZGR%' AND ToSyncMaster = -1");
            t.restart();
            bare.copy(true);
            outBares.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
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
