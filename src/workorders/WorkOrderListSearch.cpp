/*
 * Picks the list row nearest to a typed text and decides how a header click sorts, using only
 * strings and numbers. The typed text goes through SearchKey before WorkOrderSearchRow compares
 * it, so spaces around it play no part. The sort direction is kept nowhere but in the picture
 * texts: Click reads the old picture, then replaces it, so its result depends on the clicks before
 * it.
 */
#include "workorders/WorkOrderListSearch.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

QString SearchKey(const QString& searchText)
{
    // Only spaces are trimmed, as the text box's own trim does.
    qsizetype start = 0;
    qsizetype end = searchText.size();
    while (start < end && searchText.at(start) == u' ')
        ++start;
    while (end > start && searchText.at(end - 1) == u' ')
        --end;
    return searchText.mid(start, end - start).toUpper();
}

int WorkOrderSearchRow(const QStringList& columnTexts, const QString& searchText)
{
    const QString key = SearchKey(searchText);
    if (key.isEmpty())
        return -1;
    int best = -1;
    qsizetype bestCount = 0;
    for (int row = 0; row < columnTexts.size(); ++row) {
        const QString text = columnTexts.at(row).toUpper();
        if (text.isEmpty() || text.at(0) != key.at(0))
            continue;
        qsizetype count = 0;
        while (count < key.size() && count < text.size() && text.at(count) == key.at(count))
            ++count;
        // Strictly greater keeps the earlier row on a tie: for "abc" against "ABX" and "ABY" both
        // count 2, and row 0 stays.
        if (count > bestCount) {
            best = row;
            bestCount = count;
        }
    }
    return best;
}

ColumnHeaderSort::ColumnHeaderSort(int columns, std::vector<int> numberColumns)
    : m_pictures(static_cast<std::size_t>(std::max(columns, 0))), m_numberColumns(std::move(numberColumns))
{
}

ColumnSort ColumnHeaderSort::Click(int column)
{
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (static_cast<int>(i) + 1 != column)
            m_pictures[i].clear();
    ColumnSort sort;
    sort.column = static_cast<std::int16_t>(column);
    sort.searchColumn = static_cast<std::int16_t>(column - 1);
    const bool number = std::find(m_numberColumns.begin(), m_numberColumns.end(), column) != m_numberColumns.end();
    sort.kind = number ? 1 : 0;
    // A column outside the headers has already cleared every picture above; it returns with
    // direction 0 and leaves no picture set.
    if (column < 1 || column > static_cast<int>(m_pictures.size()))
        return sort;
    QString& picture = m_pictures[static_cast<std::size_t>(column - 1)];
    // The picture shown before the click decides: empty or "Up" gives "Down" and direction 0,
    // "Down" gives "Up" and direction 1.
    const bool descending = picture == u"Down"_s;
    picture = descending ? u"Up"_s : u"Down"_s;
    sort.direction = descending ? 1 : 0;
    return sort;
}

QString ColumnHeaderSort::Picture(int column) const
{
    if (column < 1 || column > static_cast<int>(m_pictures.size()))
        return {};
    return m_pictures[static_cast<std::size_t>(column - 1)];
}

} // namespace qb
