#pragma once
// "Reservation Details" of a long-term contract's booking line: its status, customer and agent,
// the service agreement (item), tariff, dates and typed price, the sub-hire and the invoice
// update, the deposit with its steps, the additional costs and the total costs summary. A caller
// writes ReservationNumber, shows the window modally and reads Accept. The rules without widgets
// are ContractBookingRules and ContractBookingWindowRules.

#include "contracts/windows/BookingWindowControls.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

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
class clsItem;
class clsReservation;
class ctlAddCosts;
class ctlFlexGrid;

class frmDetailsContract : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsContract(QWidget* parent = nullptr);
    ~frmDetailsContract() override;

    // ---- Public members ----
    std::int32_t ReservationNumber() const;
    void setReservationNumber(std::int32_t number);
    bool Accept() const { return m_accept; }
    DateTime dateArrival() const;
    void setDateArrival(const DateTime& value);
    DateTime dateDeparture() const;
    void setDateDeparture(const DateTime& value);
    void setItemCode(const QString& code);

    BookingWindowControls& Controls() { return *m_controls; }
    clsReservation& Reservation() { return *m_reservation; }
    std::int32_t RateUnit() const { return m_rateUnit; }
    Currency ReceiptSum() const { return m_receiptSum; }

    // ---- Opening, display and saving ----
    void LoadBooking();
    void ShowNewBooking();
    void FirstActivation();
    void SetCaptions();
    void EnableAllInputs();
    void LockContractFields(bool lock);
    void LockInvoicedBooking();
    void btnMakeSupplierPayment_Click();
    void ShowContractDetails(std::int32_t contractId);
    void HideContractDetails();
    void ShowTotals();
    void ssTab1_Click(int tab);
    void btnAccept_Click();
    void btnCancel_Click();
    bool SaveBooking();

    // ---- Status, customer and agent ----
    void FillStatusList(const QString& text);
    void cboStatus_Click();
    void UpdateAcceptButton();
    void ShowItemCommission();

    // ---- Item, category, dates and price ----
    std::int32_t ChargedPeriods() const;
    bool AutoPricingActive() const;
    void RequestPrice(const QString& event);
    void txtItem_Change();
    void btnSelectItem_Click();
    void LoadItemFixedCosts();
    void btnSelectCategory_Click();
    void dtResDateStart_Change();
    void dtResDateEnd_Change();
    void dtResTime_Change();
    void txtDurationCharged_Change();
    void txtPriceExcl_Change();
    void txtPriceIncl_Change();
    void optPriceCalculation_Click();

    // ---- Deposit ----
    void ClearDepositTab();
    void ShowDeposit();
    void ShowDepositRaiseControls(bool visible);
    void ShowDepositRefundControls(bool visible);
    void ShowDepositRaised(const DateTime& date);
    void ShowDepositApplied(const DateTime& date);
    void ShowDepositRefunded(const DateTime& date);
    void LockDepositAmount();
    void LockDepositRefund();
    void ShowDepositApplyButton();
    void HideDepositApplyButton();
    // The id of the booking's money document of that type (5 applied, 6 refunded); 0 when none.
    std::int32_t GetDepositTransactionId(std::int32_t transactionType) const;
    void btnDepRaise_Click();
    void btnDepApply_Click();
    void btnDepRefund_Click();
    void txtDepAmount_Change();
    bool txtDepAmount_Validate();
    void txtDepPercentage_Change();
    void txtDepPaidAmount_Change();
    void txtDepForfeitPerc_Change();
    void txtDepForfeitAmount_Change();
    void txtDepRefundAmount_Change();

    // ---- Account view ----
    void FillReceiptHistory();
    void FillCostsSummary();

    // ---- Controls (object names as the design names them) ----
    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabFinancial = nullptr;
    QFrame* frameTabDeposit = nullptr;
    QFrame* frameTabAddCosts = nullptr;
    QFrame* frameTabQuickView = nullptr;

    QLabel* lblBookingNumber = nullptr;
    TextBox* txtBookingNumber = nullptr;
    ComboBox* cboStatus = nullptr;
    QPushButton* btnCancelledNotes = nullptr;
    QLabel* lblCustomerCode = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDescription = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblItemNumber = nullptr;
    TextBox* txtItem = nullptr;
    QPushButton* btnSelectItem = nullptr;
    QLabel* lblItemDescription = nullptr;
    QLabel* lblCategory = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSelectCategory = nullptr;
    TextBox* txtOrderNum = nullptr;
    TextBox* txtCreateTimestamp = nullptr;
    QGroupBox* frameInOut = nullptr;
    QLabel* lblArrivalDate = nullptr;
    QLabel* lblTimeArrival = nullptr;
    QLabel* lblDepartureDate = nullptr;
    QLabel* lblTimeDeparture = nullptr;
    QDateEdit* dtResDateStart = nullptr;
    QTimeEdit* dtResTimeStart = nullptr;
    QDateEdit* dtResDateEnd = nullptr;
    QTimeEdit* dtResTimeEnd = nullptr;
    TextBox* txtRemarks = nullptr;
    TextBox* txtComments = nullptr;
    QGroupBox* frameContractDetails = nullptr;
    QLabel* lblContractNum = nullptr;
    QLabel* lblContractHolder = nullptr;
    ComboBox* cboPaymentType = nullptr;
    TextBox* txtCCCNumber = nullptr;
    ComboBox* cboCredCardType = nullptr;
    TextBox* maskExpDate = nullptr;

    TextBox* txtDurationCharged = nullptr;
    TextBox* txtPriceExcl = nullptr;
    TextBox* txtPriceIncl = nullptr;
    QLabel* lblPriceTax = nullptr;
    QGroupBox* fraPriceCalculation = nullptr;
    // Indexed as the booking stores the choice: 2 item, 3 "Manual".
    std::array<QRadioButton*, 4> optPriceCalculation{};
    QGroupBox* fraCommission = nullptr;
    std::array<QRadioButton*, 3> optCommission{};
    TextBox* txtCommissionAmount = nullptr;
    TextBox* txtCommissionPerc = nullptr;
    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QGroupBox* frameSubHire = nullptr;
    TextBox* txtSubhireNum = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    QPushButton* btnSubhire = nullptr;
    QPushButton* btnMakeSupplierPayment = nullptr;
    QLabel* lblInvoiceTotal = nullptr;
    QLabel* lblReceiptTotal = nullptr;
    QLabel* lblCurrentDue = nullptr;
    QGroupBox* frameReceipts = nullptr;
    ctlFlexGrid* fgReceipts = nullptr;

    QLabel* lblShiftNum = nullptr;
    QLabel* lblUserName = nullptr;
    QLabel* lblDepositRaised = nullptr;
    QLabel* lblDepDateRaised = nullptr;
    QFrame* shpDepositRaised = nullptr;
    QGroupBox* frameDepRaised = nullptr;
    QLabel* lblDepositAmount = nullptr;
    TextBox* txtDepAmount = nullptr;
    QLabel* lblDepositDue = nullptr;
    QDateEdit* DepDateDuePicker = nullptr;
    QPushButton* btnDepRaise = nullptr;
    QGroupBox* frameDepPercentage = nullptr;
    TextBox* txtDepPercentage = nullptr;
    QLabel* lblDepositPaid = nullptr;
    QFrame* shpDepositPaid = nullptr;
    QGroupBox* frameDepPaid = nullptr;
    TextBox* txtDepPaidAmount = nullptr;
    QPushButton* btnDepApply = nullptr;
    QLabel* lblDepositApplied = nullptr;
    QLabel* lblDepDateApplied = nullptr;
    QFrame* shpDepositApplied = nullptr;
    QLabel* lblDepositRefund = nullptr;
    QLabel* lblDepDateRefund = nullptr;
    QFrame* shpDepositRefund = nullptr;
    QGroupBox* frameDepRefund = nullptr;
    TextBox* txtDepForfeitPerc = nullptr;
    QSpinBox* upDownDepForfeitPerc = nullptr;
    TextBox* txtDepForfeitAmount = nullptr;
    TextBox* txtDepRefundAmount = nullptr;
    QPushButton* btnDepRefund = nullptr;
    QGroupBox* frameDepJournals = nullptr;
    QLabel* lblDepTransactionNumber = nullptr;
    std::array<QLabel*, 3> lblJrnl{};
    std::array<QLabel*, 3> lblJrnlDesc{};
    std::array<QLabel*, 3> lblJrnlAmount{};

    ctlAddCosts* fgAddCosts = nullptr;
    ctlFlexGrid* fgQuickView = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnAuditLog = nullptr;
    QPushButton* btnUpdateInv = nullptr;
    QPushButton* btnUnupdate = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildDepositTab();
    void connectHandlers();
    void attachControls();
    void hideWindow();
    void showItemColour(std::int32_t branch);
    // False when no category of that name has a code.
    bool showCategory(const QString& name);
    void setDuration(std::int32_t periods);
    void showPriceTax();
    void selectStatusText(const QString& text);
    // The status list rebuilt from the booking, nothing selected and no status rule run.
    void fillStatusEntries();
    void showApplyJournal();
    void showRefundJournal();
    void SetUpReceiptGrid();
    void SetRowBold(std::int16_t row, bool bold);
    void SetRowForeColor(std::int16_t row, std::int32_t colour);
    void discardSubhireMadeHere();
    bool newBooking() const;
    double itemTaxRate() const;
    bool itemTaxed() const;
    bool convertsOrFocus(TextBox* box, QWidget* tab);

    std::shared_ptr<clsReservation> m_reservation;
    std::unique_ptr<clsItem> m_item;
    bool m_accept = false;
    bool m_isLoaded = false;
    bool m_firstActivationPending = false;
    Currency m_receiptSum;
    std::int32_t m_rateUnit = 0;
    // Set while the exclusive price writes the inclusive one, so that it does not write back.
    bool m_writingIncl = false;
    // Set while ShowDeposit paints the stored deposit: the load has just run the shown status's
    // rules, so the amount's rule decides the buttons and rebuilds the list without asking again.
    bool m_showingDeposit = false;
    // The sub-hire the sub-hire button made for this never-saved booking: the only one Cancel and
    // the close box may delete.
    std::int32_t m_subhireMadeHere = 0;
    BookingWindowWidgets m_shared;
    std::unique_ptr<BookingWindowControls> m_controls;
};

} // namespace qb
