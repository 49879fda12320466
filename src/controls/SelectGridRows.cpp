/*
 * Keeps a grid's cells as text, row by row, with its columns in natural order and a separate list
 * for the order they are shown in. Adding a column widens the rows already there, so each row has
 * one cell per column, which the unchecked indexing in sort and search relies on. Both work on the
 * column that sortColumn() gives, and a search expects rows already sorted in the same direction.
 */
#include "controls/SelectGridRows.h"

#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <limits>
#include <utility>

namespace qb {

namespace {

// 32767, so that the highest index, 32766, fits the 16-bit column numbers.
constexpr std::size_t MaxCount = std::numeric_limits<std::int16_t>::max();

[[noreturn]] void subscriptError()
{
    throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"), QStringLiteral("ctlSelectGrid"));
}

} // namespace

void SelectGridRows::addColumn(const SelectGridColumn& column)
{
    if (m_columns.size() >= MaxCount)
        throw Error::overflow(QStringLiteral("ctlSelectGrid"));
    m_columns.push_back(column);
    for (auto& row : m_rows)
        row.emplace_back();
    m_order.push_back(static_cast<std::int16_t>(m_columns.size() - 1));
}

void SelectGridRows::addRow()
{
    // A row without columns would have no cells, so the request is dropped without an error.
    if (m_columns.empty())
        return;
    if (m_rows.size() >= MaxCount)
        throw Error::overflow(QStringLiteral("ctlSelectGrid"));
    m_rows.emplace_back(m_columns.size());
}

const SelectGridColumn& SelectGridRows::column(std::int32_t natural) const
{
    if (natural < 0 || static_cast<std::size_t>(natural) >= m_columns.size())
        subscriptError();
    return m_columns[static_cast<std::size_t>(natural)];
}

const QString& SelectGridRows::text(std::int32_t row, std::int32_t col) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || col < 0
        || static_cast<std::size_t>(col) >= m_columns.size())
        subscriptError();
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void SelectGridRows::setText(std::int32_t row, std::int32_t col, const QString& value)
{
    (void)text(row, col);
    // The formatted text is what is stored, so sorting and searching see that and not the value
    // passed in.
    const QString& format = m_columns[static_cast<std::size_t>(col)].format;
    m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
        format.isEmpty() ? value : vbFormat(Variant(value), format);
}

// Starts again from natural order rather than from the present one: with four columns, 2 gives 2,
// 0, 1, 3 whatever stood before. The index is not checked here, so it must be that of an existing
// column.
void SelectGridRows::moveToFront(std::int16_t natural)
{
    m_order.clear();
    m_order.push_back(natural);
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (static_cast<std::int16_t>(c) != natural)
            m_order.push_back(static_cast<std::int16_t>(c));
}

QString SelectGridRows::searchValue(const QString& boxText) const
{
    const std::int16_t sortCol = sortColumn();
    // Typed text gets the column's format, as the cells did in setText, so that the two can match.
    if (sortCol >= 0 && !m_columns[static_cast<std::size_t>(sortCol)].format.isEmpty())
        return vbFormat(Variant(boxText), m_columns[static_cast<std::size_t>(sortCol)].format);
    return boxText.trimmed();
}

int SelectGridRows::compare(const QString& a, const QString& b, std::int32_t dataType)
{
    if (dataType == NumberType) {
        const std::int32_t x = Variant(a).toInt32();
        const std::int32_t y = Variant(b).toInt32();
        return x > y ? 1 : (x < y ? -1 : 0);
    }
    if (dataType == TextType) {
        const int result = QString::compare(a, b, Qt::CaseSensitive);
        return result > 0 ? 1 : (result < 0 ? -1 : 0);
    }
    // Any other data type makes all values equal, so a sort leaves the rows as they are.
    return 0;
}

void SelectGridRows::sort(std::int32_t sortOrder)
{
    const std::int16_t sortCol = sortColumn();
    const std::size_t count = m_rows.size();
    // Only 1 and -1 order the rows: with any other value no comparison result can ask for a swap,
    // and 0 would swap equal keys back and forth without end.
    if (sortCol < 0 || count < 2 || (sortOrder != 1 && sortOrder != -1))
        return;
    const std::int32_t dataType = m_columns[static_cast<std::size_t>(sortCol)].dataType;
    const auto key = static_cast<std::size_t>(sortCol);
    // A comb sort; a pass at gap 1 without a swap ends it.
    std::size_t gap = count - 1;
    bool final = false;
    do {
        if (gap > 1) {
            // With 20 rows the gap starts at 19 and goes 14, 11 (raised from 10), 8, 6, 4, 3, 2,
            // 1.
            gap = static_cast<std::size_t>(static_cast<double>(gap) / 1.3);
            if (gap == 0)
                gap = 1;
            else if (gap == 9 || gap == 10)
                gap = 11;
        }
        final = gap == 1;
        for (std::size_t n = 0; n + gap < count; ++n) {
            // Order 1 swaps when the upper row is greater, order -1 when it is less; equal keys
            // give 0 and are never swapped, which lets the last pass end.
            if (compare(m_rows[n][key], m_rows[n + gap][key], dataType) == sortOrder) {
                std::swap(m_rows[n], m_rows[n + gap]);
                final = false;
            }
        }
    } while (!final);
}

std::int32_t SelectGridRows::search(const QString& value, std::int32_t sortOrder) const
{
    const std::int16_t sortCol = sortColumn();
    if (sortCol < 0 || m_rows.empty())
        return -1;
    const std::int32_t dataType = m_columns[static_cast<std::size_t>(sortCol)].dataType;
    // As all values of such a column compare equal, the first row is the match.
    if (dataType != NumberType && dataType != TextType)
        return 0;
    const QString upperValue = value.toUpper();
    for (std::size_t n = 0; n < m_rows.size(); ++n) {
        const QString& cell = m_rows[n][static_cast<std::size_t>(sortCol)];
        const int result = dataType == NumberType ? compare(cell, value, dataType)
                                                  : compare(cell.toUpper(), upperValue, dataType);
        // Stops at the first row equal to the value or past it: for 15 in 10, 20, 30 with order 1
        // that is row 1, and in 30, 20, 10 with order -1 it is row 2.
        if (result == 0 || result == sortOrder)
            return static_cast<std::int32_t>(n);
    }
    return -1;
}

} // namespace qb
