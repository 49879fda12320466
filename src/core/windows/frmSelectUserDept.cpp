/*
 * Offers a signed-in user who has linked users the choice to carry on as one of them.
 * ShowSelectUserDept fills the list before the modal show, and every later activation fills it
 * again from CurrentUser. Accept switches the user if an entry is chosen and then hides the
 * window. Escape and a close from the window system are both swallowed.
 */
#include "core/windows/frmSelectUserDept.h"

#include "controls/WindowSize.h"
#include "core/SignInChoices.h"
#include "core/modGeneral/SignIn.h"
#include "core/clsUser.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSelectUserDept>() = nullptr; });

} // namespace

frmSelectUserDept::frmSelectUserDept(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectUserDept"_s);
    setWindowTitle(u"User Department"_s);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    cboUserDept = new QComboBox(this);
    cboUserDept->setObjectName(u"cboUserDept"_s);
    cboUserDept->setEditable(false);
    cboUserDept->setMinimumWidth(260);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cboUserDept);
    layout->addWidget(btnAccept, 0, Qt::AlignRight);
    connect(btnAccept, &QPushButton::clicked, this, &frmSelectUserDept::btnAccept_Click);
    SetFirstSize(*this);
}

// A refill on activation also puts the selection back on the user's own entry, so a choice not yet
// accepted is lost when the window is left and activated again.
bool frmSelectUserDept::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmSelectUserDept::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Empty because QDialog turns Escape into reject(), which would otherwise dismiss the window
// without a decision.
void frmSelectUserDept::reject() {}

void frmSelectUserDept::Form_Activate()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (!user || !UserHasSubUsers(user->Id()))
        return;
    cboUserDept->clear();
    // Taking count() before addItem gives the index the entry is about to get, so a third entry
    // yields 2. It stays -1 when the user is not listed, which leaves nothing selected.
    int own = -1;
    for (const DepartmentEntry& entry : DepartmentEntries(user->Id())) {
        if (entry.UserId == user->Id())
            own = cboUserDept->count();
        cboUserDept->addItem(entry.Text);
    }
    cboUserDept->setCurrentIndex(own);
}

void frmSelectUserDept::btnAccept_Click()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // Without a chosen entry the signed-in user stays.
    if (user && cboUserDept->currentIndex() >= 0)
        SwitchToLinkedUser(*user, DepartmentEntryUserId(cboUserDept->currentText()));
    hide();
}

void ShowSelectUserDept()
{
    frmSelectUserDept window;
    window.Form_Activate();
    showModal(window);
}

} // namespace qb
