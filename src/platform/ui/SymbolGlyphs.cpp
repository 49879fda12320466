/*
 * Translates captions written for picture fonts by looking up each character, together with its
 * font name, in a fixed table. symbolText leaves the text of other fonts untouched and sends the
 * rest through symbolGlyph one character at a time, so Marlett "3a" becomes a left triangle and a
 * check mark.
 */
#include "platform/ui/SymbolGlyphs.h"

#include <array>

namespace qb {

namespace {

struct Glyph {
    const char16_t* font;
    char16_t code;
    const char16_t* unicode;
};

// A font named here must also be in isSymbolFont, or symbolText returns its captions unchanged.
// The replacement is a string because the cocktail glass lies above U+FFFF and takes two UTF-16
// units.
constexpr std::array<Glyph, 15> Table{{
    {u"Marlett", u'3', u"\u25C0"},       // left-pointing triangle
    {u"Marlett", u'4', u"\u25B6"},       // right-pointing triangle
    {u"Marlett", u'5', u"\u25B2"},       // up-pointing triangle
    {u"Marlett", u'6', u"\u25BC"},       // down-pointing triangle
    {u"Marlett", u'a', u"\u2713"},       // check mark
    {u"Marlett", u'r', u"\u2715"},       // close cross
    {u"Marlett", u'0', u"\u2012"},       // minimise bar
    {u"Marlett", u'1', u"\u25A1"},       // maximise box
    {u"Webdings", u'a', u"\u2713"},      // tick
    {u"Webdings", u'\u00E5', u"\U0001F378"}, // cocktail glass
    {u"Wingdings", u'\u00E7', u"\u2190"},     // left-pointing arrow
    {u"Marlett", u't', u"\u25B4"},       // small up-pointing triangle
    {u"Webdings", u'3', u"\u25C0"},      // left-pointing triangle
    {u"Webdings", u'4', u"\u25B6"},      // right-pointing triangle
    {u"Wingdings 3", u'<', u"\u21E6"},   // left-pointing block arrow
}};

} // namespace

bool isSymbolFont(const QString& fontName)
{
    return fontName.compare(u"Marlett", Qt::CaseInsensitive) == 0 ||
           fontName.compare(u"Webdings", Qt::CaseInsensitive) == 0 ||
           fontName.compare(u"Wingdings", Qt::CaseInsensitive) == 0 ||
           fontName.compare(u"Wingdings 3", Qt::CaseInsensitive) == 0;
}

QString symbolGlyph(const QString& fontName, QChar code)
{
    // Font and code must both fit: "a" is a tick in Webdings but stays "a" in Wingdings, which has
    // no row for it.
    for (const Glyph& g : Table)
        if (code.unicode() == g.code && fontName.compare(QStringView(g.font), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(g.unicode);
    return QString(code);
}

QString symbolText(const QString& fontName, const QString& text)
{
    if (!isSymbolFont(fontName))
        return text;
    QString shown;
    for (QChar c : text)
        shown += symbolGlyph(fontName, c);
    return shown;
}

} // namespace qb
