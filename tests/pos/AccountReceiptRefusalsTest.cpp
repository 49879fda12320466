// An account receipt that must not be saved: a negative amount, no open shift, a document that
// another till has been paid meanwhile. Nothing is written and the result says why.

#include "pos/AccountReceipt.h"
#include "pos/ReceiptReversal.h"

#include "PosFixture.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class AccountReceiptRefusalsTest : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 500)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, CustCode, InvoiceNum, "
                          "Price1, ReceivedTotal, Outstanding) VALUES (300, 14, 0, 'ACME', 'INV1', 100, 0, 100), "
                          "(301, 14, 0, 'ACME', 'INV2', 40, 0, 40)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, InvoiceNum) "
                          "VALUES (40, 'ACME', 'A', 400, 40, 'Not Invoiced')"_s);
        for (const auto& [booking, item, price] : {std::tuple{400, "ZGR40", 0}, std::tuple{401, "T1", 30}})
            ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, ReceiptTotal, Status, "
                              "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                              "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                              "PricePerItem, QtyMain) VALUES (?, ?, ?, 0, 'A', 'ACME', 'Acme', #4 March 2026#, "
                              "#08:00:00#, #31 March 2026#, #08:00:00#, #1 March 2026#, True, 0, #1 March 2026#, 40, 0, 1)"_s,
                              {Variant(booking), Variant(QString::fromUtf8(item)), Variant(price)});
        Parameters()->setInvoiceAdjective(u"INV"_s);
    }

    // The rows as the window lists them now: 0 the contract, 1 INV1, 2 INV2.
    static AccountReceiptInput receipt(std::initializer_list<std::pair<int, const char*>> paid, const char* payment)
    {
        OpenDocumentRows list;
        list.Load(u"ACME"_s, false);
        AccountReceiptInput in;
        in.ClientCode = u"ACME"_s;
        in.Rows = list.rows();
        in.Count = list.count();
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        in.PaymentReceived = money(payment);
        Currency allocated;
        for (const auto& [row, amount] : paid) {
            in.Rows[row].AllocatedAmount = in.Rows[row].FromPaymentReceived = money(amount);
            allocated += money(amount);
        }
        in.PaymentRemain = in.PaymentReceived - allocated;
        return in;
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }

    // Nothing of a receipt is stored: no document, the balances and dues as set up.
    static void expectNothingWritten()
    {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (1, 2)"_s), 0);
        EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 500.0);
        EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 100.0);
        EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s), 0.0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustomerUnallocatedFunds"_s), 0);
    }
};

TEST_F(AccountReceiptRefusalsTest, ANegativeAmountIsRefusedWithTheReason)
{
    AccountReceiptInput payment = receipt({}, "-50");
    AccountReceiptInput row = receipt({{1, "-50"}}, "0");
    for (const AccountReceiptInput& in : {payment, row}) {
        const AccountReceiptResult out = AccountReceipt::Save(in);
        EXPECT_TRUE(out.ReceiptNumber.isEmpty());
        EXPECT_TRUE(out.Refusal.contains(u"less than zero (-50.00)"_s)) << out.Refusal.toStdString();
        expectNothingWritten();
    }
}

TEST_F(AccountReceiptRefusalsTest, WithoutAnOpenShiftNothingIsWritten)
{
    // Listed while the shift was open; the shift is closed before Accept, no supervisor shift runs.
    const AccountReceiptInput in = receipt({{0, "10"}, {1, "20"}}, "50");
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    const AccountReceiptResult out = AccountReceipt::Save(in);
    EXPECT_TRUE(out.ReceiptNumber.isEmpty());
    EXPECT_TRUE(out.Refusal.contains(u"no shift has been opened"_s)) << out.Refusal.toStdString();
    expectNothingWritten();

    // A member of a running supervisor shift gets a shift of its own, and the receipt is in it.
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, UserID, Status) VALUES ('SUP00001', 9, False)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (9, 7)"_s);
    const AccountReceiptResult saved = AccountReceipt::Save(in);
    EXPECT_TRUE(saved.Refusal.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00005'"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (1, 2) AND "
                    "(ShiftNumber = '' OR ShiftNumber IS NULL)"_s), 0);
}

TEST_F(AccountReceiptRefusalsTest, ADocumentPaidMeanwhileIsRefusedAndNothingElseOfTheReceiptKept)
{
    struct Case {
        const char* what;
        int row;
        const char* first;     // paid by the other till first
        const char* second;    // then by this one, from the older list
        const char* message;
    };
    const Case cases[] = {
        {"invoice paid in full", 1, "100", "100", "Invoice INV1 now has 0.00 due, less than the 100.00"},
        {"invoice paid in part", 1, "70", "40", "Invoice INV1 now has 30.00 due, less than the 40.00"},
        {"contract paid in full", 0, "30", "30", "Contract 40 now has 0.00 due"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExecuteCompanySql(u"UPDATE TransactionHeader SET Outstanding = 100, ReceivedTotal = 0 WHERE ID = 300"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 0"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader WHERE TransactionType IN (1, 2)"_s);
        const AccountReceiptInput older = receipt({{2, "10"}, {c.row, c.second}}, "200");
        ASSERT_TRUE(AccountReceipt::Save(receipt({{c.row, c.first}}, c.first)).Refusal.isEmpty());
        const int before = count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (1, 2)"_s);
        const double balance = number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s);

        const AccountReceiptResult out = AccountReceipt::Save(older);
        EXPECT_TRUE(out.ReceiptNumber.isEmpty());
        EXPECT_TRUE(out.Refusal.contains(QString::fromUtf8(c.message))) << out.Refusal.toStdString();
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (1, 2)"_s), before);
        EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), balance);
        EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 301"_s), 40.0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustomerUnallocatedFunds WHERE Amount <> 0"_s), 0);
        ExecuteCompanySql(u"UPDATE CustomerAccount SET Balance = 500"_s);
    }
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 100.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s), 30.0);
}

// A helper of the two tills' test: lists ACME's documents, waits for the other tills, then pays
// INV1 in full and prints "saved NUMBER" or "refused".
TEST_F(AccountReceiptRefusalsTest, TillPayingTheInvoice)
{
    if (helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two tills' test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    CurrentUser()->LoadFromId(7);
    const AccountReceiptInput in = receipt({{1, "100"}}, "100");
    ASSERT_TRUE(meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"listed"_s,
                       qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    const AccountReceiptResult out = AccountReceipt::Save(in);
    std::cout << (out.Refusal.isEmpty() ? "saved " + out.ReceiptNumber.toStdString() : std::string("refused"))
              << std::endl;
}

TEST_F(AccountReceiptRefusalsTest, TillsPayingOneInvoiceInFullAtOnceTakeItOnce)
{
    constexpr int tills = 4;
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, scratchFolder());
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(tills));
    HelperProcesses helpers(tills, u"AccountReceiptRefusalsTest.TillPayingTheInvoice"_s, env);
    int saved = 0, refused = 0;
    for (const QStringList& lines : helpers.finish(120000))
        for (const QString& line : lines) {
            saved += line.startsWith(u"saved REC"_s) ? 1 : 0;
            refused += line == u"refused"_s ? 1 : 0;
        }
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(refused, tills - 1);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 0.0);
    EXPECT_EQ(number(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = 300"_s), 100.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 2"_s), 1);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 400.0);
}

TEST_F(AccountReceiptRefusalsTest, AReversedReceiptGivesTheBalanceBack)
{
    // Twenty small receipts on an invoice, a contract and the customer's funds, all reversed.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Price1 = 1000, Outstanding = 1000 WHERE ID = 300"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 1000 WHERE BookingNumber = 401"_s);
    QStringList numbers;
    for (int i = 0; i < 20; ++i) {
        const AccountReceiptResult out =
            AccountReceipt::Save(i % 3 == 2 ? receipt({}, "5") : receipt({{i % 3, "5"}}, "5"));
        ASSERT_TRUE(out.Refusal.isEmpty()) << out.Refusal.toStdString();
        numbers.append(out.ReceiptNumber);
    }
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 400.0);
    // A receipt that spends the funds moves no balance, and its rows go back with the receipts.
    AccountReceiptInput funds = receipt({}, "0");
    funds.Rows[2].AllocatedAmount = funds.Rows[2].FromUnallocatedFunds = money("10");
    ASSERT_TRUE(AccountReceipt::Save(funds).Refusal.isEmpty());
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 400.0);
    for (const QString& n : numbers) {
        ReceiptReversalInput in;
        in.CustCode = u"ACME"_s;
        in.Rows = ReceiptReversal::LoadReceiptRows(in.CustCode, n);
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        ReceiptReversal::Reverse(in);
    }
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 500.0);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 1000.0);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 301"_s), 40.0);
}

} // namespace
} // namespace qb::test
