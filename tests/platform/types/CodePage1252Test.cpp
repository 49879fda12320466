// The Windows ANSI code page: every byte reads back as itself, and one rule for the bytes the
// code page leaves unassigned.

#include "platform/types/CodePage1252.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(CodePage1252, EveryByteReadsBackAsItselfAndOtherCharactersBecomeAQuestionMark)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toCodePage1252(fromCodePage1252(all)), all);

    const struct {
        char16_t character;
        int byte;
    } cases[] = {
        {u'A', 0x41}, {0x20AC, 0x80}, {0x0081, 0x81}, {0x008D, 0x8D}, {0x008F, 0x8F}, {0x0090, 0x90},
        {0x009D, 0x9D}, {0x0178, 0x9F}, {0x00E9, 0xE9}, {0x0080, '?'}, {0x4E2D, '?'}, {0x2603, '?'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character));
        EXPECT_EQ(toCodePage1252(QString(QChar(c.character))), QByteArray(1, static_cast<char>(c.byte)));
        if (c.byte != '?') {
            EXPECT_EQ(fromCodePage1252(QByteArray(1, static_cast<char>(c.byte))), QString(QChar(c.character)));
        }
    }
}
