// Loading the open table sittings with their bills, and saving a sitting with its orders and links
// as one write.

#include "TableSittingsFixture.h"

#include "restaurant/dlTableSittings.h"

#include "support/QueryPlan.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TableSittingsTest;

// A sitting counts as active only through an open order. Sitting 10 is stored, but its one order
// is settled, so the result is a list with no entries, not a null pointer.
TEST_F(TableSittingsTest, NoOpenOrderGivesAnEmptyList)
{
    storedOrder(1, false);
    storedSitting(10, 5, {1});
    const auto sittings = dlTableSittings().FindActiveTableSittings();
    ASSERT_TRUE(sittings);
    EXPECT_EQ(sittings->Count(), 0);
}

// Sitting 10 is active through order 1 alone, yet its settled bills 2 and 3 must load as well. Its
// links are stored as 3, 1, 2 and come back as 1, 2, 3. Sitting 11 has two open orders, which must
// not list it twice.
TEST_F(TableSittingsTest, OpenSittingsComeOnceWithEveryBillByOrderId)
{
    storedOrder(3, false);
    storedOrder(1, true);
    storedOrder(2, false);
    storedSitting(10, 5, {3, 1, 2});
    storedOrder(4, true);
    storedOrder(5, true);
    // No order 99 is stored. Its link still loads, in third place after 4 and 5, but with a null
    // order, so code that walks the bills has to check for that.
    storedSitting(11, 6, {5, 4, 99});

    const auto sittings = dlTableSittings().FindActiveTableSittings();
    ASSERT_EQ(sittings->Count(), 2);
    const TableSittingPtr& first = sittings->Item(1);
    EXPECT_EQ(first->Id(), 10);
    EXPECT_EQ(first->TableNumber(), 5);
    EXPECT_EQ(first->NumberOfPersons(), 2);
    EXPECT_EQ(first->State(), 1);
    ASSERT_EQ(first->TableTransactions().Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        const TableTransactionPtr& bill = first->TableTransactions().Item(i);
        EXPECT_EQ(bill->Transaction()->Id(), i);
        EXPECT_EQ(bill->State(), 1);
        EXPECT_EQ(bill->TableSitting(), first);
    }
    // storedSitting writes the description as '#1 ' with a space at the end; loading takes it off.
    EXPECT_EQ(first->TableTransactions().Item(1)->Description(), u"#1"_s) << "trimmed";

    const TableSittingPtr& second = sittings->Item(2);
    ASSERT_EQ(second->TableTransactions().Count(), 3);
    EXPECT_FALSE(second->TableTransactions().Item(3)->Transaction()) << "the lost order";
}

// One call has to write the sitting, both orders and both links, and bring the new ids and states
// back into the objects.
TEST_F(TableSittingsTest, NewSittingWithTwoNewOrdersIsWrittenOnce)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setTableNumber(5);
    sitting->setNumberOfPersons(3);
    sitting->TableTransactions().Add(u"#1 O'Brien"_s, newOrder(5));
    sitting->TableTransactions().Add(u"#2 "_s, newOrder(5));

    dlTableSittings().SaveTableSitting(*sitting);

    EXPECT_NE(sitting->Id(), 0);
    EXPECT_EQ(sitting->State(), 1);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings WHERE NumberOfPersons = 3 AND TableNumber = 5"_s), 1);
    for (const TableTransactionPtr& bill : sitting->TableTransactions()) {
        EXPECT_EQ(bill->State(), 1);
        EXPECT_EQ(bill->Transaction()->State(), 1);
        // The search uses the ids now held in memory, which proves that the link row carries the
        // ids given to the sitting and the order during this same save.
        EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions WHERE TableSittingId = "_s +
                        SqlNumber(sitting->Id()) + u" AND TransactionId = "_s +
                        SqlNumber(bill->Transaction()->Id())),
                  1);
    }
    const auto loaded = dlTableSittings().FindActiveTableSittings();
    ASSERT_EQ(loaded->Count(), 1);
    // The apostrophe must come back intact; a single one in SQL text would end the string literal.
    EXPECT_EQ(loaded->Item(1)->TableTransactions().Item(1)->Description(), u"#1 O'Brien"_s);

    // A saved sitting with one more bill: no sitting row, one new link, the old one renamed.
    sitting->TableTransactions().Item(2)->setDescription(u"#2 Lee"_s);
    sitting->TableTransactions().Add(u"#3 "_s, newOrder(5));
    // The sitting and the first two orders are already in state 1, so this save must not insert
    // them again. Only the third order and its link are new, giving three headers and three links.
    dlTableSittings().SaveTableSitting(*sitting);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions"_s), 3);
    EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions WHERE Description = '#2 Lee'"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 3);
}

// A save is all or nothing, in the database and in memory. The second bill is a link without an
// order, so the save throws. Ids and states must then be back at 0: with an id or state 1 left
// behind, a retry would treat an object as stored although its row is gone.
TEST_F(TableSittingsTest, FailureAtTheSecondBillStoresNothingAndARetryInsertsOnce)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setTableNumber(5);
    sitting->TableTransactions().Add(u"#1 "_s, newOrder(5));
    auto orphan = std::make_shared<clsTableTransaction>();
    sitting->TableTransactions().AddLine(orphan);
    const TransactionPtr first = sitting->TableTransactions().Item(1)->Transaction();

    EXPECT_THROW(dlTableSittings().SaveTableSitting(*sitting), Error);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions"_s), 0);
    EXPECT_EQ(sitting->Id(), 0);
    EXPECT_EQ(sitting->State(), 0);
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(first->State(), 0);
    EXPECT_EQ(sitting->TableTransactions().Item(1)->State(), 0);

    // With the missing order supplied, the same objects are saved again and each row is inserted
    // just once.
    orphan->setTransaction(newOrder(5));
    dlTableSittings().SaveTableSitting(*sitting);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 2);
    EXPECT_EQ(count(u"SELECT * FROM TableSittingTransactions"_s), 2);
}

// Two tills each build a sitting for table 5 without knowing of the other, so only the stored data
// can show that the table is taken. The first to save holds it.
TEST_F(TableSittingsTest, ATableHeldByAnOpenSittingRefusesANewOrMovedOne)
{
    auto firstTill = std::make_shared<clsTableSitting>();
    firstTill->setTableNumber(5);
    firstTill->TableTransactions().Add(u"#1 "_s, newOrder(5));
    auto secondTill = std::make_shared<clsTableSitting>();
    secondTill->setTableNumber(5);
    secondTill->TableTransactions().Add(u"#1 "_s, newOrder(5));

    dlTableSittings().SaveTableSitting(*firstTill);
    EXPECT_THROW(dlTableSittings().SaveTableSitting(*secondTill), TableNotFreeError);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings"_s), 1);
    // The refused sitting's order must not be stored either. State 0 keeps the sitting new, so it
    // can be saved at table 6 next.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 1);
    EXPECT_EQ(secondTill->State(), 0);

    secondTill->setTableNumber(6);
    dlTableSittings().SaveTableSitting(*secondTill);
    secondTill->setTableNumber(5);
    // This sitting is stored by now, so the check must also cover a change of table. The refusal
    // leaves its row at table 6.
    EXPECT_THROW(dlTableSittings().SaveTableSitting(*secondTill), TableNotFreeError) << "a move";
    EXPECT_EQ(count(u"SELECT * FROM TableSittings WHERE TableNumber = 6"_s), 1);

    // The own table stays the own table: a change of persons saves.
    firstTill->setNumberOfPersons(4);
    // The check has to leave out the sitting being saved, as ts.Id <> 3 does in the query of the
    // next test. Otherwise its own open bill would hold table 5 and no later change could be
    // saved.
    dlTableSittings().SaveTableSitting(*firstTill);
    EXPECT_EQ(count(u"SELECT * FROM TableSittings WHERE NumberOfPersons = 4"_s), 1);
}

// Every save of an order asks whether the table is held: by the table's sittings and their bills,
// not a pass over every sitting and bill the restaurant ever had.
TEST_F(TableSittingsTest, TheHeldTableReadGoesByTheTablesOwnSittings)
{
    const QString plan = test::queryPlan(
        u"SELECT ts.Id FROM ((TableSittings ts INNER JOIN TableSittingTransactions tst ON ts.Id = tst.TableSittingId) "
        u"INNER JOIN TransactionHeader th ON th.Id = tst.TransactionId) "
        u"WHERE th.Status = True AND ts.TableNumber = 5 AND ts.Id <> 3"_s);
    // All three names must turn up in the plan and no SCAN step may. A renamed index or a changed
    // join can fail this test while the query still returns the right rows.
    EXPECT_TRUE(plan.contains(u"ByTable"_s) && plan.contains(u"BySitting"_s) && plan.contains(u"ByIdStatus"_s) &&
                !plan.contains(u"SCAN"_s))
        << plan.toStdString();
}

} // namespace
} // namespace qb
