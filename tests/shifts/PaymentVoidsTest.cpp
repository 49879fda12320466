/*
 * Drives the voiding of payments, and the transaction menu that offers it, against the company
 * database with scripted answers. A void adds a row to TransactionDeletedPayments and takes the
 * amount back from where the payment was booked: a deposit, a contract deposit, a customer's
 * unallocated funds or a booking's receipt total. The tests therefore look at the returned
 * outcome, the reversed amount and the recorded void together. Messages and the reason have to be
 * scripted before the call that raises them. The menu test covers which entries a row offers and
 * which document id they carry.
 */
#include "shifts/PaymentVoids.h"
#include "shifts/TransactionMenu.h"

#include "ShiftWindowFixture.h"

#include "core/AccountingWorkstation.h"
#include "core/modGeneral/StatusTable.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Document types used below: 1 is an account payment, 3 a deposit paid, 4 a deposit raised and 8
// unallocated funds.
class PaymentVoidsTest : public test::ShiftWindowFixture {
protected:
    void TearDown() override
    {
        // The setting is reached through a global accessor and outlives the test object, so it is
        // put back before the base class clears up.
        XeroInterface() = false;
        ShiftWindowFixture::TearDown();
    }
    // A payment document of the shift; booking, contract and customer as given.
    static std::int32_t payment(const char* shift, int type, const char* price, int booking = 0, int contract = 0,
                                const char* customer = "", const char* documentNum = "")
    {
        // The payment type is the second argument of document() here, and the third stays 0.
        // Customer and document number pass through SqlString because they are texts; the two
        // numbers go in bare. The value list must follow the order of the column list.
        return document(QString::fromUtf8(shift), type, 0, price, "0", u", BookingNum, ContractNum, CustCode, DocumentNum"_s,
                        u", "_s + QString::number(booking) + u", "_s + QString::number(contract) + u", "_s +
                            SqlString(QString::fromUtf8(customer)) + u", "_s + SqlString(QString::fromUtf8(documentNum)));
    }
    // Needed ahead of a void that gets as far as asking. An empty text stands for a user who gives
    // no reason, and the void then ends as Cancelled.
    static void reason(const char* text = "wrong till")
    {
        test::prompts().expectInputBox(u"Reason for voiding the current payment."_s).answer(text);
    }
    // The first row's columns joined with '|'.
    static QString row(const QString& sql)
    {
        // Without a row the loop does not run and the result is an empty string. Values are
        // compared in their text form, so an amount of 50 reads "50" and a Boolean "False".
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList cells;
        for (int c = 0; !rs->eof() && c < rs->fieldCount(); ++c)
            cells << rs->field(c).value().toString();
        rs->close();
        return cells.join(u'|');
    }
    // Refused and cancelled voids are proved by this count standing still.
    static QString voids() { return text(u"SELECT COUNT(*) FROM TransactionDeletedPayments"_s); }
};

TEST_F(PaymentVoidsTest, MenuEntriesFollowTheRowType)
{
    const std::int32_t paidVoided = payment("SFT00001", 3, "50");
    // Recorded directly, without the question for a reason, just to have an id that counts as
    // voided.
    PaymentVoids::RecordVoidedPayment(paidVoided, u"SFT00001"_s, u"x"_s, test::money("50"));
    // These funds share shift, customer, document number RC7 and amount with the contract payment
    // below. The RC8 funds have no such partner, which is what separates the menus "+a" and "+u".
    const std::int32_t funds = payment("SFT00001", 8, "120", 0, 0, "C1", "RC7");
    const std::int32_t fundsAlone = payment("SFT00001", 8, "80", 0, 0, "C1", "RC8");
    const std::int32_t contractPayment = payment("SFT00001", 1, "120", 0, 4, "C1", "RC7");
    const QString voided = QString::number(paidVoided);
    // Shown | entries: D details, R receipt, r deposit receipt, A reallocate, c reallocate the
    // account payment, a account void,
    // p deposit void, d raised void, u unallocated void.
    const auto code = [](const TransactionMenuEntries& m) {
        QString s = m.Shown ? u"+"_s : u"-"_s;
        // The letters come out in the order of this list, so a menu with both account entries
        // reads "+Rca", not "+Rac". The first pair names its type; the bare braces after it take
        // the same one.
        for (const auto& [on, c] : {std::pair{m.TransDetails, 'D'}, {m.ReprintReceipt, 'R'}, {m.ReprintDeposit, 'r'},
                                    {m.DepositReallo, 'A'}, {m.AccountReallo, 'c'}, {m.VoidAccPayment, 'a'}, {m.VoidDepositPayment, 'p'},
                                    {m.VoidDepositRaised, 'd'}, {m.VoidUnallocated, 'u'}})
            if (on)
                s += QLatin1Char(c);
        return s;
    };
    // The first cell is the id as text, and some types are tried with a voided id as well: a
    // Payment row then loses c and a, a Deposit Paid row loses p. The business number matters too:
    // Payment gives "+Rca" with 2 but "+R" with 4. The result "-d" shows that an entry's flag can
    // be set while Shown is false, so the flag alone does not mean the entry is offered.
    const struct {
        QString cell0;
        const char* type;
        const char* amount;
        int business;
        const char* menu;
    } cases[] = {
        {u"ID"_s, "Type", "", 2, "-"},
        {QString(), "", "", 2, "-"},
        {u"12"_s, "TRANSACTION VOID", "-50.00", 2, "-"},
        {u"12"_s, "Sales", "10.00", 4, "+DR"},
        {u"12"_s, "Payout", "10.00", 2, "+DR"},
        {u"12"_s, "Payment", "10.00", 2, "+Rca"},
        {voided, "Payment", "50.00", 2, "+R"},
        {u"12"_s, "Payment", "10.00", 4, "+R"},
        {u"12"_s, "Account", "10.00", 32, "+R"},
        {u"12"_s, "Deposit Paid", "50.00", 2048, "+rAp"},
        {voided, "Deposit Paid", "50.00", 2, "+rA"},
        {u"12"_s, "Deposit Paid", "50.00", 4, "-"},
        {u"12"_s, "Deposit Raised", "0.00", 2, "-d"},
        {u"12"_s, "Deposit Raised", "40.00", 2, "+d"},
        {voided, "Deposit Raised", "40.00", 2, "-d"},
        {u"12"_s, "Deposit Raised", "40.00", 4, "-"},
        {u"12"_s, "Contract Invoice", "40.00", 2, "-"},
        {QString::number(fundsAlone), "Unallocated Funds", "80.00", 2, "+u"},
        {QString::number(funds), "Unallocated Funds", "120.00", 2, "+a"},
    };
    for (const auto& c : cases) {
        const auto m = TransactionMenu::ForRow(c.cell0, QString::fromUtf8(c.type), QString::fromUtf8(c.amount),
                                               c.business, u"SFT00001"_s);
        // The type and business number are printed because the loop would not otherwise tell which
        // case failed.
        EXPECT_EQ(code(m), QString::fromUtf8(c.menu)) << c.type << " " << c.business;
    }
    // The accommodation payment's funds are voided through the contract payment saved with them.
    EXPECT_EQ(TransactionMenu::ForRow(QString::number(funds), u"Unallocated Funds"_s, u"120.00"_s, 2, u"SFT00001"_s)
                  .AccPaymentTag,
              contractPayment);
    // Funds with no payment behind them are voided by their own id.
    EXPECT_EQ(TransactionMenu::ForRow(QString::number(fundsAlone), u"Unallocated Funds"_s, u"80.00"_s, 2,
                                      u"SFT00001"_s)
                  .UnallocatedTag,
              fundsAlone);
    // In another shift the funds stand alone.
    EXPECT_EQ(TransactionMenu::PaymentBehindFunds(funds, u"SFT00002"_s), 0);
}

TEST_F(PaymentVoidsTest, BookingDepositPaidTwiceIsVoidedOneByOne)
{
    insertContractBooking(501, "TENT", "C1", "100", 0, "D");
    // Both payments of 50 are already in AmountPaid, so a void may take off just its own share:
    // 100, then 50, then 0.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, AmountPaid) VALUES (501, 100, True, 100)"_s);
    const std::int32_t first = payment("SFT00001", 3, "50", 501);
    const std::int32_t second = payment("SFT00001", 3, "50", 501);
    const QString paidStatus = StatusTable()[2].Code;
    // An empty code would let the status comparison below pass on a booking without a status.
    ASSERT_FALSE(paidStatus.isEmpty());

    // The apostrophe checks that a quote in the reason reaches the table unbroken.
    reason("customer's change of mind");
    EXPECT_EQ(PaymentVoids::VoidDepositPayment(first, u"SFT00009"_s, test::money("50")), PaymentVoidOutcome::Voided);
    EXPECT_EQ(text(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 501"_s), u"50"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 501"_s), paidStatus);
    // The void is recorded under the shift given in the call, SFT00009, not under SFT00001, which
    // took the payment.
    EXPECT_EQ(row(u"SELECT ReasonForVoid, ShiftNum, Amount FROM TransactionDeletedPayments"_s),
              u"customer's change of mind|SFT00009|50"_s);

    reason();
    EXPECT_EQ(PaymentVoids::VoidDepositPayment(second, u"SFT00009"_s, test::money("50")), PaymentVoidOutcome::Voided);
    EXPECT_EQ(text(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 501"_s), u"0"_s);
    // With nothing paid any more the status goes from entry 2 of the table to entry 1. After the
    // first void, with 50 still paid, it had to stay at entry 2.
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 501"_s), StatusTable()[1].Code);
    // DepositPaid is not held at zero: it stands at -100 after the two voids of 50.
    EXPECT_EQ(text(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = 501"_s), u"-100"_s);

    // Voided meanwhile elsewhere: refused, nothing reversed twice.
    reason();
    test::prompts().expectMsgBox(u"Transaction already voided."_s);
    EXPECT_EQ(PaymentVoids::VoidDepositPayment(second, u"SFT00009"_s, test::money("50")),
              PaymentVoidOutcome::AlreadyVoided);
    EXPECT_EQ(text(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 501"_s), u"0"_s);
    EXPECT_EQ(voids(), u"2"_s);

    // No reason: nothing written.
    const std::int32_t third = payment("SFT00001", 3, "10", 501);
    reason("");
    EXPECT_EQ(PaymentVoids::VoidDepositPayment(third, u"SFT00009"_s, test::money("10")), PaymentVoidOutcome::Cancelled);
    EXPECT_EQ(voids(), u"2"_s);
}

TEST_F(PaymentVoidsTest, ContractDepositsAndRaisedDeposits)
{
    // Contract 7 is used twice, and the order matters: voiding the payment brings AmountPaid to 0,
    // which is what lets the raised deposit be voided at the end.
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, Raised, AmountPaid) VALUES (7, 80, True, 80)"_s);
    const std::int32_t paid = payment("SFT00001", 3, "80", 0, 7);
    reason();
    EXPECT_EQ(PaymentVoids::VoidDepositPayment(paid, u"SFT00001"_s, test::money("80")), PaymentVoidOutcome::Voided);
    EXPECT_EQ(text(u"SELECT AmountPaid FROM ContractDeposits WHERE ContractId = 7"_s), u"0"_s);

    // Raised with a payment on it: refused before the reason is asked.
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, Raised, AmountPaid) VALUES (8, 60, True, 20)"_s);
    // 20 of the 60 is paid, and a part payment is enough to block the void. No reason is scripted
    // for this call.
    const std::int32_t raisedPaid = payment("SFT00001", 4, "60", 0, 8);
    test::prompts().expectMsgBox(u"A deposit payment has already been made. Unable to void transaction."_s);
    EXPECT_EQ(PaymentVoids::VoidDepositRaised(raisedPaid, u"SFT00001"_s, test::money("60")),
              PaymentVoidOutcome::Refused);

    const std::int32_t raised = payment("SFT00001", 4, "80", 0, 7);
    reason();
    EXPECT_EQ(PaymentVoids::VoidDepositRaised(raised, u"SFT00001"_s, test::money("80")), PaymentVoidOutcome::Voided);
    // Voiding a raised deposit withdraws the request itself: Amount goes to 0 and Raised back to
    // False.
    EXPECT_EQ(row(u"SELECT Amount, Raised FROM ContractDeposits WHERE ContractId = 7"_s), u"0|False"_s);
    // One row for each of the two completed voids; the refused one left none.
    EXPECT_EQ(voids(), u"2"_s);
}

TEST_F(PaymentVoidsTest, UnallocatedFundsAreReversedUnderTheirOwnShift)
{
    const std::int32_t funds = payment("SFT00003", 8, "120", 0, 0, "C1");
    reason();
    // The call takes just the id, so the shift and the amount in the recorded void, SFT00003 and
    // 120, have to come from the document.
    EXPECT_EQ(PaymentVoids::VoidUnallocatedFunds(funds), PaymentVoidOutcome::Voided);
    // The reversal is a row of its own with the amount negated, linked to the voided document by
    // TransactionID.
    EXPECT_EQ(row(u"SELECT [Number], Amount, TransactionID FROM CustomerUnallocatedFunds"_s),
              u"C1|-120|"_s + QString::number(funds));
    EXPECT_EQ(row(u"SELECT ShiftNum, Amount FROM TransactionDeletedPayments"_s), u"SFT00003|120"_s);

    // A failure part-way leaves no void recorded.
    const std::int32_t more = payment("SFT00003", 8, "30", 0, 0, "C2");
    // Without this table the reversal cannot be written. The void must then be missing too, or the
    // payment would count as voided while its funds still stood. This comes last because the table
    // is gone for the rest of the test.
    ExecuteCompanySql(u"DROP TABLE CustomerUnallocatedFunds"_s);
    reason();
    EXPECT_ANY_THROW(PaymentVoids::VoidUnallocatedFunds(more));
    EXPECT_FALSE(PaymentVoids::IsPaymentDeleted(more));
}

TEST_F(PaymentVoidsTest, AccountPaymentWarnsAndLeavesBookinglessDocumentsAlone)
{
    // No booking is given, so there is no receipt total to reduce, and the void must still go
    // through.
    const std::int32_t id = payment("SFT00001", 1, "75");
    test::prompts().expectMsgBox(u"Please make sure all invoices are unupdated before voiding the transaction."_s);
    reason();
    EXPECT_EQ(PaymentVoids::VoidAccountPayment(id, u"SFT00001"_s, test::money("75")), PaymentVoidOutcome::Voided);
    EXPECT_TRUE(PaymentVoids::IsPaymentDeleted(id));

    insertContractBooking(502, "TENT", "C1", "100", 0, "D");
    // A known starting total: 200 less the voided 75 leaves the 125 expected below.
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 200 WHERE BookingNumber = 502"_s);
    const std::int32_t booked = payment("SFT00001", 1, "75", 502);
    test::prompts().expectMsgBox(u"Please make sure all invoices are unupdated before voiding the transaction."_s);
    reason();
    EXPECT_EQ(PaymentVoids::VoidAccountPayment(booked, u"SFT00001"_s, test::money("75")), PaymentVoidOutcome::Voided);
    EXPECT_EQ(text(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 502"_s), u"125"_s);
}

} // namespace
} // namespace qb
