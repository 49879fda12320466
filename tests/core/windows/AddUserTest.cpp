/*
 * Drives the user editing window against a real company database, through its public controls and
 * handlers. Company fills the global state that the window reads, addUser() and addNamedUser() put
 * rows into Users, and userRow() reads back what Accept stored. The tests then load a user with
 * setUserId(), change controls or permission boxes and compare the window, the stored row or the
 * scripted message. Permissions are bit sets indexed by the permission table, and grid column 3
 * ties a grid row to its table entry. The globals must be in place before a window is built,
 * because its constructor already reads them.
 */
#include "core/windows/frmAddUser.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "controls/frmSelectListView.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "controls/TextBox.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Builds a permission set from table indexes, one bit per index: bits({9, 12}) gives 512 + 4096 =
// 4608. A repeated index changes nothing, since the bits are joined with OR. Indexes must stay
// below 32, the width of the set.
std::int32_t bits(std::initializer_list<int> indexes)
{
    std::int32_t set = 0;
    for (const int i : indexes) {
        set |= std::int32_t(1) << i;
    }
    return set;
}
// The rights that the first profile has under every business type tested here; some types add
// more. Bits 0 to 7 give 255, bit 9 gives 512 and bit 14 gives 16384, together 17151.
const std::int32_t kAdminCore = bits({0, 1, 2, 3, 4, 5, 6, 7, 9, 14});

// Puts a new database and new global objects in place, so that a test, or one round of a loop,
// starts without rows from an earlier one. It must be created before frmAddUser. It does not put
// the globals back when it goes out of scope.
struct Company {
    explicit Company(std::int32_t businessType = 2)
    {
        // The connection comes first, because the statements and the branch table load below work
        // on this database.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = businessType;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        BuildPermissionTable();
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        // The tests refer to these two branches by the values 5 and 6 in a user's BranchID. A user
        // stored with 6 shows Windhoek, at list index 2, in colour 6. Changing the order or the
        // numbers here breaks those expectations.
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, IsMaintenanceBranch) "
                          u"VALUES ('Durban', 'South Africa', 5, False)"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, IsMaintenanceBranch) "
                          u"VALUES ('Windhoek', '', 6, True)"_s);
        // Loaded after the two inserts, since the branch lists of the window follow this table. A
        // test that adds a branch later has to load it again.
        LoadBranchTable();
        auto admin = std::make_shared<clsUser>();
        admin->setUserName(u"boss"_s);
        CurrentUser() = admin;
    }
};

// Inserts one user and returns its id, found as the highest UserId in the table. That holds as
// long as new ids grow and nothing else inserts in between. Both arguments go into the SQL as they
// are, so callers quote text values themselves and keep columns and values in the same order.
std::int16_t addUser(const QString& columns, const QString& values)
{
    ExecuteCompanySql(u"INSERT INTO Users ("_s + columns + u") VALUES ("_s + values + u')');
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->value(u"Id"_s).toInt16();
}

// Adds an active, unlinked user of branch 5 with the given permission set in its binary text form.
// An empty password is stored as an empty string and not encoded. The extra columns are appended
// directly, so both extra arguments must begin with a comma, as in ", ManagerBranch" with ", 0".
std::int16_t addNamedUser(const QString& name, std::int32_t permission, const QString& password = QString(),
                          const QString& more = QString(), const QString& moreValues = QString())
{
    return addUser(u"UserName, FirstName, LastName, Permission, [Password], BranchID, Inactive, MasterUserID, "
                   u"IsMasterUser, Profile"_s + more,
                   u"'"_s + name + u"', 'F', 'L', '"_s + clsUser::ToBin(permission) + u"', '"_s +
                       (password.isEmpty() ? QString() : clsUser::Encode(password)) +
                       u"', 5, False, 0, False, 1"_s + moreValues);
}

// Returns the users that match a condition, which is pasted into the SQL unchanged. The cursor is
// static because the tests ask for recordCount(). No match gives an empty recordset, so a test
// that reads values should first assert the count.
db::RecordsetPtr userRow(const QString& where)
{
    return OpenCompanyRecordset(u"SELECT * FROM Users WHERE "_s + where, db::CursorType::Static,
                                db::LockType::ReadOnly);
}

// Focus on a control as the person's own click gives it.
void focus(frmAddUser& w, QWidget* control)
{
    // The window must be shown and active before a control can take the focus, and the events must
    // be processed before the focus can be checked. A failed ASSERT here leaves just this helper;
    // the calling test goes on.
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    control->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(control->hasFocus());
}

// The grid row of the permission-table entry, or -1.
int gridRowOf(const frmAddUser& w, int index)
{
    // Column 3 holds the table index as text, and it is empty in rows without an entry. Callers
    // pass the result on as a row and box index without testing for -1, so they must ask for
    // entries that the current business type offers.
    for (int r = 0; r < w.Flex->Rows(); ++r) {
        if (w.Flex->TextMatrix(r, 3) == QString::number(index)) {
            return r;
        }
    }
    return -1;
}

// The box of the grid row, the grid scrolled so that the row is on top: a box belongs to its row
// wherever the grid stands.
int boxOver(frmAddUser& w, int row)
{
    // Boxes are indexed by grid row, so the result is the row itself. The call matters for its
    // scrolling: a box far down is shown once its row has been scrolled into view.
    w.Flex->setTopRow(row);
    return row;
}

// Fills what Accept asks of an administrator, and leaves the branch unset. The apostrophe in the
// last name is deliberate input: the save has to get it through SQL intact.
void fillNames(frmAddUser& w, const QString& name, const QString& password)
{
    w.txtUserName->setText(name);
    w.txtPassword->setText(password);
    w.txtFirstName->setText(u"Ann"_s);
    w.txtLastName->setText(u"O'Neill"_s);
}

TEST(AddUserWindow, TheProfilesOfEveryBusinessTypeGrantTheirBitsThroughTheGrid)
{
    // One row per business type. For type 2, three profiles are expected in list order and the
    // headings 9, 12 and 13 in grid order. Type 256 calls its first profile "Item Grid" although
    // it has the same set as an administrator elsewhere, and type 64 has a profile but an empty
    // grid.
    const struct {
        std::int32_t type;
        // In the order of the list; the first one is what a new user gets.
        std::vector<std::pair<const char*, std::int32_t>> profiles;
        // Table indexes of the entries with Group -1, from the top of the grid down.
        std::vector<int> headings;
    } cases[] = {
        {1, {{"Administrator", kAdminCore}}, {9}},
        {2, {{"Administrator", kAdminCore | bits({15, 16})}, {"Shop", bits({13})}, {"Supervisor Cashup", bits({12})}},
         {9, 12, 13}},
        {4, {{"Administrator", kAdminCore | bits({15})}, {"Shop", bits({13})}, {"Supervisor Cashup", bits({12})}},
         {9, 12, 13}},
        {8, {{"Administrator", kAdminCore | bits({8})}}, {9}},
        {32, {{"Administrator", kAdminCore | bits({15, 16})}, {"Supervisor Cashup", bits({12})}}, {9, 12}},
        {128, {{"Administrator", kAdminCore}}, {10, 11}},
        {256, {{"Item Grid", kAdminCore}, {"Supervisor Cashup", bits({12})}, {"Shop", bits({13})}}, {9, 12, 13}},
        {2048, {{"Administrator", kAdminCore}, {"Supervisor Cashup", bits({12})}}, {9, 12}},
        {64, {{"Administrator", kAdminCore}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Made anew for each type and before the window, which takes its profiles and grid from
        // the business type.
        Company company(c.type);
        frmAddUser w;
        w.setUserId(0);
        // The list has one entry more than the profiles, "Custom" at the end: type 2 gives 3 + 1 =
        // 4. The count is asserted because the texts are read by index below.
        ASSERT_EQ(w.cboProfiles->count(), int(c.profiles.size()) + 1);
        for (std::size_t i = 0; i < c.profiles.size(); ++i) {
            EXPECT_EQ(w.cboProfiles->itemText(int(i)), QString::fromLatin1(c.profiles[i].first));
            EXPECT_EQ(w.ProfileDescription(c.profiles[i].second), QString::fromLatin1(c.profiles[i].first));
        }
        EXPECT_EQ(w.cboProfiles->itemText(int(c.profiles.size())), u"Custom"_s);
        // Bit 0 alone equals none of the sets in the table, so it must be described as "Custom". A
        // profile is recognised by its whole set, not by a part of it.
        EXPECT_EQ(w.ProfileDescription(bits({0})), u"Custom"_s);
        EXPECT_EQ(w.Permission(), c.profiles.front().second);

        std::vector<int> headings;
        for (int r = 0; r < w.Flex->Rows(); ++r) {
            const QString entry = w.Flex->TextMatrix(r, 3);
            // The empty text is tested first, because toInt() would turn it into 0 and the row
            // would pass for entry 0.
            if (!entry.isEmpty() && PermissionTable()[std::size_t(entry.toInt())].Group == -1) {
                headings.push_back(entry.toInt());
            }
        }
        EXPECT_EQ(headings, c.headings);
        // Every offered right, read back through the boxes over its grid row, against the first profile.
        const std::int32_t granted = c.profiles.front().second;
        for (int r = 0; r < w.Flex->Rows(); ++r) {
            const QString entry = w.Flex->TextMatrix(r, 3);
            if (entry.isEmpty()) {
                continue;
            }
            const PermissionEntry& right = PermissionTable()[std::size_t(entry.toInt())];
            const int box = boxOver(w, r);
            // Tested against the expected set from the table above and not against w.Permission(),
            // so the boxes are checked independently of what the window reports.
            const bool held = (granted & right.Bit) != 0;
            SCOPED_TRACE(right.Name.toStdString());
            ASSERT_NE(w.chkPermission[std::size_t(box)], nullptr);
            EXPECT_EQ(w.chkPermission[std::size_t(box)]->isChecked(), held);
            // A heading stays visible whether held or not, and shows "a" or "u". A right below a
            // heading shows "a" or nothing, and is visible just while the bit of its heading is
            // held. Under type 2 a new user holds bit 9 but not 12, so heading 12 shows "u" and
            // right 17, which belongs to heading 9, is visible and empty.
            if (right.Group == -1) {
                EXPECT_FALSE(w.chkPermission[std::size_t(box)]->isHidden());
                EXPECT_EQ(w.PermissionBoxText(box), held ? u"a"_s : u"u"_s);
            } else {
                EXPECT_EQ(w.PermissionBoxText(box), held ? u"a"_s : QString());
                EXPECT_EQ(w.chkPermission[std::size_t(box)]->isHidden(), (granted & (1 << right.Group)) == 0);
            }
        }
        // Both loops over the grid run zero times for type 64 and would pass without checking
        // anything, so the emptiness is tested by itself.
        if (c.headings.empty()) {
            EXPECT_EQ(w.Flex->Rows(), 0);
            EXPECT_TRUE(w.chkPermission.empty());
        }
    }
}

TEST(AddUserWindow, BoxClicksEditTheSetAndTheProfileListFollows)
{
    Company company(2);
    frmAddUser w;
    w.setUserId(0);
    ASSERT_EQ(w.cboProfiles->currentText(), u"Administrator"_s);
    EXPECT_EQ(w.HighlightRow(), gridRowOf(w, 9));
    EXPECT_EQ(w.Flex->TextMatrix(gridRowOf(w, 9), 1), u"Item Grid"_s);

    // Clearing one entry gives "Custom"; ticking it again gives "Administrator" back.
    const int box = boxOver(w, gridRowOf(w, 3));
    ASSERT_EQ(w.PermissionBoxText(box), u"a"_s);
    // The handler is called directly and flips the right. The set goes from 115455 to 115447 as
    // bit 3, worth 8, leaves it. The result matches no profile, so the list changes to "Custom".
    w.chkPermission_Click(box);
    EXPECT_EQ(w.PermissionBoxText(box), QString());
    EXPECT_EQ(w.cboProfiles->currentText(), u"Custom"_s);
    EXPECT_FALSE(w.Permission() & bits({3}));
    w.chkPermission_Click(box);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Administrator"_s);

    // An entry not in the profile (17) is offered under the chosen heading and starts empty.
    const int counter = boxOver(w, gridRowOf(w, 17));
    EXPECT_FALSE(w.chkPermission[std::size_t(counter)]->isHidden());
    EXPECT_EQ(w.PermissionBoxText(counter), QString());

    // The heading box of "Supervisor Cashup" replaces the whole set by its one bit.
    const int cashupRow = gridRowOf(w, 12);
    const int heading = boxOver(w, cashupRow);
    ASSERT_EQ(w.PermissionBoxText(heading), u"u"_s);
    // Headings act like a choice of one. The administrator's 115455 is not extended by bit 12 but
    // becomes 4096, which is exactly the profile "Supervisor Cashup", and the highlight moves to
    // that row.
    w.chkPermission_Click(heading);
    EXPECT_EQ(w.Permission(), bits({12}));
    EXPECT_EQ(w.cboProfiles->currentText(), u"Supervisor Cashup"_s);
    EXPECT_EQ(w.HighlightRow(), cashupRow);
    // The chosen heading keeps its tick: clicking it again changes nothing.
    EXPECT_TRUE(w.chkPermission[std::size_t(heading)]->isChecked());
    w.chkPermission_Click(heading);
    EXPECT_EQ(w.Permission(), bits({12}));
    EXPECT_TRUE(w.chkPermission[std::size_t(heading)]->isChecked());
    // The entries under "Item Grid" are no longer offered.
    const int entry = boxOver(w, gridRowOf(w, 0));
    EXPECT_TRUE(w.chkPermission[std::size_t(entry)]->isHidden());
}

TEST(AddUserWindow, ForceAdministratorDisablesTheListAndTheBoxes)
{
    Company company(2);
    frmAddUser w;
    // Set before setUserId(), so it is already known when the user is loaded and the list and
    // boxes are set up.
    w.setForceAdministrator(true);
    w.setUserId(0);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Administrator"_s);
    EXPECT_EQ(w.Permission(), kAdminCore | bits({15, 16}));
    EXPECT_FALSE(w.cboProfiles->isEnabled());
    for (QCheckBox* box : w.chkPermission) {
        // Rows without a box have a null pointer in this vector, so code that walks it must test
        // each one.
        if (box) {
            EXPECT_FALSE(box->isEnabled());
        }
    }
    const std::int32_t before = w.Permission();
    // Calling the handler bypasses the disabled box, so this proves that the handler itself
    // refuses the change too.
    w.chkPermission_Click(boxOver(w, gridRowOf(w, 3)));
    EXPECT_EQ(w.Permission(), before);
}

TEST(AddUserWindow, ANewUserStartsEmptyAndNeedsANameAndPassword)
{
    Company company(2);
    frmAddUser w;
    // Before the first setUserId() there is no user to save, so Accept must start disabled.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.setUserId(0);
    EXPECT_EQ(w.windowTitle(), u"Add user"_s);
    EXPECT_EQ(w.lblMasterUserID->text(), u"0"_s);
    EXPECT_EQ(w.ssTab1->currentIndex(), 0);
    EXPECT_FALSE(w.frameTabGeneral->isHidden());
    EXPECT_TRUE(w.frameTabPermissions->isHidden());
    // Both branch lists follow the branch table: city alone when the country is empty.
    ASSERT_EQ(w.cboBranches->count(), 3);
    EXPECT_EQ(w.cboBranches->itemText(1), u"Durban,  South Africa"_s);
    EXPECT_EQ(w.cboManagerBranch->itemText(2), u"Windhoek"_s);
    EXPECT_EQ(w.cboBranches->currentIndex(), -1);
    // No accounting package: its page is hidden, and so is the restaurant page.
    EXPECT_FALSE(w.ssTab1->isTabVisible(2));
    EXPECT_FALSE(w.ssTab1->isTabVisible(3));
    EXPECT_FALSE(w.txtTagCode->isHidden());

    w.txtUserName->setText(u"ann"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // Two blanks don't count as a password. Accept opens with the first text that has something
    // other than blanks in it.
    w.txtPassword->setText(u"  "_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.txtPassword->setText(u"pw1"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
}

// The window is kept for the whole user list: a new user after a stored one starts from a new
// record's defaults ("Load Item Grid" ticked, the booking chart reads it), with nothing of the
// user shown before, and is stored so.
TEST(AddUserWindow, ANewUserStartsFromTheRecordsDefaultsWhateverWasShownBefore)
{
    Company company(2);
    // Shared by both rounds below, so the first use of the window and its reuse are held to the
    // same list. SCOPED_TRACE tells which round failed.
    const auto expectDefaults = [](frmAddUser& w) {
        EXPECT_EQ(w.windowTitle(), u"Add user"_s);
        EXPECT_TRUE(w.chkLoadGrid->isChecked());
        for (QCheckBox* box : {w.chkIsCashier, w.chkIsInvoiceUser, w.chkUsePastel, w.chkLinkToSync,
                               w.chkDisplayAllMaintWO, w.chkIsMasterUser})
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_FALSE(w.frameTabUserDept->isEnabled());
        EXPECT_EQ(w.lblMasterUserID->text(), u"0"_s);
        EXPECT_EQ(w.txtUserName->text(), QString());
        EXPECT_EQ(w.txtLastName->text(), QString());
        EXPECT_EQ(w.cboBranches->currentIndex(), -1);
        EXPECT_EQ(w.cboManagerBranch->currentIndex(), -1);
        EXPECT_EQ(w.cboProfiles->currentIndex(), 0);
    };
    frmAddUser w;
    {
        SCOPED_TRACE("first use");
        w.setUserId(0);
        expectDefaults(w);
    }
    // A shop master user of the maintenance branch with every tick the other way round.
    const std::int16_t stored = addUser(
        u"UserName, FirstName, LastName, Permission, BranchID, ManagerBranch, IsCashier, IsInvoiceUser, LoadGrid, "
        u"UsePastel, DisplayAllMaintWO, IsMasterUser, MasterUserID, Inactive, Profile"_s,
        u"'shop', 'S', 'Hop', '"_s + clsUser::ToBin(bits({13})) +
            u"', 6, 5, True, True, False, True, True, True, 0, False, 1"_s);
    w.setUserId(stored);
    // These asserts make sure that the stored user really reached the controls. Without them the
    // second round could pass because nothing had ever been changed.
    ASSERT_EQ(w.cboProfiles->currentText(), u"Shop"_s);
    ASSERT_TRUE(w.chkIsMasterUser->isChecked());
    ASSERT_FALSE(w.chkLoadGrid->isChecked());
    ASSERT_TRUE(w.chkIsCashier->isChecked());
    {
        SCOPED_TRACE("after a stored user");
        w.setUserId(0);
        expectDefaults(w);
    }

    // No branch is chosen; that is accepted because the profile is still Administrator.
    fillNames(w, u"ann"_s, u"pw1"_s);
    w.btnAccept_Click();
    ASSERT_EQ(w.UserName(), u"ann"_s);
    const db::RecordsetPtr row = userRow(u"UserName = 'ann'"_s);
    ASSERT_EQ(row->recordCount(), 1);
    EXPECT_TRUE(row->value(u"LoadGrid"_s).toBool());
    EXPECT_FALSE(row->value(u"IsCashier"_s).toBool());
    EXPECT_FALSE(row->value(u"IsInvoiceUser"_s).toBool());
    EXPECT_FALSE(row->value(u"DisplayAllMaintWO"_s).toBool());
    EXPECT_FALSE(row->value(u"IsMasterUser"_s).toBool());
}

// The colour box beside a branch list shows the chosen branch's colour; with no branch chosen it
// is an empty box, not a black one.
TEST(AddUserWindow, TheBranchColourBoxesStayEmptyWithoutABranch)
{
    Company company(2);
    ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, IsMaintenanceBranch) VALUES ('Paarl', '', 255, False)"_s);
    LoadBranchTable();
    frmAddUser w;
    w.setUserId(0);
    // The window isn't shown in this test, so it is given a size before the boxes are drawn into
    // an image.
    w.resize(w.sizeHint());
    // Takes the pixel in the middle, away from the frame, so that what is actually painted is
    // compared and not just a stored property.
    const auto inside = [](QFrame* box) {
        return box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2);
    };
    const QColor page = w.shapeBranch->parentWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(inside(w.shapeBranch), page);
    EXPECT_EQ(inside(w.shapeManagerBranch), page);
    w.cboBranches->setCurrentIndex(w.cboBranches->findText(u"Paarl"_s));
    // The number keeps red in its lowest byte: 255 is pure red, and 5 below gives QColor(5, 0, 0).
    EXPECT_EQ(inside(w.shapeBranch), QColor(255, 0, 0));
    EXPECT_EQ(frmAddUser::ShapeColour(w.shapeBranch), 255);
    // A stored user of Durban (colour 5) without a manager branch.
    const std::int16_t id = addNamedUser(u"ann"_s, kAdminCore, QString(), u", ManagerBranch"_s, u", 0"_s);
    w.setUserId(id);
    EXPECT_EQ(inside(w.shapeBranch), QColor(5, 0, 0));
    EXPECT_EQ(inside(w.shapeManagerBranch), page);
    // An empty box reports 0, which is also the number of black. That value can't tell the two
    // apart, so the pixel check above is the one that matters.
    EXPECT_EQ(frmAddUser::ShapeColour(w.shapeManagerBranch), 0);
}

TEST(AddUserWindow, AStoredUserIsLoadedWithACustomSetAndNoPassword)
{
    Company company(2);
    // Bits 0, 9, 12 and 17 make 1 + 512 + 4096 + 131072 = 135681. No profile has this set, and it
    // holds two headings, 9 and 12, at once.
    const std::int32_t custom = bits({9, 0, 17, 12});
    const std::int16_t id = addUser(
        u"UserName, [Password], TagCode, FirstName, LastName, Permission, BranchID, ManagerBranch, IsCashier, "
        u"LoadGrid, LinkToSync, DisplayAllMaintWO, GratuityAccount, MasterUserID, IsMasterUser"_s,
        u"'mike', '"_s + clsUser::Encode(u"pw"_s) + u"', '77', 'Mike', 'Smith', '"_s + clsUser::ToBin(custom) +
            u"', 6, 5, True, False, True, True, '1234567', 0, False"_s);
    frmAddUser w;
    w.setUserId(id);
    EXPECT_EQ(w.windowTitle(), u"Edit user"_s);
    EXPECT_EQ(w.txtUserName->text(), u"mike"_s);
    // The password box stays empty although one is stored: the stored form is one-way, and an
    // empty box later means that it is kept.
    EXPECT_EQ(w.txtPassword->text(), QString());
    EXPECT_EQ(w.txtTagCode->text(), u"77"_s);
    EXPECT_EQ(w.txtLastName->text(), u"Smith"_s);
    EXPECT_EQ(w.cboBranches->currentIndex(), 2);
    EXPECT_EQ(frmAddUser::ShapeColour(w.shapeBranch), 6);
    EXPECT_EQ(w.cboManagerBranch->currentIndex(), 1);
    EXPECT_EQ(frmAddUser::ShapeColour(w.shapeManagerBranch), 5);
    EXPECT_TRUE(w.chkIsCashier->isChecked());
    EXPECT_FALSE(w.chkLoadGrid->isChecked());
    EXPECT_FALSE(w.chkLinkToSync->isChecked());   // not a linked branch database
    // Windhoek is a maintenance branch: the work-order box is offered and shows the stored tick.
    EXPECT_TRUE(w.chkDisplayAllMaintWO->isEnabled());
    EXPECT_TRUE(w.chkDisplayAllMaintWO->isChecked());
    // Shown with a slash after the fourth digit, while the database holds plain digits. Accept
    // takes the slash out again.
    EXPECT_EQ(w.txtGratuityAccount->text(), u"1234/567"_s);

    EXPECT_EQ(w.cboProfiles->currentText(), u"Custom"_s);
    EXPECT_EQ(w.Permission(), custom);
    // Two headings held: the first from the top is highlighted, both show a check mark.
    EXPECT_EQ(w.HighlightRow(), gridRowOf(w, 9));
    EXPECT_TRUE(w.chkPermission[std::size_t(gridRowOf(w, 9))]->isChecked());
    const int cashup = boxOver(w, gridRowOf(w, 12));   // shown once scrolled to
    EXPECT_TRUE(w.chkPermission[std::size_t(cashup)]->isChecked());
    EXPECT_EQ(w.PermissionBoxText(boxOver(w, gridRowOf(w, 17))), u"a"_s);
    EXPECT_EQ(w.PermissionBoxText(boxOver(w, gridRowOf(w, 1))), QString());
    // A stored user may be accepted with an empty password box.
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // A user id without a row leaves the window as it was.
    w.setUserId(999);
    EXPECT_EQ(w.txtUserName->text(), u"mike"_s);
}

TEST(AddUserWindow, AUserLinkedToAMasterCannotChangeItsProfile)
{
    Company company(2);
    // Master and linked user both have the Shop set, bit 13, worth 8192. MasterUserID in the
    // second row makes the link; 0 there means no master.
    const std::int16_t master = addNamedUser(u"master"_s, bits({13}));
    const std::int16_t id = addUser(u"UserName, Permission, MasterUserID, BranchID"_s,
                                    u"'dept', '"_s + clsUser::ToBin(bits({13})) + u"', "_s +
                                        QString::number(master) + u", 5"_s);
    frmAddUser w;
    w.setUserId(id);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Shop"_s);
    EXPECT_EQ(w.lblMasterUserID->text(), QString::number(master));
    EXPECT_FALSE(w.chkIsMasterUser->isChecked());
    EXPECT_FALSE(w.chkIsMasterUser->isEnabled());
    EXPECT_FALSE(w.frameTabUserDept->isEnabled());
    w.ssTab1->setCurrentIndex(1);
    EXPECT_TRUE(w.ProfilesLocked());
    EXPECT_FALSE(w.frameTabPermissions->isHidden());
    // The person cannot choose another profile.
    focus(w, w.cboProfiles);
    w.cboProfiles->setCurrentIndex(0);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Shop"_s);
    EXPECT_EQ(w.Permission(), bits({13}));

    // Any other user unlocks the list when the page opens.
    w.setUserId(master);
    w.ssTab1->setCurrentIndex(1);
    EXPECT_FALSE(w.ProfilesLocked());
}

TEST(AddUserWindow, TagReadsAndTheTagFieldFollowTheBusinessType)
{
    {
        Company company(2);
        frmAddUser w;
        w.setUserId(0);
        // The tag is the ten characters after the first one: "X0000012345YZW" gives 0000012345,
        // and the leading zeros drop out to leave 12345. The handler is called directly, so no
        // reader is needed.
        w.m_objTagReader_OnComm(2, u"X0000012345YZW"_s);
        EXPECT_EQ(w.txtTagCode->text(), u"12345"_s);
        w.m_objTagReader_OnComm(1, u"X9999999999YZW"_s);   // not a data event
        EXPECT_EQ(w.txtTagCode->text(), u"12345"_s);
        w.m_objTagReader_OnComm(2, u"Xabcdefghij000"_s);   // not a number: ignored
        EXPECT_EQ(w.txtTagCode->text(), u"12345"_s);
    }
    {
        // Under type 8 the field and its label are hidden and no reader is opened.
        Company company(8);
        frmAddUser w;
        w.setUserId(0);
        EXPECT_TRUE(w.txtTagCode->isHidden());
        EXPECT_TRUE(w.findChild<QLabel*>(u"lblTagCode"_s)->isHidden());
        EXPECT_FALSE(w.TagReaderOpen());
    }
}

TEST(AddUserWindow, ARestaurantProfileShowsTheRestaurantPageAndNeedsAGratuityCharge)
{
    Company company(128);
    // Bit 10 is one of the two headings of business type 128. The only named profile of that type
    // is Administrator, so this user shows as "Custom".
    const std::int16_t id = addNamedUser(u"waiter"_s, bits({10}));
    frmAddUser w;
    w.setUserId(id);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Custom"_s);
    EXPECT_TRUE(w.ssTab1->isTabVisible(3));
    // Just the first nine characters are compared; the rest of the label is left open.
    EXPECT_EQ(w.findChild<QLabel*>(u"lblGratuityRate"_s)->text().left(9), u"Gratuity "_s);
    // Accept waits for the gratuity charge, and says so beside it.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_FALSE(w.lblAcceptReason->isHidden());
    EXPECT_EQ(w.lblAcceptReason->text(), u"A restaurant or bar user needs a Gratuity Charge (Restaurant page)."_s);
    w.txtGratuityRateCode->setText(u"TIP"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.lblAcceptReason->isHidden());

    // The gratuity picker always starts with its note; leaving it without a row changes nothing.
    test::prompts().expectMsgBox(u"Note - Only Rates with Allow Tax un-checked are displayed"_s);
    frmAddUser::setPickList([](const QString& kind) {
        EXPECT_EQ(kind, u"RateNoTax"_s);
        // An empty result stands for closing the list without a choice; the code "TIP" must
        // survive it.
        return PickResult{};
    });
    w.btnGratuityRate_Click();
    EXPECT_EQ(w.txtGratuityRateCode->text(), u"TIP"_s);
    test::prompts().expectMsgBox(u"Note - Only Rates with Allow Tax un-checked are displayed"_s);
    frmAddUser::setPickList([](const QString&) { return PickResult{u"SVC"_s, u"Service"_s}; });
    w.btnGratuityRate_Click();
    EXPECT_EQ(w.txtGratuityRateCode->text(), u"SVC"_s);
    EXPECT_EQ(w.lblGratuityRateDesc->text(), u"Service"_s);

    // Administrator again: the page goes.
    focus(w, w.cboProfiles);
    // The administrator's set has no bit 10, so the condition for the restaurant page is gone and
    // the page with it.
    w.cboProfiles->setCurrentIndex(0);
    EXPECT_FALSE(w.ssTab1->isTabVisible(3));
}

TEST(AddUserWindow, AcceptRefusesWithTheseMessages)
{
    struct Case {
        const char* name;
        // Runs after fillNames() on an otherwise acceptable new user, and spoils just what its
        // message is about.
        std::function<void(frmAddUser&)> arrange;
        QString message;
    };
    // The branch cases first leave Administrator for Shop, at index 1, because an administrator
    // may be saved without a branch. The name " TAKEN " has to match the stored "taken": blanks
    // are cut and case is ignored, but the message keeps the capitals. The password is compared
    // with those of other users as well.
    const std::vector<Case> cases = {
        {"no branch", [](frmAddUser& w) { focus(w, w.cboProfiles); w.cboProfiles->setCurrentIndex(1); },
         u"Branch required"_s},
        {"manager without a manager branch",
         [](frmAddUser& w) {
             focus(w, w.cboProfiles);
             w.cboProfiles->setCurrentIndex(1);
             // Box 18 is ticked after heading 9, since the choice of a heading decides which boxes
             // are offered. A branch is then chosen, so that the manager branch alone is missing.
             w.chkPermission_Click(boxOver(w, gridRowOf(w, 9)));
             w.chkPermission_Click(boxOver(w, gridRowOf(w, 18)));
             w.cboBranches->setCurrentIndex(1);
         },
         u"Branch and Manager Branch required"_s},
        {"no last name", [](frmAddUser& w) { w.txtLastName->clear(); }, u"First Name and Last Name required."_s},
        {"a taken name in another case",
         [](frmAddUser& w) { w.txtUserName->setText(u" TAKEN "_s); },
         u"Cannot create user.\r\rUser 'TAKEN' already exists."_s},
        {"a taken password",
         [](frmAddUser& w) { w.txtPassword->setText(u"secret"_s); },
         u"An user with the same password already exists.\r\rPlease enter an unique password."_s},
        {"a linked branch database",
         [](frmAddUser&) { Parameters()->setSyncSlave(true); }, u"Central Database Sync: Accept Not Allowed."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Renewed in each round, so that the taken name and password exist exactly once and no
        // change made by an earlier case is left.
        Company company(2);
        addNamedUser(u"taken"_s, bits({13}), u"secret"_s);
        ExecuteCompanySql(u"UPDATE Users SET Inactive = True"_s);   // inactive users count too
        frmAddUser w;
        w.setUserId(0);
        fillNames(w, u"new"_s, u"pw2"_s);
        c.arrange(w);
        test::prompts().expectMsgBox(c.message).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        // A refusal has two sides: the window reports no name to its caller, and no row was
        // written.
        EXPECT_EQ(w.UserName(), QString());
        EXPECT_EQ(userRow(u"UserName = 'new'"_s)->recordCount(), 0);
        // Put back here because Parameters() is global and outlives the round.
        Parameters()->setSyncSlave(false);
        test::prompts().verifyDone();
    }
}

TEST(AddUserWindow, AcceptWritesTheNewRowWithThePasswordInItsOneWayForm)
{
    Company company(2);
    frmAddUser w;
    w.setUserId(0);
    // Name and password are entered with blanks around them; both must be stored without.
    fillNames(w, u" ann "_s, u" s3cret "_s);
    w.txtTagCode->setText(u"4711"_s);
    w.txtGratuityAccount->setText(u"1234/567"_s);
    // An administrator needs no branch.
    w.btnAccept_Click();
    EXPECT_EQ(w.UserName(), u"ann"_s);
    EXPECT_TRUE(w.isHidden());

    const db::RecordsetPtr row = userRow(u"UserName = 'ann'"_s);
    ASSERT_EQ(row->recordCount(), 1);
    const QString stored = row->value(u"Password"_s).toString();
    EXPECT_NE(stored, u"s3cret"_s);
    // The stored text is checked through PasswordMatches(), as it can't be turned back into the
    // password.
    EXPECT_TRUE(clsUser::PasswordMatches(u"s3cret"_s, stored));
    // The administrator's set under type 2 is 17151 + 32768 + 65536 = 115455, stored as binary
    // text. Profile 0 beside it is the list index.
    EXPECT_EQ(row->value(u"Permission"_s).toString(), clsUser::ToBin(kAdminCore | bits({15, 16})));
    EXPECT_EQ(row->value(u"Profile"_s).toInt32(), 0);
    EXPECT_EQ(row->value(u"LastName"_s).toString(), u"O'Neill"_s);
    EXPECT_EQ(row->value(u"TagCode"_s).toString(), u"4711"_s);
    EXPECT_EQ(row->value(u"GratuityAccount"_s).toString(), u"1234567"_s);
    // Without an accounting package the row gets True here, although the box of a new user starts
    // unticked, and -1 as the customer user.
    EXPECT_TRUE(row->value(u"UsePastel"_s).toBool());
    EXPECT_FALSE(row->value(u"IsMasterUser"_s).toBool());
    EXPECT_FALSE(row->value(u"ToSyncMaster"_s).toBool());
    EXPECT_EQ(row->value(u"PasCustUserId"_s).toInt32(), -1);
    EXPECT_EQ(row->value(u"MasterUserID"_s).toInt32(), 0);

    // Edited again with an empty password box: the stored form stays; the own name passes.
    const std::int16_t id = row->value(u"UserId"_s).toInt16();
    // The same window is used again after Accept has hidden it. The check for taken names must
    // leave out the row being edited, or no user could be saved twice.
    w.setUserId(id);
    EXPECT_EQ(w.txtUserName->text(), u"ann"_s);
    w.txtFirstName->setText(u"Anna"_s);
    w.btnAccept_Click();
    const db::RecordsetPtr again = userRow(u"UserId = "_s + QString::number(id));
    EXPECT_EQ(again->value(u"FirstName"_s).toString(), u"Anna"_s);
    EXPECT_EQ(again->value(u"Password"_s).toString(), stored);

    // Cancel and the close box give no name.
    w.setUserId(id);
    w.show();
    w.close();
    EXPECT_EQ(w.UserName(), QString());
    EXPECT_TRUE(w.isHidden());
}

TEST(AddUserWindow, ARightTickedAfterScrollingIsTheOneStored)
{
    Company company(2);
    frmAddUser w;
    w.setUserId(0);
    fillNames(w, u"sue"_s, u"pw9"_s);
    w.cboBranches->setCurrentIndex(1);   // a set other than a profile needs a branch
    w.show();
    w.ssTab1->setCurrentIndex(1);
    // Right 17 lies below the first eight rows; its box moves with it as the grid scrolls.
    const int row = gridRowOf(w, 17);
    // Makes sure that the row starts outside the first view. If the grid got shorter, the test
    // would no longer cover scrolling.
    ASSERT_GE(row, 8);
    QCheckBox* box = w.chkPermission[std::size_t(row)];
    ASSERT_NE(box, nullptr);
    // Puts the row third from the top, so that box index and place on the screen differ. A window
    // that mixed them up would tick another right.
    w.Flex->setTopRow(row - 2);
    QApplication::processEvents();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isChecked());
    // A real mouse click, unlike the direct handler calls elsewhere, so the box has to be visible,
    // in place and connected.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.cboProfiles->currentText(), u"Custom"_s);
    // The box beside right 3 still reads right 3.
    EXPECT_TRUE(w.chkPermission[std::size_t(gridRowOf(w, 3))]->isChecked());
    w.btnAccept_Click();
    const db::RecordsetPtr stored = userRow(u"UserName = 'sue'"_s);
    ASSERT_EQ(stored->recordCount(), 1);
    // Bit 17 adds 131072 to the administrator's 115455, which gives 246527. A wrong box would give
    // another sum.
    EXPECT_EQ(stored->value(u"Permission"_s).toString(), clsUser::ToBin(kAdminCore | bits({15, 16, 17})));

    // Read back as stored: every box ticked exactly for its own right.
    w.setUserId(stored->value(u"UserId"_s).toInt16());
    for (int r = 0; r < w.Flex->Rows(); ++r) {
        // Rows without a box are passed over before column 3 is used as an index. Headings are
        // left out, so what remains are the single rights, compared bit by bit with the stored
        // set.
        if (QCheckBox* b = w.chkPermission[std::size_t(r)]; b && PermissionTable()[std::size_t(w.Flex->TextMatrix(r, 3).toInt())].Group != -1) {
            const int entry = w.Flex->TextMatrix(r, 3).toInt();
            EXPECT_EQ(b->isChecked(), ((kAdminCore | bits({15, 16, 17})) & (1 << entry)) != 0) << entry;
        }
    }
}

TEST(AddUserWindow, EditingTheSignedInUserReloadsIt)
{
    Company company(2);
    const std::int16_t id = addNamedUser(u"me"_s, bits({13}), u"pw"_s);
    // Setting the id is enough to give the signed-in user the stored rights, as the assert shows.
    // The set is 8192 before the edit and must be 4096 after it.
    CurrentUser()->setId(id);
    ASSERT_EQ(CurrentUser()->Permission(), bits({13}));
    frmAddUser w;
    w.setUserId(id);
    w.cboBranches->setCurrentIndex(1);
    focus(w, w.cboProfiles);
    w.cboProfiles->setCurrentIndex(2);   // Supervisor Cashup
    w.btnAccept_Click();
    // The test doesn't load the user again, so the new set can only have come from Accept.
    EXPECT_EQ(CurrentUser()->Permission(), bits({12}));
}

TEST(AddUserWindow, LinkedUsersAreAddedPagedRemovedAndSaved)
{
    Company company(2);
    // Two-digit ids from here on, so that the pick list's text order is the id order.
    for (int i = 0; i < 9; ++i) {
        addUser(u"UserName"_s, u"'x'"_s);
    }
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    const std::int16_t master = addUser(u"UserName, FirstName, LastName, Permission, BranchID, IsMasterUser, "
                                        u"MasterUserID, Inactive, Profile"_s,
                                        u"'master', 'M', 'Boss', '"_s + clsUser::ToBin(bits({13})) +
                                            u"', 5, True, 0, False, 1"_s);
    std::vector<std::int16_t> departments;
    for (int i = 0; i < 12; ++i) {
        departments.push_back(addNamedUser(u"d"_s + QString::number(i), bits({13})));
    }
    // Just d0 gets profile 3, so the list below shows a branch in its first row and nothing in the
    // second.
    ExecuteCompanySql(u"UPDATE Users SET Profile = 3 WHERE UserName = 'd0'"_s);
    // A thirteenth department that must not be offered, because it is inactive.
    const std::int16_t inactive = addNamedUser(u"gone"_s, bits({13}));
    ExecuteCompanySql(u"UPDATE Users SET Inactive = True WHERE UserId = "_s + QString::number(inactive));
    frmAddUser w;
    w.setUserId(master);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Shop"_s);
    EXPECT_TRUE(w.chkIsMasterUser->isChecked());
    EXPECT_TRUE(w.frameTabUserDept->isEnabled());
    EXPECT_TRUE(w.LinkedUsers().empty());

    // The pick list offers the twelve free active users; all are chosen, one of them twice.
    int offered = 0;
    // Acts in place of the person when the pick list opens, and stays in force for the second
    // click. List items count from 1, whereas LinkedUsers() and the rows on the page count from 0.
    modalHook<frmSelectListView>() = [&](frmSelectListView& list) {
        offered = list.ListItemCount();
        EXPECT_EQ(list.windowTitle(), u"Available User Departments"_s);
        EXPECT_EQ(list.ListItems(1)->SubItems(3), u"Durban, South Africa"_s);   // profile 3 shows its branch
        EXPECT_EQ(list.ListItems(2)->SubItems(3), QString());
        for (int i = 1; i <= list.ListItemCount(); ++i) {
            list.ListItems(i)->setSelected(true);
        }
        list.List()->setSelectedItem(list.ListItems(1));
    };
    w.btnAddUserDept_Click();
    EXPECT_EQ(offered, 12);
    ASSERT_EQ(w.LinkedUsers().size(), 12u);
    w.btnAddUserDept_Click();   // the same users again: nothing new
    EXPECT_EQ(w.LinkedUsers().size(), 12u);
    // The last page, with the newest entry, is shown: twelve entries give entry 11 alone.
    EXPECT_EQ(w.lblNbr[0]->text(), u"11"_s);
    EXPECT_EQ(w.lblNbr[1]->text(), QString());
    EXPECT_FALSE(w.chkAllocate[1]->isEnabled());
    w.btnBack_Click();
    EXPECT_EQ(w.lblNbr[0]->text(), u"0"_s);
    EXPECT_EQ(w.lblNbr[10]->text(), u"10"_s);
    // Going back from the first page must stay there and not run below entry 0.
    w.btnBack_Click();
    EXPECT_EQ(w.lblNbr[0]->text(), u"0"_s);
    w.btnNext_Click();
    EXPECT_EQ(w.lblNbr[0]->text(), u"11"_s);
    w.btnStart_Click();
    EXPECT_EQ(w.txtDeptUserName[0]->text(), u"d0"_s);
    // The last name comes first: these users have first name F and last name L.
    EXPECT_EQ(w.lblDeptNameSurname[0]->text(), u"L F"_s);
    EXPECT_EQ(w.txtUserDeptProfile[0]->text(), u"Durban, South Africa"_s);

    // Remove the first two; they are painted black and their links cut at the save.
    w.chkAllocate[0]->setChecked(true);
    w.chkAllocate[1]->setChecked(true);
    // Removing just marks the entries. They stay in the list, so the indexes of the others don't
    // move, and the database is unchanged until Accept.
    w.btnRemoveUserDept_Click();
    EXPECT_TRUE(w.LinkedUsers()[0].Removed);
    EXPECT_TRUE(w.LinkedUsers()[1].Removed);
    EXPECT_FALSE(w.LinkedUsers()[2].Removed);
    EXPECT_FALSE(w.chkAllocate[0]->isChecked());
    EXPECT_EQ(w.lblUserDeptID[0]->property("BackColor").toInt(), 0);
    w.btnSelectAll_Click();
    EXPECT_TRUE(w.chkAllocate[10]->isChecked());
    w.btnSelectNone_Click();
    EXPECT_FALSE(w.chkAllocate[10]->isChecked());

    w.btnAccept_Click();
    EXPECT_EQ(w.UserName(), u"master"_s);
    // Twelve linked less two removed leaves ten. A removed user isn't deleted: its row stays with
    // MasterUserID 0.
    EXPECT_EQ(userRow(u"MasterUserID = "_s + QString::number(master))->recordCount(), 10);
    EXPECT_EQ(userRow(u"UserId = "_s + QString::number(departments[0]))->value(u"MasterUserID"_s).toInt32(), 0);
    EXPECT_TRUE(userRow(u"UserId = "_s + QString::number(master))->value(u"IsMasterUser"_s).toBool());

    // Loaded again, the ten links come from the database; a non-shop profile is refused while they stay.
    w.setUserId(master);
    ASSERT_EQ(w.LinkedUsers().size(), 10u);
    focus(w, w.cboProfiles);
    // The message begins with a blank, and the text must match it. After the refusal the list has
    // to go back to "Shop" by itself.
    test::prompts().expectMsgBox(u" Supervisor Cashup Can Not be Set as a Master User. Remove Linked Users."_s);
    w.cboProfiles->setCurrentIndex(2);
    EXPECT_EQ(w.cboProfiles->currentText(), u"Shop"_s);

    // Everyone removed: the master is saved without the mark.
    w.btnSelectAll_Click();
    w.btnRemoveUserDept_Click();
    w.btnNext_Click();
    w.btnEnd_Click();
    w.btnSelectAll_Click();
    w.btnRemoveUserDept_Click();
    for (const LinkedUserEntry& e : w.LinkedUsers()) {
        EXPECT_TRUE(e.Removed) << e.UserName.toStdString();
    }
    w.btnAccept_Click();
    EXPECT_EQ(userRow(u"MasterUserID = "_s + QString::number(master))->recordCount(), 0);
    EXPECT_FALSE(userRow(u"UserId = "_s + QString::number(master))->value(u"IsMasterUser"_s).toBool());
}

TEST(AddUserWindow, UnlinkingTheMasterBoxIsRefusedWhileUsersAreLinked)
{
    Company company(2);
    const std::int16_t master = addUser(u"UserName, Permission, BranchID, IsMasterUser, MasterUserID"_s,
                                        u"'master', '"_s + clsUser::ToBin(bits({13})) + u"', 5, True, 0"_s);
    // One linked user is enough for the refusal. It is stored before the window loads the master,
    // so the link comes from the database.
    addUser(u"UserName, MasterUserID"_s, u"'dept', "_s + QString::number(master));
    frmAddUser w;
    w.setUserId(master);
    ASSERT_TRUE(w.chkIsMasterUser->isChecked());
    focus(w, w.chkIsMasterUser);
    test::prompts().expectMsgBox(u"Linked Users Must First be Remove to Change the Setting."_s).withTitle(u"Quellbay"_s);
    // The click has already flipped the box when the window refuses, so the tick has to be put
    // back.
    w.chkIsMasterUser->click();
    EXPECT_TRUE(w.chkIsMasterUser->isChecked());
}

TEST(AddUserWindow, TheAccountingPageUnderEvolution)
{
    Company company(2);
    // Set before the window is built: the checks right after its construction, ahead of
    // setUserId(), already expect the page and its title.
    UsePastelInterface() = true;
    EvolutionInterface() = true;
    CurrentUser()->setUsePastel(true);
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->Load();
    // Set after Load(), so that loading can't replace it.
    PastelParameters()->setMultiStoreDefault(u"EV1"_s);
    // Durban gets both codes and Windhoek none, so the two branches stand for the accepted and the
    // refused case.
    ExecuteCompanySql(u"UPDATE Branch SET MultiStoreCode = 'M1', MultiStoreCode2 = 'M2' WHERE Colour = 5"_s);
    // Stands in for the package's user list. The entries give id, password and name. Of the three,
    // user 2 falls out because of its password, and " Till " is shown trimmed with a two-digit id,
    // as "01 - Till".
    AccountUsers() = [](const QString&) {
        return std::vector<AccountUserEntry>{{1, QString(), u" Till "_s}, {2, QString(QChar(1)), u"Hidden"_s},
                                             {3, u"x"_s, u"Smith"_s}};
    };
    frmAddUser w;
    EXPECT_TRUE(w.ssTab1->isTabVisible(2));
    EXPECT_EQ(w.ssTab1->tabText(2), u"Evolution"_s);
    EXPECT_EQ(w.chkUsePastel->text(), u"Link to Evolution Database"_s);
    EXPECT_FALSE(w.chkUsePastel->isEnabled());
    w.setUserId(0);
    EXPECT_TRUE(w.chkUsePastel->isChecked());
    // A user whose password begins with the character of code 1 is not offered; user 1 is preselected.
    ASSERT_EQ(w.cboCustPastelUser->count(), 2);
    EXPECT_EQ(w.cboCustPastelUser->itemText(1), u"03 - Smith"_s);
    EXPECT_EQ(w.cboCustPastelUser->currentText(), u"01 - Till"_s);
    EXPECT_EQ(w.txtMultiStoreCode->text(), u"EV1"_s);   // no warehouses: the package's default code

    // Choosing a branch takes its codes; one without both codes is refused at Accept.
    fillNames(w, u"ann"_s, u"pw"_s);
    focus(w, w.cboProfiles);
    w.cboProfiles->setCurrentIndex(1);
    w.cboBranches->setCurrentIndex(1);
    EXPECT_EQ(w.txtMultiStoreCode->text(), u"M1"_s);
    EXPECT_EQ(w.txtMultiStoreCode2->text(), u"M2"_s);
    EXPECT_TRUE(w.MultiStoreOK());
    // Expected twice: once when the branch without codes is chosen and once more at Accept, which
    // must then refuse the save.
    test::prompts().expectMsgBox(u"Branch Multi-Store and Maintenance Multi-Store not setup."_s);
    w.cboBranches->setCurrentIndex(2);
    EXPECT_FALSE(w.MultiStoreOK());
    test::prompts().expectMsgBox(u"Branch Multi-Store and Maintenance Multi-Store not setup."_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.UserName(), QString());

    w.cboBranches->setCurrentIndex(1);
    // Index 1 is user 3, not user 2, since the hidden user takes no place in the list. The id must
    // therefore come from the entry and not from its position: 3 is stored.
    w.cboSuppPastelUser->setCurrentIndex(1);
    w.btnAccept_Click();
    ASSERT_EQ(w.UserName(), u"ann"_s);
    const db::RecordsetPtr row = userRow(u"UserName = 'ann'"_s);
    EXPECT_TRUE(row->value(u"UsePastel"_s).toBool());
    EXPECT_EQ(row->value(u"PasCustUserId"_s).toInt32(), 1);
    EXPECT_EQ(row->value(u"PasSuppUserId"_s).toInt32(), 3);
    EXPECT_EQ(row->value(u"MultiStoreCode"_s).toString(), u"M1"_s);
    EXPECT_EQ(row->value(u"BranchID"_s).toInt32(), 5);
}

TEST(AddUserWindow, UnderXeroThePageIsHiddenAndTheStorePickersDoNothing)
{
    Company company(2);
    UsePastelInterface() = true;
    XeroInterface() = true;
    CurrentUser()->setUsePastel(true);
    // Opening a pick list would fail the test at once, so the two clicks below prove that the
    // handlers return before asking for one.
    frmAddUser::setPickList([](const QString&) -> PickResult {
        ADD_FAILURE() << "no pick list under Xero";
        return {};
    });
    frmAddUser w;
    EXPECT_FALSE(w.ssTab1->isTabVisible(2));
    w.setUserId(0);
    EXPECT_EQ(w.cboCustPastelUser->count(), 0);
    w.txtMultiStoreCode->setText(u"K"_s);
    w.btnMultiStore_Click();
    w.btnMultiStore2_Click();
    EXPECT_EQ(w.txtMultiStoreCode->text(), u"K"_s);
    // No message is registered here, unlike under Evolution, where the same branch is refused. The
    // typed code "K" must also survive the choice.
    w.cboBranches->setCurrentIndex(2);   // no codes, but Xero needs none
    EXPECT_TRUE(w.MultiStoreOK());
    EXPECT_EQ(w.txtMultiStoreCode->text(), u"K"_s);
}

TEST(AddUserWindow, TheStoreAndGratuityPickersOpenThePickList)
{
    Company company;
    // Both tables are emptied, so that the first list item is certain to be the row inserted
    // below.
    for (const char* table : {"Rates", "Warehouse"})
        ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('W1', 'First')"_s);
    // AllowTax is False because the gratuity list shows just such rates; with True there would be
    // no first item to choose.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, SuppTaxCode, Blocked, Item) "
                      u"VALUES ('TIP', 'Gratuity', 0, False, 0, 0, False, False)"_s);
    QStringList kinds;
    // Answers the real pick list by taking its first row, and notes the kind it was opened with.
    // The final check thus covers the kinds and the order of the two calls.
    modalHook<frmSelectAgent>() = [&](frmSelectAgent& list) {
        kinds << list.ItemType.value();
        list.lvAgents->setSelectedItem(list.lvAgents->ListItems(1));
        list.btnAccept_Click();
    };
    frmAddUser w;
    w.btnMultiStore_Click();
    EXPECT_EQ(w.txtMultiStoreCode->text(), u"W1"_s);
    EXPECT_EQ(w.lblMultiStoreDesc->text(), u"First"_s);
    test::prompts().expectMsgBox(u"Note - Only Rates with Allow Tax un-checked are displayed"_s);
    w.btnGratuityRate_Click();
    EXPECT_EQ(w.txtGratuityRateCode->text(), u"TIP"_s);
    EXPECT_EQ(kinds, (QStringList{u"MultiStore"_s, u"RateNoTax"_s}));
}

} // namespace
