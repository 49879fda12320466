// The restaurant order window: opening, menu buttons, components, the line buttons, the kitchen
// slip, the supervised actions, the bill and the layout.

#include "TouchPromptsFixture.h"

#include "restaurant/windows/ctlTSFlexGrid.h"
#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/TouchColours.h"
#include "restaurant/collGroupTrnLines.h"
#include "transactions/modPOS.h"

#include "controls/ctlFlexGrid.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/PermissionTable.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Plays a waiter's touches on the order window by calling its click handlers, and checks totals,
// button states, messages, slips and stored rows. Menu presses are by position: a category first,
// then charges, each adding a line that joins a group, from which lines are selected for
// components, deletion or no charge. Most tests use burger, burger, steak at 310.00 as their
// starting point. Options are stored and reloaded before the action that depends on them, and
// sign-ins and answers are scripted beforehand.
class OrderWindowTest : public test::TouchWindowTest {
protected:
    void SetUp() override
    {
        TouchWindowTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES "
                          "('MAIN', 'Mains', False), ('DRK', 'Fish & Chips', False), ('XTR', 'Extras', True)"_s);
        // Cheese costs nothing itself but links to a slice at 5, so its price reaches the order
        // through the linked charge. The slice has no menu category here and so gets no button.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, POSCategory, Blocked, "
                          "MenuItem, LinkedMenuItem) VALUES "
                          "('BURG', 'Burger', 80, 0, False, 'MAIN', False, True, ''), "
                          "('STEAK', 'Steak', 150, 0, False, 'MAIN', False, True, ''), "
                          "('CHEESE', 'Cheese', 0, 0, False, 'XTR', False, True, 'CHS'), "
                          "('CHS', 'Cheese slice', 5, 0, False, 'NONE', False, True, '')"_s);
        RenewPOSParameter();
        clsINIFiler f;
        f.OpenDefaultINIFile();
        f.WriteValue(u"General"_s, u"DemoPrint"_s, u"True"_s);
        // Each slip becomes one entry, so the list's size tells how many were printed. The lambda
        // refers to this fixture and has to be removed in TearDown.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            slips << r.report->layoutPages().texts().join(u'|');
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        // The sign-in dialog is set for the whole class of users, so a test's scripted supervisor
        // would otherwise answer in later tests.
        clsUser::setSignInDialog(nullptr);
        POSParameter().reset();
        Captions().reset();
        TouchWindowTest::TearDown();
    }
    // Stores the options and reads them again, since the window works from the parameters in
    // memory. It may also be called while a window is open, as the delete test does.
    static void options(const QString& assignments)
    {
        ExecuteCompanySql(u"UPDATE POSParameter SET "_s + assignments);
        RenewPOSParameter();
    }
    // Keeps the order in the fixture too, so a test can check the same object the window changes.
    // The transaction must be set before Form_Load, which reads it.
    void open(const TransactionPtr& order)
    {
        this->order = order;
        window.setTransaction(order);
        window.Form_Load();
    }
    void press(int position) { window.bgItems_ItemClick(static_cast<std::int16_t>(position)); }
    // Mains: Burger twice, then Steak.
    void orderBurgersAndSteak()
    {
        press(1); // "Mains", after "Fish & Chips" by code
        press(0);
        press(0);
        press(1);
    }
    QString total() const { return window.lblTotal->text().trimmed(); }

    TransactionPtr order;
    frmRestTrn window;
    QStringList slips;
};

TEST_F(OrderWindowTest, ANewOrderOpensEmptyAndAcceptKeepsItUnsaved)
{
    auto takeAway = newOrder(0);
    takeAway->setOrderType(-1);
    // A marker text: finding it unchanged after loading shows that the window leaves the label
    // alone while the order has no number.
    window.lblOrderNumber->setText(u"before"_s);
    open(takeAway);
    EXPECT_EQ(total(), u"0.00"_s);
    EXPECT_EQ(window.lblOrderDescription->text(), OrderTypeName(-1));
    EXPECT_EQ(window.lblOrderNumber->text(), u"before"_s); // no number yet
    EXPECT_EQ(window.EntryMode(), 0);
    EXPECT_EQ(window.MenuLevel(), 0);
    ASSERT_EQ(window.bgItems->Count(), 2);
    EXPECT_EQ(window.bgItems->Item(0)->Caption(), u"Fish && Chips"_s); // shows one "&"
    // No charge needs a selected line and an order with something on it, and a new order has
    // neither.
    EXPECT_FALSE(window.btnNoCharge->Enabled());
    EXPECT_FALSE(window.btnNoChargeAll->Enabled());
    EXPECT_EQ(window.btnPaymentMethod->Caption(), u"TENDER - "_s + PaymentTypeName(0).toUpper());
    window.btnAccept_Click();
    // An order that is new and empty is dropped on Accept instead of being stored as an empty
    // header.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
}

TEST_F(OrderWindowTest, AcceptSavesASavedOrderWithoutLines)
{
    auto saved = newOrder(4);
    SavePOSTransaction(*saved);
    // Without a line list the window has to load one; it finds no lines and leaves an empty list,
    // not null.
    saved->setLines(nullptr);
    open(saved);
    EXPECT_EQ(order->Lines()->Count(), 0);
    // Changed only in memory, so finding the name in the table proves that Accept saved the order
    // despite its lack of lines.
    order->setTransactionName(u"#1 Lize"_s);
    window.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE TransactionName = '#1 Lize'"_s), 1);
}

TEST_F(OrderWindowTest, MenuPressesJoinGroupsAndASavedOrderLoadsItsLinesInIdOrder)
{
    open(newOrder(4));
    press(0); // "Fish & Chips": no charges of its own
    EXPECT_EQ(window.MenuLevel(), 1);
    EXPECT_EQ(window.bgItems->Count(), 0);
    // Returns from the empty category to the two categories, which orderBurgersAndSteak needs
    // because its first press picks one.
    window.btnAddItem_Click();
    ASSERT_EQ(window.bgItems->Count(), 2);
    orderBurgersAndSteak();
    ASSERT_EQ(window.Groups().Count(), 2);
    // The two burger presses make two lines in one group; the steak opens the second group.
    EXPECT_EQ(window.Groups().Item(1)->Count(), 2);
    // One header row and a row for each of the two groups, none of them expanded.
    EXPECT_EQ(window.fgGroups->Rows(), 3);
    // 2 x 80 + 150 = 310.
    EXPECT_EQ(total(), u"310.00"_s);
    window.btnAccept_Click();
    const std::int32_t id = order->Id();
    ASSERT_NE(id, 0);

    frmRestTrn again;
    // A new object with an id but no lines, so whatever the second window shows must have come
    // from the database.
    auto saved = std::make_shared<clsTransaction>();
    saved->setId(id);
    saved->setOrderType(0);
    saved->setTableNum(4);
    saved->setState(1);
    again.setTransaction(saved);
    again.Form_Load();
    ASSERT_EQ(saved->Lines()->Count(), 3);
    // Burger first and steak third is the order in which they were pressed.
    EXPECT_EQ(saved->Lines()->Item(1)->RateCode(), u"BURG"_s);
    EXPECT_EQ(saved->Lines()->Item(3)->RateCode(), u"STEAK"_s);
    EXPECT_EQ(again.lblTotal->text().trimmed(), u"310.00"_s);
    // An order at a table shows its table number here, whereas the take-away order in the kitchen
    // test shows its take-away number.
    EXPECT_EQ(again.lblOrderNumber->text(), u"4"_s);
}

TEST_F(OrderWindowTest, ComponentEntryAddsExtrasToTheSelectedLine)
{
    open(newOrder(4));
    orderBurgersAndSteak();
    // Selecting a group is enough for deleting and printing it, but components belong to a single
    // line.
    window.fgGroups->setSelectedGroup(1);
    EXPECT_FALSE(window.btnBrowseComponent->Enabled()); // a group without a selected line
    EXPECT_TRUE(window.btnDelete->Enabled());
    EXPECT_TRUE(window.btnPrintGroup->Enabled());
    // The second of the two burgers, hence "2 of 2" once component entry starts.
    window.fgGroups->setSelectedTransactionLine(2);
    ASSERT_TRUE(window.btnBrowseComponent->Enabled());
    EXPECT_EQ(window.btnBrowseComponent->BackColor(), touch::LightGreen);

    window.btnBrowseComponent_Click();
    EXPECT_EQ(window.EntryMode(), 1);
    EXPECT_FALSE(window.picTransactionLine->isHidden());
    EXPECT_EQ(window.lblTransactionLinesScroll->text(), u"2 of 2"_s);
    ASSERT_EQ(window.bgItems->Count(), 1); // the categories of extras
    // Opens the category of extras.
    press(0);
    // The list has to stay on the extras here: the next two presses are the two cheeses counted in
    // the row below.
    window.btnAddComponent_Click();
    press(0);
    press(0);
    const auto line = window.Groups().Item(1)->Item(2);
    // The same extra pressed twice raises the quantity of one preparation and does not add
    // another.
    ASSERT_EQ(line->Preparations().Count(), 1);
    EXPECT_EQ(window.fgPreparations->Rows(), 2);
    EXPECT_EQ(window.fgPreparations->TextMatrix(1, 0), u"+"_s);
    EXPECT_EQ(window.fgPreparations->TextMatrix(1, 1), u"2   Cheese"_s);
    EXPECT_EQ(total(), u"320.00"_s); // two cheese slices sold with it

    // A touch on the header row selects nothing; on the row, the preparation, which Delete takes
    // off with both slices.
    window.show();
    // The argument is a height within the grid, and 10 still lies in the header row.
    window.fgPreparations_MouseDown(10);
    EXPECT_EQ(window.SelectedPreparation(), 0);
    EXPECT_FALSE(window.btnDelete->Enabled());
    // Measured from where row 1 starts, so the touch lands inside it whatever the header's height.
    window.fgPreparations_MouseDown(static_cast<float>(window.fgPreparations->RowPos(1) + 10));
    ASSERT_EQ(window.SelectedPreparation(), 1);
    EXPECT_TRUE(window.btnDelete->Enabled());
    // Lets the waiter delete without a supervisor, so one scripted Yes is all the deletion needs.
    options(u"DeleteItem = True"_s);
    answers = {6};
    window.btnDelete_Click();
    EXPECT_EQ(line->Preparations().Count(), 0);
    EXPECT_EQ(line->Lines().Count(), 0);
    EXPECT_EQ(window.SelectedPreparation(), 0);
    EXPECT_EQ(window.fgPreparations->Rows(), 1);
    // Both slices go with the preparation: 320 - 2 x 5 = 310. The burger itself stays.
    EXPECT_EQ(total(), u"310.00"_s);

    window.btnPreviousTransactionLine_Click();
    EXPECT_EQ(window.lblTransactionLinesScroll->text(), u"1 of 2"_s);
    EXPECT_EQ(window.fgPreparations->Rows(), 1); // the first burger has none
    window.btnPreviousTransactionLine_Click(); // at the first line already
    EXPECT_EQ(window.lblTransactionLinesScroll->text(), u"1 of 2"_s);

    // Leaving component entry hides the line panel and brings back the categories for ordinary
    // items.
    window.btnAddItem_Click();
    EXPECT_EQ(window.EntryMode(), 0);
    EXPECT_TRUE(window.picTransactionLine->isHidden());
    EXPECT_EQ(window.bgItems->Count(), 2);
    window.hide();
}

TEST_F(OrderWindowTest, TheKitchenSlipSavesANewOrderFirstAndSendsEachLineOnce)
{
    auto takeAway = newOrder(0);
    takeAway->setOrderType(-1);
    open(takeAway);
    orderBurgersAndSteak();
    window.btnPrintKitchen_Click();
    ASSERT_EQ(slips.size(), 1);
    // A take-away number is given on saving, so the order must be stored before the slip is
    // printed.
    EXPECT_NE(order->TakeAwayNum(), 0);
    EXPECT_EQ(window.lblOrderNumber->text(), QString::number(order->TakeAwayNum()));
    for (const auto& line : *order->Lines())
        EXPECT_TRUE(line->ReprintKitchen());
    // The lines were marked by the first slip, so this press finds nothing left to send and prints
    // no second one, without any message.
    window.btnPrintKitchen_Click();
    EXPECT_EQ(slips.size(), 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(OrderWindowTest, DeleteAsksOrNeedsASupervisorAndSavesAroundIt)
{
    open(newOrder(4));
    orderBurgersAndSteak();
    window.fgGroups->setSelectedGroup(1);
    window.fgGroups->setSelectedTransactionLine(1);

    // With this option off, a supervisor has to sign in.
    options(u"DeleteItem = False"_s);
    // The dialog returns without signing anybody in, which the window treats as a wrong password.
    clsUser::setSignInDialog([](clsUser&) {}); // nobody signs in
    window.btnDelete_Click();
    EXPECT_EQ(messages, QStringList{u"Invalid supervisor password."_s});
    // A refused deletion leaves all three lines.
    EXPECT_EQ(order->Lines()->Count(), 3);
    EXPECT_NE(order->Id(), 0); // saved all the same

    messages.clear();
    options(u"DeleteItem = True"_s);
    answers = {6}; // Yes
    window.btnDelete_Click();
    EXPECT_EQ(messages, QStringList{u"Are your sure you want to delete this item ?"_s});
    EXPECT_EQ(order->Lines()->Count(), 2);
    // One burger less: 310 - 80 = 230.
    EXPECT_EQ(total(), u"230.00"_s);
    // The deleted line was the selection, so there is nothing left for the button to act on.
    EXPECT_FALSE(window.btnDelete->Enabled());
    // The deletion has reached the database too, without an Accept.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines WHERE TransId = "_s + QString::number(order->Id())), 2);
}

TEST_F(OrderWindowTest, NoChargeNeedsASupervisorWithTheCashUpRight)
{
    options(u"AllowNoCharge = True"_s);
    // The password rules are relaxed so that neither length, strength nor age can turn the
    // supervisor away; only the permission is under test.
    Parameters()->setPasswordLength(0);
    Parameters()->setPasswordForceStrong(false);
    Parameters()->setPasswordExpireDays(0);
    // Must come before the insert below, which takes the permission bit from this table.
    BuildPermissionTable();
    // Leaves a single user, so the password typed in the dialog can match nobody else.
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Password, Inactive, Active, TagCode, "
                      u"Permission, PasswordDateChange) VALUES ('Sue', 'Sue', 'Smith', '"_s +
                      clsUser::Encode(u"Sue3#"_s) + u"', False, False, '0', '"_s +
                      clsUser::ToBin(PermissionTable()[12].Bit) + u"', #3/1/2024#)"_s);
    clsUser::setSignInDialog([](clsUser& user) { (void)user.AcceptClick(u"Sue3#"_s); });
    open(newOrder(4));
    orderBurgersAndSteak();
    window.fgGroups->setSelectedGroup(1);
    window.fgGroups->setSelectedTransactionLine(1);
    ASSERT_TRUE(window.btnNoCharge->Enabled());

    answers = {6};
    window.btnNoCharge_Click();
    EXPECT_EQ(messages, QStringList{u"Are your sure you want to change this item to No Charge ?"_s});
    // Only the selected burger loses its price: 310 - 80 = 230.
    EXPECT_EQ(total(), u"230.00"_s);
    // A line already at no charge can't be changed again.
    EXPECT_FALSE(window.btnNoCharge->Enabled());

    messages.clear();
    answers = {6};
    window.btnNoChargeAll_Click();
    EXPECT_EQ(messages, QStringList{u"Are your sure you want to change All the items to No Charge ?"_s});
    EXPECT_EQ(total(), u"0.00"_s);
    EXPECT_EQ(window.Groups().Item(1)->Count(), 2); // quantities stay
    EXPECT_EQ(window.fgGroups->Rows(), 3); // every group closed again

    // Without the right the same supervisor is refused like a wrong password.
    ExecuteCompanySql(u"UPDATE Users SET Permission = '"_s + clsUser::ToBin(0) + u"'"_s);
    messages.clear();
    // No answer is scripted, as the sign-in comes before the question and the refusal ends the
    // action there.
    window.btnNoChargeAll_Click();
    EXPECT_EQ(messages, QStringList{u"Invalid supervisor password."_s});
}

TEST_F(OrderWindowTest, DiscountsWithinTheMaximumRepriceTheOrder)
{
    options(u"AllowResDiscount = True, DiscountSupPermission = False, MaxResDiscount = 10"_s);
    open(newOrder(4));
    orderBurgersAndSteak();
    struct Case {
        const char* typed;
        const char* total;
        const char* caption;
        std::int32_t colour;
        const char* message;
    };
    // The cases run in turn on one order, each starting from the state the last one left. 10
    // percent makes 310 into 279; given twice it stays 279 and not 251.10, since the discount is
    // taken from the full price. 0 restores 310, and a value over the maximum, however large, or
    // one that is not a number leaves the order and button as they were.
    const Case cases[] = {
        {"10", "279.00", "Discount 10 %", touch::BrightRed, nullptr},
        {"10", "279.00", "Discount 10 %", touch::BrightRed, nullptr}, // the same again reprices nothing
        {"0", "310.00", "Discount", touch::Green, nullptr},
        {"15", "310.00", "Discount", touch::Green,
         "Value entered exceeds Max Discount allowed !\r\n\r\nMax Discount - 10 %."},
        {"99999", "310.00", "Discount", touch::Green,
         "Value entered exceeds Max Discount allowed !\r\n\r\nMax Discount - 10 %."},
        {"ten", "310.00", "Discount", touch::Green, "Discount not activated !"},
    };
    for (const auto& c : cases) {
        messages.clear();
        // Supplies the text for the input prompt that the button opens.
        typed = {QString::fromLatin1(c.typed)};
        window.btnDiscount_Click();
        EXPECT_EQ(total(), QString::fromLatin1(c.total)) << c.typed;
        EXPECT_EQ(window.btnDiscount->Caption(), QString::fromLatin1(c.caption)) << c.typed;
        EXPECT_EQ(window.btnDiscount->BackColor(), c.colour) << c.typed;
        // A case without a message also requires that none was shown.
        EXPECT_EQ(messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.typed;
    }
    options(u"AllowResDiscount = False"_s);
    messages.clear();
    window.btnDiscount_Click();
    EXPECT_EQ(messages, QStringList{u"Discount not allowed !"_s});
}

TEST_F(OrderWindowTest, TheBillIsPrintedOnceWithoutASupervisor)
{
    options(u"ReprintBill = True"_s);
    // The message below is built from the captions for charges, which the other tests of this
    // fixture do without.
    Captions() = std::make_unique<clsCaptions>();
    open(newOrder(4));
    window.btnPrintBill_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"No "_s + Captions()->RateCaptionPlural().toLower() +
                               u" have been selected. \r\n\r\nPlease select at least one "_s +
                               Captions()->RateCaption().toLower() + u" in order to print the Bill."_s);
    // An order without lines is refused before anything is printed.
    EXPECT_TRUE(slips.isEmpty());

    messages.clear();
    orderBurgersAndSteak();
    window.btnPrintBill_Click();
    EXPECT_EQ(slips.size(), 1);
    // The flag on the order records that its bill is out; the next press depends on it.
    EXPECT_TRUE(order->PrintBill());
    EXPECT_NE(order->Id(), 0);
    // Nobody signs in, so the reprint is refused and the slip count stays at one.
    clsUser::setSignInDialog([](clsUser&) {});
    window.btnPrintBill_Click();
    EXPECT_EQ(slips.size(), 1);
    EXPECT_EQ(messages, QStringList{u"Invalid supervisor password."_s});
}

TEST_F(OrderWindowTest, TheLayoutPacksTheActionButtonsAgainstTheRightEdge)
{
    open(newOrder(4));
    // A hidden widget puts off its resize event, so the window has to be visible for each resize
    // to lay the buttons out at once.
    window.show();
    // A second size shows that the buttons follow the right edge instead of keeping fixed
    // positions.
    for (const QSize size : {QSize(1024, 740), QSize(1280, 800)}) {
        window.resize(size);
        // Taken after the resize, because the panel's width changes with the window.
        const int right = window.picBottom->width();
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge
        // where the neighbour begins. The checks then chain leftwards from Accept, each button
        // touching the next without a gap.
        EXPECT_EQ(window.btnAccept->geometry().right() + 1, right);
        EXPECT_EQ(window.btnDrawer->geometry().right() + 1, window.btnAccept->x());
        EXPECT_EQ(window.btnPaymentMethod->geometry().right() + 1, window.btnDrawer->x());
        EXPECT_EQ(window.btnDiscount->geometry().right() + 1, window.btnPaymentMethod->x());
        // The entry buttons take their width from the menu grid's item width, a fifteenth of it in
        // whole pixels, so they grow with the menu.
        for (const ctlTSButton* b : {window.btnAddItem, window.btnBrowseComponent, window.btnAddComponent,
                                     window.btnSubComponent})
            EXPECT_EQ(b->width(), window.bgItems->ItemWidth() / 15);
        EXPECT_EQ(window.btnBrowseComponent->x(), window.btnAddItem->geometry().right() + 1);
    }
    window.hide();
}

} // namespace
} // namespace qb
