#pragma once
// The company setup window: the company-wide settings of the parameter record on six tabs, with a
// few settings of this workstation (settings file and registry), one point-of-sale option and the
// booking chart's refresh interval. Nothing is written before Accept; Accept, Cancel and the close
// box hide the window, and the caller reads Accept and ChangesMade.

#include "core/CompanySetupRules.h"
#include "core/collCustomerCategories.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qb {

class TextBox;

class frmSetupCompany : public QDialog {
    Q_OBJECT
public:
    // Creates and loads the window (the opening sequence), ready to be shown modally.
    explicit frmSetupCompany(QWidget* parent = nullptr);
    ~frmSetupCompany() override;

    // True once Accept has passed its checks and written the settings.
    bool Accept() const { return m_accept; }
    // True when a setting that needs a restart was changed.
    bool ChangesMade() const { return m_changesMade; }
    // The images path as the window opened.
    const QString& OpeningImagesPath() const { return m_openingImagesPath; }

    // Handlers.
    void btnAccept_Click();
    void btnCancel_Click();
    void Form_QueryUnload(bool& Cancel);
    void ssTab1_Click();
    void btnServiceCharge_Click();
    void btnSCInvoiced_Click();
    void btnClearService_Click();
    void btnClearSCInvoiced_Click();
    void btnSearchSettlementDiscountCharge_Click();
    void btnSetupSettlementDiscount_Click();
    void btnSearchItemCategory_Click();
    void btnClearSHItemCategory_Click();
    void btnDBPath_Click();
    void btnFindExportPath_Click();
    void btnImagesPath_Click();
    void btnPhotoPath_Click();
    void btnSplashImagePath_Click();
    void chkEnableSplashImage_Click();
    void chkUseSupplierPricing_Click();
    void chkUseQuoteImageLayout_Click();
    void chkDisplayExclUnitOnQuote_Click();
    void chkSyncMaster_Click();
    void chkSyncSlave_Click();
    void chkOpenWorkOrderAtBranch_Click();
    void cboDatabaseManager_LostFocus();
    void cboBranches_Click();
    void radUseRecurringMaintenance_Click();
    void radUseRecurringMaintenanceNot_Click();
    void radUseTax_Click();
    void radUseTaxNot_Click();
    void txtCustInvNum_Change();
    void txtCustCNNum_Change();
    void txtSuppInvNum_Change();
    void txtPasswordLength_Change();
    void txtPasswordExpireDays_Change();
    void txtSyncInterval_Change();
    void txtMarkupPerc_Change();
    void txtRoundSellingTo_Change();
    void txtOwnCurrency_Change();
    void txtForeignCurrency_Change();
    void txtImagesPath_Change();
    void txtPhotoPath_Change();
    void txtNumberOfCols_Validate(bool& Cancel);
    void txtNumberofRows_Validate(bool& Cancel);
    void txtTimerRefreshInterval_Validate(bool& Cancel);
    void txtAutoQuoteDeleteInterval_Validate(bool& Cancel);

    // Controls, by tab. Tab 0.
    QTabWidget* SSTab1 = nullptr;
    std::array<QGroupBox*, 6> tabFrames{};
    QGroupBox* frameTabCompanyDetails = nullptr;
    QComboBox* cboDatabaseManager = nullptr;
    QCheckBox* chkUseBranchAddress = nullptr;
    TextBox* txtCompanyName = nullptr;
    TextBox* txtTel = nullptr;
    TextBox* txtFax = nullptr;
    TextBox* txtCell = nullptr;
    TextBox* txtEmail = nullptr;
    std::array<TextBox*, 5> txtAddress{};
    TextBox* txtLocation = nullptr;
    TextBox* txtDefaultEmail = nullptr;
    TextBox* txtAccountName = nullptr;
    TextBox* txtBankName = nullptr;
    TextBox* txtBranchName = nullptr;
    TextBox* txtBranchCode = nullptr;
    TextBox* txtAccountNumber = nullptr;
    TextBox* txtSwiftCode = nullptr;
    // Tab 1.
    QGroupBox* frameTabGeneral = nullptr;
    QWidget* frameSettings = nullptr;
    QCheckBox* chkUseSupplierPricing = nullptr;
    QCheckBox* chkGetSuppPriceFromSubCat = nullptr;
    QCheckBox* chkUseQuoteImageLayout = nullptr;
    QCheckBox* chkDisplayExclUnitOnQuote = nullptr;
    TextBox* txtAutoQuoteDeleteInterval = nullptr;
    QCheckBox* chkAdminStockTake = nullptr;
    TextBox* txtFirstMaintenance = nullptr;
    TextBox* txtRecurringMaintenance = nullptr;
    QLabel* lblUnit = nullptr;
    QLabel* lblUnit1 = nullptr;
    QComboBox* cboBranches = nullptr;
    TextBox* txtItemCategoryCode = nullptr;
    QLabel* lblItemCategoryH = nullptr;
    QPushButton* btnSearchItemCategory = nullptr;
    QPushButton* btnClearSHItemCategory = nullptr;
    QCheckBox* chkForceCustCodeAdjective = nullptr;
    QCheckBox* chkOnlyPermanentBranchTransfers = nullptr;
    QCheckBox* chkOnSiteMaintenance = nullptr;
    QCheckBox* chkOpenWorkOrderAtBranch = nullptr;
    QCheckBox* chkPrintHygieneSlips = nullptr;
    QCheckBox* chkAllowCorporateCustDep = nullptr;
    QComboBox* cboBillingInterval = nullptr;
    QComboBox* cboCategory = nullptr;
    QLabel* lblCategoryH = nullptr;
    QCheckBox* chkUniqueRateDesc = nullptr;
    QCheckBox* chkAllowChangeCashToAccount = nullptr;
    QCheckBox* chkForceEmailRecording = nullptr;
    TextBox* txtSQLBackupPath = nullptr;
    QPushButton* btnFindExportPath = nullptr;
    QCheckBox* chkForcePlantToCostCode = nullptr;
    QComboBox* cboInterface = nullptr;
    QGroupBox* FrameFixedLandlordLevy = nullptr;
    QRadioButton* radUseFixedLandlordLevy = nullptr;
    QRadioButton* radUseFixedLandlordLevyNot = nullptr;
    TextBox* txtNumberOfCols = nullptr;
    QGroupBox* FrameOdometerUnit = nullptr;
    QRadioButton* radOdoKM = nullptr;
    QRadioButton* radOdoMi = nullptr;
    QRadioButton* radForceAgentCommission = nullptr;
    QRadioButton* radForceAgentCommissionNot = nullptr;
    QRadioButton* radUseRecurringMaintenance = nullptr;
    QRadioButton* radUseRecurringMaintenanceNot = nullptr;
    QRadioButton* radUseAccessControl = nullptr;
    QRadioButton* radUseAccessControlNot = nullptr;
    QRadioButton* radUseMonthlyBilling = nullptr;
    QRadioButton* radUseMonthlyBillingNot = nullptr;
    TextBox* txtTimerRefreshInterval = nullptr;
    TextBox* txtNumberofRows = nullptr;
    // Tab 2.
    QGroupBox* frameTabFinancial = nullptr;
    QCheckBox* chkAllowOnRentPayment = nullptr;
    QCheckBox* chkUseLocalFC = nullptr;
    TextBox* txtOwnCurrency = nullptr;
    TextBox* txtForeignCurrency = nullptr;
    TextBox* txtExchangeRate = nullptr;
    QLabel* lblExchangeRate = nullptr;
    QRadioButton* radSettleAlways = nullptr;
    QRadioButton* radSettleConditionally = nullptr;
    TextBox* txtSettlementDiscountCode = nullptr;
    QLabel* lblSettlementDiscountDesc = nullptr;
    QPushButton* btnSearchSettlementDiscountCharge = nullptr;
    QPushButton* btnSetupSettlementDiscount = nullptr;
    TextBox* txtMarkupPerc = nullptr;
    TextBox* txtRoundSellingTo = nullptr;
    TextBox* txtCustCNNum = nullptr;
    TextBox* txtServiceChargePerc = nullptr;
    TextBox* txtServiceChargeCode = nullptr;
    QLabel* lblServiceChargeDesc = nullptr;
    QPushButton* btnServiceCharge = nullptr;
    QPushButton* btnClearService = nullptr;
    TextBox* txtSCInvoicedCode = nullptr;
    QLabel* lblSCInvoicedDesc = nullptr;
    QPushButton* btnSCInvoiced = nullptr;
    QPushButton* btnClearSCInvoiced = nullptr;
    QCheckBox* chkTaxOnServiceCharge = nullptr;
    TextBox* txtGhanaSalesTaxPerc = nullptr;
    QLabel* lblGhanaSalesTax = nullptr;
    QLabel* lblGhanaSalesTaxPercent = nullptr;
    QGroupBox* frameSuppInvoices = nullptr;
    QComboBox* cboSuppInvDate = nullptr;
    TextBox* txtSuppInvNum = nullptr;
    QGroupBox* frameCustInvoices = nullptr;
    TextBox* txtInvoiceAdjective = nullptr;
    QComboBox* cboCustInvDate = nullptr;
    TextBox* txtCustInvNum = nullptr;
    QGroupBox* frameUseVAT = nullptr;
    QRadioButton* radUseTax = nullptr;
    QRadioButton* radUseTaxNot = nullptr;
    TextBox* txtTaxNum = nullptr;
    TextBox* txtTaxPercentage = nullptr;
    QComboBox* cboTaxCode = nullptr;
    QCheckBox* chkUseGhanaVAT = nullptr;
    QCheckBox* chkDefaultOpenItem = nullptr;
    // Tab 3.
    QGroupBox* frameTabAccessControl = nullptr;
    QCheckBox* chkPasswordForceStrong = nullptr;
    TextBox* txtPasswordLength = nullptr;
    TextBox* txtPasswordExpireDays = nullptr;
    // Tab 4.
    QGroupBox* frameTabPreferences = nullptr;
    QCheckBox* chkSyncMaster = nullptr;
    QCheckBox* chkSyncSlave = nullptr;
    QGroupBox* frameSyncSchedule = nullptr;
    TextBox* txtSyncInterval = nullptr;
    QGroupBox* frameSyncDatabase = nullptr;
    TextBox* txtSyncDataBasePath = nullptr;
    QPushButton* btnDBPath = nullptr;
    // Tab 5.
    QGroupBox* frameTabImages = nullptr;
    QLabel* lblImagesPath = nullptr;
    TextBox* txtImagesPath = nullptr;
    QPushButton* btnImagesPath = nullptr;
    QLabel* lblPhotoPath = nullptr;
    TextBox* txtPhotoPath = nullptr;
    QPushButton* btnPhotoPath = nullptr;
    QComboBox* cboPhotoFileType = nullptr;
    QGroupBox* frameSplashImage = nullptr;
    QCheckBox* chkEnableSplashImage = nullptr;
    TextBox* txtSplashImagePath = nullptr;
    QPushButton* btnSplashImagePath = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void LoadSettings();
    void SaveSettings();
    void FillTaxCodeList();
    void SetBusinessCaptions();
    void FillBranchList();
    void FillPhotoFileTypeList();
    void FillInterfaceList();
    void FillCashCategoryList();
    void PickServiceCharge(TextBox* codeBox, QLabel* descriptionLabel);
    QString ChooseFolder();
    QString BrowseForLogoPicture();
    void EnableSplashImageControls(bool enable);
    void CancelSetup();

    // The pick list of a kind: the chosen code and description, both empty when none was chosen.
    std::pair<QString, QString> pick(const QString& itemType);
    // Shows a message of the rules; the answer of the box.
    int showMessage(const company_setup::Message& message);
    // Applies a field rule's verdict to its box; whether the value was accepted.
    bool apply(TextBox& box, const company_setup::FieldVerdict& verdict);
    // The document-number check of a box: refuse a used number and restore the stored one.
    void documentNumberCheck(TextBox& box, const std::function<bool(const QString&)>& used,
                             const company_setup::Message& message, const QString& stored);
    // Runs a handler that reads the database, reporting a failure instead of letting it escape.
    void guarded(const std::function<void()>& handler);
    bool branchChosen() const;
    bool userAction() const { return !m_loading; }

    bool m_accept = false;
    bool m_changesMade = false;
    bool m_loading = false;
    bool m_restoringNumber = false;
    QString m_openingImagesPath;
    collCustomerCategories m_categories;
};

// The Setup menu's "Company" entry: shows the window modally, then, after an accepted save that
// needs a restart, marks the signed-in user inactive, saves and replaces it and reloads the company
// database; after any other accepted save it has the booking chart apply its grid settings.
void ShowCompanySetup();
// Tests stand in for the user here: the hook gets the loaded window in place of the modal show.
void setSetupCompanyHook(std::function<void(frmSetupCompany&)> hook);

} // namespace qb
