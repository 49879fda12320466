/*
 * Gives inventory items access to their columns by property name, to linked records by id, and to
 * their warehouses and selling prices. Prices belong to a pair of item and warehouse, where
 * warehouse 0 stands for the item itself. They are read on first use, changed in memory through
 * Item, and reach the database only when SellingPrices::Save replaces the stored set. Links to
 * groups, tax rates and units are held as ids, with 0 for none.
 */
#include "core/modGeneral/FieldReading.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoObjects.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

// The keys must be lower case, because column() lowers the property before it searches:
// "DefaultInvoicingTaxType" is found as "defaultinvoicingtaxtype" and gives TTInv. A key with a
// capital would never match.
const std::map<QString, QString> ItemColumns = {
    {u"code"_s, u"Code"_s},
    {u"description"_s, u"Description_1"_s},
    {u"active"_s, u"ItemActive"_s},
    {u"isserviceitem"_s, u"ServiceItem"_s},
    {u"iscommissionable"_s, u"bCommissionItem"_s},
    {u"isserialtracked"_s, u"SerialItem"_s},
    {u"isunitsofmeasure"_s, u"bUOMItem"_s},
    {u"iswarehousetracked"_s, u"WhseItem"_s},
    {u"lastgrvcost"_s, u"LastGRVCost"_s},
    {u"branchid"_s, u"iBranchID"_s},
    {u"defaultinvoicingtaxtype"_s, u"TTInv"_s},
    {u"defaultcreditnotetaxtype"_s, u"TTCrn"_s},
    {u"defaultgoodsreceivedtaxtype"_s, u"TTGrv"_s},
    {u"defaultreturntosuppliertaxtype"_s, u"TTRts"_s},
    {u"stockingunit"_s, u"iUOMStockingUnitID"_s},
    {u"defaultsellingunit"_s, u"iUOMDefSellUnitID"_s},
    {u"defaultpurchaseunit"_s, u"iUOMDefPurchaseUnitID"_s},
    {u"qtyfree"_s, u"QtyFree"_s},
    {u"qtyonhand"_s, u"QtyOnHand"_s},
    {u"qtyonpurchaseorder"_s, u"QtyOnPurchaseOrder"_s},
    {u"qtyonsalesorder"_s, u"QtyOnSalesOrder"_s},
    {u"qtyreserved"_s, u"QtyReserved"_s},
    {u"qtywip"_s, u"QtyWIP"_s},
};

// Not in ItemColumns, so asking column() for the group throws; it is reached through Group and
// setGroup.
const QString GroupColumn = u"iItemGroupID"_s;

} // namespace


// Reads the rows on the first call and answers from memory afterwards, so later changes to the
// table are not seen by this object. An item without prices gives an empty list that also counts
// as loaded.
const std::vector<SellingPrice>& SellingPrices::list() const
{
    if (!m_prices) {
        std::vector<SellingPrice> prices;
        const db::RecordsetPtr rs = ComHelper::process().database(1)->openRecordset(
            u"SELECT iPriceListNameID, fExclPrice, fInclPrice FROM _etblPriceListPrices "_s
            u"WHERE iStockID = ? AND iWarehouseID = ? ORDER BY iPriceListNameID"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(m_stockId), Variant(m_warehouseId)});
        for (; !rs->eof(); rs->moveNext())
            prices.push_back({NzTyped(rs->value(u"iPriceListNameID"_s), u"LONG"_s).toInt32(),
                              NzTyped(rs->value(u"fExclPrice"_s), u"LONG"_s).toDouble(),
                              NzTyped(rs->value(u"fInclPrice"_s), u"LONG"_s).toDouble()});
        rs->close();
        m_prices = std::move(prices);
    }
    return *m_prices;
}

// Returns the entry itself, so the caller changes prices in place. A price list without one is
// added with both prices 0, and Save then writes it too. Adding can move the vector's elements, so
// do not keep an earlier reference across a call with another id.
SellingPrice& SellingPrices::Item(std::int32_t priceListId)
{
    list();
    for (SellingPrice& p : *m_prices)
        if (p.PriceListID == priceListId)
            return p;
    m_prices->push_back({priceListId, 0, 0});
    return m_prices->back();
}

void SellingPrices::Save()
{
    // Prices never loaded cannot have been changed; going on would delete the stored rows with
    // nothing to put back.
    if (!m_prices)
        return;
    const db::ConnectionPtr db = ComHelper::process().database(1);
    // The delete and the inserts belong together: without the transaction a failing insert would
    // leave the item with part of its prices.
    db::TransactionGuard guard(db);
    db->execute(u"DELETE FROM _etblPriceListPrices WHERE iStockID = ? AND iWarehouseID = ?"_s,
                {Variant(m_stockId), Variant(m_warehouseId)});
    // Read after the delete and counted up locally, so the rows get new ids at each save.
    std::int32_t id = nextId(db, u"IDPriceListPrices"_s, u"_etblPriceListPrices"_s);
    for (const SellingPrice& p : *m_prices)
        db->execute(u"INSERT INTO _etblPriceListPrices (IDPriceListPrices, iPriceListNameID, iStockID, iWarehouseID, "_s
                    u"fExclPrice, fInclPrice) VALUES (?, ?, ?, ?, ?, ?)"_s,
                    {Variant(id++), Variant(p.PriceListID), Variant(m_stockId), Variant(m_warehouseId),
                     Variant(p.PriceExcl), Variant(p.PriceIncl)});
    guard.commit();
}

QString InventoryItem::column(const QString& property) const
{
    const auto it = ItemColumns.find(property.toLower());
    if (it == ItemColumns.end())
        throw Error(err::MemberNotSupported, u"Object doesn't support this property or method: "_s + property,
                    u"InventoryItem"_s);
    return it->second;
}

// Looks the group up by id at each call; id 0 means none and gives a null pointer without a
// search.
InventoryGroupPtr InventoryItem::Group() const
{
    const std::int32_t id = number(GroupColumn);
    return id == 0 ? nullptr : findById<InventoryGroup>(id);
}

void InventoryItem::setGroup(const InventoryGroupPtr& group)
{
    put(GroupColumn, group ? group->ID() : 0);
}

TaxRatePtr InventoryItem::taxRate(const QString& property) const
{
    const std::int32_t id = number(column(property));
    return id == 0 ? nullptr : findById<TaxRate>(id);
}

// A null rate stores 0, which taxRate reads back as none. An unknown property throws in column()
// before anything is put.
void InventoryItem::setTaxRate(const QString& property, const TaxRatePtr& rate)
{
    put(column(property), rate ? rate->ID() : 0);
}

UnitPtr InventoryItem::unit(const QString& property) const
{
    const std::int32_t id = number(column(property));
    return id == 0 ? nullptr : findById<Unit>(id);
}

WarehouseContextPtr InventoryItem::WarehouseContexts(const QString& warehouseCode) const
{
    return ComHelper::process().GetWarehouseContextByCode(*this, warehouseCode);
}

// Builds new objects at each call. Each has its own price cache, so prices changed through one
// context do not show in another for the same warehouse.
std::vector<WarehouseContextPtr> InventoryItem::WarehouseContexts() const
{
    std::vector<WarehouseContextPtr> contexts;
    const db::RecordsetPtr rs = ComHelper::process().database(1)->openRecordset(
        u"SELECT * FROM WhseStk WHERE WHStockLink = ? ORDER BY IdWhseStk"_s, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly, {Variant(ID())});
    for (; !rs->eof(); rs->moveNext()) {
        contexts.push_back(std::make_shared<WarehouseContext>());
        contexts.back()->readRow(*rs, WarehouseContext::Table);
    }
    rs->close();
    return contexts;
}

// An item has at most one row per warehouse, hence the look-up first. The new row starts with
// bUseItemPricing on.
void InventoryItem::AddWarehouseContext(const Warehouse& warehouse)
{
    if (WarehouseContexts(warehouse.code()))
        throw Error(err::AdoFail, u"The item is kept in the warehouse "_s + warehouse.code() + u" already"_s,
                    u"InventoryItem"_s);
    const db::ConnectionPtr db = ComHelper::process().database(1);
    db->execute(u"INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink, bUseItemPricing) VALUES (?, ?, ?, ?)"_s,
                {Variant(nextId(db, u"IdWhseStk"_s, u"WhseStk"_s)), Variant(warehouse.ID()), Variant(ID()),
                 Variant(true)});
}

// The item's id is fixed into the price object at the first call, so the item needs its id by
// then. The evo:: prefix is required because SellingPrices names this method inside the class.
SellingPrices& InventoryItem::SellingPrices()
{
    if (!m_prices)
        m_prices = std::make_unique<evo::SellingPrices>(ID(), 0);
    return *m_prices;
}

// Uses the context's own stock link and warehouse, so these prices are kept apart from the item's
// general ones under warehouse 0.
SellingPrices& WarehouseContext::SellingPrices()
{
    if (!m_prices)
        m_prices = std::make_unique<evo::SellingPrices>(number(u"WHStockLink"_s), number(u"WHWhseID"_s));
    return *m_prices;
}

} // namespace qb::ledgerlink::lib::evo
