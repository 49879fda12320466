#include "platform/ui/SymbolGlyphs.h"

#include <gtest/gtest.h>

using namespace qb;
using namespace Qt::StringLiterals;

TEST(SymbolGlyphs, SymbolFontsDrawTheirPictures)
{
    struct Case {
        QString font;
        QChar code;
        QString shown;
    };
    const Case cases[] = {
        {u"Marlett"_s, u'3', u"\u25C0"_s},   {u"marlett"_s, u'4', u"\u25B6"_s},
        {u"Marlett"_s, u'a', u"\u2713"_s},   {u"Webdings"_s, QChar(0xE5), u"\U0001F378"_s},
        {u"Webdings"_s, u'a', u"\u2713"_s},   {u"Wingdings"_s, QChar(0xE7), u"\u2190"_s},
        {u"Wingdings 3"_s, u'<', u"\u21E6"_s}, {u"Wingdings"_s, u'<', u"<"_s},   // the two fonts differ
        {u"Marlett"_s, u'z', u"z"_s},        // not in the table: itself
        {u"Arial"_s, u'3', u"3"_s},          // an ordinary font: itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbolGlyph(c.font, c.code), c.shown) << c.font.toStdString() << " " << static_cast<int>(c.code.unicode());
    EXPECT_EQ(symbolText(u"Marlett"_s, u"34"_s), u"\u25C0\u25B6"_s);
    EXPECT_EQ(symbolText(u"MS Sans Serif"_s, u"34"_s), u"34"_s);
}
