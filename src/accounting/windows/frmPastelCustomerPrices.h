#pragma once
// Raises or lowers by a percentage the Pastel Partner customers' special prices (all customers,
// one customer category or one customer; optionally one item), after a pre-update report if
// wanted. Shown modally from the chart's price-update menu.

#include "accounting/CustomerPriceUpdate.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class frmPastelCustomerPrices : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelCustomerPrices(QWidget* parent = nullptr);

    void Form_Load();
    void radAllCustomers_Click();
    void radSpecificCustCat_Click();
    void radSpecificCustomer_Click();
    void chkSingleCharge_Click();
    void btnBrowseRate_Click();
    void btnCustomer_Click();
    // What the pickers gave: a charge's code and description, a customer's number and name.
    void TakeCharge(const QString& code, const QString& description);
    void TakeCustomer(const QString& number, const QString& name);
    void txtPerc_Change();
    void btnUpdateCustomers_Click();
    void btnPreUpdateReport_Click();
    void btnCancel_Click();
    void StepProgress(std::int32_t count);

private:
    void FillCategoryList();
    void showScope(bool category, bool customer);
    // The inputs of a run, read once; nothing when the percentage or the category is refused.
    std::optional<CustomerPriceInputs> runInputs();

    QLabel* lblUpdate = nullptr;
    QGroupBox* frameCustomerSelect = nullptr;
    QRadioButton* radAllCustomers = nullptr;
    QRadioButton* radSpecificCustCat = nullptr;
    QRadioButton* radSpecificCustomer = nullptr;
    QLabel* lblCategoryH = nullptr;
    QComboBox* cboCategory = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLineEdit* txtCustomerCode = nullptr;
    QPushButton* btnCustomer = nullptr;
    QLabel* lblCustomerDesc = nullptr;
    QCheckBox* chkSingleCharge = nullptr;
    QGroupBox* frameRate = nullptr;
    QLabel* lblRateCode = nullptr;
    QLineEdit* txtRateCode = nullptr;
    QPushButton* btnBrowseRate = nullptr;
    QLabel* lblRateDescription = nullptr;
    QLabel* lblPerc = nullptr;
    QLineEdit* txtPerc = nullptr;
    QPushButton* btnUpdateCustomers = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
};

} // namespace qb
