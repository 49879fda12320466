#pragma once
// The work-order list's incremental search and its column-header sort, without widgets: the
// search takes the texts of the searched column in the rows' current order and answers the row
// to select; the header rule remembers each column's direction picture and answers how a click
// sorts.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

// The row (0 for the first) whose text in the searched column starts with the most characters of
// the search text, compared in capitals; a row is only considered when its first character is the
// text's first. On equal counts the earlier row wins. -1 when the trimmed text is empty or no row
// is considered.
int WorkOrderSearchRow(const QStringList& columnTexts, const QString& searchText);

// The search text as the search compares it: spaces trimmed, in capitals.
QString SearchKey(const QString& searchText);

// How a click on a column header sorts the list.
struct ColumnSort {
    std::int16_t column = 1;       // 1 for the first column
    std::int32_t direction = 0;    // 0 ascending, 1 descending
    std::int32_t kind = 0;         // 0 text, 1 number
    std::int16_t searchColumn = 0; // the column the search box searches from now on, 0 for the first
};

// The "Up" and "Down" pictures of the headers: the first click on a column sorts ascending and
// shows "Down", further clicks alternate; a click on another column clears every other picture.
class ColumnHeaderSort {
public:
    // numberColumns: the columns (from 1) that sort by value; every other sorts as text.
    ColumnHeaderSort(int columns, std::vector<int> numberColumns);

    ColumnSort Click(int column);
    // "Up", "Down" or empty for the column (from 1).
    QString Picture(int column) const;

private:
    std::vector<QString> m_pictures;
    std::vector<int> m_numberColumns;
};

} // namespace qb
