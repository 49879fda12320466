// Saving an open order: on its own, or with its table's sitting and the sitting's other orders.

#include "TableSittingsFixture.h"

#include "restaurant/SaveOrder.h"
#include "transactions/clsTableTransaction.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The order goes through SaveOrder twice. The first save must leave a number other than 0 and
// state 1; the second must keep that number and write to the same header row, so the count by
// number stays at 1. No table is involved, so no sitting row may appear.
TEST_F(TableSittingsTest, ATakeAwayGetsItsNumberOnItsFirstSaveOnly)
{
    auto order = newOrder(0);
    order->setOrderType(-1);
    SaveOrder(*order);
    const auto number = order->TakeAwayNum();
    EXPECT_NE(number, 0);
    EXPECT_EQ(order->State(), 1);
    order->setPrice2(Currency::fromInt(5)); // changed
    SaveOrder(*order);
    EXPECT_EQ(order->TakeAwayNum(), number);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE TakeAwayNum = "_s + SqlNumber(number)), 1);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 0);
}

TEST_F(TableSittingsTest, ATableOrderIsSavedWithItsSittingAndItsLink)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setTableNumber(5);
    sitting->setNumberOfPersons(2);
    auto order = newOrder(5);
    auto other = newOrder(5);
    sitting->TableTransactions().Add(u"#1 "_s, order);
    sitting->TableTransactions().Add(u"#2 "_s, other);
    // SaveOrder is handed the order alone, so this link, set when the bill was added, is its way
    // to the sitting and to the other bill.
    ASSERT_TRUE(order->TableTransaction());

    SaveOrder(*order);

    EXPECT_NE(sitting->Id(), 0);
    EXPECT_EQ(order->State(), 1);
    // The other order was never passed in, yet it is saved too.
    EXPECT_EQ(other->State(), 1);
    EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions WHERE TableSittingId = "_s + SqlNumber(sitting->Id())), 2);
}

} // namespace
} // namespace qb::test
