// The day-to-day rental statistics (facility) of March 2024 over 100,000 and 400,000 bookings of
// 500 items (QB_BENCH_DAY_BOOKINGS sets the smaller count), encrypted, every fourth booking with a
// cost line: the month gathered and its page written; against the least reads of the same rows by
// prepared statements straight on SQLite: the items once, the bookings out in the month once, the
// ending bookings' amounts and cost lines each in one statement that takes their numbers as one
// list, and the days counted in memory; checked once: each day's units, bookings out, ending
// bookings and their rental days the same on both sides.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of bookings.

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

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Items = 500;

int bookingCount() { return benchCount("QB_BENCH_DAY_BOOKINGS", 100000); }

// Each item's bookings follow one another from January 2022, one to ten days long with a day
// between, so that about fifty end on each day of the month.
const CompanyFile& dayCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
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
    const int bookings = static_cast<int>(state.range(0));
    const CompanyFile& company = dayCompany(bookings);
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
    const QString first = SqlDate(DateTime::fromDate(QDate(2024, 3, 1)));
    const QString last = SqlDate(DateTime::fromDate(QDate(2024, 3, 31)));
    sqlite3_stmt* items = prepare(bare, u"SELECT Code, Disposed, DateOfPurchase FROM Item WHERE SubhireItem = FALSE AND "_s
                                        u"DateOfPurchase <= "_s + last);
    // The month's bookings once, on the chart's narrow index; every item is own, so none is left
    // out. Then the ending bookings' amounts and their cost lines, each table in one statement
    // that takes the ending bookings' numbers as one list, on its key: a pass over either whole
    // table would read every booking or cost line of the company.
    sqlite3_stmt* month = prepare(
        bare, u"SELECT BookingNumber, ArrivalDate, DepartureDate, ItemCode FROM Bookings WHERE "_s + statuses +
              u" AND DepartureDate >= "_s + first + u" AND ArrivalDate <= "_s + last);
    sqlite3_stmt* ending = prepareNative(bare, "SELECT ItemPrice, TaxPerc, HourTotalAmount FROM Bookings WHERE "
                                               "BookingNumber IN (SELECT value FROM json_each(?1))");
    sqlite3_stmt* costs = prepareNative(bare, "SELECT ExclCharge FROM ReservationAdditionalCosts WHERE ReservationNum IN "
                                              "(SELECT value FROM json_each(?1))");
    std::int64_t bareEnding = 0;
    // Each day's figures as the least counts them: units, out on rent, ending bookings and their
    // rental days.
    std::vector<std::int64_t> units(31), out(31), endingOn(31);
    std::vector<double> rented(31);
    const auto bareRun = [&] {
        std::vector<double> days;
        for (int d = 1; d <= 31; ++d)
            days.push_back(DateTime::fromDate(QDate(2024, 3, d)).toOle());
        std::fill(units.begin(), units.end(), 0);
        std::fill(out.begin(), out.end(), 0);
        std::fill(endingOn.begin(), endingOn.end(), 0);
        std::fill(rented.begin(), rented.end(), 0.0);
        while (sqlite3_step(items) == SQLITE_ROW) {
            const double bought = sqlite3_column_double(items, 2);
            for (std::size_t d = 0; d < days.size(); ++d)
                units[d] += bought <= days[d] ? 1 : 0;
        }
        sqlite3_reset(items);
        bareEnding = 0;
        std::int64_t seen = 0;
        std::string numbers = "[";
        while (sqlite3_step(month) == SQLITE_ROW) {
            const double arrival = sqlite3_column_double(month, 1);
            const double departure = sqlite3_column_double(month, 2);
            for (std::size_t d = 0; d < days.size(); ++d)
                out[d] += arrival <= days[d] && departure >= days[d] ? 1 : 0;
            if (departure <= days.back()) {
                numbers += (bareEnding++ ? "," : "") + std::to_string(sqlite3_column_int64(month, 0));
                const auto day = static_cast<std::size_t>(std::lround(departure - days.front()));
                if (day < days.size()) {
                    ++endingOn[day];
                    rented[day] += departure - arrival + 1;
                }
            }
            seen += sqlite3_column_bytes(month, 3);
        }
        sqlite3_reset(month);
        numbers += "]";
        for (sqlite3_stmt* st : {ending, costs}) {
            sqlite3_bind_text(st, 1, numbers.c_str(), static_cast<int>(numbers.size()), SQLITE_STATIC);
            seen += readAll(st);
        }
        for (std::size_t d = 0; d < days.size(); ++d)
            seen += units[d] + out[d];
        return seen;
    };
    std::size_t lines = 0;
    std::int64_t endingSeen = 0;
    std::vector<DayStatistics> gathered;
    const auto run = [&] {
        try {
            const std::vector<DayStatistics> days = GatherDayStatistics(o);
            endingSeen = 0;
            for (const DayStatistics& d : days)
                endingSeen += d.bookingsEnding;
            gathered = days;
            lines = static_cast<std::size_t>(DayToDayStatisticsPage(days, o).size());
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // Once, untimed: each day's units, bookings out, ending bookings and their rental days are the
    // same on both sides (the turnover the least does not work out).
    run();
    bareRun();
    if (!state.error_occurred()) {
        std::vector<std::string> byRun, byLeast;
        for (std::size_t d = 0; d < gathered.size(); ++d)
            byRun.push_back(std::to_string(d + 1) + "|" + std::to_string(gathered[d].units) + "|" +
                            std::to_string(gathered[d].onRent) + "|" + std::to_string(gathered[d].bookingsEnding) + "|" +
                            std::to_string(gathered[d].rentalDays));
        for (std::size_t d = 0; d < units.size(); ++d)
            byLeast.push_back(std::to_string(d + 1) + "|" + std::to_string(units[d]) + "|" + std::to_string(out[d]) + "|" +
                              std::to_string(endingOn[d]) + "|" +
                              std::to_string(endingOn[d] > 0 ? std::llround(rented[d]) : 0));
        if (const std::string why = rowsDiffer("days", byRun, byLeast); !why.empty())
            state.SkipWithError(why.c_str());
    }
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "day_to_day", bookings);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["ending"] = static_cast<double>(endingSeen);
    state.counters["bare_ending"] = static_cast<double>(bareEnding);

    for (sqlite3_stmt* st : {items, month, ending, costs})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_DayToDayStatisticsOverBareReads)
    ->Arg(bookingCount())
    ->Arg(4 * bookingCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
