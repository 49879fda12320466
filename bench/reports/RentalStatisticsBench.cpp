// Rental statistics by customer for a year over 20,000 bookings (QB_BENCH_RENTAL_STATS_BOOKINGS
// sets another count) of 500 customers on 1,000 items, one in eleven cancelled, some on contracts,
// encrypted: the selection read once, each counted line's revenue worked out and the page with the
// customers' lines written and saved. Against the least reads of the same rows by a prepared
// statement straight on SQLite: the same selection once with the amounts the revenue needs, every
// column read. Checked once, untimed: the same customers, each with as many lines and rental days.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/RentalStatistics.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

const QDate From(2024, 1, 1);
const QDate To(2024, 12, 31);
constexpr int Customers = 500;
constexpr int Items = 1000;

int bookingCount() { return benchCount("QB_BENCH_RENTAL_STATS_BOOKINGS", 20000); }

QString customerCode(int n) { return u"C%1"_s.arg(n % Customers, 5, 10, QLatin1Char('0')); }
QString itemCode(int n) { return u"R%1"_s.arg(n % Items, 4, 10, QLatin1Char('0')); }

const CompanyFile& statisticsCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s, u"CustomerMaster"_s}, [&](db::Connection& db) {
        for (int i = 0; i < Items; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Price1, Price3) VALUES (?, 'Container', 40, 900)"_s, {itemCode(i)});
        for (int i = 0; i < Customers; ++i)
            db.execute(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES (?, 'Customer', ?)"_s,
                       {customerCode(i), i % 4});
        static const char* statuses[] = {"L", "A", "R"};
        for (int n = 1; n <= bookings; ++n) {
            const QDate arrival = From.addDays((n * 7) % 358);
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxPerc, Status, ClientCode, "
                       u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                       u"DurationCharged, WebCreationTimeStamp, GroupNumber, MonthlyFixedAmount, MonthlyBilled, SiteDescription, "
                       u"BranchID) VALUES (?, ?, ?, 0, 15, ?, ?, 'Customer', "_s +
                           SqlDate(DateTime::fromDate(arrival)) + u", #08:00:00#, "_s +
                           SqlDate(DateTime::fromDate(arrival.addDays(n % 7))) +
                           u", #17:00:00#, #1 January 2024#, False, 1, #1 January 2024#, ?, ?, ?, 'Site', 0)"_s,
                       {n, itemCode(n), 100 + n % 50, n % 11 == 0 ? QString(u"C"_s) : QString::fromLatin1(statuses[n % 3]),
                        customerCode(n), n % 3 == 0 ? n / 3 : 0, n % 5 == 0 ? 500 : 0, n % 10 == 5});
        }
    });
    return *c;
}

void BM_RentalStatisticsOverBareReads(benchmark::State& state)
{
    const int benchSize = static_cast<int>(state.range(0));
    const CompanyFile& company = statisticsCompany(benchSize);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();

    RentalStatisticsChoice choice;
    choice.Start = DateTime::fromDate(From);
    choice.End = DateTime::fromDate(To);
    choice.FromCode = u"C00000"_s;
    choice.ToCode = u"zzz"_s;
    choice.BranchText = u"All Branches,  All Branches"_s;
    choice.ShowDetails = true;
    const DateTime printed = DateTime::fromDate(QDate(2025, 1, 2), QTime(9, 0));

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* select = prepare(
        bare, u"SELECT b.BookingNumber, b.ItemCode, b.ClientCode, b.ClientDescription, b.GroupNumber, b.ItemPrice, "
              u"b.MonthlyFixedAmount, b.MonthlyBilled, b.MonthlyContainer, b.SiteDescription, b.Status, "
              u"(b.DepartureDate - b.ArrivalDate + 1) As Duration, b.ArrivalDate, b.DepartureDate, i.Description, i.PlantNumber, "
              u"i.Price1, i.Price3, c.Category, b.HourTotalAmount, b.TaxPerc FROM ((Bookings As b) LEFT JOIN Item As i ON b.ItemCode = i.Code) "
              u"LEFT JOIN CustomerMaster As c ON b.ClientCode = c.Number WHERE b.DepartureDate <= #31 December 2024# "
              u"AND b.Status IN('L', 'A', 'R') AND b.ItemCode NOT LIKE 'ZGR%' AND b.ArrivalDate >= #1 January 2024# "
              u"AND b.ClientCode >= 'C00000' AND b.ClientCode <= 'zzz' ORDER BY b.ClientCode, b.GroupNumber"_s);
    // The rows come by customer: each change of customer starts one of the page's customers. For
    // the check alone, each customer's code, lines and rental days.
    struct Counted {
        std::string code;
        std::int64_t lines = 0, days = 0;
    };
    std::vector<Counted> bareCustomers;
    bool listing = false;
    const auto bareRun = [&] {
        std::int64_t seen = 0;
        std::string customer;
        bool first = true;
        bareCustomers.clear();
        while (sqlite3_step(select) == SQLITE_ROW) {
            seen += readRow(select);
            std::string code = columnKey(select, 2);
            const bool next = first || code != customer;
            if (next) {
                customer = std::move(code);
                first = false;
            }
            if (listing) {
                if (next) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                    bareCustomers.push_back({text ? text : ""});
                }
                ++bareCustomers.back().lines;
                bareCustomers.back().days += std::llround(sqlite3_column_double(select, 11));
            }
        }
        sqlite3_reset(select);
        return seen;
    };

    double customers = 0, lines = 0;
    std::vector<std::string> runCustomers;
    const auto run = [&] {
        try {
            const std::vector<CustomerStatistic> statistics = BuildCustomerStatistics(choice);
            const QStringList page = WriteRentalStatisticsPage(statistics, choice, printed);
            WriteTempReport(page);
            customers = static_cast<double>(statistics.size());
            lines = static_cast<double>(page.size());
            if (listing)
                for (const CustomerStatistic& c : statistics)
                    runCustomers.push_back(c.Code.toStdString() + "|" + std::to_string(c.Items) + "|" +
                                           std::to_string(c.RentalDays));
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // Once, untimed: the page's customers are those the least's rows name, each with as many lines
    // and the same rental days.
    listing = true;
    run();
    bareRun();
    listing = false;
    if (!state.error_occurred()) {
        std::vector<std::string> byLeast;
        for (const Counted& c : bareCustomers)
            byLeast.push_back(c.code + "|" + std::to_string(c.lines) + "|" + std::to_string(c.days));
        if (const std::string why = rowsDiffer("customers", runCustomers, byLeast); !why.empty())
            state.SkipWithError(why.c_str());
    }
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "rental_statistics", benchSize);
    }
    state.counters["bookings"] = benchSize;
    state.counters["customers"] = customers;
    state.counters["page_lines"] = lines;

    sqlite3_finalize(select);
    sqlite3_close(bare);
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_RentalStatisticsOverBareReads)
    ->Arg(bookingCount())
    ->Arg(4 * bookingCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
