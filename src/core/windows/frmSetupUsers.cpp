/*
 * Manages the users of the company database: a list of the active ones beside a grid that ticks
 * the rights of the selected one. LoadUserList reads the table into m_users, FillUserList copies
 * it into the list, and SelectUser turns the user's permission bits into ticks. List row n,
 * counted from 1, belongs to m_users[n - 1], and every handler depends on that match. After an
 * add, an edit or a synchronization change both are rebuilt, while a delete takes the same
 * position out of each. Deleting marks the user inactive and keeps the table row.
 */
#include "core/windows/frmSetupUsers.h"

#include "controls/WindowSize.h"
#include "controls/ListView.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/UserEditor.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/frmAddUser.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kTitle = u"Quellbay"_s;
const QString kTickGlyph = QString(QChar(0x2713));
// What the stored password of a removed user becomes: no typed password gives this form.
const QString kNoPassword = u"!"_s;

// The synchronization dialog is handed in from outside through setUserSyncDialog and shared by
// every instance of the window. Until one is set, the Synchronization button has no effect, and a
// globals reset drops it again.
frmSetupUsers::UserSyncDialog g_userSync;
const globals::ResetRegistrar reset([] { g_userSync = {}; });

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

void frmSetupUsers::setUserSyncDialog(UserSyncDialog dialog)
{
    g_userSync = std::move(dialog);
}

frmSetupUsers::frmSetupUsers(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupUsers"_s);
    setWindowTitle(u"Setup Users / Passwords"_s);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    // The editor is made once and reused for every add and edit. It has to exist before
    // FillUserList, which asks it for the profile names.
    m_editor = std::make_unique<frmAddUser>(this);

    lvUsers = new ListView(this);
    lvUsers->setObjectName(u"lvUsers"_s);
    lvUsers->AddColumnHeader(u"Users"_s, 2350);
    lvUsers->AddColumnHeader(u"Group"_s, 2000);
    lvUsers->AddColumnHeader(u"First Name"_s, 2000);
    lvUsers->AddColumnHeader(u"Last Name"_s, 3000);
    // The list must keep the order of m_users; sorting it here would make a row point at another
    // user.
    lvUsers->setSorted(false);
    top->addWidget(lvUsers, 2);

    FramePermissions = new QGroupBox(u"Permissions"_s, this);
    FramePermissions->setObjectName(u"FramePermissions"_s);
    auto* frameLayout = new QVBoxLayout(FramePermissions);
    fgPermissions = new ctlFlexGrid(FramePermissions);
    fgPermissions->setObjectName(u"fgPermissions"_s);
    frameLayout->addWidget(fgPermissions);
    top->addWidget(FramePermissions, 1);

    auto* buttons = new QHBoxLayout;
    btnAdd = button(u"btnAdd"_s, u"Add"_s, this);
    btnEdit = button(u"btnEdit"_s, u"Edit"_s, this);
    btnDel = button(u"btnDel"_s, u"Delete"_s, this);
    btnSyncSetup = button(u"btnSyncSetup"_s, u"Synchronization"_s, this);
    btnCancel = button(u"btnCancel"_s, u"Close"_s, this);
    for (QPushButton* b : {btnAdd, btnEdit, btnDel, btnSyncSetup, btnCancel}) {
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Edit and Delete are enabled by SelectUser, so they stay off while there are no users.
    // Synchronization waits for a click on a row of a sync slave.
    btnSyncSetup->setEnabled(false);
    btnEdit->setEnabled(false);
    btnDel->setEnabled(false);

    connect(btnAdd, &QPushButton::clicked, this, &frmSetupUsers::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupUsers::btnEdit_Click);
    connect(btnDel, &QPushButton::clicked, this, &frmSetupUsers::btnDel_Click);
    connect(btnSyncSetup, &QPushButton::clicked, this, &frmSetupUsers::btnSyncSetup_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetupUsers::btnCancel_Click);
    // Qt counts the items from 0 and the handlers count rows from 1.
    connect(lvUsers, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { lvUsers_ItemClick(lvUsers->indexOfTopLevelItem(item) + 1); });

    fgPermissions->setCols(4);
    fgPermissions->setFixedRows(0);
    fgPermissions->setFixedCols(0);
    fgPermissions->setGridLines(0);
    fgPermissions->setMergeCells(1);
    fgPermissions->setAllowSelection(false);
    // The columns are an indent, the name of the right, the tick, and the right's index in the
    // permission table. The last has no width, so it is carried along unseen for SelectUser to
    // read.
    const int widths[] = {200, 2900, 300, 0};
    const std::int16_t alignments[] = {1, 1, 4, 1};
    for (int c = 0; c < 4; ++c) {
        fgPermissions->setColWidth(c, widths[c]);
        fgPermissions->setColAlignment(c, alignments[c]);
    }
    fgPermissions->setRows(0);
    // The order matters: SelectUser needs the permission rows to tick, m_users to look in and the
    // list rows to select.
    FillPermissionGrid();
    LoadUserList();
    FillUserList(QString());
    if (!m_users.empty()) {
        SelectUser(1);
    }
    SetFirstSize(*this);
}

// Defined where frmAddUser is a complete type, as deleting it requires. The members go before the
// QDialog base deletes its remaining children, so the editor's parent link doesn't delete it
// twice.
frmSetupUsers::~frmSetupUsers() = default;

void frmSetupUsers::FillPermissionGrid()
{
    const auto& table = PermissionTable();
    // Makes the tick cell of a row current and sets its font size, since the size call works on
    // the current cell.
    const auto markCheckCell = [this](int row) {
        fgPermissions->setRow(row);
        fgPermissions->setCol(2);
        fgPermissions->setCellFontSize(10);
    };
    for (const PermissionGridRow& row : PermissionGridRows(BusinessType())) {
        if (row.kind == PermissionGridRow::Kind::Spacer) {
            // Three tabs make four empty cells. The empty index cell is what lets SelectUser pass
            // over a spacer.
            fgPermissions->AddItem(u"\t\t\t"_s);
            continue;
        }
        const QString& name = table[std::size_t(row.index)].Name;
        if (row.kind == PermissionGridRow::Kind::Heading) {
            // The name goes into both of the first two cells, so that the merged row shows it once
            // across them. An ordinary right leaves the first cell empty and so appears indented.
            fgPermissions->AddItem(name + u'\t' + name + u"\t\t"_s + QString::number(row.index));
            const int r = fgPermissions->Rows() - 1;
            for (int c = 0; c < 2; ++c) {
                fgPermissions->setRow(r);
                fgPermissions->setCol(c);
                fgPermissions->setCellFontBold(true);
            }
            markCheckCell(r);
            fgPermissions->setMergeRow(r, true);
        } else {
            fgPermissions->AddItem(u"\t"_s + name + u"\t\t"_s + QString::number(row.index));
            markCheckCell(fgPermissions->Rows() - 1);
        }
    }
}

void frmSetupUsers::LoadUserList()
{
    m_users.clear();
    // Removed users remain in the table as inactive, so they are filtered out here.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users WHERE Inactive = False ORDER BY UserName"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        UserEntry e;
        e.UserId = rs->value(u"UserId"_s).toInt16();
        e.UserName = rs->value(u"UserName"_s).isNull() ? QString() : rs->value(u"UserName"_s).toString();
        e.FirstName = NzTyped(rs->value(u"FirstName"_s), u"STRING"_s).toString();
        e.LastName = NzTyped(rs->value(u"LastName"_s), u"STRING"_s).toString();
        // The stored permission text is turned into a number whose bits SelectUser tests one by
        // one.
        e.Permission = clsUser::ToDec(NzTyped(rs->value(u"Permission"_s), u"STRING"_s).toString());
        m_users.push_back(e);
    }
    rs->close();
}

// Rebuilds the list from m_users and selects the user named in select, ignoring case. With an
// empty name no row is selected, and the caller has to do it.
void frmSetupUsers::FillUserList(const QString& select)
{
    lvUsers->ClearListItems();
    for (const UserEntry& e : m_users) {
        ListItem* item = lvUsers->AddListItem(e.UserName);
        item->setSubItems(1, m_editor->ProfileDescription(e.Permission));
        item->setSubItems(2, e.FirstName);
        item->setSubItems(3, e.LastName);
        if (!select.isEmpty() && e.UserName.compare(select, Qt::CaseInsensitive) == 0) {
            // The row just added is the last one, so the count is its number.
            SelectUser(lvUsers->ListItemCount());
        }
    }
}

// Gives the selected row counted from 1, or 0 when none is selected, which the handlers take as
// nothing to do.
int frmSetupUsers::selectedRow() const
{
    ListItem* item = lvUsers->SelectedItem();
    return item ? lvUsers->indexOfTopLevelItem(item) + 1 : 0;
}

void frmSetupUsers::SelectUser(int row)
{
    // A row must exist in both m_users and the list, which can differ in length while FillUserList
    // is still adding.
    if (row < 1 || row > int(m_users.size()) || row > lvUsers->ListItemCount()) {
        return;
    }
    lvUsers->setSelectedItem(lvUsers->ListItems(row));
    const UserEntry& e = m_users[std::size_t(row - 1)];
    FramePermissions->setTitle(u"Permissions for "_s + e.UserName);
    const auto& table = PermissionTable();
    for (int r = 0; r < fgPermissions->Rows(); ++r) {
        const QString index = fgPermissions->TextMatrix(r, 3);
        if (index.isEmpty()) {
            continue;
        }
        const PermissionEntry& right = table[std::size_t(index.toInt())];
        // A right is held when its bit is set in the user's permission: a right with bit 4 is held
        // with permission 6 (4 + 2) but not with 3 (2 + 1).
        const bool holds = (right.Bit & e.Permission) != 0;
        // Later rows override earlier ones, so the last held right with Group -1 ends up selected
        // and at the top.
        if (holds && right.Group == -1) {
            fgPermissions->setSelectedRow(r);
            fgPermissions->setTopRow(r);
        }
        fgPermissions->setTextMatrix(r, 2, holds ? kTickGlyph : QString());
    }
    btnEdit->setEnabled(true);
    btnDel->setEnabled(true);
}

void frmSetupUsers::lvUsers_ItemClick(int row)
{
    SelectUser(row);
    if (SyncSlaveOn()) {
        btnSyncSetup->setEnabled(true);
    }
}

// Tells whether the row is an administrator and no other row is. It goes by the profile text in
// the Group column, ignoring case, so it depends on the wording ProfileDescription gives. A row
// out of range or with another profile gives false.
bool frmSetupUsers::IsLastAdministrator(int row) const
{
    if (row < 1 || row > lvUsers->ListItemCount()) {
        return false;
    }
    const QString admin = u"Administrator"_s;
    if (lvUsers->ListItems(row)->SubItems(1).compare(admin, Qt::CaseInsensitive) != 0) {
        return false;
    }
    for (int r = 1; r <= lvUsers->ListItemCount(); ++r) {
        if (r != row && lvUsers->ListItems(r)->SubItems(1).compare(admin, Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return true;
}

bool frmSetupUsers::AccountingRefuses() const
{
    const bool usePastel = CurrentUser() && CurrentUser()->UsePastel();
    // Without the accounting interface nothing is refused. With it, the current user must be
    // linked to it and its engine must be available; otherwise the message is shown and the caller
    // stops.
    if (UsePastelInterface() && (!usePastel || !AccountingEngineAvailable())) {
        ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                             ui::vbExclamation, kTitle);
        return true;
    }
    return false;
}

void frmSetupUsers::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Add Not Allowed."_s, ui::vbExclamation, kTitle);
        return;
    }
    if (AccountingRefuses()) {
        return;
    }
    // The first user of a company has to be an administrator, or nobody would hold the full
    // rights.
    m_editor->setForceAdministrator(m_users.empty());
    // Id 0 opens the editor for a new user instead of a stored one.
    m_editor->setUserId(0);
    m_editor->ShowModal();
    // An empty name after the modal call means nothing was saved, so the list is left as it is.
    const QString saved = m_editor->UserName();
    if (!saved.isEmpty()) {
        // Read again from the table, because the new name takes its place in name order and moves
        // the rows below it.
        LoadUserList();
        FillUserList(saved);
        // Reaching eight users narrows the Group column to 1750 / 15 = 116 pixels. A delete that
        // brings the list back to seven widens it to 2000 / 15 = 133.
        if (m_users.size() == 8) {
            lvUsers->setColumnWidth(1, 1750 / 15);
        }
    }
}

void frmSetupUsers::btnEdit_Click()
{
    const int row = selectedRow();
    if (row < 1) {
        return;
    }
    if (SyncSlaveOn()) {
        // A warning only: the editor opens, and its Accept refuses to save here.
        ui::prompts().msgBox(u"Central Database Sync: Edit Not Allowed."_s, ui::vbExclamation, kTitle);
    }
    if (AccountingRefuses()) {
        return;
    }
    // The only administrator must stay one, so the editor is told to hold on to that profile.
    m_editor->setForceAdministrator(IsLastAdministrator(row));
    m_editor->setUserId(m_users[std::size_t(row - 1)].UserId);
    m_editor->ShowModal();
    const QString saved = m_editor->UserName();
    if (!saved.isEmpty()) {
        LoadUserList();
        FillUserList(saved);
    }
}

void frmSetupUsers::btnSyncSetup_Click()
{
    const int row = selectedRow();
    if (row < 1 || !g_userSync) {
        return;
    }
    // The dialog returns the name it saved, or an empty one when there is nothing to reload.
    const QString saved = g_userSync(m_users[std::size_t(row - 1)].UserId);
    if (!saved.isEmpty()) {
        LoadUserList();
        FillUserList(saved);
    }
}

void frmSetupUsers::btnDel_Click()
{
    const int row = selectedRow();
    if (row < 1) {
        return;
    }
    const UserEntry user = m_users[std::size_t(row - 1)];
    // The checks on the logged-in user and on the last administrator apply only while other users
    // remain. The very last user may be removed, which leaves the company without users.
    const bool several = m_users.size() > 1;
    if (SyncMasterOn() || SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Delete Not Allowed."_s, ui::vbExclamation, kTitle);
        return;
    }
    if (several && CurrentUser() && CurrentUser()->Id() == user.UserId) {
        ui::prompts().msgBox(u"User '"_s + user.UserName + u"' cannot be removed.\r\rYou are currently logged in as this user."_s,
                             ui::vbCritical, kTitle);
        return;
    }
    if (several && IsLastAdministrator(row)) {
        ui::prompts().msgBox(u"User '"_s + user.UserName +
                                 u"' cannot be removed.\r\rAt least one user must have the 'Administrative' rights."_s,
                             ui::vbCritical, kTitle);
        return;
    }
    {
        // A shift of this user that isn't cashed up yet blocks the delete. One row is enough, so
        // only the end of the recordset is tested.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT UserID FROM TransactionShift WHERE UserID = "_s + SqlNumber(std::int32_t(user.UserId)) +
                u" AND CashUpStatus = False"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool openShift = !rs->eof();
        rs->close();
        if (openShift) {
            ui::prompts().msgBox(u"User , "_s + user.UserName + u" , has an active shift under a "_s +
                                     u"Supervisor. Unable to delete."_s,
                                 ui::vbCritical, u"Unable to Delete"_s);
            return;
        }
    }
    if (ui::prompts().msgBox(u"You have chosen to remove user '"_s + user.UserName + u"'.\r\rDo you wish to continue ?"_s,
                             ui::vbExclamation | ui::vbYesNo, kTitle) != ui::vbYes) {
        return;
    }
    // The row stays; its name and password are freed for other users. The column holds 15 characters.
    const QString removedName = (QString::number(user.UserId) + user.UserName).left(15);
    // The id in front keeps two removed users of the same name apart, and cutting from the right
    // keeps it whole: id 12 with receptionist01 gives 16 characters and is stored as
    // 12receptionist0.
    ExecuteCompanySql(u"UPDATE Users SET Inactive = True, UserName = "_s + SqlString(removedName) +
                      u", [Password] = "_s + SqlString(kNoPassword) + u" WHERE UserId = "_s +
                      SqlNumber(std::int32_t(user.UserId)));
    // takeTopLevelItem only detaches the item, so it is deleted here. The same position then
    // leaves m_users, which keeps the rows matched without reading the table again.
    delete lvUsers->takeTopLevelItem(row - 1);
    m_users.erase(m_users.begin() + (row - 1));
    if (m_users.empty()) {
        // With nobody left SelectUser has no row to work on, so the ticks, the grid selection and
        // the buttons are cleared by hand.
        for (int r = 0; r < fgPermissions->Rows(); ++r) {
            fgPermissions->setTextMatrix(r, 2, QString());
        }
        fgPermissions->setSelectedRow(-1);
        btnEdit->setEnabled(false);
        btnDel->setEnabled(false);
    } else {
        SelectUser(1);
        if (m_users.size() == 7) {
            lvUsers->setColumnWidth(1, 2000 / 15);
        }
    }
}

void frmSetupUsers::btnCancel_Click()
{
    const std::int16_t id = CurrentUser() ? CurrentUser()->Id() : 0;
    // The database is reloaded when the company has changed between having users and having none:
    // someone is logged in but the list is now empty, or nobody is logged in and users now exist.
    // In other cases the window just closes.
    if ((id != 0 && m_users.empty()) || (id == 0 && !m_users.empty())) {
        ReloadCompanyDatabase();
        hide();
        return;
    }
    hide();
}

} // namespace qb
