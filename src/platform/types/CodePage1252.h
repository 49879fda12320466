#pragma once
// Text as the Windows ANSI code page (1252) holds it: one byte a character.

#include <QByteArray>
#include <QString>

namespace qb {

// The bytes of a text; a character the code page has no byte for becomes '?'.
QByteArray toCodePage1252(const QString& text);
// The text of single-byte characters.
QString fromCodePage1252(const QByteArray& bytes);

} // namespace qb
