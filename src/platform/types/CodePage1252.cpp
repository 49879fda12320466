#include "platform/types/CodePage1252.h"

namespace qb {

std::optional<std::uint8_t> codepage1252::byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<std::uint8_t>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

QByteArray toCodePage1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes += static_cast<char>(codepage1252::byteOf(c).value_or('?'));
    return bytes;
}

QString fromCodePage1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* to = text.data();
    for (const char ch : bytes)
        *to++ = codepage1252::charOf(static_cast<std::uint8_t>(ch));
    return text;
}

} // namespace qb
