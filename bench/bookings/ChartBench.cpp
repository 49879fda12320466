// The booking chart on a big company: 5,000 items, 2,000 customers and 100,000 bookings over the
// chart's range. The bare read (the chart's statements as SQLite text, stepped with sqlite3,
// every column read) and the least read (each drawn row once, the drawn columns through the best
// index) against the chart's fill (rows, bars and one offscreen paint), scrolling by a day, a page
// of days and a page of rows, and the memory of the loaded chart.

#include "bookings/ChartBars.h"
#include "bookings/ChartRows.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/db/JetDialect.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

using namespace qb;
using namespace Qt::StringLiterals;

namespace {

const QString Password = u"bench"_s;
const QDate Today(2024, 3, 15);

struct Company {
    QTemporaryDir dir;
    QString path;
};

// One company per size, made once.
const QString& company(int items, int bookings)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Company>> made;
    auto& c = made[{items, bookings}];
    if (!c) {
        c = std::make_unique<Company>();
        c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
        schema::createCompanyDatabase(c->path, Password);
        auto db = db::openFileDatabase(c->path, Password);
        const ChartDateRange range = ChartRangeFor(Today);
        const int days = range.TotalDays - 1;
        db::TransactionGuard guard(*db);
        for (int i = 0; i < items; ++i)
            db->execute(u"INSERT INTO Item (Code, Description, PlantNumber, Branch, ShowOnGrid, Price1) VALUES "
                        u"(?, ?, ?, 12648384, True, 250)"_s,
                        {u"IT%1"_s.arg(i, 5, 10, QLatin1Char('0')), u"Item number %1"_s.arg(i), u"PN%1"_s.arg(i)});
        for (int i = 0; i < 2000; ++i)
            db->execute(u"INSERT INTO CustomerMaster (Number, Description, Address1, Telephone) VALUES (?, ?, ?, ?)"_s,
                        {u"C%1"_s.arg(i, 4, 10, QLatin1Char('0')), u"Customer %1"_s.arg(i), u"%1 Main Road"_s.arg(i),
                         u"555-%1"_s.arg(i)});
        const char* statuses = "PDLACR";
        const double first = DateTime::fromDate(range.FirstAvailableDate).toOle();
        for (int b = 1; b <= bookings; ++b) {
            // Spread over the items and the days of the range, 1 to 10 days each.
            const int item = static_cast<int>((std::int64_t{b} * 7919) % items);
            const int start = static_cast<int>((std::int64_t{b} * 104729) % days);
            const int length = b % 10;
            db->execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode, ClientDescription, ArrivalDate, "
                        u"DepartureDate, Status) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                        {b, u"IT%1"_s.arg(item, 5, 10, QLatin1Char('0')), u"C%1"_s.arg(b % 2000, 4, 10, QLatin1Char('0')),
                         u"Customer %1"_s.arg(b % 2000), DateTime::fromOle(first + start),
                         DateTime::fromOle(first + start + length), QString(QLatin1Char(statuses[b % 6]))});
        }
        guard.commit();
        db->close();
    }
    return c->path;
}

void useCompany(int items, int bookings)
{
    const QString& path = company(items, bookings);
    if (!CompanyConnection() || CompanyConnection()->driver().dataSource() != path)
        CompanyConnection() = db::openFileDatabase(path, Password);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The chart's own statements, as the connection sends them to SQLite.
std::vector<std::string> chartStatements()
{
    const ChartDateRange range = ChartRangeFor(Today);
    const QStringList jet{
        u"SELECT Code, Description, PlantNumber, Branch, MonthlyBilledItem, PricePerQty, Price1, TransferBranch, "
        u"MaintenanceDue, SubHireItem FROM Item WHERE ShowOnGrid = True ORDER BY Code"_s,
        u"SELECT I.Code, I.OnHireMaintenance, I.UDFReminder1, I.UDFReminder2, V.IsRecurringMaintenance, V.CurrentKM, "
        u"V.FirstMaintenance, V.NextServiceKM FROM Item AS I LEFT JOIN ItemDetailsVehicle AS V ON I.Code = V.Code "
        u"WHERE I.SubHireItem = False AND I.ShowOnGrid = True ORDER BY I.Code"_s,
        // This company has no monthly-billed customer, so the chart looks for one and skips the join
        // of the bookings that a company with such customers pays (BM_MonthlyJoin).
        u"SELECT TOP 1 Number FROM CustomerMonthlyBillingDetails"_s,
        ChartBars::CountStatement(range),
        ChartBars::BarStatement(range),
        u"SELECT Number, Address1, Address2, Address3, Address4, Address5, UserDefined1, UserDefined2, UserDefined3, "
        u"UserDefined4, UserDefined5, Telephone, Fax, CellPhone, email FROM CustomerMaster"_s,
        u"SELECT Number, InvoiceNum FROM Subhires WHERE InvoiceNum <> ''"_s,
    };
    std::vector<std::string> out;
    for (const QString& s : jet)
        out.push_back(db::jet::toSqlite(s).toStdString());
    return out;
}

std::string monthlyJoin()
{
    const QString today = SqlDate(DateTime::fromDate(Today));
    const QString tomorrow = SqlDate(DateTime::fromDate(Today.addDays(1)));
    return db::jet::toSqlite(
               u"SELECT ItemCode FROM Bookings INNER JOIN CustomerMonthlyBillingDetails ON Bookings.ClientCode = "
               u"CustomerMonthlyBillingDetails.Number WHERE ArrivalDate < "_s + tomorrow + u" AND DepartureDate >= "_s +
               today + u" AND Status <> 'C'"_s)
        .toStdString();
}

// The company file opened as the connection opens it, with the given page cache.
sqlite3* openBare(const char* cachePragma)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(company(5000, 100000).toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    db::SqliteDriver::applyKey(db, Password);
    for (const char* pragma : {cachePragma})
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    db::registerJetFunctions(db);
    return db;
}

// Steps the statement to its end, reading every column; gives the rows, or -1 when it does not prepare.
std::int64_t stepEvery(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return -1;
    std::int64_t rows = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(st, i) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(st, i));
        }
    }
    sqlite3_finalize(st);
    return rows;
}

void BM_BareRead(benchmark::State& state)
{
    sqlite3* db = openBare("PRAGMA cache_size = -65536");
    std::vector<std::string> statements = chartStatements();
    if (state.range(0) >= 0)
        statements = {statements[static_cast<std::size_t>(state.range(0))]};
    // One untimed pass first: the fill's connection stays open, so its pages are already in the cache.
    for (const std::string& sql : statements)
        stepEvery(db, sql);
    std::int64_t rows = 0;
    for (auto _ : state) {
        for (const std::string& sql : statements) {
            const std::int64_t n = stepEvery(db, sql);
            if (n < 0) {
                state.SkipWithError(sqlite3_errmsg(db));
                sqlite3_close(db);
                return;
            }
            rows += n;
        }
    }
    state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
    sqlite3_close(db);
}
BENCHMARK(BM_BareRead)->Arg(-1)->Unit(benchmark::kMillisecond);
// Each statement alone.
BENCHMARK(BM_BareRead)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The monthly-billing join alone, warm: what a company with monthly-billed customers adds.
void BM_MonthlyJoin(benchmark::State& state)
{
    sqlite3* db = openBare("PRAGMA cache_size = -65536");
    const std::string sql = monthlyJoin();
    stepEvery(db, sql);
    for (auto _ : state)
        benchmark::DoNotOptimize(stepEvery(db, sql));
    sqlite3_close(db);
}
BENCHMARK(BM_MonthlyJoin)->Unit(benchmark::kMillisecond);


// The bar statement alone with the page cache large enough for the whole file (warm after the
// first pass) and with 2,000 pages (every page read and decrypted again on each pass): what the
// cipher's page reads cost against the stepping itself.
void BM_BarsByCache(benchmark::State& state)
{
    const std::string cache = "PRAGMA cache_size = " + std::to_string(state.range(0));
    sqlite3* db = openBare(cache.c_str());
    const std::string sql = chartStatements()[4];
    stepEvery(db, sql);   // the first pass fills the cache, when it can hold the file
    int misses = 0;
    int highwater = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highwater, 1);
    for (auto _ : state)
        stepEvery(db, sql);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highwater, 0);
    state.counters["pages_read"] = static_cast<double>(misses) / static_cast<double>(state.iterations());
    sqlite3_close(db);
}
BENCHMARK(BM_BarsByCache)->Arg(-65536)->Arg(2000)->Unit(benchmark::kMillisecond);

void signInChartUser()
{
    BusinessType() = 2;
    if (!Captions())
        Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    auto user = std::make_shared<clsUser>();
    user->setLoadGrid(true);
    user->setBranchID(AllBranchesId);
    CurrentUser() = user;
}

// The chart on the big company, 1,900 by 700 pixels at 93 columns, not yet filled.
std::unique_ptr<frmGridItem> bigChart()
{
    useCompany(5000, 100000);
    signInChartUser();
    auto chart = std::make_unique<frmGridItem>();
    chart->resize(1900, 700);
    chart->setGridWidth(93);
    return chart;
}

// The fill: rows (LoadItems(-1)), bars (DrawBookings) and one offscreen paint.
void fill(frmGridItem& chart)
{
    chart.LoadItems(-1);
    chart.DrawBookings();
    benchmark::DoNotOptimize(chart.grab());
}

void BM_Fill(benchmark::State& state)
{
    const auto chart = bigChart();
    for (auto _ : state)
        fill(*chart);
    state.counters["bars"] = chart->BookingBars().Count();
    state.counters["drawn"] = static_cast<double>(chart->DrawnBars().size());
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

// What the filled chart shows beside the rows of the statements a read steps, once, untimed: the
// item rows' codes, each bar's booking number, item and status, and the customers' numbers, each
// compared as a sorted list. Empty when they agree, else what differs.
std::string shownDiffers(const frmGridItem& chart, sqlite3* db, const std::string& items, const std::string& bars,
                         const std::string& customers)
{
    const auto rowsOf = [db](const std::string& sql, std::initializer_list<int> columns) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return std::vector<std::string>{std::string("no statement: ") + sqlite3_errmsg(db)};
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (const int i : columns) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                row += (row.empty() ? "" : "|") + std::string(text ? text : "");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<std::string> shownItems, shownBars, shownCustomers;
    for (const ChartItemRow& row : chart.ItemRows().Rows())
        shownItems.push_back(row.Code.toStdString());
    const ChartBars& drawn = chart.BookingBars();
    for (std::int32_t i = 1; i <= drawn.Count(); ++i) {
        const ChartBookingBar& bar = drawn.Bar(i);
        shownBars.push_back(std::to_string(bar.BookingNumber) + "|" + bar.ItemCode.str().toStdString() + "|" +
                            bar.Status.str().toStdString());
    }
    for (const ChartCustomer& c : drawn.Customers())
        shownCustomers.push_back(c.Number.toStdString());
    std::string why;
    for (auto [what, shown, read] : {std::tuple{"items", &shownItems, rowsOf(items, {0})},
                                     std::tuple{"bars", &shownBars, rowsOf(bars, {0, 5, 6})},
                                     std::tuple{"customers", &shownCustomers, rowsOf(customers, {0})}}) {
        std::sort(shown->begin(), shown->end());
        if (*shown == read)
            continue;
        std::size_t at = 0;
        while (at < shown->size() && at < read.size() && (*shown)[at] == read[at])
            ++at;
        why += std::string(why.empty() ? "" : "; ") + "the chart shows " + std::to_string(shown->size()) + " " + what +
               ", the read gives " + std::to_string(read.size()) + " (first apart: " +
               (at < shown->size() ? (*shown)[at] : std::string("none")) + " / " +
               (at < read.size() ? read[at] : std::string("none")) + ")";
    }
    return why;
}

// The fill and the bare read of all statements in turn, each timed apart: on a shared machine whose
// speed drifts from minute to minute, the ratio of the two is steadier than that of two runs.
void BM_FillOverBareRead(benchmark::State& state)
{
    const auto chart = bigChart();
    sqlite3* db = openBare("PRAGMA cache_size = -65536");
    const std::vector<std::string> statements = chartStatements();
    for (const std::string& sql : statements)
        stepEvery(db, sql);
    fill(*chart);
    // Once, untimed: the bare read's item, bar and customer statements give what the chart shows.
    if (const std::string why = shownDiffers(*chart, db, statements[0], statements[4], statements[5]); !why.empty()) {
        state.SkipWithError(why.c_str());
        sqlite3_close(db);
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> fills, reads;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const std::string& sql : statements)
            stepEvery(db, sql);
        const auto t1 = Clock::now();
        fill(*chart);
        const auto t2 = Clock::now();
        reads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        fills.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    sqlite3_close(db);
    state.counters["bare_ms"] = median(reads);
    state.counters["fill_ms"] = median(fills);
    state.counters["ratio"] = median(reads) > 0 ? median(fills) / median(reads) : 0.0;
}
BENCHMARK(BM_FillOverBareRead)->Iterations(9)->Unit(benchmark::kMillisecond);

// The least read of what the fill shows, each table once: the grid's items with every column a
// row draws or marks (the chart reads Item twice, for the rows and again for their marks), the
// bars' drawn columns through the covering index (no count first), the customers, the sub-hires'
// invoice numbers, whether any customer is billed monthly and the last update's number; the
// statements prepared once, outside the timing, every column of every row read.
struct LeastRead {
    std::vector<sqlite3_stmt*> statements;   // the items, the bars and the customers first

    explicit LeastRead(sqlite3* db)
    {
        const ChartDateRange range = ChartRangeFor(Today);
        const QStringList jet{
            u"SELECT I.Code, I.Description, I.PlantNumber, I.Branch, I.MonthlyBilledItem, I.PricePerQty, I.Price1, "
            u"I.SubHireItem, I.OnHireMaintenance, I.UDFReminder1, I.UDFReminder2, V.IsRecurringMaintenance, "
            u"V.CurrentKM, V.FirstMaintenance, V.NextServiceKM FROM Item AS I LEFT JOIN ItemDetailsVehicle AS V "
            u"ON I.Code = V.Code WHERE I.ShowOnGrid = True ORDER BY I.Code"_s,
            ChartBars::BarStatement(range),
            u"SELECT Number, Address1, Address2, Address3, Address4, Address5, UserDefined1, UserDefined2, "
            u"UserDefined3, UserDefined4, UserDefined5, Telephone, Fax, CellPhone, email FROM CustomerMaster"_s,
            u"SELECT Number, InvoiceNum FROM Subhires WHERE InvoiceNum <> ''"_s,
            u"SELECT TOP 1 Number FROM CustomerMonthlyBillingDetails"_s,
            u"SELECT TOP 1 ID FROM UpdateLog ORDER BY ID DESC"_s,
        };
        for (const QString& s : jet) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = db::jet::toSqlite(s).toStdString();
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "least read: %s: %s\n", sql.c_str(), sqlite3_errmsg(db));
                std::exit(2);
            }
            statements.push_back(st);
        }
    }
    ~LeastRead()
    {
        for (sqlite3_stmt* st : statements)
            sqlite3_finalize(st);
    }
    LeastRead(const LeastRead&) = delete;
    LeastRead& operator=(const LeastRead&) = delete;

    std::int64_t operator()()
    {
        std::int64_t seen = 0;
        for (sqlite3_stmt* st : statements) {
            const int columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int i = 0; i < columns; ++i)
                    seen += sqlite3_column_type(st, i) == SQLITE_TEXT ? sqlite3_column_bytes(st, i)
                                                                       : sqlite3_column_int64(st, i);
            }
            sqlite3_reset(st);
        }
        return seen;
    }
};

// The fill in turn with its least read, as in BM_FillOverBareRead: /0 the chart filled again (a
// refresh), /1 a new chart's first fill (the chart opened), made untimed. Before the timing the
// least's rows are checked once against the chart's: its items, bars and customers (shownDiffers).
void BM_FillOverLeastRead(benchmark::State& state)
{
    const bool firstFill = state.range(0) == 1;
    auto chart = bigChart();
    sqlite3* db = openBare("PRAGMA cache_size = -65536");
    LeastRead least(db);
    least();
    fill(*chart);
    if (const std::string why = shownDiffers(*chart, db, sqlite3_sql(least.statements[0]),
                                             sqlite3_sql(least.statements[1]), sqlite3_sql(least.statements[2]));
        !why.empty()) {
        state.SkipWithError(why.c_str());
        sqlite3_close(db);
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> fills, reads;
    for (auto _ : state) {
        if (firstFill) {
            state.PauseTiming();
            chart.reset();
            chart = bigChart();
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(least());
        const auto t1 = Clock::now();
        fill(*chart);
        const auto t2 = Clock::now();
        reads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        fills.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    sqlite3_close(db);
    state.counters["least_ms"] = median(reads);
    state.counters["fill_ms"] = median(fills);
    state.counters["ratio"] = median(reads) > 0 ? median(fills) / median(reads) : 0.0;
}
BENCHMARK(BM_FillOverLeastRead)->Arg(0)->Arg(1)->Iterations(9)->Unit(benchmark::kMillisecond);

// The fill's parts: the item rows alone, and the bars alone.
void BM_FillPart(benchmark::State& state)
{
    useCompany(5000, 100000);
    signInChartUser();
    ChartRowsContext rowContext;
    rowContext.LoadGrid = true;
    rowContext.UserBranch = AllBranchesId;
    rowContext.Today = Today;
    ChartRows rows;
    rows.Load(AllItems, rowContext);
    ChartBars bars;
    ChartBars::Context context;
    context.Range = ChartRangeFor(Today);
    context.Rows = &rows;
    for (auto _ : state) {
        if (state.range(0) == 0)
            rows.Load(AllItems, rowContext);
        else
            bars.LoadAll(context);
    }
}
BENCHMARK(BM_FillPart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One scroll and its repaint: a day, a page of days (7) or a page of rows (3).
void BM_Scroll(benchmark::State& state)
{
    const auto owner = bigChart();
    frmGridItem& chart = *owner;
    chart.LoadItems(-1);
    chart.DrawBookings();
    const int kind = static_cast<int>(state.range(0));
    QPixmap target(chart.size());
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int sign = (step / 20) % 2 == 0 ? 1 : -1;
        if (kind == 0)
            chart.hScroll1->setValue(chart.hScroll1->value() + sign);
        else if (kind == 1)
            chart.hScroll1->setValue(chart.hScroll1->value() + 7 * sign);
        else
            chart.vScroll1->setValue(chart.vScroll1->value() + 3 * sign);
        chart.render(&target);
    }
}
BENCHMARK(BM_Scroll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The chart's own memory: what the loaded rows and bars hold, and the resident growth of a fill.
void BM_Memory(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const int bookings = static_cast<int>(state.range(1));
    useCompany(items, bookings);
    signInChartUser();
    for (auto _ : state) {
        frmGridItem chart;
        chart.resize(1900, 700);
        chart.setGridWidth(static_cast<std::int16_t>(state.range(2)));
        chart.LoadItems(-1);
        chart.DrawBookings();
        benchmark::DoNotOptimize(chart.grab());
        const ChartBars& bars = chart.BookingBars();
        // What the loaded chart holds: a record per bar and per customer, none per day or cell.
        state.counters["bars"] = bars.Count();
        state.counters["held_kb"] = static_cast<double>(bars.Count() * sizeof(ChartBookingBar) +
                                                        bars.Customers().size() * sizeof(ChartCustomer)) / 1024.0;
        state.counters["rss_mb"] = static_cast<double>(residentKilobytes()) / 1024.0;
        state.counters["widgets"] = static_cast<double>(chart.findChildren<QWidget*>().size());
        state.counters["drawn"] = static_cast<double>(chart.DrawnBars().size());
    }
}
BENCHMARK(BM_Memory)
    ->Args({1000, 20000, 31})
    ->Args({1000, 20000, 93})
    ->Args({5000, 100000, 31})
    ->Args({5000, 100000, 93})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("QUELLBAY_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    clock::pin(DateTime::fromDate(Today, QTime(10, 0)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompanyConnection().reset();
    return 0;
}
