#pragma once
// The cells of ctlFlexGrid: every row and column of the grid, its fixed rows included, with each
// cell's text and formatting. The view shows the rows below the fixed rows; the fixed rows are
// its column header, so that they stay in place while the rows scroll.

#include <QAbstractTableModel>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

struct FlexCell {
    QString text;
    std::optional<std::int32_t> back;
    std::optional<std::int32_t> fore;
    std::optional<bool> bold;
    std::optional<bool> italic;
    QString fontName;
    float fontSize = 0;
    QPixmap picture;
    std::int16_t pictureAlignment = 0;
    std::optional<std::int16_t> alignment;   // else the column's
};

class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    std::int32_t rows() const { return static_cast<std::int32_t>(m_cells.size()); }
    std::int32_t cols() const { return m_cols; }
    std::int32_t fixedRows() const { return m_fixedRows; }
    std::int32_t fixedCols() const { return m_fixedCols; }

    FlexCell& cell(std::int32_t row, std::int32_t col) { return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    const FlexCell& cell(std::int32_t row, std::int32_t col) const
    {
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    // After a cell's text or look changed.
    void cellChanged(std::int32_t row, std::int32_t col);
    void rowChanged(std::int32_t row);
    void allChanged();

    void setRows(std::int32_t rows);
    void setCols(std::int32_t cols);
    void setFixedRows(std::int32_t rows);
    void setFixedCols(std::int32_t cols);
    void insertRow(std::int32_t position, const QStringList& texts);
    void removeRow(std::int32_t row);
    void moveRow(std::int32_t from, std::int32_t to);
    void moveCol(std::int32_t from, std::int32_t to);
    // Rows from the first non-fixed one reordered: order[i] is the old index of the row now at i.
    void reorderRows(const std::vector<std::int32_t>& order);
    void clearCells();

    std::int16_t alignment(std::int32_t col) const { return m_alignments[static_cast<std::size_t>(col)]; }
    void setAlignment(std::int32_t col, std::int16_t alignment);
    std::int32_t widthTwips(std::int32_t col) const { return m_widths[static_cast<std::size_t>(col)]; }
    void setWidthTwips(std::int32_t col, std::int32_t twips) { m_widths[static_cast<std::size_t>(col)] = twips; }
    bool mergeRow(std::int32_t row) const { return m_mergeRows[static_cast<std::size_t>(row)]; }
    void setMergeRow(std::int32_t row, bool merge) { m_mergeRows[static_cast<std::size_t>(row)] = merge; }

    std::int32_t backColor = static_cast<std::int32_t>(0x80000005u);
    std::int32_t foreColor = static_cast<std::int32_t>(0x80000008u);
    std::int32_t backColorFixed = static_cast<std::int32_t>(0x8000000Fu);
    std::int32_t foreColorFixed = static_cast<std::int32_t>(0x80000012u);
    std::int32_t mergeCells = 0;
    QFont baseFont;

    // The effective look of a cell.
    std::int32_t cellBack(std::int32_t row, std::int32_t col) const;
    std::int32_t cellFore(std::int32_t row, std::int32_t col) const;
    QFont cellFont(std::int32_t row, std::int32_t col) const;

private:
    std::vector<std::vector<FlexCell>> m_cells;
    std::vector<std::int16_t> m_alignments;
    std::vector<std::int32_t> m_widths;
    std::vector<bool> m_mergeRows;
    std::int32_t m_cols = 0;
    std::int32_t m_fixedRows = 0;
    std::int32_t m_fixedCols = 0;
};

// The cell alignment for a flex-grid alignment code (9, general: numbers right, text left).
Qt::Alignment flexAlignment(std::int16_t code, const QString& text);

} // namespace qb
