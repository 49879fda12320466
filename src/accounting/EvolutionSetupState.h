#pragma once
// The Evolution set-up window without its widgets: what it opened with (the registry choice, its
// own parameter objects forced to Evolution, the stored connection and mappings), the box texts
// and ticks it shows, the rules that enable its controls, and the warehouse rows' states. The
// window shows these values and reads them back; the checks and writes of Accept are in
// EvolutionSetupAccept.h.

#include "core/clsDepositParameter.h"
#include "core/clsPastelParameter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsEvoTransactionTypes;
class clsPastelEvoSettings;
class collPastelPaymentTypes;

// The Receipts tab's rows and the Cashup tab's boxes.
inline constexpr std::size_t kEvolutionReceiptRows = 10;
inline constexpr std::size_t kEvolutionCashupCodes = 11;
// The own transaction type of each Cashup box, in the order the tab shows them: cash sales,
// customer payments, deposits applied, customer payouts, unallocated funds, negative receipts,
// charge refunds, internal maintenance, deposits forfeit, supplier payments, supplier payouts.
extern const std::array<std::int32_t, kEvolutionCashupCodes> kEvolutionCashupTypes;
// The payment method of the "Cash Deposit Fee:" row, whose mapping carries its charge code.
inline constexpr std::int32_t kCashDepositFeeMethod = 14;
// The template code stored for an empty box.
inline const QString kDefaultPOSTranType = QStringLiteral("KPOS");

// What the window's boxes and ticks hold.
struct EvolutionSetupValues {
    // General
    bool interfaceEnabled = false;          // chkInterfaceEnabled
    QString server, user, password, company; // txtSQLServer, txtSQLUser, txtSQLPass, txtEvoCompany
    bool useDefaultCommon = true;           // chkUseDefaultEvoCommon
    QString commonServer, commonUser, commonPassword, commonDBName;
    bool commonBoxesEnabled = false;

    // Customers
    bool updateInvoiceOnDeparture = false;
    QStringList orderNumChoices;            // cboSOOrderNum
    int soOrderNumIndex = -1;
    QStringList salesOrderDates;            // cboSODate
    int soDateIndex = -1;

    // Suppliers
    QString landlordFeesCode;               // not stored
    bool suppStandard = false;              // radSuppStandard; radSuppCB otherwise
    QString suppPayBank;
    bool allowAdvPayments = false;          // not stored
    QStringList purchaseOrderDates;         // cboPODate
    int poDateIndex = -1;

    // Maintenance
    QString inventoryAdjustAcc, exportPath, commControlAcc, commIEAcc;
    QStringList commissionDates;            // cboCommInvDate
    int commInvDateIndex = -1;
    int taxOnCommission = -1;               // radTaxOnCommission 0 to 2; -1 none chosen

    // Deposits
    bool useCBDep = false;
    QString depControlAcc, depRefundDue, depForfeitPerc = QStringLiteral("0"), depIntAcc, forfeitItem;

    // POS
    QString posCashCust, posCashOnHandAcc, posDiscAcc;
    bool posUseCB = false;                  // also enables the negative-receipt bank row
    QString posNegRecBank, posRecControl, posPayControl;
    int costCodeOption = -1;                // radPOSCCDisable 0, radPOSCCDoc 1, radPOSCCLine 2; -1 none
    bool enableRep = false;                 // chkPOSEnableRep
    bool multiStore = false;                // chkMultiStore
    bool useDefaultMultiStore = true;       // chkUseDefaultMultiStore
    bool useDefaultMultiStoreShown = false;
    bool storeRowShown = false;             // txtMultiStoreCode and its buttons and description
    bool defaultRowShown = false;           // txtMultiStoreDefault, its look-up and description
    QString multiStoreCode, multiStoreDesc, multiStoreDefault, multiStoreDefaultDesc;
    bool bom = false;

    // Receipts: row i shows mapping i + 1; "Bank" is chosen where recControl is false.
    std::array<bool, kEvolutionReceiptRows> recControl{};
    std::array<QString, kEvolutionReceiptRows> recAcc;
    QString recCharge;

    // Charges
    QStringList chargesDates;               // cboChargesUpdateMethod
    int chargesUpdateIndex = -1;
    QString chargeRefundAcc;

    // Cashup
    QString cashupTemplate;
    std::array<QString, kEvolutionCashupCodes> cashupCodes;
};

// Which controls the interface rule enables.
struct EvolutionEnabling {
    bool otherTabs = false;       // tabs 1 to 8
    bool connection = false;      // the four connection boxes, "Show Password", the default-common box
};
// Tabs 1 to 8 only when the window opened on Evolution and the interface box is ticked; the
// General tab's connection controls follow the box alone.
EvolutionEnabling InterfaceEnabling(bool openedOnEvolution, bool interfaceTicked);

// The window's state while it is loaded, and the objects it reads and writes: its own parameter
// objects, forced to Evolution so that the Evolution rows are reached whatever the workstation
// is linked to.
class EvolutionSetupState {
public:
    EvolutionSetupState();
    ~EvolutionSetupState();
    EvolutionSetupState(const EvolutionSetupState&) = delete;
    EvolutionSetupState& operator=(const EvolutionSetupState&) = delete;

    // The opening: the registry choice, the parameter objects, the connection and, on Evolution,
    // every tab and the two mapping lists. A failure is raised; values then holds what was read.
    void Open();
    // The closing: the connection dropped and the error flag cleared.
    void Close();

    // "Third Party Interface" was exactly "PastelEVO" at opening.
    bool openedOnEvolution = false;
    // A check of Accept refused.
    bool error = false;
    // The window itself is setting the default-common box: its click does nothing.
    bool busy = false;

    clsPastelParameter posting;
    clsDepositParameter deposit;
    std::unique_ptr<clsPastelEvoSettings> connection;
    std::unique_ptr<collPastelPaymentTypes> paymentTypes;
    std::unique_ptr<clsEvoTransactionTypes> transactionTypes;

    EvolutionSetupValues values;

    // The interface box's rule: the enabling, then the common-database block set again from the
    // stored connection (not from the boxes), with the busy flag set meanwhile.
    EvolutionEnabling SetInterfaceEnabled(bool enabled);
    // A user's click of the default-common box: ticked empties and disables the common boxes,
    // cleared enables them with what they hold. Nothing while busy.
    void UseDefaultCommonClicked();
    // The common-database block from the stored connection: ticked, disabled and empty without a
    // stored row or with the default database; otherwise unticked, enabled with the interface box,
    // and with fill the stored common values in the boxes.
    void ApplyStoredCommonBlock(bool fill);

private:
    void loadConnection();
    void fillTabs();
};

// The warehouse rows at opening from the stored MultiStore, UseDefaultMultiStore, store code and
// default code; descriptions come from describe for non-empty boxes.
void OpeningWarehouseRows(EvolutionSetupValues& values, bool multiStore, bool useDefault, const QString& storeCode,
                          const QString& defaultCode, const std::function<QString(const QString&)>& describe);
// The user's clicks of "Enable Warehouse" and "Check to use below for Cost Prices" (with the new
// tick already in values).
void MultiStoreClicked(EvolutionSetupValues& values);
void UseDefaultMultiStoreClicked(EvolutionSetupValues& values);

// The registry value that opens the window on Evolution.
bool IsEvolutionChoice(const QString& thirdPartyInterface);

} // namespace qb
