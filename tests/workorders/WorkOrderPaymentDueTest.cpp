// A payment against a work order takes at most what is still due on it as its row stands, also
// when two workstations take the full amount at the same moment.

#include "workorders/WorkOrderPayment.h"

#include "WorkOrderFixture.h"
#include "core/clsParameters.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTransaction.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid amount.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// Builds the payment document without storing it. The invoice number is made as INV plus the work
// order number, the same way seed makes it, so the two meet when the payment is recorded.
std::unique_ptr<clsTransaction> payment(std::int32_t number, const char* amount)
{
    WorkOrderPaymentAnswer answer;
    answer.totalPaid = money(amount);
    answer.PaymentDate = DateTime::fromDate(QDate(2025, 6, 10));
    return BuildWorkOrderPayment(answer, {number, u"CORP"_s, u"INV%1"_s.arg(number), QString(), u"SFT00009"_s, 3});
}

class WorkOrderPaymentDueTest : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        Parameters() = std::make_shared<clsParameters>();
    }
    // An invoiced work order of 115.00 with what was paid on it, and its invoice.
    static void seed(std::int32_t number, const char* paid = "0")
    {
        // The number fills %1 and the paid amount %2. Work order and invoice must start from the
        // same figures: the database works out Outstanding as 115 - %2, so 100 paid leaves 15.
        seedHeader(number, u"CustCode, InvNum, InvoiceAmount, Payment, PNNum, Status"_s,
                   u"'CORP', 'INV%1', 115, %2, '', 'Invoiced'"_s.arg(number).arg(QString::fromLatin1(paid)));
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, InvoiceNum, DocumentNum, Price1, "
                          u"ReceivedTotal, Outstanding) VALUES (0, 'INV%1', 'INV%1', 115, %2, 115 - %2)"_s.arg(number).arg(
                              QString::fromLatin1(paid)));
    }
    // Reads one column of the sales document (type 0) as text. It reads the current row without
    // testing for an empty result, so the invoice must have been seeded.
    static QString invoiceOf(std::int32_t number, const char* column)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + QString::fromLatin1(column) +
                                                             u" FROM TransactionHeader WHERE TransactionType = 0 AND "
                                                             u"InvoiceNum = 'INV%1'"_s.arg(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString value = rs->value(QString::fromLatin1(column)).toString();
        rs->close();
        return value;
    }
};

TEST_F(WorkOrderPaymentDueTest, APaymentAboveWhatIsStillDueIsRefusedAndWritesNothing)
{
    // The due amount is 115 less what was paid: 115.01 against 115.00 fails by a cent, 20 against
    // 15.00 fails after a part payment, and a fully paid order gets a message of its own.
    const struct {
        const char* paid;
        const char* amount;
        const char* says;
    } cases[] = {
        {"0", "115.01", "more than is still due on work order 41 (115.00)"},
        {"100", "20", "more than is still due on work order 41 (15.00)"},
        {"115", "1", "Nothing is still due on work order 41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Each case seeds number 41 again, so the rows of the case before must go first.
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        seed(41, c.paid);
        const auto d = payment(41, c.amount);
        // Caught by hand because the exception's message and figures are checked too.
        try {
            RecordWorkOrderPayment(*d, QString());
            ADD_FAILURE() << "the payment was taken";
        } catch (const PaymentNotDue& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.says))) << e.message().toStdString();
            // The exception carries the amounts of the row as it stands, so a caller can show the
            // current figures without reading again.
            EXPECT_EQ(e.receipts.Payment, money(c.paid));
            EXPECT_EQ(e.receipts.InvoiceAmount, money("115"));
        }
        // A refusal must leave no trace: no payment document, no customer account entry, and the
        // work order and invoice unchanged.
        EXPECT_EQ(count(u"TransactionHeader WHERE TransactionType = 2"_s), 0);
        EXPECT_EQ(count(u"CustomerAccount"_s), 0);
        EXPECT_EQ(storedHeader(41, u"Payment"_s).toCurrency(), money(c.paid));
        EXPECT_EQ(storedHeader(41, u"PNNum"_s).toString(), QString());
        EXPECT_EQ(invoiceOf(41, "ReceivedTotal"), QString::fromLatin1(c.paid));
    }

    // What is due exactly is taken.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Payment = 15"_s);
    // The rows of the last case are still there. With Payment set back to 15, 115 - 15 = 100 is
    // due and is taken in full. The invoice still says nothing is outstanding, so the limit comes
    // from the work order row.
    const auto rest = payment(41, "100");
    EXPECT_EQ(RecordWorkOrderPayment(*rest, QString()).Payment, money("115"));
    EXPECT_EQ(count(u"TransactionHeader WHERE TransactionType = 2"_s), 1);
}

// A helper of the racing test: pays each round's work order in full at one moment with the other.
TEST(WorkOrderPaymentRacer, PaysTheRoundsWorkOrderInFull)
{
    // In an ordinary test run there is no helper index, and the test skips itself.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the racing test";
    // The helper is a process of its own, so it opens its own connection to the parent's database
    // file, found through the environment.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    Parameters() = std::make_shared<clsParameters>();
    const QString barrier = qEnvironmentVariable("QB_TEST_BARRIER");
    const int rounds = qEnvironmentVariableIntValue("QB_TEST_ROUNDS");
    for (int round = 0; round < rounds; ++round) {
        // Built before the meeting point, so that only the recording itself is raced.
        const auto d = payment(50 + round, "115");
        ASSERT_TRUE(test::meetAt(barrier, u"go"_s + QString::number(round), 2));
        try {
            RecordWorkOrderPayment(*d, QString());
            std::printf("paid\n");
        } catch (const PaymentNotDue&) {
            std::printf("refused\n");
        }
        // Output to a pipe is buffered, so the result is pushed out before the helper waits again.
        std::fflush(stdout);
        // Neither helper goes on until both have finished, which keeps the rounds apart. The round
        // number makes every meeting name unique.
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s + QString::number(round), 2));
    }
}

TEST_F(WorkOrderPaymentDueTest, TwoFullPaymentsAtOnceTakeOne)
{
    constexpr int rounds = 10;
    // One unpaid work order for each round, 50 to 59, so no round depends on the one before.
    for (int round = 0; round < rounds; ++round)
        seed(50 + round);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    env.insert(u"QB_TEST_ROUNDS"_s, QString::number(rounds));
    // Starts two copies of the test program, filtered to the racer test.
    test::HelperProcesses racers(2, u"WorkOrderPaymentRacer.*"_s, env);
    int paid = 0, refused = 0;
    for (const QStringList& output : racers.finish())
        for (const QString& text : output) {
            // The test framework writes its own lines to the same output, so only an exact match
            // counts.
            paid += text == u"paid"_s ? 1 : 0;
            refused += text == u"refused"_s ? 1 : 0;
        }
    // Ten rounds with two payers give 10 taken and 10 refused. The totals alone could hide a
    // double payment in one round and none in another, so each work order is checked below.
    EXPECT_EQ(paid, rounds);
    EXPECT_EQ(refused, rounds);
    for (int round = 0; round < rounds; ++round) {
        const std::int32_t number = 50 + round;
        SCOPED_TRACE(number);
        EXPECT_EQ(count(u"TransactionHeader WHERE TransactionType = 2 AND TableNum = "_s + QString::number(number)), 1);
        EXPECT_EQ(storedHeader(number, u"Payment"_s).toCurrency(), money("115"));
        EXPECT_EQ(invoiceOf(number, "Outstanding"), u"0"_s);
    }
}

} // namespace
} // namespace qb
