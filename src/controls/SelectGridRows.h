#pragma once
// The rows of the search-and-select grid: its columns with caption, width, alignment, data type
// and format, the cell texts of every row, the display order of the columns (the first is the
// sort column), the sort and the search that positions the list. No widgets.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct SelectGridColumn {
    QString caption;
    std::int16_t width = 0;
    std::int32_t alignment = 0;
    std::int32_t dataType = 1;      // 0 whole numbers, 1 text; any other value cannot order rows
    QString format;                 // applied to every value stored, and to the search text
};

class SelectGridRows {
public:
    static constexpr std::int32_t NumberType = 0;
    static constexpr std::int32_t TextType = 1;

    // Appends a column (every row gains an empty cell) at the end of the display order.
    void addColumn(const SelectGridColumn& column);
    // Appends a row of empty cells; nothing while there are no columns.
    void addRow();
    void clear() { m_rows.clear(); }

    std::int16_t columnCount() const { return static_cast<std::int16_t>(m_columns.size()); }
    std::int16_t rowCount() const { return static_cast<std::int16_t>(m_rows.size()); }
    const SelectGridColumn& column(std::int32_t natural) const;

    // Subscript error (9) outside the stored rows and columns.
    const QString& text(std::int32_t row, std::int32_t col) const;
    // Stores the value through the column's format when it has one.
    void setText(std::int32_t row, std::int32_t col, const QString& value);

    // Display position j shows natural column order()[j]; order()[0] is the sort column.
    const std::vector<std::int16_t>& order() const { return m_order; }
    std::int16_t sortColumn() const { return m_order.empty() ? -1 : m_order.front(); }
    // The natural order, with the given column moved to the front.
    void moveToFront(std::int16_t natural);

    // The search box's text as the sort column compares it.
    QString searchValue(const QString& boxText) const;
    // Sorts the rows by the sort column: 1 ascending, -1 descending; any other value leaves the
    // rows in their order. A number column whose text
    // is not a whole 32-bit number fails with the type-mismatch or overflow error.
    void sort(std::int32_t sortOrder);
    // The first row at or beyond the value in the current order; -1 when none.
    std::int32_t search(const QString& value, std::int32_t sortOrder) const;

    // 1, -1 or 0 as a is greater, smaller or equal, by the data type's rule.
    static int compare(const QString& a, const QString& b, std::int32_t dataType);

private:
    std::vector<SelectGridColumn> m_columns;
    std::vector<std::vector<QString>> m_rows;
    std::vector<std::int16_t> m_order;
};

} // namespace qb
