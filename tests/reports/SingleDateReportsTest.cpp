/*
 * Runs the reports for a given day against a small set of bookings, meals and log entries, and
 * compares the printed rows as text. A report with nothing to show puts up a message and returns
 * no page, so those tests register the expected message before the call. The fixture turns a page
 * into one string with a line for each row, which lets a test look for a row by its first column.
 */
#include "reports/SingleDateReports.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

class SingleDateReportsTest : public test::BookingFixture {
protected:
    // Blank rows are dropped so that the last line is the last row with text. Searches such as
    // "\n3|" rely on the line breaks to match a booking number at the start of a row and not
    // inside another column.
    static QString rows(const std::optional<QStringList>& page)
    {
        if (!page)
            return u"(none)"_s;
        QStringList r = test::pageRows(*page);
        r.removeAll(QString());
        return r.join(u'\n');
    }
    // dayDiff counts from the arrival day of the booking, with 0 for that day itself. Lunch and
    // Lunch_Pack are stored as False, so their totals stay at 0.
    static void meals(std::int32_t booking, int person, int dayDiff, bool breakfast, bool dinner, const QString& notes = {})
    {
        ExecuteCompanySql(u"INSERT INTO FoodSchedule (BookingNumber_FK, PersonId, DayDiff, Breakfast, Lunch, Dinner, Lunch_Pack, Notes) "_s
                          u"VALUES (?, ?, ?, ?, False, ?, False, ?)"_s,
                          {Variant(booking), Variant(person), Variant(dayDiff), Variant(breakfast), Variant(dinner), Variant(notes)});
    }
};

TEST_F(SingleDateReportsTest, GateListsLeaveOutCancelledAndContainers)
{
    // Both bookings arrive on the day asked for, but one has status C and the other is for item
    // ZGR1. Neither is listed, so the report ends in the message.
    insertBooking(1, u"R1"_s, u"C"_s, u"5 March 2024"_s, u"7 March 2024"_s);
    insertBooking(2, u"ZGR1"_s, u"L"_s, u"5 March 2024"_s, u"7 March 2024"_s);
    test::prompts().expectMsgBox(u"No arrivals are scheduled for the specified period."_s).withTitle(u"No matches found"_s);
    EXPECT_FALSE(WriteSingleDateReport(u"Gate Arrival Report"_s, day(2024, 3, 5), day(2024, 3, 5)));

    // One item changes over: each booking is on its own list; departures show the arrival time.
    insertBooking(3, u"R1"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    insertBooking(4, u"R1"_s, u"L"_s, u"5 March 2024"_s, u"8 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET UserDefined1 = 'ND 1', UserDefined2 = 'Van <x>', ArrivalTime = #14:30:00# "_s
                      u"WHERE BookingNumber = 3"_s);
    const QString departures = rows(WriteSingleDateReport(u"Gate Departure Report"_s, day(2024, 3, 5), day(2024, 3, 5)));
    EXPECT_TRUE(departures.contains(u"\n3|R1|C1 - Customer|14:30|ND 1|Van &lt;x&gt;|"_s)) << departures.toStdString();
    EXPECT_FALSE(departures.contains(u"\n4|"_s));
    const QString arrivals = rows(WriteSingleDateReport(u"Gate Arrival Report"_s, day(2024, 3, 5), day(2024, 3, 5)));
    EXPECT_TRUE(arrivals.contains(u"\n4|R1|"_s));
    EXPECT_FALSE(arrivals.contains(u"\n3|"_s));
}

TEST_F(SingleDateReportsTest, RestaurantBlocksNumberPersonsAndCountPrintedRows)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Alpha')"_s);
    insertBooking(1, u"R1"_s, u"L"_s, u"4 March 2024"_s, u"5 March 2024"_s);   // leaves on the change-over day
    insertBooking(2, u"R1"_s, u"L"_s, u"5 March 2024"_s, u"8 March 2024"_s);
    // Person numbers up to 2 print as Adult and number 3 prints as Child.
    ExecuteCompanySql(u"UPDATE Bookings SET NumberOfRainday = 2"_s);
    meals(2, 1, 0, true, true);
    meals(2, 2, 0, true, false);
    meals(2, 3, 0, false, true, u"No <nuts>"_s);
    meals(2, 1, 1, true, true);   // another day: not printed, not counted
    // Booking 1 arrives on 4 March, so day 1 is 5 March, the same date as day 0 of booking 2. That
    // puts both bookings on the report.
    meals(1, 1, 1, true, false);
    meals(1, 2, 1, false, false);
    const auto page = WriteSingleDateReport(u"Restaurant & Diet Report"_s, day(2024, 3, 5), day(2024, 3, 5));
    ASSERT_TRUE(page);
    const QString text = page->join(u'\n');
    EXPECT_EQ(text.count(u"RES # "_s), 2);   // one block per booking
    const QString r = rows(page);
    EXPECT_EQ(r.count(u"1 - Adult"_s), 2) << r.toStdString();
    EXPECT_EQ(r.count(u"2 - Adult"_s), 2) << r.toStdString();
    EXPECT_TRUE(r.contains(u"3 - Child|||||No &lt;nuts&gt;"_s)) << r.toStdString();
    // Breakfast counts persons 1 and 2 of booking 2 and person 1 of booking 1, which makes 3;
    // dinner counts persons 1 and 3 of booking 2, which makes 2. Including the row for the next
    // day would give 4 and 3.
    EXPECT_TRUE(r.endsWith(u"|3|0|2|0|"_s)) << r.toStdString();
}

TEST_F(SingleDateReportsTest, LogsOfTheDayAndTheWorkstations)
{
    test::prompts().expectMsgBox(u"No Errors are logged for the specified period."_s);
    EXPECT_FALSE(WriteErrorLog(day(2024, 3, 5)));
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, "_s
                      u"ErrorDescription) VALUES (#5 March 2024#, 3021, '12', 'Booking', 'Save', 'No', 'Bad <row>')"_s);
    // Reference number and type share one column, and the angle brackets of the description are
    // escaped.
    EXPECT_TRUE(rows(WriteErrorLog(day(2024, 3, 5))).contains(u"|3021|12 - Booking|Save|No|Bad &lt;row&gt;|"_s));

    test::prompts().expectMsgBox(u"No Users logged at the moment."_s);
    EXPECT_FALSE(WriteWorkstationLog(day(2024, 3, 5)));
    // An UPDATE, so user 7 must already exist from the base fixture.
    ExecuteCompanySql(u"UPDATE Users SET FirstName = 'Ann', LastName = 'Lee' WHERE UserId = 7"_s);
    ExecuteCompanySql(u"INSERT INTO RegionalSettings (ComputerName, DateFormat, Version, UserID, Active) VALUES "_s
                      u"('PC1', 'dd/MM/yyyy', '1.0', 7, True), ('PC2', 'MM/dd', '1.0', 99, False)"_s);
    // Workstations are listed whether active or not, and user 99 prints with an empty name instead
    // of losing the row.
    const QString r = rows(WriteWorkstationLog(day(2024, 3, 5)));
    EXPECT_TRUE(r.contains(u"PC1|dd/MM/yyyy|1.0||7|Ann Lee|Active|"_s)) << r.toStdString();
    EXPECT_TRUE(r.contains(u"PC2|MM/dd|1.0||99||Inactive|"_s)) << r.toStdString();
}

} // namespace
} // namespace qb
