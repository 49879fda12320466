#pragma once
// One document list of the documents setup, edited in place: its grid of Description and Path
// under a heading row, the description box, locked path box and browse button laid over the
// selected row, and its Add and Remove buttons. The template and layout lists mark the selected
// row in the highlight colours; the picture lists keep the entries read from their file.

#include "documents/DocumentLists.h"

#include <QWidget>

#include <cstdint>

class QPushButton;

namespace qb {

class TextBox;
class ctlFlexGrid;

class DocumentListGrid : public QWidget {
    Q_OBJECT
public:
    // names: the grid, description box, path box, browse, add and remove buttons.
    DocumentListGrid(DocumentList list, const QString& names, int gridHeightTwips, QWidget* parent = nullptr);

    // Prepares the grid: one fixed row, two columns, the widths and the headings.
    void SetUpListGrids();
    // A file that cannot be read is told and left as it is: the list stays empty, cannot be
    // edited and is not written back.
    void LoadDocumentList();
    // Raises when the file cannot be written; the old file then stays whole.
    void SaveDocumentList() const;

    void SelectListRow(std::int16_t row);
    void UnhighlightListRow();
    void PlaceListEditors(std::int16_t row);
    std::int32_t TotalRowsHeight() const;

    // The handlers of the list's controls.
    void Grid_MouseDown(float y);
    void Grid_Scroll();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnSearch_Click();
    void txtDesc_Validate(bool& cancel);

    const DocumentListState& State() const { return m_state; }
    // Whether the selected entry's description is another entry's too: the list cannot be saved
    // until it is changed.
    bool HoldsDuplicate() const;

    ctlFlexGrid* Grid = nullptr;
    TextBox* txtDesc = nullptr;
    TextBox* txtPath = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;

private:
    bool highlighted() const { return !IsPictureList(m_state.List); }
    void fillGrid();
    void colourRow(std::int16_t row, bool selected);
    void hideEditors();
    void pictureSelect(std::int16_t row);

    DocumentListState m_state;
    bool m_unreadable = false;
};

} // namespace qb
