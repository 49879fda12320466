/*
 * Checks that a cash-up transaction and its Xero task reach the store together or not at all.
 * ImportTransaction() validates the model, checks that the organisation is active, writes the two
 * rows and then starts the Tallyway application; the separate save and start methods let a caller
 * attach several tasks to one transaction. The fixture replaces the application's starter with a
 * counter. The last tests use a second process, killed between the two writes, to show that a
 * half-written import leaves nothing behind.
 */
#include "XeroStoreFixture.h"

#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "ledgerlink/xero/XeroCashupHelper.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"

#include <QProcessEnvironment>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

namespace {

// A model that passes every check, so that a test can spoil just the field it is about. The source
// id 4242 is looked for again in the task.
XeroCashupTransactionModel goodModel()
{
    XeroCashupTransactionModel m;
    m.DebitAccountCode = u"800"_s;
    m.DebitAmount = 125.5;
    m.CreditAccountCode = u"610"_s;
    m.CreditAmount = 125.5;
    m.TransactionLineDescription = u"Deposit BK42"_s;
    m.TransactionType = EnumXeroCashupTransactionType_DepositPaid;
    m.SourceTransactionID = 4242;
    m.contactCode = u"CUST1"_s;
    m.SourceDocumentNumber = u"DEP42"_s;
    m.ShiftNumber = 3;
    return m;
}

// A store that gives no id for the new transaction.
class UnsavedHelper : public lib::XeroCashupHelper {
protected:
    // An id of 0 stands for a transaction that was not saved.
    std::int32_t SaveNewTransaction(const XeroCashupTransactionModel&) override { return 0; }
};

} // namespace

class XeroCashupHelperTest : public XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        // The starter is set through a free function and not on m_helper, so starts by helpers
        // that a test makes itself are counted too. Returning true reports a successful start.
        lib::setTallywayStarter([this](const QString&, const QString&) {
            ++m_starts;
            return true;
        });
        // Gives the helper the store's credentials and the tenant; without them its store calls
        // raise an error.
        m_helper.SetXeroInfo(m_info);
    }

    int m_starts = 0;
    lib::XeroCashupHelper m_helper;
};

TEST(XeroCashupChecks, FirstFailingCheckGivesItsMessage)
{
    struct Case {
        std::function<void(XeroCashupTransactionModel&)> change;
        QString message;
    };
    // Most cases break several fields at once, which fixes the order of the checks: debit account,
    // debit amount, credit account, credit amount, description. The last case passes, since only
    // an amount of exactly 0 and an empty description are refused, not -5 or a single space.
    const std::vector<Case> cases = {
        {[](auto& m) { m.DebitAccountCode.clear(); m.DebitAmount = 0; m.CreditAmount = 0; },
         u"Debit Account Code not set."_s},
        {[](auto& m) { m.DebitAmount = 0; m.CreditAccountCode.clear(); }, u"The Debit Amount cannot be 0."_s},
        {[](auto& m) { m.CreditAccountCode.clear(); m.CreditAmount = 0; }, u"Credit Account Code not set."_s},
        {[](auto& m) { m.CreditAmount = 0; m.TransactionLineDescription.clear(); },
         u"The Credit Amount cannot be 0."_s},
        {[](auto& m) { m.TransactionLineDescription.clear(); }, u"Transaction Line Description not set."_s},
        {[](auto& m) { m.DebitAmount = -5; m.CreditAmount = -5; m.TransactionLineDescription = u" "_s; }, QString()},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, so that changes do not add up.
        XeroCashupTransactionModel m = goodModel();
        c.change(m);
        EXPECT_EQ(lib::XeroCashupHelper::ValidateTransaction(m), c.message);
    }
}

TEST(XeroCashupChecks, TaskTypeOfEachTransactionType)
{
    // Types 1 to 7 map to the task types 14 to 20. The neighbours 0 and 8 have no task and give 0.
    for (std::int32_t type = 1; type <= 7; ++type)
        EXPECT_EQ(lib::XeroCashupHelper::CashupTaskType(type), type + 13) << type;
    EXPECT_EQ(lib::XeroCashupHelper::CashupTaskType(0), 0);
    EXPECT_EQ(lib::XeroCashupHelper::CashupTaskType(8), 0);
    EXPECT_EQ(lib::XeroCashupHelper::CashupTaskType(13), EnumXeroTaskType_ImportCustomerPayout);
    EXPECT_EQ(lib::XeroCashupHelper::CashupTaskType(14), EnumXeroTaskType_ImportSupplierPayout);
}

TEST_F(XeroCashupHelperTest, OrganisationMessages)
{
    // No tenant row exists yet, so the message has no name to show. The same helper then follows
    // each change of the row, so the state is read again at each call.
    EXPECT_EQ(m_helper.CheckOrganisationActive(), u"Xero Organization is inactive."_s);
    addTenant(u"T-1"_s, u"Harbour Hire"_s, false);
    EXPECT_EQ(m_helper.CheckOrganisationActive(), u"Xero Organization (Harbour Hire) is inactive."_s);
    m_store->execute(u"UPDATE Tenants SET active = True"_s);
    EXPECT_EQ(m_helper.CheckOrganisationActive(), QString());
}

TEST_F(XeroCashupHelperTest, ImportSavesTransactionAndTaskThenStarts)
{
    addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
    EXPECT_EQ(m_helper.ImportTransaction(goodModel(), EnumXeroTaskKestraSourceOperationType_KestraCashup), QString());
    EXPECT_EQ(m_starts, 1);

    auto tr = m_store->openRecordset(u"SELECT * FROM CashupTransactions"_s);
    ASSERT_FALSE(tr->eof());
    // Kept to compare with the task's cashupTransactionID, the link between the two rows.
    const std::int32_t id = tr->value(u"cashupTransactionID"_s).toInt32();
    EXPECT_GT(id, 0);
    EXPECT_EQ(tr->value(u"SourceDocumentNumber"_s).toString(), u"DEP42"_s);
    EXPECT_EQ(tr->value(u"ShiftNumber"_s).toInt32(), 3);
    EXPECT_DOUBLE_EQ(tr->value(u"DebitAmount"_s).toDouble(), 125.5);
    tr->close();

    auto task = m_store->openRecordset(u"SELECT * FROM XeroTasks"_s);
    ASSERT_FALSE(task->eof());
    EXPECT_EQ(task->value(u"KestraProductID"_s).toInt32(), 7);
    EXPECT_EQ(task->value(u"KestraDataSetName"_s).toString(), u"Rentals"_s);
    EXPECT_EQ(task->value(u"TenantID"_s).toString(), u"T-1"_s);
    EXPECT_EQ(task->value(u"TaskType"_s).toInt32(), EnumXeroTaskType_ImportDepositPaid);
    EXPECT_EQ(task->value(u"cashupTransactionID"_s).toInt32(), id);
    // The value of the KestraCashup operation type passed above; later tests pass the plain 10.
    EXPECT_EQ(task->value(u"KestraSourceOperationType"_s).toInt32(), 10);
    EXPECT_EQ(task->value(u"KestraSourceOperationID"_s).toInt32(), 4242);
    EXPECT_EQ(task->value(u"KestraSourceContactCode"_s).toString(), u"CUST1"_s);
    // The optional ids were left out of the call, and -1 marks them as not given.
    for (const QString& c : {u"KestraSourceLogID"_s, u"KestraSourceContractID"_s, u"KestraSourceXeroOPID"_s})
        EXPECT_EQ(task->value(c).toInt32(), -1) << c.toStdString();
    task->close();

    lib::xero::XeroTasksTable tasks;
    tasks.Initialize(m_info->XeroDBCredentialsInstance);
    // The new task counts as pending. The source id is part of the match, so 4243 finds nothing
    // although everything else agrees.
    EXPECT_TRUE(tasks.PendingXeroTaskExists(u"Rentals"_s, EnumXeroTaskType_ImportDepositPaid, 10, 4242));
    EXPECT_FALSE(tasks.PendingXeroTaskExists(u"Rentals"_s, EnumXeroTaskType_ImportDepositPaid, 10, 4243));
}

TEST_F(XeroCashupHelperTest, OptionalIdsAndEmptyContactReachTheTask)
{
    addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
    XeroCashupTransactionModel m = goodModel();
    m.contactCode.clear();
    m.TransactionType = EnumXeroCashupTransactionType_UnallocatedFundsReceived;
    // The last three arguments are the log, contract and OP ids, in that order; different numbers
    // would reveal a mix-up.
    EXPECT_EQ(m_helper.ImportTransaction(m, 10, 11, 12, 13), QString());
    auto task = m_store->openRecordset(u"SELECT * FROM XeroTasks"_s);
    EXPECT_EQ(task->value(u"TaskType"_s).toInt32(), EnumXeroTaskType_ImportUnallocatedFundsReceived);
    // An empty contact code must leave the task model's own default in place.
    EXPECT_EQ(task->value(u"KestraSourceContactCode"_s).toString(), XeroTaskModel().KestraSourceContactCode);
    EXPECT_EQ(task->value(u"KestraSourceLogID"_s).toInt32(), 11);
    EXPECT_EQ(task->value(u"KestraSourceContractID"_s).toInt32(), 12);
    EXPECT_EQ(task->value(u"KestraSourceXeroOPID"_s).toInt32(), 13);
}

TEST_F(XeroCashupHelperTest, RefusedTransactionWritesNothing)
{
    XeroCashupTransactionModel m = goodModel();
    EXPECT_EQ(m_helper.ImportTransaction(m, 10), u"Xero Organization is inactive."_s);
    m.CreditAccountCode.clear();
    // The organisation is still inactive here, yet the account message comes back, so the model is
    // checked before the store is asked.
    EXPECT_EQ(m_helper.ImportTransaction(m, 10), u"Credit Account Code not set."_s);
    EXPECT_EQ(count(u"CashupTransactions"_s), 0);
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    EXPECT_EQ(m_starts, 0);
    // ImportTransaction() reports a refusal through its return value and leaves LastError() empty,
    // unlike SaveTransactionOnly().
    EXPECT_EQ(m_helper.LastError(), QString());
}

TEST_F(XeroCashupHelperTest, FailedTaskSaveLeavesNoTransaction)
{
    addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
    // The trigger makes SQLite refuse the task's insert, after the transaction's row has already
    // been written. That row has to be rolled back, and the failure leaves ImportTransaction() as
    // an exception, not as a message.
    m_store->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON XeroTasks BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(m_helper.ImportTransaction(goodModel(), 10), std::exception);
    EXPECT_EQ(count(u"CashupTransactions"_s), 0);
    EXPECT_EQ(m_starts, 0);
}

TEST_F(XeroCashupHelperTest, UnsavedTransactionIsReported)
{
    addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
    UnsavedHelper helper;
    helper.SetXeroInfo(m_info);
    EXPECT_EQ(helper.ImportTransaction(goodModel(), 10), u"The transaction could not be saved."_s);
    // The same failure through the other method: the result is 0 and the text has to be fetched
    // from LastError().
    EXPECT_EQ(helper.SaveTransactionOnly(goodModel()), 0);
    EXPECT_EQ(helper.LastError(), u"The transaction could not be saved."_s);
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    EXPECT_EQ(m_starts, 0);
}

TEST_F(XeroCashupHelperTest, SeveralTasksForOneTransactionStartOnce)
{
    addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
    XeroCashupTransactionModel bad = goodModel();
    bad.DebitAccountCode.clear();
    EXPECT_EQ(m_helper.SaveTransactionOnly(bad), 0);
    EXPECT_EQ(m_helper.LastError(), u"Debit Account Code not set."_s);

    const std::int32_t id = m_helper.SaveTransactionOnly(goodModel());
    EXPECT_GT(id, 0);
    // A successful save clears the message that the refused model left.
    EXPECT_EQ(m_helper.LastError(), QString());
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    // Both tasks carry the same transaction id. Saving them starts nothing, so the application can
    // be started once, after the last one.
    for (std::int32_t type : {EnumXeroTaskType_ImportCustomerPayout, EnumXeroTaskType_ImportSupplierPayout}) {
        XeroTaskModel task;
        task.TaskType = type;
        task.cashupTransactionID = id;
        m_helper.SaveXeroTaskOnly(task);
    }
    EXPECT_EQ(m_starts, 0);
    m_helper.StartTallywayAppOnly();
    EXPECT_EQ(m_starts, 1);
    auto rs = m_store->openRecordset(u"SELECT COUNT(*) AS n FROM XeroTasks WHERE cashupTransactionID = ?"_s,
                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(id)});
    EXPECT_EQ(rs->value(u"n"_s).toInt32(), 2);
}

TEST(XeroCashupContext, StoreCallsWithoutContextRaise)
{
    // SetXeroInfo() is left out on purpose, and no fixture is needed because both calls fail
    // before they reach a store.
    lib::XeroCashupHelper helper;
    EXPECT_THROW(helper.CheckOrganisationActive(), Error);
    XeroTaskModel task;
    EXPECT_THROW(helper.SaveXeroTaskOnly(task), Error);
}

} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {

namespace {

// Stops after the transaction's row was written, before its task, until it is killed.
class StoppingHelper : public lib::XeroCashupHelper {
protected:
    // Lets the real save write the row, then tells the waiting test so at the meeting point named
    // "written", which takes two parties. The 60 seconds of sleep keep the import open between its
    // two writes until the other process kills this one.
    std::int32_t SaveNewTransaction(const XeroCashupTransactionModel& model) override
    {
        const std::int32_t id = lib::XeroCashupHelper::SaveNewTransaction(model);
        EXPECT_TRUE(qb::test::meetAt(qEnvironmentVariable("QB_TEST_FOLDER"), u"written"_s, 2));
        QThread::sleep(60);
        return id;
    }
};

} // namespace

TEST(XeroCashupWriter, WritesTheTransactionAndWaitsToBeKilled)
{
    // In an ordinary run the helper index is negative and the test is skipped; otherwise it would
    // wait for a partner that does not exist.
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the cash-up tests";
    // The information is built by hand because this process has to open the store of the test that
    // started it, whose folder comes through the environment.
    auto credentials = std::make_shared<XeroCacheSettings>();
    credentials->Server = qEnvironmentVariable("QB_TEST_FOLDER");
    credentials->DatabaseName = u"XeroCache"_s;
    credentials->Password = u"pw"_s;
    auto info = std::make_shared<XeroInfo>();
    info->XeroDBCredentialsInstance = credentials;
    info->XeroTenantID = u"T-1"_s;
    StoppingHelper helper;
    helper.SetXeroInfo(info);
    // The result is not checked, as the process is meant to be killed inside this call.
    helper.ImportTransaction(goodModel(), 10);
}

TEST_F(XeroCashupHelperTest, AProcessKilledBetweenTheWritesLeavesNeitherRow)
{
    addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
    QProcessEnvironment env;
    // The one folder serves as the store's location and as the meeting point of the two processes.
    env.insert(u"QB_TEST_FOLDER"_s, m_dir.path());
    {
        qb::test::HelperProcesses writer(1, u"XeroCashupWriter.*"_s, env);
        // Waits until the helper has written its row; killing it earlier would prove nothing about
        // a half-finished import.
        ASSERT_TRUE(qb::test::meetAt(m_dir.path(), u"written"_s, 2));
        // Leaving the scope kills the helper.
    }
    // Counted only after the helper is dead, so its uncommitted row must have been undone.
    EXPECT_EQ(count(u"CashupTransactions"_s), 0);
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    // A new import shows that the dead process left no lock on the store, and the single task
    // counted next is this import's own.
    EXPECT_EQ(m_helper.ImportTransaction(goodModel(), 10), QString()) << "the store takes writes again";
    EXPECT_EQ(count(u"XeroTasks"_s), 1);
}

} // namespace qb::ledgerlink::test
