/*
 * Checks which bookings the movement sheet of March 2024 lists, under which category headings and
 * with which dates filled in. SetUp inserts three items, one with a described category, one with
 * an undescribed one and one with none; each test adds bookings and compares the page as reduced
 * by rows(). The tests cover the general sheet, the hiding of a booking that another one
 * continues, and the self-storage form.
 */
#include "reports/MovementSheet.h"

#include "bookings/BookingFixture.h"
#include "core/modStartUp.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Start = DateTime::fromDate(QDate(2024, 3, 1));
const DateTime End = DateTime::fromDate(QDate(2024, 3, 31));
const DateTime Printed = DateTime::fromDate(QDate(2024, 4, 1), QTime(8, 0));

class MovementSheetTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Overlap() and BusinessType() live outside the fixture, so the first is set before each
        // test and the second put back after it.
        Overlap() = 1;
        // VAN gets no row here, which is why its heading is expected to end after the dash.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description) VALUES ('TRL', 'Trailers')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Category, Disposed) VALUES "_s
                          u"('A1', 'x', 'Serial', 'TRL', False), ('B1', 'x', 'Serial', 'VAN', False), "_s
                          u"('C1', 'x', 'Serial', NULL, False)"_s);
    }
    void TearDown() override { BusinessType() = 2; }
    // The item, start, end and customer of each listed row; headings as "== text".
    static QStringList rows(const QStringList& page)
    {
        QStringList out;
        const QRegularExpression tags(u"<[^>]*>|&nbsp;"_s);
        // The first row end closes the column headings, so reading starts behind it.
        for (qsizetype i = page.indexOf(u"</tr>"_s) + 1; i < page.size(); ++i) {
            if (page[i] != u"<tr>"_s)
                continue;
            // An empty first cell marks a category heading, whose text is in the next line; other
            // rows give their first four cells, one to a line.
            if (page[i + 1] == u"<td></td>"_s)
                out << u"== "_s + QString(page[i + 2]).remove(tags);
            else
                out << page.mid(i + 1, 4).join(u'|').remove(tags);
        }
        return out;
    }
};

TEST_F(MovementSheetTest, GeneralStatusesAndTariffHeadings)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"1 February 2024"_s, u"10 April 2024"_s);   // through the period
    insertBooking(2, u"A1"_s, u"D"_s, u"5 March 2024"_s, u"8 March 2024"_s);       // inside
    insertBooking(3, u"B1"_s, u"A"_s, u"5 March 2024"_s, u"8 March 2024"_s);       // returned: no end date
    insertBooking(4, u"B1"_s, u"C"_s, u"5 March 2024"_s, u"8 March 2024"_s);       // cancelled
    insertBooking(5, u"C1"_s, u"D"_s, u"20 February 2024"_s, u"2 April 2024"_s);
    // A date is shown only if it falls in the period: booking 1 runs from February to April and
    // has both cells empty, booking 2 has both filled. Headings do not follow the category code,
    // as VAN comes before TRL, and items without a category come last.
    EXPECT_EQ(rows(MovementSheetPage(Start, End, Printed)).join(u'\n').toStdString(),
              "== VAN  -  \n"
              "B1|05 March 2024||C1  Customer\n"
              "== TRL  -  Trailers\n"
              "A1|||C1  Customer\n"
              "A1|05 March 2024|08 March 2024|C1  Customer\n"
              "== No Category\n"
              "C1|||C1  Customer");
}

TEST_F(MovementSheetTest, FollowOnBookingOfAMonthlyBilledCustomerHidesTheEndingOne)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('C1')"_s);
    insertBooking(1, u"A1"_s, u"D"_s, u"10 March 2024"_s, u"31 March 2024"_s);
    insertBooking(2, u"A1"_s, u"L"_s, u"1 April 2024"_s, u"30 April 2024"_s);
    // Booking 1 ends on 31 March and booking 2 takes the same item for the same customer on 1
    // April, so the first is hidden and no heading is left either.
    EXPECT_TRUE(rows(MovementSheetPage(Start, End, Printed)).isEmpty());
    EXPECT_TRUE(HasFollowOnBooking(1, u"A1"_s, u"C1"_s, {}, DateTime::fromDate(QDate(2024, 3, 31))));
    ExecuteCompanySql(u"DELETE FROM CustomerMonthlyBillingDetails"_s);
    // Without the billing row booking 1 is listed again; booking 2 starts after the period and
    // adds nothing.
    EXPECT_EQ(rows(MovementSheetPage(Start, End, Printed)).size(), 2);   // heading and the row
}

TEST_F(MovementSheetTest, SelfStorageListsOnlyMoves)
{
    BusinessType() = business::SelfStorage;
    // Made anew after the business type has changed, before the page with the UNIT NO heading is
    // written.
    Captions() = std::make_unique<clsCaptions>();
    insertBooking(1, u"A1"_s, u"P"_s, u"5 March 2024"_s, u"5 June 2024"_s);        // moves in
    insertBooking(2, u"A1"_s, u"P"_s, u"25 February 2024"_s, u"5 June 2024"_s);    // moved in before
    insertBooking(3, u"B1"_s, u"D"_s, u"1 January 2024"_s, u"20 March 2024"_s);    // moves out
    insertBooking(4, u"B1"_s, u"D"_s, u"1 January 2024"_s, u"20 April 2024"_s);    // after the period
    insertBooking(5, u"C1"_s, u"L"_s, u"1 January 2024"_s, u"20 April 2024"_s);    // current
    const QStringList page = MovementSheetPage(Start, End, Printed);
    // The position is fixed, so a line added to the top of the page moves this cell.
    EXPECT_EQ(page[8], u"<td><font size = 2 color = 'white'><b>&nbsp;UNIT NO</b></font></td>"_s);
    // Booking 3 shows only its move out and booking 1 only its move in; the other dates lie
    // outside March.
    EXPECT_EQ(rows(page).join(u'\n').toStdString(),
              "== VAN  -  \nB1||20 March 2024|C1  Customer\n== TRL  -  Trailers\nA1|05 March 2024||C1  Customer");
}

} // namespace
} // namespace qb
