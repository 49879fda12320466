/*
 * Checks and stores what the user entered in the accounting set-up windows. CheckPastelSetup
 * stands alone and has to be called before AcceptPastelSetup, which does not call it. Accept
 * completes the values, hands them to one helper for each parameter set inside a transaction, and
 * then changes the registry, the running program's interface settings and the signed-in user. The
 * SetupAcceptState flags decide which groups of boxes are stored, so that boxes of a tab that was
 * disabled or not loaded do not replace stored values.
 */
#include "accounting/PastelSetupAccept.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsDepositParameter.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Used under HKEY_CURRENT_USER, so the interface choice and the folders belong to the Windows
// user, while the parameters are kept in the company database.
const QString kQuellbayKey = u"Software\\Quellbay"_s;

// Turns an option group into the number that is stored: {false, true, false} gives 1. With no
// option chosen the result is -1, which the caller must test for, so that the stored choice is
// kept.
int selectedIndex(const std::array<bool, 3>& options)
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i])
            return static_cast<int>(i);
    return -1;
}

// Only eight characters ("0000/000") make an account; anything else is stored empty.
QString eightOrEmpty(const QString& text) { return text.size() == 8 ? text : QString(); }

void writeCompanyParameters(const PastelSetupValues& v, const SetupAcceptState& s)
{
    clsParameters& p = *Parameters();
    // Read again before setting, because Save works on the whole object: the parameters this
    // window does not set should go back with their current values.
    p.Refresh();
    if (s.customerTabEnabled) {
        p.setOwnedPropertyRentalDebit(v.ownedPropRentalDebit.text);
        p.setOwnedPropertyBussCredit(v.ownedPropBussCredit.text);
        p.setUseSeparateBusinessCompany(v.useBusinessCompany);
        if (v.taxCodeIndex >= 0 && v.taxCodeIndex < v.taxCodes.size()) {
            // The first two characters of the item, "5 - ..." giving "5".
            const QString code = v.taxCodes[v.taxCodeIndex].left(2).trimmed();
            // An item that does not begin with an entry type number leaves the stored tax code as
            // it is.
            if (EntryTypeNumber(code))
                p.setPasTaxCode(code);
        }
        if (v.custInvDateIndex >= 0)
            p.setCustInvDate(v.custInvDateIndex);
        // Two option buttons feed one stored flag. With neither chosen the flag keeps its value,
        // which a plain assignment from one of them would not allow.
        if (v.docTypePurchaseOrder)
            p.setSuppDocType(true);
        else if (v.docTypeSupplierInvoice)
            p.setSuppDocType(false);
        if (v.suppInvDateIndex >= 0)
            p.setSuppInvDate(v.suppInvDateIndex);
        if (v.commissionInvDateIndex >= 0)
            p.setCommissionInvoiceDate(v.commissionInvDateIndex);
        if (s.window == SetupWindowKind::Pastel)
            p.setRemoveRemarks(v.removeRemarks);
    }
    // Outside the customer tab's test, so this choice is stored even while that tab is disabled.
    if ((BusinessType() == 2 || BusinessType() == 32) && v.chargesUpdateIndex >= 0)
        p.setChargesUpdateMethod(v.chargesUpdateIndex);
    p.Save();
}

// Only fills the object; WritePastelSetupValues saves it afterwards. The two windows share most
// boxes, and the pastel flag separates the fields that only one of them stores.
void setPostingFields(const PastelSetupValues& v, const SetupAcceptState& s, clsPastelParameter& pp)
{
    const bool pastel = s.window == SetupWindowKind::Pastel;
    if (s.customerTabEnabled) {
        if (pastel) {
            // Some accounts pass through AccountWithoutSlash and others are stored as typed. Keep
            // each account in its present form: eightOrEmpty, for example, counts the slash, so it
            // keeps "1000/000" but turns "1000000" into empty text.
            pp.setInventoryAdjustAcc(AccountWithoutSlash(v.inventoryAdjustAcc.text));
            pp.setExportPath(v.exportPath);
        } else {
            pp.setCommissionControlAcc(v.commissionControlAcc.text);
        }
        pp.setCommissionIncomeAcc(v.commissionIncomeAcc.text);
        if (const int t = selectedIndex(v.taxOnCommission); t >= 0)
            pp.setTaxOnCommission(t);
        pp.setETSupplierPayments(EntryTypeOrZero(v.etSupplierPayments.text));
        // Unlike the entry types stored through EntryTypeOrZero, a box without a number leaves the
        // stored commission transfer type unchanged instead of setting it to 0.
        if (const auto et = EntryTypeNumber(v.etCommissionTransfer.text))
            pp.setETCommissionTransfer(*et);
        pp.setIncomeReceivedInAdvanceAcc(eightOrEmpty(v.incomeReceivedInAdvance.text));
        pp.setCustomerInterestAcc(eightOrEmpty(v.interestReceived.text));
        pp.setETSplitIncome(EntryTypeOrZero(v.etSplitIncome.text));
        // Only stored while their frame is visible, so that boxes the user cannot see do not
        // overwrite the stored entry types.
        if (s.customerEntryTypesShown) {
            pp.setETMunicipalCharge(EntryTypeOrZero(v.etMunicipalCosts.text));
            pp.setETCustomerInterest(EntryTypeOrZero(v.etCustomerInterest.text));
        }
        if (v.custInvOrderNumIndex >= 0)
            pp.setCustInvOrderNumField(v.custInvOrderNumIndex);
        pp.setUseItemUDFAsInvoiceAddress(v.useItemUDFAsInvoiceAddress);
        pp.setUpdateInvoiceOnDeparture(v.updateInvoiceOnDeparture);
        pp.setUsePastelTaxRefNo(v.usePastelTaxRefNo);
    }
    if (s.posTabLoaded) {
        pp.setCashSalesAcc(v.cashSales.text);
        if (pastel)
            pp.setCashPurchaseAcc(v.cashPurchase.text);
        pp.setCashOnHandAcc(AccountWithoutSlash(v.cashOnHand.text));
        pp.setDiscountAcc(AccountWithoutSlash(v.discountAcc.text));
        pp.setShortOverAcc(AccountWithoutSlash(v.shortOverAcc.text));
        pp.setETAccPayments(EntryTypeOrZero(v.etAccountPayments.text));
        pp.setETNegativeReceipts(EntryTypeOrZero(v.etAccountNegReceipts.text));
        pp.setETShortOver(EntryTypeOrZero(v.etAccountShortOver.text));
        // The same stored field therefore holds an account from the Pastel window and an entry
        // type from the Kestra window; code that reads it has to know which of them applies. A box
        // without a number is stored as "0".
        if (!pastel) {
            // The Kestra window keeps the cash-book entry type here, as its digits ("07" as "7").
            pp.setCashPurchaseAcc(QString::number(EntryTypeOrZero(v.etCBAccountPayments.text)));
        }
        pp.setETAccReallocationPayments(EntryTypeOrZero(v.etAccountRealloPayments.text));
        pp.setPOSCostCode(v.ccPOS.text);
        pp.setRestCostCode(v.ccRest.text);
        pp.setBarCostCode(v.ccBar.text);
        pp.setMultiStore(v.multiStore);
        pp.setBOM(v.bom);
        pp.setUseCBAccPayments(v.useCBAccPayments);
        if (pastel) {
            pp.setUseDefaultMultiStore(v.useDefaultMultiStore);
            pp.setMultiStoreCode(v.multiStoreCode.text);
        }
    }
    if (BusinessType() == 2 || BusinessType() == 32) {
        pp.setRefundableChargesAcc(v.refundableChargesAcc.text.trimmed());
        pp.setETRefundableCharges(EntryTypeOrZero(v.etRefundableCharges.text));
    }
}

void writeDepositRow(const PastelSetupValues& v)
{
    // These two turn each box into a piece of SQL text, quoting accounts as strings and writing
    // entry types as numbers, with 0 for a box that holds no number.
    const auto account = [](const CodeBox& box) { return SqlString(AccountWithoutSlash(box.text)); };
    const auto entryType = [](const CodeBox& box) { return SqlNumber(std::int32_t(EntryTypeOrZero(box.text))); };
    const Variant percentage(v.depForfeitPerc);
    // A percentage that is not numeric is written as 0, so that the statement stays valid SQL.
    const QString perc = percentage.isNumeric() ? SqlNumber(percentage.toDouble()) : u"0"_s;
    // Every row: the table holds the one the Deposits tab made sure of.
    ExecuteCompanySql(u"UPDATE DepositParameter SET ControlAcc = "_s + account(v.depControl) +
                      u", ForfeitAcc = "_s + account(v.depForfeit) + u", DueAcc = "_s + account(v.depDue) +
                      u", InterestAcc = "_s + account(v.depInterest) + u", ETRaised = "_s + entryType(v.etDepReceived) +
                      u", ETRefund = "_s + entryType(v.etDepRefund) + u", ETInterest = "_s +
                      entryType(v.etDepInterest) + u", ETApplied = "_s + entryType(v.etDepApplied) +
                      u", ForfeitItem = "_s + SqlString(v.forfeitItem.text) + u", DepositDefaultPerc = "_s + perc);
}

void SaveCostCodeOptions(const PastelSetupValues& v)
{
    clsPOSParameter& pos = *POSParameter();
    pos.setAgentCode(v.salesRepCode);
    // Anything outside 0 to 2 means no usable choice and keeps the stored status. The sales
    // representative code above has no such test and is stored as it stands, even when empty.
    if (v.costCodeOption >= 0 && v.costCodeOption <= 2)
        pos.setCostCodeStatus(static_cast<std::int16_t>(v.costCodeOption));
    pos.SaveProps();
}

void setRegistry(const QString& name, const QString& value)
{
    // The registry call reports failure by a non-zero result, which is raised here under the same
    // number. That happens after the commit, so the parameters stay stored while the remaining
    // steps of Accept are skipped.
    const Variant result = SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, name, value);
    if (result.toInt32() != 0)
        throw Error(result.toInt32(), u"The registry value "_s + name + u" could not be written."_s, u"Accept"_s);
}

} // namespace

std::optional<SetupRefusal> CheckPastelSetup(const PastelSetupValues& v)
{
    // The registry gets "Pastel" only when Accept has finished its transaction, so switching the
    // interface on for the first time is not held up by empty accounts. The checks apply from the
    // next Accept on.
    if (!v.interfaceYes ||
        GetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, u"Third Party Interface"_s).toString() != u"Pastel"_s)
        return std::nullopt;
    if (v.cashSales.text.isEmpty())
        return SetupRefusal{u"POS Cash Sales Account required. "_s + u"\r\n\r\n"_s + u"Click on POS tab to refresh."_s,
                            u"txtCashSalesNum"_s};
    if (v.cashOnHand.text.isEmpty())
        return SetupRefusal{u"POS Daily Takings Control Account required."_s, u"txtCashOnHandNum"_s};
    if (v.discountAcc.text.isEmpty())
        return SetupRefusal{u"POS Discount Account required."_s, u"txtDiscountAcc"_s};
    return std::nullopt;
}

void ApplyDepositDefaults(PastelSetupValues& v, SetupWindowKind window)
{
    if (window != SetupWindowKind::Pastel)
        return;
    // Only empty boxes are filled, and in the values themselves, so this has to run before the
    // deposit row is written. With an empty due account and "8400/000" as daily takings control,
    // the due account becomes "8400/000".
    if (v.depDue.text.isEmpty())
        v.depDue.text = v.cashOnHand.text;
    if (v.etDepReceived.text.isEmpty())
        v.etDepReceived.text = v.etAccountPayments.text;
    if (v.etDepRefund.text.isEmpty())
        v.etDepRefund.text = v.etAccountPayments.text;
}

void WritePastelSetupValues(const PastelSetupValues& v, const SetupAcceptState& s, clsPastelParameter& posting)
{
    db::TransactionGuard guard(CompanyConnection());
    writeCompanyParameters(v, s);
    setPostingFields(v, s, posting);
    // A failed save has to leave as an exception: reaching the commit would keep the company
    // parameters saved above without the posting parameters that belong to them.
    posting.SaveOrRaise();
    if (s.depositsTabLoaded)
        writeDepositRow(v);
    SaveCostCodeOptions(v);
    guard.commit();
}

void AcceptPastelSetup(PastelSetupValues& v, const SetupAcceptState& s, clsPastelParameter& posting)
{
    ApplyDepositDefaults(v, s.window);
    WritePastelSetupValues(v, s, posting);

    if (DepositParameters())
        DepositParameters()->Refresh();
    // Compared with the choice at opening, so an Accept that only changes accounts or folders
    // shows no message.
    if (v.interfaceYes != s.openedWithPastel)
        ui::prompts().msgBox(u"The program has to be restarted before the changes will take effect."_s,
                             ui::vbOKOnly | ui::vbInformation, u"Setup Finished"_s);
    if (v.interfaceYes) {
        setRegistry(u"Third Party Interface"_s, u"Pastel"_s);
        setRegistry(u"PastelPath"_s, v.pastelPath[0]);
        setRegistry(u"PastelPathBusinessCompany"_s, v.pastelPath[1]);
    } else {
        // No is stored as a word of its own and not as a missing value; CheckPastelSetup looks for
        // exactly "Pastel", so any other text switches its checks off.
        setRegistry(u"Third Party Interface"_s, u"Kestra"_s);
        setRegistry(u"PastelPath"_s, QString());
        setRegistry(u"PastelPathBusinessCompany"_s, QString());
        v.pastelPath = {FolderBoxText(QString()), FolderBoxText(QString())};
        PastelPath().clear();
    }
    TPInterfaceType() = v.interfaceYes ? 1 : 0;
    // Accepting the Pastel window ends an Evolution or Xero link whether Yes or No was chosen; the
    // Kestra window leaves both settings alone.
    if (s.window == SetupWindowKind::Pastel) {
        EvolutionInterface() = false;
        XeroInterface() = false;
        SaveInterfaceChoice();
    }

    // The old user is saved as inactive before being replaced and before the database is reloaded.
    // The new clsUser is a blank object, so code that uses CurrentUser() meets a signed-out user
    // and not a null pointer.
    if (const auto& user = CurrentUser()) {
        user->setActive(false);
        user->Save();
    }
    CurrentUser() = std::make_shared<clsUser>();
    ReloadCompanyDatabase();
}

} // namespace qb
