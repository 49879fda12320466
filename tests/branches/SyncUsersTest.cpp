// Users from head office to the branches, and a password changed at a branch back to head office
// and on to the other branch, in its stored form.

#include "branches/SyncExchangeFixture.h"

#include "branches/SyncUsers.h"
#include "core/modGeneral/PasswordRules.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Tests that call SyncUsersIn or SyncUsersOut directly use the connection opened here. Those that
// go through whole runs close it first.
class SyncUsersTest : public test::SyncExchangeDatabases {
protected:
    void SetUp() override
    {
        SyncExchangeDatabases::SetUp();
        OpenSyncDatabase();
        ASSERT_NE(SyncConnection(), nullptr);
    }
    // The state of a linked branch that last synchronised on 1 April at 09:00. The pull takes
    // central users changed after that stamp.
    static SyncRunState capeTown()
    {
        SyncRunState s;
        s.Branch = CapeTown;
        s.Linked = true;
        s.LastSyncStamp = DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0));
        return s;
    }
    static bool passwordIs(db::Connection& side, std::int32_t userId, const QString& password)
    {
        // The column holds a stored form and not the plain text, so the comparison goes through
        // PasswordMatches. A missing password counts as no match.
        const Variant stored = value(side, u"SELECT Password FROM Users WHERE UserId = "_s + QString::number(userId));
        return !stored.isNull() && clsUser::PasswordMatches(password, stored.toString());
    }
};

// Lies before the last run in capeTown(), so a central user with this stamp counts as unchanged.
const DateTime kLongAgo = DateTime::fromDate(QDate(2024, 3, 1), QTime(12, 0));

// Signed in at head office: anna and ben; here: cas.
TEST_F(SyncUsersTest, ThePullKeepsAPasswordChangedHereAndAddsUsersUnderHeadOfficesNumbers)
{
    const DateTime today = DateTime::fromDate(QDate(2024, 4, 2));
    const DateTime march = DateTime::fromDate(QDate(2024, 3, 15));
    // Each user stands for one case. 5 has an unsent password here and a new name at head office,
    // 7 has a newer password at head office, 9 is unknown here, and 6 has not changed since the
    // last run, so its central name must not arrive.
    user(*central, {.id = 5, .name = u"anna.b"_s, .password = u"central5"_s, .linked = false, .signedIn = true});
    user(*central, {.id = 7, .name = u"cas"_s, .password = u"new7"_s, .passwordChanged = march});
    user(*central, {.id = 9, .name = u"ben"_s, .password = u"ben9"_s, .linked = true, .signedIn = true});
    user(*central, {.id = 6, .name = u"dee.central"_s, .password = u"dee6"_s, .stamp = kLongAgo});
    // The toSync mark is what protects this password. User 7 has no such mark, so its password is
    // replaced.
    user(*CompanyConnection(),
         {.id = 5, .name = u"anna"_s, .password = u"branch5"_s, .toSync = true, .linked = true, .passwordChanged = today});
    user(*CompanyConnection(), {.id = 7, .name = u"cas"_s, .password = u"old7"_s, .signedIn = true});
    user(*CompanyConnection(), {.id = 6, .name = u"dee"_s, .password = u"dee6"_s});
    CurrentUser() = std::make_shared<clsUser>();
    // Loaded before the pull, so the object still holds the name "anna" and must be refreshed by
    // it.
    CurrentUser()->LoadFromId(5);

    SyncUsersIn(capeTown());

    // User 5 stays linked though head office says otherwise, and keeps its mark so that the
    // password can still be sent. User 9 arrives unmarked, so it is not sent back.
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT UserId, UserName, ToSyncMaster, LinkToSync, ChangeTimeStamp FROM Users "
                                         u"ORDER BY UserId"_s),
              (QStringList{u"5|anna.b|True|True|02/04/2024 08:00:00"_s, u"6|dee|False|True|02/04/2024 08:00:00"_s,
                           u"7|cas|False|True|02/04/2024 08:00:00"_s, u"9|ben|False|True|02/04/2024 09:00:00"_s}));
    // A password kept keeps its date; the signed-in marks stay this database's.
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT UserId, Active, PasswordDateChange FROM Users ORDER BY UserId"_s),
              (QStringList{u"5|False|02/04/2024"_s, u"6|False|10/01/2024"_s, u"7|True|15/03/2024"_s, u"9|False|10/01/2024"_s}));
    EXPECT_TRUE(passwordIs(*CompanyConnection(), 5, u"branch5"_s));
    EXPECT_TRUE(passwordIs(*CompanyConnection(), 7, u"new7"_s));
    EXPECT_TRUE(passwordIs(*CompanyConnection(), 9, u"ben9"_s));
    // The signed-in user shows the pulled row at once.
    EXPECT_EQ(CurrentUser()->UserName(), u"anna.b"_s);
}

TEST_F(SyncUsersTest, ThePushSendsThePasswordsWithTheirDatesAndLeavesNothingMarked)
{
    // The old stamp has to become the time of the push, 09:00, because a pull at another branch
    // passes over users whose stamp is older than its last run.
    user(*central, {.id = 5, .name = u"anna"_s, .password = u"central5"_s, .stamp = kLongAgo});
    user(*CompanyConnection(), {.id = 5, .name = u"anna.here"_s, .password = u"branch5"_s});
    user(*CompanyConnection(), {.id = 8, .name = u"eve"_s, .password = u"eve8"_s, .toSync = true});
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(5);
    ChangePassword(*CurrentUser(), u"branch5b"_s);
    // ChangePassword is expected to set the mark by itself. Without it the push would have nothing
    // to send for this user.
    ASSERT_TRUE(CurrentUser()->ToSyncMaster());

    // Not const, because the push reports through UsersSent whether anything went.
    SyncRunState state = capeTown();
    SyncUsersOut(state);

    EXPECT_TRUE(state.UsersSent);
    // Only the password and its date travel upwards. Anna keeps her central name although she is
    // "anna.here" at the branch, and eve is added under number 8 with no name.
    EXPECT_EQ(rows(*central, u"SELECT UserId, UserName, ToSyncMaster, ChangeTimeStamp, PasswordDateChange FROM Users "
                             u"ORDER BY UserId"_s),
              (QStringList{u"5|anna|False|02/04/2024 09:00:00|02/04/2024"_s, u"8|<null>|False|02/04/2024 09:00:00|10/01/2024"_s}));
    EXPECT_TRUE(passwordIs(*central, 5, u"branch5b"_s));
    EXPECT_TRUE(passwordIs(*central, 8, u"eve8"_s));
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM Users WHERE ToSyncMaster = True"_s).toInt32(), 0);
    // The mark is cleared in the loaded user as well as in the table, so the two agree.
    EXPECT_FALSE(CurrentUser()->ToSyncMaster());

    // The same state still says true from the first push, so this shows that a push with nothing
    // marked sets it back to false.
    SyncUsersOut(state);
    EXPECT_FALSE(state.UsersSent);
}

TEST_F(SyncUsersTest, OtherBranchesAreFlaggedOnlyWhenAPasswordWent)
{
    // The connection from SetUp is closed first, because what follows are whole runs and not
    // single steps.
    closeAndRelease(SyncConnection());
    central->execute(u"INSERT INTO SyncManage (BranchId, Users) VALUES (200, False)"_s);
    user(*CompanyConnection(), {.id = 5, .name = u"anna"_s, .password = u"anna5"_s});
    runAt(At::CapeTown, QTime(9, 0));
    EXPECT_FALSE(centralValue(u"SELECT Users FROM SyncManage WHERE BranchId = 200"_s).toBool());

    // The mark is set directly, without a new password, as it alone decides what is sent. The next
    // run is two hours later, so the branch is due again.
    ExecuteCompanySql(u"UPDATE Users SET ToSyncMaster = True"_s);
    runAt(At::CapeTown, QTime(11, 0));
    EXPECT_TRUE(centralValue(u"SELECT Users FROM SyncManage WHERE BranchId = 200"_s).toBool());
}

// Both branches know anna from head office. She changes her password at Cape Town while head
// office renames her; Cape Town's next run takes the name, keeps the new password and sends it,
// and Durban's run then takes it.
TEST_F(SyncUsersTest, APasswordChangedAtOneBranchSignsInAtTheOther)
{
    closeAndRelease(SyncConnection());
    user(*central, {.id = 5, .name = u"anna"_s, .password = u"anna1"_s});
    // The first run at each branch brings anna there, so both start with the same password.
    runAt(At::CapeTown, QTime(9, 0));
    runAt(At::Durban, QTime(9, 0));
    EXPECT_EQ(rows(*open(At::Durban), u"SELECT UserId, UserName FROM Users"_s), QStringList{u"5|anna"_s});

    signIn(At::CapeTown, 5);
    // Ten o'clock lies between the runs at 09:00 and 11:00, so both the password and the new name
    // are later than the last stamp.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(10, 0)));
    ChangePassword(*CurrentUser(), u"anna2"_s);
    central->execute(u"UPDATE Users SET UserName = 'anna.b', ChangeTimeStamp = #2 April 2024 10:00:00#"_s);
    // The rename is made by SQL, so the flag that tells Cape Town to fetch users has to be set by
    // hand.
    central->execute(u"UPDATE SyncManage SET Users = True WHERE BranchId = 100"_s);

    // The pull must not replace the marked password, or "anna2" would be lost before it could be
    // sent.
    runAt(At::CapeTown, QTime(11, 0), 5);
    EXPECT_EQ(CurrentUser()->UserName(), u"anna.b"_s);
    EXPECT_FALSE(CurrentUser()->ToSyncMaster());
    EXPECT_TRUE(passwordIs(*CompanyConnection(), 5, u"anna2"_s));
    EXPECT_TRUE(passwordIs(*central, 5, u"anna2"_s));
    // Nothing in the test sets Durban's flag, so it comes from Cape Town's run and is what makes
    // Durban fetch the password.
    EXPECT_TRUE(centralValue(u"SELECT Users FROM SyncManage WHERE BranchId = 200"_s).toBool());

    runAt(At::Durban, QTime(12, 0));
    EXPECT_TRUE(passwordIs(*CompanyConnection(), 5, u"anna2"_s));
    EXPECT_EQ(companyValue(u"SELECT UserName FROM Users WHERE UserId = 5"_s).toString(), u"anna.b"_s);
}

} // namespace
} // namespace qb
