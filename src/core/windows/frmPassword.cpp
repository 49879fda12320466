/*
 * Runs a modal dialog in which a signed-in user types a new password twice. Every edit
 * re-evaluates Accept, which needs two equal, non-empty entries; accepting puts the entry through
 * NewPasswordRefusal, then either reports the refusal and starts over or calls ChangePassword and
 * hides. Cancel, the close event and reject() all consult m_changeRequired, so a required change
 * blocks these exits together. Set that flag and the current password before showing the dialog.
 */
#include "core/windows/frmPassword.h"

#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/modGeneral/PasswordRules.h"
#include "controls/ModalHook.h"
#include "core/windows/PasswordMask.h"
#include "controls/TextBox.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch a pixel spans 15 of them.
constexpr int TwipsPerPixel = 15;

const globals::ResetRegistrar reset([] { modalHook<frmPassword>() = nullptr; });

} // namespace

// Only a reference to the user is kept, so the user object must outlive the dialog.
frmPassword::frmPassword(clsUser& user, QWidget* parent) : QDialog(parent), m_user(user)
{
    setObjectName(u"frmPassword"_s);
    setWindowTitle(u"Change Password "_s);
    setModal(true);

    const auto label = [this](const QString& text, const char* name, int top) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(12, top, 150, 22);
        return l;
    };
    const auto box = [this](const char* name, int top) {
        auto* b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(10);
        ShowHashForPassword(*b);
        b->setGeometry(168, top, 152, 24);
        return b;
    };
    lblPasswordH = label(u"Enter Current Password"_s, "lblPasswordH", 14);
    txtPassword = box("txtPassword", 14);
    txtPassword->setMaxLength(0);
    txtPassword->setLocked(true);
    lblNewPassword = label(u"Enter New Password"_s, "lblNewPassword", 46);
    txtNewPassword = box("txtNewPassword", 46);
    lblRetypePassword = label(u"Retype New Password"_s, "lblRetypePassword", 78);
    txtRetypePassword = box("txtRetypePassword", 78);

    btnAccept = new QPushButton(u"&Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnAccept->setGeometry(140, 112, 88, 28);
    btnCancel = new QPushButton(u"&Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(232, 112, 88, 28);

    lblPasswordFormat = new QLabel(this);
    lblPasswordFormat->setObjectName(u"lblPasswordFormat"_s);
    lblPasswordFormat->setWordWrap(true);
    lblPasswordFormat->setGeometry(12, 150, 308, 44);

    // textChanged also fires for clear() and setText(), so changes made in code update Accept too.
    connect(txtNewPassword, &QLineEdit::textChanged, this, &frmPassword::txtNewPassword_Change);
    connect(txtRetypePassword, &QLineEdit::textChanged, this, &frmPassword::txtRetypePassword_Change);
    connect(btnAccept, &QPushButton::clicked, this, &frmPassword::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPassword::btnCancel_Click);

    // Loading.
    btnCancel->setEnabled(!m_changeRequired);
    btnAccept->setEnabled(false);
    const QString rules = PasswordRulesText();
    lblPasswordFormat->setText(rules);
    if (rules.isEmpty()) {
        lblPasswordFormat->setVisible(false);
        // 2415 / 15 is 161, less 4 gives 157 pixels, which ends the window just below the buttons'
        // lower edge at 140.
        setFixedSize(332, 2415 / TwipsPerPixel - 4);
    } else {
        setFixedSize(332, 204);
    }
    SetFirstSize(*this);
}

// Qt hides a visible window when its flags change, so call this before the dialog is shown.
void frmPassword::setChangeRequired(bool required)
{
    m_changeRequired = required;
    btnCancel->setEnabled(!required);
    // A required change is left only through a successful change.
    setWindowFlag(Qt::WindowCloseButtonHint, !required);
}

void frmPassword::setCurrentPassword(const QString& password) { txtPassword->setText(password); }

void frmPassword::UpdateAcceptButton()
{
    const QString retyped = txtRetypePassword->text();
    // Two empty boxes are equal too, hence the separate test for empty text.
    btnAccept->setEnabled(!retyped.isEmpty() && retyped == txtNewPassword->text());
}

void frmPassword::txtNewPassword_Change() { UpdateAcceptButton(); }

void frmPassword::txtRetypePassword_Change() { UpdateAcceptButton(); }

void frmPassword::btnAccept_Click()
{
    // The handler is public and can be called without the button, so the enabled state is tested
    // here as well.
    if (!btnAccept->isEnabled())
        return;
    const QString typed = txtNewPassword->text();
    if (const std::optional<PasswordRefusal> refusal = NewPasswordRefusal(m_user, typed, txtPassword->text())) {
        ui::prompts().msgBox(refusal->Message, refusal->Icon, u"Quellbay"_s);
        // Clearing runs the change handlers, which disable Accept until a new pair matches.
        txtNewPassword->clear();
        txtRetypePassword->clear();
        txtNewPassword->setFocus();
        return;
    }
    ChangePassword(m_user, typed);
    // Hiding ends a running exec() but sets no accepted result, so its return value does not tell
    // this from Cancel.
    hide();
}

void frmPassword::btnCancel_Click()
{
    if (m_changeRequired)
        return;
    hide();
}

void frmPassword::closeEvent(QCloseEvent* event)
{
    // A spontaneous event comes from the window system, such as the title bar's close button.
    if (m_changeRequired && event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Escape arrives here without passing through closeEvent, so the flag is tested again.
void frmPassword::reject()
{
    if (!m_changeRequired)
        QDialog::reject();
}

} // namespace qb
