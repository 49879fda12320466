#include "controls/MonthEndLock.h"
#include "controls/frmWaiting.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QEvent>
#include <QLabel>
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
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
        other = db::openFileDatabase(path, test::companyDatabasePassword());
    }
    void TearDown() override
    {
        other->close();
        CompanyConnection()->close();
    }

    QList<bool> lockRows() const
    {
        QList<bool> rows;
        const auto rs = other->openRecordset(u"SELECT LockStatus FROM WaitingLock WHERE LockKey = 'RB'"_s);
        for (; !rs->eof(); rs->moveNext())
            rows << rs->value(u"LockStatus"_s).toBool();
        return rows;
    }
    void addSecondRow() { other->execute(u"INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', False)"_s); }
    void setLock(bool held) { other->execute(u"UPDATE WaitingLock SET LockStatus = ? WHERE LockKey = 'RB'"_s, {Variant(held)}); }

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
        if (event->type() == QEvent::Paint) {
            const QString text = static_cast<QLabel*>(watched)->text();
            if (!text.isEmpty() && (shown.isEmpty() || shown.last() != text)) {
                shown << text;
                if (onShown)
                    onShown(text);
            }
        }
        return false;
    }
};

} // namespace

TEST_F(MonthEndLock, OneOfTwoWorkstationsRacingTakesIt)
{
    for (bool twoRows : {false, true}) {
        SCOPED_TRACE(twoRows ? "two rows" : "one row");
        if (twoRows)
            addSecondRow();
        for (int round = 0; round < 20; ++round) {
            setLock(false);
            std::latch start(2);
            bool first = false;
            bool second = false;
            std::thread a([&] {
                start.arrive_and_wait();
                first = TakeMonthEndLock(*CompanyConnection());
            });
            std::thread b([&] {
                start.arrive_and_wait();
                second = TakeMonthEndLock(*other);
            });
            a.join();
            b.join();
            EXPECT_NE(first, second) << "round " << round;
        }
        EXPECT_EQ(lockRows(), twoRows ? (QList<bool>{true, true}) : QList<bool>{true});
    }
}

TEST_F(MonthEndLock, OneSetRowHoldsTheLockAndAMissingRowIsAddedTaken)
{
    addSecondRow();
    other->execute(u"UPDATE WaitingLock SET LockStatus = True WHERE rowid = (SELECT MAX(rowid) FROM WaitingLock)"_s);
    EXPECT_FALSE(TakeMonthEndLock(*CompanyConnection()));
    EXPECT_EQ(lockRows(), (QList<bool>{false, true}));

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
        if (text == u"Wait (3)"_s)
            setLock(false);   // the other workstation's run ends during this minute
    };
    window.lblStatus->installEventFilter(&trail);
    // The wait starts by itself once the window is painted, and ends it.
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_TRUE(window.HoldsLock);
    EXPECT_EQ(trail.shown, (QStringList{u"Wait (2)"_s, u"Wait (3)"_s}));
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
    EXPECT_EQ(secondsWaited(), 3 + 119 * 60);
    EXPECT_EQ(lockRows(), (QList<bool>{true, false}));
}
