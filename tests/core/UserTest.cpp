#include "core/clsUser.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class UserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        ExecuteCompanySql(u"DELETE FROM Warehouse"_s);
    }

    static std::int16_t addUser(const QString& values = u"(UserName) VALUES (Null)"_s)
    {
        ExecuteCompanySql(u"INSERT INTO Users "_s + values);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Id"_s).toInt16();
    }

    static db::RecordsetPtr userRow(std::int16_t id)
    {
        return OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserId = "_s + QString::number(id),
                                    db::CursorType::Static, db::LockType::ReadOnly);
    }
};

TEST(UserBitsTest, PermissionBitsAndTheirStoredForm)
{
    const struct {
        std::int32_t value;
        const char* bits;
    } cases[] = {{6, "110"}, {1, "1"}, {0, ""}, {-5, ""}, {(1 << 18) + 1, "1000000000000000001"},
                 {0x7fffffff, "1111111111111111111111111111111"}};
    for (const auto& c : cases) {
        EXPECT_EQ(clsUser::ToBin(c.value), QString::fromLatin1(c.bits)) << c.value;
        if (c.value >= 0) {
            EXPECT_EQ(clsUser::ToDec(QString::fromLatin1(c.bits)), c.value) << c.bits;
        }
    }
    EXPECT_EQ(clsUser::ToDec(u"0110"_s), 6);
    EXPECT_EQ(clsUser::ToDec(u"1x1"_s), 5);
    EXPECT_THROW(clsUser::ToDec(u"0"_s + QString(31, u'1')), Error);   // any 32nd place overflows
    EXPECT_THROW(clsUser::ToDec(u"1"_s + QString(31, u'0')), Error);
}

TEST(UserBitsTest, StoredPasswordsAreSaltedAndOnlyTheirOwnPasswordMatches)
{
    const QString first = clsUser::Encode(u"s3cret"_s);
    const QString second = clsUser::Encode(u"s3cret"_s);
    EXPECT_NE(first, second);
    EXPECT_LE(first.size(), 128);
    EXPECT_TRUE(clsUser::PasswordMatches(u"s3cret"_s, first));
    EXPECT_TRUE(clsUser::PasswordMatches(u"s3cret"_s, second));
    EXPECT_FALSE(clsUser::PasswordMatches(u"S3cret"_s, first));
    EXPECT_FALSE(clsUser::PasswordMatches(QString(), QString()));
    EXPECT_FALSE(clsUser::PasswordMatches(u"s3cret"_s, u"s3cret"_s));
}

TEST_F(UserTest, ANewObjectHoldsTheInitialValues)
{
    clsUser u;
    EXPECT_EQ(u.Id(), 0);
    EXPECT_TRUE(u.Serial());
    EXPECT_EQ(u.PortNumber(), 1);
    EXPECT_EQ(u.SendChars(), 7);
    EXPECT_EQ(u.BaudRate(), 9600);
    EXPECT_EQ(u.Parity(), u"N"_s);
    EXPECT_EQ(u.TagCode(), u"0"_s);
    EXPECT_EQ(u.BranchID(), -1);
    EXPECT_TRUE(u.LoadGrid());
    EXPECT_TRUE(u.LinkToSync());
    EXPECT_EQ(u.ChangeTimeStamp().toQDateTime(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_EQ(u.PasswordDateChange().toQDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
}

TEST_F(UserTest, ARowOfNullsLoadsTheTypedDefaults)
{
    const std::int16_t id = addUser();
    clsUser u;
    u.LoadFromId(id);
    EXPECT_EQ(u.Id(), id);
    EXPECT_EQ(u.UserName(), QString());
    EXPECT_EQ(u.Permission(), 0);
    EXPECT_EQ(u.Password(), QString());
    EXPECT_FALSE(u.Serial());
    EXPECT_FALSE(u.LoadGrid());
    EXPECT_EQ(u.PortNumber(), 0);
    EXPECT_EQ(u.BranchID(), 0);
    EXPECT_EQ(u.Parity(), u" "_s);
    EXPECT_EQ(u.TagCode(), QString());
    EXPECT_EQ(u.ChangeTimeStamp().toQDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    EXPECT_EQ(u.PasswordDateChange().date(), QDate(2024, 3, 15));
}

TEST_F(UserTest, TextsLoadTrimmedAndTheStoredPasswordAsStored)
{
    const std::int16_t id = addUser(u"(UserName, FirstName, Password, Permission, Parity, Profile) "
                                    u"VALUES (' anna ', ' Anna', ' $x$ ', '110', 'Even', 3)"_s);
    clsUser u;
    u.setId(id);
    EXPECT_EQ(u.UserName(), u"anna"_s);
    EXPECT_EQ(u.FirstName(), u"Anna"_s);
    EXPECT_EQ(u.Password(), u" $x$ "_s);
    EXPECT_EQ(u.Permission(), 6);
    EXPECT_EQ(u.Parity(), u"E"_s);
    EXPECT_EQ(u.Profile(), u"3"_s);
}

TEST_F(UserTest, SaveWritesTheObjectBackAndANewLoadGivesItAgain)
{
    const std::int16_t id = addUser(u"(UserName, Profile) VALUES ('anna', 3)"_s);
    clsUser u;
    u.LoadFromId(id);
    u.setUserName(u"O'Brien"_s);
    u.setFirstName(u"Seán"_s);
    u.setLastName(u"O'Brien"_s);
    u.setGratuityAccount(u"Tips 'n' more"_s);
    u.setGratuityRateCode(u"TIP"_s);
    u.setMultiStoreCode(u"002"_s);
    u.setMultiStoreCode2(u"003"_s);
    u.setPermission(0b1000101);
    u.setPassword(u"n3w'pass"_s);
    u.setCDrawer(true);
    u.setSerial(false);
    u.setPortNumber(3);
    u.setSendChars(27);
    u.setBaudRate(19200);
    u.setParity(u"O"_s);
    u.setDataBits(7);
    u.setStopBits(2);
    u.setKickCash(true);
    u.setKickCheque(true);
    u.setPasCustUserId(12);
    u.setPasSuppUserId(-4);
    u.setTagCode(u"00991"_s);
    u.setActive(true);
    u.setUsePastel(true);
    u.setBranchID(11245652);
    u.setIsCashier(true);
    u.setManagerBranch(77);
    u.setLoadGrid(false);
    u.setToSyncMaster(true);
    u.setChangeTimeStamp(DateTime::fromDate(QDate(2024, 2, 1), QTime(9, 15, 30)));
    u.setDisplayAllMaintWO(true);
    u.setPasswordDateChange(DateTime::fromDate(QDate(2024, 1, 31), QTime(18, 0)));
    u.setIsMasterUser(true);
    u.setMasterUserID(5);
    u.setProfile(u"1"_s);
    u.Save();

    EXPECT_TRUE(clsUser::PasswordMatches(u"n3w'pass"_s, u.Password()));
    const db::RecordsetPtr rs = userRow(id);
    EXPECT_EQ(rs->value(u"Permission"_s).toString(), u"1000101"_s);
    EXPECT_EQ(rs->value(u"Password"_s).toString(), u.Password());
    EXPECT_EQ(rs->value(u"Profile"_s).toInt32(), 3);   // never written

    clsUser again;
    again.LoadFromId(id);
    EXPECT_EQ(again.UserName(), u"O'Brien"_s);
    EXPECT_EQ(again.FirstName(), u"Seán"_s);
    EXPECT_EQ(again.GratuityAccount(), u"Tips 'n' more"_s);
    EXPECT_EQ(again.GratuityRateCode(), u"TIP"_s);
    EXPECT_EQ(again.MultiStoreCode2(), u"003"_s);
    EXPECT_EQ(again.Permission(), 0b1000101);
    EXPECT_EQ(again.Password(), u.Password());
    EXPECT_TRUE(again.CDrawer());
    EXPECT_FALSE(again.Serial());
    EXPECT_EQ(again.PortNumber(), 3);
    EXPECT_EQ(again.SendChars(), 27);
    EXPECT_EQ(again.BaudRate(), 19200);
    EXPECT_EQ(again.Parity(), u"O"_s);
    EXPECT_EQ(again.DataBits(), 7);
    EXPECT_EQ(again.StopBits(), 2);
    EXPECT_TRUE(again.KickCash());
    EXPECT_TRUE(again.KickCheque());
    EXPECT_FALSE(again.KickCC());
    EXPECT_EQ(again.PasCustUserId(), 12);
    EXPECT_EQ(again.PasSuppUserId(), -4);
    EXPECT_EQ(again.TagCode(), u"00991"_s);
    EXPECT_TRUE(again.Active());
    EXPECT_TRUE(again.UsePastel());
    EXPECT_EQ(again.BranchID(), 11245652);
    EXPECT_TRUE(again.IsCashier());
    EXPECT_EQ(again.ManagerBranch(), 77);
    EXPECT_FALSE(again.LoadGrid());
    EXPECT_TRUE(again.ToSyncMaster());
    EXPECT_EQ(again.ChangeTimeStamp().toQDateTime(), QDateTime(QDate(2024, 2, 1), QTime(9, 15, 30)));
    EXPECT_TRUE(again.DisplayAllMaintWO());
    EXPECT_EQ(again.PasswordDateChange().toQDateTime(), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    EXPECT_TRUE(again.IsMasterUser());
    EXPECT_EQ(again.MasterUserID(), 5);
    EXPECT_EQ(again.Profile(), u"3"_s);

    // Saved again without a new password, the stored form stays as it is.
    again.Save();
    EXPECT_EQ(userRow(id)->value(u"Password"_s).toString(), u.Password());
}

TEST_F(UserTest, NoRowIsWrittenForIdZeroAndAMissingIdChangesNothing)
{
    const std::int16_t id = addUser(u"(UserName) VALUES ('anna')"_s);
    clsUser u;
    u.setUserName(u"nobody"_s);
    u.Save();
    EXPECT_EQ(userRow(id)->value(u"UserName"_s).toString(), u"anna"_s);

    u.LoadFromId(id);
    u.setId(static_cast<std::int16_t>(id + 1));
    u.LoadFromId(id + 2);
    EXPECT_EQ(u.Id(), id);
    EXPECT_EQ(u.UserName(), u"anna"_s);
}

TEST_F(UserTest, TheAccountingInterfaceDecidesWhichIdsAndCodesLoad)
{
    const std::int16_t id = addUser(u"(MultiStoreCode, MultiStoreCode2, PasCustUserID, PasSuppUserID, MYOBUserName) "
                                    u"VALUES ('002', '003', 11, 12, 'myob')"_s);
    clsUser u;
    u.LoadFromId(id);
    EXPECT_EQ(u.MultiStoreCode(), u"002"_s);
    EXPECT_EQ(u.PasSuppUserId(), 12);
    EXPECT_EQ(u.MYOBUserName(), QString());

    TPInterfaceType() = 2;   // MYOB: the codes and ids stay as they were
    ExecuteCompanySql(u"UPDATE Users SET MultiStoreCode = '009', PasCustUserID = 99"_s);
    u.LoadFromId(id);
    EXPECT_EQ(u.MultiStoreCode(), u"002"_s);
    EXPECT_EQ(u.PasCustUserId(), 11);
    EXPECT_EQ(u.MYOBUserName(), u"myob"_s);

    TPInterfaceType() = 1;
    XeroInterface() = true;
    u.LoadFromId(id);
    EXPECT_EQ(u.MultiStoreCode(), QString());
    EXPECT_EQ(u.MultiStoreCode2(), QString());
    EXPECT_EQ(u.PasCustUserId(), 0);
    EXPECT_EQ(u.PasSuppUserId(), 0);
}

TEST_F(UserTest, DefaultMultiStoreCodesAndDescriptions)
{
    clsUser u;
    EXPECT_EQ(u.GetDefaultMultiStoreCode(QString()), u"001"_s);
    EXPECT_EQ(u.MultiStoreDesc(), QString());

    EvolutionInterface() = true;
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->Load();
    PastelParameters()->setMultiStoreDefault(u"EV1"_s);
    EXPECT_EQ(u.GetDefaultMultiStoreCode(QString()), u"EV1"_s);
    EvolutionInterface() = false;

    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('W1', ' Main store ')"_s);
    EXPECT_EQ(u.GetDefaultMultiStoreCode(QString()), u"W1"_s);
    EXPECT_EQ(u.MultiStoreDesc2(), u"Main store"_s);
    EXPECT_EQ(u.GetDefaultMultiStoreCode(u"ZZ"_s), u"ZZ"_s);

    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('W''2', 'Yard')"_s);
    EXPECT_EQ(u.MultiStoreDescription(u"W'2"_s), u"Yard"_s);
    // A code that names no warehouse leaves the description computed last.
    u.setMultiStoreCode(u"none"_s);
    EXPECT_EQ(u.MultiStoreDesc(), u"Yard"_s);

    XeroInterface() = true;
    EXPECT_EQ(u.GetDefaultMultiStoreCode(QString()), QString());
    EXPECT_EQ(u.MultiStoreDesc(), u"Yard"_s);
}

TEST_F(UserTest, TheGratuityChargeIsLookedUpUntilFound)
{
    clsUser u;
    u.setGratuityRateCode(u"TIP"_s);
    EXPECT_EQ(u.GratuityRate(), nullptr);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('TIP', 'Gratuity')"_s);
    ASSERT_NE(u.GratuityRate(), nullptr);
    EXPECT_EQ(u.GratuityRate()->Description(), u"Gratuity"_s);

    auto other = std::make_shared<clsRate>();
    other->LoadFromId(u"TIP"_s);
    clsUser v;
    v.setGratuityRate(other);
    EXPECT_EQ(v.GratuityRateCode(), u"TIP"_s);
    EXPECT_EQ(v.GratuityRate(), other);
}

TEST_F(UserTest, AProfileThatIsNoNumberIsAnError)
{
    clsUser u;
    EXPECT_THROW(u.setProfile(u"admin"_s), Error);
    EXPECT_THROW(u.setProfile(u"70000"_s), Error);
    EXPECT_EQ(u.Profile(), u"0"_s);
}

} // namespace
} // namespace qb
