/*
 * Lists the off-hire day statuses and lets the user add, change or delete them. The constructor
 * loads everything: ReadStatuses replaces m_statuses from the database and FillList redraws the
 * rows from it. Edit and Delete find a status by its row's position, so list and collection must
 * keep the same order. Add reads the database again afterwards, while Edit and Delete only redraw
 * from the collection in memory.
 */
#include "contracts/windows/frmSetupOHDStatus.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/windows/frmAddOHDStatus.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Clears the modal hooks of this window and of its editor at a reset, so that a hook installed
// earlier does not stay in force.
const globals::ResetRegistrar reset([] {
    modalHook<frmSetupOHDStatus>() = nullptr;
    modalHook<frmAddOHDStatus>() = nullptr;
});
} // namespace

frmSetupOHDStatus::frmSetupOHDStatus(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupOHDStatus"_s);
    setWindowTitle(u"Off-Hire Day Statuses"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    lvOHDStatus = new ListView(this);
    lvOHDStatus->setObjectName(u"lvOHDStatus"_s);
    lvOHDStatus->setMinimumSize(360, 260);
    btnAdd = codedialog::button(this, "btnAdd", u"Add"_s);
    btnEdit = codedialog::button(this, "btnEdit", u"Edit"_s);
    btnDelete = codedialog::button(this, "btnDelete", u"Delete"_s);
    btnClose = codedialog::button(this, "btnClose", u"Close"_s);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnClose}) {
        // Inside a QDialog push buttons are auto-default, so Enter in the list would otherwise
        // click one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvOHDStatus, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(lvOHDStatus, &QTreeWidget::itemDoubleClicked, this, [this] { btnEdit_Click(); });

    // Runs last because it fills the list created above, and because the handlers dereference
    // m_statuses, which is null until ReadStatuses has run.
    Form_Load();
    SetFirstSize(*this);
}

void frmSetupOHDStatus::Form_Load()
{
    // Deleting column 1 until none is left avoids tracking positions that shift after each
    // removal.
    while (lvOHDStatus->ColumnHeaderCount() > 0)
        lvOHDStatus->RemoveColumnHeader(1);
    // The columns take 28% and 46% of the shared width: a width of 5400 would give 1512 and 2484,
    // leaving about a quarter free.
    const float width = lvOHDStatus->ShareWidth(360 * 15.0f);
    lvOHDStatus->AddColumnHeader(u"ID"_s, std::round(width * 0.28f));
    lvOHDStatus->AddColumnHeader(u"Off-Hire Day Status"_s, std::round(width * 0.46f));
    ReadStatuses();
    FillList();
}

// The new collection is in place before the read, so after a reported failure FillList still has a
// valid object to walk.
void frmSetupOHDStatus::ReadStatuses()
{
    m_statuses = std::make_unique<collOHDStatus>();
    try {
        m_statuses->GetOHDStatus();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

// Rows go in collection order, so row n stands for member n. Sorting or filtering here would make
// Edit and Delete act on the wrong status.
void frmSetupOHDStatus::FillList()
{
    lvOHDStatus->ClearListItems();
    for (const collOHDStatus::Member& status : *m_statuses) {
        ListItem* row = lvOHDStatus->AddListItem(QString::number(status->OHDSId()));
        row->setSubItems(1, status->OHDStatus());
    }
}

void frmSetupOHDStatus::OpenEditor(const collOHDStatus::Member& status)
{
    frmAddOHDStatus dialog(status, this);
    showModal(dialog);
}

void frmSetupOHDStatus::btnAdd_Click()
{
    OpenEditor(m_statuses->AddNew());
    // Read again: a saved status shows with its stored id, an abandoned one is gone.
    ReadStatuses();
    FillList();
}

void frmSetupOHDStatus::btnEdit_Click()
{
    ListItem* selected = lvOHDStatus->SelectedItem();
    if (lvOHDStatus->ListItemCount() == 0 || selected == nullptr)
        return;
    // The position is kept as a number because FillList clears the rows, after which the selected
    // pointer must not be used. It also serves to select the same row again.
    const int position = selected->Index();
    OpenEditor(m_statuses->Item(position));
    FillList();
    lvOHDStatus->setSelectedItem(lvOHDStatus->ListItems(position));
}

void frmSetupOHDStatus::btnDelete_Click()
{
    ListItem* selected = lvOHDStatus->SelectedItem();
    if (selected == nullptr)
        return;
    const collOHDStatus::Member status = m_statuses->Item(selected->Index());
    if (ui::prompts().msgBox(u"Are you sure you want to delete the status '"_s + status->OHDStatus() + u"' ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    try {
        // A refusal comes back as false and a database failure as an exception. Both leave the
        // list as it was, and only a successful removal redraws it.
        if (!m_statuses->Remove(selected->Index())) {
            ui::prompts().msgBox(u"This status cannot be deleted: it is the built-in status or bookings or "
                                 u"off-hire days hold it."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return;
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    FillList();
}

void frmSetupOHDStatus::btnClose_Click() { reject(); }

void ShowSetupOHDStatus(QWidget* parent)
{
    // The window lives on the stack, so it is destroyed as soon as the modal call returns.
    frmSetupOHDStatus window(parent);
    showModal(window);
}

// Has to run before the chart's entry is used, since it assigns the callback that opens this
// window, without a parent.
void InstallOHDStatusWindows()
{
    chartWindows().setupOffHireDayStatuses = [] { ShowSetupOHDStatus(nullptr); };
}

} // namespace qb
