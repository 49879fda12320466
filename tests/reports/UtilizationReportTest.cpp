/*
 * Checks the income, duration and percentage that the utilization page gives per item. Each test
 * books items with a price and times, picks items through options(), and compares the compact text
 * from rows(). The period runs from the default start time on the first day to the default end
 * time on the last, and both the durations and the percentages depend on that length.
 */
#include "reports/UtilizationReport.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class UtilizationReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, LinkCode, IsLinkCode, Disposed) VALUES "_s
                          u"('A1', 'Cabin <big>', 'Serial', NULL, False, False), ('B1', 'Van', 'Serial', NULL, False, False), "_s
                          u"('N1', 'Chairs', 'Non-Serial', 'LNK', False, False), ('N2', 'Chairs too', 'Non-Serial', 'LNK', False, False), "_s
                          u"('N3', 'No link', 'Non-Serial', NULL, False, False), ('LNK', 'Chairs', 'Serial', NULL, True, False), "_s
                          u"('OLD', 'Sold', 'Serial', NULL, False, True), ('ZGR1', 'Box', 'Serial', NULL, False, False)"_s);
        // The signed-in user belongs to branch 0, so another branch's item is not offered.
        ExecuteCompanySql(u"UPDATE Item SET Branch = 0"_s);
        // Inserted after the UPDATE above, which would otherwise set this item's branch to 0 as
        // well.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch) VALUES ('OTH', 'Elsewhere', 'Serial', 5)"_s);
    }
    // Note the mapping: out is stored as the arrival time and in as the departure time. The UPDATE
    // finds its row by booking number, so a number must not be used twice within a test.
    static void booked(std::int32_t number, const QString& item, const QString& status, const QString& from, const QString& to,
                       int price, const QString& out = u"08:00:00"_s, const QString& in = u"08:00:00"_s)
    {
        insertBooking(number, item, status, from, to);
        ExecuteCompanySql(u"UPDATE Bookings SET PricePerItem = "_s + SqlNumber(price) + u", ArrivalTime = #"_s + out +
                          u"#, DepartureTime = #"_s + in + u"# WHERE BookingNumber = "_s + SqlNumber(number));
    }
    // The items are taken from UtilizationItems() and keep its order, whatever the order of codes.
    // A code that is not offered there is dropped without an error.
    static UtilizationOptions options(QDate start, QDate end, QStringList codes)
    {
        UtilizationOptions o;
        o.StartDate = start;
        o.EndDate = end;
        o.DefaultTimeStart = DateTime::fromTime(QTime(6, 0));
        o.DefaultTimeEnd = DateTime::fromTime(QTime(18, 0));
        for (const UtilizationRow& r : UtilizationItems())
            if (codes.contains(r.Code))
                o.Items.push_back(r);
        return o;
    }
    // Each item row as code|description|income|duration|percentage.
    static std::string rows(const UtilizationOptions& o)
    {
        const auto page = UtilizationReportPage(o, Printed);
        if (!page)
            return "none";
        QStringList out = test::pageRows(*page);
        out.removeAll(QString());
        return out.join(u'\n').toStdString();   // the heading and spacer rows have no cells
    }
};

TEST_F(UtilizationReportTest, DaysCutToThePeriodWithOverlapsOnce)
{
    booked(1, u"A1"_s, u"L"_s, u"29 February 2024"_s, u"3 March 2024"_s, 100);   // through the whole period
    booked(2, u"B1"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s, 100);       // arrives on the start, leaves on the end
    // From 1 March 06:00 to 2 March 18:00 is 36 hours, the 1.5 days of the heading. A1 fills it,
    // giving 1.5 x 100 = 150.00; B1 has 0.75 days, half the period.
    const UtilizationOptions o = options(QDate(2024, 3, 1), QDate(2024, 3, 2), {u"A1"_s, u"B1"_s});
    const QStringList page = *UtilizationReportPage(o, Printed);
    EXPECT_EQ(page[2], u"<h3 align ='center'><font color = 'Blue'>From 01/03/2024 To 02/03/2024 (1.5 Days)</font></h3>"_s);
    EXPECT_EQ(rows(o), "A1|Cabin &lt;big&gt;|150.00|1.5|100.00 %\nB1|Van|75.00|0.75|50.00 %");

    // Two bookings overlapping by a day, in a period holding both: 3 + (3 - 1) days.
    booked(3, u"A1"_s, u"L"_s, u"1 April 2024"_s, u"4 April 2024"_s, 10);
    booked(4, u"A1"_s, u"L"_s, u"3 April 2024"_s, u"6 April 2024"_s, 20);
    // The shared day counts once, at the price of the earlier booking: 3 x 10 + 2 x 20 = 70.00.
    // The period is 10.5 days long, so 5 days make 47.62 %.
    EXPECT_EQ(rows(options(QDate(2024, 3, 31), QDate(2024, 4, 10), {u"A1"_s, u"B1"_s})),
              "A1|Cabin &lt;big&gt;|70.00|5|47.62 %\nB1|Van|0.00|0|0.00 %");
}

TEST_F(UtilizationReportTest, StatusesItemsAndLinkCodes)
{
    booked(1, u"A1"_s, u"N"_s, u"1 March 2024"_s, u"2 March 2024"_s, 100);
    booked(2, u"B1"_s, u"C"_s, u"1 March 2024"_s, u"2 March 2024"_s, 100);
    // N1 and N2 carry the link code LNK, so this booking counts for both of them at 0.75 x 40 =
    // 30.00 each. N3 has no link code and stays at zero.
    booked(3, u"LNK"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s, 40);
    booked(4, u"ZGR1"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s, 40);
    booked(5, u"B1"_s, u"L"_s, u"2 March 2024"_s, u"3 March 2024"_s, 100, u"19:00:00"_s);   // arrives after the end time

    QStringList listed;
    for (const UtilizationRow& r : UtilizationItems())
        listed << r.Code;
    // Left out are the link code item itself, the disposed one, the ZGR1 box and the item of
    // branch 5.
    EXPECT_EQ(listed.join(u' ').toStdString(), "A1 B1 N1 N2 N3");

    UtilizationOptions o = options(QDate(2024, 3, 1), QDate(2024, 3, 2), {u"A1"_s, u"B1"_s, u"N1"_s, u"N2"_s, u"N3"_s});
    EXPECT_EQ(rows(o), "A1|Cabin &lt;big&gt;|0.00|0|0.00 %\nB1|Van|0.00|0|0.00 %\nN1|Chairs|30.00|0.75|50.00 %\nN2|Chairs too|30.00|0.75|50.00 %\nN3|No link|0.00|0|0.00 %");
    o.IncludeNonRevenue = true;
    // 39 characters are exactly the first row. The status "N" booking of A1, zero above, now
    // brings 0.75 x 100 = 75.00.
    EXPECT_EQ(rows(o).substr(0, 39), "A1|Cabin &lt;big&gt;|75.00|0.75|50.00 %");

    // Nothing in the period: no page, even with items ticked.
    EXPECT_EQ(rows(options(QDate(2025, 1, 1), QDate(2025, 1, 2), {u"A1"_s})), "none");
}

} // namespace
} // namespace qb
