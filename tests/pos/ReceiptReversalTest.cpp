/*
 * Reverses receipts row by row and checks what is undone around them in the company database.
 * Tests insert receipt rows, load them through input() and pass them to ReceiptReversal::Reverse,
 * which writes a negative document for each row, sets LinkTrans of the old row to -1, takes
 * amounts back from bookings, invoices, work orders and unallocated funds, and returns one slip
 * per row. The rows are a snapshot, so inserts must come before input(), and later changes in the
 * database do not show in them. The last test fills the printed slip directly.
 */
#include "pos/ReceiptReversal.h"

#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "pos/PosFixture.h"
#include "pos/TillSlips.h"
#include "support/CompanyDatabaseFixture.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class ReceiptReversalTest : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // Default regional settings and a fixed clock keep amounts, dates and timestamps from
        // following the machine and the day of the run.
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        // The parameters must exist before the account can be set; the work order test uses CASH
        // as the customer code of a cash sale.
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setCashSalesAcc(u"CASH"_s);
    }
    // Parameters, report and clock are shared by the whole process, so what is left set here would
    // reach the next test.
    void TearDown() override
    {
        PastelParameters().reset();
        DataReport1().unload();
        clock::unpin();
    }

    // Defaults describe a plain receipt of ACME, type 1, with nothing linked, so a test names the
    // fields up to the last one it needs. The order matters, as the tests fill it by position.
    struct Receipt {
        int id;
        const char* number;
        const char* amount;
        int booking = 0;
        // Stored in LinkTrans, the same column that holds -1 once the receipt is reversed.
        int invoice = 0;
        int workOrder = 0;
        const char* split = "0";
        int entryType = 0;
        int type = 1;
        const char* client = "ACME";
    };
    static void insert(const Receipt& r)
    {
        // Payment on 10 March and creation on 9 March differ, so a test can see which of the two
        // was used.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, DocumentNum, CustCode, Price1, "
                          "BookingNum, LinkTrans, TableNum, SplitReceiptTotal, CBEntryType, PaymentDate, "
                          "CreationTimeStamp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, #3/10/2026#, #3/9/2026#)"_s,
                          {Variant(r.id), Variant(r.type), Variant(QString::fromUtf8(r.number)),
                           Variant(QString::fromUtf8(r.client)), Variant(money(r.amount)), Variant(r.booking),
                           Variant(r.invoice), Variant(r.workOrder), Variant(money(r.split)),
                           Variant(std::int16_t(r.entryType))});
    }
    static ReceiptReversalInput input(const char* number, bool refund = false, bool cash = true,
                                      const char* client = "ACME")
    {
        ReceiptReversalInput in;
        in.CustCode = QString::fromUtf8(client);
        in.Rows = ReceiptReversal::LoadReceiptRows(in.CustCode, QString::fromUtf8(number));
        in.OverpaymentRefund = refund;
        in.Cash = cash;
        in.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
        return in;
    }
    // Text that is no number, an empty one included, reads as 0, so a 0 does not prove that the
    // column holds a value.
    static double number(const QString& sql) { return text(sql).toDouble(); }
};

TEST_F(ReceiptReversalTest, ListsEveryPieceOfTheReceiptInIdOrder)
{
    // Inserted ahead of row 11 to show that the list is sorted by ID. 30.005 is rounded to 30.01,
    // and 20 + 30.01 + 5 gives the total of 55.01.
    insert({12, "REC00050", "30.005"});
    insert({11, "REC00050", "20", 400, 0, 0, "50"});
    insert({13, "REC00050", "5", 0, 0, 0, "0", 0, 14}); // another type, the same number
    insert({14, "REC00050", "99", 0, 0, 0, "0", 0, 1, "OTHER"});
    ExecuteCompanySql(u"UPDATE TransactionHeader SET PaymentDate = NULL, GroupNum = 42 WHERE ID = 12"_s);
    ExecuteCompanySql(u"UPDATE TransactionHeader SET BookingNum = NULL WHERE ID = 13"_s);

    const QList<ReceiptReversalRow> rows = ReceiptReversal::LoadReceiptRows(u"ACME"_s, u"REC00050"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].TransactionID, 11);
    EXPECT_EQ(rows[0].BookingNum, 400);
    EXPECT_EQ(rows[0].SplitReceiptTotal, money("50"));
    EXPECT_EQ(rows[1].TransactionID, 12);
    EXPECT_EQ(rows[1].Amount, money("30.01"));
    EXPECT_EQ(rows[1].PaymentDate.toDate().date(), QDate(2026, 3, 9)); // no payment date: its creation
    EXPECT_EQ(rows[0].PaymentDate.toDate().date(), QDate(2026, 3, 10));
    EXPECT_EQ(rows[2].BookingNum, 0);
    EXPECT_EQ(ReceiptReversal::ReceiptTotal(rows), money("55.01"));

    // The contract refund takes only the rows of its contract.
    EXPECT_EQ(ReceiptReversal::LoadReceiptRows(u"ACME"_s, u"REC00050"_s, 42).size(), 1);
    // 0 is a filter of its own here: it takes rows 11 and 13, which have no contract, whereas
    // leaving the argument out gave three rows.
    EXPECT_EQ(ReceiptReversal::LoadReceiptRows(u"ACME"_s, u"REC00050"_s, 0).size(), 2);
}

TEST_F(ReceiptReversalTest, TheDocumentFollowsTheOptionTenderAndEntryType)
{
    // Three rules cross here. The refund option gives type 18 or 19, by tender, in place of 10; a
    // plain reversal swaps REC for NEC and keeps the digits; and the payment type follows the
    // receipt's entry type, 0 giving 0 and 3 giving 6, whatever the tender.
    const struct {
        const char* receipt;
        bool refund;
        bool cash;
        int entryType;
        int type;
        const char* number;   // nullptr: the next of the refund series
        int paymentType;
    } cases[] = {
        {"REC00123", false, true, 0, 10, "NEC00123", 0},
        {"REC00124", false, false, 0, 10, "NEC00124", 0},  // cheque, yet the receipt's entry type rules
        {"REC00125", false, false, 3, 10, "NEC00125", 6},
        {"REC00126", true, true, 0, 18, nullptr, 0},
        {"REC00127", true, false, 3, 19, nullptr, 6},
    };
    int id = 0;
    for (const auto& c : cases) {
        // IDs go up by 100 to leave room for the documents that Reverse adds between two cases.
        insert({id += 100, c.receipt, "80", 0, 0, 0, "80", c.entryType});
        const QList<ReversalSlip> slips = ReceiptReversal::Reverse(input(c.receipt, c.refund, c.cash));
        ASSERT_EQ(slips.size(), 1);
        const QString doc = slips[0].DocumentNum;
        // Cash and non-cash refunds draw on one series, so the fourth case gets 00001 and the
        // fifth 00002; another order of the cases would swap them.
        if (c.number)
            EXPECT_EQ(doc, QString::fromUtf8(c.number));
        else
            EXPECT_EQ(doc, c.type == 18 ? u"PRN00001"_s : u"PRN00002"_s);
        // The slip of a refund shows the refund's own number; no entry type is "Details not found ".
        EXPECT_EQ(slips[0].ReceiptNumber, c.refund ? doc : QString::fromUtf8(c.receipt));
        EXPECT_EQ(slips[0].PaymentText, u"Details not found "_s);
        const QString where = u" FROM TransactionHeader WHERE DocumentNum = '"_s + doc + u"'"_s;
        EXPECT_EQ(count(u"SELECT TransactionType"_s + where), c.type) << c.receipt;
        EXPECT_EQ(count(u"SELECT PaymentType"_s + where), c.paymentType) << c.receipt;
        EXPECT_EQ(number(u"SELECT Price1"_s + where), -80.0);
        // The amount goes to one tender column; the other may be NULL, which is read as 0.
        EXPECT_EQ(number(u"SELECT IIF(CashAmount IS NULL, 0, CashAmount)"_s + where), c.cash ? -80.0 : 0.0);
        EXPECT_EQ(number(u"SELECT IIF(BankTransferAmount IS NULL, 0, BankTransferAmount)"_s + where),
                  c.cash ? 0.0 : -80.0);
        EXPECT_EQ(number(u"SELECT SplitReceiptTotal"_s + where), -80.0);
        EXPECT_EQ(text(u"SELECT ShiftNumber"_s + where), u"SFT00004"_s);
        EXPECT_EQ(count(u"SELECT LinkTrans FROM TransactionHeader WHERE ID = "_s + QString::number(id)), -1);
    }
}

TEST_F(ReceiptReversalTest, ASplitReceiptIsUndoneRowByRow)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID) "
                      "VALUES (42, 'ACME', 'D', 420, 0), (43, 'ACME', 'R', 430, 0)"_s);
    // Booking 420 is paid up in contract 42 of status D; 430 and 431 share contract 43, which is
    // itself at R. That difference decides how far the reopening spreads.
    insertContractBooking(420, "T1", "ACME", "0", 42, "R");
    insertContractBooking(430, "T2", "ACME", "0", 43, "R");
    insertContractBooking(431, "T3", "ACME", "0", 43, "R");
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 300"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, CustCode, Price1, ReceivedTotal, "
                      "Outstanding) VALUES (300, 14, 'ACME', 500, 500, 0), (301, 14, 'ACME', 90, NULL, NULL)"_s);
    ExecuteCompanySql(u"INSERT INTO UnallocatedReceipts (ClientCode, ReceiptNumber, Amount, TransactionID) VALUES "
                      "('ACME', 'REC00050', 50, 21), ('ACME', 'REC00050', 25, 22), ('ACME', 'REC00049', 10, 9)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds ([Number], Amount) VALUES ('ACME', 100)"_s);
    // 200 + 100 + 30 makes the split total of 330. The first and the last row carry it, and these
    // are the two whose slips print.
    insert({21, "REC00050", "200", 420, 300, 0, "330"});
    insert({22, "REC00050", "100", 430, 301});
    insert({23, "REC00050", "30", 999, 0, 0, "330"}); // its booking is gone

    const QList<ReversalSlip> slips = ReceiptReversal::Reverse(input("REC00050", true));
    ASSERT_EQ(slips.size(), 3);
    EXPECT_EQ((QStringList{slips[0].DocumentNum, slips[1].DocumentNum, slips[2].DocumentNum}),
              (QStringList{u"PRN00001"_s, u"PRN00002"_s, u"PRN00003"_s}));
    EXPECT_EQ((QList<bool>{slips[0].Prints, slips[1].Prints, slips[2].Prints}), (QList<bool>{true, false, true}));
    EXPECT_EQ(slips[0].SplitReceiptTotal, money("330"));

    // Funds released once, with the first row; the emptied rows are gone.
    EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE [Number] = 'ACME'"_s), 25.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnallocatedReceipts"_s), 1);
    // A booking paid up in a contract still out goes back alone; a paid contract goes back whole.
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 420"_s), u"A"_s);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 100.0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"D"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 43"_s), u"A"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 431"_s), u"A"_s);
    // 430 drops by its own row, 300 - 100 = 200. 431 is reopened with the contract but keeps its
    // 300, as no row was booked on it.
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 430"_s), 200.0);
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 431"_s), 300.0);
    // The invoices get their amounts back.
    EXPECT_EQ(number(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = 300"_s), 300.0);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 200.0);
    // Invoice 301 had NULL in both: received reads as 0 and not as -100, while the 100 is added to
    // a due amount taken as 0.
    EXPECT_EQ(number(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = 301"_s), 0.0);
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 301"_s), 100.0);
    // The third row is reversed all the same.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE LinkTrans = -1"_s), 3);
}

TEST_F(ReceiptReversalTest, AWorkOrderOfTheCashSalesAccountIsOutstandingAgain)
{
    // 77 already lists a receipt number and 78 none, which shows both ways a number is added:
    // after a comma, or alone.
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], InvoiceAmount, Payment, PNNum, Status) VALUES "
                      "(77, 100, 100, 'REC00060', 'Invoiced'), (78, 100, 100, '', 'Invoiced')"_s);
    insert({31, "REC00060", "40", 0, 0, 77, "0", 0, 1, "CASH"});
    insert({32, "REC00061", "40", 0, 0, 78});
    ReceiptReversal::Reverse(input("REC00060", false, true, "CASH"));
    // 100 - 40 = 60; with part of the invoice open again, the status of a cash sale is set back as
    // well.
    EXPECT_EQ(number(u"SELECT Payment FROM WorkOrderHeader WHERE [Number] = 77"_s), 60.0);
    EXPECT_EQ(text(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 77"_s), u"Cash - Outstanding"_s);
    EXPECT_EQ(text(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 77"_s), u"REC00060,NEC00060"_s);

    ReceiptReversal::Reverse(input("REC00061"));  // an account customer's: the status stays
    EXPECT_EQ(text(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 78"_s), u"Invoiced"_s);
    EXPECT_EQ(text(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 78"_s), u"NEC00061"_s);
}

TEST_F(ReceiptReversalTest, XeroOverpaymentsStillAllocatedRefuseTheReceipt)
{
    insert({41, "REC00070", "100"});
    insert({42, "REC00071", "10"});
    insert({43, "REC00072", "10"});
    ExecuteCompanySql(u"INSERT INTO XeroOverpayments (XeroOverpaymentKestraID, TransactionHeaderID, AmountReceived) "
                      "VALUES (5, 41, 30)"_s);
    // Overpayment 5 came from receipt 41 and is used up by 41, 42 and 43, 10 each, 30 in all.
    ExecuteCompanySql(u"INSERT INTO XeroOverpaymentAllocations (XeroOverpaymentKestraID, TransactionHeaderID, "
                      "BookingNumber, InvoiceNumber, AmountAllocated) VALUES (5, 41, 0, '', 10), (5, 42, 0, '', 10), "
                      "(5, 43, 0, '', 10)"_s);
    const ReceiptReversalInput in = input("REC00070");
    // Receipt 41 cannot go while others use its overpayment. Its own allocation is no obstacle and
    // is left out of the message.
    EXPECT_EQ(ReceiptReversal::CheckXeroOverpayments(in.Rows), ReceiptReversal::XeroOverpaymentMessage(u"REC00071,REC00072"_s));
    EXPECT_EQ(ReceiptReversal::CheckXeroOverpayments(input("REC00071").Rows), QString());

    // A deleted payment no longer counts.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId) VALUES (41)"_s);
    // The rows are the ones loaded before; the answer changes because the check reads the database
    // anew.
    EXPECT_EQ(ReceiptReversal::CheckXeroOverpayments(in.Rows), QString());
}

TEST_F(ReceiptReversalTest, AFailureOrAnEarlierReversalLeavesEverythingAsItWas)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, CustCode, Price1, ReceivedTotal, "
                      "Outstanding) VALUES (300, 14, 'ACME', 500, 500, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO UnallocatedReceipts (ClientCode, ReceiptNumber, Amount, TransactionID) VALUES "
                      "('ACME', 'REC00080', 50, 51)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds ([Number], Amount) VALUES ('ACME', 100)"_s);
    insert({51, "REC00080", "100", 0, 300});
    insert({52, "REC00080", "100", 0, 300});
    insert({53, "REC00080", "100", 0, 300});
    const auto untouched = [&] {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE LinkTrans = -1"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 10"_s), 0);
        EXPECT_EQ(number(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = 300"_s), 500.0);
        EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds"_s), 100.0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnallocatedReceipts"_s), 1);
    };
    // Loaded once and used for both attempts: on the second its rows are out of date, which is the
    // case to be tested.
    const ReceiptReversalInput in = input("REC00080");
    // Lets rows 51 and 52 be marked and refuses the mark on 53, so untouched() passes only if the
    // whole receipt is undone as one unit.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE OF LinkTrans ON TransactionHeader "
                                       "WHEN NEW.ID = 53 BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    EXPECT_ANY_THROW(ReceiptReversal::Reverse(in));
    untouched();
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    // Another workstation reversed the second row after this one was picked.
    const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), companyDatabasePassword());
    other->execute(u"UPDATE TransactionHeader SET LinkTrans = -1 WHERE ID = 52"_s);
    other->close();
    try {
        // The stored mark has to be looked at here, since the rows in hand were loaded before it
        // was set.
        ReceiptReversal::Reverse(in);
        ADD_FAILURE() << "reversed twice";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), ReceiptReversal::AlreadyReversedMessage(u"REC00080"_s));
    }
    // The one mark is the other workstation's: row 51 was not left reversed on the way to the
    // refusal.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE LinkTrans = -1"_s), 1);
    // Puts the invoice link back, because untouched() expects no -1 at all.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET LinkTrans = 300 WHERE ID = 52"_s);
    untouched();

    // No rows: nothing at all.
    EXPECT_TRUE(ReceiptReversal::Reverse(input("REC09999")).isEmpty());
    untouched();
}

TEST_F(ReceiptReversalTest, TheNegativeReceiptSlip)
{
    const auto label = [](const char* name) { return DataReport1().object(QString::fromUtf8(name)).text; };
    const auto shown = [](const char* name) { return DataReport1().object(QString::fromUtf8(name)).visible; };
    CurrentUser()->setUserName(u"Anna"_s);
    const struct {
        const char* receipt;
        const char* paymentText;
        // An empty payment text is printed as Cash; the other texts here are kept as they are, the
        // trailing space included.
        const char* payment;
        // NEC and up to five characters after the first three: REC0001234 gives NEC00012, and RE
        // has none left, which gives NEC.
        const char* negative;
    } cases[] = {{"PRN00001", "Details not found ", "Details not found ", "NEC00001"},
                 {"REC00012", "", "Cash", "NEC00012"},
                 {"RE", "Bank", "Bank", "NEC"},
                 {"REC0001234", "Bank", "Bank", "NEC00012"}};
    for (const auto& c : cases) {
        FillNegativeReceiptSlip(DataReport1(), {u"ACME"_s, u"Acme Ltd"_s, QString::fromUtf8(c.receipt),
                                                QString::fromUtf8(c.paymentText), u"1500.00"_s,
                                                QDate(2026, 3, 11), u"SFT00004"_s});
        EXPECT_EQ(label("lblItem"), QString::fromUtf8(c.receipt));
        EXPECT_EQ(label("lblPaymentType"), QString::fromUtf8(c.payment));
        EXPECT_EQ(label("lblDocumentNum"), QString::fromUtf8(c.negative)) << c.receipt;
        // Drops the filled report so that a label left over from one case cannot pass for the
        // next.
        DataReport1().unload();
    }
    FillNegativeReceiptSlip(DataReport1(), {u"ACME"_s, u"Acme Ltd"_s, u"REC00012"_s, QString(), u"1500.00"_s,
                                            QDate(2026, 3, 11), u"SFT00004"_s});
    EXPECT_EQ(label("lblTitle"), u"NEGATIVE RECEIPT"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"Acme Ltd"_s);
    EXPECT_EQ(label("lblCustomerH"), u"Cust Code : "_s);
    EXPECT_EQ(label("lblItemH"), u"Receipt: "_s);
    EXPECT_EQ(label("lblPaymentDueH"), u"Receipt Refunded : "_s);
    EXPECT_EQ(label("lblPaymentDue"), u"1500.00"_s);
    EXPECT_EQ(label("lblDocumentNumCaption"), u"Negative Receipt :"_s);
    EXPECT_EQ(label("lblUser"), u"Anna"_s);
    EXPECT_EQ(label("lblShiftNumber"), u"SFT00004"_s);
    EXPECT_FALSE(shown("lblPaymentReceived"));
    EXPECT_FALSE(shown("lblChangeH"));
    EXPECT_FALSE(shown("lblNote"));
    EXPECT_TRUE(shown("lblSignature"));
    EXPECT_TRUE(shown("lblLine"));
}

} // namespace
} // namespace qb::test
