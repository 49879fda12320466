/*
 * Copies the accounting package's inventory items into the Rates table as charges, matched through
 * the PastelCode column. LoadPackageInventory supplies the list, and ImportInventoryItems takes
 * the chosen part of it and either refreshes the linked rows or adds one new row per item. Both
 * paths share writeShared, whose tax code and category depend on whether the package is Pastel
 * Partner, meaning neither Evolution nor Xero is active.
 */
#include "accounting/PackageInventoryImport.h"

#include "core/AccountingLink/InventoryColl.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SyncFlags.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A number in Pastel Partner; any other category reads as none.
std::int32_t categoryCode(const QString& category)
{
    // Text that is no number, or lies beyond the 32-bit range, gives 0, so the cast below cannot
    // overflow. " 007 " gives 7.
    bool ok = false;
    const double value = category.trimmed().toDouble(&ok);
    if (!ok || std::fabs(value) > 2147483647.0)
        return 0;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Pastel Partner's sales tax type is stored as it stands; for Evolution and Xero it is an index
// that KestraTax translates into an own code.
std::int32_t taxCodeOf(const ledgerlink::Inventory& item, bool pastelPartner)
{
    return pastelPartner ? item.SalesTaxType() : OwnTaxCodeForIndex(item.SalesTaxType());
}

// Sets fields only: the caller positions the row or calls addNew before, and calls update after.
void writeShared(db::Recordset& rs, const ledgerlink::Inventory& item, bool pastelPartner, bool newRow)
{
    const QString barcode = item.Barcode();
    // A barcode of 16 characters or more is not cut but left out, so a refreshed charge keeps the
    // one it had.
    if (barcode.size() <= 15)
        rs.setValue(u"Barcode"_s, barcode);
    rs.setValue(u"AllowTax"_s, item.AllowTax());
    rs.setValue(u"PastelCode"_s, item.Code());
    rs.setValue(u"PhysicalQty"_s, std::int16_t{1});
    rs.setValue(u"TaxCode"_s, taxCodeOf(item, pastelPartner));
    // With Evolution or Xero a refresh leaves the charge's category alone; only a new row receives
    // one.
    if (newRow || pastelPartner)
        rs.setValue(u"InventoryCategoryCode"_s, categoryCode(item.Category()));
    rs.setValue(u"Blocked"_s, item.Blocked());
    rs.setValue(u"ChangeTimeStamp"_s, DateTime::fromQDateTime(QDateTime::currentDateTime()));
}

} // namespace

PackageItems LoadPackageInventory()
{
    std::unique_ptr<ledgerlink::_InventoryColl> list = ledgerlink::NewInventoryColl();
    // The folder and the Xero details must be set before the load, which reads from them.
    list->SetDataPath(PastelPath());
    if (XeroInterface())
        list->SetXeroInfo(ActiveXeroInfo());
    list->LoadAllInventoryItems();
    return list->Members();
}

std::int32_t OwnTaxCodeForIndex(std::int32_t index)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TaxCode FROM KestraTax WHERE TaxIndex = ?"_s,
                                                     {Variant(index)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof())
        return 0;
    const Variant code = rs->value(u"TaxCode"_s);
    return code.isNull() ? 0 : code.toInt32();
}

void ImportInventoryItems(const PackageItems& selected, bool updateDescription,
                          const std::function<void(std::int32_t)>& done)
{
    const bool pastelPartner = !EvolutionInterface() && !XeroInterface();
    std::int32_t count = 0;
    for (const std::shared_ptr<ledgerlink::Inventory>& item : selected) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE PastelCode = ?"_s,
                                                         {Variant(item->Code())}, db::CursorType::ForwardOnly,
                                                         db::LockType::Optimistic);
        // One package code may be linked to several charges, and each is refreshed except those
        // marked as hire items. If only hire items are linked, nothing is added either.
        if (!rs->eof()) {
            for (; !rs->eof(); rs->moveNext()) {
                const Variant hire = rs->value(u"Item"_s);
                if (!hire.isNull() && hire.toBool())
                    continue;
                if (updateDescription)
                    rs->setValue(u"Description"_s, item->Desc());
                writeShared(*rs, *item, pastelPartner, false);
                rs->update();
            }
        } else if (GetItemDescriptionByCode(item->Code()).isEmpty()) {
            // The code is free for a new charge only when neither look-up finds a description
            // under it.
            clsRate existing;
            existing.LoadFromId(item->Code());
            if (existing.Description().isEmpty()) {
                rs->addNew();
                rs->setValue(u"Code"_s, item->Code());
                rs->setValue(u"Description"_s, item->Desc());
                writeShared(*rs, *item, pastelPartner, true);
                rs->setValue(u"CostPrice"_s, Currency());
                rs->setValue(u"Markup"_s, Currency());
                rs->setValue(u"Rate"_s, Currency());
                rs->setValue(u"POSItem"_s, true);
                rs->setValue(u"ShopItem"_s, true);
                if (pastelPartner)
                    rs->setValue(u"MultiStoreCode"_s, u"001"_s);
                else if (EvolutionInterface() && PastelParameters())
                    rs->setValue(u"MultiStoreCode"_s, PastelParameters()->MultiStoreDefault());
                rs->update();
            }
        }
        rs->close();
        // Skipped items count too, so the last number reported equals the size of the selection.
        if (done)
            done(++count);
    }
    if (SyncMasterOn())
        FlagSyncChange(4);
}

} // namespace qb
