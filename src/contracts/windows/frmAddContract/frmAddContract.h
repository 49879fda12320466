/*
 * Declares a dialog that keeps one contract in memory and shows it over several tabs. NewContract
 * or EditContract starts a session; after that the public handlers change the contract, and the
 * private Fill and Show methods redraw the controls from it. The contract held in m_contract is
 * the state they share, so a handler that changes terms must refill the lists that depend on them.
 * The terms handlers leave their changes in memory, and saving is a separate step.
 */
#pragma once
// The long-term contract window ("Contract Manager"): one contract's customer, type, dates and
// run in months, its items with each period's booking, saved as a whole. One instance serves
// every new and edited contract of the contract list; it leaves by hiding itself.

#include <QDate>
#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QColor;

namespace qb {

// Forward declarations are enough for the pointers and references below, but code that creates or
// destroys these objects needs their full headers.
class clsContract;
class ContractDuration;
class ctlAddCosts;
class ctlFlexGrid;
class clsContractDeposit;
class clsInspectionScheduled;

// Handlers and controls are public, so code outside the class can fill a control and call its
// handler directly. A handler must therefore cope with being called in any state, such as with no
// row selected.
class frmAddContract : public QDialog {
    Q_OBJECT
public:
    explicit frmAddContract(QWidget* parent = nullptr);
    // Declared here and defined in a source file because the unique_ptr members point to types
    // that are incomplete in this header; a destructor generated inline would not compile.
    ~frmAddContract() override;

    void NewContract();
    // A contract that does not exist gives a new one.
    void EditContract(std::int32_t contractId);
    bool IsDirty() const { return m_dirty; }
    // The window keeps ownership. The reference must not be held after the window is destroyed or
    // has moved on to another contract.
    clsContract& Contract() { return *m_contract; }

    void cboContractType_Click();
    void cboPaymentDay_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void txtMonthsDuration_Change();
    bool txtMonthsDuration_Validate();
    void udMonthsDuration_Change();
    void txtOrderNum_LostFocus();
    void btnSearchCustomer_Click();
    void cboContractItems_Click();
    void btnAddItem_Click();
    void btnRemoveItem_Click();
    void btnMakeReservations_Click();
    void btnSave_Click();
    void btnCancel_Click();

    // The control pointers start as null and are plain pointers, so nothing may use them before
    // the controls have been built.
    QLineEdit* txtContractNum = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomerCode = nullptr;
    QLabel* lblCustomerDesc = nullptr;
    QPushButton* btnSearchCustomer = nullptr;
    QComboBox* cboContractType = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QLabel* lblDateEndH = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QCheckBox* chkContractCompleted = nullptr;
    QCheckBox* chkCancelled = nullptr;
    QLineEdit* txtMonthsDuration = nullptr;
    QScrollBar* udMonthsDuration = nullptr;
    QFrame* framePaymentDay = nullptr;
    QComboBox* cboPaymentDay = nullptr;
    QFrame* frameContractMonths = nullptr;
    QLineEdit* txtOrderNum = nullptr;
    QPushButton* btnContractMonths = nullptr;
    QTabWidget* SSTab = nullptr;
    // The text of the chosen row is how the escalation handler finds its item, so each row must
    // begin with the item code followed by a space.
    QComboBox* cboContractItems = nullptr;
    QPushButton* btnAddItem = nullptr;
    QPushButton* btnRemoveItem = nullptr;
    QPushButton* btnMakeReservations = nullptr;
    // Column 0 must hold the booking number: btnViewReservation_Click reads it back to find the
    // period, and ignores a row where it is zero or not a number.
    QTreeWidget* lvContractRes = nullptr;
    QFrame* frameBottomButtonPanel = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;

    // The terms tabs: sub-hires, fixed rates, commission, escalations, months, check list.
    void cboContractSubhireItems_Click();
    void btnAddFixedRates_Click();
    void btnAddSHFixedRates_Click();
    void btnApplyComm_Click();
    // Returns false to stop btnApplyComm_Click before it touches a booking.
    bool txtCommPerc_Validate();
    void btnEscalationsItems_Click();
    void btnEscalationsSubhireItems_Click();
    void btnEscalationAddCosts_Click();
    void btnContractMonths_Click();
    void btnCheckList_Click();
    void btnViewReservation_Click();
    void btnViewSubhire_Click();
    // Static because it only asks the company database and needs no open contract.
    static bool CheckListSetupExists();

    // Cancelling and completing.
    bool CanCancelContract();
    void btnCancelContract_Click();
    void chkContractCompleted_Click();
    void chkCancelled_Click();
    QPushButton* btnCancelContract = nullptr;
    void btnArrears_Click();
    QPushButton* btnArrears = nullptr;

    // Lists only the contract's items that are marked for sub-hire; the chosen one decides what
    // lvContractSubhires shows.
    QComboBox* cboContractSubhireItems = nullptr;
    // One row for each period of the chosen item that has a sub-hire. The rows are deleted and
    // rebuilt at every refill, so a row pointer must not be kept across one.
    QTreeWidget* lvContractSubhires = nullptr;
    QPushButton* btnEscalationsItems = nullptr;
    QPushButton* btnEscalationAddCosts = nullptr;
    QPushButton* btnEscalationsSubhireItems = nullptr;
    QPushButton* btnViewReservation = nullptr;
    QPushButton* btnViewSubhire = nullptr;
    QFrame* frameCommission = nullptr;
    QLineEdit* txtCommPerc = nullptr;
    QPushButton* btnApplyComm = nullptr;
    // This grid and the next edit the contract's own cost collections in place, through pointers
    // that own nothing. bindFixedCosts must point them at the new collections when the contract is
    // replaced.
    ctlAddCosts* fgContractAddCosts = nullptr;
    ctlAddCosts* fgContractSubhireAddCosts = nullptr;
    // Hidden, like the sub-hire button after it, until the contract's reservations have been made.
    QPushButton* btnAddFixedRates = nullptr;
    QPushButton* btnAddSHFixedRates = nullptr;
    QPushButton* btnCheckList = nullptr;

    // The deposit tabs.
    void btnRaiseDeposit_Click();
    void btnApplyDeposit_Click();
    void btnRefundDeposit_Click();
    void btnForfeitHistory_Click();
    bool txtDepositAmount_Validate();
    bool txtDepositForfeitAmount_Validate();
    void RefundContractDeposit();

    QFrame* frameTabDeposit = nullptr;
    QLabel* lblDepositRaised = nullptr;
    QLabel* lblDepositDateRaised = nullptr;
    QFrame* frameDepositRaised = nullptr;
    QLineEdit* txtDepositAmount = nullptr;
    QLabel* lblDepositDue = nullptr;
    QDateEdit* dpDepositDue = nullptr;
    QPushButton* btnRaiseDeposit = nullptr;
    QLabel* lblDepositPaid = nullptr;
    QLabel* lblDepositDateCompleted = nullptr;
    QLabel* lblDepositFirstPaymentDate = nullptr;
    QFrame* frameDepositPaid = nullptr;
    QLineEdit* txtDepositPaidAmount = nullptr;
    QLineEdit* txtInterestAccrued = nullptr;
    QPushButton* btnApplyDeposit = nullptr;
    QLabel* lblDepositAppliedDateH = nullptr;
    QDateEdit* dpDepositApplied = nullptr;
    QLabel* lblDepositApplied = nullptr;
    QLabel* lblDepositDateApplied = nullptr;
    QLabel* lblDepositRefunded = nullptr;
    QLabel* lblDepositDateRefunded = nullptr;
    QFrame* frameDepositRefunded = nullptr;
    QLineEdit* txtDepositForfeitAmount = nullptr;
    QLineEdit* txtDepositRefundAmount = nullptr;
    QPushButton* btnForfeitHistory = nullptr;
    QPushButton* btnRefundDeposit = nullptr;
    QLabel* lblDepositRefundedDateH = nullptr;
    QDateEdit* dpDepositRefunded = nullptr;
    QLabel* lblShiftNumH = nullptr;
    QLabel* lblShiftNum = nullptr;
    QLabel* lblShiftUserNameH = nullptr;
    QLabel* lblShiftUserName = nullptr;
    ctlFlexGrid* fgDepositInterest = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // QDialog calls this for the Escape key, so that way out needs the same care as closeEvent.
    void reject() override;

private:
    void buildControls();
    void ApplyBusinessTypeLayout();
    void FillContractTypes();
    void FillPaymentDays();
    void SelectContractType(std::int32_t type);
    void ShowContract();
    void RefreshDuration();
    void showDuration();
    void SetCancelledState(bool cancelled);
    void SetCompletedState(bool completed);
    void FillItemList();
    // Called after each change of terms that reaches the bookings, since the list does not follow
    // the contract by itself.
    void FillBookingsList();
    void AddItemToContract(const QString& itemCode);
    bool ItemHasInvoicedBookings(const QString& itemCode) const;
    // Leaves without saving: IsDirty is cleared and the window hidden, still loaded for its caller.
    void CloseWithoutSaving();
    void ColourListItem(QTreeWidgetItem* row, const QColor& colour);
    void SetBookingColumns();
    bool CheckItemAvailability();
    bool bookingsUnwritten() const;
    void SaveContract();
    void customerShown();
    void makeDuration();
    bool writeStart(const QDate& date);
    bool writeEnd(const QDate& date);

    // The terms tabs.
    void buildTermTabs();
    void bindFixedCosts();
    // Selects the first item without sending a signal, so FillSubhiresList has to be called
    // afterwards to show its rows.
    void FillSubhireItemList();
    void FillSubhiresList();
    // Works only on rows already added by FillSubhiresList, which calls it; by itself it would
    // find no row or stale ones.
    void FillSubhireCommission();
    void SetSubhireColumns();
    void showAddRatesButtons();

    // The deposit tabs.
    void buildDepositTabs();
    void SetupDepositInterestGrid();
    void ClearContractDepositTab();
    void ShowContractDeposit(std::int32_t contractId);
    void ShowShiftUser();
    void ShowContractDepositRaised(const QDate& date);
    void ShowContractDepositApplied(const QDate& date);
    void ShowContractDepositRefunded(const QDate& date);
    void ShowDepositInterest(clsContractDeposit& deposit);
    void ClearDepositInterest();
    void ShowDepositPaymentDates(clsContractDeposit& deposit);
    void SaveContractDeposit(std::int32_t contractId);
    void stepReached(QLabel* caption, QLabel* date, bool reached);
    bool DepositRaised = false;
    bool DepositApplied = false;
    bool DepositRefunded = false;
    QDate m_earliestMove;

    // The scheduled inspections, one list per contract item.
    void ScheduleInspections(const QDate& start, const QDate& end);
    void AddScheduledInspection(int position, const QString& itemCode, const QDate& date);
    void SaveScheduledInspections();
    std::vector<std::vector<std::shared_ptr<clsInspectionScheduled>>> m_inspections;

    // The only owner of the contract. Items, periods and cost collections reached through it are
    // used elsewhere by plain pointer, so replacing it makes those pointers invalid.
    std::unique_ptr<clsContract> m_contract;
    std::unique_ptr<ContractDuration> m_duration;
    // What IsDirty reports to the caller.
    bool m_dirty = false;
    bool m_settingValues = false;
    bool m_firstActivation = false;
};

} // namespace qb
