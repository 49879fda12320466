#pragma once
// "Reservation Details" of a let property: one tenant in one property for a period, its tariff,
// rent and charged periods, the commission and the owner's sub-hire of a property let for its
// owner, the municipal costs and the additional costs. A caller writes ReservationNumber, shows
// the window modally and reads Accept. The rules without widgets are PropertyBookingRules.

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
class QTabWidget;
class QTimeEdit;

namespace qb {

class ComboBox;
class TextBox;
class ctlAddCosts;
class clsItem;
class clsReservation;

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
    // The company's landlord municipal charge code; empty when not set up.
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
    const QString& CancellationReason() const { return m_cancellationReason; }
    void txtMunicipalInvNum_Change();
    void municipal_Change();
    void fgAddCosts_Changed();
    void btnAccept_Click();
    void btnCancel_Click();
    bool SaveReservation();
    void DeleteUnsavedSubhire();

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
    QPushButton* btnSearch = nullptr;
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
    QGroupBox* frameAgent = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;

    ctlAddCosts* fgAddCosts = nullptr;
    QGroupBox* frameMunicipalCosts = nullptr;
    TextBox* txtMunicipalInvNum = nullptr;
    TextBox* txtMunicipalCostsTotal = nullptr;
    QLabel* lblMunicipalCostsPaidByTenant = nullptr;
    QLabel* lblMunicipalCostsBalancePayable = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void connectHandlers();
    void hideWindow();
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
    bool m_settingPrice = false;
    std::int32_t m_durationMode = 0;
    Currency m_receiptTotal;
    Currency m_categoryBuyingPrice;
    QString m_municipalRate;
    QString m_cancellationReason;
};

} // namespace qb
