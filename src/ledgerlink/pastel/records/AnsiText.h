#pragma once
// Texts as the record manager and the record bytes hold them: the Windows ANSI code page 1252,
// one byte a character.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb::ledgerlink::lib::AnsiText {

// The byte of a character, or nothing when code page 1252 has no byte for it.
std::optional<std::uint8_t> toByte(QChar c);
// The bytes of a text; a character without a byte becomes '?'.
std::vector<std::uint8_t> toBytes(const QString& text);
// The bytes of a text and a zero byte, padded with zeros to at least `atLeast` bytes: a key
// buffer that any key the record manager writes back fits.
std::vector<std::uint8_t> zeroEnded(const QString& text, std::size_t atLeast);
// The text of `count` bytes.
QString fromBytes(const std::uint8_t* bytes, std::size_t count);
inline QString fromBytes(const std::vector<std::uint8_t>& bytes) { return fromBytes(bytes.data(), bytes.size()); }

} // namespace qb::ledgerlink::lib::AnsiText
