/*
 * Checks the HTML of the monthly report on bookings whose customers still owe money. SetUp lays
 * down four bookings with receipts, a credit note, a contract and journals, and the tests compare
 * the lines that OutstandingBalancesPage returns for a month, either by exact position or by
 * searching the joined text. Some tests first change a date, status or customer to move a booking
 * across one of the report's limits. The last one lays the page out as a document, because line
 * wrapping cannot be seen in the markup.
 */
#include "pos/OutstandingBalancesReport.h"

#include "ReceiptRecordsFixture.h"

#include "core/clsCaptions.h"
#include "platform/system/Regional.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace qb::test {
namespace {

// February 2024: bookings 1 (item T1, customer ZED, 100 owing 40, a contract with payment day 25),
// 2 (item T1, customer ACME, 300 paid by a receipt and a credit note), 3 (item T0, customer ACME,
// overpaid by 20) and 4 (leaving on 1 March).
class OutstandingBalancesReportTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        // The page prints the time it was made, so the clock has to stand still for the exact
        // comparison of that line.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 30, 15)));
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone, CellPhone) VALUES "
                          "('ZED', 'Zed & <Sons>', '011 555', '082 1'), ('ACME', 'Acme', '021 4', '')"_s);
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, PaymentDay) VALUES (40, 'ZED', '25')"_s);
        booking(1, "100", "29 February 2024", {}, "A", "ZED", 40);
        received(1, "60");
        booking(2, "300", "1 February 2024", {}, "F");
        received(2, "200");
        ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, DocumentNum, Amount) VALUES (2, 'CN000001', 100)"_s);
        booking(3, "50", "10 February 2024");
        received(3, "70");
        booking(4, "80", "1 March 2024");
        ExecuteCompanySql(u"UPDATE Bookings SET ItemCode = 'T0' WHERE BookingNumber = 3"_s);
        // The first journal falls in February and has ZED on one side and ACME on the other. The
        // second, of 1 March, is outside the month, so its reference 14 must not appear.
        ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], DAccountType, DAccountCode, DAccountReference, "
                          "CAccountType, CAccountCode, CAccountReference) VALUES (#12 February 2024#, 1, 'ZED', 12, 1, "
                          "'ACME', 13), (#1 March 2024#, 1, 'ZED', 14, 0, '', 0)"_s);
    }
    void TearDown() override
    {
        // The business type is shared by the whole program; left changed, it would alter the tests
        // that run later.
        BusinessType() = m_business;
        clock::unpin();
    }

    static QStringList page(bool byCustomer = false, int month = 2, int year = 2024)
    {
        return OutstandingBalancesPage({month, year, byCustomer, u"February"_s, QString::number(year)});
    }
    // The item cell of each booking row, in page order.
    static QStringList listed(const QStringList& lines)
    {
        QStringList items;
        // A booking row is a <tr> line followed by a plain top-aligned cell. The opening tag is 17
        // characters long and </td> is 5, so cutting both leaves the item code. The totals row
        // starts with a colspan cell and is skipped.
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == u"<tr>"_s && lines[i + 1].startsWith(u"<td valign='top'>"_s))
                items << lines[i + 1].mid(17).chopped(5);
        return items;
    }

    // Read when the fixture is constructed, which googletest does before SetUp, so it holds the
    // value from before the test.
    std::int32_t m_business = BusinessType();
};

TEST_F(OutstandingBalancesReportTest, BookingsWithABalanceAreListedAndEveryBookingIsTotalled)
{
    const QStringList lines = page();
    EXPECT_EQ(lines[5], u"<td align='center' colspan='8'><h2>Outstanding Customer Bookings for the month of February "
                        "2024</h2></td>"_s);
    EXPECT_EQ(lines[8], u"<td align='center' colspan='8'>Date and Time Report Printed : 05/03/2024 09:30:15</td>"_s);
    // Booking 2 is missing because 300 - 200 received - 100 credited = 0, and booking 4 because it
    // leaves in March.
    EXPECT_EQ(listed(lines), (QStringList{u"T0"_s, u"T1"_s}));
    const QString all = lines.join(u'\n');
    // Name and markup signs must arrive escaped. The balance is 100 - 60 = 40, and the payment day
    // 25 comes from contract 40.
    EXPECT_TRUE(all.contains(u"<td valign='top' width='200'>Zed &amp; &lt;Sons&gt;</td>\n<td valign='top'>011 555</td>\n"
                             "<td valign='top'>082 1</td>\n<td valign='top'>RAZ00012, RAZ00013</td>\n"
                             "<td align='right' valign='top'>100.00</td>\n<td align='right' valign='top'>60.00</td>\n"
                             "<td align='right' valign='top'>40.00</td>\n<td align='right' valign='top'>25</td>\n</tr>"_s));
    // Overpaid, listed negative; the customer's journal has only its credit side on ACME's row.
    EXPECT_TRUE(all.contains(u"<td valign='top'>RAZ00012, RAZ00013</td>\n<td align='right' valign='top'>50.00</td>\n"
                             "<td align='right' valign='top'>70.00</td>\n<td align='right' valign='top'>-20.00</td>\n</tr>"_s));
    // The totals include booking 2 although it is not listed: 100 + 300 + 50 = 450 booked, 60 +
    // 300 + 70 = 430 received, and 40 + 0 - 20 = 20 owing.
    EXPECT_TRUE(all.contains(u"<td colspan='5'>&nbsp;</td>\n<td align='right'><b>450.00</b></td>\n"
                             "<td align='right'><b>430.00</b></td>\n<td align='right'><b>20.00</b></td>"_s));
    EXPECT_EQ(lines.last(), u"</html>"_s);
}

TEST_F(OutstandingBalancesReportTest, TheCustomerOrderIsByCodeAndTheMonthEndsOnItsLastDay)
{
    // With ZED on booking 1 both orders would read T0, T1. The code AAA sorts before ACME and
    // turns the customer order round.
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'AAA' WHERE BookingNumber = 1"_s);
    EXPECT_EQ(listed(page(true)), (QStringList{u"T1"_s, u"T0"_s}));
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = #28 February 2023# WHERE BookingNumber = 3"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = #1 March 2023# WHERE BookingNumber = 1"_s);
    // February 2023 has 28 days: booking 3 on the 28th is still in, booking 1 on 1 March is out.
    EXPECT_EQ(listed(page(false, 2, 2023)), QStringList{u"T0"_s});
}

TEST_F(OutstandingBalancesReportTest, SelfStorageHasNoPaymentDayAndTakesConfirmedBookings)
{
    BusinessType() = business::SelfStorage;
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'D' WHERE BookingNumber = 3"_s);
    const QStringList lines = page();
    EXPECT_FALSE(lines.join(u'\n').contains(u"Payment<br> Day"_s));
    // Contract 40 still has its payment day, so both the heading and the cell have to go.
    EXPECT_FALSE(lines.join(u'\n').contains(u">25</td>"_s));
    EXPECT_EQ(listed(lines), (QStringList{u"T0"_s, u"T1"_s}));   // 2 has "F": not taken here
}

TEST_F(OutstandingBalancesReportTest, AMonthWithoutBookingsHasNoTotalsRow)
{
    const QStringList lines = page(false, 6, 2024);
    EXPECT_FALSE(lines.join(u'\n').contains(u"colspan='5'"_s));
    // The exact line count guards against stray rows, as the page then holds its fixed parts
    // alone.
    EXPECT_EQ(lines.size(), 25);
}

TEST_F(OutstandingBalancesReportTest, ThePaymentDayHeadingIsReadOnTwoLines)
{
    // Laid out as the report viewer lays it out, at the page's width.
    QTextDocument doc;
    doc.setHtml(page().join(u'\n'));
    doc.setTextWidth(940);
    // Asking for the size makes Qt lay the document out; before that the blocks have no lines to
    // count.
    doc.size();
    int lines = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(u"Payment"_s))
            lines = b.layout()->lineCount();
    // A count of 0 would mean that no block starting with Payment was found, so this check keeps
    // the next one from passing on nothing.
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 2);
}

} // namespace
} // namespace qb::test
