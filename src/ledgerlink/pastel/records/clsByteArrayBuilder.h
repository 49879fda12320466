#pragma once
// A byte buffer assembled piece by piece: the data buffer of the record manager's extended reads
// (header, filter terms, extractor, then room for the answer).

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

class clsByteArrayBuilder {
public:
    void AddByte(std::uint8_t value);
    // Low byte first, two's complement.
    void AddInteger(std::int16_t value);
    void AddLong(std::int32_t value);
    // One code-page-1252 byte per character in the text's order, whatever the flag; a character
    // without a byte raises the overflow error.
    void AddString(const QString& text, bool reverse);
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

} // namespace qb::ledgerlink::lib
