/*
 * Runs the sign-in session against a company database: signing in, store codes, branch and
 * department choice, invoice-user shifts, routing to a first window, signing out and reloading
 * another database. The fixture fills tables and globals, replaces the dialog with a callback that
 * submits a password, and puts a recording object in place of the main window. CompleteLogin()
 * works through these, and the tests read the outcome from the tables, from CurrentUser() and from
 * the recorder. The session state is global, so users, window callbacks and interfaces are set
 * before the call.
 */
#include "core/modGeneral/SignIn.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Records what the session asks of the main window.
struct RecordingMainWindow : SessionMainWindow {
    // An empty optional means the session never called the method, which a plain bool could not
    // tell apart from a call with false. The cancelled sign-in relies on this.
    std::optional<bool> loggedIn, showActiveUser, showBranch, showDatabasePath;
    int timerStarts = 0;
    QString active;
    // Hide and unload calls share one list, so their order can be checked too.
    QStringList actions;

    void setLoggedIn(bool v) override { loggedIn = v; }
    void ShowActiveUser(bool v) override { showActiveUser = v; }
    void ShowBranch(bool v) override { showBranch = v; }
    void setShowDatabasePath(bool v) override { showDatabasePath = v; }
    void enableLoginTimer() override { ++timerStarts; }
    // An input, not a record: a test sets active to choose which window the session finds in
    // front.
    QString activeWindowName() const override { return active; }
    void hideWindow(const QString& name) override { actions << u"hide "_s + name; }
    void unloadWindow(const QString& name) override { actions << u"unload "_s + name; }
};

// The table has to be built first, which SetUp does. The results are bits, so rights are combined
// with |.
std::int32_t right(std::size_t index) { return PermissionTable()[index].Bit; }

// The defaults describe a clerk without rights at branch 5, who signs in without a branch choice
// or a refusal. Tests name the fields in designated initialisers, so they must stay in this order.
struct UserRow {
    QString name;
    QString password;
    std::int32_t permission = 0;
    std::int32_t branch = 5;
    std::int16_t profile = 2;
    std::int32_t managerBranch = 0;
    bool invoiceUser = false;
    std::int16_t masterUser = 0;
    bool inactive = false;
};

class SignInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
        // Leaves only the users a test adds, so the password check runs against no others.
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        BuildPermissionTable();
        // An underscore is a one-character wildcard in a LIKE pattern, so DESK_1 used as a pattern
        // would also match DESKX1. The DESKX1 rows show whether that happens.
        WorkstationComputerName() = u"DESK_1"_s;
        ExecuteCompanySql(u"INSERT INTO RegionalSettings (ComputerName, Active, UserID) VALUES ('DESK_1', False, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO RegionalSettings (ComputerName, Active, UserID) VALUES ('DESKX1', False, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO WorkstationSetup (ComputerName, LastBranch) VALUES ('DESK_1', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO WorkstationSetup (ComputerName, LastBranch) VALUES ('DESKX1', 0)"_s);
        // The tests refer to this row as branch 5 and to the next as branch 6. Only this one is an
        // invoice-user branch, and its second store code is empty.
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, MultiStoreCode, MultiStoreCode2, "_s
                          u"IsInvoiceUserBranch) VALUES ('Durban', 'South Africa', 5, '7', '', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour, MultiStoreCode, MultiStoreCode2, "_s
                          u"IsInvoiceUserBranch) VALUES ('Windhoek', 'Namibia', 6, 'WH', '12', False)"_s);
        // A raw pointer to a member of the fixture; TearDown clears it before the member is
        // destroyed.
        SessionWindow() = &window;
    }
    void TearDown() override { SessionWindow() = nullptr; }

    // Writes the password through Encode() and the permission through ToBin(), the forms the
    // sign-in expects in the row. The user's own store codes OWN1 and OWN2 show later whether the
    // branch replaced them.
    static std::int16_t addUser(const UserRow& u)
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Permission, BranchID, Profile, ManagerBranch, "_s
                          u"IsInvoiceUser, MasterUserID, Inactive, Active, MultiStoreCode, MultiStoreCode2, "_s
                          u"LinkToSync) VALUES ("_s +
                          SqlString(u.name) + u", "_s + SqlString(clsUser::Encode(u.password)) + u", "_s +
                          SqlString(clsUser::ToBin(u.permission)) + u", "_s + QString::number(u.branch) + u", "_s +
                          QString::number(u.profile) + u", "_s + QString::number(u.managerBranch) + u", "_s +
                          SqlBoolean(u.invoiceUser) + u", "_s + QString::number(u.masterUser) + u", "_s +
                          SqlBoolean(u.inactive) + u", False, 'OWN1', 'OWN2', True)"_s);
        // The highest id is the new row's as long as ids rise and nothing else writes to this
        // table.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt16();
    }

    // Only a password is handed over, so it also picks the user: users active at the same time
    // need different ones. The lambda holds its own copy because it is called later, inside
    // CompleteLogin().
    static void signInWith(const QString& password)
    {
        clsUser::setSignInDialog([password](clsUser& user) { (void)user.AcceptClick(password); });
    }

    // Signs in as a new user. The users before it are retired, so the dialog's password check
    // (one slow hash per active user) stays short.
    void completeLoginAs(const UserRow& u)
    {
        // Must run before the insert, or the new user would be retired as well.
        ExecuteCompanySql(u"UPDATE Users SET Inactive = True"_s);
        addUser(u);
        signInWith(u.password);
        CompleteLogin();
    }

    // Gives the first field of the first row, or an empty Variant when the query finds nothing.
    static Variant scalar(const QString& sql)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() ? Variant() : rs->field(0).value();
    }

    // Supervisor 50 runs SUP00007; the given user is a member of it.
    static void openSupervisorShiftWith(std::int32_t member)
    {
        // A running supervisor shift has Status False, the reverse of TransactionShift, where True
        // means open.
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, UserID, Status) VALUES ('SUP00007', 50, False)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (50, "_s +
                          QString::number(member) + u")"_s);
    }

    RecordingMainWindow window;
    QString path;
};

TEST_F(SignInTest, CancelledSignInLeavesTheWindowSignedOut)
{
    addUser({.name = u"anna"_s, .password = u"pw-anna"_s, .permission = right(9)});
    int dialogs = 0;
    // Returning without AcceptClick() is what a cancelled dialog amounts to.
    clsUser::setSignInDialog([&dialogs](clsUser&) { ++dialogs; });
    // With no user object at hand, CompleteLogin() has to create one, as the assertion on
    // CurrentUser() shows.
    CurrentUser().reset();

    CompleteLogin();

    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(SessionSignIn());
    ASSERT_TRUE(CurrentUser());
    EXPECT_FALSE(CurrentUser()->ActiveSession());
    // Nothing is reported to the window, not even false, since no session began.
    EXPECT_FALSE(window.loggedIn.has_value());
    EXPECT_FALSE(window.showActiveUser.has_value());
    EXPECT_FALSE(scalar(u"SELECT Active FROM RegionalSettings WHERE ComputerName = 'DESK_1'"_s).toBool());
}

TEST_F(SignInTest, ASessionMarksThisWorkstationsRowsReleasesTheUsersLockAndFillsThePanels)
{
    // Branch 6 differs from the 0 stored in LastBranch, so the update can be seen.
    const std::int16_t id = addUser({.name = u"anna"_s, .password = u"pw-anna"_s, .permission = right(9), .branch = 6});
    // A count of 0 at the end means that signing in removed this lock.
    CompanyConnection()->execute(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog) VALUES (?, True, ?)"_s,
                                 {Variant(std::int32_t{id}), Variant(clock::now())});
    int charts = 0;
    // Right 9 routes to the booking chart, which is also the route that reports loggedIn as true.
    signInWindows().bookingChart = [&charts] { ++charts; };
    CurrentUser() = std::make_shared<clsUser>();
    signInWith(u"pw-anna"_s);

    CompleteLogin();

    ASSERT_TRUE(CurrentUser()->ActiveSession());
    EXPECT_EQ(scalar(u"SELECT UserID FROM RegionalSettings WHERE ComputerName = 'DESK_1'"_s).toInt32(), id);
    EXPECT_TRUE(scalar(u"SELECT Active FROM RegionalSettings WHERE ComputerName = 'DESK_1'"_s).toBool());
    // The underscore in the name is no wildcard: the other workstation's rows stay as they were.
    EXPECT_FALSE(scalar(u"SELECT Active FROM RegionalSettings WHERE ComputerName = 'DESKX1'"_s).toBool());
    EXPECT_EQ(scalar(u"SELECT LastBranch FROM WorkstationSetup WHERE ComputerName = 'DESK_1'"_s).toInt32(), 6);
    EXPECT_EQ(scalar(u"SELECT LastBranch FROM WorkstationSetup WHERE ComputerName = 'DESKX1'"_s).toInt32(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s).toInt32(), 0);
    // Comparing an optional with true fails if the call was never made.
    EXPECT_EQ(window.showActiveUser, true);
    EXPECT_EQ(window.showBranch, true);
    EXPECT_EQ(window.loggedIn, true);
    EXPECT_EQ(charts, 1);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"DefaultGridOpen"_s).toString(), u"0"_s);
}

TEST_F(SignInTest, WithoutAComputerNameOnlyTheUnnamedWorkstationRowTakesTheBranch)
{
    // Cleared after SetUp wrote the DESK_1 rows, which stay behind to show that a nameless
    // workstation does not touch them.
    WorkstationComputerName().clear();
    ExecuteCompanySql(u"INSERT INTO RegionalSettings (ComputerName, Active, UserID) VALUES ('', False, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO WorkstationSetup (ComputerName, LastBranch) VALUES ('', 0)"_s);
    CurrentUser() = std::make_shared<clsUser>();
    completeLoginAs({.name = u"anna"_s, .password = u"pw-anna"_s, .branch = 6});
    ASSERT_TRUE(CurrentUser()->ActiveSession());
    // The regional-settings row is marked only for a named workstation; the branch is recorded
    // on the rows that match the name as it is.
    EXPECT_FALSE(scalar(u"SELECT Active FROM RegionalSettings WHERE ComputerName = ''"_s).toBool());
    EXPECT_EQ(scalar(u"SELECT LastBranch FROM WorkstationSetup WHERE ComputerName = ''"_s).toInt32(), 6);
    EXPECT_EQ(scalar(u"SELECT LastBranch FROM WorkstationSetup WHERE ComputerName = 'DESK_1'"_s).toInt32(), 0);
}

TEST_F(SignInTest, StoreCodesFromTheUsersBranchUnderEachInterface)
{
    struct Case {
        bool evolution, xero;
        bool pastelParameters;
        std::int32_t branch;
        const char* code;
        const char* code2;
    };
    // Branch 5 holds "7" and "", branch 6 "WH" and "12"; the users' own codes are OWN1 and OWN2.
    const Case cases[] = {
        {false, false, false, 5, "007", "001"},
        {false, false, false, 6, "WH", "012"},
        {true, false, true, 5, "7", "DEF"},
        {true, false, true, 6, "WH", "12"},
        {true, false, false, 5, "7", ""},
        {false, true, false, 6, "OWN1", "OWN2"},
        // No branch entry of that id: the codes stay as the user row has them.
        {false, false, false, 99, "OWN1", "OWN2"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "evolution " << c.evolution << " xero " << c.xero << " branch " << c.branch);
        // These globals outlast a case, so each pass writes both interfaces and drops the old
        // parameters before deciding on new ones.
        EvolutionInterface() = c.evolution;
        XeroInterface() = c.xero;
        PastelParameters().reset();
        if (c.pastelParameters) {
            PastelParameters() = std::make_unique<clsPastelParameter>();
            PastelParameters()->Load();
            // Set after Load(), so DEF stands whatever was loaded.
            PastelParameters()->setMultiStoreDefault(u"DEF"_s);
        }
        CurrentUser() = std::make_shared<clsUser>();
        // The name is built first and raises n; the password then uses the same number, since
        // initialisers in braces are evaluated from left to right.
        completeLoginAs({.name = u"user%1"_s.arg(++n), .password = u"pw%1"_s.arg(n), .branch = c.branch});
        ASSERT_TRUE(CurrentUser()->ActiveSession());
        EXPECT_EQ(CurrentUser()->MultiStoreCode(), QString::fromLatin1(c.code));
        EXPECT_EQ(CurrentUser()->MultiStoreCode2(), QString::fromLatin1(c.code2));
        SignOut();
    }
}

TEST_F(SignInTest, BranchStoreCodeFormatsNumbersToThreeDigits)
{
    // An empty code counts as 1. A number of three digits needs no padding, and 1234 is not cut.
    const std::pair<const char*, const char*> cases[] = {
        {"", "001"}, {"7", "007"}, {"12", "012"}, {"123", "123"}, {"1234", "1234"}, {"WH", "WH"}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(BranchStoreCode(QString::fromLatin1(code)), QString::fromLatin1(expected)) << code;
}

TEST_F(SignInTest, BranchChoiceAndTheManagerAndCounterStaffBranchRules)
{
    const QString managerMessage = u"Please contact the Administrator to setup the Manager Branch."_s;
    const QString userMessage = u"Please contact the Administrator to setup the User Branch."_s;
    struct Case {
        const char* name;
        std::int32_t permission;
        std::int32_t branch;
        std::int16_t profile;
        std::int32_t managerBranch;
        int branchChoices;
        // Null when the sign-in is expected to hold.
        const QString* message;
    };
    // Profile 0 brings one branch choice and right 18 with a manager branch brings another, so
    // bossadmin gets 1 + 1 = 2. Right 18 needs both a branch and a manager branch, right 17 only a
    // branch; where a needed one is 0 the sign-in ends with a message and no choice is offered.
    const Case cases[] = {
        {"clerk", 0, 5, 2, 0, 0, nullptr},
        {"admin", 0, 5, 0, 0, 1, nullptr},
        {"manager", right(18), 5, 2, 6, 1, nullptr},
        // A manager with profile 0 is offered the branch twice.
        {"bossadmin", right(18), 5, 0, 6, 2, nullptr},
        {"nomanager", right(18), 5, 2, 0, 0, &managerMessage},
        {"nobranch", right(18), 0, 2, 6, 0, &managerMessage},
        {"counter", right(17), 0, 2, 0, 0, &userMessage},
        {"counter2", right(17), 6, 2, 0, 0, nullptr},
        // The built-in name skips both checks.
        {"Default User", right(17) | right(18), 0, 2, 0, 0, nullptr},
    };
    int choices = 0;
    signInWindows().selectAdminBranch = [&choices] { ++choices; };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choices = 0;
        // Overwrites the recorder in place, so the pointer in SessionWindow() stays valid while
        // the record starts again empty.
        window = RecordingMainWindow{};
        // The answer must be scripted before the login, because the message box comes up inside
        // CompleteLogin().
        if (c.message)
            test::prompts().expectMsgBox(*c.message).withTitle(u"Quellbay"_s).answer(ui::vbOK);
        CurrentUser() = std::make_shared<clsUser>();
        completeLoginAs({.name = QString::fromLatin1(c.name), .password = u"pw%1"_s.arg(++n), .permission = c.permission,
                         .branch = c.branch, .profile = c.profile, .managerBranch = c.managerBranch});
        EXPECT_EQ(choices, c.branchChoices);
        if (c.message) {
            EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);
            EXPECT_FALSE(CurrentUser()->ActiveSession());
            EXPECT_FALSE(CurrentUser()->Active());
            // A refusal leaves the same traces as SignOut(): the window is told false and the
            // login timer is started once.
            EXPECT_EQ(window.loggedIn, false);
            EXPECT_EQ(window.timerStarts, 1);
            // Signed out before the panels are filled.
            EXPECT_EQ(window.showActiveUser, false);
        } else {
            EXPECT_TRUE(CurrentUser()->ActiveSession());
            EXPECT_EQ(window.showActiveUser, true);
            // Refused users are signed out already, so only this branch has a session to end.
            SignOut();
        }
    }
}

TEST_F(SignInTest, AMasterUserPicksADepartmentAndLaterStepsWorkOnTheUserPicked)
{
    const std::int16_t master =
        addUser({.name = u"master"_s, .password = u"pw-master"_s, .permission = right(9), .branch = 5});
    // Both users are active here, each with a different password, so pw-master picks the master
    // and not the department.
    const std::int16_t department = addUser({.name = u"dept"_s, .password = u"pw-dept"_s, .permission = right(9),
                                             .branch = 6, .masterUser = master});
    int picks = 0;
    // Puts a new object into CurrentUser(), so CompleteLogin() has to fetch the user again after
    // the choice; a pointer kept from before would still lead to the master.
    signInWindows().selectUserDept = [&picks, department] {
        ++picks;
        auto picked = std::make_shared<clsUser>();
        picked->LoadFromId(department);
        CurrentUser() = picked;
    };
    CurrentUser() = std::make_shared<clsUser>();
    signInWith(u"pw-master"_s);
    CompleteLogin();
    EXPECT_EQ(picks, 1);
    // Branch 6 is the department's; the master's would be 5.
    EXPECT_EQ(scalar(u"SELECT LastBranch FROM WorkstationSetup WHERE ComputerName = 'DESK_1'"_s).toInt32(), 6);
    EXPECT_EQ(scalar(u"SELECT UserID FROM RegionalSettings WHERE ComputerName = 'DESK_1'"_s).toInt32(), department);
}

TEST_F(SignInTest, SubUsersAreTheActiveUsersNamingTheMaster)
{
    const std::int16_t master = addUser({.name = u"m"_s, .password = u"a"_s});
    const std::int16_t lonely = addUser({.name = u"l"_s, .password = u"b"_s});
    // This user is active; it is the one naming it as master that is not.
    const std::int16_t gone = addUser({.name = u"g"_s, .password = u"c"_s});
    addUser({.name = u"d1"_s, .password = u"d"_s, .masterUser = master});
    addUser({.name = u"d2"_s, .password = u"e"_s, .masterUser = gone, .inactive = true});
    EXPECT_TRUE(UserHasSubUsers(master));
    EXPECT_FALSE(UserHasSubUsers(lonely));
    EXPECT_FALSE(UserHasSubUsers(gone));
}

TEST_F(SignInTest, IsShiftOpenByItsStatusAndTheNumberAsAKey)
{
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 1, True)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00002', 1, False)"_s);
    // Letter case is ignored, but _ and % match only themselves: as wildcards, SFT0000_ and %
    // would both find the open SFT00001.
    const std::pair<const char*, bool> cases[] = {
        {"SFT00001", true}, {"sft00001", true}, {"SFT00002", false}, {"SFT00003", false}, {"SFT0000_", false}, {"%", false}};
    for (const auto& [number, open] : cases)
        EXPECT_EQ(IsShiftOpen(QString::fromLatin1(number)), open) << number;
}

TEST_F(SignInTest, InvoiceUserShiftNumberedUnderTheRunningSupervisorShift)
{
    struct Case {
        const char* existing;       // a closed shift already recorded, or none
        bool member;                // the invoice user belongs to the running supervisor shift
        bool alreadyOpen;
        const char* expected;       // the new shift, or none
    };
    // The new number is one above the last recorded, closed shifts included: SFT00009 gives
    // SFT00010, and an empty table gives SFT00001. Nothing is opened if the user already has an
    // open shift or does not belong to the running supervisor shift.
    const Case cases[] = {
        {nullptr, true, false, "SFT00001"},
        {"SFT00009", true, false, "SFT00010"},
        {"SFT00009", true, true, nullptr},
        {nullptr, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.existing ? c.existing : "none") << " member " << c.member
                                        << " open " << c.alreadyOpen);
        for (const char* table : {"TransactionShift", "TransactionSupervisorShift", "TransactionSupervisorChild"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // A marker unlike a shift number; finding it unchanged shows that no number was issued.
        ExecuteCompanySql(u"UPDATE Parameter SET NextShiftNum = 'none'"_s);
        // Closed and owned by user 3, so it affects only the numbering, not whether user 8 has an
        // open shift.
        if (c.existing)
            ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ("_s +
                              SqlString(QString::fromLatin1(c.existing)) + u", 3, False)"_s);
        if (c.alreadyOpen)
            ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 8, True)"_s);
        // Without membership user 9 takes the place, so a supervisor shift is running but not for
        // user 8.
        openSupervisorShiftWith(c.member ? 8 : 9);

        OpenInvoiceUserShift(8);

        const std::int32_t shifts = c.existing ? 1 : 0;
        const std::int32_t open = c.alreadyOpen ? 1 : 0;
        if (!c.expected) {
            // Counts only the rows inserted above, for example 1 + 1 = 2 in the third case.
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TransactionShift"_s).toInt32(), shifts + open);
            EXPECT_EQ(scalar(u"SELECT NextShiftNum FROM Parameter"_s).toString(), u"none"_s);
            continue;
        }
        const QString expected = QString::fromLatin1(c.expected);
        EXPECT_EQ(LastShiftNumber(), expected);
        // NextShiftNum holds the number just given out, not the one to follow.
        EXPECT_EQ(scalar(u"SELECT NextShiftNum FROM Parameter"_s).toString(), expected);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionShift WHERE ShiftNumber = "_s +
                                                             SqlString(expected),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(rs->value(u"UserId"_s).toInt32(), 8);
        EXPECT_TRUE(rs->value(u"Status"_s).toBool());
        EXPECT_EQ(rs->value(u"SupervisorShiftNumber"_s).toString(), u"SUP00007"_s);
        EXPECT_TRUE(rs->value(u"PastelBeforeUpdate"_s).toBool());
        EXPECT_TRUE(rs->value(u"PastelAfterUpdate"_s).toBool());
        // Holds only if the clock reads the same here as when the shift was opened, so it relies
        // on a clock that does not move on in between.
        EXPECT_EQ(rs->value(u"ShiftStart"_s).toDate(), clock::now());
    }
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    // With no shifts the last number is SFT00000, which fits the first one issued being SFT00001.
    EXPECT_EQ(LastShiftNumber(), u"SFT00000"_s);
    // The last case left user 9 as the member, so user 8 gets an empty string.
    EXPECT_EQ(SupervisorShiftOfUser(9), u"SUP00007"_s);
    EXPECT_EQ(SupervisorShiftOfUser(8), QString());
}

TEST_F(SignInTest, SignInAtAnInvoiceUserBranchOpensTheInvoiceUsersShift)
{
    const std::int16_t invoiceUser =
        addUser({.name = u"till"_s, .password = u"pw-till"_s, .branch = 5, .invoiceUser = true});
    // The invoice user has to belong to a running supervisor shift, or no shift would be opened
    // for it.
    openSupervisorShiftWith(invoiceUser);
    CurrentUser() = std::make_shared<clsUser>();
    // This also sets the till user inactive, and the lookup below finds it all the same.
    completeLoginAs({.name = u"clerk"_s, .password = u"pw-clerk"_s, .branch = 5});
    EXPECT_EQ(FindBranchInvoiceUser(), invoiceUser);
    // The shift belongs to the invoice user, not to the clerk who signed in.
    EXPECT_EQ(scalar(u"SELECT UserId FROM TransactionShift WHERE Status = True"_s).toInt32(), invoiceUser);
    EXPECT_EQ(scalar(u"SELECT ShiftNumber FROM TransactionShift"_s).toString(), u"SFT00001"_s);

    // Branch 6 is no invoice-user branch and has no invoice user.
    SignOut();
    completeLoginAs({.name = u"other"_s, .password = u"pw-other"_s, .branch = 6});
    // -1 stands for no invoice user, and the number of shifts stays at 1.
    EXPECT_EQ(FindBranchInvoiceUser(), -1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TransactionShift"_s).toInt32(), 1);
}

TEST_F(SignInTest, RoutingOpensTheFirstWindowTheRightsAllowAmongThoseThatExist)
{
    struct Case {
        std::int32_t permission;
        bool installed;   // every routing window installed, or only the sale window
        const char* opened;
        bool loggedIn;
    };
    // Chart goes before shift and shift before sales: rights 12 and 13 together open the shift
    // window if it exists and the sale window if not. Right 10 or 11 leads to the restaurant
    // window; right 11 without that window opens nothing. loggedIn is reported as true only along
    // with the chart.
    const Case cases[] = {
        {right(9) | right(12), true, "chart", true},
        {right(12) | right(13), true, "shift", false},
        {right(12) | right(13), false, "sales", false},
        {right(10), true, "restaurant", false},
        {right(11), true, "restaurant", false},
        {right(11), false, "", false},
        {right(13), true, "sales", false},
        {0, true, "", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.permission << " installed " << c.installed);
        QStringList opened;
        // Makes a callback that notes its window's name. The list is held by reference, so the
        // callbacks must not be called after this pass of the loop.
        const auto record = [&opened](const char* name) { return [&opened, name] { opened << QString::fromLatin1(name); }; };
        // Clears the callbacks of the previous case, which refer to a list that no longer exists.
        setSignInWindows({});
        signInWindows().posSales = record("sales");
        if (c.installed) {
            signInWindows().bookingChart = record("chart");
            signInWindows().shiftReceipt = record("shift");
            signInWindows().restaurantShift = record("restaurant");
        }
        window = RecordingMainWindow{};
        CurrentUser() = std::make_shared<clsUser>();
        completeLoginAs({.name = u"u%1"_s.arg(++n), .password = u"p%1"_s.arg(n), .permission = c.permission});
        EXPECT_EQ(opened.join(u','), QString::fromLatin1(c.opened));
        // A call never made counts as false here; the case asks only whether true was reported.
        EXPECT_EQ(window.loggedIn.value_or(false), c.loggedIn);
        // The active user is shown even if no window was opened.
        EXPECT_EQ(window.showActiveUser, true);
        SignOut();
    }
}

TEST_F(SignInTest, SignOutEndsTheSessionAndArmsTheLoginTimer)
{
    const std::int16_t id = addUser({.name = u"anna"_s, .password = u"pw-anna"_s, .permission = right(9)});
    CurrentUser() = std::make_shared<clsUser>();
    signInWith(u"pw-anna"_s);
    CompleteLogin();
    // Without this check, the one after SignOut() could also pass for a row that was never marked.
    ASSERT_TRUE(scalar(u"SELECT Active FROM Users WHERE UserId = "_s + QString::number(id)).toBool());

    SignOut();
    EXPECT_FALSE(CurrentUser()->ActiveSession());
    EXPECT_FALSE(scalar(u"SELECT Active FROM Users WHERE UserId = "_s + QString::number(id)).toBool());
    EXPECT_EQ(window.loggedIn, false);
    EXPECT_EQ(window.showActiveUser, false);
    EXPECT_EQ(window.showBranch, false);
    EXPECT_EQ(window.timerStarts, 1);
}

TEST_F(SignInTest, ReloadOpensTheRegisteredDatabaseWithFreshObjectsAndSignsOut)
{
    const QString second = test::scratchFolder() + u"/Second.mdb"_s;
    // The copy is made before the user below is added, so that user exists only in the first
    // database.
    db::copyDatabase(path, second, test::companyDatabasePassword());
    {
        // The block ends the use of this connection before the reload opens the same file.
        auto c = db::openFileDatabase(second, test::companyDatabasePassword());
        c->execute(u"UPDATE Parameter SET CompanyName = 'Second Company'"_s);
        c->execute(u"INSERT INTO Item (Code) VALUES ('X1')"_s);
    }
    // The reload takes its path from here, not from CompanyDatabasePath(), which is given a stale
    // one below.
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"Path"_s, second);
    const QString firstName = Parameters()->CompanyName();
    // Holding the old object keeps its address in use, so a new object cannot land on it and the
    // comparison by pointer is reliable.
    const std::shared_ptr<clsParameters> oldParameters = Parameters();
    // Both parameter objects exist before the reload, which treats them differently: afterwards
    // POSParameter() is set and PastelParameters() is empty.
    POSParameter() = std::make_unique<clsPOSParameter>();
    PastelParameters() = std::make_unique<clsPastelParameter>();
    CompanyDatabasePath() = u"/old/path.mdb"_s;
    int released = 0;
    // The registered release outlives this test, so it reaches the local count through a static
    // pointer that is cleared at the end.
    static int* counter = nullptr;
    counter = &released;
    // A static initialiser runs once per process. Registering again when the test is repeated
    // would count two releases for one reload.
    static const bool registered = [] {
        registerReloadRelease([] {
            if (counter)
                ++*counter;
        });
        return true;
    }();
    (void)registered;
    const std::int16_t id = addUser({.name = u"anna"_s, .password = u"pw-anna"_s});
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(id);

    // With the grid window in front it is hidden and then unloaded; a setup window in front is
    // unloaded first and the grid after it. With frmAddItem or no window in front the reload
    // leaves the windows alone.
    const struct {
        const char* active;
        QStringList actions;
    } cases[] = {
        {"frmGridItem", {u"hide frmGridItem"_s, u"unload frmGridItem"_s}},
        {"frmSetupCompany", {u"unload frmSetupCompany"_s, u"unload frmGridItem"_s}},
        {"frmSetupDatabaseSet", {u"unload frmSetupDatabaseSet"_s, u"unload frmGridItem"_s}},
        {"frmAddItem", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        window = RecordingMainWindow{};
        window.active = QString::fromLatin1(c.active);
        released = 0;
        // From the second pass on, the database being replaced is already the second one, and the
        // same releases and window calls are still expected.
        ReloadCompanyDatabase();
        EXPECT_EQ(window.actions, c.actions);
        EXPECT_EQ(released, 1);
        EXPECT_EQ(window.showDatabasePath, true);
        EXPECT_EQ(window.loggedIn, false);
        EXPECT_EQ(window.timerStarts, 1);
    }
    counter = nullptr;

    ASSERT_TRUE(CompanyConnection() && CompanyConnection()->isOpen());
    // Canonical paths are compared because one file can be spelled in more than one way.
    EXPECT_EQ(QFileInfo(CompanyDatabasePath()).canonicalFilePath(), QFileInfo(second).canonicalFilePath());
    EXPECT_NE(Parameters(), oldParameters);
    EXPECT_EQ(Parameters()->CompanyName(), u"Second Company"_s);
    EXPECT_NE(firstName, u"Second Company"_s);
    EXPECT_TRUE(Captions());
    EXPECT_TRUE(POSParameter());
    EXPECT_FALSE(PastelParameters());
    EXPECT_FALSE(PermissionTable()[9].Name.isEmpty());
    EXPECT_FALSE(CurrentUser()->ActiveSession());
    // Item X1 was inserted only into the copy, so finding it shows which file the connection has
    // open.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Item WHERE Code = 'X1'"_s).toInt32(), 1);
}

} // namespace
} // namespace qb
