#pragma once
// A stock item of the package: read by code, started with the branch's stock defaults and the
// inventory defaults, and saved with its warehouse record, group and selling prices.

#include "ledgerlink/evolution/clsMultiStoreTrnEvoVer6.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsInventoryEvoVer6 {
public:
    // Reads the stock defaults of branch 0; fails when the process is not connected.
    clsInventoryEvoVer6();

    void LoadFromByteArray(const QByteArray&) {}
    // An unknown code holds no item and changes nothing else.
    void LoadFromCode(const QString& pstrCode);
    void NewInventory();
    // Error 91 without an item. The item, its warehouse link and its prices are written together.
    void Save();
    // A stock quantity in the sales or purchase unit; -1 for an item without units of measure or
    // units without a conversion.
    double ConvertQtyToSalesUOM(double pdblQty, bool pblnRounded) const;
    double ConvertQtyToPurchaseUOM(double pdblQty, bool pblnRounded) const;
    bool WarehouseContextExists(const QString& pstrStoreCode) const;
    void SetDataPath(const QString&) {}
    void SetEvoBranchContext(std::int32_t plngEvoBranchID);

    bool AllowTax() const { return m_allowTax; }
    void setAllowTax(bool v) { m_allowTax = v; }
    QString Barcode() const { return m_barcode.trimmed(); }
    void setBarcode(const QString& v) { m_barcode = v; }
    bool Blocked() const { return m_blocked; }
    void setBlocked(bool v) { m_blocked = v; }
    QString Category() const { return m_category.trimmed(); }
    void setCategory(const QString& v) { m_category = v; }
    QString Code() const { return m_code.trimmed(); }
    // Loads the warehouse record for the new code when a store code is set.
    void setCode(const QString& v);
    QString Desc() const { return m_desc.trimmed(); }
    void setDesc(const QString& v) { m_desc = v; }
    std::int16_t DiscountType() const { return m_discountType; }
    void setDiscountType(std::int16_t v) { m_discountType = v; }
    bool Fixed() const { return m_fixed; }
    void setFixed(bool v) { m_fixed = v; }
    QString LastPurchSupplier() const { return QString(); }
    void setLastPurchSupplier(const QString&) {}
    bool Physical() const { return m_physical; }
    void setPhysical(bool v) { m_physical = v; }
    QString Picture() const { return m_picture.trimmed(); }
    void setPicture(const QString& v) { m_picture = v; }
    // The own tax types and the package's rate ids; -1 without a rate. Setting 0 takes the zero
    // rate; a sales type or id without a rate fails with error 91.
    std::int32_t PurchTaxType() const;
    void setPurchTaxType(std::int32_t v);
    std::int32_t EvoPurchTaxType() const { return m_purchRate ? m_purchRate->ID() : -1; }
    void setEvoPurchTaxType(std::int32_t v);
    std::int32_t SalesTaxType() const;
    void setSalesTaxType(std::int32_t v);
    std::int32_t EvoSalesTaxType() const { return m_salesRate ? m_salesRate->ID() : -1; }
    void setEvoSalesTaxType(std::int32_t v);
    bool SalesCommision() const { return m_salesCommision; }
    void setSalesCommision(bool v) { m_salesCommision = v; }
    bool ShowQty() const { return m_showQty; }
    void setShowQty(bool v) { m_showQty = v; }
    QString SupplierItemRef() const { return QString(); }
    void setSupplierItemRef(const QString&) {}
    QString UnitSize() const { return m_unitSize.trimmed(); }
    void setUnitSize(const QString& v) { m_unitSize = v; }
    const QString& UnitSizeSell() const { return m_unitSizeSell; }
    const QString& UnitSizePurch() const { return m_unitSizePurch; }
    // Index 0 to 2; error 9 otherwise.
    qb::Currency UserDefNum(std::int16_t index) const { return m_numValues[field(index)]; }
    void setUserDefNum(std::int16_t index, qb::Currency v) { m_numValues[field(index)] = v; }
    QString UserDefText(std::int16_t index) const { return m_textValues[field(index)].trimmed(); }
    void setUserDefText(std::int16_t index, const QString& v) { m_textValues[field(index)] = v; }
    const QString& GUID() const { return m_guid; }
    void setGUID(const QString& v) { m_guid = v; }

    QString Bin() const { return m_record.Bin(); }
    void setBin(const QString& v) { m_record.setBin(v); }
    QString Group() const { return m_record.InvGroup(); }
    // The group's tax rates become the item's; a group no one has gives the zero rate.
    void setGroup(const QString& v);
    double LastPurchAmount() const { return m_record.LastPurchAmount(); }
    void setLastPurchAmount(double v) { m_record.setLastPurchAmount(v); }
    std::int32_t MaximumLevel() const { return m_record.MaximumLevel(); }
    void setMaximumLevel(std::int32_t v) { m_record.setMaximumLevel(v); }
    std::int32_t ReorderLevel() const { return m_record.ReorderLevel(); }
    void setReorderLevel(std::int32_t v) { m_record.setReorderLevel(v); }
    double SellExcl(std::int16_t index) const { return m_record.SellExcl(index); }
    void setSellExcl(std::int16_t index, double price);
    QString StoreCode() const { return m_record.StoreCode(); }
    // With a code known, loads the warehouse record and the warehouse's quantities.
    void setStoreCode(const QString& v);

    // Rounded to four decimals (halves to even) when asked.
    double StockUnitQtyFree(bool pblnRounded) const { return quantity(0, pblnRounded); }
    double StockUnitQtyOnHand(bool pblnRounded) const { return quantity(1, pblnRounded); }
    double StockUnitQtyPurchaseOrder(bool pblnRounded) const { return quantity(2, pblnRounded); }
    double StockUnitQtySalesOrder(bool pblnRounded) const { return quantity(3, pblnRounded); }
    double StockUnitQtyReserved(bool pblnRounded) const { return quantity(4, pblnRounded); }
    double StockUnitQtyWIP(bool pblnRounded) const { return quantity(5, pblnRounded); }
    const QString& StockUnitQtySource() const { return m_qtySource; }
    bool IsWarehouseTracked() const { return m_isWarehouseTracked; }
    bool IsUOMItem() const { return m_isUOMItem; }
    const QString& StockUnitCode() const { return m_stockUnitCode; }
    const QString& SalesUOMCode() const { return m_salesUOMCode; }
    const QString& PurchaseUOMCode() const { return m_purchaseUOMCode; }

private:
    static std::size_t field(std::int16_t index);
    void readBranchDefaults();
    // The names of the item's user fields of the type, read afresh; a failing query keeps them.
    void readUserFieldNames(std::int32_t fieldType, std::array<QString, 3>& names);
    void loadUserFields();
    void saveUserFields();
    // The six figures of the item, or of one warehouse's record of it; -1 and "NOT FOUND" for none.
    void readQuantities(const evo::EvoObject* source, const QString& sourceName);
    double quantity(std::size_t k, bool rounded) const;
    // The sales rate, with the inclusive prices recomputed; error 91 for none.
    void takeSalesRate(const evo::TaxRatePtr& rate);
    double convert(const QString& to, double qty, bool rounded) const;

    evo::ComHelperExtended m_extended;
    clsPastelEvoDML m_dml;
    evo::InventoryItemPtr m_item;
    clsMultiStoreTrnEvoVer6 m_record;
    evo::TaxRatePtr m_salesRate;
    evo::TaxRatePtr m_purchRate;
    std::int32_t m_branchId = 0;
    std::int32_t m_branchInvoiceTax = 0;
    std::int32_t m_branchReceivedTax = 0;
    std::array<QString, 3> m_textNames{}, m_numNames{}, m_textValues{};
    std::array<qb::Currency, 3> m_numValues{};
    std::array<double, 6> m_quantities{};
    QString m_qtySource;

    bool m_allowTax = false;
    QString m_barcode, m_category, m_code, m_desc, m_picture, m_unitSize, m_unitSizeSell, m_unitSizePurch, m_guid;
    bool m_blocked = false;
    std::int16_t m_discountType = 0;
    bool m_fixed = false;
    bool m_physical = false;
    bool m_salesCommision = false;
    bool m_showQty = false;
    bool m_serialTracked = false;
    bool m_isWarehouseTracked = false;
    bool m_isUOMItem = false;
    QString m_stockUnitCode, m_salesUOMCode, m_purchaseUOMCode;
};

} // namespace qb::ledgerlink::lib
