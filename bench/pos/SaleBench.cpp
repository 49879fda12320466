// Till sales on a company with a history of stored sales: 10,000 cash sales of three lines each
// (QB_BENCH_POS_HISTORY sets another count) in the receipt series, and the same at four times that.
//
// BM_TillSaleOverBareWrites/<history>: 20 sales of 12 lines each (QB_BENCH_POS_LINES sets another
// count) over 200 taxed charges, each rung up, completed and its receipt made as the till does it:
// the lines added, the invoice-update lock held, the discount included worked out, the document
// with its lines numbered and saved in one transaction, the lock given back, and the slip "TAX
// INVOICE" filled for the sale. Against the rows the sales wrote (taken once from a first run)
// replayed by prepared statements straight on SQLite, each row in the transaction of its sale; in
// turn, each on a fresh copy of the company. The slip is filled, not laid out: laying it out needs
// the fonts of a screen, which this program does not start.
//
// run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per doubling of the
// history. The sales themselves are the same work at either size, so a run that does not read its
// history shows a growth near 1.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "pos/SaleCompletion.h"
#include "pos/SaleLines.h"
#include "pos/SaleSlip.h"
#include "transactions/DataReport1.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Charges = 200;
constexpr int Sales = 20;
const QString OpenShift = u"SFT00002"_s;

int historyCount() { return benchCount("QB_BENCH_POS_HISTORY", 10000); }
int lineCount() { return std::min(benchCount("QB_BENCH_POS_LINES", 12), Charges); }

QString chargeCode(int r) { return u"R%1"_s.arg(r % Charges, 3, 10, QLatin1Char('0')); }
// Whole rands so that a line's amount is exact at any quantity.
int chargePrice(int r) { return 10 + r % Charges; }

const CompanyFile& saleCompany(int history)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[history];
    if (c)
        return *c;
    c = makeCompanyFile({u"TransactionHeader"_s, u"TransactionLines"_s, u"TransactionShift"_s, u"Rates"_s},
                        [history](db::Connection& db) {
        db.execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus) "
                   u"VALUES ('SFT00001', 7, False, True)"_s);
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus) VALUES (?, 7, True, False)"_s,
                   {OpenShift});
        for (int r = 0; r < Charges; ++r)
            db.execute(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, POSItem) VALUES (?, ?, ?, True, 1, True)"_s,
                       {chargeCode(r), u"Charge %1"_s.arg(r), chargePrice(r)});
        for (int k = 1; k <= history; ++k) {
            db.execute(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, Price1, CashAmount, DocumentNum, "
                       u"ShiftNumber, Status, BranchID) VALUES (?, 0, 0, 60, 60, ?, 'SFT00001', False, 1)"_s,
                       {k, u"REC%1"_s.arg(k, 6, 10, QLatin1Char('0'))});
            for (int l = 0; l < 3; ++l)
                db.execute(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, ?, 1, 20, 1)"_s,
                           {k, chargeCode(k + l)});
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
    clock::pin(DateTime::fromDate(QDate(2026, 3, 5), QTime(11, 0)));
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
}

// The charge list's row of a charge, as the till's list holds it.
ChargeRow chargeRow(int r)
{
    ChargeRow row;
    row.text(ChargeRow::Code) = chargeCode(r);
    row.text(ChargeRow::Description) = u"Charge %1"_s.arg(r % Charges);
    row.text(ChargeRow::RateIncl) = QString::number(chargePrice(r)) + u".00"_s;
    row.text(ChargeRow::AllowTax) = u"True"_s;
    row.text(ChargeRow::TaxCode) = u"1"_s;
    row.text(ChargeRow::Excl) = QString::number(chargePrice(r) / 1.15, 'f', 4);
    row.text(ChargeRow::ForceSerialNumber) = u"False"_s;
    return row;
}

int saved = 0;

// One sale: rung up, completed under the lock, and its slip filled.
void ringUpSale(int sale)
{
    SaleLines lines;
    Currency due;
    for (int l = 0; l < lineCount(); ++l) {
        const int r = sale * 7 + l;
        const int qty = 1 + l % 3;
        lines.AddSaleLine(chargeRow(r), Currency::fromInt(qty), Currency());
        due += Currency::fromInt(chargePrice(r) * qty);
    }
    SaleCompletion completion(lines, {.serviceChargePerc = Currency(), .serviceChargeCode = QString()});
    SaleSlip slip(lines, Currency(), [](const QString& code) {
        clsRate rate;
        rate.LoadFromId(code);
        return rate.RateIncl();
    });
    SaleDocumentInput in;
    in.tender = Tender::Cash;
    in.paymentDue = CentsText(due);
    in.change = u"0.00"_s;
    in.shiftNumber = OpenShift;
    SavedSale done;
    {
        InvoiceLockHold lock(CurrentUser()->Id());
        if (!lock.held())
            return;
        in.discountPerc = slip.CalculateDiscountIncluded().percentage;
        done = completion.SaveSaleTransaction(in);
    }
    SaleDocumentTexts texts;
    texts.tender = Tender::Cash;
    texts.paymentTypeText = u"Cash"_s;
    texts.paymentDue = in.paymentDue;
    texts.paymentReceived = in.paymentDue;
    texts.change = in.change;
    texts.shiftNumber = OpenShift;
    report::DataReport& receipt = DataReport1();
    slip.FillSaleSlip(receipt, texts, SaleSlip::SlipNumber(false, done.invoiceNum, done.documentNum));
    receipt.Unload();
    saved += done.transactionId != 0;
}

RunTurn salesRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    saved = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < Sales; ++s)
        ringUpSale(s);
    RunTurn r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

void BM_TillSaleOverBareWrites(benchmark::State& state)
{
    const int history = static_cast<int>(state.range(0));
    runBesideWrites(state, saleCompany(history).path, salesRun);
    reportGrowth(state, "pos_sale", history);
    state.counters["history"] = history;
    state.counters["sales"] = Sales;
    state.counters["lines"] = lineCount();
    state.counters["sales_saved"] = saved;
}
BENCHMARK(BM_TillSaleOverBareWrites)
    ->Arg(historyCount())
    ->Arg(4 * historyCount())
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
