#pragma once
// The item pick list: the caller names the use in the caption, adds the columns and the rows and
// calls Display; the user searches by any column (or by the exact barcode while barcode scanning
// is on), selects one or several rows and accepts or cancels. The caller reads the selected rows.
// For the uses it knows by caption it remembers the search column in the INI file.

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;

class frmSelectItemListView : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectItemListView(QWidget* parent = nullptr);
    // Saves the search column of the use.
    ~frmSelectItemListView() override;

    // Appends a column (width in twips, alignment 0 left, 1 right, 2 centre); returns its number.
    int AddColumnHeader(const QString& caption, float width, std::int32_t alignment = 0);
    ListItem* AddListItem(const QString& text);
    // Prepares the search column and shows the window modally; returns when it hides.
    void Display();

    ListView* ColumnHeaders() const { return lvGrid; }
    ListView* ListItems() const { return lvGrid; }
    bool GridLines() const;
    void setGridLines(bool gridLines);
    bool MultiSelect() const;
    void setMultiSelect(bool multiSelect);
    // The current row; nullptr after Cancel.
    ListItem* SelectedItem() const;
    // Kept for the callers that name their barcode column; the window finds it by its header.
    void BarcodeIndex(std::int16_t index) { m_barcodeIndex = index; }

    void btnAccept_Click();
    void btnCancel_Click();
    void cboSortOrder_Click();
    void lvGrid_ItemClick();
    void lvGrid_DblClick();
    void txtSearch_Change();
    // Enter on the barcode column picks the scanned item and accepts at once.
    void txtSearch_KeyPress(std::int16_t& keyAscii);

    ListView* lvGrid = nullptr;
    QGroupBox* frameSearch = nullptr;
    QLabel* lblSortOrder = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QLabel* lblSearch = nullptr;
    TextBox* txtSearch = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // Cancel: Escape and the close box come here too.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The 1-based position of the best row for the search text, or 0.
    int FindSearchMatch() const;
    bool barcodeSearch() const;
    void choose(int position);
    QString searchIndexKey() const;
    int GetSearchIndex() const;
    void SaveSearchIndex() const;

    std::int16_t m_barcodeIndex = 0;
};

} // namespace qb
