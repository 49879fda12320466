/*
 * Tests a preparation, which is a charge with an operator and a quantity that belongs to a
 * transaction line, and the list that holds such preparations. They cover the starting values, the
 * state that tells new, saved and changed ones apart, the search by charge code, and moving an
 * object from one list to another. The lists hold shared pointers and count from 1.
 */
#include "transactions/clsPreparation.h"

#include "TransactionsFixture.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::FixedRate;

// Each call makes a new object, so two charges with the same code are equal by code but not by
// identity. Some cases below depend on that.
std::shared_ptr<clsRate> charge(const QString& code) { return std::make_shared<FixedRate>(code, true); }

TEST(Preparations, NewAndAddedValues)
{
    clsPreparation fresh;
    EXPECT_EQ(fresh.Qty(), Currency::fromInt(1));
    EXPECT_EQ(fresh.Operator(), 0);
    EXPECT_EQ(fresh.TransactionLineId(), 0);
    EXPECT_EQ(fresh.State(), 0);
    EXPECT_EQ(fresh.Rate(), nullptr);

    collPreparations list;
    const auto sugar = charge(u"SUGAR"_s);
    const PreparationPtr added = list.Add(sugar, 1, Currency::fromInt(-1));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1), added);
    EXPECT_EQ(added->Rate(), sugar);
    EXPECT_EQ(added->Operator(), 1);
    EXPECT_EQ(added->Qty(), Currency::fromInt(-1));
    // Filling in the values does not count as a change: an added preparation stays new, state 0,
    // until it is saved.
    EXPECT_EQ(added->State(), 0);
    EXPECT_EQ(added->TransactionLineId(), 0);
    EXPECT_THROW(list.Item(2), Error);
    EXPECT_THROW(list.Remove(0), Error);
}

TEST(Preparations, OnlyARealChangeMarksASavedOneChanged)
{
    const auto cheese = charge(u"CHEESE"_s);
    struct Case {
        const char* what;
        // State 0 is new, 1 is saved and 2 is changed. Just the step from 1 to 2 is made by a
        // setter; a new one stays new.
        std::int32_t state;
        std::function<void(clsPreparation&)> change;
        std::int32_t after;
    };
    // A charge is compared by object and not by code, so a second CHEESE object marks the
    // preparation as changed. The unchanged quantity case relies on the starting quantity of 1.
    const Case cases[] = {
        {"quantity on a saved one", 1, [](clsPreparation& p) { p.setQty(Currency::fromInt(2)); }, 2},
        {"the value it holds", 1, [](clsPreparation& p) { p.setQty(Currency::fromInt(1)); }, 1},
        {"the same charge object", 1, [cheese](clsPreparation& p) { p.setRate(cheese); }, 1},
        {"another object of the same code", 1, [](clsPreparation& p) { p.setRate(charge(u"CHEESE"_s)); }, 2},
        {"operator", 1, [](clsPreparation& p) { p.setOperator(1); }, 2},
        {"line id", 1, [](clsPreparation& p) { p.setTransactionLineId(7); }, 2},
        {"a new one", 0, [](clsPreparation& p) { p.setQty(Currency::fromInt(3)); }, 0},
        {"a changed one", 2, [](clsPreparation& p) { p.setQty(Currency::fromInt(3)); }, 2},
    };
    for (const Case& c : cases) {
        clsPreparation p;
        p.setRate(cheese);
        // Must come after setRate: on a saved preparation, going from no charge to cheese would
        // already move the state to 2.
        p.setState(c.state);
        c.change(p);
        EXPECT_EQ(p.State(), c.after) << c.what;
    }
}

TEST(Preparations, FindRateCodeComparesCodesAsKeys)
{
    collPreparations list;
    EXPECT_EQ(list.FindRateCode(u"CHEESE"_s), nullptr);
    const PreparationPtr first = list.Add(charge(u"CHEESE"_s), 0, Currency::fromInt(1));
    list.Add(charge(u"CHEESE"_s), 0, Currency::fromInt(2));
    list.Add(charge(u"ONION"_s), 1, Currency::fromInt(-1));
    // Two entries have this code, and the search gives the earlier one.
    EXPECT_EQ(list.FindRateCode(u"CHEESE"_s), first);
    // The database holds one row per line and code, whatever the case: so does the search.
    EXPECT_EQ(list.FindRateCode(u"cheese"_s), first);
    EXPECT_EQ(list.FindRateCode(u"Onion"_s), list.Item(3));
    EXPECT_EQ(list.FindRateCode(u"BACON"_s), nullptr);

    // The entry without a charge is fourth, so a search that finds nothing before it runs into it
    // and throws.
    list.AddLine(std::make_shared<clsPreparation>());   // no charge
    try {
        list.FindRateCode(u"BACON"_s);
        FAIL() << "a preparation without a charge was passed over";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
    EXPECT_EQ(list.FindRateCode(u"ONION"_s), list.Item(3));   // found before the search reaches it
}

TEST(Preparations, ClearAndMoveBetweenLists)
{
    collPreparations list;
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    const PreparationPtr p = list.Add(charge(u"CHEESE"_s), 0, Currency::fromInt(1));
    list.Add(charge(u"ONION"_s), 0, Currency::fromInt(1));
    collPreparations removed;
    removed.AddLine(list.Item(1));   // the object itself, not a copy
    // The entries behind the removed one move up, so ONION becomes number 1. The removed object
    // lives on through the other list, even after this one is cleared.
    list.Remove(1);
    EXPECT_EQ(removed.Item(1), p);
    EXPECT_EQ(list.Item(1)->RateCode(), u"ONION"_s);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(removed.Count(), 1);
}

} // namespace
} // namespace qb
