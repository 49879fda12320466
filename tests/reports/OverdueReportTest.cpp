/*
 * Checks which bookings the overdue page lists and which next booking it shows for an item. Both
 * tests seed items and bookings through the list fixture, build the page for the 20th to the 21st,
 * and compare the text rows taken from its lines.
 */
#include "reports/OverdueReport.h"

#include "ListFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class OverdueReportTest : public test::ListFixture {
protected:
    // The window's defaults: today (the 20th, 09:00) to tomorrow.
    static QStringList listed() { return rows(OverdueReportPage(options(20, 21)).lines()); }
};

TEST_F(OverdueReportTest, LinesPastTheirDepartureNotInvoicedNorOnRentListTheirItem)
{
    // The limit is the 20th at 09:00 inclusive: a departure at 09:00 is listed, one at 09:01 is
    // not. Status L stays out even when its departure has passed.
    struct Case {
        const char* status;
        int departs;
        const char* at;
        bool invoiced, listed;
    } cases[] = {
        {"D", 19, "08:00:00", false, true},  {"L", 19, "08:00:00", false, false}, {"D", 19, "08:00:00", true, false},
        {"A", 19, "08:00:00", false, true},  {"C", 19, "08:00:00", false, true},  {"D", 20, "09:00:00", false, true},
        {"D", 20, "09:01:00", false, false}, {"D", 21, "08:00:00", false, false},
    };
    item(u"10001A"_s);
    for (const Case& c : cases) {
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        line(1, u"10001A"_s, QString::fromLatin1(c.status), 10, c.departs, u"08:00:00"_s, QString::fromLatin1(c.at));
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = "_s + SqlBoolean(c.invoiced));
        EXPECT_EQ(listed().size(), c.listed ? 1 : 0) << c.status << " " << c.departs << " " << c.at << " " << c.invoiced;
    }
}

TEST_F(OverdueReportTest, EachChartItemOnceWithItsNextBookingAfterTheEnd)
{
    item(u"10001A"_s);
    item(u"10001B"_s);
    item(u"10001C"_s);
    insertItem({.code = u"10001D"_s, .subhire = true});
    insertItem({.code = u"10001E"_s, .shown = false});
    // The sixth character gives the booking number, so 10001C gets 3. Item B gets no booking, D is
    // sub-hired and E is not shown, so none of the three is listed.
    for (const char* code : {"10001A", "10001C", "10001D", "10001E"})
        line(code[5] - 'A' + 1, QString::fromLatin1(code), u"D"_s, 10, 15);
    line(9, u"10001C"_s, u"P"_s, 11, 16);           // a second overdue line
    line(10, u"10001A"_s, u"D"_s, 21, 25);          // tomorrow: not the next one
    line(11, u"10001A"_s, u"P"_s, 23, 25, u"14:05:00"_s);
    // Inserted after the booking of the 23rd but earlier in date, so it is the one shown; 15:00
    // prints as 03:00:00 pm.
    line(12, u"10001A"_s, u"P"_s, 22, 25, u"15:00:00"_s);
    EXPECT_EQ(listed().join(u'\n').toStdString(),
              "10001A|Desc|22 March 2024|03:00:00 pm\n"
              "10001C|Desc| | ");
}

} // namespace
} // namespace qb
