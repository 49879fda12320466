#pragma once
// The property sub-hire window: a property rented in from its proprietor to be let on one of the
// company's bookings. The rent due to the proprietor and the rental income per period, the
// periods charged, the proprietor's references and cost lines, the maintenance booked against the
// sub-hire, a quick view with the proprietor's journals, and the company's commission.

#include "contracts/clsSubhire.h"
#include "items/clsItem.h"
#include "platform/types/Currency.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qb {

class ListView;
class TextBox;
class clsReservation;
class ctlAddCosts;

class frmSubhireProperty : public QDialog {
    Q_OBJECT
public:
    explicit frmSubhireProperty(QWidget* parent = nullptr);
    ~frmSubhireProperty() override;

    void setCustomerCode(const QString& code);
    void setCustomerInvoiceTotal(Currency amount);
    void setGroupNumber(std::int16_t number);
    void setItemCode(const QString& code) { ShowOwnItem(code); }
    void setReservation(std::shared_ptr<clsReservation> booking);
    void setReservationNumber(std::int32_t number);
    QString SubhireNumber() const { return QString::number(m_subhire->Number()); }
    void setSubhireNumber(const QString& text);
    bool CommTypeChange() const { return m_commTypeChanged; }
    void setDateStart(const QString& caption);
    void setDateEnd(const QString& caption);

    clsSubhire& Subhire() { return *m_subhire; }
    bool Accepted() const { return m_accepted; }
    // The journal buttons in use, in line order.
    std::vector<QPushButton*> JournalButtons() const;
    Currency MaintenanceTotalIncl() const { return m_maintenanceIncl; }
    Currency MaintenanceTotalExcl() const { return m_maintenanceExcl; }

    // Events.
    void ssTab1_Click(int tab);
    void btnSelectSupplier_Click();
    void btnSearchPriceList_Click();
    void btnCopyFromCustomer_Click();
    void btnJournal_Click(std::size_t index);
    void btnAccept_Click();
    void btnCancel_Click();
    void txtPriceList_Change();
    void lblDates_Change();
    void lblCustomerCode_Change();

    // Working procedures.
    void SetCaptions();
    void ApplyNoTaxLayout();
    void LoadSubhire();
    void ShowReservation(clsReservation& booking);
    void ShowOwnItem(const QString& code);
    void ShowProprietor(const QString& supplierCode);
    void LockInvoicedSubhire();
    void UnlockSubhire();
    // False, after telling the user, when the duration cannot be stored.
    bool SaveSubhire();
    void SynchroniseBuyingPrices(const QLineEdit* source);
    void SynchroniseSellingPrices(const QLineEdit* source);
    void CalculateTotals();
    void CalculateCommission();
    void LoadMaintenanceList();
    void LoadQuickView();
    void AddMaintenanceSummary();

    QLabel* lblSubhireNumH = nullptr;
    QLabel* lblSubhireNumber = nullptr;
    QLabel* lblOwnItemH = nullptr;
    QLabel* lblOwnItem = nullptr;
    QLabel* lblOwnItemDesc = nullptr;
    QLabel* lblGroupOrReservationNumH = nullptr;
    QLabel* lblGroupOrReservationNum = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomerCode = nullptr;
    QLabel* lblCustomerDescription = nullptr;
    QLabel* lblSupplierH = nullptr;
    TextBox* txtSupplierCode = nullptr;
    QPushButton* btnSelectSupplier = nullptr;
    QLabel* lblSupplierDesc = nullptr;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QTabWidget* ssTab1 = nullptr;
    QWidget* frameTabFinancial = nullptr;
    QWidget* frameTabAddCosts = nullptr;
    QWidget* frameTabMaintenance = nullptr;
    QWidget* frameTabQuickView = nullptr;
    QGroupBox* frameBuyingPrice = nullptr;
    QLabel* lblBuyingPriceExclH = nullptr;
    QLabel* lblBuyingPriceInclH = nullptr;
    QLabel* lblBuyingTaxH = nullptr;
    TextBox* txtBuyingPriceExcl = nullptr;
    TextBox* txtBuyingPriceIncl = nullptr;
    QLabel* lblBuyingTax = nullptr;
    QGroupBox* frameSellingPrice = nullptr;
    QLabel* lblSellingPriceExclH = nullptr;
    QLabel* lblSellingPriceInclH = nullptr;
    QLabel* lblSellingTaxH = nullptr;
    TextBox* txtSellingPriceExcl = nullptr;
    TextBox* txtSellingPriceIncl = nullptr;
    QLabel* lblSellingTax = nullptr;
    TextBox* txtDurationCharged = nullptr;
    QSpinBox* UpDownChargedDuration = nullptr;
    QLabel* lblRentalTotalExclH = nullptr;
    QLabel* lblRentalTotalExcl = nullptr;
    QLabel* lblRentalTotalTaxH = nullptr;
    QLabel* lblRentalTotalTax = nullptr;
    QLabel* lblRentalTotalInclH = nullptr;
    QLabel* lblRentalTotalIncl = nullptr;
    TextBox* txtPriceList = nullptr;
    QPushButton* btnSearchPriceList = nullptr;
    QLabel* lblRemarksH = nullptr;
    TextBox* txtRemarks = nullptr;
    TextBox* txtInvoiceNum = nullptr;
    QLabel* lblSupplierResNum = nullptr;
    TextBox* txtResNum = nullptr;
    TextBox* txtContact = nullptr;
    QLabel* lblSupplierSerial = nullptr;
    TextBox* txtSerialNum = nullptr;
    TextBox* txtOrderNum = nullptr;
    QLabel* lblCustomerInvTotalH = nullptr;
    QLabel* lblCustomerInvTotal = nullptr;
    QLabel* lblSupplierInvTotalH = nullptr;
    QLabel* lblSupplierInvTotal = nullptr;
    QLabel* lblGrossProfitLossH = nullptr;
    QLabel* lblGrossProfit = nullptr;
    ctlAddCosts* fgAddCosts = nullptr;
    QPushButton* btnCopyFromCustomer = nullptr;
    ListView* lvMaintenance = nullptr;
    ListView* lvSummary = nullptr;
    std::vector<QPushButton*> btnJournal;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Form_Load();
    void setCaption(QLabel* label, const QString& text, void (frmSubhireProperty::*changed)());
    bool taxAllow() const;
    void addSummaryLine(const QString& text, const QStringList& subItems, bool bold = false);
    void addJournals(bool credit);

    bool m_commTypeChanged = false;
    std::int16_t m_journalCount = 0;
    Currency m_maintenanceIncl;
    Currency m_maintenanceExcl;
    std::shared_ptr<clsReservation> m_booking;
    Currency m_bookingItemPrice;
    Currency m_costAtOpening;
    std::unique_ptr<clsSubhire> m_subhire;
    std::unique_ptr<clsItem> m_ownItem;
    std::int16_t m_groupNumber = 0;
    const QLineEdit* m_userSource = nullptr;
    bool m_accepted = false;
};

// Opens the stored sub-hire of that number (0: a new one) over the booking it serves, modally;
// true when the user accepted and it was saved.
bool ShowPropertySubhire(std::int32_t subhireNumber, QWidget* parent);

// The processing report of one journal (report 5 of the report selection): installed by the
// report windows; nothing opens until then.
std::function<void(std::int32_t journalId)>& JournalReportOpener();

} // namespace qb
