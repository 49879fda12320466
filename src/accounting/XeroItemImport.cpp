/*
 * Supports a form that creates an inventory item in Xero from a charge or item record.
 * FillTaxRateLists offers the tax rates as texts, ValidateXeroItem checks the entries, and
 * CreateXeroInventoryItem fills a Ledgerlink object and saves it, turning the chosen text back
 * into a code with TaxRateEntryCode. WriteBackXeroCode then tells which field of the record takes
 * the code. Creation does not validate again, so the checks must have passed before it is called.
 */
#include "accounting/XeroItemImport.h"

#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingWorkstation.h"
#include "core/clsXeroSettings.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Text that is not an amount, an empty one included, counts as zero and raises no error.
Currency amount(const QString& text)
{
    return Currency::parse(text.trimmed()).value_or(Currency());
}

QString rateText(const ledgerlink::XeroTaxRate& rate)
{
    return rate.displayText1 + u" - "_s + rate.displayText2;
}

} // namespace

std::int32_t XeroSupplierTaxCode(const XeroImportRecord& record)
{
    // An item record that is not sub-hired has no supplier code of its own to offer and gets 0;
    // other records pass on SuppTaxCode.
    return !record.IsItemRecord || record.SubhireItem ? record.SuppTaxCode : 0;
}

XeroTaxRateLists FillTaxRateLists(const XeroImportRecord& record, bool taxAllow)
{
    XeroTaxRateLists lists;
    const std::int32_t salesCode = record.TaxCode;
    const std::int32_t supplierCode = XeroSupplierTaxCode(record);
    for (const TaxType& slot : TaxTypes()) {
        if (slot.TaxDescription.isEmpty())
            continue;
        lists.Entries << slot.TaxCode + u" - "_s + slot.TaxDescription + u" ("_s + slot.TaxPercentage + u"%)"_s;
        // The position in the list, not in the tax table, since slots without a description are
        // skipped. If several slots carry the same code, the last one is chosen; if none does, the
        // index keeps its initial value.
        const int at = static_cast<int>(lists.Entries.size()) - 1;
        if (taxAllow) {
            const std::int32_t code = slot.TaxCode.toInt();
            if (code == salesCode)
                lists.SalesIndex = at;
            if (code == supplierCode)
                lists.PurchaseIndex = at;
        }
    }
    // Without tax the record's codes play no part, and both lists simply stand on the first entry.
    if (!taxAllow && !lists.Entries.isEmpty())
        lists.SalesIndex = lists.PurchaseIndex = 0;
    return lists;
}

// Returns the messages in the order they are to be shown; an empty result means the entries
// passed. Checking stops at the first failure, except that an empty code and a duplicate can both
// be reported. A tax rate that is not supplied is not checked, and accounts and rates count only
// for the sides, Sell or Purchase, that are ticked.
std::vector<XeroItemMessage> ValidateXeroItem(const XeroItemEntries& form,
                                              const std::optional<ledgerlink::XeroTaxRate>& salesRate,
                                              const std::optional<ledgerlink::XeroTaxRate>& purchaseRate,
                                              const std::function<bool(const QString&)>& codeExists)
{
    std::vector<XeroItemMessage> shown;
    const auto fail = [&](const QString& text, int icon = ui::vbExclamation) {
        shown.push_back({text, icon});
        return shown;
    };
    // A code of blanks is no code: Xero would get an item without one.
    if (form.InvCode.trimmed().isEmpty())
        shown.push_back({u"Please enter an Inventory Item Code and try again."_s, ui::vbExclamation});
    // The duplicate is told even after an empty code.
    if (codeExists(form.InvCode))
        return fail(u"An inventory item with code '"_s + form.InvCode + u"' already exists in Xero."_s);
    if (!shown.empty())
        return shown;
    if (form.InvDescription.isEmpty())
        return fail(u"Please enter an Inventory Item Description and try again."_s);
    if (!form.Sell && !form.Purchase)
        return fail(u"Please select either Sell, Purchase or both and try again."_s);
    if (form.TrackInventory && form.InvAssetAccountCode.isEmpty())
        return fail(u"Please select an Inventory Asset Account and try again."_s);
    if (form.Purchase) {
        // One field serves two purposes: the cost of goods sold account for a tracked item and the
        // purchase account for an untracked one. The message names the one that applies, and
        // CreateXeroInventoryItem makes the same distinction.
        if (form.CostOfGoodsSoldAccCode.isEmpty())
            return fail(form.TrackInventory ? u"Please select a Cost Of Goods Sold Account and try again."_s
                                            : u"Please select a Purchase Account and try again."_s);
        if (purchaseRate && !purchaseRate->usableOnPurchases)
            return fail(u"The selected Xero Tax Rate '"_s + rateText(*purchaseRate) +
                            u"' cannot be used with Purchase documents and transactions."_s,
                        ui::vbCritical);
    }
    if (form.Sell) {
        if (form.SalesAccountCode.isEmpty())
            return fail(u"Please select a Sales Account and try again."_s);
        if (salesRate && !salesRate->usableOnSales)
            return fail(u"The selected Xero Tax Rate '"_s + rateText(*salesRate) +
                            u"' cannot be used with Sales documents and transactions. "_s,
                        ui::vbCritical);
    }
    return shown;
}

// Looks in the cached Xero items, limited to the current tenant, so the same code in another
// organisation does not count. The code is trimmed before the search. A query that yields no
// recordset is answered as not found.
bool XeroItemCodeExists(const QString& invCode)
{
    const std::unique_ptr<ledgerlink::XeroCacheQuery> query = ledgerlink::NewXeroCacheQuery();
    const std::shared_ptr<clsXeroSettings>& settings = ActiveXeroSettings();
    if (settings)
        query->SetCredentials(NewXeroCacheSettings(*settings));
    const QString tenant = settings ? settings->XeroTenantID : QString();
    const db::RecordsetPtr rs = query->Query(u"SELECT ItemID FROM InventoryItems WHERE Code = "_s +
                                             SqlString(invCode.trimmed()) + u" AND TenantID = "_s +
                                             SqlString(tenant));
    if (!rs)
        return false;
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// The reverse of the texts from FillTaxRateLists: "15 - VAT (15%)" is cut at the first dash and
// gives 15. Text without a leading number gives 0, as toInt does on failure.
std::int32_t TaxRateEntryCode(const QString& entry)
{
    const qsizetype dash = entry.indexOf(u'-');
    return (dash < 0 ? entry : entry.left(dash)).trimmed().toInt();
}

void CreateXeroInventoryItem(const XeroItemEntries& form, bool recordAllowsTax, bool taxAllow)
{
    // The tax table must be loaded before the lambda below asks it for Xero tax codes.
    const std::unique_ptr<ledgerlink::TaxDescription> taxes = ledgerlink::NewTaxDescription();
    taxes->setCompanyPath(PastelPath());
    taxes->SetXeroInfo(ActiveXeroInfo());
    taxes->Load();

    std::unique_ptr<ledgerlink::Inventory> item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
    if (!item)
        throw Error(ledgerlink::ComponentMissing, u"ActiveX component can't create object"_s, u"Inventory"_s);
    item->SetDataPath(PastelPath());
    item->SetXeroInfo(ActiveXeroInfo());
    item->NewInventory();
    item->setCode(form.InvCode);
    item->setDesc(form.InvDescription);
    item->setAllowTax(recordAllowsTax);
    // Tax codes are sent only when both the record and the caller allow tax; otherwise the code
    // stays empty, whatever the lists show.
    const bool taxed = recordAllowsTax && taxAllow;
    const auto taxCode = [&](const QString& entry) {
        return taxed ? taxes->XeroTaxCode(TaxRateEntryCode(entry)) : QString();
    };
    item->setPhysical(form.TrackInventory);
    // From here on the object is asked for its own setting after each switch is set, so the
    // dependent fields follow what it accepted. The switches therefore have to be set before the
    // fields that hang on them.
    if (item->Physical())
        item->setXeroInventoryAssetAccount(form.InvAssetAccountCode);
    item->setXeroAllowPurchase(form.Purchase);
    if (item->XeroAllowPurchase()) {
        item->setXeroCostPrice(amount(form.CostPrice));
        if (item->Physical())
            item->setXeroCostOfGoodsSoldAccount(form.CostOfGoodsSoldAccCode);
        else
            item->setXeroPurchaseAccount(form.CostOfGoodsSoldAccCode);
        item->setXeroPurchaseTaxCode(taxCode(form.PurchaseTaxRate));
        item->setXeroPurchaseDesc(form.PurchaseDesc);
    }
    item->setXeroAllowSales(form.Sell);
    if (item->XeroAllowSales()) {
        item->setXeroSalesPrice(amount(form.SalePrice));
        item->setXeroSalesAccount(form.SalesAccountCode);
        item->setXeroSalesTaxCode(taxCode(form.SalesTaxRate));
        item->setXeroSalesDesc(form.SalesDesc);
    }
    item->Save();
}

// Only a sub-hired item record takes the code in PasRentalIncomeTrust; charges and other items
// take it in PastelCode.
XeroCodeField WriteBackXeroCode(const XeroImportRecord& record)
{
    return record.IsItemRecord && record.SubhireItem ? XeroCodeField::PasRentalIncomeTrust : XeroCodeField::PastelCode;
}

} // namespace qb
