// The daily invoicing of work orders invoiced in parts on a big company: 10,000 "Workshop" work
// orders with several job cards (QB_BENCH_INVOICING sets another count), each with 5 lines not yet
// invoiced, half of them internal work orders of a branch with a store of its own (so that each
// gives an internal-maintenance document and its internal payment), the others customer work
// orders of one of 2,000 customers, in a company that keeps several stores. Date pinned at 20 May
// 2024.
//
// BM_BatchInvoicingOverBareWrites: the run over the whole list (LoadWorkOrderList, every row
// ticked, Run: one transaction per work order under the run's lock), against the rows it wrote
// (taken once from a first run) replayed by prepared statements straight on SQLite, each row in
// the transaction of its work order, an update setting only the columns that changed; in turn,
// each on a fresh copy of the company. run_ms, bare_ms and ratio are the medians.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderBatchInvoicing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace qb;
using namespace Qt::StringLiterals;

namespace {

const QString Password = u"bench"_s;

int workOrderCount()
{
    const QByteArray v = qgetenv("QB_BENCH_INVOICING");
    return v.isEmpty() ? 10000 : v.toInt();
}

struct Company {
    QTemporaryDir dir;
    QString path;
};

const Company& company()
{
    static std::unique_ptr<Company> c;
    if (c)
        return *c;
    c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    const int n = workOrderCount();
    db::TransactionGuard guard(*db);
    db->execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
    db->execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
    db->execute(u"INSERT INTO Branch (Colour, MultiStoreCode, MultiStoreCode2, IsInvoiceUserBranch, IsCashierBranch, "
                u"IsMaintenanceBranch) VALUES (1, 'MAIN', 'WS1', False, False, True)"_s);
    db->execute(u"UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN000001'"_s);
    for (int i = 0; i < 20; ++i)
        db->execute(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, PhysicalItem) VALUES (?, ?, True, 1, ?, True)"_s,
                    {u"PART%1"_s.arg(i, 2, 10, QLatin1Char('0')), u"Part %1"_s.arg(i), 10 + i});
    for (int i = 0; i < 2000; ++i) {
        const QString code = u"C%1"_s.arg(i, 4, 10, QLatin1Char('0'));
        db->execute(u"INSERT INTO CustomerMaster ([Number], Description, IsCorporateCustomer) VALUES (?, ?, True)"_s,
                    {code, u"Customer %1"_s.arg(i)});
        db->execute(u"INSERT INTO CustomerAccount (Code, Balance) VALUES (?, 0)"_s, {code});
    }
    for (int k = 1; k <= n; ++k) {
        const bool internal = k % 2 == 0;
        db->execute(u"INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, Transferred, ItemID, "
                    u"ItemDescription, CustCode, MultipleInvoices, TotalAmount, TaxAmount, DiscountAmount, DiscountPerc, "
                    u"InvoiceAmount, InvoiceTax, InvoiceDiscount, LastJobNumber, SupplierID) VALUES (?, #1 May 2024#, "
                    u"'Workshop', ?, 1, True, ?, 'Trailer', ?, True, 500, 65.22, 0, 0, 0, 0, 0, 2, 'MNT01')"_s,
                    {k, internal ? u"Internal"_s : u"External"_s, u"TRL%1"_s.arg(k % 500, 5, 10, QLatin1Char('0')),
                     u"C%1"_s.arg(k % 2000, 4, 10, QLatin1Char('0'))});
        for (int l = 0; l < 5; ++l)
            db->execute(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, Discount, TaxCode, "
                        u"ServiceCharge, CostCode, InvNum, JobNumber) VALUES (?, ?, 1, 100, 0, 1, 0, '', '', 2)"_s,
                        {k, u"PART%1"_s.arg((k + l) % 20, 2, 10, QLatin1Char('0'))});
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
    std::fprintf(stderr, "bench_workorders: %s: %s\n", what.c_str(), sqlite3_errmsg(db));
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

void setUpGlobals()
{
    static const bool installed = [] {
        ui::setPrompts(std::make_shared<CountingPrompts>());
        return true;
    }();
    (void)installed;
    clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(18, 0)));
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setMultiStore(true);
    for (auto& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CurrentUser()->setMultiStoreCode(u"MAIN"_s);
}

struct RunResult {
    double ms = 0;
    int failures = 0;
    int invoiced = 0;
    int pages = 0;
};

RunResult batchRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    const auto start = std::chrono::steady_clock::now();
    WorkOrderBatchInvoicing batch;
    batch.LoadWorkOrderList();
    batch.ShiftNumber = CurrentUser()->ShiftNumber();
    const BatchInvoiceResult result = batch.Run(nullptr);
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.failures = static_cast<int>(result.failures.size());
    r.invoiced = result.invoiced;
    if (r.failures > 0)
        std::fprintf(stderr, "first failure: %s\n", qPrintable(result.failures.first()));
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_BatchInvoicingOverBareWrites(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString& base = company().path;
    const auto fresh = [&](const QString& name) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile::remove(path);
        db::copyDatabase(base, path, Password);
        return path;
    };
    const QString first = fresh(u"first.mdb"_s);
    WriteLog log;
    writeLog = &log;
    const RunResult warm = batchRun(first);
    writeLog = nullptr;
    const std::vector<Write> writes = writtenRowsAgainst(first, base, log);
    std::vector<double> runs, bares;
    RunResult timed;
    BareResult bare;
    for (auto _ : state) {
        state.PauseTiming();
        const QString a = fresh(u"run.mdb"_s);
        state.ResumeTiming();
        timed = batchRun(a);
        runs.push_back(timed.ms);
        state.PauseTiming();
        const QString b = fresh(u"bare.mdb"_s);
        state.ResumeTiming();
        bare = replay(b, writes);
        bares.push_back(bare.ms);
    }
    state.counters["work_orders"] = workOrderCount();
    state.counters["invoiced"] = warm.invoiced;
    state.counters["failures"] = warm.failures;
    state.counters["rows_written"] = static_cast<double>(writes.size());
    state.counters["bare_transactions"] = bare.transactions;
    state.counters["run_pages"] = timed.pages;
    state.counters["bare_pages"] = bare.pages;
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(bares) > 0 ? median(runs) / median(bares) : 0.0;
}
BENCHMARK(BM_BatchInvoicingOverBareWrites)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
