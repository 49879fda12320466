// The day-to-day rental statistics (facility) of March 2024 over 100,000 bookings of 500 items
// (QB_BENCH_DAY_BOOKINGS sets another count), encrypted, every fourth booking with a cost line:
// the month gathered and its page written; against the bare reads of the same rows by prepared
// statements straight on SQLite: per day the own units, the units out, the ending bookings with
// their amounts and cost lines, and the count and rental days of the ending bookings.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/DayToDayStatistics.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Items = 500;

int bookingCount() { return benchCount("QB_BENCH_DAY_BOOKINGS", 100000); }

// Each item's bookings follow one another from January 2022, one to ten days long with a day
// between, so that about fifty end on each day of the month.
const CompanyFile& dayCompany()
{
    static std::unique_ptr<CompanyFile> c;
    if (c)
        return *c;
    const int bookings = bookingCount();
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s, u"ReservationAdditionalCosts"_s}, [&](db::Connection& db) {
        for (int i = 0; i < Items; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, SubHireItem, Disposed, DateOfPurchase, TaxCode) "
                       u"VALUES (?, 'Unit', 'Serial', False, False, #1 January 2020#, 1)"_s,
                       {u"U%1"_s.arg(i, 4, 10, QLatin1Char('0'))});
        std::vector<QDate> next(Items, QDate(2022, 1, 1));
        for (int n = 1; n <= bookings; ++n) {
            const int i = n % Items;
            const QDate arrival = next[static_cast<std::size_t>(i)];
            const QDate departure = arrival.addDays((n * 7) % 10);
            next[static_cast<std::size_t>(i)] = departure.addDays(2);
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, TaxPerc, Status, ClientCode, "
                       u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, "
                       u"Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, PricePerItem, QtyTotal, TaxCode) "
                       u"VALUES (?, ?, 115, 15, 'A', 'C1', 'Customer', "_s +
                           SqlDate(DateTime::fromDate(arrival)) + u", #08:00:00#, "_s +
                           SqlDate(DateTime::fromDate(departure)) +
                           u", #17:00:00#, #1 January 2022#, True, 1, #1 January 2022#, 0, 115, 1, 1)"_s,
                       {n, u"U%1"_s.arg(i, 4, 10, QLatin1Char('0'))});
            if (n % 4 == 0)
                db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                           u"InclCharge, TaxPerc, TaxCode) VALUES (?, 0, 'DEL', 1, 100, 115, 15, 1)"_s,
                           {n});
        }
    });
    return *c;
}

void BM_DayToDayStatisticsOverBareReads(benchmark::State& state)
{
    const CompanyFile& company = dayCompany();
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    DayToDayOptions o;
    o.facility = true;
    o.monthText = u"March"_s;
    o.yearText = u"2024"_s;
    o.subhireOption = 0;

    sqlite3* bare = openBareReader(company.path);
    const QString statuses = u"Status IN("_s + SqlString(StatusTable()[3].Code) + u", "_s +
                             SqlString(StatusTable()[4].Code) + u", "_s + SqlString(StatusTable()[11].Code) + u")"_s;
    // The day goes into the statements' text, as the report's own statements carry it, so that
    // both sides are planned alike.
    const auto daySql = [&](const QString& day) {
        return QStringList{
            u"SELECT COUNT(Code) FROM Item WHERE (Disposed = FALSE AND Code NOT LIKE 'ZGR%' AND DateOfPurchase <= "_s + day +
                u" AND SubhireItem = FALSE) OR (Disposed = TRUE AND DateOfPurchase <= "_s + day + u" AND SubhireItem = FALSE)"_s,
            u"SELECT COUNT(Code) FROM Item INNER JOIN Bookings ON Item.Code = Bookings.ItemCode WHERE "_s + statuses +
                u" AND ArrivalDate <= "_s + day + u" AND DepartureDate >= "_s + day +
                u" AND Code NOT LIKE 'ZGR%' AND SubhireItem = False"_s,
            u"SELECT BookingNumber, ItemPrice, TaxPerc, HourTotalAmount FROM Bookings INNER JOIN Item ON Bookings.ItemCode = "_s
            u"Item.Code WHERE "_s + statuses + u" AND ArrivalDate <= "_s + day + u" AND DepartureDate = "_s + day +
                u" AND SubhireItem = False"_s,
            u"SELECT COUNT(BookingNumber), SUM(DepartureDate - ArrivalDate + 1) FROM Bookings INNER JOIN Item ON "_s
            u"Bookings.ItemCode = Item.Code WHERE "_s + statuses + u" AND DepartureDate = "_s + day +
                u" AND Item.Code NOT LIKE 'ZGR%' AND SubhireItem = False"_s};
    };
    sqlite3_stmt* costs = prepare(bare, u"SELECT ExclCharge FROM ReservationAdditionalCosts WHERE ReservationNum = ?"_s);
    std::int64_t bareEnding = 0;
    const auto bareRun = [&] {
        bareEnding = 0;
        std::int64_t seen = 0;
        for (int d = 1; d <= 31; ++d) {
            const QStringList sql = daySql(SqlDate(DateTime::fromDate(QDate(2024, 3, d))));
            seen += readEach(bare, {sql[0], sql[1], sql[3]});
            sqlite3_stmt* ending = prepare(bare, sql[2]);
            std::vector<int> numbers;
            while (sqlite3_step(ending) == SQLITE_ROW) {
                numbers.push_back(sqlite3_column_int(ending, 0));
                ++bareEnding;
                for (int k = 1; k < 4; ++k)
                    seen += static_cast<std::int64_t>(sqlite3_column_double(ending, k));
            }
            sqlite3_finalize(ending);
            for (int number : numbers) {
                sqlite3_bind_int(costs, 1, number);
                seen += readAll(costs);
            }
        }
        return seen;
    };
    std::size_t lines = 0;
    std::int64_t endingSeen = 0;
    const auto run = [&] {
        try {
            const std::vector<DayStatistics> days = GatherDayStatistics(o);
            endingSeen = 0;
            for (const DayStatistics& d : days)
                endingSeen += d.bookingsEnding;
            lines = static_cast<std::size_t>(DayToDayStatisticsPage(days, o).size());
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    state.counters["bookings"] = bookingCount();
    state.counters["lines"] = static_cast<double>(lines);
    // Both sides must see the same ending bookings.
    state.counters["ending"] = static_cast<double>(endingSeen);
    state.counters["bare_ending"] = static_cast<double>(bareEnding);

    sqlite3_finalize(costs);
    sqlite3_close(bare);
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_DayToDayStatisticsOverBareReads)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
