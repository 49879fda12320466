/*
 * Runs the supervisor shift functions against a company database filled by plain SQL and reads the
 * tables back. The tests cover the number a new supervisor shift takes, the linking of till shifts
 * to supervisor shifts, and what loading a supervisor's state does to the user links. The two
 * shift tables store their Status the opposite way round: False is open for a supervisor shift,
 * True is open for a till shift. The concurrency test starts helper processes that run the
 * SupervisorShiftOpener test, passes them the database through environment variables, meets them
 * at a barrier and checks the lines they print.
 */
#include "shifts/SupervisorShifts.h"

#include "ShiftsFixture.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>

#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SupervisorShiftsTest : public test::ShiftsFixture {
protected:
    // Status is written inverted, so open = true stores False. StartDate is not set here, which
    // lets the numbering test tell a row made by OpenSupervisorShift from one of these.
    static void supervisorShift(const char* number, int supervisorId, bool open)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES ('"_s +
                          QString::fromUtf8(number) + u"', "_s + QString::number(supervisorId) + u", "_s +
                          SqlBoolean(!open) + u")"_s);
    }
    static void attach(int supervisorId, int userId)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES ("_s +
                          QString::number(supervisorId) + u", "_s + QString::number(userId) + u")"_s);
    }
};

TEST_F(SupervisorShiftsTest, ASupervisorShiftTakesTheNumberAfterTheHighest)
{
    // A null stored number means an empty table, which must give SUP00001. The steps from 9 to 10
    // and from 99 to 100 show that the number is counted up as a number and padded again to five
    // digits.
    const struct {
        const char* stored;
        const char* next;
    } cases[] = {{nullptr, "SUP00001"}, {"SUP00009", "SUP00010"}, {"SUP00041", "SUP00042"}, {"SUP00099", "SUP00100"}};
    for (const auto& c : cases) {
        // Emptied for each case, so that the highest number is the one of that case alone.
        ExecuteCompanySql(u"DELETE FROM TransactionSupervisorShift"_s);
        if (c.stored)
            supervisorShift(c.stored, 3, false);
        EXPECT_EQ(SupervisorShifts::NextSupervisorShiftNumber(), QString::fromUtf8(c.next));
    }
    // The last case left SUP00099 as the highest. Asking for the next number has stored nothing,
    // so opening a shift still gets SUP00100.
    EXPECT_EQ(SupervisorShifts::OpenSupervisorShift(7), u"SUP00100"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorShift WHERE [Number] = 'SUP00100' AND UserID = 7 AND "_s
                    u"Status = False AND StartDate IS NOT NULL"_s),
              1);
}

// A helper of the numbering test: opens supervisor shifts for its own supervisor on the shared
// database at the same moment as the others, printing each number it got.
TEST(SupervisorShiftOpener, OpensShiftsWithTheOthers)
{
    // In an ordinary run the index is negative and the variables read below are not set, so the
    // test has to leave before it opens a database.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the numbering test";
    // Each helper is a process of its own with its own connection, so the numbering is contested
    // between connections as between workstations.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    // The parties are the four helpers and the process that started them, 5 in all.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s,
                             qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    for (int i = 0; i < 25; ++i) {
        // An error is printed and the loop goes on. The starting test reads the line and fails on
        // it, which a failure in this process alone would not explain as clearly.
        try {
            // The supervisor is 20 plus the helper's index, so no two helpers open shifts for the
            // same one. The "shift " in front is what the starting test looks for and cuts off.
            std::cout << "shift "
                      << SupervisorShifts::OpenSupervisorShift(static_cast<std::int16_t>(20 + test::helperIndex()))
                             .toStdString()
                      << std::endl;
        } catch (const Error& e) {
            std::cout << "error " << e.description().toStdString() << std::endl;
        }
    }
}

TEST_F(SupervisorShiftsTest, SupervisorsOpeningShiftsAtOnceGetANumberEach)
{
    constexpr int helpers = 4;
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    // One more than the helpers, because this process meets them at the barrier too.
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers + 1));
    test::HelperProcesses openers(helpers, u"SupervisorShiftOpener.*"_s, env);
    ASSERT_TRUE(test::meetAt(barrier, u"start"_s, helpers + 1));

    std::set<QString> numbers;
    int opened = 0;
    for (const QStringList& lines : openers.finish()) {
        for (const QString& line : lines) {
            if (line.startsWith(u"error"_s))
                ADD_FAILURE() << line.toStdString();
            if (line.startsWith(u"shift "_s)) {
                // The six characters of "shift " are cut off. The set keeps a repeated number
                // once, so a number given out twice makes the set smaller than the count of opened
                // shifts.
                numbers.insert(line.mid(6));
                ++opened;
            }
        }
    }
    EXPECT_EQ(opened, helpers * 25);
    EXPECT_EQ(static_cast<int>(numbers.size()), opened);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorShift"_s), opened);
    // The last element of the set is the highest number, as text order equals number order at a
    // fixed width of five digits. With 4 * 25 = 100 distinct numbers and SUP00100 as the highest,
    // no number was skipped.
    EXPECT_EQ(*numbers.rbegin(), u"SUP%1"_s.arg(opened, 5, 10, QLatin1Char('0')));
}

TEST_F(SupervisorShiftsTest, StrayUserShiftsAreLinkedWhereAnOpenSupervisorShiftExists)
{
    supervisorShift("SUP00001", 50, false);   // supervisor 50's closed shift
    supervisorShift("SUP00002", 60, true);    // supervisor 60's open shift
    attach(50, 11);
    attach(60, 12);
    const struct {
        const char* shift;
        int user;
        const char* linked;   // after the repair; nullptr: still Null
    } cases[] = {
        {"SFT00001", 11, nullptr},      // its supervisor has no open shift
        {"SFT00002", 12, "SUP00002"},   // its supervisor's open shift
        {"SFT00003", 13, "SUP00002"},   // no supervisor: any open supervisor shift
    };
    // SupervisorShiftNumber is not named in the insert and so stays Null, which is what marks
    // these shifts as unlinked.
    for (const auto& c : cases)
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('"_s +
                          QString::fromUtf8(c.shift) + u"', "_s + QString::number(c.user) + u", True)"_s);
    // An empty text is not Null: left as it is.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, SupervisorShiftNumber) VALUES "_s
                      u"('SFT00004', 12, True, '')"_s);

    SupervisorShifts::LinkUnassignedShifts();
    for (const auto& c : cases)
        EXPECT_EQ(text(u"SELECT IIF(SupervisorShiftNumber IS NULL, '<null>', SupervisorShiftNumber) FROM "_s
                       u"TransactionShift WHERE ShiftNumber = '"_s + QString::fromUtf8(c.shift) + u"'"_s),
                  c.linked ? QString::fromUtf8(c.linked) : u"<null>"_s)
            << c.shift;
    EXPECT_EQ(text(u"SELECT SupervisorShiftNumber FROM TransactionShift WHERE ShiftNumber = 'SFT00004'"_s), QString());

    // With no supervisor shift open at all, a user without supervisor stays unlinked too.
    ExecuteCompanySql(u"UPDATE TransactionSupervisorShift SET Status = True"_s);
    // Only SFT00003 is unlinked again. SFT00002 keeps its link from the first run.
    ExecuteCompanySql(u"UPDATE TransactionShift SET SupervisorShiftNumber = NULL WHERE ShiftNumber = 'SFT00003'"_s);
    SupervisorShifts::LinkUnassignedShifts();
    // The two are SFT00001, whose supervisor has no open shift, and SFT00003. The empty text of
    // SFT00004 is not counted as Null.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE SupervisorShiftNumber IS NULL"_s), 2);
}

TEST_F(SupervisorShiftsTest, ASupervisorWithoutAnOpenShiftLosesAllUserLinks)
{
    attach(50, 11);
    attach(50, 12);
    attach(60, 13);
    supervisorShift("SUP00001", 60, true);
    supervisorShift("SUP00002", 50, false);

    const SupervisorShiftState open = SupervisorShifts::LoadSupervisorShift(60);
    EXPECT_TRUE(open.SuperShiftOpen);
    EXPECT_EQ(open.CurrentSuperShiftNumber, u"SUP00001"_s);

    // Loading is not a pure read: supervisor 50 has just a closed shift, so the call also deletes
    // both of his user links. The load for 60 above leaves user 13 linked.
    const SupervisorShiftState none = SupervisorShifts::LoadSupervisorShift(50);
    EXPECT_FALSE(none.SuperShiftOpen);
    EXPECT_TRUE(none.CurrentSuperShiftNumber.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild WHERE SupervisorId = 50"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild WHERE SupervisorId = 60"_s), 1);
}

} // namespace
} // namespace qb
