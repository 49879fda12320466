/*
 * Checks how cashier shifts are numbered, opened and closed, and how user actions are logged and
 * named. Asking a user for the shift number is what opens a shift: it returns the open one, or
 * creates the next when the cashier is attached to an open supervisor shift. Closing a shift makes
 * the next request start another. Two further tests repeat this from several processes on one
 * database file: they start helpers that run a single test from here, hand them their settings
 * through environment variables, line them up at named barriers and judge them by the lines they
 * print.
 */
#include "core/clsUser.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class UserShiftAuditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // New shift numbers follow the highest one in the table, so rows left in place would
        // change the numbers the tests expect.
        for (const char* table : {"Users", "TransactionShift", "TransactionSupervisorShift",
                                  "TransactionSupervisorChild", "AuditLog"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        BusinessType() = 1;
        Captions() = std::make_unique<clsCaptions>();
    }

    static db::RecordsetPtr rows(const QString& sql)
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    }

    // Supervisor 50 has the open shift SUP00007 and cashier 7 attached.
    static void openSupervisorShift()
    {
        // An open supervisor shift has Status False, the reverse of TransactionShift, where True
        // means open.
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, UserID, Status) VALUES ('SUP00007', 50, False)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (50, 7)"_s);
    }

    static clsUser cashier(std::int16_t id)
    {
        // The tag code is the id as text, so that a read of "7" signs in cashier 7.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Inactive, IsCashier, TagCode) VALUES ("_s +
                          QString::number(id) + u", 'C', False, True, '"_s + QString::number(id) + u"')"_s);
        clsUser user;
        user.LoadFromId(id);
        return user;
    }
};

TEST_F(UserShiftAuditTest, AShiftIsOpenedOnlyUnderAnOpenSupervisorShiftAndItsNumberTakenOnce)
{
    const clsUser user = cashier(7);
    // ShiftNumber() is no plain getter. With no open supervisor shift it gives an empty text and
    // must add no row.
    EXPECT_TRUE(user.ShiftNumber().isEmpty());
    EXPECT_EQ(rows(u"SELECT * FROM TransactionShift"_s)->recordCount(), 0);

    openSupervisorShift();
    // Another user's closed shift is the highest number, so the new one follows it.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00009', 8, False)"_s);
    EXPECT_EQ(user.ShiftNumber(), u"SFT00010"_s);
    EXPECT_EQ(user.ShiftNumber(), u"SFT00010"_s);

    const db::RecordsetPtr shifts = rows(u"SELECT * FROM TransactionShift WHERE UserId = 7"_s);
    ASSERT_EQ(shifts->recordCount(), 1);
    EXPECT_TRUE(shifts->value(u"Status"_s).toBool());
    EXPECT_EQ(shifts->value(u"SupervisorShiftNumber"_s).toString(), u"SUP00007"_s);
    // The times are compared exactly, which needs a test clock that gives the same moment on each
    // call.
    EXPECT_EQ(shifts->value(u"ShiftStart"_s).toDate(), clock::now());
    EXPECT_TRUE(shifts->value(u"PastelBeforeUpdate"_s).toBool());
    EXPECT_TRUE(shifts->value(u"PastelAfterUpdate"_s).toBool());
    // NextShiftNum holds the number last given out, not the one after it.
    EXPECT_EQ(rows(u"SELECT NextShiftNum FROM Parameter"_s)->value(u"NextShiftNum"_s).toString(), u"SFT00010"_s);

    // Both amounts are exact in binary, so they can be read back as doubles and compared without a
    // tolerance.
    clsUser::CloseShift(u"SFT00010"_s, 125.5f, -0.25f);
    clsUser::CloseShift(u"SFT99999"_s, 1.0f, 1.0f);   // no such shift: nothing changes
    const db::RecordsetPtr closed = rows(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00010'"_s);
    EXPECT_FALSE(closed->value(u"Status"_s).toBool());
    EXPECT_EQ(closed->value(u"ShiftTotal"_s).toDouble(), 125.5);
    EXPECT_EQ(closed->value(u"ShortOver"_s).toDouble(), -0.25);
    EXPECT_EQ(closed->value(u"ShiftEnd"_s).toDate(), clock::now());
    EXPECT_EQ(rows(u"SELECT * FROM TransactionShift"_s)->recordCount(), 2);

    // After the cash-up the next read opens the next shift.
    EXPECT_EQ(user.ShiftNumber(), u"SFT00011"_s);
}

TEST_F(UserShiftAuditTest, TheFirstShiftIsSft00001AndACashierSignedInByTagGetsIt)
{
    openSupervisorShift();
    cashier(7);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Inactive) VALUES (3, 'Other', False)"_s);
    clsUser user;
    // The sign-in is done inside the callback, and the shift must exist once Authenticate()
    // returns, although the test does not ask for ShiftNumber().
    user.Authenticate([](clsUser& u) { EXPECT_TRUE(u.TagRead(u"7"_s).ValidLogin); });
    EXPECT_TRUE(user.ActiveSession());
    const db::RecordsetPtr shifts = rows(u"SELECT * FROM TransactionShift"_s);
    ASSERT_EQ(shifts->recordCount(), 1);
    EXPECT_EQ(shifts->value(u"ShiftNumber"_s).toString(), u"SFT00001"_s);
    EXPECT_EQ(shifts->value(u"UserId"_s).toInt32(), 7);
}

TEST_F(UserShiftAuditTest, AnActionIsLoggedWithItsCodeTheUserTheMomentAndTheNotesAsGiven)
{
    clsUser defaultUser;
    // A user that was not loaded has id 0, which the sort below puts first. The quotes in the
    // notes must come back unchanged.
    defaultUser.LogAction(1042, 15, u"Ann's 'late' return"_s);
    clsUser user = cashier(7);
    user.LogAction(1042, 4, u""_s);

    const db::RecordsetPtr log = rows(u"SELECT * FROM AuditLog ORDER BY UserId"_s);
    ASSERT_EQ(log->recordCount(), 2);
    EXPECT_EQ(log->value(u"UserId"_s).toInt32(), 0);
    EXPECT_EQ(log->value(u"BookingNumber"_s).toInt32(), 1042);
    EXPECT_EQ(log->value(u"ActionPerformed"_s).toInt32(), 15);
    EXPECT_EQ(log->value(u"Notes"_s).toString(), u"Ann's 'late' return"_s);
    EXPECT_EQ(log->value(u"TimeStamp"_s).toDate(), clock::now());
    log->moveNext();
    EXPECT_EQ(log->value(u"UserId"_s).toInt32(), 7);
    EXPECT_EQ(log->value(u"ActionPerformed"_s).toInt32(), 4);
}

TEST_F(UserShiftAuditTest, ActionCodesAndTheirTextsGoBothWays)
{
    // The position is the action code. A null pointer marks a code whose text comes from the
    // status table; those three, 9, 11 and 12, are compared with it after the loop.
    const char* texts[] = {"New Booking", "Cancelled", "Provisional", "Confirmed", "On Hire", "Returned",
                           "Non Rev", "Update Customer Invoice", "Update Supplier Invoice", nullptr,
                           "Commission Transferred", nullptr, nullptr, "Unupdate Customer Invoice",
                           "Unupdate Supplier Invoice", "Hire Day Adjustment", "Item Rent Adjustment",
                           "Hygiene Service Fee Adjustment", "Replacement Cost Adjustment", "Late Return Extra Day",
                           "Late Return Extra Fee", "Late Return No Action", "Supplier Price Adjustment",
                           "Off-Hire Day Status Change"};
    for (std::int32_t code = 0; code < 24; ++code) {
        const QString text = clsUser::GetActionPerformedDescription(code);
        if (texts[code]) {
            EXPECT_EQ(text, QString::fromLatin1(texts[code])) << code;
        }
        ASSERT_FALSE(text.isEmpty()) << code;
        // Texts turn back into codes only up to 14; those of 15 to 23 give 0.
        EXPECT_EQ(clsUser::GetActionPerformed(text), code <= 14 ? code : 0) << code;
    }
    EXPECT_EQ(clsUser::GetActionPerformedDescription(9), StatusText(u"B"_s));
    EXPECT_EQ(clsUser::GetActionPerformedDescription(11), StatusText(u"F"_s));
    EXPECT_EQ(clsUser::GetActionPerformedDescription(12), StatusText(u"Q"_s));
    EXPECT_TRUE(clsUser::GetActionPerformedDescription(24).isEmpty());
    EXPECT_TRUE(clsUser::GetActionPerformedDescription(-1).isEmpty());
    // 0 is the code of "New Booking" as well as the answer for an unknown text, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(clsUser::GetActionPerformed(u"new booking"_s), 0);
    EXPECT_EQ(clsUser::GetActionPerformed(u"Unknown"_s), 0);
    EXPECT_EQ(clsUser::GetActionPerformed(QString()), 0);

    // Two statuses with one text: the one tested first wins; an empty text finds the first empty.
    StatusTable()[1].Text = StatusText(u"C"_s);   // "P" now reads as "C" does
    StatusTable()[2].Text.clear();                 // "D"
    // Codes 1 and 2 now share a text, and 1 is found first. The emptied text belongs to code 3;
    // before the change an empty text gave 0.
    EXPECT_EQ(clsUser::GetActionPerformed(StatusText(u"C"_s)), 1);
    EXPECT_EQ(clsUser::GetActionPerformed(QString()), 3);
}

// A helper of the concurrent shift test: signs in as cashier 7 on the shared database in every
// round, all helpers at one moment, and prints "round number".
TEST(ShiftTaker, AsksForTheSameUsersShiftWithTheOthers)
{
    // In a normal run the helper index is negative and the test skips itself.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the concurrent shift test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    const QString barrier = qEnvironmentVariable("QB_TEST_BARRIER");
    const int parties = qEnvironmentVariableIntValue("QB_TEST_PARTIES");
    const int rounds = qEnvironmentVariableIntValue("QB_TEST_ROUNDS");
    clsUser user;
    user.LoadFromId(7);
    for (int round = 0; round < rounds; ++round) {
        // There are two meetings a round: "go" releases everyone together, and "done" holds them
        // until all have their answer. The parent closes the shift between "done" and the next
        // "go", so no helper can ask again too early.
        ASSERT_TRUE(test::meetAt(barrier, u"go"_s + QString::number(round), parties));
        try {
            std::cout << round << ' ' << user.ShiftNumber().toStdString() << std::endl;
        } catch (const Error& e) {
            // An error is printed and not passed on, so that this helper still reaches "done" and
            // the others are not left waiting for it.
            std::cout << "error " << e.description().toStdString() << std::endl;
        }
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s + QString::number(round), parties));
    }
}

TEST_F(UserShiftAuditTest, WorkstationsSigningInOneUserAtOnceOpenOneShift)
{
    constexpr int helpers = 8;
    constexpr int rounds = 10;
    // The supervisor shift and the cashier must be in the database before the helpers start,
    // because each of them loads user 7 first.
    openSupervisorShift();
    cashier(7);
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    // The parent takes part in the meetings, so 8 helpers make 9 parties.
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers + 1));
    env.insert(u"QB_TEST_ROUNDS"_s, QString::number(rounds));
    test::HelperProcesses takers(helpers, u"ShiftTaker.*"_s, env);

    std::vector<QString> opened;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(test::meetAt(barrier, u"go"_s + QString::number(round), helpers + 1));
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s + QString::number(round), helpers + 1));
        const db::RecordsetPtr open =
            rows(u"SELECT ShiftNumber FROM TransactionShift WHERE UserId = 7 AND Status = True"_s);
        EXPECT_EQ(open->recordCount(), 1) << "round " << round;
        // An empty entry is kept for a round without a shift, so that the index stays the round
        // number.
        opened.push_back(open->eof() ? QString() : open->value(u"ShiftNumber"_s).toString());
        // Without this the helpers would be given the same shift again in the next round, and the
        // numbers would not differ.
        clsUser::CloseShift(opened.back(), 0.0f, 0.0f);   // the cash-up before the next round
    }

    // Every workstation of a round was given that round's one shift.
    for (const QStringList& lines : takers.finish()) {
        int round = 0;
        for (const QString& line : lines) {
            if (line.startsWith(u"error"_s))
                ADD_FAILURE() << line.toStdString();
            const QStringList parts = line.split(u' ');
            // Other output of the helper is passed over. The counter moves only on the line of the
            // round it waits for, so one missing round stops it and the check after the loop
            // fails.
            if (parts.size() == 2 && parts[0] == QString::number(round) && round < rounds) {
                EXPECT_EQ(parts[1], opened[static_cast<std::size_t>(round)]) << "round " << round;
                ++round;
            }
        }
        EXPECT_EQ(round, rounds);
    }
    // A set drops repeats, so equal sizes mean that each round had its own number. Ten rows then
    // show that no helper left an extra shift behind.
    EXPECT_EQ(std::set<QString>(opened.begin(), opened.end()).size(), opened.size());
    EXPECT_EQ(rows(u"SELECT * FROM TransactionShift WHERE UserId = 7"_s)->recordCount(), rounds);
}

// A helper of the shift load test: as its own cashier (10 plus its index), opens and closes
// shifts on the shared database with the others, and prints "error" with the description of
// any that fails.
TEST(ShiftCycler, OpensAndClosesShiftsWithTheOthers)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the shift load test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    clsUser user;
    // Helper 0 is user 10 and helper 7 is user 17, the ids the parent stored.
    user.LoadFromId(static_cast<std::int16_t>(10 + test::helperIndex()));
    const int count = qEnvironmentVariableIntValue("QB_TEST_COUNT");
    // One meeting starts all helpers together; after it they run freely, so that openings and
    // closings can overlap.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s,
                             qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    for (int i = 0; i < count; ++i) {
        // The step text and the restarted timer let an error line tell which of the two calls
        // failed and after how long.
        QString step = u"opening"_s;
        QElapsedTimer timer;
        timer.start();
        try {
            const QString number = user.ShiftNumber();
            step = u"closing "_s + number;
            timer.start();
            clsUser::CloseShift(number, 1.0f, 0.0f);
            std::cout << "shift " << number.toStdString() << std::endl;
        } catch (const Error& e) {
            std::cout << "error " << step.toStdString() << " after " << timer.elapsed() << " ms: "
                      << e.description().toStdString() << std::endl;
        }
    }
}

TEST_F(UserShiftAuditTest, EightWorkstationsOpeningAndClosingShiftsAtOnceAllSucceed)
{
    constexpr int helpers = 8;
    constexpr int perHelper = 600;
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, UserID, Status) VALUES ('SUP00007', 50, False)"_s);
    for (int i = 0; i < helpers; ++i) {
        cashier(static_cast<std::int16_t>(10 + i));
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (50, "_s +
                          QString::number(10 + i) + u")"_s);
    }
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    // The parent does not join this meeting, so the parties are the helpers alone. Counting it in
    // would leave them waiting.
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers));
    env.insert(u"QB_TEST_COUNT"_s, QString::number(perHelper));
    test::HelperProcesses cyclers(helpers, u"ShiftCycler.*"_s, env);

    std::set<QString> numbers;
    int failures = 0;
    for (const QStringList& lines : cyclers.finish(120000)) {
        for (const QString& line : lines) {
            // Cutting six characters removes "shift " and leaves the number. Every error line is
            // counted, but only the first three are reported.
            if (line.startsWith(u"shift "_s))
                numbers.insert(line.mid(6));
            else if (line.startsWith(u"error"_s) && ++failures <= 3)
                ADD_FAILURE() << line.toStdString();
        }
    }
    EXPECT_EQ(failures, 0);
    // 8 x 600 = 4800 different numbers: a number given out twice would make the set smaller.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(helpers * perHelper));
    EXPECT_EQ(rows(u"SELECT * FROM TransactionShift WHERE Status = True"_s)->recordCount(), 0);
}

} // namespace
} // namespace qb
