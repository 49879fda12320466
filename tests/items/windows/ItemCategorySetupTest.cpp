#include "items/windows/frmAddItemCategory.h"
#include "items/windows/frmAddItemSubCategory.h"
#include "items/windows/frmSetupItemCategory.h"
#include "items/windows/frmSetupItemSubCategory.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "items/ItemsDatabase.h"
#include "support/ScriptedPromptsFixture.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ItemCategorySetupTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"ItemCategory", "ItemSubCategory", "Item"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (3, 'Plant')"_s);
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (4, 'Tools')"_s);
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (5, 'Vans')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (3, 7, 'Ladders')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (9, 2, 'Lost')"_s);
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode) VALUES ('V1', 'Van', 5)"_s);
        TPInterfaceType() = 0;
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
    }
    void TearDown() override
    {
        modalHook<frmAddItemCategory>() = nullptr;
        modalHook<frmAddItemSubCategory>() = nullptr;
    }
};

TEST_F(ItemCategorySetupTest, AddEditAndDeleteKeepGridAndListTogether)
{
    frmSetupItemCategory w;
    ASSERT_EQ(w.cfgItemCategory->Rows(), 4);
    EXPECT_EQ(w.cfgItemCategory->TextMatrix(1, 1), u"Plant"_s);

    modalHook<frmAddItemCategory>() = [](frmAddItemCategory& d) { d.btnCancel_Click(); };
    w.btnAdd_Click();
    EXPECT_EQ(w.Categories().Count(), 3);
    EXPECT_EQ(w.cfgItemCategory->Rows(), 4);
    modalHook<frmAddItemCategory>() = [](frmAddItemCategory& d) {
        d.txtDescription->setText(u"Boats"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    ASSERT_EQ(w.cfgItemCategory->Rows(), 5);
    EXPECT_EQ(w.cfgItemCategory->TextMatrix(4, 1), u"Boats"_s);
    EXPECT_EQ(w.cfgItemCategory->TextMatrix(4, 0), QString::number(w.Categories().Item(4)->ItemCategoryCode()));

    // No row chosen: nothing happens.
    w.cfgItemCategory->setSelectedRow(-1);
    w.btnDelete_Click();

    const QString head = u"The selected Item Category "_s;
    w.cfgItemCategory->setSelectedRow(1);
    test::prompts()
        .expectMsgBox(head + u"cannot be deleted because it is already linked to a Sub-Category."_s)
        .withTitle(u"Delete Cannnot Continue"_s);
    w.btnDelete_Click();
    w.cfgItemCategory->setSelectedRow(3);
    test::prompts()
        .expectMsgBox(head + u"cannot be deleted because it is already linked \r\nto a "_s +
                      Captions()->RateCaption().toLower() + u"."_s)
        .withTitle(u"Delete Cannnot Continue"_s);
    w.btnDelete_Click();
    w.cfgItemCategory->setSelectedRow(2);
    test::prompts().expectMsgBox(u"Are you sure you want to remove '4' ?"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(count(u"ItemCategory"_s), 4);
    test::prompts().expectMsgBox(u"Are you sure you want to remove '4' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(count(u"ItemCategory WHERE ItemCategoryCode = 4"_s), 0);
    EXPECT_EQ(w.cfgItemCategory->Rows(), 4);
    EXPECT_EQ(w.cfgItemCategory->TextMatrix(2, 1), u"Vans"_s);
    EXPECT_EQ(w.Categories().Item(2)->Description(), u"Vans"_s);
    EXPECT_EQ(w.cfgItemCategory->SelectedRow(), -1);
}

TEST_F(ItemCategorySetupTest, BranchDatabaseRefusesOrWarns)
{
    Parameters()->setSyncSlave(true);
    frmSetupItemCategory w;
    test::prompts().expectMsgBox(u"Central Database Sync: Add Item Category Not Allowed."_s);
    w.btnAdd_Click();
    test::prompts().expectMsgBox(u"Central Database Sync: Delete Item Categories Not Allowed."_s);
    w.btnDelete_Click();
    test::prompts().expectMsgBox(u"Central Database Sync: Add Item Sub-Category Not Allowed."_s);
    w.btnAddSub_Click();
    bool opened = false;
    modalHook<frmAddItemCategory>() = [&](frmAddItemCategory& d) {
        opened = true;
        d.btnCancel_Click();
    };
    w.cfgItemCategory->setSelectedRow(1);
    test::prompts().expectMsgBox(u"Central Database Sync: Edit Item Category Not Allowed. Accept Will Not Be Allowed"_s);
    w.btnEdit_Click();
    EXPECT_TRUE(opened);
}

TEST_F(ItemCategorySetupTest, SubCategoryListShowsItsCategoryAndAddsThroughTheDialog)
{
    frmSetupItemSubCategory w;
    ASSERT_EQ(w.cfgItemSubCategory->Rows(), 3);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(1, 2), u"Plant"_s);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(2, 1), u"Lost"_s);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(2, 2), QString());
    modalHook<frmAddItemSubCategory>() = [](frmAddItemSubCategory& d) {
        d.txtItemCategoryCode->setText(u"4"_s);
        d.txtDescription->setText(u"Drills"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    ASSERT_EQ(w.cfgItemSubCategory->Rows(), 4);
    EXPECT_EQ(w.cfgItemSubCategory->TextMatrix(3, 1), u"Drills"_s);
}

} // namespace
