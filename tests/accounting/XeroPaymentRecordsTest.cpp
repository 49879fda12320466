/*
 * Saves booking payments, overpayments and their allocations to a fresh company database and reads
 * them back through the same record classes. A saved object does not serve as its own proof: the
 * row is loaded into a second object, which then carries the table's id. An overpayment's id links
 * its allocations to it, and what is still available is the amount received less those
 * allocations. Id 0 marks a record that is new or was not found.
 */
#include "accounting/clsXeroBookingPayment.h"
#include "accounting/clsXeroOPAllocation.h"
#include "accounting/clsXeroOverpayment.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The text must be a valid amount, since the parse result is used without a test.
Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

class XeroPaymentRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own new database, so row counts and ids do not depend on the tests
        // before it.
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
    }
};

TEST_F(XeroPaymentRecords, BookingPaymentIsInsertedOnceAndReadBack)
{
    clsXeroBookingPayment payment;
    payment.setTransactionHeaderID(12);
    payment.setBookingNumber(40);
    payment.setInvoiceNumber(u"O'NEIL1"_s);
    payment.setAmountPaid(money("120.5"));
    payment.SaveNewBookingPayment();
    // Saving does not bring the new id back into the object, so it has to be read from the table.
    EXPECT_EQ(payment.XeroBookingPaymentID(), 0);

    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM XeroBookingPayments"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    clsXeroBookingPayment read;
    read.LoadFromRS(*rs);
    rs->close();
    EXPECT_NE(read.XeroBookingPaymentID(), 0);
    EXPECT_EQ(read.InvoiceNumber(), u"O'NEIL1"_s);
    EXPECT_EQ(read.AmountPaid(), money("120.5"));
    EXPECT_EQ(read.PaymentXeroID(), QString());
    // The id that is not 0 makes this save do nothing, which keeps the count below at 1.
    read.SaveNewBookingPayment(); // a record read from the table is never inserted again
    EXPECT_EQ(OpenCompanyRecordset(u"SELECT COUNT(*) FROM XeroBookingPayments"_s, db::CursorType::ForwardOnly,
                                   db::LockType::ReadOnly)->field(0).value().toInt32(), 1);
}

TEST_F(XeroPaymentRecords, OverpaymentAvailableLessItsAllocations)
{
    clsXeroOverpayment overpayment;
    overpayment.setTransactionHeaderID(77);
    overpayment.setAmountReceived(money("100"));
    overpayment.SaveNewOverpayment();

    clsXeroOverpayment loaded;
    // The false leaves the allocations unloaded; none exist yet at this point anyway.
    loaded.LoadFromTransactionHeaderID(77, false);
    ASSERT_NE(loaded.XeroOverpaymentKestraID(), 0);
    // Together the parts exceed the amount received: 100 - 30 - 80 = -10. Saving an allocation
    // does not check it against what is left.
    for (const char* part : {"30", "80"}) {
        clsXeroOPAllocation allocation;
        allocation.setXeroOverpaymentKestraID(loaded.XeroOverpaymentKestraID());
        allocation.setTransactionHeaderID(78);
        allocation.setInvoiceNumber(u"INV1"_s);
        allocation.setAmountAllocated(money(part));
        allocation.SaveNewXeroOPAllocation();
    }
    EXPECT_EQ(loaded.GetAvailableAmount(), money("-10")); // not limited below
    // The list is indexed below, so a wrong size has to stop the test here.
    ASSERT_EQ(loaded.OverpaymentAllocations().size(), 2);

    clsXeroOPAllocation byId;
    byId.LoadFromId(loaded.OverpaymentAllocations()[0].XeroOverpaymentAllocationID());
    EXPECT_EQ(byId.AmountAllocated(), loaded.OverpaymentAllocations()[0].AmountAllocated());

    clsXeroOverpayment missing;
    missing.LoadFromKestraID(9999, true);
    EXPECT_EQ(missing.XeroOverpaymentKestraID(), 0);
    // An overpayment that was not found has nothing available, rather than raising an error.
    EXPECT_EQ(missing.GetAvailableAmount(), Currency());
}

TEST_F(XeroPaymentRecords, UnknownOverpaymentWithAllocationsAskedStaysNewAndEmpty)
{
    // An allocation row without an overpayment must not be taken for the unknown one's.
    clsXeroOPAllocation stray;
    // No overpayment id is set on this row, so it belongs to none.
    stray.setInvoiceNumber(u"INV0"_s);
    stray.setAmountAllocated(money("5"));
    stray.SaveNewXeroOPAllocation();

    clsXeroOverpayment missing;
    // Asking for the allocations as well is what matters here: the failed lookup leaves the id at
    // 0, and loading by that id must not pick up the stray row.
    missing.LoadFromKestraID(9999, true);
    EXPECT_EQ(missing.XeroOverpaymentKestraID(), 0);
    EXPECT_EQ(missing.TransactionHeaderID(), 0);
    EXPECT_EQ(missing.AmountReceived(), Currency());
    EXPECT_EQ(missing.XeroOverpaymentXeroID(), QString());
    EXPECT_TRUE(missing.OverpaymentAllocations().isEmpty());
}

TEST_F(XeroPaymentRecords, NullXeroIdsReadEmptyAndAnApostropheInAnAllocationsInvoiceSurvives)
{
    // The row is written with plain SQL to put a real NULL in the Xero id column, which must read
    // as an empty string.
    ExecuteCompanySql(u"INSERT INTO XeroOverpayments (TransactionHeaderID, AmountReceived, XeroOverpaymentXeroID) "
                      "VALUES (90, 50, NULL)"_s);
    clsXeroOverpayment overpayment;
    overpayment.LoadFromTransactionHeaderID(90, false);
    ASSERT_NE(overpayment.XeroOverpaymentKestraID(), 0);
    EXPECT_EQ(overpayment.XeroOverpaymentXeroID(), QString());

    clsXeroOPAllocation allocation;
    allocation.setXeroOverpaymentKestraID(overpayment.XeroOverpaymentKestraID());
    allocation.setTransactionHeaderID(91);
    allocation.setInvoiceNumber(u"O'BRIEN'S 7"_s);
    allocation.setAmountAllocated(money("20"));
    allocation.SaveNewXeroOPAllocation();
    // The overpayment was loaded before the allocation was saved, so its list is loaded again.
    overpayment.LoadAllocations();
    ASSERT_EQ(overpayment.OverpaymentAllocations().size(), 1);
    const clsXeroOPAllocation& read = overpayment.OverpaymentAllocations()[0];
    EXPECT_EQ(read.InvoiceNumber(), u"O'BRIEN'S 7"_s);
    EXPECT_EQ(read.AllocationXeroID(), QString());
    // 50 received less the 20 allocated leaves 30.
    EXPECT_EQ(overpayment.GetAvailableAmount(), money("30"));
}

} // namespace
} // namespace qb::test
