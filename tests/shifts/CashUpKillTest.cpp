// A supervisor's cash-up ended at random points: after each end every shift is either cashed up
// with all of its documents marked, or untouched, and a later cash-up marks nothing twice.

#include "ShiftsFixture.h"

#include "platform/db/SqliteDriver.h"
#include "shifts/CashUpPosting.h"
#include "support/HelperProcesses.h"

#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <random>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

constexpr int BigShiftDocuments = 300;
constexpr int SmallShiftDocuments = 5;

CashUpShiftChoice bothShifts()
{
    CashUpShiftChoice c;
    c.Rows.push_back({u"SFT00001"_s, u"Ann"_s, true, money("3000")});
    c.Rows.push_back({u"SFT00002"_s, u"Ann"_s, true, money("50")});
    return c;
}

int updatesSeen = 0;
int endAtUpdate = 0;

void countUpdate(sqlite3_context* context, int, sqlite3_value**)
{
    if (++updatesSeen == endAtUpdate)
        std::_Exit(0);
    sqlite3_result_null(context);
}

sqlite3* handle() { return dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle(); }

// Every update of the documents and the shifts is counted, the process ended before the one
// numbered endAtUpdate.
void countUpdates()
{
    sqlite3_create_function(handle(), "count_update", 0, SQLITE_UTF8, nullptr, countUpdate, nullptr, nullptr);
    for (const char* table : {"TransactionHeader", "TransactionShift"})
        CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_"_s + QString::fromLatin1(table) +
                                           u" BEFORE UPDATE ON main."_s + QString::fromLatin1(table) +
                                           u" BEGIN SELECT count_update(); END"_s);
}

// In a process of its own: the cash-up of both shifts, the process ended just before the update
// numbered QB_TEST_END_AT (a number past the run's updates lets it finish).
TEST(KilledCashUp, EndsAtTheNumberedUpdate)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the killed cash-up test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    endAtUpdate = qEnvironmentVariableIntValue("QB_TEST_END_AT");
    countUpdates();
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CashUpPosting run(false);
    run.CashUpShiftsWithoutPackage(bothShifts());
}

class CashUpKillTest : public ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        shift(u"SFT00001"_s, 7, false);
        shift(u"SFT00002"_s, 7, false);
        for (int i = 0; i < BigShiftDocuments; ++i)
            document(u"SFT00001"_s, i % 3, 0, "10");
        for (int i = 0; i < SmallShiftDocuments; ++i)
            document(u"SFT00002"_s, 0, 0, "10");
    }

    static void backToNotCashedUp()
    {
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = False"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = False"_s);
    }
    // The updates of a whole run, and of its first shift, counted in this process.
    static std::pair<int, int> updatesOfAWholeRun()
    {
        countUpdates();
        int firstShift = 0;
        CashUpPosting run(false, [&](const CashUpShiftResult& r) {
            if (r.ShiftNumber == u"SFT00001"_s)
                firstShift = updatesSeen;
        });
        run.CashUpShiftsWithoutPackage(bothShifts());
        const int whole = updatesSeen;
        for (const char* table : {"TransactionHeader", "TransactionShift"})
            CompanyConnection()->executeNative(u"DROP TRIGGER temp.count_"_s + QString::fromLatin1(table));
        backToNotCashedUp();
        return {whole, firstShift};
    }

    static int marked(const char* shiftNumber)
    {
        return count(u"SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True AND "
                     u"ShiftNumber = '"_s + QString::fromLatin1(shiftNumber) + u"'"_s);
    }
    static bool cashedUp(const char* shiftNumber)
    {
        return text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = '"_s +
                    QString::fromLatin1(shiftNumber) + u"'"_s) == u"True"_s;
    }
    // Whole or untouched; true when whole.
    static bool wholeOrUntouched(const char* shiftNumber, int documents)
    {
        const bool whole = cashedUp(shiftNumber);
        EXPECT_EQ(marked(shiftNumber), whole ? documents : 0) << shiftNumber;
        return whole;
    }
};

TEST_F(CashUpKillTest, EachShiftIsWhollyCashedUpOrUntouchedAndASecondCashUpMarksNothing)
{
    const auto [whole, firstShift] = updatesOfAWholeRun();
    ASSERT_GT(firstShift, BigShiftDocuments);
    std::mt19937 random(126);
    // Most ends fall inside the big shift; a few after it, inside the small one.
    std::uniform_int_distribution<int> inBig(1, firstShift);
    std::uniform_int_distribution<int> inSmall(firstShift + 1, whole);
    int bigWhole = 0;
    for (int kill = 0; kill < 20; ++kill) {
        const int endAt = kill % 5 == 4 ? inSmall(random) : inBig(random);
        SCOPED_TRACE(u"ended before update %1"_s.arg(endAt).toStdString());
        QProcessEnvironment env;
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
        env.insert(u"QB_TEST_END_AT"_s, QString::number(endAt));
        HelperProcesses killed(1, u"KilledCashUp.*"_s, env);
        killed.finish();
        const bool big = wholeOrUntouched("SFT00001", BigShiftDocuments);
        const bool small = wholeOrUntouched("SFT00002", SmallShiftDocuments);
        // The big shift is cashed up first: the small one never before it.
        EXPECT_FALSE(small && !big);
        bigWhole += big ? 1 : 0;
        EXPECT_EQ(big, endAt > firstShift);
        // Back to the shifts not cashed up, for the next end to fall anywhere in a whole run.
        backToNotCashedUp();
    }
    EXPECT_EQ(bigWhole, 4);

    CashUpPosting first(false);
    first.CashUpShiftsWithoutPackage(bothShifts());
    EXPECT_TRUE(wholeOrUntouched("SFT00001", BigShiftDocuments));
    EXPECT_TRUE(wholeOrUntouched("SFT00002", SmallShiftDocuments));
    EXPECT_EQ(first.CashUpAuditList().size(), 2u);

    const int changesBefore = sqlite3_total_changes(handle());
    QStringList reasons;
    CashUpPosting second(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    second.CashUpShiftsWithoutPackage(bothShifts());
    EXPECT_EQ(sqlite3_total_changes(handle()), changesBefore);
    EXPECT_TRUE(second.CashUpAuditList().empty());
    EXPECT_EQ(reasons, QStringList(2, u"The shift was cashed up meanwhile."_s));
}

} // namespace
} // namespace qb::test
