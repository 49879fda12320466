/*
 * Covers the breaking of cell text into lines and the drawing of those lines as page content. The
 * first tests call CellLineBreaker alone with a fake measure, so limits can be read as numbers of
 * characters. The later ones go through PDFCell and compare the operators written to the page,
 * where y is counted from the bottom of a page 841.89 points high. Font, border, alignment and
 * margin are settings made before a cell is drawn, and several checks look at what is left of them
 * afterwards.
 */
#include "documents/pdf/PdfDrawingFixture.h"

#include "documents/clsPDF/CellLineBreaker.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Every character one point wide, a blank too.
std::vector<CellLine> breakLines(const QString& text, double limit, const QString& border = QString())
{
    std::vector<CellLine> lines;
    // The breaker hands over its lines one at a time through the callback, and they are collected
    // in the order in which they arrive.
    CellLineBreaker([](const QString&) { return 1.0; }).breakText(text, limit, border, [&](const CellLine& line) {
        lines.push_back(line);
    });
    return lines;
}

QStringList texts(const std::vector<CellLine>& lines)
{
    QStringList out;
    for (const CellLine& line : lines)
        out << line.Text;
    return out;
}

TEST(CellLineBreakerTest, BordersOfFirstInnerAndLastLines)
{
    // The sides at left and right repeat on each line, the top belongs to the first line and the
    // bottom to the last. \"LT\" over three lines therefore gives LT, L, L, and \"B\" gives
    // nothing, nothing, B.
    struct Case {
        const char* border;
        QStringList expected;
    };
    // "aaa bbb ccc" at a limit of 4 makes three lines.
    for (const Case& c : {Case{"1", {u"LRT"_s, u"LR"_s, u"LRB"_s}}, Case{"LRTB", {u"LRT"_s, u"LR"_s, u"LRB"_s}},
                          Case{"LR", {u"LR"_s, u"LR"_s, u"LR"_s}}, Case{"LT", {u"LT"_s, u"L"_s, u"L"_s}},
                          Case{"B", {QString(), QString(), u"B"_s}}, Case{"0", {QString(), QString(), QString()}}}) {
        QStringList borders;
        for (const CellLine& line : breakLines(u"aaa bbb ccc"_s, 4, QString::fromLatin1(c.border)))
            borders << line.Border;
        EXPECT_EQ(borders, c.expected) << c.border;
    }
    // A single line is first and last at once, so it gets all four sides.
    ASSERT_EQ(breakLines(u"aaa"_s, 4, u"1"_s).size(), 1u);
    EXPECT_EQ(breakLines(u"aaa"_s, 4, u"1"_s).at(0).Border, u"LRTB"_s);
}

TEST(CellLineBreakerTest, LineEndsBlanksAndLongWords)
{
    struct Case {
        QString text;
        double limit;
        QStringList lines;
    };
    // One line end at the close of the text adds no line, but a second one adds an empty line. A
    // carriage return alone does not break, and an empty text still yields one empty line.
    for (const Case& c : {Case{u"ab\r\ncd"_s, 10, {u"ab"_s, u"cd"_s}}, Case{u"ab\r\n"_s, 10, {u"ab"_s}},
                          Case{QString(), 10, {QString()}}, Case{u"ab\rcd"_s, 10, {u"ab\rcd"_s}},
                          Case{u"ab\r\n\r\n"_s, 10, {u"ab"_s, QString()}},
                          // A break at a blank drops it; a word longer than the limit is cut.
                          Case{u"aaa bbb"_s, 4, {u"aaa"_s, u"bbb"_s}}, Case{u"abcdefghij"_s, 4, {u"abcd"_s, u"efgh"_s, u"ij"_s}},
                          // A character wider than the limit makes a line of its own.
                          Case{u"ab"_s, 0.5, {u"a"_s, u"b"_s, QString()}}}) {
        EXPECT_EQ(texts(breakLines(c.text, c.limit)), c.lines) << c.text.toStdString();
    }
    // The flag is false for \"bbbb\", cut inside a word, and for \"bb\", ended by a line end. It
    // is true for \"aaa\", broken at a blank, and for \"cc\", which closes the text.
    const std::vector<CellLine> lines = breakLines(u"aaa bbbbbb\r\ncc"_s, 4);
    ASSERT_EQ(texts(lines), (QStringList{u"aaa"_s, u"bbbb"_s, u"bb"_s, u"cc"_s}));
    EXPECT_TRUE(lines[0].AtBlank);
    EXPECT_FALSE(lines[1].AtBlank);
    EXPECT_FALSE(lines[2].AtBlank);
    EXPECT_TRUE(lines[3].AtBlank);
}

using PdfCellsTest = PdfDrawingTest;

TEST_F(PdfCellsTest, OneFramedLineLineByLine)
{
    pdf->PDFSetCellMargin(0);
    pdf->PDFSetFont(0, 10, 0);
    pdf->PDFSetBorder(1);
    pdf->PDFCell(u"a"_s, 1, 2, 3, 4);
    // The top edge is 841.89 - 2 = 839.89 and the bottom edge 4 lower. The baseline at 834.89 lies
    // 5 below the top: half the height, 2, and 3 more at size 10.
    EXPECT_EQ(linesSince(), (QStringList{u"%DEBUT_CELL/%"_s, u"0 G"_s, u"0 g"_s, u"0.57 w"_s,
                                         u"1.00 839.89 m 1.00 835.89 l S\r1.00 839.89 m 4.00 839.89 l S \r"
                                         u"4.00 839.89 m 4.00 835.89 l S \r1.00 835.89 m 4.00 835.89 l S \r"_s,
                                         u"q 0 g "_s, u"BT"_s, u"/F1 10 Tf"_s, u"1.00 834.89 Td"_s, u"(a) Tj"_s, u"ET"_s,
                                         u"Q"_s, u"%FIN_CELL/%"_s}));
    // A border serves one cell and then falls back to none. The position moves to the cell's right
    // edge, 1 + 3, and below it, 2 + 4.
    EXPECT_EQ(pdf->border(), u"0"_s);
    EXPECT_DOUBLE_EQ(pdf->currentX(), 4);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 6);

    // The border was used up; the fill frame comes first in the frame line.
    pdf->PDFSetFill(true);
    const qsizetype at = mark();
    pdf->PDFCell(u"a"_s, 1, 2, 3, 4);
    // The rectangle starts at the top edge, so its height is negative to reach downwards.
    EXPECT_EQ(linesSince(at).at(4), u"1.00 839.89 3.00 -4.00 re f\r"_s);
}

TEST_F(PdfCellsTest, ThreeLinesBelowEachOtherWithTheLimitOfTheSize)
{
    // w = 100 points, margin 3: a limit of 94 at size 10 (18 "A"s of 5 points) and 47 at size 20.
    for (const auto& [size, perLine] : {std::pair<std::int16_t, int>{10, 18}, std::pair<std::int16_t, int>{20, 4}}) {
        pdf->PDFSetFont(0, size, 0);
        const qsizetype at = mark();
        // Two full lines and one character more: 37 letters at size 10 and 9 at size 20, where a
        // letter is 10 points wide and 4 of them fit into 47.
        pdf->PDFCell(QString(perLine * 2 + 1, u'A'), 10, 20, 100, 5);
        QStringList shown;
        for (const QString& line : linesSince(at))
            if (line.endsWith(u" Tj"_s))
                shown << line;
        const QString full = u"("_s + QString(perLine, u'A') + u") Tj"_s;
        EXPECT_EQ(shown, (QStringList{full, full, u"(A) Tj"_s})) << size;
    }
    // Lines lie one line height apart; the cut lines at x, the last one a margin further left.
    const QStringList lines = linesSince();
    QStringList moves;
    for (const QString& line : lines)
        if (line.endsWith(u" Td"_s))
            moves << line;
    // The call without a mark returns the whole page, so the first three moves are those of size
    // 10. The first baseline is 841.89 - 20 - 2.5 - 3 = 816.39, and each further line lies 5
    // lower.
    EXPECT_EQ(moves.mid(0, 3), (QStringList{u"16.00 816.39 Td"_s, u"16.00 811.39 Td"_s, u"13.00 806.39 Td"_s}));
    // The lines start a margin left of the cell, at 7, and 7 + 100 gives 107. Three lines of 5
    // below 20 give 35.
    EXPECT_DOUBLE_EQ(pdf->currentX(), 107);
    EXPECT_DOUBLE_EQ(pdf->currentY(), 35);
}

TEST_F(PdfCellsTest, BordersOverThreeLines)
{
    struct Case {
        std::int32_t border;
        int sides;   // number of sides drawn over the whole cell
    };
    pdf->PDFSetFont(0, 10, 0);
    // The text breaks into three lines, as 24 points hold one group of four letters. Border 1
    // draws left and right three times plus top and bottom, 8 in all; 45 draws 6; 42 draws three
    // left sides and one top, 4.
    for (const Case& c : {Case{1, 8}, Case{45, 6}, Case{42, 4}, Case{3, 1}, Case{0, 0}}) {
        pdf->PDFSetBorder(c.border);
        const qsizetype at = mark();
        pdf->PDFCell(u"AAAA AAAA AAAA"_s, 10, 20, 30, 5);
        EXPECT_EQ(pdf->pageContent().mid(at).count(u" l S"_s), c.sides) << c.border;
        // The line width is written once for each line of text, even when no side is drawn.
        EXPECT_EQ(linesSince(at).count(u"0.57 w"_s), 3) << c.border;
    }
}

TEST_F(PdfCellsTest, FullJustificationSpacesTheBlanksAndEndsWithZero)
{
    pdf->PDFSetFont(0, 10, 0);
    pdf->PDFSetAlignement(3);
    // Full justification is stored but reported as \"Left\", so the getter cannot be used to save
    // and restore this setting.
    EXPECT_EQ(pdf->PDFGetAlignement(), u"Left"_s);
    pdf->PDFCell(u"A A A A"_s, 10, 20, 100, 5);
    const QStringList lines = linesSince();
    // (100 - 4 margins - 28.34) / 3 blanks.
    EXPECT_TRUE(lines.contains(u"19.887 Tw"_s));
    // Word spacing stays in force in a PDF until it is changed, so without this reset later texts
    // would be stretched as well.
    EXPECT_EQ(lines.at(lines.size() - 2), u"0 Tw"_s);
    EXPECT_DOUBLE_EQ(pdf->wordSpacing(), 0);
}

TEST_F(PdfCellsTest, AlignmentsAndBorderSettings)
{
    struct Alignment {
        std::int32_t value;
        const char* stored;
        const char* reported;
    };
    for (const Alignment& a : {Alignment{0, "C", "Center"}, Alignment{1, "L", "Left"}, Alignment{2, "R", "Right"},
                               Alignment{3, "FJ", "Left"}}) {
        pdf->PDFSetAlignement(a.value);
        EXPECT_EQ(pdf->alignment(), QString::fromLatin1(a.stored));
        EXPECT_EQ(pdf->PDFGetAlignement(), QString::fromLatin1(a.reported));
    }
    // The message must be announced before the call that shows it. The invalid value 7 then leaves
    // left alignment in place.
    prompts()
        .expectMsgBox(u"Invalid alignment set. : 7.\r\nUsing left alignment."_s)
        .withTitle(u"Alignment - clsPDF 1.0"_s);
    pdf->PDFSetAlignement(7);
    EXPECT_EQ(pdf->alignment(), u"L"_s);

    struct Border {
        std::int32_t value;
        const char* stored;
    };
    // Each digit names one side, and their order does not matter: 2345 and 5432 both store LRTB. A
    // digit that names no side leaves an empty text, which is not the same as the \"0\" for no
    // border.
    for (const Border& b : {Border{0, "0"}, Border{1, "1"}, Border{2, "T"}, Border{3, "B"}, Border{4, "L"},
                            Border{5, "R"}, Border{45, "LR"}, Border{2345, "LRTB"}, Border{5432, "LRTB"},
                            Border{6, ""}}) {
        pdf->PDFSetBorder(b.value);
        EXPECT_EQ(pdf->border(), QString::fromLatin1(b.stored)) << b.value;
    }
}

TEST_F(PdfCellsTest, RightAndCentredOffsetsAndTheUnderlinedCell)
{
    pdf->PDFSetFont(0, 10, 3);
    pdf->PDFSetAlignement(2);
    pdf->PDFCell(u"AA"_s, 10, 20, 100, 5);
    const QStringList lines = linesSince();
    // Right: 100 - 3 - 10 = 87 from the line's x, which is a margin left of the cell's.
    EXPECT_TRUE(lines.contains(u"94.00 816.39 Td"_s));
    const qsizetype q = lines.indexOf(u"q 0 g "_s);
    ASSERT_GE(q, 0);
    // The underline is a thin filled rectangle that starts at the text's x, 3 points below its
    // baseline of 816.39.
    EXPECT_EQ(lines.at(q + 1), u"94.00 813.39 7.00 -0.02 re f"_s);
    // Like the border, underlining is used up by the cell, so the centred cell below is drawn
    // without it.
    EXPECT_FALSE(pdf->underlineOn());

    pdf->PDFSetAlignement(0);
    const qsizetype at = mark();
    pdf->PDFCell(u"AA"_s, 10, 20, 100, 5);
    // Centred: (100 - 10) / 2 = 45 from the line's x of 7 gives 52.
    EXPECT_TRUE(linesSince(at).contains(u"52.00 816.39 Td"_s));
}

} // namespace
} // namespace qb::test
