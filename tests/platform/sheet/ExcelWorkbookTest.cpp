/*
 * Saves small workbooks into a temporary folder and checks the XML inside them. An .xlsx file is a
 * zip archive, so each check takes one part out of it and looks for an exact fragment. Calls count
 * rows and columns from 0, while the saved file uses names such as A1, and the expected fragments
 * show that conversion. The temporary folder goes away with its QTemporaryDir at the end of each
 * test.
 */
#include "platform/sheet/ExcelWorkbook.h"

#include <QDir>
#include <QTemporaryDir>

#include "support/ZipEntry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::sheet {
namespace {

// The name is the entry's path inside the archive, not a path on disk.
QString part(const QString& path, const char* name) { return test::zipEntryText(path, name); }

TEST(ExcelWorkbook, SavesTextNumbersBoldAndMergedSpans)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"C1_March_2024.xlsx"_s);
    ExcelWorkbook book;
    book.addSheet(u"Consolidated Invoice"_s);
    // The range is first row, first column, last row, last column, both ends included: 0, 0, 0, 3
    // becomes A1:D1.
    book.mergeRange(0, 0, 0, 3, u"TAX INVOICE"_s, true);
    // The characters &, < and > must be escaped, or the saved part would not be valid XML.
    book.writeText(1, 0, u"Kaya & Sons <Builders>"_s);
    book.writeNumber(1, 3, 115.5, true);
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
    // Hidden files are listed too, so a temporary file left behind by save would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"C1_March_2024.xlsx"_s});

    const QString sheet = part(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains(u"<mergeCell ref=\"A1:D1\"/>"_s)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"<v>115.5</v>"_s)) << sheet.toStdString();
    const QString strings = part(path, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains(u"TAX INVOICE"_s));
    EXPECT_TRUE(strings.contains(u"Kaya &amp; Sons &lt;Builders&gt;"_s)) << strings.toStdString();
    EXPECT_TRUE(part(path, "xl/workbook.xml").contains(u"name=\"Consolidated Invoice\""_s));
    EXPECT_TRUE(part(path, "xl/styles.xml").contains(u"<b/>"_s));
}

TEST(ExcelWorkbook, AFolderThatCannotBeWrittenLeavesNoFile)
{
    QTemporaryDir dir;
    // The "missing" folder does not exist, and save must report that instead of creating it.
    const QString path = QDir(dir.path()).filePath(u"missing/Report_March_2024.xlsx"_s);
    ExcelWorkbook book;
    book.writeText(0, 0, u"x"_s);
    QString error;
    EXPECT_FALSE(book.save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ExcelWorkbook, FormatsBlocksWithPaletteColoursBordersAndFittedWidths)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"chart.xlsx"_s);
    ExcelWorkbook book;
    book.writeText(0, 0, u"Title"_s);
    book.setFontSize({0, 0, 0, 0}, 12);
    book.setUnderline({0, 0, 0, 0});
    // Colours are given as palette indexes. Index 17 is expected in the styles as FF9999FF: an
    // opaque alpha of FF, then the palette colour 9999FF.
    book.setFill({2, 2, 2, 2}, 17);
    book.setFontColour({2, 2, 2, 2}, 2);
    // Rows 4 to 5 and columns 1 to 3 are the block B5:D6.
    book.borderAround({4, 1, 5, 3}, ExcelWorkbook::BorderWeight::Thick, 15);
    book.setFill({7, 0, 7, 0}, 0);
    book.writeText(8, 4, u"A rather long description"_s);
    book.fitColumns(0, 10);
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();

    EXPECT_EQ(ExcelWorkbook::paletteRgb(48), 0x969696u);
    EXPECT_EQ(ExcelWorkbook::paletteRgb(0), 0u);
    const QString styles = part(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains(u"<sz val=\"12\"/>"_s)) << styles.toStdString();
    EXPECT_TRUE(styles.contains(u"<u/>"_s));
    EXPECT_TRUE(styles.contains(u"<fgColor rgb=\"FF9999FF\"/>"_s)) << styles.toStdString();
    EXPECT_TRUE(styles.contains(u"<color rgb=\"FFFFFFFF\"/>"_s));
    EXPECT_TRUE(styles.contains(u"<left style=\"thick\"><color rgb=\"FFC0C0C0\"/></left>"_s))
        << styles.toStdString();
    const QString sheet = part(path, "xl/worksheets/sheet1.xml");
    // The corners of the bordered block are there as blank cells; a fill of index 0 is none.
    EXPECT_TRUE(sheet.contains(u"<c r=\"B5\" s="_s)) << sheet.toStdString();
    // D6 is the opposite corner, which shows that the last row and column belong to the block.
    EXPECT_TRUE(sheet.contains(u"<c r=\"D6\" s="_s));
    EXPECT_FALSE(sheet.contains(u"r=\"A8\" s="_s));
    // Only the column with a long text is widened.
    EXPECT_TRUE(sheet.contains(u"<col min=\"5\" max=\"5\""_s)) << sheet.toStdString();
    // Column elements count from 1, so the text written in column 4 widens number 5, and number 4
    // is the empty column D.
    EXPECT_FALSE(sheet.contains(u"<col min=\"4\""_s));
}

} // namespace
} // namespace qb::sheet
