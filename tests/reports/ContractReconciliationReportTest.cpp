/*
 * Reconciles a customer's contracts with the transaction header and checks the page for one
 * contract in balance, one out by a cent, and several that must not appear. The rows are inserted
 * first, the report is then built from a customer code and a print time, and the resulting lines
 * are searched as single lines or as one joined text. Joining matters where neighbouring cells
 * must follow each other in a fixed order.
 */
#include "reports/ContractReconciliationReport.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractReconciliationReportTest : public test::BookingFixture {
protected:
    static int rowsWith(const ReportPage& page, const QString& text)
    {
        // Counts lines, not occurrences: a line holding the text twice still adds one.
        int n = 0;
        for (const QString& line : page.lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    static QString joined(const ReportPage& page) { return page.lines().join(u'\n'); }
};

TEST_F(ContractReconciliationReportTest, BalancedAndOutByACentWithTheSummary)
{
    // Contracts 102 to 104 each have a reason to be left out: 102 has no booking with status A or
    // R, 103 carries the invoice text 'Not Invoiced', and 104 belongs to C10, which a match on the
    // start of the code C1 would wrongly take in.
    for (const char* sql : {
             "INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Cust <1>')",
             "INSERT INTO Groups (Number, ClientCode, Status, InvoiceNum, CNAmount) VALUES (100, 'C1', 'A', 'INV1', 0), "
             "(101, 'C1', 'R', 'INV2', 0), (102, 'C1', 'A', 'INV3', 0), (103, 'C1', 'A', 'Not Invoiced', 0), "
             "(104, 'C10', 'A', 'INV5', 0)",
             // 100: one returned line and one still on hire (not counted); two additional costs.
             "INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ItemPrice, HourTotalAmount, ReceiptTotal, "
             "RefundTotal) VALUES (1, 100, 'A', 100, 10, 110, 5), (2, 100, 'L', 999, 0, 999, 0), "
             "(3, 101, 'R', 50, 0, 50, 0), (4, 102, 'L', 70, 0, 0, 0), (5, 102, 'P', 70, 0, 0, 0), "
             "(6, 102, 'D', 70, 0, 0, 0), (7, 102, 'C', 70, 0, 0, 0), (8, 103, 'A', 1, 0, 0, 0), (9, 104, 'A', 1, 0, 0, 0)",
             "INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES (100, 5), (100, 5), (102, 7)",
             // 100 in balance: the refund is stored negative and added as it stands.
             "INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, Price1) VALUES (1, 100, 14, 120), "
             "(2, 100, 1, 100), (3, 100, 3, 10), (4, 100, 10, -5), (5, 101, 14, 50), (6, 101, 1, 49.99), "
             "(7, 102, 14, 77)"})
        ExecuteCompanySql(QString::fromLatin1(sql));

    // The print time is passed in, so the printed date and time do not depend on the clock.
    const ReportPage page = ContractReconciliationReport({u"C1"_s, DateTime::fromDate(QDate(2024, 3, 20), QTime(14, 5, 9))});
    const QString all = joined(page);
    EXPECT_EQ(rowsWith(page, u"Customer : C1 - Cust &lt;1&gt;</td>"_s), 1);
    EXPECT_EQ(rowsWith(page, u"Date and Time Report Printed : 20/03/2024 14:05:09</td>"_s), 1);
    EXPECT_EQ(rowsWith(page, u"CONTRACT (CO) --- VS --- TRANSACTION HEADER (TH)"_s), 1);
    // Once, although the contract has two bookings, two costs and four transactions: the amounts
    // are summed into a single row.
    EXPECT_EQ(rowsWith(page, u"<td>100</td>"_s), 1);
    EXPECT_EQ(rowsWith(page, u"<td>101</td>"_s), 1);
    // The 77.00 is contract 102's invoice transaction, so a skipped contract must not leak in from
    // the transaction side either.
    for (const char* absent : {"<td>102</td>", "<td>103</td>", "<td>104</td>", "77.00"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(absent))) << absent;

    // 100: sales 100 + 10 + both costs; net receipts 110 - 5 against 100 + 10 - 5.
    EXPECT_TRUE(all.contains(u"<td>100</td>\n<td>INV1</td>\n<td align='right'>120.00</td>\n<td align='right'>0.00</td>\n"
                             u"<td align='right'>110.00</td>\n<td align='right'>5.00</td>\n<td align='right'>120.00</td>\n"
                             u"<td align='right'>0.00</td>\n<td align='right'>100.00</td>\n<td align='right'>10.00</td>\n"
                             u"<td align='right'>-5.00</td>\n<td align = 'center'><font color = 'Green'><b>Y</b></font></td>"_s));
    // 101: invoice matches, receipts out by 0.01: the three TH receipt cells red, "N", the warning row.
    const QString red = u"<td align='right'><font color = 'Red'>"_s;
    // Receipts of 50.00 against 49.99 differ by the smallest amount possible, so there is no
    // tolerance. The invoice cells match and stay uncoloured.
    EXPECT_TRUE(all.contains(u"<td align='right'>50.00</td>\n<td align='right'>0.00</td>\n"_s + red + u"49.99</td>\n"_s + red +
                             u"0.00</td>\n"_s + red + u"0.00</td>\n<td align = 'center'><font color = 'Red'><b>N</b>"_s))
        << all.toStdString();
    EXPECT_EQ(rowsWith(page, u"--- Contract Vol : 101 above not in balance"_s), 1);
    EXPECT_EQ(rowsWith(page, u"--- Contract Vol : 100 above"_s), 0);
    // The column headings appear twice on the page, and the test below finds them twice without a
    // contract too.
    EXPECT_EQ(rowsWith(page, u"<b>TH Invoice</b>"_s), 2);

    // Contract side, transaction side, difference: 120 + 50 on both sides leaves 0.00.
    EXPECT_TRUE(all.contains(u"<b>Invoice</b></td>\n<td align = 'right' colspan='3'>170.00</td>\n"
                             u"<td align = 'right' colspan='3'>170.00</td>\n<td align = 'right' colspan='3'>0.00</td>"_s));
    // Net receipts are 110 - 5 + 50 = 155.00 on the contracts and 100 + 10 - 5 + 49.99 = 154.99 in
    // the transactions.
    EXPECT_TRUE(all.contains(u"<b>Receipt - Refund</b></td>\n<td align = 'right' colspan='3'>155.00</td>\n"
                             u"<td align = 'right' colspan='3'>154.99</td>\n<td align = 'right' colspan='3'>0.01</td>"_s));
    EXPECT_EQ(page.lines().last(), u"</html>"_s);
}

TEST_F(ContractReconciliationReportTest, NoContractGivesTheZeroSummary)
{
    // An unknown code is printed with 'Details not found', while an empty code prints nothing
    // after the dash. Neither case stops the report.
    for (const QString& code : {u"NOBODY"_s, QString()}) {
        const ReportPage page = ContractReconciliationReport({code, DateTime::fromDate(QDate(2024, 3, 20))});
        EXPECT_EQ(rowsWith(page, u"Customer : "_s + code + u" - "_s + (code.isEmpty() ? QString() : u"Details not found"_s) +
                                     u"</td>"_s),
                  1);
        EXPECT_EQ(rowsWith(page, u"CONTRACT (CO) --- VS"_s), 0);
        EXPECT_EQ(rowsWith(page, u"<b>CO Vol No.</b>"_s), 2);
        // Each summary row carries three amounts, so nine zero cells are three complete rows.
        EXPECT_EQ(rowsWith(page, u"<td align = 'right' colspan='3'>0.00</td>"_s), 9);
    }
}

} // namespace
} // namespace qb
