#pragma once
// The user set-up list: the active users with their profile group and names, the rights of the
// chosen user, and Add, Edit, Delete (a deactivation) and the synchronisation link.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;

namespace qb {

class ListView;
class ctlFlexGrid;
class frmAddUser;

class frmSetupUsers : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupUsers(QWidget* parent = nullptr);
    ~frmSetupUsers() override;

    // The dialog of a user's link to the central synchronisation database: given the user id,
    // returns the saved user name ("" when cancelled). Installed by the branches unit.
    using UserSyncDialog = std::function<QString(std::int16_t userId)>;
    static void setUserSyncDialog(UserSyncDialog dialog);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnDel_Click();
    void btnSyncSetup_Click();
    void btnCancel_Click();
    // A click on row r (the first 1).
    void lvUsers_ItemClick(int row);

    struct UserEntry {
        std::int16_t UserId = 0;
        QString UserName;
        QString FirstName;
        QString LastName;
        std::int32_t Permission = 0;
    };
    const std::vector<UserEntry>& Users() const { return m_users; }
    frmAddUser& Editor() const { return *m_editor; }

    ListView* lvUsers = nullptr;
    QGroupBox* FramePermissions = nullptr;
    ctlFlexGrid* fgPermissions = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnSyncSetup = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void FillPermissionGrid();
    void LoadUserList();
    void FillUserList(const QString& select);
    void SelectUser(int row);
    bool IsLastAdministrator(int row) const;
    bool AccountingRefuses() const;
    int selectedRow() const;

    std::unique_ptr<frmAddUser> m_editor;
    std::vector<UserEntry> m_users;
};

} // namespace qb
