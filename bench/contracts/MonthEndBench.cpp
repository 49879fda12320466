// The month end on a big company: 10,000 running contracts (QB_BENCH_CONTRACTS sets another
// count) of all kinds, each with its deposit container line, a serial line, a bulk line with its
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
#include <string>
#include <string_view>
#include <vector>

using namespace qb;
using namespace Qt::StringLiterals;

namespace {

const QString Password = u"bench"_s;

int contractCount()
{
    const QByteArray v = qgetenv("QB_BENCH_CONTRACTS");
    return v.isEmpty() ? 10000 : v.toInt();
}

DateTime march(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }

struct Company {
    QTemporaryDir dir;
    QString path;
    std::vector<std::int32_t> containers;
};

// Booking numbers: contract c (1-based) has lines 10c (container), 10c+1 (serial), 10c+2 (bulk).
const Company& company()
{
    static std::unique_ptr<Company> c;
    if (c)
        return *c;
    c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    const int n = contractCount();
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

// A failure's message is counted and printed, and answered OK, so that the run goes on.
class CountingPrompts : public ui::PromptService {
public:
    int shown = 0;

protected:
    int showMessageBox(const ui::MessageBoxRequest& request) override
    {
        if (shown++ < 3)
            std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return ui::vbOK;
    }
    std::optional<QString> showInputBox(const ui::InputBoxRequest&) override { return std::nullopt; }
    QString showOpenFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showSaveFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showFolder(const ui::FolderRequest&) override { return QString(); }
    std::optional<std::int32_t> showColour(std::int32_t) override { return std::nullopt; }
};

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

// A fresh copy of the company to work on.
sqlite3* openBare(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const QByteArray key = Password.toUtf8();
    sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    for (const char* pragma : {"PRAGMA cipher = 'aes-256-cbc'", "PRAGMA cipher_page_size = 1024",
                               "PRAGMA kdf_iter = 64000", "PRAGMA cipher_use_hmac = ON", "PRAGMA cache_size = -65536",
                               "PRAGMA journal_mode = WAL"})
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    // The tables' text columns and indexes use the connection's collation.
    db::registerJetFunctions(db);
    return db;
}

// A bare statement that fails ends the benchmark: a table left out of the comparison or a row
// not replayed would make the bare side look cheaper than it is.
[[noreturn]] void bareFailure(sqlite3* db, const std::string& what)
{
    std::fprintf(stderr, "bench_contracts: %s: %s\n", what.c_str(), sqlite3_errmsg(db));
    std::exit(2);
}

// Which of the run's transactions wrote each row, taken from the first run's connection: so that
// the bare side replays each row in the transaction of its own contract, as the run wrote it,
// rather than the rows of many contracts, table by table, in one.
struct WriteLog {
    std::vector<std::pair<std::string, sqlite3_int64>> open;   // rows written by the open transaction
    std::vector<std::size_t> rowsOf;                              // rows each committed transaction wrote
    std::map<std::pair<std::string, sqlite3_int64>, std::vector<int>> transactionsOf;

    // A row written by several transactions (a lock taken for every contract at once, then its
    // contract's own write) is replayed in the smallest of them: its contract's.
    int transactionOf(const std::string& table, sqlite3_int64 rowid) const
    {
        const auto it = transactionsOf.find({table, rowid});
        if (it == transactionsOf.end())
            return -1;
        int best = it->second.front();
        for (const int t : it->second)
            if (rowsOf[static_cast<std::size_t>(t)] < rowsOf[static_cast<std::size_t>(best)])
                best = t;
        return best;
    }
};
WriteLog* writeLog = nullptr;

void onRowWritten(void*, int, const char* database, const char* table, sqlite3_int64 rowid)
{
    if (writeLog && std::string_view(database) == "main")
        writeLog->open.emplace_back(table, rowid);
}

int onCommit(void*)
{
    if (!writeLog)
        return 0;
    std::sort(writeLog->open.begin(), writeLog->open.end());
    writeLog->open.erase(std::unique(writeLog->open.begin(), writeLog->open.end()), writeLog->open.end());
    const int t = static_cast<int>(writeLog->rowsOf.size());
    writeLog->rowsOf.push_back(writeLog->open.size());
    for (const auto& row : writeLog->open)
        writeLog->transactionsOf[row].push_back(t);
    writeLog->open.clear();
    return 0;
}

void onRollback(void*)
{
    if (writeLog)
        writeLog->open.clear();
}

sqlite3* companyHandle() { return dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle(); }

// The pages a connection wrote to the file (its write-ahead log): what its commits wait on.
int pagesWritten(sqlite3* db)
{
    int pages = 0;
    int highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &pages, &highest, 0);
    return pages;
}

void openCompany(const QString& path)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    if (writeLog) {
        sqlite3* db = companyHandle();
        sqlite3_update_hook(db, onRowWritten, nullptr);
        sqlite3_commit_hook(db, onCommit, nullptr);
        sqlite3_rollback_hook(db, onRollback, nullptr);
    }
}

// One written row: the statement that writes it and its values.
struct Write {
    int transaction = 0;   // the run's transaction it is replayed in
    std::string sql;
    std::vector<std::string> text;   // values as SQLite holds them; nulls apart
    std::vector<int> types;
};

std::vector<std::string> tableNames(sqlite3* db)
{
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

// The rows a run wrote: those of the worked copy that the company lacks or holds otherwise.
std::vector<Write> writtenRowsAgainst(const QString& worked, const QString& base, const WriteLog& log)
{
    sqlite3* db = openBare(worked);
    const std::string attach = "ATTACH DATABASE '" + base.toStdString() + "' AS t KEY '" +
                               Password.toStdString() + "'";
    sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
    std::vector<Write> out;
    for (const std::string& table : tableNames(db)) {
        const std::string q = "\"" + table + "\"";
        const std::string sql = "SELECT m.rowid, (SELECT COUNT(*) FROM t." + q + " o WHERE o.rowid = m.rowid), m.* FROM main." +
                                q + " m EXCEPT SELECT o.rowid, 1, o.* FROM t." + q + " o";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            bareFailure(db, "comparing " + table);
        const int columns = sqlite3_column_count(st) - 2;
        std::vector<std::string> names;
        std::string list;
        std::string marks;
        for (int i = 0; i < columns; ++i) {
            names.push_back("\"" + std::string(sqlite3_column_name(st, i + 2)) + "\"");
            list += (i ? ", " : "") + names.back();
            marks += i ? ", ?" : "?";
        }
        // An updated row sets only the columns that changed, as the least write of it would.
        sqlite3_stmt* before = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM t." + q + " WHERE rowid = ?").c_str(), -1, &before, nullptr) !=
            SQLITE_OK)
            bareFailure(db, "reading " + table);
        const auto text = [](sqlite3_stmt* s, int i) {
            const unsigned char* v = sqlite3_column_text(s, i);
            return std::string(v ? reinterpret_cast<const char*>(v) : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            Write w;
            const sqlite3_int64 rowid = sqlite3_column_int64(st, 0);
            w.transaction = log.transactionOf(table, rowid);
            const bool updated = sqlite3_column_int(st, 1) > 0;
            if (updated) {
                sqlite3_bind_int64(before, 1, rowid);
                if (sqlite3_step(before) != SQLITE_ROW)
                    bareFailure(db, "reading " + table);
            }
            std::string sets;
            for (int i = 0; i < columns; ++i) {
                const int type = sqlite3_column_type(st, i + 2);
                if (updated) {
                    const bool same = type == sqlite3_column_type(before, i) &&
                                      (type == SQLITE_FLOAT ? sqlite3_column_double(st, i + 2) == sqlite3_column_double(before, i)
                                                            : text(st, i + 2) == text(before, i));
                    if (same)
                        continue;
                    sets += (sets.empty() ? "" : ", ") + names[static_cast<std::size_t>(i)] + " = ?";
                }
                w.types.push_back(type);
                w.text.push_back(text(st, i + 2));
            }
            if (updated) {
                sqlite3_reset(before);
                if (sets.empty())
                    continue;
            }
            w.sql = updated ? "UPDATE " + q + " SET " + sets + " WHERE rowid = ?"
                            : "INSERT INTO " + q + " (" + list + ", rowid) VALUES (" + marks + ", ?)";
            w.types.push_back(SQLITE_INTEGER);
            w.text.push_back(std::to_string(rowid));
            out.push_back(std::move(w));
        }
        sqlite3_finalize(before);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}


void bind(sqlite3_stmt* st, const Write& w)
{
    for (std::size_t i = 0; i < w.types.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        switch (w.types[i]) {
        case SQLITE_NULL: sqlite3_bind_null(st, at); break;
        case SQLITE_INTEGER: sqlite3_bind_int64(st, at, std::stoll(w.text[i])); break;
        case SQLITE_FLOAT: sqlite3_bind_double(st, at, std::stod(w.text[i])); break;
        default: sqlite3_bind_text(st, at, w.text[i].c_str(), -1, SQLITE_TRANSIENT); break;
        }
    }
}

struct BareResult {
    double ms = 0;
    int pages = 0;
    int transactions = 0;
};

// The rows replayed, the statements prepared once each, each row in the transaction of the run
// that wrote it (in the run's order).
BareResult replay(const QString& path, std::vector<Write> writes)
{
    std::stable_sort(writes.begin(), writes.end(),
                     [](const Write& a, const Write& b) { return a.transaction < b.transaction; });
    sqlite3* db = openBare(path);
    sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::map<std::string, sqlite3_stmt*> prepared;
    BareResult r;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < writes.size();) {
        std::size_t end = i;
        while (end < writes.size() && writes[end].transaction == writes[i].transaction)
            ++end;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (std::size_t j = i; j < end; ++j) {
            sqlite3_stmt*& st = prepared[writes[j].sql];
            if (!st && sqlite3_prepare_v2(db, writes[j].sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
                bareFailure(db, writes[j].sql);
            bind(st, writes[j]);
            if (sqlite3_step(st) != SQLITE_DONE)
                bareFailure(db, writes[j].sql);
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ++r.transactions;
        i = end;
    }
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.pages = pagesWritten(db);
    for (auto& [sql, st] : prepared)
        sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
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
    static const QString path = [] {
        const QString p = QDir(dir.path()).filePath(u"monthly.mdb"_s);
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
        return p;
    }();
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// One benchmark's loop on a company: a first, untimed run gives the rows it writes; then the run
// and those rows replayed bare, in turn, each on a fresh copy of the company; the medians.
void timeAgainstBareWrites(benchmark::State& state, const QString& base, RunResult (*run)(const QString&))
{
    QTemporaryDir dir;
    const int n = contractCount();
    const auto fresh = [&](const QString& name) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile::remove(path);
        db::copyDatabase(base, path, Password);
        return path;
    };
    const QString first = fresh(u"first.mdb"_s);
    WriteLog log;
    writeLog = &log;
    const RunResult warm = run(first);
    writeLog = nullptr;
    const std::vector<Write> writes = writtenRowsAgainst(first, base, log);
    std::vector<double> runs, bares;
    RunResult timed;
    BareResult bare;
    for (auto _ : state) {
        state.PauseTiming();
        const QString a = fresh(u"run.mdb"_s);
        state.ResumeTiming();
        timed = run(a);
        runs.push_back(timed.ms);
        state.PauseTiming();
        const QString b = fresh(u"bare.mdb"_s);
        state.ResumeTiming();
        bare = replay(b, writes);
        bares.push_back(bare.ms);
    }
    state.counters["contracts"] = n;
    state.counters["rows_written"] = static_cast<double>(writes.size());
    state.counters["failures"] = warm.failures;
    state.counters["bare_transactions"] = bare.transactions;
    state.counters["run_pages"] = timed.pages;
    state.counters["bare_pages"] = bare.pages;
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(bares) > 0 ? median(runs) / median(bares) : 0.0;
}

void BM_ContinuationOverBareInserts(benchmark::State& state) { timeAgainstBareWrites(state, company().path, continueAll); }
BENCHMARK(BM_ContinuationOverBareInserts)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_IncrementOverBareWrites(benchmark::State& state) { timeAgainstBareWrites(state, company().path, incrementAll); }
BENCHMARK(BM_IncrementOverBareWrites)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MonthlyRunOverBareWrites(benchmark::State& state) { timeAgainstBareWrites(state, monthlyCompany(), monthlyRun); }
BENCHMARK(BM_MonthlyRunOverBareWrites)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same company on an ordinary day: its customers billed on the 25th, so the increment of
// 31 March extends every line by the day instead of continuing it into its next period.
const QString& ordinaryDayCompany()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = QDir(dir.path()).filePath(u"ordinary.mdb"_s);
        db::copyDatabase(company().path, p, Password);
        auto db = db::openFileDatabase(p, Password);
        db->execute(u"UPDATE CustomerMaster SET BillingInterval = 25"_s);
        db->close();
        return p;
    }();
    return path;
}

void BM_DailyExtensionOverBareWrites(benchmark::State& state)
{
    timeAgainstBareWrites(state, ordinaryDayCompany(), incrementAll);
}
BENCHMARK(BM_DailyExtensionOverBareWrites)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
