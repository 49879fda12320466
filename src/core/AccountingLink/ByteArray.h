#pragma once
// A byte array with its own lower bound, as the accounting link's record buffers are handed
// about: the record classes index their records from 1, the extended reads build theirs from 0.

#include <cstdint>
#include <vector>

namespace qb::ledgerlink {

struct ByteArray {
    std::int32_t lower = 0;
    std::vector<std::uint8_t> bytes;

    ByteArray() = default;
    ByteArray(std::int32_t lowerBound, std::vector<std::uint8_t> values) : lower(lowerBound), bytes(std::move(values)) {}
    // `count` zero bytes from `lowerBound`.
    static ByteArray zeros(std::int32_t lowerBound, std::size_t count)
    {
        return ByteArray(lowerBound, std::vector<std::uint8_t>(count, 0));
    }

    bool empty() const { return bytes.empty(); }
    std::int32_t upper() const { return lower + static_cast<std::int32_t>(bytes.size()) - 1; }
    bool holds(std::int32_t index) const { return index >= lower && index <= upper(); }
    // The address of the element `index`; the caller checks it with holds().
    std::uint8_t* at(std::int32_t index) { return bytes.data() + (index - lower); }
    const std::uint8_t* at(std::int32_t index) const { return bytes.data() + (index - lower); }
    bool operator==(const ByteArray&) const = default;
};

} // namespace qb::ledgerlink
