// The supervisor cash-up on a big supervisor shift: 50 closed user shifts holding 20,000 money
// documents (QB_BENCH_CASHUP sets another count) of the kinds a cash-up settles, each with two
// lines over 200 charges and 40 cost codes; the cash-up also at four times the documents.
//
// BM_CashUpWithoutPackageOverBareWrites: the cash-up without a package (every shift read again,
// its documents marked and the shift marked, one transaction per shift), against the rows it
// wrote (taken once from a first run) replayed by prepared statements straight on SQLite, each row
// in the transaction of its shift; in turn, each on a fresh copy of the company.
// BM_CostCodeAndBlockedChargeChecksOverBareReads: the cost-code check and the blocked-charge check
// over the 50 shifts (no fault, so both walk every line), against their bare reads: each check's
// read of the lines per shift, and the cost codes.
//
// run_ms, bare_ms and ratio are the medians; the cash-up's growth and bare_growth the growth per
// doubling of documents.

#include "core/CompanyConnection.h"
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

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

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
    runBesideWrites(state, company(documents).path, cashUpRun);
    reportGrowth(state, "cash_up", documents);
    state.counters["documents"] = documents;
    state.counters["shifts_cashed_up"] = passed;
}
BENCHMARK(BM_CashUpWithoutPackageOverBareWrites)
    ->Arg(documentCount())
    ->Arg(4 * documentCount())
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Every item found and none blocked: the checks walk every line.
class OpenPackage : public CashUpPackage {
public:
    InventoryItem FindInventoryItem(const QString&) override { return {true, false, u"G1"_s}; }
    void SelectDefaultStore(const QString&) override {}
    Currency PackageQtyOnHandAllStores(const QString&) override { return {}; }
    double PackageQtyOnHand(const QString&, const QString&) override { return 0; }
    bool IsPackageItemPhysical(const QString&) override { return false; }
    bool CustomerBlocked(const QString&) override { return false; }
    bool CustomerExists(const QString&) override { return true; }
    bool CustomerImportedXero(const QString&) override { return false; }
    std::vector<CostCode> PackageCostCodes() override { return {}; }
};

void BM_CostCodeAndBlockedChargeChecksOverBareReads(benchmark::State& state)
{
    openCompany(company().path);
    setUpGlobals();
    OpenPackage package;
    const CashUpShiftChoice shifts = closedShifts();
    bool fault = false;
    const auto run = [&] {
        CustomerAndCostCodeChecks costCodes(package, CashUpInterface::Pastel);
        ChargeChecks charges(package, CashUpInterface::Pastel);
        fault = costCodes.HasMissingCostCodes(shifts) || charges.HasBlockedChargeItems(shifts);
    };
    sqlite3* bare = openBareReader(company().path);
    // Each check's own read of the lines, per shift, in its order.
    sqlite3_stmt* costLines = prepare(bare, u"SELECT TL.TransID, TL.Rate, TL.LineCostCode FROM TransactionLines AS TL "
                                            u"INNER JOIN TransactionHeader AS TH ON TL.TransID = TH.ID WHERE "
                                            u"TH.ShiftNumber = ? AND TH.SupervisorDelete = False AND "
                                            u"TH.SupervisorCashupStatus = False ORDER BY TH.CustCode, TH.ID, TL.ID"_s);
    sqlite3_stmt* chargeLines = prepare(bare, u"SELECT TL.ID, TL.TransID, TL.Rate, R.PastelCode, R.Description FROM "
                                              u"(TransactionLines AS TL INNER JOIN TransactionHeader AS TH ON TL.TransID "
                                              u"= TH.ID) LEFT JOIN Rates AS R ON TL.Rate = R.Code WHERE TH.ShiftNumber "
                                              u"= ? AND TH.SupervisorDelete = False AND TH.SupervisorCashupStatus = "
                                              u"False ORDER BY TH.CustCode, TH.ID, TL.ID"_s);
    const auto bareReads = [&] {
        std::int64_t n = readEach(bare, {u"SELECT Code, Description FROM CostCodes"_s});
        for (sqlite3_stmt* st : {costLines, chargeLines})
            for (int s = 1; s <= Shifts; ++s) {
                const QByteArray number = shiftNumber(s).toUtf8();
                sqlite3_bind_text(st, 1, number.constData(), static_cast<int>(number.size()), SQLITE_TRANSIENT);
                n += readAll(st);
            }
        return n;
    };
    runBeside(state, run, bareReads);
    sqlite3_finalize(costLines);
    sqlite3_finalize(chargeLines);
    sqlite3_close(bare);
    state.counters["documents"] = documentCount();
    state.counters["fault"] = fault;
    CompanyConnection()->close();
    CompanyConnection().reset();
}
BENCHMARK(BM_CostCodeAndBlockedChargeChecksOverBareReads)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
