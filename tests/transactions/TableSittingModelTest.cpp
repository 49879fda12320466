// The table sitting and its bills in memory: defaults, change marking, the links both ways and
// the open flag.

#include "transactions/collTableSittings.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Builds an order whose Status is the open flag that a sitting later reads through its bills.
TransactionPtr order(bool open)
{
    auto t = std::make_shared<clsTransaction>();
    t->setStatus(open);
    return t;
}

TEST(TableSittingModel, NewSittingHasItsDefaultsAndOwnsItsBills)
{
    auto sitting = std::make_shared<clsTableSitting>();
    EXPECT_EQ(sitting->Id(), 0);
    EXPECT_EQ(sitting->NumberOfPersons(), 1);
    EXPECT_EQ(sitting->TableNumber(), 0);
    EXPECT_EQ(sitting->State(), 0);
    EXPECT_EQ(sitting->TableTransactions().Count(), 0);
    // The collection points back to the very sitting that holds it, which is how an added bill can
    // learn its sitting.
    EXPECT_EQ(sitting->TableTransactions().TableSitting(), sitting.get());
    EXPECT_FALSE(sitting->Status());
    sitting->TableTransactions().Clear();
    EXPECT_EQ(sitting->TableTransactions().Count(), 0);
}

TEST(TableSittingModel, OnlyARealChangeOfASavedObjectMarksIt)
{
    // State 0 is new, 1 is saved and 2 is saved but changed since. A setter moves 1 to 2 when the
    // value differs, leaves 0 alone because a new object must still be inserted, and never takes 2
    // back.
    struct Case {
        const char* what;
        std::int32_t state;
        std::function<void(clsTableSitting&)> change;
        std::int32_t expected;
    };
    // A new sitting has one person, so setting 1 is no change and setting 3 is.
    const Case cases[] = {
        {"same persons", 1, [](clsTableSitting& s) { s.setNumberOfPersons(1); }, 1},
        {"other persons", 1, [](clsTableSitting& s) { s.setNumberOfPersons(3); }, 2},
        {"other persons while new", 0, [](clsTableSitting& s) { s.setNumberOfPersons(3); }, 0},
        {"other table", 1, [](clsTableSitting& s) { s.setTableNumber(4); }, 2},
        {"other id", 1, [](clsTableSitting& s) { s.setId(9); }, 2},
        {"changed stays changed", 2, [](clsTableSitting& s) { s.setTableNumber(4); }, 2},
    };
    for (const Case& c : cases) {
        auto sitting = std::make_shared<clsTableSitting>();
        sitting->setState(c.state);
        c.change(*sitting);
        EXPECT_EQ(sitting->State(), c.expected) << c.what;
    }
}

TEST(TableSittingModel, BillMarksOnCaseChangeAndNotOnTheSameOrder)
{
    auto sitting = std::make_shared<clsTableSitting>();
    const TransactionPtr t = order(true);
    sitting->TableTransactions().Add(u"#1 anna"_s, t);
    const TableTransactionPtr& bill = sitting->TableTransactions().Item(1);
    EXPECT_EQ(bill->State(), 0);
    EXPECT_EQ(bill->TableSitting(), sitting);
    // Adding a bill links both ways: the bill knows its sitting, and the order knows its bill.
    EXPECT_EQ(t->TableTransaction(), bill);

    bill->setState(1);
    // Points the order at another bill on purpose. If setting the same order again did any work,
    // it would put the link back to this bill.
    auto stranger = std::make_shared<clsTableTransaction>();
    t->setTableTransaction(stranger);
    bill->setTransaction(t);
    EXPECT_EQ(bill->State(), 1);
    EXPECT_EQ(t->TableTransaction(), stranger) << "the same order again touches nothing";
    bill->setDescription(u"#1 anna"_s);
    EXPECT_EQ(bill->State(), 1);
    // Descriptions are compared with regard to case, so anna to Anna is a change. Keys of a
    // collection are not, as the t9 and T9 lookup below shows.
    bill->setDescription(u"#1 Anna"_s);
    EXPECT_EQ(bill->State(), 2);
}

TEST(TableSittingModel, StatusIsTrueWhileOneBillIsOpen)
{
    // The sitting stores no flag here; its status follows from the orders of its bills. A closed
    // one gives False, and adding an open one turns it True.
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->TableTransactions().Add(u"#1 "_s, order(false));
    EXPECT_FALSE(sitting->Status());
    sitting->TableTransactions().Add(u"#2 "_s, order(true));
    EXPECT_TRUE(sitting->Status());
}

TEST(TableSittingModel, PositionsAndKeysThatNameNothingAreRefused)
{
    collTableSittings sittings;
    const TableSittingPtr added = sittings.Add(4, 7);
    EXPECT_EQ(added->NumberOfPersons(), 4);
    EXPECT_EQ(added->TableNumber(), 7);
    EXPECT_EQ(added->State(), 0);
    auto keyed = std::make_shared<clsTableSitting>();
    sittings.AddLine(keyed, u"t9"_s);
    EXPECT_EQ(sittings.Item(u"T9"_s), keyed);
    // Two sittings are held, so positions 1 and 2 are valid and 3 is the first one refused.
    EXPECT_THROW(sittings.Item(3), Error);
    EXPECT_THROW(sittings.Remove(u"t8"_s), Error);
    // Even position 1 is refused in an empty collection; no null comes back.
    EXPECT_THROW(added->TableTransactions().Item(1), Error);
    EXPECT_EQ(sittings.Count(), 2);
    sittings.Remove(u"t9"_s);
    EXPECT_EQ(sittings.Count(), 1);
}

} // namespace
} // namespace qb
