/*
 * A modal list in which typed text jumps to the best matching row of a chosen column. The window
 * title, columns and rows must be set before Display, which fills the search combo from the
 * headers present at that moment. A change of the search text runs txtSearch_Change, which finds a
 * row through FindSearchMatch, selects it through choose and colours the box. Accept leaves the
 * selection for the caller to read, while reject clears it. The title also picks the INI key of
 * the search column, read in Display and written by the destructor.
 */
#include "items/windows/frmSelectItemListView.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "platform/system/Globals.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Drops the modal hook of this window when the globals are reset, so that a hook set for one run
// does not reach the next.
const globals::ResetRegistrar resetHook([] { modalHook<frmSelectItemListView>() = nullptr; });

// The literal is too large for a signed 32-bit number, so it is written unsigned and cast.
constexpr std::int32_t kWindowBackground = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t kGreen = 0x00FF00;
// These colours hold red in the lowest byte, so 0x0000FF is red here and not blue as in an HTML
// colour.
constexpr std::int32_t kRed = 0x0000FF;

// Ties a window title to its INI key. The title is compared whole and with its case, so a title
// reworded at the caller must be changed here too or its column is no longer remembered.
struct RememberedUse {
    const char16_t* caption;
    const char16_t* key;
};

// The kit and the replace lists of the hire contract share one remembered column.
constexpr RememberedUse kUses[] = {
    {u"Available Hire Items (Contract)", u"SearchIndexCHI"},
    {u"Available Kit Items (Contract)", u"SearchIndexCKI"},
    {u"Available Replace Items (Contract)", u"SearchIndexCKI"},
    {u"Available Items (Change Over)", u"SearchIndexCO"},
    {u"Available Non-Serial Items (Non-Serial)", u"SearchIndexNS"},
    {u"Available External Items (Work Order)", u"SearchIndexWOE"},
    {u"Available Internal Items (Work Order)", u"SearchIndexWOI"},
    {u"Available Kit Items (Item)", u"SearchIndexIKI"},
};

// False while there is no parameters object, which leaves the window with the ordinary text
// search.
bool barcodeScanning() { return Parameters() && Parameters()->ContractBarcodeScanning(); }

void setBackground(TextBox* box, std::int32_t colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, vbColourToQColor(colour));
    box->setPalette(palette);
}

} // namespace

// Accept starts disabled and is enabled by a click on a row or by a search that finds one. The
// list starts sorted upwards on its first column.
frmSelectItemListView::frmSelectItemListView(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectItemListView"_s);
    setModal(true);
    lvGrid = new ListView(this);
    lvGrid->setObjectName(u"lvGrid"_s);
    frameSearch = new QGroupBox(u"Search"_s, this);
    frameSearch->setObjectName(u"frameSearch"_s);
    lblSortOrder = new QLabel(u"Search By"_s, frameSearch);
    lblSortOrder->setObjectName(u"lblSortOrder"_s);
    cboSortOrder = new QComboBox(frameSearch);
    cboSortOrder->setObjectName(u"cboSortOrder"_s);
    lblSearch = new QLabel(u"Search For"_s, frameSearch);
    lblSearch->setObjectName(u"lblSearch"_s);
    txtSearch = new TextBox(frameSearch);
    txtSearch->setObjectName(u"txtSearch"_s);
    auto* search = new QHBoxLayout(frameSearch);
    search->addWidget(lblSortOrder);
    search->addWidget(cboSortOrder);
    search->addWidget(lblSearch);
    search->addWidget(txtSearch);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    // Keeps Cancel from becoming the default button when it gets the focus, so Enter still means
    // Accept.
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frameSearch, 1);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvGrid);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, &frmSelectItemListView::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectItemListView::btnCancel_Click);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why Display calls the handler itself.
    connect(cboSortOrder, &QComboBox::activated, this, &frmSelectItemListView::cboSortOrder_Click);
    connect(lvGrid, &QTreeWidget::itemClicked, this, &frmSelectItemListView::lvGrid_ItemClick);
    connect(lvGrid, &QTreeWidget::itemDoubleClicked, this, &frmSelectItemListView::lvGrid_DblClick);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSelectItemListView::txtSearch_Change);
    txtSearch->installEventFilter(this);

    setWindowIcon(MainWindowIcon());
    btnAccept->setEnabled(false);
    lvGrid->setMultiSelect(false);
    lvGrid->setGridLines(true);
    lvGrid->setSortOrder(ListView::SortAscending);
    lvGrid->setSortKey(0);
    lvGrid->setSorted(true);
    SetFirstSize(*this);
}

frmSelectItemListView::~frmSelectItemListView()
{
    // An exception that left a destructor would end the program, so all are caught here.
    try {
        SaveSearchIndex();
    } catch (...) {
        // An unwritable settings file costs only the remembered column.
    }
}

int frmSelectItemListView::AddColumnHeader(const QString& caption, float width, std::int32_t alignment)
{
    return lvGrid->AddColumnHeader(caption, width, alignment);
}

ListItem* frmSelectItemListView::AddListItem(const QString& text) { return lvGrid->AddListItem(text); }

bool frmSelectItemListView::GridLines() const { return lvGrid->GridLines(); }
void frmSelectItemListView::setGridLines(bool gridLines) { lvGrid->setGridLines(gridLines); }
bool frmSelectItemListView::MultiSelect() const { return lvGrid->MultiSelect(); }
void frmSelectItemListView::setMultiSelect(bool multiSelect) { lvGrid->setMultiSelect(multiSelect); }
ListItem* frmSelectItemListView::SelectedItem() const { return lvGrid->SelectedItem(); }

void frmSelectItemListView::Display()
{
    {
        const QSignalBlocker block(cboSortOrder);
        cboSortOrder->clear();
        // Headers count from 1 and combo entries from 0, so a combo index is also the sort key and
        // the SubItems number: header 3 becomes entry 2 and is read with SubItems(2).
        for (int c = 1; c <= lvGrid->ColumnHeaderCount(); ++c)
            cboSortOrder->addItem(lvGrid->ColumnHeaderText(c));
        int chosen = -1;
        if (barcodeScanning()) {
            // The first column is never the barcode column; without one no column is chosen.
            for (int i = 1; i < cboSortOrder->count() && chosen < 0; ++i) {
                if (cboSortOrder->itemText(i) == u"Barcode"_s)
                    chosen = i;
            }
        } else {
            // A remembered column that the list does not have starts on the first.
            chosen = GetSearchIndex();
            // With three columns a remembered 5 falls back to 0; -1 is left only for a list
            // without columns.
            if (chosen < 0 || chosen >= cboSortOrder->count())
                chosen = cboSortOrder->count() > 0 ? 0 : -1;
        }
        cboSortOrder->setCurrentIndex(chosen);
    }
    // Sorts by the column just set and empties a search text left from an earlier showing.
    cboSortOrder_Click();
    showModal(*this);
}

void frmSelectItemListView::cboSortOrder_Click()
{
    // With no column chosen the index is -1, which is raised to 0 to sort on the first column.
    lvGrid->setSortKey(std::max(0, cboSortOrder->currentIndex()));
    lvGrid->setSortOrder(ListView::SortAscending);
    // The text was typed for the previous column, so it is dropped. Clearing it runs
    // txtSearch_Change once more, with an empty text.
    if (!txtSearch->text().isEmpty()) {
        if (lvGrid->MultiSelect())
            lvGrid->clearSelection();
        txtSearch->clear();
    }
}

// Both conditions count: while scanning is off, a column headed Barcode is searched like the
// others.
bool frmSelectItemListView::barcodeSearch() const
{
    return cboSortOrder->currentText() == u"Barcode"_s && barcodeScanning();
}

int frmSelectItemListView::FindSearchMatch() const
{
    // With no column chosen the search reads the first.
    const int column = std::max(0, cboSortOrder->currentIndex());
    // The cells are gathered in list order, so an index into them leads back to its row.
    // FindBestRow counts from 0; adding 1 gives the list position and turns -1, no match, into 0.
    QStringList cells;
    for (int i = 1; i <= lvGrid->ListItemCount(); ++i) {
        ListItem* row = lvGrid->ListItems(i);
        cells << (column == 0 ? row->Text() : row->SubItems(column));
    }
    return frmSelectListView::FindBestRow(cells, txtSearch->text(), barcodeSearch()) + 1;
}

// Expects a position from 1 to the row count, so callers return on 0 first. With multi-select on,
// earlier picks are dropped so that the found row stands alone.
void frmSelectItemListView::choose(int position)
{
    if (lvGrid->MultiSelect())
        lvGrid->clearSelection();
    ListItem* row = lvGrid->ListItems(position);
    lvGrid->setSelectedItem(row);
    row->EnsureVisible();
    btnAccept->setEnabled(true);
}

// The colour is reset before the search, so a text without a match shows the plain background; the
// selection and the Accept button then stay as they were.
void frmSelectItemListView::txtSearch_Change()
{
    setBackground(txtSearch, kWindowBackground);
    const int position = FindSearchMatch();
    if (position == 0)
        return;
    choose(position);
    const int column = std::max(0, cboSortOrder->currentIndex());
    ListItem* row = lvGrid->ListItems(position);
    const QString typed = txtSearch->text();
    // Both sides are compared in upper case. If the row found holds "Abc1", typing "ab" compares
    // "AB" with "AB" and gives green, while "ax" gives red although the row is selected.
    const QString value = (column == 0 ? row->Text() : row->SubItems(column)).toUpper();
    // The colour compares the text as typed, blanks included.
    setBackground(txtSearch, value.left(typed.size()) == typed.toUpper() ? kGreen : kRed);
}

// Acts only on character 13, Enter, in barcode mode. Without a match it returns before accepting,
// so the window stays open for another scan.
void frmSelectItemListView::txtSearch_KeyPress(std::int16_t& keyAscii)
{
    if (keyAscii != 13 || !barcodeSearch())
        return;
    const int position = FindSearchMatch();
    if (position == 0)
        return;
    choose(position);
    btnAccept_Click();
}

bool frmSelectItemListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The main and the keypad Enter have different key codes, so both are tested.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && barcodeSearch()) {
            std::int16_t keyAscii = 13;
            txtSearch_KeyPress(keyAscii);
            // Ends the event here. Passed on, Enter would reach the default button and accept even
            // when the barcode matched no row. Outside barcode mode it does go on and presses that
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSelectItemListView::lvGrid_ItemClick() { btnAccept->setEnabled(true); }

void frmSelectItemListView::lvGrid_DblClick()
{
    if (btnAccept->isEnabled())
        btnAccept_Click();
}

void frmSelectItemListView::btnAccept_Click()
{
    hide();
    QDialog::accept();
}

void frmSelectItemListView::btnCancel_Click() { reject(); }

void frmSelectItemListView::reject()
{
    // The current row and the selection are cleared separately, so a caller finds nothing chosen
    // after Cancel whether it reads one row or several.
    lvGrid->setSelectedItem(nullptr);
    lvGrid->clearSelection();
    QDialog::reject();
}

void frmSelectItemListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setWindowIcon(MainWindowIcon());
    // Puts the cursor in the search box at each showing, so typing or scanning can start at once.
    txtSearch->setFocus(Qt::OtherFocusReason);
}

// An empty key means that the title is not a known use; reading then gives column 0 and saving
// does nothing, both without opening the INI file.
QString frmSelectItemListView::searchIndexKey() const
{
    for (const RememberedUse& use : kUses) {
        if (windowTitle() == QStringView(use.caption))
            return QString::fromUtf16(use.key);
    }
    return QString();
}

int frmSelectItemListView::GetSearchIndex() const
{
    const QString key = searchIndexKey();
    if (key.isEmpty())
        return 0;
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const QString value = ini.ReadValue(u"Item"_s, key).trimmed();
    bool numeric = false;
    // Text that is no number or does not fit 16 bits, such as 40000, fails the conversion and
    // gives 0. A negative number passes and is corrected in Display.
    const int index = value.toShort(&numeric);
    return value.isEmpty() || !numeric ? 0 : index;
}

// Runs from the destructor, so the title must still be the one Display used, or the column goes
// under another key.
void frmSelectItemListView::SaveSearchIndex() const
{
    const QString key = searchIndexKey();
    if (key.isEmpty())
        return;
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    // This can be -1 when no column is chosen; Display turns it back into the first column.
    ini.WriteValue(u"Item"_s, key, QString::number(cboSortOrder->currentIndex()));
}

} // namespace qb
