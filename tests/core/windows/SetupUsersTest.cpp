/*
 * Tests the user setup window: which users it lists and with what rights, when adding, editing and
 * deleting are refused, and when closing reloads the company database. Each test first builds a
 * Company, which sets up the database and the shared objects, then adds users by SQL and opens
 * frmSetupUsers, so the window loads what is already there. The user editor is driven through a
 * show hook and the message boxes through scripted prompts, both set before the click that needs
 * them. The signed-in user, the sync settings and the accounting link are globals, and they decide
 * most of the refusals.
 */
#include "core/windows/frmSetupUsers.h"

#include "controls/ListView.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "controls/TextBox.h"
#include "core/windows/frmAddUser.h"
#include "core/windows/frmMDIMain.h"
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

// Bits 0 to 7 together with bits 9, 14, 15 and 16, which makes 0x1C2FF. A user with these rights
// is listed as Administrator.
const std::int32_t kAdmin = 0xFF | (1 << 9) | (1 << 14) | (1 << 15) | (1 << 16);

// The state a test starts from, to be built before the window. It has to outlive the last
// btnCancel_Click, because the reload callback holds a pointer to it and counts in reloads.
struct Company {
    int reloads = 0;
    Company()
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        BuildPermissionTable();
        // Removes whatever users the fresh database brings, so row numbers and counts depend on
        // the test's own users alone.
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Durban', 'South Africa', 5)"_s);
        // Reads the branch table into memory, so the branch has to be inserted before it.
        LoadBranchTable();
        // A newly made clsUser stands for the default user, with no row in Users behind it.
        CurrentUser() = std::make_shared<clsUser>();
        setReloadCompanyDatabase([this] { ++reloads; });
    }
};

std::int16_t addUser(const QString& name, std::int32_t permission, const QString& password = u"pw"_s)
{
    // Rights and password are stored in the form that clsUser itself writes. The name goes between
    // the quotes as it is, so it must hold no apostrophe.
    ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Permission, [Password], Inactive, "
                      u"BranchID) VALUES ('"_s + name + u"', 'F', 'L', '"_s + clsUser::ToBin(permission) + u"', '"_s +
                      clsUser::Encode(password) + u"', False, 5)"_s);
    // The highest UserId is taken for the new row's. That holds while ids rise and nothing else
    // inserts in between.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->value(u"Id"_s).toInt16();
}

// Column 0 is the user name and column 1 the group. List items count from 1.
QStringList rows(const frmSetupUsers& w, int column)
{
    QStringList texts;
    for (int r = 1; r <= w.lvUsers->ListItemCount(); ++r) {
        texts << w.lvUsers->ListItems(r)->SubItems(column);
    }
    return texts;
}

TEST(SetupUsersWindow, ListsTheActiveUsersWithTheirGroupsAndRights)
{
    Company company;
    // Added as zed, amy, kim and expected by name. Bit 13 alone is the Shop group, while bits 9
    // and 0 together fit no group and show as Custom.
    addUser(u"zed"_s, 1 << 13);
    addUser(u"amy"_s, kAdmin);
    addUser(u"kim"_s, (1 << 9) | 1);
    const std::int16_t gone = addUser(u"old"_s, kAdmin);
    // This user would sort between kim and zed, so an inactive user that was listed would show up
    // in the names below.
    ExecuteCompanySql(u"UPDATE Users SET Inactive = True WHERE UserId = "_s + QString::number(gone));
    frmSetupUsers w;
    EXPECT_EQ(w.windowTitle(), u"Setup Users / Passwords"_s);
    EXPECT_EQ(rows(w, 0), (QStringList{u"amy"_s, u"kim"_s, u"zed"_s}));
    EXPECT_EQ(rows(w, 1), (QStringList{u"Administrator"_s, u"Custom"_s, u"Shop"_s}));
    // Opening already selects the first user and shows that user's rights.
    EXPECT_EQ(w.FramePermissions->title(), u"Permissions for amy"_s);
    EXPECT_TRUE(w.btnEdit->isEnabled());
    EXPECT_FALSE(w.btnSyncSetup->isEnabled());

    w.lvUsers_ItemClick(3);
    EXPECT_EQ(w.FramePermissions->title(), u"Permissions for zed"_s);
    // Stays -1 if no row carries index 13, so the comparison after the loop does not match some
    // real row by accident.
    int shopRow = -1;
    for (int r = 0; r < w.fgPermissions->Rows(); ++r) {
        // Column 3 holds the number of the right's bit. Rows where it is blank stand for no right
        // and are passed over.
        const QString index = w.fgPermissions->TextMatrix(r, 3);
        if (index.isEmpty()) {
            continue;
        }
        // Checks both directions at once: the row for bit 13 must be marked in column 2, and each
        // other right must be unmarked.
        EXPECT_EQ(!w.fgPermissions->TextMatrix(r, 2).isEmpty(), index == u"13"_s) << index.toStdString();
        if (index == u"13"_s) {
            shopRow = r;
        }
    }
    EXPECT_EQ(w.fgPermissions->SelectedRow(), shopRow);
}

TEST(SetupUsersWindow, AddWithNoUsersForcesTheAdministratorAndCloseReloads)
{
    Company company;
    frmSetupUsers w;
    EXPECT_EQ(w.lvUsers->ListItemCount(), 0);
    EXPECT_FALSE(w.btnEdit->isEnabled());
    EXPECT_FALSE(w.btnDel->isEnabled());
    bool forced = false;
    // The profile box being disabled is how the test sees that the rights are fixed: with no users
    // yet, the first one has to be an administrator.
    frmAddUser::setShowHook([&forced](frmAddUser& editor) {
        forced = !editor.cboProfiles->isEnabled();
        editor.txtUserName->setText(u"first"_s);
        editor.txtPassword->setText(u"pw"_s);
        editor.txtFirstName->setText(u"F"_s);
        editor.txtLastName->setText(u"L"_s);
        editor.btnAccept_Click();
    });
    w.btnAdd_Click();
    EXPECT_TRUE(forced);
    EXPECT_EQ(rows(w, 0), QStringList{u"first"_s});
    EXPECT_EQ(w.lvUsers->SelectedItem()->Text(), u"first"_s);
    // The default user was signed in and now a user exists: the database is reloaded.
    w.btnCancel_Click();
    EXPECT_EQ(company.reloads, 1);
}

TEST(SetupUsersWindow, DeleteRefusesTheSignedInUserTheLastAdministratorAndAnOpenShift)
{
    Company company;
    const std::int16_t amy = addUser(u"amy"_s, kAdmin);
    const std::int16_t bob = addUser(u"bob"_s, 1 << 13, u"secret"_s);
    // Signs in as bob, so deleting him meets the rule on the signed-in user first.
    CurrentUser()->setId(bob);

    frmSetupUsers w;
    // Rows go by name: amy is row 1 and bob row 2.
    w.lvUsers_ItemClick(2);
    test::prompts().expectMsgBox(u"User 'bob' cannot be removed.\r\rYou are currently logged in as this user."_s);
    w.btnDel_Click();
    // Amy is not signed in, so it is the other rule that stops this: she is the last administrator
    // while bob is still there.
    w.lvUsers_ItemClick(1);
    test::prompts().expectMsgBox(
        u"User 'amy' cannot be removed.\r\rAt least one user must have the 'Administrative' rights."_s);
    w.btnDel_Click();
    // Edit of the last administrator keeps its rights fixed.
    bool forced = false;
    frmAddUser::setShowHook([&forced](frmAddUser& editor) {
        forced = !editor.cboProfiles->isEnabled();
        editor.btnCancel_Click();
    });
    w.btnEdit_Click();
    EXPECT_TRUE(forced);

    // Bob is no longer the signed-in user, so his delete gets past that rule and reaches the check
    // for an open shift.
    CurrentUser() = std::make_shared<clsUser>();
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, CashUpStatus) VALUES ('SFT00001', "_s +
                      QString::number(bob) + u", False)"_s);
    w.lvUsers_ItemClick(2);
    test::prompts().expectMsgBox(u"User , bob , has an active shift under a Supervisor. Unable to delete."_s)
        .withTitle(u"Unable to Delete"_s);
    w.btnDel_Click();

    // Once the shift is cashed up nothing stands in the way, and the delete gets as far as its
    // confirmation.
    ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = True"_s);
    test::prompts().expectMsgBox(u"You have chosen to remove user 'bob'.\r\rDo you wish to continue ?"_s).answer(ui::vbNo);
    w.btnDel_Click();
    EXPECT_EQ(w.lvUsers->ListItemCount(), 2);
    test::prompts().expectMsgBox(u"You have chosen to remove user 'bob'.\r\rDo you wish to continue ?"_s).answer(ui::vbYes);
    w.btnDel_Click();
    EXPECT_EQ(rows(w, 0), QStringList{u"amy"_s});
    const db::RecordsetPtr row = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserId = "_s + QString::number(bob),
                                                      db::CursorType::Static, db::LockType::ReadOnly);
    // The row is kept and marked inactive. Its id is put before the name, so user 12 would become
    // "12bob", and the old password no longer matches.
    EXPECT_TRUE(row->value(u"Inactive"_s).toBool());
    EXPECT_EQ(row->value(u"UserName"_s).toString(), QString::number(bob) + u"bob"_s);
    EXPECT_FALSE(clsUser::PasswordMatches(u"secret"_s, row->value(u"Password"_s).toString()));

    // The only user left may go; then Close reloads for a signed-in real user.
    CurrentUser()->setId(amy);
    test::prompts().expectMsgBox(u"You have chosen to remove user 'amy'.\r\rDo you wish to continue ?"_s).answer(ui::vbYes);
    w.btnDel_Click();
    // Amy was both signed in and the last administrator. Neither rule applied, because no other
    // user was left.
    EXPECT_EQ(w.lvUsers->ListItemCount(), 0);
    EXPECT_FALSE(w.btnEdit->isEnabled());
    w.btnCancel_Click();
    EXPECT_EQ(company.reloads, 1);
}

TEST(SetupUsersWindow, ALinkedBranchDatabaseRefusesAddAndDeleteAndOffersTheLink)
{
    Company company;
    const std::int16_t amy = addUser(u"amy"_s, kAdmin);
    Parameters()->setSyncSlave(true);
    frmSetupUsers w;
    test::prompts().expectMsgBox(u"Central Database Sync: Add Not Allowed."_s);
    w.btnAdd_Click();
    test::prompts().expectMsgBox(u"Central Database Sync: Delete Not Allowed."_s);
    w.btnDel_Click();
    std::int16_t linked = 0;
    // Takes the place of the real link dialog: it notes which user id it was given and returns a
    // name.
    frmSetupUsers::setUserSyncDialog([&linked](std::int16_t id) {
        linked = id;
        return u"AMY"_s;
    });
    // Amy is already shown on opening, but the link button comes on with a click on her row.
    EXPECT_FALSE(w.btnSyncSetup->isEnabled());
    w.lvUsers_ItemClick(1);
    EXPECT_TRUE(w.btnSyncSetup->isEnabled());
    w.btnSyncSetup_Click();
    EXPECT_EQ(linked, amy);
    // The name returned differs from the listed one in case, and the list still ends up on amy
    // with her name as it was.
    EXPECT_EQ(w.lvUsers->SelectedItem()->Text(), u"amy"_s);
    // Edit warns and still opens the editor, whose Accept refuses.
    test::prompts().expectMsgBox(u"Central Database Sync: Edit Not Allowed."_s);
    // Two boxes for one click, in this order: the first from Edit, the second from Accept inside
    // the editor that opens after it.
    test::prompts().expectMsgBox(u"Central Database Sync: Accept Not Allowed."_s);
    frmAddUser::setShowHook([](frmAddUser& editor) { editor.btnAccept_Click(); });
    w.btnEdit_Click();
}

TEST(SetupUsersWindow, TheGroupColumnNarrowsForTheEighthUserAndWidensAtSeven)
{
    Company company;
    for (int i = 0; i < 7; ++i) {
        addUser(u"user"_s + QString::number(i), 1 << 13, u"pw"_s + QString::number(i));
    }
    frmSetupUsers w;
    // Whole-number division: 2000 / 15 is 133 pixels for up to seven users, and 1750 / 15 is 116
    // from the eighth on.
    EXPECT_EQ(w.lvUsers->columnWidth(1), 2000 / 15);
    frmAddUser::setShowHook([](frmAddUser& editor) {
        editor.txtUserName->setText(u"User7"_s);
        editor.txtPassword->setText(u"pw7"_s);
        editor.txtFirstName->setText(u"F"_s);
        editor.txtLastName->setText(u"L"_s);
        editor.cboBranches->setCurrentIndex(0);
        editor.btnAccept_Click();
    });
    w.btnAdd_Click();
    ASSERT_EQ(w.lvUsers->ListItemCount(), 8);
    // The selection moves to the user just added.
    EXPECT_EQ(w.lvUsers->SelectedItem()->Text(), u"User7"_s);
    EXPECT_EQ(w.lvUsers->columnWidth(1), 1750 / 15);
    w.lvUsers_ItemClick(1);
    test::prompts().expectMsgBox(u"You have chosen to remove user 'user0'.\r\rDo you wish to continue ?"_s).answer(ui::vbYes);
    w.btnDel_Click();
    EXPECT_EQ(w.lvUsers->ListItemCount(), 7);
    // Back at seven users the wider column returns, so the width is worked out again after a
    // delete as well as after an add.
    EXPECT_EQ(w.lvUsers->columnWidth(1), 2000 / 15);
}

TEST(SetupUsersWindow, AMasterDatabaseAndTheAccountingLink)
{
    Company company;
    addUser(u"amy"_s, kAdmin);
    addUser(u"bob"_s, 1 << 13, u"secret"_s);
    // Set before the window opens. On a master database Delete is refused, while Add and Edit open
    // the editor as usual.
    Parameters()->setSyncMaster(true);
    frmSetupUsers w;
    w.lvUsers_ItemClick(2);
    test::prompts().expectMsgBox(u"Central Database Sync: Delete Not Allowed."_s);
    w.btnDel_Click();
    int shown = 0;
    // The same hook serves both clicks below, so the count reaches 2 when each of them has opened
    // the editor.
    frmAddUser::setShowHook([&shown](frmAddUser& editor) {
        ++shown;
        editor.btnCancel_Click();
    });
    w.btnAdd_Click();
    w.btnEdit_Click();
    EXPECT_EQ(shown, 2);

    // With the accounting link on and the signed-in user not linked, Add and Edit are refused.
    UsePastelInterface() = true;
    const QString refused = u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s;
    test::prompts().expectMsgBox(refused);
    w.btnAdd_Click();
    test::prompts().expectMsgBox(refused);
    w.btnEdit_Click();
    // The hook is still set, so an editor opened by either refused click would have raised the
    // count.
    EXPECT_EQ(shown, 2);
    // Company does not set this flag, so it is put back here; otherwise later tests would have Add
    // and Edit refused.
    UsePastelInterface() = false;
}

} // namespace
