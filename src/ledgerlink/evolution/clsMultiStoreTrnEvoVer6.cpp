/*
 * Loads an item's data for one warehouse, lets callers change it and saves it back through the
 * SDK. LoadFromCode fills the members and marks the price slots it found; setSellExcl and
 * CalculateSellInc can mark more; Save writes the item first and then, through writePrices, the
 * marked prices. Both directions pick the price holder with pricesOf, so prices are written where
 * they would be read. The store code must be set before loading or saving, since both look up the
 * warehouse by it.
 */
#include "ledgerlink/evolution/clsMultiStoreTrnEvoVer6.h"

#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

std::size_t clsMultiStoreTrnEvoVer6::slot(std::int16_t index)
{
    if (index < 0 || index >= static_cast<std::int16_t>(Slots))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsMultiStoreTrnEvoVer6"_s);
    return static_cast<std::size_t>(index);
}

// With 15 % and an exclusive price of 200 this gives 115 / 100 * 200 = 230. A later setSellExcl
// does not recompute it, so call this again after a price change.
void clsMultiStoreTrnEvoVer6::CalculateSellInc(std::int16_t pintIndex, qb::Currency pcurPercentage)
{
    const std::size_t k = slot(pintIndex);
    m_sellInc[k] = (qb::Currency::fromInt(100) + pcurPercentage).toDouble() / 100 * m_sellExcl[k];
    // From a price never loaded or set the result means nothing to write.
    m_incKnown[k] = m_exclKnown[k];
}

void clsMultiStoreTrnEvoVer6::setSellExcl(std::int16_t pintIndex, double price)
{
    const std::size_t k = slot(pintIndex);
    m_sellExcl[k] = price;
    m_exclKnown[k] = true;
}

// The reference points into the item or the context, so both must outlive its use.
evo::SellingPrices& clsMultiStoreTrnEvoVer6::pricesOf(evo::InventoryItem& item, const evo::WarehouseContextPtr& context)
{
    return !context || context->UseItemPricing() ? item.SellingPrices() : context->SellingPrices();
}

// The store code argument is not read; the one from setStoreCode counts.
void clsMultiStoreTrnEvoVer6::LoadFromCode(const QString&, const QString& pstrItemCode)
{
    evo::InventoryItemPtr item;
    try {
        item = m_extended.GetInventoryItemByCode(pstrItemCode);
    } catch (const Error&) {
    }
    if (!item)
        return;
    m_item = item;
    try {
        m_context = item->WarehouseContexts(m_storeCode);
    } catch (const Error&) {
        m_context = nullptr;
    }
    if (m_context)
        if (const evo::WarehousePtr warehouse = m_context->Warehouse())
            m_storeCode = warehouse->code();
    evo::SellingPrices& prices = pricesOf(*item, m_context);

    const evo::InventoryGroupPtr group = item->Group();
    m_invGroup = group ? QString::number(group->ID()) : QString();
    m_itemCode = item->code();
    m_lastPurchAmount = DefaultForNull(item->property(u"LastGRVCost"_s), u"LONG"_s).toDouble();
    m_reorderLevel = m_maximumLevel = 0;
    const std::vector<evo::SellingPrice>& list = prices.list();
    // Slots beyond the end of the list keep the price and mark they had before.
    for (std::size_t k = 0; k < Slots && k < list.size(); ++k) {
        m_sellExcl[k] = list[k].PriceExcl;
        m_exclKnown[k] = true;
    }
}

void clsMultiStoreTrnEvoVer6::Save()
{
    // The item is fetched again by code, so Save also works without a load before it.
    m_item = m_extended.GetInventoryItemByCode(m_itemCode);
    if (!m_item)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s,
                    u"clsMultiStoreTrnEvoVer6"_s);
    evo::InventoryItem& item = *m_item;
    try {
        // A group no one has keeps the item's group: the callers set it before every save.
        if (const evo::InventoryGroupPtr group = m_extended.GetInventoryGroupById(Variant(m_invGroup).toInt32()))
            item.setGroup(group);
    } catch (const Error&) {
    }
    try {
        const evo::WarehousePtr warehouse = m_extended.InstantiateCOMHelper().GetWarehouseByCode(m_storeCode);
        // The default warehouse and one that takes new items by itself hold the item already.
        if (warehouse && !warehouse->DefaultWarehouse() && !warehouse->AddNewStock())
            item.AddWarehouseContext(*warehouse);
    } catch (const Error&) {
    }
    // Saved before the prices, because writePrices asks the item for the warehouse context that
    // may just have been added.
    item.Save();
    writePrices(item);
}

void clsMultiStoreTrnEvoVer6::writePrices(evo::InventoryItem& item)
{
    clsPastelEvoDML dml;
    const db::RecordsetPtr rs =
        dml.ExecuteQueryRS(u"SELECT TOP 10 IDPriceListName FROM _etblPriceListName ORDER BY IDPriceListName"_s, 1);
    if (!rs)
        return;
    if (rs->eof()) {
        rs->close();
        return;
    }
    evo::WarehouseContextPtr context;
    try {
        context = item.WarehouseContexts(m_storeCode);
    } catch (const Error&) {
    }
    evo::SellingPrices& prices = pricesOf(item, context);
    // The slot number advances with every row, skipped ones too, so slot and price list stay
    // paired: if only slot 2 is marked, only the third list is written.
    for (std::size_t k = 0; !rs->eof(); rs->moveNext(), ++k) {
        const std::int32_t id = DefaultForNull(rs->value(u"IDPriceListName"_s), u"LONG"_s).toInt32();
        if (k >= Slots || (!m_exclKnown[k] && !m_incKnown[k]) || !m_extended.GetPriceListById(id))
            continue;
        evo::SellingPrice& price = prices.Item(id);
        if (m_exclKnown[k])
            price.PriceExcl = m_sellExcl[k];
        if (m_incKnown[k])
            price.PriceIncl = m_sellInc[k];
    }
    rs->close();
    prices.Save();
}

} // namespace qb::ledgerlink::lib
