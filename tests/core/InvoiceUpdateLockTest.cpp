#include "core/modGeneral/InvoiceUpdateLock.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime at(int hour, int minute, int second, int day = 15)
{
    return DateTime::fromDate(QDate(2024, 3, day), QTime(hour, minute, second));
}

std::vector<std::int32_t> lockRows()
{
    std::vector<std::int32_t> ids;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UserId FROM InvoiceUpdateLocked ORDER BY UserId"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        ids.push_back(rs->value(u"UserId"_s).toInt32());
    return ids;
}

void addLockRow(std::int32_t userId, const DateTime& timeLog)
{
    CompanyConnection()->execute(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog) VALUES (?, True, ?)"_s,
                                 {Variant(userId), Variant(timeLog)});
}

class InvoiceLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    }

    QString path;
};

TEST(InvoiceLockAge, CountsMinuteBoundariesCrossed)
{
    const struct {
        DateTime from, to;
        std::int64_t minutes;
        bool abandoned;
    } cases[] = {
        {at(10, 0, 59), at(10, 1, 0), 1, false},
        {at(10, 0, 59), at(10, 1, 59), 1, false},
        {at(10, 0, 59), at(10, 2, 0), 2, true},
        {at(10, 0, 0), at(10, 1, 59), 1, false},
        {at(10, 0, 0), at(10, 2, 0), 2, true},
        {at(10, 0, 30), at(10, 0, 0), 0, false},
        {at(23, 59, 30), at(0, 1, 0, 16), 2, true},     // across midnight
        {at(10, 5, 0), at(10, 0, 0), -5, false},        // a workstation whose clock is behind
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MinutesBetween(c.from, c.to), c.minutes) << c.from.toIsoString().toStdString();
        EXPECT_EQ(InvoiceLockIsAbandoned(c.from, c.to), c.abandoned) << c.from.toIsoString().toStdString();
    }
}

TEST_F(InvoiceLock, TheFirstAttemptTakesAFreeLockAndOthersSeeTheHolder)
{
    EXPECT_EQ(LockInvoiceUpdate(3), -1);
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{3});
    const db::RecordsetPtr row = OpenCompanyRecordset(u"SELECT InvoiceLocked, TimeLog FROM InvoiceUpdateLocked"_s,
                                                      db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(row->value(u"InvoiceLocked"_s), Variant(true));
    EXPECT_EQ(row->value(u"TimeLog"_s).toDate(), clock::now());

    // Thirty seconds later another user finds the holder and the row stays.
    clock::pin(clock::now().addDays(30.0 / 86400.0));
    EXPECT_EQ(LockInvoiceUpdate(4), 3);
    // The holder itself cannot take it again either.
    EXPECT_EQ(LockInvoiceUpdate(3), 3);
    EXPECT_EQ(LockInvoiceUpdateWithRetries(4), 3);
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{3});

    UnlockInvoiceUpdate(4);   // a user without a row changes nothing
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{3});
    UnlockInvoiceUpdate(3);
    EXPECT_TRUE(lockRows().empty());
    EXPECT_EQ(LockInvoiceUpdateWithRetries(4), -1);
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{4});
}

TEST_F(InvoiceLock, AnAbandonedLockIsRemovedButThatAttemptStillFails)
{
    clock::pin(at(10, 0, 59));
    EXPECT_EQ(LockInvoiceUpdate(7), -1);
    clock::pin(at(10, 1, 59));
    EXPECT_EQ(LockInvoiceUpdate(8), 7);
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{7});
    clock::pin(at(10, 2, 0));
    EXPECT_EQ(LockInvoiceUpdate(8), 7);
    EXPECT_TRUE(lockRows().empty());
    EXPECT_EQ(LockInvoiceUpdate(8), -1);
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{8});
}

TEST_F(InvoiceLock, ARetryingWriterTakesAnAbandonedLock)
{
    addLockRow(7, at(10, 27, 0));   // three minutes before the pinned clock
    EXPECT_EQ(LockInvoiceUpdateWithRetries(8), -1);
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{8});
}

TEST_F(InvoiceLock, ClearingAtSignInRemovesOnlyAnAbandonedLock)
{
    ClearStaleInvoiceLock();   // an empty table
    EXPECT_TRUE(lockRows().empty());

    addLockRow(5, at(10, 29, 30));
    ClearStaleInvoiceLock();
    EXPECT_EQ(lockRows(), std::vector<std::int32_t>{5});

    // Every row goes, also when two workstations left one each.
    addLockRow(6, at(10, 29, 40));
    clock::pin(at(10, 31, 0));
    ClearStaleInvoiceLock();
    EXPECT_TRUE(lockRows().empty());
}

// A statement of a taker that met the write lock of another past the busy timeout (a loaded machine
// can keep a process from its turn that long) is tried again, as a workstation would.
template <class F> auto retryingWhileLocked(F f)
{
    for (int attempt = 0;; ++attempt) {
        try {
            return f();
        } catch (const Error& e) {
            if (attempt >= 20 || !e.description().contains(QLatin1String("currently locked")))
                throw;
        }
    }
}

// The second process of the cross-process test: takes the lock for the user in its environment a
// number of times; while it holds the lock it checks that its row is the only one and writes
// "in" and "out" rows to a trace table.
TEST(InvoiceLockTaker, TakesAndReleasesTheLockOnASharedDatabase)
{
    const QString shared = qEnvironmentVariable("QB_TEST_LOCK_DATABASE");
    if (shared.isEmpty())
        GTEST_SKIP() << "runs only as a second process of the cross-process lock test";
    CompanyConnection() = db::openFileDatabase(shared, qEnvironmentVariable("QB_TEST_LOCK_PASSWORD"));
    const std::int32_t user = qEnvironmentVariableIntValue("QB_TEST_LOCK_USER");
    const int rounds = qEnvironmentVariableIntValue("QB_TEST_LOCK_ROUNDS");
    int taken = 0;
    for (int round = 0; round < rounds; ++round) {
        std::int32_t result = 0;
        // A short pause between tries, as a workstation waits between its retries: without it six
        // processes spinning on the write lock can starve one past the busy timeout on a loaded machine.
        for (int attempt = 0; attempt < 1000000 && result != -1; ++attempt) {
            result = retryingWhileLocked([user] { return LockInvoiceUpdate(user); });
            if (result != -1)
                QThread::usleep(500 + 100 * (user % 7));
        }
        ASSERT_EQ(result, -1) << "the lock never came free";
        ++taken;
        retryingWhileLocked([user] {
            return CompanyConnection()->executeNative(u"INSERT INTO LockTrace (Who, What) VALUES (?, 'in')"_s,
                                                      {Variant(user)});
        });
        EXPECT_EQ(retryingWhileLocked([] { return lockRows(); }), std::vector<std::int32_t>{user});
        retryingWhileLocked([user] {
            return CompanyConnection()->executeNative(u"INSERT INTO LockTrace (Who, What) VALUES (?, 'out')"_s,
                                                      {Variant(user)});
        });
        retryingWhileLocked([user] {
            UnlockInvoiceUpdate(user);
            return 0;
        });
    }
    std::cout << "taken " << taken << std::endl;
}

TEST_F(InvoiceLock, OneHolderAtATimeAcrossProcesses)
{
    constexpr int processes = 6;
    // Enough rounds for the takers to overlap often, few enough that none starves on a busy machine.
    constexpr int rounds = 25;
    CompanyConnection()->executeNative(
        u"CREATE TABLE LockTrace (Seq INTEGER PRIMARY KEY AUTOINCREMENT, Who INTEGER, What TEXT)"_s);
    CompanyConnection()->close();

    std::vector<std::unique_ptr<QProcess>> takers;
    for (int p = 0; p < processes; ++p) {
        auto taker = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QB_TEST_LOCK_DATABASE"_s, path);
        env.insert(u"QB_TEST_LOCK_PASSWORD"_s, test::companyDatabasePassword());
        env.insert(u"QB_TEST_LOCK_USER"_s, QString::number(101 + p));
        env.insert(u"QB_TEST_LOCK_ROUNDS"_s, QString::number(rounds));
        taker->setProcessEnvironment(env);
        taker->start(QCoreApplication::applicationFilePath(),
                     {u"--gtest_filter=InvoiceLockTaker.*"_s, u"--gtest_brief=1"_s});
        takers.push_back(std::move(taker));
    }
    for (auto& taker : takers) {
        ASSERT_TRUE(taker->waitForFinished(180000));
        const QByteArray out = taker->readAllStandardOutput();
        EXPECT_EQ(taker->exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("taken " + QByteArray::number(rounds))) << out.toStdString();
    }

    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    const db::RecordsetPtr trace = CompanyConnection()->openNativeRecordset(u"SELECT Who, What FROM LockTrace ORDER BY Seq"_s);
    int entries = 0;
    std::int32_t inside = 0;
    for (; !trace->eof(); trace->moveNext()) {
        const std::int32_t who = trace->field(0).value().toInt32();
        if (trace->field(1).value().toString() == u"in"_s) {
            ASSERT_EQ(inside, 0) << who << " entered while " << inside << " held the lock";
            inside = who;
            ++entries;
        } else {
            ASSERT_EQ(inside, who);
            inside = 0;
        }
    }
    EXPECT_EQ(entries, processes * rounds);
    EXPECT_TRUE(lockRows().empty());
}

} // namespace
} // namespace qb
