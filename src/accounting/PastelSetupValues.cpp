/*
 * Builds the set-up window's box texts, labels, ticks and list positions from the registry, the
 * company parameters, the posting parameters and the DepositParameter row, and turns box text back
 * into stored codes. LoadPastelSetup starts a new value set, while LoadDepositTab and LoadPOSTab
 * write into a set they are given, so a box they pass over keeps what it held. The small show
 * helpers look up a description first and fill a box only when there is one. Which fields are
 * read, cleared or left at their defaults depends on the window kind, and the click functions at
 * the end adjust the store fields of a set already loaded.
 */
#include "accounting/PastelSetupValues.h"

#include "accounting/PackageLookups.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Variant.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kQuellbayKey = u"Software\\Quellbay"_s;

QString registryText(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, name).toString();
}

// Without a captions object the word is empty, and the lists built from it then read " Start Date"
// and " End Date" with a leading space.
QString reservationWord() { return Captions() ? Captions()->ReservationCaption() : QString(); }
QString subhireWord() { return Captions() ? Captions()->SubhireCaption() : QString(); }


// A stored account shown with its description only when the package knows it; the full-list form
// empties the box first, the filtered form leaves it as it was.
void showAccount(CodeBox& box, const QString& stored, bool emptyFirst)
{
    if (emptyFirst)
        box = {};
    if (stored.isEmpty())
        return;
    const QString description = GetAccountDesc(stored).toString();
    if (description.isEmpty())
        return;
    // The lookup above uses the code as stored; only the box gets the display form with the slash.
    box.text = AccountForm(stored);
    box.label = description;
}

// An entry type other than 0 with the description the package gives it.
void showEntryType(CodeBox& box, std::int32_t entryType, bool escape)
{
    // The range test must come before the narrowing cast below: 40000 cast to 16 bits would become
    // -25536 and be looked up as another type. Negative values inside the range do go on to the
    // lookup.
    if (entryType == 0 || entryType < INT16_MIN || entryType > INT16_MAX)
        return;
    // On an empty description the box is left untouched, so a caller that needs it blank has to
    // clear it first.
    const QString description = GetEntryTypeDesc(static_cast<std::int16_t>(entryType)).toString();
    if (description.isEmpty())
        return;
    box.text = EntryTypeForm(entryType);
    box.label = escape ? EscapeAmpersand(description) : description;
}

// Follows the same rule as the entry types: an empty or undescribed code leaves the box as it was.
void showCostCode(CodeBox& box, const QString& code)
{
    if (code.isEmpty())
        return;
    const QString description = GetCostCodeDesc(code, true);
    if (description.isEmpty())
        return;
    box.text = code;
    box.label = description;
}

// A stored list position outside the list selects nothing.
int listIndex(std::int32_t stored, int count) { return stored >= 0 && stored < count ? stored : -1; }

QString storeDescription(const QString& code)
{
    return CurrentUser() ? CurrentUser()->MultiStoreDescription(code) : QString();
}

} // namespace

QString AccountForm(const QString& code) { return PastelAccountForDisplay(code); }

// Expects the separator at index 4 and drops whatever character stands there: "1234/567" gives
// "1234567", but text already without a slash, "1234567", would lose its 5 and give "123467".
QString AccountWithoutSlash(const QString& text) { return text.left(4) + text.mid(5, 3); }

QString EntryTypeForm(std::int32_t entryType) { return entryType == 0 ? QString() : QString::number(entryType); }

std::optional<std::int16_t> EntryTypeNumber(const QString& text)
{
    const Variant value(text);
    if (!value.isNumeric())
        return std::nullopt;
    // In the default rounding mode halves go to the even neighbour, so "2.5" gives 2 and "3.5"
    // gives 4. Rounding comes before the range test: "32767.4" is accepted as 32767, while
    // "32767.5" becomes 32768 and is refused.
    const double number = std::nearbyint(value.toDouble());
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too and does not reach the cast.
    if (!(number >= 0 && number <= 32767))
        return std::nullopt;
    return static_cast<std::int16_t>(number);
}

// A caller cannot tell a typed 0 from invalid text here; use EntryTypeNumber where that difference
// matters.
std::int16_t EntryTypeOrZero(const QString& text) { return EntryTypeNumber(text).value_or(std::int16_t(0)); }

QString FolderBoxText(const QString& text) { return text.isEmpty() ? u"NONE"_s : text; }

QStringList DateMethods(const QString& word)
{
    // The order is part of the stored data: the parameters hold a position 0 to 2 in this list, so
    // reordering the items would change the meaning of saved choices.
    return {u"Update Date"_s, word + u" Start Date"_s, word + u" End Date"_s};
}

void FillCustomerDateMethods(PastelSetupValues& v) { v.customerDateMethods = DateMethods(reservationWord()); }
void FillSupplierDateMethods(PastelSetupValues& v) { v.supplierDateMethods = DateMethods(subhireWord()); }
void FillCommissionDateMethods(PastelSetupValues& v) { v.commissionDateMethods = DateMethods(reservationWord()); }
void FillChargesDateMethods(PastelSetupValues& v) { v.chargesDateMethods = DateMethods(reservationWord()); }

void LoadEntryTypeDescriptions(PastelSetupValues& v, const clsPastelParameter& posting)
{
    // No box is cleared first, so on a set that already holds values a type of 0, or one without a
    // description, keeps the earlier text.
    showEntryType(v.etSplitIncome, posting.ETSplitIncome(), true);
    showEntryType(v.etMunicipalCosts, posting.ETMunicipalCharge(), true);
    showEntryType(v.etCustomerInterest, posting.ETCustomerInterest(), true);
    showEntryType(v.etSupplierPayments, posting.ETSupplierPayments(), true);
    showEntryType(v.etCommissionTransfer, posting.ETCommissionTransfer(), true);
    showEntryType(v.etRefundableCharges, posting.ETRefundableCharges(), true);
}

QStringList OrderNumberChoices(const QString& reservationWord)
{
    // The stored order-number field is a position in this list, 0 or 1, and the loader checks it
    // against a count of 2.
    return {reservationWord + u" Number"_s, reservationWord + u" Order Number"_s};
}

QStringList TaxCodeItems()
{
    QStringList items;
    const auto& table = TaxTypes();
    // The first table row always gives the fixed zero-tax item, whatever its description. Later
    // rows without a description are skipped, so an item's position can differ from its table
    // index and must not be used as one.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TaxType& t = table[i];
        if (i == 0)
            items << u"0 - Tax Type 0 (0%)"_s;
        else if (!t.TaxDescription.isEmpty())
            items << t.TaxCode + u" - "_s + t.TaxDescription + u" ("_s + t.TaxPercentage + u"%)"_s;
    }
    return items;
}

int TaxCodeSelection(const QStringList& items, const QString& pasTaxCode)
{
    int selected = -1;
    // Compares the text before the first " - ", so "1 - Standard (15%)" matches the code "1" but
    // not "01". The loop does not stop at a match, so the last of several equal codes wins.
    for (int i = 0; i < items.size(); ++i)
        if (items[i].section(u" - "_s, 0, 0) == pasTaxCode)
            selected = i;
    const Variant code(pasTaxCode);
    // A code that is not a number above zero selects the first item, overriding any match from the
    // loop. A positive code that matched nothing stays at -1, and so does everything when the list
    // is empty.
    if (!(code.isNumeric() && code.toDouble() > 0) && !items.isEmpty())
        selected = 0;
    return selected;
}

bool SetupFullLoad(bool openedWithPastel) { return openedWithPastel && TPInterfaceType() == 1; }

PastelSetupValues LoadPastelSetup(SetupWindowKind window, const clsPastelParameter& posting, bool openedWithPastel,
                                  bool fullLoad)
{
    PastelSetupValues v;
    v.interfaceYes = openedWithPastel;
    v.pastelPath[0] = FolderBoxText(registryText(u"PastelPath"_s));
    v.pastelPath[1] = FolderBoxText(registryText(u"PastelPathBusinessCompany"_s));
    FillCustomerDateMethods(v);
    FillSupplierDateMethods(v);
    FillCommissionDateMethods(v);
    FillChargesDateMethods(v);
    v.orderNumChoices = OrderNumberChoices(reservationWord());
    // Gives the short load a first choice already selected. A full load replaces it below, with -1
    // when the stored position is neither 0 nor 1.
    v.custInvOrderNumIndex = 0;
    if (!fullLoad)
        return v;

    // Only a full load gets here, and it needs the parameters object to exist. The refresh comes
    // before the first property is read.
    clsParameters& p = *Parameters();
    p.Refresh();
    v.useBusinessCompany = p.UseSeparateBusinessCompany();
    // The owned-property boxes take the stored code as it is, without the slash form, and keep it
    // even when the package has no description. Their labels are also filled without doubling "&".
    v.ownedPropRentalDebit.text = p.OwnedPropertyRentalDebit();
    v.ownedPropRentalDebit.label = AccountDescription(v.ownedPropRentalDebit.text, false);
    v.ownedPropBussCredit.text = p.OwnedPropertyBussCredit();
    v.ownedPropBussCredit.label = AccountDescription(v.ownedPropBussCredit.text, false);

    LoadEntryTypeDescriptions(v, posting);

    v.taxCodes = TaxCodeItems();
    v.taxCodeIndex = TaxCodeSelection(v.taxCodes, p.PasTaxCode());
    // Only the Pastel window reads this; for the Kestra window the tick keeps its default, off.
    if (window == SetupWindowKind::Pastel)
        v.removeRemarks = p.RemoveRemarks();
    v.custInvOrderNumIndex = listIndex(posting.CustInvOrderNumField(), 2);

    // Only ever ticked here, from either the shared or the window's own parameters.
    const auto& shared = PastelParameters();
    v.useItemUDFAsInvoiceAddress = (shared && shared->UseItemUDFAsInvoiceAddress()) || posting.UseItemUDFAsInvoiceAddress();
    v.updateInvoiceOnDeparture = shared && shared->UpdateInvoiceOnDeparture();

    // The count of 3 matches the items DateMethods returns; a stored 3 or -1 therefore shows no
    // selection instead of indexing past the list.
    v.custInvDateIndex = listIndex(p.CustInvDate(), 3);
    // Unlike the boxes filled by showAccount, this one keeps its code when the description is
    // empty, so the user still sees what is stored.
    v.incomeReceivedInAdvance.text = posting.IncomeReceivedInAdvanceAcc();
    v.incomeReceivedInAdvance.label = AccountDescription(v.incomeReceivedInAdvance.text, true);
    v.interestReceived.text = posting.CustomerInterestAcc();
    v.interestReceived.label = AccountDescription(v.interestReceived.text, true);
    showAccount(v.refundableChargesAcc, posting.RefundableChargesAcc(), true);
    v.chargesUpdateIndex = listIndex(p.ChargesUpdateMethod(), 3);
    v.usePastelTaxRefNo = posting.UsePastelTaxRefNo();
    // One stored flag drives both buttons, which keeps them opposite: after a full load exactly
    // one is set.
    v.docTypePurchaseOrder = p.SuppDocType();
    v.docTypeSupplierInvoice = !p.SuppDocType();
    v.suppInvDateIndex = listIndex(p.SuppInvDate(), 3);
    // The two windows use this tab differently: the Pastel window gets the inventory account and
    // export path, the Kestra window the commission control account. The other window's fields
    // stay at their defaults.
    if (window == SetupWindowKind::Pastel) {
        showAccount(v.inventoryAdjustAcc, posting.InventoryAdjustAcc(), false);
        v.exportPath = posting.ExportPath();
    } else {
        v.commissionControlAcc.text = posting.CommissionControlAcc();
        v.commissionControlAcc.label = AccountDescription(v.commissionControlAcc.text, true);
    }
    v.commissionIncomeAcc.text = posting.CommissionIncomeAcc();
    v.commissionIncomeAcc.label = AccountDescription(v.commissionIncomeAcc.text, true);
    // At most one of the three ticks is set. A stored value outside 0 to 2 comes back as -1, which
    // fails the test and leaves all three clear.
    if (const int t = listIndex(posting.TaxOnCommission(), 3); t >= 0)
        v.taxOnCommission[static_cast<std::size_t>(t)] = true;
    v.commissionInvDateIndex = listIndex(p.CommissionInvoiceDate(), 3);

    // The sales/rep code box always shows clear, whatever is stored.
    POSParameter()->RefreshProps();
    const std::int16_t status = POSParameter()->CostCodeStatus();
    // The status is used directly as the option's index, so 2 selects the third option; anything
    // outside 0 to 2 selects none.
    v.costCodeOption = status >= 0 && status <= 2 ? status : -1;
    v.salesRepCode = false;
    return v;
}

bool EnsureDepositParameterRow()
{
    // Opened before the count, because a count taken outside the transaction could be out of date
    // by the time of the insert.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM DepositParameter"_s, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    const bool none = rs->value(u"N"_s).toInt32() == 0;
    rs->close();
    if (none)
        ExecuteCompanySql(u"INSERT INTO DepositParameter (DepositDefaultPerc) VALUES (0)"_s);
    // Reached whether or not a row was added, so the transaction is also ended properly when the
    // table already had one.
    guard.commit();
    return none;
}

void LoadDepositTab(PastelSetupValues& v, SetupWindowKind window)
{
    // A row added just now holds nothing but the default percentage of 0, so there is nothing to
    // read and the deposit fields of the set stay as they were.
    if (EnsureDepositParameterRow())
        return;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM DepositParameter"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Both readers hold the recordset by reference and read its current row, so each use has to
    // come before the close at the end.
    const auto text = [&rs](const QString& column) { return NzTyped(rs->value(column), NzType::String).toString(); };
    const auto number = [&rs](const QString& column) { return NzTyped(rs->value(column), NzType::Integer).toInt32(); };
    const bool kestra = window == SetupWindowKind::Kestra;

    showAccount(v.depControl, text(u"ControlAcc"_s), true);
    // Cleared for both windows but filled only for the Kestra window, so no earlier value lingers
    // in the Pastel window. The interest account and interest entry type follow the same pattern.
    v.depForfeit = {};
    if (kestra)
        showAccount(v.depForfeit, text(u"ForfeitAcc"_s), true);
    showAccount(v.depDue, text(u"DueAcc"_s), true);
    v.depInterest = {};
    if (kestra)
        showAccount(v.depInterest, text(u"InterestAcc"_s), true);

    // Set unchanged: the single "&" is the label's access key here.
    const auto entryType = [&](CodeBox& box, const QString& column) {
        // showEntryType does not touch the box for a type of 0 or an unknown one, so the clearing
        // has to happen here.
        box = {};
        showEntryType(box, number(column), false);
    };
    entryType(v.etDepReceived, u"ETRaised"_s);
    entryType(v.etDepRefund, u"ETRefund"_s);
    entryType(v.etDepApplied, u"ETApplied"_s);
    v.etDepInterest = {};
    if (kestra)
        entryType(v.etDepInterest, u"ETInterest"_s);

    v.forfeitItem = {};
    // Read for both windows. An item that has no inventory description leaves the box empty
    // instead of showing a bare code.
    if (const QString item = text(u"ForfeitItem"_s); !item.isEmpty()) {
        if (const QString description = GetInvDesc(item, true); !description.isEmpty())
            v.forfeitItem = {item, description};
    }
    // The Pastel window gets a fixed "0" here, whatever percentage the row holds.
    v.depForfeitPerc = kestra ? QString::number(number(u"DepositDefaultPerc"_s)) : u"0"_s;
    rs->close();
}

void LoadPOSTab(PastelSetupValues& v, SetupWindowKind window, const clsPastelParameter& posting)
{
    const bool kestra = window == SetupWindowKind::Kestra;
    const QString cashSales = posting.CashSalesAcc();
    // An empty stored code clears the box. Otherwise the Pastel window shows the code even if its
    // description is empty, while the Kestra window needs a name before it shows anything.
    if (cashSales.isEmpty()) {
        v.cashSales = {};
    } else if (!kestra) {
        v.cashSales = {cashSales, GetCustomerDescription(cashSales)};
    } else if (const QString name = GetCustDesc(cashSales, true); !name.isEmpty()) {
        // The package's own customer table; one it does not hold leaves the box as it was.
        v.cashSales = {cashSales, name};
    }
    // The same stored field serves both windows: here it is a supplier code, further down the
    // Kestra window reads it as an entry type number.
    if (!kestra) {
        const QString purchase = posting.CashPurchaseAcc();
        v.cashPurchase = purchase.isEmpty() ? CodeBox{} : CodeBox{purchase, GetSupplierDescription(purchase)};
    }
    // These accounts do not clear their boxes first, so a second call on the same set keeps the
    // earlier text where the stored code is empty or unknown.
    showAccount(v.cashOnHand, posting.CashOnHandAcc(), false);
    showAccount(v.discountAcc, posting.DiscountAcc(), false);
    showAccount(v.shortOverAcc, posting.ShortOverAcc(), false);

    showEntryType(v.etAccountPayments, posting.ETAccPayments(), false);
    showEntryType(v.etAccountNegReceipts, posting.ETNegativeReceipts(), false);
    showEntryType(v.etAccountShortOver, posting.ETShortOver(), false);
    if (kestra) {
        // Kept as the entry type's digits; a supplier code left there by the Pastel window shows nothing.
        showEntryType(v.etCBAccountPayments, EntryTypeOrZero(posting.CashPurchaseAcc()), false);
    }
    showEntryType(v.etAccountRealloPayments, posting.ETAccReallocationPayments(), false);

    showCostCode(v.ccPOS, posting.POSCostCode());
    showCostCode(v.ccRest, posting.RestCostCode());
    showCostCode(v.ccBar, posting.BarCostCode());

    v.multiStore = posting.MultiStore();
    v.bom = posting.BOM();
    // The store options are loaded for the Pastel window only; the Kestra window gets just the two
    // ticks above and leaves the store fields unchanged.
    if (!kestra) {
        v.useDefaultMultiStoreShown = v.multiStore;
        if (!v.multiStore)
            v.useDefaultMultiStore = false;
        // The stored code replaces the "001" a clear multi-store puts there first.
        v.multiStoreCode.text = posting.MultiStoreCode();
        if (!v.multiStoreCode.text.isEmpty())
            v.multiStoreCode.label = storeDescription(v.multiStoreCode.text);
        v.useDefaultMultiStore = posting.UseDefaultMultiStore();
        v.storeCodeShown = v.useDefaultMultiStore;
    }
    v.useCBAccPayments = posting.UseCBAccPayments();
}

QString AccountDescription(const QString& code, bool escapeAmpersand)
{
    if (code.isEmpty())
        return QString();
    // Reached only with a code, so an empty box costs no lookup. Pass true where the label would
    // otherwise take a single "&" as its access key.
    const QString description = GetAccountDesc(code).toString();
    return escapeAmpersand ? EscapeAmpersand(description) : description;
}

QString OwnedPropertyEntryTypeDescription(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // Text such as "abc" or "70000" is reported as invalid, whereas "0" counts as a number and
    // goes to the lookup. The description comes back without "&" doubled.
    const std::optional<std::int16_t> entryType = EntryTypeNumber(text);
    if (!entryType)
        return u"Invalid Entry Type"_s;
    return GetEntryTypeDesc(*entryType).toString();
}

QString LandlordChargeDescription(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM Rates WHERE Code LIKE '"_s +
                                                         SqlLikeKey(code) + u"'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stays only when no row matches; a matching row with an empty description gives an empty text
    // instead. Only the first row is read.
    QString description = u"No description found"_s;
    if (!rs->eof())
        description = EscapeAmpersand(NzTyped(rs->value(u"Description"_s), NzType::String).toString());
    rs->close();
    return description;
}

void MultiStoreClicked(PastelSetupValues& v)
{
    // Ticking only reveals the two store controls and leaves the code as it is. Clearing hides
    // them and overwrites the code, so an earlier choice does not come back when the box is ticked
    // again.
    if (v.multiStore) {
        v.useDefaultMultiStoreShown = true;
        v.storeCodeShown = true;
        return;
    }
    v.useDefaultMultiStoreShown = false;
    v.storeCodeShown = false;
    v.multiStoreCode = {u"001"_s, storeDescription(u"001"_s)};
}

void UseDefaultMultiStoreClicked(PastelSetupValues& v)
{
    // The code box follows the tick in both directions, but the code is emptied only on ticking;
    // unticking hides it with its text kept.
    v.storeCodeShown = v.useDefaultMultiStore;
    if (v.useDefaultMultiStore)
        v.multiStoreCode = {};
}

} // namespace qb
