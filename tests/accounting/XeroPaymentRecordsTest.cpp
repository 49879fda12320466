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

Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

class XeroPaymentRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    loaded.LoadFromTransactionHeaderID(77, false);
    ASSERT_NE(loaded.XeroOverpaymentKestraID(), 0);
    for (const char* part : {"30", "80"}) {
        clsXeroOPAllocation allocation;
        allocation.setXeroOverpaymentKestraID(loaded.XeroOverpaymentKestraID());
        allocation.setTransactionHeaderID(78);
        allocation.setInvoiceNumber(u"INV1"_s);
        allocation.setAmountAllocated(money(part));
        allocation.SaveNewXeroOPAllocation();
    }
    EXPECT_EQ(loaded.GetAvailableAmount(), money("-10")); // not limited below
    ASSERT_EQ(loaded.OverpaymentAllocations().size(), 2);

    clsXeroOPAllocation byId;
    byId.LoadFromId(loaded.OverpaymentAllocations()[0].XeroOverpaymentAllocationID());
    EXPECT_EQ(byId.AmountAllocated(), loaded.OverpaymentAllocations()[0].AmountAllocated());

    clsXeroOverpayment missing;
    missing.LoadFromKestraID(9999, true);
    EXPECT_EQ(missing.XeroOverpaymentKestraID(), 0);
    EXPECT_EQ(missing.GetAvailableAmount(), Currency());
}

} // namespace
} // namespace qb::test
