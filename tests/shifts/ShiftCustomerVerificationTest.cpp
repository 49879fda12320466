/*
 * Runs the customer check and the cost code refresh of a shift against a test database and a fake
 * accounting package that knows a set list of customers. Sales are added to closed and open shifts
 * step by step, and ToPastel is read back to see which customers were reset for sending. Each
 * check builds on the rows left by the steps before it, so their order matters.
 */
#include "ShiftsFixture.h"

#include "FakeCashUpPackage.h"
#include "shifts/ShiftCustomerVerification.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class ShiftCustomerVerificationTest : public ShiftsFixture {
protected:
    FakeCashUpPackage package;

    static void customer(const QString& code)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, ToPastel) VALUES ("_s + SqlString(code) + u", True)"_s);
    }
    static void sale(const QString& shiftNumber, const QString& customer)
    {
        // SqlString has to quote the code, since the apostrophe in O'HARA would otherwise end the
        // SQL literal.
        document(shiftNumber, 1, 1, "0", "0", u", CustCode"_s, u", "_s + SqlString(customer));
    }
    static QString toPastel(const QString& code)
    {
        return text(u"SELECT ToPastel FROM CustomerMaster WHERE Number = "_s + SqlString(code));
    }
};

TEST_F(ShiftCustomerVerificationTest, MissingCustomersOfEveryClosedShiftAreMarkedToBeSent)
{
    for (const char* c : {"HERE", "GONE", "O'HARA"})
        customer(QString::fromUtf8(c));
    package.known = {u"HERE"_s};
    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, true);
    shift(u"S3"_s, 7, false);
    sale(u"S1"_s, QString());
    sale(u"S1"_s, u"HERE"_s);
    ShiftCustomerVerification pastel(package, CashUpInterface::Pastel);
    // No customer missing: the verification completes, whatever the option.
    EXPECT_FALSE(pastel.VerifyShiftCustomers(threeShiftGrid(false, 1)));

    sale(u"S2"_s, u"GONE"_s);     // an open shift is not looked at
    EXPECT_FALSE(pastel.VerifyShiftCustomers(threeShiftGrid(true, -1)));
    sale(u"S3"_s, u"O'HARA"_s);
    EXPECT_TRUE(pastel.VerifyShiftCustomers(threeShiftGrid(false, 0)));
    EXPECT_EQ(toPastel(u"O'HARA"_s), u"False"_s);
    EXPECT_EQ(toPastel(u"GONE"_s), u"True"_s);
    EXPECT_EQ(toPastel(u"HERE"_s), u"True"_s);

    // Xero: a pending import is a fault too while nothing was missing.
    package.known = {u"HERE"_s, u"O'HARA"_s};
    package.xeroImportPending = true;
    // GONE is still unknown to the package but was sold only in the open shift S2, so the pending
    // import alone makes this true.
    EXPECT_TRUE(ShiftCustomerVerification(package, CashUpInterface::Xero).VerifyShiftCustomers(threeShiftGrid(true, -1)));
}

TEST_F(ShiftCustomerVerificationTest, CostCodesAreRebuiltFromThePackageAndEmptyWithXero)
{
    ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES ('OLD', 'Old')"_s);
    package.costCodes = {{u"BAR"_s, u"  Bar  "_s}, {u"O'NE"_s, u"Quoted"_s}};
    ShiftCustomerVerification(package, CashUpInterface::Evolution).RefreshCostCodes();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CostCodes"_s), 2);
    EXPECT_EQ(text(u"SELECT Description FROM CostCodes WHERE Code = 'BAR'"_s), u"Bar"_s);
    // The fake still offers two codes, so a count of 0 shows that Xero empties the table and takes
    // none of them.
    ShiftCustomerVerification(package, CashUpInterface::Xero).RefreshCostCodes();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CostCodes"_s), 0);
}

} // namespace
} // namespace qb::test
