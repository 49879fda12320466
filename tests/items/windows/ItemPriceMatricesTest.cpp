/*
 * Tests the window that sets item discounts per customer, customer category or site. A test first
 * chooses the owner on a tab, then adds keys built from a category and sub-category (or an item
 * code on the site tab), types discounts into the grid, and accepts or cancels. Entries are held
 * in memory across tabs until Accept writes them to the price tables. The pick lists, the customer
 * browser and the site picker are replaced by global hooks, which must be set before the click
 * that opens them and are cleared in TearDown.
 */
#include "items/windows/frmSetupItemPriceMatrices.h"

#include "controls/ModalHook.h"
#include "controls/TabbedDialog.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSelect.h"
#include "items/ItemsDatabase.h"
#include "platform/ui/Prompts.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ItemPriceMatricesTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"ItemCategory", "ItemSubCategory", "CustomerItemPrices", "CustomerCategoryItemPrices",
                                  "SpecialItemPrices", "SiteItemPrices"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // Category 6 is given no sub-categories on purpose, so that choosing it brings up the
        // message that none are available.
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (5, 'Plant'), (6, 'Tents')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) "
            u"VALUES (5, 12, 'Drills'), (5, 7, 'Saws')"_s);
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        XeroInterface() = false;
        EvolutionInterface() = false;
    }
    // These hooks are global, and some capture a local variable of their test by reference, so
    // they must not stay installed once that test has ended.
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        frmSelect::setShowHook(nullptr);
        mainWindowTargets().showCustomerBrowser = nullptr;
        ItemMatrixSitePicker() = nullptr;
    }
    // The category list answers with the category; the sub-category list with the row showing the
    // sub-category (0: cancelled).
    static void pickKey(const QString& category, int subCategory)
    {
        modalHook<frmSelectAgent>() = [category](frmSelectAgent& list) { list.Code = category; };
        frmSelect::setShowHook([subCategory](frmSelect& select) {
            // A sub-category of 0 matches no row, so the loop runs out and the list is cancelled.
            for (std::int16_t r = 0; r < select.Rows(); ++r)
                if (select.TextMatrix(r, 0) == QString::number(subCategory)) {
                    // The list counts its rows from 0, but the grid's selection counts the heading
                    // as row 0. The entry found at r = 0 is therefore grid row 1.
                    select.grid()->grid()->setSelectedRow(r + 1);
                    select.btnSelect_Click();
                    // Without this return the list would be cancelled straight after the
                    // selection.
                    return;
                }
            select.btnCancel_Click();
        });
    }
    static void browserAnswers(const QString& number, bool inactive)
    {
        // Fills in the browser's result fields in place of a user. The values are captured by copy
        // because the hook runs after this function has returned.
        mainWindowTargets().showCustomerBrowser = [=](frmCustomersKestra& b) {
            b.Number = number;
            b.Description = u"Acme"_s;
            b.IsInactive = inactive;
        };
    }
    // Gives each row as code|description|discount and starts at 1 to leave out the heading.
    static QStringList gridRows(const ctlFlexGrid& g)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, 0) + u'|' + g.TextMatrix(r, 1) + u'|' + g.TextMatrix(r, 2);
        return out;
    }
    // A discount typed into the row's cell as the user does, then the cell left.
    static bool typeDiscount(frmSetupItemPriceMatrices& w, int row, const QString& text)
    {
        // The window has to be shown and its events processed first, so that the cell has a real
        // position to click on.
        w.show();
        QApplication::processEvents();
        QTableView* view = w.fgPriceMatrix->flexGrid();
        // Grid rows include the fixed heading, model rows do not: with one fixed row, grid row 1
        // is model row 0. Column 2 is the discount.
        const QPoint at = view->visualRect(view->model()->index(row - w.fgPriceMatrix->FixedRows(), 2)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QLineEdit* box = w.fgPriceMatrix->txtCell();
        box->clear();
        QTest::keyClicks(box, text);
        bool cancel = false;
        // The handler reports a refused text by setting cancel, so the helper returns true when
        // the discount was accepted.
        w.fgPriceMatrix_CellValidate(cancel);
        return !cancel;
    }
};

TEST(ItemKeyDescriptionTest, CategoryAndSubCategoryOrTheCodeItself)
{
    // Neither text is a five-digit key such as 05012, so each comes back unchanged.
    EXPECT_EQ(ItemKeyDescription(u"TRL1"_s), u"TRL1"_s) << "an item code on the site tab";
    EXPECT_EQ(ItemKeyDescription(u"1234"_s), u"1234"_s);
}

TEST_F(ItemPriceMatricesTest, OpensOnTheCustomerTabWithoutTheSpecialTab)
{
    frmSetupItemPriceMatrices w;
    EXPECT_EQ(w.windowTitle(), u"Setup Item Discount"_s);
    EXPECT_EQ(w.ssTab1->Tab(), 0);
    EXPECT_TRUE(w.ssTab1->TabVisible(0) && w.ssTab1->TabVisible(1) && w.ssTab1->TabVisible(3));
    EXPECT_FALSE(w.ssTab1->TabVisible(2));
    EXPECT_FALSE(w.btnAdd->isEnabled());
    EXPECT_FALSE(w.btnRemove->isEnabled());
    // The heading row alone, as no owner has been chosen yet.
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 1);
    // The flag is switched on before a second window is built, and that window must open with the
    // customer category tab disabled.
    XeroInterface() = true;
    frmSetupItemPriceMatrices xero;
    EXPECT_FALSE(xero.ssTab1->TabEnabled(1));
}

TEST_F(ItemPriceMatricesTest, KeysByCategoryAndSubCategoryAndTheirDiscounts)
{
    frmSetupItemPriceMatrices w;
    // An inactive customer is refused, so no owner is set and Add stays disabled.
    browserAnswers(u"OLD"_s, true);
    test::prompts()
        .expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s)
        .withTitle(u"Quellbay"_s);
    w.btnSelectCustomer_Click();
    EXPECT_FALSE(w.btnAdd->isEnabled());
    browserAnswers(u"C1"_s, false);
    w.btnSelectCustomer_Click();
    EXPECT_TRUE(w.btnAdd->isEnabled());

    // The key is the category in two digits followed by the sub-category in three: 5 and 12 give
    // 05012. A cancelled sub-category list gives 05000.
    pickKey(u"5"_s, 12);
    w.btnAdd_Click();
    pickKey(u"5"_s, 0);   // the sub-category list cancelled: the whole category
    w.btnAdd_Click();
    // Having no sub-categories does not stop the entry: after the message the whole category is
    // added as 06000.
    test::prompts().expectMsgBox(u"No Item Sub-Categories available for selection."_s).withTitle(u"Quellbay"_s);
    pickKey(u"6"_s, 0);
    w.btnAdd_Click();
    EXPECT_EQ(gridRows(*w.fgPriceMatrix),
              (QStringList{u"05012|Plant, Drills|0.00"_s, u"05000|Plant, |0.00"_s, u"06000|Tents, |0.00"_s}));
    // Listed already: selected, not added again.
    pickKey(u"5"_s, 12);
    w.btnAdd_Click();
    // The selection goes back to row 1, and the collection still holds the three entries added
    // above.
    EXPECT_EQ(w.fgPriceMatrix->SelectedRow(), 1);
    EXPECT_EQ(w.PriceMatrices().CustomerItemPrices().Count(), 3);

    EXPECT_TRUE(typeDiscount(w, 1, u"7.5"_s));
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 2), u"7.50"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
    // The refused text must not reach the entry, which is why 05000 is stored with 0 at the end.
    EXPECT_FALSE(typeDiscount(w, 2, u"ten"_s));

    // Remove asks; removing with nothing selected asks nothing.
    w.fgPriceMatrix->setSelectedRow(3);
    // Setting the row from code is followed by the click handler, called by hand as a user's click
    // would do it.
    w.fgPriceMatrix_ItemClick();
    test::prompts().expectMsgBox(u"Are you sure you want to remove the selected price ?"_s).answer(ui::vbYes);
    w.btnRemove_Click();
    w.btnRemove_Click();
    // Four rows less the removed 06000. The second Remove had no prompt scripted for it.
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 3);

    w.btnAccept_Click();
    // Rows reach the table at Accept. InclUnitPrice holds the discount here: 7.5 as typed for
    // 05012, and 0 for 05000.
    EXPECT_EQ(rows(u"SELECT CustomerCode, RateCode, InclUnitPrice FROM CustomerItemPrices ORDER BY RateCode"_s),
              (QStringList{u"C1:05000:0"_s, u"C1:05012:7.5"_s}));
}

TEST_F(ItemPriceMatricesTest, CategoryOwnerAndCancel)
{
    frmSetupItemPriceMatrices w;
    w.ssTab1->setTab(1);
    // Code 0 means "No Category" and is refused as an owner, so Add remains disabled.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) { list.Code = u"0"_s; };
    test::prompts().expectMsgBox(u"Discount Can Not Be Updated to - No Category."_s).withTitle(u"Quellbay"_s);
    w.btnSelectCustomerCategory_Click();
    EXPECT_FALSE(w.btnAdd->isEnabled());
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) { list.Code = u"2"_s; list.Description = u"Trade"_s; };
    w.btnSelectCustomerCategory_Click();
    // The picked code 2 is shown in two digits.
    EXPECT_EQ(w.txtCustomerCategoryCode->text(), u"02"_s);
    pickKey(u"5"_s, 7);
    w.btnAdd_Click();
    EXPECT_TRUE(typeDiscount(w, 1, u"12"_s));
    // Tabs rebuild from the set in memory.
    w.ssTab1->setTab(0);
    // The customer tab has its own set, which is still empty. The entry made under category 2 must
    // not appear in it.
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 1);
    w.ssTab1->setTab(1);
    EXPECT_EQ(gridRows(*w.fgPriceMatrix), QStringList{u"05007|Plant, Saws|12.00"_s});
    w.btnCancel_Click();
    // The entry was complete, with a key and a discount, yet Cancel must leave the table empty.
    EXPECT_EQ(count(u"CustomerCategoryItemPrices"_s), 0);
}

TEST_F(ItemPriceMatricesTest, SiteTabTakesItemsUnderTheSiteItemSetting)
{
    // Set before the window is built, so that the window opens with the setting already on.
    Parameters()->setSiteItemDiscount(true);
    frmSetupItemPriceMatrices w;
    w.show();
    w.ssTab1->setTab(3);
    EXPECT_TRUE(w.lblDiscount->isHidden());
    QString askedFor;
    // Stands in for the site picker: it records the customer it was asked about, hands back the
    // site through the reference arguments, and returns true for a choice made.
    ItemMatrixSitePicker() = [&askedFor](QWidget*, const QString& client, QString& id, QString& site) {
        askedFor = client;
        id = u"C1/001"_s;
        site = u"Main yard"_s;
        return true;
    };
    // The blanks around the number check that it is trimmed before it reaches the site picker.
    browserAnswers(u" C1 "_s, false);
    w.btnSelectSite_Click();
    EXPECT_EQ(askedFor, u"C1"_s);
    EXPECT_EQ(w.txtSiteCode->text(), u"C1/001"_s);
    EXPECT_EQ(w.lblSiteDescription->text(), u"Main yard"_s);
    QString kind;
    // With the site setting on, Add asks for an item, so one list answers and no sub-category
    // follows. The hook notes which kind of list was requested.
    modalHook<frmSelectAgent>() = [&kind](frmSelectAgent& list) {
        kind = list.ItemType.value();
        list.Code = u"TRL1"_s;
    };
    w.btnAdd_Click();
    EXPECT_EQ(kind, u"ListItems"_s);
    // TRL1 is no category key, so its own code also serves as the description.
    EXPECT_EQ(gridRows(*w.fgPriceMatrix), QStringList{u"TRL1|TRL1|0.00"_s});
    w.btnAccept_Click();
    EXPECT_EQ(rows(u"SELECT SiteCode, RateCode FROM SiteItemPrices"_s), QStringList{u"C1/001:TRL1"_s});
}

TEST_F(ItemPriceMatricesTest, WindowFirstShowsWhole)
{
    // One customer and one entry are put in first, so the size is checked with text in the grid.
    frmSetupItemPriceMatrices w;
    browserAnswers(u"C1"_s, false);
    w.btnSelectCustomer_Click();
    pickKey(u"5"_s, 12);
    w.btnAdd_Click();
    test::checkFirstSize(w, u"frmSetupItemPriceMatrices"_s);
}

} // namespace
