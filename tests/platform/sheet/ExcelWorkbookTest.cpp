#include "platform/sheet/ExcelWorkbook.h"

#include <QDir>
#include <QTemporaryDir>

#include "support/ZipEntry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::sheet {
namespace {

QString part(const QString& path, const char* name) { return test::zipEntryText(path, name); }

TEST(ExcelWorkbook, SavesTextNumbersBoldAndMergedSpans)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"C1_March_2024.xlsx"_s);
    ExcelWorkbook book;
    book.addSheet(u"Consolidated Invoice"_s);
    book.mergeRange(0, 0, 0, 3, u"TAX INVOICE"_s, true);
    book.writeText(1, 0, u"Kaya & Sons <Builders>"_s);
    book.writeNumber(1, 3, 115.5, true);
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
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
    const QString path = QDir(dir.path()).filePath(u"missing/Report_March_2024.xlsx"_s);
    ExcelWorkbook book;
    book.writeText(0, 0, u"x"_s);
    QString error;
    EXPECT_FALSE(book.save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace qb::sheet
