/*
 * Checks the page that lists the inspections scheduled in a period, grouped under a heading for
 * each month. inspection() stores the entries, and InspectionsReportPage gives a result that tests
 * false when there is nothing to list.
 */
#include "reports/InspectionsReport.h"

#include "ListFixture.h"
#include "PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class InspectionsReportTest : public test::ListFixture {
protected:
    static void inspection(const QString& item, const QString& when)
    {
        ExecuteCompanySql(u"INSERT INTO InspectionsScheduled (ItemCode, ScheduledDate, InspectionId) VALUES ("_s +
                          SqlString(item) + u", #"_s + when + u"#, 0)"_s);
    }
    // Takes full dates, for a range that runs over a year's end. Both ends are at midnight, and
    // the print time is the current one, so the tests leave it out of their comparisons.
    static ListReportOptions period(QDate from, QDate to)
    {
        ListReportOptions o;
        o.start = DateTime::fromDate(from);
        o.end = DateTime::fromDate(to);
        o.printed = clock::now();
        return o;
    }
};

TEST_F(InspectionsReportTest, NoInspectionInThePeriodGivesNoPage)
{
    item(u"10001A"_s);
    inspection(u"10001A"_s, u"1 April 2024"_s);
    EXPECT_FALSE(InspectionsReportPage(options(1, 31)));
}

// The period ends at midnight on 15 March, so an inspection at 10:30 that day is already past it.
// GONE has no item record and is left out although its date fits.
TEST_F(InspectionsReportTest, BothEndsAtMidnightListedLaterOnTheLastDayNotGoneItemsNot)
{
    item(u"10001A"_s);
    inspection(u"10001A"_s, u"10 March 2024"_s);
    inspection(u"10001A"_s, u"15 March 2024"_s);
    inspection(u"10001A"_s, u"15 March 2024 10:30:00"_s);
    inspection(u"10001A"_s, u"9 March 2024"_s);
    inspection(u"GONE"_s, u"12 March 2024"_s);
    const auto page = InspectionsReportPage(options(10, 15));
    ASSERT_TRUE(page);
    EXPECT_EQ(test::pageRows(page->lines()).join(u'\n').toStdString(),
              "ITEMS CODE|DESCRIPTION|SCHEDULED DATE\n"
              "\n"
              "|MARCH 2024\n"
              "10001A|Desc|10/03/2024\n"
              "10001A|Desc|15/03/2024");
}

TEST_F(InspectionsReportTest, EachMonthHeadedOnceInDateOrderWithTimesShown)
{
    insertItem({.code = u"A<1"_s, .description = u"Tent & poles"_s});
    // The entries are stored latest first, and December 2021 must still come before January 2022,
    // so the order goes by full date and not by month number. A time is printed where it is not
    // midnight.
    inspection(u"A<1"_s, u"5 January 2022"_s);
    inspection(u"A<1"_s, u"20 December 2021 14:00:00"_s);
    inspection(u"A<1"_s, u"3 December 2021"_s);
    const auto page = InspectionsReportPage(period(QDate(2021, 12, 1), QDate(2022, 1, 31)));
    ASSERT_TRUE(page);
    EXPECT_EQ(test::pageRows(page->lines()).mid(1).join(u'\n').toStdString(),
              "\n|DECEMBER 2021\n"
              "A&lt;1|Tent &amp; poles|03/12/2021\n"
              "A&lt;1|Tent &amp; poles|20/12/2021 14:00:00\n"
              "\n|JANUARY 2022\n"
              "A&lt;1|Tent &amp; poles|05/01/2022");
}

} // namespace
} // namespace qb
