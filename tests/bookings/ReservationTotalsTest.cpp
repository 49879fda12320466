/*
 * Checks the amounts a reservation reports: invoice and accommodation totals, money received, what
 * is still due, and prices with and without tax. Some tests write rows by SQL, point a reservation
 * at booking 40 and compare its getters with sums worked out by hand. Others fill the object
 * through its setters and store no booking. Business type, company tax and the invoice settings
 * are shared state reached through global accessors, so a change made midway in a test affects the
 * expectations after it.
 */
#include "bookings/clsReservation.h"

#include "bookings/BookingFixture.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/clsItem.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class ReservationTotalsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The two items differ in their tax flag, which lets a test tell the item's setting from
        // the company's.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, AllowTax) VALUES ('TAXI', 'Taxed item', True), "
                          u"('FREE', 'Untaxed item', False)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('R1', 'Extra', True, 1)"_s);
        Parameters()->setTaxAllow(true);
    }

    // Booking 40: item price 115 and plant hours 23 at 15 %, one cost line of 57.50 at code 1;
    // 200 received, 50 refunded and 25 forfeited kept on it.
    static void priced(std::int32_t group, bool tariff, bool cost)
    {
        // Called once per case, so the previous booking 40 and its cost line have to go first.
        // Transaction documents are left alone and carry over from case to case.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"DELETE FROM ReservationAdditionalCosts"_s);
        insertBooking(40, u"TAXI"_s, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s, group);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 115, HourTotalAmount = 23, TaxPerc = 15, "
                          u"TariffToReservation = "_s + SqlBoolean(tariff) + u", CostToReservation = "_s +
                          SqlBoolean(cost) + u", ReceiptTotal = 200, RefundTotal = 50, ForfeitTotal = 25"_s);
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "
                          u"TaxCode) VALUES (40, 0, 'R1', 1, 57.5, 1)"_s);
    }

    // Adds one document to booking 40. Types 1 and 3 count as receipts through price1; for type 6,
    // price1 is read back as the refund and price2 as the forfeit.
    static void document(std::int32_t type, double price1, double price2 = 0, double removed = 0)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, BookingNum, Price1, Price2) VALUES ("_s +
                          QString::number(type) + u", 40, "_s + SqlNumber(price1) + u", "_s + SqlNumber(price2) +
                          u")"_s);
        // The removed payment is tied to MAX(Id), the header just inserted, which relies on ids
        // rising. Zero writes no row.
        if (removed != 0)
            ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) SELECT MAX(Id), "_s +
                              SqlNumber(removed) + u" FROM TransactionHeader"_s);
    }
};

TEST_F(ReservationTotalsTest, TheContractFlagsShareTheAmounts)
{
    // Each case pairs the contract flags with the amounts left on the booking's own invoice.
    // ownMoney tells whether the documents count for the booking itself. With group 9, the tariff
    // flag alone brings the cost line along, while the cost flag alone leaves just the 57.50.
    struct Case {
        std::int32_t group;
        bool tariff;
        bool cost;
        double incl, excl, accommodationIncl, accommodationExcl;
        bool ownMoney;
    };
    // P 115 + H 23 + C 57.50 = 195.50; without tax 100 + 20 + 50 = 170.
    const Case cases[] = {
        {0, false, false, 195.5, 170, 138, 120, true},
        {9, true, false, 195.5, 170, 138, 120, true},
        {9, true, true, 195.5, 170, 138, 120, true},
        {9, false, true, 57.5, 50, 0, 0, true},
        {9, false, false, 0, 0, 0, 0, false},
    };
    // Raised once, before the loop, because priced() does not clear them. Receipts come to 500 -
    // 200 removed + 100 = 400.
    document(1, 500, 0, 200);
    document(3, 100);
    document(6, 50, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << c.tariff << c.cost);
        priced(c.group, c.tariff, c.cost);
        clsReservation r;
        r.setBookingNumber(40);
        EXPECT_EQ(r.GetInvoiceInclTotal(false, false), cur(c.incl));
        EXPECT_EQ(r.GetInvoiceExclTotal(false), cur(c.excl));
        // Tax is the difference of the two totals: 195.50 - 170 = 25.50 in full, 57.50 - 50 = 7.50
        // for the costs alone.
        EXPECT_EQ(r.GetInvoiceTaxTotal(), cur(c.incl - c.excl));
        EXPECT_EQ(r.GetAccommodationInclTotal(false), cur(c.accommodationIncl));
        EXPECT_EQ(r.GetAccommodationExclTotal(false), cur(c.accommodationExcl));
        // With true as first argument the contract flags are set aside, so the full amounts come
        // back even where the booking's own share is 0. The group cancel figures behave the same
        // way.
        EXPECT_EQ(r.GetInvoiceInclTotal(true, false), cur(195.5));
        EXPECT_EQ(r.GetInvoiceExclTotal(true), cur(170));
        EXPECT_EQ(r.GetInvTotalGroupCancel(), cur(195.5));
        EXPECT_EQ(r.GetReceiptTotalGroupCancel(), cur(400));
        EXPECT_EQ(r.GetReceiptTotal(), cur(c.ownMoney ? 400 : 0));
        EXPECT_EQ(r.GetDepositRefundTotal(), cur(c.ownMoney ? 50 : 0));
        EXPECT_EQ(r.GetDepositForfeitTotal(), cur(c.ownMoney ? 25 : 0));
        // Due from the totals kept on the booking, not from the documents.
        EXPECT_EQ(r.GetCurrentDue(), cur(c.incl - 200 + 50 + 25));
        EXPECT_EQ(r.TotalDue(true), r.GetCurrentDue());
    }
}

TEST_F(ReservationTotalsTest, ReceiptsLessRemovedPaymentsExceptForPropertyManagement)
{
    clsReservation r;
    insertBooking(40, u"TAXI"_s, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    r.setBookingNumber(40);
    EXPECT_EQ(r.GetReceiptTotal(), Currency());
    EXPECT_EQ(r.GetDepositRefundTotal(), Currency());
    document(1, 500, 0, 200);
    document(3, 100);
    EXPECT_EQ(r.GetReceiptTotal(), cur(400));
    BusinessType() = 32;
    // Type 32 leaves the removed 200 out of the sum: 500 + 100 = 600.
    EXPECT_EQ(r.GetReceiptTotal(), cur(600));
    BusinessType() = 2;
    // Receipts that sum to nothing take no removed payment off.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Price1 = 0"_s);
    // The removed 200 is still stored, yet the result is 0 and not -200.
    EXPECT_EQ(r.GetReceiptTotal(), Currency());
}

TEST_F(ReservationTotalsTest, FullyPaidNeedsAnInvoiceAndNothingDue)
{
    clsReservation r;
    r.setItemPrice(cur(100));
    // Slightly more than the price, so nothing is due, but without an invoice number that is not
    // enough.
    r.setReceiptTotal(cur(100.004));
    EXPECT_FALSE(r.IsReservationFullyPaid());
    r.setInvoiceNum(u"INV1"_s);
    EXPECT_TRUE(r.IsReservationFullyPaid());
    r.setReceiptTotal(cur(150));
    EXPECT_TRUE(r.IsReservationFullyPaid());
    // One cent short is already unpaid, while the overpayment above counts as paid.
    r.setReceiptTotal(cur(99.99));
    EXPECT_FALSE(r.IsReservationFullyPaid());
}

TEST_F(ReservationTotalsTest, PricesWithoutTaxFollowTheCompanyAndTheItem)
{
    clsReservation r;
    r.setItemCode(u"TAXI"_s);
    r.setTaxCode(1);
    r.setItemPrice(cur(115));
    EXPECT_TRUE(r.ItemAllowTax());
    EXPECT_EQ(r.ExclItemPrice(), cur(100));
    // Setting a price without tax changes the inclusive one: 100 at 15 % becomes 115, and 20 for
    // the plant hours becomes 23.
    r.setExclItemPrice(cur(100));
    EXPECT_EQ(r.ItemPrice(), cur(115));
    r.setExclPlantPrice(cur(20));
    EXPECT_EQ(r.HourTotalAmount(), cur(23));
    EXPECT_EQ(r.ExclPlantPrice(), cur(20));

    // The item's own flag counts only in property management; elsewhere the company's setting does.
    r.setItemCode(u"FREE"_s);
    EXPECT_EQ(r.ExclItemPrice(), cur(100));
    const auto businessType = BusinessType();
    BusinessType() = 32; // property management
    // Moving to TAXI and back sets FREE anew while the business type is 32.
    r.setItemCode(u"TAXI"_s);
    r.setItemCode(u"FREE"_s);
    EXPECT_EQ(r.ExclItemPrice(), cur(115));
    BusinessType() = businessType;
    r.setItemCode(u"TAXI"_s);
    Parameters()->setTaxAllow(false);
    // With company tax off nothing is added, even for a taxed item with tax code 1.
    r.setExclItemPrice(cur(80));
    EXPECT_EQ(r.ItemPrice(), cur(80));

    // Tax is switched on again before the call, so the price has to be worked out with code 100,
    // which must throw.
    r.setTaxCode(100);
    Parameters()->setTaxAllow(true);
    EXPECT_THROW(r.ExclItemPrice(), Error);
}

TEST_F(ReservationTotalsTest, CompanionsAreMadeOnFirstUseAndDroppedWithTheirKey)
{
    clsReservation r;
    // Without an item code the companion is an empty item, not a null pointer.
    EXPECT_TRUE(r.Item()->Code().isEmpty());
    r.setItemCode(u"TAXI"_s);
    EXPECT_EQ(r.Item()->Description(), u"Taxed item"_s);
    EXPECT_EQ(r.AddCosts().Count(), 0);
    EXPECT_FALSE(r.Deposit().RowExists());

    insertBooking(40, u"FREE"_s, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge) "
                      u"VALUES (40, 0, 'R1', 1, 10)"_s);
    // Kept to compare identity: the same object must survive the load, and a different one must
    // appear once the number is set.
    const auto before = r.AddCostsObject();
    // A load keeps the companions; setting the number drops them.
    r.LoadFromId(40);
    EXPECT_EQ(r.AddCostsObject(), before);
    EXPECT_EQ(r.Item()->Description(), u"Untaxed item"_s);
    r.setBookingNumber(40);
    EXPECT_NE(r.AddCostsObject(), before);
    EXPECT_EQ(r.AddCosts().Count(), 1);
    // Two calls in a row give the same object, so reading does not rebuild it.
    EXPECT_EQ(r.AddCostsObject(), r.AddCostsObject());
}

TEST_F(ReservationTotalsTest, TheCostLinesListedInMemory)
{
    clsReservation r;
    r.AddCosts().AddAddCost(0, u"R1"_s, Currency::fromInt(2), cur(115), QString());
    r.AddCosts().AddAddCost(1, QString(), Currency(), Currency(), u"Note"_s);
    const auto costs = std::static_pointer_cast<db::Recordset>(AddCostsRecordset(r).toObject());
    // Stops the test here if the list is empty, before the cursor is moved.
    ASSERT_FALSE(costs->eof());
    costs->moveFirst();
    EXPECT_EQ(costs->value(u"Code"_s).toString(), u"R1"_s);
    // The amount is listed as passed in, as text with two decimals; the quantity of 2 does not
    // turn it into 230.
    EXPECT_EQ(costs->value(u"InclAmount"_s).toString(), u"115.00"_s);
    costs->moveNext();
    EXPECT_EQ(costs->value(u"Description"_s).toString(), u"Note"_s);
}

TEST_F(ReservationTotalsTest, AnInvoiceIsUpdatedAutomaticallyOnlyOnAFreshReturn)
{
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setUpdateInvoiceOnDeparture(true);
    insertBooking(40, u"FREE"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    insertBooking(41, u"FREE"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    clsReservation returned;
    returned.setBookingNumber(40);
    // Loaded as L and changed to A in memory: this change is what makes the return fresh. Booking
    // 41 below is already A when loaded and gives false.
    returned.setStatus(u"A"_s);
    EXPECT_TRUE(returned.IsAutomaticInvoiceUpdateRequired());

    clsReservation loadedReturned;
    loadedReturned.setBookingNumber(41);
    EXPECT_FALSE(loadedReturned.IsAutomaticInvoiceUpdateRequired());

    // From here one condition at a time is broken and then restored, so each false has a single
    // cause.
    returned.setInvoiced(true);
    EXPECT_FALSE(returned.IsAutomaticInvoiceUpdateRequired());
    returned.setInvoiced(false);
    BusinessType() = 8;
    EXPECT_FALSE(returned.IsAutomaticInvoiceUpdateRequired());
    BusinessType() = 2;
    XeroInterface() = true;
    EXPECT_FALSE(returned.IsAutomaticInvoiceUpdateRequired());
    XeroInterface() = false;
    PastelParameters()->setUpdateInvoiceOnDeparture(false);
    EXPECT_FALSE(returned.IsAutomaticInvoiceUpdateRequired());
}

} // namespace
} // namespace qb
