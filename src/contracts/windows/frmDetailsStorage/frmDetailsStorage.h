#pragma once
// "Reservation Details" of a storage unit: one booking line of a long-term contract with its
// customer, unit, move-in and move-out, the periods charged by the unit's tariff, a typed price,
// the access tags, the additional costs and the total costs summary with payments, credit notes
// and journals. A caller writes ReservationNumber, shows the window modally and reads Accept.
// The rules without widgets are StorageBookingRules.

#include "contracts/windows/BookingWindowControls.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QDateEdit;
class QTreeWidget;

namespace qb {

class ComboBox;
class TextBox;
class ctlAddCosts;
class ctlFlexGrid;
class clsReservation;

class frmDetailsStorage : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsStorage(QWidget* parent = nullptr);
    ~frmDetailsStorage() override;

    // ---- Public members ----
    std::int32_t ReservationNumber() const;
    void setReservationNumber(std::int32_t number);
    bool Accept() const { return m_accepted; }
    DateTime dateArrival() const;
    void setDateArrival(const DateTime& value);
    DateTime dateDeparture() const;
    void setDateDeparture(const DateTime& value);
    void setItemCode(const QString& code);

    // The customer, agent, payment and tag controls the booking windows share.
    BookingWindowControls& Controls() { return *m_controls; }
    // The booking's access tags: read into the list, and written after the booking was saved.
    void LoadTagAllocations();
    void SaveTagAllocations(std::int32_t bookingNumber);

    clsReservation& Reservation() { return *m_reservation; }
    std::int32_t DurationUnit() const { return m_durationUnit; }

    // ---- Loading ----
    void LoadBooking();
    void PrepareNewBooking();
    void FillStatusList();
    void FillItemList();
    void SetCaptions();
    void FirstActivation();
    void EnableAllControls();
    void LockInvoicedBooking();
    void UpdateAcceptButton();

    // ---- Duration and price ----
    void cboItems_Click();
    void cboStatus_Click();
    void ShowCategory(const QString& tariffName);
    void btnSelectCategory_Click();
    std::int32_t CalculateDurationCharged() const;
    void dpResDateStart_Change();
    void dpResDateEnd_Change();
    void dpResDateStart_CloseUp();
    void btnDurationAccept_Click();
    void txtDurationCharged_Change();
    void txtPriceIncl_Change();
    bool IsAutomaticPriceCalculation() const;
    void CalculatePriceIncl();
    void optPriceCalculation_Click();

    // ---- Summary, Accept and Cancel ----
    void ShowInvoiceTotal();
    void FillCostsSummary();
    void btnAccept_Click();
    void btnCancel_Click();
    bool SaveBooking();

    // ---- Controls (object names as the design names them) ----
    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabFinancial = nullptr;
    QFrame* frameTabAddCosts = nullptr;
    QFrame* frameTabQuickView = nullptr;

    QLabel* lblBookingNumber = nullptr;
    TextBox* txtBookingNumber = nullptr;
    QLabel* lblCustomerCode = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDescription = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QLabel* lblItemNumber = nullptr;
    ComboBox* cboItems = nullptr;
    QLabel* lblItemDescription = nullptr;
    ComboBox* cboStatus = nullptr;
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
    QLabel* lblCategory = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSelectCategory = nullptr;
    TextBox* txtRegNo = nullptr;
    TextBox* txtVehicleDesc = nullptr;
    TextBox* txtRemarks = nullptr;
    TextBox* txtComments = nullptr;
    ComboBox* cboPaymentType = nullptr;
    TextBox* txtCCCNumber = nullptr;
    ComboBox* cboCredCardType = nullptr;
    TextBox* maskExpDate = nullptr;

    QGroupBox* fraPriceCalculation = nullptr;
    // Indexed as the booking stores the choice: 1 tariff, 2 item, 3 "Manual" (0 unused).
    std::array<QRadioButton*, 4> optPriceCalculation{};
    TextBox* txtDurationCharged = nullptr;
    QSpinBox* updChargedDuration = nullptr;
    TextBox* txtPriceIncl = nullptr;
    TextBox* txtPriceExcl = nullptr;
    QLabel* lblPriceExcl = nullptr;
    QLabel* lblTaxH = nullptr;
    QLabel* lblVAT = nullptr;
    QLabel* lblInvoiceTotal = nullptr;
    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QGroupBox* frameTags = nullptr;
    QTreeWidget* lvTagAllocation = nullptr;
    QPushButton* btnAddTag = nullptr;
    QPushButton* btnRemoveTag = nullptr;

    ctlAddCosts* fgAddCosts = nullptr;
    ctlFlexGrid* fgQuickView = nullptr;

    QGroupBox* fraDuration = nullptr;
    std::array<QRadioButton*, 2> optDuration{};
    QPushButton* btnDurationAccept = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void connectHandlers();
    void attachControls();
    void setDateLimits();
    void widenDateLimits();
    void hideWindow();
    void showItemColour(std::int32_t branch);
    void setDuration(std::int32_t periods);
    bool newBooking() const;

    std::shared_ptr<clsReservation> m_reservation;
    bool m_accepted = false;
    bool m_loaded = false;
    bool m_activatePending = false;
    bool m_tagsLoaded = false;
    std::int32_t m_durationUnit = 0;
    QDate m_arrivalAtOpen;
    std::int32_t m_durationBeforeChange = 0;
    BookingWindowWidgets m_shared;
    std::unique_ptr<BookingWindowControls> m_controls;
};

} // namespace qb
