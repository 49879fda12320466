#pragma once
// "Setup Sub-Hired Items ": the buying prices of one supplier per item sub-category, edited in a
// grid and written all together by "Accept".

#include "contracts/collCrossHireMatrices.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmCrossHireMatrices : public QDialog {
    Q_OBJECT
public:
    explicit frmCrossHireMatrices(QWidget* parent = nullptr);

    void Form_Load();
    void btnSelectCustomer_Click();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnSetup_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void fgPriceMatrix_ItemClick();
    void fgPriceMatrix_CellChange();
    void fgPriceMatrix_CellValidate(bool& cancel);

    // The first data row whose code is the rate code; -1 when none.
    std::int32_t FindPriceRow(const QString& rateCode) const;
    const collCrossHireMatrices& Prices() const { return *m_prices; }

    QLineEdit* txtSupplierCode = nullptr;
    QLabel* lblSupplierDesc = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    ctlFlexGrid* fgPriceMatrix = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnSetup = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void SetUpPriceGrid();
    void LoadSupplierPrices();
    void ShowPriceRow(std::int32_t row, const clsCrossHireMatrices& price);
    void AppendPriceRow(const CrossHirePricePtr& price);
    QString PickSubHireCode();
    std::int32_t PickSubCategory(std::int32_t categoryCode);

    std::unique_ptr<collCrossHireMatrices> m_prices;
    // The price each data row shows, row 1 first.
    std::vector<CrossHirePricePtr> m_rowPrices;
    bool m_noSubCategory = false;
};

} // namespace qb
