/*
 * Tests the item list window: which items it lists, searching, showing an item's details,
 * deleting, and making numbered copies. Items are written straight to the tables before the window
 * is built, since the list is filled from them on opening. A row is chosen by calling
 * lvItems_ItemClick, which fills the fields that Delete and Create Copies then work from. Prompts
 * are scripted before the click that raises them, and the expected refusals depend on the user's
 * branch, the bookings and the sync setting.
 */
#include "items/windows/frmItemSetup.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;
using qb::ui::TextMatch;

namespace {

class ItemSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"Item", "Rates", "Branch", "Bookings", "LCHVMain", "ItemDetailsVehicle"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"UPDATE Parameter SET SyncSlave = False, TaxAllow = True"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Durban', 'South Africa')"_s);
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // Built after the Parameter row has been updated, so that it starts from these settings.
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setBranchID(5);
        TPInterfaceType() = 0;
        // Clears the tax entries first, so that nothing left by another test counts. Entry 1 is
        // then set to VAT at 15 %.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        // The item window loads the tax table from the company's tax codes.
        ExecuteCompanySql(u"DELETE FROM KestraTax"_s);
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        // Drops the shared tax object, so that one built from earlier tax codes is not used again.
        PastelTax().reset();
    }

    void TearDown() override
    {
        // Both the hook and the tax object are global and would carry over into the next test.
        modalHook<frmItemSetup>() = nullptr;
        PastelTax().reset();
    }

    // Stores an item together with the charge of the same code, as deletion is expected to remove
    // both. The price of 115 uses tax code 1, so it contains 15 of tax.
    static void addItem(const QString& code, const QString& description, int branch = 5, bool link = false)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, Price1, TaxCode, IsLinkCode) VALUES ('"_s + code +
                          u"', '"_s + description + u"', "_s + QString::number(branch) + u", 115, 1, "_s +
                          (link ? u"True"_s : u"False"_s) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item) VALUES ('"_s + code + u"', 'x', True)"_s);
    }

    // The text goes in directly after FROM, so a caller may add a condition to the table name, as
    // in "Item WHERE Code = 'A999'".
    static int rows(const QString& table)
    {
        return OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM "_s + table, db::CursorType::Static,
                                    db::LockType::ReadOnly)
            ->value(u"N"_s)
            .toInt32();
    }
};

TEST_F(ItemSetupTest, ListsTheBranchsItemsAndSearches)
{
    // Of the five items, two should be listed. L1 is a link code, ZGR1 is left out by its code,
    // and O1 belongs to branch 6.
    addItem(u"B1"_s, u"Breaker"_s);
    addItem(u"A1"_s, u"Auger with a description that runs past forty characters"_s);
    addItem(u"L1"_s, u"Linked"_s, 5, true);
    addItem(u"ZGR1"_s, u"Container"_s);
    addItem(u"O1"_s, u"Other branch"_s, 6);
    frmItemSetup w;
    EXPECT_EQ(w.windowTitle(), u"Item Setup"_s);
    ASSERT_EQ(w.lvItems->ListItemCount(), 2);
    // A1 was added after B1 but comes first, so the list is in code order.
    EXPECT_EQ(w.lvItems->ListItems(1)->Text(), u"A1"_s);
    // The longer description is cut to 40 characters in the list.
    EXPECT_EQ(w.lvItems->ListItems(1)->SubItems(1).size(), 40);
    EXPECT_FALSE(w.btnEdit->isEnabled());

    // With the second sort order the search goes by description: "br" finds "Breaker", whatever
    // the case of the letters. It selects the row but leaves the detail fields empty until the row
    // is clicked.
    w.cboSortOrder->setCurrentIndex(1);
    w.txtSearch->setText(u"br"_s);
    EXPECT_EQ(w.lvItems->SelectedItem()->Text(), u"B1"_s);
    EXPECT_TRUE(w.txtCode->text().isEmpty());

    w.lvItems_ItemClick(2);
    EXPECT_EQ(w.txtCode->text(), u"B1"_s);
    // The stored price includes tax: 115 at 15 % splits into 100.00 and 15.00.
    EXPECT_EQ(w.txtPrice1->text(), u"115.00"_s);
    EXPECT_EQ(w.txtExcl->text(), u"100.00"_s);
    EXPECT_EQ(w.txtTax->text(), u"15.00"_s);
    EXPECT_EQ(w.txtBranch->text(), u"Durban,  South Africa"_s);
    EXPECT_TRUE(w.btnDelete->isEnabled());
}

// The built-in user works at "All Branches": the item it has just added at a branch is listed,
// and closing the list does not ask for an item again.
TEST_F(ItemSetupTest, AUserAtAllBranchesListsEveryBranchsItems)
{
    addItem(u"B1"_s, u"Breaker"_s);
    addItem(u"O1"_s, u"Other branch"_s, 6);
    addItem(u"L1"_s, u"Linked"_s, 6, true);
    addItem(u"ZGR1"_s, u"Container"_s, 6);
    // The branch is changed before the window is built. Link codes and the ZGR item stay out of
    // the list even for all branches.
    CurrentUser()->setBranchID(AllBranchesId);
    frmItemSetup w;
    ASSERT_EQ(w.lvItems->ListItemCount(), 2);
    EXPECT_EQ(w.lvItems->ListItems(1)->Text(), u"B1"_s);
    EXPECT_EQ(w.lvItems->ListItems(2)->Text(), u"O1"_s);
    // No prompt is scripted here, in contrast to closing the window when the company has no items
    // at all.
    w.btnClose_Click();
    EXPECT_TRUE(w.isHidden());
}

TEST_F(ItemSetupTest, DeleteRefusalsAndDeletion)
{
    // In an SQL LIKE pattern the underscore stands for any one character, so "A_1" would also
    // match "AB1". The pair of codes shows whether the booking check compares the code literally.
    addItem(u"A_1"_s, u"Auger"_s);
    addItem(u"AB1"_s, u"Breaker"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode) VALUES (1, 'AB1')"_s);
    frmItemSetup w;
    w.lvItems_ItemClick(2);
    // Makes sure that row 2 is the booked item before anything is deleted.
    ASSERT_EQ(w.txtCode->text(), u"AB1"_s);
    // The messages use the caption set for items, so the expected texts are built from it.
    const QString word = Captions()->ItemCaption();
    test::prompts()
        .expectMsgBox(u"This "_s + word.toLower() + u" cannot be deleted becuase it is used in a contract."_s)
        .withTitle(u"Cannot Delete "_s + word);
    w.btnDelete_Click();

    // Deleting "A_1" is not refused by the booking of "AB1".
    w.lvItems_ItemClick(1);
    test::prompts().expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(w.lvItems->ListItemCount(), 1);
    EXPECT_TRUE(w.RefreshItems());
    // One item and one charge are left, so the deletion removed A_1 from both tables.
    EXPECT_EQ(rows(u"Item"_s), 1);
    EXPECT_EQ(rows(u"Rates"_s), 1);

    // With the booking gone, being the last item is what still prevents the deletion. That refusal
    // comes after the user has confirmed.
    ExecuteCompanySql(u"DELETE FROM Bookings"_s);
    w.lvItems_ItemClick(1);
    test::prompts().expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"This "_s + word.toLower() + u" cannot be deleted becuase it is the last listed "_s +
                                 word.toLower() + u"."_s);
    w.btnDelete_Click();
    EXPECT_EQ(rows(u"Item"_s), 1);

    // On a linked database the refusal comes at once: no confirmation is scripted for Delete, and
    // no dialog for Add.
    ExecuteCompanySql(u"UPDATE Parameter SET SyncSlave = True"_s);
    Parameters() = std::make_shared<clsParameters>();
    test::prompts().expectMsgBox(u"Central Database Sync: Deleting Items Not Allowed."_s);
    w.btnDelete_Click();
    test::prompts().expectMsgBox(u"Central Database Sync: Adding Items Not Allowed."_s);
    w.btnAddNew_Click();
}

TEST_F(ItemSetupTest, StartUpAndToolbarOpenIt)
{
    // Sets up the two ways into the window that are tested here, the one used at start-up and the
    // one on the main window.
    InstallItemWindows();
    int shown = 0;
    modalHook<frmItemSetup>() = [&shown](frmItemSetup& w) {
        // SetUp has emptied the Item table, so closing the window must warn that an item is
        // needed. The prompt is queued inside the hook because the window is closed there.
        ++shown;
        test::prompts().expectMsgBox(u"You must add at least one "_s + Captions()->ItemCaption().toLower() +
                                     u" before you can continue working in Quellbay"_s);
        w.btnClose_Click();
    };
    ASSERT_TRUE(ItemSetupOpener());
    ItemSetupOpener()();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(mainWindowTargets().itemSetup);
    // Nothing was added while the window was open, and the call returns false.
    EXPECT_FALSE(mainWindowTargets().itemSetup());
    EXPECT_EQ(shown, 2);
    // TearDown does not reset these two globals, so the test does it itself.
    ItemSetupOpener() = nullptr;
    mainWindowTargets().itemSetup = nullptr;
}

TEST_F(ItemSetupTest, NumberedCopiesSkipUsedCodesAndHaltPast999)
{
    // BD454 is taken by an item, so the copies of BD453 have to start further on.
    addItem(u"BD453"_s, u"Breaker"_s);
    addItem(u"BD454"_s, u"Breaker 2"_s);
    // A stand-alone charge holds BD456: the copies leave it alone.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item, Rate) VALUES ('BD456', 'Delivery', False, 50)"_s);
    // Leaves room for a single copy, A999, before the three digits run out.
    addItem(u"A998"_s, u"Auger"_s);
    frmItemSetup w;
    w.lvItems_ItemClick(2);
    ASSERT_EQ(w.txtCode->text(), u"BD453"_s);
    // Just a part of the question is compared, so the rest of its wording may vary.
    test::prompts().expectInputBox(TextMatch::contains(u"you wish to auto create (Min 1  -  Max 999)"_s)).answer(u"3"_s);
    w.btnCreateCopies_Click();
    EXPECT_TRUE(w.RefreshItems());
    // Three copies are wanted. 454 is held by an item and 456 by a charge, so the free codes are
    // 455, 457 and 458. Each copy takes over the branch and the description.
    for (const QString& code : {u"BD455"_s, u"BD457"_s, u"BD458"_s})
        EXPECT_EQ(rows(u"Item WHERE Code = '"_s + code + u"' AND Branch = 5 AND Description = 'Breaker'"_s), 1) << code.toStdString();
    EXPECT_EQ(rows(u"Item WHERE Code = 'BD456'"_s), 0);
    EXPECT_EQ(rows(u"Rates WHERE Code = 'BD456' AND Description = 'Delivery' AND Item = False"_s), 1);
    // A copied item gets its own charge, marked as belonging to an item.
    EXPECT_EQ(rows(u"Rates WHERE Code = 'BD458' AND Item = True"_s), 1);

    w.lvItems_ItemClick(1);
    ASSERT_EQ(w.txtCode->text(), u"A998"_s);
    // Three copies of A998 are asked for, but after A999 the next would be A1000. The run stops
    // there and keeps the one already made.
    test::prompts().expectInputBox(TextMatch::contains(u"auto create"_s)).answer(u"3"_s);
    test::prompts().expectMsgBox(u"Auto creation halted. The range was ended in at A1000. Only 1 "_s +
                                 Captions()->ItemCaptionPlural() + u" were added"_s);
    w.btnCreateCopies_Click();
    EXPECT_EQ(rows(u"Item WHERE Code = 'A999'"_s), 1);

    w.lvItems_ItemClick(2);
    // AB12 ends in two digits, while the examples in the message end in three. The code is refused
    // before the number of copies is asked for, so no input box is scripted.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch) VALUES ('AB12', 'x', 5)"_s);
    w.txtCode->setText(u"AB12"_s);
    test::prompts().expectMsgBox(TextMatch::contains(u"For example : A004, BD453 or ACA932"_s));
    w.btnCreateCopies_Click();
}

} // namespace
