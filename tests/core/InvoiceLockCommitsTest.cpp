// The invoice-update lock's own commits go unflushed on the file database, and the connection's
// flush setting is as it was once the lock is taken or given back.

#include "core/modGeneral/InvoiceUpdateLock.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

int flushLevel()
{
    const db::RecordsetPtr rs = CompanyConnection()->openNativeRecordset(u"PRAGMA synchronous"_s);
    const int level = rs->field(0).value().toInt32();
    rs->close();
    return level;
}

int lockRows()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const int n = rs->field(0).value().toInt32();
    rs->close();
    return n;
}

class InvoiceLockCommits : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }
};

TEST_F(InvoiceLockCommits, TheConnectionsFlushSettingIsAsItWasAfterTheLockAndItsRelease)
{
    EXPECT_EQ(flushLevel(), 2);   // the file database flushes every commit
    for (int level : {2, 3, 1, 0}) {
        CompanyConnection()->openNativeRecordset(u"PRAGMA synchronous = "_s + QString::number(level))->close();
        EXPECT_EQ(LockInvoiceUpdate(7), -1) << level;
        EXPECT_EQ(flushLevel(), level);
        EXPECT_EQ(lockRows(), 1);
        EXPECT_EQ(LockInvoiceUpdate(8), 7) << level;   // held: another user is told who holds it
        EXPECT_EQ(flushLevel(), level);
        UnlockInvoiceUpdate(7);
        EXPECT_EQ(flushLevel(), level);
        EXPECT_EQ(lockRows(), 0);
    }
}

// Inside a transaction the setting is left alone (it is the connection's, and the writes are the
// transaction's); the lock is taken and given back with it.
TEST_F(InvoiceLockCommits, InsideATransactionTheLockJoinsItAndTheSettingIsUntouched)
{
    {
        db::TransactionGuard guard(*CompanyConnection());
        EXPECT_EQ(LockInvoiceUpdate(7), -1);
        EXPECT_EQ(flushLevel(), 2);
        guard.commit();
    }
    EXPECT_EQ(lockRows(), 1);
    {
        db::TransactionGuard guard(*CompanyConnection());
        UnlockInvoiceUpdate(7);
        EXPECT_EQ(flushLevel(), 2);
    }
    EXPECT_EQ(lockRows(), 1);   // rolled back with its transaction
    UnlockInvoiceUpdate(7);
    EXPECT_EQ(lockRows(), 0);
}

} // namespace
} // namespace qb
