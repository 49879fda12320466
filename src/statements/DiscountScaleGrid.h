#pragma once
// The rules of the settlement-discount scale window without its widgets: which band each data row
// shows (a removed band no longer takes a row), the band proposed by Add, what typing into a cell
// does to its band, what a cell shows when it is left, and the order check made before saving.
// Rows count from 1; column 0 is the row number, 1 and 2 the days, 3 the customer's percentage.

#include "statements/collSettlementDiscount.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qb {

class DiscountScaleGrid {
public:
    static constexpr int NumberCol = 0;
    static constexpr int DaysFromCol = 1;
    static constexpr int DaysToCol = 2;
    static constexpr int DiscountCol = 3;

    explicit DiscountScaleGrid(bool companyMode);

    bool CompanyMode() const { return m_company; }
    // Shows the bands of the collection that are not removed, in its order.
    void SetLines(std::shared_ptr<collSettlementDiscount> lines);
    collSettlementDiscount& Lines() const { return *m_lines; }

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    clsSettlementDiscount& LineOfRow(int row) const;
    // What the cell shows for its band.
    QString CellText(int row, int col) const;

    // Appends a new company band after the last one (0 to 1 on an empty scale) and gives its row.
    int AddBand();
    // Marks the row's band removed; the rows below move up and keep their bands.
    void RemoveBand(int row);

    // The editor's text changed: a number goes into the band (days as whole numbers, halves to
    // even; a percentage held to four decimals) and marks it changed; other text changes nothing.
    void CellChanged(int row, int col, const QString& text);
    // Leaving a cell: the text it then shows. Text that is not a number is refused and the cell
    // takes back its band's value, so that no such text stays in the grid for Add or Accept.
    struct CellExit {
        bool refused = false;
        QString text;
    };
    CellExit CellLeft(int row, int col, const QString& text) const;

    // The refusal of the scale as it stands, or nullopt when it may be saved: no band may end
    // before it starts, and each band must start the day after the previous one ends.
    std::optional<QString> CheckScale() const;

    // A cell's text as whole days; nullopt when it is not a number that fits.
    static std::optional<std::int32_t> WholeDays(const QString& text);

private:
    bool m_company;
    std::shared_ptr<collSettlementDiscount> m_lines;
    std::vector<std::shared_ptr<clsSettlementDiscount>> m_rows;
};

} // namespace qb
