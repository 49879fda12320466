/*
 * Settles the refundable charges of one booking and checks the amounts, the stored documents and
 * the three printed papers. UpdateRefundableCharges writes transaction, history and invoice rows,
 * marks the booking and advances the invoice number, and the tests demand that all of this happens
 * together or not at all. Most checks read the tables again instead of trusting the object, and
 * the failure tests run the same object a second time to show that it can still complete.
 */
#include "contracts/RefundableCharges.h"

#include "contracts/RefundableChargesFixture.h"
#include "platform/types/Error.h"
#include "transactions/clsTransactionLine.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {
using test::cur;

using RefundableChargesTest = test::RefundableChargesFixture;

// 230 collected less 115 of damages leaves 115 to refund. Two charge lines give one invoice line,
// because the remark line is not invoiced.
TEST_F(RefundableChargesTest, AmountsInvoiceLinesAndInvoiceDate)
{
    RefundableCharges s(500);
    EXPECT_EQ(s.CollectedAmount(), cur(230));
    EXPECT_EQ(s.DamagesTotal(), cur(115));
    EXPECT_EQ(s.RemainingAmount(), cur(115));
    const auto lines = s.GetRefundInvoiceLines();
    ASSERT_EQ(lines->Count(), 1);
    EXPECT_EQ(lines->Item(1)->InclAmount(), cur(115));
    EXPECT_EQ(lines->Item(1)->MultiStoreCode(), u"001"_s);

    // The update method picks the invoice date: 0 gives the pinned today, 1 the first day of the
    // booking and 2 its last.
    const std::pair<int, QDate> dates[] = {{0, QDate(2024, 3, 20)}, {1, QDate(2024, 3, 10)}, {2, QDate(2024, 3, 19)}};
    for (const auto& [method, date] : dates) {
        Parameters()->setChargesUpdateMethod(method);
        EXPECT_EQ(s.GetChargesInvoiceDate().date(), date) << method;
    }
}

TEST_F(RefundableChargesTest, CashAndAccountUpdates)
{
    struct Case {
        bool cash;
        const char* refundNumber;
    };
    // The cash case has to run first, since the line count below builds up over both passes.
    // Booking, headers, histories and counter are put back at the start of each pass so that both
    // begin with INV00010.
    for (const Case c : {Case{true, "PRD00001"}, Case{false, ""}}) {
        SCOPED_TRACE(c.cash);
        ExecuteCompanySql(u"UPDATE Bookings SET RefundableChargesUpdated = False, MunicipalInvNum = ''"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"DELETE FROM History"_s);
        ExecuteCompanySql(u"DELETE FROM InvoiceHistory"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010'"_s);
        RefundableCharges s(500);
        s.UpdateRefundableCharges(c.cash);
        EXPECT_EQ(s.InvoiceNumber(), u"INV00010"_s);
        EXPECT_EQ(s.RefundDocumentNumber(), QString::fromLatin1(c.refundNumber));
        EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"INV00011"_s);
        EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 16"_s), u"115"_s);
        EXPECT_EQ(text(u"SELECT PaymentType FROM TransactionHeader WHERE TransactionType = 16"_s), c.cash ? u"0"_s : u"1"_s);
        EXPECT_EQ(text(u"SELECT Price2 FROM TransactionHeader WHERE TransactionType = 16"_s), u"230"_s);
        // TransactionLines is not cleared between the passes: each settlement adds one line, so
        // the second pass finds two.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), c.cash ? 1 : 2);
        // The cash refund is a header of its own with a negative amount, -(230 - 115); a
        // settlement on account writes none.
        EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 11"_s),
                  c.cash ? u"-115"_s : u"<none>"_s);
        EXPECT_EQ(text(u"SELECT Inv_Id FROM History WHERE Region = 'ItemGrid' AND Client_Code = 'C1'"_s), u"INV00010"_s);
        EXPECT_EQ(text(u"SELECT DocumentNum FROM InvoiceHistory WHERE ResNum = 500 AND InvUpdate = False"_s),
                  u"INV00010"_s);
        EXPECT_EQ(text(u"SELECT RefundableChargesInvNum FROM Bookings WHERE BookingNumber = 500"_s), u"INV00010"_s);
        // MunicipalInvNum keeps the refund document number, and ReprintRefund depends on it later.
        // On account there is no refund document and the field stays empty.
        EXPECT_EQ(text(u"SELECT MunicipalInvNum FROM Bookings WHERE BookingNumber = 500"_s),
                  QString::fromLatin1(c.refundNumber));
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE RefundableChargesUpdated = True"_s), 1);
    }
    // The settlement leaves the charge lines themselves in place.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 2);
}

TEST_F(RefundableChargesTest, AFailureLeavesNothingAndTheNumberUnadvanced)
{
    // The trigger makes SQLite refuse the InvoiceHistory row, so the settlement breaks off partway
    // and must take back whatever it had written.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON InvoiceHistory "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    RefundableCharges s(500);
    // A line not yet stored is part of the test: it must vanish from the table with the rollback
    // and still count as new for the retry.
    s.Charges()->AddAddCost(0, u"DMG"_s, std::int16_t(1), cur(10), u"Scratch"_s);
    EXPECT_THROW(s.UpdateRefundableCharges(true), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE RefundableChargesUpdated = True"_s), 0);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"INV00010"_s);
    // The objects in memory must fall back too. A booking still marked as updated, or a number
    // already advanced, would spoil the retry that follows.
    EXPECT_FALSE(s.Booking().RefundableChargesUpdated());
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00010"_s);

    // Once the fault is gone the same settlement goes through whole, its new line stored once.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    s.UpdateRefundableCharges(true);
    // Two seeded lines plus the new one; the two headers are the damages invoice and the cash
    // refund.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 2);
}

TEST_F(RefundableChargesTest, ARolledBackSettlementKeepsTheRemovedLineForTheRetry)
{
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON InvoiceHistory "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    RefundableCharges s(500);
    // This takes out the remark line, as the Type 1 count at the end shows. The rollback restores
    // its row, so the object has to remember the removal for the second attempt to delete it.
    s.Charges()->Remove(1);
    EXPECT_THROW(s.UpdateRefundableCharges(false), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 2);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    s.UpdateRefundableCharges(false);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges WHERE Type = 1"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 1);
}

TEST_F(RefundableChargesTest, TwoWorkstationsSettleOneBookingOnce)
{
    // Both objects are loaded while the booking is still open, so the second holds stale data. It
    // can learn of the first settlement only from the database, and it must throw before it takes
    // a number.
    RefundableCharges first(500), second(500);
    first.UpdateRefundableCharges(false);
    EXPECT_THROW(second.UpdateRefundableCharges(true), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"INV00011"_s);
}

TEST_F(RefundableChargesTest, TheThreeTillDocuments)
{
    RefundableCharges s(500);
    s.UpdateRefundableCharges(true);
    // Settling prints nothing by itself; each paper is asked for separately, and the indexes below
    // follow the order of these calls.
    ASSERT_EQ(printed.size(), 0);
    s.PrintCashRefundReceipt(s.RefundDocumentNumber());
    s.ReprintRefund();
    s.PrintDamagesInvoice();
    ASSERT_EQ(printed.size(), 3);
    for (const char* t : {"Quellbay Hire", "In House Customer", "Refund Charge :", "115.00", "Refundable Deposit :",
                          "PRD00001", "Signature", "Ann", "SFT00003"})
        EXPECT_TRUE(printed[0].contains(QString::fromLatin1(t))) << t;
    for (const char* t : {"Refundable Charge", "Refunded :", "115.00", "Refund Number :", "PRD00001", "SFT00003"})
        EXPECT_TRUE(printed[1].contains(QString::fromLatin1(t))) << t;
    for (const char* t : {"Damages / Shortages", "TAX INVOICE", "Excl Total :", "Incl Total :", "115.00",
                          "DMG - Damage", "Checked", "Document # :", "INV00010"})
        EXPECT_TRUE(printed[2].contains(QString::fromLatin1(t))) << t;
    // The remark line is printed as its text alone, without the charge code in front.
    EXPECT_FALSE(printed[2].contains(u"DMG - Checked"_s));

    // A number that is not this booking's cash refund prints nothing.
    s.Booking().setMunicipalInvNum(u"INV00010"_s);
    s.ReprintRefund();
    EXPECT_EQ(printed.size(), 3);
}

} // namespace
} // namespace qb
