/*
 * Lists the check list setup items in a grid and adds, edits or deletes them through a panel that
 * opens below it. The grid is the window's only copy of the items: column 0 holds the number that
 * the update and delete calls take as their key, so a stored change is followed by a full reload.
 * LoadCheckListItems leaves one blank row after the last item, and both ItemSelected and the row
 * arithmetic after an add rely on it. m_mode has to be set before ShowEditFrame, which picks the
 * caption from it; the accept step then reads it to choose between update and add.
 */
#include "contracts/windows/frmSetupCheckList.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/CheckListSetup.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Registers a reset step that empties this window's modal hook, so a hook set earlier does not
// outlast a reset of the globals.
const globals::ResetRegistrar reset([] { modalHook<frmSetupCheckList>() = nullptr; });

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter in the description box would click one
    // of them. Turning that off stops a stray Enter from starting an action.
    b->setAutoDefault(false);
    return b;
}

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
}
} // namespace

frmSetupCheckList::frmSetupCheckList(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCheckList"_s);
    setWindowTitle(u"Checklist Setup"_s);
    setWindowIcon(MainWindowIcon());
    setModal(true);

    FgChecklist = new ctlFlexGrid(this);
    FgChecklist->setObjectName(u"FgChecklist"_s);
    btnAddNew = button(this, u"btnAddNew"_s, u"Add New"_s);
    btnEdit = button(this, u"btnEdit"_s, u"Edit"_s);
    btnDelete = button(this, u"btnDelete"_s, u"Delete"_s);
    btnClose = button(this, u"btnClose"_s, u"Close"_s);

    FrameEdit = new QFrame(this);
    FrameEdit->setObjectName(u"FrameEdit"_s);
    FrameEdit->setFrameShape(QFrame::StyledPanel);
    lblFrameEditCaption = new QLabel(FrameEdit);
    lblFrameEditCaption->setObjectName(u"lblFrameEditCaption"_s);
    lblFrameEditCaption->setAutoFillBackground(true);
    QPalette strip = lblFrameEditCaption->palette();
    strip.setColor(QPalette::Window, QColor(0, 0, 128));
    strip.setColor(QPalette::WindowText, Qt::white);
    lblFrameEditCaption->setPalette(strip);
    txtDesc = new QLineEdit(FrameEdit);
    txtDesc->setObjectName(u"txtDesc"_s);
    txtDesc->setMinimumWidth(320);
    cboDataTypes = new QComboBox(FrameEdit);
    cboDataTypes->setObjectName(u"cboDataTypes"_s);
    // The types go in by code, 0 to 2, so a combo index equals its type code. btnEdit_Click
    // depends on this when it sets the index straight from CheckListDataTypeCode.
    for (int c = 0; c <= 2; ++c)
        cboDataTypes->addItem(CheckListDataTypeText(c));
    btnFrameAccept = button(FrameEdit, u"btnFrameAccept"_s, u"Accept"_s);
    btnFrameCancel = button(FrameEdit, u"btnFrameCancel"_s, u"Cancel"_s);
    auto* edit = new QGridLayout(FrameEdit);
    edit->addWidget(lblFrameEditCaption, 0, 0, 1, 4);
    auto* descLabel = new QLabel(u"Description"_s, FrameEdit);
    descLabel->setBuddy(txtDesc);
    edit->addWidget(descLabel, 1, 0);
    edit->addWidget(txtDesc, 1, 1, 1, 3);
    auto* typeLabel = new QLabel(u"Type"_s, FrameEdit);
    typeLabel->setBuddy(cboDataTypes);
    edit->addWidget(typeLabel, 2, 0);
    edit->addWidget(cboDataTypes, 2, 1);
    edit->setColumnStretch(2, 1);
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addWidget(btnFrameAccept);
    frameButtons->addWidget(btnFrameCancel);
    edit->addLayout(frameButtons, 2, 3);
    FrameEdit->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAddNew);
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Checklist Items"_s, this));
    layout->addWidget(FgChecklist, 1);
    layout->addWidget(FrameEdit);
    layout->addLayout(buttons);

    FgChecklist->setCols(3);
    FgChecklist->setFixedCols(0);
    FgChecklist->setFixedRows(1);
    FgChecklist->setColWidth(0, 500);
    FgChecklist->setColWidth(1, 6150);
    FgChecklist->setColWidth(2, 1500);
    FgChecklist->setRowHeightMin(400);
    resize(640, 420);

    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnFrameAccept, &QPushButton::clicked, this, [this] { btnFrameAccept_Click(); });
    connect(btnFrameCancel, &QPushButton::clicked, this, [this] { btnFrameCancel_Click(); });
    // The row carried by the signal is ignored; the handler asks the grid for its current row
    // instead.
    connect(FgChecklist, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { FgChecklist_SelChange(); });

    // A failed read is reported and the window still opens. LoadCheckListItems sets two rows
    // before it reads the items, so row 1 is there for SelectRow(1) even then.
    try {
        LoadCheckListItems();
    } catch (const Error& e) {
        showError(e);
    }
    SelectRow(1);
}

void frmSetupCheckList::SetGridHeadings()
{
    FgChecklist->setTextMatrix(0, 0, QString());
    FgChecklist->setTextMatrix(0, 1, u"Description"_s);
    FgChecklist->setTextMatrix(0, 2, u"Type"_s);
}

// Rebuilds the grid from the stored items. Each item is written into the last row and another row
// is then appended, so N items end as N + 2 rows: 3 items give the heading, rows 1 to 3 and a
// blank row 4. Column 0 is filled from the row position, not from the item, so the items must
// arrive in number order without gaps for an update or delete to reach the right one.
void frmSetupCheckList::LoadCheckListItems()
{
    FgChecklist->setRows(2);
    SetGridHeadings();
    // Row 1 may still hold text from the previous fill. With an empty list nothing below would
    // overwrite it, and ItemSelected would take it for an item.
    for (int c = 0; c < 3; ++c)
        FgChecklist->setTextMatrix(1, c, QString());
    for (const CheckListSetupItem& item : LoadCheckListSetup()) {
        const int row = FgChecklist->Rows() - 1;
        FgChecklist->setTextMatrix(row, 0, QString::number(row));
        FgChecklist->setTextMatrix(row, 1, item.description);
        FgChecklist->setTextMatrix(row, 2, CheckListDataTypeText(item.dataType));
        FgChecklist->setRows(FgChecklist->Rows() + 1);
    }
}

void frmSetupCheckList::SelectRow(std::int32_t row)
{
    if (row < 1 || row >= FgChecklist->Rows())
        return;
    FgChecklist->setRow(row);
    // The previously highlighted row is not remembered, so the data rows all go back to the window
    // colours before the chosen one is marked.
    for (int r = 1; r < FgChecklist->Rows(); ++r)
        FgChecklist->HighlightRow(r, vbcolour::Window, vbcolour::WindowText);
    FgChecklist->HighlightRow(row, vbcolour::Highlight, vbcolour::HighlightText);
}

void frmSetupCheckList::FgChecklist_SelChange() { SelectRow(FgChecklist->Row()); }

// The blank row at the bottom can be the current row too, so a valid row index is not enough: an
// empty column 0 means there is no item to edit or delete.
bool frmSetupCheckList::ItemSelected() const
{
    const int row = FgChecklist->Row();
    return row >= 1 && row < FgChecklist->Rows() && !FgChecklist->TextMatrix(row, 0).isEmpty();
}

void frmSetupCheckList::ShowEditFrame(bool show)
{
    if (show)
        lblFrameEditCaption->setText(m_mode == AddMode ? u"Add New Checklist Item"_s : u"Edit Existing Checklist Item"_s);
    FrameEdit->setVisible(show);
    // While the panel is open the grid and the other buttons are disabled, so the user cannot move
    // to another row between Edit and Accept. btnFrameAccept_Click reads the current row again and
    // counts on this.
    for (QWidget* w : std::initializer_list<QWidget*>{btnClose, btnEdit, btnAddNew, btnDelete})
        w->setEnabled(!show);
    FgChecklist->setEnabled(!show);
}

void frmSetupCheckList::btnAddNew_Click()
{
    m_mode = AddMode;
    ShowEditFrame(true);
    txtDesc->clear();
    txtDesc->setFocus();
    cboDataTypes->setCurrentIndex(0);
}

void frmSetupCheckList::btnEdit_Click()
{
    if (!ItemSelected()) {
        ui::prompts().msgBox(u"Please a Checklist Item to Edit."_s, ui::vbExclamation);
        return;
    }
    const int row = FgChecklist->Row();
    txtDesc->setText(FgChecklist->TextMatrix(row, 1));
    cboDataTypes->setCurrentIndex(CheckListDataTypeCode(FgChecklist->TextMatrix(row, 2)));
    m_mode = EditMode;
    ShowEditFrame(true);
    txtDesc->setFocus();
    if (!txtDesc->text().isEmpty())
        txtDesc->selectAll();
}

void frmSetupCheckList::btnFrameAccept_Click()
{
    // Taken before the reload, which rebuilds the rows; an edit uses it both to find the item's
    // number and to return to the same row afterwards.
    const int remembered = FgChecklist->Row();
    if (txtDesc->text().isEmpty()) {
        ui::prompts().msgBox(u"The Description field may not be Empty."_s, ui::vbExclamation);
        txtDesc->setFocus();
        return;
    }
    const std::int32_t type = CheckListDataTypeCode(cboDataTypes->currentText());
    try {
        // Answering anything but Yes returns with the panel still open and the typed text kept, so
        // the user can go on editing or cancel.
        if (m_mode == EditMode) {
            if (ui::prompts().msgBox(u"Apply Changes?"_s, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
                return;
            UpdateCheckListSetupItem(FgChecklist->TextMatrix(remembered, 0).toInt(), txtDesc->text(), type);
        } else {
            if (ui::prompts().msgBox(u"Add New Item: "_s + txtDesc->text() + u" ?"_s, ui::vbYesNo | ui::vbQuestion) !=
                ui::vbYes)
                return;
            AddCheckListSetupItem(txtDesc->text(), type);
        }
        LoadCheckListItems();
    } catch (const Error& e) {
        showError(e);
        return;
    }
    ShowEditFrame(false);
    // The last row is the blank one, so a new item, expected at the end of the list, sits at
    // Rows() - 2: with 4 items after the add there are 6 rows and row 4 is selected.
    const int row = m_mode == AddMode ? FgChecklist->Rows() - 2 : remembered;
    SelectRow(row);
    FgChecklist->setTopRow(std::max(1, row));
    FgChecklist->setFocus();
    ui::prompts().msgBox(u"Update Complete."_s, ui::vbInformation);
}

void frmSetupCheckList::btnFrameCancel_Click() { ShowEditFrame(false); }

void frmSetupCheckList::btnDelete_Click()
{
    if (!ItemSelected()) {
        ui::prompts().msgBox(u"Please select a Checklist Item to Delete."_s, ui::vbExclamation);
        return;
    }
    const int row = FgChecklist->Row();
    if (ui::prompts().msgBox(u"Delete: "_s + FgChecklist->TextMatrix(row, 1) + u" ?"_s, ui::vbYesNo | ui::vbQuestion) !=
        ui::vbYes)
        return;
    try {
        DeleteCheckListSetupItem(FgChecklist->TextMatrix(row, 0).toInt());
        // The reload numbers the rows from 1 again, so the deleted row's index may now belong to
        // the next item. Selection therefore goes back to the first row.
        LoadCheckListItems();
    } catch (const Error& e) {
        showError(e);
        return;
    }
    SelectRow(1);
    FgChecklist->setTopRow(1);
    FgChecklist->setFocus();
    ui::prompts().msgBox(u"Update Successful."_s, ui::vbInformation);
}

void frmSetupCheckList::btnClose_Click() { accept(); }

void InstallSetupCheckListWindow()
{
    // The window is built anew on each opening and destroyed when it closes, so it reads the items
    // afresh and keeps no state between openings.
    chartWindows().setupCheckList = [] {
        frmSetupCheckList window;
        showModal(window);
    };
}

} // namespace qb
