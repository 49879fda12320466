#pragma once
// The inventory items of a company ("accprd.dat", key 0 the 15-character code), one class per
// company version, with the item's record in one store kept in an owned store object. The
// versions differ only in data: layout, store and parameter classes, the new item's commission
// flag, how a flag is written, which price lists follow a change of tax type and the members
// the layout lacks. An item, its store record and a new store's link are written in one
// record-manager transaction: all of them or none.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"
#include "ledgerlink/pastel/clsMultiStoreTrn.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb::ledgerlink::lib {

// A flag as the caller's Boolean holds it: -1 true, 0 false; other values pass as given, since
// some versions write 1 only for exactly -1.
struct VbBoolean {
    VbBoolean(bool b) : value(b ? std::int16_t{-1} : std::int16_t{0}) {}
    static VbBoolean raw(std::int16_t v)
    {
        VbBoolean b(false);
        b.value = v;
        return b;
    }
    std::int16_t value;
};

// The defaults of a new item, from the version's inventory parameters.
struct ItemDefaults {
    std::int16_t discountType = 0;
    bool fixed = false;
    bool physical = false;
    bool showQty = false;
    QString unit;
    // Versions without a serial-item default set the flag to 1.
    bool serialItem = true;
};

struct ItemVersion {
    const RecordLayout& (*layout)();
    std::function<std::unique_ptr<StoreRecord>()> makeStore;
    std::function<ItemDefaults(const QString& folder)> defaults;
    bool newCommission;
    // Flags written as 1 only for exactly -1 (else any non-zero value).
    bool onlyExactTrue;
    // Price lists recalculated after a change of sales tax type.
    std::int16_t listsOnTaxChange;
    enum Supplier { SupplierStored, SupplierAbsent, SupplierIgnored } supplier;
    // Setting StoreCode reads the store record only when the item has a code.
    bool storeLoadNeedsCode;
    bool stampsSave;
    bool guid;
};

class ItemRecord : public PastelRecord {
public:
    std::int16_t SetDataPath(const QString& pstrPath) override;
    // Reads the item of the code; none found leaves every field as it was. The store record is
    // not read.
    void LoadFromCode(const QString& pstrCode);
    // Clears the item to the company's defaults, with a fresh store record.
    void NewInventory();
    // Writes the item and, when a store is set, its store record; raises RecordNotSaved when
    // nothing was written.
    void Save();

    bool AllowTax() const;
    void setAllowTax(VbBoolean v);
    QString Barcode() const;
    void setBarcode(const QString& v);
    bool Blocked() const;
    void setBlocked(VbBoolean v);
    QString Category() const;
    void setCategory(const QString& v);
    QString Code() const;
    // Also reads the store record of the store set and the new code.
    void setCode(const QString& v);
    QString Desc() const;
    void setDesc(const QString& v);
    std::int16_t DiscountType() const;
    void setDiscountType(std::int16_t v);
    bool Fixed() const;
    void setFixed(VbBoolean v);
    // Error 438 on a layout without it; empty and ignored on the layouts that dropped it.
    QString LastPurchSupplier() const;
    void setLastPurchSupplier(const QString& v);
    bool Physical() const;
    void setPhysical(VbBoolean v);
    QString Picture() const;
    void setPicture(const QString& v);
    std::int16_t PurchTaxType() const;
    void setPurchTaxType(std::int16_t v);
    bool SalesCommision() const;
    void setSalesCommision(VbBoolean v);
    std::int16_t SalesTaxType() const;
    // Also recalculates the inclusive prices of the version's lists at the type's rate.
    void setSalesTaxType(std::int16_t v);
    bool ShowQty() const;
    void setShowQty(VbBoolean v);
    QString SupplierItemRef() const;
    void setSupplierItemRef(const QString& v);
    QString UnitSize() const;
    void setUnitSize(const QString& v);
    Currency UserDefNum(std::int16_t pintIndex) const;
    void setUserDefNum(std::int16_t pintIndex, Currency v);
    QString UserDefText(std::int16_t pintIndex) const;
    void setUserDefText(std::int16_t pintIndex, const QString& v);
    // The 32 characters untrimmed; error 438 on the layouts without it.
    QString GUID() const;
    void setGUID(const QString& v);

    QString Bin() const;
    void setBin(const QString& v);
    QString Group() const;
    // Also takes the group's tax types; a group without a record gives 0 and 0.
    void setGroup(const QString& v);
    double LastPurchAmount() const;
    void setLastPurchAmount(double v);
    std::int32_t MaximumLevel() const;
    void setMaximumLevel(std::int32_t v);
    std::int32_t ReorderLevel() const;
    void setReorderLevel(std::int32_t v);
    double SellExcl(std::int16_t pintIndex) const;
    // Also recalculates that list's inclusive price at the sales tax type's rate.
    void setSellExcl(std::int16_t pintIndex, double v);
    QString StoreCode() const;
    // Also reads the store record of the store and the item.
    void setStoreCode(const QString& v);


protected:
    explicit ItemRecord(const ItemVersion& version);

private:
    // Error 438 for a member the version's layout lacks.
    std::size_t field(int member) const;
    Currency taxRate(std::int16_t taxType) const;
    void setFlagValue(int member, VbBoolean v);
    void newStore();

    const ItemVersion& m_version;
    std::unique_ptr<StoreRecord> m_store;
};

class clsInventoryVer06 : public ItemRecord {
public:
    clsInventoryVer06();
};
class clsInventoryVer07 : public ItemRecord {
public:
    clsInventoryVer07();
};
class clsInventoryVer08 : public ItemRecord {
public:
    clsInventoryVer08();
};
class clsInventoryVer09 : public ItemRecord {
public:
    clsInventoryVer09();
};
class clsInventoryVer10 : public ItemRecord {
public:
    clsInventoryVer10();
};
// Version 11 of the later layout, 14 and later: the 244 bytes and a 32-character GUID.
class clsInventoryVer1216 : public ItemRecord {
public:
    clsInventoryVer1216();
};

} // namespace qb::ledgerlink::lib
