/*
 * Assembles the request buffers of extended reads, numbers low byte first. Pieces land in the
 * order of the calls, so the caller keeps to the layout: two bytes for the size, the header, any
 * filter terms, the extractor. The size is written next, and MakeSize then adds the reply's room.
 */
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "ledgerlink/pastel/records/AnsiText.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::lib {

// Rounds down so that the last record fits whole: length 100 gives 63998 / 106 = 603. The length
// must be positive; even 1 gives 9142, which fits 16 bits.
std::int16_t RecordsPerRequest(std::int16_t recordLength)
{
    return static_cast<std::int16_t>(ReplyRoom / (recordLength + RecordHead));
}

ByteArray WholeRecordRequest(const QString& signature, std::int16_t recordLength)
{
    const std::int16_t records = RecordsPerRequest(recordLength);
    clsByteArrayBuilder b;
    // Holds the place of the size, which is filled in below.
    b.AddInteger(0);
    b.AddString(signature, false);
    b.AddInteger(0); // rejects
    b.AddInteger(0); // terms
    b.AddExtractor(records, {{recordLength, 0}});
    // Must come before MakeSize, so that only the request is counted: 16 bytes with a
    // two-character signature. With the reply's room, 63920 bytes at record length 100, the count
    // would overflow.
    b.SetLeadingBytesToIndicateSize();
    b.MakeSize((recordLength + RecordHead) * records + 2);
    return b.Product();
}

void clsByteArrayBuilder::AddByte(std::uint8_t value)
{
    m_buffer.push_back(value);
}

void clsByteArrayBuilder::AddInteger(std::int16_t value)
{
    const auto u = static_cast<std::uint16_t>(value);
    m_buffer.push_back(static_cast<std::uint8_t>(u & 0xFF));
    m_buffer.push_back(static_cast<std::uint8_t>(u >> 8));
}

void clsByteArrayBuilder::AddLong(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_buffer.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

// Adds 7 bytes; the comparison value that follows must be as wide as `width` says.
void clsByteArrayBuilder::AddFilterTerm(std::uint8_t type, std::int16_t width, std::int16_t offset,
                                        std::uint8_t comparison, std::uint8_t connector)
{
    AddByte(type);
    AddInteger(width);
    AddInteger(offset);
    AddByte(comparison);
    AddByte(connector);
}

void clsByteArrayBuilder::AddExtractor(std::int16_t records,
                                       std::initializer_list<std::pair<std::int16_t, std::int16_t>> fields)
{
    AddInteger(records);
    AddInteger(static_cast<std::int16_t>(fields.size()));
    for (const auto& [width, offset] : fields) {
        AddInteger(width);
        AddInteger(offset);
    }
}

void clsByteArrayBuilder::AddString(const QString& text, bool /*reverse*/)
{
    // Bytes are gathered apart first, so a character that throws leaves the buffer unchanged.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const std::optional<std::uint8_t> b = AnsiText::toByte(c);
        if (!b)
            throw Error::overflow(u"clsByteArrayBuilder"_s);
        bytes.push_back(*b);
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

// A smaller size cuts bytes off the end, and zero or a negative one empties the buffer.
void clsByteArrayBuilder::MakeSize(std::int32_t size)
{
    m_buffer.resize(size > 0 ? static_cast<std::size_t>(size) : 0, 0);
}

std::int16_t clsByteArrayBuilder::count16() const
{
    if (m_buffer.size() > 32767)
        throw Error::overflow(u"clsByteArrayBuilder"_s);
    return static_cast<std::int16_t>(m_buffer.size());
}

// Overwrites bytes 0 and 1, so the caller must have put two bytes there first; a shorter buffer
// throws.
void clsByteArrayBuilder::SetLeadingBytesToIndicateSize()
{
    const auto count = static_cast<std::uint16_t>(count16());
    if (m_buffer.size() < 2)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsByteArrayBuilder"_s);
    m_buffer[0] = static_cast<std::uint8_t>(count & 0xFF);
    m_buffer[1] = static_cast<std::uint8_t>(count >> 8);
}

ByteArray clsByteArrayBuilder::Product() const
{
    return ByteArray(0, m_buffer);
}

std::int16_t clsByteArrayBuilder::ProductElementCount() const
{
    return count16();
}

} // namespace qb::ledgerlink::lib
