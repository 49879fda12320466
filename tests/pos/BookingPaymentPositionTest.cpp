/*
 * Follows a booking's money from what was invoiced and received, through the split of a new
 * payment, to the rows and status written for it. A position is loaded from the database, its
 * payment amount is shared out over item and charges, and the recording calls then store the
 * result. The form passed along matters at nearly every step, because clearing and bank statement
 * handling read, match and number differently. The split itself is tested on positions built by
 * hand, without stored rows.
 */
#include "ReceiptRecordsFixture.h"

#include "core/clsCaptions.h"

namespace qb::test {
namespace {

class BookingPaymentPositionTest : public ReceiptRecordsFixture {
protected:
    // BusinessType() hands out a reference to shared state, so a value changed by one test would
    // reach the next if it were not put back.
    void TearDown() override { BusinessType() = m_business; }

    // Item 500, charges A 200 and B 100, receipts of 400 and 250, 100 received on A before.
    static void invoiced()
    {
        // Invoiced is 500 + 200 + 100 = 800 and received is 650. Of that, 100 is already assigned
        // to charge A.
        booking(1, "500", "29 February 2024", {{"A", "200"}, {"B", "100"}});
        received(1, "400", "REC00001");
        received(1, "250", "REC00002");
        chargePaid(1, "A", "100");
    }

    // Read when the fixture is constructed, before a test body can change the business type.
    std::int32_t m_business = BusinessType();
};

TEST_F(BookingPaymentPositionTest, LoadsReceiptsThenCreditNotesAndTheChargesInListOrder)
{
    invoiced();
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, DocumentNum, Amount) VALUES (1, 'CN000001', 30)"_s);
    chargePaid(1, "Z", "70");   // a rate the booking no longer has
    const BookingPaymentPosition p = position(1, PositionForm::Clearing);
    ASSERT_EQ(p.ReceivedDocuments.size(), 3);
    EXPECT_EQ(p.ReceivedDocuments[0].DocumentNum, u"REC00001"_s);
    EXPECT_EQ(p.ReceivedDocuments[2].DocumentNum, u"CN000001"_s);
    // Two receipts and the credit note: 400 + 250 + 30 = 680. Against 800 invoiced that leaves
    // 120, which the clearing form proposes as the payment.
    EXPECT_EQ(p.ReceivedTotal, money("680"));
    EXPECT_EQ(p.InvoiceTotal, money("800"));
    EXPECT_EQ(p.PaymentAmount, money("120"));
    ASSERT_EQ(p.Charges.size(), 2);
    EXPECT_EQ(p.Charges[0].RateCode, u"A"_s);
    EXPECT_EQ(p.Charges[0].Received, money("100"));
    EXPECT_EQ(p.Charges[1].Received, Currency());
    // The 70 paid on rate Z has no charge to belong to, so it is missing from this sum.
    EXPECT_EQ(SumChargesReceived(p), money("100"));
    // For a bank statement the open 120 is not proposed; the payment amount starts at zero.
    EXPECT_EQ(position(1, PositionForm::BankStatement).PaymentAmount, Currency());
}

TEST_F(BookingPaymentPositionTest, TwoRowsOfOneRateAreTheLastInTheClearingFormAndTheirSumOtherwise)
{
    booking(1, "100", "29 February 2024", {{"A", "200"}});
    chargePaid(1, "A", "50");
    chargePaid(1, "A", "30");
    chargePaid(1, "a", "5");   // rates compare with case
    // Clearing takes the later row, 30, and the other form adds 50 + 30. The 5 on lower-case a
    // counts in neither.
    EXPECT_EQ(position(1, PositionForm::Clearing).Charges[0].Received, money("30"));
    EXPECT_EQ(position(1, PositionForm::BankStatement).Charges[0].Received, money("80"));
}

TEST_F(BookingPaymentPositionTest, ACreditNoteCountsAsReceived)
{
    booking(1, "100");
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, DocumentNum, Amount) VALUES (1, 'CN000001', 100)"_s);
    const BookingPaymentPosition p = position(1, PositionForm::Clearing);
    EXPECT_EQ(p.ReceivedTotal, money("100"));
    // The credit note covers the full 100 without any receipt, so nothing is left to pay.
    EXPECT_EQ(p.Outstanding(), Currency());
}

TEST_F(BookingPaymentPositionTest, TheItemIsServedFirstThenTheChargesInOrder)
{
    struct Case {
        const char* itemPrice;
        const char* received;
        std::vector<std::pair<const char*, const char*>> charges;   // amount, received
        const char* payment;
        std::vector<const char*> payNow;
    };
    // What is free for the charges is received minus item price minus what the charges already
    // had, plus the payment. In the first case 650 - 500 - 100 + 150 = 200, which fills the open
    // 100 of A and then the 100 of B. With a payment of 40 only 90 is free, so A takes it and B
    // gets nothing. In the last case the first charge is overpaid by 20, so its share is -20 and
    // the 20 free becomes 40 for the next.
    const Case cases[] = {
        {"500", "650", {{"200", "100"}, {"100", "0"}}, "150", {"100", "100"}},
        {"500", "650", {{"200", "100"}, {"100", "0"}}, "40", {"90", "0"}},
        {"500", "0", {{"200", "0"}}, "500", {"0"}},              // all on the item
        {"500", "0", {{"200", "0"}}, "600", {"100"}},
        {"500", "0", {{"200", "0"}, {"50", "0"}}, "900", {"200", "50"}},   // the rest stays on the receipt
        {"500", "0", {}, "900", {}},
        {"0", "30", {{"10", "30"}, {"50", "0"}}, "20", {"-20", "40"}},     // an overpaid charge adds to the rest
    };
    for (const Case& c : cases) {
        BookingPaymentPosition p;
        p.ItemPrice = money(c.itemPrice);
        p.ReceivedTotal = money(c.received);
        for (const auto& [amount, got] : c.charges) {
            p.Charges.append({u"R"_s, money(amount), money(got), Currency()});
        }
        SplitPaymentOverCharges(p, money(c.payment));
        // The loop runs over the expected shares, so the case without charges just checks that the
        // split copes with an empty list.
        for (std::size_t i = 0; i < c.payNow.size(); ++i)
            EXPECT_EQ(p.Charges[static_cast<int>(i)].PayNow, money(c.payNow[i])) << c.payment << " charge " << i;
    }
}

TEST_F(BookingPaymentPositionTest, TheTwoFormsMatchAndMarkAsTheirCallersNeed)
{
    struct Case {
        PositionForm form;
        std::int32_t business;
        const char* loaded;
        const char* payment;
        bool subhirePaid;
        int matchRows;
        const char* status;
    };
    // The booking is worth 300, so 300 settles it and 100 is a part payment. When clearing, a
    // settled booking goes from A to B, but D and a self storage booking keep their status. For a
    // bank statement, a paid subhire turns the result into F, and property management gives Q even
    // for a part payment.
    const Case cases[] = {
        {PositionForm::Clearing, business::EquipmentHire, "A", "300", false, 1, "B"},
        {PositionForm::Clearing, business::EquipmentHire, "A", "0", false, 1, "B"},   // paid before: 0 is written
        {PositionForm::Clearing, business::EquipmentHire, "D", "300", false, 1, "D"},
        {PositionForm::Clearing, business::SelfStorage, "A", "300", false, 1, "A"},
        {PositionForm::Clearing, business::EquipmentHire, "A", "100", false, 1, "A"},
        {PositionForm::BankStatement, business::EquipmentHire, "A", "0", false, 0, "A"},   // no row, so no status
        {PositionForm::BankStatement, business::EquipmentHire, "A", "300", false, 1, "B"},
        {PositionForm::BankStatement, business::EquipmentHire, "A", "300", true, 1, "F"},
        {PositionForm::BankStatement, business::PropertyManagement, "A", "100", false, 1, "Q"},
        {PositionForm::BankStatement, business::EquipmentHire, "A", "100", false, 1, "A"},
    };
    for (const Case& c : cases) {
        // Every case reuses booking 1 and transaction 77, so rows of the case before would spoil
        // both the match count and the status.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"DELETE FROM BookingReceiptMatch"_s);
        ExecuteCompanySql(u"DELETE FROM Subhires"_s);
        BusinessType() = c.business;
        booking(1, "300", "29 February 2024", {}, c.loaded);
        // A payment of zero is tried on a booking already settled by an earlier receipt. The
        // string_view makes this a comparison of characters, not of pointers.
        if (std::string_view(c.payment) == "0")
            received(1, "300");
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, PaidInFull) VALUES (5, ?)"_s, {Variant(c.subhirePaid)});
        // No WHERE is needed, as the table holds just the booking inserted above.
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 5"_s);
        BookingPaymentPosition p = position(1, c.form);
        // Replaces the amount set by loading, so both forms are tested with the same payment.
        p.PaymentAmount = money(c.payment);
        RecordReceiptMatch(p, 77, c.form);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch WHERE TransactionId = 77"_s), c.matchRows)
            << c.loaded << " " << c.payment;
        EXPECT_EQ(status(1), QString::fromUtf8(c.status)) << c.loaded << " " << c.payment << " " << c.business;
    }
}

TEST_F(BookingPaymentPositionTest, ChargePaymentsKeepOneRowPerRateWhenClearingAndOnePerReceiptOtherwise)
{
    booking(1, "0", "29 February 2024", {{"A", "200"}, {"B", "100"}, {"C", "10"}});
    chargePaid(1, "A", "100");
    BookingPaymentPosition p = position(1, PositionForm::Clearing);
    // Charge C keeps a PayNow of zero, and no row appears for it.
    p.Charges[0].PayNow = money("60");
    p.Charges[1].PayNow = money("40");
    RecordChargePayments(p, PositionForm::Clearing);
    // Clearing adds the 60 to the existing row of A, giving 160, and makes a new row for B.
    // Neither row has a transaction id.
    EXPECT_EQ(rows(u"SELECT Rate, Amount, TransactionId FROM AdditionalCostsPaymentReceived ORDER BY Rate"_s),
              (QStringList{u"A|160|"_s, u"B|40|"_s}));
    // The same shares are recorded again, now under receipt 9: they become rows of their own and
    // the 160 is not touched.
    RecordChargePayments(p, PositionForm::BankStatement, 9);
    EXPECT_EQ(rows(u"SELECT Rate, Amount FROM AdditionalCostsPaymentReceived WHERE TransactionId = 9 ORDER BY Rate"_s),
              (QStringList{u"A|60"_s, u"B|40"_s}));
}

TEST_F(BookingPaymentPositionTest, AReceiptIsNumberedInTheShiftAgainstTheBookingOrItsContract)
{
    struct Case {
        PositionForm form;
        int contract;
        const char* bookingAndContract;
        const char* cash;
    };
    // Clearing books against the contract when its number is above zero, and otherwise against the
    // booking. The bank statement form takes -1 as a contract as well, and also fills the cash
    // amount.
    const Case cases[] = {
        {PositionForm::Clearing, 0, "12|0", "0"},
        {PositionForm::Clearing, 40, "0|40", "0"},
        {PositionForm::Clearing, -1, "12|0", "0"},
        {PositionForm::BankStatement, -1, "0|-1", "55.5"},
    };
    for (const Case& c : cases) {
        // With the table emptied, numbering starts again, so REC00001 is expected in each case.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        const std::int32_t id = BookBookingReceipt(
            {money("55.5"), 1, 12, c.contract, u"ACME"_s, DateTime::fromDate(QDate(2024, 3, 2))}, c.form);
        const QString where = u" FROM TransactionHeader WHERE ID = "_s + QString::number(id);
        EXPECT_EQ(rows(u"SELECT BookingNum, ContractNum"_s + where), QStringList{QString::fromUtf8(c.bookingAndContract)});
        EXPECT_EQ(rows(u"SELECT DocumentNum, ShiftNumber, Price1, PaymentType, TransactionType, CustCode, Status"_s + where).join(u","_s).toStdString(),
                  "REC00001|SFT00003|55.5|0|1|ACME|False");
        // A NULL cash amount is read as 0, so the clearing cases pass whether the column was left
        // empty or set to zero.
        EXPECT_EQ(text(u"SELECT IIF(CashAmount IS NULL, 0, CashAmount)"_s + where), QString::fromUtf8(c.cash));
    }
}

} // namespace
} // namespace qb::test
