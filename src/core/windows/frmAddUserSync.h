#pragma once
// A user's link to the central synchronisation database: the user shown read-only and one check
// box, which Accept writes into LinkToSync and nothing else.

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QPushButton;

namespace qb {

class TextBox;

class frmAddUserSync : public QDialog {
    Q_OBJECT
public:
    explicit frmAddUserSync(QWidget* parent = nullptr);

    // Loads that user.
    void setUserId(std::int16_t id);
    // After Accept the user name shown, trimmed; after Cancel empty.
    const QString& UserName() const { return m_userName; }

    // The modal show, or the installed stand-in for the user.
    void ShowModal();

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override { btnCancel_Click(); }

    TextBox* txtUserName = nullptr;
    TextBox* txtFirstName = nullptr;
    TextBox* txtLastName = nullptr;
    QCheckBox* chkLinkToSync = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    std::int16_t m_userId = 0;
    QString m_userName;
};

// The user set-up window's synchronisation dialog: shows it for the user and answers the saved
// user name ("" when cancelled).
QString ShowUserSync(std::int16_t userId);

} // namespace qb
