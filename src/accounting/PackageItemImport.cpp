/*
 * Makes an inventory item in the linked package from a hire item or a charge, optionally with a
 * cost code. FillFromImportObj proposes the form's values and InvImportAcceptEnabled decides
 * whether they suffice. ValidateAndCreate then checks the codes and creates the objects, while
 * WriteBackCodes works out which codes the record should keep. New items and store records pass
 * through the same fillItem, so both get the same figures apart from the rule for the cost.
 */
#include "accounting/PackageItemImport.h"

#include "accounting/ChargesToPackage.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// Throws rather than returning null, so callers use the result unchecked. The data path is set
// here because loading and saving both depend on it.
std::unique_ptr<ledgerlink::Inventory> newInventory()
{
    std::unique_ptr<ledgerlink::Inventory> item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
    if (!item)
        throw Error(ledgerlink::ComponentMissing, u"ActiveX component can't create object"_s, u"Inventory"_s);
    item->SetDataPath(PastelPath());
    return item;
}

// Empty or unreadable text counts as a price of zero instead of stopping the import.
double sellingPrice(const QString& text)
{
    const std::optional<Currency> price = Currency::parse(text.trimmed());
    return price ? price->toDouble() : 0.0;
}

// The members both the new item and a store's record take, in the package's order: the store
// comes before the figures, since choosing it reads that store's record. lastPurchase gives the
// charge's cost to send, if any.
void fillItem(ledgerlink::Inventory& item, const PackageItemEntries& form, const InvImportRecord& record,
              bool isItem, const QString& storeCode, const std::function<bool(const ledgerlink::Inventory&)>& sendCost)
{
    item.setDesc(form.InvDescription);
    item.setStoreCode(storeCode);
    // The category is sent as at least three digits: 7 becomes "007".
    item.setCategory(vbFormat(Variant(record.InventoryCategoryCode), u"000"_s));
    if (!isItem) {
        // Asked only after setStoreCode, so the callback judges the purchase amount of the chosen
        // store. Hire items send neither cost nor barcode.
        if (sendCost(item))
            item.setLastPurchAmount(record.CostPrice.toDouble());
        if (!EvolutionInterface())
            item.setBarcode(record.barcode);
    }
    item.setSellExcl(0, sellingPrice(form.SellingPrice1));
    item.setPhysical(form.PhysicalItem);
    item.setGroup(InventoryGroupCodeOf(form.GroupEntry));
    item.setAllowTax(record.AllowTax);
    const std::int32_t taxType = PackageItemTaxType(record, EvolutionInterface());
    item.setPurchTaxType(taxType);
    item.setSalesTaxType(taxType);
}

} // namespace

// The tick box's visibility follows record.IsItemRecord, while the other choices follow isItem.
// Texts are cut to the form's field lengths, so a plant number "PLANT12" proposes the cost code
// "PLANT".
InvImportFields FillFromImportObj(const InvImportRecord& record, bool isItem, bool forcePlantToCostCode)
{
    InvImportFields f;
    f.InvCode = record.Code.left(InvCodeLength);
    f.InvDescription = record.Description.left(InvDescriptionLength).trimmed();
    f.SellingPrice1 = money(record.Price);
    f.CreateCostCodeVisible = record.IsItemRecord;
    f.PhysicalItem = true;
    if (isItem) {
        if (forcePlantToCostCode) {
            // Every type other than exactly "Non-Serial" counts as serial, an empty one included.
            const bool serial = record.ItemType != u"Non-Serial"_s;
            // Subhire is tested first and so overrides serial: no cost code can be ticked. A
            // non-serial item that is not subhired matches neither branch and keeps the struct's
            // defaults: unticked, but enabled and with the frame shown.
            if (record.SubhireItem) {
                f.CreateCostCodeChecked = false;
                f.CreateCostCodeEnabled = false;
                f.CostCodeFrameShown = false;
            } else if (serial) {
                f.CreateCostCodeChecked = true;
                f.CreateCostCodeEnabled = false;
                f.CostCodeFrameShown = true;
            }
        } else {
            f.CreateCostCodeChecked = false;
            f.CostCodeFrameShown = false;
        }
        f.CCCode = record.PlantNumber.left(CCCodeLength);
        f.PhysicalItem = false;
    } else {
        f.CreateCostCodeChecked = false;
        f.CostCodeFrameShown = false;
        f.CCCode = record.Code.left(CCCodeLength);
        f.PhysicalItem = record.PhysicalItem;
    }
    f.CCDescription = record.Description.left(CCDescriptionLength);
    return f;
}

// Descriptions of blanks alone count as empty, whereas the codes are tested untrimmed. The cost
// code's fields matter only when one is to be created.
bool InvImportAcceptEnabled(const QString& invCode, const QString& invDescription, bool createCostCode,
                            const QString& ccCode, const QString& ccDescription)
{
    if (invCode.isEmpty() || invDescription.trimmed().isEmpty())
        return false;
    return !createCostCode || (!ccCode.isEmpty() && !ccDescription.trimmed().isEmpty());
}

// InventoryGroupCodeOf cuts at the first blank, so the code must stay in front with a blank after
// it.
QString InventoryGroupEntry(const QString& code, const QString& description)
{
    return code + u"   -   "_s + description;
}

// "01   -   Tools" gives "01"; an entry without a blank is taken whole as the code.
QString InventoryGroupCodeOf(const QString& entry)
{
    const qsizetype blank = entry.indexOf(u' ');
    return (blank < 0 ? entry : entry.left(blank)).trimmed();
}

std::int32_t PackageItemTaxType(const InvImportRecord& record, bool evolution)
{
    if (!record.AllowTax)
        return 0;
    if (!evolution)
        return record.TaxCode;
    // With Evolution the tax code is a position in the tax table, so one outside it yields 0
    // instead of reading past the end.
    if (record.TaxCode < 0 || record.TaxCode >= TaxTypeCount)
        return 0;
    return TaxTypes()[static_cast<std::size_t>(record.TaxCode)].TaxIndex.toInt();
}

// The qb:: prefix picks the free function; without it the member would call itself endlessly.
bool PackageItemChecks::InventoryCodeExists(const QString& invCode) { return qb::InventoryCodeExists(invCode); }

bool PackageItemChecks::CostCodeExists(const QString& ccCode) { return qb::CostCodeExists(ccCode); }

// A new item has no earlier purchase amount to preserve, so a charge's cost is always sent. An
// error from Save reaches the caller.
void CreatePackageItem(const PackageItemEntries& form, const InvImportRecord& record, bool isItem,
                       const QString& storeCode)
{
    const std::unique_ptr<ledgerlink::Inventory> item = newInventory();
    item->NewInventory();
    item->setCode(form.InvCode);
    fillItem(*item, form, record, isItem, storeCode, [](const ledgerlink::Inventory&) { return true; });
    item->Save();
}

// Loads the existing item and overwrites its values for one store. A charge's cost is sent only
// where the last purchase amount is 0, so a cost the package already holds is kept.
void LinkItemToStore(const PackageItemEntries& form, const InvImportRecord& record, bool isItem,
                     const QString& storeCode)
{
    const std::unique_ptr<ledgerlink::Inventory> item = newInventory();
    item->LoadFromCode(form.InvCode);
    fillItem(*item, form, record, isItem, storeCode,
             [](const ledgerlink::Inventory& loaded) { return loaded.LastPurchAmount() == 0; });
    // Only the save is guarded: an error while creating, loading or filling the item still reaches
    // the caller.
    try {
        item->Save();
    } catch (const Error&) {
        // A store the package refuses is left out; the others are still linked.
    }
}

void CreatePackageCostCode(const QString& ccCode, const QString& ccDescription)
{
    const std::unique_ptr<ledgerlink::_CostCode> code = ledgerlink::NewCostCode();
    code->SetDataPath(PastelPath());
    code->setCode(ccCode);
    code->setDescription(ccDescription);
    code->setBlocked(false);
    code->Save();
}

// Code is the key, so running this again for the same code updates the description instead of
// adding a second row.
void SaveLocalCostCode(const QString& ccCode, const QString& ccDescription)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CostCodes WHERE Code = ?"_s, {Variant(ccCode)},
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
    rs->setValue(u"Code"_s, ccCode);
    rs->setValue(u"Description"_s, ccDescription);
    rs->update();
    rs->close();
}

// Both checks come before the first write, so a taken cost code does not leave an item behind. An
// exception in one step skips those after it, and what was already made is not undone.
PackageItemOutcome ValidateAndCreate(const PackageItemEntries& form, const InvImportRecord& record, bool isItem,
                                     const std::optional<PackageCostCodeEntries>& costCode, const QString& storeCode)
{
    if (PackageItemChecks::InventoryCodeExists(form.InvCode))
        return PackageItemOutcome::CodeTaken;
    if (costCode && PackageItemChecks::CostCodeExists(costCode->Code))
        return PackageItemOutcome::CostCodeTaken;
    CreatePackageItem(form, record, isItem, storeCode);
    if (costCode) {
        CreatePackageCostCode(costCode->Code, costCode->Description);
        SaveLocalCostCode(costCode->Code, costCode->Description);
    }
    return PackageItemOutcome::Created;
}

// Codes that do not apply stay unset rather than empty. A charge gets PastelCode alone, even with
// createCostCode true. A subhired item with "A1" and cost code "C1" gets "A1" in PastelCode and
// PasRentalIncomeTrust, and "C1" in PastelCostCode and PasCCTrust.
InvImportWriteBack WriteBackCodes(const InvImportRecord& record, const QString& invCode, bool createCostCode,
                                  const QString& ccCode)
{
    InvImportWriteBack w;
    w.PastelCode = invCode;
    if (!record.IsItemRecord)
        return w;
    if (createCostCode)
        w.PastelCostCode = ccCode;
    if (record.SubhireItem) {
        w.PasRentalIncomeTrust = invCode;
        if (createCostCode)
            w.PasCCTrust = ccCode;
    }
    return w;
}

} // namespace qb
