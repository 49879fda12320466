// Restaurant table orders on a company with a history of settled ones: 5,000 table orders of four
// lines each with their sittings (QB_BENCH_REST_HISTORY sets another count), and the same at four
// times that.
//
// BM_TableOrderAndBillOverBareWrites/<history>: 10 tables, each a new sitting with one order of 15
// items (QB_BENCH_REST_ITEMS sets another count) over 120 menu charges, taken as the order window
// takes it: the items added to the order's lines and groups, the kitchen slip of the unsent groups
// (the order saved with its sitting first), the table's bill, the cash payment, the settlement in
// one write and the front-desk receipt. Against the rows the orders wrote (taken once from a first
// run) replayed by prepared statements straight on SQLite, each row in the transaction the run wrote
// it in; in turn, each on a fresh copy of the company. The slips go by the workstation's
// demonstration print and are laid out into pages, as a preview lays them out; none is painted.
//
// run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per doubling of the
// history. The orders are the same work at either size, so a run that does not read its history
// shows a growth near 1.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "restaurant/BillGridRows.h"
#include "restaurant/InHouseCharges.h"
#include "restaurant/OrderLineActions.h"
#include "restaurant/OrderLinePricing.h"
#include "restaurant/OrderSettlement.h"
#include "restaurant/OrderSlips.h"
#include "restaurant/RestaurantPayment.h"
#include "restaurant/RestaurantSlips.h"
#include "restaurant/SaveOrder.h"
#include "restaurant/TableSittingRules.h"
#include "restaurant/collGroupTrnLines.h"
#include "transactions/clsTableSitting.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionShift.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QGuiApplication>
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

constexpr int Charges = 120;
constexpr int Tables = 10;
const QString OpenShift = u"SFT00002"_s;

int historyCount() { return benchCount("QB_BENCH_REST_HISTORY", 5000); }
int itemCount() { return benchCount("QB_BENCH_REST_ITEMS", 15); }

QString chargeCode(int r) { return u"M%1"_s.arg(r % Charges, 3, 10, QLatin1Char('0')); }

const CompanyFile& restaurantCompany(int history)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[history];
    if (c)
        return *c;
    c = makeCompanyFile({u"TransactionHeader"_s, u"TransactionLines"_s, u"TransactionShift"_s, u"Rates"_s,
                         u"TableSittings"_s, u"TableSittingTransactions"_s},
                        [history](db::Connection& db) {
        db.execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus) "
                   u"VALUES ('SFT00001', 7, False, True)"_s);
        db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus) VALUES (?, 7, True, False)"_s,
                   {OpenShift});
        // A third of the menu goes to the bar.
        for (int r = 0; r < Charges; ++r)
            db.execute(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, MenuItem, BarItem) "
                       u"VALUES (?, ?, ?, True, 1, True, ?)"_s,
                       {chargeCode(r), u"Dish %1"_s.arg(r), 40 + r, r % 3 == 0});
        for (int k = 1; k <= history; ++k) {
            db.execute(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, Price1, CashAmount, DocumentNum, "
                       u"ShiftNumber, Status, OrderType, TableNum) VALUES (?, 0, 0, 200, 200, ?, 'SFT00001', False, 0, ?)"_s,
                       {k, u"REC%1"_s.arg(k, 6, 10, QLatin1Char('0')), 1 + k % 30});
            for (int l = 0; l < 4; ++l)
                db.execute(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, ?, 1, 50, 1)"_s,
                           {k, chargeCode(k + l)});
            db.execute(u"INSERT INTO TableSittings (Id, TableNumber, NumberOfPersons) VALUES (?, ?, 2)"_s, {k, 1 + k % 30});
            db.execute(u"INSERT INTO TableSittingTransactions (TableSittingId, TransactionId, Description) VALUES (?, ?, '#1 ')"_s,
                       {k, k});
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
    clock::pin(DateTime::fromDate(QDate(2026, 3, 5), QTime(19, 30)));
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    auto shift = std::make_shared<clsTransactionShift>();
    shift->LoadFromId(OpenShift);
    CurrentUser()->setActiveShift(shift);
}

// The order window's group grid and total, which no one looks at here.
class NoGrid : public BillGridSink {
public:
    void AddGroup(int) override {}
    void RefreshGroup(int) override {}
    void RemoveGroup(int) override {}
    void RemoveTransactionLine(int) override {}
    void RefreshOrderTotal() override {}
};

int settled = 0;
int slipPages = 0;

// One table: a sitting and its order taken, sent to the kitchen, billed, paid and settled.
void serveTable(int table, const std::vector<std::shared_ptr<clsRate>>& menu)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setTableNumber(table);
    sitting->setNumberOfPersons(4);
    const QString description = u"#1 "_s;
    const TransactionPtr order = TableSittingRules::NewBillOrder(*sitting, OpenShift, QString(), description);
    sitting->TableTransactions().Add(description, order);
    order->setLines(std::make_shared<collTransactionLines>());

    collGroupTrnLines groups;
    NoGrid grid;
    OrderLineActions actions(*order, groups, grid, nullptr);
    for (int i = 0; i < itemCount(); ++i) {
        const auto& rate = menu[static_cast<std::size_t>((table * 11 + i) % Charges)];
        actions.AddOrderLine(rate, GetMenuItemPrice(*rate, nullptr));
    }

    for (const bool bar : {false, true}) {
        const collGroupTrnLines sent = OrderSlips::SendUnprintedGroups(order, groups, bar, [&] { SaveOrder(*order); });
        for (const auto& group : sent)
            for (const auto& line : *group)
                line->setReprintKitchen(true);
    }

    if (order->State() == 0)
        SaveOrder(*order);
    drRestBill& bill = RestBill();
    bill.setTransaction(order);
    bill.setGroups(std::make_shared<collGroupTrnLines>(groups));
    bill.ShowReport();
    order->setPrintBill(true);

    RestaurantPayment payment(*order, Parameters()->ServiceChargePerc(), 0.0, QString());
    payment.SetTender(Tender::Cash, payment.PaymentDue().toFixed(2));
    if (!payment.CanAcceptPayment())
        return;
    payment.ApplyPayment({}, OpenShift);
    if (!OrderSettlement::Settles(*order))
        return;
    SettleSteps steps;
    steps.AddGratuityLine = [&] { actions.AddGratuityLine(); };
    steps.AddServiceChargeLine = [&] { actions.AddServiceChargeLine(); };
    steps.ChargeInHouse = [](clsTransaction& o) { InHouseCharges::ChargeOrder(o, InHouseSettings::Current()); };
    const AfterSettle after =
        OrderSettlement::SettleOrder(*order, payment.ReceiptTransaction(), Parameters()->ServiceChargePerc(), steps);
    if (after == AfterSettle::DrawerAndReceipt)
        OrderSlips::OpenCashDrawer();
    if (after == AfterSettle::DrawerAndReceipt || after == AfterSettle::Receipt)
        OrderSlips::PrintFrontDeskReceipt(*order, BillGridRows::AmountText(order->GetInclTotal()));
    settled += order->DocumentNum().isEmpty() ? 0 : 1;
}

RunTurn tablesRun(const QString& path)
{
    openCompany(path);
    setUpGlobals();
    settled = 0;
    slipPages = 0;
    const auto start = std::chrono::steady_clock::now();
    // The menu as the order window holds it, loaded once.
    std::vector<std::shared_ptr<clsRate>> menu;
    for (int r = 0; r < Charges; ++r) {
        auto rate = std::make_shared<clsRate>();
        rate->LoadFromId(chargeCode(r));
        menu.push_back(rate);
    }
    for (int t = 1; t <= Tables; ++t)
        serveTable(t, menu);
    RunTurn r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.pages = pagesWritten(companyHandle());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

void BM_TableOrderAndBillOverBareWrites(benchmark::State& state)
{
    const int history = static_cast<int>(state.range(0));
    runBesideWrites(state, restaurantCompany(history).path, tablesRun);
    reportGrowth(state, "restaurant_order", history);
    state.counters["history"] = history;
    state.counters["tables"] = Tables;
    state.counters["items"] = itemCount();
    state.counters["orders_settled"] = settled;
    state.counters["slip_pages"] = slipPages;
}
BENCHMARK(BM_TableOrderAndBillOverBareWrites)
    ->Arg(historyCount())
    ->Arg(4 * historyCount())
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The slips are laid out with the fonts of a screen; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The workstation's settings live in a home of the run's own, printing by demonstration.
    QTemporaryDir home;
    qputenv("QUELLBAY_HOME", home.path().toUtf8());
    QGuiApplication app(argc, argv);
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"General"_s, u"DemoPrint"_s, u"True"_s);
    }
    report::setPreviewer([](const report::PreviewRequest& r) { slipPages += r.report->layoutPages().pageCount(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
