/*
 * Drives the branch list, the branch editor and the two synchronisation dialogs through their own
 * handlers, then reads the company database back to see what was really written. Set-up gives each
 * test a fresh database, parameters and user, all reached through shared accessors, so rows and
 * flags must be in place before a window is constructed or loaded. Prompts are scripted: the
 * expected answer or message is queued first, then the handler that raises it is called. Nested
 * dialogs run through a modal hook, and the supplier list through a callback, both of which must
 * be set before the click that opens them.
 */
#include "core/windows/frmAddBranch.h"
#include "core/windows/frmAddBranchSync.h"
#include "core/windows/frmAddUserSync.h"
#include "core/windows/frmSetupBranches.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/BranchRecord.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/windows/CoreWindowsInstall.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSetupUsers.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ui::PromptKind;

// Reads as blue CC, green 66, red 33. The colour doubles as the key of the branch row, so the same
// constant later finds the saved record.
constexpr std::int32_t kBlue = 0xCC6633;   // BGR

class BranchWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection has to be assigned first, because the SQL statements that follow run
        // against it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Starting with no branches lets the tests state exact row counts and list contents.
        ExecuteCompanySql(u"DELETE FROM Branch"_s);
        // Each branch added below carries S001 as its CustCode, and the windows look up the
        // supplier's description from this row.
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S001', 'Fixit & Sons')"_s);
        // New objects for each test keep a sync flag or a signed-in user set by one test from
        // leaking into the next.
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
    }

    // Inserts a branch straight into the table, bypassing the windows and the shared branch table.
    // City and country are pasted into the SQL text unescaped, so they must not contain an
    // apostrophe. Columns not named here keep their database defaults.
    static void addBranch(std::int32_t colour, const QString& city, const QString& country)
    {
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, CustCode) VALUES ("_s + QString::number(colour) +
                          u", '"_s + city + u"', '"_s + country + u"', 'S001')"_s);
    }

    static void syncSlave(bool on) { Parameters()->setSyncSlave(on); }

    // Returns the first field of the first row as text. No row and a null field both give an empty
    // string, so a check against QString() cannot tell the two apart.
    static QString scalarText(const QString& sql)
    {
        const auto rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
        rs->close();
        return v;
    }

    // Answers the supplier list in place of a user. The lambda copies both strings because it runs
    // later, when a search button is clicked, and a second call replaces the first answer.
    static void pickSupplier(const QString& number, const QString& name)
    {
        mainWindowTargets().showSupplierList = [number, name](frmSuppliersKestra& w) {
            EXPECT_TRUE(w.Search);
            w.Number = number;
            w.Description = name;
        };
    }

    // Collects the rows on screen as "city|country", top to bottom. It asks isHidden rather than
    // isVisible, since child widgets of a window that was never shown are not visible even when
    // their row is in use. The text is the label's raw text, so an ampersand appears doubled.
    static QStringList shownRows(frmSetupBranches& w)
    {
        QStringList rows;
        for (int r = 0; r < frmSetupBranches::VisibleRows; ++r)
            if (!w.lblListCity[std::size_t(r)]->isHidden())
                rows << w.lblListCity[std::size_t(r)]->text() + u"|"_s + w.lblListCountry[std::size_t(r)]->text();
        return rows;
    }
};

TEST_F(BranchWindowsTest, ANewBranchNeedsAColourThatIsFreeBeforeTheWindowShows)
{
    addBranch(100, u"Durban"_s, u"Coast"_s);
    frmAddBranch w;
    test::prompts().expect(PromptKind::Colour).cancel();
    test::prompts().expectMsgBox("You must select a colour to create a new branch.").withTitle("Quellbay");
    // Zero asks for a new branch, which starts with the colour prompt. Accept tells the caller
    // whether a usable colour was chosen, so the three refusals leave it false and the free colour
    // turns it true.
    w.setBranchColour(0);
    EXPECT_FALSE(w.Accept());
    EXPECT_EQ(w.windowTitle(), u"Add New Branch"_s);

    test::prompts().expect(PromptKind::Colour).answerColour(11245652);
    test::prompts().expectMsgBox("This colour is reserved for items that are in transit.").withTitle("Reserved Colour");
    w.setBranchColour(0);
    EXPECT_FALSE(w.Accept());

    // 100 is the key of the Durban row inserted above, so the message has to name that branch.
    test::prompts().expect(PromptKind::Colour).answerColour(100);
    test::prompts()
        .expectMsgBox("This colour is already used for the branch in Durban, Coast.  Please a select different one.")
        .withTitle("Please Select Different Colour");
    w.setBranchColour(0);
    EXPECT_FALSE(w.Accept());

    test::prompts().expect(PromptKind::Colour).answerColour(kBlue);
    w.setBranchColour(0);
    EXPECT_TRUE(w.Accept());
    EXPECT_EQ(w.ChosenColour(), kBlue);
    EXPECT_EQ(w.txtCity->text(), QString());
    EXPECT_EQ(w.txtCBET[0]->text(), u"0"_s);
    // No price list is preselected; the next test shows this saved as PriceSet -1.
    EXPECT_EQ(w.cboSellingPrices->currentIndex(), -1);
    ASSERT_GT(w.cboCategory->count(), 0);
    EXPECT_EQ(w.cboCategory->currentIndex(), 0);
    EXPECT_TRUE(w.cboCategory->currentText().startsWith(u"000 - "_s));
    // No package linked: no multi-store frame, and no multi-store code is asked for.
    EXPECT_TRUE(w.frameMultiStore->isHidden());
    EXPECT_FALSE(w.frameCashbook->isEnabled());
    EXPECT_TRUE(w.txtCustomerCode->Locked());

    // Cancelled after it was shown: Accept still reads true, nothing is written.
    w.btnCancel_Click();
    EXPECT_TRUE(w.Accept());
    // The one row is Durban, so neither choosing the colour nor cancelling inserted anything.
    EXPECT_EQ(scalarText(u"SELECT COUNT(*) FROM Branch"_s), u"1"_s);
}

TEST_F(BranchWindowsTest, ABranchEnteredAsAUserDoesIsSavedWithItsFields)
{
    addBranch(100, u"Durban"_s, u"Coast"_s);
    // Durban starts as the home branch so that the end of the test can show the mark moving to the
    // new one.
    ExecuteCompanySql(u"UPDATE Branch SET OurBranch = True"_s);
    LoadBranchTable();
    frmAddBranch w;
    test::prompts().expect(PromptKind::Colour).answerColour(kBlue);
    w.setBranchColour(0);
    w.show();

    // City and supplier are both missing, but one press reports one field. The window stays open,
    // and the supplier is asked for only once the city is filled in.
    test::prompts().expectMsgBox("Required Field: City").withTitle("Quellbay");
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());

    QTest::keyClicks(w.txtCity, u"Cape Town"_s);
    QTest::keyClicks(w.txtCountry, u"West"_s);
    test::prompts().expectMsgBox("Required Field: Maintenance Supplier");
    w.btnAccept_Click();

    pickSupplier(u"S001"_s, u"Fixit & Sons"_s);
    w.btnSelectCustomer_Click();
    EXPECT_EQ(w.txtCustomerCode->text(), u"S001"_s);
    EXPECT_EQ(w.lblCustomerDesc->text(), u"Fixit & Sons"_s);

    // The adjective takes one upper-case letter; no blank, no digit.
    w.txtBranchAdjective->setFocus();
    QTest::keyClicks(w.txtBranchAdjective, u" 7"_s);
    EXPECT_EQ(w.txtBranchAdjective->text(), QString());
    // The c is raised to C and fills the single place, so the x is dropped.
    QTest::keyClicks(w.txtBranchAdjective, u"cx"_s);
    EXPECT_EQ(w.txtBranchAdjective->text(), u"C"_s);

    // Entry 0 is Durban, the only stored branch, and the choice is kept as its colour, 100, rather
    // than as a list position.
    w.cboBranches_Click(0);
    EXPECT_EQ(w.SubHireBranch(), 100);
    w.chkHomeBranch->setChecked(true);
    // The apostrophe would end a string literal if the save put it into SQL unescaped, so reading
    // it back intact proves the quoting.
    w.txtAddress[1]->setText(u"O'Brien Park"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    EXPECT_FALSE(w.isVisible());

    const auto saved = LoadBranch(kBlue);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->City, u"Cape Town"_s);
    EXPECT_EQ(saved->Address[1], u"O'Brien Park"_s);
    EXPECT_EQ(saved->BranchAdjective, u"C"_s);
    EXPECT_EQ(saved->SubHireBranch, 100);
    EXPECT_EQ(saved->PriceSet, -1);
    EXPECT_EQ(saved->InventoryCategoryCode, 0);
    EXPECT_EQ(saved->MultiStoreCode, QString());
    EXPECT_TRUE(saved->OurBranch);
    // Only one branch may be the home branch: saving the new one with the mark clears it on
    // Durban.
    EXPECT_FALSE(LoadBranch(100)->OurBranch);
    // The next sign-in's branch choice offers it; the shared table has it already.
    ASSERT_EQ(BranchTable().size(), 3U);
    EXPECT_EQ(BranchTable()[1].City, u"Cape Town"_s);
}

TEST_F(BranchWindowsTest, EditShowsTheStoredBranchAndAColourChangeMovesItsItems)
{
    addBranch(100, u"Durban"_s, u"Coast"_s);
    addBranch(200, u"Pretoria"_s, u"North"_s);
    // The stored values differ on purpose from their shown form: price set '00' must select
    // "Main", and store code '1' must appear as "001".
    ExecuteCompanySql(u"UPDATE Branch SET PriceSet = '00', SubHireBranch = 100, MultiStoreCode = '1', "
                      u"MultiStoreCode2 = 'AB', SuppMaintOnly = True, MaintSupplierCode = 'S001', "
                      u"InventoryCategoryCode = 0 WHERE Colour = 200"_s);
    // Items refer to their branch by colour, so this row shows whether a colour change carries
    // them along.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Branch) VALUES ('IT1', 200)"_s);
    LoadBranchTable();
    frmAddBranch w;
    w.setBranchColour(200);
    // Loading an existing branch leaves Accept false until the save, unlike a new branch, where a
    // free colour already sets it.
    EXPECT_FALSE(w.Accept());
    EXPECT_EQ(w.windowTitle(), u"Edit Branch"_s);
    EXPECT_EQ(w.txtCity->text(), u"Pretoria"_s);
    EXPECT_EQ(w.txtCustomerCode->text(), u"S001"_s);
    EXPECT_EQ(w.lblSupplierDesc->text(), u"Fixit & Sons"_s);
    EXPECT_EQ(w.txtMultiStoreCode->text(), u"001"_s);
    EXPECT_EQ(w.txtMultiStoreCode2->text(), u"AB"_s);
    EXPECT_EQ(w.cboSellingPrices->currentText(), u"Main"_s);
    EXPECT_EQ(w.cboBranches->currentText(), u"Durban,  Coast"_s);
    EXPECT_EQ(w.SubHireBranch(), 100);
    EXPECT_TRUE(w.chkSuppMaintOnly->isChecked());
    EXPECT_EQ(w.cboCategory->currentIndex(), 0);

    // The external maintenance supplier comes from the supplier list too.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S002', 'Outside')"_s);
    pickSupplier(u"S002"_s, u"Outside"_s);
    w.btnSupplierSearch_Click();
    EXPECT_EQ(w.txtSupplierCode->text(), u"S002"_s);
    EXPECT_EQ(w.lblSupplierDesc->text(), u"Outside"_s);

    // Its own colour again is refused as in use; a free one is taken, the key stays 200.
    test::prompts().expect(PromptKind::Colour).answerColour(200);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"already used for the branch in Pretoria, North."_s));
    w.btnChangeColour_Click();
    EXPECT_EQ(w.ChosenColour(), 200);
    test::prompts().expect(PromptKind::Colour).answerColour(300);
    w.btnChangeColour_Click();
    EXPECT_EQ(w.ChosenColour(), 300);
    EXPECT_EQ(w.BranchColour(), 200);

    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    // The row is rekeyed, not copied: 200 is gone and 300 holds its data, including the supplier
    // picked before the colour change.
    EXPECT_FALSE(LoadBranch(200));
    const auto moved = LoadBranch(300);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->PriceSet, 0);
    EXPECT_EQ(moved->MultiStoreCode, u"001"_s);
    EXPECT_EQ(moved->MaintSupplierCode, u"S002"_s);
    // The stored '00' was read as the number 0 and is written back as "0", while the store code is
    // saved in its padded form, "001".
    EXPECT_EQ(scalarText(u"SELECT PriceSet FROM Branch WHERE Colour = 300"_s), u"0"_s);
    EXPECT_EQ(scalarText(u"SELECT Branch FROM Item WHERE Code = 'IT1'"_s), u"300"_s);
}

TEST_F(BranchWindowsTest, TheBranchWindowOpensWhole)
{
    addBranch(100, u"Durban"_s, u"Coast"_s);
    LoadBranchTable();
    frmAddBranch w;
    w.setBranchColour(100);
    // Shown as a user with a package sees it, every frame in view.
    w.frameMultiStore->show();
    test::checkFirstSize(w, u"frmAddBranch"_s);
    // A label narrower than its size hint would have its text cut off.
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        }
    }
}

TEST_F(BranchWindowsTest, TheListShowsElevenRowsAndScrollsWithoutMovingTheSelection)
{
    {
        frmSetupBranches empty;
        EXPECT_EQ(empty.windowTitle(), u"Branches"_s);
        EXPECT_TRUE(shownRows(empty).isEmpty());
        EXPECT_TRUE(empty.scrollV->isHidden());
        // A press on an empty list must select nothing, so Edit stays disabled.
        empty.frameList_MouseDown(1, 130);
        EXPECT_FALSE(empty.btnEdit->isEnabled());
    }
    // The number is padded to two digits so that text order matches number order; "Town 2" would
    // sort after "Town 10".
    for (int i = 1; i <= 11; ++i)
        addBranch(i * 10, u"Town %1"_s.arg(i, 2, 10, QChar(u'0')), u"B"_s);
    {
        // Eleven is the boundary: every row fits, so no scroll bar is needed.
        frmSetupBranches eleven;
        EXPECT_EQ(shownRows(eleven).size(), 11);
        EXPECT_TRUE(eleven.scrollV->isHidden());
    }
    addBranch(120, u"Town 12 & Co"_s, u"B"_s);
    addBranch(130, u"Town 01"_s, u"A"_s);   // same city: by branch name
    frmSetupBranches w;
    w.show();
    EXPECT_FALSE(w.scrollV->isHidden());
    // Thirteen branches less eleven visible rows leaves 2 as the furthest scroll position.
    EXPECT_EQ(w.scrollV->maximum(), 2);
    EXPECT_EQ(shownRows(w).first(), u"Town 01|A"_s);
    EXPECT_EQ(shownRows(w)[1], u"Town 01|B"_s);

    // A press within reach of a row's name selects it; the nearer row wins.
    w.frameList_MouseDown(1, 100 + 2 * 300 + 40);
    EXPECT_EQ(w.SelectedRow(), 2);
    EXPECT_EQ(w.txtCurrentCity->text(), u"Town 02"_s);
    EXPECT_TRUE(w.btnEdit->isEnabled());
    EXPECT_FALSE(w.btnSyncSetup->isEnabled());

    // Scrolling by 2 puts list entries 2 to 12 on screen. The selected row number and the detail
    // panel keep their values, although row 2 now displays another branch. The label doubles the
    // ampersand so that Qt does not take it as a shortcut mark, while the text box shows it once.
    w.scrollV->setValue(2);
    EXPECT_EQ(shownRows(w).last(), u"Town 12 && Co|B"_s);
    EXPECT_EQ(w.SelectedRow(), 2);
    EXPECT_EQ(w.txtCurrentCity->text(), u"Town 02"_s);
    EXPECT_EQ(w.CurrentColour(), 20);

    // The click counts from the top of the screen: row 10 plus scroll 2 is entry 12, the last
    // branch. Key Down therefore has nowhere to go, and Key Up moves one row without scrolling.
    w.lblList_Click(10);
    EXPECT_EQ(w.txtCurrentCity->text(), u"Town 12 & Co"_s);
    QTest::keyClick(w.txtGhost, Qt::Key_Down);
    EXPECT_EQ(w.SelectedRow(), 10);
    QTest::keyClick(w.txtGhost, Qt::Key_Up);
    EXPECT_EQ(w.SelectedRow(), 9);
    EXPECT_EQ(w.scrollV->value(), 2);

    test::prompts().expectMsgBox("Delete not possible").withTitle("Quellbay");
    w.btnDelete_Click();
    EXPECT_EQ(scalarText(u"SELECT COUNT(*) FROM Branch"_s), u"13"_s);
    test::checkFirstSize(w, u"frmSetupBranches"_s, {8055, 5160});
}

TEST_F(BranchWindowsTest, TheListShowsABranchAfterItIsAddedAndAfterItIsEdited)
{
    addBranch(100, u"Durban"_s, u"Coast"_s);
    frmSetupBranches w;
    EXPECT_FALSE(w.NeedToBeRefreshed);
    int shown = 0;
    // Acts as the user whenever the list opens the branch window. The title tells an add from an
    // edit and so decides which city is typed, and the counter records how often the window was
    // opened.
    modalHook<frmAddBranch>() = [&](frmAddBranch& b) {
        ++shown;
        b.txtCity->setText(b.windowTitle() == u"Add New Branch"_s ? u"Athlone"_s : u"Athlone East"_s);
        b.txtCountry->setText(u"Midlands"_s);
        b.txtCustomerCode->setText(u"S001"_s);
        b.btnAccept_Click();
    };
    test::prompts().expect(PromptKind::Colour).answerColour(kBlue);
    w.btnAddNew_Click();
    EXPECT_EQ(shown, 1);
    // The new branch sorts ahead of Durban, so the list has been read again rather than appended
    // to.
    EXPECT_EQ(shownRows(w), (QStringList{u"Athlone|Midlands"_s, u"Durban|Coast"_s}));
    EXPECT_TRUE(w.NeedToBeRefreshed);

    w.lblList_Click(0);
    w.btnEdit_Click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownRows(w), (QStringList{u"Athlone East|Midlands"_s, u"Durban|Coast"_s}));
    // The panel keeps the branch it showed until another is chosen.
    EXPECT_EQ(w.CurrentColour(), kBlue);

    // A refused first colour shows no branch window.
    test::prompts().expect(PromptKind::Colour).answerColour(0);
    test::prompts().expectMsgBox("This colour is reserved for items that are in transit.");
    w.btnAddNew_Click();
    EXPECT_EQ(shown, 2);
}

TEST_F(BranchWindowsTest, OnALinkedDatabaseBranchesAreOnlyLinkedNotAddedOrSaved)
{
    addBranch(100, u"Durban"_s, u"Coast"_s);
    // The flag is set before the window is built, and it is what enables the synchronisation
    // button here; the earlier list test, without it, finds the button disabled.
    syncSlave(true);
    frmSetupBranches w;
    test::prompts().expectMsgBox("Central Database Sync: Adding Branches Not Allowed.").withTitle("Quellbay");
    w.btnAddNew_Click();

    w.lblList_Click(0);
    EXPECT_TRUE(w.btnSyncSetup->isEnabled());
    bool opened = false;
    modalHook<frmAddBranch>() = [&](frmAddBranch& b) {
        opened = true;
        b.btnAccept_Click();
    };
    // Two messages are queued because the refusal comes twice: a warning as the branch opens for
    // editing, then the refusal itself when the hook presses Accept.
    test::prompts().expectMsgBox("Central Database Sync: Edit Branches Not Allowed. Accept Will Not Be Allowed");
    test::prompts().expectMsgBox("Central Database Sync: Edit Branches Not Allowed.");
    w.btnEdit_Click();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(w.BranchWindow().Accept());

    // The synchronisation dialog writes the link and nothing else.
    modalHook<frmAddBranchSync>() = [](frmAddBranchSync& s) {
        EXPECT_EQ(s.txtCity->text(), u"Durban"_s);
        EXPECT_TRUE(s.txtCity->Locked());
        EXPECT_FALSE(s.chkLinkToSync->isChecked());
        s.chkLinkToSync->setChecked(true);
        s.btnAccept_Click();
        EXPECT_TRUE(s.Accept());
    };
    w.btnSyncSetup_Click();
    const auto b = LoadBranch(100);
    EXPECT_TRUE(b->LinkToSync);
    EXPECT_EQ(b->CustCode, u"S001"_s);
    // An empty result means the time stamp is still null, so writing the link did not count as a
    // change to the branch.
    EXPECT_EQ(scalarText(u"SELECT ChangeTimeStamp FROM Branch"_s), QString());

    // Cancel writes nothing; a later write of the colour clears Accept.
    frmAddBranchSync s;
    s.setBranchColour(100);
    EXPECT_TRUE(s.chkLinkToSync->isChecked());
    // The box is changed before cancelling, so a dialog that saved regardless would be caught by
    // the stored link turning false.
    s.chkLinkToSync->setChecked(false);
    s.btnCancel_Click();
    EXPECT_FALSE(s.Accept());
    EXPECT_TRUE(LoadBranch(100)->LinkToSync);
    test::checkFirstSize(s, u"frmAddBranchSync"_s, {5505, 2400});
}

TEST_F(BranchWindowsTest, TheUserSyncDialogWritesTheLinkAndRefreshesTheSignedInUser)
{
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, FirstName, LastName, LinkToSync, Inactive) "
                      u"VALUES (7, 'ann', 'Ann', 'Smith', True, False)"_s);
    // Setting the id reads the user's record, so it has to follow the insert for the link to come
    // back true.
    CurrentUser()->setId(7);
    ASSERT_TRUE(CurrentUser()->LinkToSync());

    // Not a linked database: a linked user shows cleared, and Accept then writes False.
    {
        frmAddUserSync d;
        d.setUserId(7);
        EXPECT_EQ(d.txtLastName->text(), u"Smith"_s);
        EXPECT_FALSE(d.chkLinkToSync->isChecked());
        d.btnAccept_Click();
        // The user name is filled in by Accept; after Cancel, further down, it stays empty, which
        // lets a caller tell the two apart.
        EXPECT_EQ(d.UserName(), u"ann"_s);
        // The signed-in user reflects the new value without its id being set again, so the dialog
        // refreshes that shared object as well as the table.
        EXPECT_FALSE(CurrentUser()->LinkToSync());
        EXPECT_EQ(scalarText(u"SELECT LinkToSync FROM Users WHERE UserId = 7"_s), u"False"_s);
    }
    syncSlave(true);
    {
        frmAddUserSync d;
        d.setUserId(7);
        d.chkLinkToSync->setChecked(true);
        d.btnCancel_Click();
        EXPECT_EQ(d.UserName(), QString());
        EXPECT_EQ(scalarText(u"SELECT LinkToSync FROM Users WHERE UserId = 7"_s), u"False"_s);
        test::checkFirstSize(d, u"frmAddUserSync"_s, {5505, 2910});
    }

    // The user set-up window reaches it through its seam.
    InstallCoreWindows();
    modalHook<frmAddUserSync>() = [](frmAddUserSync& d) {
        d.chkLinkToSync->setChecked(true);
        d.btnAccept_Click();
    };
    frmSetupUsers users;
    // Selects ann, the only user left in the table, whose link is False at this point; the final
    // check can pass only if the hooked dialog ran and saved.
    users.lvUsers_ItemClick(1);
    ASSERT_TRUE(users.btnSyncSetup->isEnabled());
    users.btnSyncSetup_Click();
    EXPECT_TRUE(CurrentUser()->LinkToSync());
}

} // namespace
} // namespace qb
