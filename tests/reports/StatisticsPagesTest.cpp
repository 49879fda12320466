/*
 * Checks the HTML that the rental statistics writers produce from a set of rows. Each test fills a
 * StatisticsRows through Count or Append, passes it to a page writer with the options of the
 * fixture, and compares single lines of the returned list. Lines are found by position or by their
 * full text, so quotes, spaces and the order of lines are part of what is checked.
 */
#include "reports/StatisticsPages.h"

#include "bookings/BookingFixture.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class StatisticsPagesTest : public test::BookingFixture {
protected:
    // A fixed April 2024 period and print time, so the heading lines can be compared as whole
    // strings. The caption stays the same whatever type is given.
    StatisticsPageOptions options(std::int32_t type = 2)
    {
        StatisticsPageOptions o;
        o.reportType = type;
        o.caption = u"Rental Statistics - Item Tariff"_s;
        o.start = DateTime::fromDate(QDate(2024, 4, 1));
        o.end = DateTime::fromDate(QDate(2024, 4, 30));
        o.printed = DateTime::fromDate(QDate(2024, 5, 2), QTime(9, 5, 0));
        return o;
    }
    // The lines from the first after the head row to the end of the table.
    static QStringList body(const QStringList& page)
    {
        const qsizetype first = page.indexOf(u"</tr>"_s) + 1;
        return page.mid(first, page.indexOf(u"</table>"_s) - first);
    }
};

TEST_F(StatisticsPagesTest, EmptyResultGivesHeadsAndAZeroTotalsLine)
{
    const QStringList page = WriteStatisticsPage(StatisticsRows(), options());
    EXPECT_EQ(page[2], u"<h1 align = 'center'>Rental Statistics - Item Tariff</h1>"_s);
    EXPECT_EQ(page[3], u"<h2 align = 'center'>01 April 2024 To 30 April 2024</h2>"_s);
    EXPECT_EQ(page[4], u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>PRINTED DATE: 02 MAY "_s
                       u"2024&nbsp;&nbsp;&nbsp;&nbsp;TIME: 09:05:00</font></h4>"_s);
    EXPECT_EQ(page[9], u"<td align = 'center' bgcolor = 'darkblue'><font size = 2 color = 'White'><b>ITEM TARIFF</b></font></td>"_s);
    // With no rows the averages have zero contracts and zero days to divide by, and they must
    // still read 0 and 0.00.
    EXPECT_EQ(body(page).join(u'\n').toStdString(),
              "<tr><td>&nbsp;</td></tr>\n<tr>\n<td align = 'center'><font size = 2><b>TOTALS</b></font></td>\n"
              "<td align = 'center'><font size = 2><b>0</b></font></td>\n<td align = 'center'><font size = 2><b>0</b></font></td>\n"
              "<td align = 'right'><font size = 2><b>0.00</b></font></td>\n<td align = 'center'><font size = 2><b>0</b></font></td>\n"
              "<td align = 'right'><font size = 2><b>0.00</b></font></td>\n<td align = 'right'><font size = 2><b>0.00</b></font></td>\n"
              "</tr>");
}

TEST_F(StatisticsPagesTest, RowsAverageHalvesToEvenAndFixZeroCells)
{
    StatisticsRows rows;
    // The code is expected trimmed and escaped. The description given first stays, so the second
    // call for the same code adds to the figures but not to the text.
    rows.Count(u" T<1> "_s, u"Trailers & co"_s, 3, Currency::fromInt(100));
    rows.Count(u" T<1> "_s, u"ignored"_s, 2, Currency::fromDouble(1134.5));   // 5 days / 2 = 2
    rows.Count(u"T2"_s, u"Vans"_s, 4, Currency::fromInt(10));
    rows.Count(u"T2"_s, QString(), 3, Currency::fromInt(10));                 // 7 days / 2 = 4
    // Codes differing in case are separate rows: t2 does not add to T2, which is why four rows are
    // expected.
    rows.Count(u"t2"_s, u"case counts"_s, 0, Currency::fromInt(5));          // days 0
    // Append makes a row without counting a contract, whereas each Count call adds one contract
    // with its days and amount.
    rows.Append(u"R9"_s, u"no bookings"_s);                                   // contracts 0
    const QStringList lines = body(WriteStatisticsPage(rows, options()));
    const auto row = [&](int n) { return lines.mid(n * 9 + 1, 7).join(u'|').remove(u"<td align = "_s).remove(u"><font size = 2>"_s); };
    ASSERT_EQ(rows.StatisticsRowCount(), 4);
    // 100 + 1134.50 is 1234.50; over 2 contracts that is 617.25 and over 5 days 246.90. The last
    // cell has a space after a worked-out figure but none after the fixed 0.00 of the rows below.
    EXPECT_EQ(row(0), u"'left'T&lt;1&gt;  -  Trailers &amp; co</font></td>|'center'2</font></td>|'center'5</font></td>|"_s
                      u"'right'1234.50</font></td>|'center'2</font></td>|'right'617.25</font></td>|'right'246.90 </font></td>"_s);
    EXPECT_TRUE(row(1).startsWith(u"'left'T2  -  Vans</font></td>|'center'2</font></td>|'center'7</font></td>|'right'20.00</font>"_s
                                  u"</td>|'center'4</font></td>"_s));
    EXPECT_EQ(row(2), u"'left't2  -  case counts</font></td>|'center'1</font></td>|'center'0</font></td>|'right'5.00</font></td>|"_s
                      u"'center'0</font></td>|'right'5.00</font></td>|'right'0.00</font></td>"_s);
    EXPECT_EQ(row(3), u"'left'R9  -  no bookings</font></td>|'center'0</font></td>|'center'0</font></td>|'right'0.00</font></td>|"_s
                      u"'center'0</font></td>|'right'0.00</font></td>|'right'0.00</font></td>"_s);
    // 5 contracts, 12 days: 2.4 gives 2.
    EXPECT_EQ(lines.mid(lines.indexOf(u"<td align = 'center'><font size = 2><b>TOTALS</b></font></td>"_s) + 1, 4).join(u'|'),
              u"<td align = 'center'><font size = 2><b>5</b></font></td>|<td align = 'center'><font size = 2><b>12</b></font></td>|"_s
              u"<td align = 'right'><font size = 2><b>1259.50</b></font></td>|<td align = 'center'><font size = 2><b>2</b></font></td>"_s);
}

TEST_F(StatisticsPagesTest, DetailsOnlyWhenAskedWithASpacerPerRow)
{
    StatisticsRows rows;
    StatisticsRow& charged = rows.Append(u"DEL"_s, u"Delivery"_s);
    // The reference is finished with before the next Append, so the test does not rely on rows
    // staying in place as the list grows.
    charged.Details.push_back({7, 0, u"Jo & Co"_s, Currency::fromDouble(1234.5), {}, {}});
    rows.Append(u"INS"_s, u"Insurance"_s);
    StatisticsPageOptions o = options(5);
    EXPECT_FALSE(WriteStatisticsPage(rows, o).join(u'\n').contains(u"Booking No."_s));
    o.showDetails = true;
    const QString page = WriteStatisticsPage(rows, o).join(u'\n');
    EXPECT_TRUE(page.contains(u"Booking No. : 7&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\n</font></td><td colspan='2'><font size='2'>\n"_s
                              u"Customer : Jo &amp; Co&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\n</font></td><td><font size='2'>\n"_s
                              u"Cost : 1,234.50\n"_s));
    // One spacer for each of the two rows, although the second has no details.
    EXPECT_EQ(page.count(u"<tr><td height='5'>&nbsp;</td></tr>"_s), 2);
    EXPECT_TRUE(page.contains(u"<b>CHARGE</b>"_s) || page.contains(u"<b>RATE</b>"_s));
}

TEST_F(StatisticsPagesTest, AgentBookingPageAndCategoryLine)
{
    StatisticsRows rows;
    for (int i = 0; i < 2; ++i) {
        // Append does not merge equal codes. Both AG1 rows count in the totals: 3 + 4 days and 10
        // + 10 turnover.
        StatisticsRow& row = rows.Append(u"AG1"_s, u"Agent one"_s);
        row.Days = 3 + i;
        row.Turnover = Currency::fromInt(10);
        row.Details.push_back({20 + i, 5, u"C1 - Customer"_s, {}, DateTime::fromDate(QDate(2024, 4, 2)),
                               DateTime::fromDate(QDate(2024, 4, 4))});
    }
    const QStringList page = WriteAgentBookingPage(rows, options(3));
    const qsizetype first = page.indexOf(u"<td align = 'left'><font size = 2>AG1  -  Agent one</font></td>"_s);
    // A missing row would give -1, and the cells compared next would then be taken from the top of
    // the page.
    ASSERT_GT(first, 0);
    EXPECT_EQ(page.mid(first + 1, 5).join(u'|'),
              u"<td align = 'center'><font size = 2>20</font></td>|<td align = 'center'><font size = 2>5</font></td>|"_s
              u"<td align = 'left'><font size = 2>02/04/2024</font></td>|<td align = 'left'><font size = 2>04/04/2024</font></td>|"_s
              u"<td align = 'left'><font size = 2>C1 - Customer</font></td>"_s);
    EXPECT_TRUE(page.contains(u"<td align = 'center'><font size = 2><b>7</b></font></td>"_s));
    EXPECT_TRUE(page.contains(u"<td align = 'right'><font size = 2><b>20.00</b></font></td>"_s));

    StatisticsPageOptions o = options(7);
    o.categoryText = u"02 - Trade"_s;
    // The category line stands at index 3, where the type 2 page has its period.
    EXPECT_EQ(WriteStatisticsPage({}, o)[3], u"<h2 align = 'center'>Category : 02 - Trade</h2>"_s);
}

TEST_F(StatisticsPagesTest, CountersRaiseOverflowPastThirtyTwoBits)
{
    StatisticsRows rows;
    rows.Count(u"A"_s, {}, 2147483000, {});
    // 2147483000 + 1000 passes 2147483647, the largest 32-bit value, and must raise an error
    // instead of wrapping. Reaching that value exactly is still allowed.
    EXPECT_THROW(rows.Count(u"A"_s, {}, 1000, {}), Error);
    EXPECT_EQ(AddCounter(2147483646, 1), 2147483647);
}

} // namespace
} // namespace qb
