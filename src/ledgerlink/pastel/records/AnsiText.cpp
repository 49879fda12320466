/*
 * Converts between QString and code page 1252 one byte per QChar, so a text has as many bytes as
 * characters and field widths hold in both.
 */
#include "ledgerlink/pastel/records/AnsiText.h"

#include "platform/types/CodePage1252.h"

namespace qb::ledgerlink::lib::AnsiText {

std::optional<std::uint8_t> toByte(QChar c) { return codepage1252::byteOf(c); }

std::vector<std::uint8_t> toBytes(const QString& text)
{
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        out.push_back(toByte(c).value_or(static_cast<std::uint8_t>('?')));
    return out;
}

// "ABC" with atLeast 6 gives 41 42 43 00 00 00; with atLeast 2 it still gives four bytes, since
// nothing is cut.
std::vector<std::uint8_t> zeroEnded(const QString& text, std::size_t atLeast)
{
    std::vector<std::uint8_t> out = toBytes(text);
    out.push_back(0);
    if (out.size() < atLeast)
        out.resize(atLeast, 0);
    return out;
}

QString fromBytes(const std::uint8_t* bytes, std::size_t count)
{
    if (count == 0)
        return QString();
    // Written in place: records convert thousands of fields on a list load.
    QString out(static_cast<qsizetype>(count), Qt::Uninitialized);
    QChar* to = out.data();
    for (std::size_t i = 0; i < count; ++i) {
        to[i] = codepage1252::charOf(bytes[i]);
    }
    return out;
}

} // namespace qb::ledgerlink::lib::AnsiText
