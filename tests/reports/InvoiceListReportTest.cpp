/*
 * Checks the invoice list of a period: which bookings it shows, the credit note beside each and
 * the totals block. SetUp stores six bookings around March 2024, request() asks for that month,
 * and the tests read the page's HTML through listed() or all(). Business type 4 lists invoiced
 * bookings and has totals; type 1 follows other rules.
 */
#include "reports/InvoiceListReport.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class InvoiceListReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Category, Branch) VALUES ('U1', 'Unit <1>', 'S', "
                          u"'S', 1), ('U2', 'Two', 'S', 'S', 2), ('U3', 'Three', 'S', 'T', 1), ('U4', 'Four', 'S', 'S', 1), "
                          u"('U5', 'Five', 'S', 'S', 1)"_s);
        // Inside the month: 1, 2, 3 invoiced, 6 let but not invoiced, 5 cancelled; 4 starts before it.
        insertBooking(1, u"U1"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s);
        insertBooking(2, u"U2"_s, u"L"_s, u"2 March 2024"_s, u"30 March 2024"_s);
        insertBooking(3, u"U3"_s, u"D"_s, u"3 March 2024"_s, u"29 March 2024"_s);
        insertBooking(4, u"U4"_s, u"A"_s, u"28 February 2024"_s, u"20 March 2024"_s);
        insertBooking(5, u"U5"_s, u"C"_s, u"5 March 2024"_s, u"6 March 2024"_s);
        insertBooking(6, u"U5"_s, u"L"_s, u"10 March 2024"_s, u"20 March 2024"_s);
        // Bookings 1 to 4 get the invoice numbers I1 to I4. Both credit notes belong to booking 1,
        // so the page has to choose between them.
        for (const char* sql : {"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'I' & BookingNumber, ItemPrice = 100 "
                                "WHERE BookingNumber <= 4",
                                "INSERT INTO CreditNoteHistory (ResNum, DocumentNum, Amount) VALUES (1, 'CN1', 1234.5)",
                                "INSERT INTO CreditNoteHistory (ResNum, DocumentNum, Amount) VALUES (1, 'CN2', 20)"})
            ExecuteCompanySql(QString::fromLatin1(sql));
    }
    // The default of 4 is the business type whose page has the totals block.
    static InvoiceListRequest request(std::int32_t businessType = 4)
    {
        InvoiceListRequest r;
        r.From = DateTime::fromDate(QDate(2024, 3, 1));
        r.To = DateTime::fromDate(QDate(2024, 3, 31));
        r.BusinessType = businessType;
        return r;
    }
    static QStringList listed(const ReportPage& page)
    {
        QStringList out;
        for (const QString& line : page.lines())
            if (line.startsWith(u"<tr><td valign='top' class='reservation'>"_s))
                out << line.section(u'>', 2).section(u'<', 0, 0);
        return out;
    }
    static QString all(const ReportPage& page) { return page.lines().join(u'\n'); }
};

// A booking must start and end within the range: 1 fills the whole month and counts, while 4
// starts on 28 February and is out although it is invoiced and ends in March.
TEST_F(InvoiceListReportTest, BookingsInsideTheRangeByCategoryAndBranch)
{
    const struct {
        const char16_t* category;
        const char16_t* branch;
        int sort;
        QStringList expected;
    } cases[] = {
        {u"", u"", 0, {u"1"_s, u"2"_s, u"3"_s}},
        {u" S ", u"", 0, {u"1"_s, u"2"_s}},
        {u"", u"1", 0, {u"1"_s, u"3"_s}},
        {u"S", u"1", 0, {u"1"_s}},
        {u"", u"", 3, {u"1"_s, u"2"_s, u"3"_s}},
    };
    // Category and branch are those of the item and narrow the list together; empty means no
    // limit. The spaces around S in the second case must not matter.
    for (const auto& c : cases) {
        InvoiceListRequest r = request();
        r.Category = QString::fromUtf16(c.category);
        r.Branch = QString::fromUtf16(c.branch);
        r.SortIndex = c.sort;
        EXPECT_EQ(listed(InvoiceListReport(r)), c.expected) << r.Category.toStdString() << "/" << r.Branch.toStdString();
    }
    // Other business types: status A only, with or without an invoice, and no totals.
    ExecuteCompanySql(u"UPDATE Bookings SET InvoiceNum = '' WHERE BookingNumber = 1"_s);
    // Booking 1 is the one booking in the range with status A, and its emptied invoice number must
    // print as a blank cell.
    const ReportPage hire = InvoiceListReport(request(1));
    EXPECT_EQ(listed(hire), QStringList{u"1"_s});
    EXPECT_TRUE(all(hire).contains(u"class='num'>&nbsp;</td>"_s));
    EXPECT_FALSE(all(hire).contains(u"TOTALS"_s));
}

TEST_F(InvoiceListReportTest, FirstCreditNoteAndTheTotalsBlock)
{
    const QString page = all(InvoiceListReport(request()));
    EXPECT_TRUE(page.contains(u"class='item'>U1 - Unit &lt;1&gt;</td>"_s));
    // The amount is that of CN1 alone, not the sum of both notes, and gets a thousands separator
    // and two decimals.
    EXPECT_TRUE(page.contains(u"class='num'>CN1</td><td valign='top' class='amount'>1,234.50</td>"_s)) << page.toStdString();
    EXPECT_FALSE(page.contains(u"CN2"_s));
    // 4 units in use (1, 2, 3 and 6), 3 invoices, 1 credit note.
    EXPECT_TRUE(page.contains(u"<b>TOTALS</b></td><td class='center'>4</td><td class='center'>3</td>"_s));
    // 3 of 4 is 75.00% and 1 of 4 is 25.00%. Booking 6 is not listed for want of an invoice, yet
    // it counts among the 4.
    EXPECT_TRUE(page.contains(u"<td class='center'>75.00%</td><td>&nbsp;</td><td class='center'>25.00%</td>"_s));

    // April has no bookings, so there are no units to divide by; the shares must then print as 0%,
    // without decimals.
    InvoiceListRequest april = request();
    april.From = DateTime::fromDate(QDate(2024, 4, 1));
    april.To = DateTime::fromDate(QDate(2024, 4, 30));
    const QString empty = all(InvoiceListReport(april));
    EXPECT_TRUE(empty.contains(u"<td class='center'>0%</td><td>&nbsp;</td><td class='center'>0%</td>"_s));
}

} // namespace
} // namespace qb
