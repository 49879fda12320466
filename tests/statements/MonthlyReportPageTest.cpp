/*
 * Checks two monthly pages against a company database: units per customer and item category, and a
 * consolidated tax invoice for each customer. Each fixture opens a database, empties the tables it
 * depends on and fills them through SQL, with a helper that adds one booking line. The page under
 * test is then flattened to one string per row, cells joined by a bar, and compared with figures
 * worked out by hand. Some tests also look at the HTML and at the saved workbook. The connection,
 * the parameters and the clock are process-wide, so setup has to assign them before a page is
 * written.
 */
#include "statements/MonthlyReportPage.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ZipEntry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Holds three categories and no bookings at the start, so each count on a page comes from lines
// the test itself added.
class UsageByCategory : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"Bookings", "ItemCategory"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The codes match the first two digits of an item code: 0100001 belongs to category 1,
        // Trailers, and 0300001 to category 3, Toilets. Scaffolds gets no lines in these tests and
        // so must not appear as a column.
        for (const auto& [code, name] : {std::pair{1, "Trailers"}, std::pair{2, "Scaffolds"}, std::pair{3, "Toilets"}})
            ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (?, ?)"_s,
                              {Variant(code), Variant(name)});
    }

    // The defaults describe a line that counts: status L, leaving in mid-March, and 100 at 100 per
    // item, which is one billed unit. A test passes only the values that should make a difference.
    static void line(const char* client, const char* name, const char* item, double qty, const char* status = "L",
                     QDate departs = QDate(2024, 3, 15), double price = 100, double perItem = 100)
    {
        // Runs on across the tests of the process, so booking numbers never repeat within a
        // database. No test should rely on a particular number.
        static int number = 0;
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode, ClientDescription, ItemCode, QtyTotal, "
                          u"Status, DepartureDate, ItemPrice, PricePerItem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(++number), Variant(client), Variant(name), Variant(item), Variant(qty),
                           Variant(status), Variant(DateTime::fromDate(departs)), Variant(price), Variant(perItem)});
    }

    // Only the cell texts are compared; formatting and spans are checked separately through the
    // HTML.
    static QStringList texts(const ReportPage& page)
    {
        QStringList rows;
        for (const ReportRow& r : page.rows) {
            QStringList cells;
            for (const ReportCell& c : r.cells)
                cells << c.text;
            rows << cells.join(u'|');
        }
        return rows;
    }

    const ReportMonth march{3, 2024};
};

TEST_F(UsageByCategory, ACellPerCategoryWithLinesWholeUnitsAndTheirTotals)
{
    line("C1", "Kaya", "0100001", 4);
    line("C1", "Kaya", "0300001", 2.5);
    line("C1", "Kaya & Co", "0100002", 1);             // another name: a row of its own
    line("C2", "Brink", "0100003", 7, "C");            // cancelled
    line("C2", "Brink", "0100004", 9, "P");            // provisional
    line("C2", "Brink", "0300002", 3, "L", QDate(2024, 4, 1));
    // The last day of the month still belongs to it, while the line above, leaving on 1 April,
    // does not. Status R counts as well as L.
    line("C2", "Brink", "0300003", 1, "R", QDate(2024, 3, 31));
    line("C3", "Out of range", "0100005", 5);
    line("C1", "Kaya", "ZGR00001", 1);                 // the contract's container line

    // With true the page counts booked quantities; with false it derives billed units from the
    // prices.
    const std::optional<ReportPage> page = WriteUsageByCategory(u"C1"_s, u"C2"_s, march, true);
    ASSERT_TRUE(page);
    // Kaya has 4 trailers and 2.5 toilets, which counts as 2, so 6 in all. Totals are 4 + 1 = 5
    // trailers and 2 + 1 = 3 toilets, with no grand total in the last row.
    EXPECT_EQ(texts(*page), (QStringList{u"Customer|Trailers|Toilets|Total"_s, u"C1 - Kaya|4|2|6"_s,
                                         u"C1 - Kaya & Co|1|0|1"_s, u"C2 - Brink|0|1|1"_s, u"Totals|5|3"_s}));
    const QString html = page->html();
    EXPECT_TRUE(html.startsWith(u"<html>\r\n<head><title>Customer Rentals</title></head>\r\n<body>\r\n"_s));
    EXPECT_TRUE(html.contains(u"<th style='border :solid windowtext 1pt' align = 'Center'><font size = 2 face = "
                              u"'Arial'><b>Toilets</b></font></th>"_s));
    // The ampersand is escaped only in the HTML; the cell text compared above keeps it plain.
    EXPECT_TRUE(html.contains(u"<b>C1 - Kaya &amp; Co</b>"_s));
    EXPECT_TRUE(html.endsWith(u"</table>\r\n</body>\r\n</html>\r\n"_s));

    QTemporaryDir dir;
    QString error;
    // The name is built from the folder, the given stem and the month, which yields the
    // Report_March_2024.xlsx looked for below.
    EXPECT_TRUE(page->saveWorkbook(ReportWorkbookName(dir.path() + u"/"_s, u"Report"_s, march), &error))
        << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + u"/Report_March_2024.xlsx"_s));
}

// Billed units are price divided by price per item: 300 / 100 gives 3, although the booked
// quantity is 1. The second line has 0 per item, so there is nothing to divide by; it is left out,
// and with it the Toilets column.
TEST_F(UsageByCategory, BilledUnitsLeaveOutLinesWithoutAPricePerItemAndNothingFoundGivesNoPage)
{
    line("C1", "Kaya", "0100001", 1, "L", QDate(2024, 3, 2), 300, 100);
    line("C1", "Kaya", "0300001", 5, "L", QDate(2024, 3, 2), 50, 0);
    const std::optional<ReportPage> page = WriteUsageByCategory(u"C1"_s, u"C1"_s, march, false);
    ASSERT_TRUE(page);
    EXPECT_EQ(texts(*page), (QStringList{u"Customer|Trailers|Total"_s, u"C1 - Kaya|3|3"_s, u"Totals|3"_s}));
    EXPECT_FALSE(WriteUsageByCategory(u"C9"_s, u"C9"_s, march, true));
}

// Category 99 does not exist, and a single such line makes the whole page fail, even beside a good
// one. This differs from the ZGR container line in the first test, which is passed over without an
// error.
TEST_F(UsageByCategory, ALineUnderNoTwoDigitCategoryIsAnError)
{
    line("C1", "Kaya", "0100001", 1);
    line("C1", "Kaya", "9900001", 1);
    EXPECT_THROW(WriteUsageByCategory(u"C1"_s, u"C1"_s, march, true), Error);
}

// Customer K1: invoiced lines of item TRL1 at two prices departing in March, one 115.00 taxable
// line, a contract (7) at 10 % discount and a cost on its container line.
class ConsolidatedInvoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"Bookings", "Item", "Groups", "GroupAdditionalCosts", "CustomerMaster", "Persons"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The invoice carries the current date, so "2 April 2024" in the first row depends on this
        // pin.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
        // The object must exist before the setters below are called on it; TearDown releases it
        // again.
        Parameters() = std::make_shared<clsParameters>();
        Parameters()->setCompanyName(u"Harbour Hire"_s);
        Parameters()->setTaxAllow(true);
        Parameters()->setUDFMonthlyInvNote1(u"Thank you"_s);
        // All rates are zeroed first so that type 1, at 15 %, is the only one that can add tax.
        // Both the 115.00 line and the additional cost use that rate.
        for (auto& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES ('K1', 'Kaya', 25)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, AllowTax) VALUES ('TRL1', 'Trailer', True), "
                          u"('ZGR01', 'Container', False)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, Status, Discount) VALUES (7, 'K1', 'A', 10)"_s);
        line(1, "TRL1", 20, 10, QDate(2024, 3, 31));
        line(2, "TRL1", 25, 12.5, QDate(2024, 3, 10));
        line(3, "TRL1", 115, 115, QDate(2024, 3, 29), 15);
        line(4, "TRL1", 999, 1, QDate(2024, 4, 1));                 // April: not in March
        line(5, "ZGR01", 0, 0, QDate(2024, 3, 31));
        // 57.50 including tax and 50 without, so the tax cell of this cost must read 7.50. It is
        // tied to the contract by group number 7, as are the booking lines.
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, "
                          u"TaxCode) VALUES (7, 0, 'DEL', 1, 57.5, 50, 1)"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        Parameters().reset();
    }

    // Each line is an invoiced booking on contract 7 with quantity 1. A larger quantity on the
    // invoice therefore comes from price divided by price per item. The bound values must stay in
    // the order of the question marks: number, item, price, per item, tax, departure.
    static void line(int number, const char* item, double price, double perItem, QDate departs, double tax = 0)
    {
        // The columns the contract's own lines are loaded with.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ClientCode, ClientDescription, ItemCode, "
                          u"ItemPrice, HourTotalAmount, PricePerItem, QTYTotal, TaxPerc, Invoiced, DepartureDate, "
                          u"Status, ArrivalDate, ArrivalTime, DepartureTime, CreationTimestamp, DurationCharged, "
                          u"WebCreationTimeStamp, TaxCode, Issued) VALUES (?, 7, 'K1', 'Kaya', ?, ?, 0, ?, 1, ?, True, ?, "
                          u"'A', #1 March 2024#, #08:00:00#, #17:00:00#, #1 March 2024#, 1, #1 March 2024#, 1, "
                          u"'Deliver')"_s,
                          {Variant(number), Variant(item), Variant(price), Variant(perItem), Variant(tax),
                           Variant(DateTime::fromDate(departs))});
    }

    static QStringList texts(const ReportPage& page)
    {
        QStringList rows;
        for (const ReportRow& r : page.rows) {
            QStringList cells;
            for (const ReportCell& c : r.cells)
                cells << c.text;
            rows << cells.join(u'|');
        }
        return rows;
    }

    const ReportMonth march{3, 2024};
};

// The contract total behind the discount figure is 20 + 25 + 115 + 999 + 57.50 = 1216.50, tax
// included. The totals above it take March only: tax is 15 + 7.50 = 22.50, and 195.00 plus that
// gives 217.50.
TEST_F(ConsolidatedInvoice, HireLinesByItemAndPriceCostsTotalsAndTheDiscountFigure)
{
    const std::optional<ReportPage> page = WriteConsolidatedInvoice(u"K1"_s, march);
    ASSERT_TRUE(page);
    const QStringList rows = texts(*page);
    // value() yields an empty string for a missing row, so a short page fails the comparison
    // instead of stopping the program.
    EXPECT_EQ(rows.value(0), u"TAX INVOICE|Date|2 April 2024"_s);
    EXPECT_EQ(rows.value(1), u"Rentals for|March 2024"_s);
    // Persons was emptied in SetUp, so this customer has no identity number to show.
    EXPECT_TRUE(rows.contains(u"||Customer ID #|None recorded"_s));
    EXPECT_TRUE(rows.contains(u"VAT No||Billing Interval|25th Day"_s));
    const int hire = static_cast<int>(rows.indexOf(u"HIRE ITEMS"_s));
    // indexOf gives -1 for a missing heading, and the offsets below would then point at unrelated
    // rows.
    ASSERT_GT(hire, 0);
    // Quantities are price over price per item: 20 / 10 and 25 / 12.50 both give 2. The same item
    // at different prices stays on separate rows.
    EXPECT_EQ(rows.mid(hire + 1, 4), (QStringList{u"Code|Description|Qty|Rate|Incl"_s, u"TRL1|Trailer|2|10.00|20.00"_s,
                                                  u"TRL1|Trailer|2|12.50|25.00"_s, u"TRL1|Trailer|1|115.00|115.00"_s}));
    const int costs = static_cast<int>(rows.indexOf(u"NON RENTALS"_s));
    ASSERT_GT(costs, hire);
    // Skips the section heading and the row of column titles to reach the first cost.
    EXPECT_EQ(rows.value(costs + 2), u"DEL||1|7.50|57.50"_s);
    // 20 + 25 + 115 / 1.15 + 50 excluding tax. The discount figure takes the whole contract's
    // invoice total (its April line too): 1216.50 after 10 % was 1351.67 before.
    EXPECT_EQ(rows.mid(rows.size() - 4),
              (QStringList{u"Thank you|TaxTotal|22.50"_s, u"|Excl Total|195.00"_s, u"|Incl Total|217.50"_s,
                           u"|Discount|135.17"_s}));
    EXPECT_TRUE(page->html().contains(u"<head><title>  TAX INVOICE</title></head>"_s));

    QTemporaryDir dir;
    QString error;
    const QString workbook = ReportWorkbookName(dir.path() + u"/"_s, u"K1"_s, march);
    ASSERT_TRUE(page->saveWorkbook(workbook, &error)) << error.toStdString();
    // An xlsx file is a zip archive that keeps cell texts in a shared part and numbers in the
    // sheet itself, so the two are looked up in different entries.
    const QString strings = test::zipEntryText(workbook, "xl/sharedStrings.xml");
    for (const char* text : {"TAX INVOICE", "HIRE ITEMS", "Trailer", "NON RENTALS", "Thank you"})
        EXPECT_TRUE(strings.contains(QString::fromLatin1(text))) << text;
    // "TAX INVOICE" spans ten columns and two rows; the amounts are numbers.
    const QString sheet = test::zipEntryText(workbook, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains(u"<mergeCell ref=\"A1:J2\"/>"_s)) << sheet.left(400).toStdString();
    // Stored as the number 217.5; a text cell would hold "217.50" and could not be added up in a
    // spreadsheet.
    EXPECT_TRUE(sheet.contains(u"<v>217.5</v>"_s));
}

// Both changes would lead to a division by zero if used as they are. Without a price per item the
// quantity falls back to QTYTotal, here 3. With 100 % off, the price before discount cannot be
// worked back from the total, so the figure is 0.00.
TEST_F(ConsolidatedInvoice, APriceOfNothingPerItemCountsTheBookedQuantityAndAFullDiscountAddsNoFigure)
{
    ExecuteCompanySql(u"UPDATE Groups SET Discount = 100 WHERE [Number] = 7"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerItem = 0, ItemPrice = 0, QTYTotal = 3 WHERE BookingNumber = 1"_s);
    const std::optional<ReportPage> page = WriteConsolidatedInvoice(u"K1"_s, march);
    ASSERT_TRUE(page);
    const QStringList rows = texts(*page);
    EXPECT_TRUE(rows.contains(u"TRL1|Trailer|3|0.00|0.00"_s)) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows.last(), u"|Discount|0.00"_s);
}

TEST_F(ConsolidatedInvoice, ALineWithoutHourAmountsKeepsItsPrice)
{
    line(9, "TRL1", 80, 16, QDate(2024, 3, 12));
    // The helper stores 0, so NULL has to be set afterwards. Adding NULL to a price in SQL gives
    // NULL; the line must still show 80.00, with 80 / 16 = 5 units.
    ExecuteCompanySql(u"UPDATE Bookings SET HourTotalAmount = NULL WHERE BookingNumber = 9"_s);
    const std::optional<ReportPage> page = WriteConsolidatedInvoice(u"K1"_s, march);
    ASSERT_TRUE(page);
    EXPECT_TRUE(texts(*page).contains(u"TRL1|Trailer|5|16.00|80.00"_s)) << texts(*page).join(u'\n').toStdString();
}

TEST_F(ConsolidatedInvoice, ARangeReadOnceGivesEachCustomerItsOwnFigures)
{
    // K2: contract 8 at 20 % with a cancelled line, an April line without hour amounts, and a
    // default person.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES ('K2', 'Moyo', 0)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, Status, Discount) VALUES (8, 'K2', 'A', 20)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ClientCode, ItemCode, ItemPrice, PricePerItem, "
                      u"QTYTotal, TaxPerc, Invoiced, DepartureDate, Status, HourTotalAmount) VALUES (10, 8, 'K2', "
                      u"'TRL1', 80, 20, 4, 0, True, #12 March 2024#, 'A', 0), (11, 8, 'K2', 'TRL1', 500, 25, 1, 0, "
                      u"True, #12 March 2024#, 'C', 0), (12, 8, 'K2', 'TRL1', 20, 20, 1, 0, True, #2 April 2024#, "
                      u"'A', NULL)"_s);
    // The number is stored with blanks around it, and the page is expected to show it trimmed.
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IdNumber, IsDefaultPerson) VALUES ('P2', 'K2', ' 8001 ', True)"_s);

    // One object loads the range K1 to K2 and then gives a page per customer, so figures of one
    // customer could slip into another's if the grouping were wrong.
    ConsolidatedInvoiceReads reads(u"K1"_s, u"K2"_s, march);
    const std::optional<ReportPage> k1 = reads.page(u"K1"_s);
    const std::optional<ReportPage> k2 = reads.page(u"K2"_s);
    ASSERT_TRUE(k1 && k2);
    // A page taken from the range must match, character for character, the one written for that
    // customer alone.
    EXPECT_EQ(k1->html(), WriteConsolidatedInvoice(u"K1"_s, march)->html());
    const QStringList rows = texts(*k2);
    EXPECT_TRUE(rows.contains(u"||Customer ID #|8001"_s)) << rows.join(u'\n').toStdString();
    const int hire = static_cast<int>(rows.indexOf(u"HIRE ITEMS"_s));
    ASSERT_GT(hire, 0);
    // The cancelled line is listed all the same, as 500 / 25 = 20 units; only the contract total
    // behind the discount leaves it out.
    EXPECT_EQ(rows.mid(hire + 2, 2), (QStringList{u"TRL1|Trailer|4|20.00|80.00"_s, u"TRL1|Trailer|20|25.00|500.00"_s}));
    // The additional cost belongs to contract 7, so K2 gets no such section at all, not even an
    // empty one.
    EXPECT_FALSE(rows.contains(u"NON RENTALS"_s));
    // The contract's total leaves the cancelled line out and takes the April line: 100.00 after
    // 20 % was 125.00.
    EXPECT_EQ(rows.last(), u"|Discount|25.00"_s);
}

// The customer and the contract exist, but the lines leave in March and April, so February yields
// no page instead of one with zero totals.
TEST_F(ConsolidatedInvoice, NothingInvoicedInTheMonthGivesNoPage)
{
    EXPECT_FALSE(WriteConsolidatedInvoice(u"K1"_s, ReportMonth{2, 2024}));
}

} // namespace
} // namespace qb

