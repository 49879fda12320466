/*
 * Checks how clsPDF names fonts, numbers them as page resources and measures text from metric
 * files. Font and style numbers make a base name. The list of the folder loaded last gives the
 * resource number, and the metric file of that name gives the widths. Choosing a font needs no
 * metric file, but measuring with one does. The last test stands apart from the fixture and
 * measures with the files in the program's build folder.
 */
#include "documents/pdf/PdfWriterFixture.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class PdfFontsTest : public PdfWriterTest {
protected:
    // The order here does not matter to the resource numbers: fontNames() gives the three
    // alphabetically, so Times-Bold comes first here but becomes F3.
    QStringList programFonts() const override
    {
        return {u"Times-Bold"_s, u"Courier"_s, u"Helvetica"_s};
    }
};

TEST_F(PdfFontsTest, FamilyAndStyleMakeTheBaseName)
{
    struct Case {
        std::int32_t font;
        std::int32_t style;
        const char* name;
        bool italic;
        bool bold;
    };
    // Each digit of the style counts for itself: 1 is italic, 2 is bold, and 12 and 21 are both.
    // The digits 4 and 5 change nothing, so 45 is plain. Times has its own words, Roman and
    // Italic, where the other families use no suffix and Oblique. Names such as Symbol-Bold pass
    // although the folder holds no metrics for them.
    for (const Case& c : {Case{0, 0, "Helvetica", false, false}, Case{0, 1, "Helvetica-Oblique", true, false},
                          Case{0, 2, "Helvetica-Bold", false, true}, Case{0, 12, "Helvetica-BoldOblique", true, true},
                          Case{1, 1, "Courier-Oblique", true, false}, Case{2, 0, "Times-Roman", false, false},
                          Case{2, 1, "Times-Italic", true, false}, Case{2, 12, "Times-BoldItalic", true, true},
                          Case{2, 21, "Times-BoldItalic", true, true}, Case{3, 2, "Symbol-Bold", false, true},
                          Case{4, 0, "ZapfDingbats", false, false}, Case{4, 1, "ZapfDingbats-Oblique", true, false},
                          Case{1, 45, "Courier", false, false}}) {
        pdf->PDFSetFont(c.font, 12, c.style);
        EXPECT_EQ(pdf->currentFontName(), QString::fromLatin1(c.name)) << c.font << " " << c.style;
        EXPECT_EQ(pdf->italicOn(), c.italic) << c.font << " " << c.style;
        EXPECT_EQ(pdf->boldOn(), c.bold) << c.font << " " << c.style;
        EXPECT_EQ(pdf->currentFontSize(), 12);
        EXPECT_FALSE(pdf->underlineOn());
    }
}

TEST_F(PdfFontsTest, UnderlineStaysUntilTheNextText)
{
    // The digit 3 is underline, so 13 is italic and underlined.
    pdf->PDFSetFont(2, 12, 13);
    EXPECT_EQ(pdf->currentFontName(), u"Times-Italic"_s);
    EXPECT_TRUE(pdf->underlineOn());
    pdf->PDFSetFont(0, 12, 3);
    EXPECT_EQ(pdf->currentFontName(), u"Helvetica"_s);
    // Style 0 clears italic and bold but not the underline. Only writing text ends it, as the last
    // lines show.
    pdf->PDFSetFont(0, 12, 0);
    EXPECT_TRUE(pdf->underlineOn());
    begin();
    pdf->PDFTextOut(u"A"_s, 1, 1);
    EXPECT_FALSE(pdf->underlineOn());
}

TEST_F(PdfFontsTest, AWrongFontIsTimesRomanWithItsMessage)
{
    pdf->PDFSetFont(0, 12, 32);
    prompts()
        .expectMsgBox(u"Font name set incorrectly : 7.\r\nFont set to Times New Roman."_s)
        .withTitle(u"Font name - clsPDF 1.0"_s);
    // The size is taken over, but the bold asked for here is dropped along with the font. The
    // underline from the call before stays.
    pdf->PDFSetFont(7, 10, 2);
    EXPECT_EQ(pdf->currentFontName(), u"Times-Roman"_s);
    EXPECT_EQ(pdf->currentFontSize(), 10);
    EXPECT_FALSE(pdf->boldOn());
    EXPECT_FALSE(pdf->italicOn());
    EXPECT_TRUE(pdf->underlineOn());
    EXPECT_EQ(prompts().recorded().back().icon, ui::Icon::Critical);
}

TEST_F(PdfFontsTest, ResourceNumbersFollowTheFolderListAndEveryFontIsWritten)
{
    EXPECT_EQ(pdf->fontNames(), (QStringList{u"Courier"_s, u"Helvetica"_s, u"Times-Bold"_s}));
    // Before any font is chosen the number is 1, while a chosen font that is not in the list gives
    // 0.
    EXPECT_EQ(pdf->FontResourceNumber(), 1);
    pdf->PDFSetFont(2, 12, 2);
    EXPECT_EQ(pdf->FontResourceNumber(), 3);
    pdf->PDFSetFont(3, 12, 2);
    EXPECT_EQ(pdf->FontResourceNumber(), 0);

    pdf->PDFSetFont(2, 12, 2);
    begin();
    pdf->PDFTextOut(u"AB"_s, 1, 1);
    pdf->PDFEndDoc();
    const QByteArray file = written();
    EXPECT_TRUE(file.contains("\r\n/F3 12.00 Tf\r\n"));
    // The fonts take the objects 4, 5 and 6 in list order, so the third one, F3, is object 6.
    EXPECT_EQ(object(file, 6), "6 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F3\r\n"
                               "/BaseFont /Times-Bold\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n");
    // All three fonts of the folder are in the resources, though the page uses only F3. The image
    // list is written even when it is empty.
    EXPECT_TRUE(object(file, 8).contains("/Font << \r\n/F1 4 0 R \r\n/F2 5 0 R \r\n/F3 6 0 R \r\n>>\r\n"))
        << object(file, 8).constData();
    EXPECT_TRUE(object(file, 8).contains("/XObject << \r\n>>\r\n"));
}

TEST_F(PdfFontsTest, WidthsFromTheMetricFile)
{
    struct Case {
        // The width is the sum of the glyph widths times the size over 1000: "AB" at 12 is (500 +
        // 250) * 12 / 1000 = 9.
        QString text;
        std::int16_t size;
        double width;
    };
    // A 500 and B 250.7, read as 250; a tab lies below the first code; the glyph after the
    // last coded one counts nothing.
    for (const Case& c : {Case{u"AB"_s, 12, 9.0}, Case{QString(), 12, 0.0}, Case{u"\tA\n"_s, 10, 5.0},
                          Case{u"A B"_s, 1000, 1028.0}, Case{u"€"_s, 10, 0.0}, Case{u"D"_s, 10, 0.0}}) {
        // Widths come back in points whatever the unit, so the expected value is the same for all
        // three.
        for (std::int32_t unit : {0, 1, 2}) {
            pdf->PDFSetUnit(unit);
            EXPECT_EQ(pdf->PDFGetStringWidth(c.text, u"Helvetica"_s, c.size), c.width) << c.text.toStdString();
        }
    }
    // An empty font name stands for the current font, here Courier.
    pdf->PDFSetFont(1, 12, 0);
    EXPECT_EQ(pdf->PDFGetStringWidth(u"AB"_s, QString(), 12), 9.0);
}

TEST_F(PdfFontsTest, MeasuringFailures)
{
    // Gives the number of the error thrown, or 0 when measuring succeeds.
    const auto errorOf = [this](const QString& text, const QString& font) {
        try {
            pdf->PDFGetStringWidth(text, font, 10);
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf(u"A"_s, u"Times-Roman"_s), err::FileNotFound);
    EXPECT_EQ(errorOf(u"A"_s, QString()), err::FileNotFound);   // no font chosen yet: ".afm"
    // A character of code 0 is an error, unlike the tab, which only counts nothing.
    EXPECT_EQ(errorOf(QString(QChar(0)), u"Courier"_s), err::SubscriptOutOfRange);

    const QString folder = scratchFolder();
    ASSERT_TRUE(writeFileBytes(folder + u"/Bad.afm"_s, "StartCharMetrics 1\r\nC 300 ; WX 500 ; N x ;\r\nEndCharMetrics\r\n"));
    ASSERT_TRUE(writeFileBytes(folder + u"/Odd.afm"_s, "StartCharMetrics 1\r\nC 65 ; WX wide ; N x ;\r\nEndCharMetrics\r\n"));
    // This changes where metric files are looked for without reading them, so the broken files
    // fail only when they are measured with. Code 300 lies outside the width table, and "wide" is
    // not a number.
    pdf->PDFPathConfiguration(folder);
    EXPECT_EQ(errorOf(u"A"_s, u"Bad"_s), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf(u"A"_s, u"Odd"_s), err::TypeMismatch);
    // The list stays that of the folder loaded last.
    EXPECT_EQ(pdf->fontNames().size(), 3);
}

TEST_F(PdfFontsTest, LoadingAFolder)
{
    const QString texts = QDir(scratchFolder()).filePath(u"texts"_s);
    ASSERT_TRUE(writeFileBytes(texts + u"/readme.txt"_s, "metrics\r\n"));
    // A folder without metric files changes neither the list nor the metrics folder, and raises no
    // error.
    pdf->PDFLoadAfm(texts);
    EXPECT_EQ(pdf->fontNames().size(), 3);
    EXPECT_EQ(pdf->metricsFolder(), programFolder());

    const QString mixed = QDir(scratchFolder()).filePath(u"mixed"_s);
    ASSERT_TRUE(writeFileBytes(mixed + u"/Courier.afm"_s, smallMetrics("Courier")));
    ASSERT_TRUE(writeFileBytes(mixed + u"/x.AFM"_s, smallMetrics("x")));
    ASSERT_TRUE(writeFileBytes(mixed + u"/notes.txt"_s, "x\r\n"));
    // A load replaces the list, so Helvetica and Times-Bold are gone. The extension matches in
    // either case and is cut from the name, and other files are passed over.
    pdf->PDFLoadAfm(mixed);
    EXPECT_EQ(pdf->fontNames(), (QStringList{u"Courier"_s, u"x"_s}));
    EXPECT_EQ(pdf->metricsFolder(), mixed);

    // A missing folder does throw, and the list loaded before it survives.
    try {
        pdf->PDFLoadAfm(mixed + u"/none"_s);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::PathNotFound);
    }
    EXPECT_EQ(pdf->fontNames(), (QStringList{u"Courier"_s, u"x"_s}));
}

TEST_F(PdfFontsTest, TextHeightInTheUnit)
{
    pdf->PDFSetFont(0, 10, 0);
    EXPECT_DOUBLE_EQ(pdf->PDFTextHeight(), 10 * 72 / 2.54);
    EXPECT_NEAR(pdf->PDFTextHeight(), 283.46, 0.005);
    pdf->PDFSetUnit(1);
    EXPECT_NEAR(pdf->PDFTextHeight(), 28.346, 0.0005);
    pdf->PDFSetUnit(0);
    EXPECT_EQ(pdf->PDFTextHeight(), 10);
}

TEST(PdfProgramFolderMetricsTest, TheCopiedFilesMeasureAsTheStandardFonts)
{
    // Without this variable the test fails; it is not skipped.
    const QString built = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
    ASSERT_FALSE(built.isEmpty()) << "QB_PROGRAM_BUILD_FOLDER is not set";
    clsPDF pdf;
    pdf.PDFLoadAfm(built);
    for (const char* name : {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique", "Times-Roman",
                             "Times-Bold", "Times-Italic", "Times-BoldItalic", "Courier", "Courier-Bold",
                             "Courier-Oblique", "Courier-BoldOblique", "Symbol", "ZapfDingbats"})
        EXPECT_TRUE(pdf.fontNames().contains(QString::fromLatin1(name))) << name;
    // The widths of the standard metrics: A 667 in Helvetica, 722 in Helvetica-Bold and in
    // Times-Roman, every glyph 600 in Courier.
    EXPECT_EQ(pdf.PDFGetStringWidth(u"A"_s, u"Helvetica"_s, 1000), 667);
    EXPECT_EQ(pdf.PDFGetStringWidth(u"A"_s, u"Helvetica-Bold"_s, 1000), 722);
    EXPECT_EQ(pdf.PDFGetStringWidth(u"A"_s, u"Times-Roman"_s, 1000), 722);
    // Seven characters of 600 at size 10 make 7 * 6 = 42 points, the space included.
    EXPECT_EQ(pdf.PDFGetStringWidth(u"Hire 42"_s, u"Courier"_s, 10), 42);
}

} // namespace
} // namespace qb::test
