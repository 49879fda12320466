#pragma once
// The generic modal pick list: a report-style list that the caller fills, a "Search For" box and
// a "Search By" choice of column. Accept hides the window keeping the current row and the
// selections; Cancel clears the current row first. An area list may show "Add New Area"; a
// charge list ("Select Charge") takes scanned barcodes when barcode scanning is switched on.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ListItem;
class ListView;

class frmSelectListView : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectListView(QWidget* parent = nullptr);

    // Appends a column; returns its number (the first 1). Width in twips; alignment 0 left, 1 right.
    int AddColumnHeader(const QString& caption, float width, std::int32_t alignment = 0);
    // Appends a row whose first column shows the text; set the others through its sub-items.
    ListItem* AddListItem(const QString& text);
    // Prepares "Search By" and shows the window modally; returns when the window hides.
    void Display();

    ListView* ColumnHeaders() const { return lvGrid; }
    // The list control itself, whose width callers use to size their columns.
    ListView* List() const { return lvGrid; }
    bool GridLines() const;
    void setGridLines(bool gridLines);
    // The rows, the first 1, for reading the selections after Display.
    int ListItemCount() const;
    ListItem* ListItems(int index) const;
    bool MultiSelect() const;
    void setMultiSelect(bool multiSelect);
    // The current row; nullptr after Cancel.
    ListItem* SelectedItem() const;
    void setSortOrder(std::int16_t order) { m_sortOrder = order; }

    // Handlers, public so that tests can drive them.
    void btnAccept_Click();
    void btnCancel_Click();
    void btnAddArea_Click();
    void cboSortOrder_Click();
    void lvGrid_ItemClick();
    void lvGrid_DblClick();
    void txtSearch_Change();
    void txtSearch_KeyPress(std::int16_t& keyAscii);

    bool BarcodeMode() const;

    // The list; callers size their columns by its Width.
    ListView* lvGrid = nullptr;

    // The best row for a search text among the cells of the search column, in list order:
    // outside barcode mode the longest common beginning among the cells that start with the
    // text's first character (the earlier row on a tie), in barcode mode the first cell equal
    // to the whole text. Both ignore case and the blanks around the text; -1 when none.
    static int FindBestRow(const QStringList& cells, const QString& searchText, bool barcode);

    // The areas set-up window that "Add New Area" opens modally; nothing when none is installed.
    static void setAreasSetupWindow(std::function<void()> show);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    int findRow() const;
    void makeCurrent(int row);

    QGroupBox* frameSearch = nullptr;
    QLabel* lblSearchBy = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QLabel* lblSearchFor = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* btnAddArea = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    std::int16_t m_sortOrder = 0;
};

// Fills the list with the areas, in the database's order: "Available areas", columns "Code" and
// "Description".
void FillAreaPickList(frmSelectListView& list);

} // namespace qb
