/*
 * Runs the add and edit window for an item category, and the sub-category dialog it opens, against
 * a fresh company database. Each test calls the click handlers directly and then compares the
 * controls, the grid or the stored rows with what is expected. Message boxes are scripted through
 * test::prompts() and the dialog through modalHook, so both have to be set up before the click
 * that raises them. The connection, the parameters and the hook are global state, which SetUp
 * replaces and TearDown partly clears.
 */
#include "items/windows/frmAddItemCategory.h"
#include "items/windows/frmAddItemSubCategory.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "items/clsItem.h"
#include "items/clsItemCategory.h"
#include "items/clsItemSubCategory.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ItemCategoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection has to be in place first, because the statements below run on the company
        // database.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"ItemCategory", "ItemSubCategory", "InventoryCategories", "Item", "Rates"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"UPDATE Parameter SET SyncSlave = False, SyncMaster = False"_s);
        ExecuteCompanySql(u"INSERT INTO InventoryCategories (Code, Description) VALUES (5, 'Tools')"_s);
        // Category 3 points at inventory category 9, while the insert above creates just 5. The
        // edit test relies on this mismatch.
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description, InventoryCategoryCode) "
                          u"VALUES (3, 'Plant', 9)"_s);
        // Sub-category 7 is the highest code in category 3, which is why the next one added is
        // expected to get 8.
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) "
                          u"VALUES (3, 7, 'Ladders')"_s);
        TPInterfaceType() = 0;
        // Built after the Parameter row is updated, so that it starts from the cleared sync flags.
        // A test that changes those flags in the table has to build it again.
        Parameters() = std::make_shared<clsParameters>();
    }

    // The hook is global and would otherwise still answer dialogs in the next test.
    void TearDown() override { modalHook<frmAddItemSubCategory>() = nullptr; }

    // Reads the category afresh from the table, so a check sees what was written and not the
    // object the window holds. The code passed in must exist, as an empty recordset is not tested
    // for.
    static std::shared_ptr<clsItemCategory> stored(std::int32_t code)
    {
        auto category = std::make_shared<clsItemCategory>();
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM ItemCategory WHERE ItemCategoryCode = "_s + QString::number(code),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        category->GetItemCategory(*rs);
        rs->close();
        return category;
    }
};

TEST_F(ItemCategoryWindowTest, NewCategoryTakesTheAssignedCode)
{
    auto category = std::make_shared<clsItemCategory>();
    category->CreateItemCategory();
    frmAddItemCategory w(category);
    EXPECT_EQ(w.windowTitle(), u"Add Item Category"_s);
    EXPECT_TRUE(w.cfgItemSubCategory->isHidden());
    EXPECT_EQ(w.cboCategory->currentText(), u"00 - No category"_s);
    // Accepting with an empty description must stop before the save, so the category is still new
    // afterwards.
    test::prompts().expectMsgBox(u"Description is a required field."_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(category->IsNew());
    w.txtDescription->setText(u"Scaffolds"_s);
    // Index 0 is "00 - No category", so index 1 is the one seeded inventory category, code 5.
    w.cboCategory->setCurrentIndex(1);
    w.btnAccept_Click();
    EXPECT_FALSE(category->IsNew());
    EXPECT_GT(category->ItemCategoryCode(), 0);
    EXPECT_EQ(stored(category->ItemCategoryCode())->InventoryCategoryCode(), 5);
}

TEST_F(ItemCategoryWindowTest, EditAddsSubCategoriesAndPassesTheInventoryCategoryToItems)
{
    // The item is stored under category 3 before the window opens, so that accepting the category
    // has an item to pass its inventory category on to.
    clsItem item;
    item.setDescription(u"Ladder 1"_s);
    item.setItemCategoryCode(3);
    item.Save(u"L1"_s);

    const auto category = stored(3);
    frmAddItemCategory w(category);
    EXPECT_EQ(w.windowTitle(), u"Edit Item Category"_s);
    // Inventory category 9 is not listed: "No category" is shown.
    EXPECT_EQ(w.cboCategory->currentIndex(), 0);
    // Row 0 holds the headings, so one sub-category gives two rows.
    ASSERT_EQ(w.cfgItemSubCategory->Rows(), 2);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(1, 1), u"Ladders"_s);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(1, 2), u"Plant"_s);

    // A cancelled dialog must leave the collection at its one entry.
    modalHook<frmAddItemSubCategory>() = [](frmAddItemSubCategory& sub) { sub.btnCancel_Click(); };
    w.btnAdd_Click();
    EXPECT_EQ(w.SubCategories.Count(), 1);
    // The code is checked inside the hook, after its accept handler has run, while the dialog
    // still exists.
    modalHook<frmAddItemSubCategory>() = [](frmAddItemSubCategory& sub) {
        sub.txtDescription->setText(u"Steps"_s);
        sub.btnAccept_Click();
        EXPECT_EQ(sub.txtItemSubCategoryCode->text(), u"8"_s);
    };
    w.btnAdd_Click();
    ASSERT_EQ(w.cfgItemSubCategory->Rows(), 3);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(2, 0), u"8"_s);
    EXPECT_TRUE(clsItemSubCategory::ItemSubCategoryExits(3, 8));

    // Moves the category to inventory category 5. Both the item L1 and the charge with the same
    // code must then carry 5.
    w.cboCategory->setCurrentIndex(1);
    w.btnAccept_Click();
    clsItem reloaded;
    reloaded.LoadFromId(u"L1"_s);
    EXPECT_EQ(reloaded.InventoryCategoryCode(), 5);
    clsRate charge;
    ASSERT_TRUE(charge.LoadFromId(u"L1"_s));
    EXPECT_EQ(charge.InventoryCategoryCode(), 5);
}

// New, and stored with its sub-categories listed.
TEST_F(ItemCategoryWindowTest, OpensWholeNewAndWithItsSubCategories)
{
    auto fresh = std::make_shared<clsItemCategory>();
    fresh->CreateItemCategory();
    frmAddItemCategory added(fresh);
    test::checkFirstSize(added, u"frmAddItemCategory"_s);
    frmAddItemCategory edited(stored(3));
    test::checkFirstSize(edited, u"frmAddItemCategory-edit"_s);
}

TEST_F(ItemCategoryWindowTest, LinkedBranchDatabaseRefuses)
{
    ExecuteCompanySql(u"UPDATE Parameter SET SyncSlave = True"_s);
    // Rebuilt after the update, since the object made in SetUp was created while SyncSlave was
    // still False.
    Parameters() = std::make_shared<clsParameters>();
    const auto category = stored(3);
    frmAddItemCategory w(category);
    test::prompts().expectMsgBox(u"Central Database Sync: Add Item Sub-Category Not Allowed."_s);
    w.btnAdd_Click();
    // The new description reaches the text box but not the table, so the stored category still
    // reads "Plant".
    w.txtDescription->setText(u"Changed"_s);
    test::prompts().expectMsgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed."_s);
    w.btnAccept_Click();
    EXPECT_EQ(stored(3)->Description(), u"Plant"_s);
}

} // namespace
