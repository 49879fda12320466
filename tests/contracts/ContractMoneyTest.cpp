// The contract's deposit stages, its payouts and its totals rebuilt from the documents.
#include "contracts/ContractDepositStages.h"
#include "contracts/ContractPayouts.h"
#include "contracts/ContractTotals.h"
#include "contracts/InvoiceLines.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime day(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }

// Turns each journal line into one string so that a whole journal can be compared at once. Nothing
// is put between side and description, so the dash and the blanks in the expected texts come from
// the fields themselves.
QStringList texts(const std::vector<DepositJournalLine>& lines)
{
    QStringList out;
    for (const DepositJournalLine& l : lines)
        out << l.side + l.description + u" "_s + l.amount;
    return out;
}

// A deposit of 500.00 that has been raised but neither paid, applied nor refunded. The tests below
// copy it and change the facts that matter to them, so a change here shifts the starting point of
// them all.
ContractDepositFacts raisedFacts()
{
    ContractDepositFacts f;
    f.raised = true;
    f.amount = cur(500);
    f.dateRaised = day(1);
    f.dateCompleted = day(3);
    f.hasContainerLine = true;
    f.shiftNumber = u"SFT00001"_s;
    f.status = u"D"_s;
    f.clientCode = u"C1"_s;
    f.controlAcc = u"8400"_s;
    f.dueAcc = u"8450"_s;
    return f;
}

TEST(ContractDepositStagesTest, StagesFollowTheStoredDeposit)
{
    {   // Not raised: the raise panel is offered with a shift on a contract not returned.
        ContractDepositFacts f;
        f.shiftNumber = u"SFT00001"_s;
        // A missing container line doesn't stop a deposit from being raised; it matters once the
        // deposit is marked as raised, as the third block shows.
        f.hasContainerLine = false;
        EXPECT_TRUE(ContractDepositStages(f).raiseButtonShown);
        f.status = u"A"_s;
        EXPECT_FALSE(ContractDepositStages(f).raiseFrameShown);
        // The status goes back to D so that the cleared shift is the one reason left for hiding
        // the frame.
        f.status = u"D"_s;
        f.shiftNumber.clear();
        EXPECT_FALSE(ContractDepositStages(f).raiseFrameShown);
    }
    {   // Raised, nothing paid: "Pay Deposit", no refund panel.
        const ContractDepositView v = ContractDepositStages(raisedFacts());
        EXPECT_TRUE(v.raisedReached && v.payDepositShown && v.dueDateShown);
        EXPECT_FALSE(v.raiseButtonShown || v.paidReached || v.refundPanelShown || v.applyShown);
    }
    {   // Raised but the contract has no container line: only the reset stands.
        ContractDepositFacts f = raisedFacts();
        f.hasContainerLine = false;
        const ContractDepositView v = ContractDepositStages(f);
        EXPECT_FALSE(v.raisedReached || v.payDepositShown || v.raiseFrameShown);
    }
    {   // Paid: the refund offers the whole payment.
        ContractDepositFacts f = raisedFacts();
        // The paid amount is held twice, on the booking line and on the deposit itself, so both
        // are set to describe a consistent payment.
        f.lineDepositPaid = f.amountPaid = cur(200);
        const ContractDepositView v = ContractDepositStages(f);
        EXPECT_TRUE(v.paidReached && v.refundPanelShown && v.refundButtonShown);
        EXPECT_EQ(v.paidText, u"200.00"_s);
        EXPECT_EQ(v.refundText, u"200.00"_s);
        EXPECT_EQ(v.forfeitText, u"0.00"_s);
        EXPECT_FALSE(v.applyShown);   // not invoiced
    }
    {   // Applied with 500 paid, 100 refunded and 50 forfeited: the journal moves the 350 left.
        ContractDepositFacts f = raisedFacts();
        f.applied = true;
        // 500.00 paid less 100.00 refunded and 50.00 forfeited leaves 350.00, which both journal
        // lines carry so that the journal balances.
        f.lineDepositPaid = f.amountPaid = cur(500);
        f.lineRefundTotal = cur(100);
        f.lineForfeitTotal = cur(50);
        f.invoiced = true;
        const ContractDepositView v = ContractDepositStages(f);
        EXPECT_TRUE(v.appliedReached && v.entryLocked);
        EXPECT_FALSE(v.payDepositShown || v.applyShown || v.refundButtonShown || v.refundPanelShown);
        EXPECT_EQ(texts(v.applyJournal), (QStringList{u"Dt - 8400 (Deposits Control Account) 350.00"_s,
                                                      u"Cr - C1 (Customer Account) 350.00"_s}));
        EXPECT_TRUE(v.refundJournal.empty());
    }
    {   // Applied and all refunded: both stages, no applied journal, the refund shown.
        ContractDepositFacts f = raisedFacts();
        f.applied = f.refunded = true;
        // 500.00 paid less 500.00 refunded leaves zero, so there is nothing for the apply journal
        // to move and it is empty. The refund journal then shows the full 500.00.
        f.lineDepositPaid = f.amountPaid = cur(500);
        f.lineRefundTotal = cur(500);
        const ContractDepositView v = ContractDepositStages(f);
        EXPECT_TRUE(v.appliedReached && v.refundReached && v.refundPanelShown && v.entryLocked);
        EXPECT_FALSE(v.refundButtonShown);
        EXPECT_TRUE(v.applyJournal.empty());
        EXPECT_EQ(v.refundText, u"500.00"_s);
        // The control account is worded "Deposit" here and "Deposits" in the apply journal. The
        // texts are compared exactly, so the two wordings can't be merged without changing these
        // expectations.
        EXPECT_EQ(texts(v.refundJournal), (QStringList{u"Dt - 8400 (Deposit Control Account) 500.00"_s,
                                                       u"Cr - 8450 (Daily Takings Control Account) 500.00"_s}));
    }
}

TEST(ContractDepositStagesTest, ApplyIsForACashierInACashierBranch)
{
    ContractDepositFacts f = raisedFacts();
    f.amountPaid = cur(60);
    // Apply needs an invoiced contract, and in a cashier branch the user has to be a cashier too.
    // The steps below change one fact at a time, and because f keeps its earlier changes their
    // order matters.
    f.invoiced = true;
    EXPECT_TRUE(ContractDepositApplyAllowed(f));
    f.cashierBranch = true;
    EXPECT_FALSE(ContractDepositApplyAllowed(f));
    EXPECT_FALSE(ContractDepositStages(f).applyShown);
    f.userIsCashier = true;
    EXPECT_TRUE(ContractDepositApplyAllowed(f));
    // The user is still a cashier here, so the missing invoice alone withdraws the permission.
    f.invoiced = false;
    EXPECT_FALSE(ContractDepositApplyAllowed(f));
}

TEST(ContractDepositStagesTest, RefundJournals)
{
    // The debit is the refund and the forfeit together, for example 150.00 + 50.00 = 200.00, and
    // the credits split it again. A part that is zero gets no line: a forfeit of 200.00 without a
    // refund has no credit to 8450. The last flag changes the wording of the 8450 line, not its
    // amount.
    struct Case {
        double refund, forfeit;
        bool xero;
        QStringList lines;
    } cases[] = {
        {250, 0, false, {u"Dt - 8400 (Deposit Control Account) 250.00"_s, u"Cr - 8450 (Daily Takings Control Account) 250.00"_s}},
        {250, 0, true, {u"Dt - 8400 (Deposit Control Account) 250.00"_s, u"Cr - 8450 (Deposit Refund Due Account) 250.00"_s}},
        {150, 50, false, {u"Dt - 8400 (Deposit Control Account) 200.00"_s, u"Cr - 8450 (Daily Takings Control Account) 150.00"_s,
                          u"Cr - C1 (Customer Account) 50.00"_s}},
        {0, 200, false, {u"Dt - 8400 (Deposit Control Account) 200.00"_s, u"Cr - C1 (Customer Account) 200.00"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(ContractRefundJournal(cur(c.refund), cur(c.forfeit), u"8400"_s, u"8450"_s, u"C1"_s, c.xero)),
                  c.lines)
            << c.refund << " " << c.forfeit << " " << c.xero;
}

TEST(ContractDepositStagesTest, RefundShiftAndAmountBox)
{
    // The user's own shift is used unless the branch is a cashier branch and the user is no
    // cashier; then the open cashier shift takes its place. An empty text means none is open, and
    // the text "Cashiers" stands for several, so it must be refused and not stored as a shift
    // number.
    struct Case {
        bool cashierBranch, cashier;
        QString open, shift, refusal;
    } cases[] = {
        {false, false, u""_s, u"OWN"_s, u""_s},
        {true, true, u""_s, u"OWN"_s, u""_s},
        {true, false, u"SFT00009"_s, u"SFT00009"_s, u""_s},
        {true, false, u""_s, u""_s, u"Cashier Shift not open"_s},
        {true, false, u"Cashiers"_s, u""_s, u"Multiple Cashier Shifts open"_s},
    };
    for (const Case& c : cases) {
        // A choice carries either a shift or a refusal; in the table above one of the two is empty
        // in each row.
        const RefundShiftChoice r = ChooseRefundShift(c.cashierBranch, c.cashier, u"OWN"_s, c.open);
        EXPECT_EQ(r.shift, c.shift);
        EXPECT_EQ(r.refusal, c.refusal);
    }
    // The result is the text to put in the box, and empty means that the entry can stay. With the
    // flag off, anything but zero is set back to "0.00", including text that is no number.
    EXPECT_EQ(ContractDepositAmountCorrection(false, u"150"_s), u"0.00"_s);
    EXPECT_EQ(ContractDepositAmountCorrection(false, u"abc"_s), u"0.00"_s);
    EXPECT_EQ(ContractDepositAmountCorrection(false, u"0"_s), QString());
    EXPECT_EQ(ContractDepositAmountCorrection(true, u"150"_s), QString());
    // 100 raised, 80 paid, 10 forfeited, 20 refunded: 50 left paid.
    EXPECT_EQ(DepositAmountRefusal(cur(49.99), cur(80), cur(10), cur(20)),
              u"Deposit amount cannot be less than paid amount."_s);
    // The limit itself is accepted: 80 - 10 - 20 = 50, so 50.00 passes while 49.99 is one cent
    // short.
    EXPECT_EQ(DepositAmountRefusal(cur(50), cur(80), cur(10), cur(20)), QString());
}

TEST(ContractPayoutsTest, TenderAndDocumentFields)
{
    // Cash-book payments off, or no tender dialog: all cash.
    const TenderDialog never = [](std::int16_t, std::int32_t, const QString&) -> std::optional<TenderDialogResult> {
        // Reaching the dialog fails the test at once; the empty result is there to satisfy the
        // return type.
        ADD_FAILURE() << "no dialog expected";
        return std::nullopt;
    };
    // The looked-up "1~3" is ignored when the first argument is off: the entry type falls to 0 and
    // the amount goes out in cash.
    const PayoutTender off = ChoosePayoutTender(false, u"1~3"_s, cur(-50), never, false);
    EXPECT_EQ(off.entryType, 0);
    EXPECT_TRUE(off.amountInCash);
    // A default-constructed TenderDialog stands for having no dialog at all, so the code has to
    // test for it before calling it.
    EXPECT_TRUE(ChoosePayoutTender(true, u"1~3"_s, cur(-50), TenderDialog(), false).amountInCash);

    // A cancelled dialog: cash, a deposit refund keeping the looked-up tender.
    QString shownTotal;
    // The looked-up "1~2" is split at the tilde and offered to the dialog as entry type 1 and
    // tender 2. The total arrives as signed text, which is captured here and checked after the
    // call.
    const TenderDialog cancelled = [&](std::int16_t entry, std::int32_t tender, const QString& total) {
        EXPECT_EQ(entry, 1);
        EXPECT_EQ(tender, 2);
        shownTotal = total;
        TenderDialogResult r;
        r.cancelled = true;
        return std::optional<TenderDialogResult>(r);
    };
    // After the cancel the tender 2 survives as payment type, because the last argument marks a
    // deposit refund, while the entry type 1 is dropped to 0.
    const PayoutTender c = ChoosePayoutTender(true, u"1~2"_s, cur(-50), cancelled, true);
    EXPECT_EQ(shownTotal, u"-50.00"_s);
    EXPECT_TRUE(c.amountInCash);
    EXPECT_EQ(c.paymentType, 2);
    EXPECT_EQ(c.entryType, 0);

    // A bank transfer through the cash book.
    const TenderDialog bank = [](std::int16_t, std::int32_t, const QString&) {
        TenderDialogResult r;
        r.entryType = 1;
        r.tender = 3;
        r.bankAccountNumber = u"123"_s;
        r.description = u"FNB"_s;
        return std::optional<TenderDialogResult>(r);
    };
    // Tender 3 from the dialog becomes payment type 6, so the two numberings must not be mixed up.
    // The dialog's answer replaces the looked-up "0~0".
    const PayoutTender b = ChoosePayoutTender(true, u"0~0"_s, cur(-50), bank, true);
    EXPECT_EQ(b.paymentType, 6);
    clsTransaction d;
    // The whole amount goes into the one field that matches the tender, with its minus sign kept,
    // and the cash field stays zero. Filling both would count the payout twice.
    FillPayoutTender(d, b, cur(-50));
    EXPECT_EQ(d.BankTransferAmount(), cur(-50));
    EXPECT_EQ(d.CashAmount(), Currency());
    EXPECT_EQ(d.BankAccountNumber(), u"123"_s);
    EXPECT_EQ(d.CBEntryType(), 1);

    // The contract number is padded with zeros to six digits. A longer number is kept whole, as
    // 1234567 shows, so the length of an invoice number isn't fixed.
    EXPECT_EQ(ContractInvoiceNumber(u"INV"_s, 42), u"INV000042"_s);
    EXPECT_EQ(ContractInvoiceNumber(u"INV"_s, 1234567), u"INV1234567"_s);
}

TEST(ContractPayoutsTest, TillButtonRules)
{
    // The cashier rule refuses when it applies, the branch is a cashier branch and the user is no
    // cashier. The shift is looked at after that, and shiftWarning is set for the shift message
    // alone, so a caller can tell the two refusals apart.
    struct Case {
        bool cashierRule, cashierBranch, cashier, shiftOpen;
        const char16_t* message;
        bool shiftWarning;
    } cases[] = {
        {true, true, false, true, u"Payment must be processed by the Cashier", false},
        {true, true, false, false, u"Payment must be processed by the Cashier", false},   // cashier rule first
        {false, true, false, true, u"", false},                                           // consumables: no cashier rule
        {true, true, true, true, u"", false},
        {true, false, false, true, u"", false},
        {false, false, false, false,
         u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information.", true},
    };
    for (const Case& c : cases) {
        const TillRefusal r = TillButtonRefusal(c.cashierRule, c.cashierBranch, c.cashier, c.shiftOpen);
        EXPECT_EQ(r.message, QString::fromUtf16(c.message));
        EXPECT_EQ(r.shiftWarning, c.shiftWarning);
    }
    // Only a provisional contract is confirmed by its deposit payment.
    EXPECT_EQ(StatusAfterDepositPayment(u"P"_s, u"D"_s), u"D"_s);
    // A provisional contract takes the status in the second argument, so it stays provisional when
    // that is P as well.
    EXPECT_EQ(StatusAfterDepositPayment(u"P"_s, u"P"_s), u"P"_s);
    EXPECT_EQ(StatusAfterDepositPayment(u"L"_s, u"D"_s), u"L"_s);
    // Payment needs both status A and a second argument other than zero; each refused line lacks
    // one of them.
    EXPECT_FALSE(ContractPaymentEnabled(u"P"_s, 8));
    EXPECT_FALSE(ContractPaymentEnabled(u"D"_s, 8));
    EXPECT_FALSE(ContractPaymentEnabled(u"A"_s, 0));
    EXPECT_TRUE(ContractPaymentEnabled(u"A"_s, 8));
}

// Contract 1 with its deposit container line 11 (deposit raised at 500) and a hire line 12.
class ContractMoneyTest : public test::BookingFixture {
protected:
    // Builds the rows that the tests below start from. Some tests call it again inside a loop, so
    // it has to give the same starting point each time and must not rely on running once.
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('DRILL', 'Drill', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', 'Deposit Container', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                          u"BookingContainer, InvoiceNum) VALUES (1, 'Site', 'A', #1 March 2024#, #5 March 2024#, 'C1', "
                          u"11, 'INV0001')"_s);
        insertBooking(11, u"ZGR00001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, 1);
        insertBooking(12, u"DRILL"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, 1);
        // One unit, one charged period and no tax make the line cost exactly its ItemPrice, so
        // hirePrice(530) makes the contract cost 530.00.
        ExecuteCompanySql(u"UPDATE Bookings SET TaxCode = 0, QtyTotal = 1, DurationCharged = 1 WHERE BookingNumber = 12"_s);
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Raised, Applied, Refunded, Amount) VALUES (11, True, False, "
                          u"False, 500)"_s);
        // The prefix for a generated invoice number, needed when the contract has none stored.
        Parameters()->setInvoiceAdjective(u"INV"_s);
    }

    // Writes a document row directly, as if another till had taken the money. Neither the booking
    // line, the deposit nor the customer's balance is updated with it, so totals that come out
    // right were read from the documents, and a later balance comes from the payout alone.
    static void document(std::int32_t id, std::int32_t type, double price)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, BookingNum, TransactionType, "
                          u"CreationTimeStamp, Price1, GroupNum, PaymentType, CustCode) VALUES ("_s +
                          SqlNumber(id) + u", 'DOC"_s + QString::number(id) + u"', 11, "_s + SqlNumber(type) +
                          u", #1 March 2024#, "_s + SqlNumber(cur(price)) + u", 1, 0, 'C1')"_s);
    }
    static void hirePrice(double price)
    {
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = "_s + SqlNumber(cur(price)) +
                          u" WHERE BookingNumber = 12"_s);
    }
    // Reads one amount and treats both a missing row and Null as zero. Null has to be handled
    // because SUM over no rows gives Null. A zero from here therefore doesn't prove that a row
    // exists.
    static Currency money(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() || rs->field(0).value().isNull() ? Currency() : rs->field(0).value().toCurrency();
    }
    static Currency balance() { return money(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s); }
    // Each call makes a separate object for contract 1. Two of them stand for two workstations
    // that each hold their own copy.
    static std::unique_ptr<clsGroupReservation> contract()
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(1);
        return g;
    }
    // The request for a plain deposit refund. Tests that need the limit or a failure set those
    // fields on the copy they get.
    DepositPayoutRequest refundRequest() const
    {
        DepositPayoutRequest r;
        r.shift = u"SFT00001"_s;
        r.documentShift = u"SFT00001"_s;
        return r;
    }
};

TEST_F(ContractMoneyTest, TotalsComeFromTheDocumentsNotVoided)
{
    auto g = contract();
    // Reading the deposit now makes the contract hold a paid amount of zero, which is out of date
    // as soon as the next rows are written.
    EXPECT_EQ(g->GroupDeposit().AmountPaid(), Currency());
    // Meanwhile the till takes the deposit and stores it on the deposit too.
    document(1, 3, 500);
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 500 WHERE ResNum = 11"_s);
    // Receipts are 500 + 200 - 30 = 670: the type 18 payout reduces them, while the type 6 payout
    // of 100 is counted apart as a refund, with its sign turned. Document 5 is listed as deleted,
    // so its 999 appears in none of the sums.
    document(2, 1, 200);
    document(3, 6, -100);
    document(4, 18, -30);
    document(5, 1, 999);
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId) VALUES (5)"_s);
    const ContractDocumentTotals t = ReadContractDocumentTotals(1);
    EXPECT_EQ(t.receipts, cur(670));
    EXPECT_EQ(t.depositPaid, cur(500));
    EXPECT_EQ(t.refunds, cur(100));

    // The recalculation starts from the contract that still holds a paid amount of zero. The
    // booking line must take the figures of the documents, and the 500 on the deposit must not be
    // overwritten with the old zero.
    RecalculateContractTotals(*g);
    EXPECT_EQ(money(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = 11"_s), cur(500));
    EXPECT_EQ(money(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 11"_s), cur(670));
    EXPECT_EQ(money(u"SELECT RefundTotal FROM Bookings WHERE BookingNumber = 11"_s), cur(100));
    EXPECT_EQ(money(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 11"_s), cur(500));
}

TEST_F(ContractMoneyTest, DepositRefundWritesOneWholePayout)
{
    document(1, 3, 250);
    // Not invoiced yet: the deposit names the number the contract's invoice takes.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = Null WHERE [Number] = 1"_s);
    auto g = contract();
    // This second copy is made before the payout, so that it can repeat the refund without having
    // seen the first one.
    auto stale = contract();
    const PayoutResult r = PayOutDepositRefund(*g, refundRequest());
    ASSERT_FALSE(r.documentNum.isEmpty());
    EXPECT_EQ(r.amount, cur(-250));
    // The document carries the payout as a negative amount, all of it in cash, and points to both
    // the contract and its container line.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6 AND Price1 = -250 AND "
                    u"CashAmount = -250 AND GroupNum = 1 AND BookingNum = 11"_s),
              1);
    // The payout raises the customer's balance by 250.00: a negative document amount counts as a
    // positive amount on the account.
    EXPECT_EQ(balance(), cur(250));
    EXPECT_EQ(money(u"SELECT RefundTotal FROM Bookings WHERE BookingNumber = 11"_s), cur(250));
    EXPECT_EQ(money(u"SELECT RefundAmount FROM Deposits WHERE ResNum = 11"_s), cur(250));
    // The deposit ends up both refunded and applied. With the stored number cleared, the invoice
    // number is made from the prefix and contract number 1 padded to six digits.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 11 AND Refunded = True AND Applied = True AND "
                    u"InvNum = 'INV000001'"_s),
              1);

    // Another workstation that loaded the contract before pays nothing.
    const PayoutResult again = PayOutDepositRefund(*stale, refundRequest());
    // A refusal is told by an empty document number together with a reason; no exception is
    // thrown. The count below confirms that no second document was written.
    EXPECT_TRUE(again.documentNum.isEmpty());
    EXPECT_EQ(again.refusal, QString::fromUtf16(DepositPaidOutElsewhere));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6"_s), 1);
}

TEST_F(ContractMoneyTest, DepositRefundLimitedToTheAmountDue)
{
    struct Case {
        // With 500 deposit and 150 receipt, 650 has been paid in. A hire of 0 leaves 650 due back,
        // but the deposit caps the refund at 500. A hire of 530 leaves 650 - 530 = 120, which is
        // below the deposit and so becomes the refund.
        double hire, expected;
    } cases[] = {{0, -500}, {530, -120}};
    for (const Case& c : cases) {
        // Rebuilds the data for each case; without it the documents and the refund of the first
        // case would still count in the second.
        SetUp();
        document(1, 3, 500);
        document(2, 1, 150);
        hirePrice(c.hire);
        auto g = contract();
        DepositPayoutRequest request = refundRequest();
        request.limitToAmountDue = true;
        EXPECT_EQ(PayOutDepositRefund(*g, request).amount.toFixed(2), cur(c.expected).toFixed(2)) << c.hire;
    }
}

TEST_F(ContractMoneyTest, AFailedPayoutWritesNothing)
{
    document(1, 3, 250);
    auto g = contract();
    DepositPayoutRequest request = refundRequest();
    // Throws from inside the payout, at the hook named for the moment after the document. The
    // exception must reach the caller, and the checks below show that document, balance and
    // deposit are all as they were before.
    request.afterDocument = [] { throw Error(err::AdoFail, u"disk full"_s, u"test"_s); };
    EXPECT_THROW(PayOutDepositRefund(*g, request), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6"_s), 0);
    EXPECT_EQ(balance(), Currency());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 11 AND Refunded = True"_s), 0);
    // The object in memory must not be marked as refunded either. It is used again below, and a
    // flag left over from the failed attempt would misstate the deposit.
    EXPECT_FALSE(g->GroupDeposit().Refunded());

    // The refund due, with the same failure and then twice over; the deposit applied to the
    // contract is paid back with the receipt.
    document(2, 1, 400);
    // With the deposit applied, the contract refund covers it together with the receipt: 250 + 400
    // = 650. If it weren't applied, the refund due would be refused until the deposit had been
    // paid out, as the next test shows.
    ExecuteCompanySql(u"UPDATE Deposits SET Applied = True WHERE ResNum = 11"_s);
    ContractRefundPayoutRequest due;
    due.shift = u"SFT00001"_s;
    due.afterDocument = request.afterDocument;
    EXPECT_THROW(PayOutContractRefund(*g, due), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18"_s), 0);
    EXPECT_EQ(balance(), Currency());

    // Taking the hook away lets the same request succeed. The second copy is made before that
    // payout, so it still sees the refund as due.
    due.afterDocument = nullptr;
    auto stale = contract();
    const PayoutResult paid = PayOutContractRefund(*g, due);
    EXPECT_EQ(paid.amount, cur(-650));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18 AND PaymentType = 0 AND "
                    u"InvoiceNum = 'INV0001' AND Price1 = -650"_s),   // the contract's invoice as stored
              1);
    // The balance is exactly one payout of 650.00, so neither of the failed attempts left an
    // amount behind.
    EXPECT_EQ(balance(), cur(650));
    // The old copy is refused because the payout looks at what is due now, not at what was due
    // when the copy was made.
    EXPECT_EQ(PayOutContractRefund(*stale, due).refusal, QString::fromUtf16(NoRefundDue));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18"_s), 1);
}

// A deposit of 250.00 and a receipt of 400.00 on a contract that costs nothing: 650.00 is paid
// back in either order of the two buttons, each clicked twice, on a copy of the contract loaded
// before the deposit was taken.
TEST_F(ContractMoneyTest, TheDepositIsPaidOutOnceWhicheverRefundComesFirst)
{
    enum Button { Due, Deposit };
    // One click: the button, the amount it should pay and the refusal expected. An amount of 0
    // goes with a refusal text, and a payout goes with an empty one.
    struct Step {
        Button button;
        double paid;               // 0: refused
        const char16_t* refusal;
    };
    struct Case {
        const char* order;
        std::vector<Step> steps;
    };
    // In the first order the refund due is refused while the deposit of 250 is still unpaid; after
    // the deposit it pays the remaining 400. In the second order both pay at once and the repeats
    // are refused, each with its own reason.
    const Case cases[] = {
        {"refund due first",
         {{Due, 0, DepositNotRefunded}, {Deposit, -250, u""}, {Due, -400, u""}, {Deposit, 0, DepositPaidOutElsewhere}}},
        {"deposit first",
         {{Deposit, -250, u""}, {Due, -400, u""}, {Deposit, 0, DepositPaidOutElsewhere}, {Due, 0, NoRefundDue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        SetUp();
        hirePrice(0);
        // The contract is loaded before the documents exist and the same object serves all four
        // clicks, so each payout has to read the current figures itself.
        auto g = contract();
        document(1, 3, 250);
        document(2, 1, 400);
        ContractRefundPayoutRequest due;
        due.shift = u"SFT00001"_s;
        DepositPayoutRequest deposit = refundRequest();
        // The limit changes nothing in these amounts: 650 is due back when the deposit is
        // refunded, which is more than the 250 paid.
        deposit.limitToAmountDue = true;   // the Payment tab's "Refund Deposit"
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            const PayoutResult r = step.button == Due ? PayOutContractRefund(*g, due) : PayOutDepositRefund(*g, deposit);
            EXPECT_EQ(r.amount, cur(step.paid)) << i;
            // Document number and amount have to agree: a refused click returns no number, and a
            // paid one must return one.
            EXPECT_EQ(r.documentNum.isEmpty(), step.paid == 0) << i;
            EXPECT_EQ(r.refusal, QString::fromUtf16(step.refusal)) << i;
        }
        // The sum over the payout types proves that 250 + 400 went out once, whatever the order.
        // The balance below shows the same total with the opposite sign.
        EXPECT_EQ(money(u"SELECT SUM(Price1) FROM TransactionHeader WHERE TransactionType IN (6, 18, 19)"_s), cur(-650));
        EXPECT_EQ(balance(), cur(650));
    }
}

} // namespace
} // namespace qb
