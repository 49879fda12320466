/*
 * Tests how clsPDF writes text: the operator lines, escaping, rotation, underline and the movement
 * of the current position. Most tests call PDFTextOut and compare the lines added since a mark,
 * and the last one calls UnderlineBar directly. Rotation and underline apply to one text and then
 * switch off, so several tests write a second text to see the plain form return.
 */
#include "documents/pdf/PdfDrawingFixture.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using PdfTextTest = PdfDrawingTest;

TEST_F(PdfTextTest, TextLinesInPointsEscapedWithTheLeftMargin)
{
    pdf->PDFSetLeftMargin(1);
    pdf->PDFTextOut(u"a(b)"_s, 10, 20);
    // The left margin is added to x, giving 11, and y is turned to 841.89 - 20. Parentheses in the
    // text are escaped, as they would otherwise end the string or nest in it.
    EXPECT_EQ(linesSince(), (QStringList{u"q 0 g "_s, u"%DEBUT_TEXT/%"_s, u"BT"_s, u"11.00 821.89 Td"_s, u"/F1 12.00 Tf"_s,
                                         u"(a\\(b\\)) Tj"_s, u"ET"_s, u"Q"_s, u"%FIN_TEXT/%"_s}));

    const qsizetype at = mark();
    pdf->PDFTextOut(u"C:\\dir"_s, 10, 20);
    EXPECT_TRUE(linesSince(at).contains(u"(C:\\\\dir) Tj"_s));
}

TEST_F(PdfTextTest, CentimetresScaleTheMarginAndThePoint)
{
    pdf->PDFSetUnit(2);
    pdf->PDFSetLeftMargin(1);
    pdf->PDFTextOut(u"A"_s, 2, 3);
    // The margin is scaled together with the point: (2 + 1) * 28.346 = 85.04, and 841.89 - 3 *
    // 28.346 = 756.85.
    EXPECT_TRUE(linesSince().contains(u"85.04 756.85 Td"_s));
}

TEST_F(PdfTextTest, RotationTurnsOneTextOnly)
{
    pdf->PDFSetLeftMargin(1);
    pdf->PDFSetRotation(30);
    pdf->PDFTextOut(u"A"_s, 10, 20);
    QStringList lines = linesSince();
    // The matrix holds the cosine and sine of 30 degrees. A rotated text starts at x 10 without
    // the margin; the next, unrotated one is back at 11.
    EXPECT_EQ(lines.at(3), u"0.86602 0.50000 -0.50000 0.86602 10.00 821.89 Tm"_s);

    const qsizetype at = mark();
    pdf->PDFTextOut(u"A"_s, 10, 20);
    lines = linesSince(at);
    EXPECT_EQ(lines.at(3), u"11.00 821.89 Td"_s);
}

TEST_F(PdfTextTest, PositionMovesBehindTheTextAndZeroTakesIt)
{
    for (std::int32_t unit : {0, 2}) {
        pdf->PDFSetUnit(unit);
        pdf->PDFTextOut(u"W"_s, 10, 20);   // 9 points wide at size 12
        // The position moves by the text's width and the font size in points, whatever the unit:
        // 10 + 9 and 20 + 12.
        EXPECT_DOUBLE_EQ(pdf->currentX(), 19) << unit;
        EXPECT_DOUBLE_EQ(pdf->currentY(), 32) << unit;
    }
    pdf->PDFSetUnit(0);
    pdf->PDFSetLeftMargin(0);
    const qsizetype at = mark();
    // Zeros stand for the current position, so the text starts at x 19 and at 841.89 - 32 =
    // 809.89.
    pdf->PDFTextOut(u"A"_s, 0, 0);
    EXPECT_EQ(linesSince(at).at(3), u"19.00 809.89 Td"_s);
}

TEST_F(PdfTextTest, SizeZeroWritesTenAndTheMissingMetricFails)
{
    // A fresh writer has no font yet: size 0, font number 1, and no file to measure with.
    pdf = std::make_unique<clsPDF>();
    pdf->PDFSetUnit(0);
    try {
        pdf->PDFTextOut(u"A"_s, 10, 20);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
    // The text lines are written before the width is measured, so they are in the output although
    // the call failed.
    EXPECT_TRUE(linesSince().contains(u"/F1 10.00 Tf"_s));
    EXPECT_EQ(pdf->currentFontSize(), 10);
}

TEST_F(PdfTextTest, UnderlineBetweenEndOfTextAndRestoreOnce)
{
    pdf->PDFSetLeftMargin(1);
    pdf->PDFSetFont(0, 12, 3);
    pdf->PDFTextOut(u"AB"_s, 10, 20);
    // "AB" is 9 points wide; "up" 12, so the bar sits 0.144 above 2 below the baseline.
    EXPECT_EQ(linesSince(), (QStringList{u"q 0 g "_s, u"%DEBUT_TEXT/%"_s, u"BT"_s, u"11.00 821.89 Td"_s, u"/F1 12.00 Tf"_s,
                                         u"(AB) Tj"_s, u"ET"_s, u"11.00 820.03 9.00 -0.02 re f"_s, u"Q"_s,
                                         u"%FIN_TEXT/%"_s}));
    EXPECT_FALSE(pdf->underlineOn());
    const qsizetype at = mark();
    pdf->PDFTextOut(u"AB"_s, 10, 20);
    // Without a bar, the restore follows the end of the text directly.
    EXPECT_EQ(linesSince(at).at(7), u"Q"_s);
}

TEST_F(PdfTextTest, UnderlineBarWidthsAndModes)
{
    // "A A A" at size 12: blanks 3.336 each, the text 24.672; "up" 12.
    pdf->PDFSetLeftMargin(0);
    // An empty text still gives a bar, of width 0. For "A A A" the blanks count twice: 24.672 + 2
    // * 3.336 = 31.344.
    EXPECT_EQ(pdf->UnderlineBar(false, QString(), 10, 20), u"10.00 820.03 0.00 0.00 re f"_s);
    EXPECT_EQ(pdf->UnderlineBar(false, u"A A A"_s, 10, 20), u"10.00 820.03 31.34 -0.06 re f"_s);
    pdf->setWordSpacing(1.5);
    // 31.344 + 3 of spacing, less three cell margins; in cell mode one margin more.
    EXPECT_EQ(pdf->UnderlineBar(false, u"A A A"_s, 10, 20), u"10.00 820.03 25.34 -0.05 re f"_s);
    // Cell mode takes off a fourth margin of 3, leaving 22.344, and doesn't turn y against the
    // page height.
    EXPECT_EQ(pdf->UnderlineBar(true, u"A A A"_s, 10.5, 20), u"10.50 17.00 22.34 -0.05 re f"_s);

    pdf->setWordSpacing(0);
    // The cell margins are multiplied only when word spacing is set, so the first call passes.
    // With spacing 1, two margins of 20000 already exceed the 16-bit limit of 32767.
    pdf->PDFSetCellMargin(20000);
    EXPECT_NO_THROW(pdf->UnderlineBar(true, u"A A"_s, 0, 0));
    pdf->setWordSpacing(1);
    try {
        pdf->UnderlineBar(true, u"A A"_s, 0, 0);
        ADD_FAILURE() << "no overflow";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
}

} // namespace
} // namespace qb::test
