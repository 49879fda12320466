/*
 * Lets the user edit a list of document descriptions and paths in a grid, with two text boxes and
 * a search button laid over the selected row. m_state holds the entries and the selected row; the
 * grid shows a copy, and a change in a box is written to both. SetUpListGrids has to run before
 * LoadDocumentList, which fills the rows, and nothing reaches the file until SaveDocumentList is
 * called. Lists for which highlighted() is true colour their selected row; the picture list does
 * not and handles its Remove button differently.
 */
#include "documents/windows/DocumentListGrid.h"

#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "documents/DocumentListGeometry.h"
#include "documents/windows/SetupWidgets.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Grid measures are in twips and Qt's widgets in pixels: a width of 6075 twips makes a widget of
// 405 pixels.
constexpr int TwipsPerPixel = 15;
constexpr int GridWidth = 6075;
constexpr int DescriptionWidth = 2000;
constexpr int PathWidth = 3705;

} // namespace

DocumentListGrid::DocumentListGrid(DocumentList list, const QString& names, int gridHeightTwips, QWidget* parent)
    : QWidget(parent)
{
    m_state.List = list;
    // Six object names separated by spaces, in the order grid, description, path, search, add,
    // remove. The widget itself takes the first with "Frame" added.
    const QStringList n = names.split(u' ');
    setObjectName(n.value(0) + u"Frame"_s);
    Grid = new ctlFlexGrid(this);
    Grid->setObjectName(n.value(0));
    Grid->setFixedSize(GridWidth / TwipsPerPixel, gridHeightTwips / TwipsPerPixel);
    txtDesc = new TextBox(this);
    txtDesc->setObjectName(n.value(1));
    txtDesc->setMaxLength(MaxDocumentDescriptionLength);
    txtPath = new TextBox(this);
    txtPath->setObjectName(n.value(2));
    // The path cannot be typed; the search button sets it.
    txtPath->setLocked(true);
    btnSearch = setupwidgets::searchButton(this, n.value(3));
    btnSearch->setFixedWidth(17);
    btnAdd = new QPushButton(u"Add"_s, this);
    btnAdd->setObjectName(n.value(4));
    btnRemove = new QPushButton(u"Remove"_s, this);
    btnRemove->setObjectName(n.value(5));
    // Otherwise Enter in a dialog could press one of these buttons.
    for (QPushButton* b : {btnSearch, btnAdd, btnRemove})
        b->setAutoDefault(false);
    hideEditors();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnRemove);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid);
    layout->addLayout(buttons);

    connect(Grid, &ctlFlexGrid::MouseDown, this, [this](int, int, float, float y) { Grid_MouseDown(y); });
    connect(Grid, &ctlFlexGrid::VScroll, this, [this] { Grid_Scroll(); });
    connect(Grid, &ctlFlexGrid::HScroll, this, [this] { Grid_Scroll(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    // Runs on setText as well as on typing. When PlaceListEditors fills the boxes, the text is
    // written back to the selected row, so SelectedRow must already be the row being edited, or
    // another entry would be overwritten.
    connect(txtDesc, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_state.SetSelectedDescription(t);
        if (m_state.HasSelection())
            Grid->setTextMatrix(m_state.SelectedRow, 0, t);
    });
    connect(txtPath, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_state.SetSelectedPath(t);
        if (m_state.HasSelection())
            Grid->setTextMatrix(m_state.SelectedRow, 1, t);
    });
    // Lets a duplicate description hold the user in the box.
    txtDesc->onValidate = [this](bool& cancel) { txtDesc_Validate(cancel); };
}

// Row 0 is the fixed heading, so entries begin at row 1.
void DocumentListGrid::SetUpListGrids()
{
    Grid->setFixedCols(0);
    Grid->setRows(1);
    Grid->setCols(2);
    Grid->setFixedRows(1);
    Grid->setColWidth(0, DescriptionWidth);
    Grid->setColWidth(1, PathWidth);
    Grid->setTextMatrix(0, 0, u"Description"_s);
    Grid->setTextMatrix(0, 1, u"Path"_s);
}

void DocumentListGrid::LoadDocumentList()
{
    try {
        m_state.Load();
    } catch (const Error& e) {
        // The entries are emptied after a failed read, so this flag also has to stop
        // SaveDocumentList, which would otherwise replace the file with an empty list.
        m_unreadable = true;
        m_state.Entries.clear();
        ui::prompts().msgBox(u"The list file \""_s + DocumentListFileName(m_state.List) +
                                 u"\" could not be read and is left as it is.\n"_s + e.description(),
                             ui::vbExclamation);
    }
    fillGrid();
    // Picture lists start without the button; btnAdd_Click shows it once a picture is added.
    btnRemove->setVisible(highlighted());
    btnAdd->setEnabled(!m_unreadable);
    Grid->setEnabled(!m_unreadable);
}

void DocumentListGrid::SaveDocumentList() const
{
    if (!m_unreadable)
        WriteDocumentList(m_state.List, m_state.Entries);
}

void DocumentListGrid::fillGrid()
{
    Grid->setRows(m_state.RowCount());
    // Rows run one ahead of the entries because of the heading: row 3 shows Entries[2].
    for (int row = 1; row < m_state.RowCount(); ++row) {
        const DocumentListEntry& e = m_state.Entries[static_cast<std::size_t>(row - 1)];
        Grid->setTextMatrix(row, 0, e.Description);
        Grid->setTextMatrix(row, 1, e.Path);
        if (highlighted())
            colourRow(static_cast<std::int16_t>(row), false);
    }
}

// Cell colours apply to the grid's current cell, so this moves the current row and column and
// leaves them there.
void DocumentListGrid::colourRow(std::int16_t row, bool selected)
{
    Grid->setRow(row);
    for (int col = 0; col < 2; ++col) {
        Grid->setCol(col);
        Grid->setCellForeColor(selected ? vbcolour::HighlightText : vbcolour::WindowText);
        Grid->setCellBackColor(selected ? vbcolour::Highlight : vbcolour::Window);
    }
}

void DocumentListGrid::hideEditors()
{
    txtDesc->hide();
    txtPath->hide();
    btnSearch->hide();
}

std::int32_t DocumentListGrid::TotalRowsHeight() const
{
    std::int32_t total = 0;
    for (int row = 0; row < Grid->Rows(); ++row)
        total += Grid->RowHeight(row);
    return total;
}

// Gathers the grid's measures in twips, lets PlaceListEditorsAt decide what is shown and where,
// and applies the answer in pixels. It is called again after each scroll, as the boxes do not move
// with the cells.
void DocumentListGrid::PlaceListEditors(std::int16_t row)
{
    ListGridGeometry g;
    g.GridLeft = Grid->Left();
    g.GridTop = Grid->Top();
    g.GridWidth = Grid->Width();
    g.GridHeight = Grid->Height();
    // The heading and rows scrolled out of view do not count. The row's position and height are
    // read for a visible row alone.
    g.RowInView = row >= 1 && row < Grid->Rows() && Grid->RowIsVisible(row);
    if (g.RowInView) {
        g.RowTop = Grid->RowPos(row);
        g.RowHeight = Grid->RowHeight(row);
    }
    g.FirstColumnInView = Grid->ColIsVisible(0);
    g.Column0Left = Grid->ColPos(0);
    g.Column0Width = Grid->ColWidth(0);
    g.Column1Left = Grid->ColPos(1);
    g.Column1Width = Grid->ColWidth(1);
    g.ButtonWidth = btnSearch->width() * TwipsPerPixel;
    g.TotalRowsHeight = TotalRowsHeight();
    const ListEditorPlacement p = PlaceListEditorsAt(g);
    const auto place = [](QWidget* w, const TwipRect& r) {
        w->setGeometry(qRound(r.Left / TwipsPerPixel), qRound(r.Top / TwipsPerPixel), qRound(r.Width / TwipsPerPixel),
                       qRound(r.Height / TwipsPerPixel));
    };
    if (p.ShowBoxes) {
        txtDesc->setText(Grid->TextMatrix(row, 0));
        txtPath->setText(Grid->TextMatrix(row, 1));
        place(txtDesc, p.Description);
        place(txtPath, p.Path);
        txtDesc->raise();
        txtPath->raise();
        txtDesc->show();
        txtPath->show();
        // Shows the beginning of a long path rather than its end.
        txtPath->setCursorPosition(0);
        txtDesc->setFocus();
    } else {
        txtDesc->hide();
        txtPath->hide();
    }
    // Decided apart from the boxes, so the button can be hidden while they are shown.
    if (!p.ShowButton) {
        btnSearch->hide();
        return;
    }
    place(btnSearch, p.Button);
    btnSearch->raise();
    btnSearch->show();
}

// The order matters: the old row is uncoloured while SelectedRow still names it, and the new row
// is stored before the boxes are filled, since filling them writes to the selected row.
void DocumentListGrid::SelectListRow(std::int16_t row)
{
    if (row == m_state.SelectedRow)
        return;
    UnhighlightListRow();
    colourRow(row, true);
    m_state.SelectedRow = row;
    PlaceListEditors(row);
}

void DocumentListGrid::UnhighlightListRow()
{
    if (!m_state.HasSelection())
        return;
    txtDesc->hide();
    btnSearch->hide();
    colourRow(m_state.SelectedRow, false);
}

// Selects without colours. Unlike SelectListRow it does not stop at the row already selected, so a
// second click places the editors again.
void DocumentListGrid::pictureSelect(std::int16_t row)
{
    m_state.SelectedRow = row;
    Grid->setRow(row);
    PlaceListEditors(row);
}

void DocumentListGrid::Grid_MouseDown(float y)
{
    std::vector<GridRowBand> rows;
    for (int r = 0; r < Grid->Rows(); ++r)
        rows.push_back({static_cast<double>(Grid->RowPos(r)), static_cast<double>(Grid->RowHeight(r))});
    const std::int16_t row = GridRowAtY(rows, y);
    // The heading cannot be selected.
    if (row == 0)
        return;
    if (highlighted())
        SelectListRow(row);
    else
        pictureSelect(row);
}

void DocumentListGrid::Grid_Scroll()
{
    if (m_state.SelectedRow > 0)
        PlaceListEditors(m_state.SelectedRow);
}

// The new entry is the last row and is selected at once, ready for typing. A full list changes
// nothing but shows the message.
void DocumentListGrid::btnAdd_Click()
{
    if (!m_state.Add()) {
        ui::prompts().msgBox(u"A list can hold at most 127 entries."_s, ui::vbExclamation);
        return;
    }
    Grid->setRows(m_state.RowCount());
    const auto last = static_cast<std::int16_t>(m_state.RowCount() - 1);
    if (highlighted()) {
        colourRow(last, false);
        SelectListRow(last);
    } else {
        btnRemove->show();
        pictureSelect(last);
    }
}

void DocumentListGrid::btnRemove_Click()
{
    // Remove sets this to the row to select afterwards; 0 means none.
    std::int16_t next = 0;
    switch (m_state.Remove(next)) {
    case DocumentListState::RemoveResult::NothingSelected: return;
    case DocumentListState::RemoveResult::LoadedPicture:
        ui::prompts().msgBox(u"Deletion not allowed."_s, ui::vbExclamation, u"No Delete"_s);
        return;
    case DocumentListState::RemoveResult::Removed: break;
    }
    // The editors are put away before the rows are refilled, as the row beneath them may be gone.
    hideEditors();
    fillGrid();
    if (highlighted()) {
        if (next > 0)
            SelectListRow(next);
        return;
    }
    if (next > 0)
        pictureSelect(next);
    // The picture list keeps the button for as long as it holds added pictures.
    if (!m_state.HasAddedPictures())
        btnRemove->hide();
}

void DocumentListGrid::btnSearch_Click()
{
    ui::FileDialogRequest request;
    if (highlighted()) {
        request.filter = m_state.List == DocumentList::Templates ? u"Document Templates (*.dot) | *.dot"_s
                                                                 : u"Kestra Custom Layout (*.kes) | *.kes"_s;
        request.flags = ui::cdlOFNFileMustExist;
    } else {
        request.title = u"Select Property Maintenance Picture Path"_s;
        request.initialFolder = u"/"_s;
        request.filter = setupwidgets::PictureFilter();
        request.fileName = txtPath->text();
        request.flags = ui::cdlOFNHideReadOnly;
    }
    const QString path = ui::prompts().openFile(request);
    // An empty path means that no file was chosen, and the entry keeps its old one.
    if (path.isEmpty())
        return;
    if (path.size() > MaxDocumentPathLength) {
        ui::prompts().msgBox(u"The path of the file cannot be longer than 150 characters."_s, ui::vbExclamation);
        return;
    }
    // Setting the text is enough: the textChanged handler passes it on to the entry and the grid.
    txtPath->setText(path);
}

// Checks the selected entry as stored, without a message, where txtDesc_Validate checks the text
// in the box.
bool DocumentListGrid::HoldsDuplicate() const
{
    return m_state.HasSelection() &&
           m_state.DescriptionTaken(m_state.Entries[static_cast<std::size_t>(m_state.SelectedRow - 1)].Description);
}

void DocumentListGrid::txtDesc_Validate(bool& cancel)
{
    const QString text = txtDesc->text();
    if (!m_state.DescriptionTaken(text))
        return;
    // Keeps the focus in the box; its text is then selected so that typing replaces it.
    cancel = true;
    ui::prompts().msgBox(m_state.DuplicateMessage(), ui::vbExclamation);
    SelectAllText(*txtDesc);
}

} // namespace qb
