// The staff under one supervisor shift, as the restaurant lists them.

#include "TableSittingsFixture.h"

#include "restaurant/collActiveUsers.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Sets up one supervisor shift with a row for each reason to be left out of the list. User 4 has
// another profile, user 5 has a closed shift here and an open one under another supervisor, and
// user 2 is the current user.
class ActiveUsersTest : public test::TableSittingsTest {
protected:
    void SetUp() override
    {
        TableSittingsTest::SetUp();
        user(1, u"'ann'"_s, 1, u"'Ann'"_s, u"'Smit'"_s);
        user(2, u"'me'"_s, 1, u"'Me'"_s, u"'Self'"_s);
        user(3, u"'bob'"_s, 1, u"Null"_s, u"Null"_s);
        user(4, u"'cas'"_s, 2, u"'Cas'"_s, u"'Boss'"_s);
        user(5, u"'dee'"_s, 1, u"'Dee'"_s, u"'Late'"_s);
        // User 3's shift goes in first, so a list in user order cannot be mere insertion order.
        // The quote in the supervisor number has to survive the query as well.
        shift(u"SFT00031"_s, 3, u"O'Neil"_s, true);
        shift(u"SFT00011"_s, 1, u"O'Neil"_s, true);
        shift(u"SFT00012"_s, 2, u"O'Neil"_s, true);
        shift(u"SFT00014"_s, 4, u"O'Neil"_s, true);
        shift(u"SFT00015"_s, 5, u"O'Neil"_s, false);
        shift(u"SFT00016"_s, 5, u"OTHER"_s, true);
        CurrentUser()->setId(2);
    }
    // The names arrive as finished SQL literals with their own quotes, which lets a caller pass
    // Null unquoted.
    static void user(int id, const QString& name, int profile, const QString& first, const QString& last)
    {
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Profile, FirstName, LastName) VALUES (%1, %2, %3, %4, %5)"_s
                              .arg(id)
                              .arg(name)
                              .arg(profile)
                              .arg(first, last));
    }
    static void shift(const QString& number, int user, const QString& supervisor, bool open)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber, Status) VALUES ("_s +
                          SqlString(number) + u", "_s + QString::number(user) + u", "_s + SqlString(supervisor) +
                          u", "_s + SqlBoolean(open) + u")"_s);
    }
    static QStringList names(const collActiveUsers& users)
    {
        QStringList out;
        for (const ActiveUserPtr& u : users)
            out << u->UserName + u"/"_s + u->ShiftNumber;
        return out;
    }
};

TEST_F(ActiveUsersTest, ListsOpenRestaurantShiftsUnderTheSupervisorShiftByUser)
{
    collActiveUsers others;
    others.GetRestaurantActiveUsers(u"O'Neil"_s, false);
    // False leaves out the current user; the call with true below adds "me" between the other two.
    EXPECT_EQ(names(others), (QStringList{u"ann/SFT00011"_s, u"bob/SFT00031"_s}));
    // Items count from 1, so 2 is bob, whose Null names read as empty strings. With two users, 3
    // is past the end and throws.
    EXPECT_EQ(others.Item(2)->FirstName, QString());
    EXPECT_EQ(others.Item(2)->LastName, QString());
    EXPECT_THROW(others.Item(3), Error);

    collActiveUsers all;
    all.GetRestaurantActiveUsers(u"O'Neil"_s, true);
    EXPECT_EQ(names(all), (QStringList{u"ann/SFT00011"_s, u"me/SFT00012"_s, u"bob/SFT00031"_s}));
}

TEST_F(ActiveUsersTest, FindMatchesTheShiftNumberExactly)
{
    collActiveUsers none;
    // Searching a collection that was not filled finds nothing and does not throw.
    EXPECT_FALSE(none.Find(u"SFT00011"_s));

    collActiveUsers users;
    users.GetRestaurantActiveUsers(u"O'Neil"_s, false);
    ASSERT_TRUE(users.Find(u"SFT00011"_s));
    EXPECT_EQ(users.Find(u"SFT00011"_s)->UserName, u"ann"_s);
    EXPECT_FALSE(users.Find(u"sft00011"_s)) << "letter case counts";
    EXPECT_FALSE(users.Find(u"SFT00099"_s));
}

} // namespace
} // namespace qb
