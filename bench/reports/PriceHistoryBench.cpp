// The supplier's rent per item for all manufacturers over a year of 20,000 invoiced hire lines
// (QB_BENCH_HISTORY_BOOKINGS sets another count), two to a contract, each contract with its
// invoice, every fifth with a credit note, every fourth line with an off-hire day and every eighth
// with a day entered and removed again, encrypted. Against the least reads of the same rows by
// prepared statements straight on SQLite: the selected lines, each line's booking and item, its
// contract's document lines for its code and its off-hire days.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "reports/HistoryLayoutFrame.h"
#include "reports/crSupplierPriceHistory.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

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

int bookingCount() { return benchCount("QB_BENCH_HISTORY_BOOKINGS", 20000); }

QString item(int i) { return u"P%1"_s.arg(i % 500, 4, 10, QLatin1Char('0')); }

const CompanyFile& historyCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s, u"TransactionHeader"_s, u"TransactionLines"_s, u"RainDayHistory"_s},
                        [&](db::Connection& db) {
        for (int i = 0; i < 500; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, Manufacturer) VALUES (?, 'Pump', 'Serial', ?)"_s,
                       {item(i), u"M%1"_s.arg(i % 10)});
        const QDate first(2025, 1, 1);
        for (int n = 1; n <= bookings; ++n) {
            const int group = (n + 1) / 2;
            const QDate arrival = first.addDays(n % 350);
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, ArrivalDate, "_s
                       u"DepartureDate, ArrivalTime, DepartureTime, CreationTimestamp, WebCreationTimeStamp, GroupNumber, Invoiced, MonthlyBilled, MonthlyContainer, MonthlyRecovery, FixedTerm, "_s
                       u"DurationCharged, SupplierPrice, Saturday, Sunday, Holiday, NumberOfRainDay) VALUES (?, ?, 0, 'L', "_s
                       u"'C1', 'Customer', ?, ?, #08:00:00#, #17:00:00#, #1 January 2025#, #1 January 2025#, ?, True, False, False, False, False, 3, 20, 1, 1, 0, 0)"_s,
                       {n, item(n), Variant(DateTime::fromDate(arrival)), Variant(DateTime::fromDate(arrival.addDays(3))),
                        group});
            if (n % 2 == 1) {
                db.execute(u"INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, InvoiceNum) VALUES (?, ?, 14, ?)"_s,
                           {group * 2, group, u"INV%1"_s.arg(group)});
                if (group % 5 == 0)
                    db.execute(u"INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, InvoiceNum) VALUES "_s
                               u"(?, ?, 15, ?)"_s,
                               {group * 2 + 1, group, u"CN%1"_s.arg(group)});
            }
            db.execute(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (?, ?, 1, 180)"_s,
                       {group * 2, item(n)});
            if (group % 5 == 0)
                db.execute(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (?, ?, 1, -90)"_s,
                           {group * 2 + 1, item(n)});
            if (n % 4 == 0)
                db.execute(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (?, ?, 1, 0)"_s,
                           {n, Variant(DateTime::fromDate(arrival.addDays(1)))});
            if (n % 8 == 0)
                db.execute(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (?, ?, -1, 0)"_s,
                           {n, Variant(DateTime::fromDate(arrival.addDays(1)))});
        }
    });
    return *c;
}

void BM_SupplierPriceHistoryOverBareReads(benchmark::State& state)
{
    const int benchSize = static_cast<int>(state.range(0));
    const CompanyFile& company = historyCompany(benchSize);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* selected = prepare(
        bare, u"SELECT BookingNumber FROM Bookings WHERE ArrivalDate >= #1 January 2025# AND DepartureDate <= "_s
              u"#31 December 2025# AND ItemCode NOT LIKE 'ZGR%' AND MonthlyBilled = False AND MonthlyContainer = False "_s
              u"AND MonthlyRecovery = False AND FixedTerm = False AND Invoiced = True ORDER BY BookingNumber"_s);
    sqlite3_stmt* booking = prepare(bare, u"SELECT ItemCode, GroupNumber, Status, ArrivalDate, DepartureDate, Saturday, "_s
                                          u"Sunday, Holiday, NumberOfRainDay, DurationCharged, SupplierPrice FROM Bookings "_s
                                          u"WHERE BookingNumber = ?"_s);
    sqlite3_stmt* itemRow = prepare(bare, u"SELECT Type, LinkCode, Description, Manufacturer FROM Item WHERE Code = ?"_s);
    sqlite3_stmt* lines = prepare(bare, u"SELECT TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, "_s
                                        u"TransactionLines.Qty, TransactionLines.InclAmount FROM TransactionLines INNER JOIN "_s
                                        u"TransactionHeader ON TransactionLines.TransID = TransactionHeader.ID WHERE "_s
                                        u"TransactionHeader.GroupNum = ? AND TransactionHeader.TransactionType IN (14, 15) "_s
                                        u"AND TransactionLines.Rate = ? ORDER BY TransactionLines.Id"_s);
    sqlite3_stmt* days = prepare(bare, u"SELECT ID, RDDate, QTY, OHDStatus FROM RainDayHistory WHERE BookingNumber = ? "_s
                                       u"AND OHDStatus <> 1 ORDER BY ID"_s);
    std::int64_t bareRows = 0;
    const auto bareRun = [&] {
        std::vector<int> numbers;
        while (sqlite3_step(selected) == SQLITE_ROW)
            numbers.push_back(sqlite3_column_int(selected, 0));
        sqlite3_reset(selected);
        std::int64_t rows = 0;
        for (const int n : numbers) {
            sqlite3_bind_int(booking, 1, n);
            std::string code;
            int group = 0;
            if (sqlite3_step(booking) == SQLITE_ROW) {
                code = reinterpret_cast<const char*>(sqlite3_column_text(booking, 0));
                group = sqlite3_column_int(booking, 1);
                for (int col = 2; col < sqlite3_column_count(booking); ++col)
                    benchmark::DoNotOptimize(sqlite3_column_double(booking, col));
            }
            sqlite3_reset(booking);
            sqlite3_bind_text(itemRow, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            readAll(itemRow);
            sqlite3_bind_int(lines, 1, group);
            sqlite3_bind_text(lines, 2, code.c_str(), -1, SQLITE_TRANSIENT);
            rows += readAll(lines);
            sqlite3_bind_int(days, 1, n);
            rows += readAll(days);
        }
        bareRows = rows;
        return rows;
    };
    double rows = 0;
    const auto run = [&] {
        try {
            crSupplierPriceHistory layout;
            layout.dateFrom = DateTime::fromDate(QDate(2025, 1, 1));
            layout.dateTo = DateTime::fromDate(QDate(2025, 12, 31));
            layout.Manufacturer = AllManufacturers();
            layout.GenerateReport();
            rows = layout.rows() ? layout.rows()->recordCount() : 0;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "price_history", benchSize);
    state.counters["bookings"] = benchSize;
    state.counters["rows"] = rows;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : {selected, booking, itemRow, lines, days})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Parameters().reset();
    Captions().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_SupplierPriceHistoryOverBareReads)
    ->Arg(bookingCount())
    ->Arg(4 * bookingCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
