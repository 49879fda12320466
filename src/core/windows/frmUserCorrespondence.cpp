#include "core/windows/frmUserCorrespondence.h"

#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "controls/ModalHook.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

enum Column { IconColumn, IdColumn, NameColumn, ProfileColumn, BranchColumn, CashierColumn };

const globals::ResetRegistrar reset([] { modalHook<frmUserCorrespondence>() = nullptr; });

// Image 1 of the list's images marks a user signed in, image 2 one who is not.
QIcon userImage(bool signedIn)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(signedIn ? QColor(0, 160, 0) : QColor(160, 160, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(picture);
}

QString profileText(std::int16_t profile)
{
    switch (profile) {
    case 0: return u"Administrator"_s;
    case 1: return u"Shop"_s;
    case 2: return u"Supervisor"_s;
    case 3: return u"Custom"_s;
    default: return QString();
    }
}

} // namespace

frmUserCorrespondence::frmUserCorrespondence(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUserCorrespondence"_s);
    setWindowTitle(u"Users"_s);
    setModal(true);

    lvwUsers = new QTreeWidget(this);
    lvwUsers->setObjectName(u"lvwUsers"_s);
    lvwUsers->setRootIsDecorated(false);
    lvwUsers->setColumnCount(6);
    lvwUsers->setHeaderLabels({QString(), u"Id"_s, u"Name"_s, u"Profile"_s, u"Branch"_s, u"Cashier"_s});
    lvwUsers->setColumnWidth(IconColumn, 28);
    lvwUsers->setColumnHidden(IdColumn, true);
    lvwUsers->setColumnWidth(NameColumn, 180);
    lvwUsers->setColumnWidth(ProfileColumn, 100);
    lvwUsers->setColumnWidth(BranchColumn, 160);

    btnLogOff = new QPushButton(u"Log Off"_s, this);
    btnLogOff->setObjectName(u"btnLogOff"_s);
    cmdClose = new QPushButton(u"Close"_s, this);
    cmdClose->setObjectName(u"cmdClose"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnLogOff);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwUsers);
    layout->addLayout(buttons);

    connect(btnLogOff, &QPushButton::clicked, this, &frmUserCorrespondence::btnLogOff_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmUserCorrespondence::cmdClose_Click);
    connect(lvwUsers, &QTreeWidget::itemDoubleClicked, this, &frmUserCorrespondence::lvwUsers_DblClick);
    SetFirstSize(*this);
}

bool frmUserCorrespondence::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmUserCorrespondence::Form_Activate()
{
    const QString caption = windowTitle();
    m_mode = caption == QString::fromLatin1(ReleaseCaption) ? 1 : 0;
    btnLogOff->setVisible(m_mode == 1);
    FillList();
}

void frmUserCorrespondence::FillList()
{
    lvwUsers->setSortingEnabled(false);
    lvwUsers->clear();
    const QString sql = m_mode == 1 ? u"SELECT * FROM Users WHERE Inactive = False AND Active = True"_s
                                    : u"SELECT * FROM Users WHERE Inactive = False"_s;
    const db::RecordsetPtr rows = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rows->eof(); rows->moveNext()) {
        const bool signedIn = NzTyped(rows->value(u"Active"_s), u"BOOLEAN"_s).toBool();
        auto* item = new QTreeWidgetItem(lvwUsers);
        item->setIcon(IconColumn, userImage(signedIn));
        item->setText(IdColumn, QString::number(NzTyped(rows->value(u"UserID"_s), u"LONG"_s).toInt32()));
        item->setText(NameColumn, NzTyped(rows->value(u"FirstName"_s), u"STRING"_s).toString() + u" "_s +
                                      NzTyped(rows->value(u"LastName"_s), u"STRING"_s).toString());
        item->setText(ProfileColumn, profileText(NzTyped(rows->value(u"Profile"_s), u"INTEGER"_s).toInt16()));
        item->setText(BranchColumn, GetBranchName(NzTyped(rows->value(u"BranchID"_s), u"LONG"_s).toInt32()));
        item->setText(CashierColumn,
                      NzTyped(rows->value(u"IsCashier"_s), u"BOOLEAN"_s).toBool() ? u"Cashier"_s : QString());
    }
    rows->close();
    lvwUsers->setSortingEnabled(true);
    lvwUsers->sortByColumn(NameColumn, Qt::AscendingOrder);
}

void frmUserCorrespondence::btnLogOff_Click()
{
    if (lvwUsers->topLevelItemCount() == 0) {
        ui::prompts().msgBox(u"No Users present to log out."_s, ui::vbInformation, u"Invalid Operation"_s);
        cmdClose_Click();
        return;
    }
    // As in a list view, the first row is the selected one until another is chosen.
    const QTreeWidgetItem* selected = lvwUsers->currentItem() ? lvwUsers->currentItem() : lvwUsers->topLevelItem(0);
    const std::int32_t userId = selected->text(IdColumn).toInt();
    const std::shared_ptr<clsUser>& current = CurrentUser();
    if (current && userId == current->Id()) {
        ui::prompts().msgBox(u"Not allowed to set your own status as logged out."_s, ui::vbInformation,
                             u"Invalid Operation"_s);
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to set the current user to logged out ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Log out?"_s) != ui::vbYes)
        return;
    const db::RecordsetPtr row = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserId = "_s + SqlNumber(userId),
                                                      db::CursorType::Keyset, db::LockType::Optimistic);
    if (!row->eof()) {
        row->setValue(u"Active"_s, Variant(false));
        row->update();
    }
    row->close();
    UnlockInvoiceUpdate(userId);
    FillList();
}

void frmUserCorrespondence::lvwUsers_DblClick()
{
    if (m_mode == 1)
        btnLogOff_Click();
}

void frmUserCorrespondence::cmdClose_Click() { hide(); }

void ShowUserCorrespondence(const QString& caption)
{
    frmUserCorrespondence window;
    window.setWindowTitle(caption);
    window.Form_Activate();
    showModal(window);
}

void ShowRegisteredUsers() { ShowUserCorrespondence(QString::fromLatin1(frmUserCorrespondence::RegisteredUsersCaption)); }

} // namespace qb
