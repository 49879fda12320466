/*
 * Checks the lists of specials, customer categories and items against a company database: how they
 * fill and sort, find entries, undo edits, remove and save. The fixture empties the tables
 * involved, its static helpers insert rows with plain SQL, and the tests then drive the list
 * classes and compare the list or the stored rows. Positions in the lists count from 1.
 */
#include "items/collItems.h"
#include "items/collSpecials.h"

#include "ItemsDatabase.h"
#include "core/collCustomerCategories.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SpecialsAndListsTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the deletes below need the database it sets up.
        // They matter since several tests count whole tables.
        ItemsDatabase::SetUp();
        for (const char* table : {"Specials", "SpecialScheduleItems", "SpecialRatePrices", "SpecialItemPrices", "Item",
                                  "CustomerCategories"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }

    // The description goes into the SQL unescaped, so it must not contain an apostrophe. The
    // entries get Detail 1, 2 and so on, which lets a test tell them apart after a reload.
    static std::int32_t special(const QString& description, int scheduleEntries = 0)
    {
        sql(u"INSERT INTO Specials (Description) VALUES ('"_s + description + u"')"_s);
        const std::int32_t id = value(u"SELECT MAX(Id) FROM Specials"_s).toInt32();
        for (int i = 0; i < scheduleEntries; ++i)
            sql(u"INSERT INTO SpecialScheduleItems (Type, Detail, DateSpecified, ScheduledStart, ScheduledEnd, "
                u"SpecialId) VALUES (1, %1, #3/15/2024#, #08:00:00#, #17:00:00#, %2)"_s.arg(i + 1).arg(id));
        return id;
    }
    static QStringList descriptions(const collSpecials& list)
    {
        QStringList out;
        for (const auto& s : list)
            out.append(s->Description());
        return out;
    }
    static void item(const QString& code, int branch, bool linkCode = false)
    {
        sql(u"INSERT INTO Item (Code, Description, Branch, IsLinkCode) VALUES ('%1', 'x', %2, %3)"_s.arg(code)
                .arg(branch)
                .arg(linkCode ? u"True"_s : u"False"_s));
    }
    static QStringList codes(const collItems& list)
    {
        QStringList out;
        for (const auto& i : list)
            out.append(i->Code());
        return out;
    }
};

TEST_F(SpecialsAndListsTest, SpecialsLoadByDescriptionIgnoringCase)
{
    collSpecials empty;
    empty.LoadAll();
    EXPECT_EQ(empty.Count(), 0);

    special(u"beta"_s);
    special(u"Alpha"_s);
    special(u"alpha"_s);
    collSpecials list;
    list.LoadAll();
    // "beta" was inserted first and comes last, so the order follows the description and not the
    // Id.
    EXPECT_EQ(descriptions(list), QStringList({u"Alpha"_s, u"alpha"_s, u"beta"_s}));
    list.LoadZero();
    EXPECT_EQ(list.Count(), 3);

    auto added = std::make_shared<clsSpecial>();
    added->setDescription(u"Aardvark"_s);
    // Adding stores the special, which gives it an Id, and places it by description: "Aardvark"
    // lands at position 1, not at the end.
    list.Add(added);
    EXPECT_NE(added->Id(), 0);
    EXPECT_EQ(list.Item(1)->Description(), u"Aardvark"_s);
}

TEST_F(SpecialsAndListsTest, RevertRestoresEachScheduleEntryOnce)
{
    special(u"Weekend"_s, 2);
    collSpecials list;
    list.LoadAll();
    // A reference to the object inside the list, so the revert is seen through s without fetching
    // it again.
    clsSpecial& s = *list.Item(1);
    s.setDescription(u"Changed"_s);
    // Leaves one stored entry plus two blank ones. The revert has to clear these three before
    // reading the two stored entries, or there would be five.
    s.ScheduleItems().pop_back();
    s.ScheduleItems().push_back(clsScheduleItem());
    s.ScheduleItems().push_back(clsScheduleItem());
    list.RevertSpecial(s);
    EXPECT_EQ(s.Description(), u"Weekend"_s);
    ASSERT_EQ(s.ScheduleItems().size(), 2u);
    EXPECT_EQ(s.ScheduleItems()[0].Detail(), 1);
    EXPECT_EQ(s.ScheduleItems()[1].Detail(), 2);

    // A special whose row is gone stays as it is.
    sql(u"DELETE FROM Specials"_s);
    s.setDescription(u"Kept"_s);
    list.RevertSpecial(s);
    EXPECT_EQ(s.Description(), u"Kept"_s);
    EXPECT_EQ(s.ScheduleItems().size(), 2u);
}

TEST_F(SpecialsAndListsTest, RemoveTakesTheSpecialWithItsScheduleAndPrices)
{
    const std::int32_t gone = special(u"Gone"_s, 1);
    const std::int32_t kept = special(u"Kept"_s, 1);
    // Both specials get a row in both price tables, so each of the four tables goes from two rows
    // to one. A delete without its condition would leave none.
    for (const std::int32_t id : {gone, kept})
        for (const char* table : {"SpecialRatePrices", "SpecialItemPrices"})
            sql(u"INSERT INTO "_s + QString::fromLatin1(table) +
                u" (SpecialId, RateCode, ExclUnitPrice, InclUnitPrice) VALUES ("_s + QString::number(id) +
                u", 'A', 0, 1)"_s);
    collSpecials list;
    list.LoadAll();
    // Takes a position, not an Id: "Gone" sorts before "Kept" and is therefore number 1.
    list.Remove(1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->Id(), kept);
    for (const char* table : {"Specials", "SpecialScheduleItems", "SpecialRatePrices", "SpecialItemPrices"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 1) << table;
    EXPECT_THROW(list.Remove(2), Error);
}

TEST_F(SpecialsAndListsTest, CustomerCategoriesStartWithNoCategory)
{
    collCustomerCategories list;
    list.GetCustomerCategoryList();
    ASSERT_EQ(list.Count(), 1);
    // The table is empty here; the list itself supplies this entry under the key "0".
    EXPECT_EQ(list.GetItem(u"0"_s)->Description, u"No category"_s);

    sql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('TR', 'Trade', 0)"_s);
    list.GetCustomerCategoryList();
    // Filling twice must start afresh: "No category" and "Trade" make two entries, not four.
    list.GetCustomerCategoryList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItemIndex(u"TR"_s), 2);
    EXPECT_EQ(list.GetItemIndex(u"tr"_s), -1) << "the category search is case-sensitive";
    EXPECT_EQ(list.GetItem(u"tr"_s), nullptr);
    EXPECT_EQ(list.GetItem(u"TR"_s)->Description, u"Trade"_s);
}

TEST_F(SpecialsAndListsTest, ItemListsByBranchAndByNumber)
{
    item(u"A1"_s, 1);
    item(u"B1"_s, 2);
    item(u"ZGR0001"_s, 1);
    item(u"L1"_s, 1, true);
    collItems all;
    all.FindBranchItems(11245652); // "All Branches"
    // Even for all branches, the link item L1 and the code ZGR0001 are left out.
    EXPECT_EQ(codes(all), QStringList({u"A1"_s, u"B1"_s}));
    collItems branch;
    branch.FindBranchItems(2);
    EXPECT_EQ(codes(branch), QStringList{u"B1"_s});
    branch.Find(QString(), u"Code"_s);
    // One item was already in the list, and an empty filter takes all four rows, the link item and
    // ZGR0001 included: 1 + 4 = 5.
    EXPECT_EQ(branch.Count(), 5) << "a second fill appends";
    branch.Clear();
    EXPECT_EQ(branch.Count(), 0);

    item(u"012"_s, 1);
    collItems numbers;
    // "012" has the value 12 but is a different code, so nothing is found and nothing is added.
    // Once "12" exists it is found and joins the list.
    EXPECT_EQ(numbers.FindId(12), nullptr);
    EXPECT_EQ(numbers.Count(), 0);
    item(u"12"_s, 1);
    const auto found = numbers.FindId(12);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Code(), u"12"_s);
    EXPECT_EQ(numbers.Count(), 1);

    // Keys ignore case when looked up, and a key already in use is refused with an error.
    numbers.Add(all.Item(1), u"first"_s);
    EXPECT_EQ(numbers.Item(u"FIRST"_s)->Code(), u"A1"_s);
    EXPECT_THROW(numbers.Add(all.Item(2), u"first"_s), Error);
    numbers.Remove(u"first"_s);
    EXPECT_EQ(numbers.Count(), 1);
}

TEST_F(SpecialsAndListsTest, SaveMarksItemsForTheMasterOnASlave)
{
    item(u"A1"_s, 1);
    collItems list;
    list.Find(u"Code = 'A1'"_s, QString());
    list.Item(1)->setDescription(u"Saved"_s);
    list.Save();
    EXPECT_EQ(value(u"SELECT Description FROM Item WHERE Code = 'A1'"_s).toString(), u"Saved"_s);
    EXPECT_FALSE(value(u"SELECT ToSyncMaster FROM Item WHERE Code = 'A1'"_s).toBool());

    Parameters()->setSyncSlave(true);
    // Saved again without an edit: on a slave the item is marked for the master all the same.
    list.Save();
    EXPECT_TRUE(value(u"SELECT ToSyncMaster FROM Item WHERE Code = 'A1'"_s).toBool());
}

} // namespace
} // namespace qb
