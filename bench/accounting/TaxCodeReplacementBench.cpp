// The running-business step of the tax code replacement on a big company: 10,000 open bookings
// (QB_BENCH_TAX_BOOKINGS sets another count; and four times that) with 3 additional costs each, of 2,000 charges, all
// on code 1 (15 %), moved to code 2 (10 %): the bookings recoded and stamped, every cost priced
// again from its charge, in one transaction.
//
// BM_RunningBusinessOverBareWrites: TaxCodeReplacement::UpdateRunningBusiness against the least
// reads and updates of the same rows by prepared statements straight on SQLite, in one
// transaction: one update of the bookings, one read of the charges, one read of the costs and one
// prepared update by key per cost; checked once, untimed: both leave the same rows. The two sides run in turn, each moving the rows from the code the
// other left them on to the other code, so that both do the same work on the same
// rows. run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per doubling
// of the bookings.

#include "accounting/TaxCodeReplacement.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/TaxArithmetic.h"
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
#include <string>
#include <unordered_map>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Charges = 2000;
constexpr int CostsPerBooking = 3;

int bookingCount() { return benchCount("QB_BENCH_TAX_BOOKINGS", 10000); }

const CompanyFile& company(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile(
        {u"Bookings"_s, u"ReservationAdditionalCosts"_s, u"Rates"_s, u"KestraTax"_s}, [bookings](db::Connection& db) {
            db.execute(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
            db.execute(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (2, 'Low', 10, 2)"_s);
            for (int i = 1; i <= Charges; ++i)
                db.execute(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, Item, AllowTax) VALUES (?, ?, ?, 1, False, True)"_s,
                           {Variant(u"C%1"_s.arg(i, 4, 10, QLatin1Char('0'))), Variant(u"Charge %1"_s.arg(i)),
                            Variant(Currency::fromInt(10 + i % 200))});
            const QString statuses[] = {u"P"_s, u"D"_s, u"L"_s};
            for (int b = 1; b <= bookings; ++b) {
                db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, TaxCode, TaxPerc) VALUES (?, 'TRL1', ?, 1, 15)"_s,
                           {Variant(std::int32_t{b}), Variant(statuses[b % 3])});
                for (int k = 0; k < CostsPerBooking; ++k)
                    db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "
                               "ExclCharge, TaxPerc, TaxCode) VALUES (?, 0, ?, ?, 0, 0, 15, 1)"_s,
                               {Variant(std::int32_t{b}),
                                Variant(u"C%1"_s.arg((b * CostsPerBooking + k) % Charges + 1, 4, 10, QLatin1Char('0'))),
                                Variant(std::int32_t{1 + k})});
            }
        });
    return *c;
}

void step(sqlite3_stmt* st)
{
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(sqlite3_db_handle(st)));
        std::exit(2);
    }
    sqlite3_reset(st);
}

double cents(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// The same rows by hand: one update of the bookings, the charges and the costs read once each,
// one prepared update per cost.
struct Bare {
    sqlite3* db = nullptr;
    sqlite3_stmt* bookings = nullptr;
    sqlite3_stmt* charges = nullptr;
    sqlite3_stmt* costs = nullptr;
    sqlite3_stmt* cost = nullptr;

    explicit Bare(const QString& path)
    {
        db = openBareWriter(path);
        bookings = prepare(db, u"UPDATE Bookings SET TaxPerc = ?, TaxCode = ?, LastModified = ? WHERE "
                                "Status IN ('P', 'D', 'L') AND TaxCode = ?"_s);
        charges = prepare(db, u"SELECT Code, Rate FROM Rates"_s);
        costs = prepare(db, u"SELECT Id, RateCode, Qty FROM ReservationAdditionalCosts WHERE Type = 0 AND TaxCode = ? "
                             "AND ReservationNum IN (SELECT BookingNumber FROM Bookings WHERE Status IN ('P', 'D', 'L'))"_s);
        cost = prepare(db, u"UPDATE ReservationAdditionalCosts SET InclCharge = ?, TaxCode = ?, TaxPerc = ?, "
                            "ExclCharge = ? WHERE Id = ?"_s);
    }

    std::int64_t move(int from, int to, double percentage)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_double(bookings, 1, percentage);
        sqlite3_bind_int(bookings, 2, to);
        sqlite3_bind_double(bookings, 3, clock::now().toOle());
        sqlite3_bind_int(bookings, 4, from);
        step(bookings);
        std::unordered_map<std::string, double> price;
        while (sqlite3_step(charges) == SQLITE_ROW)
            price.emplace(reinterpret_cast<const char*>(sqlite3_column_text(charges, 0)), sqlite3_column_double(charges, 1));
        sqlite3_reset(charges);
        std::int64_t n = 0;
        sqlite3_bind_int(costs, 1, from);
        while (sqlite3_step(costs) == SQLITE_ROW) {
            const auto found = price.find(reinterpret_cast<const char*>(sqlite3_column_text(costs, 1)));
            if (found == price.end())
                continue;
            const double inclusive = cents(sqlite3_column_double(costs, 2) * found->second);
            sqlite3_bind_double(cost, 1, inclusive);
            sqlite3_bind_int(cost, 2, to);
            sqlite3_bind_double(cost, 3, percentage);
            sqlite3_bind_double(cost, 4, cents(inclusive * 100.0 / (percentage + 100.0)));
            sqlite3_bind_int64(cost, 5, sqlite3_column_int64(costs, 0));
            step(cost);
            ++n;
        }
        sqlite3_reset(costs);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return n;
    }
};

void BM_RunningBusinessOverBareWrites(benchmark::State& state)
{
    ui::setPrompts(std::make_shared<CountingPrompts>());
    const int bookings = static_cast<int>(state.range(0));
    const CompanyFile& c = company(bookings);
    CompanyConnection() = db::openFileDatabase(c.path, Password);
    PastelTax() = std::make_unique<clsPastelTax>();
    Bare bare(c.path);
    std::size_t unpriced = 0;
    // The code the rows carry now: each side moves them to the other one.
    int code = 1;
    const auto other = [&] { return code == 1 ? 2 : 1; };
    {
        // Once, untimed: the run from code 1 to 2, then the least back and again to 2, leave the same rows.
        const auto rows = [&c] {
            return digestFile(c.path, u"SELECT BookingNumber, TaxPerc, TaxCode FROM Bookings ORDER BY BookingNumber"_s) ^
                   digestFile(c.path, u"SELECT Id, InclCharge, TaxCode, TaxPerc, ExclCharge FROM "
                                      u"ReservationAdditionalCosts ORDER BY Id"_s);
        };
        TaxCodeReplacement(1, 2).UpdateRunningBusiness();
        const std::uint64_t byRun = rows();
        bare.move(2, 1, 15);
        bare.move(1, 2, 10);
        if (rows() != byRun)
            state.SkipWithError("the least did not leave the rows the replacement left");
        code = 2;
    }
    if (!state.error_occurred()) {
        runBeside(
            state,
            [&] {
                TaxCodeReplacement replacement(static_cast<std::int16_t>(code), static_cast<std::int16_t>(other()));
                replacement.UpdateRunningBusiness();
                unpriced = replacement.UnpricedCosts().size();
                code = other();
            },
            [&] {
                const int to = other();
                const std::int64_t n = bare.move(code, to, to == 1 ? 15 : 10);
                code = to;
                return n;
            });
        reportGrowth(state, "tax_running_business", bookings);
    }
    state.counters["bookings"] = bookings;
    state.counters["costs"] = bookings * CostsPerBooking;
    state.counters["unpriced"] = static_cast<double>(unpriced);
    PastelTax().reset();
    CompanyConnection()->close();
    CompanyConnection().reset();
}
BENCHMARK(BM_RunningBusinessOverBareWrites)->Arg(bookingCount())->Arg(4 * bookingCount())->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The workstation's settings live in a home of the run's own.
    QTemporaryDir home;
    qputenv("QUELLBAY_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
