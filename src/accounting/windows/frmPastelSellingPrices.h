#pragma once
// Sets the counter charges' selling prices from a price set of the Pastel Partner company's store
// records, after a pre-update report if wanted. Shown modally from the chart's price-update menu.
// With Evolution or Xero linked it says where store prices come from and runs nothing.

#include "accounting/SellingPriceUpdate.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qb {

class StoreFrames;

class frmPastelSellingPrices : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelSellingPrices(QWidget* parent = nullptr);
    ~frmPastelSellingPrices() override;

    void Form_Load();
    void cboSellingPrices_Click();
    void radAllMultiStores_Click();
    void radSpecificMultiStore_Click();
    void btnMultiStore_Click();
    void btnPreUpdateReport_Click();
    void btnImportInventory_Click();
    void btnCancel_Click();
    void StepProgress(std::int32_t count);

private:
    bool CheckStoreChoice();
    bool refuseWithoutPastel();

    std::unique_ptr<StoreFrames> m_stores;
    QString m_priceSet = QStringLiteral("01");

    QLabel* lblUpdate = nullptr;
    QLabel* lblSellingPrice = nullptr;
    QComboBox* cboSellingPrices = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnImportInventory = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
};

} // namespace qb
