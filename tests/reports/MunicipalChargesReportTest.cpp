/*
 * Checks the municipal charges report for months of 2024: which bookings it lists, what it adds up
 * for each and in total, and which periods it accepts. SetUp inserts items, property details,
 * suppliers, a customer and two rates, of which only MUN is municipal. Tests add bookings,
 * sub-hires and cost lines through the helpers, run() sets the period before it runs the report,
 * and bookings() reduces the page to one text per booking.
 */
#include "reports/MunicipalChargesReport.h"

#include "bookings/BookingFixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 2), QTime(9, 0));

class MunicipalChargesReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('H1', 'House one', 'Serial'), "_s
                          u"('H2', 'House two', 'Serial'), ('H3', 'House three', 'Serial')"_s);
        // GONE keeps its property details although its item was removed.
        ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, Municipality, MunicipalAccNum) VALUES "_s
                          u"('H1', 'M1', 'ACC1'), ('H2', 'M2', 'ACC2'), ('GONE', 'M1', 'ACC9')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('M1', 'Metro'), ('L1', 'Lord')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Tenant & Co')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, MunicipalItem) VALUES ('MUN', 'Rates', 0, True), "_s
                          u"('CLN', 'Cleaning', 0, False)"_s);
    }
    static void booking(std::int32_t number, const QString& item, const QString& status, const QString& arrival,
                        const QString& departure, std::int32_t subhire = 0)
    {
        // The booking must exist before the update can link it; the default 0 leaves it without a
        // sub-hire.
        insertBooking(number, item, status, arrival, departure);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = %1 WHERE BookingNumber = %2"_s.arg(subhire).arg(number));
    }
    static void subhire(std::int32_t number, const QString& start, const QString& end)
    {
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, DateStart, DateEnd) VALUES (%1, 'L1', #%2#, #%3#)"_s
                              .arg(number)
                              .arg(start, end));
    }
    static void cost(const QString& table, const QString& owner, std::int32_t number, const QString& rate, int amount)
    {
        // Each arg() call fills the lowest marker still open, so the order of the calls decides
        // which column gets which value. The amount fills both places of %5, which makes the
        // charge the same with and without tax.
        ExecuteCompanySql(u"INSERT INTO %1 (%2, Type, RateCode, Qty, ExclCharge, InclCharge) VALUES (%3, 0, '%4', 1, %5, %5)"_s
                              .arg(table, owner)
                              .arg(number)
                              .arg(rate)
                              .arg(amount));
    }
    static void bookingCost(std::int32_t number, const QString& rate, int amount)
    {
        cost(u"ReservationAdditionalCosts"_s, u"ReservationNum"_s, number, rate, amount);
    }
    // Months count from 0, so the default 1 is February. The month name is only passed along as
    // text and stays February whatever month is asked for. The result is empty when the report
    // gives no page.
    static std::optional<QStringList> run(MunicipalChargesReport::SortBy sort, int month = 1)
    {
        MunicipalChargesReport r;
        EXPECT_TRUE(r.SetPeriod(month, u"2024"_s));
        return r.RunReport(sort, u"February"_s, u"2024"_s, Printed);
    }
    // Per reported booking: its six first cells, then its received, charged, sub-hire and total figures.
    static QStringList bookings(const QStringList& page)
    {
        const auto bare = [](QString s) { return s.remove(QRegularExpression(u"<[^>]*>"_s)); };
        QStringList out;
        // Starts at the end of the first row, which holds the column headings.
        for (qsizetype i = page.indexOf(u"</tr>"_s); i + 1 < page.size(); ++i) {
            // A booking's row opens with a plain cell that has text; rows with an empty or a
            // formatted first cell are passed over.
            if (page[i] != u"<tr>"_s || !page[i + 1].startsWith(u"<td>"_s) || page[i + 1] == u"<td></td>"_s)
                continue;
            QStringList cells;
            // Five cells are taken: item, municipality, account, booking with customer, and
            // sub-hire. The figures joined below make the sixth part.
            for (int c = 1; c <= 5; ++c)
                cells << bare(page[i + c]);
            // Finds the booking's own totals, the next such line after its row. The offsets count
            // lines from there, so a change to the layout of the totals must be followed here. The
            // grand total writes its tag without spaces around the equals sign and is not matched.
            const qsizetype totals = page.indexOf(u"<td class = 'total'>"_s, i);
            cells << bare(page[totals + 4]) + u"/"_s + bare(page[totals + 5]) + u" "_s + bare(page[totals + 9]) + u" "_s +
                         bare(page[totals + 10]);
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(MunicipalChargesReportTest, EveryBookingWithMunicipalLinesOfTheMonth)
{
    booking(1, u"H1"_s, u"L"_s, u"1 January 2024"_s, u"1 February 2024"_s);   // leaves on the first day
    bookingCost(1, u"MUN"_s, 200);
    bookingCost(1, u"CLN"_s, 40);
    booking(2, u"H2"_s, u"L"_s, u"10 February 2024"_s, u"20 February 2024"_s, 21);
    subhire(21, u"1 February 2024"_s, u"28 February 2024"_s);
    // A negative charge: its own row shows -150.00, while the booking's sub-hire figure and total
    // are expected as 150.00.
    cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 21, u"MUN"_s, -150);
    cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 21, u"CLN"_s, 99);
    booking(3, u"H3"_s, u"L"_s, u"10 February 2024"_s, u"20 February 2024"_s);   // no municipal line
    bookingCost(3, u"CLN"_s, 10);
    booking(4, u"GONE"_s, u"L"_s, u"10 February 2024"_s, u"20 February 2024"_s);
    bookingCost(4, u"MUN"_s, 75);
    booking(5, u"H1"_s, u"C"_s, u"29 February 2024"_s, u"2 March 2024"_s);   // cancelled, arrives on the last day
    bookingCost(5, u"MUN"_s, 10);
    booking(6, u"H1"_s, u"L"_s, u"1 March 2024"_s, u"2 March 2024"_s);       // after
    bookingCost(6, u"MUN"_s, 500);
    booking(7, u"H2"_s, u"L"_s, u"10 February 2024"_s, u"20 February 2024"_s, 22);   // its sub-hire lies in April
    subhire(22, u"1 April 2024"_s, u"30 April 2024"_s);
    cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 22, u"MUN"_s, 60);
    booking(8, u"H3"_s, u"L"_s, u"10 February 2024"_s, u"20 February 2024"_s);   // no property details
    bookingCost(8, u"MUN"_s, 5);
    // Two payments of one charge: the first counts; a code in other letter case is another charge.
    ExecuteCompanySql(u"INSERT INTO AdditionalCostsPaymentReceived (ResNum, Rate, Amount) VALUES (1, 'MUN', 150), "_s
                      u"(1, 'MUN', 30), (4, 'mun', 75)"_s);

    // The expected texts take the captions from Captions(), as the wording is not fixed here. M2
    // has no supplier row and gives the not found text.
    const QString h1 = u"H1 - House one|M1 - Metro|ACC1|"_s;
    const QString own = u"NONE - Own "_s + Captions()->ItemCaption();
    const QString gone = u"GONE|M1 - Metro|ACC9|4 - C1 - Tenant &amp; Co|"_s + own + u"|0.00/75.00 0.00 75.00"_s;
    const QString second = u"H2 - House two|M2 - "_s + Captions()->SupplierCaption() +
                           u" not found.|ACC2|2 - C1 - Tenant &amp; Co|21 - L1 - Lord|0.00/0.00 150.00 150.00"_s;
    // Booking 1 has 150 received of 200 charged, as its second payment of 30 is not counted, and
    // its total stays 200. The cleaning charges of 40 and 99 appear nowhere. Within M1, GONE comes
    // before H1 by item code.
    const QStringList byMunicipality = {
        gone,
        h1 + u"1 - C1 - Tenant &amp; Co|"_s + own + u"|150.00/200.00 0.00 200.00"_s,
        h1 + u"5 - C1 - Tenant &amp; Co|"_s + own + u"|0.00/10.00 0.00 10.00"_s,
        second,
    };
    const QStringList page = *run(MunicipalChargesReport::ByMunicipality);
    EXPECT_EQ(bookings(page).join(u'\n').toStdString(), byMunicipality.join(u'\n').toStdString());
    EXPECT_TRUE(page.contains(u"<td width = '20%' align = 'right'>-150.00</td>"_s));
    // 75 + 200 + 10 + 150 = 435; the cell is found by its distance from the end of the page.
    EXPECT_EQ(page.at(page.size() - 5), u"<td class='total'>435.00</td>"_s);
    EXPECT_EQ(page[13], u"<h2 align = 'center'>February 2024</h2>"_s);

    // By item: every item in code order, H3 too with empty property cells.
    EXPECT_EQ(bookings(*run(MunicipalChargesReport::ByItem)).join(u'\n').toStdString(),
              QStringList({byMunicipality[0], byMunicipality[1], byMunicipality[2], byMunicipality[3],
                           u"H3 - House three|||8 - C1 - Tenant &amp; Co|"_s + own + u"|0.00/5.00 0.00 5.00"_s})
                  .join(u'\n')
                  .toStdString());
}

TEST_F(MunicipalChargesReportTest, MonthsWithoutChargesOrBookingsAndTheYear)
{
    booking(1, u"H1"_s, u"L"_s, u"10 January 2024"_s, u"12 January 2024"_s);
    bookingCost(1, u"CLN"_s, 40);
    // January has a booking but no municipal charge, so there is a page with no bookings and a
    // total of 0.00.
    const QStringList page = *run(MunicipalChargesReport::ByMunicipality, 0);
    EXPECT_TRUE(bookings(page).isEmpty());
    EXPECT_EQ(page.at(page.size() - 5), u"<td class='total'>0.00</td>"_s);
    // No booking touches March, and then there is no page at all.
    EXPECT_FALSE(run(MunicipalChargesReport::ByItem, 2).has_value());

    MunicipalChargesReport r;
    // A year must be a whole number, and both 99 and 10000 are out of range. The same object still
    // accepts a good year after these refusals, with spaces around it ignored.
    for (const char* year : {"", "20x4", "2024.5", "99", "10000"})
        EXPECT_FALSE(r.SetPeriod(1, QString::fromLatin1(year))) << year;
    ASSERT_TRUE(r.SetPeriod(1, u" 2024 "_s));
    // Month 1 is February, which has 29 days in the leap year 2024.
    EXPECT_EQ(r.PeriodEnd.date(), QDate(2024, 2, 29));
}

} // namespace
} // namespace qb
