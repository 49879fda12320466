// The selling-price update from the package's store records on a big company: 20,000 store
// records (QB_BENCH_STORE_RECORDS sets another count) of four stores over 5,000 items, and 5,000
// counter charges, one per item (and the same at four times the records, items and charges); no stores are used, so the records of store "001" take part and
// every charge takes its item's price. The store records stand in the company database's table of
// the package's name, which the package reader reads when no package file is opened.
//
// BM_SellingPricesOverBareWrites: RunSellingPriceUpdate against the least reads and writes of the
// same records and rows by prepared statements straight on SQLite: the counter charges read once
// and the store records once, one prepared update by key per changed charge, one commit for them
// all. The two sides run in turn, each taking the other price set than the side before it, so
// that both change every charge; once, untimed, both must change as many charges and leave the
// same prices. run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per
// doubling.

#include "accounting/PriceUpdateRules.h"
#include "accounting/SellingPriceUpdate.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/ui/Prompts.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <algorithm>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int BaseItems = 5000;

int baseRecords() { return benchCount("QB_BENCH_STORE_RECORDS", 20000); }

QString itemCode(int i) { return u"ITEM%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

const CompanyFile& company(int scale)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[scale];
    if (c)
        return *c;
    const int Items = scale * BaseItems;
    const int records = scale * baseRecords();
    c = makeCompanyFile({u"Rates"_s, u"KestraTax"_s}, [=](db::Connection& db) {
        db.execute(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        db.execute(u"CREATE TABLE MultiStoreTrn (StoreCode TEXT, ItemCode TEXT, SellIncl01 CURRENCY, SellExcl01 CURRENCY, "
                   "SellIncl02 CURRENCY, SellExcl02 CURRENCY)"_s);
        const int stores = std::max(1, records / Items);
        for (int s = 1; s <= stores; ++s)
            for (int i = 1; i <= Items && (s - 1) * Items + i <= records; ++i) {
                const double excl = 10 + i % 90;
                db.execute(u"INSERT INTO MultiStoreTrn VALUES (?, ?, ?, ?, ?, ?)"_s,
                           {Variant(u"%1"_s.arg(s, 3, 10, QLatin1Char('0'))), Variant(itemCode(i)),
                            Variant(std::round(excl * 115) / 100), Variant(excl), Variant(std::round(excl * 230) / 100),
                            Variant(excl * 2)});
            }
        for (int i = 1; i <= Items; ++i)
            db.execute(u"INSERT INTO Rates (Code, Description, PastelCode, MultiStoreCode, CostPrice, Markup, Rate, TaxCode, "
                       "Item, BarItem) VALUES (?, ?, ?, '001', 8, 0, 1, 1, False, True)"_s,
                       {Variant(u"C%1"_s.arg(i, 5, 10, QLatin1Char('0'))), Variant(u"Charge %1"_s.arg(i)),
                        Variant(itemCode(i))});
    });
    return *c;
}

double cents(double v) { return std::nearbyint(v * 100.0) / 100.0; }

struct Bare {
    sqlite3* db = nullptr;
    sqlite3_stmt* records[2] = {};
    sqlite3_stmt* charges = nullptr;
    sqlite3_stmt* update = nullptr;

    explicit Bare(const QString& path)
    {
        db = openBareWriter(path);
        records[0] = prepare(db, u"SELECT StoreCode, ItemCode, SellIncl01, SellExcl01 FROM MultiStoreTrn"_s);
        records[1] = prepare(db, u"SELECT StoreCode, ItemCode, SellIncl02, SellExcl02 FROM MultiStoreTrn"_s);
        charges = prepare(db, u"SELECT PastelCode, Code, CostPrice, Rate FROM Rates WHERE "_s + CounterChargeCondition());
        update = prepare(db, u"UPDATE Rates SET ChangeTimeStamp = ?, Rate = ?, Markup = ? WHERE Code = ?"_s);
    }
    ~Bare()
    {
        for (sqlite3_stmt* st : {records[0], records[1], charges, update})
            sqlite3_finalize(st);
        sqlite3_close(db);
    }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    // The counter charges read once, by their item; the store's records once; every changed
    // charge updated by key, one commit for them all.
    std::int64_t run(int set)
    {
        struct Charge {
            std::string code;
            double cost, rate;
        };
        std::unordered_multimap<std::string, Charge> byItem;
        while (sqlite3_step(charges) == SQLITE_ROW)
            byItem.emplace(columnKey(charges, 0),
                           Charge{reinterpret_cast<const char*>(sqlite3_column_text(charges, 1)),
                                  cents(sqlite3_column_double(charges, 2)), cents(sqlite3_column_double(charges, 3))});
        sqlite3_reset(charges);
        const double stamp = clock::now().toOle();
        std::int64_t n = 0;
        sqlite3_stmt* walk = records[set];
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        while (sqlite3_step(walk) == SQLITE_ROW) {
            if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(walk, 0)), "001") != 0)
                continue;
            const double incl = cents(sqlite3_column_double(walk, 2));
            const double excl = cents(sqlite3_column_double(walk, 3));
            if (excl == 0)
                continue;
            const auto [first, last] = byItem.equal_range(columnKey(walk, 1));
            for (auto it = first; it != last; ++it) {
                const Charge& c = it->second;
                if (c.rate == incl)
                    continue;
                sqlite3_bind_double(update, 1, stamp);
                sqlite3_bind_double(update, 2, incl);
                sqlite3_bind_double(update, 3, c.cost == 0 ? 0 : cents((excl - c.cost) / c.cost * 100));
                sqlite3_bind_text(update, 4, c.code.c_str(), -1, SQLITE_STATIC);
                stepDone(update);
                ++n;
            }
        }
        sqlite3_reset(walk);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return n;
    }
};

void BM_SellingPricesOverBareWrites(benchmark::State& state)
{
    ui::setPrompts(std::make_shared<CountingPrompts>());
    const int scale = static_cast<int>(state.range(0));
    const CompanyFile& c = company(scale);
    CompanyConnection() = db::openFileDatabase(c.path, Password);
    PastelTax() = std::make_unique<clsPastelTax>();
    UsePastelInterface() = false;
    Bare bare(c.path);
    int set = 0;   // the set the side before took; each side takes the other
    int written = 0;
    {
        // Each side from the other's prices to the first set: the same charges changed, the same prices.
        const QString prices = u"SELECT Code, Rate, Markup FROM Rates ORDER BY Code"_s;
        bare.run(1);
        written = RunSellingPriceUpdate({{StoreMode::NoStores, u"001"_s}, SellingPriceSets().at(0)}).Written;
        const std::uint64_t byRun = digestFile(c.path, prices);
        const std::int64_t byBare = (bare.run(1), bare.run(0));
        if (byBare != written || digestFile(c.path, prices) != byRun) {
            const std::string why = "the run changed " + std::to_string(written) + " charges, the least " +
                                    std::to_string(byBare) + " (or other prices)";
            state.SkipWithError(why.c_str());
        }
    }
    if (!state.error_occurred()) {
        runBeside(
            state,
            [&] {
                set = 1 - set;
                written = RunSellingPriceUpdate({{StoreMode::NoStores, u"001"_s}, SellingPriceSets().at(set)}).Written;
            },
            [&] {
                set = 1 - set;
                return bare.run(set);
            });
        reportGrowth(state, "selling_prices", scale * BaseItems);
    }
    state.counters["store_records"] = scale * baseRecords();
    state.counters["charges"] = scale * BaseItems;
    state.counters["written"] = written;
    PastelTax().reset();
    CompanyConnection()->close();
    CompanyConnection().reset();
}
BENCHMARK(BM_SellingPricesOverBareWrites)->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
