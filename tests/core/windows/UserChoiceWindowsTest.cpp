/*
 * Drives the windows in which a user is listed and logged off, another department's user is taken
 * on, or a working branch is chosen. Tests insert rows by SQL, sign in a user where one is needed,
 * call the windows' handlers directly and then read the outcome from the widgets, the shared user
 * object or the database. Windows opened by a Show function are reached through a modalHook
 * callback, which must be assigned before that call. Message boxes are scripted the same way: the
 * expected text is queued before the click that raises it. Connection, captions, permission table
 * and current user are process-wide, so setup order matters.
 */
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "controls/ModalHook.h"
#include "core/windows/frmSelectAdminBranch.h"
#include "core/windows/frmSelectUserDept.h"
#include "core/windows/frmUserCorrespondence.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class UserChoiceWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The lists are compared row for row, so users already in the fresh database would upset
        // each expected result.
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        BuildPermissionTable();
    }

    // Filled with designated initializers, which must follow the declaration order. The defaults
    // give a user who is neither logged in nor removed: {.first = "Amy", .profile = 4} becomes Amy
    // Smith with no branch, master or permission. The flags active and inactive are independent:
    // the first means logged in, the second keeps the user out of the lists.
    struct NewUser {
        QString first;
        QString last = u"Smith"_s;
        std::int16_t profile = 1;
        bool active = false;
        bool inactive = false;
        std::int32_t branch = 0;
        bool cashier = false;
        std::int16_t master = 0;
        std::int32_t permission = 0;
        std::int32_t managerBranch = 0;
    };
    // Inserts the row and returns its new id. The first name also serves as UserName, and the
    // permission mask is stored as the text that clsUser::ToBin makes of it.
    static std::int16_t addUser(const NewUser& u)
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Profile, Active, Inactive, BranchID, "_s
                          u"IsCashier, MasterUserID, Permission, ManagerBranch) VALUES ('"_s +
                          u.first + u"', '"_s + u.first + u"', '"_s + u.last + u"', "_s + QString::number(u.profile) +
                          u", "_s + (u.active ? u"True"_s : u"False"_s) + u", "_s +
                          (u.inactive ? u"True"_s : u"False"_s) + u", "_s + QString::number(u.branch) + u", "_s +
                          (u.cashier ? u"True"_s : u"False"_s) + u", "_s + QString::number(u.master) + u", '"_s +
                          clsUser::ToBin(u.permission) + u"', "_s + QString::number(u.managerBranch) + u")"_s);
        // The highest id belongs to the row just inserted, as long as ids grow and nothing else
        // writes to the table. An aggregate query returns exactly one row, so the value can be
        // read without testing for an empty result.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt16();
    }
    // Reads one field from the table itself, so a test can tell what was saved from what the
    // clsUser object merely holds. The id must belong to an existing user.
    static Variant column(std::int16_t id, const QString& name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + name + u" FROM Users WHERE UserId = "_s +
                                                             QString::number(id),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(name);
    }
    // Returns the same object that CurrentUser() holds, so changes a window makes to the current
    // user show through the returned pointer.
    static std::shared_ptr<clsUser> signIn(std::int16_t id)
    {
        auto user = std::make_shared<clsUser>();
        user->setId(id);
        CurrentUser() = user;
        return user;
    }
    // The colour doubles as the branch's key: a user's BranchID and another branch's SubHireBranch
    // both hold it. Durban with colour 5 is the branch of a user with branch = 5. The second store
    // code is left empty, which the store code test relies on.
    static void addBranch(const QString& city, const QString& country, std::int32_t colour, const QString& store,
                          std::int32_t subHire = 0)
    {
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, MultiStoreCode, MultiStoreCode2, "_s
                          u"SubHireBranch) VALUES ('"_s +
                          city + u"', '"_s + country + u"', "_s + QString::number(colour) + u", '"_s + store +
                          u"', '', "_s + QString::number(subHire) + u")"_s);
    }
};

// Keeps the order of the rows, so comparing the result checks the sorting as well as the content.
QStringList rowTexts(const QTreeWidget& list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

// The position in the result equals the combo box index, which the tests later pass to
// setCurrentIndex.
QStringList entries(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// Zed is inserted before Amy yet comes last, which proves the sorting. Gone is logged in but
// marked inactive, and that alone keeps the row out.
TEST_F(UserChoiceWindowsTest, TheRegisteredListShowsEveryUserNotRemovedSortedByName)
{
    addBranch(u"Durban"_s, u"South Africa"_s, 5, u"1"_s);
    addUser({.first = u"Zed"_s, .profile = 0, .active = true, .branch = 5, .cashier = true});
    addUser({.first = u"Amy"_s, .profile = 4});
    addUser({.first = u"Gone"_s, .active = true, .inactive = true});
    addUser({.first = u"Max"_s, .profile = 2, .branch = 99});

    // The window takes its mode from its caption on activation, so the title must be set before
    // Form_Activate. Both captions lead to mode 0.
    for (const QString& caption : {u"Registered Users"_s, u"Users"_s}) {
        frmUserCorrespondence w;
        w.setWindowTitle(caption);
        w.Form_Activate();
        EXPECT_EQ(w.Mode(), 0);
        // The window is not shown here, so isVisible() would be false for any child; isVisibleTo()
        // tells whether the button itself was hidden.
        EXPECT_FALSE(w.findChild<QPushButton*>(u"btnLogOff"_s)->isVisibleTo(&w));
        const auto& list = *w.findChild<QTreeWidget*>(u"lvwUsers"_s);
        EXPECT_EQ(rowTexts(list, 2), QStringList({u"Amy Smith"_s, u"Max Smith"_s, u"Zed Smith"_s}));
        // In row order Amy, Max, Zed the profiles are 4, 2 and 0; profile 4 shows no title here.
        // In the next column, branch 0 and branch 99 both give an empty text because neither has a
        // row in Branch.
        EXPECT_EQ(rowTexts(list, 3), QStringList({QString(), u"Supervisor"_s, u"Administrator"_s}));
        EXPECT_EQ(rowTexts(list, 4), QStringList({QString(), QString(), u"Durban, South Africa"_s}));
        EXPECT_EQ(rowTexts(list, 5), QStringList({QString(), QString(), u"Cashier"_s}));
        w.lvwUsers_DblClick();   // nothing in the plain list
    }
}

TEST_F(UserChoiceWindowsTest, TheReleaseListLogsOffAnotherUserButNotOneself)
{
    const std::int16_t me = addUser({.first = u"Sue"_s, .active = true});
    const std::int16_t ann = addUser({.first = u"Ann"_s, .active = true});
    addUser({.first = u"Bob"_s});
    // A lock held by Ann, which logging her off has to clear along with her Active flag.
    ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked) VALUES ("_s + QString::number(ann) +
                      u", True)"_s);
    signIn(me);

    frmUserCorrespondence w;
    w.setWindowTitle(u"Release Locked Password"_s);
    w.Form_Activate();
    EXPECT_EQ(w.Mode(), 1);
    EXPECT_TRUE(w.findChild<QPushButton*>(u"btnLogOff"_s)->isVisibleTo(&w));
    auto& list = *w.findChild<QTreeWidget*>(u"lvwUsers"_s);
    ASSERT_EQ(rowTexts(list, 2), QStringList({u"Ann Smith"_s, u"Sue Smith"_s}));

    // Rows are sorted by name, so row 1 is Sue, the signed-in user, and row 0 is Ann. Bob is not
    // logged in and has no row.
    list.setCurrentItem(list.topLevelItem(1));
    test::prompts()
        .expectMsgBox(u"Not allowed to set your own status as logged out."_s)
        .withTitle(u"Invalid Operation"_s);
    w.btnLogOff_Click();
    list.setCurrentItem(list.topLevelItem(0));
    test::prompts().expectMsgBox(u"Are you sure you want to set the current user to logged out ?"_s)
        .withTitle(u"Log out?"_s)
        .answer(ui::vbNo);
    // A double click asks the same question as the button. Answering No must leave the flag set
    // and Ann selected, since the next click acts on her without selecting again.
    w.lvwUsers_DblClick();
    EXPECT_TRUE(column(ann, u"Active"_s).toBool());
    test::prompts().expectMsgBox(u"Are you sure you want to set the current user to logged out ?"_s).answer(ui::vbYes);
    w.btnLogOff_Click();
    EXPECT_FALSE(column(ann, u"Active"_s).toBool());
    // The list is refilled in the same widget after the log-off, so the reference taken earlier
    // still shows the current rows.
    EXPECT_EQ(rowTexts(list, 2), QStringList({u"Sue Smith"_s}));
    const db::RecordsetPtr locks = OpenCompanyRecordset(u"SELECT * FROM InvoiceUpdateLocked"_s,
                                                        db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(locks->recordCount(), 0);
}

// Bob exists but is not logged in, so the list has no row to select and the button has to report
// that instead of asking for confirmation.
TEST_F(UserChoiceWindowsTest, AnEmptyReleaseListClosesOnLogOff)
{
    addUser({.first = u"Bob"_s});
    frmUserCorrespondence w;
    w.setWindowTitle(u"Release Locked Password"_s);
    w.Form_Activate();
    test::prompts().expectMsgBox(u"No Users present to log out."_s).withTitle(u"Invalid Operation"_s);
    w.btnLogOff_Click();
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);
}

// The list holds the master and the users whose MasterUserID points to it, limited to profiles 1
// (Shop) and 3 (Custom). Old is dropped for being inactive, Adm for having profile 0.
TEST_F(UserChoiceWindowsTest, TheDepartmentListOffersShopAndCustomUsersAndSwitchesToTheChosenOne)
{
    const std::int16_t master = addUser({.first = u"Meg"_s, .profile = 1, .active = true});
    const std::int16_t shop = addUser({.first = u"Kim"_s, .profile = 3, .master = master});
    addUser({.first = u"Old"_s, .profile = 1, .inactive = true, .master = master});
    addUser({.first = u"Adm"_s, .profile = 0, .master = master});
    const auto user = signIn(master);

    int shown = 0;
    modalHook<frmSelectUserDept>() = [&](frmSelectUserDept& w) {
        // Counting the calls proves that the hook ran; without it the expectations inside could be
        // skipped unnoticed.
        ++shown;
        const auto& box = *w.findChild<QComboBox*>(u"cboUserDept"_s);
        EXPECT_EQ(entries(box), QStringList({QString::number(master) + u" - Shop : Meg Smith"_s,
                                             QString::number(shop) + u" - Custom : Kim Smith"_s}));
        EXPECT_EQ(box.currentIndex(), 0);
        w.findChild<QComboBox*>(u"cboUserDept"_s)->setCurrentIndex(1);
        w.btnAccept_Click();
    };
    ShowSelectUserDept();
    EXPECT_EQ(shown, 1);
    // The existing user object takes on the other id, so holders of the pointer follow the switch.
    // In the table the login moves from the master's row to the shop user's.
    EXPECT_EQ(user->Id(), shop);
    EXPECT_TRUE(user->Active());
    EXPECT_FALSE(column(master, u"Active"_s).toBool());
    EXPECT_TRUE(column(shop, u"Active"_s).toBool());
}

TEST_F(UserChoiceWindowsTest, AMasterOfAnotherProfileHasNoEntryAndAcceptWithoutOneKeepsTheUser)
{
    const std::int16_t master = addUser({.first = u"Meg"_s, .profile = 0, .active = true});
    addUser({.first = u"Kim"_s, .profile = 1, .master = master});
    const auto user = signIn(master);
    modalHook<frmSelectUserDept>() = [](frmSelectUserDept& w) {
        // The master has profile 0 and so no entry to preselect, although Kim is there to choose.
        // Accepting at index -1 must change neither the user nor the login flag.
        EXPECT_EQ(w.findChild<QComboBox*>(u"cboUserDept"_s)->currentIndex(), -1);
        w.btnAccept_Click();
    };
    ShowSelectUserDept();
    EXPECT_EQ(user->Id(), master);
    EXPECT_TRUE(column(master, u"Active"_s).toBool());
}

TEST_F(UserChoiceWindowsTest, TheBranchListAppliesTheChosenBranchAndItsStoreCodes)
{
    addBranch(u"Windhoek"_s, u"Namibia"_s, 6, u"2"_s);
    addBranch(u"Durban"_s, QString(), 5, QString());
    // The window works from the loaded table, so the branches have to be inserted first.
    LoadBranchTable();
    const std::int16_t id = addUser({.first = u"Adm"_s, .profile = 0, .branch = 0});
    const auto user = signIn(id);

    modalHook<frmSelectAdminBranch>() = [&](frmSelectAdminBranch& w) {
        auto& box = *w.findChild<QComboBox*>(u"cboBranches"_s);
        // Durban was inserted last but is listed before Windhoek, behind the fixed first entry.
        // Its empty country also drops the comma.
        EXPECT_EQ(entries(box), QStringList({u"All Branches,  All Branches"_s, u"Durban"_s, u"Windhoek,  Namibia"_s}));
        EXPECT_EQ(box.currentIndex(), 0);
        EXPECT_EQ(w.ShapeFillColor(), AllBranchesId);
        // Store codes change on selection, before Accept: "2" is padded to "002" and an empty code
        // becomes "001". Going on to Durban shows that Windhoek's code does not linger.
        box.setCurrentIndex(2);
        EXPECT_EQ(user->MultiStoreCode(), u"002"_s);
        EXPECT_EQ(user->MultiStoreCode2(), u"001"_s);   // the branch has none
        box.setCurrentIndex(1);
        EXPECT_EQ(user->MultiStoreCode(), u"001"_s);
        w.btnAccept_Click();
    };
    ShowSelectAdminBranch();
    EXPECT_EQ(user->BranchID(), 5);
    EXPECT_EQ(column(id, u"BranchID"_s).toInt32(), 5);
}

TEST_F(UserChoiceWindowsTest, AManagerMayChooseOnlyTheManagerBranchOrItsSubHireBranch)
{
    addBranch(u"Durban"_s, u"South Africa"_s, 5, u"1"_s, 7);
    addBranch(u"Cape Town"_s, u"South Africa"_s, 7, u"3"_s);
    addBranch(u"Windhoek"_s, u"Namibia"_s, 6, u"2"_s);
    LoadBranchTable();
    // The bit comes from the table built in SetUp and marks the user as a manager. This one works
    // in branch 6 but manages branch 5, whose sub-hire branch is 7.
    const std::int32_t manager = PermissionTable()[18].Bit;
    const std::int16_t id = addUser({.first = u"Man"_s, .profile = 2, .branch = 6, .permission = manager,
                                     .managerBranch = 5});
    const auto user = signIn(id);
    const QString foreign = u"Please select Own Branch or Sub-Hire Branch. If necessary close this form and ask the "_s
                            u"Administrator to link your Branch."_s;

    modalHook<frmSelectAdminBranch>() = [&](frmSelectAdminBranch& w) {
        auto& box = *w.findChild<QComboBox*>(u"cboBranches"_s);
        // Opening the window has already moved the user from branch 6 to the manager branch.
        EXPECT_EQ(user->BranchID(), 5);
        EXPECT_EQ(box.currentText(), u"Durban,  South Africa"_s);
        // By city the entries are 0 All Branches, 1 Cape Town, 2 Durban, 3 Windhoek. Each refused
        // Accept raises one message and leaves the window usable, so the prompt is queued anew in
        // each pass.
        for (const int entry : {0, 3}) {   // All Branches, Windhoek
            box.setCurrentIndex(entry);
            test::prompts().expectMsgBox(foreign).withTitle(u"Quellbay"_s);
            w.btnAccept_Click();
        }
        box.setCurrentIndex(1);   // Cape Town, the sub-hire branch
        w.btnAccept_Click();
    };
    ShowSelectAdminBranch();
    EXPECT_EQ(column(id, u"BranchID"_s).toInt32(), 7);

    // A manager branch missing from the list preselects nothing.
    user->setManagerBranch(42);
    modalHook<frmSelectAdminBranch>() = [&](frmSelectAdminBranch& w) {
        EXPECT_EQ(w.findChild<QComboBox*>(u"cboBranches"_s)->currentIndex(), -1);
        test::prompts().expectMsgBox(u"Please select a Branch"_s).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);
    };
    ShowSelectAdminBranch();
    EXPECT_EQ(column(id, u"BranchID"_s).toInt32(), 7);
}

// Durban's SubHireBranch of 0 means none, yet it equals Black Rock's key. A plain comparison of
// the two numbers would let the manager into Black Rock.
TEST_F(UserChoiceWindowsTest, AManagerBranchWithoutASubHireBranchLeavesOnlyTheManagerBranch)
{
    addBranch(u"Durban"_s, u"South Africa"_s, 5, u"1"_s, 0);
    addBranch(u"Black Rock"_s, u"Ireland"_s, 0, u"4"_s);   // colour 0, the same number as "no sub-hire branch"
    LoadBranchTable();
    const std::int16_t id = addUser({.first = u"Man"_s, .profile = 2, .branch = 5,
                                     .permission = PermissionTable()[18].Bit, .managerBranch = 5});
    signIn(id);
    const QString foreign = u"Please select Own Branch or Sub-Hire Branch. If necessary close this form and ask the "_s
                            u"Administrator to link your Branch."_s;
    modalHook<frmSelectAdminBranch>() = [&](frmSelectAdminBranch& w) {
        auto& box = *w.findChild<QComboBox*>(u"cboBranches"_s);
        // A failed ASSERT returns only from this lambda; ShowSelectAdminBranch and the check after
        // it still run.
        ASSERT_EQ(box.itemText(1), u"Black Rock,  Ireland"_s);
        box.setCurrentIndex(1);
        test::prompts().expectMsgBox(foreign).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        box.setCurrentIndex(2);   // Durban, the manager branch
        w.btnAccept_Click();
    };
    ShowSelectAdminBranch();
    EXPECT_EQ(column(id, u"BranchID"_s).toInt32(), 5);
}

} // namespace
} // namespace qb
