/*
 * Tests the window that sets charge prices per customer, customer category or special, along with
 * the tax arithmetic behind its rows. A test picks an owner on a tab, adds charges, and may type
 * into one amount cell, from which the other two are worked out. Entries stay in memory across
 * tabs until Accept writes them, and a failed or refused Accept keeps the window open. Lists and
 * the customer browser are answered by global hooks, and messages by prompts scripted before the
 * click. Typing into cells needs the window to be shown first.
 */
#include "items/windows/frmSetupRatePriceMatrices.h"

#include "controls/ModalHook.h"
#include "controls/TabbedDialog.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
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

// Lets the expected amounts be written as plain numbers yet compared as Currency.
Currency money(double v) { return Currency::fromDouble(v); }

class RatePriceMatricesTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"Rates", "CustomerRatePrices", "CustomerCategoryRatePrices", "SpecialRatePrices",
                                  "Specials", "SpecialScheduleItems"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // Every tax type starts at 0 %, then 1 gets 15 % and 2 gets 14 %. Two different rates show
        // whether a row uses the tax code of its own charge.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, QString::number(i)};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        TaxTypes()[2] = {u"2"_s, u"VAT14"_s, u"14"_s, u"2"_s};
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        XeroInterface() = false;
        EvolutionInterface() = false;
        // Prices include tax: DEL is 100 plus 15, and COL is 43.86 plus 6.14 when rounded. FREE
        // has a tax code but tax switched off, so its 20 must stay whole.
        rate(u"DEL"_s, u"Delivery"_s, 115, 1, true);
        rate(u"COL"_s, u"Collection"_s, 50, 2, true);
        rate(u"FREE"_s, u"Untaxed"_s, 20, 1, false);
    }
    void TearDown() override
    {
        // These hooks are global and would otherwise answer for the next test.
        modalHook<frmSelectAgent>() = nullptr;
        mainWindowTargets().showCustomerBrowser = nullptr;
    }
    static void rate(const QString& code, const QString& description, double price, int taxCode, bool tax)
    {
        // Each arg call fills the lowest markers still open, so the calls have to follow the order
        // of the columns.
        sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, Item, Blocked) VALUES ('%1', '%2', %3, "
            u"%4, %5, False, False)"_s.arg(code, description)
                .arg(price)
                .arg(taxCode)
                .arg(tax ? u"True"_s : u"False"_s));
    }
    // The pick list answering with one row.
    static void pick(const QString& code, const QString& description = QString())
    {
        // The answer stays in force until the next pick, so a second Add without a new pick
        // chooses the same charge again.
        modalHook<frmSelectAgent>() = [code, description](frmSelectAgent& list) {
            list.Code = code;
            list.Description = description;
        };
    }
    static void browserAnswers(const QString& number, const QString& name, bool inactive)
    {
        // Takes the place of the customer browser and fills in its result fields. The values are
        // copied because the hook runs later than this call.
        mainWindowTargets().showCustomerBrowser = [=](frmCustomersKestra& b) {
            b.Number = number;
            b.Description = name;
            b.IsInactive = inactive;
        };
    }
    // Joins the five cells of each row: code, description, price without tax, tax, and price with
    // tax. The heading row is left out.
    static QStringList gridRows(const ctlFlexGrid& g)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << g.TextMatrix(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
    // Clicks the cell open and types the text into its editor, as the user does.
    static void typeInto(frmSetupRatePriceMatrices& w, int row, int col, const QString& text)
    {
        // This helper does not show the window, so the caller must have shown it already.
        QTableView* view = w.fgPriceMatrix->flexGrid();
        // Takes off the fixed heading rows, because the model counts data rows alone: grid row 2
        // is model row 1 with one heading.
        const QPoint at = view->visualRect(view->model()->index(row - w.fgPriceMatrix->FixedRows(), col)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QLineEdit* box = w.fgPriceMatrix->txtCell();
        // A failed ASSERT returns from this helper but not from the calling test. It also requires
        // the helper to return void.
        ASSERT_TRUE(box->isVisible());
        box->clear();
        // The cell is left open, so a test can look at the amounts during typing and then call
        // CellValidate itself.
        QTest::keyClicks(box, text);
    }
    // The key is the owner's column. It appears twice in the statement, and one arg value fills
    // both places. A row comes back as owner:charge:excl:incl.
    static QStringList stored(const QString& table, const QString& key)
    {
        return rows(u"SELECT %1, RateCode, ExclUnitPrice, InclUnitPrice FROM %2 ORDER BY %1, RateCode"_s.arg(key, table));
    }
};

TEST(MatrixRowAmounts, OneAmountTypedGivesTheOthers)
{
    // One amount goes in, on the side that fromExcl tells, and all three must come out.
    struct Case {
        const char* name;
        bool fromExcl;
        double typed;
        bool tax;
        double percentage;
        double excl, vat, incl;
    };
    // At 14 % an inclusive 100 gives 100 / 1.14 = 87.7193, and the remaining 12.2807 is tax, so
    // the two add up to 100 again. With tax off the 15 % is ignored and both prices are equal.
    const Case cases[] = {
        {"excl at 15 %", true, 100, true, 15, 100, 15, 115},
        {"incl at 14 %", false, 100, true, 14, 87.7193, 12.2807, 100},
        {"incl at 15 %", false, 115, true, 15, 100, 15, 115},
        {"no tax from excl", true, 100, false, 15, 100, 0, 100},
        {"no tax from incl", false, 100, false, 15, 100, 0, 100},
    };
    for (const Case& c : cases) {
        const MatrixRowAmounts a = c.fromExcl ? AmountsFromExcl(money(c.typed), c.tax, c.percentage)
                                              : AmountsFromIncl(money(c.typed), c.tax, c.percentage);
        // The case name is added to the message so that a failure in the loop can be traced to its
        // row.
        EXPECT_EQ(a.Excl, money(c.excl)) << c.name;
        EXPECT_EQ(a.Tax, money(c.vat)) << c.name;
        EXPECT_EQ(a.Incl, money(c.incl)) << c.name;
    }
}

TEST_F(RatePriceMatricesTest, OpensOnTheCustomerTabWithNothingToDo)
{
    frmSetupRatePriceMatrices w;
    EXPECT_EQ(w.windowTitle(), u"Setup "_s + Captions()->RateCaption() + u" Prices"_s);
    EXPECT_EQ(w.ssTab1->Tab(), 0);
    // One row means just the headings, whose texts come from the caption set for charges.
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 1);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(0, 0), Captions()->RateCaption() + u" Code"_s);
    for (QPushButton* b : {w.btnAdd, w.btnRemove, w.btnSort})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.ssTab1->TabEnabled(1));
    // Switched on before the second window is built, which must then open with the category tab
    // disabled.
    XeroInterface() = true;
    frmSetupRatePriceMatrices xero;
    EXPECT_FALSE(xero.ssTab1->TabEnabled(1));
}

TEST_F(RatePriceMatricesTest, CustomerPricesAddedEditedAndAcceptedAsShown)
{
    // A price already stored for C1 is to appear as soon as the customer is chosen.
    sql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) "
        u"VALUES ('C1', 'COL', 40, 45.6)"_s);
    frmSetupRatePriceMatrices w;
    // Needed for typeInto, which clicks at the position of a cell on the screen.
    w.show();
    QApplication::processEvents();

    // An inactive customer is refused; the owner stays unchosen.
    browserAnswers(u"OLD"_s, u"Gone"_s, true);
    test::prompts()
        .expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s)
        .withTitle(u"Roomstack"_s);
    w.btnSelectCustomer_Click();
    EXPECT_TRUE(w.txtCustomerCode->text().isEmpty());
    EXPECT_FALSE(w.btnAdd->isEnabled());

    browserAnswers(u"C1"_s, u"Acme"_s, false);
    w.btnSelectCustomer_Click();
    EXPECT_EQ(w.lblCustomerDesc->text(), u"Acme"_s);
    EXPECT_TRUE(w.btnAdd->isEnabled());
    // COL has tax code 2, so 14 % of 40 gives 5.60.
    EXPECT_EQ(gridRows(*w.fgPriceMatrix), QStringList{u"COL|Collection|40.00|5.60|45.60"_s});

    // A new entry starts at the charge's own price.
    pick(u"DEL"_s, u"Delivery"_s);
    w.btnAdd_Click();
    // DEL costs 115 with tax at 15 %, which gives 100.00 and 15.00.
    EXPECT_EQ(gridRows(*w.fgPriceMatrix),
              (QStringList{u"COL|Collection|40.00|5.60|45.60"_s, u"DEL|Delivery|100.00|15.00|115.00"_s}));
    EXPECT_EQ(w.fgPriceMatrix->SelectedRow(), 2);
    // Listed already: its row is selected, nothing added.
    w.fgPriceMatrix->setSelectedRow(1);
    // Row 1 was selected just before, so ending on row 2 shows that Add moved the selection to the
    // existing entry.
    w.btnAdd_Click();
    EXPECT_EQ(w.fgPriceMatrix->SelectedRow(), 2);
    EXPECT_EQ(w.PriceMatrices().CustomerRatePrices().Count(), 2);

    // 100 typed in Excl at 15 %; 100 typed in Incl at 14 %.
    typeInto(w, 2, 2, u"100"_s);
    // The tax and the inclusive price follow while the editor is still open, before the cell is
    // validated.
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(2, 3), u"15.00"_s);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(2, 4), u"115.00"_s);
    bool cancel = false;
    w.fgPriceMatrix_CellValidate(cancel);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(2, 2), u"100.00"_s);
    typeInto(w, 1, 4, u"100"_s);
    // The cell being typed in keeps the raw text, without decimals added, while the other amounts
    // are already shown to two places.
    EXPECT_EQ(w.fgPriceMatrix->txtCell()->text(), u"100"_s);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 4), u"100"_s);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 2), u"87.72"_s);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 3), u"12.28"_s);
    w.fgPriceMatrix_CellValidate(cancel);
    // Not a number: the other cells stay, and leaving the cell is refused until it is one.
    typeInto(w, 1, 4, u"x"_s);
    EXPECT_EQ(w.fgPriceMatrix->TextMatrix(1, 2), u"87.72"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
    // The handler sets the flag through its reference argument, and true means the cell may not be
    // left.
    w.fgPriceMatrix_CellValidate(cancel);
    EXPECT_TRUE(cancel);
    w.fgPriceMatrix->txtCell()->setText(u"100"_s);
    w.fgPriceMatrix_CellValidate(cancel);
    // The flag was still true from the refusal, so the handler has to set it back itself.
    EXPECT_FALSE(cancel);

    w.btnAccept_Click();
    EXPECT_FALSE(w.isVisible());
    // The edited COL row is stored with the amount as displayed, 87.72 and not 87.7193. The
    // special's COL row in the next test is added without editing and keeps four decimals,
    // 43.8596.
    EXPECT_EQ(stored(u"CustomerRatePrices"_s, u"CustomerCode"_s),
              (QStringList{u"C1:COL:87.72:100"_s, u"C1:DEL:100:115"_s}));
}

TEST_F(RatePriceMatricesTest, CategoryAndSpecialOwnersAndWhatIsRefused)
{
    sql(u"INSERT INTO Specials (Description) VALUES ('Winter')"_s);
    // The database assigns the Id, so it is read back; the table was emptied in SetUp and holds
    // this one special.
    const QString special = value(u"SELECT MAX(Id) FROM Specials"_s).toString();
    frmSetupRatePriceMatrices w;
    w.ssTab1->setTab(1);
    // "No category" is refused; a picked category shows as "00".
    pick(u"00"_s, u"No category"_s);
    test::prompts().expectMsgBox(u"Prices Can Not Be Updated to - No Category."_s).withTitle(u"Quellbay"_s);
    w.btnSelectCustomerCategory_Click();
    // The refused choice must not become the owner, so Add stays disabled as well.
    EXPECT_TRUE(w.CategoryCode().isEmpty());
    EXPECT_FALSE(w.btnAdd->isEnabled());
    pick(u"3"_s, u"Trade"_s);
    w.btnSelectCustomerCategory_Click();
    // Shown in two digits, but stored as plain 3, as the last checks of this test show.
    EXPECT_EQ(w.txtCustomerCategoryCode->text(), u"03"_s);
    // No description is passed here, yet the grid shows "Untaxed", so the text comes from the
    // charge and not from the pick list.
    pick(u"FREE"_s);
    w.btnAdd_Click();
    EXPECT_TRUE(w.btnSort->isEnabled());
    EXPECT_EQ(gridRows(*w.fgPriceMatrix), QStringList{u"FREE|Untaxed|20.00|0.00|20.00"_s});

    w.ssTab1->setTab(2);
    // Each tab has its own entries. The special tab has none yet, so there is nothing to sort.
    EXPECT_FALSE(w.btnSort->isEnabled());
    EXPECT_FALSE(w.btnAdd->isEnabled()) << "no special chosen yet";
    pick(special, u"Winter"_s);
    w.btnSelectSpecial_Click();
    pick(u"DEL"_s);
    w.btnAdd_Click();
    pick(u"COL"_s);
    w.btnAdd_Click();
    // Remove asks; No keeps the row, Yes removes it.
    w.fgPriceMatrix->setSelectedRow(1);
    // Row 1 is DEL. After No, the headings and both charges remain, which makes three rows.
    test::prompts().expectMsgBox(u"Are you sure you want to remove the selected price ?"_s).answer(ui::vbNo);
    w.btnRemove_Click();
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 3);
    test::prompts().expectMsgBox(u"Are you sure you want to remove the selected price ?"_s).answer(ui::vbYes);
    w.btnRemove_Click();
    // DEL is gone and COL is left: 50 / 1.14 = 43.86 rounded, with 6.14 of tax.
    EXPECT_EQ(gridRows(*w.fgPriceMatrix), QStringList{u"COL|Collection|43.86|6.14|50.00"_s});
    w.btnRemove_Click();   // nothing selected: nothing asked

    // Back and forth: the grids are rebuilt from the set in memory.
    w.ssTab1->setTab(1);
    // The headings and one entry, on this tab and on the special tab alike.
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 2);
    w.ssTab1->setTab(2);
    EXPECT_EQ(w.fgPriceMatrix->Rows(), 2);

    // On a linked database Add, Remove and Accept are refused and the window stays open.
    Parameters()->setSyncSlave(true);
    // One message for each of the three handlers called below, which refuse before doing any work.
    for (int i = 0; i < 3; ++i)
        test::prompts().expectMsgBox(u"Central Database Sync: Access Only At Master Database."_s).withTitle(u"Quellbay"_s);
    w.show();
    w.btnAdd_Click();
    w.btnRemove_Click();
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    // Cleared on the same object while the window is open, so the handlers look at the setting
    // when clicked.
    Parameters()->setSyncSlave(false);
    w.btnAccept_Click();
    // One Accept writes the entries of both tabs, although the special tab is the one in front.
    EXPECT_EQ(stored(u"CustomerCategoryRatePrices"_s, u"CustomerCategory"_s), QStringList{u"3:FREE:20:20"_s});
    EXPECT_EQ(stored(u"SpecialRatePrices"_s, u"SpecialId"_s), QStringList{special + u":COL:43.8596:50"_s});
}

TEST_F(RatePriceMatricesTest, AcceptOnTheMasterFlagsTheThreeKinds)
{
    // The branch list, the SyncManage row and the current user must agree on branch 101, so that
    // there is a row to flag. The branch table is loaded after the insert for the same reason.
    sql(u"DELETE FROM Branch"_s);
    sql(u"INSERT INTO Branch (Colour, City, Country) VALUES (101, 'Dock', 'Harbour')"_s);
    const QString branch = u"101"_s;   // as the branch table gives the branch its id
    sql(u"DELETE FROM SyncManage"_s);
    sql(u"INSERT INTO SyncManage (BranchId, CustomerRP, CustomerCRP, SpecialRP) VALUES ("_s + branch +
        u", False, False, False)"_s);
    LoadBranchTable();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->setBranchID(branch.toInt());
    // Marks this database as the master before Accept, where the flags are written.
    Parameters()->setSyncMaster(true);
    frmSetupRatePriceMatrices w;
    w.btnAccept_Click();   // nothing changed: flagged all the same
    // All three flags turn from False to True, though no price of any kind was entered.
    EXPECT_EQ(rows(u"SELECT CustomerRP, CustomerCRP, SpecialRP FROM SyncManage"_s), QStringList{u"True:True:True"_s});
}

TEST_F(RatePriceMatricesTest, CancelWritesNothing)
{
    frmSetupRatePriceMatrices w;
    browserAnswers(u"C1"_s, u"Acme"_s, false);
    w.btnSelectCustomer_Click();
    pick(u"DEL"_s);
    w.btnAdd_Click();
    w.btnCancel_Click();
    // The entry existed in memory, but Cancel closes without bringing it to the table.
    EXPECT_EQ(count(u"CustomerRatePrices"_s), 0);
}

TEST_F(RatePriceMatricesTest, AFailedAcceptKeepsTheWindowAndItsChanges)
{
    frmSetupRatePriceMatrices w;
    browserAnswers(u"C1"_s, u"Acme"_s, false);
    w.btnSelectCustomer_Click();
    pick(u"DEL"_s);
    w.btnAdd_Click();
    w.show();
    // The trigger makes every insert into the customer prices fail, which forces an error in the
    // middle of Accept.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse BEFORE INSERT ON CustomerRatePrices BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // Compared in part, because the text of the database error follows.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: Error"_s));
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    // With the trigger gone, the same window is accepted again without adding anything. The single
    // row shows that the entry was kept after the failure and written once.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    w.btnAccept_Click();
    EXPECT_EQ(count(u"CustomerRatePrices"_s), 1);
}

TEST_F(RatePriceMatricesTest, WindowFirstShowsWhole)
{
    frmSetupRatePriceMatrices w;
    // The owner, its description and one row are filled in first, so that the size is checked with
    // text in place.
    browserAnswers(u"C1"_s, u"Acme Construction"_s, false);
    w.btnSelectCustomer_Click();
    pick(u"DEL"_s);
    w.btnAdd_Click();
    test::checkFirstSize(w, u"frmSetupRatePriceMatrices"_s);
}

} // namespace
