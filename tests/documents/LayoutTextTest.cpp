/*
 * Checks how DrawTextElement breaks a text into lines, cuts them at the limits and places them,
 * and how TrimSingleTrailingSpace treats the end of a string. Each drawing case gets a fake
 * printer and a fake surface with different character widths, so a mix-up of the two can show in
 * the x positions. The surface records what is drawn, and that record must equal the expected list
 * in order.
 */
#include "documents/LayoutText.h"

#include "FakeLayoutTarget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::DrawnText;
using test::FakeLayoutTarget;

// Two spaces at the end stay, so this is not a general right trim. A text of one space becomes
// empty.
TEST(LayoutTextTest, TrimSingleTrailingSpaceDropsOnlyALoneSpace)
{
    EXPECT_EQ(TrimSingleTrailingSpace(u"a "_s), u"a"_s);
    EXPECT_EQ(TrimSingleTrailingSpace(u"a  "_s), u"a  "_s);
    EXPECT_EQ(TrimSingleTrailingSpace(u" "_s), QString());
    EXPECT_EQ(TrimSingleTrailingSpace(u"a"_s), u"a"_s);
}

// The cases fill these fields by position, so a field added in the middle shifts the values after
// it.
struct TextCase {
    const char* name;
    QString text;
    std::int16_t top = 1000;
    std::int16_t width = 1000;
    std::int16_t height = 2000;
    std::int16_t right = 32000;
    std::int16_t bottom = 32000;
    std::int32_t align = 0;
    QList<DrawnText> expected;
};

// Elements at left 500; the printer's characters are 100 twips wide, the surface's 80, lines
// 240 high, the printable height 3000.
TEST(LayoutTextTest, LinesAreBrokenCutAndPlaced)
{
    // Width 1000 holds ten printer characters, so "ab cd efgh" just fits and "ij" moves down 240.
    // In the height cases the third line starts 480 below the top and its middle lies at 600,
    // which passes height 600 but not 599. At the printable height a half is not enough: the
    // second line would run from 2840 to 3080, past 3000. Right-aligned "abc" starts at 500 + 1000
    // - 3 * 80 = 1260.
    const QList<TextCase> cases = {
        {"empty text", QString(), 1000, 1000, 2000, 32000, 32000, 0, {}},
        {"top at the printable height", u"abc"_s, 3000, 1000, 2000, 32000, 32000, 0, {}},
        {"words fill the width", u"ab cd efgh ij"_s, 1000, 1000, 2000, 32000, 32000, 0,
         {{500, 1000, u"ab cd efgh"_s}, {500, 1240, u"ij"_s}}},
        {"a bar breaks the line", u"one|two three"_s, 1000, 2000, 2000, 32000, 32000, 0,
         {{500, 1000, u"one"_s}, {500, 1240, u"two three"_s}}},
        {"CR LF breaks the line", u"one two\r\nthree"_s, 1000, 2000, 2000, 32000, 32000, 0,
         {{500, 1000, u"one two"_s}, {500, 1240, u"three"_s}}},
        {"a bar inside a later word", u"aa bb|cc"_s, 1000, 2000, 2000, 32000, 32000, 0,
         {{500, 1000, u"aa bb"_s}, {500, 1240, u"cc"_s}}},
        {"a first word wider than the element stays whole", u"abcdefghijklmn op"_s, 1000, 500, 2000, 32000, 32000, 0,
         {{500, 1000, u"abcdefghijklmn"_s}, {500, 1240, u"op"_s}}},
        {"the right limit cuts characters", u"abcdef"_s, 1000, 1000, 2000, 800, 32000, 0, {{500, 1000, u"abc"_s}}},
        {"a line whose upper half fits is printed", u"a|b|c"_s, 1000, 1000, 600, 32000, 32000, 0,
         {{500, 1000, u"a"_s}, {500, 1240, u"b"_s}, {500, 1480, u"c"_s}}},
        {"a line past the element's half is not", u"a|b|c"_s, 1000, 1000, 599, 32000, 32000, 0,
         {{500, 1000, u"a"_s}, {500, 1240, u"b"_s}}},
        {"the bottom limit", u"a|b|c"_s, 1000, 1000, 2000, 32000, 1480, 0, {{500, 1000, u"a"_s}, {500, 1240, u"b"_s}}},
        {"the printable height", u"a|b|c"_s, 2600, 1000, 2000, 32000, 32000, 0, {{500, 2600, u"a"_s}}},
        // Breaking measures with the printer's wider characters, placing with the surface's.
        {"right alignment", u"abc|de"_s, 1000, 1000, 2000, 32000, 32000, 1,
         {{1260, 1000, u"abc"_s}, {1340, 1240, u"de"_s}}},
        {"another alignment keeps the x before", u"abc|de"_s, 1000, 1000, 2000, 32000, 32000, 2,
         {{0, 1000, u"abc"_s}, {0, 1240, u"de"_s}}},
        {"two spaces keep an empty word", u"ab  cd"_s, 1000, 2000, 2000, 32000, 32000, 0, {{500, 1000, u"ab  cd"_s}}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLayoutTarget printer(100, 240, 3000);
        FakeLayoutTarget surface(80, 240, 3000);
        LayoutElement e;
        e.Left = 500;
        e.Top = c.top;
        e.Width = c.width;
        e.Height = c.height;
        e.Font.Name = u"Courier"_s;
        e.Font.Bold = true;
        DrawTextElement(c.text, e, {printer, surface}, surface, c.right, c.bottom, c.align);
        EXPECT_EQ(surface.drawn, c.expected);
        EXPECT_TRUE(printer.drawn.isEmpty());
        // Where nothing is drawn, the case makes no demand on the fonts.
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(printer.font.Name, u"Courier"_s);
            EXPECT_TRUE(surface.font.Bold);
        }
    }
}

} // namespace
} // namespace qb
