/*
 * Runs the pre-posting checks against an in-memory package and rows written to the company
 * database, so both sides of each comparison are set by the test. Sales and their lines go in
 * first, then a checks object reads them for the shifts a grid selects. The customer check asks
 * the package about customers, while the cost code check compares line codes with the CostCodes
 * table and keeps its faults in the checks object. That list has to be filled by
 * HasMissingCostCodes before MissingCostCodesPage can show it.
 */
#include "ShiftsFixture.h"

#include "FakeCashUpPackage.h"
#include "shifts/CustomerAndCostCodeChecks.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class CustomerAndCostCodeChecksTest : public ShiftsFixture {
protected:
    FakeCashUpPackage package;

    // Returns the new document's id, which line() needs as its TransID. The extra columns and
    // values each begin with a comma because they are appended to the lists document() already
    // builds.
    static std::int32_t sale(const QString& shiftNumber, const QString& customer, bool cashedUp = false)
    {
        return document(shiftNumber, 1, 1, "0", "0", u", CustCode, SupervisorCashupStatus"_s,
                        u", "_s + SqlString(customer) + u", "_s + SqlBoolean(cashedUp));
    }
    static void line(std::int32_t document, const QString& rate, const QString& costCode)
    {
        // The text "<null>" is a marker for a real SQL Null; an empty string still goes through
        // SqlString, so both kinds of absent cost code can be stored.
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, LineCostCode) VALUES ("_s +
                          QString::number(document) + u", "_s + SqlString(rate) + u", 1, "_s +
                          (costCode == u"<null>"_s ? u"Null"_s : SqlString(costCode)) + u")"_s);
    }
};

TEST_F(CustomerAndCostCodeChecksTest, BlockedCustomerFoundOnlyInTheCheckedShifts)
{
    package.customers = {{u"GOOD"_s, false}, {u"STOP"_s, true}, {u"DONE"_s, true}};
    package.failingCustomers = {u"BROKEN"_s};
    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, true);
    shift(u"S3"_s, 7, false);
    sale(u"S1"_s, QString());         // a cash sale
    sale(u"S1"_s, u"GOOD"_s);
    sale(u"S1"_s, u"DONE"_s, true);   // already cashed up: not looked at
    sale(u"S2"_s, u"STOP"_s);         // open shift
    sale(u"S3"_s, u"GHOST"_s);        // the package lacks this customer

    struct Case {
        bool batch;
        int selected;
        bool blocked;
    };
    // Row 1 is the open S2, so its blocked STOP customer does not count. Row 2 is S3, where GHOST
    // counts as blocked because the package does not know it.
    for (const Case& c : {Case{false, 0, false}, Case{false, 1, false}, Case{false, 2, true}, Case{true, -1, true}}) {
        CustomerAndCostCodeChecks checks(package, CashUpInterface::Pastel);
        SCOPED_TRACE(c.selected);
        EXPECT_EQ(checks.HasBlockedCustomers(threeShiftGrid(c.batch, c.selected)), c.blocked);
    }

    // A question that fails counts as blocked; the page covers every closed shift, once per document.
    sale(u"S1"_s, u"BROKEN"_s);
    // A second GHOST document separates rows from questions: BROKEN gives one row and GHOST two,
    // yet GHOST is asked about once.
    sale(u"S3"_s, u"GHOST"_s);
    CustomerAndCostCodeChecks checks(package, CashUpInterface::Evolution);
    EXPECT_TRUE(checks.HasBlockedCustomers(threeShiftGrid(false, 0)));
    package.customerQuestions = 0;
    // Row 0 selects S1 alone, but the page must still list GHOST from S3.
    const CheckReportPage page = checks.BlockedCustomersPage(threeShiftGrid(false, 0));
    EXPECT_EQ(page.rowCount(), 3);
    EXPECT_EQ(package.customerQuestions, 3);   // GOOD, BROKEN and GHOST once each
    const QString text = page.lines().join(u"\n"_s);
    EXPECT_TRUE(text.contains(u"Customers blocked in Evolution"_s));
    EXPECT_TRUE(text.contains(u"<td>GHOST</td>\n<td>Details not found</td>"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"STOP"_s));
}

TEST_F(CustomerAndCostCodeChecksTest, EveryLineWithAMissingCostCodeIsAFault)
{
    ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES ('BAR', 'Bar'), ('O''NEIL', 'Quoted')"_s);
    shift(u"S1"_s, 7, false);
    shift(u"S3"_s, 7, false);
    const std::int32_t a = sale(u"S1"_s, QString());
    const std::int32_t b = sale(u"S3"_s, QString());
    const std::int32_t done = sale(u"S3"_s, QString(), true);
    // Of these eight lines three are faults: BEER and WINE on a, COLA on b. BAR and O'NEIL exist,
    // the empty and Null codes are passed over, and done is cashed up.
    line(a, u"BEER"_s, u"GONE"_s);
    line(a, u"WINE"_s, u"GONE"_s);
    line(b, u"COLA"_s, u"GONE"_s);
    line(a, u"BEER"_s, u"BAR"_s);
    line(a, u"BEER"_s, u"O'NEIL"_s);
    line(b, u"BEER"_s, QString());
    line(b, u"BEER"_s, u"<null>"_s);
    line(done, u"BEER"_s, u"ALSO GONE"_s);   // cashed up already

    // The single option still covers every closed shift.
    CustomerAndCostCodeChecks checks(package, CashUpInterface::Pastel);
    EXPECT_TRUE(checks.HasMissingCostCodes(threeShiftGrid(false, 1)));
    ASSERT_EQ(checks.CostCodeFaults().size(), 3u);
    EXPECT_EQ(checks.CostCodeFaults()[1].ItemCode, u"WINE"_s);
    EXPECT_EQ(checks.CostCodeFaults()[2].TransactionId, b);
    EXPECT_EQ(checks.CostCodeFaults()[2].Description, u"Cost Code not in Pastel"_s);
    const QString text = checks.MissingCostCodesPage().lines().join(u"\n"_s);
    EXPECT_TRUE(text.contains(u"<td>GONE</td>\n<td>COLA</td>\n<td>"_s + QString::number(b) + u"</td>"_s));

    // A second run starts the list afresh; Xero reads nothing and empties it.
    EXPECT_TRUE(checks.HasMissingCostCodes(threeShiftGrid(true, -1)));
    EXPECT_EQ(checks.CostCodeFaults().size(), 3u);
    CustomerAndCostCodeChecks xero(package, CashUpInterface::Xero);
    // Seeding a fault by hand proves that the Xero run clears the list, as a new object's list
    // would be empty anyway.
    xero.AddCostCodeFault(u"X"_s, u"Y"_s, 1, u"Z"_s);
    EXPECT_FALSE(xero.HasMissingCostCodes(threeShiftGrid(true, -1)));
    EXPECT_TRUE(xero.CostCodeFaults().empty());
}

} // namespace
} // namespace qb::test
