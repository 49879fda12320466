// The daily invoicing of work orders invoiced in parts on a big company: 10,000 "Workshop" work
// orders with several job cards (QB_BENCH_INVOICING sets another count, and four times it), each with 5 lines not yet
// invoiced, half of them internal work orders of a branch with a store of its own (so that each
// gives an internal-maintenance document and its internal payment), the others customer work
// orders of one of 2,000 customers, in a company that keeps several stores. Date pinned at 20 May
// 2024.
//
// BM_BatchInvoicingOverBareWrites: the run over the whole list (LoadWorkOrderList, every row
// ticked, Run: one transaction per work order under the run's lock), against the rows it wrote
// (taken once from a first run) replayed by prepared statements straight on SQLite, each row in
// the transaction of its work order, an update setting only the columns that changed; in turn,
// each on a fresh copy of the company. run_ms, bare_ms and ratio are the medians; growth and
// bare_growth the growth per doubling of the work orders.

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

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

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
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {


int workOrderCount()
{
    const QByteArray v = qgetenv("QB_BENCH_INVOICING");
    return v.isEmpty() ? 10000 : v.toInt();
}

const CompanyFile& company(int n)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[n];
    if (c)
        return *c;
    c = makeCompanyFile({}, [n](db::Connection& db) {
        db.execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        db.execute(u"INSERT INTO Branch (Colour, MultiStoreCode, MultiStoreCode2, IsInvoiceUserBranch, IsCashierBranch, "
                   u"IsMaintenanceBranch) VALUES (1, 'MAIN', 'WS1', False, False, True)"_s);
        db.execute(u"UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN000001'"_s);
        for (int i = 0; i < 20; ++i)
            db.execute(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, PhysicalItem) VALUES (?, ?, True, 1, ?, True)"_s,
                       {u"PART%1"_s.arg(i, 2, 10, QLatin1Char('0')), u"Part %1"_s.arg(i), 10 + i});
        for (int i = 0; i < 2000; ++i) {
            const QString code = u"C%1"_s.arg(i, 4, 10, QLatin1Char('0'));
            db.execute(u"INSERT INTO CustomerMaster ([Number], Description, IsCorporateCustomer) VALUES (?, ?, True)"_s,
                       {code, u"Customer %1"_s.arg(i)});
            db.execute(u"INSERT INTO CustomerAccount (Code, Balance) VALUES (?, 0)"_s, {code});
        }
        for (int k = 1; k <= n; ++k) {
            const bool internal = k % 2 == 0;
            db.execute(u"INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, Transferred, ItemID, "
                       u"ItemDescription, CustCode, MultipleInvoices, TotalAmount, TaxAmount, DiscountAmount, DiscountPerc, "
                       u"InvoiceAmount, InvoiceTax, InvoiceDiscount, LastJobNumber, SupplierID) VALUES (?, #1 May 2024#, "
                       u"'Workshop', ?, 1, True, ?, 'Trailer', ?, True, 500, 65.22, 0, 0, 0, 0, 0, 2, 'MNT01')"_s,
                       {k, internal ? u"Internal"_s : u"External"_s, u"TRL%1"_s.arg(k % 500, 5, 10, QLatin1Char('0')),
                        u"C%1"_s.arg(k % 2000, 4, 10, QLatin1Char('0'))});
            for (int l = 0; l < 5; ++l)
                db.execute(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, Discount, TaxCode, "
                           u"ServiceCharge, CostCode, InvNum, JobNumber) VALUES (?, ?, 1, 100, 0, 1, 0, '', '', 2)"_s,
                           {k, u"PART%1"_s.arg((k + l) % 20, 2, 10, QLatin1Char('0'))});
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

// The last run's outcome; every run starts on a fresh copy, so each gives the same.
int invoicedCount = 0;
int failureCount = 0;

RunTurn batchRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    const auto start = std::chrono::steady_clock::now();
    WorkOrderBatchInvoicing batch;
    batch.LoadWorkOrderList();
    batch.ShiftNumber = CurrentUser()->ShiftNumber();
    const BatchInvoiceResult result = batch.Run(nullptr);
    RunTurn r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    failureCount = static_cast<int>(result.failures.size());
    invoicedCount = result.invoiced;
    if (failureCount > 0)
        std::fprintf(stderr, "first failure: %s\n", qPrintable(result.failures.first()));
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

void BM_BatchInvoicingOverBareWrites(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    runBesideWrites(state, company(n).path, batchRun);
    reportGrowth(state, "work_order_invoicing", n);
    state.counters["work_orders"] = n;
    state.counters["invoiced"] = invoicedCount;
    state.counters["failures"] = failureCount;
}
BENCHMARK(BM_BatchInvoicingOverBareWrites)->Arg(workOrderCount())->Arg(4 * workOrderCount())->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
