/*
 * Checks the logic behind editing a user: turning tag reads and gratuity accounts into stored
 * text, building the permission profiles and grid rows, finding name or password conflicts, and
 * writing the user's row and links. The first two tests open no database; the profile test fills
 * the permission table itself before using it. The others run on a fresh company database with an
 * emptied Users table, and follow the rows from the write to what is read back.
 */
#include "core/UserEditor.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(UserEditorLogic, TagReadsAndGratuityAccounts)
{
    // The ten characters after the first become the tag without its leading zeros, but ten zeros
    // still leave "0". A letter or a space among them gives an empty text.
    const struct {
        const char* read;
        const char* tag;
    } reads[] = {{"X0000012345YZW", "12345"}, {"X1234567890YZW", "1234567890"}, {"X0000000000", "0"},
                 {"Xabcdefghij000", ""}, {"", ""}, {"X00012 3456YZ", ""}};
    for (const auto& r : reads) {
        EXPECT_EQ(ExtractTagNumber(QString::fromLatin1(r.read)), QString::fromLatin1(r.tag)) << r.read;
    }
    // Storing drops the slash. Showing puts it back after the fourth character, as 1234567 becomes
    // 1234/567; a text of four characters is left alone.
    const struct {
        const char* shown;
        const char* stored;
    } accounts[] = {{"1234/567", "1234567"}, {"", ""}, {"12", "12"}, {"1234", "1234"}};
    for (const auto& a : accounts) {
        EXPECT_EQ(StoredGratuityAccount(QString::fromLatin1(a.shown)), QString::fromLatin1(a.stored)) << a.shown;
    }
    EXPECT_EQ(ShownGratuityAccount(u"1234567"_s), u"1234/567"_s);
    EXPECT_EQ(ShownGratuityAccount(u"0123456"_s), u"0123/456"_s);
    EXPECT_EQ(ShownGratuityAccount(QString()), QString());
    EXPECT_EQ(ShownGratuityAccount(u"GRAT"_s), u"GRAT"_s);
}

TEST(UserEditorLogic, TheTillProfilesAreBuiltFromThePermissionTable)
{
    BuildPermissionTable();
    const std::vector<ProfileEntry> profiles = BuildProfiles(256);
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].Name, u"Item Grid"_s);
    // Bits 0 to 7, 9 and 14 together: 255 + 512 + 16384 = 17151.
    EXPECT_EQ(profiles[0].Permission, 0xFF | (1 << 9) | (1 << 14));
    EXPECT_EQ(profiles[1].Name, u"Supervisor Cashup"_s);
    EXPECT_EQ(profiles[1].Permission, 1 << 12);
    EXPECT_EQ(profiles[2].Name, u"Shop"_s);
    EXPECT_EQ(profiles[2].Permission, 1 << 13);
    EXPECT_EQ(ProfileIndexOf(profiles, 1 << 13), 2);
    // A permission that fits no profile gives the number of profiles, one past the last index.
    EXPECT_EQ(ProfileIndexOf(profiles, 0), 3);

    // Restaurants: two headings, each with only its spacer.
    const std::vector<PermissionGridRow> rows = PermissionGridRows(128);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].index, 10);
    EXPECT_EQ(rows[1].kind, PermissionGridRow::Kind::Spacer);
    EXPECT_EQ(rows[2].index, 11);
    EXPECT_TRUE(PermissionGridRows(512).empty());
}

class UserEditorData : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Users"_s);
    }
    static std::int16_t add(const QString& name, const QString& password, bool inactive = false)
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserName, [Password], Inactive) VALUES ('"_s + name + u"', '"_s +
                          clsUser::Encode(password) + u"', "_s + (inactive ? u"True"_s : u"False"_s) + u')');
        // The new row is taken to be the one with the highest UserId, so users must be added one
        // at a time.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt16();
    }
};

TEST_F(UserEditorData, NamesAndPasswordsAreUniqueAmongTheOtherUsers)
{
    const std::int16_t own = add(u"ann"_s, u"one"_s);
    add(u"bob"_s, u"two"_s, true);
    // An id of 0 stands for a user not yet stored. sameName tells a clash of names from one of
    // passwords only, and an empty password is not treated as a clash.
    const struct {
        std::int16_t edited;
        const char* name;
        const char* password;
        bool found;
        bool sameName;
    } cases[] = {
        {0, "BOB", "", true, true},        // inactive users count, case is ignored
        {0, "carl", "two", true, false},   // a password another user holds
        {own, "ann", "one", false, false}, // its own row is not compared
        {0, "carl", "", false, false},
        {0, "x' OR '1'='1", "", false, false},
    };
    for (const auto& c : cases) {
        const UserConflict conflict =
            FindConflictingUser(c.edited, QString::fromLatin1(c.name), QString::fromLatin1(c.password));
        EXPECT_EQ(conflict.found, c.found) << c.name;
        EXPECT_EQ(conflict.sameName, c.sameName) << c.name;
    }
}

TEST_F(UserEditorData, TheRowIsWrittenAndTheLinksSaved)
{
    UserRowValues values;
    values.UserName = u"o'neill"_s;
    values.Password = u"pw"_s;
    values.Profile = 1;
    values.Permission = 1 << 13;
    values.LastName = u"O'Neill"_s;
    // Id 0 inserts a row; a real id, as further down, updates that one.
    WriteUserRow(0, values);
    db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users"_s, db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 1);
    const std::int16_t id = rs->value(u"UserId"_s).toInt16();
    const QString stored = rs->value(u"Password"_s).toString();
    EXPECT_TRUE(clsUser::PasswordMatches(u"pw"_s, stored));
    EXPECT_EQ(rs->value(u"UserName"_s).toString(), u"o'neill"_s);
    // The permission is stored as binary digits: 1 << 13 is a 1 followed by thirteen zeros.
    EXPECT_EQ(rs->value(u"Permission"_s).toString(), u"10000000000000"_s);

    // An empty password means no change, so the stored text must survive the update while the
    // first name is written.
    values.Password.clear();
    values.FirstName = u"Pat"_s;
    WriteUserRow(id, values);
    rs = OpenCompanyRecordset(u"SELECT * FROM Users"_s, db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value(u"Password"_s).toString(), stored);
    EXPECT_EQ(rs->value(u"FirstName"_s).toString(), u"Pat"_s);

    const std::int16_t dept = add(u"dept"_s, u"d"_s);
    std::vector<LinkedUserEntry> entries(1);
    ASSERT_TRUE(ReadLinkedUser(dept, 0, entries[0]));
    LinkedUserEntry missing;
    EXPECT_FALSE(ReadLinkedUser(999, 1, missing));
    SaveLinkedUsers(0, entries);   // a new master's list is never written
    EXPECT_FALSE(HasLinkedUsers(id));
    SaveLinkedUsers(id, entries);
    EXPECT_TRUE(HasLinkedUsers(id));
    EXPECT_EQ(LoadLinkedUsers(id).size(), 1u);
    // The entry stays in the list with its flag set; the save then deletes the link.
    entries[0].Removed = true;
    SaveLinkedUsers(id, entries);
    EXPECT_FALSE(HasLinkedUsers(id));
}

} // namespace
} // namespace qb
