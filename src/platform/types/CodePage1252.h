#pragma once
// Text as the Windows ANSI code page (1252) holds it: one byte a character.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

namespace codepage1252 {
// Bytes 0x80 to 0x9F. Code page 1252 differs from Latin-1 only there; the five bytes it leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for their Latin-1 control characters both
// ways, as Windows converts them, so that every byte reads back as itself.
inline constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of one byte.
inline QChar charOf(std::uint8_t b) { return b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b)); }
// The byte of a character, or nothing when the code page has no byte for it.
std::optional<std::uint8_t> byteOf(QChar c);
} // namespace codepage1252

// The bytes of a text; a character the code page has no byte for becomes '?'.
QByteArray toCodePage1252(const QString& text);
// The text of single-byte characters.
QString fromCodePage1252(const QByteArray& bytes);

} // namespace qb
