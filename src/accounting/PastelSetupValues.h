#pragma once
// The values of the Pastel Partner set-up windows as box texts and ticks: loaded from the stored
// parameters (company parameters, posting parameters, the DepositParameter row, point-of-sale
// parameters, registry) with the package's descriptions, and turned back into stored values.
// The window only shows and reads these; it holds no conversion of its own.

#include "accounting/PastelSetupLayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

class clsPastelParameter;

// A code box and the description label beside it.
struct CodeBox {
    QString text;
    QString label;

    bool operator==(const CodeBox&) const = default;
};

struct PastelSetupValues {
    // General
    bool interfaceYes = false;              // radInterfacePastelYes (No otherwise)
    std::array<QString, 2> pastelPath;      // txtPastelPath(0), (1)
    bool useBusinessCompany = false;        // chkUseBusinessCompany
    QStringList taxCodes;                   // cboTaxCode's items
    int taxCodeIndex = -1;                  // -1: no selection
    CodeBox ownedPropRentalDebit;           // txtOwnedPropRentalDebit
    CodeBox ownedPropBussCredit;            // txtOwnedPropBussCredit
    CodeBox ownedPropET;                    // txtOwnedPropET

    // The four date-method lists' items: customer, supplier, commission, charges.
    QStringList customerDateMethods, supplierDateMethods, commissionDateMethods, chargesDateMethods;

    // Customer
    int custInvDateIndex = -1;              // cboCustomerInvoiceDate
    QStringList orderNumChoices;            // cboCustInvOrderNum's items
    int custInvOrderNumIndex = -1;
    bool updateInvoiceOnDeparture = false;  // chkUpdateCustomerInvoiceOnDeparture
    bool useItemUDFAsInvoiceAddress = false; // chkUseItemUDFAsInvoiceAddress
    CodeBox incomeReceivedInAdvance;        // txtIncomeReceivedInAdvanceAccCode
    CodeBox interestReceived;               // txtInterestReceivedAccCode
    CodeBox etMunicipalCosts;               // txtETMunicipalCosts
    CodeBox etCustomerInterest;             // txtETCustomerInterest
    CodeBox etSplitIncome;                  // txtETSplitIncome
    bool usePastelTaxRefNo = false;         // chkUsePastelTaxRefNo
    bool removeRemarks = false;             // chkRemarks
    CodeBox etSupplierPayments;             // txtETSupplierPayments

    // Supplier
    bool docTypePurchaseOrder = false;      // radDocType(0)
    bool docTypeSupplierInvoice = false;    // radDocType(1)
    int suppInvDateIndex = -1;              // cboSupplierInvoiceDate
    CodeBox landlordFees;                   // txtLandLordFeesCode

    // Maintenance (the Kestra window's Commission tab)
    CodeBox inventoryAdjustAcc;             // txtInventoryAdjustAcc
    QString exportPath;                     // txtExportPath
    CodeBox commissionIncomeAcc;            // txtCommissionIncomeAcc
    CodeBox commissionControlAcc;           // txtCommissionControlAcc (Kestra window)
    CodeBox etCommissionTransfer;           // txtETCommissionTransfer
    int commissionInvDateIndex = -1;        // cboCommissionInvoiceDate
    std::array<bool, 3> taxOnCommission{};  // radTaxOnCommission(0..2)

    // Deposits
    CodeBox depControl, depForfeit, depDue, depInterest;
    CodeBox etDepReceived, etDepRefund, etDepApplied, etDepInterest;
    CodeBox forfeitItem;
    QString depForfeitPerc;

    // POS
    CodeBox cashSales;                      // txtCashSalesNum
    CodeBox cashPurchase;                   // txtCashPurchaseNun (Pastel window)
    CodeBox cashOnHand, discountAcc, shortOverAcc;
    CodeBox etAccountPayments, etAccountRealloPayments, etAccountShortOver, etAccountNegReceipts;
    CodeBox etCBAccountPayments;            // txtETCBAccountPaymentsNum (Kestra window)
    bool useCBAccPayments = false;
    CodeBox ccPOS, ccRest, ccBar;
    bool multiStore = false;                // chkMultiStore
    bool useDefaultMultiStore = false;      // chkUseDefaultMultiStore
    bool useDefaultMultiStoreShown = false; // chkUseDefaultMultiStore visible
    bool storeCodeShown = false;            // txtMultiStoreCode, btnMultiStore, lblMultiStoreDesc, btnClearMultiStoreCode
    CodeBox multiStoreCode;                 // txtMultiStoreCode, lblMultiStoreDesc
    bool bom = false;                       // chkBOM
    int costCodeOption = -1;                // optDisableCost 0, optPerDoc 1, optPerLine 2; -1 none
    bool salesRepCode = false;              // chkCostCode

    // Charges
    CodeBox refundableChargesAcc;           // txtRefundableCharges(0)
    CodeBox etRefundableCharges;            // txtETRefundableCharges(0)
    int chargesUpdateIndex = -1;            // cboChargesUpdateMethod
};

// A general-ledger account in the pattern "0000/000": a numeric code padded to seven digits with
// the slash before the last three; a code that is not a number unchanged.
QString AccountForm(const QString& code);
// "0000/000" back to the stored seven characters: characters 1 to 4 and 6 to 8.
QString AccountWithoutSlash(const QString& text);
// An entry type as its digits without leading zeros; 0 is the empty text.
QString EntryTypeForm(std::int32_t entryType);
// A box's entry type: a whole number 0 to 32767 (rounded), else none. A number outside that range
// counts as not numeric, so no overflow reaches the user.
std::optional<std::int16_t> EntryTypeNumber(const QString& text);
// As above, 0 when the text is not an entry type.
std::int16_t EntryTypeOrZero(const QString& text);
// The folder box's text: the placeholder "NONE" for an empty one.
QString FolderBoxText(const QString& text);

// A date-method list: "Update Date", word + " Start Date", word + " End Date".
QStringList DateMethods(const QString& word);
// The four date-method lists: the reservation word for customer, commission and charges, the
// sub-hire word for supplier.
void FillCustomerDateMethods(PastelSetupValues& values);
void FillSupplierDateMethods(PastelSetupValues& values);
void FillCommissionDateMethods(PastelSetupValues& values);
void FillChargesDateMethods(PastelSetupValues& values);
// The General, Customer, Maintenance and Charges tabs' entry types from the window's posting
// parameters, each with its description ("&" doubled, as the labels show it).
void LoadEntryTypeDescriptions(PastelSetupValues& values, const clsPastelParameter& posting);
// The reservation word + " Number", + " Order Number".
QStringList OrderNumberChoices(const QString& reservationWord);
// The items of the tax-code list from the program's tax table, and the index to select for the
// stored code (-1 for none).
QStringList TaxCodeItems();
int TaxCodeSelection(const QStringList& items, const QString& pasTaxCode);

// The state of the window after opening: Yes/No from the registry choice, the folder boxes from
// the registry ("0" for a missing value, "NONE" for an empty one), the four date-method lists'
// words, and with fullLoad every value of the General, Customer, Supplier, Maintenance and Charges
// tabs and the cost-code options. Posting values come from the window's own parameters; the
// customer tab's two boxes read the program's shared ones as well.
PastelSetupValues LoadPastelSetup(SetupWindowKind window, const clsPastelParameter& posting, bool openedWithPastel,
                                  bool fullLoad);
// Whether the opening loads every value: the registry chose Pastel and the running program
// links a package.
bool SetupFullLoad(bool openedWithPastel);

// The Deposits tab on its first display. Without a DepositParameter row one is added, the check
// and the insert in one write transaction so that two workstations cannot both add one, and the
// tab shows no values.
void LoadDepositTab(PastelSetupValues& values, SetupWindowKind window);
// Adds the DepositParameter row when the table has none; true when it did.
bool EnsureDepositParameterRow();
// The POS tab on its first display, from the window's posting parameters.
void LoadPOSTab(PastelSetupValues& values, SetupWindowKind window, const clsPastelParameter& posting);

// The descriptions shown while the user types.
QString AccountDescription(const QString& code, bool escapeAmpersand);
QString OwnedPropertyEntryTypeDescription(const QString& text);
QString LandlordChargeDescription(const QString& code);

// The store options' boxes: a cleared "Enable Multi Store" puts back "001" with its description;
// a ticked "use Store below" empties the code and shows it.
void MultiStoreClicked(PastelSetupValues& values);
void UseDefaultMultiStoreClicked(PastelSetupValues& values);

} // namespace qb
