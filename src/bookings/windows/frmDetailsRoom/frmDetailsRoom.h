#pragma once
// "Hire Details": one hire line (a booking, most often of a hire contract) shown and edited on
// seven tabs. A caller writes ReservationNumber, shows the window modally and reads Accept; the
// window is hidden, never unloaded, between showings, so one instance shows many lines in turn.
// Its rules without widgets live in HireLinePricing (prices, tax, discount, totals),
// HireLineRules (status masks), HireLineCharges (the charges boxes), HireLineReceipts,
// HireLineSubhire and TagAllocationList; this class maps the controls to them. The sources are split by
// concern under this folder.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QTimer;
class QTreeWidget;

namespace qb {

class ComboBox;
class HireLineCharges;
class TagAllocationList;
class TextBox;
class ctlAddCosts;
class ctlFlexGrid;
class clsGroupReservation;
class clsItem;
class clsReservation;

class frmDetailsRoom : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsRoom(QWidget* parent = nullptr);
    ~frmDetailsRoom() override;

    // ---- Public members ----
    std::int32_t ReservationNumber() const;
    // Loads the booking (the contract's own line object when it has a contract) and shows it.
    void setReservationNumber(std::int32_t number);
    bool Accept() const { return m_accepted; }
    std::int16_t TaxCode() const { return m_taxCode; }
    void setTaxCode(std::int16_t value) { m_taxCode = value; }
    QString CatName() const;
    void setCatName(const QString& value);
    DateTime dateArrival() const;
    void setDateArrival(const DateTime& value);
    DateTime dateDeparture() const;
    void setDateDeparture(const DateTime& value);
    QString DurationD() const;
    void setDurationD(const QString& value);
    QString ItemCode() const;
    void setItemCode(const QString& value);
    std::int32_t GroupNumber() const;
    void setGroupNumber(std::int32_t value);
    QString AgentCode() const;
    void setAgentCode(const QString& value);
    QString CustCode() const;
    void setCustCode(const QString& value);
    QString OrderNum() const;
    void setOrderNum(const QString& value);
    QString Description() const;
    void setDescription(const QString& value);

    // The window state the other procedures share.
    clsReservation& Reservation() { return *m_reservation; }
    const std::shared_ptr<clsReservation>& ReservationObject() const { return m_reservation; }
    clsGroupReservation& Group() { return *m_group; }
    bool ActivationPending() const { return m_activationPending; }
    Currency ReceiptTotal() const { return m_receiptTotal; }
    const QString& PendingStatusNotes() const { return m_pendingStatusNotes; }
    const QString& ShownStatus() const { return m_shownStatus; }
    Currency TaxPercentage() const { return m_taxPercentage; }
    Currency UnchargedDays() const { return m_unchargedDays; }
    Currency ItemPrice() const { return m_itemPrice; }
    HireLineCharges& Charges() { return *m_charges; }
    const TagAllocationList& Tags() const { return *m_tags; }

    // ---- Lifecycle ----
    void Form_Load();
    // The first activation after a booking was put in completes its display; every activation
    // sets the season button, the tags tab and the branch of an "All Branches" user.
    void Form_Activate();
    void SetCaptions();

    // ---- Showing a booking ----
    void ShowReservation();

    // ---- Choices ----
    void FillItemList();
    void cboItems_Click();
    void FillStatusList(const QString& select);
    void FillOffHireStatusList();
    void SelectOffHireStatus(std::int16_t id);
    std::int16_t OffHireStatusId(const QString& text) const;
    void cboOHDStatus_Click();
    void cboBranches_Click();
    void btnSearch_Click();
    void btnSearchAgents_Click();
    QString AgentDescription(const QString& code) const;
    void UpdateAcceptState();
    void txtCustCode_Change();
    void txtComments_Change();
    void btnCancelledNotes_Click();
    void btnAuditLog_Click();

    // ---- Control states ----
    void EnableAllControls();
    void LockContainerLine();
    void LockExistingLine();
    void LockInvoicedLine();
    void NewBookingDefaults();
    void ssTab1_Click(int tab);
    void tmrBlink_Timer();

    // ---- Pricing ----
    void ApplyItemPrice();
    void PriceFromItem();
    void PriceFromTariff();
    void CategorySplitDetails();
    void txtDurationCharged_Change();
    bool txtDurationCharged_Validate();
    void radPricePerItem_Click();
    void txtQtyMain_Change();
    void btnSelectCategory_Click();
    void btnClearCategory_Click();
    void txtCategory_Change();
    void btnSplit_Click();
    void btnFClose_Click();
    void fgSplit_Click(int row, int col);
    // The look of rows 0 to 8 of a season column: centred, the description and category bold, the
    // tariff row blue.
    void FormatSplitRows(std::int32_t col);
    void FormatSplitCell(std::int16_t row, std::int16_t col);
    void txtPriceExcl_Change();
    void txtPriceIncl_Change();
    void FillTaxCodes();
    void cboTaxCode_Click();
    void chkTax_Click();
    void radDiscountPerc_Click();
    void radDiscountAmount_Click();
    void txtDiscountPerc_Change();
    void txtDiscountAmount_Change();
    void chkApplyServiceCharge_Click();
    void ShowTotals();
    void SetupSummaryGrid();
    void ServiceChargeRefresh();

    // ---- Charges, receipts, sub-hire and key tags ----
    void chkTariffToReservation_Click();
    void chkCostToReservation_Click();
    void fgAddCosts_Changed();
    void SetupReceiptGrid();
    void LoadReceiptHistory();
    void btnSubhire_Click();
    void txtSubhireNum_Change();
    bool DeleteUnsavedSubhire();
    bool HasNonSerialSubhire() const;
    void LoadTags();
    void btnAddTag_Click();
    void btnRemoveTag_Click();
    void lvTagAllocation_DblClick();

    // ---- Accepting and saving ----
    void btnAccept_Click();
    void btnCancel_Click();
    // Moves every field into the booking and saves it (or its contract); false, after showing the
    // error, when nothing was saved.
    bool SaveReservation();
    bool OverlapsOtherBooking() const;
    void dpResDateStart_Change();
    void dpResDateEnd_Change();
    void ProvDateDuePicker_Change();
    void SyncItemAndDates(const QString& itemCode, const DateTime& arrival, const DateTime& departure,
                          Currency duration);

    // ---- Quick View and On Rent ----
    void GenerateQuickView();
    // Every cell of a summary row, from the last column down.
    void SetSummaryRowBold(std::int16_t row, bool bold);
    void SetSummaryRowColour(std::int16_t row, std::int32_t colour);
    void SetupOnRentColumns();
    void LoadOnRentTransactions();
    void btnRefresh_Click();
    void btnDisplay_Click();

    // ---- Status rules and the invoice buttons ----
    void cboStatus_Click();
    void btnUpdateInv_Click();
    void btnUnupdate_Click();
    void UpdateInvoice();
    // The posting's error text, empty on success.
    QString RunInvoiceUpdate();
    QString RunInvoiceUnupdate();
    // False on a workstation linked to a package whose posting is not installed.
    static bool InvoicePostingOffered();

    // ---- Deposits tab ----
    void ResetDepositTab();
    void ShowDepositState();
    // The status text a line should show, from its own deposit or from its contract's.
    QString StatusByBookingDeposit(const QString& statusText);
    QString StatusByContractDeposit(const QString& statusText);
    void ShowDepositRaise(bool show);
    void btnDepRaise_Click();
    void btnDepApply_Click();
    void txtDepAmount_Change();
    bool txtDepAmount_Validate();
    void DepDateDuePicker_Change();
    void btnDepRefund_Click();
    void chkPartialRefund_Click();
    void txtDepPaidAmount_Change();
    void txtDepForfeitPerc_Change();
    bool txtDepForfeitPerc_Validate();
    void txtDepForfeitAmount_Change();
    bool txtDepForfeitAmount_Validate();
    void txtDepRefundAmount_Change();
    bool txtDepRefundAmount_Validate();
    void upDownDepForfeitPerc_Change(int value);
    // The forfeit of a refund, invoiced by the save that records the refund (0 when none is owed).
    Currency PendingForfeitInvoice() const { return m_pendingForfeit; }

    // ---- Controls (object names as the window's design names them) ----
    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabFinancial = nullptr;
    QFrame* frameTabDeposit = nullptr;
    QFrame* frameTabAddCosts = nullptr;
    QFrame* frameTabQuickView = nullptr;
    QFrame* frameTabTags = nullptr;
    QFrame* frameTabInHouse = nullptr;

    // General.
    QLabel* lblBookingNumber = nullptr;
    TextBox* txtBookingNumber = nullptr;
    QLabel* lblGroupNumber = nullptr;
    TextBox* txtGroupNumber = nullptr;
    QLabel* lblCustomerCode = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* btnSearch = nullptr;
    QLabel* lblItemNumber = nullptr;
    ComboBox* cboItems = nullptr;
    QLabel* lblItemDescription = nullptr;
    QFrame* shpItemDesc = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSelectCategory = nullptr;
    QPushButton* btnClearCategory = nullptr;
    QGroupBox* frameInOut = nullptr;
    QLabel* lblArrivalDate = nullptr;
    QDateEdit* dpResDateStart = nullptr;
    QLabel* lblTimeArrival = nullptr;
    QTimeEdit* dpResTimeStart = nullptr;
    QLabel* lblDepartureDate = nullptr;
    QDateEdit* dpResDateEnd = nullptr;
    QLabel* lblTimeDeparture = nullptr;
    QTimeEdit* dpResTimeEnd = nullptr;
    ComboBox* cboStatus = nullptr;
    QPushButton* btnCancelledNotes = nullptr;
    QLabel* lblProvDateDue = nullptr;
    QDateEdit* ProvDateDuePicker = nullptr;
    TextBox* txtOrderNum = nullptr;
    QLabel* lblComments = nullptr;
    TextBox* txtComments = nullptr;
    QLabel* lblRemarks = nullptr;
    TextBox* txtRemarks = nullptr;
    QGroupBox* frameDeliveryAddress = nullptr;
    QGroupBox* framePickupAddress = nullptr;
    std::array<TextBox*, 5> txtDAddress{};
    TextBox* txtRegNo = nullptr;
    TextBox* txtVehicleDesc = nullptr;
    ComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QLabel* lblTimeStamp = nullptr;
    QLabel* lblIncrementDate = nullptr;
    TextBox* txtRainDays = nullptr;
    QCheckBox* chkRainDay = nullptr;
    QGroupBox* frameOHDStatus = nullptr;
    ComboBox* cboOHDStatus = nullptr;
    TextBox* txtOHDNote = nullptr;
    TextBox* txtSupplierPriceIncl = nullptr;
    QLabel* lblShiftNum = nullptr;
    QLabel* lblUserName = nullptr;
    QLabel* lblShiftNotOpen = nullptr;

    // Financial.
    QLabel* lblQtyMain = nullptr;
    TextBox* txtQtyMain = nullptr;
    QSpinBox* UpDownQty = nullptr;
    TextBox* txtFutureReturns = nullptr;
    QLabel* lblTotalQty = nullptr;
    TextBox* txtDurationCharged = nullptr;
    QSpinBox* upDownChargedDuration = nullptr;
    QGroupBox* framePricePerPerson = nullptr;
    QRadioButton* radPricePerItem = nullptr;
    QRadioButton* radPricePerPerson = nullptr;
    QLabel* lblPriceIncl = nullptr;
    TextBox* txtPriceIncl = nullptr;
    QLabel* lblPriceExcl = nullptr;
    TextBox* txtPriceExcl = nullptr;
    QLabel* lblTaxH = nullptr;
    QLabel* lblTax = nullptr;
    QCheckBox* chkTax = nullptr;
    ComboBox* cboTaxCode = nullptr;
    QGroupBox* frameDeposit = nullptr;
    QRadioButton* radDiscountPerc = nullptr;
    QRadioButton* radDiscountAmount = nullptr;
    QLabel* lblDiscountPerc = nullptr;
    TextBox* txtDiscountPerc = nullptr;
    QSpinBox* upDownDiscountPerc = nullptr;
    QLabel* lblDiscountAmount = nullptr;
    TextBox* txtDiscountAmount = nullptr;
    QCheckBox* chkApplyServiceCharge = nullptr;
    QCheckBox* chkTariffToReservation = nullptr;
    QCheckBox* chkCostToReservation = nullptr;
    QGroupBox* frameInvoiceTotal = nullptr;
    QLabel* lblInvoiceTotal = nullptr;
    QLabel* lblReceiptTotal = nullptr;
    QLabel* lblCurrentDue = nullptr;
    QLabel* lblAmountRefundD = nullptr;
    QLabel* lblDepForfeitAmountD = nullptr;
    QPushButton* btnSplit = nullptr;
    QLabel* lblNoSeasonWarning2 = nullptr;
    QFrame* shpSeasonWarning2 = nullptr;
    QGroupBox* frameSubhire = nullptr;
    TextBox* txtSubhireNum = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    QPushButton* btnSubhire = nullptr;
    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QGroupBox* frameReceipts = nullptr;
    ctlFlexGrid* fgReceipts = nullptr;

    // The season split, over the Financial tab.
    QGroupBox* frameSeasonSplit = nullptr;
    ctlFlexGrid* fgSplit = nullptr;
    TextBox* txtSeasonTotalDays = nullptr;
    TextBox* txtSeasonTotalExcl = nullptr;
    TextBox* txtSeasonTotalTax = nullptr;
    TextBox* txtSeasonTotalIncl = nullptr;
    QLabel* lblNoSeasonWarning = nullptr;
    QFrame* shpNoSeasonWarning = nullptr;
    QPushButton* btnFClose = nullptr;

    // Deposits.
    QLabel* lblDepositRaised = nullptr;
    QLabel* lblDepDateRaised = nullptr;
    QFrame* shpDepositRaised = nullptr;
    QGroupBox* frameDepRaised = nullptr;
    QLabel* lblDepositAmount = nullptr;
    TextBox* txtDepAmount = nullptr;
    QLabel* lblDepositDue = nullptr;
    QDateEdit* DepDateDuePicker = nullptr;
    QPushButton* btnDepRaise = nullptr;
    QLabel* lblDepositPaid = nullptr;
    QLabel* lblDepDateCompleted = nullptr;
    QFrame* shpDepositPaid = nullptr;
    QGroupBox* frameDepPaid = nullptr;
    QLabel* lblDepPaidAmount = nullptr;
    TextBox* txtDepPaidAmount = nullptr;
    QLabel* lblDepositApplied = nullptr;
    QLabel* lblDepDateApplied = nullptr;
    QFrame* shpDepositApplied = nullptr;
    QPushButton* btnDepApply = nullptr;
    QFrame* frameDepJournals = nullptr;
    QLabel* lblDepTransactionNumber = nullptr;
    QLabel* lblTransactionJrnl = nullptr;
    std::array<QLabel*, 3> lblJrnl{};
    std::array<QLabel*, 3> lblJrnlDesc{};
    std::array<QLabel*, 3> lblJrnlAmount{};
    QLabel* lblDepositRefund = nullptr;
    QLabel* lblDepDateRefund = nullptr;
    QFrame* shpDepositRefund = nullptr;
    QGroupBox* frameDepRefund = nullptr;
    QCheckBox* chkPartialRefund = nullptr;
    QLabel* lblDepForfeitPerc = nullptr;
    TextBox* txtDepForfeitPerc = nullptr;
    QSpinBox* upDownDepForfeitPerc = nullptr;
    QLabel* lblDepForfeitAmount = nullptr;
    TextBox* txtDepForfeitAmount = nullptr;
    QLabel* lblDepRefundAmount = nullptr;
    TextBox* txtDepRefundAmount = nullptr;
    QPushButton* btnDepRefund = nullptr;
    QFrame* frameRefundJournals = nullptr;
    QLabel* lblRefTransactionNumber = nullptr;
    QLabel* lblRTransactionJrnl = nullptr;
    std::array<QLabel*, 3> lblRJrnl{};
    std::array<QLabel*, 3> lblRJrnlDesc{};
    std::array<QLabel*, 3> lblRJrnlAmount{};
    QGroupBox* frameWebDeposit = nullptr;
    TextBox* txtWebDepAmount = nullptr;
    QLabel* lblWebBookingDate = nullptr;

    // Non-Rentals, Quick View, Access Tags, On Rent.
    ctlAddCosts* fgAddCosts = nullptr;
    ctlFlexGrid* fgQuickView = nullptr;
    QTreeWidget* lvTagAllocation = nullptr;
    QPushButton* btnAddTag = nullptr;
    QPushButton* btnRemoveTag = nullptr;
    QTreeWidget* lvInHouse = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnDisplay = nullptr;

    // The hidden payment panel: two of its boxes carry booking values to the save.
    QGroupBox* frameCreditCard = nullptr;
    ComboBox* cboPaymentType = nullptr;
    ComboBox* cboCredCardType = nullptr;
    TextBox* txtCCCNumber = nullptr;
    TextBox* txtExpDate = nullptr;
    TextBox* txtCVVNum = nullptr;
    QPushButton* btnBrowse = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnAuditLog = nullptr;
    QPushButton* btnUpdateInv = nullptr;
    QPushButton* btnUnupdate = nullptr;
    QTimer* tmrBlink = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildGeneralTab();
    void buildFinancialTab();
    void buildOtherTabs();
    void connectHandlers();
    // Hides the window, ending the caller's modal show.
    void hideWindow();
    // The item's details taken from its row into the window (item list and item choice).
    void showItemColour(std::int32_t branch);
    // The stored dates that lie outside the chart period widen the pickers' ranges.
    void widenDateRanges(const DateTime& arrival, const DateTime& departure);
    bool shownOnContract() const;
    void setPriceIncl(const QString& text);
    // Runs the rules of a box written by code as its change event would.
    void setBoxText(TextBox* box, const QString& text);
    // The text of the status to show for the booking's stored status and its deposit.
    QString statusToShow();
    void showTotalsAtActivation();
    // A charges box changed by the window's code: shown, then its handling runs.
    void setTariffBox(bool checked);
    void setCostsBox(bool checked);
    void makeCharges();
    void fillTagList();
    // Selects the entry of exactly that text; a text not in the list changes nothing.
    void selectStatusText(const QString& text);
    // The Deposits tab's looks and steps.
    void buildDepositTab();
    void connectDepositHandlers();
    void raisedLook(const DateTime& date);
    void notRaisedLook();
    void lockedRaiseLook();
    void appliedLook(const DateTime& date);
    void refundedLook(const DateTime& date);
    void lockedRefundLook();
    void showRefund(bool show);
    void showRefundTotals();
    std::int32_t depositTransactionNumber(std::int32_t transactionType) const;
    bool depositPaidInFull();
    // Writes the pending forfeit invoice inside the caller's transaction.
    void CreateForfeitInvoice();

    std::shared_ptr<clsGroupReservation> m_group;
    std::shared_ptr<clsReservation> m_reservation;
    std::shared_ptr<clsItem> m_lineItem;
    std::unique_ptr<HireLineCharges> m_charges;
    std::unique_ptr<TagAllocationList> m_tags;
    bool m_accepted = false;
    bool m_activationPending = false;
    bool m_loaded = false;
    Currency m_unchargedDays;
    std::int16_t m_taxCode = 0;
    Currency m_taxPercentage;
    Currency m_itemPrice;
    Currency m_itemPricePerQty;
    Currency m_lastPriceExcl;
    Currency m_taxChangePriceExcl;
    Currency m_taxChangePriceIncl;
    Currency m_receiptTotal;
    QString m_pendingStatusNotes;
    QString m_shownStatus;
    QString m_itemTag;   // the last item code whose details were read
    Currency m_pendingForfeit;
    bool m_depositShown = false;   // the Deposits tab shows this booking's deposit
    bool m_taxRetried = false;
};

} // namespace qb
