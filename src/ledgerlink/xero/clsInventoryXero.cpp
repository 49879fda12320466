/*
 * Copies a stored inventory item into editable members and writes those members back. LoadFromCode
 * or NewInventory must first put an item in m_item, because Save starts from a copy of it and
 * takes from its itemID whether to insert or update. The members are the working values and m_item
 * is the last known record, replaced only once a save has committed. Each save also queues a task
 * for the same item.
 */
#include "ledgerlink/xero/clsInventoryXero.h"

#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "ledgerlink/xero/XeroStoreSave.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

using namespace xero;

namespace {

// The description a side is saved with: its own, or the item's name when it has none.
QString sideDescription(const QString& own, const QString& name)
{
    return own.isEmpty() ? name : own;
}

} // namespace

std::size_t clsInventoryXero::slot(std::int16_t index)
{
    // The sign is tested before the cast, since -1 as an unsigned size would become a huge
    // subscript.
    if (index < 0 || index > 2)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return static_cast<std::size_t>(index);
}

void clsInventoryXero::LoadFromCode(const QString& code)
{
    InventoryItemsTable table;
    // requireXeroInfo runs first, so m_info can be dereferenced for the tenant below.
    table.Initialize(requireXeroInfo(m_info).XeroDBCredentialsInstance);
    try {
        // A null result replaces the held item, after which Save raises error 91 until another
        // load or NewInventory. When the call throws, the assignment does not happen and m_item
        // stays as it was.
        m_item = table.GetInventoryItemByCode(code, m_info->XeroTenantID);
    } catch (const std::exception&) {
        // The caller compares the code: a store that cannot answer finds nothing new.
    }
    if (!m_item)
        return;
    const XeroInventoryItemModel& i = *m_item;
    m_code = i.Code;
    m_desc = i.Name;
    Physical = i.IsTrackedAsInventory;
    XeroInventoryAssetAccount = i.InventoryAssetAccountCode;
    XeroAllowPurchase = i.IsPurchased;
    XeroCostPrice = Currency::fromDouble(i.PurchaseUnitPrice);
    XeroCostOfGoodsSoldAccount = i.PurchaseCOGSAccountCode;
    XeroPurchaseAccount = i.PurchaseAccountCode;
    // An item named "Cable" without a purchase description loads as "Cable" here, and the next
    // save of a purchased item then stores that text as its description.
    XeroPurchaseDesc = sideDescription(i.PurchaseDescription, i.Name);
    XeroAllowSales = i.IsSold;
    XeroSalesPrice = Currency::fromDouble(i.SalesUnitPrice);
    XeroSalesAccount = i.SalesAccountCode;
    XeroSalesDesc = sideDescription(i.SalesDescription, i.Name);
    XeroSalesTaxCode = i.SalesTaxCode;
    XeroPurchaseTaxCode = i.PurchaseTaxCode;
    m_importPending = i.importPending;
    m_updatePending = i.updatePending;
}

void clsInventoryXero::NewInventory()
{
    // Save inserts while itemID is 0 and updates otherwise, so a new item needs a fresh model and
    // not the one last loaded.
    m_item = std::make_shared<XeroInventoryItemModel>();
    AllowTax = true;
    m_barcode.clear();
    Blocked = false;
    m_category.clear();
    m_code.clear();
    m_desc.clear();
    DiscountType = 0;
    Fixed = Physical = SalesCommision = ShowQty = false;
    m_picture.clear();
    m_unitSize.clear();
    m_userDefNum = {};
    m_userDefText = {};
    GUID.clear();
    XeroInventoryAssetAccount.clear();
    XeroAllowPurchase = XeroAllowSales = true;
    XeroCostPrice = XeroSalesPrice = Currency();
    XeroCostOfGoodsSoldAccount.clear();
    XeroPurchaseAccount.clear();
    XeroPurchaseTaxCode.clear();
    XeroPurchaseDesc.clear();
    XeroSalesAccount.clear();
    XeroSalesTaxCode.clear();
    XeroSalesDesc.clear();
    m_importPending = m_updatePending = false;
}

void clsInventoryXero::Save()
{
    const XeroInfo& info = requireXeroInfo(m_info);
    InventoryItemsTable items;
    items.Initialize(info.XeroDBCredentialsInstance);
    if (!m_item)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s, u"Ledgerlink"_s);
    // Written on a copy: a save that fails leaves the item held as it was.
    const auto item = std::make_shared<XeroInventoryItemModel>(*m_item);
    item->Code = m_code;
    item->Name = m_desc;
    item->IsSold = XeroAllowSales;
    // An item that is not sold keeps the sales values already in its record; edits to the sales
    // members are not written until XeroAllowSales is set. The purchase side below follows the
    // same rule.
    if (item->IsSold) {
        item->SalesDescription = sideDescription(XeroSalesDesc, m_desc);
        item->SalesUnitPrice = XeroSalesPrice.toDouble();
        item->SalesAccountCode = XeroSalesAccount;
        item->SalesTaxCode = XeroSalesTaxCode;
    }
    item->IsPurchased = XeroAllowPurchase;
    if (item->IsPurchased) {
        item->PurchaseDescription = sideDescription(XeroPurchaseDesc, m_desc);
        item->PurchaseUnitPrice = XeroCostPrice.toDouble();
        item->PurchaseAccountCode = XeroPurchaseAccount;
        item->PurchaseCOGSAccountCode = XeroCostOfGoodsSoldAccount;
        item->PurchaseTaxCode = XeroPurchaseTaxCode;
    }
    item->IsTrackedAsInventory = Physical;
    item->InventoryAssetAccountCode = XeroInventoryAssetAccount;

    // Taken before the insert assigns itemID, because the task type and the pending flag below
    // still need to know which case this was.
    const bool isNew = item->itemID == 0;
    {
        db::TransactionGuard guard(*openXeroStore(info.XeroDBCredentialsInstance));
        if (!isNew) {
            item->updatePending = true;
            items.UpdateExistingInventoryItem(*item);
        } else {
            item->tenantID = info.XeroTenantID;
            item->importPending = true;
            item->itemID =
                requireSaved(items.SaveNewInventoryItem(*item), u"The inventory item could not be saved."_s);
        }
        XeroTaskModel task =
            NewXeroTask(info, isNew ? EnumXeroTaskType_ImportInventoryItem : EnumXeroTaskType_UpdateInventoryItem);
        // Set after the insert, so a new item's task carries the id the store has just given it.
        task.itemID = item->itemID;
        QueueXeroTask(info, task);
        guard.commit();
    }
    // Reached only after the commit, so an exception above leaves both the held item and the
    // pending flags unchanged.
    m_item = item;
    (isNew ? m_importPending : m_updatePending) = true;
    StartTallyway();
}

} // namespace qb::ledgerlink::lib
