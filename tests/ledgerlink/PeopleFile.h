#pragma once
// A small data file for the record-manager tests: 32-byte records with a unique code key, a name
// key with duplicates and a key of two segments (a signed group number, then the code).

#include "ledgerlink/support/CompanyFolder.h"

#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace qb::ledgerlink::test {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t PeopleLength = 32;

inline std::vector<KeyDefinition> PeopleKeys()
{
    return {{{1, 6, Modifiable, StringType}},
            {{7, 10, Duplicates | Modifiable, StringType}},
            {{17, 2, Modifiable, IntegerType}, {1, 6, Modifiable, StringType}}};
}

// Code (6), name (10), group (16-bit), number (32-bit), zeros.
inline Bytes Person(const char* code, const char* name, std::int16_t group, std::int32_t number = 0)
{
    Bytes r(PeopleLength, 0);
    std::memset(r.data(), ' ', 16);
    std::memcpy(r.data(), code, std::min<std::size_t>(6, std::strlen(code)));
    std::memcpy(r.data() + 6, name, std::min<std::size_t>(10, std::strlen(name)));
    const auto g = static_cast<std::uint16_t>(group);
    r[16] = static_cast<std::uint8_t>(g & 0xFF);
    r[17] = static_cast<std::uint8_t>(g >> 8);
    const auto n = static_cast<std::uint32_t>(number);
    for (int i = 0; i < 4; ++i)
        r[18 + i] = static_cast<std::uint8_t>((n >> (8 * i)) & 0xFF);
    return r;
}

inline QString CodeOf(const std::uint8_t* record)
{
    return lib::AnsiText::fromBytes(record, 6).trimmed();
}

// One open of a data file through the bare call.
class RawFile {
public:
    std::int16_t open(const QString& path, std::int8_t mode = 0)
    {
        Bytes name = lib::AnsiText::zeroEnded(path, 256);
        std::uint8_t owner[8] = {};
        std::uint32_t length = 0;
        return lib::BTRCALL(lib::btr::Open, pos, owner, &length, name.data(), 0, mode);
    }
    std::int16_t close() { return bare(lib::btr::Close); }
    std::int16_t bare(std::int16_t op, std::int8_t keyNumber = 0)
    {
        std::uint32_t length = 0;
        std::uint8_t key[256] = {};
        return lib::BTRCALL(op, pos, nullptr, &length, key, 0, keyNumber);
    }
    // A read or write with a record buffer and a key (padded to the key buffer's 256 bytes).
    std::int16_t call(std::int16_t op, std::int8_t keyNumber, const Bytes& keyValue = {})
    {
        Bytes key = keyValue;
        key.resize(256, 0);
        record.resize(PeopleLength, 0);
        std::uint32_t length = static_cast<std::uint32_t>(record.size());
        const std::int16_t status = lib::BTRCALL(op, pos, record.data(), &length, key.data(), 0, keyNumber);
        returnedKey = key;
        return status;
    }
    std::int16_t insert(const Bytes& r)
    {
        record = r;
        return call(lib::btr::Insert, 0);
    }
    QString code() const { return CodeOf(record.data()); }

    std::uint8_t pos[128] = {};
    Bytes record;
    Bytes returnedKey;
};

// The records of a data file; -1 when it does not open.
inline int CountRecords(const QString& path)
{
    RawFile f;
    if (f.open(path) != lib::btr::Success)
        return -1;
    int n = 0;
    for (std::int16_t s = f.call(lib::btr::StepFirst, 0); s == lib::btr::Success; s = f.call(lib::btr::StepNext, 0))
        ++n;
    f.close();
    return n;
}

inline Bytes Text(const char* text, std::size_t width)
{
    Bytes b(width, ' ');
    std::memcpy(b.data(), text, std::min(width, std::strlen(text)));
    return b;
}

} // namespace qb::ledgerlink::test
