#pragma once
// The ordered list behind the customer's row collections: members addressed by position from 1,
// shared with the callers that hold them, walked in order by range-for; and the indexed lines
// (address lines, references) of the customer's records.

#include "platform/types/Error.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

inline Error subscriptOutOfRange() { return Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range")); }

// Line index of a fixed set of lines, from 0; any other index is the subscript-out-of-range error.
template <class T, std::size_t N>
T& lineAt(std::array<T, N>& lines, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        throw subscriptOutOfRange();
    return lines[static_cast<std::size_t>(index)];
}

template <class T, std::size_t N>
const T& lineAt(const std::array<T, N>& lines, int index)
{
    return lineAt(const_cast<std::array<T, N>&>(lines), index);
}

template <class Record>
class RecordList {
public:
    using Ptr = std::shared_ptr<Record>;

    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    // Out of 1 to Count: the subscript-out-of-range error.
    const Ptr& Item(int position) const { return m_items.at(index(position)); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    void append(Ptr record) { m_items.push_back(std::move(record)); }
    void removeAt(int position) { m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index(position))); }
    void replaceAt(int position, Ptr record) { m_items[index(position)] = std::move(record); }
    void clearAll() { m_items.clear(); }

private:
    std::size_t index(int position) const
    {
        if (position < 1 || position > static_cast<int>(m_items.size()))
            throw subscriptOutOfRange();
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<Ptr> m_items;
};

} // namespace qb
