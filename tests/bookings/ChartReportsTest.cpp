/*
 * Fills the company database with items, bookings, audit rows and rates, runs a chart report on
 * them and compares its lines with a stored HTML page. Rows go in before the report is called,
 * because the report reads them back from the tables. Two of the reports return an optional value
 * that is empty when there is nothing to print, while the noticed bookings report still returns
 * its headings.
 */
#include "bookings/ChartReports.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/StatusTable.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The headings carry the print time, so a fixed value keeps the pages comparable from run to run.
// The single-digit minute and second also show the padding: 14:05:09.
const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 15), QTime(14, 5, 9));

// The reference page kept beside the test; QB_WRITE_REFERENCE=1 writes it from the lines given.
void expectReference(const QStringList& lines, const QString& name)
{
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/bookings/reports/"_s + name;
    QFile file(path);
    // The presence of the variable decides, not its value, so setting it to 0 writes as well. A
    // writing run returns before the comparison and checks nothing about the text.
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList expected = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
    // The page ends with a line break, so splitting leaves an empty last element: "a", "b" and ""
    // for a page of two lines.
    expected.removeLast();
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

class ChartReportsTest : public test::BookingFixture {
protected:
    static void item(const QString& code, const QString& type = u"Serial"_s, bool hourReadings = false)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, ForceHourReading) VALUES ("_s + SqlString(code) +
                          u", "_s + SqlString(code + u" <desc>"_s) + u", "_s + SqlString(type) + u", "_s +
                          (hourReadings ? u"True"_s : u"False"_s) + u")"_s);
    }
    static void audit(std::int32_t booking, int action, const QString& stamp)
    {
        ExecuteCompanySql(u"INSERT INTO AuditLog (BookingNumber, UserId, ActionPerformed, TimeStamp) VALUES (%1, 7, %2, #"_s
                              .arg(booking)
                              .arg(action) +
                          stamp + u"#)"_s);
    }
};

TEST_F(ChartReportsTest, NoticedBookingsListTheLinesOnNoticeEscaped)
{
    const QStringList empty = NoticedBookingsReport(Printed);
    EXPECT_EQ(empty.size(), 17);   // the headings only
    EXPECT_EQ(empty[5], u"<tr><td align='center' colspan='6'>Date and Time report printed : 15/03/2024 14:05:09<br><br></td></tr>"_s);

    insertBooking(2, u"B<1>"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s);
    insertBooking(1, u"A1"_s, u"D"_s, u"1 April 2024"_s, u"3 April 2024"_s);
    insertBooking(3, u"A1"_s, u"L"_s, u"1 April 2024"_s, u"3 April 2024"_s);
    insertBooking(4, u"A1"_s, u"D"_s, u"1 April 2024"_s, u"3 April 2024"_s);
    // The comparison makes Changeover true for booking 4 and false for the other three. The
    // description holds an ampersand and quotes for the escaping.
    ExecuteCompanySql(u"UPDATE Bookings SET Changeover = (BookingNumber = 4), ItemPrice = 1234.5, ClientDescription = "_s
                      u"'Smith & \"Sons\"'"_s);
    expectReference(NoticedBookingsReport(Printed), u"NoticedBookings.html"_s);
}

TEST_F(ChartReportsTest, DoubleBookingsShowTheSerialItemsOnRentTwiceWithTheLastAuditRows)
{
    item(u"X1"_s);
    item(u"BULK"_s, u"Non-Serial"_s);
    item(u"ZGR01"_s);
    // The length of the code gives the booking numbers: BULK gets 40 and 41, ZGR01 gets 50 and 51,
    // X1 gets 20 and 21. Codes of equal length would collide.
    for (const QString& code : {u"BULK"_s, u"ZGR01"_s, u"X1"_s})
        for (int i = 0; i < 2; ++i)
            insertBooking(static_cast<std::int32_t>(code.size() * 10 + i), code, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ClientDescription = 'Jo & Co', SiteNumber = 'S1', SiteDescription = '<b>Gate</b>'"_s);
    audit(20, 0, u"1 March 2024 08:00:00"_s);
    audit(20, 0, u"2 March 2024 09:30:00"_s);   // the later one counts
    audit(20, 4, u"3 March 2024 10:00:00"_s);
    expectReference(*DoubleBookingsReport(Printed), u"DoubleBookings.html"_s);

    // This leaves X1 with one booking at L. The pairs of BULK and ZGR01 still stand and yet the
    // report is empty, so neither a non-serial item nor ZGR01 counts as double booked.
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A' WHERE BookingNumber = 21"_s);
    EXPECT_FALSE(DoubleBookingsReport(Printed).has_value());
}

TEST_F(ChartReportsTest, HourReadingsAlternateTheirRowsFromWhiteForEveryLine)
{
    EXPECT_FALSE(HourReadingsReport(false, Printed).has_value());
    item(u"P1"_s, u"Serial"_s, true);
    item(u"P2"_s, u"Serial"_s, true);
    item(u"P3"_s, u"Serial"_s, false);
    insertBooking(1, u"P1"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s, 6);
    insertBooking(2, u"P2"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, 6);
    insertBooking(3, u"P3"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s, 6);
    // The readings go in as days 3, 1, 2, so the order of insertion differs from the order of
    // dates. Group 6 ties them to the bookings above.
    for (const auto& [day, hours] : {std::pair{3, 8}, std::pair{1, 5}, std::pair{2, 7}})
        ExecuteCompanySql(u"INSERT INTO PlantHourReadings (ReadingDate, GroupNumber, ItemCode, PlantHour, BillablePlantHour) "_s
                          u"VALUES (#%1 April 2024#, 6, 'P1', %2, %3)"_s.arg(day)
                              .arg(hours)
                              .arg(hours - 1));
    expectReference(*HourReadingsReport(false, Printed), u"CustomerHourReadings.html"_s);
    EXPECT_FALSE(HourReadingsReport(true, Printed).has_value());
}

TEST_F(ChartReportsTest, InvalidChargeCodesListWhatThePackageDoesNotKnow)
{
    for (const char* row : {"('ZGR1', 'Container', 'NOPE', False)", "('KM', 'Known', 'KM9', True)",
                            "('NEW', 'Blank code', '', False)", "('BAD', 'Unknown & <gone>', 'X1', False)",
                            "('NUL', 'Null code', Null, False)"})
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, NotLinkedToPastel) VALUES "_s +
                          QString::fromLatin1(row));
    std::vector<QString> asked;
    const QStringList lines = InvalidChargeCodesReport(u"Pastel"_s, Printed, [&](const QString& code) {
        asked.push_back(code);
        return code == u"KM9"_s;
    });
    // A blank PastelCode is looked up under the rate's own code, hence NEW. The Null code and ZGR1
    // are never asked about.
    EXPECT_EQ(asked, (std::vector<QString>{u"KM9"_s, u"NEW"_s, u"X1"_s}));
    // KM was stored with the flag set, so the report also writes to Rates and does not just read
    // it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates WHERE NotLinkedToPastel = True"_s), 0);
    expectReference(lines, u"InvalidChargeCodes.html"_s);
}

} // namespace
} // namespace qb
