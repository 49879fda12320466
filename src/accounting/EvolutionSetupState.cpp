/*
 * Builds what the set-up window shows from the registry choice, the stored connection and the
 * Evolution parameter rows, and keeps it consistent as the user clicks. Open works in a fixed
 * order: it empties values, reads the choice, loads posting and deposit, then the connection, and
 * fills the remaining tabs when the choice was Evolution. The results meet in one values struct,
 * which the free warehouse functions also change in place. The common-database block is derived
 * again from the connection when the interface box changes, with busy set meanwhile so that the
 * click handler stays out of it.
 */
#include "accounting/EvolutionSetupState.h"

#include "accounting/PastelSetupValues.h"
#include "core/clsCaptions.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelEvoSettings.h"
#include "core/clsUser.h"
#include "core/collPastelPaymentTypes.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"

using namespace Qt::StringLiterals;

namespace qb {

// Box i of the Cashup tab takes its code from entry i, so the order must match cashupCodes: index
// 3 asks for type 7.
const std::array<std::int32_t, kEvolutionCashupCodes> kEvolutionCashupTypes = {0, 1, 5, 7, 8, 10, 11, 22, 24, 25, 26};

namespace {

constexpr std::int32_t kEvolution = 1;

QString reservationWord() { return Captions() ? Captions()->ReservationCaption() : QString(); }
QString subhireWord() { return Captions() ? Captions()->SubhireCaption() : QString(); }

// A stored list position that the list has no entry for selects none.
int within(std::int32_t stored, const QStringList& entries)
{
    // With three entries a stored 2 gives 2, while 3 or -1 gives -1, so a stale position cannot
    // point past the list.
    return stored >= 0 && stored < entries.size() ? static_cast<int>(stored) : -1;
}

QString describeStore(const QString& code)
{
    // Without a current user the description stays empty.
    return CurrentUser() ? CurrentUser()->MultiStoreDescription(code) : QString();
}

} // namespace

// The comparison is exact and case-sensitive; another spelling or an empty value does not count.
bool IsEvolutionChoice(const QString& thirdPartyInterface) { return thirdPartyInterface == u"PastelEVO"_s; }

EvolutionEnabling InterfaceEnabling(bool openedOnEvolution, bool interfaceTicked)
{
    // Ticking the box in a window opened on another choice leaves the other tabs off, because Open
    // fills them just for Evolution.
    return {openedOnEvolution && interfaceTicked, interfaceTicked};
}

EvolutionSetupState::EvolutionSetupState() = default;
EvolutionSetupState::~EvolutionSetupState() = default;

void EvolutionSetupState::Open()
{
    // A second opening starts from the defaults, so a field that the loading skips does not show
    // the earlier session's value.
    values = EvolutionSetupValues{};
    connection.reset();
    const QString choice =
        GetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"Third Party Interface"_s).toString();
    openedOnEvolution = IsEvolutionChoice(choice);
    values.interfaceEnabled = openedOnEvolution;
    // The connection is still null here, so the common block takes its default state;
    // loadConnection sets it again from the stored row. values.interfaceEnabled has to be set
    // beforehand because the block reads it.
    SetInterfaceEnabled(openedOnEvolution);

    // Forcing comes before Load so that the Evolution rows are read; fillTabs later relies on both
    // objects being loaded.
    posting.setForceTPInterface(true);
    posting.setTPInterfaceToForce(kEvolution);
    posting.Load();
    deposit.setForceTPInterface(true);
    deposit.setTPInterfaceToForce(kEvolution);
    deposit.Load();

    loadConnection();
    if (openedOnEvolution)
        fillTabs();
}

void EvolutionSetupState::Close()
{
    // values and the parameter objects stay as they are until the next Open; the error flag is
    // cleared here, not there.
    connection.reset();
    error = false;
}

EvolutionEnabling EvolutionSetupState::SetInterfaceEnabled(bool enabled)
{
    const EvolutionEnabling e = InterfaceEnabling(openedOnEvolution, enabled);
    busy = true;
    // The block reads values.interfaceEnabled, not the argument, so the caller must have put the
    // new tick into values first.
    ApplyStoredCommonBlock(false);
    busy = false;
    return e;
}

void EvolutionSetupState::ApplyStoredCommonBlock(bool fill)
{
    // The null test has to come first, since the other two read the object.
    if (!connection || !connection->Exists() || connection->UseDefaultEvoCommon) {
        values.useDefaultCommon = true;
        values.commonBoxesEnabled = false;
        values.commonServer.clear();
        values.commonUser.clear();
        values.commonPassword.clear();
        values.commonDBName.clear();
        return;
    }
    values.useDefaultCommon = false;
    values.commonBoxesEnabled = values.interfaceEnabled;
    // Without fill the texts in the boxes stay as typed; just the tick and the enabling are set
    // again.
    if (fill) {
        values.commonServer = connection->CommonServer;
        values.commonUser = connection->CommonUserId;
        values.commonPassword = connection->CommonPassword;
        values.commonDBName = connection->CommonDBName;
    }
}

void EvolutionSetupState::UseDefaultCommonClicked()
{
    if (busy)
        return;
    // The tick in values is already the new one. Ticking empties the boxes, so unticking
    // afterwards gives empty boxes, not the stored texts.
    values.commonBoxesEnabled = !values.useDefaultCommon;
    if (values.useDefaultCommon) {
        values.commonServer.clear();
        values.commonUser.clear();
        values.commonPassword.clear();
        values.commonDBName.clear();
    }
}

void EvolutionSetupState::loadConnection()
{
    connection = std::make_unique<clsPastelEvoSettings>();
    connection->LoadSettings();
    values.server = connection->Server;
    values.user = connection->UserId;
    values.password = connection->Password;
    values.company = connection->EvolutionDB;
    busy = true;
    ApplyStoredCommonBlock(true);
    busy = false;
}

void EvolutionSetupState::fillTabs()
{
    EvolutionSetupValues& v = values;
    clsParameters* company = Parameters().get();
    const auto companyValue = [&](std::int32_t (clsParameters::*get)() const) {
        // -1 stands for absent company parameters; within turns it into no selection.
        return company ? (company->*get)() : -1;
    };

    // Customers
    v.salesOrderDates = DateMethods(reservationWord());
    // The list is filled before its index, because within checks the stored position against the
    // list's size. The other combo boxes below keep the same order.
    v.soDateIndex = within(companyValue(&clsParameters::CustInvDate), v.salesOrderDates);
    v.orderNumChoices = OrderNumberChoices(reservationWord());
    v.soOrderNumIndex = within(posting.CustInvOrderNumField(), v.orderNumChoices);
    v.updateInvoiceOnDeparture = posting.UpdateInvoiceOnDeparture();

    // Suppliers
    v.purchaseOrderDates = DateMethods(subhireWord());
    v.poDateIndex = within(companyValue(&clsParameters::SuppInvDate), v.purchaseOrderDates);
    v.allowAdvPayments = false;
    v.suppStandard = posting.SuppPayUseStandard();
    v.suppPayBank = posting.SupplierPaymentsBalanceSheetAccount();

    // Maintenance
    v.commissionDates = DateMethods(reservationWord());
    v.commInvDateIndex = within(companyValue(&clsParameters::CommissionInvoiceDate), v.commissionDates);
    v.inventoryAdjustAcc = posting.InventoryAdjustAcc();
    v.exportPath = posting.ExportPath();
    const std::int32_t tax = posting.TaxOnCommission();
    v.taxOnCommission = tax >= 0 && tax <= 2 ? tax : -1;
    v.commControlAcc = posting.CommissionControlAcc();
    v.commIEAcc = posting.CommissionIncomeAcc();

    // Deposits
    v.useCBDep = posting.UseCBDepPayments();
    v.depControlAcc = deposit.ControlAcc();
    v.depRefundDue = deposit.DueAcc();
    v.depForfeitPerc = QString::number(deposit.DepositDefaultPerc());
    v.depIntAcc = deposit.InterestAcc();
    v.forfeitItem = deposit.ForfeitItem();

    // POS
    v.posCashCust = posting.CashSalesAcc();
    v.posCashOnHandAcc = posting.CashOnHandAcc();
    v.posDiscAcc = posting.DiscountAcc();
    v.posUseCB = posting.UseCBAccPayments();
    // Without a point-of-sale parameter the option stays at -1 and the tick off, as the fresh
    // values have them.
    if (const clsPOSParameter* pos = POSParameter().get()) {
        const std::int32_t status = pos->CostCodeStatus();
        v.costCodeOption = status >= 0 && status <= 2 ? status : -1;
        v.enableRep = pos->AgentCode();
    }
    v.posRecControl = posting.POSRecControlAcc();
    v.posPayControl = posting.POSPayControlAcc();
    v.posNegRecBank = posting.POSNegRecBank();
    OpeningWarehouseRows(v, posting.MultiStore(), posting.UseDefaultMultiStore(), posting.MultiStoreCode(),
                         posting.MultiStoreDefault(), describeStore);
    v.bom = false;

    // Receipts: rows without a mapping keep "Bank" and an empty box.
    paymentTypes = std::make_unique<collPastelPaymentTypes>();
    paymentTypes->setForceTPInterface(true);
    paymentTypes->setTPInterfaceToForce(kEvolution);
    paymentTypes->Load();
    // Item counts from 1 and the row arrays from 0: mapping 1 fills row 0 and mapping 10 fills row
    // 9. A mapping past the tenth has no row but is still looked at for the charge code; if
    // several have that payment method, the last one wins.
    for (std::int32_t i = 1; i <= paymentTypes->Count(); ++i) {
        const clsPastelPaymentType& t = paymentTypes->Item(i);
        if (i <= static_cast<std::int32_t>(kEvolutionReceiptRows)) {
            v.recControl[static_cast<std::size_t>(i - 1)] = t.TypeOfThirdPartyEntry() == 0;
            v.recAcc[static_cast<std::size_t>(i - 1)] = t.ThirdPartyAccountNumber();
        }
        if (t.PaymentMethod() == kCashDepositFeeMethod)
            v.recCharge = t.ChargeCode();
    }

    // Charges
    v.chargesDates = DateMethods(reservationWord());
    v.chargeRefundAcc = posting.RefundableChargesAcc();
    v.chargesUpdateIndex = within(companyValue(&clsParameters::ChargesUpdateMethod), v.chargesDates);

    // Cashup
    transactionTypes = std::make_unique<clsEvoTransactionTypes>();
    v.cashupTemplate = posting.POSTranType().isEmpty() ? kDefaultPOSTranType : posting.POSTranType();
    for (std::size_t i = 0; i < kEvolutionCashupCodes; ++i)
        v.cashupCodes[i] = transactionTypes->CodeForTransaction(kEvolutionCashupTypes[i]);
}

// The two ticks give four cases. With both on the store code is kept; with just one on the store
// row is emptied; with both off the stored code stays in values although its row is hidden. The
// default code is kept in all four. The store row's visibility follows the cost-price tick alone.
void OpeningWarehouseRows(EvolutionSetupValues& v, bool multiStore, bool useDefault, const QString& storeCode,
                          const QString& defaultCode, const std::function<QString(const QString&)>& describe)
{
    v.multiStore = multiStore;
    v.useDefaultMultiStoreShown = multiStore;
    v.defaultRowShown = multiStore;
    v.multiStoreDefault = defaultCode;
    v.multiStoreCode = storeCode;
    v.multiStoreDesc = storeCode.isEmpty() ? QString() : describe(storeCode);
    v.multiStoreDefaultDesc = defaultCode.isEmpty() ? QString() : describe(defaultCode);
    // With warehouses on, a change of the cost-price tick empties the store-code row; the
    // designed tick is on, so turning it off empties it.
    if (multiStore && !useDefault) {
        v.multiStoreCode.clear();
        v.multiStoreDesc.clear();
    }
    if (!multiStore && useDefault) {
        // Warehouses off cleared the tick and emptied the row; ticking it again empties it too.
        v.multiStoreCode.clear();
        v.multiStoreDesc.clear();
    }
    v.useDefaultMultiStore = useDefault;
    v.storeRowShown = useDefault;
}

// Turning warehouses on keeps both codes and empties just the default's description; turning them
// off empties both codes and both descriptions. The cost-price tick is left alone either way, so
// it decides whether the store row returns when warehouses are switched on again.
void MultiStoreClicked(EvolutionSetupValues& v)
{
    if (v.multiStore) {
        v.useDefaultMultiStoreShown = true;
        v.storeRowShown = v.useDefaultMultiStore;
        v.defaultRowShown = true;
        v.multiStoreDefaultDesc.clear();
        return;
    }
    v.useDefaultMultiStoreShown = false;
    v.storeRowShown = false;
    v.multiStoreCode.clear();
    v.multiStoreDesc.clear();
    v.defaultRowShown = false;
    v.multiStoreDefault.clear();
    v.multiStoreDefaultDesc.clear();
}

// A click in either direction empties the store row, so a code entered earlier does not survive
// unticking and ticking again. The default row is not touched.
void UseDefaultMultiStoreClicked(EvolutionSetupValues& v)
{
    v.storeRowShown = v.useDefaultMultiStore;
    v.multiStoreCode.clear();
    v.multiStoreDesc.clear();
}

} // namespace qb
