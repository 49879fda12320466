/*
 * Checks the rules for numbering a customer's persons and delivery sites, reading a birth date
 * from an ID number, handling a photo and showing GPS values. The first tests call plain functions
 * that need no database: the taken codes come from a callback and today's date is an argument. The
 * later tests go through the company database, where the highest stored number gives the starting
 * point and codes already in use are passed over. The last one covers the error log entries for a
 * numbering that found no free code.
 */
#include "customers/PersonCodes.h"
#include "customers/PersonRules.h"
#include "customers/SiteCodes.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(NextFreeCode, CountsOnFromTheHighestNumberAndSkipsTakenCodes)
{
    struct Case {
        QString highest;
        QSet<QString> taken;
        QString id, number;
    } cases[] = {
        {u"0"_s, {}, u"ACME01/001"_s, u"001"_s},
        {u"007"_s, {}, u"ACME01/008"_s, u"008"_s},
        {u"0"_s, {u"ACME01/001"_s, u"ACME01/002"_s}, u"ACME01/003"_s, u"003"_s},
        {u"x1"_s, {u"ACME01/001"_s}, u"ACME01/002"_s, u"002"_s},   // not a number: from 1 again
        {u"999"_s, {}, u"ACME01/1000"_s, u"1000"_s},
    };
    // The highest number is read as a value, raised by one and padded to at least three digits:
    // 007 gives 008, while 999 gives 1000, since three is a minimum width and no limit.
    for (const Case& c : cases) {
        const auto code = NextFreeCode(u"ACME01"_s, c.highest, [&](const QString& id) { return c.taken.contains(id); });
        ASSERT_TRUE(code) << c.highest.toStdString();
        EXPECT_EQ(code->Id, c.id);
        EXPECT_EQ(code->Number, c.number);
    }
}

TEST(NextFreeCode, GivesUpAfterTheFirstCandidateAndNineHundredNinetyNineMore)
{
    // The callback is asked once per candidate. Starting from 0, the candidates run from C/001 to
    // C/1000, which makes 1000 questions before the search returns nothing.
    int asked = 0;
    EXPECT_FALSE(NextFreeCode(u"C"_s, u"0"_s, [&](const QString&) { ++asked; return true; }));
    EXPECT_EQ(asked, 1000);
    // The last candidate free is still found.
    const auto last = NextFreeCode(u"C"_s, u"0"_s, [](const QString& id) { return id != u"C/1000"_s; });
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Number, u"1000"_s);
}

TEST(BirthDateFromIdNumber, ReadsYymmddWithTheTwoDigitYearWindowAndCarries)
{
    // Today is the last day of 2026, so 261231 stays in 2026 while 270101, one day later, goes
    // back to 1927. Months and days out of range carry over: 1980 is a leap year, so 30 February
    // becomes 1 March; month 13 is January 1981, and its day 0 is 31 December 1980. The carry
    // comes before the comparison with today: 261232 becomes 1 January 2027, lies in the future
    // and ends as 1927.
    const QDate today(2026, 12, 31);
    const struct {
        const char* id;
        QDate born;
    } cases[] = {
        {"8001015009087", QDate(1980, 1, 1)},
        {" 800101 ", QDate(1980, 1, 1)},
        {"2612310000000", QDate(2026, 12, 31)},   // today is not in the future
        {"2701010000000", QDate(1927, 1, 1)},     // tomorrow would be: the century before
        {"2912310000000", QDate(1929, 12, 31)},
        {"2501010000000", QDate(2025, 1, 1)},
        {"000101", QDate(2000, 1, 1)},
        {"300101", QDate(1930, 1, 1)},
        {"800001", QDate(1979, 12, 1)},    // month 00: December before
        {"800230", QDate(1980, 3, 1)},     // 30 February carries into March
        {"801300", QDate(1980, 12, 31)},   // month 13, day 0
        {"261232", QDate(1927, 1, 1)},     // carried past today: the century before
        {"80010", QDate()},
        {"80a101", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        // A refused ID number gives no value. Turning that into a null date lets it be compared
        // with the empty QDate in the table.
        const auto born = BirthDateFromIdNumber(QString::fromLatin1(c.id), today);
        EXPECT_EQ(born.value_or(QDate()), c.born) << c.id;
    }
}

TEST(PersonPhotoRules, ScalingThresholdCopyNameAndWhatAcceptDoes)
{
    // The limit itself still passes unscaled; one more is the first size to need scaling.
    EXPECT_FALSE(PhotoNeedsScaling(102400));
    EXPECT_TRUE(PhotoNeedsScaling(102401));
    // The number is padded to five digits, so 42 becomes 00042 and 10000 is left as it is. The
    // slash is added only when the folder does not end with one.
    EXPECT_EQ(ScaledPhotoPath(u"/tmp/q"_s, 42), u"/tmp/q/KesTmpImg00042.jpg"_s);
    EXPECT_EQ(ScaledPhotoPath(u"/tmp/q/"_s, 10000), u"/tmp/q/KesTmpImg10000.jpg"_s);

    // No chosen path clears the photo. A path equal to the folder plus the stored name is the
    // photo already in place and is kept; a path from elsewhere has to be copied.
    EXPECT_EQ(SettlePhoto(QString(), u"/p/"_s, u"1.jpg"_s), PhotoSettling::Clear);
    EXPECT_EQ(SettlePhoto(u"/p/1.jpg"_s, u"/p/"_s, u"1.jpg"_s), PhotoSettling::Keep);
    EXPECT_EQ(SettlePhoto(u"/home/me/a.png"_s, u"/p/"_s, u"1.jpg"_s), PhotoSettling::Copy);

    // The extension is taken from the file name alone, with its capitals kept. The dot in the
    // folder b.c does not count, so a file without an extension gives a name without one.
    EXPECT_EQ(StoredPhotoName(u"800101"_s, u"/a/b.c/me.JPEG"_s), u"800101.JPEG"_s);
    EXPECT_EQ(StoredPhotoName(u"800101"_s, u"/a/b.c/me"_s), u"800101"_s);
    // An empty name, the parent folder and names with either kind of slash give no result, so the
    // stored name stays a plain file name.
    for (const QString& bad : {u""_s, u".."_s, u"../x"_s, u"a/b"_s, u"a\\b"_s})
        EXPECT_FALSE(StoredPhotoName(bad, u"/a/me.jpg"_s)) << bad.toStdString();
}

TEST(GpsBoxes, AnEmptyValueShowsZeroAndOnlyTheFullLengthPasses)
{
    // The full length is 11 characters: the sign, three digits, the point and six digits. 39.1 is
    // too short, and -000.0000001 is one character too long.
    EXPECT_EQ(GpsShown(QString()), u"-000.000000"_s);
    EXPECT_EQ(GpsShown(u"+012.345678"_s), u"+012.345678"_s);
    EXPECT_TRUE(GpsLengthOk(u"-000.000000"_s));
    EXPECT_FALSE(GpsLengthOk(u"39.1"_s));
    EXPECT_FALSE(GpsLengthOk(u"-000.0000001"_s));
}

class PersonSiteCodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Persons"_s);
        ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses"_s);
        ExecuteCompanySql(u"DELETE FROM ErrorLog"_s);
        // The log entries take their date from this clock, so it is pinned to make the stored date
        // predictable. TearDown has to release it, or later tests in the same process would run on
        // 5 March 2024 too.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5)));
    }
    void TearDown() override { clock::unpin(); }
    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The marker keeps a query that found no row apart from one that found an empty value.
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
};

TEST_F(PersonSiteCodesTest, TheStoredCodesOfTheCustomerAreCountedOnAndTakenOnesSkipped)
{
    EXPECT_EQ(NextFreePersonCode(u"ACME01"_s)->Id, u"ACME01/001"_s);
    EXPECT_EQ(NextFreeSiteCode(u" ACME01 "_s)->Number, u"001"_s);
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, PersonCode) VALUES ('ACME01/007', 'ACME01', '007'), "
                      u"('ACME01/008', 'OTHER', 'x')"_s);
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode) VALUES "
                      u"('ACME01/007', 'ACME01', '007'), ('ACME01/001', 'ACME01', '001'), ('ACME01/002', 'B', 'zz')"_s);
    // The person code ACME01/008 is taken by a row of another customer.
    EXPECT_EQ(NextFreePersonCode(u"ACME01"_s)->Id, u"ACME01/009"_s);
    // Sites are counted apart from persons. Their highest number is 007 as well, but ACME01/008 is
    // free among the sites, so the first candidate is taken.
    EXPECT_EQ(NextFreeSiteCode(u"ACME01"_s)->Id, u"ACME01/008"_s);
    // The customer B's highest site number is no number: from 001, skipping what is taken.
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode) VALUES "
                      u"('B/001', 'B', '001')"_s);
    // As text, zz sorts above 001, so it is the highest code and the count starts again at 1.
    // B/001 now exists, which leaves B/002.
    EXPECT_EQ(NextFreeSiteCode(u"B"_s)->Id, u"B/002"_s);
}

TEST_F(PersonSiteCodesTest, AnExhaustedNumberingIsLoggedAsErrorEightyEight)
{
    LogNoFreeSiteCode(u"ACME01"_s);
    // The apostrophe has to survive the write to the log. The query further down finds the entry
    // by doubling it, as SQL text requires.
    LogNoFreePersonCode(u"O'Hare"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM ErrorLog WHERE ErrorNumber = 88 AND ReferenceType = 'Cust Code' AND "
                  u"InternalError = 'btnAccept' AND FTP = 'N'"_s),
              u"2"_s);
    EXPECT_EQ(one(u"SELECT Description FROM ErrorLog WHERE ErrorDescription = 'frmAddCustDelivAddress'"_s),
              u"Unable to create Unique CustDeliveryCode"_s);
    EXPECT_EQ(one(u"SELECT Description FROM ErrorLog WHERE ReferenceNumber = 'O''Hare'"_s),
              u"Unable to create Unique ID"_s);
    // The date is stored as text with the day first: 5 March 2024 becomes 05/03/2024.
    EXPECT_EQ(one(u"SELECT ErrorDate FROM ErrorLog WHERE ErrorDescription = 'frmAddPerson'"_s), u"05/03/2024"_s);
}

} // namespace
} // namespace qb
