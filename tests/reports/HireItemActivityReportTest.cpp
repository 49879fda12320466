/*
 * Checks the page that lists one item's booking lines overlapping a range of days in March 2024,
 * with a total at the end. Each amount is the line's price and hour total less the contract's
 * credit notes for that item. listed() builds the page for a code and returns its rows as text
 * with the cells split by bars.
 */
#include "reports/HireItemActivityReport.h"

#include "ListFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HireItemActivityReportTest : public test::ListFixture {
protected:
    static QStringList listed(const QString& code, int from = 4, int to = 10)
    {
        ListReportOptions o = options(from, to);
        o.code = code;
        return rows(HireItemActivityReportPage(o).lines());
    }
    static void creditNote(std::int32_t contract, const QString& rate, const QString& amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, GroupNum) VALUES (15, "_s + SqlNumber(contract) + u")"_s);
        // MAX(Id) picks up the header inserted just before, so the two statements must stay
        // together and in this order.
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, InclAmount) SELECT MAX(Id), "_s + SqlString(rate) +
                          u", "_s + amount + u" FROM TransactionHeader"_s);
    }
};

TEST_F(HireItemActivityReportTest, LinesOverlappingTheRangeWithCreditNotesAndTheirTotal)
{
    item(u"O'NEIL"_s);
    line(1, u"O'NEIL"_s, u"D"_s, 1, 20, u"08:00:00"_s, u"08:00:00"_s);   // spans the range
    line(2, u"O'NEIL"_s, u"A"_s, 5, 6);                                  // returned still counts
    line(3, u"O'NEIL"_s, u"C"_s, 5, 6);                                  // cancelled
    line(4, u"O'NEIL"_s, u"D"_s, 1, 3);                                  // ends the day before
    // Booking 1 comes to 100 + 20.5 - 30 - 5.25 = 85.25. Booking 2 has its hour total set to NULL
    // below, which counts as 0, so it comes to 100 - 35.25 = 64.75.
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 50, ItemPrice = 100, HourTotalAmount = 20.5 WHERE BookingNumber <= 2"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET HourTotalAmount = NULL, InvoiceNum = 'INV<1>' WHERE BookingNumber = 2"_s);
    creditNote(50, u"O'NEIL"_s, u"-30"_s);
    creditNote(50, u"O'NEIL"_s, u"-5.25"_s);
    creditNote(50, u"OTHER"_s, u"-1000"_s);
    creditNote(51, u"O'NEIL"_s, u"-1000"_s);
    QStringList out = listed(u"O'NEIL"_s);
    ASSERT_EQ(out.size(), 3);
    // The total stays out of the sort: its text begins with T, which sorts before the bar that
    // starts the other rows.
    std::sort(out.begin(), out.begin() + 2);   // the query sets no order
    // Both lines of the contract take its whole credit for the item.
    EXPECT_EQ(out[0].toStdString(), "|50|1|Customer|01/03/2024|20/03/2024|O&#39;NEIL||85.25");
    EXPECT_EQ(out[1].toStdString(), "|50|2|Customer|05/03/2024|06/03/2024|O&#39;NEIL|INV&lt;1&gt;|64.75");
    EXPECT_EQ(out[2].toStdString(), "TOTAL FOR ITEM||||||||150.00");
    // The percent sign is taken literally, not as a wildcard, and a code without lines still gets
    // a total.
    EXPECT_EQ(listed(u"O'N%"_s).join(u'\n').toStdString(), "TOTAL FOR ITEM||||||||0.00");
}

TEST_F(HireItemActivityReportTest, ANonSerialItemListsTheLinesOfItsLinkCode)
{
    insertItem({.code = u"BULK1"_s, .type = u"Non-Serial"_s});
    ExecuteCompanySql(u"UPDATE Item SET LinkCode = 'LNK1' WHERE Code = 'BULK1'"_s);
    line(1, u"LNK1"_s, u"D"_s, 5, 6);
    line(2, u"BULK1"_s, u"D"_s, 5, 6);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 10"_s);
    const QStringList out = listed(u"BULK1"_s);
    ASSERT_EQ(out.size(), 2);
    // Each row starts with an empty cell, so field 2 is the booking number and field 6 the item
    // code. Booking 2, made on BULK1 itself, is not listed.
    EXPECT_EQ(out[0].section(u'|', 2, 2), u"1"_s);
    EXPECT_EQ(out[0].section(u'|', 6, 6), u"LNK1"_s);
    EXPECT_EQ(out[1].toStdString(), "TOTAL FOR ITEM||||||||10.00");
}

} // namespace
} // namespace qb
