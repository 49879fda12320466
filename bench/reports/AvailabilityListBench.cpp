// The list of availability of March 2024 for a branch of 500 items over 100,000 bookings
// (QB_BENCH_AVAILABILITY_BOOKINGS sets another count) and over four times that, encrypted: the booked lines of the month
// and the branch's items read and the page written; against the bare reads of the same rows by
// prepared statements straight on SQLite. Each side runs in turn in the same iteration; run_ms,
// bare_ms and ratio are the medians,
// growth and bare_growth the growth per doubling of the bookings. The program's main comes with the day-to-day benchmark.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/AvailabilityList.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Items = 500;
constexpr std::int32_t Branch = 10;

int bookingCount() { return benchCount("QB_BENCH_AVAILABILITY_BOOKINGS", 100000); }

QString code(int i) { return u"%1%2"_s.arg(10001 + i / 50).arg(i % 50, 3, 10, QLatin1Char('0')); }

// Each item's bookings follow one another from January 2022, one to ten days long with a few
// days between; one item in twelve lies at another branch.
const CompanyFile& availabilityCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s}, [&](db::Connection& db) {
        for (int i = 0; i < Items; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, Branch, SubhireItem, ShowOnGrid, IsLinkCode, "
                       u"ItemCategoryCode, ItemSubCategoryCode, PlantNumber, Disposed) VALUES (?, 'Unit', 'Serial', ?, "
                       u"False, True, False, 1, 1, 'P1', False)"_s,
                       {code(i), i % 12 == 0 ? 20 : Branch});
        std::vector<QDate> next(Items, QDate(2022, 1, 1));
        for (int n = 1; n <= bookings; ++n) {
            const int i = n % Items;
            const QDate arrival = next[static_cast<std::size_t>(i)];
            const QDate departure = arrival.addDays((n * 7) % 10);
            next[static_cast<std::size_t>(i)] = departure.addDays(2 + (n * 13) % 5);
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
                       u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                       u"DurationCharged, WebCreationTimeStamp, GroupNumber) VALUES (?, ?, 100, ?, 'C1', 'Customer', "_s +
                           SqlDate(DateTime::fromDate(arrival)) + u", #08:00:00#, "_s +
                           SqlDate(DateTime::fromDate(departure)) +
                           u", #17:00:00#, #1 January 2022#, False, 1, #1 January 2022#, 0)"_s,
                       {n, code(i), n % 9 == 0 ? u"C"_s : u"D"_s});
        }
    });
    return *c;
}

void BM_AvailabilityListOverBareReads(benchmark::State& state)
{
    const int bookings = static_cast<int>(state.range(0));
    const CompanyFile& company = availabilityCompany(bookings);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    ListReportOptions o;
    o.start = DateTime::fromDate(QDate(2024, 3, 1));
    o.end = DateTime::fromDate(QDate(2024, 3, 31));
    o.branch = Branch;
    o.printed = DateTime::fromDate(QDate(2024, 4, 1), QTime(8, 0));

    sqlite3* bare = openBareReader(company.path);
    const QString s = SqlDate(o.start);
    const QString e = SqlDate(o.end);
    const QStringList sql{
        u"SELECT ItemCode FROM Bookings WHERE ((ArrivalDate >= "_s + s + u" AND ArrivalDate <= "_s + e +
            u") OR (DepartureDate >= "_s + s + u" AND DepartureDate <= "_s + e + u") OR (ArrivalDate <= "_s + s +
            u" AND DepartureDate >= "_s + e + u")) AND Status <> 'C' AND Status <> 'O'"_s,
        u"SELECT Code, Description, PlantNumber, Type, ItemCategoryCode, ItemSubCategoryCode FROM Item WHERE Branch = 10 "_s
        u"AND SubhireItem = False AND ShowOnGrid = True AND IsLinkCode = False AND Type <> 'Non-Serial' AND Code NOT "_s
        u"LIKE 'ZGR%' ORDER BY Code"_s};
    // Prepared once, outside the timing: the booked items put aside, the free ones read.
    auto least = std::make_unique<PreparedReads>(bare, sql);
    std::vector<std::string> freeCodes;   // kept for the check alone
    bool listing = false;
    const auto bareRun = [&] {
        std::unordered_set<std::string> booked;
        sqlite3_stmt* bookedRows = (*least)[0];
        while (sqlite3_step(bookedRows) == SQLITE_ROW)
            booked.insert(columnKey(bookedRows, 0));
        sqlite3_reset(bookedRows);
        sqlite3_stmt* items = (*least)[1];
        std::int64_t seen = 0;
        while (sqlite3_step(items) == SQLITE_ROW)
            if (!booked.count(columnKey(items, 0))) {
                seen += readRow(items);
                if (listing) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(items, 0));
                    freeCodes.push_back(QString::fromUtf8(text ? text : "").trimmed().toStdString());
                }
            }
        sqlite3_reset(items);
        return seen;
    };
    std::size_t lines = 0;
    std::vector<std::string> listedCodes;   // the page's item rows: the code of each
    const QString codeCell = u"<td align = 'left'><font size=1 FONT face='Arial' >"_s;
    const auto run = [&] {
        try {
            const QStringList page = AvailabilityListPage(o).lines();
            lines = static_cast<std::size_t>(page.size());
            if (listing) {
                for (qsizetype i = 0; i + 1 < page.size(); ++i)
                    if (page[i] == u"<tr>"_s && page[i + 1].startsWith(codeCell))
                        listedCodes.push_back(
                            page[i + 1].mid(codeCell.size()).chopped(int(std::strlen("</font></td>"))).toStdString());
            }
        } catch (const Error& err) {
            const std::string why = (err.description() + u" in "_s + err.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // Once, untimed: the page lists the items the least finds free, by code.
    listing = true;
    run();
    bareRun();
    listing = false;
    if (!state.error_occurred())
        if (const std::string why = rowsDiffer("free items", listedCodes, freeCodes); !why.empty())
            state.SkipWithError(why.c_str());
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "availability_list", bookings);
    }
    state.counters["bookings"] = bookings;
    state.counters["lines"] = static_cast<double>(lines);

    least.reset();
    sqlite3_close(bare);
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_AvailabilityListOverBareReads)->Arg(bookingCount())->Arg(4 * bookingCount())->Unit(benchmark::kMillisecond)->Iterations(5);
