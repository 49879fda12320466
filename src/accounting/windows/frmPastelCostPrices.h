#pragma once
// Brings the counter charges' cost prices up to the package's last purchase costs (Pastel Partner
// store records, or each charge's Evolution item in the window's store), optionally their selling
// prices and mark-ups too, after a pre-update report if wanted. Shown modally from the chart's
// price-update menu.

#include "accounting/CostPriceUpdate.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qb {

class StoreFrames;

class frmPastelCostPrices : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelCostPrices(QWidget* parent = nullptr);
    ~frmPastelCostPrices() override;

    void Form_Load();
    void radAllMultiStores_Click();
    void radSpecificMultiStore_Click();
    void btnMultiStore_Click();
    void btnImportInventory_Click();
    void btnPreUpdateReport_Click();
    void btnCancel_Click();
    bool ValidateSelection();
    void StepProgress(std::int32_t count);

private:
    CostPriceInputs runInputs() const;

    std::unique_ptr<StoreFrames> m_stores;
    bool m_evolution = false;

    QLabel* lblUpdate = nullptr;
    QCheckBox* chkUpdateSellingPrice = nullptr;
    QCheckBox* chkUpdateMarkup = nullptr;
    QCheckBox* chkIsBlocked = nullptr;
    QPushButton* btnImportInventory = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
};

} // namespace qb
