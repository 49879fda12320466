/*
 * Checks two reports that turn a hire into separate rows for its collection and its return. The
 * daily rows follow the dates alone for the hires they accept, while the current rows also depend
 * on the hire's status. Most checks flatten the rows through events() and compare one joined
 * string, and the page builders are called where the markup, time format or column count matters.
 */
#include "reports/ActivityReports.h"

#include "ListFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ActivityReportsTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        item(u"10001A"_s);
        item(u"10001B"_s);
    }
    // Each row as "day time action number".
    static QStringList events(const std::vector<ActivityRow>& rows)
    {
        QStringList out;
        // Seconds are cut from the text, so two rows that differ only in seconds look the same
        // here and are told apart by their number.
        for (const ActivityRow& r : rows)
            out << QString::number(r.Date.date().day()) + u" "_s + r.Time.toString(u"HH:mm"_s) + u" "_s + r.Action +
                       u" "_s + QString::number(r.ReservationNum);
        return out;
    }
};

TEST_F(ActivityReportsTest, DailyRowsAreTheStartsAndEndsInsideTheRange)
{
    line(1, u"10001A"_s, u"D"_s, 3, 5);
    struct Case {
        int from, to;
        const char* rows;
    } cases[] = {
        {4, 10, "5 08:00 Return 1"},
        {1, 4, "3 08:00 Collection 1"},
        {4, 4, ""},
        {5, 9, "5 08:00 Return 1"},   // departs on the first day
        {1, 3, "3 08:00 Collection 1"},     // arrives on the last day
        {1, 10, "3 08:00 Collection 1|5 08:00 Return 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(events(DailyActivityRows(options(c.from, c.to))).join(u'|').toStdString(), c.rows)
            << c.from << "-" << c.to;
}

TEST_F(ActivityReportsTest, DailyRowsOfADayGoByTimeThenNumberWhateverTheTimeFormat)
{
    // The regional settings outlive this object, so they are saved here and put back at the end.
    // The checks between are EXPECT, which carry on after a failure, so the restore is still
    // reached.
    const RegionalSettings saved = regional();
    RegionalSettings r = saved;
    r.timeFormat = u"h:mm AP"_s;
    setRegional(r);
    line(7, u"10001A"_s, u"D"_s, 5, 8, u"14:30:00"_s);
    line(3, u"10001B"_s, u"D"_s, 2, 5, u"08:00:00"_s, u"09:05:00"_s);
    line(2, u"10001B"_s, u"P"_s, 5, 9, u"14:30:59"_s);
    line(4, u"ZGR0001"_s, u"D"_s, 5, 9);                 // a contract's deposit line
    line(5, u"10001A"_s, u"C"_s, 5, 9);                  // not ticked
    // Hire 2 starts at 14:30:59 and hire 7 at 14:30:00, yet 2 comes first: the order compares
    // hours and minutes, then the number.
    EXPECT_EQ(events(DailyActivityRows(options(5, 5))).join(u'|').toStdString(),
              "5 09:05 Return 3|5 14:30 Collection 2|5 14:30 Collection 7");
    const QStringList page = DailyActivityReportPage(options(5, 5)).lines();
    EXPECT_TRUE(page.contains(u"<td align = 'left'><font size = 1 face = 'Arial'>9:05 AM</font></td>"_s));
    setRegional(saved);
}

TEST_F(ActivityReportsTest, AddressesSkipBlankLinesAndOtherBusinessesHaveSixColumns)
{
    line(1, u"10001A"_s, u"D"_s, 5, 6);
    ExecuteCompanySql(u"UPDATE Bookings SET DeliveryAddress1 = '', DeliveryAddress2 = '2 High St', "_s
                      u"DeliveryAddress3 = 'Town <&>', DeliveryAddress4 = ' ', DeliveryAddress5 = 'Depot'"_s);
    const std::vector<ActivityRow> rows = DailyActivityRows(options(1, 10));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Address, u"2 High St, Town <&>"_s);
    EXPECT_EQ(rows[1].Address, u"Depot"_s);
    EXPECT_EQ(rows[0].Misc, u"10001A"_s);
    // The call is qualified because the local vector named rows hides the fixture's function.
    const QStringList equipment = rows.empty() ? QStringList() : test::ListFixture::rows(DailyActivityReportPage(options(1, 10)).lines());
    EXPECT_EQ(equipment.last().split(u'|').size(), 7);
    EXPECT_TRUE(equipment.join(u'\n').contains(u"Town &lt;&amp;&gt;"_s));

    BusinessType() = business::SelfStorage;
    // The captions are built anew after the business type changes, before the page is made.
    Captions() = std::make_unique<clsCaptions>();
    const QStringList page = DailyActivityReportPage(options(1, 10)).lines();
    const QStringList storage = test::ListFixture::rows(page);
    // Spacer, band and row for each day.
    ASSERT_EQ(storage.size(), 6);
    EXPECT_EQ(storage[2].split(u'|').size(), 6);
    EXPECT_EQ(storage[5].split(u'|').size(), 6);
    EXPECT_EQ(page[page.indexOf(u"<tr>"_s) + 6].count(u"<td"_s), 1);
}

TEST_F(ActivityReportsTest, CurrentRowsAreWhatGoesOutAndWhatComesBack)
{
    struct Case {
        const char* status;
        int from, to;
        const char* rows;
    } cases[] = {
        {"D", 1, 10, "3 08:00 Collection 1|5 08:00 Return 1"},
        {"L", 1, 10, "3 08:00 Collection 1|5 08:00 Return 1"},
        {"L", 4, 10, "5 08:00 Return 1"},
        {"L", 1, 4, ""},
        {"P", 4, 10, ""},
        {"A", 1, 10, ""},
        {"C", 1, 10, ""},
        {"N", 1, 10, ""},
    };
    // An L hire is picked by its end: range 1 to 4 holds its start on 3 but not its end on 5, so
    // even the collection is missing. Range 1 to 10 holds both and gives both rows. The P case
    // holds only the end on 5, and that return is not listed.
    for (const Case& c : cases) {
        // Each case reuses booking number 1, so the table is emptied first.
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        line(1, u"10001A"_s, QString::fromLatin1(c.status), 3, 5);
        EXPECT_EQ(events(CurrentActivityRows(options(c.from, c.to))).join(u'|').toStdString(), c.rows)
            << c.status << " " << c.from << "-" << c.to;
    }
    ExecuteCompanySql(u"DELETE FROM Bookings"_s);
    line(1, u"10001A"_s, u"D"_s, 5, 9, u"14:30:00"_s);
    line(2, u"10001B"_s, u"D"_s, 5, 9, u"09:05:00"_s);
    line(3, u"ZGR0001"_s, u"D"_s, 5, 9);
    EXPECT_EQ(events(CurrentActivityRows(options(5, 5))).join(u'|').toStdString(), "5 09:05 Collection 2|5 14:30 Collection 1");
    EXPECT_TRUE(CurrentActivityReportPage(options(5, 5)).lines().contains(
        u"<td align = 'left'><font size = 1 face = 'Arial'>09:05:00</font></td>"_s));
}

} // namespace
} // namespace qb
