/*
 * Drives the category, sub-category and inventory category lists against a test database and reads
 * the tables back with plain SQL. Rows are also changed behind the objects' backs, so that a
 * skipped write can be told from one that merely wrote the same values. Lists count from 1 in the
 * order they were loaded or added, so a test that picks an entry by number relies on that order.
 * Records carry new and dirty flags that decide whether saving writes anything.
 */
#include "items/collInventoryCategories.h"
#include "items/collItemCategory.h"
#include "items/collItemSubCategory.h"

#include "ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ItemCategoriesTest = test::ItemsDatabase;

TEST_F(ItemCategoriesTest, ANewCategoryTakesTheKeyOfItsRowAndAnUnchangedOneWritesNothing)
{
    collItemCategory list;
    const auto first = list.AddNew();
    EXPECT_TRUE(first->IsNew());
    EXPECT_TRUE(first->IsDirty());
    // Exact equality holds only while the clock stands still between the two calls.
    EXPECT_EQ(first->ChangeTimeStamp(), clock::now());
    first->setDescription(u"Plant"_s);
    list.Save(*first);
    const auto second = list.AddNew();
    // The apostrophes would end an SQL literal early if the save did not escape them.
    second->setDescription(u"O'Brien's tools"_s);
    second->setInventoryCategoryCode(4);
    second->Save();
    EXPECT_FALSE(second->IsNew());
    EXPECT_FALSE(second->IsDirty());
    EXPECT_NE(first->ItemCategoryCode(), second->ItemCategoryCode());
    EXPECT_EQ(rows(u"SELECT Description, InventoryCategoryCode FROM ItemCategory WHERE ItemCategoryCode = "_s +
                   QString::number(second->ItemCategoryCode())),
              QStringList{u"O'Brien's tools:4"_s});

    collItemCategory loaded;
    loaded.GetItemCategory();
    ASSERT_EQ(loaded.Count(), 2);
    // O'Brien's tools sorts before Plant, so the category saved first is loaded second.
    const auto plant = loaded.Item(2);   // by description
    EXPECT_EQ(plant->Description(), u"Plant"_s);
    EXPECT_FALSE(plant->IsDirty());
    // Setting the value already held must leave the flag clear, or the save below would write.
    plant->setDescription(u"Plant"_s);
    EXPECT_FALSE(plant->IsDirty());
    // The row now differs from the clean object. A save that wrote regardless would put Plant
    // back, and the count of Elsewhere would be 0.
    sql(u"UPDATE ItemCategory SET Description = 'Elsewhere' WHERE Description = 'Plant'"_s);
    plant->Save();
    EXPECT_EQ(count(u"ItemCategory WHERE Description = 'Elsewhere'"_s), 1);

    // An update keeps the time of the stamp.
    const DateTime stamp = DateTime::fromDate(QDate(2024, 2, 29), QTime(16, 45, 12));
    // The object still holds Plant while its row says Elsewhere, so the update has to find the row
    // by its key and not by its description.
    plant->setChangeTimeStamp(stamp);
    plant->setDescription(u"Plant's"_s);
    plant->Save();
    EXPECT_EQ(rows(u"SELECT Description FROM ItemCategory ORDER BY Description"_s),
              (QStringList{u"O'Brien's tools"_s, u"Plant's"_s}));
    EXPECT_EQ(value(u"SELECT ChangeTimeStamp FROM ItemCategory WHERE Description = 'Plant''s'"_s).toDate(), stamp);

    loaded.GetItemCategory();   // appends again
    // Loading does not clear the list: two rows read twice make four entries.
    EXPECT_EQ(loaded.Count(), 4);
}

TEST_F(ItemCategoriesTest, ACategoryUsedByAnItemStaysAndTheEditSnapshotRestoresValuesAndFlags)
{
    sql(u"INSERT INTO ItemCategory (Description) VALUES ('Used')"_s);
    sql(u"INSERT INTO ItemCategory (Description) VALUES ('Unused')"_s);
    sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode) VALUES ('I1', 'x', "_s +
        value(u"SELECT ItemCategoryCode FROM ItemCategory WHERE Description = 'Used'"_s).toString() + u')');
    collItemCategory list;
    list.GetItemCategory();
    // Unused sorts first, so 2 is the category the item refers to. The refused removal raises
    // nothing and shows only in the unchanged count.
    list.Remove(2);   // Used
    EXPECT_EQ(list.Count(), 2);
    list.Remove(1);   // Unused
    ASSERT_EQ(list.Count(), 1);
    // Removing an entry deletes its row as well, not just its place in the list.
    EXPECT_EQ(rows(u"SELECT Description FROM ItemCategory"_s), QStringList{u"Used"_s});
    EXPECT_THROW(list.Item(2), Error);

    const auto used = list.Item(1);
    // Without a BeginEdit there is no snapshot to go back to, so cancelling throws and leaves the
    // values alone.
    EXPECT_THROW(used->CancelEdit(), Error);
    EXPECT_EQ(used->Description(), u"Used"_s);
    used->BeginEdit();
    used->setDescription(u"Changed"_s);
    EXPECT_TRUE(used->IsDirty());
    used->CancelEdit();
    EXPECT_EQ(used->Description(), u"Used"_s);
    EXPECT_FALSE(used->IsDirty());

    // A never-saved category asks nothing of the database.
    const auto fresh = list.AddNew();
    // With the table gone, a query on Item would fail, so the calls below pass only if a new
    // category is answered without one.
    CompanyConnection()->executeNative(u"DROP TABLE Item"_s);
    EXPECT_FALSE(fresh->ItemCategoryLinkedToItem());
    fresh->Delete();
    list.Remove(2);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(count(u"ItemCategory"_s), 1);
}

TEST_F(ItemCategoriesTest, SubCategoriesKeepTheirFlagsAndStayWhileATariffUsesThem)
{
    collItemSubCategory list;
    const auto created = list.AddNew();
    // Unlike a category, a sub-category gets both parts of its key from the caller before it is
    // saved.
    created->setItemCategoryCode(3);
    created->setItemSubCategoryCode(7);
    created->setDescription(u" Ladders "_s);
    created->setPrice(Currency::fromDouble(45.5));
    created->setInsuranceRateCode(u"INS'1"_s);
    created->Save();
    EXPECT_FALSE(created->IsNew());
    EXPECT_TRUE(clsItemSubCategory::ItemSubCategoryExits(3, 7));
    // The same numbers swapped must not match, which pins the order of the two arguments.
    EXPECT_FALSE(clsItemSubCategory::ItemSubCategoryExits(7, 3));
    // Sub-category 7 exists in categories 3 and 4, so a lookup by the sub-category code alone
    // would mix the two up. Price, weight and time stamp are left out to see how unset columns are
    // read.
    sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, DetailedDescription) "_s
        u"VALUES (4, 7, 'Other', '  wide  ')"_s);
    sql(u"INSERT INTO Categories (CategoryName, ItemCategory, ItemSubCategory) VALUES ('T1', 4, 7)"_s);

    collItemSubCategory one;
    one.GetItemSubCategoryOneItemCategory(3);
    ASSERT_EQ(one.Count(), 1);
    const auto ladders = one.Item(1);
    EXPECT_EQ(ladders->Description(), u" Ladders "_s);
    EXPECT_EQ(ladders->Price(), Currency::fromDouble(45.5));
    EXPECT_EQ(ladders->InsuranceRateCode(), u"INS'1"_s);
    EXPECT_FALSE(ladders->IsDirty());
    ladders->setDescription(u" ladders "_s);   // a change of case counts
    EXPECT_TRUE(ladders->IsDirty());
    ladders->Save();
    EXPECT_EQ(value(u"SELECT Description FROM ItemSubCategory WHERE ItemCategoryCode = 3"_s).toString(),
              u" ladders "_s);
    // The row exists already; the count of 2 further down shows that this call adds no second one.
    ladders->CreateItemSubCategory();
    EXPECT_FALSE(ladders->IsDirty());

    collItemSubCategory all;
    all.GetItemSubCategory();
    ASSERT_EQ(all.Count(), 2);
    const auto other = all.Item(2);
    // The detailed description loses its outer blanks on loading, while the plain description
    // above keeps them.
    EXPECT_EQ(other->DetailedDescription(), u"wide"_s);
    EXPECT_EQ(other->Price(), Currency());
    // A missing time stamp reads as today's date without a time.
    EXPECT_EQ(other->ChangeTimeStamp(), DateTime::fromDate(clock::today()));
    EXPECT_TRUE(other->ItemSubCategoryLinkedToItem());
    EXPECT_FALSE(all.Item(1)->ItemSubCategoryLinkedToItem());   // the tariff is of another category
    all.Remove(2);
    EXPECT_EQ(all.Count(), 2);
    all.Remove(1);
    EXPECT_EQ(all.Count(), 1);
    EXPECT_EQ(count(u"ItemSubCategory"_s), 1);

    // The snapshot outlives a save: cancelling afterwards returns the object to a weight of zero
    // and a clean flag, while the row keeps the saved 12.
    other->BeginEdit();
    other->setWeight(Currency::fromInt(12));
    other->Save();
    other->CancelEdit();
    EXPECT_EQ(other->Weight(), Currency());
    EXPECT_FALSE(other->IsDirty());
    EXPECT_EQ(value(u"SELECT Weight FROM ItemSubCategory"_s).toCurrency(), Currency::fromInt(12));
}

TEST_F(ItemCategoriesTest, InventoryCategoriesAreHeadedByNoCategory)
{
    collInventoryCategories list;
    list.GetInventoryCategoryList();
    // The heading entry has code 0 and is there even when the table is empty.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->Description(), u"No category"_s);
    EXPECT_EQ(list.GetItemIndex(0), 1);
    EXPECT_EQ(list.GetItemIndex(5), -1);
    EXPECT_EQ(list.GetItem(5), nullptr);

    sql(u"INSERT INTO InventoryCategories (Code, Description) VALUES (5, 'Tools')"_s);
    sql(u"INSERT INTO InventoryCategories (Code, Description) VALUES (0, 'Zero')"_s);
    list.GetInventoryCategoryList();   // replaces the list
    ASSERT_EQ(list.Count(), 3);
    // A stored code 0 does not hide the heading, since the lookup returns the first match. Tools
    // at 2 leaves Zero at 3, so the rows are not in code order.
    EXPECT_EQ(list.GetItemIndex(0), 1);
    EXPECT_EQ(list.GetItemIndex(5), 2);
    EXPECT_EQ(list.GetItem(5)->Description(), u"Tools"_s);
}

} // namespace
} // namespace qb
