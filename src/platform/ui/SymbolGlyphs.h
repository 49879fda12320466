#pragma once
// The symbol fonts of the designs ("Marlett", "Webdings", "Wingdings") draw pictures for ordinary character
// codes. Here they are drawn as the Unicode characters of the same pictures, from one table.

#include <QChar>
#include <QString>

namespace qb {

// True for a font that draws pictures instead of letters.
bool isSymbolFont(const QString& fontName);
// The Unicode character that the symbol font draws for the code; the code itself for a font or a
// code the table does not hold.
QString symbolGlyph(const QString& fontName, QChar code);
// A caption in that font as it is to be shown: every character through the table.
QString symbolText(const QString& fontName, const QString& text);

} // namespace qb
