#include "core/modGeneral/DocumentNumbers.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Variant storedCounter(const QString& key)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CurrentNumber FROM DocumentNumberMaster WHERE DocumentKey = '"_s + key + u"'"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    return rs->eof() ? Variant() : rs->value(u"CurrentNumber"_s);
}

class DocumentNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    }

    QString path;
};

TEST_F(DocumentNumbers, EachCounterStepsOnFromItsStoredValue)
{
    ExecuteCompanySql(u"UPDATE DocumentNumberMaster SET CurrentNumber = 41 WHERE DocumentKey = 'BookingNumber'"_s);
    ExecuteCompanySql(u"UPDATE DocumentNumberMaster SET CurrentNumber = 7 WHERE DocumentKey = 'LCHVMainID'"_s);
    EXPECT_EQ(NextBookingNumber(), 42);
    EXPECT_EQ(storedCounter(u"BookingNumber"_s), Variant(42));
    EXPECT_EQ(NextBookingNumber(), 43);
    EXPECT_EQ(NextLCHVMainId(), 8);
    // The counters are independent of each other.
    EXPECT_EQ(NextGroupNumber(), 1);
    EXPECT_EQ(storedCounter(u"BookingNumber"_s), Variant(43));
}

TEST_F(DocumentNumbers, AMissingCounterRowIsAddedAtOne)
{
    ExecuteCompanySql(u"DELETE FROM DocumentNumberMaster WHERE DocumentKey = 'GroupNumber'"_s);
    EXPECT_EQ(NextGroupNumber(), 1);
    EXPECT_EQ(storedCounter(u"GroupNumber"_s), Variant(1));
    EXPECT_EQ(NextGroupNumber(), 2);
    const db::RecordsetPtr rows = OpenCompanyRecordset(
        u"SELECT * FROM DocumentNumberMaster WHERE DocumentKey = 'GroupNumber'"_s, db::CursorType::Static,
        db::LockType::ReadOnly);
    EXPECT_EQ(rows->recordCount(), 1);
}

TEST_F(DocumentNumbers, TheLargestValueOverflowsWithoutWriting)
{
    ExecuteCompanySql(u"UPDATE DocumentNumberMaster SET CurrentNumber = 2147483647 WHERE DocumentKey = 'BookingNumber'"_s);
    try {
        NextBookingNumber();
        FAIL() << "no overflow";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    EXPECT_EQ(storedCounter(u"BookingNumber"_s), Variant(2147483647));
}

TEST_F(DocumentNumbers, ADatabaseErrorHandsOutNothing)
{
    ExecuteCompanySql(u"UPDATE DocumentNumberMaster SET CurrentNumber = Null WHERE DocumentKey = 'GroupNumber'"_s);
    EXPECT_THROW(NextGroupNumber(), Error);
    EXPECT_TRUE(storedCounter(u"GroupNumber"_s).isNull());
    CompanyConnection()->executeNative(u"DROP TABLE DocumentNumberMaster"_s);
    EXPECT_THROW(NextBookingNumber(), Error);
}

TEST_F(DocumentNumbers, LastBranchGroupNumberLooksOnlyAtTheUsersBranch)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID) VALUES (5, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID) VALUES (12, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID) VALUES (30, 2)"_s);
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->setBranchID(1);
    EXPECT_EQ(LastBranchGroupNumber(), 12);
    CurrentUser()->setBranchID(3);
    EXPECT_EQ(LastBranchGroupNumber(), 0);
}

// A helper of the concurrent numbering test: with the others, takes numbers from a new series
// and then from an existing one on the shared database, and prints "key number" for each, or
// "error" with the description.
TEST(DocumentNumberTaker, TakesNumbersWithTheOthers)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the concurrent numbering test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    const int count = qEnvironmentVariableIntValue("QB_TEST_COUNT");
    for (const QString& key : {u"GroupNumber"_s, u"BookingNumber"_s}) {
        ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), key,
                                 qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
        for (int i = 0; i < count; ++i) {
            try {
                const std::int32_t number = NextDocumentNumber(key);
                std::cout << key.toStdString() << ' ' << number << std::endl;
            } catch (const Error& e) {
                std::cout << "error " << e.number() << ' ' << e.description().toStdString() << std::endl;
            }
        }
    }
}

TEST_F(DocumentNumbers, WorkstationsTakingNumbersAtOnceGetEachNumberOnceWithoutGaps)
{
    constexpr int helpers = 8;
    constexpr int perHelper = 25;
    // GroupNumber is a new series, BookingNumber an existing one.
    ExecuteCompanySql(u"DELETE FROM DocumentNumberMaster WHERE DocumentKey = 'GroupNumber'"_s);
    ExecuteCompanySql(u"UPDATE DocumentNumberMaster SET CurrentNumber = 100 WHERE DocumentKey = 'BookingNumber'"_s);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers));
    env.insert(u"QB_TEST_COUNT"_s, QString::number(perHelper));
    test::HelperProcesses takers(helpers, u"DocumentNumberTaker.*"_s, env);

    std::map<QString, std::multiset<int>> handedOut;
    for (const QStringList& lines : takers.finish()) {
        for (const QString& line : lines) {
            const QStringList parts = line.split(u' ');
            if (parts.size() == 2 && (parts[0] == u"GroupNumber"_s || parts[0] == u"BookingNumber"_s))
                handedOut[parts[0]].insert(parts[1].toInt());
            else if (line.startsWith(u"error"_s))
                ADD_FAILURE() << line.toStdString();
        }
    }

    for (const auto& [key, first] : {std::pair{u"GroupNumber"_s, 1}, std::pair{u"BookingNumber"_s, 101}}) {
        SCOPED_TRACE(key.toStdString());
        const int last = first + helpers * perHelper - 1;
        std::vector<int> twice;
        std::vector<int> never;
        for (int n = first; n <= last; ++n) {
            const std::size_t times = handedOut[key].count(n);
            if (times == 0)
                never.push_back(n);
            else if (times > 1)
                twice.push_back(n);
        }
        EXPECT_EQ(handedOut[key].size(), static_cast<std::size_t>(helpers * perHelper));
        EXPECT_TRUE(twice.empty()) << "handed out more than once: " << ::testing::PrintToString(twice);
        EXPECT_TRUE(never.empty()) << "never handed out: " << ::testing::PrintToString(never);
        EXPECT_EQ(storedCounter(key).toInt32(), last);
        EXPECT_EQ(OpenCompanyRecordset(u"SELECT * FROM DocumentNumberMaster WHERE DocumentKey = '"_s + key + u"'"_s,
                                       db::CursorType::Static, db::LockType::ReadOnly)
                      ->recordCount(),
                  1);
    }
}

TEST(NextAlphaNumericCodeTest, StepsTheCodeWithCarriesAndKeepsItsLength)
{
    const struct {
        const char* code;
        const char* next;
    } cases[] = {
        {"", ""},
        {"REC00000", "REC00001"},
        {"REC00999", "REC01000"},
        {"REC99999", "RED00001"},
        {"A99", "B01"},
        {"Z9", "A1"},
        {"AZ", "BA"},
        {"ZZ", "AA"},
        {"99", "00"},
        {"abc9", "ABD1"},
        {"1234", "1235"},
        {"ZZ9", "AA1"},
        {"A-9", "A.1"},     // another character takes the next character code
        {"NAS00009", "NAS00010"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextAlphaNumericCode(QString::fromLatin1(c.code)), QString::fromLatin1(c.next)) << c.code;
}

} // namespace
} // namespace qb
