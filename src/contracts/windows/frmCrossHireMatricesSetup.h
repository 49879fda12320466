#pragma once
// "Subhire Item Advanced Setup": one supplier price's daily and hourly amounts with and without
// tax, its tax type, per-hour or per-day buying and the charge days. It writes nothing itself:
// the caller reads the results after it closes.

#include "contracts/clsCrossHireMatrices.h"
#include "platform/types/Currency.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace qb { class TextBox; }
class QPushButton;
class QRadioButton;

namespace qb {

class frmCrossHireMatricesSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmCrossHireMatricesSetup(QWidget* parent = nullptr);

    // False after "Continue"; true after "Cancel" or the close box.
    bool m_boolCancel = false;
    QString getTaxCode();
    void CrossHireLine(const CrossHirePricePtr& price) { m_price = price; }
    Currency GetPerHour() const { return m_perHour; }
    Currency GetPerDay() const { return m_perDay; }

    // The rate code's caption; changing it shows the price's options.
    void setRateCode(const QString& code);

    void Form_Load();
    void cboTaxCode_Click();
    void chkSaturday_Click();
    void chkSaturdayHalf_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void FillTaxList(bool withPrice);
    void LoadPriceOptions();

    QLabel* lblSupplierCode = nullptr;
    QLabel* lblSupplierDesc = nullptr;
    QLabel* lblRateCode = nullptr;
    QLabel* lblRateCodeDesc = nullptr;
    TextBox* txtPrice = nullptr;
    QLabel* lblPriceTax = nullptr;
    TextBox* txtPriceExcl = nullptr;
    TextBox* txtPricePerHour = nullptr;
    QLabel* lblPricePerHourTax = nullptr;
    TextBox* txtPricePerHourExcl = nullptr;
    QComboBox* cboTaxCode = nullptr;
    QGroupBox* framePricePerPerson = nullptr;
    QRadioButton* radBuyPerHour = nullptr;
    QRadioButton* radBuyPerDay = nullptr;
    QCheckBox* chkSaturday = nullptr;
    QCheckBox* chkSaturdayHalf = nullptr;
    QCheckBox* chkSunday = nullptr;
    QCheckBox* chkRainDayItem = nullptr;
    QCheckBox* chkPublicHoliday = nullptr;
    QCheckBox* chkUpdateDefaultToItem = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct PriceRow {
        TextBox* incl;
        QLabel* tax;
        TextBox* excl;
        Currency* entered;
    };
    void exclChanged(const PriceRow& row);
    void inclChanged(const PriceRow& row);
    void priceLeft(QLineEdit& box);
    PriceRow dailyRow() { return {txtPrice, lblPriceTax, txtPriceExcl, &m_perDay}; }
    PriceRow hourlyRow() { return {txtPricePerHour, lblPricePerHourTax, txtPricePerHourExcl, &m_perHour}; }
    std::int16_t taxCodeNumber();

    CrossHirePricePtr m_price;
    Currency m_perDay;
    Currency m_perHour;
    QString m_taxCode;
    bool m_busy = false;
};

} // namespace qb
