/*
 * Checks the day-to-day statistics of a month, both the gathered figures and the page made from
 * them. GatherDayStatistics returns one entry per day and DayToDayStatisticsPage turns those
 * entries into lines of HTML, which dayRow() cuts back to plain cells. Small tests fix the figures
 * for an empty month, for the facility and hire variants and for self storage. The last test
 * compares the gathered month with dayByDay(), a plain version that queries the database for each
 * day and so serves as the definition of every figure.
 */
#include "reports/DayToDayStatistics.h"

#include "bookings/AddCostCollections.h"
#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "reports/GroupedRentalStatistics.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The month asked day by day, four statements a day: what the gather must still give.
std::vector<DayStatistics> dayByDay(const DayToDayOptions& o)
{
    const int year = o.yearText.toInt();
    // The list of month names starts at index 0, so February is found at 1 and becomes month 2. In
    // 2024 that gives 29 days.
    const int month = static_cast<int>(ReportMonthNames().indexOf(o.monthText)) + 1;
    const int length = DaysInMonthOf(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year));
    // Option 0 keeps own items and 1 sub-hired ones. Any other value gives a condition that is
    // true for all, so the text can follow an AND in every query below.
    const QString subhire =
        o.subhireOption == 0 ? u"SubhireItem = False"_s : o.subhireOption == 1 ? u"SubhireItem = True"_s : u"True = True"_s;
    // The three statuses that count as on rent and whose ending bookings make the turnover.
    // Noticed and booked use statuses 2 and 1 and are counted apart.
    const QString statuses = u"Status IN("_s + SqlString(StatusTable()[3].Code) + u", "_s + SqlString(StatusTable()[4].Code) +
                             u", "_s + SqlString(StatusTable()[11].Code) + u")"_s;
    const auto read = [](const QString& sql) {
        return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    };
    const auto count = [&](const QString& sql) {
        // An empty result or a null counts as 0, so a day without bookings needs no special case.
        const db::RecordsetPtr rs = read(sql);
        return rs->eof() || rs->field(0).value().isNull() ? 0 : rs->field(0).value().toInt32();
    };
    std::vector<DayStatistics> days(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        DayStatistics& d = days[static_cast<std::size_t>(i)];
        const QString day = u"#"_s + DateToText(DateTime::fromDate(QDate(year, month, i + 1)), false) + u"#"_s;
        // Counts own items bought by that day, whatever the sub-hire option says. Disposed items
        // are counted too, through the second half of the OR.
        d.units = count(u"SELECT COUNT(Code) FROM Item WHERE (Disposed = FALSE AND Code NOT LIKE 'ZGR%' AND DateOfPurchase <= "_s +
                        day + u" AND SubhireItem = FALSE) OR (Disposed = TRUE AND DateOfPurchase <= "_s + day +
                        u" AND SubhireItem = FALSE)"_s);
        const QString out = u"SELECT COUNT(Code) FROM Item INNER JOIN Bookings ON Item.Code = Bookings.ItemCode WHERE "_s;
        // A booking touches the day when it arrives on or before it and departs on or after it,
        // both ends included. The day is a midnight, so a departure at 06:00 still touches its own
        // day.
        const QString touching = u" AND ArrivalDate <= "_s + day + u" AND DepartureDate >= "_s + day +
                                 u" AND Code NOT LIKE 'ZGR%' AND "_s + subhire;
        d.onRent = count(out + statuses + touching);
        // In other business types these two counts keep their initial value.
        if (BusinessType() == business::SelfStorage) {
            d.noticed = count(out + u"Status = "_s + SqlString(StatusTable()[2].Code) + touching);
            d.booked = count(out + u"Status = "_s + SqlString(StatusTable()[1].Code) + touching);
        }
        // Turnover falls on the day a booking ends, and only if it also arrived by then. The hire
        // variant leaves out ZGR items; the facility variant reads them as well.
        for (const db::RecordsetPtr rs = read(
                 u"SELECT BookingNumber, ItemCode, GroupNumber FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code "_s
                 u"WHERE "_s + statuses + u" AND ArrivalDate <= "_s + day + u" AND DepartureDate = "_s + day +
                 (o.facility ? QString() : u" AND Item.Code NOT LIKE 'ZGR%'"_s) + u" AND "_s + subhire);
             !rs->eof(); rs->moveNext()) {
            // The hire variant takes the accommodation total of a booking and the facility variant
            // its invoice total. For a ZGR item the facility variant instead adds up the
            // additional costs of the booking's group. This comparison is case-sensitive, so zgr02
            // takes the invoice total.
            const std::int32_t booking = rs->value(u"BookingNumber"_s).toInt32();
            if (!o.facility)
                d.turnover += BookingAccommodationExclTotal(booking);
            else if (rs->value(u"ItemCode"_s).toString().left(3) != u"ZGR"_s)
                d.turnover += BookingInvoiceExclTotal(booking);
            else {
                collGroupAddCosts costs;
                costs.setGroupNumber(rs->value(u"GroupNumber"_s).toInt32());
                for (const auto& line : costs)
                    d.turnover += line->Excl();
            }
        }
        // Unlike the turnover query, this one sets no condition on the arrival and leaves out ZGR
        // items in both variants. The + 1 counts both ends: 3 to 5 February is 3 rental days.
        const db::RecordsetPtr rs = read(
            u"SELECT COUNT(BookingNumber), SUM(DepartureDate - ArrivalDate + 1) FROM Bookings INNER JOIN Item ON "_s
            u"Bookings.ItemCode = Item.Code WHERE "_s + statuses + u" AND DepartureDate = "_s + day +
            u" AND Item.Code NOT LIKE 'ZGR%' AND "_s + subhire);
        d.bookingsEnding = rs->field(0).value().toInt32();
        // The sum is null when none of the ending bookings has an arrival date, although the count
        // is above 0; rentalDays is then left as it was.
        if (d.bookingsEnding > 0 && !rs->field(1).value().isNull())
            d.rentalDays = static_cast<std::int32_t>(std::llround(rs->field(1).value().toDouble()));
    }
    return days;
}

class DayToDayStatisticsTest : public test::BookingFixture {
protected:
    static void item(const QString& code, bool subhire = false)
    {
        // Bought in 2020, so an item counts as a unit on every day of February 2024 unless a test
        // changes the date.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, SubHireItem, Disposed, DateOfPurchase) VALUES ("_s +
                          SqlString(code) + u", 'x', 'Serial', "_s + SqlBoolean(subhire) + u", False, #1 January 2020#)"_s);
    }
    static DayToDayOptions february(bool facility)
    {
        // Option 2 takes own and sub-hired items together. 2024 is a leap year, so the month ends
        // on the 29th.
        DayToDayOptions o;
        o.facility = facility;
        o.monthText = u"February"_s;
        o.yearText = u"2024"_s;
        o.subhireOption = 2;
        o.printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));
        return o;
    }
    // The cells of a day row (from 1), without their tags.
    static QStringList dayRow(const QStringList& page, int day)
    {
        // The page is a list of lines, and indexOf matches a line that is exactly <tr>. The first
        // such line opens the row before day 1, so the loop passes day + 1 of them.
        qsizetype at = -1;
        for (int seen = 0; seen <= day; ++seen)
            at = page.indexOf(u"<tr>"_s, at + 1);
        QStringList cells;
        for (qsizetype i = at + 1; page[i] != u"</tr>"_s; ++i)
            cells << QString(page[i]).remove(QRegularExpression(u"<[^>]*>"_s));
        return cells;
    }
};

TEST_F(DayToDayStatisticsTest, AMonthWithoutBookingsHasAZeroRowADayAndGuardedQuotients)
{
    // There are no items and no bookings, so the percentage and both averages would divide by
    // zero; they must print as zeros.
    const DayToDayOptions o = february(true);
    const std::vector<DayStatistics> days = GatherDayStatistics(o);
    ASSERT_EQ(days.size(), 29u);
    const QStringList page = DayToDayStatisticsPage(days, o);
    EXPECT_EQ(page[2], u"<h1 align='center'>Rental Statistics Day-To-Day (Facility) For February 2024</h1>"_s);
    EXPECT_EQ(dayRow(page, 1), (QStringList{u"1"_s, u"&nbsp;Thursday"_s, u"0"_s, u"0"_s, u"0 %"_s, u"0.00"_s, u"0.00"_s,
                                            u"0"_s, u"0.00"_s, u"0"_s}));
    EXPECT_TRUE(page.contains(u"<td align = 'center'><font size = 2>0%</font></td>"_s));
    EXPECT_EQ(DayToDayStatisticsPage(days, february(false))[2],
              u"<h1 align='center'>Rental Statistics Day-To-Day (Hire)For February 2024</h1>"_s);
    // The year text becomes a number only while gathering, so a word in its place must raise an
    // Error there.
    DayToDayOptions bad = o;
    bad.yearText = u"year"_s;
    EXPECT_THROW(GatherDayStatistics(bad), Error);
}

TEST_F(DayToDayStatisticsTest, EndingBookingsAndContainersByVariant)
{
    item(u"T1"_s);
    item(u"T2"_s);
    item(u"SUB1"_s, true);
    item(u"ZGR01"_s);
    // T1 and the ZGR item end on the 5th and SUB1 a day later, all in group 10. That separates
    // what counts as ending from what is merely on rent on the 5th.
    insertBooking(1, u"T1"_s, u"A"_s, u"3 February 2024"_s, u"5 February 2024"_s, 10);
    insertBooking(2, u"SUB1"_s, u"L"_s, u"5 February 2024"_s, u"6 February 2024"_s, 10);
    insertBooking(3, u"ZGR01"_s, u"A"_s, u"1 February 2024"_s, u"5 February 2024"_s, 10);
    insertBooking(4, u"T2"_s, u"P"_s, u"3 February 2024"_s, u"5 February 2024"_s);   // provisional: nowhere
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230, TaxCode = 1 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES ('DEL', 'Delivery', 115, True, 1, False)"_s);
    // Costs 115 with tax and 100 without; the facility turnover of the 5th must contain the 100.
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxPerc, TaxCode) VALUES (10, 0, 'DEL', 1, 115, 100, 15, 1)"_s);

    const std::vector<DayStatistics> facility = GatherDayStatistics(february(true));
    const DayStatistics& fifth = facility[4];
    EXPECT_EQ(fifth.units, 2);    // own units: not the sub-hired item nor the container
    EXPECT_EQ(fifth.onRent, 2);   // T1 and SUB1 touch the 5th
    EXPECT_EQ(fifth.bookingsEnding, 1);
    EXPECT_EQ(fifth.rentalDays, 3);
    // The invoice total of booking 1 plus the group's 100, which comes in through the ZGR booking
    // ending that day. In the hire variant below that booking is left out and only the
    // accommodation total remains.
    EXPECT_EQ(fifth.turnover, BookingInvoiceExclTotal(1) + Currency::fromInt(100));
    EXPECT_EQ(facility[2].onRent, 1);
    EXPECT_EQ(facility[2].bookingsEnding, 0);

    const std::vector<DayStatistics> hire = GatherDayStatistics(february(false));
    EXPECT_EQ(hire[4].turnover, BookingAccommodationExclTotal(1));

    DayToDayOptions own = february(true);
    own.subhireOption = 0;
    // Index 5 is 6 February, when SUB1 is the only booking left, so the sub-hire option alone
    // decides between 0 and 1.
    EXPECT_EQ(GatherDayStatistics(own)[5].onRent, 0);   // SUB1 left out
    own.subhireOption = 1;
    EXPECT_EQ(GatherDayStatistics(own)[5].onRent, 1);
    EXPECT_EQ(GatherDayStatistics(own)[5].units, 2);    // still own units

    const QStringList page = DayToDayStatisticsPage(hire, february(false));
    // After day and weekday come units, on rent and the percentage, 2 of 2. Turnover 230.00 over 3
    // rental days gives 76.67, and over 1 ending booking 230.00.
    EXPECT_EQ(dayRow(page, 5).mid(2), (QStringList{u"2"_s, u"2"_s, u"100 %"_s, u"230.00"_s, u"76.67"_s, u"3"_s, u"230.00"_s, u"1"_s}));
}

TEST_F(DayToDayStatisticsTest, SelfStorageLayoutCountsNoticedAndReserved)
{
    // The captions are made again after the business type changes, before the page is built.
    BusinessType() = business::SelfStorage;
    Captions() = std::make_unique<clsCaptions>();
    item(u"U1"_s);
    item(u"U2"_s);
    insertBooking(1, u"U1"_s, u"D"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    insertBooking(2, u"U2"_s, u"L"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    insertBooking(3, u"U2"_s, u"P"_s, u"20 February 2024"_s, u"25 February 2024"_s);
    const std::vector<DayStatistics> days = GatherDayStatistics(february(true));
    const QStringList page = DayToDayStatisticsPage(days, february(true));
    // On day 1 the on-rent cell counts both the L and the D booking, and the D booking also fills
    // the last cell as noticed. On day 20 only the P booking is there, which counts as reserved
    // and not as on rent.
    EXPECT_EQ(dayRow(page, 1).mid(2), (QStringList{u"2"_s, u"2"_s, u"100 %"_s, u"0"_s, u"1"_s}));
    EXPECT_EQ(dayRow(page, 20).mid(2), (QStringList{u"2"_s, u"0"_s, u"0 %"_s, u"1"_s, u"0"_s}));
    EXPECT_FALSE(page.join(u'\n').contains(u"TOTAL FOR MONTH"_s));
    EXPECT_TRUE(page.join(u'\n').contains(u"AVERAGE PER DAY"_s));
    // The business type is set back to 2 so that it does not stay at self storage after this test.
    BusinessType() = 2;
}

// The month read once gives what the day-by-day statements give, at the month's edges and for
// bookings that span it, start or end on its first or last day, or carry a time on their departure.
TEST_F(DayToDayStatisticsTest, TheMonthReadOnceCountsAsDayByDay)
{
    item(u"T1"_s);
    item(u"T2"_s);
    item(u"SUB1"_s, true);
    item(u"ZGR01"_s);
    item(u"zgr02"_s);
    item(u"OLD"_s);
    item(u"NEW"_s);
    // OLD is disposed but still counted as a unit, and NEW counts only from the 14th, so the units
    // change within the month.
    ExecuteCompanySql(u"UPDATE Item SET Disposed = True WHERE Code = 'OLD'"_s);
    ExecuteCompanySql(u"UPDATE Item SET DateOfPurchase = #14 February 2024# WHERE Code = 'NEW'"_s);
    const QStringList out = {StatusTable()[3].Code, StatusTable()[4].Code, StatusTable()[11].Code};
    int n = 0;
    // Books under the next number and prices it at ten times that number. As each booking has its
    // own price, one that is missed or put on the wrong day changes the turnover. Every third
    // booking goes into group 10.
    const auto book = [&](const QString& item, const QString& status, const QString& from, const QString& to) {
        ++n;
        insertBooking(n, item, status, from, to, n % 3 == 0 ? 10 : 0);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = "_s + SqlNumber(10 * n) + u", TaxCode = 1 WHERE BookingNumber = "_s +
                          SqlNumber(n));
    };
    for (const QString& status : out) {
        book(u"T1"_s, status, u"20 January 2024"_s, u"10 March 2024"_s);      // spans the month
        book(u"T1"_s, status, u"25 January 2024"_s, u"1 February 2024"_s);    // ends on the first day
        book(u"T2"_s, status, u"29 February 2024"_s, u"29 February 2024"_s);  // the last day alone
        book(u"T2"_s, status, u"20 February 2024"_s, u"1 March 2024"_s);      // ends the day after
        book(u"T2"_s, status, u"10 January 2024"_s, u"31 January 2024"_s);    // before the month
        book(u"SUB1"_s, status, u"3 February 2024"_s, u"9 February 2024"_s);
        book(u"ZGR01"_s, status, u"3 February 2024"_s, u"9 February 2024"_s);
        book(u"zgr02"_s, status, u"4 February 2024"_s, u"9 February 2024"_s);
        // The status is in lower case here, so both ways of counting must treat its letter case
        // alike.
        book(u"NEW"_s, status.toLower(), u"14 February 2024"_s, u"16 February 2024"_s);
    }
    book(u"T1"_s, u"C"_s, u"5 February 2024"_s, u"7 February 2024"_s);   // cancelled
    book(u"T1"_s, u"P"_s, u"5 February 2024"_s, u"7 February 2024"_s);   // provisional
    book(u"T2"_s, out[0], u"10 February 2024"_s, u"12 February 2024"_s);
    // Departs on the 12th at 06:00. In the daily queries it is on rent that day, but it ends on
    // none, because its departure is not equal to any midnight.
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = DepartureDate + 0.25 WHERE BookingNumber = "_s + SqlNumber(n));
    book(u"T2"_s, out[0], u"21 February 2024"_s, u"22 February 2024"_s);
    // Without an arrival it is on rent on no day and brings no turnover, yet it counts as ending
    // on the 22nd. It is the only one ending that day, so the sum of rental days is null.
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = Null WHERE BookingNumber = "_s + SqlNumber(n));
    // Never on rent and without turnover, but counted as ending on the 23rd with 23 - 25 + 1 = -1
    // rental days.
    book(u"T1"_s, out[1], u"25 February 2024"_s, u"23 February 2024"_s);   // arrives after it ends
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES ('DEL', 'Delivery', 115, True, 1, False)"_s);
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxPerc, TaxCode) VALUES (10, 0, 'DEL', 1, 115, 100, 15, 1)"_s);

    // The sizes are asserted first because the loop indexes both lists by the same day; a
    // difference in length ends the comparison here.
    const auto same = [](const std::vector<DayStatistics>& got, const std::vector<DayStatistics>& want, const char* what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(std::string(what) + ", day " + std::to_string(i + 1));
            EXPECT_EQ(got[i].units, want[i].units);
            EXPECT_EQ(got[i].onRent, want[i].onRent);
            EXPECT_EQ(got[i].noticed, want[i].noticed);
            EXPECT_EQ(got[i].booked, want[i].booked);
            EXPECT_EQ(got[i].turnover, want[i].turnover);
            EXPECT_EQ(got[i].rentalDays, want[i].rentalDays);
            EXPECT_EQ(got[i].bookingsEnding, want[i].bookingsEnding);
        }
    };
    // Both variants with each of the three sub-hire options, so six months are compared in full.
    for (const bool facility : {true, false})
        for (const int subhire : {0, 1, 2}) {
            DayToDayOptions o = february(facility);
            o.subhireOption = subhire;
            same(GatherDayStatistics(o), dayByDay(o), facility ? "facility" : "hire");
        }
    const std::vector<DayStatistics> days = GatherDayStatistics(february(true));
    EXPECT_EQ(days[0].bookingsEnding, 3);   // the three statuses' bookings ending on the 1st
    // On the 29th three bookings per status are live: T1 across the month, T2 for that day alone
    // and T2 until 1 March.
    EXPECT_GT(days[28].onRent, 0);

    // Only now are noticed and booked filled by the daily queries, so these two bookings are added
    // to give them something to count. The second one starts in January and reaches into the first
    // two days of the month.
    BusinessType() = business::SelfStorage;
    book(u"T1"_s, StatusTable()[2].Code, u"2 February 2024"_s, u"4 February 2024"_s);
    book(u"T2"_s, StatusTable()[1].Code, u"20 January 2024"_s, u"2 February 2024"_s);
    same(GatherDayStatistics(february(true)), dayByDay(february(true)), "self storage");
    BusinessType() = 2;
}

} // namespace
} // namespace qb
