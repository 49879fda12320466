#pragma once
// The department choice after a sign-in: a master user may continue as one of its linked users.
// The window is left only through Accept.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace qb {

class frmSelectUserDept : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectUserDept(QWidget* parent = nullptr);

    // Fills the list for the signed-in user and selects that user's entry when it is listed.
    void Form_Activate();
    void btnAccept_Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QComboBox* cboUserDept = nullptr;
    QPushButton* btnAccept = nullptr;
};

// Loads, shows modally and unloads the window, as the login routine does.
void ShowSelectUserDept();

} // namespace qb
