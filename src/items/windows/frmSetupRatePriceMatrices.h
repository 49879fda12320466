#pragma once
// "Setup <charge> Prices": the prices of charges agreed per customer, per customer category and per
// special, edited in the window's own price-matrix set and written only by Accept.

#include "items/clsPriceMatricesMaster.h"
#include "items/collRates.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace qb {

class TabbedDialog;
class ctlFlexGrid;

// The other two amounts of a matrix row when one of them is typed: a charge that carries tax at
// the percentage adds its tax to the price without it, or takes it out of the price with it.
struct MatrixRowAmounts {
    Currency Excl, Tax, Incl;
};
MatrixRowAmounts AmountsFromExcl(Currency excl, bool allowTax, double percentage);
MatrixRowAmounts AmountsFromIncl(Currency incl, bool allowTax, double percentage);

class frmSetupRatePriceMatrices : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupRatePriceMatrices(QWidget* parent = nullptr);
    ~frmSetupRatePriceMatrices() override;

    void ssTab1_Click();
    void btnSelectCustomer_Click();
    void btnSelectCustomerCategory_Click();
    void btnSelectSpecial_Click();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnSort_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void fgPriceMatrix_ItemClick();
    void fgPriceMatrix_CellChange();
    void fgPriceMatrix_CellValidate(bool& cancel);

    clsPriceMatricesMaster& PriceMatrices() { return *mobjPriceMatrices; }
    const QString& CategoryCode() const { return mstrCategoryCode; }
    std::int32_t SpecialId() const { return mlngSpecialId; }

    TabbedDialog* ssTab1 = nullptr;
    QStackedWidget* tabPages = nullptr;
    QGroupBox* frameTabCustomerPrices = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLineEdit* txtCustomerCode = nullptr;
    QLabel* lblCustomerDesc = nullptr;
    QGroupBox* frameTabCustomerCategoryPrices = nullptr;
    QPushButton* btnSelectCustomerCategory = nullptr;
    QLabel* lblCustomerCategoryH = nullptr;
    QLineEdit* txtCustomerCategoryCode = nullptr;
    QLabel* lblCustomerCategoryDesc = nullptr;
    QGroupBox* frameTabSpecialPrices = nullptr;
    QPushButton* btnSelectSpecial = nullptr;
    QLabel* lblSpecialH = nullptr;
    QLabel* lblSpecialDescription = nullptr;
    QGroupBox* frameRatesPrices = nullptr;
    ctlFlexGrid* fgPriceMatrix = nullptr;
    QPushButton* btnSort = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void SetupPriceGrid();
    void FillPriceGrid(const RatePriceList& prices);
    void ShowPriceRow(const clsRatePrice& price, std::int32_t row);
    void LoadCustomerPrices(const QString& customer);
    void LoadCategoryPrices(const QString& category);
    void LoadSpecialPrices(std::int32_t specialId);
    QString LookupRateDescription(const QString& code) const;
    std::int32_t FindPriceRow(const QString& code) const;
    std::shared_ptr<clsRate> PickRate();
    void EnableOwnerButtons(bool enabled);
    // The current tab's table: Add, Edit and Remove of the owner shown.
    void AddToTable(const QString& code, Currency excl, Currency incl);
    void EditInTable(const QString& code, Currency excl, Currency incl);
    void RemoveFromTable(const QString& code);

    std::unique_ptr<clsPriceMatricesMaster> mobjPriceMatrices;
    collRates mcolRates;
    QString mstrCategoryCode;
    std::int32_t mlngSpecialId = 0;
    std::shared_ptr<clsRate> mobjSelectedRate;
};

// The charge price matrices, shown modally over the parent.
void OpenSetupRatePriceMatrices(QWidget* parent);

} // namespace qb
