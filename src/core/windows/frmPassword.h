#pragma once
// The password change after a sign-in: the new password typed twice, tested against the
// company's rules and the other users' passwords, then saved for the user who signed in.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsUser;

class frmPassword : public QDialog {
    Q_OBJECT
public:
    // Loads the window for the user who has just signed in: the rules text, Accept disabled.
    explicit frmPassword(clsUser& user, QWidget* parent = nullptr);

    // A rule requires the change: Cancel is disabled and the window cannot be closed otherwise.
    bool ChangeRequired() const { return m_changeRequired; }
    void setChangeRequired(bool required);
    void setCurrentPassword(const QString& password);

    void txtNewPassword_Change();
    void txtRetypePassword_Change();
    void btnAccept_Click();
    void btnCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void UpdateAcceptButton();

    clsUser& m_user;
    bool m_changeRequired = false;
    QLabel* lblPasswordH = nullptr;
    TextBox* txtPassword = nullptr;
    QLabel* lblNewPassword = nullptr;
    TextBox* txtNewPassword = nullptr;
    QLabel* lblRetypePassword = nullptr;
    TextBox* txtRetypePassword = nullptr;
    QLabel* lblPasswordFormat = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
