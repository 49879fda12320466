/*
 * Checks the values entered on the Evolution setup tabs, stores them and switches the accounting
 * interface on or off. Accepting runs the checks first and stops at the first refusal, which
 * carries a message and the name of the box concerned; after that it writes inside one transaction
 * on the company connection, and only then changes the interface choice. How much is checked and
 * written depends on whether the setup was opened with Evolution already active: if not, just the
 * connection settings take part. The checks can also fill in warehouse codes, so the writing must
 * use the same values object that was checked.
 */
#include "accounting/EvolutionSetupAccept.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelEvoSettings.h"
#include "core/clsUser.h"
#include "core/collPastelPaymentTypes.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SignIn.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kPosFill = u" Please ensure that all fields on the POS tab are populated."_s;

// The box is the name of the input the refusal is about, handed back beside the message.
SetupRefusal refuse(const QString& message, const char* box) { return {message, QString::fromLatin1(box)}; }

// Text made of spaces counts as missing here, in line with writeConnection, which trims before
// storing. The four common database fields are required only when the default common database is
// not used. One message covers the whole tab, so the box is the same whichever field is missing.
std::optional<SetupRefusal> checkGeneral(const EvolutionSetupValues& v)
{
    const auto given = [](const QString& text) { return !text.trimmed().isEmpty(); };
    const bool connection = given(v.server) && given(v.user) && given(v.password) && given(v.company);
    const bool common = v.useDefaultCommon || (given(v.commonServer) && given(v.commonUser) &&
                                               given(v.commonPassword) && given(v.commonDBName));
    if (connection && common)
        return std::nullopt;
    return refuse(u"Evolution Interface could not be enabled. Please ensure that all fields on the General tab are "
                  u"populated. "_s,
                  "txtSQLServer");
}

// The percentage goes through the same parser that writeDeposits uses, so a text accepted here is
// stored as the number that was checked.
std::optional<SetupRefusal> checkDeposits(const EvolutionSetupValues& v)
{
    if (v.depControlAcc.isEmpty())
        return refuse(u"You have not selected a Deposit Control account. Please ensure that all fields on the "
                      u"Deposits tab are populated. "_s,
                      "txtDepControlAcc");
    if (v.depRefundDue.isEmpty())
        return refuse(u"You have not selected a Deposit Refund Due Account. Please ensure that all fields on the "
                      u"Deposits tab are populated."_s,
                      "txtDepRefundDue");
    if (!ForfeitPercentage(v.depForfeitPerc))
        return refuse(ForfeitPercentageMessage(), "txtDepForfeitPerc");
    return std::nullopt;
}

// Takes the values by non-const reference because it settles the two warehouse codes as well as
// checking them. A code filled in here stays in the values even when a later check refuses.
std::optional<SetupRefusal> checkPOS(EvolutionSetupValues& v, const EvolutionWarehouseLookups& lookups)
{
    // A lookup supplied by the caller takes precedence; an empty one falls back to the database
    // function of this namespace.
    const auto inPackage = [&](const QString& code) {
        return lookups.packageHasWarehouse ? lookups.packageHasWarehouse(code) : PackageHasWarehouse(code);
    };
    const auto companyDefault = [&] {
        return lookups.companyDefaultWarehouse ? lookups.companyDefaultWarehouse() : CompanyDefaultWarehouse();
    };
    const SetupRefusal invalidWarehouse =
        refuse(u"You have not selected a valid Warehouse."_s + kPosFill, "txtMultiStoreDefault");

    if (v.posCashCust.isEmpty())
        return refuse(u"You have not selected a customer account to use for cash sales."_s + kPosFill,
                      "txtPOSCashCust");
    // Three cases for the default warehouse: a code that was entered must exist in the package; no
    // code with multi-store on is refused; no code with multi-store off takes the company's
    // default warehouse.
    if (!v.multiStoreDefault.isEmpty()) {
        if (!inPackage(v.multiStoreDefault))
            return invalidWarehouse;
    } else if (v.multiStore) {
        return refuse(u"You have not selected a Warehouse."_s + kPosFill, "txtMultiStoreDefault");
    } else {
        v.multiStoreDefault = companyDefault();
    }
    if (v.useDefaultMultiStore) {
        // Same message as for the default warehouse, but pointing at the other box, hence the new
        // refusal built from the shared text.
        if (!inPackage(v.multiStoreCode))
            return SetupRefusal{invalidWarehouse.message, u"txtMultiStoreCode"_s};
    } else {
        // Replaces whatever code was entered, since the entry counts only while
        // useDefaultMultiStore is on.
        v.multiStoreCode = companyDefault();
    }
    if (v.posCashOnHandAcc.isEmpty())
        return refuse(u"You have not selected a cash on hand/daily takings account to use for cash sales."_s + kPosFill,
                      "txtPOSCashOnHandAcc");
    if (v.posRecControl.isEmpty())
        return refuse(u"You have not selected an Accounts Receivable Control Account to use with Point of Sale "
                      u"transactions."_s + kPosFill,
                      "txtPosRecControl");
    if (v.posPayControl.isEmpty())
        return refuse(u"You have not selected an Accounts Payable Control Account to use with Point of Sale "
                      u"transactions."_s + kPosFill,
                      "txtPOSPayControl");
    // The bank account matters only with cashbook processing on; without it an empty one is
    // accepted.
    if (v.posUseCB && v.posNegRecBank.isEmpty())
        return refuse(u"You have not selected a Bank Account to use with Negative Receipt Cashbook Processing."_s +
                          kPosFill,
                      "txtPOSNegRecBank");
    return std::nullopt;
}

// The box name ends in the row's index counted from 0, so an empty third row gives txtRecAcc_2.
std::optional<SetupRefusal> checkReceipts(const EvolutionSetupValues& v)
{
    for (std::size_t row = 0; row < v.recAcc.size(); ++row)
        if (v.recAcc[row].isEmpty())
            return SetupRefusal{u"You have not selected a control or bank account for every"_s + u"\r\n"_s +
                                    u"Payment Type. Please ensure that all fields on the Receipts tab are populated."_s,
                                u"txtRecAcc_"_s + QString::number(row)};
    return std::nullopt;
}

std::optional<SetupRefusal> checkCharges(const EvolutionSetupValues& v)
{
    if (v.chargeRefundAcc.isEmpty())
        return refuse(u"You have not selected a control account for Refundable Charges. "_s + u"\r\n"_s +
                          u"Please ensure that all fields on the Charges tab are populated."_s,
                      "txtChargeRefundAcc");
    return std::nullopt;
}

// With the default common database in use, the four common fields are stored empty, so details
// entered earlier do not linger beside the flag.
void writeConnection(const EvolutionSetupValues& v, clsPastelEvoSettings& c)
{
    c.Server = v.server.trimmed();
    c.UserId = v.user.trimmed();
    c.Password = v.password.trimmed();
    c.EvolutionDB = v.company.trimmed();
    c.UseDefaultEvoCommon = v.useDefaultCommon;
    c.CommonServer = v.useDefaultCommon ? QString() : v.commonServer.trimmed();
    c.CommonUserId = v.useDefaultCommon ? QString() : v.commonUser.trimmed();
    c.CommonPassword = v.useDefaultCommon ? QString() : v.commonPassword.trimmed();
    c.CommonDBName = v.useDefaultCommon ? QString() : v.commonDBName.trimmed();
    c.Save();
}

// The refresh has to come before the setters, and the save after them. The supplier document type
// and the separate business company flag are set to false whatever the tabs hold.
void writeCompanyParameters(const EvolutionSetupValues& v)
{
    clsParameters& p = *Parameters();
    p.Refresh();
    p.setCustInvDate(v.soDateIndex);
    p.setSuppDocType(false);
    p.setSuppInvDate(v.poDateIndex);
    p.setCommissionInvoiceDate(v.commInvDateIndex);
    p.setChargesUpdateMethod(v.chargesUpdateIndex);
    p.setUseSeparateBusinessCompany(false);
    p.Save();
}

// Only sets the values; the caller saves them afterwards with SaveOrRaise. The two warehouse codes
// go in untrimmed, exactly as checkPOS left them, while the account codes are trimmed.
void setPosting(const EvolutionSetupValues& v, clsPastelParameter& pp)
{
    pp.setCustInvOrderNumField(v.soOrderNumIndex);
    pp.setUpdateInvoiceOnDeparture(v.updateInvoiceOnDeparture);
    pp.setSuppPayUseStandard(v.suppStandard);
    pp.setSupplierPaymentsBalanceSheetAccount(v.suppPayBank.trimmed());
    // A value outside 0 to 2, such as -1, leaves the stored setting as it is.
    if (v.taxOnCommission >= 0 && v.taxOnCommission <= 2)
        pp.setTaxOnCommission(v.taxOnCommission);
    pp.setInventoryAdjustAcc(v.inventoryAdjustAcc.trimmed());
    pp.setExportPath(v.exportPath.trimmed());
    pp.setCommissionIncomeAcc(v.commIEAcc.trimmed());
    pp.setCommissionControlAcc(v.commControlAcc.trimmed());
    pp.setUseCBDepPayments(v.useCBDep);
    pp.setCashSalesAcc(v.posCashCust.trimmed());
    pp.setCashOnHandAcc(v.posCashOnHandAcc.trimmed());
    pp.setDiscountAcc(v.posDiscAcc.trimmed());
    pp.setUseCBAccPayments(v.posUseCB);
    pp.setPOSRecControlAcc(v.posRecControl.trimmed());
    pp.setPOSPayControlAcc(v.posPayControl.trimmed());
    pp.setPOSNegRecBank(v.posNegRecBank.trimmed());
    pp.setMultiStore(v.multiStore);
    pp.setBOM(v.bom);
    pp.setUseDefaultMultiStore(v.useDefaultMultiStore);
    pp.setMultiStoreCode(v.multiStoreCode);
    pp.setMultiStoreDefault(v.multiStoreDefault);
    pp.setRefundableChargesAcc(v.chargeRefundAcc.trimmed());
    // A template that is empty or only spaces is replaced by the default transaction type, so an
    // empty one is never set here.
    const QString tranType = v.cashupTemplate.trimmed();
    pp.setPOSTranType(tranType.isEmpty() ? kDefaultPOSTranType : tranType);
}

void writeDeposits(const EvolutionSetupValues& v, clsDepositParameter& d)
{
    d.setControlAcc(v.depControlAcc.trimmed());
    d.setDueAcc(v.depRefundDue.trimmed());
    // After a passed check the parse succeeds; the 0 applies only to text that did not go through
    // checkDeposits.
    d.setDepositDefaultPerc(ForfeitPercentage(v.depForfeitPerc).value_or(0));
    d.setInterestAcc(v.depIntAcc.trimmed());
    d.setForfeitItem(v.forfeitItem.trimmed());
    d.Save();
}

void writePointOfSale(const EvolutionSetupValues& v)
{
    clsPOSParameter& pos = *POSParameter();
    pos.RefreshProps();
    // An option outside 0 to 2 keeps the cost code status just refreshed.
    if (v.costCodeOption >= 0 && v.costCodeOption <= 2)
        pos.setCostCodeStatus(static_cast<std::int16_t>(v.costCodeOption));
    pos.setAgentCode(v.enableRep);
    pos.SaveProps();
}

// The collection counts from 1 and the tab's rows from 0, so item 1 takes its values from row 0.
// The charge code below goes by payment method instead, so it is set on a matching item even
// beyond the tab's rows.
void writePaymentTypes(const EvolutionSetupValues& v, collPastelPaymentTypes& types)
{
    for (std::int32_t j = 1; j <= types.Count(); ++j) {
        clsPastelPaymentType& t = types.Item(j);
        // A mapping beyond the tab's rows keeps its values.
        if (j <= static_cast<std::int32_t>(kEvolutionReceiptRows)) {
            const auto row = static_cast<std::size_t>(j - 1);
            t.setTypeOfThirdPartyEntry(v.recControl[row] ? 0 : 1);
            t.setThirdPartyAccountNumber(v.recAcc[row].trimmed());
        }
        if (t.PaymentMethod() == kCashDepositFeeMethod)
            t.setChargeCode(v.recCharge.trimmed());
    }
    types.Save();
}

// The types and the entered codes are paired by position, so the two arrays must keep the same
// order.
void writeTransactionTypes(const EvolutionSetupValues& v, clsEvoTransactionTypes& types)
{
    for (std::size_t i = 0; i < kEvolutionCashupCodes; ++i)
        types.Add(kEvolutionCashupTypes[i], v.cashupCodes[i].trimmed());
    types.Save();
}

} // namespace

// Accepts whole numbers with spaces around them: " 15 " gives 15, while "12.5", "101", "-1" and
// empty text give nothing. The upper limit of 100 also means the narrowing cast cannot lose
// anything.
std::optional<std::int16_t> ForfeitPercentage(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 100)
        return std::nullopt;
    return static_cast<std::int16_t>(n);
}

QString ForfeitPercentageMessage()
{
    return u"The Default Forfeiture Percentage must be a whole number from 0 to 100."_s;
}

// The column name comes from the package's field table; with no table or no name there is nothing
// to query, and the answer is false. Codes are compared here row by row and must match exactly,
// including case and spaces. The recordset is closed whether or not the code was found.
bool PackageHasWarehouse(const QString& code)
{
    const QString column = PastelFields() ? PastelFields()->MultiStoreCode() : QString();
    if (column.isEmpty())
        return false;
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + column + u" FROM MultiStore"_s);
    bool found = false;
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.GetFields(column).toString() == code) {
            found = true;
            break;
        }
    rs.CloseRS();
    return found;
}

// Returns the code of the first row read whose default flag is set, or empty text when no row has
// it. A null flag is read through NzTyped as a boolean.
QString CompanyDefaultWarehouse()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Warehouse"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString code;
    for (; !rs->eof(); rs->moveNext())
        if (NzTyped(rs->value(u"WHDefault"_s), u"BOOLEAN"_s).toBool()) {
            code = NzTyped(rs->value(u"WHCode"_s), u"STRING"_s).toString();
            break;
        }
    rs->close();
    return code;
}

// Goes tab by tab and reports only the first problem, so the user may meet a second refusal after
// correcting the first. When not opened on Evolution it stops after the General tab, matching
// WriteEvolutionSetup, which then writes the connection alone.
std::optional<SetupRefusal> CheckEvolutionSetup(EvolutionSetupValues& v, bool openedOnEvolution,
                                                const EvolutionWarehouseLookups& lookups)
{
    if (auto r = checkGeneral(v))
        return r;
    if (!openedOnEvolution)
        return std::nullopt;
    if (auto r = checkDeposits(v))
        return r;
    if (auto r = checkPOS(v, lookups))
        return r;
    if (auto r = checkReceipts(v))
        return r;
    return checkCharges(v);
}

// Expects values that have passed CheckEvolutionSetup. An exception from any of the saves leaves
// before the commit at the end, so a new write step belongs above that commit.
void WriteEvolutionSetup(const EvolutionSetupValues& v, EvolutionSetupState& s)
{
    db::TransactionGuard guard(CompanyConnection());
    // The settings object is created and loaded once and then kept in the state. Loading must come
    // before writeConnection, or it would replace the values just entered.
    if (!s.connection) {
        s.connection = std::make_unique<clsPastelEvoSettings>();
        s.connection->LoadSettings();
    }
    writeConnection(v, *s.connection);
    if (s.openedOnEvolution) {
        writeCompanyParameters(v);
        setPosting(v, s.posting);
        s.posting.SaveOrRaise();
        writeDeposits(v, s.deposit);
        writePointOfSale(v);
        // Payment and transaction types are optional in the state; when absent, their stored
        // settings are left alone.
        if (s.paymentTypes)
            writePaymentTypes(v, *s.paymentTypes);
        if (s.transactionTypes)
            writeTransactionTypes(v, *s.transactionTypes);
    }
    guard.commit();
}

// A refusal returns with the error flag set, before anything is written or switched. With the
// interface disabled, the entered values are neither checked nor stored.
std::optional<SetupRefusal> AcceptEvolutionSetup(EvolutionSetupValues& v, EvolutionSetupState& s,
                                                 const EvolutionWarehouseLookups& lookups)
{
    s.error = false;
    if (v.interfaceEnabled) {
        if (auto refusal = CheckEvolutionSetup(v, s.openedOnEvolution, lookups)) {
            s.error = true;
            return refusal;
        }
        WriteEvolutionSetup(v, s);
        // Dropped once written, so another accept on the same state skips the payment types unless
        // they have been put back.
        s.paymentTypes.reset();
    }

    // Disabling clears the type and both interface flags. Enabling sets them only when the setup
    // was not opened on Evolution; otherwise the choice already stands and is not saved again.
    // Since this follows the write, an exception there leaves the choice unchanged.
    if (!v.interfaceEnabled) {
        TPInterfaceType() = 0;
        EvolutionInterface() = false;
        XeroInterface() = false;
        SaveInterfaceChoice();
    } else if (!s.openedOnEvolution) {
        TPInterfaceType() = 1;
        EvolutionInterface() = true;
        XeroInterface() = false;
        SaveInterfaceChoice();
    }
    ui::prompts().msgBox(u"The program has to be restarted before the changes will take effect."_s,
                         ui::vbOKOnly | ui::vbInformation, u"Quellbay"_s);
    return std::nullopt;
}

// The old user is marked inactive and saved first, because the reference points at the shared slot
// that the next assignment replaces. A blank user goes in rather than null, so there is a user
// object in place when the company database is reloaded.
void SignOutAndReload()
{
    if (const auto& user = CurrentUser()) {
        user->setActive(false);
        user->Save();
    }
    CurrentUser() = std::make_shared<clsUser>();
    ReloadCompanyDatabase();
}

} // namespace qb
