// The hygiene service workbench's lists on the hygiene company (HygieneCompany.h), for branch 1,
// under all areas (argument 0) and one area of the twenty (argument 1):
//
// - BM_DueBySiteOverBareReads: the Service Due list by site (the sites collected, then their rows);
// - BM_DueByItemOverBareReads: the Service Due list by item;
// - BM_ConsumablesBySiteOverBareReads: the On Service consumables view by site;
//
// each beside the bare reads it needs, straight on SQLite, with the columns the list is made of:
// the rows' query, then each site the rows name read once by its key (with its customer's name),
// each area, item and site's newest driver the list shows once (for the consumables what was used
// on each service, by its id, and the consumables). Each checked once, untimed, against the list:
// as many rows. Each on the company and on four times it (the second argument). Both sides run in
// turn in every iteration, on a warm cache; run_ms, bare_ms and ratio are the medians; growth and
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
#include <set>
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

// Which list a least reads for: the columns of its rows and the facts beside them differ.
enum class List { DueBySite, DueByItem, ConsumablesBySite };

// The rows' query with the columns the list is made of, then each site the rows name once by its
// key (with its customer's name for the due lists), each area and item named once, each listed
// site's newest driver on its site index (the due list by site), and for the consumables what was
// used on each listed service by the service's id and the consumables once. The statements are
// prepared once by the caller, outside the timing.
struct BareStatements {
    sqlite3_stmt* rows;
    sqlite3_stmt* siteRow;
    sqlite3_stmt* area;
    sqlite3_stmt* item;
    sqlite3_stmt* driver;
    sqlite3_stmt* used;
    sqlite3_stmt* kinds;
};

BareStatements prepareBare(sqlite3* db, const QString& condition, const QString& order, List list)
{
    const QString columns = list == List::DueByItem
                                ? u"ID, SiteNumber, ServiceDueDate, ItemCode, BookingNumber, ServiceType, Instructions"_s
                                : u"ID, SiteNumber, ServiceDueDate"_s;
    // A site's area (its area test), name, and for the due lists its customer, address and GPS.
    const QString site =
        list == List::ConsumablesBySite
            ? u"SELECT AreaCode, Site FROM CustDeliveryAddresses WHERE ID = ?"_s
            : u"SELECT CustDeliveryAddresses.AreaCode, Site, ClientCode, GPS1, GPS2, DelAddress1, DelAddress2, DelAddress3, "
              u"DelAddress4, DelAddress5, CustomerMaster.Description FROM CustDeliveryAddresses LEFT JOIN CustomerMaster ON "
              u"CustomerMaster.[Number] = CustDeliveryAddresses.ClientCode WHERE CustDeliveryAddresses.ID = ?"_s;
    return {prepare(db, u"SELECT "_s + columns + u" FROM HygieneServiceHistory WHERE "_s + condition +
                            u" AND BranchID = 1 ORDER BY "_s + order),
            prepare(db, site),
            prepare(db, u"SELECT Description FROM Areas WHERE Code = ?"_s),
            prepare(db, u"SELECT Description FROM Item WHERE Code = ?"_s),
            prepare(db, u"SELECT Driver FROM HygieneDriverHistory WHERE Site = ? ORDER BY DateCreated DESC"_s),
            prepare(db, u"SELECT Code, Qty FROM HygieneTransactions WHERE IDMain = ?"_s),
            prepare(db, u"SELECT Code, Abbreviation FROM HygieneConsumables"_s)};
}

// The bare reads; `listed` is set to the rows the list shows: a row per site and due day of the
// sites in the area for the lists by site, a row per service for the list by item.
std::int64_t bareReads(const BareStatements& bare, const WorkbenchFilter& f, List list, std::int64_t& listed)
{
    const auto text = [](sqlite3_stmt* st, int c) {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    };
    // A keyed statement's first row (or all of them), read once per key.
    const auto once = [](QHash<QByteArray, bool>& done, sqlite3_stmt* st, const QByteArray& key, bool firstOnly) {
        if (done.contains(key))
            return std::int64_t{0};
        done.insert(key, true);
        sqlite3_bind_text(st, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::int64_t seen = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            seen += readRow(st);
            if (firstOnly)
                break;
        }
        sqlite3_reset(st);
        return seen;
    };
    std::int64_t seen = 0;
    struct Service {
        std::int64_t id;
        QByteArray site, item;
        double due;
        bool dated;
    };
    std::vector<Service> services;
    while (sqlite3_step(bare.rows) == SQLITE_ROW) {
        seen += readRow(bare.rows);
        services.push_back({sqlite3_column_int64(bare.rows, 0), text(bare.rows, 1),
                            list == List::DueByItem ? text(bare.rows, 3) : QByteArray(),
                            sqlite3_column_double(bare.rows, 2), sqlite3_column_type(bare.rows, 2) != SQLITE_NULL});
    }
    sqlite3_reset(bare.rows);
    QHash<QByteArray, bool> inArea, areas, items, drivers;
    const QByteArray area = f.AreaCode.toUtf8();
    for (const Service& s : services) {
        if (inArea.contains(s.site))
            continue;
        sqlite3_bind_text(bare.siteRow, 1, s.site.constData(), static_cast<int>(s.site.size()), SQLITE_TRANSIENT);
        bool in = f.AllAreas();
        QByteArray code;
        if (sqlite3_step(bare.siteRow) == SQLITE_ROW) {
            seen += readRow(bare.siteRow);
            code = text(bare.siteRow, 0);
            in = in || code == area;
        }
        sqlite3_reset(bare.siteRow);
        inArea.insert(s.site, in);
        if (in && list != List::ConsumablesBySite)
            seen += once(areas, bare.area, code, true);
    }
    std::set<std::pair<QByteArray, double>> shown;
    std::vector<std::int64_t> usedOn;
    listed = 0;
    for (const Service& s : services) {
        if (!inArea.value(s.site))
            continue;
        if (list == List::DueByItem) {
            ++listed;
            seen += once(items, bare.item, s.item, true);
            continue;
        }
        if (s.site.isEmpty() || !s.dated)
            continue;
        shown.emplace(s.site, s.due);
        if (list == List::DueBySite)
            seen += once(drivers, bare.driver, s.site, true);
        else
            usedOn.push_back(s.id);
    }
    if (list != List::DueByItem)
        listed = static_cast<std::int64_t>(shown.size());
    if (list == List::ConsumablesBySite) {
        seen += readAll(bare.kinds);
        for (const std::int64_t id : usedOn) {
            sqlite3_bind_int64(bare.used, 1, id);
            seen += readAll(bare.used);
        }
    }
    return seen;
}

// The list's fill with fresh facts beside the bare reads of its statement, in turn.
template <class Rows>
void compare(benchmark::State& state, const std::string& key, Rows rows, const QString& condition, const QString& order,
             List list)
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
    const BareStatements statements = prepareBare(db, condition, order, list);
    std::int64_t listed = 0;
    const auto bare = [&] { return bareReads(statements, f, list, listed); };
    bare();  // both sides start on a warm cache
    std::size_t shown = run();
    // The least's rows against the list's, once, untimed.
    const bool same = static_cast<std::int64_t>(shown) == listed;
    if (!same) {
        const std::string why = "the list shows " + std::to_string(shown) + " rows, the least " + std::to_string(listed);
        state.SkipWithError(why.c_str());
    }
    std::vector<double> runs, bares;
    for (auto _ : state) {
        if (!same)
            break;
        auto t = std::chrono::steady_clock::now();
        shown = run();
        runs.push_back(msSince(t));
        t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bare());
        bares.push_back(msSince(t));
    }
    for (sqlite3_stmt* st : {statements.rows, statements.siteRow, statements.area, statements.item, statements.driver,
                             statements.used, statements.kinds})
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
        DueServiceCondition(), u"SiteNumber"_s, List::DueBySite);
}
BENCHMARK(BM_DueBySiteOverBareReads)->ArgsProduct({{0, 1}, {1, 4}})->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DueByItemOverBareReads(benchmark::State& state)
{
    compare(state, "due_by_item", DueItemRows, DueServiceCondition(), u"SiteNumber, ItemCode, ServiceDueDate"_s,
            List::DueByItem);
}
BENCHMARK(BM_DueByItemOverBareReads)->ArgsProduct({{0, 1}, {1, 4}})->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ConsumablesBySiteOverBareReads(benchmark::State& state)
{
    compare(
        state, "consumables_by_site",
        [](const WorkbenchFilter& f, WorkbenchFacts& facts) { return ConsumableSiteRows(CollectConsumableSites(f, facts)); },
        OnServiceCondition(false), u"SiteNumber, ServiceDueDate"_s, List::ConsumablesBySite);
}
BENCHMARK(BM_ConsumablesBySiteOverBareReads)->ArgsProduct({{0, 1}, {1, 4}})->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
