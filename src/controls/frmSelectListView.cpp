/*
 * Runs a modal pick list whose result is the list's current row, read by the caller once the
 * window is hidden. The caller adds columns, then rows, then calls Display, which builds the
 * search choices from the columns and blocks until an accept, a cancel or the Close box hides the
 * window. Typing moves the current row to the closest match in the chosen column, which is also
 * the sort column. With the charge title, the barcode column and scanning all in force, typing
 * waits for Enter and an exact match, which accepts at once.
 */
#include "controls/frmSelectListView.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

namespace {

// Both texts act as switches: they are compared, case included, with the window title and a column
// caption, so a caller that words either differently gets the ordinary search.
const QString ChargeCaption = QStringLiteral("Select Charge");
const QString BarcodeColumn = QStringLiteral("Barcode");

// One hook shared by all windows. Being a local static, it exists from the first call on, whatever
// order the program's other statics are built in.
std::function<void()>& areasSetupWindow()
{
    static std::function<void()> show;
    return show;
}

// The hooks outlive any single window, so a reset empties both; otherwise a function installed
// earlier would still be called afterwards.
const globals::ResetRegistrar reset([] {
    modalHook<frmSelectListView>() = nullptr;
    areasSetupWindow() = nullptr;
});

// Counts as off while no parameters are loaded.
bool barcodeScanningOn()
{
    const auto& parameters = Parameters();
    return parameters && parameters->ContractBarcodeScanning();
}

} // namespace

void frmSelectListView::setAreasSetupWindow(std::function<void()> show) { areasSetupWindow() = std::move(show); }

frmSelectListView::frmSelectListView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectListView"));
    setWindowTitle(QStringLiteral("Select"));
    setModal(true);

    frameSearch = new QGroupBox(QStringLiteral("Search"), this);
    frameSearch->setObjectName(QStringLiteral("frameSearch"));
    lblSearchBy = new QLabel(QStringLiteral("Search By"), frameSearch);
    lblSearchBy->setObjectName(QStringLiteral("lblSearchBy"));
    cboSortOrder = new QComboBox(frameSearch);
    cboSortOrder->setObjectName(QStringLiteral("cboSortOrder"));
    cboSortOrder->setEditable(false);
    lblSearchFor = new QLabel(QStringLiteral("Search For"), frameSearch);
    lblSearchFor->setObjectName(QStringLiteral("lblSearchFor"));
    txtSearch = new QLineEdit(frameSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    auto* searchLine = new QHBoxLayout(frameSearch);
    searchLine->addWidget(lblSearchBy);
    searchLine->addWidget(cboSortOrder, 1);
    searchLine->addSpacing(12);
    searchLine->addWidget(lblSearchFor);
    searchLine->addWidget(txtSearch, 2);

    lvGrid = new ListView(this);
    lvGrid->setObjectName(QStringLiteral("lvGrid"));

    btnAddArea = new QPushButton(QStringLiteral("Add New Area"), this);
    btnAddArea->setObjectName(QStringLiteral("btnAddArea"));
    btnAccept = new QPushButton(QStringLiteral("Accept"), this);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {btnAddArea, btnAccept, btnCancel})
        button->setAutoDefault(false);
    // While it is visible, "Add New Area" answers Enter.
    btnAddArea->setDefault(true);
    btnAddArea->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAddArea);
    buttons->addStretch(1);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameSearch);
    layout->addWidget(lvGrid, 1);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, &frmSelectListView::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectListView::btnCancel_Click);
    connect(btnAddArea, &QPushButton::clicked, this, &frmSelectListView::btnAddArea_Click);
    // Also fires when Display sets the index from code, so the sort column follows each change
    // made there.
    connect(cboSortOrder, &QComboBox::currentIndexChanged, this, [this] { cboSortOrder_Click(); });
    connect(lvGrid, &QTreeWidget::itemClicked, this, [this] { lvGrid_ItemClick(); });
    connect(lvGrid, &QTreeWidget::itemDoubleClicked, this, [this] { lvGrid_DblClick(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    // Enter has to be caught before the dialog handles it, see eventFilter.
    txtSearch->installEventFilter(this);

    Form_Load();
    SetFirstSize(*this);
}

void frmSelectListView::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    // Only a click on a row enables Accept; a row made current by the search box does not.
    btnAccept->setEnabled(false);
    lvGrid->setGridLines(true);
    lvGrid->setMultiSelect(false);
    lvGrid->setSortOrder(ListView::SortAscending);
    lvGrid->setSortKey(0);
    lvGrid->setSorted(true);
}

// Any alignment other than 1 gives a left-aligned column.
int frmSelectListView::AddColumnHeader(const QString& caption, float width, std::int32_t alignment)
{
    return lvGrid->AddColumnHeader(caption, width, alignment == 1 ? ListView::ColumnRight : ListView::ColumnLeft);
}

ListItem* frmSelectListView::AddListItem(const QString& text) { return lvGrid->AddListItem(text); }

bool frmSelectListView::GridLines() const { return lvGrid->GridLines(); }
void frmSelectListView::setGridLines(bool gridLines) { lvGrid->setGridLines(gridLines); }
int frmSelectListView::ListItemCount() const { return lvGrid->ListItemCount(); }
ListItem* frmSelectListView::ListItems(int index) const { return lvGrid->ListItems(index); }
bool frmSelectListView::MultiSelect() const { return lvGrid->MultiSelect(); }
void frmSelectListView::setMultiSelect(bool multiSelect) { lvGrid->setMultiSelect(multiSelect); }
ListItem* frmSelectListView::SelectedItem() const { return lvGrid->SelectedItem(); }

// Needs the columns in place, since the search choices are copied from their captions; a column
// added later would not be offered.
void frmSelectListView::Display()
{
    cboSortOrder->clear();
    for (int c = 1; c <= lvGrid->ColumnHeaderCount(); ++c)
        cboSortOrder->addItem(lvGrid->ColumnHeaderText(c));
    if (cboSortOrder->count() >= 1)
        cboSortOrder->setCurrentIndex(0);
    const bool scanning = barcodeScanningOn();
    if (windowTitle() == ChargeCaption && scanning) {
        // Starts at 1 because the first column is already current; without a barcode column that
        // choice stays.
        for (int i = 1; i < cboSortOrder->count(); ++i) {
            if (cboSortOrder->itemText(i) == BarcodeColumn) {
                cboSortOrder->setCurrentIndex(i);
                break;
            }
        }
    }
    // The caller's column counts from 0 and applies only with scanning off. With three columns, 2
    // picks the last, while 3 is out of range and leaves the first.
    if (!scanning && m_sortOrder >= 0 && m_sortOrder < cboSortOrder->count())
        cboSortOrder->setCurrentIndex(m_sortOrder);
    // Setting an index that is already current sends no signal, so the sort key is set here once
    // more to be sure that it matches the choice.
    cboSortOrder_Click();

    showModal(*this);
}

void frmSelectListView::cboSortOrder_Click()
{
    const int index = cboSortOrder->currentIndex();
    if (index >= 0)
        lvGrid->setSortKey(index);
}

// Worked out afresh at each call, so a change of title or of search column switches the mode at
// once, even while the window is open.
bool frmSelectListView::BarcodeMode() const
{
    return windowTitle() == ChargeCaption && cboSortOrder->currentText() == BarcodeColumn && barcodeScanningOn();
}

// For "bob" among BOLT, BAR and BOX the common lengths are 2, 1 and 2, so row 0 wins; for "box1"
// they are 2, 1 and 3, so row 2 wins although the text is longer than the cell. The result counts
// from 0.
int frmSelectListView::FindBestRow(const QStringList& cells, const QString& searchText, bool barcode)
{
    const QString search = searchText.trimmed().toUpper();
    if (search.isEmpty())
        return -1;
    if (barcode) {
        for (int i = 0; i < cells.size(); ++i)
            if (cells.at(i).toUpper() == search)
                return i;
        return -1;
    }
    int best = -1;
    int bestLength = 0;
    for (int i = 0; i < cells.size(); ++i) {
        const QString cell = cells.at(i).toUpper();
        // The empty test must come first, as at(0) needs a character. Past this line the common
        // length is at least 1, so a candidate always beats the initial 0.
        if (cell.isEmpty() || cell.at(0) != search.at(0))
            continue;
        int length = 0;
        while (length < search.size() && length < cell.size() && cell.at(length) == search.at(length))
            ++length;
        // Strictly greater, so that a later row of equal length does not displace the earlier one.
        if (length > bestLength) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

// Reads the cells in the list's present order, so the result is only good until the next sort or
// refill. The list counts rows from 1 but the answer counts from 0; makeCurrent adds the 1 back.
int frmSelectListView::findRow() const
{
    // The index is -1 while there are no choices; the first column then stands in.
    const int column = std::max(0, cboSortOrder->currentIndex());
    QStringList cells;
    for (int i = 1; i <= lvGrid->ListItemCount(); ++i)
        cells << lvGrid->ListItems(i)->text(column);
    return FindBestRow(cells, txtSearch->text(), BarcodeMode());
}

// Expects a row from findRow that is not -1.
void frmSelectListView::makeCurrent(int row)
{
    ListItem* item = lvGrid->ListItems(row + 1);
    // With multiple selection, rows picked earlier would otherwise stay selected beside the found
    // one.
    if (lvGrid->MultiSelect())
        lvGrid->clearSelection();
    lvGrid->setSelectedItem(item);
    item->EnsureVisible();
}

void frmSelectListView::txtSearch_Change()
{
    // A scanner enters its code character by character: 123 passes through 12, which may be the
    // whole code of another row. The search therefore waits for Enter.
    if (BarcodeMode())
        return;
    const int row = findRow();
    if (row >= 0)
        makeCurrent(row);
}

// Code 13 is the carriage return. An unknown barcode changes nothing and leaves the window open
// for another try; a known one is accepted directly, whether or not the Accept button is enabled.
void frmSelectListView::txtSearch_KeyPress(std::int16_t& keyAscii)
{
    if (keyAscii != 13 || !BarcodeMode())
        return;
    const int row = findRow();
    if (row < 0)
        return;
    makeCurrent(row);
    btnAccept_Click();
}

void frmSelectListView::lvGrid_ItemClick() { btnAccept->setEnabled(true); }

// The first click of the pair has normally enabled Accept already through lvGrid_ItemClick.
void frmSelectListView::lvGrid_DblClick()
{
    if (btnAccept->isEnabled())
        btnAccept_Click();
}

// Hiding ends the modal wait in Display; the current row and selections are left as the answer.
void frmSelectListView::btnAccept_Click() { hide(); }

void frmSelectListView::btnCancel_Click()
{
    lvGrid->setSelectedItem(nullptr);
    hide();
}

// Refills the list after the set-up window returns, so that new areas appear. It reuses the
// existing columns and so needs a second one for the description.
void frmSelectListView::btnAddArea_Click()
{
    if (areasSetupWindow())
        areasSetupWindow()();
    setWindowTitle(QStringLiteral("Available areas"));
    lvGrid->ClearListItems();
    try {
        db::RecordsetPtr rs = OpenCompanyRecordset(QStringLiteral("SELECT * FROM Areas"), db::CursorType::ForwardOnly,
                                                   db::LockType::ReadOnly);
        // Null fields become empty text.
        const auto text = [](const Variant& value) { return value.isNull() ? QString() : value.toString(); };
        while (!rs->eof()) {
            ListItem* item = lvGrid->AddListItem(text(rs->value(QStringLiteral("Code"))));
            item->setSubItems(1, text(rs->value(QStringLiteral("Description"))));
            rs->moveNext();
        }
    } catch (const Error& e) {
        ui::prompts().msgBox(QStringLiteral("The areas could not be read: ") + e.description(), ui::vbExclamation);
    }
    lvGrid->SortNow();
    // The caller must not receive a row that the user has not picked from the new list.
    lvGrid->setSelectedItem(nullptr);
}

void frmSelectListView::closeEvent(QCloseEvent* event)
{
    // The Close box hides the window and leaves the current row for the caller.
    event->ignore();
    hide();
}

// Escape arrives here and so counts as Cancel.
void frmSelectListView::reject() { btnCancel_Click(); }

void frmSelectListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtSearch->setFocus(Qt::OtherFocusReason);
}

bool frmSelectListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && BarcodeMode()) {
            std::int16_t keyAscii = 13;
            txtSearch_KeyPress(keyAscii);
            // Swallows the key, so that Enter cannot also press the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Meant for a new list: it appends its columns and rows without clearing. Unlike btnAddArea_Click
// it catches no database error, so that reaches the caller.
void FillAreaPickList(frmSelectListView& list)
{
    list.setWindowTitle(QStringLiteral("Available areas"));
    list.AddColumnHeader(QStringLiteral("Code"), 1500);
    list.AddColumnHeader(QStringLiteral("Description"), 5500);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(QStringLiteral("SELECT * FROM Areas"), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant code = rs->value(QStringLiteral("Code"));
        const Variant description = rs->value(QStringLiteral("Description"));
        ListItem* item = list.AddListItem(code.isNull() ? QString() : code.toString());
        item->setSubItems(1, description.isNull() ? QString() : description.toString());
    }
    rs->close();
}

} // namespace qb
