#pragma once
// "Increase Selling Prices by Percentage": raises the charges, charge price matrices, hire items
// and item sub-categories by a percentage with optional rounding, re-prices the work orders in the
// workshop from their charges, or shows what either would change.

#include "contracts/SellingPriceIncrease.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;

class frmSellingPricesUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmSellingPricesUpdate(QWidget* parent = nullptr);

    void radChargesItems_Click();
    void radContractsWO_Click();
    void txtMarkup_Change();
    void chkUseRounding_Click();
    void btnImportInventory_Click();
    void btnPreUpdateReport_Click();
    void btnCancel_Click();
    void StepProgress(std::int32_t count);

    QRadioButton* radChargesItems = nullptr;
    QRadioButton* radContractsWO = nullptr;
    QLabel* lblUpdate = nullptr;
    QGroupBox* framePercentage = nullptr;
    TextBox* txtMarkup = nullptr;
    QLabel* lblMarkup = nullptr;
    QCheckBox* chkUseRounding = nullptr;
    QLabel* lblIncreaseNote = nullptr;
    QLabel* lblRoundingNote = nullptr;
    QGroupBox* frameChargesItems = nullptr;
    QCheckBox* chkCharges = nullptr;
    QCheckBox* chkChargePriceMatrices = nullptr;
    QCheckBox* chkItems = nullptr;
    QCheckBox* chkItemSubCategory = nullptr;
    QGroupBox* frameContractsWO = nullptr;
    QCheckBox* chkWorkOrder = nullptr;
    QCheckBox* chkHireContracts = nullptr;
    QLabel* lblContractsWO = nullptr;
    QLabel* lblWarning = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnImportInventory = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void UpdateSellingPrices();
    void ReportSellingPrices();
    // The percentage and rounding as they stand when a step starts; nullopt when the options
    // check ends the step.
    std::optional<PriceIncrease> OptionsCheck();
    void runUpdate(const std::vector<PriceList>& lists);
    void runReport(const std::vector<PriceList>& lists);
    void reportList(const PriceList& list, const PriceIncrease& increase);
    // The sub-category step, one column each: the day price makes the options check, whose answer
    // the other three columns of the run take.
    void UpdateSubCategoryPrice();
    void UpdateSubCategoryPricePerWeek();
    void UpdateSubCategoryPricePerMonth();
    void UpdateSubCategoryPricePerHour();
    void ReportSubCategoryPrice();
    void ReportSubCategoryPricePerWeek();
    void ReportSubCategoryPricePerMonth();
    void ReportSubCategoryPricePerHour();
    void subCategoryColumn(std::size_t column, bool report);
    // The question before the contract and work-order lines are re-priced from their charges.
    bool ConfirmRepricing();
    bool ConfirmContractRepricing();
    void setRunning(bool running);
    void untickAll();
    bool percentIsNumber() const;

    std::optional<PriceIncrease> m_subCategoryIncrease;
};

} // namespace qb
