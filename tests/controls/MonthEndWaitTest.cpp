/*
 * Tests the month-end lock, a flag kept with its holder in the WaitingLock rows keyed 'RB', and
 * the window that waits for it. Two connections to one database act as two workstations:
 * CompanyConnection() is this one, and the fixture's second connection competes with it and also
 * prepares and inspects rows. A run gets the lock when it is free or when its recorded holder has
 * ended, and a takeover also clears the EditLock flags that holder left in Groups. Waiting times
 * are measured on the program's clock against the test's pinned start.
 */
#include "controls/MonthEndLock.h"
#include "controls/frmWaiting.h"
#include "core/CompanyConnection.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace qb;
using namespace Qt::StringLiterals;

namespace {

// A company database, this workstation's connection to it and another workstation's.
class MonthEndLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        // CompanyConnection() is state shared with the code under test, so it is replaced here for
        // each test and closed again in TearDown().
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
        other = db::openFileDatabase(path, test::companyDatabasePassword());
    }
    void TearDown() override
    {
        other->close();
        CompanyConnection()->close();
    }

    // Reads through the second connection, so it sees what another workstation would see. The
    // query sets no order; the tests take the first entry as the original row and the second as
    // the one addSecondRow() inserted.
    QList<bool> lockRows() const
    {
        QList<bool> rows;
        const auto rs = other->openRecordset(u"SELECT LockStatus FROM WaitingLock WHERE LockKey = 'RB'"_s);
        for (; !rs->eof(); rs->moveNext())
            rows << rs->value(u"LockStatus"_s).toBool();
        return rows;
    }
    // The added row is free, so the lock's state still depends on the original row.
    void addSecondRow() { other->execute(u"INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', False)"_s); }
    // Changes the flag in the 'RB' rows and leaves the holder columns as they were.
    void setLock(bool held) { other->execute(u"UPDATE WaitingLock SET LockStatus = ? WHERE LockKey = 'RB'"_s, {Variant(held)}); }
    // The lock as a run of another program left it.
    void holdBy(const QString& workstation, std::int64_t process, const QString& mark,
                const DateTime& since = DateTime::fromDate(QDate(2024, 3, 1), QTime(10, 15)))
    {
        // This updates rows and inserts none, so an 'RB' row must already exist.
        other->execute(u"UPDATE WaitingLock SET LockStatus = True, HolderName = ?, HolderProcess = ?, HolderMark = ?, "
                       u"LockedSince = ? WHERE LockKey = 'RB'"_s,
                       {Variant(workstation), Variant(static_cast<std::int32_t>(process)), Variant(mark), Variant(since)});
    }
    int editLocked() const
    {
        const auto rs = other->openRecordset(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s);
        return rs->field(0).value().toInt32();
    }
    // Gives "name:process", with Null read as empty. A row without a holder therefore gives ":",
    // while a missing row gives an empty string.
    QString holderName() const
    {
        const auto rs = other->openRecordset(u"SELECT HolderName, HolderProcess FROM WaitingLock WHERE LockKey = 'RB'"_s);
        const auto text = [&](const QString& column) {
            const Variant v = rs->value(column);
            return v.isNull() ? QString() : v.toString();
        };
        return rs->eof() ? QString() : text(u"HolderName"_s) + u':' + text(u"HolderProcess"_s);
    }

    QString path;
    db::ConnectionPtr other;
};

// Seconds the clock moved on since the test's pinned start.
qint64 secondsWaited() { return test::pinnedNow().toQDateTime().secsTo(clock::now().toQDateTime()); }

// The status texts the window painted, in order, without repeats.
struct StatusTrail : QObject {
    QStringList shown;
    std::function<void(const QString&)> onShown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Listening for paint events records texts that reached the screen, not ones that were set
        // and replaced before a repaint. The cast below requires the filter to be installed on a
        // QLabel.
        if (event->type() == QEvent::Paint) {
            const QString text = static_cast<QLabel*>(watched)->text();
            if (!text.isEmpty() && (shown.isEmpty() || shown.last() != text)) {
                shown << text;
                if (onShown)
                    onShown(text);
            }
        }
        // False passes the event on, so the label still paints itself.
        return false;
    }
};

} // namespace

TEST_F(MonthEndLock, OneOfTwoWorkstationsRacingTakesIt)
{
    const std::int64_t ended = test::endedProcessId();
    for (bool twoRows : {false, true}) {
        SCOPED_TRACE(twoRows ? "two rows" : "one row");
        if (twoRows)
            addSecondRow();
        // Repeated because a single round could pass by lucky timing. Even rounds race for a free
        // lock, odd rounds for the takeover from an ended holder.
        for (int round = 0; round < 20; ++round) {
            // Free, or left by a run whose program has ended: taken over by one of the two only.
            if (round % 2 == 0)
                setLock(false);
            else
                holdBy(u"WS9"_s, ended, QString());
            // Holds both threads until the two have arrived, so that their attempts overlap.
            std::latch start(2);
            bool first = false;
            bool second = false;
            std::thread a([&] {
                start.arrive_and_wait();
                first = TakeMonthEndLock(*CompanyConnection());
            });
            // Each thread has its own connection and writes its own flag; the flags are read after
            // both joins.
            std::thread b([&] {
                start.arrive_and_wait();
                second = TakeMonthEndLock(*other);
            });
            a.join();
            b.join();
            // The two results differ only when exactly one thread got the lock.
            EXPECT_NE(first, second) << "round " << round;
        }
        // The winner sets each row of the key, not just one.
        EXPECT_EQ(lockRows(), twoRows ? (QList<bool>{true, true}) : QList<bool>{true});
    }
}

TEST_F(MonthEndLock, OneSetRowHoldsTheLockAndAMissingRowIsAddedTaken)
{
    addSecondRow();
    // Sets the newer row alone. One set row is enough to refuse the lock, and the refused attempt
    // must leave both rows unchanged.
    other->execute(u"UPDATE WaitingLock SET LockStatus = True WHERE rowid = (SELECT MAX(rowid) FROM WaitingLock)"_s);
    EXPECT_FALSE(TakeMonthEndLock(*CompanyConnection()));
    EXPECT_EQ(lockRows(), (QList<bool>{false, true}));

    // With no row to update, taking the lock inserts one that is already set, which then blocks
    // the other connection.
    other->execute(u"DELETE * FROM WaitingLock"_s);
    EXPECT_TRUE(TakeMonthEndLock(*CompanyConnection()));
    EXPECT_EQ(lockRows(), QList<bool>{true});
    EXPECT_FALSE(TakeMonthEndLock(*other));
}

TEST_F(MonthEndLock, AFreeLockIsTakenThreeSecondsAfterTheWindowShows)
{
    frmWaiting window;
    EXPECT_EQ(window.lblUpload->text(), u"Waiting - Process queued..."_s);
    EXPECT_EQ(window.size(), QSize(4080 / 15, 885 / 15));
    test::saveScreenshot(window, u"frmWaiting"_s);
    window.show();
    // Called directly, this runs the whole wait before it returns, so the results can be checked
    // at once.
    window.Form_Activate();
    EXPECT_TRUE(window.HoldsLock);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.lblStatus->text(), QString());
    EXPECT_EQ(secondsWaited(), 3);
    EXPECT_EQ(lockRows(), QList<bool>{true});
}

TEST_F(MonthEndLock, TheWindowWaitsForALockReleasedAfterNinetySeconds)
{
    setLock(true);
    frmWaiting window;
    StatusTrail trail;
    trail.onShown = [&](const QString& text) {
        // The release goes through the other connection while the window is between two checks.
        if (text == u"Wait (3)"_s)
            setLock(false);   // the other workstation's run ends during this minute
    };
    window.lblStatus->installEventFilter(&trail);
    // The wait starts by itself once the window is painted, and ends it.
    window.show();
    // Runs the event loop, which delivers the paint that starts the wait, until the window hides
    // itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_TRUE(window.HoldsLock);
    EXPECT_EQ(trail.shown, (QStringList{u"Wait (2)"_s, u"Wait (3)"_s}));
    // Checks fall at 3, 63 and 123 seconds. The lock is released while "Wait (3)" is displayed, so
    // the third check takes it: 3 + 2 x 60 = 123.
    EXPECT_EQ(secondsWaited(), 123);
    EXPECT_EQ(lockRows(), QList<bool>{true});
}

TEST_F(MonthEndLock, ALockStillHeldAfterTheLastCheckIsNotTaken)
{
    addSecondRow();
    other->execute(u"UPDATE WaitingLock SET LockStatus = True WHERE rowid = (SELECT MIN(rowid) FROM WaitingLock)"_s);
    frmWaiting window;
    window.show();
    window.Form_Activate();
    EXPECT_FALSE(window.HoldsLock);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.lblStatus->text(), u"Wait (120)"_s);
    // The first check comes after 3 seconds and 119 more follow a minute apart, so the wait gives
    // up at 7143 seconds, after check 120.
    EXPECT_EQ(secondsWaited(), 3 + 119 * 60);
    EXPECT_EQ(lockRows(), (QList<bool>{true, false}));
}

// Who the lock's holder is decides whether a later run takes it over (and frees the contracts the
// holder left locked) or waits, and whether the contract window frees them.
TEST_F(MonthEndLock, ALockLeftByAnEndedProgramIsTakenOverAndARunningHolderIsWaitedFor)
{
    // A real child process gives an id that stays alive through the cases and is ended after the
    // loop.
    QProcess running;
    running.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(running.waitForStarted());
    const std::int64_t runningId = running.processId();
    // The start mark tells a process from a later one that was given the same id.
    const QString runningMark = process::processStartMark(runningId);
    const std::int64_t self = QCoreApplication::applicationPid();
    const std::int64_t ended = test::endedProcessId();
    struct Case {
        const char* holder;
        std::int64_t process;
        QString mark;
        // Expected outcome for both halves of the loop: true means the holder's run is over and
        // its lock may be taken or freed.
        bool endedRun;
    };
    const Case cases[] = {
        {"no holder recorded (an older program's run)", 0, QString(), false},
        {"this program", self, process::processStartMark(self), false},
        {"another program that runs", runningId, runningMark, false},
        {"an ended program", ended, QString(), true},
        {"an ended program whose id runs another process now", runningId, u"other boot/1"_s, true},
    };
    // Contracts 1 and 2 are locked and 3 never is, so the count is 2 while the holder's locks
    // stand and 0 once they are freed.
    other->execute(u"INSERT INTO Groups (Number, EditLock) VALUES (1, True), (2, True), (3, False)"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        // Puts the held state back before each half, because the first half may have taken the
        // lock and cleared the contracts.
        const auto leave = [&] {
            other->execute(u"UPDATE Groups SET EditLock = True WHERE [Number] < 3"_s);
            if (c.process == 0)
                other->execute(u"UPDATE WaitingLock SET LockStatus = True, HolderProcess = Null WHERE LockKey = 'RB'"_s);
            else
                holdBy(u"WS9"_s, c.process, c.mark);
        };

        leave();
        std::optional<MonthEndLockHolder> from;
        // The optional is filled only on a takeover, so it matches the return value here, where
        // the lock starts out held.
        EXPECT_EQ(TakeMonthEndLock(*CompanyConnection(), &from), c.endedRun);
        EXPECT_EQ(from.has_value(), c.endedRun);
        EXPECT_EQ(editLocked(), c.endedRun ? 0 : 2);
        // The flag is set in either case, by the old holder or by the new one; the holder check
        // below tells them apart.
        EXPECT_EQ(lockRows(), QList<bool>{true});
        if (c.endedRun) {
            EXPECT_EQ(from->Workstation, u"WS9"_s);
            EXPECT_EQ(from->Since, DateTime::fromDate(QDate(2024, 3, 1), QTime(10, 15)));
            EXPECT_EQ(holderName(), GetWorkstationName() + u':' + QString::number(self));
        }

        leave();
        // Unlike taking the lock, this leaves it free after an ended run, and it leaves a lock
        // with a running or unknown holder alone.
        const std::optional<MonthEndLockHolder> freed = ReleaseEndedMonthEndRun(*other);
        EXPECT_EQ(freed.has_value(), c.endedRun);
        EXPECT_EQ(editLocked(), c.endedRun ? 0 : 2);
        EXPECT_EQ(lockRows(), QList<bool>{!c.endedRun});
    }
    running.kill();
    running.waitForFinished();

    // Released, the holder goes with the flag: a flag set again without one is waited for.
    ASSERT_TRUE(TakeMonthEndLock(*CompanyConnection()));
    ReleaseMonthEndLock(*CompanyConnection());
    EXPECT_EQ(holderName(), u":"_s);
    setLock(true);
    EXPECT_FALSE(TakeMonthEndLock(*other));
}

// A run that waits for a holder whose program ends meanwhile takes the lock at the next check and
// says whose it was.
TEST_F(MonthEndLock, TheWaitTakesOverFromAHolderThatEndsAndSaysSo)
{
    QProcess holder;
    holder.start(u"sleep"_s, {u"600"_s});
    ASSERT_TRUE(holder.waitForStarted());
    // The child's real start mark is recorded, so the holder counts as running until it is killed.
    holdBy(u"WS9"_s, holder.processId(), process::processStartMark(holder.processId()));
    other->execute(u"INSERT INTO Groups (Number, EditLock) VALUES (1, True)"_s);
    frmWaiting window;
    StatusTrail trail;
    trail.onShown = [&](const QString& text) {
        if (text == u"Wait (3)"_s) {   // killed during this minute
            holder.kill();
            // The killed child must be waited for, since its process id stays in use until then.
            holder.waitForFinished();
        }
    };
    window.lblStatus->installEventFilter(&trail);
    // Expected before the window is shown, because the message is raised during the wait. The
    // holder's date, 1 March 2024, is written day first.
    test::prompts().expectMsgBox(u"The month-end run started on WS9 at 01/03/2024 10:15 has ended without finishing.\n\n"
                                 u"This run has taken over its lock, and the contracts it had locked can be edited again."_s)
        .withTitle(u"Quellbay"_s);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_TRUE(window.HoldsLock);
    EXPECT_EQ(trail.shown, (QStringList{u"Wait (2)"_s, u"Wait (3)"_s}));
    // The holder ends while "Wait (3)" is displayed, so the check at 3 + 2 x 60 seconds takes
    // over.
    EXPECT_EQ(secondsWaited(), 123);
    EXPECT_EQ(editLocked(), 0);
    EXPECT_EQ(holderName(), GetWorkstationName() + u':' + QString::number(QCoreApplication::applicationPid()));
}

// A database the update tool has not yet given the holder's columns keeps the lock as a bare flag.
TEST_F(MonthEndLock, ADatabaseWithoutTheHoldersColumnsKeepsTheBareFlag)
{
    other->execute(u"DROP TABLE WaitingLock"_s);
    // The table is rebuilt with the key and the flag alone, so there is nowhere to record a
    // holder.
    other->execute(u"CREATE TABLE WaitingLock (LockKey VARCHAR(20), LockStatus BIT)"_s);
    other->execute(u"INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', True)"_s);
    EXPECT_FALSE(TakeMonthEndLock(*CompanyConnection()));
    // Without a recorded holder no run can be known to have ended, so nothing is freed and the
    // flag stays set.
    EXPECT_FALSE(ReleaseEndedMonthEndRun(*CompanyConnection()).has_value());
    setLock(false);
    EXPECT_TRUE(TakeMonthEndLock(*CompanyConnection()));
    EXPECT_FALSE(TakeMonthEndLock(*other));
    ReleaseMonthEndLock(*CompanyConnection());
    EXPECT_EQ(lockRows(), QList<bool>{false});
}
