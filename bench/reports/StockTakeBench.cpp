// The stock take's recount of what is on rent over 20,000 serial items (QB_BENCH_STOCK_ITEMS sets
// another count) with 40,000 booking lines, a third of them on rent, encrypted: the items' sums
// read and every item's OnRent and Available written in one write transaction. Against the least
// reads and writes of the same rows by hand, by prepared statements straight on SQLite: the same
// sums read once and one prepared update per item, in one transaction.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/types/Error.h"
#include "reports/StockTake.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int itemCount() { return benchCount("QB_BENCH_STOCK_ITEMS", 20000); }

QString code(int i) { return u"S%1"_s.arg(i, 6, 10, QLatin1Char('0')); }

const CompanyFile& stockCompany(int items)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[items];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s}, [&](db::Connection& db) {
        for (int i = 0; i < items; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, InStock, OnRent, Available, Disposed, IsLinkCode) "
                       u"VALUES (?, 'Unit', 'Serial', 3, 0, 0, False, False)"_s,
                       {code(i)});
        for (int n = 1; n <= 2 * items; ++n)
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, QtyMain, GroupNumber, "
                       u"Invoiced, DurationCharged) VALUES (?, ?, 0, ?, 'C1', 1, ?, False, 0)"_s,
                       {n, code((n * 7) % items), n % 3 == 0 ? u"L"_s : u"A"_s, n});
    });
    return *c;
}

void BM_StockTakeRecountOverBareWrites(benchmark::State& state)
{
    const int benchSize = static_cast<int>(state.range(0));
    const CompanyFile& company = stockCompany(benchSize);
    CompanyConnection() = db::openFileDatabase(company.path, Password);

    sqlite3* bare = openBareWriter(company.path);
    sqlite3_stmt* sums = prepare(bare, u"SELECT Item.Code, Item.InStock, T.ORTotal FROM Item LEFT JOIN (SELECT ItemCode, "_s
                                       u"SUM(QtyMain) AS ORTotal FROM Bookings WHERE Status = 'L' GROUP BY ItemCode) AS T "_s
                                       u"ON T.ItemCode = Item.Code WHERE Item.Type = 'Serial'"_s);
    sqlite3_stmt* update = prepare(bare, u"UPDATE Item SET OnRent = ?, Available = ? WHERE Code = ?"_s);
    std::int64_t bareRows = 0;
    const auto bareRun = [&] {
        sqlite3_exec(bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        struct Row {
            std::string code;
            double onRent, available;
        };
        std::vector<Row> rows;
        while (sqlite3_step(sums) == SQLITE_ROW) {
            const double onRent = sqlite3_column_double(sums, 2);
            rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(sums, 0)), onRent,
                            sqlite3_column_double(sums, 1) - onRent});
        }
        sqlite3_reset(sums);
        for (const Row& r : rows) {
            sqlite3_bind_double(update, 1, r.onRent);
            sqlite3_bind_double(update, 2, r.available);
            sqlite3_bind_text(update, 3, r.code.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
        bareRows = static_cast<std::int64_t>(rows.size());
        return bareRows;
    };
    const auto run = [&] {
        try {
            UpdateItemOnRentCounts(u"Serial"_s);
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // Once, untimed: from the counts the company holds, both sides leave the same counts.
    const QString counts = u"SELECT Code, OnRent, Available FROM Item ORDER BY Code"_s;
    const auto reset = [&] { sqlite3_exec(bare, "UPDATE Item SET OnRent = 0, Available = 0", nullptr, nullptr, nullptr); };
    reset();
    run();
    const std::uint64_t byRun = digestFile(company.path, counts);
    reset();
    bareRun();
    if (!state.error_occurred() && digestFile(company.path, counts) != byRun) {
        state.SkipWithError("the least did not leave the counts the recount left");
    } else if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "stock_take", benchSize);
    }
    state.counters["items"] = benchSize;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    sqlite3_finalize(sums);
    sqlite3_finalize(update);
    sqlite3_close(bare);
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_StockTakeRecountOverBareWrites)
    ->Arg(itemCount())
    ->Arg(4 * itemCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
