/*
 * Plays the user in the tariff list window and its add/edit dialog, then checks both what the
 * windows show and what the company database holds. The fixture gives each test emptied tables
 * with one item category and one sub-category. The dialog is driven through its modal hook: a test
 * stores a lambda there, calls the list's click handler, and the lambda fills in and closes the
 * dialog. Hooks and expected message boxes must therefore be set before the click that needs them.
 */
#include "items/windows/frmAddCategory.h"
#include "items/windows/frmSetupCategory.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "items/clsCategory.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class TariffWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Emptied so that the row counts and list positions checked below depend on nothing but
        // the rows a test adds.
        for (const char* table : {"Categories", "SeasonalPrices", "Item", "Bookings", "ItemCategory", "ItemSubCategory",
                                  "CustomerCategories"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (5, 'Tools')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) "
                          u"VALUES (5, 12, 'Drills')"_s);
        // These accessors hand out shared settings, so they are set again here rather than left as
        // an earlier test had them.
        TPInterfaceType() = 0;
        XeroInterface() = false;
        EvolutionInterface() = false;
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
    }

    // The hook outlives the test; without this a later test that opens the dialog would run this
    // one's lambda.
    void TearDown() override { modalHook<frmAddCategory>() = nullptr; }

    // Writes the row straight to the table, so a test can have codes the dialog would not compose,
    // such as 12345 or A_1. The code also serves as the name, and 10 goes into the first buying
    // price.
    static void addTariff(const QString& code, const QString& customerCategory = u"0"_s)
    {
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Code, Description, CustomerCategory, ItemCategory, "
                          u"ItemSubCategory, BuyingPrice1) VALUES ('"_s +
                          code + u"', '"_s + code + u"', 'Tariff "_s + code + u"', '"_s + customerCategory +
                          u"', 5, 12, 10)"_s);
    }
};

TEST_F(TariffWindowsTest, AddNewComposesTheCodeFromTheChoices)
{
    frmSetupCategory list;
    EXPECT_EQ(list.lvCategories->ListItemCount(), 0);
    EXPECT_FALSE(list.btnEdit->isEnabled());
    modalHook<frmAddCategory>() = [](frmAddCategory& w) {
        EXPECT_EQ(w.txtCode->text(), u"00"_s);
        EXPECT_FALSE(w.btnAccept->isEnabled());
        w.txtItemCategoryCode->setText(u"5"_s);
        // The code grows by fixed-width parts: 00 for no customer category, 5 padded to 05, then
        // 12 padded to 012, giving 0005012. Accept stays disabled until the last part is there.
        EXPECT_EQ(w.txtCode->text(), u"0005"_s);
        EXPECT_FALSE(w.btnAccept->isEnabled());
        w.txtItemSubCategoryCode->setText(u"12"_s);
        EXPECT_EQ(w.txtCode->text(), u"0005012"_s);
        EXPECT_EQ(w.txtDescription->text(), u"No category, Tools, Drills"_s);
        // A failed ASSERT leaves just this lambda; the row count checked after the click then
        // stops the test itself.
        ASSERT_TRUE(w.btnAccept->isEnabled());
        w.txtRentalPerDay->setText(u"25"_s);
        w.btnAccept_Click();
    };
    list.btnAddNew_Click();
    ASSERT_EQ(list.lvCategories->ListItemCount(), 1);
    EXPECT_EQ(list.txtName->text(), u"0005012"_s);
    EXPECT_EQ(list.lvCategories->ListItems(1)->SubItems(2), u"25.00"_s);
    // Read back through the class, so the parts of the code are checked as stored and not merely
    // as listed.
    clsCategory stored;
    ASSERT_TRUE(stored.LoadFromId(u"0005012"_s));
    EXPECT_EQ(stored.ItemCategory(), 5);
    EXPECT_EQ(stored.ItemSubCategory(), 12);
    EXPECT_EQ(stored.CustomerCategory(), u"0"_s);

    // The same choice again is refused: the code exists.
    modalHook<frmAddCategory>() = [](frmAddCategory& w) {
        w.txtItemCategoryCode->setText(u"5"_s);
        w.txtItemSubCategoryCode->setText(u"12"_s);
        test::prompts().expectMsgBox(u"A category with the specified code already exists."_s).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        // The refusal leaves the dialog open, so it has to be cancelled before control returns to
        // the list.
        w.btnCancel_Click();
    };
    list.btnAddNew_Click();
    EXPECT_EQ(list.lvCategories->ListItemCount(), 1);
}

TEST_F(TariffWindowsTest, EditShowsNoCategoryForAMissingCustomerCategory)
{
    // No customer category 77 exists, as the fixture emptied that table. The dialog falls back to
    // its first entry, and saving replaces the stored 77 with 0.
    addTariff(u"0005012"_s, u"77"_s);
    addTariff(u"12345"_s);
    frmSetupCategory list;
    ASSERT_EQ(list.lvCategories->ListItemCount(), 2);
    // Nothing was clicked: the list opens with its first row selected.
    EXPECT_EQ(list.txtName->text(), u"0005012"_s);
    EXPECT_TRUE(list.btnDelete->isEnabled());
    modalHook<frmAddCategory>() = [](frmAddCategory& w) {
        EXPECT_EQ(w.cboCategory->currentIndex(), 0);
        EXPECT_TRUE(w.txtCode->Locked());
        EXPECT_EQ(w.txtCode->text(), u"0005012"_s);
        w.txtRentalPerWeek->setText(u"70"_s);
        w.btnAccept_Click();
    };
    list.btnEdit_Click();
    clsCategory stored;
    stored.LoadFromId(u"0005012"_s);
    EXPECT_EQ(stored.CustomerCategory(), u"0"_s);
    // The weekly rental is the second buying price; addTariff filled the first.
    EXPECT_EQ(stored.BuyingPrice(2), Currency::fromInt(70));

    // A code of another length cannot be saved.
    list.lvCategories_ItemClick(2);
    modalHook<frmAddCategory>() = [](frmAddCategory& w) {
        // 12345 has five characters, where a composed code has seven.
        EXPECT_FALSE(w.btnAccept->isEnabled());
        w.btnCancel_Click();
    };
    list.btnEdit_Click();
}

TEST_F(TariffWindowsTest, DeleteRefusesATariffInUseAndAsksFirst)
{
    // In a LIKE pattern the underscore stands for any one character, so A_1 would also match AB1.
    // The pair shows that codes are compared literally: the links of AB1 must neither block the
    // deletion of A_1 nor be removed with it.
    addTariff(u"A_1"_s);
    addTariff(u"AB1"_s);
    ExecuteCompanySql(u"INSERT INTO SeasonalPrices (Item, Season, Category) VALUES ('I', 1, 'AB1')"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Category) VALUES ('I1', 'AB1')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, Category) VALUES (1, 'AB1')"_s);
    frmSetupCategory list;
    EXPECT_EQ(list.windowTitle(), Captions()->CategoryCaption() + u" Setup"_s);
    list.lvCategories_ItemClick(2);
    ASSERT_EQ(list.txtName->text(), u"AB1"_s);
    // Taken from the captions in force, so the expected wording follows them.
    const QString tariff = Captions()->CategoryCaption().toLower();
    test::prompts()
        .expectMsgBox(u"The selected "_s + tariff + u" cannot be deleted due to it already being linked \r\nto a "_s +
                      Captions()->ItemCaption().toLower() + u"."_s)
        .withTitle(u"Delete Cannnot Continue"_s);
    list.btnDelete_Click();

    list.lvCategories_ItemClick(1);
    test::prompts().expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbNo);
    list.btnDelete_Click();
    EXPECT_EQ(list.lvCategories->ListItemCount(), 2);
    test::prompts().expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbYes);
    list.btnDelete_Click();
    ASSERT_EQ(list.lvCategories->ListItemCount(), 1);
    // After a deletion no row is selected, and Delete stays disabled until one is clicked.
    EXPECT_TRUE(list.txtName->text().isEmpty());
    EXPECT_FALSE(list.btnDelete->isEnabled());
    list.lvCategories_ItemClick(1);
    EXPECT_EQ(list.txtName->text(), u"AB1"_s);
    // The seasonal price of AB1 has survived the deletion of A_1.
    EXPECT_EQ(OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM SeasonalPrices"_s, db::CursorType::Static,
                                   db::LockType::ReadOnly)
                  ->value(u"N"_s)
                  .toInt32(),
              1);
}

} // namespace
