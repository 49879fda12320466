#pragma once
// The search-and-select grid: the host adds columns and rows in code; the user orders the rows
// by a column chosen in "Sort by" and positions the list with the text typed into "Search for".
// The rows are shown twenty at a time in an embedded ctlFlexGrid, more as the user scrolls down.

#include "controls/SelectGridRows.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qb {

class ctlFlexGrid;

class ctlSelectGrid : public QWidget {
    Q_OBJECT
public:
    explicit ctlSelectGrid(QWidget* parent = nullptr);

    void AddColumnHeader(const QString& description, std::int16_t width, std::int32_t alignment,
                         std::int32_t dataType, const QString& format = QString());
    void AddItem();
    void Clear();
    // Sorts, searches and shows the rows. A number sort column holding a text that is not a whole
    // number fails with the type-mismatch error; the grid then shows its header only.
    void RefreshGrid();
    void SetOrderByField(const QString& caption);
    void SetSelectedRow(std::int32_t row);
    // Loads the picture file; a file that cannot be loaded is an error and the image stays.
    void ListImage(const QString& path);
    QString OrderByField() const { return m_orderBy; }
    std::int16_t Rows() const { return m_rows.rowCount(); }
    void setSearch(const QString& text) { m_searchText = text; }
    std::int16_t SelectedRow() const;
    void setSortOrder(std::int32_t order) { m_sortOrder = order; }
    QString TextMatrix(std::int32_t row, std::int32_t col) const { return m_rows.text(row, col); }
    void setTextMatrix(std::int32_t row, std::int32_t col, const QString& value) { m_rows.setText(row, col, value); }

    // Event handlers of the inner controls, public so that tests can drive them.
    void cboSort_Click();
    void txtSearch_Change();
    // Discards (sets to 0) a typed character other than a digit or Backspace while the sort
    // column holds numbers.
    void txtSearch_KeyPress(std::int16_t& keyAscii);
    void cfgGrid_VScroll();

    ctlFlexGrid* grid() const { return cfgGrid; }
    QLineEdit* searchBox() const { return txtSearch; }
    QComboBox* sortList() const { return cboSort; }
    // The index of the row shown in grid row 1; -1 when the search found no row.
    std::int32_t FirstShownRow() const { return m_firstShown; }

Q_SIGNALS:
    void ItemClicked(std::int16_t row);
    void ItemDoubleClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSortList();
    void appendRows(std::int32_t count);
    void layOut();

    QGroupBox* frameSearch = nullptr;
    QFrame* frameSearchCenter = nullptr;
    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QLabel* lblSort = nullptr;
    QComboBox* cboSort = nullptr;
    QLabel* imgListImage = nullptr;
    ctlFlexGrid* cfgGrid = nullptr;

    SelectGridRows m_rows;
    std::int32_t m_firstShown = 0;
    QString m_searchText;
    QString m_orderBy;
    std::int32_t m_sortOrder = 1;
    bool m_refreshingFromBox = false;
};

} // namespace qb
