#include "reports/DayToDayStatistics.h"

#include "bookings/BookingFixture.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "reports/GroupedRentalStatistics.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DayToDayStatisticsTest : public test::BookingFixture {
protected:
    static void item(const QString& code, bool subhire = false)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, SubHireItem, Disposed, DateOfPurchase) VALUES ("_s +
                          SqlString(code) + u", 'x', 'Serial', "_s + SqlBoolean(subhire) + u", False, #1 January 2020#)"_s);
    }
    static DayToDayOptions february(bool facility)
    {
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
    insertBooking(1, u"T1"_s, u"A"_s, u"3 February 2024"_s, u"5 February 2024"_s, 10);
    insertBooking(2, u"SUB1"_s, u"L"_s, u"5 February 2024"_s, u"6 February 2024"_s, 10);
    insertBooking(3, u"ZGR01"_s, u"A"_s, u"1 February 2024"_s, u"5 February 2024"_s, 10);
    insertBooking(4, u"T2"_s, u"P"_s, u"3 February 2024"_s, u"5 February 2024"_s);   // provisional: nowhere
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230, TaxCode = 1 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES ('DEL', 'Delivery', 115, True, 1, False)"_s);
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxPerc, TaxCode) VALUES (10, 0, 'DEL', 1, 115, 100, 15, 1)"_s);

    const std::vector<DayStatistics> facility = GatherDayStatistics(february(true));
    const DayStatistics& fifth = facility[4];
    EXPECT_EQ(fifth.units, 2);    // own units: not the sub-hired item nor the container
    EXPECT_EQ(fifth.onRent, 2);   // T1 and SUB1 touch the 5th
    EXPECT_EQ(fifth.bookingsEnding, 1);
    EXPECT_EQ(fifth.rentalDays, 3);
    EXPECT_EQ(fifth.turnover, BookingInvoiceExclTotal(1) + Currency::fromInt(100));
    EXPECT_EQ(facility[2].onRent, 1);
    EXPECT_EQ(facility[2].bookingsEnding, 0);

    const std::vector<DayStatistics> hire = GatherDayStatistics(february(false));
    EXPECT_EQ(hire[4].turnover, BookingAccommodationExclTotal(1));

    DayToDayOptions own = february(true);
    own.subhireOption = 0;
    EXPECT_EQ(GatherDayStatistics(own)[5].onRent, 0);   // SUB1 left out
    own.subhireOption = 1;
    EXPECT_EQ(GatherDayStatistics(own)[5].onRent, 1);
    EXPECT_EQ(GatherDayStatistics(own)[5].units, 2);    // still own units

    const QStringList page = DayToDayStatisticsPage(hire, february(false));
    EXPECT_EQ(dayRow(page, 5).mid(2), (QStringList{u"2"_s, u"2"_s, u"100 %"_s, u"230.00"_s, u"76.67"_s, u"3"_s, u"230.00"_s, u"1"_s}));
}

TEST_F(DayToDayStatisticsTest, SelfStorageLayoutCountsNoticedAndReserved)
{
    BusinessType() = business::SelfStorage;
    Captions() = std::make_unique<clsCaptions>();
    item(u"U1"_s);
    item(u"U2"_s);
    insertBooking(1, u"U1"_s, u"D"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    insertBooking(2, u"U2"_s, u"L"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    insertBooking(3, u"U2"_s, u"P"_s, u"20 February 2024"_s, u"25 February 2024"_s);
    const std::vector<DayStatistics> days = GatherDayStatistics(february(true));
    const QStringList page = DayToDayStatisticsPage(days, february(true));
    EXPECT_EQ(dayRow(page, 1).mid(2), (QStringList{u"2"_s, u"2"_s, u"100 %"_s, u"0"_s, u"1"_s}));
    EXPECT_EQ(dayRow(page, 20).mid(2), (QStringList{u"2"_s, u"0"_s, u"0 %"_s, u"1"_s, u"0"_s}));
    EXPECT_FALSE(page.join(u'\n').contains(u"TOTAL FOR MONTH"_s));
    EXPECT_TRUE(page.join(u'\n').contains(u"AVERAGE PER DAY"_s));
    BusinessType() = 2;
}

} // namespace
} // namespace qb
