// The hygiene service workbench's lists on the hygiene company (HygieneCompany.h), for branch 1,
// under all areas (argument 0) and one area of the twenty (argument 1):
//
// - BM_DueBySiteOverBareReads: the Service Due list by site (the sites collected, then their rows);
// - BM_DueByItemOverBareReads: the Service Due list by item;
// - BM_ConsumablesBySiteOverBareReads: the On Service consumables view by site;
//
// each beside the bare reads it needs, straight on SQLite: the rows' query, then each site the
// rows name read once by its key (for the consumables also what was used on each service, by its
// id). Each on the company and on four times it (the second argument). Both sides run in turn in
// every iteration, on a warm cache; run_ms, bare_ms and ratio are the medians; growth and
// bare_growth the growth per doubling of the service history.

#include "HygieneCompany.h"

#include "core/CompanyConnection.h"
#include "hygiene/HygieneServiceStates.h"
#include "hygiene/WorkbenchSites.h"
#include "platform/db/Connection.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

WorkbenchFilter filter(const benchmark::State& state)
{
    WorkbenchFilter f;
    f.BranchId = 1;
    if (state.range(0) == 1)
        f.AreaCode = u"A3"_s;
    return f;
}

// The rows' query, then each site the rows name once by its key; for the consumables also what
// was used on each service of a site in the area, by the service's id. The statements are
// prepared once by the caller, outside the timing.
struct BareStatements {
    sqlite3_stmt* rows;
    sqlite3_stmt* siteRow;
    sqlite3_stmt* used;
};

BareStatements prepareBare(sqlite3* db, const QString& condition, const QString& order)
{
    return {prepare(db, u"SELECT * FROM HygieneServiceHistory WHERE "_s + condition + u" AND BranchID = 1 ORDER BY "_s +
                            order),
            prepare(db, u"SELECT * FROM CustDeliveryAddresses WHERE ID = ?"_s),
            prepare(db, u"SELECT * FROM HygieneTransactions WHERE IDMain = ?"_s)};
}

std::int64_t bareReads(const BareStatements& bare, const WorkbenchFilter& f, bool consumables)
{
    sqlite3_stmt* rows = bare.rows;
    sqlite3_stmt* siteRow = bare.siteRow;
    sqlite3_stmt* used = bare.used;
    int siteColumn = -1;
    int areaColumn = -1;
    for (int c = 0; c < sqlite3_column_count(rows); ++c)
        if (qstrcmp(sqlite3_column_name(rows, c), "SiteNumber") == 0)
            siteColumn = c;
    for (int c = 0; c < sqlite3_column_count(siteRow); ++c)
        if (qstrcmp(sqlite3_column_name(siteRow, c), "AreaCode") == 0)
            areaColumn = c;
    const auto text = [](sqlite3_stmt* st, int c) {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    };
    std::int64_t seen = 0;
    std::vector<std::pair<std::int64_t, QByteArray>> services;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        seen += readRow(rows);
        services.emplace_back(sqlite3_column_int64(rows, 0), text(rows, siteColumn));
    }
    sqlite3_reset(rows);
    QHash<QByteArray, bool> inArea;
    const QByteArray area = f.AreaCode.toUtf8();
    for (const auto& [id, s] : services) {
        if (inArea.contains(s))
            continue;
        sqlite3_bind_text(siteRow, 1, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        bool in = f.AllAreas();
        while (sqlite3_step(siteRow) == SQLITE_ROW) {
            seen += readRow(siteRow);
            in = in || text(siteRow, areaColumn) == area;
        }
        sqlite3_reset(siteRow);
        inArea.insert(s, in);
    }
    if (consumables)
        for (const auto& [id, s] : services)
            if (inArea.value(s)) {
                sqlite3_bind_int64(used, 1, id);
                seen += readAll(used);
            }
    return seen;
}

// The list's fill with fresh facts beside the bare reads of its statement, in turn.
template <class Rows>
void compare(benchmark::State& state, const std::string& key, Rows rows, const QString& condition, const QString& order,
             bool consumables)
{
    const WorkbenchFilter f = filter(state);
    const int scale = static_cast<int>(state.range(1));
    CompanyConnection() = db::openFileDatabase(hygieneCompany(scale), Password);
    setUpHygieneGlobals();
    sqlite3* db = openBareReader(hygieneCompany(scale));
    const auto run = [&] {
        WorkbenchFacts facts;
        return rows(f, facts).size();
    };
    const BareStatements statements = prepareBare(db, condition, order);
    const auto bare = [&] { return bareReads(statements, f, consumables); };
    bare();  // both sides start on a warm cache
    std::size_t shown = run();
    std::vector<double> runs, bares;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        shown = run();
        runs.push_back(msSince(t));
        t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bare());
        bares.push_back(msSince(t));
    }
    for (sqlite3_stmt* st : {statements.rows, statements.siteRow, statements.used})
        sqlite3_finalize(st);
    sqlite3_close(db);
    CompanyConnection()->close();
    CompanyConnection().reset();
    state.counters["rows"] = static_cast<double>(shown);
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(runs) / std::max(median(bares), 1e-9);
    reportGrowth(state, key + (state.range(0) == 1 ? "_area" : "_all"), scale * HistoryRows);
}

void BM_DueBySiteOverBareReads(benchmark::State& state)
{
    compare(
        state, "due_by_site",
        [](const WorkbenchFilter& f, WorkbenchFacts& facts) { return DueSiteRows(CollectDueSites(f, facts), facts); },
        DueServiceCondition(), u"SiteNumber"_s, false);
}
BENCHMARK(BM_DueBySiteOverBareReads)->ArgsProduct({{0, 1}, {1, 4}})->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DueByItemOverBareReads(benchmark::State& state)
{
    compare(state, "due_by_item", DueItemRows, DueServiceCondition(), u"SiteNumber, ItemCode, ServiceDueDate"_s, false);
}
BENCHMARK(BM_DueByItemOverBareReads)->ArgsProduct({{0, 1}, {1, 4}})->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ConsumablesBySiteOverBareReads(benchmark::State& state)
{
    compare(
        state, "consumables_by_site",
        [](const WorkbenchFilter& f, WorkbenchFacts& facts) { return ConsumableSiteRows(CollectConsumableSites(f, facts)); },
        OnServiceCondition(false), u"SiteNumber, ServiceDueDate"_s, true);
}
BENCHMARK(BM_ConsumablesBySiteOverBareReads)->ArgsProduct({{0, 1}, {1, 4}})->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
