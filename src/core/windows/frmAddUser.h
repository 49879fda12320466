#pragma once
// The user editor: one user of the company added or edited on five pages (general, permissions,
// accounting package, restaurant, linked users). The caller sets ForceAdministrator, then
// UserId (which prepares the window), shows it modally and reads UserName ("" = nothing saved).

#include "core/UserEditor.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace qb {

class SerialCommControl;
class clsUser;

class TextBox;
class ctlFlexGrid;

// What a pick list hands back: the chosen row's code and description; an empty code when none.
struct PickResult {
    QString Code;
    QString Description;
};

class frmAddUser : public QDialog {
    Q_OBJECT
public:
    static constexpr int LinkedUserRows = 11;

    explicit frmAddUser(QWidget* parent = nullptr);
    ~frmAddUser() override;

    // Public members, used in this order.
    void setForceAdministrator(bool force) { m_ForceAdministrator = force; }
    void setUserId(std::int16_t userId);
    const QString& UserName() const { return m_UserName; }
    QString ProfileDescription(std::int32_t permission) const;

    // Shows the window modally; returns once it is hidden. Tests stand in for the person through
    // the hook, which then runs in place of the modal loop.
    void ShowModal();
    static void setShowHook(std::function<void(frmAddUser&)> hook);

    // The universal pick list for a list kind ("MultiStore", "RateNoTax", "Balance Sheet Accounts").
    // Tests stand in for the person here; by default a list of the company's records.
    using PickList = std::function<PickResult(const QString& itemType)>;
    static void setPickList(PickList pick);

    // Handlers.
    void btnAccept_Click();
    void btnCancel_Click();
    void ssTab1_Click(int tab);
    void cboProfiles_Click();
    void cboProfiles_GotFocus();
    void chkPermission_Click(int row);
    void chkIsMasterUser_Click();
    void chkDisplayAllMaintWO_Click();
    void chkUsePastel_Click();
    void cboBranches_Click();
    void cboManagerBranch_Click();
    void btnMultiStore_Click();
    void btnMultiStore2_Click();
    void btnGratuityRate_Click();
    void btnSelectGratuityAccount_Click();
    void btnClearGratuity_Click();
    void btnStart_Click();
    void btnBack_Click();
    void btnNext_Click();
    void btnEnd_Click();
    void btnSelectAll_Click();
    void btnSelectNone_Click();
    void btnAddUserDept_Click();
    void btnRemoveUserDept_Click();
    // A read of the tag reader: communication event 2 is data received.
    void m_objTagReader_OnComm(int commEvent, const QString& input);

    // State read by tests and by the set-up list.
    std::int32_t Permission() const { return m_Permission; }
    std::int16_t HighlightRow() const { return m_HighlightRow; }
    bool MultiStoreOK() const { return m_MultiStoreOK; }
    bool ProfilesLocked() const { return m_profilesLocked; }
    const std::vector<LinkedUserEntry>& LinkedUsers() const { return m_LinkedUsers; }
    const std::vector<ProfileEntry>& Profiles() const { return m_Profiles; }
    // The text a permission box shows: "a" (ticked), "u" (a heading not chosen) or "".
    QString PermissionBoxText(int row) const;
    bool TagReaderOpen() const;
    // The id a colour box carries (its fill colour).
    static std::int32_t ShapeColour(const QFrame* shape);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void PrepareEditor();
    void LoadUserIntoEditor();
    void ShowUserTicks(const clsUser& user);
    void ShowMasterUser(const clsUser& user);
    void ShowAllBranchWorkOrders(const clsUser& user);
    void ApplyBusinessTypeLayout();
    bool CanAccept() const;
    // The restaurant or bar user's missing gratuity field, said beside Accept; empty when none.
    QString AcceptHeldBack() const;
    void updateAccept();
    bool userChanged(const QWidget* control) const;

    // Permissions page.
    void FillProfileList();
    void SetupPermissionGrid();
    void PlacePermissionBoxes();
    void RefreshPermissionBoxes();
    std::int16_t FirstGrantedGroupRow() const;
    void ColourGridRow(int row, std::int32_t back, std::int32_t fore);
    void HideRestaurantTab();
    void ShowRestaurantTab();
    void UpdateRestaurantTab();
    void EnablePermissionBoxes();
    void selectProfile(int index);
    QString profileText() const;
    void highlight(std::int16_t row);

    // Branches, multi-stores, accounting users, gratuity.
    void FillBranchLists();
    void FillAccountUsers(const QString& customer, const QString& supplier);
    bool ApplyMultiStoreAccess(std::int32_t permission);
    bool ApplySecondStoreAccess(std::int32_t permission);
    void EnableMultiStores(bool on);
    void ShowRestaurantBarStores(bool on);
    void ShowBarRestaurantStores(bool on);
    void setTabShown(int tab, bool shown);
    bool hasBit(int index) const;

    // Linked users page.
    void ClearLinkedUserPage();
    void ShowLinkedUserPage(int first, int last);
    void EnableLinkedUserRows();
    void ResetLinkedUserColours();
    void MarkRemovedLinkedUsers();
    bool rowInUse(int row) const;
    int rowNumber(int row) const;
    bool IsLinkedUserListed(const QString& userId) const;
    bool anyLinkedUserKept() const;

    bool ValidateUniqueUser();
    bool writeUser(UserRowValues& row);
    void OpenTagReaderPort();
    void CloseTagReaderPort();

public:
    // Controls, named as the window's controls.
    QTabBar* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabPermissions = nullptr;
    QFrame* frameTabPastel = nullptr;
    QFrame* frameTabRestaurant = nullptr;
    QFrame* frameTabUserDept = nullptr;

    TextBox* txtUserName = nullptr;
    TextBox* txtPassword = nullptr;
    QLabel* lblTagCode = nullptr;
    TextBox* txtTagCode = nullptr;
    TextBox* txtFirstName = nullptr;
    TextBox* txtLastName = nullptr;
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QComboBox* cboManagerBranch = nullptr;
    QFrame* shapeManagerBranch = nullptr;
    QCheckBox* chkIsCashier = nullptr;
    QCheckBox* chkIsInvoiceUser = nullptr;
    QCheckBox* chkLoadGrid = nullptr;
    QCheckBox* chkLinkToSync = nullptr;
    QCheckBox* chkDisplayAllMaintWO = nullptr;
    QCheckBox* chkIsMasterUser = nullptr;
    QLabel* lblMasterUserID = nullptr;

    QComboBox* cboProfiles = nullptr;
    ctlFlexGrid* Flex = nullptr;
    // One check box per grid row, in the row's column 2 so that it scrolls with its right; none
    // on a spacer row.
    std::vector<QCheckBox*> chkPermission;

    QCheckBox* chkUsePastel = nullptr;
    QLabel* lblCustPastelUser = nullptr;
    QComboBox* cboCustPastelUser = nullptr;
    QLabel* lblSuppPastelUser = nullptr;
    QComboBox* cboSuppPastelUser = nullptr;
    QLabel* lblMultiStore1 = nullptr;
    TextBox* txtMultiStoreCode = nullptr;
    QPushButton* btnMultiStore = nullptr;
    QLabel* lblMultiStoreDesc = nullptr;
    QLabel* lblMultiStore2 = nullptr;
    TextBox* txtMultiStoreCode2 = nullptr;
    QPushButton* btnMultiStore2 = nullptr;
    QLabel* lblMultiStoreDesc2 = nullptr;

    QLabel* lblGratuityAccount = nullptr;
    TextBox* txtGratuityAccount = nullptr;
    QPushButton* btnSelectGratuityAccount = nullptr;
    QLabel* lblGratuityAccountDesc = nullptr;
    QLabel* lblGratuityRate = nullptr;
    TextBox* txtGratuityRateCode = nullptr;
    QPushButton* btnGratuityRate = nullptr;
    QLabel* lblGratuityRateDesc = nullptr;
    QPushButton* btnClearGratuity = nullptr;

    std::array<QLabel*, LinkedUserRows> lblNbr{};
    std::array<QLabel*, LinkedUserRows> lblUserDeptID{};
    std::array<QLineEdit*, LinkedUserRows> txtDeptUserName{};
    std::array<QLabel*, LinkedUserRows> lblDeptNameSurname{};
    std::array<QLineEdit*, LinkedUserRows> txtUserDeptProfile{};
    std::array<QLineEdit*, LinkedUserRows> txtUserDeptStatus{};
    std::array<QCheckBox*, LinkedUserRows> chkAllocate{};
    QPushButton* btnStart = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnEnd = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QPushButton* btnAddUserDept = nullptr;
    QPushButton* btnRemoveUserDept = nullptr;

    QLabel* lblAcceptReason = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // The window's own tag reader port.
    std::unique_ptr<SerialCommControl> m_objTagReader;

private:
    std::int16_t m_UserId = 0;
    QString m_UserName;
    bool m_ForceAdministrator = false;
    std::vector<ProfileEntry> m_Profiles;
    std::vector<PermissionGridRow> m_gridRows;
    std::int32_t m_Permission = 0;
    std::int16_t m_HighlightRow = 0;
    std::int16_t m_PrevProfileIndex = 0;
    std::int32_t m_BranchId = 0;
    bool m_MultiStoreOK = true;
    std::vector<LinkedUserEntry> m_LinkedUsers;
    bool m_profilesLocked = false;
    bool m_filling = false;
    std::vector<QString> m_boxText;
};

} // namespace qb
