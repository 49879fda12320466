/*
 * Checks the hour readings report, which AllHourReadingsPage returns as a list of HTML strings.
 * The fixture stores one contract with four lines, their hourly figures and a supplier reading,
 * then loads the lines into the state handed to the report. Each test finds a known cell and
 * compares its neighbours by position, so both the markup and the order of cells matter.
 */
#include "MonthEndDatabase.h"
#include "contracts/MonthEnd/MonthEndHourReadingsReport.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::day;

// List searches compare whole strings, so these must equal the report's markup exactly; in return,
// a search for cell 9 cannot stop at a cell holding 19.
QString leftCell(const QString& v) { return u"<td align = 'left'><font size = 2>"_s + v + u"</font></td>"_s; }
QString rightCell(const QString& v) { return u"<td align = 'right'><font size = 2>"_s + v + u"</font></td>"_s; }
QString boldCell(const QString& v) { return u"<td align = 'right'><font size = 2><b>"_s + v + u"</b></font></td>"_s; }

// Lines 11 and 12 of TRL1 (readings required), 13 of BLK1 (required, but a kit master) and 14 of
// ZGR01 (not required); line 11 sub-hired from MNT01 with one supplier reading.
class AllHourReadingsTest : public test::MonthEndDatabase {
protected:
    MonthEndState state;

    void SetUp() override
    {
        MonthEndDatabase::SetUp();
        state.CurrentMonth = 2;
        state.CurrentYearText = u"2024"_s;
        sql(u"UPDATE Item SET ForceHourReading = True WHERE Code IN ('TRL1', 'BLK1')"_s);
        sql(u"INSERT INTO Item (Code, Description, Type, KitItemMaster) VALUES ('KIT1', 'Kit', 'Serial', 'BLK1')"_s);
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(11, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(12, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(13, c, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(14, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        sql(u"UPDATE Bookings SET PricePerHour = 50, PlantHour = 3, HourTotalAmount = 150, SubhireNum = 9 "
            u"WHERE BookingNumber = 11"_s);
        sql(u"UPDATE Bookings SET PricePerHour = 20.5, PlantHour = 2, HourTotalAmount = 41 WHERE BookingNumber IN (12, 13, 14)"_s);
        sql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, OwnItem) VALUES (9, 'MNT<1>', '1', 'TRL1')"_s);
        sql(u"INSERT INTO SupplierHourReadings (ReadingDate, BookingNum, PlantHour, BillablePlantHour) "
            u"VALUES (#30 March 2024#, 11, 7.5, 6)"_s);
        state.FixedListBookings.Find(u"BookingNumber > 0"_s, u"BookingNumber"_s);
    }
};

TEST_F(AllHourReadingsTest, PlantRowsOfItemsThatTakeReadingsWithTheirTotalsThenTheSuppliersReadings)
{
    const QStringList p = AllHourReadingsPage(state, u"March"_s, 2);
    EXPECT_EQ(p[4], u"<h2 align = 'center'>For The Month Of March of 2024</h2>"_s);
    EXPECT_EQ(p.count(u"<tr height = 30>"_s), 1 + 2 + 1);   // headings, two plant rows, one supplier row
    // The cell right after the booking number is skipped; the five compared start at the client
    // code.
    const qsizetype row = p.indexOf(leftCell(u"11"_s));
    EXPECT_EQ(p.mid(row + 2, 5), (QStringList{leftCell(u"C1"_s), leftCell(u"TRL1"_s), rightCell(u"50.00"_s),
                                              rightCell(u"3.00"_s), rightCell(u"150.00"_s)}));
    EXPECT_FALSE(p.contains(leftCell(u"13"_s)));
    EXPECT_FALSE(p.contains(leftCell(u"14"_s)));
    const qsizetype totals = p.indexOf(u"<td align = 'left'><font size = 2><b>TOTALS:</b></font></td>"_s);
    EXPECT_EQ(p.mid(totals + 1, 3), (QStringList{boldCell(u"70.50"_s), boldCell(u"5.00"_s), boldCell(u"191.00"_s)}));
    // The plant part and the supplier part each open their own HTML document within the one list.
    EXPECT_EQ(p.count(u"<html>"_s), 2);
    // indexOf gives -1 when the cell is missing, so the assertion stops the test before p[sub + 7]
    // is read. That date cell is compared with itself, and only its year is checked further down,
    // which leaves the date format open.
    const qsizetype sub = p.indexOf(leftCell(u"9"_s));
    ASSERT_GT(sub, 0);
    EXPECT_EQ(p.mid(sub + 1, 7), (QStringList{leftCell(u"1"_s), leftCell(u"MNT&lt;1&gt; - "_s), leftCell(u"TRL1"_s),
                                              rightCell(u"Item TRL1"_s), rightCell(u"6"_s), rightCell(u"7.5"_s),
                                              p[sub + 7]}));
    EXPECT_TRUE(p[sub + 7].contains(u"2024"_s));
    EXPECT_EQ(p.mid(p.size() - 3), (QStringList{u"</table>"_s, u"</body>"_s, u"</html>"_s}));
}

TEST_F(AllHourReadingsTest, OtherBusinessTypesHaveThePlantHeadAloneAndTheSuppliers)
{
    const QStringList p = AllHourReadingsPage(state, u"March"_s, 6);
    EXPECT_FALSE(p.contains(leftCell(u"12"_s)));
    // Joined first, because contains on the list would match only an entry that is exactly
    // "TOTALS:", not one with markup around it.
    EXPECT_FALSE(p.join(u'\n').contains(u"TOTALS:"_s));
    EXPECT_TRUE(p.contains(leftCell(u"9"_s)));
}

} // namespace
} // namespace qb
