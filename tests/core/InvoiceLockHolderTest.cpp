#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

struct LockRow {
    std::int32_t user = 0;
    QString workstation;
    std::int64_t process = 0;
};

std::vector<LockRow> lockRows()
{
    std::vector<LockRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM InvoiceUpdateLocked ORDER BY UserId"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool holder = rs->fieldIndex(u"HolderProcess"_s) >= 0;
    for (; !rs->eof(); rs->moveNext()) {
        LockRow row{rs->value(u"UserId"_s).toInt32()};
        if (holder) {
            const Variant name = rs->value(u"HolderName"_s);
            const Variant process = rs->value(u"HolderProcess"_s);
            row.workstation = name.isNull() ? QString() : name.toString();
            row.process = process.isNull() ? 0 : process.toInt64();
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::int32_t> lockUsers()
{
    std::vector<std::int32_t> users;
    for (const LockRow& row : lockRows())
        users.push_back(row.user);
    return users;
}

class InvoiceLockHolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    }

    QString path;
};

// The child of the killed-sale test: takes the lock for user 7, says so, and waits to be killed.
TEST(InvoiceLockHolderChild, TakesTheLockAndIsKilledHoldingIt)
{
    const QString shared = qEnvironmentVariable("QB_TEST_HOLDER_DATABASE");
    if (shared.isEmpty())
        GTEST_SKIP() << "runs only as the child of the killed-holder lock test";
    CompanyConnection() = db::openFileDatabase(shared, qEnvironmentVariable("QB_TEST_HOLDER_PASSWORD"));
    ASSERT_EQ(LockInvoiceUpdate(7), -1);
    std::cout << "holding" << std::endl;
    QThread::sleep(120);
}

// A sale killed inside the lock leaves its row; the next sale, at the same minute, takes the lock
// over from the ended process at its first attempt instead of waiting for the row to age.
TEST_F(InvoiceLockHolder, ALockLeftByAKilledSaleIsTakenOverAtOnce)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QB_TEST_HOLDER_DATABASE"_s, path);
    env.insert(u"QB_TEST_HOLDER_PASSWORD"_s, test::companyDatabasePassword());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=InvoiceLockHolderChild.*"_s, u"--gtest_brief=1"_s});
    ASSERT_TRUE(child.waitForStarted());
    const std::int64_t childId = child.processId();
    QByteArray out;
    const QDeadlineTimer deadline(60000);
    while (!out.contains("holding") && !deadline.hasExpired() && child.state() == QProcess::Running) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("holding")) << out.toStdString();

    // While the child runs its lock holds, and the row names it.
    EXPECT_EQ(LockInvoiceUpdate(8), 7);
    ASSERT_EQ(lockRows().size(), 1u);
    EXPECT_EQ(lockRows()[0].process, childId);
    EXPECT_EQ(lockRows()[0].workstation, GetWorkstationName());

    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(LockInvoiceUpdate(8), -1);
    ASSERT_EQ(lockUsers(), std::vector<std::int32_t>{8});
    EXPECT_EQ(lockRows()[0].process, QCoreApplication::applicationPid());
    UnlockInvoiceUpdate(8);
    EXPECT_TRUE(lockRows().empty());
}

// Only a holder known to have ended is taken over; a running one, or a row that names none (an
// older program's), is left to its minute as before.
TEST_F(InvoiceLockHolder, OnlyAnEndedHolderIsTakenOver)
{
    QProcess running;
    running.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(running.waitForStarted());
    const std::int64_t runningId = running.processId();
    const std::int64_t self = QCoreApplication::applicationPid();
    const std::int64_t ended = test::endedProcessId();
    struct Case {
        const char* holder;
        Variant process;
        Variant mark;
        bool takenOver;
    };
    const Case cases[] = {
        {"no holder recorded", Variant::null(), Variant::null(), false},
        {"this program", Variant(static_cast<std::int32_t>(self)), Variant(process::processStartMark(self)), false},
        {"another program that runs", Variant(static_cast<std::int32_t>(runningId)),
         Variant(process::processStartMark(runningId)), false},
        {"an ended program", Variant(static_cast<std::int32_t>(ended)), Variant(QString()), true},
        {"an ended program whose id runs another process now", Variant(static_cast<std::int32_t>(runningId)),
         Variant(u"other boot/1"_s), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        ExecuteCompanySql(u"DELETE * FROM InvoiceUpdateLocked"_s);
        ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog, HolderName, HolderProcess, "
                          u"HolderMark) VALUES (7, True, ?, 'WS9', ?, ?)"_s,
                          {Variant(clock::now()), c.process, c.mark});
        EXPECT_EQ(LockInvoiceUpdate(8), c.takenOver ? -1 : 7);
        EXPECT_EQ(lockUsers(), std::vector<std::int32_t>{c.takenOver ? 8 : 7});
    }
    running.kill();
    running.waitForFinished();
}

// A database the update tool has not yet given the holder's columns keeps the lock as before.
TEST_F(InvoiceLockHolder, ATableWithoutTheHoldersColumnsStillLocks)
{
    ExecuteCompanySql(u"DROP TABLE InvoiceUpdateLocked"_s);
    ExecuteCompanySql(u"CREATE TABLE InvoiceUpdateLocked (UserId LONG PRIMARY KEY, InvoiceLocked BIT, TimeLog DATE)"_s);
    EXPECT_EQ(LockInvoiceUpdate(3), -1);
    EXPECT_EQ(LockInvoiceUpdate(4), 3);
    UnlockInvoiceUpdate(3);
    EXPECT_EQ(LockInvoiceUpdate(4), -1);
    EXPECT_EQ(lockUsers(), std::vector<std::int32_t>{4});
}

} // namespace
} // namespace qb
