// The unitnights report of a year over 1,000 items with 50,000 and 200,000 bookings of that year
// (QB_BENCH_BEDNIGHTS_BOOKINGS sets the smaller count), each with an additional cost line,
// encrypted: the year's bookings read once, summed per item code and one row written per item.
// Against the least reads of the same rows by prepared statements straight on SQLite: the items,
// the year's bookings once (the columns the report prints from) and their cost lines in one read.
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

#include <cstdlib>
#include <cstring>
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

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* itemRows = prepare(bare, u"SELECT * FROM Item ORDER BY Code"_s);
    const QString year = u" WHERE Bookings.ArrivalDate <= "_s + SqlDate(DateTime::fromDate(To)) +
                         u" AND Bookings.DepartureDate >= "_s + SqlDate(DateTime::fromDate(From)) +
                         u" AND Bookings.Status IN ('A', 'L')"_s;
    sqlite3_stmt* select = prepare(bare, u"SELECT ItemCode, ItemPrice, ArrivalDate, DepartureDate, QtyMain, GroupNumber "_s
                                         u"FROM Bookings"_s + year + u" ORDER BY Bookings.ArrivalDate"_s);
    sqlite3_stmt* costs = prepare(bare, u"SELECT Bookings.ItemCode, ReservationAdditionalCosts.InclCharge FROM "_s
                                        u"ReservationAdditionalCosts INNER JOIN Bookings ON "_s
                                        u"ReservationAdditionalCosts.ReservationNum = Bookings.BookingNumber"_s + year);
    std::int64_t bareBookings = 0;
    const auto bareRun = [&] {
        std::int64_t seen = readAll(itemRows);
        bareBookings = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++bareBookings;
            for (int k = 0; k < sqlite3_column_count(select); ++k)
                seen += sqlite3_column_bytes(select, k) > 0 ? 1 : 0;
        }
        sqlite3_reset(select);
        seen += readAll(costs);
        return seen;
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
    runBeside(state, run, bareRun);
    reportGrowth(state, "bednights", bookings);
    state.counters["rows"] = rows;
    state.counters["bare_bookings"] = static_cast<double>(bareBookings);

    for (sqlite3_stmt* st : {itemRows, select, costs})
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
