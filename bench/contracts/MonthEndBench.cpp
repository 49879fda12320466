// The month end on a big company at two sizes: 1,000 and 4,000 running contracts
// (QB_BENCH_CONTRACTS sets the smaller count) of all kinds, each with its deposit container line, a serial line, a bulk line with its
// bulk record and a return on the run's date; every third with a sub-hire, every second with a
// deposit holding money, every fifth with a rain day; a public holiday on the first continued day.
// Date pinned at 31 March 2024, the billing date of every contract.
//
// BM_IncrementOverBareWrites: the daily-duration increment of the whole list (IncrementFixedContracts
// on the lines of branch 1 ending on the day, loaded as the window loads them: every line's overlap
// test, each contract's continuation and lock), against the rows it wrote replayed in the same way.
//
// BM_ContinuationOverBareInserts: the continuation of every contract (ContinueReservation, one
// transaction per contract, as the increment runs it), and the rows it wrote (inserted and
// updated, taken once from a first run) replayed with prepared statements straight on SQLite, each
// row in the run's transaction that wrote it (its contract's) and an update setting only the
// columns that changed; in turn, each on a fresh copy of the company, and timed apart. run_ms,
// bare_ms and ratio are the medians; run_pages and bare_pages the pages each wrote.
//
// BM_MonthlyRunOverBareWrites: the same company with every contract billed monthly: the monthly
// run over its list (RunMonthlyContracts: each contract's invoice and continuation in one
// transaction), against the rows it wrote replayed in as many transactions.
//
// BM_DailyExtensionOverBareWrites: the increment on an ordinary day (the customers billed on the
// 25th): every line extended by the day, against the rows it wrote replayed.
//
// Each prints the growth per doubling of contracts of the run and of its replay (growth,
// bare_growth).

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndContinuation.h"
#include "contracts/MonthEnd/MonthEndIncrement.h"
#include "contracts/MonthEnd/MonthEndLists.h"
#include "contracts/MonthEnd/MonthEndRunScope.h"
#include "contracts/MonthEnd/MonthEndRuns.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QCoreApplication>

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {


int contractCount()
{
    const QByteArray v = qgetenv("QB_BENCH_CONTRACTS");
    return v.isEmpty() ? 1000 : v.toInt();
}

DateTime march(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }

struct Company {
    QTemporaryDir dir;
    QString path;
    std::vector<std::int32_t> containers;
};

// The size the benchmark under way runs at.
int contracts = 0;

// Booking numbers: contract c (1-based) has lines 10c (container), 10c+1 (serial), 10c+2 (bulk).
const Company& company()
{
    static std::map<int, std::unique_ptr<Company>> made;
    std::unique_ptr<Company>& c = made[contracts];
    if (c)
        return *c;
    c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    const int n = contracts;
    db::TransactionGuard guard(*db);
    db->execute(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
    db->execute(u"INSERT INTO Item (Code, Description, Type, TaxCode, Price1, Price3) VALUES "
                u"('ZGR01', 'Deposit container', 'Deposit', 1, 0, 0), ('BLK1', 'Scaffold frame', 'Non-Serial', 1, 2, 0)"_s);
    db->execute(u"UPDATE Item SET LinkCode = 'TRL00000' WHERE Code = 'BLK1'"_s);
    for (int i = 0; i < 500; ++i)
        db->execute(u"INSERT INTO Item (Code, Description, Type, TaxCode, Price1, Price3) VALUES (?, ?, 'Serial', 1, 100, 450)"_s,
                    {u"TRL%1"_s.arg(i, 5, 10, QLatin1Char('0')), u"Trailer %1"_s.arg(i)});
    db->execute(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES (1, #1 April 2024#, 'Family Day')"_s);
    const QString bookingColumns =
        u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, ArrivalDate, "
        u"ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, "
        u"GroupNumber, QtyMain, PricePerItem, TaxCode, SubhireNum, InProcess, DepositPaid, ReceiptTotal) "
        u"VALUES (?, ?, 0, 'L', ?, 'Customer', #1 March 2024#, #08:00:00#, #31 March 2024#, #08:00:00#, "
        u"#1 March 2024#, False, 0, #1 March 2024#, ?, ?, ?, 1, ?, 0, ?, ?)"_s;
    for (int k = 1; k <= n; ++k) {
        const std::int32_t b = 10 * k;
        const QString client = u"C%1"_s.arg(k % 2000, 4, 10, QLatin1Char('0'));
        const bool deposit = k % 2 == 0;
        const std::int32_t subhire = k % 3 == 0 ? k : 0;
        db->execute(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                    u"ClientDescription, BookingContainer, LastModified, IncrementDate) VALUES "
                    u"(?, 'Site works', 'L', #1 March 2024#, #31 March 2024#, ?, 'Customer', ?, #1 March 2024#, "
                    u"#31 March 2024#)"_s,
                    {k, client, b});
        db->execute(bookingColumns, {b, u"ZGR01"_s, client, k, Variant(Currency::fromInt(1)), Variant(Currency()), 0,
                                     Variant(Currency::fromInt(deposit ? 500 : 0)),
                                     Variant(Currency::fromInt(deposit ? 500 : 0))});
        db->execute(bookingColumns, {b + 1, u"TRL%1"_s.arg(k % 500, 5, 10, QLatin1Char('0')), client, k,
                                     Variant(Currency::fromInt(1 + k % 3)), Variant(Currency::fromInt(100)), subhire,
                                     Variant(Currency()), Variant(Currency())});
        db->execute(bookingColumns, {b + 2, u"BLK1"_s, client, k, Variant(Currency::fromInt(20)),
                                     Variant(Currency::fromInt(2)), 0, Variant(Currency()), Variant(Currency())});
        db->execute(u"INSERT INTO LCHVMain (MainID, ClientCode, GroupNum, ContractID, BookingNum, ItemCode, Invoice, Issued, "
                    u"Returned, Balance, LinkCode, InProcess) VALUES (?, ?, ?, 0, ?, 'TRL00000', '', 20, 0, 20, 'BLK1', 0)"_s,
                    {k, client, k, b + 2});
        db->execute(u"INSERT INTO LCHVTransactions (MainID, ItemCode, ClientCode, ContractID, TransDate, TransQTY, BookingNum, "
                    u"Processed) VALUES (?, 'TRL00000', ?, 0, #31 March 2024#, -2, ?, False)"_s,
                    {k, client, b + 2});
        if (deposit)
            db->execute(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, AmountPaid, RefundAmount, "
                        u"ForfeitPerc, RefundAndCancel) VALUES (?, 500, True, False, False, 500, 0, 10, False)"_s,
                        {b});
        if (subhire)
            db->execute(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, DurationCharged, GroupNum, "
                        u"Price, Invoiced, InvoiceNum) VALUES (?, 'SUP1', #1 March 2024#, #31 March 2024#, 30, ?, 80, "
                        u"True, 'SI1')"_s,
                        {subhire, k});
        if (k % 5 == 0)
            db->execute(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, ClientCode, GroupNumber, QTY, OHDStatus) "
                        u"VALUES (#12 March 2024#, ?, ?, ?, 1, 1)"_s,
                        {b + 1, client, k});
        c->containers.push_back(b);
    }
    // As the record classes store them: every line of branch 1 with its flags written, and every
    // customer billed on the month's last day.
    db->execute(u"UPDATE Bookings SET BranchID = 1, MonthlyBilled = False, MonthlyContainer = False, "
                u"MonthlyRecovery = False, FixedTerm = False, ContractID = 0"_s);
    for (int k = 0; k < 2000; ++k)
        db->execute(u"INSERT INTO CustomerMaster ([Number], BillingInterval) VALUES (?, 0)"_s,
                    {u"C%1"_s.arg(k, 4, 10, QLatin1Char('0'))});
    // The counters start above the rows that stand.
    for (const auto& [key, value] : {std::pair{u"BookingNumber"_s, 10 * n + 10}, std::pair{u"GroupNumber"_s, n},
                                     std::pair{u"LCHVMainID"_s, n}}) {
        db->execute(u"DELETE FROM DocumentNumberMaster WHERE DocumentKey = ?"_s, {key});
        db->execute(u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES (?, ?)"_s, {key, value});
    }
    guard.commit();
    db->close();
    return *c;
}


void setUpGlobals()
{
    static const bool installed = [] {
        ui::setPrompts(std::make_shared<CountingPrompts>());
        return true;
    }();
    (void)installed;
    clock::pin(DateTime::fromDate(QDate(2024, 3, 31), QTime(18, 0)));
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setIncrementSunday(true);
    Parameters()->setIncrementSaturday(true);
    Parameters()->setIncrementHoliday(false);
    Parameters()->setHolidayContractLevel(false);
    Parameters()->setHolidayItemLevel(false);
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    for (auto& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
}


struct RunResult {
    double ms = 0;
    int failures = 0;
    int pages = 0;
};

void closeCompany(RunResult& r)
{
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
}

RunResult continueAll(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    MonthEndState state;
    state.PeriodDate = state.PeriodEndDate = march(31);
    const auto start = std::chrono::steady_clock::now();
    // As the increment runs: the holidays and items read once for the run.
    const MonthEndRunScope lookups;
    for (const std::int32_t number : company().containers) {
        clsReservation container;
        container.LoadFromId(number);
        ContinueReservation(state, container);
    }
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.failures = state.BookingFailureCount();
    closeCompany(r);
    return r;
}

RunResult incrementAll(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    MonthEndState state;
    state.CurrentDayText = u"31"_s;
    state.CurrentMonth = 2;
    state.CurrentYearText = u"2024"_s;
    const auto start = std::chrono::steady_clock::now();
    LoadFixedContractLines(state, 1);
    {
        const PublicHolidayScope holidays;
        IncrementFixedContracts(state);
    }
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.failures = state.BookingFailureCount();
    closeCompany(r);
    return r;
}

// The company with every contract billed monthly and its trailer priced, invoice numbering set.
const QString& monthlyCompany()
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    QString& path = made[contracts];
    if (path.isEmpty()) {
        const QString p = QDir(dir.path()).filePath(u"monthly%1.mdb"_s.arg(contracts));
        db::copyDatabase(company().path, p, Password);
        auto db = db::openFileDatabase(p, Password);
        db::TransactionGuard guard(*db);
        db->execute(u"UPDATE Groups SET MonthlyBilled = True"_s);
        db->execute(u"UPDATE Bookings SET MonthlyBilled = True"_s);
        db->execute(u"UPDATE Bookings SET ItemPrice = 300, MonthlyFixedAmount = 100 WHERE ItemCode LIKE 'TRL%'"_s);
        db->execute(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0"_s);
        db->execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        for (int k = 0; k < 2000; ++k)
            db->execute(u"INSERT INTO CustomerAccount (Code, Balance) VALUES (?, 0)"_s,
                        {u"C%1"_s.arg(k, 4, 10, QLatin1Char('0'))});
        guard.commit();
        db->close();
        path = p;
    }
    return path;
}

RunResult monthlyRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    TPInterfaceType() = 0;
    MonthEndState state;
    state.CurrentDayText = u"31"_s;
    state.CurrentMonth = 2;
    state.CurrentYearText = u"2024"_s;
    state.ContinueReservations = true;
    const auto start = std::chrono::steady_clock::now();
    LoadMonthlyLines(state);
    for (const auto& line : state.MonthlyListBookings)
        state.MonthlyChecked.insert(line->BookingNumber());
    RunMonthlyContracts(state);
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.failures = state.BookingFailureCount();
    if (r.failures > 0)
        std::fprintf(stderr, "first failure: %d %s\n", state.BookingFailures[0].Number,
                     qPrintable(state.BookingFailures[0].Reason));
    closeCompany(r);
    return r;
}

// One benchmark's loop on the company of its size, through the shared run-beside-the-replay loop;
// the failures counted are the first, untimed run's.
void timeAgainstBareWrites(benchmark::State& state, const std::string& key, const QString& (*base)(),
                           RunResult (*run)(const QString&))
{
    contracts = static_cast<int>(state.range(0));
    std::optional<int> firstFailures;
    runBesideWrites(state, base(), [&](const QString& path) {
        const RunResult r = run(path);
        if (!firstFailures)
            firstFailures = r.failures;
        return RunTurn{r.ms, r.pages};
    });
    reportGrowth(state, key, contracts);
    state.counters["contracts"] = contracts;
    state.counters["failures"] = firstFailures.value_or(0);
}

const QString& companyPath() { return company().path; }

void BM_ContinuationOverBareInserts(benchmark::State& state)
{
    timeAgainstBareWrites(state, "continuation", companyPath, continueAll);
}
BENCHMARK(BM_ContinuationOverBareInserts)->Arg(contractCount())->Arg(4 * contractCount())->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_IncrementOverBareWrites(benchmark::State& state)
{
    timeAgainstBareWrites(state, "increment", companyPath, incrementAll);
}
BENCHMARK(BM_IncrementOverBareWrites)->Arg(contractCount())->Arg(4 * contractCount())->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MonthlyRunOverBareWrites(benchmark::State& state)
{
    timeAgainstBareWrites(state, "monthly_run", monthlyCompany, monthlyRun);
}
BENCHMARK(BM_MonthlyRunOverBareWrites)->Arg(contractCount())->Arg(4 * contractCount())->Iterations(3)->Unit(benchmark::kMillisecond);

// The same company on an ordinary day: its customers billed on the 25th, so the increment of
// 31 March extends every line by the day instead of continuing it into its next period.
const QString& ordinaryDayCompany()
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    QString& path = made[contracts];
    if (path.isEmpty()) {
        const QString p = QDir(dir.path()).filePath(u"ordinary%1.mdb"_s.arg(contracts));
        db::copyDatabase(company().path, p, Password);
        auto db = db::openFileDatabase(p, Password);
        db->execute(u"UPDATE CustomerMaster SET BillingInterval = 25"_s);
        db->close();
        path = p;
    }
    return path;
}

void BM_DailyExtensionOverBareWrites(benchmark::State& state)
{
    timeAgainstBareWrites(state, "daily_extension", ordinaryDayCompany, incrementAll);
}
BENCHMARK(BM_DailyExtensionOverBareWrites)->Arg(contractCount())->Arg(4 * contractCount())->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
