// What the restaurant main window shows: the table list, the captions and looks of its buttons,
// the views and the order lists' rules.

#include "restaurant/TableSummary.h"

#include "restaurant/collActiveUsers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The shift number goes on the orders and not on the sitting, so a sitting built without bills has
// none. Settled bills use up a number too: with flags true, false, true the open ones are "#1 x"
// and "#3 x".
TableSittingPtr sittingAt(std::int16_t table, const QString& shift, std::initializer_list<bool> bills)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setTableNumber(table);
    sitting->setNumberOfPersons(3);
    int n = 1;
    for (bool open : bills) {
        auto order = std::make_shared<clsTransaction>();
        order->setShiftNumber(shift);
        order->setStatus(open);
        sitting->TableTransactions().Add(u"#"_s + QString::number(n++) + u" x"_s, order);
    }
    return sitting;
}

// The list has one place per table, null where nobody sits. LoadTableNumbers sets how many places
// there are, and BuildTableList must run again after a change to that count or to the active
// sittings.
TEST(TableSummary, TableListHoldsTheFirstSittingOfEachShownTable)
{
    TableSummary summary;
    summary.OwnShiftNumber = u"SFT1"_s;
    const TableSittingPtr first = sittingAt(2, u"SFT1"_s, {true});
    summary.ActiveSittings->AddLine(first);
    summary.ActiveSittings->AddLine(sittingAt(2, u"SFT1"_s, {true}));
    summary.ActiveSittings->AddLine(sittingAt(12, u"SFT1"_s, {true}));

    // With no tables the list is empty, although three sittings are active.
    summary.LoadTableNumbers(0);
    summary.BuildTableList();
    EXPECT_TRUE(summary.TableList().empty());

    summary.LoadTableNumbers(10);
    summary.BuildTableList();
    ASSERT_EQ(summary.TableList().size(), 10u);
    // Places count from 0 and tables from 1, so table 2 is at place 1. Its second sitting stays
    // hidden behind the first.
    EXPECT_EQ(summary.TableList()[1], first);
    int shown = 0;
    for (const TableSittingPtr& s : summary.TableList())
        shown += s ? 1 : 0;
    EXPECT_EQ(shown, 1) << "table 12 lies beyond the count";

    // The 2 is a table number, not an index into the active sittings. It takes out the first
    // sitting of table 2, and after the rebuild the hidden one takes its place.
    summary.RemoveActiveSitting(2);
    summary.BuildTableList();
    EXPECT_NE(summary.TableList()[1], first);
    EXPECT_TRUE(summary.TableList()[1]);
}

// The settled bill #2 is left out. Two open bills with the table line, the persons line and two
// blank lines make the six lines.
TEST(TableSummary, CaptionShowsOpenBillsOnSixLines)
{
    const TableSittingPtr sitting = sittingAt(7, u"SFT1"_s, {true, false, true});
    EXPECT_EQ(TableSummary::GetSittingCaption(*sitting), u"Table : 7\r\n\r\n[#1 x]\r\n[#3 x]\r\n\r\nPersons : 3"_s);
    // A null sitting and one without bills both give an empty shift number, so a caller need not
    // test for either first.
    EXPECT_EQ(TableSummary::GetSittingShiftNumber(nullptr), QString());
    EXPECT_EQ(TableSummary::GetSittingShiftNumber(sittingAt(1, u"A"_s, {}).get()), QString());
}

TEST(TableSummary, LooksOfFreeOwnAndOtherTables)
{
    TableSummary summary;
    summary.OwnShiftNumber = u"SFT1"_s;
    summary.ActiveSittings->AddLine(sittingAt(1, u"SFT1"_s, {true}));
    summary.ActiveSittings->AddLine(sittingAt(2, u"SFT2"_s, {true}));
    summary.ActiveSittings->AddLine(sittingAt(3, u"sft1"_s, {true}));
    // Three sittings on four tables leave table 4, at position 3, free.
    summary.LoadTableNumbers(4);
    summary.BuildTableList();

    int asked = 0;
    collActiveUsers nobody;
    // TableLook gets the active users through a callback and should call it only when the waiter
    // view needs them; asked counts the calls.
    const auto users = [&]() -> const collActiveUsers& {
        ++asked;
        return nobody;
    };
    struct Case {
        std::size_t position;
        std::int32_t back;
        bool bold, enabled;
    };
    // Own tables are light green and can be pressed, those of another shift are pale grey and
    // cannot, and free ones are plain grey and can. Shift numbers are compared exactly, so sft1 is
    // not SFT1.
    const Case cases[] = {
        {0, touch::LightGreen, true, true},
        {1, touch::PaleGrey, true, false},
        {2, touch::PaleGrey, true, false},   // another shift by letter case
        {3, touch::Grey, false, true},
    };
    for (const Case& c : cases) {
        const touch::ButtonLook look = summary.TableLook(c.position, users);
        EXPECT_EQ(look.backColor, c.back) << c.position;
        EXPECT_EQ(look.bold, c.bold) << c.position;
        EXPECT_EQ(look.enabled, c.enabled) << c.position;
    }
    EXPECT_EQ(summary.TableLook(3, users).caption, u"4"_s);
    EXPECT_EQ(asked, 0) << "the waiter view is off";

    // A waiter not among the active users keeps the table details.
    summary.WaiterView = true;
    // The list of users is empty, so no waiter can be found for SFT2 and the caption falls back to
    // the sitting's details. One look asks for the users once.
    EXPECT_EQ(summary.TableLook(1, users).caption, TableSummary::GetSittingCaption(*summary.TableList()[1]));
    EXPECT_EQ(asked, 1);

    summary.ToggleTransferMode();
    // In transfer mode the free table 4 is disabled while the waiter's own table 1 stays enabled.
    // The second toggle leaves the mode and returns true.
    EXPECT_FALSE(summary.TableLook(3, users).enabled);
    EXPECT_TRUE(summary.TableLook(0, users).enabled);
    EXPECT_TRUE(summary.ToggleTransferMode()) << "leaving the mode enables free tables";
}

TEST(TableSummary, ViewsButtonsAndGridSizes)
{
    TableSummary summary;
    // ShowView tells whether the view changed. A new summary has not shown the tables yet, so the
    // first call returns true and the repeat false.
    EXPECT_TRUE(summary.ShowView(TableSummary::Tables));
    EXPECT_FALSE(summary.ShowView(TableSummary::Tables));
    const auto tables = TableSummary::ButtonsOfView(TableSummary::Tables);
    EXPECT_TRUE(tables.tableTransfer && tables.viewToggle);
    EXPECT_FALSE(tables.newTakeaway || tables.newDelivery || tables.newBarSale);
    const auto bar = TableSummary::ButtonsOfView(TableSummary::BarSales);
    EXPECT_TRUE(bar.newBarSale);
    EXPECT_FALSE(bar.newTakeaway || bar.tableTransfer || bar.viewToggle);
    EXPECT_EQ(TableSummary::ViewPicture(TableSummary::BarSales, true), u"BarNonSeatedSelected"_s);

    EXPECT_EQ(TableSummary::GridItemSize(0), QSize(1910, 1350));
    EXPECT_EQ(TableSummary::GridItemSize(1), QSize(2800, 1980));
}

// The name is cut to 20 characters, which turns "corner house" into "cor", and the caption puts
// the number in front. This order holds both a delivery and a take-away number; with type 1 the
// delivery number 14 is shown.
TEST(TableSummary, OrdersAreListedWithLinesWhileOpenUnderTheirNumber)
{
    auto order = std::make_shared<clsTransaction>();
    order->setOrderType(1);
    order->setDeliveryNumber(14);
    order->setTakeAwayNum(3);
    order->setTransactionName(TableSummary::OrderName(u"D- Jansen at the corner house"_s));
    EXPECT_EQ(order->TransactionName(), u"D- Jansen at the cor"_s);
    // With its spaces this text has exactly 20 characters, so the cut takes nothing and only the
    // trimming shows, leaving 17.
    EXPECT_EQ(TableSummary::OrderName(u"  T- exactly twenty "_s), u"T- exactly twenty"_s);
    EXPECT_EQ(TableSummary::OrderLook(*order).caption, u"14 -D- Jansen at the cor"_s);

    // An order is listed only while it is open and has a line. The new order fails for want of
    // lines, one line lets it in, and settling takes it out again although the line is still
    // there.
    EXPECT_FALSE(TableSummary::KeepsOrderListed(*order)) << "no lines";
    order->setLines(std::make_shared<collTransactionLines>());
    order->Lines()->AddLine(std::make_shared<clsTransactionLine>());
    EXPECT_TRUE(TableSummary::KeepsOrderListed(*order));
    order->setStatus(false);
    EXPECT_FALSE(TableSummary::KeepsOrderListed(*order)) << "settled";
}

} // namespace
} // namespace qb
