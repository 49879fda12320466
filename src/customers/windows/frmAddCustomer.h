#pragma once
// The customer window: one customer over a header and six tabs, with its sites, persons and
// balances. The customer browser keeps one instance, sets CustomerCode (empty for a new
// customer), shows it modally and reads the result properties once it has hidden itself; an
// empty CustomerCode afterwards means nothing was saved.

#include "core/collCustomerCategories.h"
#include "contracts/PlantHourReadingLines.h"
#include "customers/CustomerEntry.h"
#include "customers/OutstandingPrintouts.h"
#include "customers/clsCustDelivAddress.h"
#include "customers/clsCustomer.h"
#include "customers/clsPerson.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qb {

namespace capture {
class Camera;
}

class ListView;
class TabbedDialog;
class TextBox;
class ctlFlexGrid;

class frmAddCustomer : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCustomer(QWidget* parent = nullptr);
    ~frmAddCustomer() override;

    // Public properties.
    QString CustomerCode() const { return mobjCustomer->Number(); }
    // Loads the customer with the code (a new one for the empty code) and shows it.
    void setCustomerCode(const QString& code);
    QString CustomerDescription() const { return mobjCustomer->Description(); }
    QString CustomerSearchNumber() const { return mobjCustomer->SearchNumber(); }
    bool NewContract = false;
    QString Telephone() const { return mobjCustomer->Telephone(); }
    QString CellPhone() const { return mobjCustomer->CellPhone(); }
    QString ExternalReference() const { return mobjCustomer->ExternalReference(); }
    QString Address(std::int16_t index) const { return mobjCustomer->Address(index); }
    QString DelivAddress(std::int16_t index) const { return mobjCustomer->DelivAddress(index); }
    QString email() const { return mobjCustomer->email(); }

    void Form_Load();
    void Form_Activate();
    void ShowCustomer();
    void btnAccept_Click();
    void btnCancel_Click();
    // The contract buttons of the new-contract road: their checks, then the Accept road with the
    // request flag set. Copy To Description builds the description from the names.
    void btnNewContract_Click();
    void btnExistingContract_Click();
    // The site of the grid's current row becomes the new contract's site; without one the site
    // stays as it was.
    void TakeSelectedSiteCode();
    // With electronic payment ticked, every required banking box is filled: the first that is not
    // is named in a warning and takes the focus on the Banking Details tab.
    bool BankDetailsComplete();
    void btnAccDescription_Click();
    // The customer's notes; a customer not saved yet shows none and cannot add one.
    void btnNotes_Click();
    // The hour readings of the selected contract row; the window is installed from above.
    void btnHourReadings_Click();
    static std::function<bool(QWidget*, const HourReadingHeader&)>& HourReadingOpener();
    // The printouts of the two outstanding views: the list's rows as shown, on the chosen printer.
    void btnPrintOS_Click();
    // The provisional statement hands the customer to the statement run; the package statement
    // prints the account as the accounting package keeps it.
    void btnCustomerStatement_Click();
    void btnPastelStatement_Click();
    // The statement run of one customer, as the statements' window takes it; installed with that
    // window. Shown modally and unloaded by the opener.
    struct StatementRun {
        QString CustomerFrom;
        QString CustomerTo;
        std::int32_t BillingInterval = 0;
        QString CustomerDescription;
    };
    static std::function<void(const StatementRun&)>& StatementRunOpener();
    void btnPrintOSItems_Click();
    // The contract number of the selected row of the contract list, trimmed; empty with none.
    QString SelectedContractNumber() const;
    // What the Accept road hands to the hire contract window; installed with that window.
    struct ContractWindowRequest {
        bool CashAccount = false;
        bool DepositRequired = false;
        bool OrderNoRequired = false;
        QString CustDelivCode;
        QString ClientCode;
        bool NewContract = false;
        bool SearchContract = false;
        bool CreateContract = false;
        bool EditContract = false;
        std::int32_t GroupNumber = 0;
    };
    static std::function<void(const ContractWindowRequest&)>& ContractWindowOpener();
    // The Accept road's last steps: the contract window on a new or the selected contract.
    void OpenRequestedContract();
    bool mblnOpenNewContract = false;
    bool mblnOpenExistingContract = false;
    QString mstrSiteCode;
    // A change of tab; refused (back on General) while a new customer's checks fail.
    void ssTab1_Click(int tab);
    void chkCorporateCustomer_Click(bool byUser);
    void chkIsInActive_Click();
    void chkRsaId_Click();
    void cboBillingInteval_Click();
    void txtIdNumber_Change();
    void txtCreditLimit_Change();
    void btnCopyPAddress_Click();
    // A view option clicked: its controls, columns and rows.
    void radContractView_Click();
    void radBranch_Click();
    void lvContractDetails_ColumnClick(int column);
    void lvContractDetails_ItemClick();
    void btnSelectPaymentTerms_Click();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnAddPerson_Click();
    void btnEditPerson_Click();
    void btnDeletePerson_Click();
    void btnStartCam_Click();
    void btnCapture_Click();
    void btnFormatCam_Click();

    // The entry the boxes hold, as the saving roads copy it.
    CustomerEntry CurrentEntry() const;
    // Saves a customer without a code so that sites, persons and a photo can hang on it.
    void SaveInterim();

    // Header.
    TextBox* txtNumber = nullptr;
    TextBox* txtDescription = nullptr;
    QGroupBox* FrameAutoCustomer = nullptr;
    QCheckBox* chkAutoCreate = nullptr;
    QLabel* lblCategoryH = nullptr;
    QComboBox* cboCategory = nullptr;
    QCheckBox* chkCorporateCustomer = nullptr;
    QGroupBox* frameAccountCust = nullptr;
    QComboBox* cboBillingInteval = nullptr;
    TextBox* txtBillingInterval = nullptr;
    QGroupBox* frameCashCust = nullptr;
    QRadioButton* radDepositReq = nullptr;
    QRadioButton* radDepositNotReq = nullptr;
    QCheckBox* chkUseMonthlyBilling = nullptr;
    QCheckBox* chkUseMonthlyContainer = nullptr;
    QCheckBox* chkUseItemTariff = nullptr;
    QCheckBox* chkOrderNuReq = nullptr;
    QCheckBox* chkOpenItem = nullptr;
    TextBox* txtExtAccountRef = nullptr;
    QComboBox* cboForeignCurrency = nullptr;
    QLabel* lblLocalForeignCurrency = nullptr;
    QComboBox* cboLocalForeignCurrency = nullptr;
    QLabel* lblAccountBalance = nullptr;
    QLabel* lblOnRentBalance = nullptr;
    QLabel* lblTotalBalance = nullptr;
    QLabel* lblAvailableBalance = nullptr;
    QPushButton* btnCustomerStatement = nullptr;
    QPushButton* btnPastelStatement = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    TabbedDialog* ssTab1 = nullptr;

    // General.
    QWidget* FrameTabGeneral = nullptr;
    TextBox* txtFirstName = nullptr;
    TextBox* txtLastName = nullptr;
    TextBox* txtInitials = nullptr;
    QComboBox* cboTitle = nullptr;
    QComboBox* cboGender = nullptr;
    QDateEdit* dpDateOfBirth = nullptr;
    TextBox* txtIdNumber = nullptr;
    QLabel* lblIDValidH = nullptr;
    QLabel* lblIdNumberExists = nullptr;
    QCheckBox* chkRsaId = nullptr;
    TextBox* txtIDOrigin = nullptr;
    QLabel* lblIDOrigin = nullptr;
    TextBox* txtCompany = nullptr;
    TextBox* txtContactPerson = nullptr;
    TextBox* txtCompanyRegNo = nullptr;
    TextBox* txtTaxRefNum = nullptr;
    QLabel* lblPaymentRefNoH = nullptr;
    TextBox* txtPaymentRefNo = nullptr;
    TextBox* txtSearchNumber = nullptr;
    TextBox* txtTel = nullptr;
    TextBox* txtFax = nullptr;
    TextBox* txtMobile = nullptr;
    TextBox* txtAHTelephone = nullptr;
    TextBox* txtEmail = nullptr;
    std::array<TextBox*, 5> txtAddress{};
    std::array<TextBox*, 5> txtDAddress{};
    QPushButton* btnCopyPAddress = nullptr;
    TextBox* txtCreditLimit = nullptr;
    TextBox* txtPTCode = nullptr;
    QPushButton* btnSelectPaymentTerms = nullptr;
    QLabel* lblPaymentTermsDesc = nullptr;
    QCheckBox* chkAccessSuspended = nullptr;
    QGroupBox* frameBlockedCust = nullptr;
    QCheckBox* chkIsInActive = nullptr;
    QLabel* lblReasonForBlock = nullptr;
    TextBox* txtBlockReason = nullptr;
    QLabel* lblBlockDate = nullptr;
    QDateEdit* dtBlockDate = nullptr;
    QLabel* picPhoto = nullptr;
    QWidget* picPhotoCapture = nullptr;
    QPushButton* btnStartCam = nullptr;
    QPushButton* btnCapture = nullptr;
    QPushButton* btnFormatCam = nullptr;
    QPushButton* btnNotes = nullptr;
    QPushButton* btnAccDescription = nullptr;

    // Site Details.
    QWidget* FrameTabDAddress = nullptr;
    ctlFlexGrid* cfgCustDelivAddress = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnNewContract = nullptr;

    // Contract Details.
    QWidget* frameTabContractDetails = nullptr;
    QComboBox* cboPrinter = nullptr;
    QRadioButton* radOutstandingBalances = nullptr;
    QRadioButton* radOutstandingItems = nullptr;
    QRadioButton* radOnRentContracts = nullptr;
    QRadioButton* radAllContracts = nullptr;
    QGroupBox* frameSelection = nullptr;
    QRadioButton* radAllBranches = nullptr;
    QRadioButton* radCurrentBranch = nullptr;
    QLabel* lblTotalDue = nullptr;
    ListView* lvContractDetails = nullptr;
    QPushButton* btnExistingContract = nullptr;
    QPushButton* btnPrintOS = nullptr;
    QPushButton* btnPrintOSItems = nullptr;
    QPushButton* btnHourReadings = nullptr;
    QLabel* Label6 = nullptr;

    // User Defined Fields.
    QWidget* FrameTabUDF = nullptr;
    std::array<QLabel*, 5> lblUDF{};
    std::array<TextBox*, 5> txtUDF{};

    // Banking Details.
    QWidget* FrameTabBankDetails = nullptr;
    QCheckBox* chkElectronicPayment = nullptr;
    TextBox* txtAccountName = nullptr;
    TextBox* txtAccountNumber = nullptr;
    TextBox* txtBranchNumber = nullptr;
    QComboBox* cboAccountType = nullptr;
    QComboBox* cboMethodOfPayment = nullptr;
    TextBox* txtTransactionCode = nullptr;
    TextBox* txtUserReference = nullptr;

    // Private Customer.
    QWidget* frameTabOccupant = nullptr;
    ctlFlexGrid* cfgPersons = nullptr;
    QPushButton* btnAddPerson = nullptr;
    QPushButton* btnEditPerson = nullptr;
    QPushButton* btnDeletePerson = nullptr;

    // The window state the Parts name.
    std::unique_ptr<clsCustomer> mobjCustomer;
    std::unique_ptr<collCustDelivAddress> mcolSites;
    std::unique_ptr<collPersons> mcolPersons;
    collCustomerCategories mcolCategories;
    bool mblnFocusPending = false;
    std::int16_t mintCurrencyCodeWidth = 0;
    QString mstrPhotoFolder;

    // Enter in the code box: false when the typed code may not stand (the nearest unused one
    // may have been offered).
    bool txtNumber_Enter();
    // The identity number kept in the second user-defined field, checked against the package's
    // customers for self storage; a match ends the showing.
    void CheckPackageIdNumber();

protected:
    bool event(QEvent* event) override;

private:
    void buildGeneralTab();
    void addTabFrame(QWidget* frame, const QString& caption);
    void buildOtherTabs();
    void LockFieldsByRights();
    void FillCategoryList();
    void SetCaptionsAndTabs();
    void FillForeignCurrencyList();
    void FillLocalCurrencyList();
    void SelectCustomerForeignCurrency();
    void SelectCustomerLocalCurrency();
    void FillPrinterList();
    void FillPersonGrid();
    void AddPersonRow(const clsPerson& person);
    void RefreshPersonRow(std::int32_t row);
    void EditPerson(const std::shared_ptr<clsPerson>& person);
    void ShowDefaultPerson();
    void ClearPersonFields();
    void ShowBalances();
    void SetContractListColumns();
    void FillContractList();
    bool TabChangeAllowed(int tab);
    // The checks of a new customer's first save, then the save; False when refused.
    bool FirstSave(int tab);
    void nameChanged(TextBox* changed);
    void firstNameChanged(const QString& text);
    // Remembers the names shown, so that a description and initials built from them keep
    // following them while the user has not typed his own.
    void rememberBuiltFromNames();
    void showIdOrigin(bool shown);
    // The field rules that act as the user types and leaves boxes: key filters, clean-ups on
    // leaving, the banking boxes, the payment reference and the address lines.
    void WireFieldRules();
    // The maintenance-branch and open-shift checks both contract buttons run first.
    bool ContractChecksPass();
    void PrintOutstanding(OutstandingPrintout kind);

    std::unique_ptr<capture::Camera> m_camera;
    std::vector<QString> m_sortMarks;   // "Down", "Up" or empty per contract-list column
    bool m_lockedByRights = false;   // LockFieldsByRights disabled the account fields for good
    QStackedWidget* m_tabFrames = nullptr;
    QString m_descriptionFromNames;   // the description the names last built
    QString m_initialsFromName;       // the initials the first name last gave
};

} // namespace qb
