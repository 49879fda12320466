#pragma once
// "Reservation Details" of a let property: one tenant in one property for a period, its tariff,
// rent and charged periods, the commission and the owner's sub-hire of a property let for its
// owner, the municipal costs and the additional costs. A caller writes ReservationNumber, shows
// the window modally and reads Accept. The rules without widgets are PropertyBookingRules.

#include "contracts/PropertyReceipts.h"
#include "contracts/windows/BookingWindowControls.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;

namespace qb {

class ComboBox;
class TextBox;
class ctlFlexGrid;
class ctlAddCosts;
class clsItem;
class clsReservation;
struct DepositJournalLine;
struct PropertyDepositPanelState;

class frmDetailsProperty : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsProperty(QWidget* parent = nullptr);
    ~frmDetailsProperty() override;

    // ---- Public members ----
    std::int32_t ReservationNumber() const;
    void setReservationNumber(std::int32_t number);
    bool Accept() const { return m_accepted; }
    DateTime dateArrival() const;
    void setDateArrival(const DateTime& value);
    DateTime dateDeparture() const;
    void setDateDeparture(const DateTime& value);
    void setItemCode(const QString& code);
    QString CatName() const;
    void setCatName(const QString& value);
    QString DurationD() const;
    void setDurationD(const QString& value);
    // The company's landlord municipal charge code; empty when not set up. No setting stores it
    // yet, so the save reports it missing when the landlord owes a municipal balance.
    void setLandlordMunicipalRate(const QString& code) { m_municipalRate = code; }

    clsReservation& Reservation() { return *m_reservation; }
    std::int32_t DurationMode() const { return m_durationMode; }

    // ---- Showing ----
    void ShowReservation();
    void SetNewBookingDefaults();
    void SetCaptions();
    void FillStatusList(const QString& select);
    void ShowTotals();
    void UpdateAcceptButton();
    std::int32_t ChargedDuration() const;

    // ---- Activation ----
    // The first activation after a load completes the display (for a new letting it opens the
    // customer search); every activation runs the status rules, except the return from a prompt.
    void Form_Activate();

    // ---- Handlers ----
    void txtItem_Change();
    void btnSearch_Click();
    void btnSelectCategory_Click();
    void txtPriceExcl_Change();
    void txtPriceIncl_Change();
    void txtDurationCharged_Change();
    void dates_Change(bool arrivalMoved);
    void cboStatus_Click();
    void btnCancelledNotes_Click();
    const QString& CancellationReason() const;
    void txtMunicipalInvNum_Change();
    void municipal_Change();
    void fgAddCosts_Changed();
    void btnAccept_Click();
    void btnCancel_Click();
    bool SaveReservation();
    void DeleteUnsavedSubhire();
    bool OverlapsExistingBooking() const;
    BookingWindowControls& Controls() { return *m_controls; }
    // The booking's access tags: read into the list, and written after the booking was saved.
    void LoadTagAllocations();
    void SaveTagAllocations(std::int32_t bookingNumber);

    // ---- Receipts, credit notes, season split, the invoiced lock ----
    void ssTab1_Click(int tab);
    void SetupReceiptGrid();
    void ShowReceiptHistory();
    Currency ReceiptTotal() const { return m_receiptTotal; }
    void LoadCreditNotes(std::int32_t bookingNumber);
    const std::vector<CreditNoteEntry>& CreditNotes() const { return m_creditNotes; }
    void optPriceCalculation_Click();
    bool IsPriceCalculated() const;
    void btnSplit_Click();
    void btnFClose_Click();
    void ShowSeasonSplit(const QString& itemCode, const DateTime& arrival, const DateTime& departure,
                         std::int32_t duration);
    void CategorySplitDetails();
    // The tariff of a season column's row 4 for this property and every later letting of it.
    void fgSplit_Click(std::int32_t row, std::int32_t col);
    void EnableInputs();
    void LockInvoicedBooking();
    void btnMakeSupplierPayment_Click();

    // ---- Controls (object names as the design names them) ----
    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabFinancial = nullptr;
    QFrame* frameTabAddCosts = nullptr;

    QLabel* lblBookingNumber = nullptr;
    TextBox* txtBookingNumber = nullptr;
    QLabel* lblCustomerCode = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDescription = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    QLabel* lblItemNumber = nullptr;
    TextBox* txtItem = nullptr;
    QLabel* lblItemDescription = nullptr;
    QLabel* lblCategory = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSelectCategory = nullptr;
    TextBox* txtOrderNum = nullptr;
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
    QLabel* lblRemarks = nullptr;
    TextBox* txtRemarks = nullptr;
    TextBox* txtComments = nullptr;
    TextBox* txtCreateTimestamp = nullptr;
    QGroupBox* frameContractDetails = nullptr;
    QLabel* lblContractNum = nullptr;
    QLabel* lblContractHolder = nullptr;

    QGroupBox* fraPriceCalculation = nullptr;
    std::array<QRadioButton*, 4> optPriceCalculation{};
    TextBox* txtPriceExcl = nullptr;
    TextBox* txtPriceIncl = nullptr;
    QLabel* lblPriceTax = nullptr;
    TextBox* txtDurationCharged = nullptr;
    QGroupBox* fraCommission = nullptr;
    std::array<QRadioButton*, 3> optCommission{};
    TextBox* txtCommissionAmount = nullptr;
    TextBox* txtCommissionPerc = nullptr;
    QLabel* lblInvoiceTotal = nullptr;
    QLabel* lblReceiptTotal = nullptr;
    QLabel* lblCurrentDue = nullptr;
    QGroupBox* frameSubhire = nullptr;
    TextBox* txtSubhireNum = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    QPushButton* btnSubhire = nullptr;
    // Offered on an invoiced letting whose owner's invoice is on the sub-hire.
    QPushButton* btnMakeSupplierPayment = nullptr;
    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QWidget* framePayment = nullptr;
    QGroupBox* frameReceipts = nullptr;
    ctlFlexGrid* fgReceipts = nullptr;
    QPushButton* btnSplit = nullptr;
    QGroupBox* frameSeasonSplit = nullptr;
    ctlFlexGrid* fgSplit = nullptr;
    TextBox* txtSeasonTotalDays = nullptr;
    TextBox* txtSeasonTotalExcl = nullptr;
    TextBox* txtSeasonTotalTax = nullptr;
    TextBox* txtSeasonTotalIncl = nullptr;
    QLabel* lblNoSeasonWarning = nullptr;
    QPushButton* btnFClose = nullptr;
    QFrame* frameTabTags = nullptr;

    ctlAddCosts* fgAddCosts = nullptr;
    QGroupBox* frameMunicipalCosts = nullptr;
    TextBox* txtMunicipalInvNum = nullptr;
    TextBox* txtMunicipalCostsTotal = nullptr;
    QLabel* lblMunicipalCostsPaidByTenant = nullptr;
    QLabel* lblMunicipalCostsBalancePayable = nullptr;

    QPushButton* btnAuditLog = nullptr;
    QPushButton* btnUpdateInv = nullptr;
    QPushButton* btnUnupdate = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // ---- Deposit tab (DepositTab.cpp) ----
    void ResetDepositPanel();
    void ShowDeposit();
    // The panel's display steps, stage by stage.
    void ShowRaiseControls(bool show);
    void ShowDepositRaised(const DateTime& date);
    void ShowDepositPaid(const DateTime& date);
    void LockDepositAmount();
    void ShowApplyButton();
    void HideApplyButton();
    void ShowDepositApplied(const DateTime& date);
    void ShowRefundControls(bool show);
    void ShowDepositRefunded(const DateTime& date);
    void LockRefundFields();
    // The Id of the booking's first money document of that type; 0 when none.
    std::int32_t GetDepositTransactionId(std::int32_t transactionType) const;
    void btnDepRaise_Click();
    void btnDepApply_Click();
    void btnDepRefund_Click();
    void btnForfeitHistory_Click();
    // The typed amount takes effect when the field is left; written amounts at once.
    void txtDepAmount_Change();
    bool txtDepAmount_Validate();
    void txtDepPercentage_Change();
    // The save takes the deposit's due date from the picker.
    void SaveDepositToBooking();
    QFrame* frameTabDeposit = nullptr;
    QFrame* shpDepositRaised = nullptr;
    QLabel* lblDepositRaised = nullptr;
    QLabel* lblDepDateRaised = nullptr;
    QGroupBox* frameDepRaised = nullptr;
    QLabel* lblDepositAmount = nullptr;
    TextBox* txtDepAmount = nullptr;
    QLabel* lblDepositDue = nullptr;
    QDateEdit* DepDateDuePicker = nullptr;
    QFrame* frameDepPercentage = nullptr;
    QLabel* lblDepPercDescH = nullptr;
    TextBox* txtDepPercentage = nullptr;
    QSpinBox* updDepPercentage = nullptr;
    QPushButton* btnDepRaise = nullptr;
    QFrame* shpDepositPaid = nullptr;
    QLabel* lblDepositPaid = nullptr;
    QLabel* lblDepDateCompleted = nullptr;
    QGroupBox* frameDepPaid = nullptr;
    QLabel* lblDepPaidAmount = nullptr;
    TextBox* txtDepPaidAmount = nullptr;
    QPushButton* btnDepApply = nullptr;
    QFrame* shpDepositApplied = nullptr;
    QLabel* lblDepositApplied = nullptr;
    QLabel* lblDepDateApplied = nullptr;
    QFrame* shpDepositRefund = nullptr;
    QLabel* lblDepositRefund = nullptr;
    QLabel* lblDepDateRefund = nullptr;
    QGroupBox* frameDepRefund = nullptr;
    QLabel* lblDepForfeitAmount = nullptr;
    TextBox* txtDepForfeitAmount = nullptr;
    QLabel* lblDepRefundAmount = nullptr;
    TextBox* txtDepRefundAmount = nullptr;
    QPushButton* btnForfeitHistory = nullptr;
    QPushButton* btnDepRefund = nullptr;
    QGroupBox* frameDepJournals = nullptr;
    QLabel* lblTransactionJrnl = nullptr;
    QLabel* lblDepTransactionNumber = nullptr;
    std::array<QLabel*, 3> lblJrnl{};
    std::array<QLabel*, 3> lblJrnlDesc{};
    std::array<QLabel*, 3> lblJrnlAmount{};
    QLabel* lblUserName = nullptr;
    QLabel* lblShiftNum = nullptr;

    // ---- Total Costs Summary tab (SummaryTab.cpp) ----
    void GenerateQuickView();
    QFrame* frameTabQuickView = nullptr;
    ctlFlexGrid* fgQuickView = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void attachControls();
    QWidget* buildSeasonSplit();
    void buildDepositTab();
    void buildSummaryTab();
    void paintDeposit(bool showTransactionNumber);
    PropertyDepositPanelState depositPanelState() const;
    void showJournal(const std::vector<DepositJournalLine>& lines);
    void connectHandlers();
    void hideWindow();
    void runActivation();
    void showTariff(const QString& code);
    void setPriceBoxes(Currency excl, Currency incl, Currency tax);
    bool taxed() const;
    double taxRate() const;
    void recalculateDuration();
    Currency municipalPaidByTenant() const;

    std::shared_ptr<clsReservation> m_reservation;
    std::shared_ptr<clsItem> m_lineItem;
    bool m_accepted = false;
    bool m_loaded = false;
    bool m_activationPending = false;
    bool m_awayForPrompt = false;
    int m_shownTab = 0;
    bool m_settingPrice = false;
    std::int32_t m_durationMode = 0;
    Currency m_receiptTotal;
    Currency m_categoryBuyingPrice;
    QString m_municipalRate;
    std::vector<CreditNoteEntry> m_creditNotes;
    std::unique_ptr<BookingWindowControls> m_controls;
    // The shared controls' widgets, filled as the window is built.
    BookingWindowWidgets m_shared;
    QString m_shiftNumber;   // the user's open shift when the booking was loaded
};

} // namespace qb
