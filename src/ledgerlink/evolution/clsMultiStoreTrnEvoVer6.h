#pragma once
// What an item of the package has for one warehouse: the store code, group, last cost, levels,
// bin and the prices of the ten price-list slots (slot k is the k-th price list by id).

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsMultiStoreTrnEvoVer6 {
public:
    static constexpr std::size_t Slots = 10;

    // The slot's inclusive price from its exclusive one and the tax percentage (15 for 15 %),
    // unrounded. Error 9 outside slots 0 to 9.
    void CalculateSellInc(std::int16_t pintIndex, qb::Currency pcurPercentage);
    // Loads the item for the record's store code; an unknown item changes nothing.
    void LoadFromCode(const QString& pstrStoreCode, const QString& pstrItemCode);
    // Sets the item's group, keeps it in the warehouse, saves it and writes the prices that were
    // loaded, set or computed; other slots keep what the package holds.
    void Save();
    void SetDataPath(const QString&) {}

    QString Bin() const { return m_bin.trimmed(); }
    void setBin(const QString& v) { m_bin = v; }
    QString InvGroup() const { return m_invGroup.trimmed(); }
    void setInvGroup(const QString& v) { m_invGroup = v; }
    double LastPurchAmount() const { return m_lastPurchAmount; }
    void setLastPurchAmount(double v) { m_lastPurchAmount = v; }
    std::int32_t MaximumLevel() const { return m_maximumLevel; }
    void setMaximumLevel(std::int32_t v) { m_maximumLevel = v; }
    QString ItemCode() const { return m_itemCode.trimmed(); }
    void setItemCode(const QString& v) { m_itemCode = v; }
    std::int32_t ReorderLevel() const { return m_reorderLevel; }
    void setReorderLevel(std::int32_t v) { m_reorderLevel = v; }
    double SellExcl(std::int16_t pintIndex) const { return m_sellExcl[slot(pintIndex)]; }
    void setSellExcl(std::int16_t pintIndex, double price);
    double SellInc(std::int16_t pintIndex) const { return m_sellInc[slot(pintIndex)]; }
    QString StoreCode() const { return m_storeCode.trimmed(); }
    void setStoreCode(const QString& v) { m_storeCode = v; }
    const evo::WarehouseContextPtr& EvoWHContext() const { return m_context; }

private:
    static std::size_t slot(std::int16_t index);
    // The prices read and written: the warehouse's own when it does not use the item's.
    static evo::SellingPrices& pricesOf(evo::InventoryItem& item, const evo::WarehouseContextPtr& context);
    void writePrices(evo::InventoryItem& item);

    QString m_storeCode, m_invGroup, m_itemCode, m_bin;
    double m_lastPurchAmount = 0;
    std::int32_t m_reorderLevel = 0;
    std::int32_t m_maximumLevel = 0;
    std::array<double, Slots> m_sellExcl{};
    std::array<double, Slots> m_sellInc{};
    // Which prices were loaded, set or computed: only those are written.
    std::array<bool, Slots> m_exclKnown{};
    std::array<bool, Slots> m_incKnown{};
    evo::InventoryItemPtr m_item;
    evo::WarehouseContextPtr m_context;
    evo::ComHelperExtended m_extended;
};

} // namespace qb::ledgerlink::lib
