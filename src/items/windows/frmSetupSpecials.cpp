/*
 * Keeps a list widget and a collection of specials in step by position, so that the selected row's
 * index, counted from 1, is used directly as a position in the collection. Add and edit hand one
 * special to the single hidden editor and then ask it whether the change was accepted; an accepted
 * change refills the list from the collection. Removal takes the collection entry and its row out
 * side by side instead. The sync flags are read at each click, because they decide which of these
 * actions a database may take.
 */
#include "items/windows/frmSetupSpecials.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "core/clsParameters.h"
#include "items/windows/frmEditSpecial.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

// With 21 rows the column takes 835 twips and with 22 it takes 650, which frees 185 twips.
int SpecialsActiveColumnWidth(int rows) { return rows <= 21 ? 835 : 650; }

frmSetupSpecials::frmSetupSpecials(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupSpecials"_s);
    setWindowTitle(u"Setup Charge Specials"_s);
    setWindowIcon(MainWindowIcon());
    lvSpecials = new ListView(this);
    lvSpecials->setObjectName(u"lvSpecials"_s);
    // Room for both columns and the scroll bar.
    lvSpecials->setMinimumSize(px(2300 + 835 + 400), px(4200));
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // A push button in a QDialog is auto-default unless told otherwise, so Enter pressed in
        // the list would trigger one of these.
        b->setAutoDefault(false);
        return b;
    };
    btnAdd = button("btnAdd", u"Add"_s);
    btnEdit = button("btnEdit", u"Edit"_s);
    btnRemove = button("btnRemove", u"Remove"_s);
    btnClose = button("btnClose", u"Close"_s);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvSpecials, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnRemove})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(lvSpecials, &QTreeWidget::itemClicked, this, [this] { lvSpecials_ItemClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    // Columns come before the fill: FillSpecialsList writes the second column's text and sets that
    // column's width.
    SetupColumns();
    mcolSpecials.LoadAll();
    // The editor stays loaded, hidden between uses, while this window is.
    m_editor = new frmEditSpecial(this);
    FillSpecialsList();
    // Both stay off until a row is clicked; lvSpecials_ItemClick turns them on.
    btnEdit->setEnabled(false);
    btnRemove->setEnabled(false);
}

frmSetupSpecials::~frmSetupSpecials() = default;

void frmSetupSpecials::SetupColumns()
{
    // Removing the first header moves the others down, so 1 stays a valid position until none is
    // left.
    while (lvSpecials->ColumnHeaderCount() > 0)
        lvSpecials->RemoveColumnHeader(1);
    lvSpecials->AddColumnHeader(u"Name"_s, 2300);
    // Only a starting width: each fill sets it again from the row count, to 835 for a short list.
    lvSpecials->AddColumnHeader(u"Active"_s, 650);
}

// Gives 0 when no row is selected. Positions start at 1, so the callers' test for a position below
// 1 covers that case.
int frmSetupSpecials::SelectedPosition() const
{
    const ListItem* row = lvSpecials->SelectedItem();
    return row ? row->Index() : 0;
}

void frmSetupSpecials::FillSpecialsList()
{
    // Read before the rows are cleared, since the selection goes with them. It is restored by
    // position, not by special: row 2 is selected again whatever it now shows, and a position past
    // the new end selects nothing.
    const int selected = SelectedPosition();
    lvSpecials->ClearListItems();
    for (const auto& special : mcolSpecials) {
        ListItem* row = lvSpecials->AddListItem(special->Description());
        row->setSubItems(1, special->InEffect() ? u"Active"_s : QString());
    }
    if (selected >= 1 && selected <= lvSpecials->ListItemCount())
        lvSpecials->setSelectedItem(lvSpecials->ListItems(selected));
    AdjustActiveColumnWidth();
}

void frmSetupSpecials::AdjustActiveColumnWidth()
{
    // Columns count from 0 here, so 1 is "Active", while RemoveColumnHeader counts from 1.
    lvSpecials->setColumnWidth(1, px(SpecialsActiveColumnWidth(lvSpecials->ListItemCount())));
}

void frmSetupSpecials::lvSpecials_ItemClick()
{
    btnEdit->setEnabled(true);
    btnRemove->setEnabled(true);
}

void frmSetupSpecials::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Access Only At Master Database."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    // The new special is held only by this pointer until the editor accepts it, so a cancelled one
    // disappears without having touched the collection.
    const auto special = std::make_shared<clsSpecial>();
    m_editor->EditSpecial(special);
    if (!m_editor->Accept())
        return;
    mcolSpecials.Add(special);
    FillSpecialsList();
}

// On a slave the message does not end the edit: the editor still opens on the selected special.
// The flag is read once, so the message and the handling after the editor agree.
void frmSetupSpecials::btnEdit_Click()
{
    const bool slave = SyncSlaveOn();
    if (slave)
        ui::prompts().msgBox(u"Central Database Sync: Changes Only Allowed At Master Database."_s, ui::vbExclamation,
                             u"Quellbay"_s);
    const int position = SelectedPosition();
    if (position < 1 || position > mcolSpecials.Count())
        return;
    const auto special = mcolSpecials.Item(position);
    m_editor->EditSpecial(special);
    if (m_editor->Accept()) {
        special->Save();
        FillSpecialsList();
    } else if (slave) {
        FillSpecialsList();
    } else {
        // The editor worked on the collection's own object, not on a copy, so a cancelled edit has
        // to be undone in that object.
        mcolSpecials.RevertSpecial(*special);
    }
}

void frmSetupSpecials::btnRemove_Click()
{
    if (SyncMasterOn() || SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Remove Not Allowed."_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    const int position = SelectedPosition();
    if (position < 1 || position > mcolSpecials.Count())
        return;
    if (ui::prompts().msgBox(u"Are you sure you wish to permanently remove the selected special ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // The position was checked against the count above, before anything is removed from either
    // side.
    mcolSpecials.Remove(static_cast<std::int16_t>(position));
    // Deleting the item takes it out of the tree, and the rows below move up. Removing position 3
    // of 5 makes the old fourth special the third in both places, so no refill is needed.
    delete lvSpecials->ListItems(position);
    AdjustActiveColumnWidth();
    const bool any = mcolSpecials.Count() > 0;
    btnEdit->setEnabled(any);
    btnRemove->setEnabled(any);
}

void frmSetupSpecials::btnClose_Click()
{
    hide();
    accept();
}

// The Delete key follows the Remove button's state, so it does nothing special before a row has
// been clicked. Other keys go on to QDialog, which closes the window on Escape.
void frmSetupSpecials::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && btnRemove->isEnabled()) {
        btnRemove_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OpenSetupSpecials(QWidget* parent)
{
    // The window lives on the stack, so showModal has to last until the user is done; the specials
    // and the editor are released with it.
    frmSetupSpecials window(parent);
    showModal(window);
}

} // namespace qb
