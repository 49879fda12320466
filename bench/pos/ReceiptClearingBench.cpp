// The clearing run of the customer receipt history on a big company: 20,000 returned bookings
// (QB_BENCH_CLEARING sets another count), and four times that, of 2,000 customers that left in February 2024, each
// invoiced at 300 with a charge line of 50 and paid 100 before by a receipt matched to it, so that
// each gets a receipt of 250, its match, a charge payment and the paid status.
//
// BM_ClearingRunOverBareWrites: ClearReceiptHistory to the end of February 2024 (one transaction
// per booking), against the rows it wrote (taken once from a first run) replayed by prepared
// statements straight on SQLite, each row in the transaction of its booking, an update setting
// only the columns that changed; in turn, each on a fresh copy of the company. run_ms, bare_ms and
// ratio are the medians; growth and bare_growth the growth per doubling of the bookings.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "pos/ReceiptHistoryClearing.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int bookingCount()
{
    const QByteArray v = qgetenv("QB_BENCH_CLEARING");
    return v.isEmpty() ? 20000 : v.toInt();
}

const CompanyFile& company(int n)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[n];
    if (c)
        return *c;
    c = makeCompanyFile({}, [n](db::Connection& db) {
        db.execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00002', 7, True)"_s);
        db.execute(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('CLEAN', 'Cleaning', False, 0)"_s);
        for (int i = 0; i < 500; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, AllowTax) VALUES (?, ?, False)"_s,
                       {u"TRL%1"_s.arg(i, 4, 10, QLatin1Char('0')), u"Trailer %1"_s.arg(i)});
        for (int i = 0; i < 2000; ++i)
            db.execute(u"INSERT INTO CustomerMaster ([Number], Description) VALUES (?, ?)"_s,
                       {u"C%1"_s.arg(i, 4, 10, QLatin1Char('0')), u"Customer %1"_s.arg(i)});
        for (int b = 1; b <= n; ++b) {
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxCode, ReceiptTotal, "
                       u"DepositPaid, RefundTotal, ForfeitTotal, Status, ClientCode, ClientDescription, ArrivalDate, "
                       u"ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                       u"WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain) VALUES (?, ?, 250, 0, 0, 0, "
                       u"0, 0, 0, 'A', ?, 'x', #1 February 2024#, #08:00:00#, #20 February 2024#, #08:00:00#, "
                       u"#1 February 2024#, True, 20, #1 February 2024#, 0, 0, 0, 1)"_s,
                       {b, u"TRL%1"_s.arg(b % 500, 4, 10, QLatin1Char('0')), u"C%1"_s.arg(b % 2000, 4, 10, QLatin1Char('0'))});
            db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                       u"InclCharge, TaxCode) VALUES (?, 0, 'CLEAN', 1, 50, 50, 0)"_s,
                       {b});
            db.execute(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, BookingNum, Price1, DocumentNum, "
                       u"ShiftNumber, CustCode, Status) VALUES (?, 1, 0, ?, 100, ?, 'SFT00001', ?, False)"_s,
                       {b, b, u"REC%1"_s.arg(b, 5, 10, QLatin1Char('0')), u"C%1"_s.arg(b % 2000, 4, 10, QLatin1Char('0'))});
            db.execute(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (?, ?, 100)"_s, {b, b});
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
    clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(18, 0)));
    BusinessType() = business::EquipmentHire;
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    for (auto& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
}

int failures = 0;

RunTurn clearingRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    const auto start = std::chrono::steady_clock::now();
    const QList<ClearingFailure> failed = ClearReceiptHistory(ClearingCutOffDate(2, 2024));
    RunTurn r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    failures = static_cast<int>(failed.size());
    if (!failed.isEmpty())
        std::fprintf(stderr, "first failure: %d %s\n", failed.first().BookingNumber, qPrintable(failed.first().Description));
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

void BM_ClearingRunOverBareWrites(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    runBesideWrites(state, company(n).path, clearingRun);
    reportGrowth(state, "receipt_clearing", n);
    state.counters["bookings"] = n;
    state.counters["failures"] = failures;
}
BENCHMARK(BM_ClearingRunOverBareWrites)->Arg(bookingCount())->Arg(4 * bookingCount())->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
