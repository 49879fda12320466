/*
 * Checks the operators that drawing calls write into a page's content stream: colours, line style,
 * paths, rectangles, circles and arcs. Each test draws on one open page and compares the lines
 * that a group of calls adds; the shared teardown then ends the page and has pdfinfo read the
 * result.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

#include "platform/types/Error.h"

namespace qb::test {
namespace {

using Lines = QList<QByteArray>;

class PdfCreatorGraphicsTest : public PdfCreatorTest {
protected:
    // The base class must run first, since it creates the writer and the path that open() uses.
    void SetUp() override
    {
        PdfCreatorTest::SetUp();
        open();
        pdf->BeginPage();
    }

    // The page has to be ended before the file is closed. One page exists by then, so
    // closeAndCheck() adds no blank one.
    void TearDown() override
    {
        pdf->EndPage();
        closeAndCheck();
    }
};

// Positive values hold red in the lowest byte, then green, then blue, and 128 / 255 gives 0.502.
// From 0 down to -255 the value is a grey, written with G or g. -256 throws and writes nothing,
// whereas -16777216, whose low 24 bits are 0, comes out as black in RGB. Capitals are for strokes.
TEST_F(PdfCreatorGraphicsTest, ColoursAndGreys)
{
    const std::vector<std::tuple<std::int32_t, bool, QByteArray>> cases{
        {255, true, "1 0 0 RG"}, {65280, false, "0 1 0 rg"}, {128, true, "0.502 0 0 RG"}, {-128, true, "0.502 G"},
        {0, true, "0 G"}, {1 << 24, true, "0 0 0 RG"}, {-255, true, "1 G"}, {1, true, "0.004 0 0 RG"},
        {-255, false, "1 g"}, {-16777216, false, "0 0 0 rg"},
    };
    for (const auto& [rgb, stroke, line] : cases)
        EXPECT_EQ(drawn([&] { stroke ? pdf->SetColorStroke(rgb) : pdf->SetColorFill(rgb); }), Lines{line}) << rgb;
    EXPECT_TRUE(drawn([&] { EXPECT_THROW(pdf->SetColorStroke(-256), Error); }).isEmpty());
}

TEST_F(PdfCreatorGraphicsTest, LineStyle)
{
    // Eight calls give five lines: cap 3, join -1 and miter limit 0.5 are out of range and are
    // dropped silently.
    EXPECT_EQ(drawn([&] {
                  pdf->SetDash(0, 0);
                  pdf->SetDash(3, 0);
                  pdf->SetLineCap(3);
                  pdf->SetLineCap(1);
                  pdf->SetLineJoin(2);
                  pdf->SetLineJoin(-1);
                  pdf->SetMiterLimit(0.5);
                  pdf->SetMiterLimit(10);
              }),
              (Lines{"[ ] 0 d", "[3 0] 0 d", "1 J", "2 j", "10 M"}));
    // In this mode lengths are multiplied by 72 / 25.4, so 1 becomes 2.835 and a dash gap of 2
    // becomes 5.669. The miter limit is a ratio and stays 10.
    pdf->setScaleMode(2);
    EXPECT_EQ(drawn([&] {
                  pdf->SetLineWidth(1);
                  pdf->SetMiterLimit(10);
                  pdf->SetDash(1, 2);
              }),
              (Lines{"2.835 w", "10 M", "[2.835 5.669] 0 d"}));
    pdf->setScaleMode(0);
}

// The options are bits: 1 strokes, 2 closes, 4 fills. Filling closes a path by itself, so 6 gives
// the same f as 4, and 15 shows that the bit of 8 is ignored.
TEST_F(PdfCreatorGraphicsTest, PathOptions)
{
    const std::vector<std::pair<std::int32_t, Lines>> cases{
        {1, {"10 20 l", "S"}}, {0, {"10 20 l"}}, {2, {"10 20 l", "h"}}, {3, {"10 20 l", "h", "S"}},
        {4, {"10 20 l", "f"}}, {5, {"10 20 l", "B"}}, {6, {"10 20 l", "f"}}, {7, {"10 20 l", "b"}}, {15, {"10 20 l", "b"}},
    };
    for (const auto& [options, lines] : cases)
        EXPECT_EQ(drawn([&] { pdf->LineTo(10, 20, options); }), lines) << options;
    EXPECT_EQ(drawn([&] {
                  pdf->MoveTo(1, 2);
                  pdf->Curve(1, 2, 3, 4, 5.5, 6);
              }),
              (Lines{"1 2 m", "1 2 3 4 5.5 6 c", "S"}));
}

TEST_F(PdfCreatorGraphicsTest, Rectangles)
{
    // Control points lie 0.55 of the radius beyond the straight edge: 100 + 5.5 = 105.5 and 30 -
    // 5.5 = 24.5.
    EXPECT_EQ(drawn([&] { pdf->Rectangle(10, 20, 100, 50, 1, 10); }),
              (Lines{"n", "20 20 m", "100 20 l", "105.5 20 110 24.5 110 30 c", "110 60 l", "110 65.5 105.5 70 100 70 c",
                     "20 70 l", "14.5 70 10 65.5 10 60 c", "10 30 l", "10 24.5 14.5 20 20 20 c", "S"}));
    // A radius of 40 does not fit a height of 50 and is cut to half of it, 25, so the outline
    // starts at 10 + 25 = 35.
    const Lines limited = drawn([&] { pdf->Rectangle(10, 20, 100, 50, 1, 40); });
    EXPECT_EQ(limited[1], "35 20 m");
    EXPECT_EQ(limited[3], "98.75 20 110 31.25 110 45 c");
    EXPECT_EQ(drawn([&] { pdf->Rectangle(10, 20, 100, 50); }), (Lines{"n", "10 20 100 50 re", "S"}));
    EXPECT_EQ(drawn([&] { pdf->Rectangle(10, 20, 100, 50, 0); }), (Lines{"n", "10 20 100 50 re"}));
    pdf->setScaleMode(2);
    EXPECT_EQ(drawn([&] { pdf->Rectangle(10, 20, 100, 50, 4); }), (Lines{"n", "28.346 56.693 283.465 141.732 re", "f"}));
    pdf->setScaleMode(0);
}

// Four curves run counterclockwise from the lowest point, with the same factor of 0.55 as the
// rounded corners.
TEST_F(PdfCreatorGraphicsTest, Circle)
{
    EXPECT_EQ(drawn([&] { pdf->DrawCircle(100, 100, 10); }),
              (Lines{"100 90 m", "105.5 90 110 94.5 110 100 c", "110 105.5 105.5 110 100 110 c",
                     "94.5 110 90 105.5 90 100 c", "90 94.5 94.5 90 100 90 c", "S"}));
}

// The centre is written first, then a vertex at each step. A stroked arc moves on to its first
// vertex, while a filled one goes back to the centre to form a slice.
TEST_F(PdfCreatorGraphicsTest, Arcs)
{
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 0, 60, 1, false, 0, 30); }),
              (Lines{"n", "0 0 m", "10 0 m", "10 0 l", "8.66 5 l", "5 8.66 l", "S"}));
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 0, 60, 1, false, 90, 30); })[2], "0 10 m");
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 0, 60, 1, false, 0, 30, 4); }),
              (Lines{"n", "0 0 m", "10 0 l", "8.66 5 l", "5 8.66 l", "0 0 l", "f"}));
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 90, 0, 1, true, 0, 30); }), (Lines{"n", "0 0 m", "0 0 l", "S"}));
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 90, 0, 1, false, 0, 30); }), (Lines{"n", "0 0 m", "S"}));
    // Steps of 7 from 0 to 90 reach 0, 7 and so on to 84, which is 13 vertices; 91 is past the
    // end, and 90 itself is not added.
    const Lines seventh = drawn([&] { pdf->Arc(0, 0, 10, 0, 90, 1, false, 0, 7); });
    EXPECT_EQ(seventh.size(), 3 + 13 + 1);
    EXPECT_EQ(seventh[seventh.size() - 2], "1.045 9.945 l");   // 84 degrees
    // The ratio of 0.5 flattens the height only: at 60 degrees y is 8.66 / 2 = 4.33 and x stays 5.
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 0, 60, 0.5, false, 0, 60); }), (Lines{"n", "0 0 m", "10 0 m", "10 0 l", "5 4.33 l", "S"}));
    // A step of 0 or below draws no vertex and comes back.
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 0, 360, 1, false, 0, 0); }), (Lines{"n", "0 0 m", "S"}));
    EXPECT_EQ(drawn([&] { pdf->Arc(0, 0, 10, 360, 0, 1, true, 0, -30); }), (Lines{"n", "0 0 m", "0 0 l", "S"}));
    // The defaults draw the full turn in steps of one degree: 361 vertices from 0 through 360,
    // three lines before them and the stroke.
    EXPECT_EQ(drawn([&] { pdf->Arc(50, 50, 10); }).size(), 365);
}

} // namespace
} // namespace qb::test
