#include "core/windows/frmAuth.h"

#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/clsTagReader.h"
#include "core/clsUser.h"
#include "core/modGeneral/PasswordRules.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modStartUp.h"
#include "controls/ModalHook.h"
#include "core/windows/PasswordMask.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmPassword.h"
#include "core/windows/frmSerialConn.h"
#include "core/windows/frmUserCorrespondence.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int BoxWidth = 2280 / TwipsPerPixel;
constexpr int NarrowBoxWidth = 1920 / TwipsPerPixel;

std::function<CapsLockState()>& capsLockReader()
{
    static std::function<CapsLockState()> reader;
    return reader;
}

std::function<void()>& shutDownHook()
{
    static std::function<void()> hook;
    return hook;
}

const globals::ResetRegistrar reset([] {
    capsLockReader() = nullptr;
    shutDownHook() = nullptr;
    modalHook<frmAuth>() = nullptr;
});

QPixmap capsPicture()
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::darkRed);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString(QChar(0x21EA)));
    return picture;
}

} // namespace

std::function<CapsLockState()>& CapsLockReader() { return capsLockReader(); }
std::function<void()>& SignInShutDown() { return shutDownHook(); }

frmAuth::frmAuth(clsUser& user, QWidget* parent) : QDialog(parent), m_user(user)
{
    setObjectName(u"frmAuth"_s);
    setWindowTitle(u"Quellbay"_s);
    setModal(true);
    // No close box: the window is left through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(300, 130);

    lblPasswordH = new QLabel(u"Enter Password"_s, this);
    lblPasswordH->setObjectName(u"lblPasswordH"_s);
    lblPasswordH->setGeometry(12, 16, 110, 22);

    imgCaps = new QLabel(this);
    imgCaps->setObjectName(u"imgCaps"_s);
    imgCaps->setToolTip(u"CAPSLOCK IS ON"_s);
    imgCaps->setPixmap(capsPicture());
    imgCaps->setGeometry(128 + NarrowBoxWidth, 14, BoxWidth - NarrowBoxWidth, 24);
    imgCaps->hide();

    txtPassword = new TextBox(this);
    txtPassword->setObjectName(u"txtPassword"_s);
    txtPassword->setMaxLength(10);
    ShowHashForPassword(*txtPassword);
    txtPassword->setGeometry(128, 14, BoxWidth, 24);
    txtPassword->raise();   // the box covers the indicator at its normal width

    chkChangePassword = new QCheckBox(u"Change Password"_s, this);
    chkChangePassword->setObjectName(u"chkChangePassword"_s);
    chkChangePassword->setGeometry(128, 46, 160, 22);

    btnAccept = new QPushButton(u"&Log In"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnAccept->setGeometry(12, 88, 88, 28);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(106, 88, 88, 28);
    btnUnlock = new QPushButton(u"Unlock"_s, this);
    btnUnlock->setObjectName(u"btnUnlock"_s);
    btnUnlock->setGeometry(200, 88, 88, 28);

    connect(txtPassword, &QLineEdit::textChanged, this, &frmAuth::txtPassword_Change);
    connect(btnAccept, &QPushButton::clicked, this, &frmAuth::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAuth::btnCancel_Click);
    connect(btnUnlock, &QPushButton::clicked, this, &frmAuth::btnUnlock_Click);
    installEventFilter(this);
    txtPassword->installEventFilter(this);

    // Loading.
    m_objTagReader = new frmSerialConn(this);
    connect(m_objTagReader, &frmSerialConn::OnComm, this, &frmAuth::m_objTagReader_OnComm);
    const std::int32_t type = BusinessType();
    if (type == business::EquipmentHire || type == business::Restaurant || type == business::Till)
        openTagReader();
    btnAccept->setEnabled(false);
    m_tagCode.clear();
    if (const frmMDIMain* main = MainWindow()) {
        const QRect outer = main->frameGeometry();
        const QRect own = frameGeometry();
        move(outer.left() + (outer.width() - own.width()) / 2, outer.top() + (outer.height() - own.height()) / 2);
    }
    ShowCapsState();
    txtPassword->setFocus();
    SetFirstSize(*this);
}

frmAuth::~frmAuth()
{
    if (m_objTagReader && m_objTagReader->MSComm->PortOpen())
        m_objTagReader->MSComm->setPortOpen(false);
}

void frmAuth::openTagReader()
{
    // A reader that cannot be opened leaves the sign-in to the password.
    OpenTagReader(*m_objTagReader->MSComm);
}

void frmAuth::ShowCapsState()
{
    const CapsLockState state = capsLockReader() ? capsLockReader()() : CapsLockState{};
    const bool showIndicator = state.toggled && !state.down;
    txtPassword->resize(showIndicator ? NarrowBoxWidth : BoxWidth, txtPassword->height());
    // Hidden while the box covers it, so that nothing lies under the box.
    imgCaps->setVisible(showIndicator);
}

bool frmAuth::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock &&
            (event->type() == QEvent::KeyPress || watched == txtPassword))
            ShowCapsState();
    }
    return QDialog::eventFilter(watched, event);
}

void frmAuth::closeEvent(QCloseEvent* event)
{
    // The person leaves through the buttons only; the program may still close the window.
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmAuth::reject() {}

void frmAuth::txtPassword_Change() { btnAccept->setEnabled(!txtPassword->text().isEmpty()); }

void frmAuth::AcceptClick(const QString& password)
{
    const clsUser::SignInAnswer answer = m_user.AcceptClick(password);
    m_validLogin = answer.ValidLogin;
    m_active = answer.Active;
}

void frmAuth::TagRead(const QString& tagCode)
{
    const clsUser::SignInAnswer answer = m_user.TagRead(tagCode);
    m_validLogin = answer.ValidLogin;
}

void frmAuth::btnAccept_Click()
{
    // An empty box keeps Log In disabled; Enter then does nothing.
    if (!btnAccept->isEnabled())
        return;
    const QString typed = txtPassword->text();
    AcceptClick(typed);
    if (m_validLogin) {
        const bool required = PasswordChangeRequired(typed, m_user.PasswordDateChange());
        if (required)
            chkChangePassword->setChecked(true);
        hide();
        if (chkChangePassword->isChecked()) {
            frmPassword change(m_user, this);
            change.setChangeRequired(required);
            change.setCurrentPassword(typed);
            showModal(change);
        }
        return;
    }
    if (m_active) {
        const QChar cr = u'\r';
        const int answer = ui::prompts().msgBox(u"User active on a Workstation. "_s + cr + cr +
                                                    u"Would you like to end the pervious session"_s + cr + cr +
                                                    u"and start a new session?"_s,
                                                ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s);
        txtPassword->clear();
        if (answer == ui::vbYes) {
            m_user.setActive(false);
            m_user.Save();
        }
        m_endProgram = true;
        hide();
        return;
    }
    ui::prompts().msgBox(u"Incorrect Password - Try Again"_s, ui::vbCritical, u"Quellbay"_s);
    txtPassword->clear();
    txtPassword->setFocus();
}

void frmAuth::btnCancel_Click() { hide(); }

void frmAuth::btnUnlock_Click()
{
    ui::prompts().msgBox(u"Please use Supervisor password to release a locked password!"_s, ui::vbOKOnly);

    const bool passed = clsUser::AuthoriseSupervisor(&RunSignInDialog);

    if (passed) {
        frmUserCorrespondence list(this);
        list.setWindowTitle(QString::fromLatin1(frmUserCorrespondence::ReleaseCaption));
        list.Form_Activate();
        showModal(list);
    } else {
        ui::prompts().msgBox(u"Invalid supervisor password."_s, ui::vbOKOnly);
    }
    txtPassword->setFocus();
}

void frmAuth::m_objTagReader_OnComm()
{
    SerialCommControl& comm = *m_objTagReader->MSComm;
    if (comm.CommEvent() != SerialCommControl::comEvReceive)
        return;
    // A read that carries no tag number is a code that matches no user.
    const std::optional<QString> code = TagCodeFromRead(comm.Input());
    m_tagCode = code.value_or(QString());
    if (code)
        TagRead(m_tagCode);
    else
        m_validLogin = false;
    if (m_validLogin) {
        hide();
        return;
    }
    ui::prompts().msgBox(u"Incorrect Tag Code - Try Again"_s, ui::vbCritical, u"Quellbay"_s);
}

void RunSignInDialog(clsUser& user)
{
    bool endProgram = false;
    {
        frmAuth window(user, MainWindow());
        showModal(window);
        endProgram = window.EndProgram();
    }
    if (endProgram) {
        if (shutDownHook())
            shutDownHook()();
        else
            ShutDown(true);
    }
}

void InstallSignInDialog() { clsUser::setSignInDialog(&RunSignInDialog); }

} // namespace qb
