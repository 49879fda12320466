#pragma once
// "Add Item Sub-Category" / "Edit Item Sub-Category": one item sub-category with its default
// prices (shown with and without tax), tax code, charging options, service interval, deposit,
// weight, supplier price and its hygiene and insurance charges. Accept checks the entries and
// saves the record with its items; the caller reads the record's IsNew afterwards: still new
// means nothing was saved.

#include "items/SubCategorySave.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class TextBox;
class clsItemSubCategory;

// One price row: the amount typed in one box of the pair gives the other box and the tax.
struct SubCategoryPricePair {
    Currency Incl, Excl, Tax;
};
SubCategoryPricePair PriceFromIncl(Currency incl, std::int16_t taxCode);
SubCategoryPricePair PriceFromExcl(Currency excl, std::int16_t taxCode);

class frmAddItemSubCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmAddItemSubCategory(QWidget* parent = nullptr);
    ~frmAddItemSubCategory() override;

    // Loads the window on the record (the window's Load): set the two codes first.
    void setItemSubCategory(std::shared_ptr<clsItemSubCategory> record);
    std::shared_ptr<clsItemSubCategory> ItemSubCategory() const { return m_record; }
    // The item category of a record that has none of its own (a new one).
    std::int32_t ItemCategoryCode = 0;
    // Passed on to the items of the sub-category when they take its values.
    std::int32_t InventoryCategoryCode = 0;

    void btnAccept_Click();
    void btnCancel_Click();
    void btnSearchBrowse_Click();
    void btnHygieneCode_Click();
    void btnInsuranceCode_Click();
    void cboTaxCode_Click();
    void chkMaintenanceItem_Click();
    void reject() override;

    TextBox* txtItemSubCategoryCode = nullptr;
    TextBox* txtItemCategoryCode = nullptr;
    QPushButton* btnSearchBrowse = nullptr;
    QLabel* lblItemCategoryH = nullptr;
    TextBox* txtDescription = nullptr;
    QComboBox* cboTaxCode = nullptr;
    // Day, week, month, hour and service, in that order.
    std::array<TextBox*, 5> txtIncl{};
    std::array<TextBox*, 5> txtExcl{};
    std::array<QLabel*, 5> lblTaxAmount{};
    TextBox* txtPrice = nullptr;
    TextBox* txtPriceExcl = nullptr;
    QLabel* lblPriceTax = nullptr;
    TextBox* txtPricePerWeek = nullptr;
    TextBox* txtPricePerMonth = nullptr;
    TextBox* txtPricePerHour = nullptr;
    TextBox* txtPricePerService = nullptr;
    QLabel* lblSuppPriceIncl = nullptr;
    TextBox* txtSuppPriceIncl = nullptr;
    QCheckBox* chkSuppTax = nullptr;
    QGroupBox* frameOptions = nullptr;
    QCheckBox* chkRainDayItem = nullptr;
    QCheckBox* chkSaturday = nullptr;
    QCheckBox* chkSaturdayHalfDay = nullptr;
    QCheckBox* chkSunday = nullptr;
    QCheckBox* chkPublicHoliday = nullptr;
    QCheckBox* chkWeeklyRates = nullptr;
    QCheckBox* chkMaintenanceItem = nullptr;
    TextBox* txtMaintenanceRecur = nullptr;
    QComboBox* cboUnit = nullptr;
    QCheckBox* chkUpdateDefaultToItem = nullptr;
    QCheckBox* chkPriceUpdate = nullptr;
    QGroupBox* frameHygieneCharge = nullptr;
    TextBox* txtHygieneCode = nullptr;
    QPushButton* btnHygieneCode = nullptr;
    QPushButton* btnClearhygiene = nullptr;
    QLabel* lblHygieneDescription = nullptr;
    QGroupBox* frameInsurance = nullptr;
    TextBox* txtInsuranceCode = nullptr;
    QPushButton* btnInsuranceCode = nullptr;
    QPushButton* btnClearInsurance = nullptr;
    QLabel* lblInsuranceDescription = nullptr;
    TextBox* txtDepositIndex = nullptr;
    TextBox* txtWeight = nullptr;
    QCheckBox* chkUpdateWeight = nullptr;
    QPlainTextEdit* txtDetailedDesc = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ShowSubCategory();
    void FillTaxCodes();
    void PriceChanged(int row, bool inclusive);
    void AmountChanged(TextBox& box, const QString& reset);
    SubCategoryEntries Entries() const;
    std::int16_t ChosenTaxCode() const;

    std::shared_ptr<clsItemSubCategory> m_record;
    bool mblnUpdatingPrices = false;
};

} // namespace qb
