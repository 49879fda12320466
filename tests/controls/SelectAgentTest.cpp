/*
 * Drives the selection window against a fresh company database. Assigning ItemType is what loads
 * the caption, columns and rows, so a test first writes its table rows, sets the global settings
 * and fills the window's filter fields, and only then assigns the kind. The result is read from
 * the list view or, after accepting, from fields such as Code and Description. Connection,
 * business type, tax types and the accounting package switches are globals shared with the window,
 * and fakes handed to the ledger link's factory stand in for the outside services.
 */
#include "controls/ListView.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsXeroSettings.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modStartUp.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "controls/TextBox.h"
#include "controls/ModalHook.h"
#include "controls/frmInput.h"
#include "controls/frmSelectAgent.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/ui/widgets/VbColour.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Gives each test an open company database with the listed tables emptied, together with helpers
// that read the list as plain text, so that whole lists can be compared in one expectation.
class SelectAgentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the deletes at the end of SetUp run through it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Business type 2 shows tariff prices without a time unit and fills the price per person;
        // the tariff test changes it for its other cases.
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // Every tax type is blanked to a zero rate before two are filled, so a charge with tax
        // code 0 bears no tax. Code 1 is 15 percent and code 2 is 14 percent in the amounts
        // expected below.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        TaxTypes()[2] = {u"2"_s, u"Old VAT"_s, u"14"_s, u"2"_s};
        // The tests compare complete lists, so a single row already present in the database would
        // break them.
        for (const char* table : {"Rates", "ItemCategory", "Warehouse", "Item", "Categories", "KitItemHeader",
                                  "KitItemLines", "Bookings", "Agents", "Areas", "Branch", "ServiceAgent",
                                  "MenuCategories", "SupplierMaster", "TransactionHeader", "TransactionShift",
                                  "Groups", "RecoveryContracts", "Specials", "SpecialScheduleItems", "Users",
                                  "CustomerMaster", "SupplierItemPrices", "CashbookEntryType", "Contracts",
                                  "CustomerCategories"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }

    // The values are SQL literals in the order of the named columns, quoted by the caller. For
    // example 'VAT', 'Taxed', 115, True, 1, 0, False, False is a charge of 115 with tax included,
    // under tax code 1, without a supplier tax code, neither blocked nor an item.
    static void addCharge(const QString& values)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, SuppTaxCode, Blocked, "
                          u"Item) VALUES ("_s +
                          values + u")"_s);
    }

    static QStringList headers(const frmSelectAgent& list)
    {
        QStringList out;
        // Column headers count from 1, unlike the cells of a row, which count from 0.
        for (int c = 1; c <= list.lvAgents->ColumnHeaderCount(); ++c)
            out << list.lvAgents->ColumnHeaderText(c);
        return out;
    }

    // Each row as its cells joined with '|'.
    static QStringList rows(const frmSelectAgent& list)
    {
        QStringList out;
        // Rows count from 1, but text() is Qt's own call and takes columns from 0.
        for (int r = 1; r <= list.lvAgents->ListItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list.lvAgents->ColumnHeaderCount(); ++c)
                cells << list.lvAgents->ListItems(r)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }

    // Selects a row, counted from 1, without a click, so no double-click or accept is set off.
    static void choose(frmSelectAgent& list, int row) { list.lvAgents->setSelectedItem(list.lvAgents->ListItems(row)); }
};

// Each case sets the package switch before the kind, since loading happens in the assignment. The
// blocked charge and the item charge must be missing from all three charge kinds.
TEST_F(SelectAgentTest, EachKindHasItsCaptionColumnsAndRows)
{
    // Tax is not allowed on this charge, so its tax code 1 has no effect and 250 stays 250.00
    // without tax.
    addCharge(u"'SVC', 'Service', 250, False, 1, 0, False, False"_s);
    // The price includes tax: 115 / 1.15 gives 100.00 and leaves 15.00 as tax.
    addCharge(u"'VAT', 'Taxed', 115, True, 1, 0, False, False"_s);
    addCharge(u"'OLD', 'Blocked', 10, False, 0, 0, True, False"_s);
    addCharge(u"'HIRE', 'Hire item', 10, False, 0, 0, False, True"_s);
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (7, 'Tents')"_s);
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (3, 'Chairs')"_s);
    // The spaces around the description are there to show that this kind trims it.
    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('MAIN', ' Main store ')"_s);

    const QStringList chargeColumns{u"Code"_s, u"Description"_s, u"Excl"_s, u"Tax"_s, u"Incl"_s};
    const QString svc = u"SVC|Service|250.00|0.00|250.00"_s;
    const QString vat = u"VAT|Taxed|100.00|15.00|115.00"_s;
    struct Case {
        QString kind;
        bool evolution;
        QString caption;
        QStringList columns;
        QStringList rows;
    };
    const Case cases[] = {
        {u"Rate"_s, false, u"Select Charge"_s, chargeColumns, {svc, vat}},
        {u"RateTax"_s, false, u"Select Charge"_s, chargeColumns, {vat}},
        {u"RateNoTax"_s, false, u"Select Charge"_s, chargeColumns, {svc}},
        {u"List Item Category"_s, false, u"Select Item Category"_s, {u"Code"_s, u"Description"_s},
         {u"3|Chairs"_s, u"7|Tents"_s}},
        {u"MultiStore"_s, false, u"Select Multi-Store"_s, {u"Code"_s, u"Description"_s}, {u"MAIN|Main store"_s}},
        {u"MultiStore"_s, true, u"Select Warehouse"_s, {u"Code"_s, u"Description"_s}, {u"MAIN|Main store"_s}},
        // The one kind that loads nothing: no columns, no rows, no error.
        {u"List Item Sub Category"_s, false, u"Select Agent"_s, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // The switch changes the store list's caption from multi-store to warehouse, while its
        // columns and rows stay the same.
        EvolutionInterface() = c.evolution;
        frmSelectAgent list;
        list.ItemType = c.kind;
        EXPECT_EQ(list.ItemType, c.kind);
        EXPECT_EQ(list.windowTitle(), c.caption);
        EXPECT_EQ(headers(list), c.columns);
        EXPECT_EQ(rows(list), c.rows);
        // The search box offers one entry for each column, and so none for the kind without
        // columns.
        EXPECT_EQ(list.cboSearchBy->count(), c.columns.size());
    }
}

// Splits a price that includes tax by the rate of the charge's own tax code. The supplier's tax
// code is used only when both Xero and UseRateSuppTaxCode are on, which the three cases separate.
TEST_F(SelectAgentTest, ChargeAmountsAreSplitByTheChargesTaxCode)
{
    // At 14 percent, 100 / 1.14 is 87.72 and the tax is the remaining 12.28.
    addCharge(u"'A', 'Old rate', 100, True, 2, 2, False, False"_s);
    // A Null price counts as zero in all three amounts and must not stop the load.
    addCharge(u"'B', 'No price', Null, True, 1, 1, False, False"_s);
    // The own tax code is 0 and the supplier's is 1, so this row alone shows which code was used:
    // 115.00 without tax, or 100.00 plus 15.00.
    addCharge(u"'C', 'Supplier tax', 115, True, 0, 1, False, False"_s);
    struct Case {
        bool xero;
        bool supplierTax;
        QString priceOfC;
    };
    for (const Case& c : {Case{false, true, u"C|Supplier tax|115.00|0.00|115.00"_s},
                          Case{true, false, u"C|Supplier tax|115.00|0.00|115.00"_s},
                          Case{true, true, u"C|Supplier tax|100.00|15.00|115.00"_s}}) {
        XeroInterface() = c.xero;
        frmSelectAgent list;
        // The flag has to be set before the kind, because the amounts are worked out while the
        // rows are loaded.
        list.UseRateSuppTaxCode = c.supplierTax;
        list.ItemType = u"Rate"_s;
        EXPECT_EQ(rows(list), (QStringList{u"A|Old rate|87.72|12.28|100.00"_s, u"B|No price|0.00|0.00|0.00"_s,
                                           c.priceOfC}));
    }
}

// The column widths are shares of the window width for the kind. At 8350 twips the code column
// takes 10 percent, 835, the description 44 percent, 3674, and the last amount 14 percent, 1169.
TEST_F(SelectAgentTest, WidthsFollowTheWindowWidthOfTheKind)
{
    frmSelectAgent list;
    EXPECT_DOUBLE_EQ(list.ListWidth(), 4845);
    list.ItemType = u"Rate"_s;
    EXPECT_DOUBLE_EQ(list.ListWidth(), 8350);
    // The list keeps its widths in whole pixels, 15 twips each.
    EXPECT_NEAR(list.lvAgents->ColumnHeaderWidth(1), 835, 15);
    EXPECT_NEAR(list.lvAgents->ColumnHeaderWidth(2), 3674, 15);
    EXPECT_NEAR(list.lvAgents->ColumnHeaderWidth(5), 1169, 15);
    // A second kind on the same window shows only its own columns.
    list.ItemType = u"MultiStore"_s;
    EXPECT_EQ(headers(list), (QStringList{u"Code"_s, u"Description"_s}));
    // This kind is 6350 twips wide and gives the code 30 percent, 1905.
    EXPECT_NEAR(list.lvAgents->ColumnHeaderWidth(1), 1905, 15);
    EXPECT_NEAR(list.lvAgents->ColumnHeaderWidth(2), 4113, 15);  // 65 % of 6350 is 4127.5, to even, less 15
    // The buttons must stand to the right of the list after its width has changed, both at the
    // same left edge.
    EXPECT_GT(list.btnAccept->x(), list.lvAgents->x() + list.lvAgents->width());
    EXPECT_EQ(list.btnCancel->x(), list.btnAccept->x());
}

// The query orders by description, so code 2, Apple, comes before code 1, Zebra. Sorting in the
// list view must stay off, or ordering by code would turn the two round.
TEST_F(SelectAgentTest, ItemCategoriesOfferNoSearchAndKeepTheQueryOrder)
{
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (1, 'Zebra')"_s);
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (2, 'Apple')"_s);
    frmSelectAgent list;
    list.ItemType = u"List Item Category"_s;
    // The window is never shown here. isHidden still tells, because a child that was not hidden
    // itself answers false even when its window is not on screen.
    EXPECT_TRUE(list.frameSearch->isHidden());
    EXPECT_TRUE(list.FrameRadio->isHidden());
    EXPECT_FALSE(list.lvAgents->Sorted());
    EXPECT_EQ(rows(list), (QStringList{u"2|Apple"_s, u"1|Zebra"_s}));
}

// The search compares leading characters without regard to case and picks the row sharing the most
// of them. The steps run on one window and in this order, since a text that agrees with no row
// leaves the earlier choice standing.
TEST_F(SelectAgentTest, SearchChoosesTheRowAgreeingInMostCharactersOfTheSearchedColumn)
{
    addCharge(u"'SMALL', 'Tent', 1, False, 0, 0, False, False"_s);
    addCharge(u"'SMITH', 'Awning', 1, False, 0, 0, False, False"_s);
    addCharge(u"'BOX', 'Smoke', 1, False, 0, 0, False, False"_s);
    frmSelectAgent list;
    list.ItemType = u"Rate"_s;
    struct Step {
        QString typed;
        QString chosen;
    };
    // In order of code the rows are BOX, SMALL, SMITH. For sm both SMALL and SMITH agree in two
    // characters and the first wins; SMI agrees with SMITH in three; SMITHS is longer than the
    // code and still finds it. X occurs in BOX but not at its start, so SMITH stays, as it does
    // for an empty text.
    for (const Step& s : {Step{u"sm"_s, u"SMALL"_s}, Step{u"SMI"_s, u"SMITH"_s}, Step{u"SMITHS"_s, u"SMITH"_s},
                          Step{u"X"_s, u"SMITH"_s}, Step{QString(), u"SMITH"_s}}) {
        SCOPED_TRACE(s.typed.toStdString());
        list.txtSearch->setText(s.typed);
        ASSERT_NE(list.SelectedItem(), nullptr);
        EXPECT_EQ(list.SelectedItem()->Text(), s.chosen);
    }

    // Searching the description column sorts by it and matches there.
    list.cboSearchBy->setCurrentIndex(1);
    // The handler is called directly so that the new search column takes effect as it would on a
    // user's choice; index 1 is the description.
    list.cboSearchBy_Click();
    EXPECT_EQ(list.lvAgents->SortKey(), 1);
    EXPECT_EQ(rows(list).first(), u"SMITH|Awning|1.00|0.00|1.00"_s);
    list.txtSearch->setText(u"smo"_s);
    // Smoke agrees with smo in three characters. Text() is the first column, so the row is known
    // by its code BOX.
    EXPECT_EQ(list.SelectedItem()->Text(), u"BOX"_s);
}

// Accepting copies the chosen row into the window's fields and sets the dialog result; cancelling
// empties the code and description and drops the selection, so a caller that looks only at Code
// sees that nothing was chosen.
TEST_F(SelectAgentTest, AcceptReturnsTheChosenRowAndCancelReturnsNothing)
{
    addCharge(u"'VAT', 'Taxed', 115, True, 1, 0, False, False"_s);
    frmSelectAgent list;
    list.ItemType = u"Rate"_s;
    // The message has its own fixed title, which differs from this kind's caption, Select Charge.
    test::prompts().expectMsgBox(u"You must select an agent"_s).withTitle(u"Select Agent"_s);
    list.btnAccept_Click();
    EXPECT_TRUE(list.Code.isEmpty());

    choose(list, 1);
    list.btnAccept_Click();
    EXPECT_EQ(list.Code, u"VAT"_s);
    EXPECT_EQ(list.Description, u"Taxed"_s);
    // The price handed back is the last column, the amount including tax, as the text shown in the
    // list.
    EXPECT_EQ(list.PriceItem, u"115.00"_s);
    EXPECT_EQ(list.result(), QDialog::Accepted);

    // The window still holds the accepted row at this point, so the checks below prove that
    // cancelling clears it.
    list.btnCancel_Click();
    EXPECT_TRUE(list.Code.isEmpty());
    EXPECT_TRUE(list.Description.isEmpty());
    EXPECT_EQ(list.SelectedItem(), nullptr);
    EXPECT_EQ(list.result(), QDialog::Rejected);

    // Other charge kinds leave the price alone; an empty list accepts nothing and asks nothing.
    frmSelectAgent untaxed;
    untaxed.ItemType = u"RateTax"_s;
    choose(untaxed, 1);
    untaxed.btnAccept_Click();
    EXPECT_EQ(untaxed.Code, u"VAT"_s);
    EXPECT_TRUE(untaxed.PriceItem.isEmpty());
    frmSelectAgent empty;
    // The only charge in the table is taxed, which leaves this kind with no rows. No message is
    // scripted, unlike for a full list with nothing chosen.
    empty.ItemType = u"RateNoTax"_s;
    empty.btnAccept_Click();
    EXPECT_TRUE(empty.Code.isEmpty());
}

// Closing the window must do the same as its cancel button. The first pass uses the close box and
// the second the Escape key.
TEST_F(SelectAgentTest, TheCloseBoxAndEscapeCancelAndTypedLettersAreUpperCase)
{
    addCharge(u"'VAT', 'Taxed', 115, True, 1, 0, False, False"_s);
    frmSelectAgent list;
    list.ItemType = u"Rate"_s;
    for (int way = 0; way < 2; ++way) {
        // The window is shown again in each pass because the pass before has hidden it.
        list.show();
        choose(list, 1);
        // The fields are filled by hand so that finding them empty afterwards means they were
        // cleared.
        list.Code = u"VAT"_s;
        list.Description = u"Taxed"_s;
        if (way == 0)
            list.close();
        else
            QTest::keyClick(&list, Qt::Key_Escape);
        EXPECT_TRUE(list.isHidden());
        EXPECT_TRUE(list.Code.isEmpty());
        EXPECT_TRUE(list.Description.isEmpty());
        EXPECT_EQ(list.SelectedItem(), nullptr);
    }
    EXPECT_EQ(list.lvAgents->ListItemCount(), 1);  // hidden, not unloaded

    list.txtSearch->typeKey('v');
    EXPECT_EQ(list.txtSearch->text(), u"V"_s);
    // The typed key alone must run the search: no handler is called here, and the row starting
    // with V is chosen.
    EXPECT_EQ(list.SelectedItem()->Text(), u"VAT"_s);
}

// The code handed back is trimmed, so a stored code with spaces around it, '  W2 ', reaches the
// caller as W2.
TEST_F(SelectAgentTest, AStoreCodeIsTrimmedAndTheShowRunsTheHook)
{
    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('  W2 ', 'Second')"_s);
    // ShowModal runs this function in place of a user's actions. It is held for the window type,
    // so it also serves the list that the input prompt opens further down.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
        list.lvAgents->setSelectedItem(list.lvAgents->ListItems(1));
        // A double-click on the list accepts the selected row, so the fields are filled without
        // the accept button.
        list.lvAgents_DblClick();
    };
    frmSelectAgent list;
    list.ItemType = u"MultiStore"_s;
    list.ShowModal();
    EXPECT_EQ(list.Code, u"W2"_s);
    EXPECT_EQ(list.Description, u"Second"_s);

    // The input prompt's store button puts the chosen store into its box; a cancelled list none.
    frmInput prompt;
    // The box starts with another code, which shows that the chosen store replaces the text and is
    // not added to it.
    prompt.txtMultiStoreCode->setText(u"001"_s);
    prompt.btnMultiStore_Click();
    EXPECT_EQ(prompt.txtMultiStoreCode->text(), u"W2"_s);
    // A hook that does nothing leaves the list without a choice, and the box must then keep W2 and
    // not become empty.
    modalHook<frmSelectAgent>() = [](frmSelectAgent&) {};
    prompt.btnMultiStore_Click();
    EXPECT_EQ(prompt.txtMultiStoreCode->text(), u"W2"_s);
}

TEST_F(SelectAgentTest, AnUnknownKindOrAStoreListUnderXeroIsAnInvalidValue)
{
    // Builds a new window for each kind and answers true only for an Error numbered 380, the
    // Visual Basic number for an invalid property value. No error and an Error of another number
    // both give false.
    auto failsWith380 = [](const QString& kind) {
        frmSelectAgent list;
        try {
            list.ItemType = kind;
        } catch (const Error& e) {
            return e.number() == 380;
        }
        return false;
    };
    EXPECT_TRUE(failsWith380(u"NoSuchKind"_s));
    EXPECT_TRUE(failsWith380(u"rate"_s));  // kinds compare with case
    XeroInterface() = true;
    EXPECT_TRUE(failsWith380(u"MultiStore"_s));
    // Charges do not depend on the package, so the same Xero setting that refuses the store list
    // lets them load.
    EXPECT_FALSE(failsWith380(u"Rate"_s));
}

// Each table holds a row that the kind must take and, where the kind filters, one it must leave
// out. The cases then state the whole list, so both a missing row and a surplus one fail.
TEST_F(SelectAgentTest, TheItemChargeAndCodeKindsHaveTheirCaptionColumnsAndRows)
{
    addCharge(u"'SVC', 'Service', 250, False, 1, 0, False, False"_s);
    // An item charge appears in RateIncItem beside the ordinary one.
    addCharge(u"'HIRE', 'Hire item', 10, False, 0, 0, False, True"_s);
    // The charge is blocked and still expected under MenuItems, so that kind goes by MenuItem and
    // not by Blocked.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, Blocked, Item, MenuItem) "
                      u"VALUES ('SOUP', 'Soup', 30, True, False, True)"_s);
    // The price list shows selling price less buying price as profit: 100 - 80 is 20.00, and a
    // Null buying price counts as zero, so 60 stays 60.00. The tariff kind reads the two buying
    // prices of the same rows instead.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, BuyingPrice1, BuyingPrice2, RentalPrice, "
                      u"SubhireCategory, RateSelected) VALUES ('SH', 'Sub-hired', 80, 5, 100, True, 2), "
                      u"('NB', 'No buying', Null, Null, 60, True, Null)"_s);
    // One item for each rule: plain, disposed, link code, not serial, and a code starting with
    // ZGR. ListItems and Item leave out the link code and ZGR1; ListItemsSerial takes the link
    // code but not the bulk item; Available Item drops only the disposed one; Properties takes all
    // five.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Disposed, IsLinkCode, Type) VALUES "
                      u"('A1', ' Tent ', False, False, 'Serial'), ('D1', 'Old', True, False, 'Serial'), "
                      u"('L1', 'Link', False, True, 'Serial'), ('N1', 'Bulk', False, False, 'Non-Serial'), "
                      u"('ZGR1', 'Crate', False, False, 'Serial')"_s);
    // The kits are inserted in reverse to show that the list orders them by code.
    ExecuteCompanySql(u"INSERT INTO KitItemHeader (Code, Description) VALUES ('K2', 'Second'), ('K1', 'First')"_s);
    // The code is trimmed to AG, and a Null description becomes an empty cell.
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES (' AG ', Null)"_s);
    ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('N', 'North')"_s);
    // A branch is known by its Colour number, and its description is joined from city and country.
    // A Null country leaves the separator standing, as in the expected Cape Town row.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Durban', 'South Africa'), "
                      u"(3, 'Cape Town', Null)"_s);
    // An agent that is not active must be left out.
    ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('S1', 'Fixit', True), "
                      u"('S2', 'Gone', False)"_s);
    // IsExtra divides this table between the two kinds: the menu categories take the False rows
    // and the extras the True one.
    ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('M2', 'Mains', False), "
                      u"('M1', 'Starters', False), ('X1', 'Sauces', True)"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUP', 'Supplies')"_s);

    const QStringList chargeColumns{u"Code"_s, u"Description"_s, u"Excl"_s, u"Tax"_s, u"Incl"_s};
    const QStringList codeColumns{u"Code"_s, u"Description"_s};
    struct Case {
        QString kind;
        QString caption;
        QStringList columns;
        QStringList rows;
    };
    const Case cases[] = {
        {u"RateIncItem"_s, u"Select Charge"_s, chargeColumns,
         {u"HIRE|Hire item|10.00|0.00|10.00"_s, u"SVC|Service|250.00|0.00|250.00"_s}},
        {u"MenuItems"_s, u"Select Charge"_s, chargeColumns, {u"SOUP|Soup|30.00|0.00|30.00"_s}},
        {u"Pricelist"_s, u"Select Price List"_s,
         {u"Code"_s, u"Description"_s, u"Buying Price"_s, u"Selling Price"_s, u"Profit"_s},
         {u"NB|No buying|0.00|60.00|60.00"_s, u"SH|Sub-hired|80.00|100.00|20.00"_s}},
        {u"ListItems"_s, u"Select Item"_s, codeColumns, {u"A1|Tent"_s, u"D1|Old"_s, u"N1|Bulk"_s}},
        {u"ListItemsSerial"_s, u"Select Item"_s, codeColumns, {u"A1|Tent"_s, u"D1|Old"_s, u"L1|Link"_s}},
        {u"Item"_s, u"Select Item"_s, codeColumns, {u"A1|Tent"_s, u"D1|Old"_s, u"N1|Bulk"_s}},
        {u"Available Item"_s, u"Available Items"_s, codeColumns,
         {u"A1| Tent "_s, u"L1|Link"_s, u"N1|Bulk"_s, u"ZGR1|Crate"_s}},
        {u"KitItems"_s, u"Select Kit Item"_s, codeColumns, {u"K1|First"_s, u"K2|Second"_s}},
        {u"Properties"_s, u"Select Item"_s, codeColumns,
         {u"A1| Tent "_s, u"D1|Old"_s, u"L1|Link"_s, u"N1|Bulk"_s, u"ZGR1|Crate"_s}},
        {u"Category"_s, u"Select Item Tariff"_s,
         {u"Code"_s, u"Description"_s, u"Price Per Item"_s, u"Price Per Person"_s},
         {u"NB|No buying|0.00|0.00"_s, u"SH|Sub-hired|80.00|5.00"_s}},
        {u"Agent"_s, u"Select Agent"_s, codeColumns, {u"AG|"_s}},
        {u"Supplier"_s, u"Select Supplier"_s, codeColumns, {u"SUP|Supplies"_s}},
        {u"Areas"_s, u"Select Area"_s, codeColumns, {u"N|North"_s}},
        {u"ListBranches"_s, u"Select Branch"_s, codeColumns, {u"255|Durban - South Africa"_s, u"3|Cape Town - "_s}},
        {u"ServiceAgent"_s, u"Select Service Agent"_s, {u"AgentCode"_s, u"AgentName"_s}, {u"S1|Fixit"_s}},
        {u"PosMenuCategories"_s, u"POS Menu Categories"_s, codeColumns, {u"M1|Starters"_s, u"M2|Mains"_s}},
        {u"PosExtraCategories"_s, u"POS Extra / Component Categories"_s, codeColumns, {u"X1|Sauces"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // A new window for each kind keeps columns and filters of the case before from showing
        // through.
        frmSelectAgent list;
        list.ItemType = c.kind;
        EXPECT_EQ(list.windowTitle(), c.caption);
        EXPECT_EQ(headers(list), c.columns);
        EXPECT_EQ(rows(list), c.rows);
    }

    // A disposed item is offered greyed, with its tooltip.
    frmSelectAgent items;
    items.ItemType = u"ListItems"_s;
    // Row 2 is the disposed item D1. The plain item in row 1 is compared as well, so a list that
    // is grey throughout would fail.
    EXPECT_EQ(items.lvAgents->ListItems(2)->foreground(0).color(), vbColourToQColor(kSelectAgentGrey));
    EXPECT_EQ(items.lvAgents->ListItems(2)->toolTip(1), u"Disposed"_s);
    EXPECT_NE(items.lvAgents->ListItems(1)->foreground(0).color(), vbColourToQColor(kSelectAgentGrey));
}

// RateSelected picks which buying price of a tariff is shown, and the business type decides how.
// The four tariffs select 2, 4, 7 and Null, so each case covers a known choice, a described one,
// one without a price and none.
TEST_F(SelectAgentTest, TariffPricesAreTakenByBusinessType)
{
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, BuyingPrice1, BuyingPrice2, BuyingPrice4, "
                      u"RateSelected, RateUDFDesc) VALUES ('T2', 'Two', 10, 12.5, 40, 2, Null), "
                      u"('T4', 'Four', 10, 12.5, 40, 4, 'Fortnight'), ('T7', 'Seven', 10, 12.5, 40, 7, Null), "
                      u"('TN', 'Null', 10, 12.5, 40, Null, Null)"_s);
    struct Case {
        std::int32_t businessType;
        QString kind;
        // In the order T2, T4, T7, TN.
        QStringList rateColumn;
        QString priceItem;  // of the first row
        QString pricePerson;
    };
    // For type 1, selection 2 is the second price per day, 4 is the fourth price with the row's
    // own unit Fortnight, 7 is blank, and Null falls back to the first price per hour. Type 4
    // picks the same prices but calls the units week and day. Type 2 shows the first price plainly
    // for every row, and type 8 shows nothing.
    const Case cases[] = {
        {1, u"Category"_s, {u"12.50/ Day"_s, u"40.00/ Fortnight"_s, QString(), u"10.00/ Hour"_s}, u"12.50/ Day"_s, {}},
        {4, u"Category"_s, {u"12.50/ Week"_s, u"40.00/ Fortnight"_s, QString(), u"10.00/ Day"_s}, {}, {}},
        {2, u"Category"_s, {u"10.00"_s, u"10.00"_s, u"10.00"_s, u"10.00"_s}, u"10.00"_s, u"12.50"_s},
        {1, u"SeasonCategory"_s, {u"10.00"_s, u"10.00"_s, u"10.00"_s, u"10.00"_s}, u"10.00"_s, {}},
        {8, u"Category"_s, {QString(), QString(), QString(), QString()}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.businessType);
        // The business type is read while the kind loads, so it is set before the window gets one.
        BusinessType() = c.businessType;
        frmSelectAgent list;
        list.ItemType = c.kind;
        QStringList rates;
        for (int r = 1; r <= list.lvAgents->ListItemCount(); ++r)
            rates << list.lvAgents->ListItems(r)->SubItems(2);
        EXPECT_EQ(rates, c.rateColumn);
        // Accepting row 1 checks what is handed back, which can differ from what is shown: type 4
        // displays a rate but returns an empty price, and only type 2 returns the price per
        // person, 12.50.
        choose(list, 1);
        list.btnAccept_Click();
        EXPECT_EQ(list.Code, u"T2"_s);
        EXPECT_EQ(list.PriceItem, c.priceItem);
        EXPECT_EQ(list.PricePerson, c.pricePerson);
    }
}

// The period asked for is 10 to 20 March. B is booked up to its first day and C from its last day,
// so they only touch it; the item ABC is booked from the 19th and really overlaps.
TEST_F(SelectAgentTest, AnItemIsFreeWhenItsBookingsOnlyTouchThePeriod)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Disposed) VALUES ('ABC', 'Tent', False), "
                      u"('B', 'Chair', False), ('C', 'Table', False), ('D', 'Gone', True)"_s);
    // The dates are written with month names, so the database cannot take the day for the month.
    auto book = [](int number, const QString& item, const QString& from, const QString& to, const QString& status) {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status) "
                          u"VALUES ("_s +
                          QString::number(number) + u", '"_s + item + u"', #"_s + from + u"#, #"_s + to + u"#, '"_s +
                          status + u"')"_s);
    };
    book(1, u"B"_s, u"1 March 2025"_s, u"10 March 2025"_s, u"B"_s);
    book(2, u"C"_s, u"20 March 2025"_s, u"25 March 2025"_s, u"B"_s);
    book(3, u"abc"_s, u"19 March 2025"_s, u"25 March 2025"_s, u"B"_s);  // another case, same item
    book(4, u"C"_s, u"12 March 2025"_s, u"14 March 2025"_s, u"C"_s);    // cancelled
    auto offered = [](int overlap) {
        // Overlap is global and read during loading. With 1, bookings may share a day with the
        // period and B and C are free; with 0 a shared day counts as taken and nothing is left.
        Overlap() = static_cast<std::int16_t>(overlap);
        frmSelectAgent list;
        // Both dates must be in place before the kind is assigned, because the bookings are
        // compared with them at that moment.
        list.dateStart = QDate(2025, 3, 10);
        list.dateEnd = QDate(2025, 3, 20);
        list.ItemType = u"Available Item"_s;
        QStringList codes;
        for (int r = 1; r <= list.lvAgents->ListItemCount(); ++r)
            codes << list.lvAgents->ListItems(r)->Text();
        return codes;
    };
    EXPECT_EQ(offered(1), (QStringList{u"B"_s, u"C"_s}));
    EXPECT_EQ(offered(0), QStringList());
}

// The eight documents differ from one another in one or two properties, so each kind's list shows
// which of them decide. Every document is for 100 with nothing received, and its number is D
// followed by the id.
TEST_F(SelectAgentTest, POSDocumentsAreTheCustomersOwnOutsideContracts)
{
    // The customer goes through SqlString because the code holds an apostrophe, which would
    // otherwise end the SQL text.
    auto document = [](int id, const QString& customer, int type, int payment, int group, int table, double outstanding,
                       double credited, int link) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, TransactionType, PaymentType, GroupNum, "
                          u"TableNum, InvoiceNum, PaymentDate, Price1, CreditNoteAmount, ReceivedTotal, Outstanding, "
                          u"LinkTrans) VALUES ("_s +
                          QString::number(id) + u", "_s + SqlString(customer) + u", "_s + QString::number(type) +
                          u", "_s + QString::number(payment) + u", "_s + QString::number(group) + u", "_s +
                          QString::number(table) + u", 'D"_s + QString::number(id) + u"', #5 March 2024#, 100, "_s +
                          QString::number(credited) + u", 0, "_s + QString::number(outstanding) + u", "_s +
                          QString::number(link) + u")"_s);
    };
    // The percent sign is a wildcard in a LIKE comparison. The code must be matched literally, or
    // document 8 of O'KX would appear as well.
    const QString customer = u"O'K%"_s;
    document(1, customer, 0, 1, 0, 0, 100, 40, 0);      // sale on account, partly credited
    document(2, customer, 0, 0, 0, 0, 0, 0, 0);         // cash sale paid in full
    document(3, customer, 0, 1, 0, 9, 100, 0, 0);       // work order
    document(4, customer, 14, 1, 0, 0, 100, 100, 0);    // contract invoice fully credited
    document(5, customer, 0, 1, 77, 0, 100, 0, 0);      // of a contract
    document(6, customer, 15, 0, 0, 0, 0, 0, 0);        // credit note paid out, not linked
    document(7, customer, 7, 0, 0, 0, 0, 0, 1);         // paid out and linked
    document(8, u"O'KX"_s, 0, 1, 0, 0, 100, 0, 0);      // another customer the wildcard would take in
    struct Case {
        QString kind;
        QStringList rows;
    };
    // The last column is normally the outstanding amount less the credit: 100 - 40 gives 60.00 for
    // document 1. The not-linked kind shows the outstanding amount itself, 100.00, and the credit
    // notes show a plain 0. A table number other than 0 marks document 3 as a work order, and
    // group 77 keeps document 5 out of all lists.
    const Case cases[] = {
        {u"POSInvoice"_s, {u"1|D1|05/03/2024|100.00|40.00|0.00|60.00"_s, u"2|D2|05/03/2024|100.00|0.00|0.00|0.00"_s,
                           u"3|D3|05/03/2024|100.00|0.00|0.00|100.00"_s}},
        {u"POSInvoiceNotWO"_s,
         {u"1|D1|05/03/2024|100.00|40.00|0.00|60.00"_s, u"2|D2|05/03/2024|100.00|0.00|0.00|0.00"_s}},
        {u"POSWOInvoice"_s, {u"1|D1|05/03/2024|100.00|40.00|0.00|60.00"_s, u"3|D3|05/03/2024|100.00|0.00|0.00|100.00"_s}},
        {u"POSNotLinkedInvoices"_s,
         {u"1|D1|05/03/2024|100.00|40.00|0.00|100.00"_s, u"3|D3|05/03/2024|100.00|0.00|0.00|100.00"_s}},
        {u"POSCreditNotes"_s, {u"6|D6|05/03/2024|100.00|0.00|0.00|0"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        frmSelectAgent list;
        // The customer filters the documents and has to be set before the kind.
        list.CustomerCode = customer;
        list.ItemType = c.kind;
        EXPECT_EQ(headers(list).size(), 7);
        EXPECT_EQ(rows(list), c.rows);
        // The amounts stand right, under their right-aligned headings.
        const int lastAmount = c.kind == u"POSCreditNotes"_s ? 5 : 6;
        for (int column = 0; column < 7; ++column) {
            const auto side = [column](const QTreeWidgetItem& item) {
                // The mask drops the vertical part of the alignment, so only left and right are
                // compared.
                return Qt::Alignment(item.data(column, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            };
            const Qt::Alignment expected = column >= 3 && column <= lastAmount ? Qt::AlignRight : Qt::AlignLeft;
            EXPECT_EQ(side(*list.lvAgents->headerItem()), expected) << column;
            EXPECT_EQ(side(*list.lvAgents->ListItems(1)), expected) << column;
        }
    }
}

// Receipts come newest first and leave out those with a link; receipt 3, with LinkTrans -1, must
// appear in neither list. A Null invoice number is shown as an empty cell.
TEST_F(SelectAgentTest, ReceiptsAndShiftsGiveTheirPositionsAndAnOpenShiftEndsNow)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, DocumentNum, PaymentDate, Price1, InvoiceNum, "
                      u"BookingNum, TransactionType, LinkTrans, GroupNum) VALUES "
                      u"(1, 'C1', 'RC001', #5 March 2024#, 50, 'INV1', 12, 1, 0, 7), "
                      u"(2, 'C2', 'RC002', #6 March 2024#, 60, Null, 0, 2, 0, 8), "
                      u"(3, 'C3', 'RC003', #6 March 2024#, 70, Null, 0, 2, -1, 7)"_s);
    frmSelectAgent receipts;
    receipts.ItemType = u"ListReceipts"_s;
    EXPECT_EQ(rows(receipts), (QStringList{u"2|C2|RC002|06/03/2024|60.00||0|2|0"_s,
                                           u"1|C1|RC001|05/03/2024|50.00|INV1|12|1|0"_s}));
    frmSelectAgent group;
    // Receipts 1 and 3 belong to group 7, and the link removes 3, so one remains.
    group.GroupNumber = 7;
    group.ItemType = u"ListGroupReceipts"_s;
    EXPECT_EQ(rows(group), (QStringList{u"1|C1|RC001|05/03/2024|50.00|INV1|12|1|0"_s}));

    ExecuteCompanySql(u"INSERT INTO Users (UserName) VALUES ('cashier')"_s);
    // The database gives out the user's id, so the shift takes it from the Users table by name.
    // The end is left Null, which marks the shift as still open.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, ShiftStart, ShiftEnd) "
                      u"SELECT 'SFT00001', UserID, #14 March 2024 08:00:00#, Null FROM Users WHERE UserName = 'cashier'"_s);
    frmSelectAgent shifts;
    shifts.ItemType = u"Shifts"_s;
    ASSERT_EQ(shifts.lvAgents->ListItemCount(), 1);
    choose(shifts, 1);
    shifts.btnAccept_Click();
    EXPECT_EQ(shifts.Code, u"SFT00001"_s);
    EXPECT_EQ(shifts.Description, u"cashier"_s);
    EXPECT_EQ(shifts.ShiftStart.toQDateTime(), QDateTime(QDate(2024, 3, 14), QTime(8, 0)));
    // The open shift takes the current time as its end. The tests' clock is pinned, so the two
    // times can be compared exactly.
    EXPECT_EQ(shifts.ShiftEnd.toQDateTime(), test::pinnedNow().toQDateTime());
}

// The current user's branch limits the groups: group 12 belongs to branch 3 and must never be
// listed. Contract numbers are shown padded to eight digits, so 123 becomes 00000123.
TEST_F(SelectAgentTest, ContractGroupsOfTheBranchAreSearchedByTheirPaddedNumber)
{
    CurrentUser() = std::make_shared<clsUser>();
    // The branch is set before the first window loads, because the lists filter by it.
    CurrentUser()->setBranchID(2);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Description, ClientCode, ClientDescription, "
                      u"DateStart, DateEnd, BranchID) VALUES "
                      u"(10, 123, 'Site', 'C1', ' Acme ', #1 March 2024#, #31 March 2024#, 2), "
                      u"(11, 1234, 'Depot', 'C2', Null, #1 April 2024#, #30 April 2024#, 2), "
                      u"(12, 124, 'Other branch', 'C3', 'Zed', #1 March 2024#, #31 March 2024#, 3)"_s);
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber) VALUES (123)"_s);
    frmSelectAgent list;
    list.ItemType = u"Contract"_s;
    EXPECT_EQ(list.radCode->text(), u"Number"_s);
    // The search starts on the second column, the contract number, and not on the group number.
    EXPECT_EQ(list.cboSearchBy->currentIndex(), 1);
    EXPECT_EQ(list.lvAgents->SortOrder(), ListView::SortDescending);
    EXPECT_EQ(rows(list), (QStringList{u"11|00001234|30/04/2024|Depot|C2||01/04/2024"_s,
                                       u"10|00000123|31/03/2024|Site|C1|Acme|01/03/2024"_s}));
    // The typed number is padded like the shown one. 00000123 agrees with group 10 in full,
    // whereas the bare text 123 would share no leading character with either number.
    list.txtSearch->setText(u"123"_s);
    EXPECT_EQ(list.SelectedItem()->Text(), u"10"_s);
    list.btnAccept_Click();
    // This kind returns the group number as code and the contract number as description.
    EXPECT_EQ(list.Code, u"10"_s);
    EXPECT_EQ(list.Description, u"00000123"_s);

    frmSelectAgent recovery;
    recovery.ItemType = u"RecoveryContract"_s;
    ASSERT_EQ(recovery.lvAgents->ListItemCount(), 1);
    choose(recovery, 1);
    recovery.btnAccept_Click();
    // The recovery kind turns it round: the contract number becomes the code and the customer's
    // name the description. Only the group with a row in RecoveryContracts is offered.
    EXPECT_EQ(recovery.Code, u"00000123"_s);
    EXPECT_EQ(recovery.Description, u"Acme"_s);

    // Running today (15 March 2024): the first group only.
    frmSelectAgent inHouse;
    inHouse.ItemType = u"GroupInHouse"_s;
    EXPECT_EQ(rows(inHouse), (QStringList{u"10|Site|C1|Acme|01/03/2024|31/03/2024"_s}));
    EXPECT_EQ(recovery.lvAgents->SortOrder(), ListView::SortDescending);
    EXPECT_EQ(inHouse.lvAgents->SortOrder(), ListView::SortAscending);
}

// A special is marked Active when one of its schedule items covers the present moment, and stays
// in the list with an empty mark when none does.
TEST_F(SelectAgentTest, SpecialsUsersAndCustomersWithTheirFlags)
{
    // Now is Friday 15 March 2024, 10:30.
    ExecuteCompanySql(u"INSERT INTO Specials (Id, Description) VALUES (1, 'Morning'), (2, 'evening'), "
                      u"(3, 'March'), (4, 'Fridays')"_s);
    // Type 0 compares the time of day: 10:30 lies within 08:00 to 11:00 but not 18:00 to 22:00.
    // Type 5 compares dates, 1 to 31 March. Type 1 takes a weekday counted from Sunday as 1, so 6
    // is Friday. Special 4 also has a Monday item: one match is enough, and two items do not list
    // it twice.
    ExecuteCompanySql(u"INSERT INTO SpecialScheduleItems (SpecialId, Type, Detail, DateSpecified, ScheduledStart, "
                      u"ScheduledEnd) VALUES (1, 0, 1, #1 January 2024#, #08:00:00#, #11:00:00#), "
                      u"(2, 0, 1, #1 January 2024#, #18:00:00#, #22:00:00#), "
                      u"(3, 5, 1, #1 January 2024#, #1 March 2024#, #31 March 2024#), "
                      u"(4, 1, 6, #1 January 2024#, #00:00:00#, #23:59:00#), "
                      u"(4, 1, 2, #1 January 2024#, #00:00:00#, #23:59:00#)"_s);
    frmSelectAgent specials;
    specials.ItemType = u"Specials"_s;
    EXPECT_EQ(specials.windowTitle(), u"Select Special"_s);
    // The list view keeps its own order, by the hidden Id.
    EXPECT_EQ(rows(specials), (QStringList{u"1|Morning|Active"_s, u"2|evening|"_s, u"3|March|Active"_s,
                                           u"4|Fridays|Active"_s}));

    // The inactive user must be left out, unlike an inactive customer, who is listed with a flag.
    ExecuteCompanySql(u"INSERT INTO Users (UserName, Inactive) VALUES ('anna', False), ('gone', True)"_s);
    frmSelectAgent users;
    users.ItemType = u"Users"_s;
    ASSERT_EQ(users.lvAgents->ListItemCount(), 1);
    EXPECT_EQ(users.lvAgents->ListItems(1)->SubItems(1), u"anna"_s);
    EXPECT_DOUBLE_EQ(users.ListWidth(), 4850);

    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsInactive) VALUES ('C1', 'Acme', False), "
                      u"('C2', 'Old', True)"_s);
    frmSelectAgent customers;
    customers.ItemType = u"Customers"_s;
    // The last column says the opposite of IsInactive: True stands for a customer who is active.
    EXPECT_EQ(rows(customers), (QStringList{u"C1|Acme|True"_s, u"C2|Old|False"_s}));
}

// Compares the supplier's prices without tax with the selling prices after tax is taken off, by
// the hour and by the day. The cells are supplier, name, two buying prices, two selling prices and
// the two differences.
TEST_F(SelectAgentTest, SupplierPricesAreSetAgainstTheSellingPricesWithoutTax)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUP', 'Supplies')"_s);
    // Tax code 1 takes 15 percent off: 115 / 1.15 is 100.00 by the hour and 230 / 1.15 is 200.00
    // by the day.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Price1, PricePerQty, "
                      u"TaxCode) VALUES ('T1', 'Tent', 3, 12, 230, 115, 1)"_s);
    // The booking has its own prices, which go before the item's: 11.5 / 1.15 is 10.00 by the hour
    // and 57.5 / 1.15 is 50.00 by the day.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, PricePerItem, PricePerHour, TaxCode) "
                      u"VALUES (9, 'T1', 57.5, 11.5, 1)"_s);
    // The rate code is the category in two digits followed by the sub-category in three: 3 and 12
    // give 03012. The other two rows are near misses that must not be found.
    ExecuteCompanySql(u"INSERT INTO SupplierItemPrices (SupplierCode, RateCode, HourlyBuyingPriceExcl, "
                      u"DailyBuyingPriceExcl) VALUES ('SUP', '03012', 105, 150), ('SUP', '0312', 1, 1), "
                      u"('SUP', '03013', 1, 1)"_s);
    struct Case {
        QString booking;
        QString row;
    };
    // An empty booking and one that does not exist, 77, both fall back to the item's prices: 100 -
    // 105 is -5.00 and 200 - 150 is 50.00. Booking 9 gives 10 - 105, which is -95.00, and 50 -
    // 150, which is -100.00.
    for (const Case& c : {Case{QString(), u"SUP|Supplies|105.00|150.00|100.00|200.00|-5.00|50.00"_s},
                          Case{u"77"_s, u"SUP|Supplies|105.00|150.00|100.00|200.00|-5.00|50.00"_s},
                          Case{u"9"_s, u"SUP|Supplies|105.00|150.00|10.00|50.00|-95.00|-100.00"_s}}) {
        SCOPED_TRACE(c.booking.toStdString());
        frmSelectAgent list;
        list.SupplierCode = u"SUP"_s;
        list.Item = u"T1"_s;
        list.Booking = c.booking;
        list.ItemType = u"ListSupplierPrices"_s;
        EXPECT_EQ(headers(list).size(), 8);
        ASSERT_EQ(rows(list), QStringList{c.row});
        const bool hourlyLoss = c.row.contains(u"-5.00"_s) || c.row.contains(u"-95.00"_s);
        // The colours are Visual Basic numbers with red in the lowest byte: 255 is red and 65280
        // is green. Column 6 is the hourly difference, a loss in all three cases.
        EXPECT_EQ(list.lvAgents->ListItems(1)->foreground(6).color(), vbColourToQColor(hourlyLoss ? 255 : 65280));
    }
    // A supplier code with an apostrophe is a value, not SQL.
    frmSelectAgent quoted;
    quoted.SupplierCode = u"S'UP"_s;
    quoted.Item = u"T1"_s;
    quoted.ItemType = u"ListSupplierPrices"_s;
    EXPECT_EQ(quoted.lvAgents->ListItemCount(), 0);
}

// Account numbers are stored as plain numbers and shown split before the last three digits,
// 1000001 as 1000/001. The financial category separates the two statements: 20 is on the balance
// sheet and 90 on the income statement.
TEST_F(SelectAgentTest, LedgerAccountsAndEntryTypesOfThePackage)
{
    // A Pastel Partner company whose files this workstation cannot read: its tables are read
    // from the company database under the package's names.
    UsePastelInterface() = true;
    TPInterfaceType() = 1;
    PastelCompanyVersion() = 11;
    PastelFields() = std::make_unique<clsPastelFields>();
    ExecuteCompanySql(u"CREATE TABLE LedgerMaster (AccNumber LONG, AccDesc TEXT(50), NumberSubAccs INTEGER, "
                      u"FinancialCategory INTEGER)"_s);
    // The first account has two sub-accounts, which matters only when it is chosen.
    ExecuteCompanySql(u"INSERT INTO LedgerMaster VALUES (1000000, 'Sales', 2, 90), (1000001, 'Sales local', 0, 90), "
                      u"(8400000, 'Bank', 0, 20)"_s);
    struct Case {
        QString kind;
        QString caption;
        QStringList rows;
    };
    for (const Case& c : {Case{u"Accounts"_s, u"Select Account"_s,
                               {u"1000/000|Sales"_s, u"1000/001|Sales local"_s, u"8400/000|Bank"_s}},
                          Case{u"Balance Sheet Accounts"_s, u"Select Balance Sheet Account"_s, {u"8400/000|Bank"_s}},
                          Case{u"Income Statement Accounts"_s, u"Select Income Statement Account"_s,
                               {u"1000/000|Sales"_s, u"1000/001|Sales local"_s}}}) {
        SCOPED_TRACE(c.kind.toStdString());
        frmSelectAgent list;
        list.ItemType = c.kind;
        EXPECT_EQ(list.windowTitle(), c.caption);
        EXPECT_EQ(headers(list), (QStringList{u"Account Number"_s, u"Description"_s}));
        EXPECT_EQ(rows(list), c.rows);
    }

    // An account with sub-accounts is grey and refused.
    frmSelectAgent accounts;
    accounts.ItemType = u"Accounts"_s;
    choose(accounts, 1);
    test::prompts()
        .expectMsgBox(u"Please select an account with no sub accounts."_s)
        .withTitle(u"Account contains sub accounts"_s);
    accounts.btnAccept_Click();
    // The refusal must leave the window unaccepted, so that another row can be chosen and accepted
    // straight after.
    EXPECT_NE(accounts.result(), QDialog::Accepted);
    choose(accounts, 2);
    accounts.btnAccept_Click();
    EXPECT_EQ(accounts.Code, u"1000/001"_s);

    // Four entry types described (the second blank) and thirty cashbooks, the first starting at 3.
    QStringList columns;
    // The names carry a two-digit number in front, as in 01EntryTypeDesc, and a name that starts
    // with a digit needs brackets in the SQL.
    for (int n = 1; n <= 4; ++n) {
        const QString nn = QString::number(n).rightJustified(2, u'0');
        columns << u"["_s + nn + u"EntryTypeDesc] TEXT(30)"_s << u"["_s + nn + u"EntryTypeDrCr] TEXT(1)"_s;
    }
    for (int h = 1; h <= 30; ++h)
        columns << u"["_s + QString::number(h).rightJustified(2, u'0') + u"CBFirstEntryType] INTEGER"_s;
    ExecuteCompanySql(u"CREATE TABLE LedgerParameters ("_s + columns.join(u", "_s) + u")"_s);
    // This insert only creates the table's single row; the update below fills the same row and
    // therefore needs no condition.
    ExecuteCompanySql(u"INSERT INTO LedgerParameters ([02CBFirstEntryType]) VALUES (60)"_s);
    QString others;
    for (int h = 3; h <= 30; ++h)
        others += u", ["_s + QString::number(h).rightJustified(2, u'0') + u"CBFirstEntryType] = 60"_s;
    ExecuteCompanySql(u"UPDATE LedgerParameters SET [01EntryTypeDesc] = 'Journal', [01EntryTypeDrCr] = 'D', "
                      u"[02EntryTypeDesc] = ' ', [02EntryTypeDrCr] = 'C', [03EntryTypeDesc] = 'Receipts', "
                      u"[03EntryTypeDrCr] = 'C', [04EntryTypeDesc] = 'Payments', [04EntryTypeDrCr] = 'D', "
                      u"[01CBFirstEntryType] = 3"_s + others);
    // A blank description leaves type 2 out. Types from 3 upwards belong to the first cashbook, so
    // the two journal kinds stop before it and keep type 1 alone.
    for (const Case& c : {Case{u"EntryTypes"_s, u"Select Entry"_s,
                               {u"1|Journal|D"_s, u"3|Receipts|C"_s, u"4|Payments|D"_s}},
                          Case{u"JournalEntryTypes"_s, u"Select Entry"_s, {u"1|Journal|D"_s}},
                          Case{u"CJournalEntryTypes"_s, u"Select Entry"_s, {u"1|Journal|D"_s}}}) {
        SCOPED_TRACE(c.kind.toStdString());
        frmSelectAgent list;
        list.ItemType = c.kind;
        EXPECT_EQ(headers(list), (QStringList{u"Number"_s, u"Description"_s, u"D/C"_s}));
        EXPECT_EQ(rows(list), c.rows);
    }

    // The payments kind leaves out the C entry and takes D and the one without a side. Numbers are
    // padded to two digits, and a Null account gives an empty cell.
    ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) VALUES "
                      u"(1, 'Cash in', 'C', '8400000'), (2, 'Cash out', 'D', '8400001'), (3, 'Either', '', Null)"_s);
    frmSelectAgent payments;
    payments.ItemType = u"PaymentCashbookEntryTypes"_s;
    EXPECT_EQ(payments.windowTitle(), u"Select CB Payent Entry"_s);
    EXPECT_EQ(rows(payments), (QStringList{u"02|Cash out|D|8400/001"_s, u"03|Either||"_s}));
    choose(payments, 1);
    payments.btnAccept_Click();
    // The account, which has no field of its own among code and description, is handed back
    // through ExtraField.
    EXPECT_EQ(payments.ExtraField, u"8400/001"_s);
    frmSelectAgent all;
    all.ItemType = u"CBEntryTypes"_s;
    EXPECT_EQ(all.lvAgents->ListItemCount(), 3);

    // Under Xero the entry types have no list.
    XeroInterface() = true;
    frmSelectAgent xero;
    EXPECT_THROW(xero.ItemType = u"EntryTypes"_s, Error);
}

// The customer's name is looked up for each contract in the company's own table. The code C% must
// be compared literally, since as a wildcard it would fit CX too.
TEST_F(SelectAgentTest, LongTermContractsShowTheirCustomersName)
{
    PastelFields() = std::make_unique<clsPastelFields>();  // no package: the own customer table
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C%', 'Percent'), "
                      u"('CX', 'Other')"_s);
    // Contract 43 has a customer that is not in the table and no end date: the list must keep it,
    // with a text in place of the name and an empty last cell. Contract 44 is cancelled and left
    // out.
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Cancelled) VALUES "
                      u"(42, 'C%', #1 March 2024#, #31 March 2025#, False), (43, 'NONE', #1 March 2024#, Null, False), "
                      u"(44, 'CX', #1 March 2024#, #31 March 2025#, True)"_s);
    frmSelectAgent list;
    list.ItemType = u"Contracts"_s;
    EXPECT_EQ(headers(list), (QStringList{u"Contract"_s, u"Customer Code"_s, u"Customer Description"_s,
                                          u"Start Date"_s, u"End Date"_s}));
    EXPECT_EQ(rows(list), (QStringList{u"00042|C%|Percent|1 March 2024|31 March 2025"_s,
                                       u"00043|NONE|Customer Not Found|1 March 2024|"_s}));
}

TEST_F(SelectAgentTest, PackageListsWithoutAPackageAndTheXeroInventory)
{
    PastelFields() = std::make_unique<clsPastelFields>();
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Supplies')"_s);
    // A numeric code is padded to two digits, 5 to 05, while VIP stays as it is. CatIndex runs
    // against the order of the codes, and the list follows the codes. The row 00 is added by the
    // list itself.
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('5', 'Trade', 2), "
                      u"('VIP', 'Special', 1)"_s);
    struct Case {
        QString kind;
        QString caption;
        QStringList rows;
    };
    for (const Case& c : {Case{u"LinkedCustomers"_s, u"Customers"_s, {u"C1|Acme"_s}},
                          Case{u"LinkedSuppliers"_s, u"Suppliers"_s, {u"S1|Supplies"_s}},
                          Case{u"CustomerCategories"_s, u"Select Customer Category"_s,
                               {u"00|No category"_s, u"05|Trade"_s, u"VIP|Special"_s}}}) {
        SCOPED_TRACE(c.kind.toStdString());
        frmSelectAgent list;
        list.ItemType = c.kind;
        EXPECT_EQ(list.windowTitle(), c.caption);
        EXPECT_EQ(rows(list), c.rows);
    }

    // Under Xero the inventory comes from the organisation's items; the bills of materials have no list.
    class FakeLookup : public ledgerlink::XeroInventoryLookup {
    public:
        void Connect(const ledgerlink::XeroCacheSettingsPtr&) override {}
        std::vector<InventoryItem> ListItems(const QString& tenant) override
        {
            // The tenant is put into a code so that the expected T-ORG proves which organisation
            // was asked for. The space before Widget must survive to the cell.
            return {{u"X1"_s, u" Widget"_s}, {u"T-"_s + tenant, u"Tenant"_s}};
        }
    };
    ledgerlink::Factory factory;
    factory.xeroInventoryLookup = [] { return std::make_unique<FakeLookup>(); };
    // The fake has to be installed before the kind is assigned, because the lookup is asked for
    // while loading. The settings object must exist too, as it supplies the tenant.
    ledgerlink::setFactory(factory);
    XeroInterface() = true;
    ActiveXeroSettings() = std::make_shared<clsXeroSettings>();
    ActiveXeroSettings()->XeroTenantID = u"ORG"_s;
    frmSelectAgent inventory;
    inventory.ItemType = u"PastelInventory"_s;
    EXPECT_EQ(inventory.windowTitle(), u"Select Xero Inventory Code"_s);
    // The rows come back ordered by code, not in the order in which the lookup gave them.
    EXPECT_EQ(rows(inventory), (QStringList{u"T-ORG|Tenant"_s, u"X1| Widget"_s}));
    frmSelectAgent bom;
    EXPECT_THROW(bom.ItemType = u"BOM"_s, Error);
}

// Runs from the company's own ledger to the linked services on purpose: the lists without a link
// are checked before any fake is installed.
TEST_F(SelectAgentTest, AccountingCodesOfTheOwnLedgerEvolutionAndXero)
{
    UsePastelInterface() = true;
    TPInterfaceType() = 1;
    PastelCompanyVersion() = 11;
    PastelFields() = std::make_unique<clsPastelFields>();
    // The table has no count of sub-accounts, so this kind must load and accept without asking for
    // one.
    ExecuteCompanySql(u"CREATE TABLE LedgerMaster (AccNumber LONG, AccDesc TEXT(50), FinancialCategory INTEGER)"_s);
    // Category 81 is offered as a discount account, and the account in category 80 is left out.
    ExecuteCompanySql(u"INSERT INTO LedgerMaster VALUES (4500000, 'Discount', 81), (8400000, 'Bank', 80)"_s);
    frmSelectAgent discount;
    discount.ItemType = u"DiscountAcc"_s;
    EXPECT_EQ(discount.windowTitle(), u"Select Discount Account"_s);
    ASSERT_EQ(rows(discount), QStringList{u"4500/000|Discount"_s});
    choose(discount, 1);
    discount.btnAccept_Click();
    EXPECT_EQ(discount.Code, u"4500/000"_s);

    // Representatives are read from the Agents table, with both code and description trimmed.
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES (' R1 ', ' Rep ')"_s);
    frmSelectAgent reps;
    reps.ItemType = u"SalesMan"_s;
    EXPECT_EQ(rows(reps), QStringList{u"R1|Rep"_s});

    // Without the link's collections the Evolution lists have their columns and no rows.
    frmSelectAgent noCodes;
    noCodes.ItemType = u"EvoTranTypes"_s;
    EXPECT_EQ(headers(noCodes).size(), 5);
    EXPECT_EQ(noCodes.lvAgents->ListItemCount(), 0);

    class FakeEvolution : public ledgerlink::EvolutionLists {
    public:
        std::optional<std::vector<TransactionType>> LoadAllTransactionCodes(std::int32_t module) override
        {
            // The module is built into the code, so M3 in the list shows that EvoModule arrived
            // here. The true value is shown as D.
            return std::vector<TransactionType>{{u"M"_s + QString::number(module), u"Sale"_s, true, u"1000"_s, u"2000"_s}};
        }
        std::optional<std::vector<GLAccount>> LoadGLAccounts(std::int32_t type) override
        {
            // The account number repeats the type asked for, so 1000>0 proves that a filter of 0
            // is passed on as it is.
            return std::vector<GLAccount>{{u"1000>"_s + QString::number(type), u"Sales"_s, u"Revenue"_s}};
        }
    };
    class FakeXero : public ledgerlink::XeroAccountLookup {
    public:
        void Connect(const ledgerlink::XeroCacheSettingsPtr&) override {}
        std::vector<Account> ListAccounts(const QString&) override
        {
            // The accounts are given out of order to show that the list sorts them by number.
            return {{u"200"_s, u"Sales"_s, 1, u"Revenue"_s}, {u"630"_s, u"Stock"_s, 9, u"Inventory"_s},
                    {u"090"_s, u"Bank"_s, 2, u"Bank"_s}};
        }
    };
    ledgerlink::Factory factory;
    factory.evolutionLists = [] { return std::make_unique<FakeEvolution>(); };
    factory.xeroAccountLookup = [] { return std::make_unique<FakeXero>(); };
    ledgerlink::setFactory(factory);
    frmSelectAgent codes;
    codes.EvoModule = 3;
    codes.ItemType = u"EvoTranTypes"_s;
    EXPECT_EQ(rows(codes), QStringList{u"M3|Sale|D|1000|2000"_s});
    frmSelectAgent evoAccounts;
    evoAccounts.EvoGLTypeFilter = 0;
    evoAccounts.ItemType = u"EvoGLAccounts"_s;
    EXPECT_EQ(rows(evoAccounts), QStringList{u"1000>0|Sales|Revenue"_s});

    // Xero accounts: none without Xero; with it all, one type, or the inventory accounts.
    frmSelectAgent notXero;
    // The Xero fake is installed already, so the empty list comes from the setting being off and
    // not from a lookup without accounts.
    notXero.ItemType = u"XeroGLAccounts"_s;
    EXPECT_EQ(headers(notXero), (QStringList{u"Account"_s, u"Description"_s, u"Type"_s}));
    EXPECT_EQ(notXero.lvAgents->ListItemCount(), 0);
    XeroInterface() = true;
    ActiveXeroSettings() = std::make_shared<clsXeroSettings>();
    struct Case {
        QString kind;
        bool applyFilter;
        QStringList rows;
    };
    // Type 2 is set in every case but counts only when the filter is applied: without it all three
    // accounts appear, with it only the bank. The inventory kind ignores the wanted type and keeps
    // to inventory accounts.
    for (const Case& c : {Case{u"XeroGLAccounts"_s, false,
                               {u"090|Bank|Bank"_s, u"200|Sales|Revenue"_s, u"630|Stock|Inventory"_s}},
                          Case{u"XeroGLAccounts"_s, true, {u"090|Bank|Bank"_s}},
                          Case{u"XeroGLInventoryAccounts"_s, true, {u"630|Stock|Inventory"_s}}}) {
        frmSelectAgent list;
        list.XeroGLApplyFilter = c.applyFilter;
        list.XeroGLTypeFilter = 2;
        list.ItemType = c.kind;
        EXPECT_EQ(rows(list), c.rows);
    }
}

} // namespace
