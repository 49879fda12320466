#pragma once
// The indexed lines of the customer's records (address lines, references), counted from 0.

#include "platform/types/Error.h"

#include <array>
#include <cstddef>

namespace qb {

// The line at the index; any other index is the subscript-out-of-range error.
template <class T, std::size_t N>
T& lineAt(std::array<T, N>& lines, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return lines[static_cast<std::size_t>(index)];
}

template <class T, std::size_t N>
const T& lineAt(const std::array<T, N>& lines, int index)
{
    return lineAt(const_cast<std::array<T, N>&>(lines), index);
}

// A copy of the lines with the one at the index replaced, for records that store them whole.
template <class T, std::size_t N>
std::array<T, N> withLine(std::array<T, N> lines, int index, const T& value)
{
    lineAt(lines, index) = value;
    return lines;
}

} // namespace qb
