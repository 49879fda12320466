#pragma once
// The hire contract window "Contract Details": one contract with its header and booking lines.
// It opens on a stored contract, the latest of the user's branch, a new contract for a customer
// or a new contract from a booking (ContractOpening), and runs Add New, Edit, Save, Cancel and
// Close. A fresh window object serves each opening.

#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qb {

class ListView;
class TextBox;
class clsGroupReservation;
class clsLCHV;
class clsReservation;
class collLCHV;
class frmSelectItemListView;
struct ContractLineHeader;
struct ContractPricingOptions;

class frmGroups : public QDialog {
    Q_OBJECT
public:
    explicit frmGroups(QWidget* parent = nullptr);
    ~frmGroups() override;

    // Set by the caller before Form_Load.
    std::int32_t GroupNumber = 0;
    std::int32_t BookingNumber = 0;
    std::int32_t BranchID = 0;
    std::int32_t ContractID = 0;
    QString ClientCode;
    QString CustDelivCode;
    bool NewContract = false;
    bool CreateContract = false;
    bool EditContract = false;
    bool SearchContract = false;
    bool DepositRequired = false;
    bool OrderNoRequired = false;
    bool CashAccount = false;

    std::int32_t ContainerBooking = 0;
    QString PreviousStatusIndex;

    clsGroupReservation& CurrentGroup() { return *m_group; }

    // Window events.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int keyCode);

    // Showing.
    void ShowContract();
    void ShowContractHeader();
    void FillContractLines();
    void FillStatusList();
    void FillBranchList();
    void SetControlStates();
    void EnableEditControls();
    void ClearContractFields();
    void RefreshContractView();
    void btnBrowseGroup_Click();
    void btnDisplayRes_Click();

    // Commands.
    void btnAdd_Click();
    void btnEdit_Click(bool byUser);
    void btnSave_Click();
    void btnCancel_Click();
    void btnClose_Click();

    // Whether the window is in edit mode (Save and Cancel shown).
    bool Editing() const { return m_editing; }

    QTabWidget* ssTab1 = nullptr;
    TextBox* txtGroupNumber = nullptr;
    QPushButton* btnBrowseGroup = nullptr;
    TextBox* txtGroupDescription = nullptr;
    QLabel* lblContractID = nullptr;
    TextBox* txtCustomerCode = nullptr;
    TextBox* txtCustomerDescription = nullptr;
    QLabel* lblCustomerType = nullptr;
    QLabel* lblCustomerCategory = nullptr;
    TextBox* txtStartDate = nullptr;
    TextBox* txtEndDate = nullptr;
    QDateEdit* dpStartDate = nullptr;
    QDateEdit* dpEndDate = nullptr;
    QComboBox* cboStatus = nullptr;
    QComboBox* cboBranches = nullptr;
    QComboBox* cboIssued = nullptr;
    TextBox* txtOrderNum = nullptr;
    TextBox* txtSiteNumber = nullptr;
    TextBox* txtSiteDescription = nullptr;
    TextBox* txtIncrementDate = nullptr;
    TextBox* txtBookingContainer = nullptr;
    TextBox* txtInvoiceNumber = nullptr;
    QComboBox* cboCurrentMonth = nullptr;
    TextBox* txtCurrentYear = nullptr;
    QLabel* lblShiftNum = nullptr;
    QLabel* lblUserName = nullptr;
    ListView* lvBookings = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnDisplayRes = nullptr;

    // ---- Contract lines: Add New and Remove (frmGroups/frmGroupsLines.cpp) ----
    void btnAddBooking_Click();
    void btnRemoveBooking_Click();
    void FillAvailableItemList(frmSelectItemListView& picker);
    bool ContractHasItem(const QString& itemCode) const;
    bool IsLineChecked(const clsReservation& line) const;
    // Selects the row (from 1) and enables Remove; no row disables it.
    void UpdateRemoveLineButton(int row);
    QPushButton* btnAddBooking = nullptr;
    QPushButton* btnRemoveBooking = nullptr;

    // ---- Non-Serial tab: bulk quantities (frmGroups/frmGroupsNonSerial.cpp) ----
    void btnAddLCHV_Click();
    void btnReturnLCHV_Click();
    void txtLCHVSearchBarcode_KeyDown(int keyCode);
    // Opens the bulk window on the issue, then saves the contract and goes back to edit mode.
    void EditBulkIssue(const std::shared_ptr<clsLCHV>& issue);
    // The contract's bulk issues, read again, in the grid.
    void FillBulkIssues();
    collLCHV* BulkIssues() const { return m_bulkIssues.get(); }
    ListView* cfgLCHV = nullptr;
    QPushButton* btnAddLCHV = nullptr;
    QPushButton* btnReturnLCHV = nullptr;
    TextBox* txtLCHVSearchBarcode = nullptr;

    // ---- Items handed over by the customer window (frmGroups/frmGroupsHandedOver.cpp) ----
    struct HandedOverItem {
        DateTime DateStart;
        DateTime DateEnd;
        QString ItemCode;
        QString Code;
    };
    std::vector<HandedOverItem> ContractItems;
    // Each handed-over item becomes a line (a bulk item a bulk issue of 1), then the contract is
    // saved and shown in edit mode. A missing tariff ends it at once.
    void AddSelectedItems();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Runs a handler; an error it raises is shown and the window goes on.
    void guarded(const std::function<void()>& handler);
    void SaveContractHeader();
    void showModeButtons();
    // ---- Contract lines (frmGroups/frmGroupsLines.cpp) ----
    void buildLineButtons(QHBoxLayout* row);
    ContractPricingOptions linePricingOptions() const;
    void showBrowseButtons(bool customer);
    ContractLineHeader lineHeader() const;
    void addKitComponentLines(const QString& masterCode);
    // ---- Non-Serial tab (frmGroups/frmGroupsNonSerial.cpp) ----
    QWidget* buildNonSerialTab();
    void addBulkIssueRow(const clsLCHV& issue);
    void issueHandedOverBulkItem(const QString& itemCode);
    std::shared_ptr<collLCHV> m_bulkIssues;
    std::int32_t m_bulkIssuesGroup = -1;   // the contract the bulk issues were read for
    void readBulkIssuesIfOtherContract();

    std::unique_ptr<clsGroupReservation> m_group;
    bool m_editing = false;
};

// The window's openers for the toolbar, the booking chart and the customer window.
void InstallContractWindow();

} // namespace qb
