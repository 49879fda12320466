/*
 * Drives the sign-in and change-password dialogs against a fresh company database and checks what
 * they show, what they save in Users and who ends up signed in. Typically a test adds users,
 * installs a modalHook that plays the person at the dialog, and calls clsUser::Authenticate with
 * RunSignInDialog; a few build the dialog directly. Message boxes are scripted through
 * test::prompts() before the click that raises them. Tag tests register a pseudo-terminal as COM1
 * before the dialog is built and write frames into its other end. Connection, captions, parameters
 * and business type are program-wide, so SetUp assigns them before each test.
 */
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/windows/frmAuth.h"
#include "core/windows/frmPassword.h"
#include "core/windows/frmSerialConn.h"
#include "core/windows/frmUserCorrespondence.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A pseudo-terminal pair: the reader's port is the follower, the test writes tag frames into the
// leader.
class Pty {
public:
    Pty()
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        m_leader = posix_openpt(O_RDWR | O_NOCTTY);
        // The follower can be opened only once grantpt and unlockpt have succeeded. If any step
        // fails the name stays empty, which is what the tests assert on before they use the port.
        if (m_leader >= 0 && grantpt(m_leader) == 0 && unlockpt(m_leader) == 0)
            m_follower = QString::fromLatin1(ptsname(m_leader));
    }
    ~Pty()
    {
        if (m_leader >= 0)
            ::close(m_leader);
    }
    const QString& follower() const { return m_follower; }
    // A failed or short write is a fatal failure, but the ASSERT returns only from send; the
    // calling test runs on.
    void send(const QByteArray& bytes) { ASSERT_EQ(::write(m_leader, bytes.constData(), bytes.size()), bytes.size()); }

private:
    int m_leader = -1;
    QString m_follower;
};

// Maps a COM name to a device path in the registry store, which is how the dialog's reader comes
// to open the pseudo-terminal. It has to run before a frmAuth is built, because the port is
// already open when the constructor returns.
void namePort(const QString& valueName, const QString& device)
{
    RegistryStore store(HKEY_LOCAL_MACHINE);
    // The key is created first so that it exists when the value is stored under it.
    store.createKey(u"SOFTWARE\\Quellbay\\Ports"_s);
    store.setValue(u"SOFTWARE\\Quellbay\\Ports"_s, RegistryValue::fromText(valueName, device));
}

// Processes events until the condition holds or two seconds have passed.
template <class Condition>
bool waitFor(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    // Serial data and the dialog's reactions arrive through the event loop, so it must be pumped
    // here; sleeping alone would deliver nothing.
    while (!condition() && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The condition is asked once more, so one that turned true in the last pass before the
    // timeout still counts.
    return condition();
}

// The name must be that of an existing TextBox child: findChild gives null for anything else, and
// the result is dereferenced unchecked.
TextBox& box(QWidget& w, const char* name) { return *w.findChild<TextBox*>(QString::fromLatin1(name)); }
QPushButton& button(QWidget& w, const char* name) { return *w.findChild<QPushButton*>(QString::fromLatin1(name)); }

// Gives each test an empty Users table, all password rules off and counters or failing hooks in
// place of actions that would end the program or open an unexpected window.
class SignInDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the statements and objects below work on the company
        // database.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Removes the users that come with the fixture database, so that only those a test adds
        // can match a password or a tag.
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        BusinessType() = 1;
        Captions() = std::make_unique<clsCaptions>();
        BuildPermissionTable();
        Parameters() = std::make_shared<clsParameters>();
        // Length 0, no strength rule and 0 expiry days mean that no password has to be changed. A
        // test that wants a forced change turns on the rule it needs.
        Parameters()->setPasswordLength(0);
        Parameters()->setPasswordForceStrong(false);
        Parameters()->setPasswordExpireDays(0);
        // Counts requests to end the program instead of carrying them out, which would take the
        // test run down with it.
        SignInShutDown() = [this] { ++shutDowns; };
        // A password window nobody expected fails the test rather than waiting for a person.
        modalHook<frmPassword>() = [](frmPassword&) { ADD_FAILURE() << "unexpected password window"; };
        // With this on, a user whose row is already marked Active is questioned instead of signed
        // in. Tests that change it do so after this point.
        RefuseSignedInUsers() = true;
    }

    // Inserts a user and returns the new id. The password is stored in its encoded form and the
    // permission as text from ToBin. The arguments are joined into the statement as they are, so
    // they must not contain an apostrophe. The date becomes a month-first literal: 1 March 2024 is
    // written as #3/1/2024#. The default tag "0" means that the user has no tag.
    static std::int16_t addUser(const QString& name, const QString& password, const QString& tag = u"0"_s,
                                bool active = false, std::int32_t permission = 0,
                                const QDate& changed = QDate(2024, 3, 1))
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Password, Inactive, Active, TagCode, "_s
                          u"Permission, PasswordDateChange) VALUES ('"_s +
                          name + u"', '"_s + name + u"', 'Smith', '"_s + clsUser::Encode(password) + u"', False, "_s +
                          (active ? u"True"_s : u"False"_s) + u", '"_s + tag + u"', '"_s + clsUser::ToBin(permission) +
                          u"', #"_s + changed.toString(u"M/d/yyyy"_s) + u"#)"_s);
        // Finds the new row by its highest UserId, which holds as long as ids ascend and nothing
        // else inserts between the two statements.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt16();
    }

    // Reads one field straight from the table, so a test sees what was saved and not what a
    // clsUser object holds in memory. The name goes into the statement unquoted and must be a
    // column of Users.
    static Variant column(std::int16_t id, const QString& name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + name + u" FROM Users WHERE UserId = "_s +
                                                             QString::number(id),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(name);
    }

    int shutDowns = 0;
};

TEST_F(SignInDialogTest, APasswordSignsInThroughTheDialogAfterARefusal)
{
    // The id is kept to prove later that the password alone identified this user; the dialog is
    // given no user name.
    const std::int16_t ann = addUser(u"Ann"_s, u"Ann1!"_s);
    int dialogs = 0;
    modalHook<frmAuth>() = [&](frmAuth& w) {
        ++dialogs;
        EXPECT_EQ(w.windowTitle(), u"Quellbay"_s);
        EXPECT_FALSE(w.TagReader()->MSComm->PortOpen());   // business type 1 reads no tags
        TextBox& password = box(w, "txtPassword");
        EXPECT_FALSE(button(w, "btnAccept").isEnabled());
        w.btnAccept_Click();                                // an empty box does nothing
        password.setText(u"12345678901"_s);
        EXPECT_EQ(password.text(), u"1234567890"_s);        // at most 10 characters
        EXPECT_TRUE(button(w, "btnAccept").isEnabled());
        // The answer must be scripted before the click, because the message box is raised and
        // answered while btnAccept_Click is still running. The text in the box at this point is
        // the cut-off 1234567890, which belongs to nobody.
        test::prompts().expectMsgBox(u"Incorrect Password - Try Again"_s).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        // A refusal empties the box but leaves the dialog open, so the same hook call can go on
        // with the right password.
        EXPECT_TRUE(password.text().isEmpty());
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
        password.setText(u"Ann1!"_s);
        w.btnAccept_Click();
    };
    clsUser user;
    user.Authenticate(&RunSignInDialog);
    // One call of the hook shows that the retry took place inside the dialog and that Authenticate
    // did not open a second one.
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(user.ActiveSession());
    EXPECT_EQ(user.Id(), ann);
    // A password sign-in marks the user's row as Active; the tag sign-in further down leaves it
    // unmarked.
    EXPECT_TRUE(column(ann, u"Active"_s).toBool());
    EXPECT_EQ(shutDowns, 0);
}

TEST_F(SignInDialogTest, CancelLeavesNobodySignedIn)
{
    // A user exists, so that nobody being signed in is due to the cancel and not to an empty
    // table.
    addUser(u"Ann"_s, u"Ann1!"_s);
    modalHook<frmAuth>() = [](frmAuth& w) { w.btnCancel_Click(); };
    clsUser user;
    user.Authenticate(&RunSignInDialog);
    EXPECT_FALSE(user.ActiveSession());
}

TEST_F(SignInDialogTest, ATagReadOnTheSerialPortSignsInWithoutAPasswordChange)
{
    Pty pty;
    ASSERT_FALSE(pty.follower().isEmpty());
    namePort(u"COM1"_s, pty.follower());
    // Under this business type the dialog opens the tag port, so it must be set before
    // Authenticate builds the dialog.
    BusinessType() = 2;
    Parameters()->setPasswordLength(9);   // would force a change at a password sign-in
    // Ann has the "0" of a user without a tag. If the frame of zeros below were looked up like any
    // other code, it would sign her in.
    addUser(u"Ann"_s, u"Ann1!"_s, u"0"_s);
    const std::int16_t bob = addUser(u"Bob"_s, u"Bob2@"_s, u"1234567"_s);

    clsUser user;
    modalHook<frmAuth>() = [&](frmAuth& w) {
        ASSERT_TRUE(w.TagReader()->MSComm->PortOpen());
        // A frame of zeros is the code of users without a tag: nobody signs in.
        test::prompts().expectMsgBox(u"Incorrect Tag Code - Try Again"_s).withTitle(u"Quellbay"_s);
        // A frame is the byte 2, ten characters, carriage return, line feed and the byte 3:
        // fourteen bytes in all. The literal is split after \x02 because a hex escape takes in
        // every hex digit that follows it.
        pty.send("\x02" "0000000000\r\n\x03");
        // The prompt count drops to 0 once the refusal has been shown, which proves that the frame
        // was read and turned down before the next one is sent.
        EXPECT_TRUE(waitFor([] { return test::prompts().pending() == 0; }));
        EXPECT_FALSE(user.ActiveSession());
        // Thirteen characters raise nothing yet; the fourteenth completes the frame.
        pty.send("\x02" "0001234567\r\n");
        QCoreApplication::processEvents();
        EXPECT_FALSE(user.ActiveSession());
        pty.send("\x03");
        // The ten characters 0001234567 find Bob's stored 1234567, so the leading zeros do not
        // count.
        EXPECT_TRUE(waitFor([&] { return user.ActiveSession(); }));
    };
    user.Authenticate(&RunSignInDialog);
    // Bob2@ has 5 characters against the required 9. Had the length rule been applied, the
    // frmPassword hook from SetUp would have failed the test.
    EXPECT_TRUE(user.ActiveSession());
    EXPECT_EQ(user.Id(), bob);
    EXPECT_FALSE(column(bob, u"Active"_s).toBool());   // a tag sets no mark
}

TEST_F(SignInDialogTest, ASecondDialogCannotTakeThePortAndTagsKeepReachingTheFirst)
{
    Pty pty;
    ASSERT_FALSE(pty.follower().isEmpty());
    namePort(u"COM1"_s, pty.follower());
    // A second business type under which the port is opened for tags.
    BusinessType() = 128;
    const std::int16_t bob = addUser(u"Bob"_s, u"Bob2@"_s, u"42"_s);

    // Each dialog signs in the clsUser it was built with, so two objects show which of the dialogs
    // received the tag.
    clsUser first;
    clsUser second;
    frmAuth outer(first);
    ASSERT_TRUE(outer.TagReader()->MSComm->PortOpen());
    {
        frmAuth inner(second);   // opening the busy port fails without a message
        EXPECT_FALSE(inner.TagReader()->MSComm->PortOpen());
        pty.send("\x02" "0000000042\r\n\x03");
        // The frame goes to the dialog that holds the port, although the other one was opened
        // later.
        EXPECT_TRUE(waitFor([&] { return first.ActiveSession(); }));
        EXPECT_FALSE(second.ActiveSession());
    }
    EXPECT_EQ(first.Id(), bob);
    // Checked after the inner dialog is destroyed: its end must not close the port that the outer
    // one still holds.
    EXPECT_TRUE(outer.TagReader()->MSComm->PortOpen());
}

TEST_F(SignInDialogTest, AUserStillSignedInElsewhereIsAskedToEndThatSessionAndTheProgramEnds)
{
    const QString question = u"User active on a Workstation. \r\rWould you like to end the pervious session\r\r"_s
                             u"and start a new session?"_s;
    // Both answers lead to the same end, with nobody signed in and one shutdown. They differ only
    // in what happens to the Active mark.
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        // The table and the counter outlive a pass, so both are reset; otherwise the second pass
        // would find two users with the same password and count both shutdowns.
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        shutDowns = 0;
        RefuseSignedInUsers() = true;
        const std::int16_t ann = addUser(u"Ann"_s, u"Ann1!"_s, u"0"_s, true);
        modalHook<frmAuth>() = [&](frmAuth& w) {
            box(w, "txtPassword").setText(u"Ann1!"_s);
            // The stored Active mark together with RefuseSignedInUsers brings up this question
            // even though the password is right.
            test::prompts().expectMsgBox(question).withTitle(u"Quellbay"_s).answer(answer);
            w.btnAccept_Click();
            EXPECT_TRUE(box(w, "txtPassword").text().isEmpty());
            EXPECT_TRUE(w.EndProgram());
        };
        clsUser user;
        user.Authenticate(&RunSignInDialog);
        EXPECT_FALSE(user.ActiveSession()) << answer;
        EXPECT_EQ(shutDowns, 1) << answer;
        // No leaves the mark in the row, Yes clears it. After Yes the user can therefore sign in
        // when the program is started again.
        EXPECT_EQ(column(ann, u"Active"_s).toBool(), answer == ui::vbNo) << answer;
    }
}

TEST_F(SignInDialogTest, APasswordThatBreaksARuleMustBeChangedAndTheChangeIsSaved)
{
    // The limit is reached when the age equals it: 1 March plus 14 days is 15 March, so the
    // password has already expired on that day.
    Parameters()->setPasswordExpireDays(14);
    // Changed exactly 14 days before the pinned 15 March 2024.
    const std::int16_t ann = addUser(u"Ann"_s, u"Ann1!"_s, u"0"_s, false, 0, QDate(2024, 3, 1));
    // Bob's password is the one Ann tries first, which sets off the refusal of a password already
    // in use.
    addUser(u"Bob"_s, u"Bob2@"_s);
    int changes = 0;
    modalHook<frmPassword>() = [&](frmPassword& w) {
        ++changes;
        EXPECT_TRUE(w.ChangeRequired());
        // A required change cannot be declined, so Cancel is disabled.
        EXPECT_FALSE(button(w, "btnCancel").isEnabled());
        // The password just typed at sign-in is carried over, so the person need not enter it a
        // second time.
        EXPECT_EQ(box(w, "txtPassword").text(), u"Ann1!"_s);
        // Only the expiry rule is on. The label describes length and strength, so it stays hidden.
        EXPECT_FALSE(w.findChild<QLabel*>(u"lblPasswordFormat"_s)->isVisibleTo(&w));
        box(w, "txtNewPassword").setText(u"Bob2@"_s);
        box(w, "txtRetypePassword").setText(u"Bob2@"_s);
        ASSERT_TRUE(button(w, "btnAccept").isEnabled());
        test::prompts()
            .expectMsgBox(u"An user with the same password already exists.\r\rPlease enter an unique password."_s)
            .withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        // The refusal empties the new password, and with nothing entered Accept is disabled again
        // until both boxes are filled.
        EXPECT_TRUE(box(w, "txtNewPassword").text().isEmpty());
        EXPECT_FALSE(button(w, "btnAccept").isEnabled());
        box(w, "txtNewPassword").setText(u"Ann9#"_s);
        box(w, "txtRetypePassword").setText(u"Ann9#"_s);
        w.btnAccept_Click();
    };
    modalHook<frmAuth>() = [](frmAuth& w) {
        box(w, "txtPassword").setText(u"Ann1!"_s);
        w.btnAccept_Click();
        // A required change ticks the box by itself; the hook did not touch it.
        EXPECT_TRUE(w.findChild<QCheckBox*>(u"chkChangePassword"_s)->isChecked());
    };
    clsUser user;
    user.Authenticate(&RunSignInDialog);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(user.ActiveSession());
    EXPECT_TRUE(clsUser::PasswordMatches(u"Ann9#"_s, column(ann, u"Password"_s).toString()));
    // The date of the change is saved as the pinned current day, which starts the 14 days anew.
    EXPECT_EQ(column(ann, u"PasswordDateChange"_s).toDate().date(), QDate(2024, 3, 15));
}

TEST_F(SignInDialogTest, WhenAChangeIsRequiredAndWhenThePersonAsksForOne)
{
    // One day short of the limit of 14, so expiry plays no part in the cases below.
    addUser(u"Ann"_s, u"ann1"_s, u"0"_s, false, 0, QDate(2024, 3, 2));   // 13 days old
    // The password ann1 has 4 characters, no capital and no special character. A length rule of 4
    // therefore lets it pass and one of 5 does not, and the strength rule fails it. In the last
    // row only the ticked box opens the window.
    const struct {
        std::int16_t length;
        bool strong;
        bool ticked;
        int windows;
        bool required;
    } cases[] = {
        {0, false, false, 0, false},  // no rule
        {5, true, false, 1, true},    // too short and not strong: one window
        {0, true, false, 1, true},    // not strong
        {4, false, true, 1, false},   // asked for: Cancel stays available
    };
    for (const auto& c : cases) {
        Parameters()->setPasswordLength(c.length);
        Parameters()->setPasswordForceStrong(c.strong);
        Parameters()->setPasswordExpireDays(14);
        int windows = 0;
        bool required = false;
        modalHook<frmPassword>() = [&](frmPassword& w) {
            ++windows;
            required = w.ChangeRequired();
            EXPECT_EQ(button(w, "btnCancel").isEnabled(), !required);
            // Called as a method, so it runs even where the button is disabled. The sign-in stands
            // in every case, as the ActiveSession check below shows.
            w.btnCancel_Click();
        };
        modalHook<frmAuth>() = [&](frmAuth& w) {
            w.findChild<QCheckBox*>(u"chkChangePassword"_s)->setChecked(c.ticked);
            box(w, "txtPassword").setText(u"ann1"_s);
            w.btnAccept_Click();
        };
        // Ann's row is shared by all the passes and a password sign-in marks it Active. With the
        // refusal on, a mark left by one pass would turn the next into the question about ending a
        // session.
        RefuseSignedInUsers() = false;
        clsUser user;
        user.Authenticate(&RunSignInDialog);
        EXPECT_TRUE(user.ActiveSession());
        EXPECT_EQ(windows, c.windows) << c.length << c.strong << c.ticked;
        EXPECT_EQ(required, c.required) << c.length << c.strong << c.ticked;
    }
}

TEST_F(SignInDialogTest, UnlockOpensTheReleaseListOnlyForASupervisor)
{
    // The right that makes a user a supervisor for Unlock. The table is filled by
    // BuildPermissionTable in SetUp, so it can be indexed here.
    const std::int32_t supervisorRight = PermissionTable()[12].Bit;
    // The supervisor is marked as signed in elsewhere, which the check lets pass.
    const std::int16_t sue = addUser(u"Sue"_s, u"Sue3#"_s, u"0"_s, true, supervisorRight);
    addUser(u"Tom"_s, u"Tom4$"_s);
    const QString notice = u"Please use Supervisor password to release a locked password!"_s;

    int lists = 0;
    QString listCaption;
    modalHook<frmUserCorrespondence>() = [&](frmUserCorrespondence& w) {
        ++lists;
        listCaption = w.windowTitle();
        EXPECT_EQ(w.Mode(), 1);
    };
    // Unlock opens a second frmAuth, which runs the same hook. This counter tells the two apart: 0
    // for the outer dialog, 1 while Unlock is asking for the supervisor.
    int nested = 0;
    QString supervisorPassword;
    modalHook<frmAuth>() = [&](frmAuth& w) {
        if (nested > 0) {
            box(w, "txtPassword").setText(supervisorPassword);
            // An empty entry stands for a person who cancels the supervisor dialog.
            if (supervisorPassword.isEmpty())
                w.btnCancel_Click();
            else
                w.btnAccept_Click();
            return;
        }
        // Must be raised before btnUnlock_Click; otherwise the inner dialog would take this branch
        // too and press Unlock again without end.
        ++nested;
        const bool refusing = RefuseSignedInUsers();
        // A supervisor, a user without the right, and a cancelled dialog. The last two end in the
        // same message, and only the first opens the release list.
        for (const QString& typed : {u"Sue3#"_s, u"Tom4$"_s, QString()}) {
            supervisorPassword = typed;
            test::prompts().expectMsgBox(notice);
            if (typed != u"Sue3#"_s)
                test::prompts().expectMsgBox(u"Invalid supervisor password."_s);
            w.btnUnlock_Click();
            // Sue is marked Active yet gets through, and the refusal setting must be back at its
            // former value after every attempt, or later sign-ins would no longer be questioned.
            EXPECT_EQ(RefuseSignedInUsers(), refusing);
        }
        --nested;
        w.btnCancel_Click();
    };
    clsUser user;
    user.Authenticate(&RunSignInDialog);
    EXPECT_FALSE(user.ActiveSession());
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(listCaption, u"Release Locked Password"_s);
    // The check signs nobody in or out: the supervisor stays marked as signed in elsewhere.
    EXPECT_TRUE(column(sue, u"Active"_s).toBool());
}

TEST_F(SignInDialogTest, CapsLockNarrowsThePasswordBoxOnlyWhileOnAndReleased)
{
    addUser(u"Ann"_s, u"Ann1!"_s);
    clsUser user;
    CapsLockState state;
    // The reader hands back the local state, so the loop can change the key without a keyboard. It
    // is installed before the dialog is built.
    CapsLockReader() = [&] { return state; };
    frmAuth w(user);
    TextBox& password = box(w, "txtPassword");
    // Columns are lock on, key held down, expected width. Only a lock that is on with the key
    // released takes 24 off the width of 152.
    const struct {
        bool toggled;
        bool down;
        int width;
    } cases[] = {{false, false, 152}, {true, false, 128}, {true, true, 152}, {false, true, 152}};
    for (const auto& c : cases) {
        state = {c.toggled, c.down};
        w.ShowCapsState();
        EXPECT_EQ(password.width(), c.width) << c.toggled << c.down;
    }
    EXPECT_EQ(w.findChild<QLabel*>(u"imgCaps"_s)->toolTip(), u"CAPSLOCK IS ON"_s);
}

TEST_F(SignInDialogTest, ThePasswordWindowRefusesANewPasswordByTheRulesInOrder)
{
    // The password has 6 characters and meets both rules set below, so its own entry can be
    // refused only for being the current one.
    const std::int16_t ann = addUser(u"Ann"_s, u"Ann1!x"_s);
    addUser(u"Bob"_s, u"Bob2@x"_s);
    ExecuteCompanySql(u"UPDATE Users SET Inactive = True WHERE UserName = 'Bob'"_s);   // removed users count
    Parameters()->setPasswordLength(6);
    Parameters()->setPasswordForceStrong(true);
    const QString unique = u"An user with the same password already exists.\r\rPlease enter an unique password."_s;
    const QString same = u"New Password is the Same As Current Password"_s;
    const QString length = u"Incorrect Password Length. Password must be 6 Characters."_s;
    const QString strong =
        u"Strong Password Required (At least one Upper Case, Lower Case, Numerical and Special Character)"_s;
    // Each refused row breaks one rule alone. An1!x is strong and unused but has 5 characters;
    // an1!xy has the 6 but no capital. Ann1!x is also in the table, yet as Ann's own row it gives
    // the message about the current password and not the one about another user.
    const struct {
        QString typed;
        QString refusal;   // empty: accepted
        ui::Icon icon;
    } cases[] = {
        {u" Bob2@x "_s, unique, ui::Icon::Exclamation},   // compared without the blanks
        {u"Ann1!x"_s, same, ui::Icon::Critical},
        {u"An1!x"_s, length, ui::Icon::Critical},
        {u"an1!xy"_s, strong, ui::Icon::Critical},
        {u"Ann1-xy"_s, strong, ui::Icon::Critical},        // a hyphen is no special character
        {u" Ab1!x"_s, QString(), ui::Icon::None},         // the blank counts towards the length
    };
    clsUser user;
    // Nobody signs in here, so the id tells the window whose row to change and setCurrentPassword
    // supplies what sign-in would have passed on.
    user.setId(ann);
    frmPassword w(user);
    w.setCurrentPassword(u"Ann1!x"_s);
    const auto* rules = w.findChild<QLabel*>(u"lblPasswordFormat"_s);
    EXPECT_TRUE(rules->isVisibleTo(&w));
    EXPECT_EQ(rules->text(), u"Password Length: 6. Strong Password Required: At least one Upper Case, Lower Case, "_s
                             u"Numerical and Special Character."_s);
    for (const auto& c : cases) {
        // The retype box first: Accept waits until both agree.
        box(w, "txtRetypePassword").setText(c.typed);
        EXPECT_FALSE(button(w, "btnAccept").isEnabled());
        box(w, "txtNewPassword").setText(c.typed);
        ASSERT_TRUE(button(w, "btnAccept").isEnabled());
        if (!c.refusal.isEmpty())
            test::prompts().expectMsgBox(c.refusal).withTitle(u"Quellbay"_s);
        w.btnAccept_Click();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(test::prompts().recorded().back().icon, c.icon) << c.typed.toStdString();
            EXPECT_TRUE(box(w, "txtNewPassword").text().isEmpty());
            EXPECT_TRUE(box(w, "txtRetypePassword").text().isEmpty());
            // After a refusal the stored password must still be the old one.
            EXPECT_TRUE(clsUser::PasswordMatches(u"Ann1!x"_s, column(ann, u"Password"_s).toString()));
        }
    }
    // The blank made up the sixth character when the length was checked, but the password saved is
    // matched by the 5 characters without it.
    EXPECT_TRUE(clsUser::PasswordMatches(u"Ab1!x"_s, column(ann, u"Password"_s).toString()));
}

TEST_F(SignInDialogTest, WithoutRulesThePasswordWindowIsShorter)
{
    clsUser user;
    frmPassword plain(user);
    EXPECT_FALSE(plain.findChild<QLabel*>(u"lblPasswordFormat"_s)->isVisibleTo(&plain));
    // The rules are taken up when a window is built: the one already made keeps its smaller
    // layout, and only the next one shows the label.
    Parameters()->setPasswordLength(4);
    frmPassword withRules(user);
    EXPECT_TRUE(withRules.findChild<QLabel*>(u"lblPasswordFormat"_s)->isVisibleTo(&withRules));
    EXPECT_LT(plain.height(), withRules.height());
    EXPECT_EQ(withRules.windowTitle(), u"Change Password "_s);
}

} // namespace
} // namespace qb
