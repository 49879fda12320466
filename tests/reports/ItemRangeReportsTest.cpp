/*
 * Checks how a range of item codes is resolved and how the sub-hire supplier report uses the
 * result. The codes found by ItemRangeCodes are passed to WriteSubhireSupplierReport with a
 * period, and five bookings are set up so that one alone passes every condition.
 */
#include "reports/ItemRangeReports.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ItemRangeReportsTest : public test::BookingFixture {};

TEST_F(ItemRangeReportsTest, CodesAsTextAndSubhireBookingsArrivingInThePeriod)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Registration, SubHireItem) VALUES "
                      u"('10', 'Ten', 'S', 'R10', True), ('2', 'Two', 'S', 'R2', True), ('100', 'Hundred', 'S', '', False), "
                      u"('3', 'Three', 'S', '', True)"_s);
    // Codes compare as text and the ends are trimmed, so "10" to "2" is a valid range that
    // includes "100". As text "3" comes after "10", so the next range is empty.
    EXPECT_EQ(ItemRangeCodes(u" 10 "_s, u"2"_s), (QStringList{u"10"_s, u"100"_s, u"2"_s}));
    EXPECT_TRUE(ItemRangeCodes(u"3"_s, u"10"_s).isEmpty());

    // Only this booking should be reported. Each of the next four breaks a single condition.
    insertBooking(1, u"10"_s, u"A"_s, u"5 March 2024"_s, u"9 March 2024"_s);
    insertBooking(2, u"2"_s, u"A"_s, u"6 March 2024"_s, u"9 March 2024"_s);     // no such sub-hire
    insertBooking(3, u"100"_s, u"A"_s, u"6 March 2024"_s, u"9 March 2024"_s);   // not a sub-hire item
    insertBooking(4, u"3"_s, u"A"_s, u"6 March 2024"_s, u"9 March 2024"_s);     // outside the range
    insertBooking(5, u"2"_s, u"A"_s, u"20 February 2024"_s, u"9 March 2024"_s); // arrived before
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 1, OrderNum = 'PO<7>', RANumber = 'RA1'"_s);
    // This must follow the update of all bookings, which would otherwise put number 1 back. No
    // sub-hire 99 exists, so booking 2 drops out.
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 99 WHERE BookingNumber = 2"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, OrderNum, InvoiceNum) VALUES (1, 'S1', 'SO1', 'SI1')"_s);

    SubhireSupplierRequest r;
    r.From = DateTime::fromDate(QDate(2024, 3, 1));
    r.To = DateTime::fromDate(QDate(2024, 3, 31));
    const ReportPage page = WriteSubhireSupplierReport(r, ItemRangeCodes(u"10"_s, u"2"_s));
    QStringList rows;
    // Data rows are told from the rest of the page by how they begin.
    for (const QString& line : page.lines())
        if (line.startsWith(u"<tr><td"_s))
            rows << line;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(u"<td align='left'>1</td><td align='left'>S1 - "_s));
    EXPECT_TRUE(rows[0].contains(u"<td align='left'>SO1</td><td align='left'>SI1</td><td align='left'>C1 - "_s));
    // The order number holds angle brackets to prove that text from the database is escaped.
    EXPECT_TRUE(rows[0].contains(u"<td align='left'>PO&lt;7&gt;</td><td align='left'>10 - Ten</td><td align='left'>S</td>"
                                 u"<td align='left'>R10</td><td align='left'>1</td><td align='left'>RA1</td>"_s))
        << rows[0].toStdString();
}

} // namespace
} // namespace qb
