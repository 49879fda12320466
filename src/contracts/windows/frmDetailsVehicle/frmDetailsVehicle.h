/*
 * Declares the dialog through which one vehicle booking is edited, with its widgets, handlers and
 * state in a single class. The widgets hold the working values: SaveBooking copies them into the
 * shared reservation and saves it, while FillCostSummary reads them, with the item and the
 * additional costs, to build the summary grid. Widgets common to the booking windows are handled
 * through BookingWindowControls. The reservation, the item and the controls object are reached
 * through pointers, so they must be set before either method runs. Accept, Cancel and the close
 * box all end in hideWindow, which reports m_accepted as the dialog result.
 */
#pragma once
// "Reservation Details" of a vehicle hire: one booking line of a long-term contract whose item
// is a vehicle, with its tariff rates, days charged, insurance, contract fee, kilometres, fuel,
// deposit and up to three drivers, and its total costs summary. A caller writes
// ReservationNumber, shows the window modally and reads Accept. The rules without widgets are
// VehicleBookingRules.

#include "contracts/windows/BookingWindowControls.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// Forward declarations are enough for the pointers below. A source file that calls a widget's
// methods has to include its header itself.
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

namespace qb {

class ComboBox;
class TextBox;
class ctlAddCosts;
class ctlFlexGrid;
class clsItem;
class clsReservation;

class frmDetailsVehicle : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsVehicle(QWidget* parent = nullptr);
    ~frmDetailsVehicle() override;

    // ---- Public members ----
    std::int32_t ReservationNumber() const;
    void setReservationNumber(std::int32_t number);
    // Becomes true only after SaveBooking has succeeded, so a true result means the booking was
    // stored.
    bool Accept() const { return m_accepted; }
    DateTime dateArrival() const;
    void setDateArrival(const DateTime& value);
    DateTime dateDeparture() const;
    void setDateDeparture(const DateTime& value);
    void setItemCode(const QString& code);

    // The customer, agent, payment, sub-hire and invoice controls the booking windows share.
    BookingWindowControls& Controls() { return *m_controls; }

    // Hands out the live object, not a copy; a change made through it is part of the next save
    // unless SaveBooking overwrites that field from a widget.
    clsReservation& Reservation() { return *m_reservation; }
    Currency DurationAdjustment() const { return m_durationAdjustment; }

    // ---- Loading ----
    void LoadBooking();
    void ClearForNewBooking();
    void SetCaptions();
    void FirstActivation();
    void FillItemList();
    void EnableInputs();
    void LockInvoicedBooking();
    bool CanUpdateInvoice() const;
    bool CanUnupdateInvoice() const;
    void UpdateAcceptButton();
    bool OverlapsExistingBooking() const;
    // Called by both Cancel and the close box, but not by Accept.
    void DiscardNewSubhire();

    // ---- Vehicle, tariff, dates and status ----
    void cboItems_Click();
    void AddItemCharges();
    void ShowCategory(const QString& tariffName);
    void btnSearchCategory_Click();
    void RecalculateDuration();
    void dpResDateStart_Validate();
    void dpResDateEnd_Validate();
    void cboStatus_Click();
    void btnCancelledNotes_Click();
    bool IsKMInAboveKMOut() const;

    // ---- Rates, duration, kilometres ----
    void LoadCategoryRates();
    void txtRentalFee_Change();
    void lblPriceIncl_Change();
    void ShowInvoiceTotal();
    void txtDurationCharged_Change();
    void SetInsuranceQuantity(Currency quantity);
    void CalculateKilometres();
    void ChargeKilometres();

    // ---- Deposit ----
    void ShowDepositMode(bool derivePercentage);
    void txtDepPercentage_Change();
    void txtDepositAmount_Change();
    void chkDepPaid_Click();
    void chkDepApplied_Click();

    // ---- Drivers ----
    void ClearDriverFields();
    void btnCopyAddDrivers_Click();

    // ---- Summary, Accept and Cancel ----
    void FillCostSummary();
    void btnAccept_Click();
    void btnCancel_Click();
    // Returns true only when the booking was stored. On false the user has already seen a message,
    // so the caller need not show another.
    bool SaveBooking();

    // ---- Controls (object names as the design names them) ----
    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabFinancial = nullptr;
    QFrame* frameTabAddCosts = nullptr;
    QFrame* frameTabAddDrivers = nullptr;
    QFrame* frameTabQuickView = nullptr;

    QLabel* lblBookingNumber = nullptr;
    // Filled again from the reservation after a successful save, and quoted in the message about a
    // change on another workstation.
    TextBox* txtBookingNumber = nullptr;
    TextBox* txtRANum = nullptr;
    ComboBox* cboStatus = nullptr;
    QPushButton* btnCancelledNotes = nullptr;
    QLabel* lblCustomerCode = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDescription = nullptr;
    QPushButton* btnSearchCustomer = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QPushButton* btnSearchSubhire = nullptr;
    QPushButton* btnAuditLog = nullptr;
    ComboBox* cboItems = nullptr;
    // Display only as far as saving goes: SaveBooking stores the text of txtSHItemDescription and
    // never that of this label.
    QLabel* lblItemDescription = nullptr;
    TextBox* txtSHItemDescription = nullptr;
    // Only the part before a space is saved as the category, so the code must stand first in the
    // box.
    TextBox* txtCategory = nullptr;
    QPushButton* btnSearchCategory = nullptr;
    TextBox* txtOrderNum = nullptr;
    QDateEdit* dpResDateStart = nullptr;
    QTimeEdit* dpResTimeStart = nullptr;
    QDateEdit* dpResDateEnd = nullptr;
    QTimeEdit* dpResTimeEnd = nullptr;
    // Saved as the booking's next service date; no time goes with it.
    QDateEdit* dpETA = nullptr;
    TextBox* txtDurationChargedCopy = nullptr;
    QSpinBox* upDownChargedDurationCopy = nullptr;
    QLabel* lblKMOut = nullptr;
    QLabel* lblKMIn = nullptr;
    QLabel* lblKMFree = nullptr;
    QLabel* lblKMUsed = nullptr;
    QLabel* lblKMCharged = nullptr;
    TextBox* txtKMOut = nullptr;
    TextBox* txtKMIn = nullptr;
    TextBox* txtKMFree = nullptr;
    // SaveBooking does not copy this box or txtKMCharged itself; it takes only the out, in and
    // free kilometres from their boxes.
    TextBox* txtKMUsed = nullptr;
    TextBox* txtKMCharged = nullptr;
    TextBox* txtFuelUsed = nullptr;
    // The index is the address line passed to the reservation. The save loop counts to a fixed 5,
    // so the size and the loop must change together.
    std::array<TextBox*, 5> txtDelivAddress{};
    TextBox* txtRemarks = nullptr;
    TextBox* txtComments = nullptr;
    ComboBox* cboPaymentType = nullptr;
    ComboBox* cboCredCardType = nullptr;
    TextBox* txtCCCNumber = nullptr;
    TextBox* txtExpDate = nullptr;
    TextBox* txtCVVNum = nullptr;
    QLabel* lblUserName = nullptr;
    TextBox* txtUserName = nullptr;

    QGroupBox* frameSubHire = nullptr;
    // May hold text after the number, as only the leading digits are saved.
    TextBox* txtSubhireNum = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QGroupBox* FrameApplicableRates = nullptr;
    TextBox* txtRentalFee = nullptr;
    TextBox* txtInsuranceFee = nullptr;
    TextBox* txtContractFee = nullptr;
    // The standard amount is saved as the price per hour and the standard premium as the hour
    // total amount. The super amount goes to the price per item and the super premium to the price
    // per service.
    TextBox* txtStandardAmount = nullptr;
    TextBox* txtStandardPremium = nullptr;
    TextBox* txtSuperAmount = nullptr;
    TextBox* txtSuperPremium = nullptr;
    TextBox* txtDurationCharged = nullptr;
    QSpinBox* upDownChargedDuration = nullptr;
    TextBox* txtQtyMain = nullptr;
    QSpinBox* upDownQty = nullptr;
    QGroupBox* frameDepositAmount = nullptr;
    // While this is chosen, a save stores a percentage of 0 and only the amount counts.
    QRadioButton* radDepCalcAmount = nullptr;
    QRadioButton* radDepCalcPerc = nullptr;
    QLabel* lblDepPercentage = nullptr;
    TextBox* txtDepPercentage = nullptr;
    QSpinBox* upDownDepPerc = nullptr;
    // Saved through setCNRefundAmount, whose name does not mention the deposit.
    TextBox* txtDepositAmount = nullptr;
    // A plain text box, saved as typed with no check or conversion in SaveBooking.
    TextBox* txtDepDateRaised = nullptr;
    // Decides whether the date beside it is saved, and tells the summary whether the deposit
    // counts as paid.
    QCheckBox* chkDepPaid = nullptr;
    QDateEdit* dpDepDatePaid = nullptr;
    QCheckBox* chkDepApplied = nullptr;
    QDateEdit* dpDepDateApplied = nullptr;
    // This label carries data: SaveBooking reads the item price back from its text. The text must
    // stay readable as a number, or the price is saved as zero. lblPriceExcl, lblTax and
    // lblInvoiceTotal are read as text by the summary.
    QLabel* lblPriceIncl = nullptr;
    QLabel* lblPriceExcl = nullptr;
    QLabel* lblTax = nullptr;
    QLabel* lblInvoiceTotal = nullptr;

    ctlAddCosts* fgAddCosts = nullptr;

    // The four arrays run in parallel: the same index in each belongs to one driver, and
    // SaveBooking writes all three places, blank ones included.
    std::array<TextBox*, 3> txtDriverDesc{};
    std::array<TextBox*, 3> txtDriverLicence{};
    std::array<TextBox*, 3> txtDriverId{};
    std::array<TextBox*, 3> txtDriverPassport{};
    QPushButton* btnCopyAddDrivers = nullptr;

    // Row 0 is the heading. FillCostSummary drops the other rows and writes five columns for each
    // new one.
    ctlFlexGrid* fgQuickView = nullptr;
    // When empty, the next save puts the current user's id into the booking as staff code.
    TextBox* txtCreator = nullptr;
    TextBox* txtCreateTimestamp = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnUpdateInv = nullptr;
    QPushButton* btnUnupdate = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildGeneralTab();
    void buildFinancialTab();
    void buildDriversTab();
    void connectHandlers();
    void attachControls();
    void setDateLimits();
    void widenDateLimits();
    void hideWindow();
    void setPriceIncl(Currency value);
    void setDuration(const QString& text);
    bool newBooking() const;
    InvoiceButtonState invoiceState() const;
    void markDepositPaidForPaymentType();
    double taxRate() const;
    std::int32_t whole(const TextBox* box) const;

    // Shared with whatever else holds the booking, so values copied in by a save that was then
    // refused can be seen there too.
    std::shared_ptr<clsReservation> m_reservation;
    // An item with an empty code stands for no vehicle, and the summary then treats the hire as
    // untaxed.
    std::shared_ptr<clsItem> m_item;
    // Read by Accept and by hideWindow, so it has to be set before the window is hidden.
    bool m_accepted = false;
    bool m_loading = false;
    bool m_recalculating = false;
    bool m_settingPrice = false;
    bool m_firstActivation = false;
    Currency m_durationAdjustment;
    std::int32_t m_freeKMPerDay = 0;
    QString m_previousStatus;
    QString m_itemsTag;
    QString m_lastPercentage;
    QString m_kmUsedAtOpening = QStringLiteral("0");
    BookingWindowWidgets m_shared;
    // Declared last, so it is destroyed first, while m_shared, the item and the reservation still
    // exist.
    std::unique_ptr<BookingWindowControls> m_controls;
};

} // namespace qb
