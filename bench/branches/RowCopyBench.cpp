// The keyed copy of the synchronisation's pulls: 10,000 item rows from the central file into the
// branch file, each row in a transaction of its own, beside the least that gives the same rows:
// the central items read once and upserted by a prepared statement straight on SQLite, one commit
// for them all; and beside the same prepared upserts committed row by row, as the copy commits
// them (per_row_ms, per_row_ratio): the least's ratio is mostly the disk's flush of each row's
// commit, the per-row ratio the copy's own work over those commits. The branch's items are emptied
// before each side, so each adds every row; after the first turn, untimed, all three must leave the
// same items. At 10,000 items and four times that. run_ms, bare_ms and ratio are the medians;
// growth and bare_growth the growth per doubling of the items.

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include "branches/RowCopy.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::bench {
namespace {

int itemCount() { return benchCount("QB_BENCH_SYNC_ITEMS", 10000); }
// The items of this run: the count above or four times it.
int Items = 0;

void fillItems(db::Connection& db)
{
    for (int i = 0; i < Items; ++i)
        db.execute(u"INSERT INTO Item (Code, Description, Type, Branch, HomeBranch, Disposed, IsLinkCode, CostPrice, "
                   u"DateOfPurchase) VALUES (?, ?, 'Serial', 100, 100, False, False, ?, ?)"_s,
                   {Variant(u"IT"_s + QString::number(i).rightJustified(6, u'0')), Variant(u"Item "_s + QString::number(i)),
                    Variant(12.5 + i), Variant(DateTime::fromOle(45000 + i % 365))});
}

void BM_KeyedCopyOfItemsOverPreparedUpserts(benchmark::State& state)
{
    Items = static_cast<int>(state.range(0));
    const auto central = makeCompanyFile({u"Item"_s}, fillItems);
    const auto branch = makeCompanyFile({u"Item"_s}, [](db::Connection&) {});
    CompanyConnection() = db::openFileDatabase(branch->path, Password);
    SyncConnection() = db::openFileDatabase(central->path, Password);

    // The program's own cipher settings and collations, on SQLite directly.
    sqlite3* bareBranch = nullptr;
    sqlite3* bareCentral = nullptr;
    for (auto [path, handle] : {std::pair{branch->path, &bareBranch}, std::pair{central->path, &bareCentral}}) {
        sqlite3_open_v2(path.toUtf8().constData(), handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        db::SqliteDriver::applyKey(*handle, Password);
        sqlite3_exec(*handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(*handle, 5000);
        db::registerJetFunctions(*handle);
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(bareCentral, "SELECT * FROM Item", -1, &select, nullptr);
    const int columns = sqlite3_column_count(select);
    std::string insert = "INSERT OR REPLACE INTO Item VALUES (";
    for (int i = 0; i < columns; ++i)
        insert += i ? ",?" : "?";
    insert += ")";
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(bareBranch, insert.c_str(), -1, &upsert, nullptr);

    KeyedCopy copy;
    copy.Table = u"Item"_s;
    copy.SourceClauses = u" ORDER BY Code"_s;
    copy.KeyClause = [](db::Recordset& source) { return KeyText(u"Code"_s, source.value(u"Code"_s)); };

    sqlite3_stmt* branchItems = prepareNative(bareBranch, "SELECT * FROM Item ORDER BY Code");
    // The central items upserted into the emptied branch, all in one commit or each in its own.
    const auto upsertAll = [&](bool commitEach) {
        if (!commitEach)
            sqlite3_exec(bareBranch, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            if (commitEach)
                sqlite3_exec(bareBranch, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(upsert, i + 1, sqlite3_column_value(select, i));
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
            if (commitEach)
                sqlite3_exec(bareBranch, "COMMIT", nullptr, nullptr, nullptr);
        }
        if (!commitEach)
            sqlite3_exec(bareBranch, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_reset(select);
    };
    std::vector<double> runs, bares, perRows;
    int written = 0;
    for (auto _ : state) {
        CompanyConnection()->execute(u"DELETE FROM Item"_s);
        QElapsedTimer t;
        t.start();
        written = CopyKeyed(copy);
        runs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        const std::uint64_t copied = runs.size() == 1 ? digestRows(branchItems) : 0;

        CompanyConnection()->execute(u"DELETE FROM Item"_s);
        t.restart();
        upsertAll(false);
        bares.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (runs.size() == 1 && digestRows(branchItems) != copied) {
            state.SkipWithError("the least did not copy the items the keyed copy wrote");
            break;
        }

        CompanyConnection()->execute(u"DELETE FROM Item"_s);
        t.restart();
        upsertAll(true);
        perRows.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (runs.size() == 1 && digestRows(branchItems) != copied) {
            state.SkipWithError("the upserts committed row by row did not copy the items the keyed copy wrote");
            break;
        }
    }
    sqlite3_finalize(branchItems);
    const double run = median(runs), bare = median(bares);
    state.counters["items"] = written;
    state.counters["run_ms"] = run;
    state.counters["bare_ms"] = bare;
    state.counters["ratio"] = bare > 0 ? run / bare : 0;
    state.counters["per_row_ms"] = median(perRows);
    state.counters["per_row_ratio"] = median(perRows) > 0 ? run / median(perRows) : 0;
    reportGrowth(state, "keyed_copy_items", Items);

    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_close(bareBranch);
    sqlite3_close(bareCentral);
    closeAndRelease(SyncConnection());
    CompanyConnection().reset();
}
BENCHMARK(BM_KeyedCopyOfItemsOverPreparedUpserts)->Arg(itemCount())->Arg(4 * itemCount())->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace qb::bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
