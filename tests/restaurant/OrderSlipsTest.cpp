/*
 * Prints kitchen slips, bar slips and bills for an order held in memory and checks the page text
 * and the printers chosen. Lines are first collected into groups; the groups can then be narrowed
 * to the lines still waiting for the kitchen or the bar before they are printed. Sending and group
 * printing also take a save step, which must run before the first print of a new order and not
 * again later. POS parameters and the service charge percentage are shared settings, so the
 * fixture puts them back after a test.
 */
#include "restaurant/OrderSlips.h"
#include "restaurant/RestaurantSlips.h"

#include "SlipsFixture.h"

#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/SignedInObjects.h"
#include "core/modStartUp.h"
#include "transactions/clsPreparation.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class OrderSlipsTest : public test::SlipsFixture {
protected:
    void SetUp() override
    {
        SlipsFixture::SetUp();
        order = std::make_shared<clsTransaction>();
        order->setTableNum(12);
        order->setTransactionName(u"Window seat"_s);
        // Tests switch the split printing on this object, so each starts with a fresh one.
        POSParameter() = std::make_unique<clsPOSParameter>();
    }
    void TearDown() override
    {
        POSParameter().reset();
        // The bill test leaves its last percentage here, and a later test must not inherit it.
        ServiceCharge() = Currency();
        SlipsFixture::TearDown();
    }
    // The groups of the lines, as the order window keeps them.
    static collGroupTrnLines grouped(std::initializer_list<TransactionLinePtr> lines)
    {
        // The groups keep the order in which their first lines arrive, so Item(1) holds the first
        // line passed in.
        collGroupTrnLines groups;
        for (const auto& l : lines)
            groups.AddTransactionLine(l);
        return groups;
    }
    void kitchen(const collGroupTrnLines& groups) { OrderSlips::PrintKitchenSlip(order, groups); }

    std::shared_ptr<clsTransaction> order;
};

TEST_F(OrderSlipsTest, LayoutsHoldTheNamesTheirFillersWrite)
{
    // An empty list means that the layout has a place for each name the filler writes. Otherwise
    // the failure output lists the names that are absent.
    EXPECT_EQ(RestKitchen().layout().layout().missingNames({}, drRestKitchen::Names()), QStringList());
    EXPECT_EQ(RestBar().layout().layout().missingNames({}, drRestBar::Names()), QStringList());
    EXPECT_EQ(RestBill().layout().layout().missingNames({}, drRestBill::Names()), QStringList());
    EXPECT_EQ(DRFDeskReciept().layout().missingNames({}, FrontDeskRecieptNames()), QStringList());
    EXPECT_EQ(DRFDeskReciept().Sections(u"Section1"_s).Controls(u"lblCustomerH"_s).text, u"Customer:"_s);
}

TEST_F(OrderSlipsTest, KitchenRowsJoinEqualLinesAndListPreparations)
{
    const auto burger = test::menuCharge(u"BURG"_s, u"Burger"_s);
    const auto salt = test::menuCharge(u"SALT"_s, u"Salt"_s);
    kitchen(grouped({test::billLine(burger, 5000), test::billLine(burger, 5000), test::billLine(burger, 5000)}));
    // The first and last lines have the same price and join across the dearer one between them,
    // giving X 2 and then X 1.
    kitchen(grouped({test::billLine(burger, 5000), test::billLine(burger, 6000), test::billLine(burger, 5000)}));
    auto withSalt = test::billLine(burger, 5000);
    // The sign of the amount picks the marker: -2 prints as "- 2", zero as "N/A 0" and a positive
    // amount as "+". The third amount is 2.50 and prints as 2.
    withSalt->Preparations().Add(salt, 0, Currency::fromInt(-2));
    withSalt->Preparations().Add(salt, 0, Currency());
    withSalt->Preparations().Add(salt, 1, Currency::fromScaled(25000));
    // A line with preparations must not join the plain burger of the same price, so both rows show
    // X 1.
    kitchen(grouped({withSalt, test::billLine(burger, 5000)}));
    // The list is not cleared between the three calls, so each slip adds one page.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(test::inOrder(pages[0], {u"Table: 12 Window seat"_s, u"Burger"_s, u"X 3"_s})) << pages[0].toStdString();
    EXPECT_EQ(pages[0].count(u"Burger"_s), 1);
    EXPECT_TRUE(test::inOrder(pages[1], {u"Burger"_s, u"X 2"_s, u"Burger"_s, u"X 1"_s})) << pages[1].toStdString();
    EXPECT_TRUE(test::inOrder(pages[2], {u"Burger"_s, u"X 1"_s, u"[- 2 Salt]"_s, u"X 2"_s, u"[N/A 0 Salt]"_s, u"X 0"_s,
                                         u"[+ 2 Salt]"_s, u"X 2"_s, u"Burger"_s, u"X 1"_s}))
        << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains(u"anna"_s));
}

TEST_F(OrderSlipsTest, OrderTypeCaptionAndEmptySlips)
{
    // Type -1 without a number and the unknown type 9 with one must both print no caption.
    const struct {
        std::int32_t type;
        std::int32_t number;
        const char* caption;   // empty: no order-type text
    } cases[] = {{1, 7, "Delivery: 7 Window seat"}, {2, 5, "Bar Sale: 5 Window seat"}, {-1, 0, ""}, {9, 3, ""}};
    for (const auto& c : cases) {
        pages.clear();
        auto o = std::make_shared<clsTransaction>();
        o->setOrderType(c.type);
        // The same number goes into all three fields, so the order type alone decides which
        // caption appears.
        o->setDeliveryNumber(c.number);
        o->setBarSaleNumber(c.number);
        o->setTakeAwayNum(c.number);
        o->setTransactionName(u"Window seat"_s);
        OrderSlips::PrintKitchenSlip(o, collGroupTrnLines());
        ASSERT_EQ(pages.size(), 1);
        // The order name is printed as part of the caption, so it disappears together with it.
        EXPECT_EQ(pages[0].contains(u"Window seat"_s), *c.caption != 0) << pages[0].toStdString();
        if (*c.caption) {
            EXPECT_TRUE(pages[0].contains(QString::fromLatin1(c.caption))) << pages[0].toStdString();
        }
    }
    // The empty slip: the header alone.
    EXPECT_TRUE(pages[0].contains(u"anna"_s));
    // Every printed row carries an "X" count, so its absence shows that the slip has no rows.
    EXPECT_FALSE(pages[0].contains(u"X "_s));
}

TEST_F(OrderSlipsTest, LongTextsPrintInFullAndTheCounterRestarts)
{
    const QString longName(60, u'n');
    const auto dish = test::menuCharge(u"LONG"_s, longName);
    const auto prep = test::menuCharge(u"PREP"_s, longName);
    auto line = test::billLine(dish, 1000);
    line->Preparations().Add(prep, 0, Currency::fromInt(1));
    // The third slip must still say X 1, which fails if the count runs on from one slip to the
    // next.
    for (int i = 0; i < 3; ++i)
        kitchen(grouped({line}));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(test::inOrder(pages[2], {longName, u"X 1"_s, u"[+ 1 "_s + longName + u']'})) << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains(u"[+ 1 "_s + longName + u']'));
}

TEST_F(OrderSlipsTest, BarSlipHasNoPreparationsAndRolesPickThePrinters)
{
    // The last argument marks the item as one for the bar.
    const auto beer = test::menuCharge(u"BEER"_s, u"Lager"_s, true);
    const auto burger = test::menuCharge(u"BURG"_s, u"Burger"_s);
    auto lager = test::billLine(beer, 3000);
    lager->Preparations().Add(test::menuCharge(u"ICE"_s, u"Ice"_s), 0, Currency::fromInt(1));
    // Ice is not printed on the bar slip, but it still keeps its lager apart from the plain one,
    // so there are two rows of X 1 and not one of X 2.
    OrderSlips::PrintBarSlip(order, grouped({lager, test::billLine(beer, 3000)}));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(test::inOrder(pages[0], {u"Lager"_s, u"X 1"_s, u"Lager"_s, u"X 1"_s})) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(u"Ice"_s));

    // From here on the printer role of every job is recorded in jobs.
    recordingPrinters();
    const auto all = grouped({test::billLine(burger, 5000), test::billLine(beer, 3000)});
    POSParameter()->setSplitKitchenPrint(false);
    kitchen(OrderSlips::GetUnprintedGroups(all, false));
    EXPECT_EQ(jobs, QStringList{u"Kitchen"_s});
    // With the split on, a kitchen slip goes to the waitron's printer as well as the kitchen's.
    // The bar group below must still go to the bar alone.
    POSParameter()->setSplitKitchenPrint(true);
    jobs.clear();
    kitchen(OrderSlips::GetUnprintedGroups(all, false));
    EXPECT_EQ(jobs, (QStringList{u"Kitchen"_s, u"Waitron"_s}));
    jobs.clear();
    // An empty save step is accepted, and the group is printed without one.
    OrderSlips::PrintSelectedGroup(order, all.Item(2), {});
    EXPECT_EQ(jobs, QStringList{u"Bar"_s});
    jobs.clear();
    OrderSlips::PrintSelectedGroup(order, all.Item(1), {});
    EXPECT_EQ(jobs, (QStringList{u"Kitchen"_s, u"Waitron"_s}));
}

TEST_F(OrderSlipsTest, LineChoiceSendsOnlyWaitingLinesAndSavesANewOrderFirst)
{
    const auto beer = test::menuCharge(u"BEER"_s, u"Lager"_s, true);
    const auto burger = test::menuCharge(u"BURG"_s, u"Burger"_s);
    // The last argument marks a line as already sent. Kitchen and bar thus each have one sent and
    // one waiting line.
    const auto all = grouped({test::billLine(burger, 5000, true), test::billLine(beer, 3000),
                              test::billLine(burger, 5000), test::billLine(beer, 3000, true)});
    int saves = 0;
    // The state set here is what tells a saved order from a new one, so without it the later send
    // would save a second time.
    const OrderSlips::SaveStep save = [&] {
        ++saves;
        order->setState(1);
    };
    const auto kitchenSide = OrderSlips::GetUnprintedGroups(all, false);
    const auto barSide = OrderSlips::GetUnprintedGroups(all, true);
    ASSERT_EQ(kitchenSide.Count(), 1);
    ASSERT_EQ(barSide.Count(), 1);
    EXPECT_EQ(kitchenSide.Item(1)->Count(), 1);
    // Positions start at 1 on both levels: first the group, then the line within it.
    EXPECT_EQ(barSide.Item(1)->Item(1)->Rate(), beer);

    // All kitchen lines sent: nothing printed, nothing saved.
    const auto sent = grouped({test::billLine(burger, 5000, true)});
    EXPECT_EQ(OrderSlips::SendUnprintedGroups(order, sent, false, save).Count(), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(pages.isEmpty());
    // Print Group without a selection does nothing.
    EXPECT_TRUE(OrderSlips::PrintSelectedGroup(order, nullptr, save));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(pages.isEmpty());
    // A kitchen group printed whole, its sent line too, after saving the new order.
    EXPECT_TRUE(OrderSlips::PrintSelectedGroup(order, all.Item(1), save));
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(test::inOrder(pages[0], {u"Burger"_s, u"X 2"_s})) << pages[0].toStdString();
    // Saved now: sending does not save again.
    EXPECT_EQ(OrderSlips::SendUnprintedGroups(order, all, false, save).Count(), 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(OrderSlipsTest, AFailedSlipIsToldOnceAndNothingCountsAsSent)
{
    auto noCharge = std::make_shared<clsTransactionLine>();
    // The group is put together by hand so that the line without a charge follows a good one and
    // the failure comes partway through the slip.
    collGroupTrnLines groups;
    auto group = std::make_shared<collTransactionLines>();
    group->AddLine(test::billLine(test::menuCharge(u"BURG"_s, u"Burger"_s), 5000));
    group->AddLine(noCharge);
    groups.Add(group);
    // The message has to be announced before the call that raises it.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"kitchen slip could not be printed"_s));
    // The result holds the groups that were sent, so a count of 0 leaves the caller nothing to
    // mark as sent.
    EXPECT_EQ(OrderSlips::SendUnprintedGroups(order, groups, false, {}).Count(), 0);
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(OrderSlipsTest, BillRowsComponentsAndServiceCharge)
{
    const auto steak = taxed(u"STK"_s, u"Steak"_s);
    const auto menu = taxed(u"MENU"_s, u"Set menu"_s);
    // The components cost nothing themselves and print below the menu with a plus sign. They also
    // keep this menu from joining the plain one of the same price.
    auto setMenu = taxedLine(menu, 2000);
    setMenu->Lines().AddLine(taxedLine(taxed(u"SOUP"_s, u"Soup"_s), 0));
    setMenu->Lines().AddLine(taxedLine(taxed(u"CAKE"_s, u"Cake"_s), 0));
    const std::initializer_list<TransactionLinePtr> lines = {taxedLine(steak, 2500), taxedLine(steak, 2500), setMenu,
                                                             taxedLine(menu, 2000)};
    order->setId(42);
    order->setLines(std::make_shared<collTransactionLines>());
    for (const auto& l : lines)
        order->Lines()->AddLine(l);
    // The report prints what was last set on it, so order and groups are set again before every
    // bill. The groups are rebuilt from the same lines, which lets later changes to a line reach
    // the next page.
    const auto bill = [&] {
        RestBill().setTransaction(order);
        RestBill().setGroups(std::make_shared<collGroupTrnLines>(grouped(lines)));
        RestBill().ShowReport();
    };
    bill();
    ASSERT_EQ(pages.size(), 1);
    // This reference holds only until pages is cleared further down.
    const QString& page = pages[0];
    // The document number is the id filled up to five digits behind IN. The space before an amount
    // keeps " 50.00" from matching inside a longer number such as 150.00.
    EXPECT_TRUE(test::inOrder(page, {u"IN00042"_s, u"Table: 12"_s, u"Steak"_s, u"2"_s, u" 50.00"_s, u" 6.52"_s,
                                     u"Set menu"_s, u"1"_s, u" 20.00"_s, u" + Soup"_s, u" + Cake"_s, u"Set menu"_s,
                                     u"1"_s, u" 20.00"_s}))
        << page.toStdString();
    // Unlike the kitchen slip, the bill leaves out the order name.
    EXPECT_FALSE(page.contains(u"Window seat"_s));
    // Footer: 90.00 in all, tax 6.52 + 2.61 + 2.61.
    EXPECT_TRUE(test::inOrder(page, {u"Total Excl :"_s, u"78.26"_s, u"Tax :"_s, u"11.74"_s, u"Total :"_s, u"90.00"_s}))
        << page.toStdString();

    // The order type without the order's name; none without the number.
    order->setOrderType(1);
    // The number 7 must bring the caption and 0 must take it away again, although the order type
    // stays the same.
    for (const std::int32_t number : {7, 0}) {
        pages.clear();
        order->setDeliveryNumber(number);
        bill();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].contains(u"|Delivery: 7|"_s), number == 7) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(u"Delivery:"_s) && number == 0);
    }

    // A service charge of 11.50 at 15 %.
    const auto service = taxed(u"SC"_s, u"Service charge"_s);
    LoadedParameters().setServiceCharge(service);
    // The line is shared with the order, so the charge reaches the bill from there. Its tax is
    // 11.50 x 15 / 115 = 1.50, which moves the footer to 78.26 + 10.00 = 88.26, 11.74 + 1.50 =
    // 13.24 and 101.50 in all.
    lines.begin()[0]->setServiceChargeIncl(Currency::fromScaled(115000));
    for (const bool removed : {false, true}) {
        for (const char* perc : {"10", "0"}) {
            pages.clear();
            ServiceCharge() = Variant(QString::fromLatin1(perc)).toCurrency();
            order->setServiceChargeRemoved(removed);
            bill();
            ASSERT_EQ(pages.size(), 1);
            // Of the four combinations only a charge that is not removed, at 10 percent, applies.
            // The percentage merely switches the row on, because the amount printed is the 11.50
            // stored on the line.
            const bool applies = !removed && perc[0] != '0';
            EXPECT_EQ(pages[0].contains(u"Service charge"_s), applies) << pages[0].toStdString();
            if (applies) {
                EXPECT_TRUE(test::inOrder(pages[0], {u"Service charge"_s, u"1"_s, u" 11.50"_s, u" 1.50"_s,
                                                     u"88.26"_s, u"13.24"_s, u"101.50"_s}))
                    << pages[0].toStdString();
            } else {
                // The line still carries its 11.50 here, so the footer must ignore it and return
                // to the totals without the charge.
                EXPECT_TRUE(test::inOrder(pages[0], {u"78.26"_s, u"11.74"_s, u"90.00"_s}));
            }
        }
    }
}

} // namespace
} // namespace qb
