/*
 * Checks the built-in font metrics and the font objects the writer makes from them. The first
 * three tests open no file: they ask the metric functions for records by style number, 0 regular,
 * 1 bold, 2 italic, 3 bold italic, and compare widths, limits and descriptor text. The others go
 * through the fixture: they open the file, load fonts, mostly inside drawn() to catch the lines a
 * load appends, and close it under pdfinfo. Objects are numbered in the order they are written, so
 * the expected numbers depend on the loads that came before in the same test.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

#include "platform/types/Error.h"

#include <algorithm>

namespace qb::test {
namespace {

using PdfCreatorFontsTest = PdfCreatorTest;

// Builds one row of a /Widths array as the writer lays it out. A space follows each number, the
// last one too, so widthLine(2, 600) is "600 600 " and a row without the closing space would not
// match.
QByteArray widthLine(int count, int width)
{
    QByteArray line;
    for (int i = 0; i < count; ++i)
        line += QByteArray::number(width) + ' ';
    return line;
}

// Compares sampled codes in the four styles, then the stretches where a table holds one repeated
// value. A changed table entry shows up here only if its code is sampled or lies in such a
// stretch.
TEST(BuiltInFontMetricsTest, TellingWidthsOfEveryTable)
{
    // Code, then Times New Roman regular, bold, italic, bold italic, Symbol, Arial, Arial bold.
    const std::vector<std::array<int, 8>> rows{
        {32, 250, 250, 250, 250, 250, 278, 278},   {33, 333, 333, 333, 389, 333, 278, 333},
        {39, 180, 278, 214, 278, 439, 191, 238},   {48, 500, 500, 500, 500, 500, 556, 556},
        {65, 722, 722, 611, 667, 722, 667, 722},   {77, 889, 944, 833, 889, 889, 833, 833},
        {87, 944, 1000, 833, 889, 768, 944, 944},  {97, 444, 500, 500, 500, 631, 556, 556},
        {105, 278, 278, 278, 278, 329, 222, 278},  {109, 778, 833, 722, 778, 576, 833, 889},
        {127, 778, 778, 778, 778, 600, 750, 750},  {128, 500, 500, 500, 500, 600, 556, 556},
        {150, 500, 500, 500, 500, 600, 556, 556},  {151, 1000, 1000, 889, 1000, 600, 1000, 1000},
        {160, 250, 250, 250, 250, 600, 278, 278},  {215, 564, 570, 675, 570, 250, 584, 584},
        {255, 500, 500, 444, 444, 600, 500, 556},
    };
    for (int style = 0; style < 4; ++style) {
        const FontMetricRecord times = TimesNewRomanMetrics(style);
        const FontMetricRecord symbol = SymbolMetrics(style);
        const FontMetricRecord arial = ArialMetrics(style);
        const FontMetricRecord courier = CourierNewMetrics(style);
        for (const auto& r : rows) {
            const auto c = static_cast<std::size_t>(r[0]);
            // The four Times columns stand in style order, so 1 + style picks the right one: code
            // 65 in style 2 reads r[3], which is 611.
            EXPECT_EQ(times.Widths[c], r[1 + style]) << "Times " << style << " code " << c;
            EXPECT_EQ(symbol.Widths[c], r[5]) << "Symbol code " << c;
            // Arial's widths depend on bold alone. Styles 1 and 3 are odd and read column 7,
            // styles 0 and 2 read column 6; Symbol above has one column for the four styles.
            EXPECT_EQ(arial.Widths[c], r[style % 2 ? 7 : 6]) << "Arial " << style << " code " << c;
        }
        for (int c = 32; c <= 255; ++c)
            EXPECT_EQ(courier.Widths[static_cast<std::size_t>(c)], 600);
        // These codes share one width within a family, whatever the style: 778 in Times New Roman
        // and 750 in Arial.
        for (const int gap : {127, 129, 141, 143, 144, 157}) {
            EXPECT_EQ(times.Widths[static_cast<std::size_t>(gap)], 778);
            EXPECT_EQ(arial.Widths[static_cast<std::size_t>(gap)], 750);
        }
        // Codes below a record's first character have width 0. Symbol starts at 30 and not at 32,
        // so its codes 30 and 31 already carry a width and the check on it stops at 29.
        for (int c = 1; c < 32; ++c) {
            EXPECT_EQ(times.Widths[static_cast<std::size_t>(c)], 0);
            if (c < 30) {
                EXPECT_EQ(symbol.Widths[static_cast<std::size_t>(c)], 0);
            }
        }
    }
    const FontMetricRecord symbol = SymbolMetrics(0);
    // Symbol gives 600 to these codes, among them 30 and 31, the first two entries of its /Widths
    // array.
    for (int c : {30, 31, 127, 140, 160, 240, 255})
        EXPECT_EQ(symbol.Widths[static_cast<std::size_t>(c)], 600) << c;
    // Whole tables are compared here, not samples: slanting leaves Arial's widths as they are, and
    // Symbol in bold italic measures like the regular one.
    EXPECT_EQ(ArialMetrics(2).Widths, ArialMetrics(0).Widths);
    EXPECT_EQ(ArialMetrics(3).Widths, ArialMetrics(1).Widths);
    EXPECT_EQ(SymbolMetrics(3).Widths, symbol.Widths);
}

// Guards the extremes of seven tables. The limits catch an entry that strays outside the range,
// and the code lists catch one that moves onto or off an extreme. The extremes come from the
// widths themselves and are not the /MaxWidth of the descriptor: Arial regular reaches 1015 at
// code 64, while its descriptor says 992.
TEST(BuiltInFontMetricsTest, NarrowestAndWidestEntries)
{
    struct Case {
        FontMetricRecord record;
        int narrowest;
        std::vector<int> narrowCodes;
        int widest;
        std::vector<int> wideCodes;
    };
    const std::vector<Case> cases{
        {TimesNewRomanMetrics(0), 180, {39}, 1000, {133, 137, 151}},
        {TimesNewRomanMetrics(1), 220, {124, 166}, 1000, {37, 87, 133, 137, 140, 151, 153, 198}},
        {TimesNewRomanMetrics(2), 214, {39}, 1000, {137}},
        {TimesNewRomanMetrics(3), 220, {124, 166}, 1000, {133, 137, 151, 153}},
        {SymbolMetrics(0), 167, {164}, 1042, {171, 219}},
        {ArialMetrics(0), 191, {39}, 1015, {64}},
        {ArialMetrics(3), 238, {39}, 1000, {133, 137, 140, 151, 153, 198}},
    };
    for (const Case& c : cases) {
        std::vector<int> narrow;
        std::vector<int> wide;
        // Starting at FirstChar matters: the entries below it are 0 and would count as narrower
        // than the expected minimum.
        for (int code = c.record.FirstChar; code <= 255; ++code) {
            const int w = c.record.Widths[static_cast<std::size_t>(code)];
            EXPECT_GE(w, c.narrowest) << c.record.BaseFont.toStdString() << " " << code;
            EXPECT_LE(w, c.widest) << c.record.BaseFont.toStdString() << " " << code;
            if (w == c.narrowest)
                narrow.push_back(code);
            if (w == c.widest)
                wide.push_back(code);
        }
        // Codes are collected in rising order, so the expected lists must be sorted too; {166,
        // 124} would fail although the set is the same.
        EXPECT_EQ(narrow, c.narrowCodes) << c.record.BaseFont.toStdString();
        EXPECT_EQ(wide, c.wideCodes) << c.record.BaseFont.toStdString();
    }
}

// Pins the text that goes into the font descriptor object, character by character, for four
// families in four styles. Within a family bold adds 16384 to /Flags and italic adds 64: Courier
// New goes from 34 to 16418, 98 and, with both, 16482. Italic styles also carry /ItalicAngle -11.
TEST(BuiltInFontMetricsTest, SixteenRecordsAndTheirDescriptors)
{
    // The first member is a pointer to the family's metric function, so one loop can call the four
    // families alike. The missing width stands twice in a row, as a number and inside the
    // descriptor text, and the two must be changed together.
    const std::vector<std::tuple<FontMetricRecord (*)(std::int32_t), int, QString, int, QString>> cases{
        {CourierNewMetrics, 0, "CourierNew", 600, "/Flags 34 /FontBBox [-250 -300 720 1000] /MissingWidth 600 /StemV 109 /StemH 109 /ItalicAngle 0 /CapHeight 833 /XHeight 417 /Ascent 833 /Descent -300 /Leading 133 /MaxWidth 600 /AvgWidth 600"},
        {CourierNewMetrics, 1, "CourierNew,Bold", 600, "/Flags 16418 /FontBBox [-250 -300 720 1000] /MissingWidth 600 /StemV 191 /StemH 191 /ItalicAngle 0 /CapHeight 833 /XHeight 417 /Ascent 833 /Descent -300 /Leading 133 /MaxWidth 600 /AvgWidth 600"},
        {CourierNewMetrics, 2, "CourierNew,Italic", 600, "/Flags 98 /FontBBox [-250 -300 720 1000] /MissingWidth 600 /StemV 109 /StemH 109 /ItalicAngle -11 /CapHeight 833 /XHeight 417 /Ascent 833 /Descent -300 /Leading 133 /MaxWidth 600 /AvgWidth 600"},
        {CourierNewMetrics, 3, "CourierNew,BoldItalic", 600, "/Flags 16482 /FontBBox [-250 -300 720 1000] /MissingWidth 600 /StemV 191 /StemH 191 /ItalicAngle -11 /CapHeight 833 /XHeight 417 /Ascent 833 /Descent -300 /Leading 133 /MaxWidth 600 /AvgWidth 600"},
        {TimesNewRomanMetrics, 0, "TimesNewRoman", 333, "/Flags 34 /FontBBox [-250 -216 1200 1000] /MissingWidth 333 /StemV 73 /StemH 73 /ItalicAngle 0 /CapHeight 891 /XHeight 446 /Ascent 891 /Descent -216 /Leading 149 /MaxWidth 1000 /AvgWidth 401"},
        {TimesNewRomanMetrics, 1, "TimesNewRoman,Bold", 333, "/Flags 16418 /FontBBox [-250 -216 1201 1000] /MissingWidth 333 /StemV 136 /StemH 136 /ItalicAngle 0 /CapHeight 891 /XHeight 446 /Ascent 891 /Descent -216 /Leading 149 /MaxWidth 1001 /AvgWidth 401"},
        {TimesNewRomanMetrics, 2, "TimesNewRoman,Italic", 333, "/Flags 98 /FontBBox [-250 -216 1200 1000] /MissingWidth 333 /StemV 73 /StemH 73 /ItalicAngle -11 /CapHeight 891 /XHeight 446 /Ascent 891 /Descent -216 /Leading 149 /MaxWidth 1000 /AvgWidth 402"},
        {TimesNewRomanMetrics, 3, "TimesNewRoman,BoldItalic", 333, "/Flags 16482 /FontBBox [-250 -216 1200 1000] /MissingWidth 333 /StemV 131 /StemH 131 /ItalicAngle -11 /CapHeight 891 /XHeight 446 /Ascent 891 /Descent -216 /Leading 149 /MaxWidth 1000 /AvgWidth 412"},
        {SymbolMetrics, 0, "Symbol", 332, "/Flags 6 /FontBBox [-250 -220 1246 1005] /MissingWidth 332 /StemV 109 /StemH 109 /ItalicAngle 0 /CapHeight 1005 /XHeight 503 /Ascent 1005 /Descent -220 /Leading 225 /MaxWidth 1038 /AvgWidth 601"},
        {SymbolMetrics, 1, "Symbol,Bold", 332, "/Flags 16390 /FontBBox [-250 -220 1246 1005] /MissingWidth 332 /StemV 191 /StemH 191 /ItalicAngle 0 /CapHeight 1005 /XHeight 503 /Ascent 1005 /Descent -220 /Leading 225 /MaxWidth 1038 /AvgWidth 600"},
        {SymbolMetrics, 2, "Symbol,Italic", 332, "/Flags 70 /FontBBox [-250 -220 1246 1005] /MissingWidth 332 /StemV 109 /StemH 109 /ItalicAngle -11 /CapHeight 1005 /XHeight 503 /Ascent 1005 /Descent -220 /Leading 225 /MaxWidth 1038 /AvgWidth 600"},
        {SymbolMetrics, 3, "Symbol,BoldItalic", 332, "/Flags 16454 /FontBBox [-250 -220 1246 1005] /MissingWidth 332 /StemV 191 /StemH 191 /ItalicAngle -11 /CapHeight 1005 /XHeight 503 /Ascent 1005 /Descent -220 /Leading 225 /MaxWidth 1038 /AvgWidth 600"},
        {ArialMetrics, 0, "Arial", 272, "/Flags 32 /FontBBox [-250 -221 1190 1000] /MissingWidth 272 /StemV 80 /StemH 80 /ItalicAngle 0 /CapHeight 905 /XHeight 453 /Ascent 905 /Descent -212 /Leading 150 /MaxWidth 992 /AvgWidth 441"},
        {ArialMetrics, 1, "Arial,Bold", 311, "/Flags 16416 /FontBBox [-250 -212 1120 1000] /MissingWidth 311 /StemV 153 /StemH 153 /ItalicAngle 0 /CapHeight 905 /XHeight 453 /Ascent 905 /Descent -212 /Leading 150 /MaxWidth 933 /AvgWidth 479"},
        {ArialMetrics, 2, "Arial,Italic", 259, "/Flags 96 /FontBBox [-250 -212 1134 1000] /MissingWidth 259 /StemV 80 /StemH 80 /ItalicAngle -11 /CapHeight 905 /XHeight 453 /Ascent 905 /Descent -212 /Leading 150 /MaxWidth 945 /AvgWidth 441"},
        {ArialMetrics, 3, "Arial,BoldItalic", 311, "/Flags 16480 /FontBBox [-250 -212 1120 1000] /MissingWidth 311 /StemV 153 /StemH 153 /ItalicAngle -11 /CapHeight 905 /XHeight 453 /Ascent 905 /Descent -212 /Leading 150 /MaxWidth 933 /AvgWidth 479"},
    };
    for (const auto& [family, style, name, missing, descriptor] : cases) {
        const FontMetricRecord r = family(style);
        EXPECT_EQ(r.BaseFont, name);
        EXPECT_EQ(r.MissingWidth, missing) << name.toStdString();
        EXPECT_EQ(r.DescriptorText, descriptor) << name.toStdString();
        // The name prefix also covers the styled names such as "Symbol,Bold", so the four Symbol
        // records are expected to start at 30.
        EXPECT_EQ(r.FirstChar, name.startsWith(QStringLiteral("Symbol")) ? 30 : 32);
        EXPECT_EQ(r.LastChar, 255);
    }
    // 4 and -1 lie just outside the valid styles 0 to 3 at either end; each family must refuse
    // them with an Error and not fall back to regular.
    for (const int style : {4, -1}) {
        EXPECT_THROW(CourierNewMetrics(style), Error);
        EXPECT_THROW(TimesNewRomanMetrics(style), Error);
        EXPECT_THROW(SymbolMetrics(style), Error);
        EXPECT_THROW(ArialMetrics(style), Error);
    }
}

// Follows one load line by line. The font object takes number 5 and points to its descriptor,
// number 6, which is written right after it.
TEST_F(PdfCreatorFontsTest, CourierNewIsWrittenAsTwoObjects)
{
    open();
    const QList<QByteArray> lines = drawn([&] { pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Courier New"), 0); });
    // The count is made of 5 0 obj, the dictionary, 14 rows of widths, the closing bracket,
    // endobj, and three lines for the descriptor object. The dictionary counts as one line because
    // its parts are parted by a bare CR and the fixture splits at LF.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], "5 0 obj");
    EXPECT_EQ(lines[1], "<< /Type /Font \r/Subtype /TrueType\r/Name /F1\r/BaseFont /CourierNew\r/FirstChar 32\r"
                        "/LastChar 255\r/FontDescriptor 6 0 R\r/Encoding /WinAnsiEncoding\r/Widths [");
    // Codes 32 to 255 are 224 widths, 16 to a row, which makes 14 full rows at indexes 2 to 15.
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(lines[i], widthLine(16, 600));
    EXPECT_EQ(lines[16], "] >>");
    EXPECT_EQ(lines[18], "6 0 obj");
    EXPECT_EQ(lines[19], "<<\r/Type /FontDescriptor\r/FontName /CourierNew\r" + CourierNewMetrics(0).DescriptorText.toLatin1() + "\r>>");
    EXPECT_EQ(lines[20], "endobj");
    // The resource list ties the name to the object number, the lookup list ties it to the
    // four-digit number of the load.
    EXPECT_EQ(pdf->fontResourceList(), QStringLiteral("/F1 5 0 R \r"));
    EXPECT_EQ(pdf->fontLookupList(), QStringLiteral("<F1>0001;"));
    closeAndCheck();
}

// Case and spaces in the family name do not count, but the rest must match in full: "Times" and
// "Courier" are not short forms of the longer names. What matches none of the families, the empty
// name included, gets Arial.
TEST_F(PdfCreatorFontsTest, FamilyIsChosenByItsNormalisedName)
{
    open();
    const std::vector<std::pair<QString, QString>> cases{
        {"Times New Roman", "TimesNewRoman"}, {"times new roman", "TimesNewRoman"}, {"TimesNewRoman", "TimesNewRoman"},
        {"Courier New", "CourierNew"}, {"symbol", "Symbol"}, {"Times", "Arial"}, {"Courier", "Arial"},
        {"Helvetica", "Arial"}, {"", "Arial"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        pdf->LoadFont(QStringLiteral("F%1").arg(i + 1), cases[i].first, 0);
        EXPECT_EQ(pdf->fontMetrics().back().BaseFont, cases[i].second) << cases[i].first.toStdString();
    }
    // An unknown family keeps the style asked for, so Verdana in bold becomes Arial,Bold, and the
    // name Verdana does not reach the file.
    const QList<QByteArray> lines = drawn([&] { pdf->LoadFont(QStringLiteral("FV"), QStringLiteral("Verdana"), 1); });
    EXPECT_TRUE(lines[1].contains("\r/BaseFont /Arial,Bold\r"));
    // The first row covers codes 32 to 47. Its eighth number, 238, is the width of code 39 in
    // Arial bold, as in the table of the first test.
    EXPECT_EQ(lines[2], "278 333 474 556 556 889 722 238 333 333 389 584 278 333 278 278 ");
    // The last line is endobj, so the descriptor is the one before it.
    EXPECT_TRUE(lines.last(2).first().contains(ArialMetrics(1).DescriptorText.toLatin1()));
    EXPECT_FALSE(written().contains("Verdana"));
    closeAndCheck();
}

// Starting at 30, Symbol has 226 widths: 14 rows of 16 and a fifteenth with the two left over.
// This moves what follows down by one line compared with Courier New, so its descriptor is at
// index 20 and not 19.
TEST_F(PdfCreatorFontsTest, SymbolHasFifteenWidthLinesAndCourierBoldItalicItsSuffix)
{
    open();
    QList<QByteArray> lines = drawn([&] { pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Symbol"), 0); });
    EXPECT_TRUE(lines[1].contains("\r/FirstChar 30\r"));
    // The two values of 600 belong to codes 30 and 31; the space, code 32, comes third with 250.
    EXPECT_TRUE(lines[2].startsWith("600 600 250 333 "));
    EXPECT_EQ(lines[16].count(' '), 2);
    EXPECT_EQ(lines[16], "494 600 ");
    EXPECT_EQ(lines[17], "] >>");
    EXPECT_TRUE(lines[20].contains("/Flags 6 "));

    // Style 3 must add the same suffix in the font object and in its descriptor, since /BaseFont
    // and /FontName are expected to agree.
    lines = drawn([&] { pdf->LoadFont(QStringLiteral("F2"), QStringLiteral("Courier New"), 3); });
    EXPECT_TRUE(lines[1].contains("/BaseFont /CourierNew,BoldItalic\r"));
    EXPECT_TRUE(lines[19].contains("/FontName /CourierNew,BoldItalic\r"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), widthLine(16, 600)), 14);
    closeAndCheck();
}

// Loading a family again under a second name makes a second record and a second pair of objects;
// nothing is shared between the names.
TEST_F(PdfCreatorFontsTest, OneFamilyUnderTwoNamesMeasuresUnderEither)
{
    open();
    pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 0);
    pdf->LoadFont(QStringLiteral("F2"), QStringLiteral("Arial"), 0);
    EXPECT_EQ(pdf->fontMetrics().size(), 2u);
    // A width is in thousandths of the font size: 667 for A at size 10 gives 667 * 10 / 1000 =
    // 6.67. The next line shows that the font name is found whatever its case.
    EXPECT_FLOAT_EQ(pdf->Length(QStringLiteral("A"), QStringLiteral("F1"), 10), 6.67f);
    EXPECT_FLOAT_EQ(pdf->Length(QStringLiteral("A"), QStringLiteral("f2"), 10), 6.67f);
    pdf->BeginPage();
    pdf->DrawText(10, 10, QStringLiteral("A"), QStringLiteral("F2"), 10);
    pdf->EndPage();
    closeAndCheck();
    // Each load takes two objects, so F1 is number 5 and F2 number 7. The resources are looked up
    // in the finished file, after the close.
    EXPECT_TRUE(written().contains("<<\r/Font <<\r/F1 5 0 R \r/F2 7 0 R \r>>\r/ProcSet [/PDF /Text ]\r>>"));
}

// A refused style uses up a load number but no object number: the next font is load 0002 and still
// object 5. The file must not grow in between, and the refused name must not enter the lookup
// list.
TEST_F(PdfCreatorFontsTest, FailedStyleWritesNothingAndTheNextLoadIsNumberedOn)
{
    open();
    const qsizetype before = written().size();
    // A plain try block is used since the error's number is checked as well; ADD_FAILURE is
    // reached only if LoadFont comes back without throwing.
    try {
        pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 5);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
    EXPECT_EQ(written().size(), before);
    EXPECT_TRUE(pdf->fontLookupList().isEmpty());
    pdf->LoadFont(QStringLiteral("F2"), QStringLiteral("Arial"), 0);
    EXPECT_EQ(pdf->fontLookupList(), QStringLiteral("<F2>0002;"));
    EXPECT_TRUE(written().mid(before).startsWith("5 0 obj\r\n"));
    closeAndCheck();
}

// A standard font is a single Type1 object without widths or descriptor. Spaces are taken out of
// the family name, and a style outside the known ones, here 9, is written without a suffix where
// LoadFont would throw.
TEST_F(PdfCreatorFontsTest, StandardFontsTakeOneObjectAndNoMetrics)
{
    open();
    EXPECT_EQ(drawn([&] { pdf->LoadFontStandard(QStringLiteral("F2"), QStringLiteral("Helvetica"), 1); }),
              (QList<QByteArray>{"5 0 obj", "<< /Type /Font /Subtype /Type1 /Name /F2 /BaseFont /Helvetica,Bold /Encoding /WinAnsiEncoding >>", "endobj"}));
    const std::vector<std::pair<int, QByteArray>> cases{{2, "/TimesRoman,Italic "}, {0, "/TimesRoman "}, {9, "/TimesRoman "}};
    // F2 took object 5, so the three loads of the loop take 6, 7 and 8.
    int n = 6;
    for (const auto& [style, baseFont] : cases) {
        const QList<QByteArray> lines = drawn([&] { pdf->LoadFontStandard(QStringLiteral("T%1").arg(style), QStringLiteral("Times Roman"), style); });
        EXPECT_EQ(lines[0], QByteArray::number(n++) + " 0 obj");
        EXPECT_TRUE(lines[1].contains("/BaseFont " + baseFont)) << lines[1].toStdString();
    }
    // With no metrics for the name, Length answers 0 and does not throw, so text in a standard
    // font has no measured width.
    EXPECT_EQ(pdf->Length(QStringLiteral("Hello"), QStringLiteral("F2"), 12), 0.0f);
    pdf->LoadFont(QStringLiteral("F9"), QStringLiteral("Arial"), 0);
    // F9 was loaded with metrics and took objects 9 and 10, which leaves 11 for this one.
    EXPECT_EQ(drawn([&] { pdf->LoadFontStandard(QStringLiteral("F10"), QStringLiteral("Courier"), 0); })[0], "11 0 obj");
    closeAndCheck();
}

} // namespace
} // namespace qb::test
