#include "core/clsUser.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class UserSignInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        BusinessType() = 1;
        Captions() = std::make_unique<clsCaptions>();
        BuildPermissionTable();
        AccountingInterfaceStart() = [this] { ++accountingStarts; };
    }

    static std::int16_t addUser(const QString& name, const QString& password, bool inactive = false,
                                bool active = false, const QString& tag = u"0"_s)
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission) VALUES ('"_s +
                          name + u"', '"_s + clsUser::Encode(password) + u"', "_s +
                          (inactive ? u"True"_s : u"False"_s) + u", "_s + (active ? u"True"_s : u"False"_s) +
                          u", '"_s + tag + u"', '101')"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt16();
    }

    static bool activeMark(std::int16_t id)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Active FROM Users WHERE UserId = "_s +
                                                             QString::number(id),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Active"_s).toBool();
    }

    int accountingStarts = 0;
};

TEST(UserPermissionTest, ARightIsHeldWhenItSharesABitWithTheTestedSet)
{
    clsUser user;
    user.setPermission(0b0110);
    const struct {
        std::int32_t right;
        std::int32_t permission;
        bool held;
    } cases[] = {
        {0b0010, -1, true},  {0b0001, -1, false}, {0b1001, -1, false}, {0b1100, -1, true},
        {0, -1, false},      {0b0001, 0b0001, true}, {0b0010, 0, false}, {-1, 0, false},
        {0b1000, 0b1000, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(user.CheckPermission(c.right, c.permission), c.held) << c.right << " in " << c.permission;
    EXPECT_TRUE(user.CheckPermission(0b0100));   // the set left out is the user's own
}

TEST_F(UserSignInTest, WithoutActiveUsersTheDefaultUserHoldsTheItemGridRightsWithoutADialog)
{
    addUser(u"Gone"_s, u"Gone1!"_s, true);
    bool dialogShown = false;
    clsUser user;
    user.Authenticate([&](clsUser&) { dialogShown = true; });

    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(user.ActiveSession());
    EXPECT_EQ(user.Id(), 0);
    EXPECT_EQ(user.UserName(), u"Default User"_s);
    const auto& table = PermissionTable();
    for (int index = 0; index < PermissionCount; ++index) {
        const bool expected = index < 10 || index > 13;
        EXPECT_EQ(user.CheckPermission(table[static_cast<std::size_t>(index)].Bit), expected) << index;
    }
    EXPECT_EQ(user.Permission(), (1 << 19) - 1 - (0b1111 << 10));
    EXPECT_EQ(accountingStarts, 0);
    EXPECT_FALSE(RefuseSignedInUsers());
    const db::RecordsetPtr rows =
        OpenCompanyRecordset(u"SELECT * FROM Users"_s, db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->value(u"Permission"_s).toString(), u"101"_s);   // nothing was written
}

TEST_F(UserSignInTest, APasswordSignsInTheActiveUserItBelongsToAndSetsTheMark)
{
    addUser(u"Retired"_s, u"Only4Gone!"_s, true);
    const std::int16_t ann = addUser(u"Ann"_s, u"Ann1!"_s);
    addUser(u"Bob"_s, u"Bob2@"_s);

    clsUser user;
    std::vector<clsUser::SignInAnswer> answers;
    user.Authenticate([&](clsUser& u) {
        for (const QString& typed : {u"Only4Gone!"_s, u" Ann1!"_s, u"ann1!"_s, u""_s}) {
            answers.push_back(u.AcceptClick(typed));
            EXPECT_FALSE(u.ActiveSession()) << typed.toStdString();
        }
        answers.push_back(u.AcceptClick(u"Ann1!"_s));
    });

    ASSERT_EQ(answers.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(answers[i].ValidLogin) << i;
        EXPECT_FALSE(answers[i].Active) << i;
    }
    EXPECT_TRUE(answers[4].ValidLogin);
    EXPECT_FALSE(answers[4].Active);
    EXPECT_TRUE(user.ActiveSession());
    EXPECT_EQ(user.Id(), ann);
    EXPECT_TRUE(activeMark(ann));
    EXPECT_TRUE(RefuseSignedInUsers());
    EXPECT_EQ(accountingStarts, 1);
    // The stored form is written back unchanged, so the password still signs in.
    const db::RecordsetPtr row = OpenCompanyRecordset(u"SELECT Password FROM Users WHERE UserId = "_s +
                                                          QString::number(ann),
                                                      db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_TRUE(clsUser::PasswordMatches(u"Ann1!"_s, row->value(u"Password"_s).toString()));

    // Edits made to the row while the user works survive the sign-out.
    ExecuteCompanySql(u"UPDATE Users SET LinkToSync = True, FirstName = 'Annie' WHERE UserId = "_s + QString::number(ann));
    user.SignOut();
    EXPECT_FALSE(user.ActiveSession());
    EXPECT_FALSE(activeMark(ann));
    const db::RecordsetPtr edited = OpenCompanyRecordset(u"SELECT LinkToSync, FirstName FROM Users WHERE UserId = "_s +
                                                             QString::number(ann),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_TRUE(edited->value(u"LinkToSync"_s).toBool());
    EXPECT_EQ(edited->value(u"FirstName"_s).toString(), u"Annie"_s);
}

TEST_F(UserSignInTest, AUserStillSignedInElsewhereIsRefusedByPasswordButNotByTag)
{
    const std::int16_t cy = addUser(u"Cy"_s, u"Cy3#"_s, false, true, u"40917"_s);

    RefuseSignedInUsers() = true;
    clsUser user;
    const clsUser::SignInAnswer refused = user.AcceptClick(u"Cy3#"_s);
    EXPECT_FALSE(refused.ValidLogin);
    EXPECT_TRUE(refused.Active);
    EXPECT_FALSE(user.ActiveSession());
    EXPECT_EQ(accountingStarts, 0);

    EXPECT_FALSE(user.TagRead(u"4091"_s).ValidLogin);
    EXPECT_FALSE(user.ActiveSession());
    const clsUser::SignInAnswer tag = user.TagRead(u"40917"_s);
    EXPECT_TRUE(tag.ValidLogin);
    EXPECT_TRUE(user.ActiveSession());
    EXPECT_EQ(user.Id(), cy);
    EXPECT_TRUE(activeMark(cy));   // a tag neither tests nor changes the mark
    EXPECT_EQ(accountingStarts, 0);

    // With the switch off (a supervisor check inside the sign-in dialog) the password is taken.
    RefuseSignedInUsers() = false;
    clsUser supervisor;
    EXPECT_TRUE(supervisor.AcceptClick(u"Cy3#"_s).ValidLogin);
    EXPECT_TRUE(supervisor.ActiveSession());
    EXPECT_TRUE(RefuseSignedInUsers());
    supervisor.SignOut();
    EXPECT_FALSE(activeMark(cy));
}

TEST_F(UserSignInTest, TheCodeOfAUserWithoutATagOpensNoAccount)
{
    addUser(u"Ann"_s, u"Ann1!"_s);                          // no tag: "0"
    const std::int16_t bob = addUser(u"Bob"_s, u"Bob2@"_s, false, false, u"00"_s);
    for (const QString& code : {u"0"_s, QString(), u"000"_s}) {
        clsUser user;
        EXPECT_FALSE(user.TagRead(code).ValidLogin) << code.toStdString();
        EXPECT_FALSE(user.ActiveSession());
    }
    clsUser user;
    EXPECT_TRUE(user.TagRead(u"00"_s).ValidLogin);          // a stored code is compared as text
    EXPECT_EQ(user.Id(), bob);
}

} // namespace
} // namespace qb
