#pragma once
// The sign-in dialog: a password typed or an access tag held to the serial tag reader. It raises
// its events on the user object that runs the sign-in, which answers by ValidLogin and Active;
// after a password sign-in it makes the person change a password that breaks a company rule, and
// it offers a supervisor the release of a locked password.

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsUser;
class frmSerialConn;

class frmAuth : public QDialog {
    Q_OBJECT
public:
    // Loads the window for the user object that runs the sign-in: opens the tag reader for the
    // business types that use one, disables Log In, centres over the main window.
    explicit frmAuth(clsUser& user, QWidget* parent = nullptr);
    // Unloading closes the tag reader's port.
    ~frmAuth() override;

    void setValidLogin(bool v) { m_validLogin = v; }
    void setActive(bool v) { m_active = v; }

    void txtPassword_Change();
    void btnAccept_Click();
    void btnCancel_Click();
    void btnUnlock_Click();
    void m_objTagReader_OnComm();
    // Caps Lock on and not held: the box narrows and uncovers the indicator.
    void ShowCapsState();

    // The person answered the question about a session still open elsewhere: the program ends
    // once the window has gone.
    bool EndProgram() const { return m_endProgram; }
    frmSerialConn* TagReader() const { return m_objTagReader; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void openTagReader();
    void AcceptClick(const QString& password);
    void TagRead(const QString& tagCode);

    clsUser& m_user;
    QLabel* lblPasswordH = nullptr;
    TextBox* txtPassword = nullptr;
    QLabel* imgCaps = nullptr;
    QCheckBox* chkChangePassword = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnUnlock = nullptr;
    frmSerialConn* m_objTagReader = nullptr;
    QString m_tagCode;
    bool m_validLogin = false;
    bool m_active = false;
    bool m_endProgram = false;
};

// Shows the dialog modally for the user object and unloads it; when the person was asked about
// a session still open elsewhere, the program then ends (SignInShutDown).
void RunSignInDialog(clsUser& user);
// Makes RunSignInDialog the dialog of clsUser::Authenticate.
void InstallSignInDialog();

// The keyboard's Caps Lock: toggled on, and held down at this moment.
struct CapsLockState {
    bool toggled = false;
    bool down = false;
};
// How the window reads Caps Lock; the desktop gives Qt no reading of it, so by default it reads
// as off. A platform layer or a test installs its own.
std::function<CapsLockState()>& CapsLockReader();
// The orderly end after the question about a session still open; ShutDown(true) unless replaced.
std::function<void()>& SignInShutDown();

} // namespace qb
