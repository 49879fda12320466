/*
 * Builds the usage list page for a ten-day period and checks which bookings it lists, in what
 * order and under which date headings. SetUp lays bookings around the edges of the period, and
 * listed() reduces the HTML to plain lines that compare as text. The page comes back as an
 * optional result, so the tests that dereference it rely on the bookings from SetUp.
 */
#include "reports/UsageReport.h"

#include "bookings/BookingFixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Start = DateTime::fromDate(QDate(2024, 3, 1));
const DateTime End = DateTime::fromDate(QDate(2024, 3, 10));
const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class UsageReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Category) VALUES ('A1', 'Box <1>', 'Serial', 'TRL'), "_s
                          u"('B1', 'Van', 'Serial', 'VAN'), ('ZGR01', 'Container', 'Serial', 'TRL')"_s);
        insertBooking(1, u"A1"_s, u"L"_s, u"10 March 2024"_s, u"10 March 2024"_s);   // on the last day, one day
        insertBooking(2, u"B1"_s, u"A"_s, u"2 March 2024"_s, u"4 March 2024"_s);
        insertBooking(3, u"A1"_s, u"L"_s, u"2 March 2024"_s, u"3 March 2024"_s);
        insertBooking(4, u"A1"_s, u"L"_s, u"20 February 2024"_s, u"3 March 2024"_s);  // began before: not listed
        insertBooking(5, u"A1"_s, u"C"_s, u"2 March 2024"_s, u"3 March 2024"_s);      // cancelled
        // Leaves two days after the period ends, yet is listed with its full three days (10 to 12
        // March): the arrival date decides.
        insertBooking(7, u"B1"_s, u"L"_s, u"10 March 2024"_s, u"12 March 2024"_s);
        insertBooking(6, u"ZGR01"_s, u"L"_s, u"2 March 2024"_s, u"3 March 2024"_s);   // container
    }
    // The page is a flat list of HTML pieces. A left-aligned underlined cell is a date heading,
    // marked here with "== "; a blank cell announces a booking, whose seven cells follow it.
    // Character entities are left in place, so the comparison covers escaping too.
    static QStringList listed(const QStringList& page)
    {
        QStringList out;
        for (qsizetype i = 0; i < page.size(); ++i) {
            if (page[i].startsWith(u"<td align ='left'><u>"_s))
                out << u"== "_s + QString(page[i]).remove(QRegularExpression(u"<[^>]*>"_s));
            else if (page[i] == u"<td>&nbsp;</td>"_s)
                out << page.mid(i + 1, 7).join(u'|').remove(u"<td align = 'center'><font size = 2>"_s)
                           .remove(u"<td align = 'left'><font size = 2>"_s).remove(u"</font></td>"_s);
        }
        return out;
    }
};

TEST_F(UsageReportTest, ArrivalsWithinThePeriodUnderDateHeadings)
{
    const QStringList page = *UsageReportPage(Start, End, {}, 0, Printed);
    EXPECT_EQ(page[0], u"<html><title>Usage List Report</title><body>"_s);
    // Sort 0 goes by hire number: 1, 2, 3, 7. A heading appears when the arrival date differs from
    // the row before, so 10 March comes up twice.
    EXPECT_EQ(listed(page).join(u'\n').toStdString(),
              "== 10 March 2024\n"
              "10 March 2024|1|1|C1  -  Customer|A1|Box &lt;1&gt;|On Rent\n"
              "== 02 March 2024\n"
              "04 March 2024|3|2|C1  -  Customer|B1|Van|Returned\n"
              "03 March 2024|2|3|C1  -  Customer|A1|Box &lt;1&gt;|On Rent\n"
              "== 10 March 2024\n"
              "12 March 2024|3|7|C1  -  Customer|B1|Van|On Rent");
    // By arrival the two arrivals of the 2nd share one heading.
    EXPECT_EQ(listed(*UsageReportPage(Start, End, {}, 3, Printed)).filter(u"== "_s).size(), 2);
}

TEST_F(UsageReportTest, TariffFilterAndNothingToReport)
{
    // Bookings 2 and 7 are for the van and arrive on different days: two headings plus two rows.
    EXPECT_EQ(listed(*UsageReportPage(Start, End, {u"VAN"_s}, 0, Printed)).size(), 4);
    EXPECT_FALSE(UsageReportPage(DateTime::fromDate(QDate(2025, 1, 1)), DateTime::fromDate(QDate(2025, 1, 2)), {}, 0, Printed));
    EXPECT_EQ(UsageSortEntries().at(0), u"Hire Number"_s);
}

} // namespace
} // namespace qb
