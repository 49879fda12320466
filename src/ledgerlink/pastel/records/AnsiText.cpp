#include "ledgerlink/pastel/records/AnsiText.h"

namespace qb::ledgerlink::lib::AnsiText {

namespace {

// Bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

std::optional<std::uint8_t> toByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<std::uint8_t>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::vector<std::uint8_t> toBytes(const QString& text)
{
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        out.push_back(toByte(c).value_or(static_cast<std::uint8_t>('?')));
    return out;
}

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
        const std::uint8_t b = bytes[i];
        to[i] = b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0 ? QChar(kHigh[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return out;
}

} // namespace qb::ledgerlink::lib::AnsiText
