#pragma once
// The hire contract window "Contract Details": one contract with its header and booking lines.
// It opens on a stored contract, the latest of the user's branch, a new contract for a customer
// or a new contract from a booking (ContractOpening), and runs Add New, Edit, Save, Cancel and
// Close. A fresh window object serves each opening.

#include "contracts/ContractControlStates.h"
#include "contracts/ContractPrintChoices.h"
#include "platform/types/DateTime.h"
#include "contracts/ContractPricing/PricingOptions.h"
#include "contracts/ContractPayouts.h"
#include "contracts/HireLineDeposit.h"
// the kit tab
#include "contracts/KitFailureList.h"
#include "contracts/KitLineBuffer.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QDateEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qb {

class ItemActionRun;
class ListView;
class TextBox;
class clsGroupReservation;
class clsLCHV;
class clsReservation;
class collLCHV;
class ctlAddCosts;
class ctlFlexGrid;
class frmSelectItemListView;
class frmSelectListView;
struct ContractLineHeader;
struct ContractPricingOptions;
struct ContractCreditNoteResult;
struct BillingRefusal;
enum class BillingKind;
struct DateChange;
struct DateOutcome;

struct ContractDepositFacts;
class frmGroups;

// ---- money: the windows the deposit and payment tabs open, built elsewhere ----
// A button whose window is not installed is not offered.
struct ContractMoneyWindows {
    // The deposit till window; gives back the status it stored ("D" once a deposit is paid).
    std::function<QString(frmGroups&)> PayDeposit;
    std::function<void(frmGroups&)> ContractPayment;
    std::function<void(frmGroups&)> IssueConsumables;
    std::function<void(frmGroups&)> ReturnConsumables;
    std::function<void(frmGroups&)> RefundableCharges;
    // The cash-book tender dialog of a refund.
    TenderDialog Tender;
};
ContractMoneyWindows& contractMoneyWindows();
// ---- end of money windows ----

// ---- crediting: the credit-note windows, built with the contract credit notes ----
struct ContractCreditNoteWindows {
    // The reprint list, the branch and shift checks and frmContractCreditNote for the contract;
    // nothing when no credit note was raised. A credit note given back is stored with the contract
    // carrying it (StoreCreditNoteOnContract). While it is empty "Credit Note" is not offered.
    std::function<std::optional<ContractCreditNoteResult>(frmGroups&, clsGroupReservation&)> CreditNote;
};
ContractCreditNoteWindows& contractCreditNoteWindows();
// ---- end of credit-note windows ----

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
    QFrame* shapeBranch = nullptr;   // filled with the chosen branch's id, its colour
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

    // ---- Control states, item actions, the money tabs and printing ----
    void SetEndDateEditable();
    // The state of every control by its name, as the rules last left it.
    ContractControlStates& ControlStates() { return m_states; }
    void FillItemActionList();
    void cboItemAction_Click();
    void btnSelect_Click(int index);
    void CheckAllLines();
    void UncheckAllLines();
    void UpdateLineListState();
    void UpdateRemoveLineButton(int lineIndex);
    // The line list rebuilt with the lines each action may apply to.
    void ListRainDayLines();
    void ListOnRentLines();
    void ListDeliverLines();
    void ListReturnLines();
    void ListProvisionalLines();
    void ListCancelLines();
    void ListMoveContractLines();
    void ChooseItemAction(int action);   // as F7 to F11 and the shortcut buttons do
    void PopulateReceipts();
    void FillAccountView();
    void LoadPrinterChoices();
    void LoadReportPrinterChoices();
    void btnPrintContract_Click();
    void btnProFormaInvoice_Click();
    void btnReportInvoice_Click();
    void AddItemFixedCosts(const QString& itemCode);
    void SaveRecoveryContract();
    std::int16_t KitLineCount = 0;
    // The weekend and holiday options of a contract made for a customer, from the company's
    // defaults at load.
    bool DefaultChargeSunday = false;
    bool DefaultChargeSaturday = false;
    bool DefaultSaturdayHalfDay = false;
    bool DefaultChargePublicHoliday = false;
    void txtSearchBarcode_KeyPress(int keyAscii);
    QLabel* lblSearchBarcode = nullptr;
    TextBox* txtSearchBarcode = nullptr;

    QComboBox* cboItemAction = nullptr;
    QPushButton* btnApplySelection = nullptr;
    QPushButton* btnSelect[2] = {nullptr, nullptr};   // 0 "Select None <F6>", 1 "Select All<F5>"
    QPushButton* btnOnRent = nullptr;
    QPushButton* btnDeliver = nullptr;
    QPushButton* btnReturn = nullptr;
    QPushButton* btnRainDay = nullptr;
    QPushButton* btnProvisional = nullptr;
    QPushButton* btnCancelItem = nullptr;
    QPushButton* btnMoveContract = nullptr;
    QCheckBox* chkMonthlyBilled = nullptr;
    QCheckBox* chkMonthlyContainer = nullptr;
    QCheckBox* chkMonthlyRecovery = nullptr;
    QCheckBox* chkFixedTerm = nullptr;
    QGroupBox* frameFixedTermUnit = nullptr;
    QComboBox* cboFixedTermUnit = nullptr;
    TextBox* txtDiscount = nullptr;
    QComboBox* cboDayLimitRate = nullptr;
    QGroupBox* frameHireDay = nullptr;
    QCheckBox* chkSunday = nullptr;
    QCheckBox* chkSaturday = nullptr;
    QCheckBox* chkSaturdayHalfDay = nullptr;
    QCheckBox* chkPublicHoliday = nullptr;
    QGroupBox* frameMonth = nullptr;
    ctlAddCosts* fgAddCosts = nullptr;
    ctlFlexGrid* FlexReceipts = nullptr;
    ListView* lvAccountView = nullptr;
    QWidget* frameDeposits = nullptr;
    QPushButton* btnPOSIssue = nullptr;
    QPushButton* btnPOSReturn = nullptr;
    QPushButton* btnPOSPayment = nullptr;
    QPushButton* btnRefundCharge = nullptr;
    QPushButton* btnPayDeposit = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnUnupdate = nullptr;
    QPushButton* btnReportInvoice = nullptr;
    QPushButton* btnProFormaInvoice = nullptr;
    QPushButton* btnPrintContract = nullptr;
    QPushButton* btnCancelContract = nullptr;
    QComboBox* cboPOSPrinter = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    // ---- end of control states, item actions, money tabs and printing ----
    // ---- Contract lines: Add New and Remove (frmGroups/frmGroupsLines.cpp) ----
    void btnAddBooking_Click();
    void btnRemoveBooking_Click();
    void FillAvailableItemList(frmSelectItemListView& picker);
    bool ContractHasItem(const QString& itemCode) const;
    bool IsLineChecked(const clsReservation& line) const;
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
    void btnDeleteLCHV_Click();
    QPushButton* btnDeleteLCHV = nullptr;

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

    // ---- Header fields, tabs, billing modes, weekend options and detail buttons ----
    // Handlers take whether the user made the change; the signals pass true, the window's own
    // writes of a control do not reach them.
    void dpStartDate_Change(bool byUser);
    void dpEndDate_Change(bool byUser);
    void cboStatus_Click();
    void ssTab1_Click(int index);
    void btnBrowseCustomer_Click();
    void cboBranches_Click();
    void txtDiscount_Change();
    void txtDiscount_LostFocus();
    void cboCurrentMonth_Click(bool byUser);
    void txtCurrentYear_Change(bool byUser);
    void cboDayLimitRate_Click(bool byUser);
    void cboFixedTermUnit_Click(bool byUser);
    void chkMonthlyRecovery_Click(bool byUser);
    void chkFixedTerm_Click(bool byUser);
    void chkMonthlyBilled_Click(bool byUser);
    void chkMonthlyContainer_Click(bool byUser);
    void chkApplyServiceCharge_Click();
    void chkOpenCheque_Click();
    void chkSunday_Click();
    void chkSaturday_Click();
    void chkSaturdayHalfDay_Click();
    void chkPublicHoliday_Click();
    void btnSetupEvent_Click(int index);
    // Every line priced again over the header's dates (or each line's own), stored, and edit mode
    // entered again.
    void RepriceContractLines(bool ownDates);
    bool RevertingBillingOption = false;
    bool RepriceForChargingOption = false;
    bool ChargingOptionChanged = false;
    QDate BillingMonthStart;
    QDate BillingMonthEnd;
    // The event or hygiene details window, reached through this until it lands.
    struct SetupEventsRequest {
        std::int32_t GroupNumber = 0;
        std::int32_t ContractID = 0;
        int frmType = 0;  // 1 hygiene details
        QString ClientCode;
        QString ClientDesc;
        QString DateStart;
        QString DateEnd;
    };
    static std::function<void(QWidget* owner, const SetupEventsRequest&)>& SetupEventsOpener();
    QPushButton* btnBrowseCustomer = nullptr;
    QPushButton* btnSetupEvent[2] = {nullptr, nullptr};  // 0 "Event Details" or "Hygiene Details", 1 "Recovery Details"
    QCheckBox* chkApplyServiceCharge = nullptr;
    QCheckBox* chkOpenCheque = nullptr;
    QGroupBox* frameOpenCheque = nullptr;
    TextBox* txtChequeNumber = nullptr;
    TextBox* txtAccountNumber = nullptr;
    TextBox* txtBankName = nullptr;
    TextBox* txtSuggestedDeposit = nullptr;   // the amount and payment-due boxes are the money tabs'
    // ---- end of header fields, tabs, billing modes, weekend options and detail buttons ----

    // ---- the deposit tab and the payment tab's money buttons ----
    void RefreshDepositTab();
    void ShowDepositState();
    void btnDepRaise_Click();
    void btnDepApply_Click();
    void btnDepRefund_Click();
    void txtDepAmount_Change();
    bool txtDepAmount_Validate();
    void DepDateDuePicker_Change();
    void btnPayDeposit_Click();
    void btnPOSPayment_Click();
    void btnPOSIssue_Click();
    void btnPOSReturn_Click();
    void btnRefundCharge_Click();
    void btnRefundDeposit_Click();
    void btnPOSRefundDue_Click();
    void btnRecalculateTotals_Click();
    QWidget* frameDepRaised = nullptr;
    QWidget* frameDepPaid = nullptr;
    QWidget* frameDepRefund = nullptr;
    QWidget* frameDepJournals = nullptr;
    QWidget* frameRefundJournals = nullptr;
    TextBox* txtDepAmount = nullptr;
    QDateEdit* DepDateDuePicker = nullptr;
    TextBox* txtDepPaidAmount = nullptr;
    TextBox* txtDepRefundAmount = nullptr;
    TextBox* txtDepForfeitAmount = nullptr;
    TextBox* txtDepForfeitPerc = nullptr;
    TextBox* txtPaymentDue = nullptr;
    QPushButton* btnDepRaise = nullptr;
    QPushButton* btnDepApply = nullptr;
    QPushButton* btnDepRefund = nullptr;
    QPushButton* btnRefundDeposit = nullptr;
    QPushButton* btnPOSRefundDue = nullptr;
    QPushButton* btnRecalculateTotals = nullptr;
    // ---- end of the deposit and payment tabs ----

    // ---- invoicing and crediting the contract (frmGroups/ContractInvoicing.cpp) ----
    void btnUpdate_Click();
    void btnUnupdate_Click();
    // The credited contract's new volume, to which the credit note moved its lines, shown.
    void MoveContract(std::int32_t number);
    // Update asks nothing and reports no success (finalising a returned contract), or asks
    // nothing but reports (the invoice print, the split); each is cleared after its Update.
    bool SilentInvoiceUpdate = false;
    bool UnpromptedInvoiceUpdate = false;
    TextBox* txtCNNumber = nullptr;
    TextBox* txtCNAmount = nullptr;
    // ---- end of invoicing and crediting ----
    // ---- the delivery note, return note and summary (frmGroups/ContractDocuments.cpp) ----
    void btnDeliveryNote_Click();
    void btnReturnNote_Click();
    void btnReportContract_Click();
    QPushButton* btnDeliveryNote = nullptr;
    QPushButton* btnReturnNote = nullptr;
    QPushButton* btnReportContract = nullptr;
    // ---- end of the delivery note, return note and summary ----
    // ---- Kit Group/Quote tab, kit groups, quotation import (frmGroups/ContractKitTab.cpp, ContractKitImport.cpp) ----
    KitLineBuffer& KitLines() { return m_kitLines; }
    const KitFailureList& FailureMessages() const { return m_kitFailures; }
    void ClearKitSelection();
    void ClearKitLines();
    void ShowKitLine(int first, int last);
    void SetKitLineState();
    void ResetKitRowColours();
    void ShowRemovedKitLines();
    void EnableKitControls(bool enabled);
    bool IsKitLineItem(const QString& itemCode) const;
    void FillKitItemPicker(frmSelectItemListView& picker);
    void FillReplaceItemPicker(frmSelectItemListView& picker, std::int32_t category, std::int32_t subCategory);
    void txtKitItemQty_Change(int row);   // typed by the user
    void txtKitItemQty_GotFocus(int row);
    bool txtKitItemQty_Validate(int row);  // true cancels leaving the box
    void chkAllocate_Click(int row);
    void btnSelectAll_Click();
    void btnSelectNone_Click();
    void btnStart_Click();
    void btnBack_Click();
    void btnNext_Click();
    void btnEnd_Click();
    void btnRemoveKitItem_Click();
    void btnAddKitItem_Click();
    void radKitGroup_Click();
    void radQuotation_Click();
    void btnSelectKitGroup_Click();
    void LoadKitLines(const QString& kitCode);
    void SaveKitGroup();
    void btnSaveKitGroup_Click();
    void btnClearKitGroup_Click();
    void btnSelectQuote_Click();
    void SelectQuotation();
    void FillQuotationList(frmSelectListView& list);
    // False when nothing was stored (a line booked meanwhile is in the failure report).
    bool ImportQuotationLines();
    void btnUpdateToContract_Click();
    // Asked before the user's Cancel: true when there are no kit changes or the user lets them go
    // (the kit tab is then emptied).
    bool KitChangesDiscarded();
    struct KitRow {
        QLabel* lblNbr = nullptr;
        QLabel* lblKitItem = nullptr;
        TextBox* txtKitDesc = nullptr;
        QLabel* lblKitBranch = nullptr;
        TextBox* txtKitItemQty = nullptr;
        TextBox* txtQtyInStock = nullptr;
        QCheckBox* chkAllocate = nullptr;
    };
    const KitRow& KitRowAt(int row) const { return m_kitRows.at(static_cast<std::size_t>(row)); }
    QRadioButton* radKitGroup = nullptr;
    QRadioButton* radQuotation = nullptr;
    QLabel* lblKitGroupCodeH = nullptr;
    QLabel* lblKitGroupCodeDescH = nullptr;
    TextBox* txtKitGroupCode = nullptr;
    TextBox* txtKitGroupCodeDesc = nullptr;
    TextBox* txtKitSearch = nullptr;
    QPushButton* btnSelectKitGroup = nullptr;
    QPushButton* btnSaveKitGroup = nullptr;
    QPushButton* btnClearKitGroup = nullptr;
    QPushButton* btnUpdateToContract = nullptr;
    QPushButton* btnSelectQuote = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnEnd = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QPushButton* btnAddKitItem = nullptr;
    QPushButton* btnRemoveKitItem = nullptr;
    // ---- Cancel Contract, the site and agent searches (frmGroups/ContractCancel.cpp) ----
    void btnCancelContract_Click();
    void btnBrowseSiteNumber_Click();
    void btnSearchAgents_Click();
    QPushButton* btnBrowseSiteNumber = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    // ---- end of the kit tab, cancel, site and agent ----
    // ---- returns: deliver/collect, return, the deposit container return (frmGroups/ContractReturns.cpp, ContractFinalise.cpp) ----
    void DeliverCollectAction();
    void ReturnAction();
    // The container line returned and the contract finalised; containerTicked when the caller
    // was asked for the container line.
    void ReturnDepositContainer(bool containerTicked);
    struct LineReturn;         // what the return asked for one line
    DateTime FinaliseDate;     // the date the contract was last finalised to
    bool AutoInvoiceUpdate = false;   // the Update asks nothing once set by the finalisation
    // Runs inside the return's transaction before the contract is stored: tests fail it there.
    static std::function<void()>& ReturnWriteCheck();
    // ---- end of returns ----
    // True while the signed-in user's shift is open; else says so ("No shift has been opened.").
    bool ShiftOpenOrSaid();
    // ---- item actions: Apply Selection, the line buttons (frmGroups/ItemActions*.cpp) ----
    void btnApplySelection_Click();
    void btnHireChange_Click();
    void btnDetailView_Click();
    // The additional-cost editor's change: the service charge recomputed, or the contract stored.
    void fgAddCosts_Changed();
    void RefreshGroupServiceCharge();
    // Date and time the last action's date dialog gave.
    DateTime SelectionDate;
    DateTime SelectionTime;
    // The lines the last new-start-date action refused.
    struct IncrementFailure {
        std::int32_t BookingNumber = 0;
        QString Message;
    };
    std::vector<IncrementFailure> IncrementFailures;
    void WriteIncrementFailureReport();
    QPushButton* btnHireChange = nullptr;
    QPushButton* btnDetailView = nullptr;
    QWidget* frameHide = nullptr;
    // ---- end of item actions ----

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Runs a handler; an error it raises is shown and the window goes on.
    void guarded(const std::function<void()>& handler);
    void SaveContractHeader();
    // ---- Contract lines (frmGroups/frmGroupsLines.cpp) ----
    void buildLineButtons(QHBoxLayout* row);
    ContractPricingOptions linePricingOptions() const;
    void showBrowseButtons(bool customer);
    ContractLineHeader lineHeader() const;
    void addKitComponentLines(const QString& masterCode);
    // ---- Non-Serial tab (frmGroups/frmGroupsNonSerial.cpp) ----
    QWidget* buildNonSerialTab();
    void AddBulkIssueRow(const clsLCHV& issue);
    void issueHandedOverBulkItem(const QString& itemCode);
    std::shared_ptr<collLCHV> m_bulkIssues;
    std::int32_t m_bulkIssuesGroup = -1;   // the contract the bulk issues were read for
    void readBulkIssuesIfOtherContract();
    void deleteBulkIssue(int position, const std::shared_ptr<clsReservation>& line);

    std::unique_ptr<clsGroupReservation> m_group;
    bool m_editing = false;
    // ---- control states, item actions, money tabs and printing ----
    void buildStateControls(QGridLayout* general, int& row, QWidget* lines);
    void buildMoneyTabs();
    void applyControlStates(const ControlStateEffects& effects);
    ContractStateInputs stateInputs() const;
    void listActionLines(int action);
    void writeLineRow(clsReservation& line);
    void showBillingKind();
    void showOpenCheque(bool ticked, const QString& bank, const QString& account, const QString& cheque);
    void reviewSaveButton();
    void printContractDocument(ContractDocumentButton button);
    void prepareHireDayBoxes();
    void setHireDayDefaults();
    ContractControlStates m_states;
    bool m_choosingAction = false;
    // ---- end ----
    // ---- header fields, tabs, billing modes, weekend options and detail buttons ----
    void buildHeaderControls();
    void connectHeaderControls();
    void copyBillingOptionsToContract();
    void showDateOutcome(const DateOutcome& outcome, QDateEdit* picker);
    DateChange dateChange(bool byUser) const;
    ContractPricingOptions pricingOptions() const;
    bool firstSave();
    bool anyLineOnRent() const;
    bool contractHasLines() const;
    void billingMonthSetUp(bool fromMonthOrYear);
    void showMonthFrameForNoMonthly();
    void putBackBox(QCheckBox* box, bool ticked);
    // The steps the three monthly boxes share: a refusal shown (true when the click ends there), the
    // other monthly boxes cleared, the billing month set up from the start date, the lines charged
    // by the month.
    bool monthlyOptionRefused(const BillingRefusal& r, QCheckBox* box, bool putBackTo);
    void excludeOtherMonthly(BillingKind kind, bool byUser, bool ticked);
    void startMonthlyBilling();
    void chargeByTheMonth();
    void handleChargingOption(QCheckBox* box, bool stored, bool remembered, int dayKind);
    QDate m_lastStart;
    QDate m_lastEnd;
    bool m_inTabClick = false;
    // ---- end ----
    // ---- the deposit and payment tabs ----
    void buildDepositTab();
    void buildPaymentTab(QWidget* tab);
    ContractDepositFacts depositFacts();
    void showMoneyControl(QWidget* control, bool visible);
    void showDepositJournal(QWidget* frame, const QString& prefix, const std::vector<DepositJournalLine>& lines);
    Currency refreshPaymentDue(bool colour);
    bool tillRulesPass(bool cashierRule);
    void runTillWindow(const std::function<void()>& open);
    void printDepositRefundSlip(const QString& documentNum, const QString& shift, Currency amount);
    void printContractRefundReceipt(const QString& documentNum, Currency amount);
    bool m_depositRefund = false;
    bool m_writingDepositTab = false;
    QString m_refundTenderDescription;
    // ---- end of the deposit and payment tabs ----
    // ---- invoicing, crediting and the contract documents ----
    void offerInvoicingCommands();
    void showInvoicedState();
    void buildInvoicingControls();
    void buildDocumentButtons();
    void printChosenInvoice();
    bool m_skipUpdatePrompt = false;   // the split's invoice goes through without the question
    // ---- end of invoicing, crediting and the contract documents ----
    // ---- the kit tab, cancel, site and agent ----
    QWidget* buildKitTab();
    void makeSiteAgentControls();
    void connectCancelContract();
    // The kit tab emptied: another contract, a new one or a cancelled edit.
    void resetKitTab();
    std::optional<int> kitRowLine(int row) const;   // the line a row shows, nothing for an empty row
    int filledKitRows() const;
    void showKitPage(const std::optional<KitPage>& page);
    void tickKitRows(bool ticked);
    std::int32_t contractBranchId() const;
    void fillKitPicker(frmSelectItemListView& picker, const QString& condition, bool replace);
    // The kit tab's control states, kept with the window's others so that a later pass of the
    // rules shows them as they were left.
    void kitShow(QWidget* control, bool visible);
    void kitEnable(QWidget* control, bool enabled);
    void kitLock(TextBox* box, bool locked);
    KitLineBuffer m_kitLines;
    KitFailureList m_kitFailures;
    std::array<KitRow, KitPageRows> m_kitRows{};
    // ---- end of the kit tab, cancel, site and agent ----
    // ---- returns ----
    enum class ReturnStop { None, Cancelled, Readings };
    bool readingsBeforeReturn();
    ReturnStop askLineReturn(const std::shared_ptr<clsReservation>& line, LineReturn& out, QString& message);
    bool readingsAtReturn(const clsReservation& line, const DateTime& returnDate);
    bool writeReturns(std::vector<LineReturn>& returns);
    void showAsStored();
    // ---- end of returns ----
    // ---- item actions ----
    void buildItemActionButtons();
    void endingA();
    void endingB();
    void endingC();
    // The stored contract shown again, in edit mode: after a run that stopped or failed.
    void showStoredContract();
    // Phase 2 of a run: its writes and the contract's save in one transaction, then edit mode.
    void commitRun(ItemActionRun& run);
    void runRainDays();
    void runOnRent();
    void runProvisional();
    void runMoveContract();
    std::shared_ptr<clsGroupReservation> sharedGroup();
    // ---- end of item actions ----
};

// The window's openers for the toolbar, the booking chart and the customer window.
void InstallContractWindow();

} // namespace qb
