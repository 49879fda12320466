// Settling a paid restaurant order and cancelling an empty one: everything in one write, or
// nothing and the order as it was.

#include "BillFixture.h"
#include "TableSittingsFixture.h"

#include "restaurant/OrderSettlement.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "transactions/clsTableTransaction.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Settles and cancels orders held in memory, then checks the order object as well as the stored
// rows, because the two must agree after success and after failure.
class OrderSettlementTest : public TableSittingsTest {
protected:
    void SetUp() override
    {
        TableSittingsTest::SetUp();
        // The entry is changed in place and not on a copy, so TearDown has to clear it again.
        TaxTypes()[0].TaxPercentage = u"0"_s;
    }
    void TearDown() override
    {
        TaxTypes()[0].TaxPercentage.clear();
        TableSittingsTest::TearDown();
    }
    // An order at table 5 in its sitting, with one burger of 100.00, paid as the window leaves it.
    TransactionPtr paidOrder(std::int32_t paymentType, const QString& customer)
    {
        // A second call within one test replaces the sitting held by the fixture.
        sitting = std::make_shared<clsTableSitting>();
        sitting->setTableNumber(5);
        sitting->setNumberOfPersons(2);
        auto order = newOrder(5);
        order->setPaymentType(paymentType);
        order->setCustCode(customer);
        order->setLines(std::make_shared<collTransactionLines>());
        // Line prices are given in hundredths, so 10000 is the 100.00 that is set as the order
        // total below.
        order->Lines()->AddLine(billLine(menuCharge(u"BURG"_s), 10000));
        sitting->TableTransactions().Add(u"#1 "_s, order);
        order->setPrice1(Currency::fromInt(100));
        return order;
    }
    // The step keeps a reference to the order, so the returned steps must not outlive it.
    SettleSteps tipSteps(clsTransaction& order)
    {
        SettleSteps steps;
        steps.AddGratuityLine = [&order] {
            // A scaled amount has 10000 units to the whole, so a tip of 5.00 is 50000, and
            // dividing by 100 gives the 500 hundredths that billLine takes.
            order.Lines()->AddLine(billLine(menuCharge(u"TIP"_s), static_cast<int>(order.Price2().scaled() / 100)));
        };
        return steps;
    }
    static Currency balance(const QString& customer)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT Balance FROM CustomerAccount WHERE Code = '"_s + customer + u"'"_s,
                                             db::CursorType::Static, db::LockType::ReadOnly);
        // A customer without an account row reads as a zero balance.
        return rs->eof() ? Currency() : rs->value(u"Balance"_s).toCurrency();
    }
    std::shared_ptr<clsTableSitting> sitting;
};

TEST_F(OrderSettlementTest, ACashOrderGetsItsTipLineThenItsNumberAndCloses)
{
    auto order = paidOrder(0, u"CASH"_s);
    // The total of 105 already includes the tip of 5, which is also given separately as the second
    // price.
    order->setPrice1(Currency::fromInt(105));
    order->setPrice2(Currency::fromInt(5));
    EXPECT_EQ(OrderSettlement::SettleOrder(*order, nullptr, Currency(), tipSteps(*order)), AfterSettle::DrawerAndReceipt);
    EXPECT_FALSE(order->Status());
    EXPECT_FALSE(order->DocumentNum().isEmpty());
    // One row is the burger and the other is the tip line added during the settlement.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines WHERE TransID = "_s + SqlNumber(order->Id())), 2);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Status = False AND DocumentNum = '"_s + order->DocumentNum() +
                     u"'"_s),
              1);
}

TEST_F(OrderSettlementTest, OnAccountPostsWhatWasNotPaidAtTheCounter)
{
    // Of the 100 owed, 40 is taken at the counter through a receipt transaction of its own, so 100
    // - 40 = 60 goes to the account. The receipt must get its own id and document number.
    auto order = paidOrder(1, u"ACC1"_s);
    auto receipt = std::make_shared<clsTransaction>();
    receipt->setTransactionType(2);
    receipt->setPaymentType(0);
    receipt->setCustCode(u"ACC1"_s);
    receipt->setStatus(false);
    receipt->setShiftNumber(u"SFT00007"_s);
    receipt->setPrice1(Currency::fromInt(40));
    receipt->setCashAmount(Currency::fromInt(40));
    EXPECT_EQ(OrderSettlement::SettleOrder(*order, receipt, Currency(), {}), AfterSettle::DrawerAndReceipt);
    EXPECT_FALSE(receipt->DocumentNum().isEmpty());
    EXPECT_NE(receipt->Id(), 0);
    EXPECT_EQ(balance(u"ACC1"_s), Currency::fromInt(60));

    auto unpaid = paidOrder(1, u"ACC2"_s);
    // Without a counter payment the whole 100 is posted and the result no longer asks for the
    // drawer.
    EXPECT_EQ(OrderSettlement::SettleOrder(*unpaid, nullptr, Currency(), {}), AfterSettle::Receipt);
    EXPECT_EQ(balance(u"ACC2"_s), Currency::fromInt(100));
}

TEST_F(OrderSettlementTest, AFailureStoresNothingAndLeavesTheOrderOpenForASecondTry)
{
    auto order = paidOrder(2, u"GUEST"_s);
    order->setPrice2(Currency::fromInt(5));
    SettleSteps steps = tipSteps(*order);
    int tries = 0;
    // The step fails on its first call only, so the same steps can serve the second try.
    steps.ChargeInHouse = [&tries](clsTransaction&) {
        if (++tries == 1)
            throw Error(5, u"The booking is gone."_s, u"test"_s);
    };
    EXPECT_THROW(OrderSettlement::SettleOrder(*order, nullptr, Currency(), steps), Error);
    EXPECT_TRUE(order->Status());
    EXPECT_TRUE(order->DocumentNum().isEmpty());
    EXPECT_EQ(order->Id(), 0);
    // If the tip line stayed after the failure, the second try would add another and end with
    // three lines instead of two.
    EXPECT_EQ(order->Lines()->Count(), 1) << "the tip line is taken off again";
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 0);

    // Payment type 2 is charged in house, which leads to a goods issue note instead of a receipt.
    EXPECT_EQ(OrderSettlement::SettleOrder(*order, nullptr, Currency(), steps), AfterSettle::GoodsIssueNote);
    EXPECT_EQ(order->Lines()->Count(), 2);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Status = False"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 2);
}

TEST_F(OrderSettlementTest, AnEmptyOrderIsCancelledAsAClosedZeroTransaction)
{
    auto order = paidOrder(0, u"CASH"_s);
    // Collection positions start at 1, so this takes off the only line.
    order->Lines()->Remove(1);
    order->setPrice1(Currency());
    EXPECT_FALSE(OrderSettlement::Settles(*order));
    EXPECT_TRUE(OrderSettlement::OffersCancel(*order));
    OrderSettlement::CancelOrder(*order);
    EXPECT_FALSE(order->Status());
    // A cancelled order is stored as closed but gets no document number.
    EXPECT_TRUE(order->DocumentNum().isEmpty());
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Status = False"_s), 1);
    auto negative = paidOrder(0, u"CASH"_s);
    // This order still has its line and a total below zero, so it can be neither settled nor
    // cancelled.
    negative->setPrice1(Currency::fromInt(-1));
    EXPECT_FALSE(OrderSettlement::Settles(*negative));
    EXPECT_FALSE(OrderSettlement::OffersCancel(*negative));
}

} // namespace
} // namespace qb::test
