#pragma once
// Writes a customer category's price matrix from a price set of the Pastel Partner company's
// store records, clears it, or reports the charges whose own price differs from the package's.
// Shown modally from the chart's price-update menu.

#include "accounting/PriceMatricesUpdate.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qb {

class StoreFrames;

class frmPastelPriceMatricesUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelPriceMatricesUpdate(QWidget* parent = nullptr);
    ~frmPastelPriceMatricesUpdate() override;

    void Form_Load();
    void cboSellingPrices_Click();
    void radAllMultiStores_Click();
    void radSpecificMultiStore_Click();
    void btnMultiStore_Click();
    void btnSelectCustomerCategory_Click();
    // The category as a picker gave it: its code and description.
    void TakeCustomerCategory(const QString& code, const QString& description);
    void btnPreUpdateReport_Click();
    void btnUpdatePriceMatrices_Click();
    void btnClear_Click();
    void btnCancel_Click();
    bool ValidateSelection();
    void StepProgress(std::int32_t count);

private:
    PriceMatricesInputs runInputs() const;

    std::unique_ptr<StoreFrames> m_stores;
    QString m_priceSet = QStringLiteral("01");
    bool m_evolution = false;

    QLabel* lblUpdate = nullptr;
    QLabel* lblCustomerCategoryH = nullptr;
    QLineEdit* txtCustomerCategoryCode = nullptr;
    QLabel* lblCustomerCategoryDesc = nullptr;
    QPushButton* btnSelectCustomerCategory = nullptr;
    QLabel* lblSellingPrice = nullptr;
    QComboBox* cboSellingPrices = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnUpdatePriceMatrices = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
};

} // namespace qb
