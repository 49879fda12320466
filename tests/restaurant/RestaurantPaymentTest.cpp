// Paying a restaurant order: the payment method Accept writes, the amounts of the payment window,
// and the prerequisites of a cash-up.

#include "BillFixture.h"
#include "TableSittingsFixture.h"

#include "restaurant/PaymentMethodChoice.h"
#include "restaurant/RestaurantPayment.h"
#include "restaurant/collRestValidationMsgs.h"

#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "transactions/clsTransaction.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Amounts are read from text, so 79.99 or 80.0049 arrive exactly and not by way of a binary
// fraction. The text has to be a valid amount, since the result is used without a check.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// A total of 0 gives an order with an empty line collection, which the tests use as an order with
// nothing on it. Otherwise there is one line that carries the whole total.
TransactionPtr orderOf(const char* total, std::int32_t paymentType, const char* serviceCharge = "0")
{
    auto order = std::make_shared<clsTransaction>();
    order->setPaymentType(paymentType);
    order->setCustCode(u"C001"_s);
    order->setLines(std::make_shared<collTransactionLines>());
    if (money(total) != Currency()) {
        // The line is made with 0 and given its amount afterwards because billLine() counts in
        // hundredths, where 80.0049 could not be expressed.
        auto line = billLine(menuCharge(u"BURG"_s), 0);
        line->setInclAmount(money(total));
        line->setServiceChargeIncl(money(serviceCharge));
        order->Lines()->AddLine(line);
    }
    return order;
}

TEST(PaymentMethodChoice, AcceptWritesTheRowOfTheChosenMethod)
{
    // All the panels are filled at once, so a method that took its values from another method's
    // panel would be noticed.
    MethodPanels panels;
    panels.AccountCustomerCode = u"ACC1"_s;
    panels.ReservationNumber = u"812"_s;
    panels.InHouseCustomerCode = u"GUEST"_s;
    panels.GroupNumber = u"77"_s;
    panels.GroupCustomerCode = u"GRPGUEST"_s;
    struct Case {
        std::int32_t method;
        std::int32_t type;
        const char* customer;
        std::int32_t booking;
        std::int32_t group;
        std::int32_t branch;
    };
    // The order starts on contract 5 of branch 2: only IN-HOUSE GROUP changes those.
    for (const Case& c : std::vector<Case>{{0, 0, "CASHSALES", 0, 5, 2},
                                           {1, 1, "ACC1", 0, 5, 2},
                                           {2, 2, "GUEST", 812, 5, 2},
                                           {3, 3, "GRPGUEST", 812, 77, 9},
                                           {4, 1, "MEMBERS", 0, 5, 2}}) {
        clsTransaction order;
        // The order starts with values of its own, to tell what a method writes from what it
        // leaves. The booking 444 must never survive: it becomes 812 for the two in-house methods
        // and 0 for the others.
        order.setGroupNum(5);
        order.setBranchID(2);
        order.setBookingNum(444);
        // The last three arguments are the cash customer, the membership customer and the branch
        // written with a group. Method 4 has no payment type of its own: it is stored as type 1,
        // an account, with the membership customer.
        PaymentMethodChoice::ApplyPaymentMethod(c.method, panels, order, u"CASHSALES"_s, u"MEMBERS"_s, 9);
        SCOPED_TRACE(c.method);
        EXPECT_EQ(order.PaymentType(), c.type);
        EXPECT_EQ(order.CustCode(), QString::fromLatin1(c.customer));
        EXPECT_EQ(order.BookingNum(), c.booking);
        EXPECT_EQ(order.GroupNum(), c.group);
        EXPECT_EQ(order.BranchID(), c.branch);
    }
}

TEST(PaymentMethodChoice, CaptionsCompletenessAndDirectAccepts)
{
    EXPECT_EQ(PaymentMethodChoice::MethodCaptions(QString()).at(4), u"CASH MEMBERSHIP"_s);
    EXPECT_EQ(PaymentMethodChoice::MethodCaptions(u"CLUB"_s).at(4), u"CASH CLUB"_s);
    // Cash needs nothing further to be chosen. The membership can be accepted directly only when
    // there is a membership account to book it on.
    EXPECT_TRUE(PaymentMethodChoice::AcceptsAtOnce(0, QString()));
    EXPECT_FALSE(PaymentMethodChoice::AcceptsAtOnce(4, QString()));
    EXPECT_TRUE(PaymentMethodChoice::AcceptsAtOnce(4, u"MEMBERS"_s));
    MethodPanels empty;
    EXPECT_FALSE(PaymentMethodChoice::IsMethodSelectionComplete(1, empty));
    EXPECT_FALSE(PaymentMethodChoice::IsMethodSelectionComplete(2, empty));
    EXPECT_FALSE(PaymentMethodChoice::IsMethodSelectionComplete(3, empty));
    EXPECT_TRUE(PaymentMethodChoice::IsMethodSelectionComplete(0, empty));
    // Complete means that the panel's text is not empty, so "0" is enough.
    empty.ReservationNumber = u"0"_s; // a contract chosen without a booking
    EXPECT_TRUE(PaymentMethodChoice::IsMethodSelectionComplete(2, empty));
    // The number does not fit into 32 bits and comes back as 0 instead of a cut-off value.
    EXPECT_EQ(PaymentMethodChoice::LabelNumber(u"99999999999"_s), 0);
}

TEST(RestaurantPayment, TendersChangeAndWhatAcceptWrites)
{
    // With 80 due, the card is taken off first and the cash has to cover the rest. Card 50 leaves
    // 30, so 100 in cash gives 70 change and 30 is written as cash. A card above the due is
    // refused, as change is given from cash only. Being short shows a change of 0, never a
    // negative one.
    struct Case {
        const char* name;
        std::int32_t type;
        const char* cash;
        const char* card;
        bool accept;
        const char* change;
        const char* cashWritten;
    };
    for (const Case& c : std::vector<Case>{{"cash covers", 0, "100", "0", true, "20", "80"},
                                           {"card and cash", 0, "100", "50", true, "70", "30"},
                                           {"card equals due", 0, "20", "80", true, "20", "0"},
                                           {"card above due", 0, "500", "100", false, "500", "0"},
                                           {"short", 0, "79.99", "0", false, "0", "79.99"},
                                           {"account, nothing paid", 1, "0", "0", true, "0", "0"},
                                           {"account, part paid", 1, "50", "0", true, "0", "50"},
                                           {"in-house", 2, "0", "0", true, "0", "0"}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own order, because ApplyPayment() writes into it.
        auto order = orderOf("80", c.type);
        RestaurantPayment pay(*order, Currency(), 0, u"MEMBERS"_s);
        // Cash and account orders take tenders; from type 2 on nothing is paid here, and the order
        // can be accepted without one.
        EXPECT_EQ(pay.TendersEnabled(), c.type < 2);
        pay.SetTender(Tender::Cash, QString::fromLatin1(c.cash));
        pay.SetTender(Tender::CreditCard, QString::fromLatin1(c.card));
        EXPECT_EQ(pay.CanAcceptPayment(), c.accept);
        EXPECT_EQ(pay.Change(), money(c.change));
        if (!c.accept)
            continue;
        pay.ApplyPayment({u"VISA"_s, u"4111"_s, u"CHQ"_s}, u"SFT00007"_s);
        EXPECT_EQ(order->Price1(), money("80"));
        // For an in-house order the whole amount goes to InHouseAmount, so the cash and card
        // checks below do not apply.
        if (c.type == 2) {
            EXPECT_EQ(order->InHouseAmount(), money("80"));
            continue;
        }
        // The cash written is what stays in the till: 100 given less 20 change is 80.
        EXPECT_EQ(order->CashAmount(), money(c.cashWritten));
        EXPECT_EQ(order->ChangeAmount(), money(c.change));
        // The card type is passed in every case but written only when a card amount was tendered.
        EXPECT_EQ(order->CreditCardType(), money(c.card) > Currency() ? u"VISA"_s : QString());
        EXPECT_TRUE(order->ChequeNumber().isEmpty()) << "no cheque was given";
        // The account is charged the full 80 even when 50 is paid at once. The 50 becomes a
        // separate receipt for the same customer, checked below.
        EXPECT_EQ(order->AccountAmount(), c.type == 1 ? money("80") : Currency());
        const bool receipt = c.type == 1 && money(c.cash) > Currency();
        ASSERT_EQ(pay.ReceiptTransaction() != nullptr, receipt);
        if (receipt) {
            EXPECT_EQ(pay.ReceiptTransaction()->Price1(), money("50"));
            EXPECT_EQ(pay.ReceiptTransaction()->TransactionType(), 2);
            EXPECT_EQ(pay.ReceiptTransaction()->PaymentType(), 0);
            EXPECT_EQ(pay.ReceiptTransaction()->CustCode(), u"C001"_s);
            EXPECT_EQ(pay.ReceiptTransaction()->ShiftNumber(), u"SFT00007"_s);
        }
    }
}

TEST(RestaurantPayment, ServiceChargeGratuityAndZeroDue)
{
    // 11.50 service charge with 15 % tax in it: 1.50 tax, 10.00 without.
    auto order = orderOf("100", 0, "11.5");
    {
        // With a zero rate the service charge is neither shown nor added, although the order's
        // line carries 11.50.
        RestaurantPayment none(*order, Currency(), 15, QString());
        EXPECT_FALSE(none.ServiceChargeShown());
        EXPECT_EQ(none.PaymentDue(), money("100"));
    }
    RestaurantPayment pay(*order, money("10"), 15, QString());
    EXPECT_TRUE(pay.ServiceChargeShown());
    EXPECT_EQ(pay.ServiceCharge(), money("11.5"));
    EXPECT_EQ(pay.ServiceChargeExclTax(), money("10"));
    EXPECT_TRUE(pay.SetGratuity(u"5"_s));
    // 100 for the order, 11.50 service charge and 5 gratuity.
    EXPECT_EQ(pay.PaymentDue(), money("116.5"));
    pay.SetTender(Tender::Cash, u"116.50"_s);
    pay.ApplyPayment({}, QString());
    EXPECT_EQ(order->Price2(), money("5"));
    EXPECT_EQ(order->ServiceChargeAmount(), money("11.5"));
    // The tax within the service charge, 11.50 x 15 / 115 = 1.50, is added to the tax of the
    // lines.
    EXPECT_EQ(order->TaxAmount(), order->GetTaxTotalAmount() + money("1.5"));

    // Taken off: at once on the order, whatever the window's answer afterwards.
    RestaurantPayment again(*order, money("10"), 15, QString());
    again.RemoveServiceCharge();
    // Back to the bare 100: the gratuity of 5 already written to the order is not taken up by a
    // new payment object.
    EXPECT_EQ(again.PaymentDue(), money("100"));
    EXPECT_TRUE(order->ServiceChargeRemoved());
    EXPECT_EQ(order->ServiceChargeAmount(), Currency());
    // The removal is remembered on the order, so a new payment object still shows the service
    // charge but with an amount of 0.
    RestaurantPayment reopened(*order, money("10"), 15, QString());
    EXPECT_TRUE(reopened.ServiceChargeShown());
    EXPECT_EQ(reopened.ServiceCharge(), Currency());

    // Nothing on the order: no tip, no cancel, and accept writes only zeros.
    auto empty = orderOf("0", 0);
    // A cash amount from before, to see what accepting does to it: with nothing due it is still 3
    // afterwards.
    empty->setCashAmount(money("3"));
    RestaurantPayment zero(*empty, Currency(), 0, QString());
    EXPECT_FALSE(zero.CancelEnabled());
    EXPECT_FALSE(zero.TendersEnabled());
    // The answer false means that the gratuity was not taken, and the due stays at 0.
    EXPECT_FALSE(zero.SetGratuity(u"5"_s));
    EXPECT_EQ(zero.PaymentDue(), Currency());
    EXPECT_TRUE(zero.CanAcceptPayment());
    zero.ApplyPayment({}, QString());
    EXPECT_EQ(empty->CashAmount(), money("3"));
    EXPECT_EQ(empty->Price1(), Currency());
}

TEST(RestaurantPayment, FullAmountRulesAndOddTexts)
{
    // Shown as 80.00, but 80.00 does not cover it.
    auto odd = orderOf("80.0049", 0);
    RestaurantPayment pay(*odd, Currency(), 0, QString());
    pay.SetTender(Tender::Cash, u"80.00"_s);
    EXPECT_FALSE(pay.CanAcceptPayment());
    pay.SetTender(Tender::Cash, u"80.005"_s);
    EXPECT_TRUE(pay.CanAcceptPayment());
    // The membership cash account is paid in full, like cash.
    auto member = orderOf("80", 1);
    member->setCustCode(u"MEMBERS"_s);
    RestaurantPayment club(*member, Currency(), 0, u"MEMBERS"_s);
    // An ordinary account order can be accepted with nothing paid. Here the customer is the
    // membership account, so the same payment type 1 requires the full 80.
    EXPECT_FALSE(club.CanAcceptPayment());
    club.SetTender(Tender::Cash, u"80"_s);
    EXPECT_TRUE(club.CanAcceptPayment());
    // Text that cannot be read, an empty text and a number beyond the range of Currency all count
    // as 0 rather than raising an error.
    EXPECT_EQ(RestaurantPayment::Amount(u"abc"_s), Currency());
    EXPECT_EQ(RestaurantPayment::Amount(QString()), Currency());
    EXPECT_EQ(RestaurantPayment::Amount(u"1e30"_s), Currency());
}

// The validation messages take their wording and settings from process-wide objects. They are
// created after the base fixture is set up and released before it is torn down, so no other test
// sees them.
class CashUpPrerequisitesTest : public TableSittingsTest {
protected:
    void SetUp() override
    {
        TableSittingsTest::SetUp();
        Captions() = std::make_unique<clsCaptions>();
        POSParameter() = std::make_unique<clsPOSParameter>();
    }
    void TearDown() override
    {
        POSParameter().reset();
        Captions().reset();
        TableSittingsTest::TearDown();
    }
};

TEST_F(CashUpPrerequisitesTest, EachUnmetConditionIsOneNumberedMessage)
{
    collRestValidationMsgs msgs;
    // In-house and without lines: this order meets none of the three conditions.
    auto order = orderOf("0", 2);
    msgs.ValidateTrnCashUp(*order);
    ASSERT_EQ(msgs.Count(), 3);
    const QString rate = Captions()->RateCaption();
    EXPECT_EQ(msgs.Message(0), u"At least one "_s + rate.toLower() + u" must have been selected."_s);
    // Message() counts from 0, but the numbers shown to the user start at 1.
    EXPECT_EQ(msgs.ConstructPresentationMessage(u"Head :"_s),
              u"Head :\r\n\r\n1.) "_s + msgs.Message(0) + u"\r\n\r\n2.) "_s + msgs.Message(1) + u"\r\n\r\n3.) "_s +
                  msgs.Message(2));
    EXPECT_TRUE(msgs.Message(2).startsWith(u"Select a valid "_s));

    // The in-house charge matters for payment type 2 only; a second run starts again.
    CurrentUser()->setGratuityRate(menuCharge(u"TIP"_s));
    auto group = orderOf("10", 3);
    msgs.ValidateTrnCashUp(*group);
    EXPECT_EQ(msgs.Count(), 0);
    // Without messages not even the heading is returned, so an empty text means that the cash-up
    // may go on.
    EXPECT_EQ(msgs.ConstructPresentationMessage(u"Head :"_s), QString());
    EXPECT_THROW(msgs.Message(0), Error);
}

} // namespace
} // namespace qb::test
