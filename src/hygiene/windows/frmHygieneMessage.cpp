/*
 * Lets the user move a contract's items between an available and a selected list and edit the
 * notes of the ticked ones. The lists are only a view of m_notes: a command copies the ticks into
 * it with readChecks, lets it make the change, then rebuilds both lists with showLists. Rows and
 * model entries are matched by position alone, so the lists must be rebuilt after each change to
 * the model. Form_Load has to create the columns before setGroupNumber loads and shows the items.
 * Edits stay in m_notes until btnAccept_Click has it save them.
 */
#include "hygiene/windows/frmHygieneMessage.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The hook is shared by all windows of this type and outlives each of them, so a global reset must
// empty it or an earlier hook would stay in force.
const globals::ResetRegistrar reset([] { modalHook<frmHygieneMessage>() = nullptr; });

// The parent owns the list and deletes it; the window's pointer must not be deleted separately.
ListView* itemList(QWidget* parent, const char* name)
{
    auto* list = new ListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setCheckBoxes(true);
    list->setMinimumSize(360, 220);
    return list;
}

QPlainTextEdit* noteBox(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Tab moves to the next control instead of typing a tab character into the note.
    box->setTabChangesFocus(true);
    box->setMaximumHeight(90);
    return box;
}

} // namespace

frmHygieneMessage::frmHygieneMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneMessage"_s);
    setWindowTitle(u"Hygiene Contract Item Permanent Notes"_s);
    lvAvailableItems = itemList(this, "lvAvailableItems");
    lvSelectedItems = itemList(this, "lvSelectedItems");
    txtNoteAdded = noteBox(this, "txtNoteAdded");
    txtNoteToAdd = noteBox(this, "txtNoteToAdd");
    const auto button = [this](const char* name, const QString& caption, void (frmHygieneMessage::*handler)()) {
        QPushButton* b = codedialog::button(this, name, caption);
        // Buttons in a QDialog are auto-default, so without this Enter could press one of them.
        b->setAutoDefault(false);
        // `handler` is captured by value because the connection outlives the constructor call that
        // received it.
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    QPushButton* forward = button("btnForward", QString(), &frmHygieneMessage::btnForward_Click);
    forward->setIcon(Picture(u"Right"_s));
    QPushButton* back = button("btnBack", QString(), &frmHygieneMessage::btnBack_Click);
    back->setIcon(Picture(u"Left"_s));

    auto* grid = new QGridLayout;
    grid->addWidget(codedialog::label(this, "lblAvailable", u"Select Item(s) :"_s), 0, 0);
    grid->addWidget(codedialog::label(this, "lblSelected", u"Selected Item(s) :"_s), 0, 2);
    grid->addWidget(lvAvailableItems, 1, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(forward);
    arrows->addWidget(back);
    arrows->addStretch();
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(lvSelectedItems, 1, 2);
    auto* leftButtons = new QHBoxLayout;
    leftButtons->addWidget(button("btnSelectAllItems", u"Select All"_s, &frmHygieneMessage::btnSelectAllItems_Click));
    leftButtons->addWidget(button("btnSelectNoneItems", u"Select None"_s, &frmHygieneMessage::btnSelectNoneItems_Click));
    leftButtons->addStretch();
    grid->addLayout(leftButtons, 2, 0);
    auto* rightButtons = new QHBoxLayout;
    rightButtons->addWidget(button("btnSelectAllSelected", u"Select All"_s, &frmHygieneMessage::btnSelectAllSelected_Click));
    rightButtons->addWidget(button("btnSelectNoneSelected", u"Select None"_s, &frmHygieneMessage::btnSelectNoneSelected_Click));
    rightButtons->addStretch();
    grid->addLayout(rightButtons, 2, 2);
    grid->addWidget(codedialog::label(this, "lblNoteAdded", u"Selected Item Notes/Instructions :"_s), 3, 0);
    grid->addWidget(codedialog::label(this, "lblNoteToAdd", u"Item Notes/Instructions To Allocate :"_s), 3, 2);
    grid->addWidget(txtNoteAdded, 4, 0);
    grid->addWidget(txtNoteToAdd, 4, 2);
    auto* addedButtons = new QHBoxLayout;
    addedButtons->addWidget(button("btnOverride", u"Override to Selected Items"_s, &frmHygieneMessage::btnOverride_Click));
    addedButtons->addWidget(button("btnAllocateSingle", u"Add to Selected Items"_s, &frmHygieneMessage::btnAllocateSingle_Click));
    addedButtons->addStretch();
    grid->addLayout(addedButtons, 5, 0);
    auto* allocate = new QHBoxLayout;
    allocate->addWidget(button("btnAllocate", u"Allocate To Selected Items"_s, &frmHygieneMessage::btnAllocate_Click));
    allocate->addStretch();
    grid->addLayout(allocate, 5, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button("btnAccept", u"Accept"_s, &frmHygieneMessage::btnAccept_Click));
    buttons->addWidget(button("btnCancel", u"Cancel"_s, &frmHygieneMessage::btnCancel_Click));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The lambda drops the signal's item and column; the handler asks the list for its selected
    // item instead.
    connect(lvAvailableItems, &QTreeWidget::itemClicked, this, [this] { lvAvailableItems_Click(); });
    SetFirstSize(*this);
}

void frmHygieneMessage::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    for (ListView* list : {lvAvailableItems, lvSelectedItems}) {
        // Headers count from 1, so the count is also the index of the last one: three headers go
        // as 3, 2, 1. Clearing first keeps a repeated load from doubling the columns.
        while (list->ColumnHeaderCount() > 0)
            list->RemoveColumnHeader(list->ColumnHeaderCount());
        list->AddColumnHeader(u"Item Code"_s, 1780);
        list->AddColumnHeader(u"Item Description"_s, 5000);
        // The column has width 0; showLists fills it for the available items only.
        list->AddColumnHeader(u"Notes"_s, 0);
    }
}

// The number must be in the model before LoadContractItems runs. If loading throws, the error is
// reported and the lists still show what the model holds, which keeps the two in step.
void frmHygieneMessage::setGroupNumber(std::int32_t number)
{
    m_notes.GroupNumber = number;
    try {
        m_notes.LoadContractItems();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    showLists();
}

// Changes the ticks on screen only; the model learns of them at the next readChecks.
void frmHygieneMessage::checkAll(ListView* list, bool checked)
{
    for (int i = 1; i <= list->ListItemCount(); ++i)
        list->ListItems(i)->setChecked(checked);
}

// List items count from 1 and model rows from 0, so Available[0] takes its tick from ListItems(1).
// Each list must have at least as many rows as its vector, which holds as long as showLists has
// run since the model last changed.
void frmHygieneMessage::readChecks()
{
    for (std::size_t i = 0; i < m_notes.Available.size(); ++i)
        m_notes.Available[i].Checked = lvAvailableItems->ListItems(int(i) + 1)->Checked();
    for (std::size_t i = 0; i < m_notes.Selected.size(); ++i)
        m_notes.Selected[i].Checked = lvSelectedItems->ListItems(int(i) + 1)->Checked();
}

// Rebuilds from the model, ticks included, so a tick made since the last readChecks is lost. That
// is why the commands read the ticks first.
void frmHygieneMessage::showLists()
{
    lvAvailableItems->ClearListItems();
    for (const ContractItemNoteRow& r : m_notes.Available) {
        ListItem* item = lvAvailableItems->AddListItem(r.ItemCode);
        item->setSubItems(1, r.Description);
        item->setSubItems(2, r.Notes);
        item->setChecked(r.Checked);
    }
    lvSelectedItems->ClearListItems();
    for (const ContractWorkingItem& r : m_notes.Selected) {
        ListItem* item = lvSelectedItems->AddListItem(r.ItemCode);
        item->setSubItems(1, r.Description);
        item->setChecked(r.Checked);
    }
}

// An empty message means the model did not refuse, so callers may pass its result on untested.
void frmHygieneMessage::refused(const QString& message)
{
    if (!message.isEmpty())
        ui::prompts().msgBox(message, ui::vbExclamation, u"Quellbay"_s);
}

void frmHygieneMessage::lvAvailableItems_Click()
{
    // There may be no selected item, and then the box keeps its text. Index counts from 1: the
    // third row shows Available[2]. The stored notes replace whatever was typed in the box.
    if (ListItem* item = lvAvailableItems->SelectedItem())
        txtNoteAdded->setPlainText(m_notes.Available[std::size_t(item->Index() - 1)].Notes);
}

void frmHygieneMessage::btnForward_Click()
{
    // The model moves the rows that are ticked in its own copy, so the ticks must be copied before
    // Forward.
    readChecks();
    m_notes.Forward();
    showLists();
}

void frmHygieneMessage::btnBack_Click()
{
    readChecks();
    m_notes.Back();
    showLists();
}

void frmHygieneMessage::btnOverride_Click()
{
    readChecks();
    // This and Add work with the left box, which also shows the clicked item's notes; Allocate
    // takes the right one.
    const QString refusal = m_notes.Override(txtNoteAdded->toPlainText());
    // The lists are redrawn before the answer is looked at, so they match the model whether or not
    // it refused.
    showLists();
    if (!refusal.isEmpty())
        return refused(refusal);
    ui::prompts().msgBox(QString::fromLatin1(NotesOverriddenMessage), ui::vbInformation, u"Quellbay"_s);
}

void frmHygieneMessage::btnAllocateSingle_Click()
{
    readChecks();
    // Success gives no message here, unlike an override; `refused` stays silent on the empty
    // result.
    const QString refusal = m_notes.AddToChecked(txtNoteAdded->toPlainText());
    showLists();
    refused(refusal);
}

void frmHygieneMessage::btnAllocate_Click()
{
    readChecks();
    const QString refusal = m_notes.Allocate(txtNoteToAdd->toPlainText());
    showLists();
    if (!refusal.isEmpty())
        return refused(refusal);
    // The boxes are cleared only after a successful allocation, so a refused text stays there to
    // be corrected.
    txtNoteToAdd->clear();
    txtNoteAdded->clear();
}

void frmHygieneMessage::btnAccept_Click()
{
    readChecks();
    try {
        m_notes.Accept();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        // Leaves before the saved message, with the window open and the edits still in m_notes for
        // another try. A successful save does not close the window either.
        return;
    }
    ui::prompts().msgBox(QString::fromLatin1(NotesSavedMessage), ui::vbOKOnly);
}

void ShowHygieneMessage(QWidget* parent, std::int32_t contractId, std::int32_t groupNumber)
{
    // The window is local to this call, so edits that were not accepted vanish with its m_notes on
    // return.
    frmHygieneMessage window(parent);
    window.Form_Load();
    window.setContractID(contractId);
    window.setGroupNumber(groupNumber);
    showModal(window);
}

} // namespace qb
