/*
 * Checks which bookings can be paid and what is loaded with them. LoadPayableBookings takes the
 * business type, a switch between a contract and a single booking, a number and a customer, and
 * returns items that each hold their bookings. The tests insert bookings with receipts, credit
 * notes, charges and arrears, then compare the result either in the short text made by loaded() or
 * field by field. Totals over the whole list come from PayableItems, which is given the loaded
 * items.
 */
#include "ReceiptRecordsFixture.h"

#include "core/clsCaptions.h"
#include "pos/PayableBookingsLoader.h"

namespace qb::test {
namespace {

class PayableBookingsLoaderTest : public ReceiptRecordsFixture {
protected:
    void TearDown() override
    {
        BusinessType() = m_business;
        ReceiptRecordsFixture::TearDown();
    }

    // Takes a ready SQL assignment list, so text values need their own quotes.
    static void set(int number, const QString& assignments)
    {
        ExecuteCompanySql(u"UPDATE Bookings SET "_s + assignments + u" WHERE BookingNumber = "_s + QString::number(number));
    }
    // The booking numbers loaded, item by item: "U1:1,2 U2:3".
    static QString loaded(const QList<PayableItem>& items)
    {
        // Items and bookings keep the order in which they were loaded, so comparing this text also
        // checks the sorting.
        QStringList out;
        for (const PayableItem& item : items) {
            QStringList numbers;
            for (const PayableBooking& b : item.Bookings)
                numbers << QString::number(b.BookingNumber);
            out << item.ItemCode + u':' + numbers.join(u',');
        }
        return out.join(u' ');
    }

    // Taken at construction, before a test can change it, and put back in TearDown.
    std::int32_t m_business = BusinessType();
};

TEST_F(PayableBookingsLoaderTest, NothingFoundGivesNoItemsAndNothingDue)
{
    PayableItems model;
    model.Items = LoadPayableBookings(business::EquipmentHire, false, 99, u"ACME"_s);
    EXPECT_EQ(model.PayableItemCount(), 0);
    EXPECT_EQ(model.GetPaymentDue(), Currency());
}

TEST_F(PayableBookingsLoaderTest, ABookingCarriesItsReceiptsCreditNotesChargesAndArrears)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('T1', 'Flat 1')"_s);
    // Rate A stands on two lines, 200 and 10, to show which of them the charge payments go to.
    booking(1, "500", "29 February 2024", {{"A", "200"}, {"B", "100"}, {"A", "10"}}, "Q");
    received(1, "100", "REC00001");
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, DocumentNum, Amount) VALUES (1, 'CN000001', 20)"_s);
    chargePaid(1, "A", "30");
    chargePaid(1, "A", "15");
    chargePaid(1, "b", "40");   // rates compare with case
    ExecuteCompanySql(u"INSERT INTO Arrears (ResNum, Amount) VALUES (1, 50)"_s);
    const QList<PayableItem> items = LoadPayableBookings(business::EquipmentHire, false, 1, QString());
    ASSERT_EQ(loaded(items), u"T1:1"_s);
    EXPECT_EQ(items[0].ItemDescription, u"Flat 1"_s);
    const PayableBooking& b = items[0].Bookings[0];
    ASSERT_EQ(b.Receipts.size(), 2);
    EXPECT_EQ(b.Receipts[0].DocumentNumber, u"REC00001"_s);
    EXPECT_EQ(b.Receipts[1].DocumentNumber, u"CN000001"_s);
    // A credit note counts as money received: 100 + 20 = 120. The invoice total is the price with
    // its charges, 500 + 200 + 100 + 10 = 810.
    EXPECT_EQ(b.ReceivedTotal, money("120"));
    EXPECT_EQ(b.InvoiceTotal, money("810"));
    // The status is kept with its trailing blank, so comparing it with a bare Q would fail.
    EXPECT_EQ(b.Status, u"Q "_s);
    ASSERT_EQ(b.Charges.size(), 3);
    // The payments of 30 and 15 for rate A add to 45. The 40 paid for "b" does not reach rate B.
    EXPECT_EQ(b.Charges[0].ReceivedAmount, money("45"));   // the first line of the rate takes them all
    EXPECT_EQ(b.Charges[1].ReceivedAmount, Currency());
    EXPECT_EQ(b.Charges[2].ReceivedAmount, Currency());
    EXPECT_TRUE(b.InArrears);
    EXPECT_EQ(b.AllocatedTotal, Currency());
}

TEST_F(PayableBookingsLoaderTest, WhichBookingsArePayableByBusinessAndMode)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('T1', 'Flat 1')"_s);
    booking(1, "100", "29 February 2024", {}, "A", "ACME", 5);
    booking(2, "100", "29 February 2024", {}, "B", "ACME", 5);
    booking(3, "100", "29 February 2024", {}, "D", "ACME", 5);
    booking(4, "100", "29 February 2024", {}, "Q", "ACME", 5);
    booking(5, "100", "29 February 2024", {}, "D", "ACME", 5);
    booking(6, "100", "29 February 2024", {}, "A", "OTHER", 5);
    ExecuteCompanySql(u"UPDATE Bookings SET InvoiceNum = 'INV1', Changeover = False"_s);
    set(2, u"InvoiceNum = ''"_s);
    set(5, u"Changeover = True"_s);
    // By contract the customer does not matter, so booking 6 of OTHER is taken. Booking 2 with its
    // blank invoice number is left out here but loads when asked for by its own number, while
    // booking 3 with status D loads in neither way.
    EXPECT_EQ(loaded(LoadPayableBookings(business::EquipmentHire, true, 5, QString())), u"T1:1,4,6"_s);
    EXPECT_EQ(loaded(LoadPayableBookings(business::EquipmentHire, false, 2, QString())), u"T1:2"_s);
    EXPECT_EQ(loaded(LoadPayableBookings(business::EquipmentHire, false, 3, QString())), QString());
    // Self storage goes by the customer, whose code is trimmed, and does take status D. Booking 3
    // is therefore in, but booking 5 with the same status is out because its Changeover is set.
    EXPECT_EQ(loaded(LoadPayableBookings(business::SelfStorage, false, 0, u" ACME "_s)), u"T1:1,3"_s);
}

TEST_F(PayableBookingsLoaderTest, BookingsGroupByItemInCodeOrderAndOverpaymentLowersTheDue)
{
    insertContractBooking(1, "U3", "ACME", "100", 0, "A");
    insertContractBooking(2, "U1", "ACME", "100", 0, "A");
    insertContractBooking(3, "U2", "ACME", "100", 0, "A");
    insertContractBooking(4, "U1", "ACME", "50", 0, "A");
    received(4, "80");
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('U1', 'a'), ('U2', 'b'), ('U3', 'c')"_s);
    PayableItems model;
    model.Items = LoadPayableBookings(business::SelfStorage, false, 0, u"ACME"_s);
    // The two bookings of U1 were inserted with U2 between them and still share one item.
    EXPECT_EQ(loaded(model.Items), u"U1:2,4 U2:3 U3:1"_s);
    // Booking 4 is overpaid, 50 - 80 = -30, and lowers the sum: 300 - 30 = 270.
    EXPECT_EQ(model.GetPaymentDue(), money("270"));
}

TEST_F(PayableBookingsLoaderTest, UnallocatedFundsSumTheCustomersRowsOnly)
{
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES "
                      "('O''BRIEN', 100, 1), ('O''BRIEN', 25.5, 2), ('O%', 7, 3)"_s);
    // The two rows add to 100 + 25.5. If O% worked as a pattern, it would also take these rows and
    // give 132.5 instead of 7.
    EXPECT_EQ(GetCustomerUnallocatedFunds(u"O'BRIEN"_s), money("125.5"));
    EXPECT_EQ(GetCustomerUnallocatedFunds(u"O%"_s), money("7"));
    EXPECT_EQ(GetCustomerUnallocatedFunds(u"NOBODY"_s), Currency());
    // The apostrophe in the customer code must survive the query here as well; the customer simply
    // has no bookings.
    EXPECT_EQ(loaded(LoadPayableBookings(business::SelfStorage, false, 0, u"O'BRIEN"_s)), QString());
}

} // namespace
} // namespace qb::test
