/*
 * Exports a booking chart to a workbook, reads the saved file back and checks its cells, and also
 * tests the rules that keep the chosen period and item range in order. The rule tests call
 * functions that adjust one end of a range in place after the other end has changed. The fixture
 * tests insert items and bookings in the company database, run the export and look up text, fills
 * and borders by cell address. A recorder takes the place of the document opener, so a test learns
 * the path of the workbook and the clean-up can delete it.
 */
#include "reports/ScreenDumpSheet.h"

#include "ListFixture.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/StatusTable.h"
#include "support/SheetReadBack.h"

#include <QFile>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ScreenDumpRules, ColumnLettersOfIndexes)
{
    const std::pair<int, const char*> cases[] = {{0, "A"},   {2, "C"},   {25, "Z"},  {26, "AA"},
                                                 {254, "IU"}, {255, "IV"}, {701, "ZZ"}};
    for (const auto& [index, letters] : cases)
        EXPECT_EQ(ColumnLetter(static_cast<std::int16_t>(index)).toStdString(), letters) << index;
}

TEST(ScreenDumpRules, PeriodKeptInOrderAndAtMost252Days)
{
    const QDate d(2024, 3, 10);
    // The end is the value just changed, so the start gives way. A gap of 300 days pulls it up to
    // 252 days before the end, an end before the start puts it one day before the end, and a gap
    // of exactly 252 days leaves it alone.
    QDate start = d;
    ScreenDumpEndChanged(start, d.addDays(300));
    EXPECT_EQ(start, d.addDays(300 - 252));
    start = d;
    ScreenDumpEndChanged(start, d.addDays(-5));
    EXPECT_EQ(start, d.addDays(-6));
    start = d;
    ScreenDumpEndChanged(start, d.addDays(252));
    EXPECT_EQ(start, d);

    // The mirror case: a changed start moves the end, either back to 252 days after the start or
    // on to the day after it.
    QDate end = d;
    ScreenDumpStartChanged(d.addDays(-300), end);
    EXPECT_EQ(end, d.addDays(-300 + 252));
    end = d;
    ScreenDumpStartChanged(d.addDays(4), end);
    EXPECT_EQ(end, d.addDays(5));
}

TEST(ScreenDumpRules, ItemRangeKeptInOrderByCharacterCode)
{
    QString start = u"A"_s;
    ScreenDumpItemEndChanged(start, QString());
    EXPECT_EQ(start, QString());   // the empty text is below any code
    // The code of 'a' is 97 and that of 'Z' is 90, so "abc" lies above the old end and drags it
    // along, while "M1" lies below and changes nothing.
    QString end = u"ZZZZZZZZ"_s;
    ScreenDumpItemStartChanged(u"abc"_s, end);
    EXPECT_EQ(end, u"abc"_s);   // lower case follows upper case
    end = u"ZZZZZZZZ"_s;
    ScreenDumpItemStartChanged(u"M1"_s, end);
    EXPECT_EQ(end, u"ZZZZZZZZ"_s);
}

class ScreenDumpSheetTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        // The lambda keeps a pointer to this fixture, so the opener must not outlive the test;
        // TearDown clears it for that reason.
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        for (const QString& p : opened)
            QFile::remove(p);
        ListFixture::TearDown();
    }
    // Gives an existing booking a time of day as well as a date. The booking must be inserted
    // first, since an UPDATE that matches no row changes nothing.
    static void at(std::int32_t number, const QString& arrival, const QString& departure)
    {
        ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #"_s + arrival + u"#, DepartureDate = #"_s + departure +
                          u"# WHERE BookingNumber = "_s + SqlNumber(number));
    }
    // Exports 1 to 10 March 2024. The check wants this path to be the one entry in the list, so
    // call this once in a test: a second call would find two paths there.
    test::SheetReadBack exported(const QString& from = u"A"_s, const QString& to = u"ZZZZZZZZ"_s)
    {
        const QString path = ScreenDumpSheet::ExportToExcel(QDate(2024, 3, 1), QDate(2024, 3, 10), from, to);
        EXPECT_EQ(opened, QStringList{path});
        return test::SheetReadBack(path);
    }
    QStringList opened;
};

TEST_F(ScreenDumpSheetTest, TitleLegendAndDateHeader)
{
    const test::SheetReadBack s = exported();
    EXPECT_EQ(s.sheetName, u"01 Mar 24 - 10 Mar 24"_s);
    EXPECT_TRUE(s.merges.contains(u"A1:H1"_s)) << s.merges.join(u' ').toStdString();
    const test::SheetCell title = s.at(u"A1"_s);
    EXPECT_EQ(title.text, u"Quellbay Export To Micrsoft Excel"_s);
    EXPECT_TRUE(title.bold && title.underline);
    EXPECT_EQ(title.fontSize, 12);

    const std::pair<const char*, const char*> legend[] = {{"P", "FF9999FF"}, {"D", "FF00FFFF"}, {"L", "FFFF8080"},
                                                          {"A", "FFFF00FF"}, {"R", "FF00FF00"}, {"N", "FFFFFF00"}};
    // The legend fills rows 3 to 8, with the status text in column B and its colour in column C.
    // The bands of the bookings use the same colours.
    for (int i = 0; i < 6; ++i) {
        const QString row = QString::number(i + 3);
        EXPECT_EQ(s.at(u"B"_s + row).text, StatusText(QString::fromLatin1(legend[i].first))) << row.toStdString();
        const test::SheetCell swatch = s.at(u"C"_s + row);
        EXPECT_EQ(swatch.fill.toStdString(), legend[i].second) << row.toStdString();
        EXPECT_EQ(swatch.left.style, u"medium"_s);
        EXPECT_EQ(swatch.bottom.style, u"medium"_s);
    }

    // Row 9 holds dates and row 10 weekdays, with one column a day from C. 10 March is nine
    // columns on, at L, so M must have no cell.
    EXPECT_EQ(s.at(u"C9"_s).text, u"01  Mar 2024"_s);
    EXPECT_EQ(s.at(u"C10"_s).text, u"Fri"_s);
    EXPECT_EQ(s.at(u"L9"_s).text, u"10  Mar 2024"_s);
    EXPECT_FALSE(s.cells.contains(u"M9"_s));
    // 1 March 2024 is a Friday, which makes D, E, K and L weekend days. The picked cells alternate
    // between the two header rows so that both are covered.
    for (const char* weekend : {"D9", "E10", "K9", "L10"}) {
        const test::SheetCell c = s.at(QString::fromLatin1(weekend));
        EXPECT_EQ(c.fill, u"FF969696"_s) << weekend;
        EXPECT_EQ(c.fontColour, u"FFFFFFFF"_s) << weekend;
        EXPECT_EQ(c.fontSize, 8) << weekend;
    }
    const test::SheetCell friday = s.at(u"C9"_s);
    EXPECT_TRUE(friday.fill.isEmpty());
    EXPECT_TRUE(friday.fontColour.isEmpty());
    EXPECT_EQ(friday.fontSize, 8);
}

TEST_F(ScreenDumpSheetTest, BandsClippedRoundedAndColouredByStatus)
{
    item(u"0FIRST"_s);   // before "A": outside the default range
    insertItem({.code = u"ITEM1"_s, .description = u"Trailer"_s});
    item(u"ITEM2"_s);
    // The band starts at offset 0 instead of 25 February, and the departure day is coloured too: 3
    // March is offset 2, column E.
    insertBooking(1, u"ITEM1"_s, u"P"_s, u"25 February 2024"_s, u"3 March 2024"_s);   // from before the period
    insertBooking(2, u"ITEM1"_s, u"D"_s, u"9 March 2024"_s, u"15 March 2024"_s);      // beyond its end
    insertBooking(3, u"ITEM1"_s, u"C"_s, u"5 March 2024"_s, u"6 March 2024"_s);       // cancelled
    insertBooking(4, u"ITEM2"_s, u"O"_s, u"5 March 2024"_s, u"5 March 2024"_s);       // one day
    insertBooking(5, u"ITEM2"_s, u"A"_s, u"6 March 2024"_s, u"8 March 2024"_s);
    // Rounding halves up would give offset 7 and colour J12 as well, which is why J12 is checked
    // to be empty below.
    at(5, u"6 March 2024 12:00:00"_s, u"8 March 2024 00:00:00"_s);   // 1.5 days: 6.5 rounds to 6
    insertBooking(6, u"ITEM2"_s, u"L"_s, u"10 March 2024"_s, u"12 March 2024"_s);
    at(6, u"10 March 2024 10:00:00"_s, u"12 March 2024"_s);           // after midnight of the end date
    // This booking falls inside the period, but its item is out of range, so neither may add a
    // third item row.
    insertBooking(7, u"0FIRST"_s, u"P"_s, u"2 March 2024"_s, u"4 March 2024"_s);
    const test::SheetReadBack s = exported();

    EXPECT_EQ(s.at(u"A11"_s).text, u"ITEM1"_s);
    EXPECT_EQ(s.at(u"B11"_s).text, u"Trailer"_s);
    EXPECT_EQ(s.at(u"A12"_s).text, u"ITEM2"_s);
    EXPECT_FALSE(s.cells.contains(u"A13"_s));

    // Booking 1: C to E of row 11, label in C.
    EXPECT_EQ(s.at(u"C11"_s).text, u"1    C1 Customer"_s);
    EXPECT_EQ(s.at(u"C11"_s).fill, u"FF9999FF"_s);
    EXPECT_EQ(s.at(u"C11"_s).bottom.style, u"medium"_s);
    EXPECT_EQ(s.at(u"C11"_s).left.style, u"thick"_s);   // the block's border, drawn last
    EXPECT_EQ(s.at(u"E11"_s).fill, u"FF9999FF"_s);
    EXPECT_EQ(s.at(u"E11"_s).right.style, u"medium"_s);
    EXPECT_TRUE(s.at(u"F11"_s).fill.isEmpty());
    // Booking 2: K to L, ended at the period's last day.
    EXPECT_EQ(s.at(u"K11"_s).text, u"2    C1 Customer"_s);
    EXPECT_EQ(s.at(u"L11"_s).fill, u"FF00FFFF"_s);
    EXPECT_EQ(s.at(u"K11"_s).left.style, u"medium"_s);
    EXPECT_EQ(s.at(u"L11"_s).bottom.style, u"medium"_s);
    // The cancelled booking is not drawn.
    EXPECT_TRUE(s.at(u"G11"_s).text.isEmpty());
    EXPECT_TRUE(s.at(u"G11"_s).fill.isEmpty());

    // Booking 4: one cell, G12, bordered all round with no colour.
    const test::SheetCell g12 = s.at(u"G12"_s);
    EXPECT_EQ(g12.text, u"4    C1 Customer"_s);
    EXPECT_TRUE(g12.fill.isEmpty());
    EXPECT_EQ(g12.left.style, u"medium"_s);
    EXPECT_EQ(g12.right.style, u"medium"_s);
    // Booking 5: H to I (offset 5 plus 1.5 rounded to even).
    EXPECT_EQ(s.at(u"H12"_s).text, u"5    C1 Customer"_s);
    EXPECT_EQ(s.at(u"I12"_s).fill, u"FFFF00FF"_s);
    EXPECT_EQ(s.at(u"I12"_s).right.style, u"medium"_s);
    EXPECT_TRUE(s.at(u"J12"_s).fill.isEmpty());
    // Booking 6 arrives after midnight of the last day.
    EXPECT_TRUE(s.at(u"L12"_s).text.isEmpty());
    EXPECT_NE(s.at(u"L12"_s).fill, u"FFFF8080"_s);

    // The thick border round the day columns of the item rows.
    EXPECT_EQ(s.at(u"D11"_s).top.style, u"thick"_s);
    EXPECT_EQ(s.at(u"D11"_s).top.colour, u"FFC0C0C0"_s);
    EXPECT_EQ(s.at(u"D12"_s).bottom.style, u"thick"_s);
    EXPECT_EQ(s.at(u"L12"_s).right.style, u"thick"_s);
}

TEST_F(ScreenDumpSheetTest, NoItemsLeaveTheBorderOnRowsTenAndEleven)
{
    item(u"ITEM1"_s);
    // No code lies in the range X to X. Item rows would start at row 11; without them the border
    // takes in rows 10 and 11, so its top edge runs along the weekday row.
    const test::SheetReadBack s = exported(u"X"_s, u"X"_s);
    EXPECT_FALSE(s.cells.contains(u"A11"_s));
    EXPECT_EQ(s.at(u"C10"_s).top.style, u"thick"_s);
    EXPECT_EQ(s.at(u"C11"_s).bottom.style, u"thick"_s);
    EXPECT_EQ(s.at(u"L10"_s).right.style, u"thick"_s);
}

TEST_F(ScreenDumpSheetTest, AWorkbookThatCannotBeWrittenRaisesAndOpensNothing)
{
    // A temporary "folder" that is a file cannot hold the workbook.
    QTemporaryFile notAFolder;
    // The file gets its name when it is opened, so this must come before fileName() is used.
    ASSERT_TRUE(notAFolder.open());
    const QString tmp = qEnvironmentVariable("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    // EXPECT_THROW does not leave the test when it fails, so the lines that restore TMPDIR still
    // run. The variable belongs to the whole process, and later tests would otherwise inherit the
    // unusable folder.
    EXPECT_THROW(ScreenDumpSheet::ExportToExcel(QDate(2024, 3, 1), QDate(2024, 3, 2), u"A"_s, u"Z"_s), Error);
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp.toUtf8());
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace qb
