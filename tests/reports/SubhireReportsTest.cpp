/*
 * Checks two reports over April 2024: bookings of subhire items not yet placed with a supplier,
 * and supplier invoices gathered by contract and supplier. Each test first asks for the page while
 * no matching rows exist and expects none, then inserts rows on, inside and just outside the
 * bounds of the period and compares the HTML lines. The helpers insert the rows and cut the page
 * into cells.
 */
#include "reports/SubhireReports.h"

#include "bookings/BookingFixture.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Both tests use this period, and the dates they insert are chosen around its two ends, so
// changing it means changing them too.
const DateTime Start = DateTime::fromDate(QDate(2024, 4, 1));
const DateTime End = DateTime::fromDate(QDate(2024, 4, 30));
const DateTime Printed = DateTime::fromDate(QDate(2024, 5, 2), QTime(9, 5, 0));

class SubhireReportsTest : public test::BookingFixture {
protected:
    static void item(const QString& code, bool subhire)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, SubHireItem) VALUES ("_s + SqlString(code) +
                          u", 'x', 'Serial', "_s + SqlBoolean(subhire) + u")"_s);
    }
    static void subhire(std::int32_t group, const QString& supplier, const QString& start, const QString& invoiced,
                        const QString& amount)
    {
        // The group number fills both places marked %1, so group 10 gets the invoice INV10. The
        // invoiced flag and the amount are SQL text, which lets a caller pass NULL.
        ExecuteCompanySql(u"INSERT INTO Subhires (GroupNum, SupplierCode, DateStart, Invoiced, InvoiceNum, AmountDue) "_s
                          u"VALUES (%1, %2, #%3#, %4, 'INV%1', %5)"_s.arg(group)
                              .arg(SqlString(supplier), start, invoiced, amount));
    }
    static void contract(std::int32_t number, const QString& status)
    {
        // The number also makes the client code and a name in angle brackets, such as C10 and
        // Client <10>, so each contract can be told apart and escaping is tested.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, ClientDescription) VALUES (%1, '%2', 'C%1', "_s
                          u"'Client <%1>')"_s.arg(number)
                              .arg(status));
    }
    static QStringList rows(const QStringList& page, const QString& open)
    {
        QStringList out;
        // Starts at each line equal to the opening tag and takes the four lines after it. A page
        // without the tag gives an empty list.
        for (qsizetype i = page.indexOf(open); i >= 0 && i < page.size(); i = page.indexOf(open, i + 1))
            out << page.mid(i + 1, 4).join(u'|');
        return out;
    }
};

TEST_F(SubhireReportsTest, SubhiresNotYetPlacedOverlappingThePeriod)
{
    EXPECT_FALSE(SubhiresVsSuppliersPage(Start, End).has_value());
    item(u"SUB1"_s, true);
    item(u"OWN1"_s, false);
    // In a pattern the underscore stands for any one character, so SUB1's bookings would be listed
    // a second time and the count of four would fail.
    item(u"S_B1"_s, true);   // would take in SUB1's bookings if codes were patterns
    insertBooking(1, u"SUB1"_s, u"L"_s, u"10 April 2024"_s, u"12 April 2024"_s);   // SubHireNum empty
    insertBooking(2, u"SUB1"_s, u"L"_s, u"1 March 2024"_s, u"1 June 2024"_s);      // spans the period
    insertBooking(3, u"SUB1"_s, u"C"_s, u"10 April 2024"_s, u"12 April 2024"_s);   // cancelled
    insertBooking(4, u"SUB1"_s, u"N"_s, u"10 April 2024"_s, u"12 April 2024"_s);   // non-revenue
    insertBooking(5, u"OWN1"_s, u"L"_s, u"10 April 2024"_s, u"12 April 2024"_s);
    insertBooking(6, u"SUB1"_s, u"L"_s, u"10 April 2024"_s, u"12 April 2024"_s);   // already placed
    insertBooking(7, u"SUB1"_s, u"L"_s, u"30 April 2024"_s, u"2 May 2024"_s);      // arrives on the last day
    insertBooking(8, u"SUB1"_s, u"L"_s, u"1 May 2024"_s, u"2 May 2024"_s);         // after
    insertBooking(9, u"SUB1"_s, u"L"_s, u"20 March 2024"_s, u"1 April 2024"_s);    // leaves on the first day
    ExecuteCompanySql(u"UPDATE Bookings SET SubHireNum = NULL WHERE BookingNumber = 1"_s);
    // Comes before the update of booking 6, which it would otherwise set back to 0. Booking 1
    // keeps its NULL, so both NULL and 0 are tested as not yet placed.
    ExecuteCompanySql(u"UPDATE Bookings SET SubHireNum = 0 WHERE BookingNumber <> 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubHireNum = 12 WHERE BookingNumber = 6"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Jo & Co')"_s);

    const QStringList page = *SubhiresVsSuppliersPage(Start, End);
    EXPECT_EQ(page[1], u"<head><title>Subhires VS Suppliers</title></head>"_s);
    EXPECT_EQ(page[4], u"<h1>Subhires VS Suppliers</h1><br><font color='blue'>From&nbsp;:&nbsp;&nbsp;01/04/2024"_s
                       u"&nbsp;&nbsp;&nbsp;&nbsp;to&nbsp;:&nbsp;&nbsp;30/04/2024</font><br><br>"_s);
    EXPECT_EQ(page.mid(7, 4).join(u'|'), u"<td><b>Hir Num</b></td>|<td><b>Item Code</b></td>|<td><b>Cust Code</b></td>|"_s
                                          u"<td><b>Cust Desc</b></td>"_s);
    // The first two table rows come before the data and are skipped.
    const QStringList listed = rows(page, u"<tr>"_s).mid(2);
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0], u"<td width='20%'>1</td>|<td width='20%'>SUB1</td>|<td width='20%'>C1</td>|"_s
                         u"<td width='50%'>Jo &amp; Co</td>"_s);
    // Bookings 7 and 9 touch the period by one day, at its end and its start, so both bounds are
    // inclusive. The lines follow the booking number.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(listed[i].startsWith(u"<td width='20%'>"_s + QString::number(QList{1, 2, 7, 9}[i]) + u"</td>"_s))
            << listed[i].toStdString();
    EXPECT_EQ(page.last(), u"</html>"_s);
}

TEST_F(SubhireReportsTest, SupplierInvoicesOneLinePerContractAndSupplier)
{
    EXPECT_FALSE(SupplierGeneratedInvoicesPage(Start, End, u"Supplier Generated Invoices"_s, Printed).has_value());
    contract(10, u"A"_s);
    contract(11, u"R"_s);
    contract(12, u"L"_s);   // neither returned nor paid
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUPA', 'Alpha & Beta')"_s);
    // The three subhires of contract 10 with SUPA become one line: 100 + 1134.50 and a NULL that
    // adds nothing give 1234.50. One of them being invoiced is enough to print the invoice number.
    subhire(10, u"SUPA"_s, u"2 April 2024"_s, u"True"_s, u"100"_s);
    subhire(10, u"SUPA"_s, u"3 April 2024"_s, u"False"_s, u"1134.5"_s);
    subhire(10, u"SUPA"_s, u"30 April 2024"_s, u"False"_s, u"NULL"_s);
    subhire(10, u"SUPB"_s, u"5 April 2024"_s, u"False"_s, u"7"_s);
    // Outside the period by a day, so contract 11 gets no line for SUPA, even though this subhire
    // is invoiced.
    subhire(11, u"SUPA"_s, u"31 March 2024"_s, u"True"_s, u"50"_s);   // starts the day before
    // A NULL flag reads as not invoiced, and a start on the first day counts.
    subhire(11, u"SUPB"_s, u"1 April 2024"_s, u"NULL"_s, u"8"_s);
    subhire(12, u"SUPA"_s, u"6 April 2024"_s, u"True"_s, u"9"_s);

    const QStringList page = *SupplierGeneratedInvoicesPage(Start, End, u"Supplier Generated Invoices"_s, Printed);
    EXPECT_EQ(page[0], u"<html><title>Supplier Generated Invoices</title><body>"_s);
    EXPECT_EQ(page[2], u"<h3 align ='center'><font color = 'darkblue'>From 01/04/2024 To  30/04/2024</font></h3>"_s);
    EXPECT_EQ(page[3], u"<h4 align='center'><font color = 'darkblue'><font size = 1 face='Arial'>PRINTED DATE: "_s
                       u"02 MAY 2024&nbsp;&nbsp;&nbsp;&nbsp;TIME: 09:05:00</font></h4>"_s);
    QStringList lines;
    // Each data row is its opening tag followed by seven cells. The cell markup is removed so the
    // expected text stays readable.
    for (qsizetype i = page.indexOf(u"<tr>"_s); i >= 0; i = page.indexOf(u"<tr>"_s, i + 1))
        lines << page.mid(i + 1, 7).join(u'|').remove(u"<td align = 'center'><font size = 1>"_s).remove(u"</font></td>"_s);
    // SUPB has no master record; its name is blank but its lines are kept. Contract 12 is missing
    // because of its status, although its subhire is invoiced and within the period.
    EXPECT_EQ(lines.join(u'\n').toStdString(),
              "10|SUPA|Alpha &amp; Beta|C10|Client &lt;10&gt;|INV10|1234.50\n"
              "10|SUPB||C10|Client &lt;10&gt;|Not Invoiced|7.00\n"
              "11|SUPB||C11|Client &lt;11&gt;|Not Invoiced|8.00");
    EXPECT_EQ(page.last(), u"</table></body></html>"_s);
}

} // namespace
} // namespace qb
