#pragma once
// The sub-hire window: the item, vehicle or room of one booking hired in from a supplier, with
// the supplier's references, the price list and buying prices per day or hour, the selling
// prices, the charged duration, an overriding total, the supplier's cost lines and the gross
// profit. It edits one sub-hire record; the caller links the saved number to its booking.

#include "contracts/clsSubhire.h"
#include "platform/types/Currency.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace qb {

class ListView;
class TextBox;
class clsReservation;
class ctlAddCosts;

class frmSubhire : public QDialog {
    Q_OBJECT
public:
    explicit frmSubhire(QWidget* parent = nullptr);
    ~frmSubhire() override;

    // The public interface, in the order callers meet it.
    QString getTaxCode();
    void setCustomerCode(const QString& code);
    void setCustomerInvoiceTotal(Currency amount);
    void setGroupNumber(std::int32_t number);
    void setItemCode(const QString& code);
    // The caller's own booking object, shared.
    void setReservation(std::shared_ptr<clsReservation> booking);
    // A booking loaded by its number; -1 loads none.
    void setReservationNumber(std::int32_t number);
    // "0" while a new sub-hire is unsaved.
    QString SubhireNumber() const;
    // A number loads that sub-hire, any other text starts a new one.
    void setSubhireNumber(const QString& text);
    // The captions callers write, with their change events.
    void setDateStart(const QString& caption);
    void setDateEnd(const QString& caption);

    clsSubhire& Subhire() { return *m_subhire; }
    // True once Accept saved the sub-hire.
    bool Accepted() const { return m_accepted; }

    // Events.
    void ssTab1_Click(int tab);
    void btnSelectSupplier_Click();
    void txtSupplierCode_Change();
    void btnSearchPriceList_Click();
    void txtPriceList_Change();
    void buyingPrice_Change(TextBox* box);
    void radBuyPerDay_Click();
    void radBuyPerHour_Click();
    void txtAverageDailyHours_Change();
    void txtDurationCharged_Change();
    void sellingPrice_Change(TextBox* box);
    void txtOverridePrice_Change();
    void lblDates_Change();
    void lblCustomerCode_Change();
    void totals_Change();
    void btnCopyFromCustomer_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    // The window's working procedures.
    void LoadTaxCodes(bool selectSubhireCode);
    void SynchroniseSellingPrices(const QLineEdit* source);
    void CalculateTotals();
    void CalculateGrossProfit();
    void CalculateDurationCharged();
    void LoadQuickView();
    void LoadMaintenanceList();
    void SetCaptions();
    void ShowOwnItem(const QString& code);
    void ShowReservation(clsReservation& booking);
    void LoadSubhire();
    void LockInvoicedSubhire();
    void UnlockSubhire();
    bool ValidatePurchaseTaxRate();
    void SaveSubhire();

    // Header.
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomerCode = nullptr;
    QLabel* lblCustomerDescription = nullptr;
    QLabel* lblSupplierH = nullptr;
    TextBox* txtSupplierCode = nullptr;
    QPushButton* btnSelectSupplier = nullptr;
    QLabel* lblSupplierDesc = nullptr;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QLabel* lblSubhireNumH = nullptr;
    QLabel* lblSubhireNumber = nullptr;
    QLabel* lblOwnItemH = nullptr;
    QLabel* lblOwnItem = nullptr;
    QLabel* lblOwnItemDesc = nullptr;
    QLabel* lblGroupOrReservationNumH = nullptr;
    QLabel* lblGroupOrReservationNum = nullptr;
    QTabWidget* ssTab1 = nullptr;
    QWidget* frameTabFinancial = nullptr;
    QWidget* frameTabAddCosts = nullptr;
    QWidget* frameTabMaintenance = nullptr;
    QWidget* frameTabQuickView = nullptr;
    // Financial tab.
    TextBox* txtContact = nullptr;
    TextBox* txtSerialNum = nullptr;
    QLabel* lblSupplierSerial = nullptr;
    TextBox* txtResNum = nullptr;
    QLabel* lblSupplierResNum = nullptr;
    TextBox* txtOrderNum = nullptr;
    TextBox* txtInvoiceNum = nullptr;
    TextBox* txtRemarks = nullptr;
    TextBox* txtPriceList = nullptr;
    QPushButton* btnSearchPriceList = nullptr;
    TextBox* txtDurationCharged = nullptr;
    QLabel* lblQTY = nullptr;
    QRadioButton* radBuyPerDay = nullptr;
    QRadioButton* radBuyPerHour = nullptr;
    TextBox* txtAverageDailyHours = nullptr;
    QSpinBox* UpDownAverageDailyHours = nullptr;
    TextBox* txtDailyBuyingPriceExcl = nullptr;
    TextBox* txtHourlyBuyingPriceExcl = nullptr;
    QLabel* lblTaxCode = nullptr;
    QComboBox* cboTaxCode = nullptr;
    TextBox* txtDailySellingPriceExcl = nullptr;
    TextBox* txtDailySellingPriceIncl = nullptr;
    QLabel* lblDailySellingTax = nullptr;
    TextBox* txtHourlySellingPriceExcl = nullptr;
    TextBox* txtHourlySellingPriceIncl = nullptr;
    QLabel* lblHourlySellingTax = nullptr;
    TextBox* txtOverridePrice = nullptr;
    QLabel* lblCustomerInvTotalH = nullptr;
    QLabel* lblCustomerInvExclTotal = nullptr;
    QLabel* lblSupplierInvTotalH = nullptr;
    QLabel* lblSupplierInvTotal = nullptr;
    QLabel* lblGrossProfitLossH = nullptr;
    QLabel* lblGrossProfit = nullptr;
    // The other tabs.
    ctlAddCosts* fgAddCosts = nullptr;
    QPushButton* btnCopyFromCustomer = nullptr;
    ListView* lvMaintenance = nullptr;
    ListView* lvSummary = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Form_Load();
    // The booking's tax code offered as the default once the booking is known.
    void ensureTaxList();
    // A caption written as VB writes it: its change event runs only when the text changes.
    void setTotalCaption(QLabel* label, const QString& text);
    bool isNew() const;
    bool posted() const { return !m_subhire->InvoiceNum().isEmpty(); }
    std::int32_t quantity() const;
    void lockBuyingBoxes(bool perHour);
    void colourBuyingBox(TextBox* box, Currency listPrice);

    std::unique_ptr<clsSubhire> m_subhire;
    std::shared_ptr<clsReservation> m_booking;
    QString m_bookingNumber;
    QString m_taxPercentage;
    QString m_rateCode;
    QString m_buyTaxCode;
    Currency m_listDaily;
    Currency m_listHourly;
    const QLineEdit* m_userSource = nullptr;
    bool m_taxListLoaded = false;
    bool m_accepted = false;
};

// Opens the stored sub-hire of that number (0: a new one) over the booking it serves, modally;
// true when the user accepted and it was saved.
bool ShowSubhire(std::int32_t subhireNumber, QWidget* parent);

} // namespace qb
