// The order window's line buttons, line scroll indicator, header, tender and discount captions,
// typed discounts and preparation rows.

#include "restaurant/RestaurantOrder.h"
#include "restaurant/TouchColours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The arguments are the selected group, the selected line (0 for none) and whether the no-charge
// option is on. The fields are optional: one without a value says nothing about its button, which
// differs from false.
TEST(RestaurantOrderTest, LineButtonsFollowSelectionModeAndNoChargeOption)
{
    RestaurantOrder order;
    // With the option off both no-charge buttons are off, whatever is selected.
    auto s = order.RefreshLineButtons(1, 0, false);
    EXPECT_EQ(s.Delete, true);
    EXPECT_EQ(s.PrintGroup, true);
    EXPECT_EQ(s.NoCharge, false);
    EXPECT_EQ(s.NoChargeAll, false);
    EXPECT_EQ(s.BrowseComponent, false); // a group without a selected line
    s = order.RefreshLineButtons(1, 2, true);
    EXPECT_EQ(s.NoCharge, true);
    // With the option on, the call gives no state for this button, so the test asks for no value
    // rather than for true.
    EXPECT_FALSE(s.NoChargeAll.has_value());
    EXPECT_EQ(s.BrowseComponent, true);
    EXPECT_EQ(s.BrowseComponentColour, touch::LightGreen);
    // Without a group there is nothing to delete, print or make free, even with the option on.
    s = order.RefreshLineButtons(0, 0, true);
    EXPECT_EQ(s.Delete, false);
    EXPECT_EQ(s.NoCharge, false);
    EXPECT_EQ(s.PrintGroup, false);
    // In component mode the buttons act on a preparation, so a selected line alone does not enable
    // Delete; the selected preparation set below does.
    order.EntryMode = 1;
    s = order.RefreshLineButtons(1, 1, true);
    EXPECT_EQ(s.Delete, false);
    EXPECT_EQ(s.NoCharge, false);
    EXPECT_FALSE(s.PrintGroup.has_value());
    order.SelectedPreparation = 2;
    EXPECT_EQ(order.RefreshLineButtons(1, 1, true).Delete, true);
}

TEST(RestaurantOrderTest, ScrollIndicatorShowsTheLineAmongItsGroup)
{
    struct Case {
        double width;
        int lines;
        int selected;
        int left;
        int barWidth;
        const char* caption;
    };
    // The bar is the width divided by the number of lines, and it starts after the bars of the
    // lines before it. Fractions are cut off: for a width of 100 and three lines the bar is 33
    // wide, and the third starts at 66, not 67.
    const Case cases[] = {
        {300.4, 3, 2, 100, 100, "2 of 3"},
        {100, 3, 3, 66, 33, "3 of 3"},
        {300, 0, 0, 0, 0, "0 of 0"}, // a group without lines
        {300, 3, 0, 0, 0, "0 of 0"}, // no line selected
    };
    for (const auto& c : cases) {
        // With no lines or no selection everything is 0, so the case without lines also shows that
        // nothing is divided by zero.
        const auto s = RestaurantOrder::RefreshScrollIndicator(c.width, c.lines, c.selected);
        EXPECT_EQ(s.Left, c.left) << c.caption;
        EXPECT_EQ(s.Width, c.barWidth) << c.caption;
        EXPECT_EQ(s.Caption, QString::fromLatin1(c.caption));
    }
}

TEST(RestaurantOrderTest, MenuPressesAndModeButtons)
{
    struct Case {
        int mode;
        std::int32_t level;
        bool lineSelected;
        MenuPress press;
        std::int32_t levelAfter;
    };
    // Mode 0 adds items and mode 1 components; level 0 shows the categories and level 1 the
    // charges. At level 0 a press opens a category in either mode. At level 1 a component needs a
    // selected line to belong to, and without one the press does nothing.
    const Case cases[] = {
        {0, 0, false, MenuPress::OpenCategory, 1},
        {1, 0, true, MenuPress::OpenCategory, 1},
        {0, 1, false, MenuPress::AddLine, 1}, // the charges stay for further presses
        {1, 1, true, MenuPress::AddComponent, 1},
        {1, 1, false, MenuPress::Nothing, 1},
    };
    for (const auto& c : cases) {
        // A fresh order for each case, because a press can change MenuLevel.
        RestaurantOrder order;
        order.EntryMode = c.mode;
        order.MenuLevel = c.level;
        EXPECT_EQ(order.PressMenuButton(c.lineSelected), c.press) << c.mode << c.level << c.lineSelected;
        EXPECT_EQ(order.MenuLevel, c.levelAfter);
    }

    RestaurantOrder order;
    order.EntryMode = 1;
    order.MenuLevel = 1;
    // EnterMode() returns whether the mode changed. It goes back to the categories either way,
    // which is why MenuLevel is set to 1 again before the next call.
    EXPECT_TRUE(order.EnterMode(0));
    EXPECT_EQ(order.MenuLevel, 0);
    EXPECT_EQ(order.ItemModeColour(), touch::LightGreen);
    EXPECT_EQ(order.ComponentModeColour(), touch::Grey);
    order.MenuLevel = 1;
    EXPECT_FALSE(order.EnterMode(0)); // the active mode's button only shows the categories again
    EXPECT_EQ(order.MenuLevel, 0);
    EXPECT_TRUE(order.EnterMode(1));
    // The active button's colour depends on the mode: green for items, red for components. The
    // other one is grey.
    EXPECT_EQ(order.ComponentModeColour(), touch::BrightRed);
    EXPECT_EQ(order.ItemModeColour(), touch::Grey);

    // A new order starts with operator 0 chosen, and exactly one of the two operators is lit at a
    // time.
    EXPECT_EQ(order.OperatorColour(0), touch::LightGreen);
    EXPECT_EQ(order.OperatorColour(1), touch::Grey);
    order.ComponentOperator = 1;
    EXPECT_EQ(order.OperatorColour(0), touch::Grey);
    EXPECT_EQ(order.OperatorColour(1), touch::LightGreen);
}

TEST(RestaurantOrderTest, HeaderShowsTheOrderTypesPictureAndNumber)
{
    struct Case {
        std::int32_t type;
        const char* key;
        std::int32_t number;
    };
    // The four numbers passed in all differ, so a type that took another type's number would show.
    // Type 7 is unknown and gets neither a picture nor a number.
    const Case cases[] = {{0, "TableSittingsBase", 5}, {-1, "TakeAwaysBase", 11}, {1, "DeliveriesBase", 12},
                          {2, "BarSaleBase", 13}, {7, "", 0}};
    for (const auto& c : cases) {
        const OrderHeader h = RestaurantOrder::HeaderOf(c.type, 5, 11, 12, 13);
        EXPECT_EQ(h.PictureKey, QString::fromLatin1(c.key)) << c.type;
        EXPECT_EQ(h.Number, c.number) << c.type;
    }
    // A new take-away has no number yet: the label keeps what it showed.
    EXPECT_EQ(RestaurantOrder::HeaderOf(-1, 0, 0, 0, 0).Number, 0);
}

TEST(RestaurantOrderTest, TenderCaptionNamesThePaymentTypeOrTheMembership)
{
    struct Case {
        const char* cust;
        const char* account;
        const char* caption;
        const char* shown;
    };
    // The membership is named only when the customer is the membership account and that account is
    // not empty. In the last row both are empty and therefore equal, which must not count. The
    // payment type's name is put in capitals, but the membership's own caption stays as written.
    const Case cases[] = {
        {"CASH", "", "", "TENDER - IN HOUSE"},
        {"MEM1", "MEM1", "", "TENDER - CASH MEMBERSHIP"},
        {"MEM1", "MEM1", "Gold", "TENDER - CASH Gold"},
        {"CASH", "MEM1", "Gold", "TENDER - IN HOUSE"},
        {"", "", "Gold", "TENDER - IN HOUSE"}, // no membership account: never the membership
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestaurantOrder::TenderCaption(QString::fromLatin1(c.cust), u"In House"_s,
                                                 QString::fromLatin1(c.account), QString::fromLatin1(c.caption)),
                  QString::fromLatin1(c.shown))
            << c.shown;
}

TEST(RestaurantOrderTest, DiscountCaptions)
{
    // The opening caption works from the order's stored percentage and keeps its fraction; the
    // entered one works from the whole percentage.
    const auto opening = RestaurantOrder::OpeningDiscountCaption(Currency::fromDouble(12.5));
    EXPECT_EQ(opening.Caption, u"Discount 12.5 %"_s);
    EXPECT_EQ(opening.BackColor, touch::BrightRed);
    const auto none = RestaurantOrder::OpeningDiscountCaption(Currency());
    // Without a discount the opening caption ends in a space and the entered one does not, so the
    // two texts are not interchangeable.
    EXPECT_EQ(none.Caption, u"Discount "_s);
    EXPECT_EQ(none.BackColor, touch::Green);
    EXPECT_EQ(RestaurantOrder::EnteredDiscountCaption(0).Caption, u"Discount"_s);
    EXPECT_EQ(RestaurantOrder::EnteredDiscountCaption(0).BackColor, touch::Green);
    EXPECT_EQ(RestaurantOrder::EnteredDiscountCaption(10).Caption, u"Discount 10 %"_s);
    EXPECT_EQ(RestaurantOrder::EnteredDiscountCaption(10).BackColor, touch::BrightRed);
}

TEST(RestaurantOrderTest, TypedDiscountAgainstTheMaximum)
{
    // The maximum is 10 in all the cases, and this text must carry it.
    const QString exceeds = u"Value entered exceeds Max Discount allowed !\r\n\r\nMax Discount - 10 %."_s;
    struct Case {
        const char* typed;
        DiscountEntry::Outcome result;
        double percentage;
        std::int32_t whole;
        bool exceedMessage;
    };
    // The whole percentage is what is held against the maximum, while the typed fraction is kept:
    // 10.5 rounds to 10, passes, and is stored as 10.5. A negative entry is refused without a
    // message, and a refused entry gives 0 for both figures.
    const Case cases[] = {
        {"15", DiscountEntry::Refused, 0, 0, true},
        {"-5", DiscountEntry::Refused, 0, 0, false},
        {"10", DiscountEntry::Accepted, 10, 10, false},
        {"10.4", DiscountEntry::Accepted, 10.4, 10, false},
        {"10.5", DiscountEntry::Accepted, 10.5, 10, false}, // halves go to even: 10, within the maximum
        {"99999", DiscountEntry::Refused, 0, 0, true}, // beyond a whole percentage, not an error
        {"-99999", DiscountEntry::Refused, 0, 0, false},
        {"0", DiscountEntry::Accepted, 0, 0, false},
    };
    for (const auto& c : cases) {
        const DiscountEntry e = RestaurantOrder::EnterDiscount(QString::fromLatin1(c.typed), 10);
        EXPECT_EQ(e.Result, c.result) << c.typed;
        EXPECT_EQ(e.Percentage, Currency::fromDouble(c.percentage)) << c.typed;
        EXPECT_EQ(e.Whole, c.whole) << c.typed;
        EXPECT_EQ(e.Message, c.exceedMessage ? exceeds : QString()) << c.typed;
    }
    // Text that is no number is an outcome of its own with its own message, apart from a refused
    // number. An empty entry counts as one of these, not as 0.
    const DiscountEntry text = RestaurantOrder::EnterDiscount(u"ten"_s, 10);
    EXPECT_EQ(text.Result, DiscountEntry::NotANumber);
    EXPECT_EQ(text.Message, u"Discount not activated !"_s);
    EXPECT_EQ(RestaurantOrder::EnterDiscount(QString(), 10).Result, DiscountEntry::NotANumber);
}

TEST(RestaurantOrderTest, PreparationRowsShowSignAndWholeUnits)
{
    struct Case {
        double qty;
        const char* sign;
        const char* text;
    };
    // The sign is shown apart from the quantity, so the text never has a minus: -2 gives "-" and
    // "2   Egg". Zero has the sign X, and 2.5 is shown as 2.
    const Case cases[] = {{1, "+", "1   Egg"}, {-2, "-", "2   Egg"}, {0, "X", "0   Egg"}, {2.5, "+", "2   Egg"}};
    for (const auto& c : cases) {
        const Currency qty = Currency::fromDouble(c.qty);
        EXPECT_EQ(RestaurantOrder::PreparationSign(qty), QString::fromLatin1(c.sign)) << c.qty;
        EXPECT_EQ(RestaurantOrder::PreparationText(qty, u"Egg"_s), QString::fromLatin1(c.text)) << c.qty;
    }
}

TEST(RestaurantOrderTest, ScrollButtonsStopAtTheirEnds)
{
    EXPECT_EQ(RestaurantOrder::ScrollUp(1), 1);
    EXPECT_EQ(RestaurantOrder::ScrollUp(3), 2);
    EXPECT_EQ(RestaurantOrder::ScrollDown(3, 3), 3);
    EXPECT_EQ(RestaurantOrder::ScrollDown(2, 3), 3);
}

} // namespace
} // namespace qb::test
