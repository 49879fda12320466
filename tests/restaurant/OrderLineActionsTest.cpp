// Adding, removing, no-charging and repricing restaurant order lines, and the pricing rule they
// share: amounts, groups and the grid calls recorded.

#include "SlipsFixture.h"

#include "core/modStartUp.h"
#include "items/collRates.h"
#include "restaurant/OrderLineActions.h"
#include "restaurant/collGroupTrnLines.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// Writes down each grid call with its group number, so a test can compare the whole sequence at
// once. An unexpected call shows up as an extra entry, and that includes a refresh of the order
// total, which none of the expected lists contain.
class RecordingGrid : public BillGridSink {
public:
    void AddGroup(int g) override { calls << u"add %1"_s.arg(g); }
    void RefreshGroup(int g) override { calls << u"refresh %1"_s.arg(g); }
    void RemoveGroup(int g) override { calls << u"remove %1"_s.arg(g); }
    void RemoveTransactionLine(int g) override { calls << u"line %1"_s.arg(g); }
    void RefreshOrderTotal() override { calls << u"total"_s; }
    QStringList calls;
};

// Runs the actions on a real order, its groups and a recording grid. Prices include tax: code 1
// carries 15 % and code 2 nothing.
class OrderLineActionsTest : public SlipsFixture {
protected:
    void SetUp() override
    {
        SlipsFixture::SetUp();
        TaxTypes()[2].TaxPercentage = u"0"_s;
        // The service-charge percentage is shared by the whole program, so it starts at zero here
        // and is put back to zero afterwards; tests that need one set it themselves.
        ServiceCharge() = Currency();
        // Linked components sell charges that are looked up by code, so CHIPS and EGG need real
        // rows with a price and a tax code. Charges that a test passes in directly don't.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES "
                          "('SC', 'Service charge', 0, 1, True), ('CHIPS', 'Chips', 12.5, 1, True), "
                          "('EGG', 'Extra egg', 4, 2, False)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET ServiceChargeCode = 'SC'"_s);
        // The code was written straight to the table, so the parameters already in memory have to
        // be read again.
        Parameters()->Refresh();
        // The order needs a list of lines before the first action, since every added line goes
        // into it.
        order.setLines(std::make_shared<collTransactionLines>());
        actions = std::make_unique<OrderLineActions>(order, groups, grid);
    }
    void TearDown() override
    {
        TaxTypes()[2].TaxPercentage.clear();
        ServiceCharge() = Currency();
        SlipsFixture::TearDown();
    }
    static std::shared_ptr<clsRate> charge(const QString& code, const char* price, bool serviceCharge = false)
    {
        auto rate = taxed(code, code);
        rate->setRateIncl(money(price));
        rate->setServiceChargeItem(serviceCharge);
        return rate;
    }
    // A component whose pressing also sells the linked charge.
    static std::shared_ptr<clsRate> component(const QString& code, const QString& linked = QString())
    {
        // The component itself costs nothing; what it sells is priced from the linked charge.
        auto rate = charge(code, "0");
        rate->setLinkedMenuItem(linked);
        return rate;
    }

    clsTransaction order;
    collGroupTrnLines groups;
    RecordingGrid grid;
    // Declared last and so destroyed first, before the order, groups and grid it was built on.
    std::unique_ptr<OrderLineActions> actions;
};

// The discount is taken off the amount without tax: 23 / 1.15 = 20.00, less 10 % is 18.00, and
// taxed again that is 20.70. The service charge is then 10 % of the discounted 20.70, so 2.07. It
// stays zero without a percentage or when it was removed from the order.
TEST_F(OrderLineActionsTest, PricesANewLineByDiscountTaxAndServiceCharge)
{
    struct Case {
        const char* price;
        const char* discountPerc;
        int serviceChargePerc;
        bool removed;
        const char* incl;
        const char* discount;
        const char* serviceCharge;
    };
    const Case cases[] = {
        {"23", "10", 10, false, "20.70", "2.00", "2.07"},
        {"23", "10", 0, false, "20.70", "2.00", "0"},
        {"23", "10", 10, true, "20.70", "2.00", "0"},
        {"10.005", "0", 0, false, "10.01", "0", "0"},   // undiscounted: the price itself, rounded
        {"-10.005", "0", 0, false, "-10.01", "0", "0"}, // halves away from zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " at " + c.discountPerc);
        order.setDiscountPerc(money(c.discountPerc));
        order.setServiceChargeRemoved(c.removed);
        ServiceCharge() = Currency::fromInt(c.serviceChargePerc);
        // All cases add to the same order, so the checks use the returned line rather than a
        // position in the list.
        const auto line = actions->AddOrderLine(charge(u"STEAK"_s, c.price, true), money(c.price));
        EXPECT_EQ(line->InclAmount(), money(c.incl));
        EXPECT_EQ(line->Discount(), money(c.discount));
        EXPECT_EQ(line->ServiceChargeIncl(), money(c.serviceCharge));
        EXPECT_EQ(line->TaxCode(), 1);
        EXPECT_EQ(line->TaxPerc(), Currency::fromInt(15));
        EXPECT_EQ(line->Qty(), Currency::fromInt(1));
    }
}

// The order has a 10 % discount, yet all three lines keep their full 23. Discounting them would
// shrink the tip or take the discount off the service charge a second time.
TEST_F(OrderLineActionsTest, NeverDiscountsTheGratuityOrTheServiceChargeLine)
{
    CurrentUser()->setGratuityRateCode(u"TIP"_s);
    CurrentUser()->setGratuityRate(charge(u"TIP"_s, "0"));
    order.setDiscountPerc(Currency::fromInt(10));
    order.setPrice2(money("23"));
    actions->AddGratuityLine();
    // The stored code is SC; the lower-case one has to count as the same charge.
    actions->AddOrderLine(charge(u"sc"_s, "0"), money("23"));
    order.setServiceChargeRate(charge(u"SC"_s, "0"));
    order.setServiceChargeAmount(money("23"));
    actions->AddServiceChargeLine();
    ASSERT_EQ(order.Lines()->Count(), 3);
    for (const auto& line : *order.Lines()) {
        EXPECT_EQ(line->InclAmount(), money("23"));
        EXPECT_EQ(line->Discount(), Currency());
    }
}

TEST_F(OrderLineActionsTest, ARefusedChargeAddsNoLine)
{
    auto untaxed = charge(u"WINE"_s, "30");
    // Without a tax rate the line can't be priced, so adding it has to fail rather than book it
    // untaxed.
    untaxed->setTaxCode(7); // no rate in the table
    EXPECT_THROW(actions->AddOrderLine(untaxed, money("30")), Error);
    // A service-charge charge that is not set up.
    ExecuteCompanySql(u"UPDATE Parameter SET ServiceChargeCode = 'NONE'"_s);
    // A percentage is set so that the steak, a service-charge item, really calls for the charge
    // that doesn't exist.
    ServiceCharge() = Currency::fromInt(10);
    EXPECT_THROW(actions->AddOrderLine(charge(u"STEAK"_s, "23", true), money("23")), Error);
    // Pricing has to succeed before anything is changed. Otherwise the order, its groups and the
    // grid would disagree after the error.
    EXPECT_EQ(order.Lines()->Count(), 0);
    EXPECT_EQ(groups.Count(), 0);
    EXPECT_TRUE(grid.calls.isEmpty());
}

// Each press takes the service-charge settings as stored now, so a change made at another till in
// the middle of an order prices the next line.
TEST_F(OrderLineActionsTest, EachPressTakesTheStoredServiceChargeSettings)
{
    order.setDiscountPerc(Currency::fromInt(10));
    EXPECT_EQ(actions->AddOrderLine(charge(u"CHIPS"_s, "23"), money("23"))->InclAmount(), money("20.70"));
    // The parameters are deliberately not refreshed here: the next press has to notice the change
    // by itself, and afterwards the shared parameters hold the new code too.
    ExecuteCompanySql(u"UPDATE Parameter SET ServiceChargeCode = 'CHIPS'"_s);
    const auto line = actions->AddOrderLine(charge(u"CHIPS"_s, "23"), money("23"));
    EXPECT_EQ(line->InclAmount(), money("23")) << "the service-charge charge is never discounted";
    EXPECT_EQ(Parameters()->ServiceChargeCode(), u"CHIPS"_s);
}

TEST_F(OrderLineActionsTest, TakesTheStoreByProfileAndKindOfCharge)
{
    struct Case {
        const char* profile;
        bool menu;
        bool bar;
        const char* second;
        const char* store;
    };
    // Profile 1 sends bar items that aren't menu items to the second store, and profile 2 sends
    // menu items that aren't bar items there. An item that is both stays with the first store, as
    // does everything under profile 3. An empty second store falls back to the first.
    const Case cases[] = {
        {"1", true, true, "S2", "S1"},  {"1", false, true, "S2", "S2"}, {"1", false, true, "", "S1"},
        {"1", false, false, "S2", "S1"}, {"2", true, true, "S2", "S1"}, {"2", true, false, "S2", "S2"},
        {"2", true, false, "", "S1"},   {"3", false, true, "S2", "S1"},
    };
    CurrentUser()->setMultiStoreCode(u"S1"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(u"profile %1 menu %2 bar %3"_s.arg(QString::fromLatin1(c.profile)).arg(c.menu).arg(c.bar).toStdString());
        CurrentUser()->setProfile(QString::fromLatin1(c.profile));
        CurrentUser()->setMultiStoreCode2(QString::fromLatin1(c.second));
        auto rate = charge(u"X"_s, "1");
        rate->setMenuItem(c.menu);
        rate->setBarItem(c.bar);
        EXPECT_EQ(actions->AddOrderLine(rate, money("1"))->MultiStoreCode(), QString::fromLatin1(c.store));
    }
}

TEST_F(OrderLineActionsTest, ASecondPressJoinsItsGroupAndANewChargeAddsARow)
{
    auto burger = charge(u"BURGER"_s, "50");
    actions->AddOrderLine(burger, money("50"));
    actions->AddOrderLine(burger, money("50"));
    actions->AddOrderLine(charge(u"COLA"_s, "15"), money("15"));
    // The first burger opens group 1, the second only refreshes it, and the cola opens group 2.
    // The total is 50 + 50 + 15 = 115.
    EXPECT_EQ(grid.calls, (QStringList{u"add 1"_s, u"refresh 1"_s, u"add 2"_s}));
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Item(1)->Count(), 2);
    EXPECT_EQ(order.Lines()->Count(), 3);
    EXPECT_EQ(groups.GetInclTotal(), money("115"));
}

// Without a linked item there is nothing to count: pressing twice with operator 0 leaves a
// quantity of 1. Operator 1 turns the same preparation to -1 instead of adding a second one, and
// no line is sold either way.
TEST_F(OrderLineActionsTest, AComponentWithoutALinkedItemIsWithOrWithout)
{
    auto line = actions->AddOrderLine(charge(u"BURGER"_s, "50"), money("50"));
    auto onion = component(u"ONION"_s);
    actions->AddComponentToLine(*line, onion);
    actions->AddComponentToLine(*line, onion);
    ASSERT_EQ(line->Preparations().Count(), 1);
    const auto preparation = line->Preparations().Item(1);
    EXPECT_EQ(preparation->Qty(), Currency::fromInt(1));
    EXPECT_EQ(preparation->Operator(), 0);
    // The operator stays set for the presses that follow until it is changed again.
    actions->setComponentOperator(1);
    actions->AddComponentToLine(*line, onion);
    EXPECT_EQ(preparation->Qty(), Currency::fromInt(-1));
    EXPECT_EQ(preparation->Operator(), 1);
    EXPECT_EQ(line->Lines().Count(), 0);
}

TEST_F(OrderLineActionsTest, ALinkedComponentSellsOneUnitPerPress)
{
    order.setDiscountPerc(Currency::fromInt(10));
    auto line = actions->AddOrderLine(charge(u"BURGER"_s, "50"), money("50"));
    // The link is written in lower case on purpose; it has to find CHIPS all the same.
    auto extraChips = component(u"XCHIPS"_s, u"chips"_s);
    for (int i = 0; i < 3; ++i)
        actions->AddComponentToLine(*line, extraChips);
    const auto preparation = line->Preparations().Item(1);
    EXPECT_EQ(preparation->Qty(), Currency::fromInt(3));
    ASSERT_EQ(line->Lines().Count(), 1);
    const auto sub = line->Lines().Item(1);
    EXPECT_EQ(sub->RateCode(), u"CHIPS"_s);
    EXPECT_EQ(sub->Qty(), Currency::fromInt(3));
    // 37.50 is 32.61 without tax, less 3.26, taxed again.
    EXPECT_EQ(sub->Discount(), money("3.26"));
    EXPECT_EQ(sub->InclAmount(), money("33.75"));

    // For a linked component operator 1 takes one unit back, so 3 becomes 2 and the preparation
    // stays a plus. The line is priced afresh: 25.00 is 21.74 without tax, less 2.17 is 19.57, and
    // taxed again 22.51. Rounding at each step is why it isn't 22.50.
    actions->setComponentOperator(1);
    actions->AddComponentToLine(*line, extraChips);
    EXPECT_EQ(preparation->Qty(), Currency::fromInt(2));
    EXPECT_EQ(preparation->Operator(), 0);
    EXPECT_EQ(sub->Qty(), Currency::fromInt(2));
    EXPECT_EQ(sub->InclAmount(), money("22.51"));

    // An id marks both as stored. When the last two units are taken back they leave the line but
    // are kept in the removed lists, so that the next save can still find them.
    preparation->setTransactionLineId(9); // as saved
    sub->setId(12);
    actions->AddComponentToLine(*line, extraChips);
    actions->AddComponentToLine(*line, extraChips);
    EXPECT_EQ(line->Preparations().Count(), 0);
    EXPECT_EQ(line->RemovedPreparations().Count(), 1);
    EXPECT_EQ(line->Lines().Count(), 0);
    EXPECT_EQ(line->RemovedLines().Count(), 1);
}

// Three presses of XCHIPS are one preparation with a quantity of 3. Removing it takes all three
// units in one go, so the whole CHIPS line disappears and the egg's line is untouched.
TEST_F(OrderLineActionsTest, RemovingAPreparationTakesEveryUnitItCounted)
{
    auto line = actions->AddOrderLine(charge(u"BURGER"_s, "50"), money("50"));
    actions->AddComponentToLine(*line, component(u"ONION"_s));
    for (int i = 0; i < 3; ++i)
        actions->AddComponentToLine(*line, component(u"XCHIPS"_s, u"CHIPS"_s));
    actions->AddComponentToLine(*line, component(u"XEGG"_s, u"EGG"_s));
    ASSERT_EQ(line->Lines().Count(), 2);

    EXPECT_EQ(actions->RemovePreparation(line.get(), 2, 3), 2);
    EXPECT_EQ(line->Preparations().Count(), 2);
    ASSERT_EQ(line->Lines().Count(), 1);
    EXPECT_EQ(line->Lines().Item(1)->RateCode(), u"EGG"_s);
    // The egg was third and moved up to position 2 after the removal above, so this call takes the
    // egg and its line.
    EXPECT_EQ(actions->RemovePreparation(line.get(), 2, 2), 0);
    EXPECT_EQ(actions->RemovePreparation(line.get(), 1, 0), 0);
    EXPECT_EQ(line->Lines().Count(), 0);
    // No line selected is allowed and simply gives 0.
    EXPECT_EQ(actions->RemovePreparation(nullptr, 1, 0), 0);
}

TEST_F(OrderLineActionsTest, RemovesLinesAndGroupsKeepingSavedOnesForTheStore)
{
    auto burger = charge(u"BURGER"_s, "50");
    auto saved = actions->AddOrderLine(burger, money("50"));
    // Only the first burger counts as saved, which decides whether a removal leaves a trace in the
    // order's removed lines.
    saved->setId(5);
    actions->AddOrderLine(burger, money("50"));
    actions->AddOrderLine(charge(u"COLA"_s, "15"), money("15"));
    grid.calls.clear();

    actions->RemoveGroupLine(1, 2); // never saved
    EXPECT_EQ(order.RemovedLines().Count(), 0);
    actions->RemoveGroupLine(1, 1); // the group's only line: the group goes
    // While the group still has lines only the line is reported; taking the last one reports the
    // group instead.
    EXPECT_EQ(grid.calls, (QStringList{u"line 1"_s, u"remove 1"_s}));
    EXPECT_EQ(order.RemovedLines().Count(), 1);
    ASSERT_EQ(groups.Count(), 1);
    ASSERT_EQ(order.Lines()->Count(), 1);
    EXPECT_EQ(order.Lines()->Item(1)->RateCode(), u"COLA"_s);
    // Cola was group 2 and became group 1 when the burgers went, so group numbers must not be kept
    // across a removal.
    actions->RemoveItemGroup(1);
    EXPECT_EQ(order.Lines()->Count(), 0);
    EXPECT_EQ(groups.Count(), 0);
}

TEST_F(OrderLineActionsTest, NoChargeZeroesAmountsUntilTheDiscountChanges)
{
    ServiceCharge() = Currency::fromInt(10);
    auto burger = charge(u"BURGER"_s, "23", true);
    auto first = actions->AddOrderLine(burger, money("23"));
    auto second = actions->AddOrderLine(burger, money("23"));
    // Two eggs at 4.00 hang under the second burger, to show that no-charging reaches the lines
    // below a line as well.
    actions->AddComponentToLine(*second, component(u"XEGG"_s, u"EGG"_s));
    actions->AddComponentToLine(*second, component(u"XEGG"_s, u"EGG"_s));
    grid.calls.clear();

    actions->NoChargeGroupLine(1, 2);
    // Only amounts go to zero. The quantities stay, because the items were still ordered.
    EXPECT_EQ(second->Qty(), Currency::fromInt(1));
    EXPECT_EQ(second->GetInclTotal(), Currency());
    EXPECT_EQ(second->GetServiceChargeTotal(), Currency());
    EXPECT_EQ(second->Lines().Item(1)->Qty(), Currency::fromInt(2));
    EXPECT_EQ(first->InclAmount(), money("23"));
    EXPECT_EQ(grid.calls, QStringList{u"refresh 1"_s});

    order.setDiscountPerc(Currency::fromInt(10));
    // Repricing starts from the charge's price, not from the line's current amount. That is why
    // the no-charged burger comes back at 20.70 instead of staying at zero.
    actions->RepriceItemGroup(1);
    EXPECT_EQ(second->InclAmount(), money("20.70"));
    EXPECT_EQ(second->ServiceChargeIncl(), money("2.07"));
    // The egg has no tax: 8.00 less 10 %, with its own tax code.
    EXPECT_EQ(second->Lines().Item(1)->InclAmount(), money("7.20"));
    EXPECT_EQ(first->InclAmount(), money("20.70"));
}

TEST_F(OrderLineActionsTest, RepricingWithoutAServiceChargeLeavesItAtZero)
{
    auto burger = charge(u"BURGER"_s, "23", true);
    auto line = actions->AddOrderLine(burger, money("23"));
    // A leftover amount with the percentage at zero: repricing has to overwrite the 5, not just
    // skip the service charge.
    line->setServiceChargeIncl(money("5"));
    actions->RepriceLine(*line);
    EXPECT_EQ(line->ServiceChargeIncl(), Currency());
    // Through the exclusive amount even without a discount: 20.00 taxed again.
    EXPECT_EQ(line->InclAmount(), money("23"));
}

TEST_F(OrderLineActionsTest, AMenuCategoryOffersOnlyItsOwnUnblockedCharges)
{
    // The underscore in A_1 would match any single character in a LIKE pattern and bring in
    // category AB1, so the category has to be compared literally.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, POSCategory, Blocked) VALUES "
                      "('PIE', 'Pie', 1, 'A_1', False), ('TART', 'Apple tart', 1, 'A_1', False), "
                      "('OLD', 'Old pie', 1, 'A_1', True), ('AB1', 'Not mine', 1, 'AB1', False)"_s);
    const auto items = FindMenuItems(u"A_1"_s);
    ASSERT_EQ(items->Count(), 2);
    // Sorted by description, Apple tart before Pie, although PIE comes first both by code and by
    // insertion.
    EXPECT_EQ(items->Item(1)->Code(), u"TART"_s);
    EXPECT_EQ(items->Item(2)->Code(), u"PIE"_s);
    EXPECT_EQ(FindMenuItems(u"EMPTY"_s)->Count(), 0);
    // An apostrophe in the category must not break the query; like an unknown category it gives an
    // empty list, not an error.
    EXPECT_EQ(FindMenuItems(u"O'Brien"_s)->Count(), 0);
}

} // namespace
} // namespace qb::test
