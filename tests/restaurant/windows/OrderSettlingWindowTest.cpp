// The payment-method and payment windows, and Sale Cash Up of the order window driven through
// them: settled, cancelled, refused.

#include "TouchPromptsFixture.h"

#include "restaurant/windows/frmRestSetPayment.h"
#include "restaurant/windows/frmRestSetPaymentMethod.h"
#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/SaveOrder.h"
#include "restaurant/TouchColours.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "controls/ctlTSKeyPad.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Exercises the payment-method window and the payment window on their own, then Sale Cash Up of
// the order window with the payment window answered by a hook. A typical path presses menu buttons
// to build an order of 160.00, installs the hook, presses Sale Cash Up, and then compares the
// order object, the database rows and the printed slips. Parameters, captions, the service charge,
// the hooks and the slip previewer are shared by the process, so SetUp prepares them before any
// window loads and TearDown resets them.
class OrderSettlingTest : public test::TouchWindowTest {
protected:
    void SetUp() override
    {
        TouchWindowTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('MAIN', 'Mains', False)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, POSCategory, Blocked, "
                          "MenuItem) VALUES ('BURG', 'Burger', 80, 0, False, 'MAIN', False, True), "
                          "('TIP', 'Gratuity', 0, 0, False, 'NONE', False, False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACC1', 'Acme Catering')"_s);
        RenewPOSParameter();
        Captions() = std::make_unique<clsCaptions>();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        // Paying cash puts this account on the order as its customer code, which the first test
        // checks.
        PastelParameters()->setCashSalesAcc(u"CASHSALE"_s);
        clsINIFiler f;
        f.OpenDefaultINIFile();
        f.WriteValue(u"General"_s, u"DemoPrint"_s, u"True"_s);
        // Joins the texts of a printed slip into one string, so a test can count slips and search
        // each for an amount. The lambda holds this fixture's pointer, so TearDown must remove it
        // before the fixture goes.
        report::setPreviewer([this](const report::PreviewRequest& r) { slips << r.report->layoutPages().texts().join(u'|'); });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        // Set by the service-charge test; left standing they would add a charge to the orders of
        // later tests.
        ServiceCharge() = Currency();
        ServiceChargeCode().clear();
        modalHook<frmRestSetPayment>() = {};
        modalHook<frmRestSetPaymentMethod>() = {};
        mainWindowTargets().showCustomerBrowser = {};
        PastelParameters().reset();
        POSParameter().reset();
        Captions().reset();
        TouchWindowTest::TearDown();
    }
    // Two burgers at table 4, in the order window.
    void openBurgerOrder()
    {
        order = newOrder(4);
        window.setTransaction(order);
        window.Form_Load();
        // The first press opens the category; the two after it fall on the burger that then stands
        // at the same position, giving 2 x 80 = 160.00.
        window.bgItems_ItemClick(0); // Mains
        window.bgItems_ItemClick(0);
        window.bgItems_ItemClick(0);
    }
    // Enters text through the keypad as touches would. Digit keys are found by object name, "btn"
    // plus the character, and the point has its own button, so the text may hold digits and points
    // only.
    static void type(frmRestSetPayment& w, QLineEdit* box, const QString& keys)
    {
        // The keypad writes to its active box, so this comes before the first key. Switching also
        // makes the box that was left reformat its text.
        w.bgKeyPad->setActiveTextBox(box);
        for (const QChar c : keys) {
            ctlTSButton* key = c == u'.' ? w.bgKeyPad->btnDecimal
                                         : w.bgKeyPad->findChild<ctlTSButton*>(u"btn"_s + QString(c));
            w.bgKeyPad->btnKey_Click(key);
        }
    }

    TransactionPtr order;
    // Constructed with the fixture, before SetUp has made the parameters and captions; nothing is
    // loaded into it until openBurgerOrder runs.
    frmRestTrn window;
    QStringList slips;
};

TEST_F(OrderSettlingTest, CashAndMembershipButtons)
{
    auto o = newOrder(4);
    // A group number that paying cash has to leave alone, as checked after the accept.
    o->setGroupNum(7);
    {
        frmRestSetPaymentMethod w;
        w.setTransaction(o);
        w.Form_Load();
        ASSERT_EQ(w.bgPaymentMethods->Count(), 5);
        EXPECT_EQ(w.bgPaymentMethods->Item(4)->Caption(), u"CASH MEMBERSHIP"_s);
        // No membership account: only highlighted.
        w.bgPaymentMethods_ItemClick(4);
        EXPECT_FALSE(w.Accepted());
        EXPECT_EQ(w.bgPaymentMethods->Item(4)->BackColor(), touch::LightGreen);
        EXPECT_EQ(w.bgPaymentMethods->Item(0)->BackColor(), touch::Grey);
        // Cash needs no further details, so the press alone accepts the window and writes the
        // order.
        w.bgPaymentMethods_ItemClick(0);
        EXPECT_TRUE(w.Accepted());
        EXPECT_EQ(o->PaymentType(), 0);
        EXPECT_EQ(o->CustCode(), u"CASHSALE"_s);
        EXPECT_EQ(o->GroupNum(), 7);
    }
    // With an account behind it, the button that was only highlighted before now accepts at once.
    POSParameter()->setMembershipCashAcc1(u"MEMBERS"_s);
    POSParameter()->setMembershipCaption1(u"CLUB"_s);
    frmRestSetPaymentMethod w;
    w.setTransaction(o);
    w.Form_Load();
    EXPECT_EQ(w.bgPaymentMethods->Item(4)->Caption(), u"CASH CLUB"_s);
    w.bgPaymentMethods_ItemClick(4);
    EXPECT_TRUE(w.Accepted());
    // Membership cash is recorded with the same payment type as an on-account order; the customer
    // code is what carries the membership account.
    EXPECT_EQ(o->PaymentType(), 1);
    EXPECT_EQ(o->CustCode(), u"MEMBERS"_s);
}

TEST_F(OrderSettlingTest, OnAccountBrowsesForAnActiveCustomerAndReopensOnIt)
{
    auto o = newOrder(4);
    QString pick = u"ACC1"_s;
    bool inactive = true;
    int browsed = 0;
    // Stands in for the customer browser: it fills in the choice the window reads back. `pick` and
    // `inactive` are captured by reference, so changing them alters the answer of the next browse.
    mainWindowTargets().showCustomerBrowser = [&](frmCustomersKestra& b) {
        ++browsed;
        EXPECT_TRUE(b.Search);
        EXPECT_FALSE(b.EnableIsInactive);
        b.Number = pick;
        b.IsInactive = inactive;
    };
    test::prompts().expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s);
    {
        frmRestSetPaymentMethod w;
        w.setTransaction(o);
        w.Form_Load();
        // Choosing this method opens the browser by itself, without a press on the customer
        // button.
        w.bgPaymentMethods_ItemClick(1);
        EXPECT_EQ(browsed, 1);
        EXPECT_TRUE(w.lblAccountCustomerCode->text().isEmpty()) << "an inactive customer is refused";
        EXPECT_FALSE(w.btnAccept->Enabled());
        // The same customer, now active, is accepted on the second browse, so the refusal depended
        // on the flag alone.
        inactive = false;
        w.btnGetCustomerCode_Click();
        EXPECT_EQ(w.lblAccountCustomerDescription->text(), u"Acme Catering"_s);
        ASSERT_TRUE(w.btnAccept->Enabled());
        w.btnAccept_Click();
    }
    EXPECT_EQ(o->PaymentType(), 1);
    EXPECT_EQ(o->CustCode(), u"ACC1"_s);
    frmRestSetPaymentMethod again;
    again.setTransaction(o);
    again.Form_Load();
    EXPECT_FALSE(again.frameOnAccount->isHidden());
    EXPECT_EQ(again.lblAccountCustomerCode->text(), u"ACC1"_s);
    EXPECT_TRUE(again.btnAccept->Enabled());
    // One browse came from the method button and one from the customer button; reopening on a
    // stored customer adds none.
    EXPECT_EQ(browsed, 2);
}

TEST_F(OrderSettlingTest, ReopenedOnAContractsBookingTheGroupPanelShowsTheOrder)
{
    auto o = newOrder(4);
    // The order is given its details directly, as if settled on this method before, so loading has
    // to fill the panel from the order and not from a lookup.
    o->setPaymentType(3);
    o->setGroupNum(31);
    o->setBookingNum(812);
    o->setCustCode(u"ACC1"_s);
    frmRestSetPaymentMethod w;
    w.setTransaction(o);
    w.Form_Load();
    EXPECT_EQ(w.PaymentMethod(), 3);
    EXPECT_EQ(w.bgPaymentMethods->Item(3)->BackColor(), touch::LightGreen);
    EXPECT_EQ(w.lblGroupNumber->text(), u"31"_s);
    EXPECT_EQ(w.lblReservationNumber->text(), u"812"_s);
    EXPECT_EQ(w.lblGroupCustomerCode->text(), u"ACC1"_s);
    ASSERT_TRUE(w.btnAccept->Enabled());
    // IN-HOUSE uses the shared booking label at once, with no lookup.
    w.bgPaymentMethods_ItemClick(2);
    w.btnAccept_Click();
    EXPECT_EQ(o->PaymentType(), 2);
    // Changing the method from 3 to 2 keeps the booking and group numbers already on the order.
    EXPECT_EQ(o->BookingNum(), 812);
    EXPECT_EQ(o->GroupNum(), 31);
}

TEST_F(OrderSettlingTest, KeypadTendersShowDueReceivedAndChange)
{
    openBurgerOrder(); // 160.00
    frmRestSetPayment w;
    w.setTransaction(order);
    w.Form_Load();
    EXPECT_EQ(w.lblPaymentDue->text(), u"160.00"_s);
    EXPECT_TRUE(w.lblServiceCharge->isHidden());
    EXPECT_FALSE(w.btnCancel->isHidden());
    // Nothing has been tendered against the 160.00 yet, so the payment can't be accepted.
    EXPECT_FALSE(w.btnAccept->Enabled());
    type(w, w.txtCashAmount, u"200"_s);
    EXPECT_EQ(w.lblPaymentReceived->text(), u"200.00"_s);
    EXPECT_EQ(w.lblChange->text(), u"40.00"_s);
    ASSERT_TRUE(w.btnAccept->Enabled());
    // The tip raises the amount due: 160.00 + 5.50 = 165.50, which leaves 200.00 - 165.50 = 34.50
    // as change.
    type(w, w.txtGratuity, u"5.5"_s);
    EXPECT_EQ(w.txtCashAmount->text(), u"200.00"_s) << "the box left is tidied";
    EXPECT_EQ(w.lblPaymentDue->text(), u"165.50"_s);
    EXPECT_EQ(w.lblChange->text(), u"34.50"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    // The order keeps the cash net of change, 200 - 34.50 = 165.50, and not the 200 handed over;
    // the tip is held separately in Price2.
    EXPECT_EQ(order->CashAmount(), Currency::fromInt(200) - *Currency::parse(u"34.5"));
    EXPECT_EQ(order->Price2(), *Currency::parse(u"5.5"));
}

TEST_F(OrderSettlingTest, SaleCashUpSettlesACashOrderWithItsTipAndFreesTheWindow)
{
    CurrentUser()->setGratuityRateCode(u"TIP"_s);
    openBurgerOrder();
    // Kept open once before, as a waiter's Accept leaves it.
    SaveOrder(*order);
    // Counts the openings, since the checks after it would mean little if the payment window had
    // been skipped or shown twice.
    int shown = 0;
    modalHook<frmRestSetPayment>() = [&](frmRestSetPayment& w) {
        ++shown;
        type(w, w.txtGratuity, u"5"_s);
        type(w, w.txtCashAmount, u"200"_s);
        w.btnAccept_Click();
    };
    window.btnCashUp_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_FALSE(order->Status());
    EXPECT_FALSE(order->DocumentNum().isEmpty());
    // The tip becomes an order line under the user's gratuity code, stored with the order.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines WHERE Rate = 'TIP' AND TransID = "_s + SqlNumber(order->Id())), 1);
    // The stored total includes the tip: 160 + 5 = 165.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Status = False AND Price1 = 165 AND DocumentNum = '"_s +
                    order->DocumentNum() + u"'"_s),
              1);
    EXPECT_EQ(slips.size(), 1) << "the front-desk receipt";
}

// The receipt prints the order window's total as the amount due: it must take the gratuity and
// service-charge lines that settling adds, as the change does.
TEST_F(OrderSettlingTest, TheReceiptsDueCountsTheGratuityAndServiceChargeLines)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES "
                      "('SC', 'Service charge', 0, 0, False)"_s);
    ExecuteCompanySql(u"UPDATE Parameter SET ServiceChargeCode = 'SC'"_s);
    ServiceChargeCode() = u"SC"_s;
    // Only the burger bears the service charge. The tip does not, so 10 percent is taken of 160
    // and not of 165.
    ExecuteCompanySql(u"UPDATE Rates SET ServiceChargeItem = True WHERE Code = 'BURG'"_s);
    CurrentUser()->setGratuityRateCode(u"TIP"_s);
    // With 0 percent, 160 + 5 = 165 is due and 200 - 165 = 35 is change. With 10 percent, 16 is
    // added, so 181 is due and 19 is change.
    const struct {
        int serviceChargePerc;
        const char16_t* due;
        const char16_t* change;
    } cases[] = {{0, u"165.00", u"35.00"}, {10, u"181.00", u"19.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceChargePerc);
        // The percentage as read at start-up and as stored.
        ServiceCharge() = Currency::fromInt(c.serviceChargePerc);
        ExecuteCompanySql(u"UPDATE Parameter SET ServiceCharge = "_s + QString::number(c.serviceChargePerc));
        // Refreshed after the UPDATE, so that the percentage of this pass is the one read.
        Parameters()->Refresh();
        slips.clear();
        // Each pass settles its order, so the next one starts with a new order in a window of its
        // own.
        frmRestTrn orderWindow;
        order = newOrder(4);
        orderWindow.setTransaction(order);
        orderWindow.Form_Load();
        for (int press = 0; press < 3; ++press)
            orderWindow.bgItems_ItemClick(0); // Mains, then two burgers: 160.00
        modalHook<frmRestSetPayment>() = [](frmRestSetPayment& w) {
            type(w, w.txtGratuity, u"5"_s);
            type(w, w.txtCashAmount, u"200"_s);
            w.btnAccept_Click();
        };
        orderWindow.btnCashUp_Click();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        ASSERT_FALSE(order->Status());
        // The window's total is compared as well as the slip, because the receipt takes its amount
        // due from there.
        EXPECT_EQ(orderWindow.lblTotal->text().trimmed(), QString::fromUtf16(c.due));
        ASSERT_EQ(slips.size(), 1);
        EXPECT_TRUE(slips[0].contains(QString::fromUtf16(c.due))) << slips[0].toStdString();
        EXPECT_TRUE(slips[0].contains(QString::fromUtf16(c.change))) << slips[0].toStdString();
        // 160.00 is the total before settling adds its lines; finding it would mean the receipt
        // was printed from the old figure.
        EXPECT_FALSE(slips[0].contains(u"160.00"_s)) << slips[0].toStdString();
    }
}

TEST_F(OrderSettlingTest, ACancelledPaymentOrUnmetPrerequisitesLeaveTheOrderOpen)
{
    CurrentUser()->setGratuityRateCode(u"TIP"_s);
    openBurgerOrder();
    modalHook<frmRestSetPayment>() = [](frmRestSetPayment& w) { w.btnCancel_Click(); };
    window.btnCashUp_Click();
    EXPECT_TRUE(order->Status());
    // The order was never saved before, so a cancelled payment must not leave a header behind.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);

    // An empty order of a user without a gratuity charge: both messages, then the cancel question.
    CurrentUser()->setGratuityRateCode(QString());
    // Code and rate are both cleared, so the user has no gratuity charge by either.
    CurrentUser()->setGratuityRate(nullptr);
    frmRestTrn empty;
    auto bare = newOrder(5);
    empty.setTransaction(bare);
    empty.Form_Load();
    // The prerequisites are checked before any payment is asked for, so opening the window at all
    // fails the test.
    modalHook<frmRestSetPayment>() = [](frmRestSetPayment&) { FAIL() << "not opened"; };
    answers = {1, 7}; // OK, then No
    empty.btnCashUp_Click();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.at(0).startsWith(u"The following prerequisites has to be met in order to cashup :\r\n\r\n1.) "_s));
    // The numbering shows that unmet prerequisites are gathered into one message instead of being
    // reported one at a time.
    EXPECT_TRUE(messages.at(0).contains(u"\r\n\r\n2.) Select a valid user Gratuity "_s));
    EXPECT_EQ(messages.at(1), u"Are you sure you want to cancel this Transaction ?"_s);
    EXPECT_TRUE(bare->Status());
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
}


TEST_F(OrderSettlingTest, AnInHouseOrderIsChargedToItsBookingOrLeftOpenWhenTheBookingIsGone)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES ('INH', 'Restaurant', 0, 0, False)"_s);
    ExecuteCompanySql(u"UPDATE POSParameter SET InHouseRateCode = 'INH'"_s);
    // The parameters are held in memory, so the new in-house charge code counts only after they
    // are read again.
    RenewPOSParameter();
    CurrentUser()->setGratuityRateCode(u"TIP"_s);
    openBurgerOrder();
    order->setPaymentType(2);
    // No booking 812 exists yet, which is what makes the first attempt fail.
    order->setBookingNum(812);
    order->setCustCode(u"ACC1"_s);
    modalHook<frmRestSetPayment>() = [](frmRestSetPayment& w) {
        // Only the tip is typed: an order charged to a booking is accepted without any tender.
        type(w, w.txtGratuity, u"5"_s);
        w.btnAccept_Click();
    };
    window.btnCashUp_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains(u"812"_s)) << messages.at(0).toStdString();
    EXPECT_TRUE(order->Status());
    EXPECT_TRUE(order->DocumentNum().isEmpty());
    EXPECT_EQ(order->Lines()->Count(), 2) << "the tip line is taken off again";
    // The two burgers share one group; a second one would mean the window still showed the tip
    // that was taken off the order.
    EXPECT_EQ(window.Groups().Count(), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);

    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                      "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                      "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber) VALUES "
                      "(812, 'R1', 0, 'L', 'ACC1', 'Guest', #1 March 2024#, #08:00:00#, #5 March 2024#, "
                      "#08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, 0)"_s);
    // Pressed again on the same order and window, with the same hook typing the tip once more. The
    // refused attempt must therefore leave the order fit to settle.
    window.btnCashUp_Click();
    EXPECT_FALSE(order->Status());
    EXPECT_TRUE(order->DocumentNum().startsWith(u"GIN"_s));
    // The booking gets a single cost line for the whole order, 160 + 5 = 165. Had the first
    // attempt's tip stayed, it would be 170.
    EXPECT_EQ(count(u"SELECT * FROM ReservationAdditionalCosts WHERE ReservationNum = 812 AND RateCode = 'INH' AND "
                    "InclCharge = 165 AND Qty = 1"_s),
              1);
    EXPECT_EQ(slips.size(), 1) << "the goods issue note";
}

} // namespace
} // namespace qb
