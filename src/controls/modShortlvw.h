#pragma once
// Sorting a report-style list on one column when the user clicks its header: text by the list's
// own sort; numbers by value and dates by date and time, every cell keeping its text.

#include <cstdint>

class QTreeWidget;

namespace qb {

namespace sortkind {
constexpr std::int32_t Text = 0;
constexpr std::int32_t Number = 1;
constexpr std::int32_t DateTime = 2;
} // namespace sortkind

// column: 1 is the row's own text, k the sub-item k - 1. direction: 0 ascending, 1 descending,
// any other value keeps the list's current direction. True when sorted (or the kind is none of
// the three); a failure is shown to the user ("ERROR IN SORT ROUTINE:") and gives false.
bool SortListViewColumn(QTreeWidget& list, std::int16_t column, std::int32_t direction, std::int32_t kind);

} // namespace qb
