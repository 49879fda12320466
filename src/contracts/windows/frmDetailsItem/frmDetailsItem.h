#pragma once
// "Reservation Details" of a hire item: one booking line with its customer, item, dates, the
// duration charged, the line price per item or per person with its tax, the deposit, the agent,
// the additional costs and the total costs summary. A caller writes ReservationNumber (then any
// presets), shows the window modally and reads Accept. The rules without widgets are
// ItemBookingRules.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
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
class QTreeWidget;

namespace qb {

class ComboBox;
class TextBox;
class ctlAddCosts;
class clsReservation;

class frmDetailsItem : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsItem(QWidget* parent = nullptr);
    ~frmDetailsItem() override;

    // ---- Public members ----
    bool Accept() const { return m_accept; }
    std::int32_t ReservationNumber() const;
    void setReservationNumber(std::int32_t number);
    DateTime dateArrival() const;
    void setDateArrival(const DateTime& value);
    DateTime dateDeparture() const;
    void setDateDeparture(const DateTime& value);
    QString ItemCode() const;
    void setItemCode(const QString& code);

    // Where the shared booking window controls attach; the window fills the customer search
    // with its own.
    struct SharedControls {
        std::function<void()> searchCustomer;
    };
    SharedControls shared;

    clsReservation& Reservation() { return *m_reservation; }
    Currency DayOffset() const { return m_dayOffset; }

    // ---- Opening and display ----
    void ClearForNewReservation();
    void ShowReservation();
    void FillItemList();
    // A category the user chooses prices any booking; the item's category prices a new one only.
    void ShowCategoryRate(const QString& categoryName, bool chosen = false);
    void SetCaptions();
    void LockControls();
    void UnlockControls();
    void FirstActivation();

    // ---- Pricing and totals ----
    void CalculatePrice();
    void ShowInvoiceTotal();
    void ShowDepositCalculation();
    void FillCostSummary();

    // ---- Field handlers ----
    void cboItems_Click();
    void txtCustCode_Change();
    void btnBrowse_Click();
    void btnSearchAgents_Click();
    void btnSelectCategory_Click();
    void btnSubhire_Click();
    void DiscardNewSubhire();
    void dpResDateStart_Change();
    void dpResDateEnd_Change();
    void txtDurationCharged_Change();
    void txtPriceExcl_Change();
    void txtPriceIncl_Change();
    void cboStatus_Click();
    void txtComments_Change();
    void cboPaymentType_Click();
    void txtDepositPerc_Change();
    void chkDepPaid_Click();
    void chkDepApplied_Click();

    // ---- Accept and Cancel ----
    void UpdateAcceptButton();
    void btnAccept_Click();
    void btnCancel_Click();
    bool SaveReservation();

    // ---- Controls (object names as the design names them) ----
    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabFinancial = nullptr;
    QFrame* frameTabAddCosts = nullptr;
    QFrame* frameTabQuickView = nullptr;

    QLabel* lblBookingNumber = nullptr;
    TextBox* txtBookingNumber = nullptr;
    ComboBox* cboStatus = nullptr;
    QLabel* lblCustCode = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDescription = nullptr;
    QPushButton* btnSearchCust = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblItemNumber = nullptr;
    ComboBox* cboItems = nullptr;
    QLabel* lblItemDescription = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSelectCategory = nullptr;
    TextBox* txtOrderNum = nullptr;
    TextBox* txtCreateTimestamp = nullptr;
    QGroupBox* frameInOut = nullptr;
    QLabel* lblArrivalDate = nullptr;
    QLabel* lblTimeArrival = nullptr;
    QLabel* lblDepartureDate = nullptr;
    QLabel* lblTimeDeparture = nullptr;
    QDateEdit* dpResDateStart = nullptr;
    QTimeEdit* dpResTimeStart = nullptr;
    QDateEdit* dpResDateEnd = nullptr;
    QTimeEdit* dpResTimeEnd = nullptr;
    TextBox* txtRemarks = nullptr;
    TextBox* txtComments = nullptr;
    std::array<TextBox*, 5> txtDelivAddress{};
    TextBox* txtRegNo = nullptr;
    TextBox* txtVehicleDesc = nullptr;

    TextBox* txtDurationCharged = nullptr;
    QSpinBox* upDownChargedDuration = nullptr;
    QLabel* lblQtyMain = nullptr;
    TextBox* txtQtyMain = nullptr;
    QSpinBox* UpDownQty = nullptr;
    QGroupBox* framePricePerPerson = nullptr;
    QRadioButton* radPricePerItem = nullptr;
    QRadioButton* radPricePerPerson = nullptr;
    TextBox* txtPriceExcl = nullptr;
    TextBox* txtPriceIncl = nullptr;
    QLabel* lblTax = nullptr;
    QLabel* lblInvoiceTotal = nullptr;

    QGroupBox* frameDeposit = nullptr;
    QRadioButton* radDepCalcPerc = nullptr;
    QRadioButton* radDepCalcAmount = nullptr;
    QLabel* lblPercentage = nullptr;
    TextBox* txtDepositPerc = nullptr;
    QSpinBox* upDownPerc = nullptr;
    TextBox* txtDepositAmount = nullptr;
    TextBox* txtDateRaised = nullptr;
    QCheckBox* chkDepPaid = nullptr;
    QDateEdit* dtDepDatePaid = nullptr;
    QCheckBox* chkDepApplied = nullptr;
    QDateEdit* dtDepDateApplied = nullptr;
    ComboBox* cboPaymentType = nullptr;
    QLabel* lblNumber = nullptr;
    TextBox* txtCCCNumber = nullptr;
    QLabel* lblCredCardType = nullptr;
    ComboBox* cboCredCardType = nullptr;
    QLabel* lblExpDate = nullptr;
    TextBox* txtExpDate = nullptr;

    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QGroupBox* frameSubHire = nullptr;
    TextBox* txtSubhireNum = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    QPushButton* btnSubhire = nullptr;

    ctlAddCosts* fgAddCosts = nullptr;
    QTreeWidget* lvSummary = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void connectHandlers();
    void setDateLimits();
    void widenDateLimits();
    void hideWindow();
    void searchCustomer();
    void showItemColour(std::int32_t branch);
    void selectStatus(std::int32_t entry);
    bool newBooking() const;
    bool convertsOrFocus(TextBox* box);

    std::shared_ptr<clsReservation> m_reservation;
    bool m_accept = false;
    bool m_refreshOnActivate = false;
    // Set once the first activation ran: only then does a category show its price.
    bool m_shown = false;
    Currency m_dayOffset = Currency::fromInt(1);
    Currency m_itemPrice;
    Currency m_pricePerQty;
    std::int32_t m_lastPercentage = 0;
    // The item last looked up: choosing it again looks nothing up.
    QString m_itemShown;
    // The sub-hire the sub-hire button made for this booking while it was never saved: the only
    // one Cancel and the close box may delete.
    std::int32_t m_subhireMadeHere = 0;
};

} // namespace qb
