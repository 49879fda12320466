#pragma once
// "Setup Item Discount": the discounts on hire items agreed per customer, per customer category and
// per customer site (the special tab stays hidden), by item category and sub-category, or by item
// on the site tab under the site-item setting; edited in the window's own set, written by Accept.

#include "items/clsItemMatricesMaster.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace qb {

class TabbedDialog;
class ctlFlexGrid;

// "Category, Sub-category" of an item key ("05012"); a key that is no such pair (an item code)
// shows as it is.
QString ItemKeyDescription(const QString& key);

// The site list of one customer (a window of the customers), chosen from without editing: the
// chosen site's id and description, false when none was chosen. Installed by the program.
using SitePicker = std::function<bool(QWidget* parent, const QString& clientCode, QString& siteId, QString& site)>;
SitePicker& ItemMatrixSitePicker();

class frmSetupItemPriceMatrices : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupItemPriceMatrices(QWidget* parent = nullptr);
    ~frmSetupItemPriceMatrices() override;

    void ssTab1_Click();
    void btnSelectCustomer_Click();
    void btnSelectCustomerCategory_Click();
    void btnSelectSpecial_Click();
    void btnSelectSite_Click();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void fgPriceMatrix_ItemClick();
    void fgPriceMatrix_CellChange();
    void fgPriceMatrix_CellValidate(bool& cancel);

    clsItemMatricesMaster& PriceMatrices() { return *mobjPriceMatrices; }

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
    QGroupBox* frameTabSitePrices = nullptr;
    QPushButton* btnSelectSite = nullptr;
    QLabel* lblSiteH = nullptr;
    QLineEdit* txtSiteCode = nullptr;
    QLabel* lblSiteDescription = nullptr;
    QGroupBox* frameRatesPrices = nullptr;
    ctlFlexGrid* fgPriceMatrix = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QLabel* lblDiscount = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void SetupPriceGrid();
    void FillPriceGrid(const RatePriceList& prices);
    void ShowPriceRow(const clsRatePrice& price, std::int32_t row);
    std::int32_t FindPriceRow(const QString& key) const;
    QString PickDiscountKey();
    std::int32_t PickSubCategory(std::int32_t category);
    // The customer the browser gives, unless it is inactive (then said, and nothing).
    bool PickCustomer(const QString& number, const QString& description, QString& chosen, QString& name);
    void EnableOwnerButtons(bool enabled);

    std::unique_ptr<clsItemMatricesMaster> mobjPriceMatrices;
    QString mstrCategoryCode;
    std::int32_t mlngSpecialId = 0;
    QString mstrSelectedCode;
};

// The item discount matrices, shown modally over the parent.
void OpenSetupItemPriceMatrices(QWidget* parent);

} // namespace qb
