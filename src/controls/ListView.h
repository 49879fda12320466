#pragma once
// The report-style list of the windows: column headers with widths in twips, rows with a text
// and sub-items 1, 2, ..., a Selected flag per row and a current row (SelectedItem), and the
// list's own text sort on one column (Sorted, SortKey, SortOrder), which compares without
// regard to case. Sorting happens when it is switched on, when its key or order changes and
// when a row is added, not when a cell's text changes. With CheckBoxes on, every row has a check
// box (Checked); ItemCheck is raised after the user changes a row's tick, not when code sets it.

#include <algorithm>

#include <QString>
#include <QTreeWidget>

#include <cstdint>
#include <vector>

namespace qb {

class ListView;

class ListItem : public QTreeWidgetItem {
public:
    explicit ListItem(const QString& text);

    QString Text() const { return text(0); }
    void setText(const QString& value) { QTreeWidgetItem::setText(0, value); }
    // Sub-item k is column k (the first is 1); reading one the row does not have gives "".
    QString SubItems(int k) const { return text(k); }
    void setSubItems(int k, const QString& value) { QTreeWidgetItem::setText(k, value); }
    bool Checked() const { return checkState(0) == Qt::Checked; }
    // Sets the tick without raising the list's ItemCheck.
    void setChecked(bool checked);
    bool Selected() const { return isSelected(); }
    void setSelected(bool selected) { QTreeWidgetItem::setSelected(selected); }
    // The fore colour (VB colour number) of the row's text, or of one sub-item.
    void setForeColor(std::int32_t colour);
    void setSubItemForeColor(int k, std::int32_t colour);
    void setToolTipText(const QString& text) { setToolTip(0, text); }
    void setSubItemToolTipText(int k, const QString& text) { setToolTip(k, text); }
    // The row's position in the list, the first 1.
    int Index() const;
    void EnsureVisible();

    bool operator<(const QTreeWidgetItem& other) const override;
    void setData(int column, int role, const QVariant& value) override;
    // A cell without an alignment of its own takes its column heading's.
    QVariant data(int column, int role) const override;

private:
    bool m_settingCheck = false;
};

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int ColumnLeft = 0;
    static constexpr int ColumnRight = 1;
    static constexpr int ColumnCenter = 2;
    static constexpr int SortAscending = 0;
    static constexpr int SortDescending = 1;

    explicit ListView(QWidget* parent = nullptr);

    // Column headers: appended at the right; returns the new column's number (the first 1).
    int AddColumnHeader(const QString& caption, float widthTwips = 1440, int alignment = ColumnLeft);
    // A new heading for column `number` (from 1); the column widens to keep it whole.
    void SetColumnHeaderText(int number, const QString& caption);
    void RemoveColumnHeader(int number);
    int ColumnHeaderCount() const { return m_columns; }
    QString ColumnHeaderText(int number) const;
    float ColumnHeaderWidth(int number) const;

    // Rows: appended (or placed by the sort when it is on); the first row is 1.
    ListItem* AddListItem(const QString& text);
    void ClearListItems();
    int ListItemCount() const { return topLevelItemCount(); }
    ListItem* ListItems(int index) const;

    // The current row; nullptr when none.
    ListItem* SelectedItem() const;
    void setSelectedItem(ListItem* item);

    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool multiSelect);
    bool CheckBoxes() const { return m_checkBoxes; }
    void setCheckBoxes(bool checkBoxes);
    bool GridLines() const { return m_gridLines; }
    void setGridLines(bool gridLines);

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    int SortKey() const { return m_sortKey; }
    void setSortKey(int key);
    int SortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    // The list's width on its window, in twips.
    float Width() const { return static_cast<float>(width()) * 15.0f; }
    // The width that columns given as shares of the list are worked out from: the list's own, or
    // the given least width (twips) while the list is not laid out yet and still small.
    float ShareWidth(float leastTwips) const { return std::max(Width(), leastTwips); }

    // Sorts now by the sort key and order, whatever Sorted says.
    void SortNow();
    // The cell of row and column (both from 1) in the list's own coordinates, for an editor laid
    // over it; empty when there is no such cell.
    QRect CellRect(int row, int column) const;

Q_SIGNALS:
    // The user ticked or unticked the row.
    void ItemCheck(qb::ListItem* item);

private:
    void giveCheckBox(ListItem* item) const;

    int m_columns = 0;
    bool m_multiSelect = false;
    bool m_gridLines = false;
    bool m_checkBoxes = false;
    bool m_sorted = false;
    int m_sortKey = 0;
    int m_sortOrder = SortAscending;
};

// The positions (from 0) of the selected rows, in list order.
std::vector<int> SelectedPositions(const ListView& list);
// Only the row (from 1) selected, made current and scrolled into view.
void SelectOnly(ListView& list, int row);

} // namespace qb
