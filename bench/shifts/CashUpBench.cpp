// The supervisor cash-up on a big supervisor shift: 50 closed user shifts holding 20,000 money
// documents (QB_BENCH_CASHUP sets another count) of the kinds a cash-up settles, each with two
// lines over 200 charges and 40 cost codes; the cash-up also at four times the documents.
//
// BM_CashUpWithoutPackageOverBareWrites: the cash-up without a package (every shift read again,
// its documents marked and the shift marked, one transaction per shift), against the rows it
// wrote (taken once from a first run) replayed by prepared statements straight on SQLite in the
// transaction of its shift, the rows one statement sets alike (a shift's documents) updated by it
// once, as the run updates them; in turn, each on a fresh copy of the company.
// BM_CostCodeAndBlockedChargeChecksOverBareReads: the cost-code check and the blocked-charge check
// over the 50 shifts (no fault, so both walk every line), against the least that gives the same
// answer: the cost codes once, and each shift's lines once with their charges, in no order, each
// line's cost code and charge looked at. Checked once, untimed: on a copy of the company with a
// cost code gone and a package item blocked, the faults both checks list are the least's, line by
// line; on the company itself neither side finds a fault.
//
// BM_PackageCashUpOverBareWrites: 50 closed shifts of 100 (and of 400) documents (account
// payments, payment reversals and cash sales) posted to a Pastel Partner company folder by the
// workstation's journal posters, a journal line through the library for each payment and reversal
// and the shift's cash-sales and receipts journals, each document marked as the package answers;
// against the same marks replayed by prepared statements and the same batch lines inserted through
// the record manager (its file opened before the clock, as the run's folder is linked before
// its own), in the same run; after the first turn, untimed, both must leave the first run's rows
// and batch lines.
//
// run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per doubling of
// documents of each bench.

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Recordset.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "transactions/clsTransaction.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "shifts/CashUpPackage.h"
#include "shifts/CashUpPosting.h"
#include "shifts/ChargeChecks.h"
#include "shifts/CustomerAndCostCodeChecks.h"
#include "shifts/CheckReportPage.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Shifts = 50;
constexpr int Charges = 200;
constexpr int CostCodes = 40;

int documentCount()
{
    const QByteArray v = qgetenv("QB_BENCH_CASHUP");
    return v.isEmpty() ? 20000 : v.toInt();
}

QString shiftNumber(int s) { return u"SFT%1"_s.arg(s, 5, 10, QLatin1Char('0')); }

const CompanyFile& company(int n = documentCount())
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[n];
    if (c)
        return *c;
    c = makeCompanyFile({}, [n](db::Connection& db) {
        db.execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
        for (int r = 0; r < CostCodes; ++r)
            db.execute(u"INSERT INTO CostCodes (Code, Description) VALUES (?, ?)"_s,
                       {u"CC%1"_s.arg(r, 2, 10, QLatin1Char('0')), u"Cost code %1"_s.arg(r)});
        for (int r = 0; r < Charges; ++r)
            db.execute(u"INSERT INTO Rates (Code, Description, PastelCode) VALUES (?, ?, ?)"_s,
                       {u"R%1"_s.arg(r, 3, 10, QLatin1Char('0')), u"Charge %1"_s.arg(r), u"P%1"_s.arg(r % 100)});
        for (int s = 1; s <= Shifts; ++s)
            db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus, ShiftTotal) "
                       u"VALUES (?, 7, False, False, 1000)"_s,
                       {shiftNumber(s)});
        const int types[] = {0, 1, 2, 3, 5, 7, 8, 14, 16, 17};
        for (int k = 1; k <= n; ++k) {
            db.execute(u"INSERT INTO TransactionHeader (ID, ShiftNumber, TransactionType, PaymentType, Price1, "
                       u"DocumentNum, CustCode, SupervisorDelete, SupervisorCashupStatus) "
                       u"VALUES (?, ?, ?, 1, 10, ?, ?, False, False)"_s,
                       {k, shiftNumber(1 + k % Shifts), types[k % 10], u"D%1"_s.arg(k, 6, 10, QLatin1Char('0')),
                        k % 4 == 0 ? QString() : u"C%1"_s.arg(k % 300)});
            for (int l = 0; l < 2; ++l)
                db.execute(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, LineCostCode) "
                           u"VALUES (?, ?, 1, 5, ?)"_s,
                           {k, u"R%1"_s.arg((k + l) % Charges, 3, 10, QLatin1Char('0')),
                            u"CC%1"_s.arg((k + l) % CostCodes, 2, 10, QLatin1Char('0'))});
        }
    });
    return *c;
}

void setUpGlobals()
{
    static const bool installed = [] {
        ui::setPrompts(std::make_shared<CountingPrompts>());
        return true;
    }();
    (void)installed;
    clock::pin(DateTime::fromDate(QDate(2026, 3, 5), QTime(18, 0)));
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
}

CashUpShiftChoice closedShifts()
{
    CashUpShiftChoice c;
    for (int s = 1; s <= Shifts; ++s)
        c.Rows.push_back({shiftNumber(s), u"Ann"_s, true, Currency::fromInt(1000)});
    return c;
}

int passed = 0;

RunTurn cashUpRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    const auto start = std::chrono::steady_clock::now();
    int ok = 0;
    CashUpPosting run(false, [&ok](const CashUpShiftResult& r) { ok += r.Succeeded && r.Reason.isEmpty(); });
    run.CashUpShiftsWithoutPackage(closedShifts());
    RunTurn r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    passed = ok;
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

void BM_CashUpWithoutPackageOverBareWrites(benchmark::State& state)
{
    const int documents = static_cast<int>(state.range(0));
    runBesideWrites(state, company(documents).path, cashUpRun, true);
    reportGrowth(state, "cash_up", documents);
    state.counters["documents"] = documents;
    state.counters["shifts_cashed_up"] = passed;
}
BENCHMARK(BM_CashUpWithoutPackageOverBareWrites)
    ->Arg(documentCount())
    ->Arg(4 * documentCount())
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Every item found and none blocked (but those named): the checks walk every line.
class OpenPackage : public CashUpPackage {
public:
    QSet<QString> Blocked;   // package item codes the package holds blocked

    InventoryItem FindInventoryItem(const QString& code) override { return {true, Blocked.contains(code), u"G1"_s}; }
    void SelectDefaultStore(const QString&) override {}
    Currency PackageQtyOnHandAllStores(const QString&) override { return {}; }
    double PackageQtyOnHand(const QString&, const QString&) override { return 0; }
    bool IsPackageItemPhysical(const QString&) override { return false; }
    bool CustomerBlocked(const QString&) override { return false; }
    bool CustomerExists(const QString&) override { return true; }
    bool CustomerImportedXero(const QString&) override { return false; }
    std::vector<CostCode> PackageCostCodes() override { return {}; }
};

const QString BlockedChargesTitle = u"Charges used with Inventory Item blocked in Pastel"_s;
const QStringList BlockedChargesColumns{u"Charge Code"_s, u"Pastel Code"_s, u"Description"_s, u"ID"_s};

// The least of both checks: the cost codes once, and each shift's lines once with their charges
// joined; a yes/no answer needs no order. A line with a cost code the company lacks, or whose
// charge's package item is blocked, is a fault; with `listing` set each fault is kept as the
// checks list it.
struct CheckLeast {
    sqlite3* db;
    std::vector<QByteArray> shifts;
    std::unordered_set<std::string> blocked;   // package codes, as stored
    bool listing = false;
    sqlite3_stmt* costCodes = prepare(db, u"SELECT Code, Description FROM CostCodes"_s);
    sqlite3_stmt* lines = prepare(db, u"SELECT TL.ID, TL.TransID, TL.Rate, TL.LineCostCode, R.PastelCode, R.Description "
                                      u"FROM (TransactionLines AS TL INNER JOIN TransactionHeader AS TH ON TL.TransID "
                                      u"= TH.ID) LEFT JOIN Rates AS R ON TL.Rate = R.Code WHERE TH.ShiftNumber "
                                      u"= ? AND TH.SupervisorDelete = False AND TH.SupervisorCashupStatus = "
                                      u"False"_s);
    bool fault = false;
    std::vector<std::string> costFaults;   // cost code, charge, document
    CheckReportPage blockedLines{BlockedChargesTitle, BlockedChargesColumns};

    CheckLeast(sqlite3* database, std::vector<QByteArray> numbers) : db(database), shifts(std::move(numbers)) {}
    ~CheckLeast()
    {
        sqlite3_finalize(costCodes);
        sqlite3_finalize(lines);
    }
    CheckLeast(const CheckLeast&) = delete;
    CheckLeast& operator=(const CheckLeast&) = delete;

    std::int64_t operator()()
    {
        const auto text = [](sqlite3_stmt* st, int col) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            return std::string(t ? t : "");
        };
        std::unordered_set<std::string> codes;
        while (sqlite3_step(costCodes) == SQLITE_ROW)
            codes.insert(columnKey(costCodes, 0));
        sqlite3_reset(costCodes);
        std::int64_t n = 0;
        fault = false;
        for (const QByteArray& number : shifts) {
            sqlite3_bind_text(lines, 1, number.constData(), static_cast<int>(number.size()), SQLITE_STATIC);
            while (sqlite3_step(lines) == SQLITE_ROW) {
                n += readRow(lines);
                const std::string code = columnKey(lines, 3);
                const bool missing = !code.empty() && !codes.count(code);
                const bool isBlocked = !blocked.empty() && blocked.count(text(lines, 4));
                fault = fault || missing || isBlocked;
                if (listing && missing)
                    costFaults.push_back(text(lines, 3) + "|" + text(lines, 2) + "|" + text(lines, 1));
                if (listing && isBlocked)
                    blockedLines.addRow({QString::fromStdString(text(lines, 2)), QString::fromStdString(text(lines, 4)),
                                         QString::fromStdString(text(lines, 5)), QString::fromStdString(text(lines, 1))});
            }
            sqlite3_reset(lines);
        }
        return n;
    }
};

// A check page's data rows, each its cells joined, after the header row.
std::vector<std::string> pageRows(const QStringList& lines)
{
    std::vector<std::string> rows;
    int seen = 0;
    QString row;
    for (const QString& line : lines) {
        if (line == u"<tr>"_s) {
            row.clear();
        } else if (line == u"</tr>"_s) {
            if (++seen > 2)   // the spacer and the header rows first
                rows.push_back(row.toStdString());
        } else {
            row += line;
        }
    }
    return rows;
}

// Once, untimed, on a copy of the company with faults (one cost code of the company's gone, one
// package item blocked): the faults each check lists beside those the least finds, line by line.
std::string checkFaults(const QString& base, const CashUpShiftChoice& shifts, const std::vector<QByteArray>& numbers)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"faults.mdb"_s);
    db::copyDatabase(base, path, Password);
    {
        auto db = db::openFileDatabase(path, Password);
        db->execute(u"DELETE FROM CostCodes WHERE Code = 'CC07'"_s);
        db->close();
    }
    openCompany(path);
    setUpGlobals();
    OpenPackage package;
    package.Blocked = {u"P13"_s};
    CustomerAndCostCodeChecks costCodes(package, CashUpInterface::Pastel);
    ChargeChecks charges(package, CashUpInterface::Pastel);
    costCodes.HasMissingCostCodes(shifts);
    std::vector<std::string> costFaults;
    for (const CostCodeFault& f : costCodes.CostCodeFaults())
        costFaults.push_back(f.CostCode.toStdString() + "|" + f.ItemCode.toStdString() + "|" +
                             std::to_string(f.TransactionId));
    const std::optional<CheckReportPage> blockedPage = charges.BlockedChargeItemsPage(shifts);
    CompanyConnection()->close();
    CompanyConnection().reset();

    sqlite3* bare = openBareReader(path);
    std::string why;
    {
        CheckLeast least(bare, numbers);
        least.blocked = {"P13"};
        least.listing = true;
        least();
        if (!blockedPage)
            why = "the blocked-charge check could not check a line";
        else if (costFaults.empty() || blockedPage->rowCount() == 0)
            why = "the checks find no fault on the copy with faults";
        else if ((why = rowsDiffer("cost-code faults", costFaults, least.costFaults)).empty())
            why = rowsDiffer("blocked lines", pageRows(blockedPage->lines()), pageRows(least.blockedLines.lines()));
    }
    sqlite3_close(bare);
    return why;
}

void BM_CostCodeAndBlockedChargeChecksOverBareReads(benchmark::State& state)
{
    const int documents = static_cast<int>(state.range(0));
    const CashUpShiftChoice shifts = closedShifts();
    std::vector<QByteArray> numbers;
    for (int s = 1; s <= Shifts; ++s)
        numbers.push_back(shiftNumber(s).toUtf8());
    if (const std::string why = checkFaults(company(documents).path, shifts, numbers); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    openCompany(company(documents).path);
    setUpGlobals();
    OpenPackage package;
    bool fault = false;
    const auto run = [&] {
        CustomerAndCostCodeChecks costCodes(package, CashUpInterface::Pastel);
        ChargeChecks charges(package, CashUpInterface::Pastel);
        fault = costCodes.HasMissingCostCodes(shifts) || charges.HasBlockedChargeItems(shifts);
    };
    sqlite3* bare = openBareReader(company(documents).path);
    auto least = std::make_unique<CheckLeast>(bare, numbers);
    run();
    (*least)();
    if (fault || least->fault) {
        state.SkipWithError(fault ? "the checks found a fault the company does not hold"
                                  : "the least found a fault the checks did not");
    } else {
        runBeside(state, run, [&] { return (*least)(); });
        reportGrowth(state, "cost_checks", documents);
    }
    least.reset();
    sqlite3_close(bare);
    state.counters["documents"] = documents;
    state.counters["fault"] = fault;
    CompanyConnection()->close();
    CompanyConnection().reset();
}
BENCHMARK(BM_CostCodeAndBlockedChargeChecksOverBareReads)
    ->Arg(documentCount())
    ->Arg(4 * documentCount())
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

using ledgerlink::ByteArray;

// The documents of each posted shift in the present run: 100, and four times as many.
int ShiftDocuments = 100;
constexpr std::int16_t Payments = 5;   // the account payments' entry type

const CompanyFile& postingCompany()
{
    static std::map<int, std::unique_ptr<CompanyFile>> files;
    std::unique_ptr<CompanyFile>& c = files[ShiftDocuments];
    if (c)
        return *c;
    c = makeCompanyFile({}, [](db::Connection& db) {
        db.execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
        for (int s = 1; s <= Shifts; ++s)
            db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus, ShiftTotal, "
                       u"ShiftEnd) VALUES (?, 7, False, False, 0, #15 April 2024#)"_s,
                       {shiftNumber(s)});
        const int types[] = {2, 9, 0};
        int id = 0;
        for (int s = 1; s <= Shifts; ++s)
            for (int k = 0; k < ShiftDocuments; ++k) {
                ++id;
                db.execute(u"INSERT INTO TransactionHeader (ID, ShiftNumber, TransactionType, PaymentType, Price1, "
                           u"DocumentNum, CustCode, PaymentDate, SupervisorDelete, SupervisorCashupStatus) "
                           u"VALUES (?, ?, ?, 0, 10, ?, ?, #15 April 2024 10:00#, False, False)"_s,
                           {id, shiftNumber(s), types[k % 3], u"D%1"_s.arg(id, 6, 10, QLatin1Char('0')),
                            k % 3 == 1 ? u"R%1"_s.arg(id) : u"C001"_s});
            }
    });
    return *c;
}

void insertRecord(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    ledgerlink::lib::clsBtrvAPI file;
    file.OpenConnection(path, QString());
    ByteArray record(1, bytes);
    file.Insert(record);
    file.CloseConnection();
}

// A version-14 company: periods a month each from March 2024, tax type 1 at 14 %, user 1, the
// customers C001 and CASH.
void makeFolder(const QString& folder)
{
    namespace t = ledgerlink::test;
    const t::CompanyFolder c(folder, 14);
    QFile(folder + u"/accmaccess.dat"_s).open(QIODevice::WriteOnly);
    std::vector<std::uint8_t> system(997, ' ');
    system[991] = 0x8C;
    QFile::remove(folder + u"/accprmsy.dat"_s);
    t::CreateDataFile(c.file(u"accprmsy.dat"_s), 997, {{{1, 1, t::Duplicates | t::Modifiable, t::StringType}}});
    insertRecord(c.file(u"accprmsy.dat"_s), system);
    std::vector<std::uint8_t> ledger(4044, 0);
    ledger[26] = 13;
    for (int n = 0; n < 13; ++n) {
        const QDate start = QDate(2024, 3, 1).addMonths(n);
        const ByteArray b = ledgerlink::lib::DateToPastelDate(start);
        const ByteArray e = ledgerlink::lib::DateToPastelDate(start.addMonths(1).addDays(-1));
        std::copy(b.bytes.begin(), b.bytes.end(), ledger.begin() + 56 + 4 * n);
        std::copy(e.bytes.begin(), e.bytes.end(), ledger.begin() + 160 + 4 * n);
    }
    t::CreateDataFile(c.file(u"accprmgl.dat"_s), 4044, {{{1, 1, t::Duplicates | t::Modifiable, t::StringType}}});
    insertRecord(c.file(u"accprmgl.dat"_s), ledger);
    std::vector<std::uint8_t> tax(2757, 0);
    tax[18] = 1400 & 0xFF;
    tax[19] = 1400 >> 8;
    insertRecord(c.file(u"accprmtx.dat"_s), tax);
    std::vector<std::uint8_t> user(717, ' ');
    user[8] = 1;
    insertRecord(c.file(u"accuser.dat"_s), user);
    // The till's cash-on-hand and cash-sales account, a balance-sheet account of the ledger.
    std::vector<std::uint8_t> cash(594, ' ');
    std::memcpy(cash.data(), "1000000", 7);
    std::memcpy(cash.data() + 7, "Cash on hand", 12);
    cash[47] = 50;
    cash[48] = 0;
    cash[49] = 0;
    cash[50] = 0;
    insertRecord(c.file(u"accmas.dat"_s), cash);
    for (const QString& code : {u"C001"_s, u"CASH"_s}) {
        ledgerlink::lib::clsCustomerVer14 customer;
        customer.SetDataPath(folder);
        customer.NewCustomer();
        customer.setNumber(code);
        customer.setDescription(u"Customer "_s + code);
        customer.Save();
    }
}

void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& file : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file));
}

QString firstText(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString t = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
    rs->close();
    return t;
}

// The workstation's journal posters; the cash sales settled by one document per shift.
class JournalPosters : public PackageShiftPosters {
public:
    QString ImportSalesDocument(ShiftPostingState& s, const QString& shiftNumber) override
    {
        const QString sales = u" WHERE ShiftNumber = "_s + SqlString(shiftNumber) +
                              u" AND TransactionType = 0 AND PaymentType <> 1"_s;
        s.CashSalesBalance =
            s.CashSalesBalance +
            Currency::parseStored(firstText(u"SELECT SUM(Price1) FROM TransactionHeader"_s + sales)).value_or(Currency());
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True, InvoiceNum = 'CS1'"_s + sales);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'CS1' WHERE ShiftNumber = "_s +
                          SqlString(shiftNumber));
        guard.commit();
        return u"CS1"_s;
    }
};

void linkFolder(const QString& folder)
{
    UsePastelInterface() = true;
    PastelPath() = folder;
    CurrentUser()->setPasCustUserId(1);
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setETAccPayments(Payments);
    PastelParameters()->setCashOnHandAcc(u"1000000"_s);
    PastelParameters()->setCashSalesAcc(u"CASH"_s);
    ledgerlink::Factory f;
    f.journal = [] { return std::make_unique<ledgerlink::lib::Journal>(); };
    ledgerlink::setFactory(std::move(f));
}

CashUpShiftChoice postedShifts()
{
    CashUpShiftChoice c;
    for (int s = 1; s <= Shifts; ++s)
        c.Rows.push_back({shiftNumber(s), u"Ann"_s, true, Currency::fromInt(10 * ShiftDocuments)});
    return c;
}

QString batchFile(const QString& folder) { return ledgerlink::lib::JournalBatchFile(folder, Payments, 1); }

std::vector<ByteArray> batchRecords(const QString& folder)
{
    std::vector<ByteArray> records;
    ledgerlink::lib::clsBtrvAPI file;
    file.OpenConnection(batchFile(folder), QString());
    for (file.GetFirst(0); !file.Eof(); file.GetNext())
        records.push_back(file.Record());
    file.CloseConnection();
    return records;
}

int shiftsPosted = 0;

double postRun(const QString& path, const QString& folder)
{
    openCompany(path);
    setUpGlobals();
    linkFolder(folder);
    const auto start = std::chrono::steady_clock::now();
    int ok = 0;
    {
        PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<JournalPosters>());
        CashUpPosting run(true, [&ok](const CashUpShiftResult& r) {
            ok += r.Succeeded;
            // A refused shift would leave the run cheaper than the cash-up it stands for.
            if (!r.Succeeded)
                std::fprintf(stderr, "%s not posted: %s%s\n", qPrintable(r.ShiftNumber), qPrintable(r.Reason),
                             qPrintable(r.Error));
        });
        run.PostShiftsToPackage(postedShifts(), posting);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    shiftsPosted = ok;
    ledgerlink::setFactory({});
    UsePastelInterface() = false;
    CompanyConnection()->close();
    CompanyConnection().reset();
    return ms;
}

void BM_PackageCashUpOverBareWrites(benchmark::State& state)
{
    ShiftDocuments = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString base = postingCompany().path;
    const QString baseFolder = QDir(dir.path()).filePath(u"base_folder"_s);
    makeFolder(baseFolder);
    const auto fresh = [&](const QString& name) {
        const QString path = QDir(dir.path()).filePath(name + u".mdb"_s);
        QFile::remove(path);
        db::copyDatabase(base, path, Password);
        copyFolder(baseFolder, QDir(dir.path()).filePath(name));
        return path;
    };
    const QString first = fresh(u"first"_s);
    WriteLog log;
    writeLog = &log;
    postRun(first, QDir(dir.path()).filePath(u"first"_s));
    writeLog = nullptr;
    const std::vector<Write> writes = writtenRowsAgainst(first, base, log);
    const std::vector<ByteArray> lines = batchRecords(QDir(dir.path()).filePath(u"first"_s));

    std::vector<double> runs, bares;
    for (auto _ : state) {
        state.PauseTiming();
        const QString a = fresh(u"run"_s);
        state.ResumeTiming();
        runs.push_back(postRun(a, QDir(dir.path()).filePath(u"run"_s)));
        state.PauseTiming();
        const QString b = fresh(u"bare"_s);
        const QString bareFolder = QDir(dir.path()).filePath(u"bare"_s);
        state.ResumeTiming();
        // The batch file opened before the clock, as the run's folder is linked before its own.
        ledgerlink::lib::EnsureBatchFile(batchFile(bareFolder), 14);
        ledgerlink::lib::clsBtrvAPI file;
        file.OpenConnection(batchFile(bareFolder), QString());
        const auto start = std::chrono::steady_clock::now();
        const BareResult replayed = replay(b, writes);
        for (const ByteArray& line : lines)
            file.Insert(line);
        file.CloseConnection();
        static_cast<void>(replayed);
        bares.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (bares.size() == 1) {
            // Untimed: the timed run and the bare side left the rows (column by column) and the
            // batch lines of the first run.
            state.PauseTiming();
            std::string why = rowsDiffer("rows written", rowTexts(writtenRowsAgainst(a, base, log)), rowTexts(writes));
            if (why.empty())
                why = rowsDiffer("rows written", rowTexts(writtenRowsAgainst(b, base, log)), rowTexts(writes));
            if (why.empty() && (batchRecords(QDir(dir.path()).filePath(u"run"_s)) != lines ||
                                batchRecords(bareFolder) != lines))
                why = "the run or the bare side did not leave the first run's batch lines";
            state.ResumeTiming();
            if (!why.empty()) {
                state.SkipWithError(why.c_str());
                break;
            }
        }
    }
    state.counters["shifts"] = Shifts;
    state.counters["documents"] = Shifts * ShiftDocuments;
    state.counters["shifts_cashed_up"] = shiftsPosted;
    state.counters["rows_written"] = static_cast<double>(writes.size());
    state.counters["batch_lines"] = static_cast<double>(lines.size());
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(bares) > 0 ? median(runs) / median(bares) : 0.0;
    reportGrowth(state, "package_cash_up", Shifts * ShiftDocuments);
}
BENCHMARK(BM_PackageCashUpOverBareWrites)->Arg(100)->Arg(400)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
