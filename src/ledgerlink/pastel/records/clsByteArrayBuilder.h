#pragma once
// A byte buffer assembled piece by piece: the data buffer of the record manager's extended reads
// (header, filter terms, extractor, then room for the answer).

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qb::ledgerlink::lib {

// The room an extended read's reply has, and the head before each record in it.
inline constexpr std::int32_t ReplyRoom = 63998;
inline constexpr std::int32_t RecordHead = 6;

class clsByteArrayBuilder {
public:
    void AddByte(std::uint8_t value);
    // Low byte first, two's complement.
    void AddInteger(std::int16_t value);
    void AddLong(std::int32_t value);
    // One code-page-1252 byte per character in the text's order, whatever the flag; a character
    // without a byte raises the overflow error.
    void AddString(const QString& text, bool reverse);
    // The head of an extended read's filter term (field type, width, offset, comparison, connector);
    // the value to compare with follows it.
    void AddFilterTerm(std::uint8_t type, std::int16_t width, std::int16_t offset, std::uint8_t comparison,
                       std::uint8_t connector);
    // The extractor: how many records, then each field to return as width and offset.
    void AddExtractor(std::int16_t records, std::initializer_list<std::pair<std::int16_t, std::int16_t>> fields);
    // Resizes to `size` bytes, keeping the first ones; new bytes are 0.
    void MakeSize(std::int32_t size);
    // The count as a 16-bit integer over bytes 0 and 1; overflow above 32767.
    void SetLeadingBytesToIndicateSize();
    // A copy of the buffer, indexed from 0.
    ByteArray Product() const;
    // Overflow above 32767.
    std::int16_t ProductElementCount() const;

private:
    std::int16_t count16() const;
    std::vector<std::uint8_t> m_buffer;
};

// How many records of this length one extended read's reply holds.
std::int16_t RecordsPerRequest(std::int16_t recordLength);
// The extended read of whole records from the position, no filter, as many as the reply holds.
ByteArray WholeRecordRequest(const QString& signature, std::int16_t recordLength);

} // namespace qb::ledgerlink::lib
