#include "core/windows/frmAddUserSync.h"

#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmAddUserSync>() = nullptr; });
}

frmAddUserSync::frmAddUserSync(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddUserSync"_s);
    setWindowTitle(u"Synchronization"_s);
    setModal(true);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtUserName = textBox(this, "txtUserName", 10);
    txtFirstName = textBox(this, "txtFirstName", 20);
    txtLastName = textBox(this, "txtLastName", 50);
    for (TextBox* box : {txtUserName, txtFirstName, txtLastName})
        box->setLocked(true);
    chkLinkToSync = check(this, "chkLinkToSync", u"Synchronization To External Master Database"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblUserName", u"User Name"_s), 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(label(this, "lblFirstName", u"First Name"_s), 1, 0);
    grid->addWidget(txtFirstName, 1, 1);
    grid->addWidget(label(this, "lblLastName", u"Last Name"_s), 2, 0);
    grid->addWidget(txtLastName, 2, 1);
    grid->addWidget(chkLinkToSync, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(btnAccept, &QPushButton::clicked, this, &frmAddUserSync::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddUserSync::btnCancel_Click);
    SetFirstSize(*this, 5505, 2910);
}

void frmAddUserSync::setUserId(std::int16_t id)
{
    m_userId = id;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserId = "_s + SqlNumber(std::int32_t(id)),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return;
    }
    clsUser user;
    user.LoadFromRS(*rs);
    rs->close();
    txtUserName->setText(user.UserName());
    txtFirstName->setText(user.FirstName());
    txtLastName->setText(user.LastName());
    chkLinkToSync->setChecked(user.LinkToSync() && SyncSlaveOn());
}

void frmAddUserSync::ShowModal() { showModal(*this); }

void frmAddUserSync::btnAccept_Click()
{
    try {
        if (m_userId != 0)
            ExecuteCompanySql(u"UPDATE Users SET LinkToSync = "_s + SqlBoolean(chkLinkToSync->isChecked()) +
                              u" WHERE UserId = "_s + SqlNumber(std::int32_t(m_userId)));
        // The signed-in user's own record follows at once.
        if (CurrentUser() && CurrentUser()->Id() == m_userId)
            CurrentUser()->setId(m_userId);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    m_userName = txtUserName->text().trimmed();
    hide();
}

void frmAddUserSync::btnCancel_Click()
{
    m_userName.clear();
    hide();
}

QString ShowUserSync(std::int16_t userId)
{
    frmAddUserSync dialog(MainWindow());
    dialog.setUserId(userId);
    dialog.ShowModal();
    return dialog.UserName();
}

} // namespace qb
