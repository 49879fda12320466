/*
 * Each setter returns the object, so a record is built in one chained expression. The length is
 * fixed at construction, and bytes that no setter touches keep the fill value.
 */
#pragma once
// The bytes of one record, written field by field at their offsets, little-endian.

#include <cstdint>
#include <cstring>
#include <vector>

namespace qb::ledgerlink::test {

class RecordBytes {
public:
    explicit RecordBytes(std::size_t length, std::uint8_t fill = 0) : m_bytes(length, fill) {}
    RecordBytes& byte(std::size_t at, std::uint8_t v)
    {
        m_bytes.at(at) = v;
        return *this;
    }
    RecordBytes& int16(std::size_t at, std::int16_t v) { return little(at, static_cast<std::uint16_t>(v), 2); }
    RecordBytes& int32(std::size_t at, std::int32_t v) { return little(at, static_cast<std::uint32_t>(v), 4); }
    RecordBytes& text(std::size_t at, const char* v)
    {
        // The closing null is not copied, so the bytes after the text keep their fill.
        std::memcpy(&m_bytes.at(at), v, std::strlen(v));
        return *this;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    RecordBytes& little(std::size_t at, std::uint32_t v, std::size_t n)
    {
        // The lowest byte goes first: 276, or 0x0114, is stored as 14 01. An offset past the end
        // throws.
        for (std::size_t i = 0; i < n; ++i)
            m_bytes.at(at + i) = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
        return *this;
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace qb::ledgerlink::test
