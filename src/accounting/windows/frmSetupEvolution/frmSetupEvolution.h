#pragma once
// The Evolution set-up window: the connection to the Evolution company and common databases and,
// once the workstation works with Evolution, the posting accounts, options and codes by tab.
// Its rules and stored values live in EvolutionSetupState and EvolutionSetupAccept; the window
// shows their values, reads its boxes back into them and opens the look-ups.
//
// Layout.cpp builds the tabs, Showing.cpp moves values between the boxes and the state,
// Lookups.cpp holds the search buttons, Options.cpp the option boxes and Accept.cpp the closing.

#include "accounting/EvolutionSetupState.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace qb {

class TextBox;

class frmSetupEvolution : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupEvolution(QWidget* parent = nullptr);
    ~frmSetupEvolution() override;

    // The opening: the stored values shown, the controls enabled by the interface rule. A
    // failure is shown; the window then offers what it could read.
    void Form_Load();

    void chkInterfaceEnabled_Click();
    void chkUseDefaultEvoCommon_Click();
    void chkMultiStore_Click();
    void chkUseDefaultMultiStore_Click();
    void cmdAccept_Click();
    void cmdCancel_Click();

    EvolutionSetupState& State() { return m_state; }

    QTabWidget* tabMain = nullptr;
    QPushButton* cmdTest = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;

    // General
    QCheckBox* chkInterfaceEnabled = nullptr;
    TextBox* txtSQLServer = nullptr;
    TextBox* txtSQLUser = nullptr;
    TextBox* txtSQLPass = nullptr;
    QCheckBox* chkShowPass = nullptr;
    TextBox* txtEvoCompany = nullptr;
    QCheckBox* chkUseDefaultEvoCommon = nullptr;
    TextBox* txtSQLServerCommon = nullptr;
    TextBox* txtSQLUserCommon = nullptr;
    TextBox* txtSQLPassCommon = nullptr;
    QCheckBox* chkShowPassCommon = nullptr;
    TextBox* txtCommonDBName = nullptr;
    QGroupBox* frameGenTax = nullptr;
    QComboBox* cboTaxType = nullptr;

    // Customers
    QGroupBox* frameCusSaleOrder = nullptr;
    QCheckBox* chkUpdateCustomerInvoiceOnDeparture = nullptr;
    QComboBox* cboSOOrderNum = nullptr;
    QComboBox* cboSODate = nullptr;

    // Suppliers
    TextBox* txtLandLordFeesCode = nullptr;
    QPushButton* btnSearchLandlordFees = nullptr;
    QLabel* lblLandlordFeesDescription = nullptr;
    QGroupBox* frameSuppPay = nullptr;
    QRadioButton* radSuppStandard = nullptr;
    QRadioButton* radSuppCB = nullptr;
    QLabel* lblSuppPayBA = nullptr;
    TextBox* txtSuppPayBank = nullptr;
    QPushButton* btnSearchSuppPayBank = nullptr;
    QCheckBox* chkAllowAdvPayments = nullptr;
    QGroupBox* frameSuppPO = nullptr;
    QComboBox* cboPODate = nullptr;

    // Maintenance
    TextBox* txtInventoryAdjustAcc = nullptr;
    QPushButton* btnSearchInventoryAdjustAcc = nullptr;
    TextBox* txtExportPath = nullptr;
    QPushButton* btnSearchExportPath = nullptr;
    QPushButton* btnClearExportPath = nullptr;
    TextBox* txtCommControlAcc = nullptr;
    QPushButton* btnSearchCommControlAcc = nullptr;
    TextBox* txtCommIEAcc = nullptr;
    QPushButton* btnSearchCommIEAcc = nullptr;
    QComboBox* cboCommInvDate = nullptr;
    std::array<QRadioButton*, 3> radTaxOnCommission{};

    // Deposits
    QCheckBox* chkUseCBDep = nullptr;
    TextBox* txtDepControlAcc = nullptr;
    QPushButton* btnSearchDepControl = nullptr;
    TextBox* txtDepRefundDue = nullptr;
    QPushButton* btnDepSearchRefAcc = nullptr;
    QSpinBox* txtDepForfeitPerc = nullptr;  // the box with its up-down control updForfPerc
    TextBox* txtDepIntAcc = nullptr;
    QPushButton* btnDepSearchIntAcc = nullptr;
    TextBox* txtForfeitItem = nullptr;
    QPushButton* btnSearchForfeitItem = nullptr;
    QLabel* lblForfeitItemDesc = nullptr;

    // POS
    QLabel* lblCashSales = nullptr;
    TextBox* txtPOSCashCust = nullptr;
    QPushButton* btnSearchPOSCustAcc = nullptr;
    TextBox* txtPOSCashOnHandAcc = nullptr;
    QPushButton* btnSearchPOSCOHAcc = nullptr;
    TextBox* txtPOSDiscAcc = nullptr;
    QPushButton* btnSearchPOSDiscAcc = nullptr;
    QCheckBox* chkPOSUseCB = nullptr;
    QLabel* lblPOSNegRecBank = nullptr;
    TextBox* txtPOSNegRecBank = nullptr;
    QPushButton* btnSearchPosNegRecBank = nullptr;
    TextBox* txtPosRecControl = nullptr;
    QPushButton* btnSearchPosRecCtrl = nullptr;
    TextBox* txtPOSPayControl = nullptr;
    QPushButton* btnSearchPosPayCtrl = nullptr;
    QRadioButton* radPOSCCDisable = nullptr;
    QRadioButton* radPOSCCDoc = nullptr;
    QRadioButton* radPOSCCLine = nullptr;
    QButtonGroup* costCodeGroup = nullptr;
    QCheckBox* chkPOSEnableRep = nullptr;
    QCheckBox* chkMultiStore = nullptr;
    QCheckBox* chkUseDefaultMultiStore = nullptr;
    TextBox* txtMultiStoreCode = nullptr;
    QPushButton* btnMultiStore = nullptr;
    QPushButton* btnClearMultiStoreCode = nullptr;
    QLabel* lblMultiStoreDesc = nullptr;
    QLabel* lblMultiStoreDefault = nullptr;
    TextBox* txtMultiStoreDefault = nullptr;
    QPushButton* btnMultiStoreDefault = nullptr;
    QLabel* lblMultiStoreDefaultDesc = nullptr;
    QCheckBox* chkBOM = nullptr;

    // Receipts
    QGroupBox* frameReceipts = nullptr;
    std::array<QRadioButton*, kEvolutionReceiptRows> radRecBank{};
    std::array<QRadioButton*, kEvolutionReceiptRows> radRecControl{};
    std::array<TextBox*, kEvolutionReceiptRows> txtRecAcc{};
    std::array<QPushButton*, kEvolutionReceiptRows> btnRecSearchAcc{};
    TextBox* txtRecCharge = nullptr;
    QPushButton* btnRecSelectCharge = nullptr;

    // Charges
    QComboBox* cboChargesUpdateMethod = nullptr;
    TextBox* txtChargeRefundAcc = nullptr;
    QPushButton* btnChargeSearchAcc = nullptr;

    // Cashup
    TextBox* txtCashupTemplateCode = nullptr;
    std::array<TextBox*, kEvolutionCashupCodes> txtCashupCodes{};

protected:
    // The close box is Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout.cpp
    QWidget* buildGeneral();
    QWidget* buildCustomers();
    QWidget* buildSuppliers();
    QWidget* buildMaintenance();
    QWidget* buildDeposits();
    QWidget* buildPOS();
    QWidget* buildReceipts();
    QWidget* buildCharges();
    QWidget* buildCashup();
    void connectOptions();
    void connectLookups();
    void applyCaptions();
    // Enter presses no button.
    void accept() override;

    // Showing.cpp
    void showValues();
    void showCommonBlock();
    void showWarehouseRows();
    void showEnabling(const EvolutionEnabling& enabling);
    void readBoxes();

    // Lookups.cpp
    void pickAccount(TextBox* box, std::int32_t typeFilter);

    EvolutionSetupState m_state;
    // The window is putting values into its controls: their handlers do nothing meanwhile.
    bool m_showing = false;
};


} // namespace qb
