/*
 * Tests the drawing operators that clsPDF writes for lines, rectangles, ellipses and polygons.
 * Each test draws a shape and compares the lines added to the page since a mark, then the position
 * and colours left behind. Input coordinates run down from the top of the page and the written
 * ones up from the bottom, so y comes out as 841.89 - y. Colours, draw mode and unit stay set from
 * one call to the next, so the order of the calls within a test matters.
 */
#include "documents/pdf/PdfDrawingFixture.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using PdfShapesTest = PdfDrawingTest;

TEST_F(PdfShapesTest, FreeLineWithTheEmptyDashLineBeforeAnyStyle)
{
    // The y values become 841.89 - 50 = 791.89 and 841.89 - 20 = 821.89. The empty second line is
    // where the dash pattern goes once a line style is set.
    pdf->PDFDrawLine(10, 50, 30, 20);
    EXPECT_EQ(linesSince(), (QStringList{u"%DEBUT_LN/%"_s, QString(), u"10.00 791.89 m"_s, u"30.00 821.89 l"_s, u"0 G"_s,
                                         u"0.57 w S"_s, u"%FIN_LN/%"_s}));
    // The position takes x from the end of the line, but y is 50 and not the end point's 20.
    EXPECT_DOUBLE_EQ(pdf->currentX(), 30);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 50);
}

TEST_F(PdfShapesTest, HorizontalAndVerticalLinesTakeTheLineColourForFilling)
{
    pdf->PDFSetDrawColor(u"#00FF00"_s);
    // The third argument is a length downwards: 821.89 - 5 = 816.89. The line colour, still black
    // here, replaces the green draw colour.
    pdf->PDFDrawLineVer(10, 20, 5);
    EXPECT_EQ(linesSince(), (QStringList{u"%DEBUT_LNV/%"_s, QString(), u"10.00 821.89 m"_s, u"10.00 816.89 l"_s, u"0 G"_s,
                                         u"0.57 w S"_s, u"%FIN_LNV/%"_s}));
    EXPECT_EQ(pdf->drawColorOperator(), u"0 g"_s);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 25);

    pdf->PDFSetDrawColor(u"#00FF00"_s);
    pdf->PDFSetLineColor(u"#FF0000"_s);
    // A line between two free points leaves the draw colour alone, so it is still green although
    // the line colour is now red.
    pdf->PDFDrawLine(1, 2, 3, 4);
    EXPECT_EQ(pdf->drawColorOperator(), u"0.000 1.000 0.000 rg"_s);

    qsizetype at = mark();
    // The horizontal line runs 30 to the right, from 10 to 40, and makes its red the draw colour.
    // The filled rectangle further down shows that the change lasts.
    pdf->PDFDrawLineHor(10, 20, 30);
    EXPECT_EQ(linesSince(at).mid(2, 2), (QStringList{u"10.00 821.89 m"_s, u"40.00 821.89 l"_s}));
    EXPECT_EQ(pdf->drawColorOperator(), u"1.000 0.000 0.000 rg"_s);
    EXPECT_DOUBLE_EQ(pdf->currentX(), 40);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 20);

    pdf->PDFSetDrawMode(1);
    at = mark();
    pdf->PDFDrawRectangle(1, 2, 3, 4);
    EXPECT_EQ(linesSince(at).at(1), u"1.000 0.000 0.000 rg"_s);
    // The height is written as negative because the rectangle hangs down from its top edge at
    // 841.89 - 2 = 839.89.
    EXPECT_EQ(linesSince(at).at(3), u"1.00 839.89 3.00 -4.00 re f"_s);
}

TEST_F(PdfShapesTest, RectangleLinesInEachDrawModeAndWhiteTextAfter)
{
    pdf->PDFSetLineStyle(0);
    pdf->PDFSetLineWidth(0.5);
    // An empty link text draws the rectangle without a link, so the page's link count stays 0.
    // Afterwards the position is at the lower left corner, 20 + 40 = 60.
    pdf->PDFDrawRectangle(10, 20, 30, 40, QString());
    EXPECT_EQ(linesSince(), (QStringList{u"%DEBUT_RECT/%"_s, u"0 G"_s, u"[] 0 d"_s, u"10.00 821.89 30.00 -40.00 re s"_s,
                                         u"0.50 w S"_s, u"%FIN_RECT/%"_s}));
    EXPECT_EQ(pdf->textColorOperator(), u"1.000 1.000 1.000 rg"_s);
    EXPECT_EQ(pdf->pageLinkCount(), 0);
    EXPECT_DOUBLE_EQ(pdf->currentX(), 10);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 60);

    // The draw mode picks the closing operator: s for the outline before a mode is set, B for fill
    // and outline here, and f for fill alone in mode 1. Mode 2 needs both colours, so both are
    // written first.
    pdf->PDFSetDrawMode(2);
    const qsizetype at = mark();
    pdf->PDFDrawRectangle(10, 20, 30, 40);
    EXPECT_EQ(linesSince(at).mid(1, 4),
              (QStringList{u"0 g"_s, u"0 G"_s, u"[] 0 d"_s, u"10.00 821.89 30.00 -40.00 re B"_s}));

    pdf->PDFSetUnit(2);
    pdf->PDFSetDrawMode(1);
    const qsizetype cm = mark();
    // One centimetre is 28.346 points: x is 28.35, the width 3 * 28.346 = 85.04 and the top 841.89
    // - 56.69 = 785.20.
    pdf->PDFDrawRectangle(1, 2, 3, 2);
    EXPECT_EQ(linesSince(cm).at(3), u"28.35 785.20 85.04 -56.69 re f"_s);
}

TEST_F(PdfShapesTest, RectangleWithALinkLaysItBeforeTheEndMarker)
{
    begin();
    pdf->PDFSetLeftMargin(0);
    pdf->PDFDrawRectangle(10, 20, 30.5, 40, u"https://rent.example/a"_s);
    const QStringList lines = linesSince();
    const qsizetype width = lines.indexOf(u"0.57 w S"_s);
    // A missing line gives -1, and the check of the line after it would then look at the wrong
    // place, so the test stops here.
    ASSERT_GE(width, 0);
    EXPECT_EQ(lines.at(width + 1), u"%DEBUT_LINK/%"_s);
    EXPECT_EQ(lines.at(lines.size() - 2), u"%FIN_LINK/%"_s);
    EXPECT_EQ(lines.constLast(), u"%FIN_RECT/%"_s);
    // No visible text: only the empty text with its bar.
    EXPECT_TRUE(lines.contains(u"() Tj"_s));

    ASSERT_EQ(pdf->pageLinkCount(), 1);
    const PDFLinkRecord& link = pdf->links().at(1, 1);
    EXPECT_DOUBLE_EQ(link.X, 15);            // Int(x + 5)
    EXPECT_DOUBLE_EQ(link.Y, 841.89 - 40);   // Int(y + h / 2)
    EXPECT_DOUBLE_EQ(link.W, 30);            // 30.5 to the even neighbour
    EXPECT_DOUBLE_EQ(link.H, 12);
    EXPECT_EQ(link.Target.toString(), u"https://rent.example/a"_s);
    EXPECT_EQ(pdf->textColorOperator(), u"1.000 1.000 1.000 rg"_s);
}

TEST_F(PdfShapesTest, EllipseOfHeightZeroIsACircleFromTheLeftEdgeAtMidHeight)
{
    pdf->PDFSetDrawMode(1);
    // Height 0 takes the width, giving a circle of radius 10 around (20, 30). It starts at its
    // left edge, at 841.89 - 30 = 811.89. Control points lie 5.5 from the ends of each quarter:
    // 811.89 + 5.5 = 817.39 and 20 - 5.5 = 14.50.
    pdf->PDFDrawEllipse(10, 20, 20, 0);
    const QStringList lines = linesSince();
    // A colour line, an empty dash line, the start point, four curves and the closing operator.
    // The indexes below rely on this count.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(0), u"0 g"_s);
    EXPECT_EQ(lines.at(1), QString());
    EXPECT_EQ(lines.at(2), u"10.00 811.89 m"_s);
    // The first curve climbs to the top of the circle; the last returns to the start.
    EXPECT_EQ(lines.at(3), u"10.00 817.39 14.50 821.89 20.00 821.89 c"_s);
    EXPECT_EQ(lines.at(4), u"25.50 821.89 30.00 817.39 30.00 811.89 c"_s);
    EXPECT_EQ(lines.at(6), u"14.50 801.89 10.00 806.39 10.00 811.89 c"_s);
    EXPECT_EQ(lines.at(7), u"0.57 w h f"_s);
    EXPECT_EQ(pdf->textColorOperator(), u"1.000 1.000 1.000 rg"_s);
    EXPECT_DOUBLE_EQ(pdf->currentX(), 10);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 30);
}

TEST_F(PdfShapesTest, PolygonsClosedOnTheirFirstPointAndOddListsRefused)
{
    // One point is accepted: the closing line is added all the same and leads back to where it
    // began.
    pdf->PDFDrawPolygon({5, 5});
    EXPECT_EQ(linesSince(), (QStringList{u"0 G"_s, u"%DEBUT_POLY/%"_s, QString(), u"5.00 836.89 m"_s, u"5.00 836.89 l"_s,
                                         u"0.57 w s"_s, u"%FIN_POLY/%"_s}));

    pdf->PDFTextOut(u"A"_s, 50, 60);
    const double x = pdf->currentX();
    const double y = pdf->currentY();
    qsizetype at = mark();
    pdf->PDFDrawPolygon({0, 0, 10, 0, 10, 10});
    // Skips the colour, marker and dash lines. The first point is repeated as the last line.
    // Unlike the other shapes, a polygon leaves the current position where the text put it.
    EXPECT_EQ(linesSince(at).mid(3), (QStringList{u"0.00 841.89 m"_s, u"10.00 841.89 l"_s, u"10.00 831.89 l"_s,
                                                  u"0.00 841.89 l"_s, u"0.57 w s"_s, u"%FIN_POLY/%"_s}));
    EXPECT_DOUBLE_EQ(pdf->currentX(), x);
    EXPECT_DOUBLE_EQ(pdf->currentY(), y);

    at = mark();
    // An empty list and one with half a point are refused before any output, which the unchanged
    // mark after the loop confirms.
    for (const std::vector<double>& points : {std::vector<double>{}, std::vector<double>{1, 2, 3}}) {
        try {
            pdf->PDFDrawPolygon(points);
            ADD_FAILURE() << "accepted " << points.size() << " values";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::InvalidProcedureCall);
        }
    }
    EXPECT_EQ(mark(), at);
}

} // namespace
} // namespace qb::test
