#pragma once
// "Cash Drawer Setup": the cash drawer of every active user. Changes stay with each user while
// another is shown; Ok writes the drawer settings of all listed users, Cancel writes nothing.
// "Test Drawer" opens the drawer with the settings on screen.

#include "core/DrawerSettings.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class clsUser;

class frmSetupCDrawer : public QDialog {
    Q_OBJECT
public:
    // Loads the window on the signed-in user; without one nothing can be saved.
    explicit frmSetupCDrawer(QWidget* parent = nullptr);
    ~frmSetupCDrawer() override;

    void btnTest_Click();
    void btnOk_Click();
    void btnCancel_Click();

    QComboBox* ComboUsers = nullptr;
    QRadioButton* radNone = nullptr;
    QRadioButton* radSerial = nullptr;
    QRadioButton* radParallel = nullptr;
    QComboBox* ComboPortNumber = nullptr;
    TextBox* txtOutput = nullptr;
    QComboBox* ComboBaudRate = nullptr;
    QComboBox* ComboDataBits = nullptr;
    QComboBox* ComboParity = nullptr;
    QComboBox* ComboStopBits = nullptr;
    QCheckBox* chkKickCash = nullptr;
    QCheckBox* chkKickAccount = nullptr;
    QCheckBox* chkKickCC = nullptr;
    QCheckBox* chkKickCheque = nullptr;
    QCheckBox* chkKickOther = nullptr;

private:
    void LoadUsers();
    void UserSelected(int index);
    void ShowDrawerSettings(const clsUser& user);
    void ShowKickOptions(const DrawerSettings& shown);
    void StoreDrawerSettings(clsUser& user) const;
    void OptionChosen();
    // The output box checked again, for a button pressed without leaving it; false when refused.
    bool OutputAccepted();
    DrawerSettings OnScreen() const;
    void Show(const DrawerSettings& shown);

    std::vector<std::shared_ptr<clsUser>> m_users;
    int m_shown = -1;
    QGroupBox* FrameInterface = nullptr;
    QGroupBox* FrameSerial = nullptr;
    QGroupBox* FrameKickOptions = nullptr;
    QPushButton* btnTest = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupCDrawer(QWidget* parent = nullptr);

} // namespace qb
