/*
 * Fills the settlement discount payment history and checks the rows of the report built from it,
 * with a sub total for each customer and a grand total. The fixture adds two customers, payment()
 * adds history rows, and listed() builds the page for days 10 to 15 and reduces it to text rows
 * joined by bars. Expected text is in HTML-escaped form, because the rows keep the entities of the
 * page.
 */
#include "reports/SettlementDiscountReport.h"

#include "ListFixture.h"
#include "PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SettlementDiscountReportTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'One & Co'), ('O''B', 'Obi')"_s);
    }
    // The amounts go into the SQL unquoted, so they must be plain number literals. The 5 percent
    // and the statement date are the same for all rows.
    static void payment(const QString& customer, int on, const QString& due, const QString& paid, const QString& invoice)
    {
        ExecuteCompanySql(u"INSERT INTO SettlementDiscountPaymentHistory (CustCode, PaymentDate, AmountDue, AmountPaid, "_s
                          u"DiscountPerc, StatementDate, InvoiceNum) VALUES ("_s +
                          SqlString(customer) + u", #"_s + day(on) + u"#, "_s + due + u", "_s + paid + u", 5, #1 March 2024#, "_s +
                          SqlString(invoice) + u")"_s);
    }
    // An empty customer lists all of them. A report without a page comes back as the single row
    // "none".
    static QStringList listed(const QString& customer = QString())
    {
        ListReportOptions o = options(10, 15);
        o.code = customer;
        const auto page = SettlementDiscountReportPage(o);
        return page ? test::pageRows(page->lines()) : QStringList{u"none"_s};
    }
};

TEST_F(SettlementDiscountReportTest, OneCustomerSubTotalEqualsTheGrandTotal)
{
    payment(u"C1"_s, 10, u"100"_s, u"95"_s, u"I1"_s);
    payment(u"C1"_s, 15, u"20.5"_s, u"20"_s, u"I2"_s);
    // Days 10 and 15 are both listed and day 16 is not, so both ends of the period count. The last
    // column is due less paid, not the percentage: 20.5 less 20 gives 0.5.
    payment(u"C1"_s, 16, u"300"_s, u"1"_s, u"I3"_s);
    EXPECT_EQ(listed().mid(1).join(u'\n').toStdString(),
              "C1 - One &amp; Co|I1|01/03/2024|10/03/2024|5|100|95|5\n"
              "C1 - One &amp; Co|I2|01/03/2024|15/03/2024|5|20.5|20|0.5\n"
              "SUB TOTAL:|120.5|115|5.5\n"
              "GRAND TOTAL:|120.5|115|5.5");
}

TEST_F(SettlementDiscountReportTest, SeveralCustomersEachWithASubTotalAndTheChosenOneAlone)
{
    // Rows are inserted out of order to show that the report groups by customer code. GONE has no
    // master record, yet its payment is still listed and totalled.
    payment(u"O'B"_s, 11, u"50"_s, u"45"_s, u"I9"_s);
    payment(u"C1"_s, 12, u"100"_s, u"95"_s, u"I1"_s);
    payment(u"GONE"_s, 12, u"10"_s, u"9"_s, u"I5"_s);
    payment(u"C1"_s, 13, u"40"_s, u"38"_s, u"I2"_s);
    const auto page = [] {
        ListReportOptions o = options(10, 15);
        return SettlementDiscountReportPage(o);
    }();
    ASSERT_TRUE(page);
    EXPECT_EQ(test::pageRows(page->lines()).mid(1).join(u'\n').toStdString(),
              "C1 - One &amp; Co|I1|01/03/2024|12/03/2024|5|100|95|5\n"
              "C1 - One &amp; Co|I2|01/03/2024|13/03/2024|5|40|38|2\n"
              "SUB TOTAL:|140|133|7\n"
              "GONE - Details not found|I5|01/03/2024|12/03/2024|5|10|9|1\n"
              "SUB TOTAL:|10|9|1\n"
              "O&#39;B - Obi|I9|01/03/2024|11/03/2024|5|50|45|5\n"
              "SUB TOTAL:|50|45|5\n"
              "GRAND TOTAL:|200|187|13");
    const QString html = page->lines().join(QString());
    // Shading restarts with grey at each customer, so the second C1 row is the one white row.
    EXPECT_EQ(html.count(u"<tr bgcolor = 'LightGrey'"_s), 3);   // the first of each customer
    EXPECT_EQ(html.count(u"<tr bgcolor = 'White'"_s), 1);
    // Heading, payment, sub total and grand total make four rows.
    EXPECT_EQ(listed(u"O'B"_s).size(), 4);
    // The code is compared as plain text: as a pattern, C% would have found the C1 payments.
    EXPECT_EQ(listed(u"C%"_s), QStringList{u"none"_s});
    EXPECT_EQ(listed(u"C2"_s), QStringList{u"none"_s});
}

} // namespace
} // namespace qb
