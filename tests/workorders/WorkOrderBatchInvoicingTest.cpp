/*
 * Runs batch invoicing of workshop work orders against a company database and checks what it
 * leaves in the documents, work orders, customer balance, invoice number and lock table. A test
 * seeds work orders, has m_batch load its list, may then change the ticks or the database, and
 * calls run(), which returns the counts and gathers messages in m_messages. Loading comes before
 * running, because the run works on the loaded rows. One scenario needs a second process: a helper
 * test ends itself inside a work order, and the test after it inspects the database and invoices
 * the rest.
 */
#include "workorders/WorkOrderBatchInvoicing.h"

#include "core/clsPastelParameter.h"
#include "platform/db/SqliteDriver.h"
#include "support/HelperProcesses.h"
#include "workorders/WorkOrderInvoicingFixture.h"

#include <sqlcipher/sqlite3.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

class WorkOrderBatchInvoicingTest : public test::WorkOrderInvoicingFixture {
protected:
    // A "Workshop" work order of branch 3 with its open amounts and one uninvoiced line per
    // amount given (PriceIncl), plus one line of an earlier invoice.
    static void seed(std::int32_t number, const char* type, const char* total, std::initializer_list<const char*> lines,
                     bool multiple = true, const char* customer = "ACME")
    {
        // The open amounts (the total given, tax 15, discount 5) stand beside amounts already
        // invoiced (100, 13 and 2), so a test can tell adding to the invoiced side from
        // overwriting it.
        workOrder(number,
                  u"WOType, CustCode, BranchID, Status, MultipleInvoices, Transferred, TotalAmount, TaxAmount, "
                  u"DiscountAmount, DiscountPerc, InvoiceAmount, InvoiceTax, InvoiceDiscount, LastJobNumber, PNNum"_s,
                  u"'%1', '%2', 3, 'Workshop', %3, True, %4, 15, 5, 10, 100, 13, 2, 2, 'REC1'"_s.arg(
                      QString::fromUtf8(type), QString::fromUtf8(customer), multiple ? u"True"_s : u"False"_s,
                      QString::fromUtf8(total)));
        // An empty InvNum makes the line uninvoiced, and job 2 matches the header's LastJobNumber.
        // The prices need not add up to the header total, which lets a test see which of the two
        // an amount came from.
        for (const char* price : lines)
            ExecuteCompanySql(u"INSERT INTO WorkorderLines (WorkOrderCode, RateCode, QTY, PriceIncl, TaxCode, "
                              u"ServiceCharge, InvNum, JobNumber) VALUES (%1, 'OIL', 1, %2, 1, 0, '', 2)"_s.arg(number).arg(
                                  QString::fromUtf8(price)));
        // This line already bears OLD1 and belongs to job 1. A run that wrongly took it would show
        // up as a changed number in lineNumbers or as a surplus row in TransactionLines.
        ExecuteCompanySql(u"INSERT INTO WorkorderLines (WorkOrderCode, RateCode, QTY, PriceIncl, TaxCode, InvNum, "
                          u"JobNumber) VALUES (%1, 'LAB', 1, 50, 1, 'OLD1', 1)"_s.arg(number));
    }
    BatchInvoiceResult run()
    {
        m_batch.ShiftNumber = u"SFT00003"_s;
        return m_batch.Run([this](const QString& text) { m_messages << text; });
    }
    static QString lineNumbers(std::int32_t number)
    {
        // Sorting by number puts an uninvoiced line first as an empty text: one open line and the
        // old one read "|OLD1", and "INV00100|OLD1" once invoiced.
        return texts(u"SELECT InvNum FROM WorkorderLines WHERE WorkOrderCode = %1 ORDER BY InvNum"_s.arg(number));
    }

    WorkOrderBatchInvoicing m_batch;
    QStringList m_messages;
};

TEST_F(WorkOrderBatchInvoicingTest, CustomerWorkOrdersAfterOneThatGetsNoRow)
{
    seed(40, "External", "0", {});               // nothing open: no row, still position 1
    seed(41, "External", "200", {"100", "110"});
    m_batch.LoadWorkOrderList();
    ASSERT_EQ(m_batch.Rows().size(), 1);
    EXPECT_EQ(m_batch.Rows()[0].position, 2);
    EXPECT_EQ(m_batch.Rows()[0].columns.first(), u"41"_s);
    EXPECT_EQ(m_batch.Rows()[0].columns.last(), u"2"_s);
    EXPECT_TRUE(m_batch.Rows()[0].ticked);

    const BatchInvoiceResult r = run();
    EXPECT_EQ(r.invoiced, 1);
    EXPECT_TRUE(r.failures.isEmpty());
    // Price1 and the account amounts take the header's open total of 200. The discounted lines
    // would give only 90 + 99 = 189.
    EXPECT_EQ(texts(u"SELECT TransactionType, PaymentType, Price1, TaxAmount, AccountAmount, Outstanding, InvoiceNum, "
                    u"TableNum, BarSaleNum, ShiftNumber, MultiStoreCode FROM TransactionHeader"_s),
              u"0,1,200,15,200,200,INV00100,41,2,SFT00003,MAIN"_s);
    EXPECT_TRUE(texts(u"SELECT DocumentNum FROM TransactionHeader"_s).startsWith(u"NAS"_s));
    // The work order's 10 % comes off each line; the earlier invoice's line stays out.
    EXPECT_EQ(texts(u"SELECT InclAmount, TaxCode, MultiStoreCode FROM TransactionLines ORDER BY ID"_s),
              u"90,1,MAIN|99,1,MAIN"_s);
    EXPECT_EQ(lineNumbers(41), u"INV00100|INV00100|OLD1"_s);
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount"_s), u"200"_s);
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00101"_s);
    const clsWorkOrder w = stored(41);
    // The open amounts move to the invoiced side: 100 + 200 = 300, tax 13 + 15 = 28, discount 2 +
    // 5 = 7, and the open total drops to zero. Seeded with MultipleInvoices on, the work order
    // stays in Workshop and gets no InvNum of its own.
    EXPECT_EQ(w.InvoiceAmount(), money("300"));
    EXPECT_EQ(w.InvoiceTax(), money("28"));
    EXPECT_EQ(w.InvoiceDiscount(), money("7"));
    EXPECT_EQ(w.TotalAmount(), Currency());
    EXPECT_EQ(w.Status(), u"Workshop"_s);
    EXPECT_EQ(w.InvNum(), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
}

TEST_F(WorkOrderBatchInvoicingTest, SelectNoneInvoicesNothing)
{
    seed(41, "External", "200", {"100"});
    m_batch.LoadWorkOrderList();
    // The row stays in the list without its tick, and the run must leave its 200 open.
    m_batch.TickAll(false);
    const BatchInvoiceResult r = run();
    EXPECT_EQ(r.invoiced, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(stored(41).TotalAmount(), money("200"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
}

TEST_F(WorkOrderBatchInvoicingTest, InternalWorkOrderOfTheMainStoreOrASingleStoreGetsNoDocument)
{
    // Either condition is enough on its own: store 001 while multi-store is on, or another code
    // such as WS3 while it is off. WS3 with multi-store on is the opposite case, covered by the
    // next test.
    const struct {
        bool multiStore;
        const char* store;
    } cases[] = {{true, "001"}, {false, "WS3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        // Both passes seed number 42, so the first pass's rows have to go before the second
        // inserts its own.
        for (const char* table : {"WorkOrderHeader", "WorkorderLines"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromUtf8(table));
        ExecuteCompanySql(u"UPDATE Branch SET MultiStoreCode2 = '%1'"_s.arg(QString::fromUtf8(c.store)));
        PastelParameters()->setMultiStore(c.multiStore);
        seed(42, "Internal", "200", {"100"});
        m_batch.LoadWorkOrderList();
        ASSERT_EQ(run().invoiced, 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
        // With no document there is no invoice number for the line, so it is marked with the work
        // order's reference instead. The amounts still move over, 100 + 200 = 300.
        EXPECT_EQ(lineNumbers(42), u"OLD1|WO000042"_s);
        EXPECT_EQ(stored(42).InvoiceAmount(), money("300"));
        EXPECT_EQ(stored(42).PNNum(), u"REC1"_s);
    }
    // The reference pads to six digits, 42 giving WO000042, but does not cut a longer number.
    EXPECT_EQ(WorkOrderBatchInvoicing::WorkOrderReference(1234567), u"WO1234567"_s);
}

TEST_F(WorkOrderBatchInvoicingTest, InternalWorkOrderOfAnotherStoreIsSettledAtOnce)
{
    PastelParameters()->setMultiStore(true);
    ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 40)"_s);
    seed(42, "Internal", "200", {"100"});
    m_batch.LoadWorkOrderList();
    ASSERT_EQ(run().invoiced, 1);
    // Two documents of 200 share INV00100: type 21 and the payment of type 22. Neither carries an
    // account or outstanding amount, which is why the customer's balance stays at 40. The
    // payment's document number is the work order reference, which also replaces REC1 in PNNum.
    const QString documents = texts(u"SELECT TransactionType, PaymentType, Price1, AccountAmount, Outstanding, "
                                    u"InvoiceNum, MultiStoreCode, DocumentNum FROM TransactionHeader ORDER BY ID"_s);
    const QStringList both = documents.split(u'|');
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both[0].startsWith(u"21,7,200,0,0,INV00100,WS3,SDN"_s)) << both[0].toStdString();
    EXPECT_EQ(both[1], u"22,7,200,0,0,INV00100,WS3,WO000042"_s);
    EXPECT_EQ(texts(u"SELECT TaxCode, MultiStoreCode FROM TransactionLines"_s), u"0,WS3"_s);
    EXPECT_EQ(lineNumbers(42), u"INV00100|OLD1"_s);
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount"_s), u"40"_s);
    EXPECT_EQ(stored(42).PNNum(), u"WO000042"_s);
}

TEST_F(WorkOrderBatchInvoicingTest, WorkOrderInvoicedElsewhereAfterLoadingIsPassedOver)
{
    seed(41, "External", "200", {"100"});
    m_batch.LoadWorkOrderList();
    // Another workstation's invoice of the same work order.
    const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
    // The loaded row still shows 200 open when this write lands. The run has to read the work
    // order afresh; going by the row it would bill the 200 again and raise InvoiceAmount past 300.
    other->execute(u"UPDATE WorkOrderHeader SET TotalAmount = 0, InvoiceAmount = 300 WHERE [Number] = 41"_s);
    other->close();
    const BatchInvoiceResult r = run();
    EXPECT_EQ(r.invoiced, 0);
    EXPECT_EQ(r.passedOver, 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(stored(41).InvoiceAmount(), money("300"));
}

TEST_F(WorkOrderBatchInvoicingTest, FailingWorkOrderIsRolledBackAndTheRunGoesOn)
{
    seed(41, "External", "200", {"100"});
    seed(42, "External", "300", {"100"});
    seed(43, "External", "400", {"100"});
    // The abort strikes when the lines of 42 are marked, after its invoice and balance were
    // written, so only a rollback can remove those. SQLite ignores case in table names, so this is
    // the table seeded as WorkorderLines.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse_42 BEFORE UPDATE ON WorkOrderLines WHEN "
                                       u"OLD.WorkOrderCode = 42 BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    m_batch.LoadWorkOrderList();
    const BatchInvoiceResult r = run();
    EXPECT_EQ(r.invoiced, 2);
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_TRUE(r.failures[0].startsWith(u"Work order 42: "_s)) << r.failures[0].toStdString();
    EXPECT_TRUE(r.FailureMessage().contains(u"Work order 42"_s));
    // The number taken for 42 is given back: 43 gets INV00101 and INV00102 is next, without a gap.
    // The balance is 200 + 400 = 600.
    EXPECT_EQ(texts(u"SELECT TableNum, InvoiceNum FROM TransactionHeader ORDER BY ID"_s), u"41,INV00100|43,INV00101"_s);
    EXPECT_EQ(stored(42).TotalAmount(), money("300"));
    EXPECT_EQ(lineNumbers(42), u"|OLD1"_s);
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount"_s), u"600"_s);
    EXPECT_EQ(texts(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00102"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

TEST_F(WorkOrderBatchInvoicingTest, LockOfAnotherUser)
{
    seed(41, "External", "200", {"100"});
    // The lock belongs to user 9, so the run must write no document and must also leave this row
    // in place, since it did not take the lock itself.
    ExecuteCompanySql(u"INSERT INTO InvoiceUpdateLocked (UserId, InvoiceLocked, TimeLog) VALUES (9, True, #2024-05-20 08:59:30#)"_s);
    m_batch.LoadWorkOrderList();
    const BatchInvoiceResult r = run();
    EXPECT_TRUE(r.lockRefused);
    EXPECT_EQ(r.lockMessage, u"Process Locked by User Bob. Click Accept To Retry."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(texts(u"SELECT UserId FROM InvoiceUpdateLocked"_s), u"9"_s);
}

TEST_F(WorkOrderBatchInvoicingTest, CashierShiftOfTheInternalPayment)
{
    PastelParameters()->setMultiStore(true);
    ExecuteCompanySql(u"UPDATE Branch SET IsCashierBranch = True"_s);
    // User 11 is the branch's cashier, but the test opens no shift for them. The search reports
    // that once and the work order is invoiced all the same.
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier) VALUES (11, 'Till', 3, True)"_s);
    seed(42, "Internal", "200", {"100"});
    m_batch.LoadWorkOrderList();
    ASSERT_EQ(run().invoiced, 1);
    EXPECT_EQ(m_messages, QStringList{u"Cashier Shift not open"_s});
    // With none open the payment bears the signed-in user's own shift.
    EXPECT_EQ(texts(u"SELECT ShiftNumber FROM TransactionHeader WHERE TransactionType = 22"_s),
              CurrentUser()->ShiftNumber());
}


// SQL function that ends the process on the spot. _Exit runs no destructors or exit handlers, so
// nothing gets the chance to commit, roll back or release the lock.
void endProcess(sqlite3_context*, int, sqlite3_value**) { std::_Exit(0); }

// In a process of its own: the run over work orders 41 to 43 ends the process in the middle of
// work order 42, its invoice and balance written, its lines not yet marked.
TEST(KilledBatchRun, EndsInTheMiddleOfAWorkOrder)
{
    // An ordinary run of the test program has no helper index and skips this test, which would
    // otherwise end the whole program.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the interrupted run's test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    sqlite3* handle = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    sqlite3_create_function(handle, "end_process", 0, SQLITE_UTF8, nullptr, endProcess, nullptr, nullptr);
    // The function is known to this connection only, so the trigger is a TEMP one that vanishes
    // with it. A trigger stored in the database would outlive the process and break the later run
    // over 42, whose connection has no end_process.
    CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER end_in_42 BEFORE UPDATE ON main.WorkOrderLines WHEN "
                                       u"OLD.WorkOrderCode = 42 BEGIN SELECT end_process(); END"_s);
    clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(9, 0)));
    // There is no fixture here, so the globals the run relies on are set up by hand. User 7 is the
    // one whose lock the parent test finds afterwards.
    Parameters() = std::make_shared<clsParameters>();
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CurrentUser()->setMultiStoreCode(u"MAIN"_s);
    PastelParameters() = std::make_unique<clsPastelParameter>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    WorkOrderBatchInvoicing batch;
    batch.LoadWorkOrderList();
    batch.ShiftNumber = u"SFT00003"_s;
    batch.Run(nullptr);
    // Reached only if the trigger did not end the process during the run.
    ADD_FAILURE() << "the run went on";
}

TEST_F(WorkOrderBatchInvoicingTest, RunEndedMidWayLeavesEachWorkOrderWholeAndTheNextRunInvoicesTheRest)
{
    seed(41, "External", "200", {"100"});
    seed(42, "External", "300", {"100"});
    seed(43, "External", "400", {"100"});
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    test::HelperProcesses killed(1, u"KilledBatchRun.*"_s, env);
    killed.finish();

    // Work order 42 had its invoice and balance written when the process ended, yet nothing of it
    // remains: the balance is 200, not 500, and INV00101 is still free.
    EXPECT_EQ(texts(u"SELECT TableNum, InvoiceNum FROM TransactionHeader"_s), u"41,INV00100"_s);
    EXPECT_EQ(stored(41).TotalAmount(), Currency());
    EXPECT_EQ(stored(42).TotalAmount(), money("300"));
    EXPECT_EQ(lineNumbers(42), u"|OLD1"_s);
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount"_s), u"200"_s);
    EXPECT_EQ(texts(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV00101"_s);
    // The ended run's lock is left behind; once it is old the next run takes it.
    EXPECT_EQ(texts(u"SELECT UserId FROM InvoiceUpdateLocked"_s), u"7"_s);
    clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(9, 5)));
    // The helper moved the next invoice number on in the database, while this process still holds
    // the parameters it read earlier.
    Parameters()->Refresh();
    m_batch.LoadWorkOrderList();
    const BatchInvoiceResult r = run();
    EXPECT_FALSE(r.lockRefused);
    // Only 42 and 43 are left to invoice, which brings the balance to 200 + 300 + 400 = 900.
    EXPECT_EQ(r.invoiced, 2);
    EXPECT_EQ(texts(u"SELECT TableNum, InvoiceNum FROM TransactionHeader ORDER BY ID"_s),
              u"41,INV00100|42,INV00101|43,INV00102"_s);
    EXPECT_EQ(texts(u"SELECT Balance FROM CustomerAccount"_s), u"900"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
}

} // namespace
} // namespace qb
