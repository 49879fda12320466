/*
 * Exercises moving a payment that has already been taken from one booking or contract to another.
 * Two fixtures seed the company tables with plain SQL, one for account payments matched to
 * bookings and one for deposit payments. The tests load a payment the way a caller would, hand it
 * to one of the reallocation functions and read the tables back. They check the returned result
 * together with the payment document, the match or deposit rows and the booking statuses, because
 * a move has to keep all of these in step.
 */
#include "pos/PaymentReallocation.h"

#include "ReceiptRecordsFixture.h"

namespace qb::test {
namespace {

// ACME's receipt 1 of 100 (shift SFT00003, open) matched to its booking 1; ZED's returned
// bookings 2 (invoiced 100) and 3.
class AccountReallocationTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        // There is no WHERE, so this reaches each shift row the base set-up left behind. A shift
        // that a test inserts later keeps the CashupStatus it is given there.
        ExecuteCompanySql(u"UPDATE TransactionShift SET CashupStatus = False"_s);
        booking(1, "100", "29 February 2024", {}, "B");
        document(1, "100", "SFT00003", "#3 March 2024#");
        match(1, 1, "100");
        booking(2, "100", "29 February 2024", {}, "A", "ZED");
        booking(3, "100", "29 February 2024", {}, "A", "ZED");
        // The arrival date is changed on booking 3 alone so that the two targets can be told apart
        // by arrival.
        ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #1 March 2026# WHERE BookingNumber = 3"_s);
    }
    // The ID is set by hand so that tests can name a payment, and the document number is built
    // from it: ID 1 gives REC00001. The header is written for booking 1 and ACME whatever matches
    // follow. The created text goes into the statement as it stands, so it must carry its own #
    // marks.
    static void document(int id, const char* amount, const char* shift, const char* created)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, BookingNum, Price1, "
                          "DocumentNum, ShiftNumber, CustCode, CreationTimeStamp) VALUES (?, 1, 0, 1, ?, ?, ?, 'ACME', "_s +
                              QString::fromUtf8(created) + u")"_s,
                          {Variant(id), Variant(money(amount)), Variant(u"REC0000"_s + QString::number(id)),
                           Variant(QString::fromUtf8(shift))});
    }
    // Matches are separate rows, so one payment can be spread over several bookings by calling
    // this more than once with the same transaction.
    static void match(int booking, int transaction, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (?, ?, ?)"_s,
                          {Variant(booking), Variant(transaction), Variant(money(amount))});
    }
    // The new customer is fixed as ZED, who owns bookings 2 and 3, so a target passed here should
    // be one of those.
    static AccountReallocation move(const AccountPaymentRow& row, int target = 2)
    {
        return ReallocateAccountPayment(row, target, u"ZED"_s);
    }
};

TEST_F(AccountReallocationTest, TheOpenShiftsMatchesAreListedNewestFirstAndTheTargetsByArrival)
{
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashupStatus) VALUES "
                      "('SFT00001', 7, False, True)"_s);
    document(2, "40", "SFT00001", "#4 March 2024#");   // cashed up
    match(1, 2, "40");
    document(3, "70", "SFT00003", "#5 March 2024#");   // matched to two bookings
    match(1, 3, "30");
    match(2, 3, "40");
    document(4, "10", "SFT00003", "#6 March 2024#");   // no match
    QStringList listed;
    // The spaces around the customer code must not stop its payments from being found.
    for (const AccountPaymentRow& r : LoadAccountPayments(u" ACME "_s))
        listed << QString::number(r.TransactionId) + u"/"_s + QString::number(r.ResNum);
    listed.sort();   // matches of one payment come in the database's order
    EXPECT_EQ(listed, (QStringList{u"1/1"_s, u"3/1"_s, u"3/2"_s}));
    // The sort above hides the order, so newest first is checked here: payment 3 dates from 5
    // March and payment 1 from 3 March.
    EXPECT_EQ(LoadAccountPayments(u"ACME"_s).first().TransactionId, 3);
    QStringList targets;
    for (const UnpaidBookingRow& r : LoadUnpaidBookings(u"ZED"_s))
        targets << QString::number(r.BookingNumber);
    // Booking 3 leads because of the arrival date set in SetUp; by booking number it would come
    // second.
    EXPECT_EQ(targets, (QStringList{u"3"_s, u"2"_s}));
    EXPECT_TRUE(LoadUnpaidBookings(u"NOBODY"_s).isEmpty());
}

TEST_F(AccountReallocationTest, ThePaymentMovesAndBothStatusesFollow)
{
    const AccountReallocation out = move(LoadAccountPayments(u"ACME"_s).first());
    EXPECT_EQ(out.Result, ReallocationResult::Done);
    // Booking and customer change on the same document, while the document number stays as it was
    // issued.
    EXPECT_EQ(rows(u"SELECT BookingNum, CustCode, DocumentNum FROM TransactionHeader WHERE ID = 1"_s),
              QStringList{u"2|ZED|REC00001"_s});
    // The query has no WHERE, so a single row also proves that the match was moved and not copied.
    EXPECT_EQ(rows(u"SELECT ResNum FROM BookingReceiptMatch"_s), QStringList{u"2"_s});
    // Booking 1 has lost its 100 and falls back from B to A; booking 2, invoiced 100, is now
    // covered and goes from A to B.
    EXPECT_EQ(status(1), u"A"_s);
    EXPECT_EQ(status(2), u"B"_s);
}

TEST_F(AccountReallocationTest, TheNewBookingIsPaidWhenWhatIsLeftRoundsToNothing)
{
    struct Case {
        const char* price;
        const char* oldStatus;
        const char* newStatus;
        bool told;
        const char* oldAfter;
    };
    // The payment is 100 in each case. A price of 100.004 leaves 0.004, which rounds to nothing,
    // so booking 2 becomes B; 100.01 leaves a whole cent and it stays A; 99 is more than covered
    // and gives B. On the old booking only B drops to A: F and L are kept, and only F is reported
    // to the caller.
    const Case cases[] = {
        {"100.004", "F", "B", true, "F"},
        {"100.01", "L", "A", false, "L"},
        {"99", "B", "B", false, "A"},
    };
    for (const Case& c : cases) {
        // Each pass first puts the payment and its match back on booking 1 and ACME, undoing the
        // move of the pass before. Without this, first() below could not count on finding a row
        // for ACME.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET BookingNum = 1, CustCode = 'ACME'"_s);
        ExecuteCompanySql(u"UPDATE BookingReceiptMatch SET ResNum = 1"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET Status = ? WHERE BookingNumber = 1"_s, {Variant(QString::fromUtf8(c.oldStatus))});
        ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A', ItemPrice = ? WHERE BookingNumber = 2"_s, {Variant(money(c.price))});
        EXPECT_EQ(move(LoadAccountPayments(u"ACME"_s).first()).OldBookingSupplierPaid, c.told) << c.price;
        EXPECT_EQ(status(2), QString::fromUtf8(c.newStatus)) << c.price;
        EXPECT_EQ(status(1), QString::fromUtf8(c.oldAfter)) << c.price;
    }
}

TEST_F(AccountReallocationTest, ASupplierPaymentRefusesAndOnlyTheSelectedMatchMoves)
{
    // The supplier payment is tied to the booking only through the shared SubhireNum, 8 in both
    // tables.
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 8 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount) VALUES (8, 50)"_s);
    EXPECT_TRUE(SupplierPaymentExists(1));
    EXPECT_EQ(move(LoadAccountPayments(u"ACME"_s).first()).Result, ReallocationResult::SupplierPaid);
    // A refusal must leave the payment document as it was.
    EXPECT_EQ(rows(u"SELECT BookingNum, CustCode FROM TransactionHeader"_s), QStringList{u"1|ACME"_s});

    ExecuteCompanySql(u"DELETE FROM SupplierPayments"_s);
    match(3, 1, "25");
    AccountPaymentRow second;
    // The row is picked by its booking because the matches of one payment come back in no fixed
    // order.
    for (const AccountPaymentRow& r : LoadAccountPayments(u"ACME"_s))
        if (r.ResNum == 3)
            second = r;
    move(second, 2);
    // Only the match of 25 has gone to booking 2; the match of 100 on the same payment stays with
    // booking 1.
    EXPECT_EQ(rows(u"SELECT ResNum, Amount FROM BookingReceiptMatch ORDER BY Amount"_s),
              (QStringList{u"2|25"_s, u"1|100"_s}));
    // The row in second was loaded before the move and still names booking 3, so the repeated call
    // finds that its match is no longer there.
    EXPECT_EQ(move(second, 2).Result, ReallocationResult::Changed);   // already moved
}

// Deposit payment 10 of 250 for booking 1 (deposit 300, 250 paid, "D"); booking 2's deposit of 400
// with 100 paid, "P".
class DepositReallocationTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        // The description is needed for the holder text "ACME - Acme" that the tests expect.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACME', 'Acme')"_s);
        booking(1, "500", "29 February 2024", {}, "D");
        booking(2, "500", "29 February 2024", {}, "P");
        // The amount paid is held twice, in Bookings.DepositPaid and in Deposits.AmountPaid, so
        // both are seeded with the same figures.
        ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 250 WHERE BookingNumber = 1"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 100 WHERE BookingNumber = 2"_s);
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid) VALUES (1, 300, 250), (2, 400, 100)"_s);
        payment(10, 1, 0, "250");
    }
    // A payment belongs to a booking or to a contract; the other number is passed as 0.
    static void payment(int id, int booking, int contract, const char* amount, int type = 3)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, BookingNum, ContractNum, "
                          "Price1, Price2, ShiftNumber, CustCode) VALUES (?, ?, 0, ?, ?, ?, 0, 'SFT00003', 'ACME')"_s,
                          {Variant(id), Variant(type), Variant(booking), Variant(contract), Variant(money(amount))});
    }
    // Joining the rows with a comma makes an unexpected second deposit row show up in the
    // comparison.
    static QString paid(int booking)
    {
        return rows(u"SELECT AmountPaid FROM Deposits WHERE ResNum = "_s + QString::number(booking)).join(u',');
    }
};

TEST_F(DepositReallocationTest, TheWholePaymentMovesBetweenTheBookingsDeposits)
{
    const DepositPayment p = LoadDepositPayment(10);
    EXPECT_FALSE(p.Contract);
    EXPECT_EQ(p.Code, 1);
    EXPECT_EQ(p.HolderDescription, u"ACME - Acme"_s);
    ASSERT_TRUE(p.Deposit.has_value());
    EXPECT_EQ(p.Deposit->AmountPaid, money("250"));
    ASSERT_TRUE(LoadDepositTarget(false, 2).has_value());
    EXPECT_EQ(ReallocateDepositPayment(10, 1, 2, Currency()), ReallocationResult::Done);
    EXPECT_EQ(text(u"SELECT BookingNum FROM TransactionHeader WHERE ID = 10"_s), u"2"_s);
    // The whole 250 moves: 250 - 250 leaves 0 on booking 1, and 100 + 250 makes 350 on booking 2.
    EXPECT_EQ(paid(1), u"0"_s);
    EXPECT_EQ(paid(2), u"350"_s);
    // With nothing left, booking 1 goes to P. Booking 2 becomes D with 350 of its 400 paid, so D
    // does not require the full deposit.
    EXPECT_EQ(rows(u"SELECT BookingNumber, Status, DepositPaid FROM Bookings ORDER BY BookingNumber"_s),
              (QStringList{u"1|P|0"_s, u"2|D|350"_s}));
}

TEST_F(DepositReallocationTest, ARefundAsksFirstAndAPaymentRefundedInTotalIsRefused)
{
    EXPECT_FALSE(CheckDepositRefund(1).Ask);
    payment(11, 1, 0, "0", 6);
    EXPECT_FALSE(CheckDepositRefund(1).Ask);   // a refund document without amounts
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Price1 = 50, Price2 = 150 WHERE ID = 11"_s);
    const RefundCheck check = CheckDepositRefund(1);
    EXPECT_TRUE(check.Ask);
    // Amounts of 50 and 150 must be reported as 100 refunded; simply adding them up would give
    // 200.
    EXPECT_EQ(check.Refunded, money("100"));
    EXPECT_EQ(ReallocateDepositPayment(10, 1, 2, check.Refunded), ReallocationResult::Done);
    // The refunded 100 does not reduce what moves: booking 2 still gets the full 250 on top of its
    // 100.
    EXPECT_EQ(paid(2), u"350"_s);

    // A payment of 0 has nothing to move, even with no refund passed in, and its document must
    // stay on booking 2.
    payment(12, 2, 0, "0");
    EXPECT_EQ(ReallocateDepositPayment(12, 2, 1, Currency()), ReallocationResult::RefundedInTotal);
    EXPECT_EQ(text(u"SELECT BookingNum FROM TransactionHeader WHERE ID = 12"_s), u"2"_s);
}

TEST_F(DepositReallocationTest, PartOfTheDepositLeftKeepsTheOldStatusAndAPaidTargetIsNotOffered)
{
    // Of the 260 paid, 250 moves and 10 remains, which is enough for booking 1 to keep D. Booking
    // 2 starts from A, and that status must survive receiving a deposit.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 260 WHERE ResNum = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A' WHERE BookingNumber = 2"_s);
    ReallocateDepositPayment(10, 1, 2, Currency());
    EXPECT_EQ(status(1), u"D"_s);
    EXPECT_EQ(status(2), u"A"_s);
    // With 400 of 400 paid there is no room left on the deposit, so the booking is no target.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 400 WHERE ResNum = 2"_s);
    EXPECT_FALSE(LoadDepositTarget(false, 2).has_value());
}

TEST_F(DepositReallocationTest, AContractDepositPaymentMovesBetweenTheContractDeposits)
{
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode) VALUES (40, 'ACME'), (41, 'ACME')"_s);
    // Contract 41 has two deposits and the first is fully paid, so the target has to be the second
    // one, of 300.
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid) VALUES (40, 500, 200), "
                      "(41, 500, 500), (41, 300, 0)"_s);
    payment(20, 0, 40, "120");
    const DepositPayment p = LoadDepositPayment(20);
    EXPECT_TRUE(p.Contract);
    EXPECT_EQ(p.Code, 40);
    EXPECT_EQ(p.HolderDescription, u"ACME - Acme"_s);
    EXPECT_EQ(LoadDepositTarget(true, 41)->Amount, money("300"));
    EXPECT_EQ(ReallocateContractDeposit(20, 40, 41), ReallocationResult::Done);
    EXPECT_EQ(text(u"SELECT ContractNum FROM TransactionHeader WHERE ID = 20"_s), u"41"_s);
    // The 120 leaves contract 40 with 200 - 120 = 80 and lands on the open deposit of contract 41;
    // the full one keeps its 500.
    EXPECT_EQ(rows(u"SELECT AmountPaid FROM ContractDeposits ORDER BY Id"_s),
              (QStringList{u"80"_s, u"500"_s, u"120"_s}));
    // The payment now sits on contract 41, so a call that still names 40 as its source is turned
    // down.
    EXPECT_EQ(ReallocateContractDeposit(20, 40, 41), ReallocationResult::Changed);
}

} // namespace
} // namespace qb::test
