// The unitnights report of a year over 1,000 items with 50,000 and 200,000 bookings of that year
// (QB_BENCH_BEDNIGHTS_BOOKINGS sets the smaller count), each with an additional cost line,
// encrypted: the year's bookings read once, summed per item code and one row written per item.
// Against the least reads of the same rows by prepared statements straight on SQLite: the items'
// codes and the year's bookings once (the columns the report prints from) with their cost lines
// joined, summed per item; the least's rows checked against the report's once, untimed.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of bookings; peak_mb what one run adds to the process's
// peak resident memory.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/collItems.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/crBednights.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

const QDate From(2024, 1, 1);
const QDate To(2024, 12, 31);
constexpr int Items = 1000;

int bookingCount() { return benchCount("QB_BENCH_BEDNIGHTS_BOOKINGS", 50000); }

QString itemCode(int n) { return u"R%1"_s.arg(n % Items, 4, 10, QLatin1Char('0')); }

// The process's resident memory, or its peak since the last reset, in MB (Linux).
double residentMb(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

const CompanyFile& bednightsCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s, u"ReservationAdditionalCosts"_s}, [&](db::Connection& db) {
        for (int i = 0; i < Items; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Qty) VALUES (?, 'Room', 2)"_s, {itemCode(i)});
        for (int n = 1; n <= bookings; ++n) {
            const QDate arrival = From.addDays((n * 7) % 366);
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
                       u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                       u"DurationCharged, WebCreationTimeStamp, GroupNumber, QtyMain) VALUES "
                       u"(?, ?, 100, ?, 'C1', 'Customer', "_s +
                           SqlDate(DateTime::fromDate(arrival)) + u", #08:00:00#, "_s +
                           SqlDate(DateTime::fromDate(arrival.addDays(1 + n % 5))) +
                           u", #17:00:00#, #1 January 2024#, False, 3, #1 January 2024#, 0, 2)"_s,
                       {n, itemCode(n), n % 10 == 0 ? u"C"_s : u"A"_s});
            db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, InclCharge) VALUES (?, 10)"_s, {n});
        }
    });
    return *c;
}

void BM_BednightsOverBareReads(benchmark::State& state)
{
    const int bookings = static_cast<int>(state.range(0));
    const CompanyFile& company = bednightsCompany(bookings);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    // The cost lines' tax rates, as the start-up loads them.
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    collItems items;
    items.Find(QString(), u"Code"_s);

    // The least: the items' codes, and the year's bookings once with their cost lines joined on
    // the lines' booking index (the report reads the bookings twice, sorted by arrival the first
    // time, which its sums do not need); each booking's nights and money summed per item as the
    // report sums them. This company has no containers, whose contracts' costs the report adds.
    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* itemRows = prepare(bare, u"SELECT Code FROM Item ORDER BY Code"_s);
    const QString year = u" WHERE b.ArrivalDate <= "_s + SqlDate(DateTime::fromDate(To)) +
                         u" AND b.DepartureDate >= "_s + SqlDate(DateTime::fromDate(From)) +
                         u" AND b.Status IN ('A', 'L')"_s;
    sqlite3_stmt* select = prepare(bare, u"SELECT b.BookingNumber, b.ItemCode, b.ItemPrice, b.ArrivalDate, b.DepartureDate, "_s
                                         u"c.InclCharge FROM Bookings AS b LEFT JOIN ReservationAdditionalCosts AS c ON "_s
                                         u"c.ReservationNum = b.BookingNumber"_s + year);
    struct Summed {
        std::int64_t nights = 0;
        std::int64_t total = 0;   // in ten-thousandths, as Currency keeps it
    };
    // OLE day numbers; the year's first and last day.
    const std::int64_t first = static_cast<std::int64_t>(DateTime::fromDate(From).toOle());
    const std::int64_t last = static_cast<std::int64_t>(DateTime::fromDate(To).toOle());
    std::unordered_map<std::string, Summed> leastRows;
    std::vector<std::string> leastItems;
    const auto bareRun = [&] {
        leastRows.clear();
        leastItems.clear();
        while (sqlite3_step(itemRows) == SQLITE_ROW)
            leastItems.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(itemRows, 0)));
        sqlite3_reset(itemRows);
        std::int64_t booking = -1;
        Summed* item = nullptr;
        while (sqlite3_step(select) == SQLITE_ROW) {
            const std::int64_t number = sqlite3_column_int64(select, 0);
            if (number != booking) {   // a booking's first row; its further rows carry its other cost lines
                booking = number;
                item = &leastRows[reinterpret_cast<const char*>(sqlite3_column_text(select, 1))];
                item->total += columnMoney(select, 2);
                const auto arrival = static_cast<std::int64_t>(std::floor(sqlite3_column_double(select, 3)));
                const auto departure = static_cast<std::int64_t>(std::floor(sqlite3_column_double(select, 4)));
                item->nights += std::max<std::int64_t>(std::min(departure, last + 1) - std::max(arrival, first), 0);
            }
            if (sqlite3_column_type(select, 5) != SQLITE_NULL)
                item->total += columnMoney(select, 5);
        }
        sqlite3_reset(select);
        return static_cast<std::int64_t>(leastRows.size() + leastItems.size());
    };
    // The least's rows against the report's, once, untimed: every item, its booked nights and money.
    const auto check = [&](db::Recordset& printed) {
        bareRun();
        if (printed.recordCount() != static_cast<std::int32_t>(leastItems.size()))
            return std::string("the report lists ") + std::to_string(printed.recordCount()) + " items, the least " +
                   std::to_string(leastItems.size());
        printed.moveFirst();
        for (const std::string& code : leastItems) {
            const Summed found = leastRows.count(code) ? leastRows.at(code) : Summed();
            if (printed.value(u"Item"_s).toString().toStdString() != code ||
                printed.value(u"Booked"_s).toInt32() != found.nights ||
                printed.value(u"Total"_s).toCurrency().scaled() != found.total)
                return "item " + code + ": the report and the least differ";
            printed.moveNext();
        }
        return std::string();
    };
    double rows = 0;
    const auto run = [&] {
        try {
            crBednights report;
            report.dateFrom = DateTime::fromDate(From);
            report.dateTo = DateTime::fromDate(To);
            report.Items = &items;
            report.StatusFilter = u"'A', 'L'"_s;
            report.GenerateReport();
            rows = report.DisplayReport() ? static_cast<double>(report.rows()->recordCount()) : 0;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    const double before = residentMb("VmRSS:");
    resetPeak();
    run();
    state.counters["peak_mb"] = residentMb("VmHWM:") - before;
    {
        crBednights report;
        report.dateFrom = DateTime::fromDate(From);
        report.dateTo = DateTime::fromDate(To);
        report.Items = &items;
        report.StatusFilter = u"'A', 'L'"_s;
        report.GenerateReport();
        const std::string differs = report.DisplayReport() ? check(*report.rows()) : "the report shows nothing";
        if (!differs.empty()) {
            state.SkipWithError(differs.c_str());
            return;
        }
    }
    runBeside(state, run, bareRun);
    reportGrowth(state, "bednights", bookings);
    state.counters["rows"] = rows;
    state.counters["least_items"] = static_cast<double>(leastRows.size());

    for (sqlite3_stmt* st : {itemRows, select})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_BednightsOverBareReads)
    ->Arg(bookingCount())
    ->Arg(4 * bookingCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
