/*
 * Lists the damage types or the damaged parts and lets the user add, rename, delete and search
 * them. The edit type decides which list is meant and must be set before Form_Load, which builds
 * the columns, sets the words and reads the entries. Add and Edit share one entry panel laid over
 * the disabled list; after a write the list is read again, so it shows what is stored. Reads and
 * writes run through guarded, which turns an error into a message and a false result.
 */
#include "workorders/windows/frmMaintenanceItemType.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderListSearch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Widths are in fifteenths of a pixel: LoadEntryList divides by 15 for setColumnWidth, so the
// narrow 3750 becomes 250 pixels.
constexpr float WideDescriptionWidth = 4000;
// Leaves room for the vertical scroll bar once the rows no longer fit.
constexpr float NarrowDescriptionWidth = 3750;
// The comparison is "greater than", so the column is narrowed from the 24th row on.
constexpr int RowsWithoutScrollBar = 23;

// Clears this window's modal hook on a globals reset, so that a hook set earlier is not used
// afterwards.
const globals::ResetRegistrar reset([] { modalHook<frmMaintenanceItemType>() = nullptr; });

} // namespace

frmMaintenanceItemType::frmMaintenanceItemType(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMaintenanceItemType"_s);
    setWindowTitle(u"Maintenance Item / Type"_s);
    setModal(true);

    // Auto-default is switched off because Enter in the description or search box could otherwise
    // press one of these buttons.
    const auto button = [](const char* name, const QString& caption, QWidget* owner) {
        auto* b = new QPushButton(caption, owner);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumHeight(28);
        return b;
    };

    frameMain = new QGroupBox(this);
    frameMain->setObjectName(u"frameMain"_s);
    lvwMaintenanceItemType = new ListView(frameMain);
    lvwMaintenanceItemType->setObjectName(u"lvwMaintenanceItemType"_s);
    // Comes to 273 by 345 pixels; both divisions leave no remainder.
    lvwMaintenanceItemType->setMinimumSize(4095 / 15, 5175 / 15);
    cmdAdd = button("cmdAdd", u"&Add"_s, frameMain);
    cmdSelect = button("cmdSelect", u"&Select"_s, frameMain);
    cmdEdit = button("cmdEdit", u"&Edit"_s, frameMain);
    cmdDelete = button("cmdDelete", u"&Delete"_s, frameMain);
    cmdSelect->setVisible(false);
    cmdSelect->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdSelect, cmdEdit, cmdDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* main = new QHBoxLayout(frameMain);
    main->addWidget(lvwMaintenanceItemType, 1);
    main->addLayout(buttons);

    // The entry panel lies over the top of the list and its buttons, outside frameMain so that
    // disabling the list leaves the panel usable.
    frameAddEdit = new QFrame(this);
    frameAddEdit->setObjectName(u"frameAddEdit"_s);
    frameAddEdit->setFrameShape(QFrame::Box);
    frameAddEdit->setAutoFillBackground(true);
    lblDescription = new QLabel(u"Description"_s, frameAddEdit);
    lblDescription->setObjectName(u"lblDescription"_s);
    txtDescription = new TextBox(frameAddEdit);
    txtDescription->setObjectName(u"txtDescription"_s);
    txtDescription->setMaxLength(50);
    lblDescription->setBuddy(txtDescription);
    cmdSave = button("cmdSave", u"Save"_s, frameAddEdit);
    cmdCancel = button("cmdCancel", u"Cancel"_s, frameAddEdit);
    auto* entry = new QGridLayout(frameAddEdit);
    entry->addWidget(lblDescription, 0, 0);
    entry->addWidget(txtDescription, 1, 0);
    entry->addWidget(cmdSave, 0, 1);
    entry->addWidget(cmdCancel, 1, 1);
    entry->setColumnStretch(0, 1);
    frameAddEdit->setVisible(false);
    frameAddEdit->setEnabled(false);

    frameSearch = new QGroupBox(this);
    frameSearch->setObjectName(u"frameSearch"_s);
    lblSearchFor = new QLabel(u"Search For"_s, frameSearch);
    lblSearchFor->setObjectName(u"lblSearchFor"_s);
    txtSearch = new TextBox(frameSearch);
    txtSearch->setObjectName(u"txtSearch"_s);
    lblSearchFor->setBuddy(txtSearch);
    cmdClose = button("cmdClose", u"&Close"_s, frameSearch);
    auto* search = new QHBoxLayout(frameSearch);
    search->addWidget(lblSearchFor);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdClose);

    // frameAddEdit is not part of this layout. placeEntryPanel sets its geometry by hand, which is
    // what lets it lie over the list.
    auto* root = new QVBoxLayout(this);
    root->addWidget(frameMain, 1);
    root->addWidget(frameSearch);

    // Qt passes over disabled widgets when tabbing. With the panel open the list and its buttons
    // drop out of this chain, and with it closed the panel's own fields do.
    setTabOrder(lvwMaintenanceItemType, cmdAdd);
    setTabOrder(cmdAdd, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, txtDescription);
    setTabOrder(txtDescription, cmdSave);
    setTabOrder(cmdSave, cmdCancel);
    setTabOrder(cmdCancel, txtSearch);
    setTabOrder(txtSearch, cmdClose);

    connect(cmdAdd, &QPushButton::clicked, this, &frmMaintenanceItemType::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmMaintenanceItemType::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMaintenanceItemType::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMaintenanceItemType::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMaintenanceItemType::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMaintenanceItemType::cmdClose_Click);
    connect(lvwMaintenanceItemType, &QTreeWidget::itemDoubleClicked, this,
            &frmMaintenanceItemType::lvwMaintenanceItemType_DblClick);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMaintenanceItemType::txtSearch_Change);
    SetFirstSize(*this, 5760, 6795);
}

frmMaintenanceItemType::~frmMaintenanceItemType() = default;

// Runs one step and tells whether it got through. The steps hand back results through variables
// captured by reference, so callers test the return value before relying on them. Only Error is
// caught; other exceptions pass through.
template <class F> bool frmMaintenanceItemType::guarded(const char* routine, F&& handler)
{
    try {
        handler();
        return true;
    } catch (const Error& e) {
        ui::prompts().msgBox(u"frmMaintenanceItemType."_s + QString::fromLatin1(routine) + u"\n"_s +
                                 QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbCritical, u"Quellbay"_s);
        return false;
    }
}

// Edit type 1 means the damage types, any other value the parts. The words, the reads and the
// writes all ask here, so the type must not change while an entry is being edited.
MaintenanceList frmMaintenanceItemType::list() const
{
    return m_editType == 1 ? MaintenanceList::DamageTypes : MaintenanceList::Parts;
}

// Can run again on the same window: rows and columns are removed before they are added, so the
// headings do not double.
void frmMaintenanceItemType::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    lvwMaintenanceItemType->ClearListItems();
    // Headers are counted from 1, so the count is also the number of the last one, and the columns
    // go from right to left.
    while (lvwMaintenanceItemType->ColumnHeaderCount() > 0)
        lvwMaintenanceItemType->RemoveColumnHeader(lvwMaintenanceItemType->ColumnHeaderCount());
    lvwMaintenanceItemType->AddColumnHeader(u"Code"_s, 0);
    lvwMaintenanceItemType->AddColumnHeader(u"Description"_s, WideDescriptionWidth);
    // Hidden but needed: the code in this column is the key that selectedCode and cmdEdit_Click
    // read back from the row.
    lvwMaintenanceItemType->setColumnHidden(0, true);
    // The columns have just been rebuilt at full width. LoadEntryList compares with this value to
    // narrow the description only once.
    m_descriptionWidth = WideDescriptionWidth;
    closeEntry();
    // Must come before LoadEntryList. It enables Edit and Delete without looking at the rows, and
    // LoadEntryList then disables them again for an empty list.
    SetDisplayMode();
    LoadEntryList();
}

void frmMaintenanceItemType::SetDisplayMode()
{
    const QString word = list() == MaintenanceList::DamageTypes
                             ? CaptionWord(&clsCaptions::MaintenanceTypeCaption, u"Damage Type"_s)
                             : CaptionWord(&clsCaptions::MaintenanceItemCaption, u"Damaged Part"_s);
    setWindowTitle(word + u" Listing"_s);
    lblDescription->setText(word + u" Description : "_s);
    // In the select display only the words are set here; the state of the buttons is left alone.
    if (m_selectDisplay)
        return;
    cmdSelect->setVisible(false);
    cmdSelect->setEnabled(false);
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

void frmMaintenanceItemType::LoadEntryList()
{
    guarded("LoadEntryList", [this] {
        // Read first: a failed read leaves the list as it was.
        const std::vector<MaintenanceEntry> entries = LoadMaintenanceEntries(list());
        lvwMaintenanceItemType->ClearListItems();
        const bool any = !entries.empty();
        cmdEdit->setEnabled(any);
        cmdDelete->setEnabled(any);
        for (const MaintenanceEntry& e : entries) {
            ListItem* row = lvwMaintenanceItemType->AddListItem(QString::number(e.Code));
            row->setSubItems(1, e.Description);
        }
        // Once narrowed, the column stays so even if deletions bring the list back to 23 rows;
        // Form_Load restores the full width.
        if (lvwMaintenanceItemType->ListItemCount() > RowsWithoutScrollBar &&
            m_descriptionWidth != NarrowDescriptionWidth) {
            m_descriptionWidth = NarrowDescriptionWidth;
            lvwMaintenanceItemType->setColumnWidth(1, static_cast<int>(NarrowDescriptionWidth / 15));
        }
        // Rows count from 1. Selecting the first gives Edit and Delete an entry to work on after
        // each reload.
        if (any)
            lvwMaintenanceItemType->setSelectedItem(lvwMaintenanceItemType->ListItems(1));
    });
}

// A current row that is not marked as selected counts as no selection. The text was written from
// the numeric code by LoadEntryList, so toInt gets the same number back.
std::optional<std::int32_t> frmMaintenanceItemType::selectedCode() const
{
    const ListItem* row = lvwMaintenanceItemType->SelectedItem();
    if (!row || !row->Selected())
        return std::nullopt;
    return row->Text().toInt();
}

// Disabling frameMain keeps the selection from changing while the panel is open. The panel is
// placed before it is shown, so it does not appear at an old position, and raised to lie above the
// list.
void frmMaintenanceItemType::openEntry(bool adding)
{
    m_adding = adding;
    frameMain->setEnabled(false);
    frameAddEdit->setEnabled(true);
    placeEntryPanel();
    frameAddEdit->setVisible(true);
    frameAddEdit->raise();
}

// Also forgets the code being edited, so whoever still needs it has to copy it first, as
// cmdSave_Click does.
void frmMaintenanceItemType::closeEntry()
{
    frameMain->setEnabled(true);
    frameAddEdit->setEnabled(false);
    frameAddEdit->setVisible(false);
    m_editCode.reset();
}

// Leaves 6 pixels on either side: with frameMain at x 10 and 300 wide, the panel starts at 16 and
// is 288 wide.
void frmMaintenanceItemType::placeEntryPanel()
{
    const QRect area = frameMain->geometry();
    const int height = frameAddEdit->sizeHint().height();
    frameAddEdit->setGeometry(area.x() + 6, area.y() + 6, area.width() - 12, height);
}

// No layout moves the panel, so it has to follow each change of size here, even while hidden.
void frmMaintenanceItemType::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeEntryPanel();
}

void frmMaintenanceItemType::cmdAdd_Click()
{
    openEntry(true);
    txtDescription->clear();
    txtDescription->setFocus();
}

void frmMaintenanceItemType::cmdEdit_Click()
{
    const ListItem* row = lvwMaintenanceItemType->SelectedItem();
    if (!row || !row->Selected())
        return;
    openEntry(false);
    // Fixes the entry to be renamed now, so that saving does not depend on the selection in the
    // list.
    m_editCode = row->Text().toInt();
    txtDescription->setText(row->SubItems(1));
    txtDescription->setFocus();
    SelectAllText(*txtDescription);
}

void frmMaintenanceItemType::cmdSave_Click()
{
    if (RequiredFieldEmpty(*txtDescription, u"Description"_s))
        return;
    // Copied before closeEntry, which clears m_editCode. The panel is closed before the write, so
    // after a failed write the user sees the message and the list as it was.
    const bool adding = m_adding;
    const std::optional<std::int32_t> code = m_editCode;
    const QString typed = txtDescription->text();
    closeEntry();
    MaintenanceWrite written = MaintenanceWrite::Done;
    const bool saved = guarded("cmdSave_Click", [&] {
        if (adding)
            written = AddMaintenanceEntry(list(), typed);
        else if (code)
            written = RenameMaintenanceEntry(list(), *code, typed);
    });
    if (!saved)
        return;
    if (written == MaintenanceWrite::Vanished)
        ui::prompts().msgBox(u"The entry has been deleted by another user. The list will be refreshed."_s,
                             ui::vbExclamation | ui::vbOKOnly, u"Save"_s);
    // Runs for a vanished entry too, which then drops out of the list.
    LoadEntryList();
}

void frmMaintenanceItemType::cmdCancel_Click() { closeEntry(); }

// Looks for use before asking the user, so that no confirmation is shown for an entry that has to
// stay. The delete can still refuse afterwards, and the list is read again in that case as well.
void frmMaintenanceItemType::cmdDelete_Click()
{
    const std::optional<std::int32_t> code = selectedCode();
    if (!code)
        return;
    const auto refuse = [] {
        ui::prompts().msgBox(u"The selected entry can not be deleted."_s, ui::vbExclamation | ui::vbOKOnly, u"Delete"_s);
    };
    bool used = false;
    if (!guarded("cmdDelete_Click", [&] { used = MaintenanceEntryInUse(list(), *code); }))
        return;
    if (used) {
        refuse();
        return;
    }
    if (ui::prompts().msgBox(u"Delete Current Item?"_s, ui::vbQuestion | ui::vbYesNo, u"Delete?"_s) != ui::vbYes)
        return;
    MaintenanceWrite removed = MaintenanceWrite::Done;
    if (!guarded("cmdDelete_Click", [&] { removed = DeleteMaintenanceEntry(list(), *code); }))
        return;
    // A damage recorded elsewhere since the check keeps its entry.
    if (removed == MaintenanceWrite::Refused)
        refuse();
    LoadEntryList();
}

// Leaves the double-clicked row selected, as closing only hides the window.
void frmMaintenanceItemType::lvwMaintenanceItemType_DblClick() { cmdClose_Click(); }

// Searches the descriptions already in the list, without reading the database, on each change of
// the text. When nothing matches, the selection stays where it was.
void frmMaintenanceItemType::txtSearch_Change()
{
    QStringList descriptions;
    for (int i = 1; i <= lvwMaintenanceItemType->ListItemCount(); ++i)
        descriptions << lvwMaintenanceItemType->ListItems(i)->SubItems(1);
    const int row = WorkOrderSearchRow(descriptions, txtSearch->text());
    if (row < 0)
        return;
    // The search counts rows from 0 and the list from 1: result 4 is list row 5.
    ListItem* item = lvwMaintenanceItemType->ListItems(row + 1);
    lvwMaintenanceItemType->setSelectedItem(item);
    item->EnsureVisible();
}

void frmMaintenanceItemType::cmdClose_Click() { hide(); }

// QDialog calls this for Escape, which so takes the same way out as the Close button.
void frmMaintenanceItemType::reject() { cmdClose_Click(); }

// Registers the opener through which the chart windows reach this one. The edit type and display
// mode are set before Form_Load because it chooses the list, the words and the buttons by them.
// The window is local to the call and is destroyed when the call ends.
void InstallMaintenanceItemTypeWindow()
{
    chartWindows().maintenanceItemType = [](std::int16_t editType) {
        frmMaintenanceItemType window(ProgramMainWindow());
        window.setMaintenanceEditType(editType);
        window.setMaintenanceSelectDisplay(false);
        window.Form_Load();
        showModal(window);
    };
}

} // namespace qb
