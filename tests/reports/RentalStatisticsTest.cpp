/*
 * Checks rental statistics in two halves: the figures BuildCustomerStatistics gathers from
 * bookings in the company database, and the HTML page WriteRentalStatisticsPage makes from figures
 * handed to it. The fixture seeds the items and customers, line() adds bookings to them, march()
 * gives the base choice and summary() flattens a result into one comparable string. The selection
 * cases share one set of bookings, and each case changes a fresh choice. The page test builds its
 * statistics by hand, so its averages don't depend on what the query selects.
 */
#include "reports/RentalStatistics.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class RentalStatisticsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The half in the third decimal of Price1 is what the FileRate check below sees rounded up
        // to 12.35; Price3 must not turn up there.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Price1, Price3) VALUES ('A1', 'Drill', 'Serial', 12.345, 99), "_s
                          u"('ZGR1', 'Container', 'Serial', 0, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('3', 'Trade', 1)"_s);
        // Ann points to category code 3, Bob holds 0 and Cy holds NULL. The "no category" case
        // expects Bob and Cy together with customer D, who has no row here at all.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('A', 'Ann', 3), ('B', 'Bob', 0), "_s
                          u"('C', 'Cy', NULL)"_s);
    }
    // A line of customer `client` in March 2024 from day `from` to day `to`, price incl and tax percentage.
    static void line(std::int32_t number, const QString& client, int from, int to, const QString& status = u"L"_s,
                     double price = 115, double taxPerc = 15, const QString& item = u"A1"_s, std::int32_t branch = 1)
    {
        // The row must exist before the UPDATE, which finds it by booking number. GroupNumber
        // falls as the booking number rises, 99 for booking 1 and 90 for booking 10, so an order
        // by contract can be told from an order by booking.
        insertBooking(number, item, status, QString::number(from) + u" March 2024"_s, QString::number(to) + u" March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = ?, ClientDescription = ?, ItemPrice = ?, TaxPerc = ?, BranchID = ?, "_s
                          u"GroupNumber = ?, SiteDescription = 'Site <1>' WHERE BookingNumber = ?"_s,
                          {Variant(client), Variant(u"Name "_s + client), Variant(price), Variant(taxPerc), Variant(branch),
                           Variant(100 - number), Variant(number)});
    }
    static RentalStatisticsChoice march()
    {
        RentalStatisticsChoice c;
        c.Start = day(2024, 3, 1);
        c.End = day(2024, 3, 31);
        c.FromCode = u"A"_s;
        c.ToCode = u"zzz"_s;
        return c;
    }
    // Each customer as code:items:days:revenue.
    static QString summary(const RentalStatisticsChoice& c)
    {
        QStringList out;
        for (const CustomerStatistic& s : BuildCustomerStatistics(c))
            out << s.Code + u':' + QString::number(s.Items) + u':' + QString::number(s.RentalDays) + u':' + s.Revenue.toFixed(2);
        return out.join(u' ');
    }
};

TEST_F(RentalStatisticsTest, SelectionCases)
{
    // Ann's three counted lines, 1, 2 and 10, give the first expected string: 2 + 3 + 4 = 9 days
    // with both end days counted, and 115 / 1.15 + 230 / 1.00 + 115 / 1.15 = 430 without tax.
    line(1, u"A"_s, 1, 2);
    line(2, u"A"_s, 5, 7, u"A"_s, 230, 0);   // another tax percentage on the same customer
    line(3, u"B"_s, 10, 10, u"R"_s);
    line(4, u"C"_s, 10, 11, u"L"_s, 115, 15, u"A1"_s, 2);   // another branch
    line(5, u"D"_s, 10, 11);                               // no customer master row
    line(10, u"A"_s, 28, 31);                              // ends on the last day
    line(11, u"A"_s, 29, 31, u"P"_s);             // provisional
    line(12, u"A"_s, 2, 3, u"C"_s);                        // cancelled
    line(13, u"A"_s, 2, 3, u"L"_s, 115, 15, u"ZGR1"_s);    // deposit container
    insertBooking(14, u"A1"_s, u"L"_s, u"29 February 2024"_s, u"2 March 2024"_s);   // starts before
    insertBooking(15, u"A1"_s, u"L"_s, u"30 March 2024"_s, u"1 April 2024"_s);      // ends after

    const struct {
        const char* name;
        std::function<void(RentalStatisticsChoice&)> change;
        const char* expected;
    } cases[] = {
        {"all", [](RentalStatisticsChoice&) {}, "A:3:9:430.00 B:1:1:100.00 C:1:2:100.00 D:1:2:100.00"},
        {"one customer", [](RentalStatisticsChoice& c) { c.ToCode = u"A"_s; }, "A:3:9:430.00"},
        {"branch", [](RentalStatisticsChoice& c) { c.BranchId = 2; }, "C:1:2:100.00"},
        {"category", [](RentalStatisticsChoice& c) { c.CategoryIndex = 2; c.CategoryText = u"03 - Trade"_s; }, "A:3:9:430.00"},
        {"no category", [](RentalStatisticsChoice& c) { c.CategoryIndex = 1; c.CategoryText = u"00 - No category"_s; },
         "B:1:1:100.00 C:1:2:100.00 D:1:2:100.00"},
        {"inclusive", [](RentalStatisticsChoice& c) { c.Inclusive = true; }, "A:3:9:460.00 B:1:1:115.00 C:1:2:115.00 D:1:2:115.00"},
        {"a quote in a code", [](RentalStatisticsChoice& c) { c.FromCode = u"A'"_s; c.ToCode = u"B"_s; }, "B:1:1:100.00"},
    };
    // In the quote case the range starts at A', which sorts after plain A, so Ann drops out and
    // Bob stays. The quote has to reach the query as part of the value, or it would end the text
    // early.
    for (const auto& k : cases) {
        RentalStatisticsChoice c = march();
        k.change(c);
        EXPECT_EQ(summary(c).toStdString(), k.expected) << k.name;
    }

    // Excluding tax the details run by contract number, including it by item code (here: the booking order).
    RentalStatisticsChoice c = march();
    c.ToCode = u"A"_s;
    c.ShowDetails = true;
    const auto stats = BuildCustomerStatistics(c);
    ASSERT_EQ(stats.size(), 1u);
    ASSERT_EQ(stats[0].Lines.size(), 3u);
    // Booking 10 has contract 100 - 10 = 90 and comes first, although it was inserted after
    // bookings 1 and 2.
    EXPECT_EQ(stats[0].Lines[0].ContractNumber, 90);
    EXPECT_EQ(stats[0].Lines[0].FileRate.toFixed(2), u"12.35"_s);
    EXPECT_EQ(stats[0].Lines[2].ContractNumber, 99);

    // The plant-hour amount is revenue too, taxed at the line's own percentage.
    ExecuteCompanySql(u"UPDATE Bookings SET HourTotalAmount = 23 WHERE BookingNumber = 3"_s);
    // Bob's single line now gives 115 / 1.15 + 23 / 1.15 = 120 without tax and 115 + 23 = 138 with
    // it.
    c = march();
    c.FromCode = c.ToCode = u"B"_s;
    EXPECT_EQ(summary(c), u"B:1:1:120.00"_s);
    c.Inclusive = true;
    EXPECT_EQ(summary(c), u"B:1:1:138.00"_s);
}

TEST_F(RentalStatisticsTest, PageAveragesAndDetails)
{
    RentalStatisticsChoice c = march();
    c.ShowDetails = true;
    c.BranchText = u"All Branches,  All Branches"_s;
    std::vector<CustomerStatistic> stats = {
        {u"A "_s, u"Ann & Co"_s, 2, 5, Currency::fromInt(10), {{u"A1"_s, u"Drill"_s, 7, Currency::fromInt(1), Currency::fromInt(2), u"On Rent"_s, u"<b>"_s}}},
        {u"B"_s, u"Bob"_s, 2, 7, Currency::fromInt(7), {}},
    };
    QStringList rows = test::pageRows(WriteRentalStatisticsPage(stats, c, Printed));
    // Rows without text are dropped so that the fixed indexes below count only rows that show
    // something.
    rows.removeAll(QString());
    ASSERT_EQ(rows.size(), 7) << rows.join(u'\n').toStdString();
    // The last three columns are days per item, revenue per item and revenue per day: 5 / 2, 10 /
    // 2 and 10 / 5. A half in the days goes to the even neighbour.
    EXPECT_EQ(rows[1], u"A  -  Ann &amp; Co|2|5|10.00|2|5.00|2.00"_s);   // 2.5 days gives 2
    EXPECT_EQ(rows[3], u"-A1-Drill|7|1.00|2.00|On Rent|&lt;b&gt;"_s);
    EXPECT_EQ(rows[4], u"B  -  Bob|2|7|7.00|4|3.50|1.00"_s);             // 3.5 days gives 4
    // The averages of the totals row come from the summed columns, not from the averages above: 12
    // / 4 = 3, 17 / 4 = 4.25 and 17 / 12 = 1.42.
    EXPECT_EQ(rows[6], u"TOTALS|4|12|17.00|3|4.25|1.42"_s);

    const QStringList empty = WriteRentalStatisticsPage({}, c, Printed);
    // Without customers the divisors are zero, and the averages must still print as zero.
    EXPECT_EQ(test::pageRows(empty).last(), u"TOTALS|0|0|0.00|0|0.00|0.00"_s);
    EXPECT_TRUE(empty.contains(u"<h2 align = 'center'>01 March 2024 To 31 March 2024</h2>"_s));
}

} // namespace
} // namespace qb
