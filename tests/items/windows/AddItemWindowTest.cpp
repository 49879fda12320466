/*
 * Exercises the window for adding and editing an item, first through plain rule functions for
 * prices, kit pages and image folders, then through the window itself. The window tests prepare a
 * company database and the shared settings, open a Window on a new or stored item, fill its boxes
 * and call the button handlers directly. Expected message boxes are announced to test::prompts()
 * before the call that raises them, and other modal windows are answered by a modalHook set
 * beforehand and cleared afterwards. Results are read from the controls and, for saves, from the
 * tables.
 */
#include "items/windows/frmAddItem.h"
#include "items/windows/frmImageGallery.h"

#include "controls/ModalHook.h"
#include "controls/TabbedDialog.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "core/WorkstationSettings.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/ComponentClasses.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/ItemWindowRules.h"
#include "core/windows/frmSelect.h"
#include "items/clsItem.h"
#include "items/windows/frmSelectItemListView.h"
#include "items/windows/BranchTransferInputOpener.h"
#include "controls/ListView.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// ---- the rules without the window -------------------------------------------------------------

TEST(ItemWindowRules, PricePairsAtFifteenPercent)
{
    // The rates are shared state, and the last argument of ConvertPricePair() is the index into
    // them.
    TaxTypes()[1].TaxPercentage = u"15"_s;
    struct Case {
        const char* typed;
        bool includesTax;
        const char* partner;
        const char* tax;
    };
    // An inclusive 100 gives 100 / 1.15 = 86.956..., rounded to 86.96, and the tax is the
    // remainder, 13.04. In the same way 10 splits into 8.70 and 1.30, so price and tax add up to
    // what was typed.
    for (const Case& c : {Case{"100", false, "115.00", "15.00"}, Case{"100", true, "86.96", "13.04"},
                          Case{"115.00", true, "100.00", "15.00"}, Case{"10", true, "8.70", "1.30"}}) {
        const auto pair = ConvertPricePair(QString::fromLatin1(c.typed), c.includesTax, 1);
        ASSERT_TRUE(pair) << c.typed;
        EXPECT_EQ(pair->partner, QString::fromLatin1(c.partner)) << c.typed;
        EXPECT_EQ(pair->tax, QString::fromLatin1(c.tax)) << c.typed;
    }
    // Text that is no number, or no text at all, gives no pair instead of a price of zero.
    EXPECT_FALSE(ConvertPricePair(u"12a"_s, false, 1));
    EXPECT_FALSE(ConvertPricePair(QString(), true, 1));
    TaxTypes()[0].TaxPercentage = u"0"_s;
    EXPECT_EQ(ConvertPricePair(u"50"_s, true, 0)->partner, u"50.00"_s);
    EXPECT_EQ(ConvertPricePair(u"50"_s, true, 0)->tax, u"0.00"_s);
    EXPECT_EQ(PriceWithoutTaxText(u"115.00"_s, 1), u"100.00"_s);
}

// A page shows up to eleven members, indexed from 0. The third argument of KitPageFor() is the
// last index of a full page and is empty when the page shown is not full, in which case Next has
// nowhere to go.
TEST(ItemWindowRules, KitPagingAtElevenAndTwelveMembers)
{
    using P = KitPaging;
    const auto range = [](std::optional<KitPage> p) {
        return p ? QString::number(p->first) + u"-"_s + QString::number(p->last) : u"none"_s;
    };
    // Twelve: the first page holds 0 to 10, the second 11 alone.
    EXPECT_EQ(range(KitPageRange(0, 0, 12)), u"0-10"_s);
    // The page 0 to 10 is full, so the next starts at 11, and of twelve members only that one
    // remains.
    EXPECT_EQ(range(KitPageFor(P::Next, 0, 10, 12)), u"11-11"_s);
    EXPECT_EQ(range(KitPageFor(P::Next, 11, std::nullopt, 12)), u"none"_s);
    EXPECT_EQ(range(KitPageFor(P::Previous, 11, std::nullopt, 12)), u"0-10"_s);
    EXPECT_EQ(range(KitPageFor(P::Last, 0, 10, 12)), u"11-11"_s);
    EXPECT_EQ(range(KitPageFor(P::First, 11, std::nullopt, 12)), u"0-10"_s);
    // Eleven: Next shows the same page again, Last does nothing.
    EXPECT_EQ(range(KitPageFor(P::Next, 0, 10, 11)), u"0-10"_s);
    EXPECT_EQ(range(KitPageFor(P::Last, 0, 10, 11)), u"none"_s);
    // Fewer: Next does nothing.
    EXPECT_EQ(range(KitPageFor(P::Next, 0, std::nullopt, 5)), u"none"_s);
}

TEST(ItemWindowRules, WebImageFolderTakesOnePlainName)
{
    // The code becomes one folder directly below WebImage. Refused are an empty code, ".", which
    // is WebImage itself, "..", which is its parent, and codes with either kind of slash, which
    // would lead to some other folder.
    EXPECT_EQ(WebImageFolder(u"/srv/img"_s, u"01002001"_s), u"/srv/img/WebImage/01002001"_s);
    for (const char* code : {"", "..", ".", "../x", "a/b", "a\\b"})
        EXPECT_FALSE(WebImageFolder(u"/srv/img"_s, QString::fromLatin1(code))) << code;
}

// ---- the window ----------------------------------------------------------------------------------

class AddItemWindow : public ::testing::Test {
protected:
    // Sets up all the shared state the window reads, because these settings outlive a single test.
    // The database comes first, since the inserts below go to it.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        SqlServerMode() = 0;
        BusinessType() = 2;
        Parameters() = std::make_shared<clsParameters>();
        // Differs from the user's branch 5 on purpose, so a test can tell that a new item takes
        // the branch of the user.
        Parameters()->setBranchID(99);
        Parameters()->setDefaultTaxType(1);
        Parameters()->setUseQuoteImageLayout(true);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setBranchID(5);
        Captions() = std::make_unique<clsCaptions>();
        // Entry 0 is left blank and the branches follow from 1. In the window's branch lists they
        // are counted from 0: Cape Town is index 0 and Durban index 1.
        BranchTable().assign(1, BranchEntry{});
        BranchTable().push_back(BranchEntry{5, u"Cape Town"_s, u"South Africa"_s});
        BranchTable().push_back(BranchEntry{6, u"Durban"_s, QString()});
        sql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        // Cleared once the tax row is in, so that rates held from an earlier test do not stand in
        // for the 15% stored here.
        PastelTax().reset();
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (1, 'Lifting')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (1, 2, 'Trailer')"_s);
        sql(u"INSERT INTO Rates (Code, Description) VALUES ('DEL', 'Delivery')"_s);
        sql(u"INSERT INTO Rates (Code, Description) VALUES ('INS', 'Insurance & cover')"_s);
    }
    void TearDown() override
    {
        // Runs even when a test stops early at an ASSERT, so the Xero switch cannot stay on and
        // bring its tax checks into later tests.
        PastelTax().reset();
        XeroInterface() = false;
    }

    static void sql(const QString& text) { ExecuteCompanySql(text); }
    // Reads the first column of the first row, whatever its name. It therefore also serves to
    // fetch a single number such as Price1 or TransferBranch.
    static int count(const QString& sqlText)
    {
        const auto rs = OpenCompanyRecordset(sqlText, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }

    // Holds a window with its item and finds controls by object name. findChild() returns null for
    // a name that does not exist, so a misspelt name ends in a null pointer and not in a failed
    // expectation.
    struct Window {
        frmAddItem w;
        // A blank item opens the window for adding; a test that edits passes in an item it has
        // loaded.
        explicit Window(std::shared_ptr<clsItem> item = std::make_shared<clsItem>()) { w.setItem(std::move(item)); }
        TextBox* box(const QString& name) { return w.findChild<TextBox*>(name); }
        QLabel* label(const QString& name) { return w.findChild<QLabel*>(name); }
        QComboBox* list(const QString& name) { return w.findChild<QComboBox*>(name); }
        ListView* costs() { return w.findChild<ListView*>(u"lvwFixedAddCosts"_s); }
        // Fills in enough for Accept to take a new item. Category 1 and sub-category 2 are the
        // rows stored by SetUp(), and the inclusive price of 115.00 means 100.00 without tax.
        void fillNew()
        {
            box(u"txtItemCategoryCode"_s)->setText(u"1"_s);
            box(u"txtItemSubCategoryCode"_s)->setText(u"2"_s);
            box(u"txtPlantNumber"_s)->setText(u"P12"_s);
            box(u"txtPriceIncl"_s)->setText(u"115.00"_s);
        }
        // Puts the cost into the window's list; the table gets it when Accept saves.
        void addCost(const QString& code, const QString& qty)
        {
            box(u"txtFixedAddCostRateCode"_s)->setText(code);
            box(u"txtFixedAddCostQty"_s)->setText(qty);
            w.btnAddFixedAddCost_Click();
        }
    };
};

TEST_F(AddItemWindow, ShowsANewItemForTheUsersBranchAtTheDefaultTax)
{
    Window win;
    EXPECT_EQ(win.w.windowTitle(), u"Add New Item"_s);
    EXPECT_EQ(win.box(u"txtInStock"_s)->text(), u"1"_s);
    EXPECT_EQ(win.box(u"txtOnRent"_s)->text(), u"0"_s);
    EXPECT_EQ(win.list(u"cboBranches"_s)->currentText(), u"Cape Town,  South Africa"_s);
    EXPECT_EQ(win.list(u"cboTaxCode"_s)->currentText(), u"1 - VAT (15%)"_s);
    EXPECT_EQ(win.list(u"cboType"_s)->count(), 6);
    auto* tabs = win.w.findChild<TabbedDialog*>(u"ssTab1"_s);
    // No package linked: the accounting tab is hidden, the others keep their indexes.
    EXPECT_FALSE(tabs->TabVisible(4));
    EXPECT_EQ(tabs->TabsPerRow(), 7);
    tabs->setTab(5);
    EXPECT_FALSE(win.w.findChild<QWidget*>(u"frameKitItems"_s)->isHidden());
    EXPECT_TRUE(win.w.findChild<QWidget*>(u"frameTabGeneral"_s)->isHidden());

    // Typing an exclusive price fills the inclusive one and the tax.
    win.box(u"txtPriceExcl"_s)->setText(u"100"_s);
    EXPECT_EQ(win.box(u"txtPriceIncl"_s)->text(), u"115.00"_s);
    EXPECT_EQ(win.label(u"lblVAT"_s)->text(), u"15.00"_s);
    // The other way round: 100 is now the inclusive price, so the exclusive one is overwritten
    // with 86.96 and the tax becomes 13.04.
    win.box(u"txtPriceIncl"_s)->setText(u"100"_s);
    EXPECT_EQ(win.box(u"txtPriceExcl"_s)->text(), u"86.96"_s);
    EXPECT_EQ(win.label(u"lblVAT"_s)->text(), u"13.04"_s);
}

// Every tab of a new item as the user first opens it.
TEST_F(AddItemWindow, OpensWholeOnEveryTab)
{
    Window win;
    // The fixed non-rental's code and quantity have no captions of their own: their frame names
    // them, and the list below heads both columns.
    const QStringList unlabelled{u"txtFixedAddCostRateCode"_s, u"txtFixedAddCostQty"_s};
    test::checkFirstSize(win.w, u"frmAddItem"_s, {}, unlabelled);
    auto* tabs = win.w.findChild<TabbedDialog*>(u"ssTab1"_s);
    ASSERT_NE(tabs, nullptr);
    // Starts at 1 because the first tab was already checked when the window opened. Hidden tabs
    // are passed over, as a user cannot reach them.
    for (int tab = 1; tab < tabs->Tabs(); ++tab) {
        if (!tabs->TabVisible(tab))
            continue;
        tabs->setTab(tab);
        // Lets pending layout and paint events run, so the geometry is measured after the tab has
        // changed.
        QCoreApplication::processEvents();
        test::checkGeometry(win.w, u"frmAddItem"_s, unlabelled);
        test::saveScreenshot(win.w, u"frmAddItem-tab-%1"_s.arg(tab));
    }
}

// Between the attempts one entry is put right, so the next check in line is the one that speaks:
// category, sub-category, plant number, then the duplicate. A sub-category of "0" counts as none
// selected.
TEST_F(AddItemWindow, AcceptRefusesInOrderAndWritesNothing)
{
    Window win;
    // With this setting a repeated plant number is final, even after the user has agreed to
    // continue with the same manufacturer and plant number.
    Parameters()->setForcePlantToCostCode(true);
    win.box(u"txtPlantNumber"_s)->clear();
    test::prompts().expectMsgBox(u"Please select Item Category Code"_s).withTitle(u"Quellbay"_s);
    win.w.btnAccept_Click();
    win.box(u"txtItemCategoryCode"_s)->setText(u"1"_s);
    win.box(u"txtItemSubCategoryCode"_s)->setText(u"0"_s);
    test::prompts().expectMsgBox(u"Please select Item Sub-Category Code"_s);
    win.w.btnAccept_Click();
    win.box(u"txtItemSubCategoryCode"_s)->setText(u"2"_s);
    test::prompts().expectMsgBox(u"Please enter a Plant Number"_s);
    win.w.btnAccept_Click();

    // An existing plant number: refused outright when plant numbers make cost codes.
    sql(u"INSERT INTO Item (Code, PlantNumber, Manufacturer, ItemCategoryCode, ItemSubCategoryCode, Type) "
        "VALUES ('01002001', 'P12', 'Acme', 1, 2, 'Serial')"_s);
    win.box(u"txtPlantNumber"_s)->setText(u"P12"_s);
    win.box(u"txtMake"_s)->setText(u"Acme"_s);
    test::prompts()
        .expectMsgBox(u"Manufacturer/Plant number combination exists  in the Item Table.\r\n\r\nDo you wish to continue ?"_s)
        .withTitle(u"Save Item"_s)
        .answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Plant number exists in the Item Table"_s);
    win.w.btnAccept_Click();
    // The one item is the row inserted above and the two rates come from SetUp(), so no refused
    // attempt wrote anything. The window also keeps its item, which Cancel would have dropped.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates"_s), 2);
    EXPECT_TRUE(win.w.Item());
}

TEST_F(AddItemWindow, ANewItemGetsTheNextCodeWithItsChargeAndFixedCostsOnce)
{
    // New codes start with category 01 and sub-category 002 and count on from the highest one
    // stored. After A99 comes B01, but that is taken in Rates, so the item gets 01002B02. A free
    // code has to be free in both tables.
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002A99', 1, 2, 'Serial')"_s);
    sql(u"INSERT INTO Rates (Code, Description) VALUES ('01002B01', 'taken as a charge')"_s);
    Window win;
    win.fillNew();
    win.addCost(u"DEL"_s, u"2"_s);
    win.addCost(u"INS"_s, u"1"_s);
    win.w.btnAccept_Click();
    ASSERT_TRUE(win.w.Item());
    EXPECT_EQ(win.w.Item()->Code(), u"01002B02"_s);
    EXPECT_EQ(win.box(u"txtCode"_s)->text(), u"01002B02"_s);
    // The item brings along a charge of the same code, marked as belonging to an item.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates WHERE Code = '01002B02' AND Item = True"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ItemFixedAdditionalCosts WHERE ItemCode = '01002B02'"_s), 2);
    EXPECT_EQ(count(u"SELECT Price1 FROM Item WHERE Code = '01002B02'"_s), 115);

    // Opened again, the list shows the saved rows; saving again writes them once more, not twice.
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002B02"_s);
    Window again(stored);
    ASSERT_EQ(again.costs()->ListItemCount(), 2);
    EXPECT_EQ(again.costs()->ListItems(2)->SubItems(1), u"Insurance & cover"_s);
    again.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ItemFixedAdditionalCosts WHERE ItemCode = '01002B02'"_s), 2);
}

TEST_F(AddItemWindow, AFailureInsideTheSaveLeavesNothing)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002001', 1, 2, 'Serial')"_s);
    sql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty) VALUES ('01002001', 'DEL', 3)"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    // The window now lists two costs while the table still has one, so a save that was not undone
    // would show in the row count.
    win.addCost(u"INS"_s, u"1"_s);
    // The item's row goes away under the window: its update fails after the fixed costs were written.
    sql(u"DELETE * FROM Item WHERE Code = '01002001'"_s);
    EXPECT_ANY_THROW(win.w.btnAccept_Click());
    // The stored DEL row is back and INS is not there: the cost rows written before the failure
    // were rolled back together with it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ItemFixedAdditionalCosts WHERE ItemCode = '01002001'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates WHERE Code = '01002001'"_s), 0);
    // A transaction left open would swallow the statements that follow, so the failed save has to
    // close its own.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

TEST_F(AddItemWindow, NoFreeCodeStopsWithTheErrorRowOnly)
{
    // No next code can be formed from one ending in AB1, so the save has to give up before it
    // writes the item or its costs.
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002AB1', 1, 2, 'Serial')"_s);
    Window win;
    win.fillNew();
    win.addCost(u"DEL"_s, u"1"_s);
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s);
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ItemFixedAdditionalCosts"_s), 0);
    // The error row names the code at which the counting stopped. It has to outlast the failed
    // save, while the item's code stays empty.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog WHERE ReferenceNumber = '01002AB1' AND ErrorNumber = 88"_s), 1);
    EXPECT_TRUE(win.w.Item()->Code().isEmpty());
}

TEST_F(AddItemWindow, KitMembersPageAndSaveTheirMaster)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002001', 1, 2, 'Serial')"_s);
    // Twelve members, M00 to M11, fill one page of eleven and leave one for the second. The
    // numbers are padded to two digits so that the codes sort in counting order; M00 alone is
    // stored with quantity 2.
    for (int i = 0; i < 12; ++i)
        sql(u"INSERT INTO Item (Code, KitItemMaster, KitItemQty, Type) VALUES ('M%1', '01002001', %2, 'Serial')"_s
                .arg(i, 2, 10, QChar(u'0'))
                .arg(i == 0 ? 2 : 1));
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    ASSERT_EQ(win.w.KitRows().size(), 12u);
    EXPECT_TRUE(win.w.KitRowsChanged());   // the serial member stored with 2 is shown with 1
    EXPECT_EQ(win.box(u"txtKitItemQty(0)"_s)->text(), u"1"_s);
    EXPECT_EQ(win.label(u"lblKitItem(10)"_s)->text(), u"M10"_s);
    win.w.btnNext_Click();
    // The row controls are reused from page to page: row 0 now shows the twelfth member, and the
    // rows after it are emptied.
    EXPECT_EQ(win.label(u"lblKitItem(0)"_s)->text(), u"M11"_s);
    EXPECT_TRUE(win.label(u"lblKitItem(1)"_s)->text().isEmpty());
    win.w.btnBack_Click();
    EXPECT_EQ(win.label(u"lblKitItem(0)"_s)->text(), u"M00"_s);

    // Row 1 of the first page is M01. Taking it out leaves 11 of the 12 members after Accept, and
    // the same save stores the corrected quantity of M00.
    win.w.findChild<QCheckBox*>(u"chkAllocate(1)"_s)->setChecked(true);
    win.w.btnRemoveKitItem_Click();
    win.box(u"txtKitItemQtyMaster"_s)->setText(u"1"_s);
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE KitItemMaster = '01002001'"_s), 11);
    EXPECT_EQ(count(u"SELECT KitItemQty FROM Item WHERE Code = 'M00'"_s), 1);
}

TEST_F(AddItemWindow, KitRowsWithoutAMemberAreDisabledAndRemovedMembersStayBlack)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002001', 1, 2, 'Serial')"_s);
    for (int i = 0; i < 12; ++i)
        sql(u"INSERT INTO Item (Code, KitItemMaster, KitItemQty, Type) VALUES ('M%1', '01002001', 1, 'Serial')"_s
                .arg(i, 2, 10, QChar(u'0')));
    EXPECT_TRUE(HasKitMembers(u"01002001"_s));
    EXPECT_FALSE(HasKitMembers(u"M00"_s));
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    // The row controls carry their row number in the object name, as in "txtKitItemQty(0)".
    const auto enabled = [&](const char* name, int row) {
        return win.w.findChild<QWidget*>(QString::fromLatin1(name) + u'(' + QString::number(row) + u')')->isEnabled();
    };
    // A removed member is shown by a black row number, which is read here from the label's style
    // sheet.
    const auto black = [&](int row) {
        return win.label(u"lblNbr("_s + QString::number(row) + u')')->styleSheet().contains(u"black"_s);
    };
    win.w.findChild<QCheckBox*>(u"chkAllocate(1)"_s)->setChecked(true);
    win.w.btnRemoveKitItem_Click();
    EXPECT_TRUE(black(1));
    EXPECT_FALSE(black(0));

    win.w.btnNext_Click();   // the second page holds one member
    EXPECT_TRUE(enabled("txtKitItemQty", 0));
    EXPECT_TRUE(enabled("chkAllocate", 0));
    // Description and stock are for display, so they are disabled even in a row that has a member;
    // quantity and allocation can be changed.
    EXPECT_FALSE(enabled("txtKitDesc", 0));
    EXPECT_FALSE(enabled("txtQtyInStock", 0));
    EXPECT_FALSE(enabled("txtKitItemQty", 1));
    EXPECT_FALSE(enabled("chkAllocate", 1));
    // Row 1 was black on the first page. The mark belongs to the member and not to the row, so it
    // must not show on a page where that row is empty.
    EXPECT_FALSE(black(1));

    win.w.btnBack_Click();   // shown again, the removed member is still marked
    EXPECT_TRUE(black(1));
    EXPECT_FALSE(black(2));
    // This row was without a member on the second page and has to become usable again on the way
    // back.
    EXPECT_TRUE(enabled("chkAllocate", 10));
}

TEST_F(AddItemWindow, CancelAsksAboutKitChangesAndTheCloseBoxCancels)
{
    Window win;
    // Nothing was changed in the kit, so Cancel asks no question and drops the item.
    win.w.btnCancel_Click();
    EXPECT_FALSE(win.w.Item());

    Window closing;
    bool cancel = false;
    // The window stops the close itself by setting cancel, and drops its item just as the Cancel
    // button does.
    closing.w.Form_QueryUnload(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(closing.w.Item());
}

// The quote-image store as the tests see it: what it was handed, and a stored picture.
struct FakeQuoteImageStore : ComponentObject {
    // Static because the class is registered with a factory that makes new objects; the record has
    // to outlive each of them. A test must clear it before counting calls.
    static inline std::vector<std::vector<Variant>> calls;
    Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) override
    {
        calls.push_back(arguments);
        // Puts the dispatch id in front, so element 0 of a recorded call is the id and the
        // arguments follow from element 1.
        calls.back().insert(calls.back().begin(), Variant(dispatchId));
        if (dispatchId == quote_image_dispid::GetHireItemQuoteImage)
            return Variant(QByteArray("not a picture"));
        return Variant();
    }
};

TEST_F(AddItemWindow, QuoteImageStatesAndTheStore)
{
    FakeQuoteImageStore::calls.clear();
    registerComponentClass(QString::fromLatin1(QuoteImageStoreClassId),
                           [] { return std::make_unique<FakeQuoteImageStore>(); });
    Window win;
    EXPECT_EQ(win.label(u"lblQuoteImageFileName"_s)->text(), u"None "_s);
    EXPECT_EQ(win.label(u"lblQuoteImageSaved"_s)->text(), u"NOT SAVED"_s);
    EXPECT_EQ(win.box(u"txtQuoteImageDimens(0)"_s)->text(), u"0"_s);

    // A cancelled Browse leaves the stored picture alone.
    test::prompts().expect(ui::PromptKind::OpenFile).cancel();
    win.w.btnSearchQuoteImage_Click();
    EXPECT_FALSE(win.w.QuoteImageChanged());

    // A file database has no quote-image columns: the store refuses instead of dropping the picture.
    EXPECT_ANY_THROW(SaveQuoteImage(u"01002001"_s, u"/tmp/a.jpg"_s));
    EXPECT_TRUE(FakeQuoteImageStore::calls.empty());

    // Where the columns exist the store is handed the file, the code and the database set.
    SqlServerMode() = 1;
    SaveQuoteImage(u"01002001"_s, u"/tmp/a.jpg"_s);
    EXPECT_EQ(LoadQuoteImage(u"01002001"_s), QByteArray("not a picture"));
    SqlServerMode() = 0;
    // Saving and loading make four calls together. The one at index 1 is the update: element 0 is
    // the dispatch id added by Invoke(), element 2 the item code and element 3 the file.
    ASSERT_EQ(FakeQuoteImageStore::calls.size(), 4u);
    EXPECT_EQ(FakeQuoteImageStore::calls[1][0].toInt32(), quote_image_dispid::UpdateHireItemQuoteImage);
    EXPECT_EQ(FakeQuoteImageStore::calls[1][2].toString(), u"01002001"_s);
    EXPECT_EQ(FakeQuoteImageStore::calls[1][3].toString(), u"/tmp/a.jpg"_s);
}


TEST_F(AddItemWindow, EntryRulesOfStockAndCaptions)
{
    Window win;
    // Bulk items count freely; the available figure follows.
    win.list(u"cboType"_s)->setCurrentIndex(1);
    win.box(u"txtOnRent"_s)->setText(u"2"_s);
    win.box(u"txtInStock"_s)->setText(u"5"_s);
    // Available is what is in stock less what is on rent: 5 - 2 = 3. An entry that is no number
    // then sets the stock to 0.
    EXPECT_EQ(win.box(u"txtAvailable"_s)->text(), u"3"_s);
    win.box(u"txtInStock"_s)->setText(u"x"_s);
    EXPECT_EQ(win.box(u"txtInStock"_s)->text(), u"0"_s);
    // A serial item is always one.
    win.list(u"cboType"_s)->setCurrentIndex(0);
    win.box(u"txtInStock"_s)->setText(u"4"_s);
    EXPECT_EQ(win.box(u"txtInStock"_s)->text(), u"1"_s);
    EXPECT_EQ(win.label(u"lblUDF3"_s)->text(), u"User Defined Field 3"_s);
}


TEST_F(AddItemWindow, ANonSerialItemGetsItsLinkItem)
{
    // The highest code is 01002005, so the item gets 01002006 and its link item the one after it,
    // 01002007. Each of the two names the other in its LinkCode.
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002005', 1, 2, 'Non-Serial')"_s);
    Window win;
    win.fillNew();
    win.list(u"cboType"_s)->setCurrentIndex(1);
    win.w.btnAccept_Click();
    ASSERT_TRUE(win.w.Item());
    EXPECT_EQ(win.w.Item()->Code(), u"01002006"_s);
    EXPECT_EQ(win.w.Item()->LinkCode(), u"01002007"_s);
    auto link = std::make_shared<clsItem>();
    link->LoadFromId(u"01002007"_s);
    EXPECT_EQ(link->LinkCode(), u"01002006"_s);
    // The link item has to be marked as one, since lists of items leave it out by this flag, and
    // it carries the same price as the item it belongs to.
    EXPECT_TRUE(link->IsLinkCode());
    EXPECT_TRUE(link->ToSyncMaster());
    EXPECT_EQ(link->Price(0), Currency::fromInt(115));
}

TEST_F(AddItemWindow, TransfersAreWrittenByAccept)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type, Branch) VALUES ('01002001', 1, 2, 'Serial', 5)"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    win.w.btnTransfer_Click();
    // Index 1 is Durban, whose branch number is 6.
    win.list(u"cboTransferBranch"_s)->setCurrentIndex(1);
    win.w.cboTransferBranch_Click();
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT TransferBranch FROM Item WHERE Code = '01002001'"_s), 6);
    // A completion date of 1 January 1999 stands for a transfer that is still open. Cancelling has
    // to replace it, which the last count of this test confirms.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransferHistory WHERE Status = 'On Transfer' AND BranchTo = 6 "
                    "AND CompletedDate = #1/1/1999#"_s),
              1);

    // Opened again it shows the transfer; cancelling it completes the open row and clears the branch.
    auto moving = std::make_shared<clsItem>();
    moving->LoadFromId(u"01002001"_s);
    Window again(moving);
    EXPECT_EQ(again.label(u"lblOnTransfer"_s)->text(), u"On Transfer"_s);
    // While a transfer is under way the branch cannot be changed; it has to be cancelled first.
    EXPECT_FALSE(again.list(u"cboTransferBranch"_s)->isEnabled());
    again.w.btnCancelTrans_Click();
    again.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT TransferBranch FROM Item WHERE Code = '01002001'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransferHistory WHERE Status = 'Cancelled'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransferHistory WHERE Status = 'On Transfer' AND CompletedDate = #1/1/1999#"_s), 0);
}

TEST_F(AddItemWindow, ABulkTransferTakesItsDetailsFromTheTransferInput)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type, Branch) VALUES ('01002003', 1, 2, 'Non-Serial', 5)"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002003"_s);
    // Keeps what the window hands over, so that the test can check it after the save.
    BranchTransferInputRequest asked;
    branchTransferInput() = [&asked](BranchTransferInputRequest& request) {
        asked.BranchTo = request.BranchTo;
        asked.Item = request.Item;
        // Lets the transfer go ahead. The values below take the place of what a user would enter,
        // and all of them are looked for in the stored row.
        request.CancelTrans = false;
        request.TransferQty = u"4"_s;
        request.TransferType = u"Temporary Transfer"_s;
        request.ReturnDate = DateTime::fromDate(QDate(2030, 5, 1));
        request.BranchToCode = u"01002009"_s;
    };
    Window win(stored);
    win.w.btnTransfer_Click();
    win.list(u"cboTransferBranch"_s)->setCurrentIndex(1);
    win.w.cboTransferBranch_Click();
    win.w.btnAccept_Click();
    // The function refers to the local variable asked, so it must be removed before the test ends;
    // a later call would write to a variable that no longer exists.
    branchTransferInput() = nullptr;
    EXPECT_EQ(asked.BranchTo, 6);
    ASSERT_TRUE(asked.Item);
    EXPECT_EQ(asked.Item->Code(), u"01002003"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransferHistory WHERE TransferQTY = 4 AND TransferType = 'Temporary Transfer' "
                    "AND BranchToLCHV = '01002009' AND ReturnDate = #5/1/2030#"_s),
              1);
}

TEST_F(AddItemWindow, ASynchronisedCopyAddsNoItemsAndTheTypeMustFollowTheSubCategory)
{
    Parameters()->setSyncSlave(true);
    Window win;
    win.fillNew();
    test::prompts().expectMsgBox(u"Central Database Sync: Adding Items Not Allowed."_s);
    win.w.btnAccept_Click();
    // Switched back so that the second Accept gets past the first refusal and reaches the check of
    // the type.
    Parameters()->setSyncSlave(false);

    // The last item of this category and sub-category is of type Plant, while the window offers a
    // new item as Serial. Answering No leaves this row the only one.
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002001', 1, 2, 'Plant')"_s);
    test::prompts()
        .expectMsgBox(u"Item Type Not in Line With Last Item Created For Item Category/Sub-Category Combination."
                      "\r\n\r\nDo you wish to continue ?"_s)
        .answer(ui::vbNo);
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item"_s), 1);
    EXPECT_TRUE(win.w.isVisible() || win.w.Item());
}

TEST_F(AddItemWindow, KitChangesAreConfirmedBeforeCancelAndDisposalNeedsNoBookings)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002001', 1, 2, 'Serial')"_s);
    // A serial member stored with quantity 3 is shown with 1, so the kit counts as changed as soon
    // as the window opens. That is why Cancel asks although the test has edited nothing.
    sql(u"INSERT INTO Item (Code, KitItemMaster, KitItemQty, Type) VALUES ('M1', '01002001', 3, 'Serial')"_s);
    sql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status) VALUES (1, '01002001', 'P')"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    test::prompts().expectMsgBox(u"Kit Item Changes Not Saved! Continue?"_s).answer(ui::vbNo);
    win.w.btnCancel_Click();
    EXPECT_TRUE(win.w.Item());

    test::prompts().expectMsgBox(u"A item cannot be disposed while there are active reservations on it"_s);
    win.w.findChild<QCheckBox*>(u"chkDisposed"_s)->setChecked(true);
    // The box unticks itself after the refusal. With the booking gone it stays ticked, and showing
    // the item on the grid is no longer offered.
    EXPECT_FALSE(win.w.findChild<QCheckBox*>(u"chkDisposed"_s)->isChecked());
    sql(u"DELETE * FROM Bookings"_s);
    win.w.findChild<QCheckBox*>(u"chkDisposed"_s)->setChecked(true);
    EXPECT_FALSE(win.w.findChild<QCheckBox*>(u"chkShowOnGrid"_s)->isEnabled());
}

TEST_F(AddItemWindow, AccountingCodesNeedALinkedUser)
{
    Window win;
    // The two messages differ: the cost code can come from Pervasive or Evolution, the inventory
    // code from Pervasive alone.
    test::prompts().expectMsgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive/Evolution database."_s);
    win.w.btnSearchPastelCostCode_Click();
    test::prompts().expectMsgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s);
    win.w.btnClearPastelInvCode_Click();
}


TEST_F(AddItemWindow, AddKitItemOffersTheBranchsFreeKitItemsOnly)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type, Branch) VALUES ('01002001', 1, 2, 'Serial', 5)"_s);
    // K1 and K2 meet every condition and the others miss one each: ZGR1 has the reserved prefix,
    // K3 is in another branch, K4 already belongs to a kit, K5 is disposed and K6 is a link item.
    for (const char* values : {"'K1', True, '', False, 5, False, 'Serial', 0", "'K2', True, '', False, 5, False, 'Non-Serial', 4",
                               "'ZGR1', True, '', False, 5, False, 'Serial', 0", "'K3', True, '', False, 6, False, 'Serial', 0",
                               "'K4', True, '01002009', False, 5, False, 'Serial', 0", "'K5', True, '', True, 5, False, 'Serial', 0",
                               "'K6', True, '', False, 5, True, 'Serial', 0"})
        sql(u"INSERT INTO Item (Code, IsKitItem, KitItemMaster, Disposed, Branch, IsLinkCode, Type, KitItemQty) VALUES ("_s +
            QString::fromLatin1(values) + u")"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    QStringList offered;
    // Runs in place of the user while the selection window is open: it notes every item on offer,
    // selects them all and accepts.
    modalHook<frmSelectItemListView>() = [&](frmSelectItemListView& list) {
        ListView* rows = list.ListItems();
        rows->setSelectedItem(rows->ListItems(1));
        for (int i = 1; i <= rows->ListItemCount(); ++i) {
            offered << rows->ListItems(i)->Text();
            rows->ListItems(i)->setSelected(true);
        }
        list.btnAccept_Click();
    };
    win.w.btnAddKitItem_Click();
    modalHook<frmSelectItemListView>() = nullptr;
    EXPECT_EQ(offered, (QStringList{u"K1"_s, u"K2"_s}));
    ASSERT_EQ(win.w.KitRows().size(), 2u);
    // A non-serial item keeps its stored quantity of 4. KitRows() counts from 0, so K2 is at index
    // 1, while the ListItems() above count from 1.
    EXPECT_EQ(win.w.KitRows()[1].qty, Currency::fromInt(4));
    EXPECT_TRUE(win.w.KitRowsChanged());
    EXPECT_EQ(win.label(u"lblKitItem(1)"_s)->text(), u"K2"_s);
}

TEST_F(AddItemWindow, WebImagesSaveTheItemAndOpenItsFolder)
{
    QTemporaryDir images;
    QStringList opened;
    modalHook<frmImageGallery>() = [&](frmImageGallery& gallery) { opened << gallery.Dir; };
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('01002001', 1, 2, 'Serial')"_s);
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type) VALUES ('..', 1, 2, 'Serial')"_s);
    Parameters()->setKestraOnlineBookings(true);

    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    // No images path is set yet, so the first click ends in the message and opens no gallery. The
    // second, with the path written, does the work.
    test::prompts().expectMsgBox(u"Invalid images path."_s);
    win.w.btnImages_Click();
    WriteWorkstationValue(u"ImagesPath"_s, images.path());
    win.w.btnImages_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QDir(opened[0]).exists());
    EXPECT_EQ(QDir(images.path()).relativeFilePath(opened[0]), u"WebImage/01002001"_s);
    // The charge is written when an item is saved, so its presence shows that the window saved the
    // item before opening the gallery.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates WHERE Code = '01002001'"_s), 1);

    // A code that is no plain folder name makes no folder and saves nothing.
    auto odd = std::make_shared<clsItem>();
    odd->LoadFromId(u".."_s);
    Window unsafe(odd);
    // The code is checked ahead of the save: no gallery opens, and no charge exists for this item.
    unsafe.w.btnImages_Click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates WHERE Code = '..'"_s), 0);
    // The hook holds a reference to the local list opened, so it must not outlive the test.
    modalHook<frmImageGallery>() = nullptr;
}


// The Xero tax-rate lookup: code 1 is a sales-only rate, others are unknown.
struct FakeXeroLookup : ComponentObject {
    Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) override
    {
        // The second argument is the tax code. For other calls or codes the empty Variant means
        // that no rate was found.
        if (dispatchId != xero_tax_dispid::Lookup || arguments.at(1).toInt32() != 1)
            return Variant();
        auto rate = std::make_shared<XeroTaxRate>(XeroTaxRate{u"OUTPUT"_s, u"Standard 15%"_s, true, false});
        // The Variant carries the rate as an untyped shared pointer, which still owns it, so the
        // rate lives on after this call returns.
        return Variant(std::static_pointer_cast<void>(rate));
    }
};

TEST_F(AddItemWindow, XeroTaxRatesAreCheckedBeforeTheSave)
{
    registerComponentClass(QString::fromLatin1(XeroTaxRateLookupClassId), [] { return std::make_unique<FakeXeroLookup>(); });
    XeroInterface() = true;
    Window win;
    win.fillNew();
    win.w.findChild<QCheckBox*>(u"chkSubhireItem"_s)->setEnabled(true);
    // A sub-hired item is also purchased, so its rate has to be valid for purchases. Rate 1 is for
    // sales only, and the save is refused.
    win.w.findChild<QCheckBox*>(u"chkSubhireItem"_s)->setChecked(true);
    test::prompts().expectMsgBox(u"The selected Purchase Tax Rate 'OUTPUT - Standard 15%' cannot be used with Purchase "
                                 "documents and transactions. Please select a valid Purchase Tax Rate and try again."_s);
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item"_s), 0);

    win.w.findChild<QCheckBox*>(u"chkSubhireItem"_s)->setChecked(false);
    // No tax is chosen, and the box is no longer ticked, so the purchase check does not get in the
    // way. The user is asked about the missing 0% rate, and No must leave the table empty.
    win.list(u"cboTaxCode"_s)->setCurrentIndex(-1);
    test::prompts()
        .expectMsgBox(u"Please note that you have not selected a specific 0% Sales Tax Rate, and that an incorrect tax "
                      "rate might automatically be selected for this Item. Are you sure you want to continue?"_s)
        .answer(ui::vbNo);
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item"_s), 0);
    XeroInterface() = false;
}


TEST_F(AddItemWindow, OnSiteMaintenanceIsStoredAsTheBoxsInverse)
{
    Parameters()->setOnSiteMaintenance(true);
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type, OnHireMaintenance) "
        "VALUES ('01002001', 1, 2, 'Serial', True)"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"01002001"_s);
    Window win(stored);
    auto* box = win.w.findChild<QCheckBox*>(u"chkOnHireMaintenance"_s);
    // The stored True shows as an unticked box. Ticking it changes the caption at once, and Accept
    // then stores False.
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), u"On-Site Maintenance in Progress"_s);
    box->setChecked(true);
    EXPECT_EQ(box->text(), u"No Current On-Site Maintenance"_s);
    win.w.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE Code = '01002001' AND OnHireMaintenance = False"_s), 1);
}


TEST_F(AddItemWindow, ChoosingASubCategoryTakesItsPricesTaxAndDescription)
{
    // The prices include tax: 230 / 1.15 = 200.00 for Price and 1150 / 1.15 = 1000.00 for
    // PricePerWeek, which are the exclusive figures expected below.
    sql(u"UPDATE ItemSubCategory SET Price = 230, PricePerWeek = 1150, TaxCode = 1 WHERE ItemSubCategoryCode = 2"_s);
    Window win;
    win.box(u"txtItemCategoryCode"_s)->setText(u"1"_s);
    win.box(u"txtMake"_s)->setText(u"Acme"_s);
    win.box(u"txtPlantNumber"_s)->setText(u"P12"_s);
    QString caption;
    // Reads the title while the selection window is open, then picks the first row as a user
    // would.
    modalHook<frmSelect>() = [&](frmSelect& select) {
        caption = select.windowTitle();
        select.grid()->grid()->setSelectedRow(1);
        select.btnSelect_Click();
    };
    win.w.SelectItemSubCategory();
    modalHook<frmSelect>() = nullptr;
    EXPECT_EQ(caption, u"Item Category Lifting"_s);
    EXPECT_EQ(win.box(u"txtItemSubCategoryCode"_s)->text(), u"2"_s);
    // Put together from the sub-category chosen and the make and plant number typed before, which
    // is why those are filled in first.
    EXPECT_EQ(win.box(u"txtDescription"_s)->text(), u"Trailer, Acme, P12"_s);
    EXPECT_EQ(win.box(u"txtPriceExcl"_s)->text(), u"200.00"_s);
    EXPECT_EQ(win.box(u"txtPriceExclPound"_s)->text(), u"1000.00"_s);
    EXPECT_EQ(win.box(u"txtInclPerson"_s)->text(), u"0"_s);

    // A category without sub-categories says so and changes nothing.
    win.box(u"txtItemCategoryCode"_s)->setText(u"7"_s);
    test::prompts().expectMsgBox(u"No Item Sub-Categories available for selection."_s);
    win.w.SelectItemSubCategory();
    EXPECT_EQ(win.box(u"txtItemSubCategoryCode"_s)->text(), u"2"_s);
}

} // namespace

TEST(ItemWindowRules, DescriptionLeavesOutEmptyParts)
{
    const struct {
        const char *subCategory, *make, *plant, *expected;
    } cases[] = {
        {"Trailer", "Acme", "P12", "Trailer, Acme, P12"},
        {"", "", "", ""},
        {"", "", "PN0", "PN0"},
        {" Trailer ", "", "P12", "Trailer, P12"},
    };
    // Parts are trimmed and joined by a comma, and an empty part leaves no separator behind: "
    // Trailer ", "" and "P12" give "Trailer, P12".
    for (const auto& c : cases)
        EXPECT_EQ(ItemDescriptionFrom(QString::fromUtf8(c.subCategory), QString::fromUtf8(c.make),
                                      QString::fromUtf8(c.plant)),
                  QString::fromUtf8(c.expected))
            << c.subCategory << "|" << c.make << "|" << c.plant;
}

TEST_F(AddItemWindow, ATypedCodeIsKeptAndAStoredDescriptionShown)
{
    Window win;
    EXPECT_EQ(win.box(u"txtDescription"_s)->text(), QString());
    EXPECT_FALSE(win.box(u"txtCode"_s)->isReadOnly());
    win.fillNew();
    // A typed code is used as it stands; the next free one is worked out only when the box is
    // empty.
    win.box(u"txtCode"_s)->setText(u"TRL1"_s);
    win.w.btnAccept_Click();
    ASSERT_TRUE(win.w.Item());
    EXPECT_EQ(win.w.Item()->Code(), u"TRL1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE Code = 'TRL1'"_s), 1);

    // Opened for editing: the stored description, the plant number in its own box.
    sql(u"UPDATE Item SET Description = 'Box trailer, two axles' WHERE Code = 'TRL1'"_s);
    auto stored = std::make_shared<clsItem>();
    stored->LoadFromId(u"TRL1"_s);
    Window again(stored);
    // The stored text is shown as it is and not composed again from sub-category, make and plant
    // number.
    EXPECT_EQ(again.box(u"txtDescription"_s)->text(), u"Box trailer, two axles"_s);
    EXPECT_EQ(again.box(u"txtPlantNumber"_s)->text(), u"P12"_s);
    EXPECT_EQ(again.box(u"txtSerial"_s)->text(), QString());
    // Once stored, the code can no longer be edited, whereas for the new item above it could.
    EXPECT_TRUE(again.box(u"txtCode"_s)->isReadOnly());
}
