/*
 * Checks the list of charges: how its searches fill it, how entries are found by position, code or
 * key, and what Save writes. A search appends to what the list already holds, so a caller wanting
 * only new results must call Clear first. Each test gets a fresh company database with two plain
 * charges and one item charge.
 */
#include "items/collRates.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class RatesListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // B is stored before A, so a list in the order A, B shows that the sort was applied.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item, POSItem) VALUES ('B', 'Bravo', False, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item, POSItem) VALUES "
                          u"('A', 'Alpha', False, False)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item) VALUES ('ITEM1', 'Hire item', True)"_s);
    }

    static QStringList codes(const collRates& list)
    {
        QStringList out;
        for (const auto& rate : list)
            out.append(rate->Code());
        return out;
    }
};

TEST_F(RatesListTest, FindsAppendInTheOrderAsked)
{
    collRates list;
    EXPECT_EQ(list.Count(), 0);
    // Positions start at 1, so 0 is out of range in a filled list too.
    EXPECT_THROW(list.Item(0), Error);
    list.Find(QString(), u"Code"_s);
    EXPECT_EQ(codes(list), (QStringList{u"A"_s, u"B"_s}));
    // B comes a second time: Find does not drop charges that are already listed.
    list.Find(u"POSItem = True"_s, QString());
    EXPECT_EQ(codes(list), (QStringList{u"A"_s, u"B"_s, u"B"_s}));
    list.Clear();
    // Unlike Find, this search also returns charges marked as items.
    list.FindAll(QString(), u"Description DESC"_s);
    EXPECT_EQ(codes(list), (QStringList{u"ITEM1"_s, u"B"_s, u"A"_s}));
    list.Clear();
    list.FindItemIncl(u"Code LIKE 'ITEM%'"_s, QString());
    EXPECT_EQ(codes(list), (QStringList{u"ITEM1"_s}));
}

TEST_F(RatesListTest, LookupsKeysAndSave)
{
    collRates list;
    list.Find(QString(), u"Code"_s);
    ASSERT_NE(list.GetRate(u"B"_s), nullptr);
    EXPECT_EQ(list.GetRate(u"B"_s), list.Item(2));
    // Codes are matched with case, and a missing one gives null instead of an error.
    EXPECT_EQ(list.GetRate(u"b"_s), nullptr);

    auto keyed = std::make_shared<clsRate>();
    keyed->setDescription(u"Keyed"_s);
    // Keys ignore case, unlike codes: NEW finds this entry, and adding new is a duplicate.
    list.Add(keyed, u"New"_s);
    EXPECT_EQ(list.Item(u"NEW"_s), keyed);
    EXPECT_THROW(list.Add(std::make_shared<clsRate>(), u"new"_s), Error);
    EXPECT_THROW(list.Item(u"other"_s), Error);

    // Each charge is saved under its own code; one without a code is inserted.
    list.Item(1)->setDescription(u"Alpha changed"_s);
    list.Remove(u"new"_s);
    EXPECT_EQ(list.Count(), 2);
    list.Add(keyed);
    list.Save();
    collRates again;
    again.FindAll(QString(), u"Code"_s);
    // The inserted charge has an empty code and sorts first, which moves A to position 2.
    EXPECT_EQ(codes(again), (QStringList{QString(), u"A"_s, u"B"_s, u"ITEM1"_s}));
    EXPECT_EQ(again.Item(2)->Description(), u"Alpha changed"_s);
    EXPECT_EQ(again.Item(1)->Description(), u"Keyed"_s);
    again.Remove(1);
    EXPECT_EQ(again.Item(1)->Code(), u"A"_s);
    // Four were loaded and one removed, so position 4 no longer exists.
    EXPECT_THROW(again.Remove(4), Error);
}

} // namespace
} // namespace qb
