/*
 * Sets out two abstract interfaces through which a caller loads, reads and, for the stock item,
 * changes package data held by an implementation elsewhere. The stock item's accessors are
 * generated: macro lists name the values, and the class expands each list with a small macro that
 * turns an entry into pure virtual methods. The lists stay defined after the class, so an
 * implementation can expand the same ones to declare its overrides. The group interface is written
 * out by hand and offers getters but no setters.
 */
#pragma once
// The library's stock item of the linked package with its values in one store, and the Pastel
// Partner inventory group, as the program reaches them.

#include "core/AccountingLink.h"
#include "core/AccountingLink/ByteArray.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>

namespace qb::ledgerlink {

// The properties of the item by the type of their value.
#define QB_INVENTORY_PROPERTIES(X)                                                                                     \
    X(bool, AllowTax) X(QString, Barcode) X(bool, Blocked) X(QString, Category) X(QString, Code) X(QString, Desc)       \
    X(std::int16_t, DiscountType) X(bool, Fixed) X(QString, LastPurchSupplier) X(bool, Physical) X(QString, Picture)  \
    X(std::int32_t, PurchTaxType) X(std::int32_t, EvoPurchTaxType) X(bool, SalesCommision)                           \
    X(std::int32_t, SalesTaxType) X(std::int32_t, EvoSalesTaxType) X(bool, ShowQty) X(QString, SupplierItemRef)       \
    X(QString, UnitSize) X(QString, Bin) X(QString, Group) X(double, LastPurchAmount) X(std::int32_t, MaximumLevel)   \
    X(std::int32_t, ReorderLevel) X(QString, StoreCode) X(QString, XeroInventoryAssetAccount)                        \
    X(bool, XeroAllowPurchase) X(Currency, XeroCostPrice) X(QString, XeroCostOfGoodsSoldAccount)                     \
    X(QString, XeroPurchaseAccount) X(QString, XeroPurchaseTaxCode) X(QString, XeroPurchaseDesc)                     \
    X(bool, XeroAllowSales) X(Currency, XeroSalesPrice) X(QString, XeroSalesAccount) X(QString, XeroSalesTaxCode)     \
    X(QString, XeroSalesDesc)

// The type is that of one element, and the index becomes a parameter of both accessors rather than
// part of the name.
#define QB_INVENTORY_INDEXED(X) X(Currency, UserDefNum) X(QString, UserDefText) X(double, SellExcl)

// The Evolution quantities and units, by the names of the Evolution class.
#define QB_INVENTORY_EVO_QUANTITIES(X)                                                                                 \
    X(StockUnitQtyFree) X(StockUnitQtyOnHand) X(StockUnitQtyPurchaseOrder) X(StockUnitQtySalesOrder)                 \
    X(StockUnitQtyReserved) X(StockUnitQtyWIP)
// These entries carry no type because the macro that expands the list fixes it: text here, bool
// for the flags below.
#define QB_INVENTORY_EVO_TEXTS(X) X(StockUnitQtySource) X(StockUnitCode) X(SalesUOMCode) X(PurchaseUOMCode)
#define QB_INVENTORY_EVO_FLAGS(X) X(IsWarehouseTracked) X(IsUOMItem)

// How a let takes a value of the type.
template <class T>
using InventoryLet = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

// Objects come from the library's entry as a bare pointer, so caller and library must agree on the
// order of the virtual methods. Adding, removing or reordering a list entry shifts the methods
// after it, and both sides must then be rebuilt together. The interface id is only the class name,
// so it does not reveal such a mismatch.
class Inventory {
public:
    // Owners hold the object by this interface, so deleting it must reach the implementation's
    // destructor.
    virtual ~Inventory() = default;

    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffers) = 0;
    virtual void LoadFromCode(const QString& pstrCode) = 0;
    virtual void NewInventory() = 0;
    virtual void Save() = 0;
    virtual double EvoQtyInSalesUOM(double pdblQty, bool pblnRounded) const = 0;
    virtual double EvoQtyInPurchaseUOM(double pdblQty, bool pblnRounded) const = 0;
    virtual bool EvoWHContextExists(const QString& pstrStoreCode) const = 0;
    virtual void SetDataPath(const QString& pstrPath) = 0;
    virtual void SetEvoBranchContext(std::int32_t plngEvoBranchID) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) = 0;

// X(QString, Code) becomes Code() and setCode(const QString&), while X(bool, Blocked) becomes
// Blocked() and setBlocked(bool).
#define QB_PROPERTY(Type, N)                                                                                           \
    virtual Type N() const = 0;                                                                                        \
    virtual void set##N(InventoryLet<Type> v) = 0;
// X(double, SellExcl) becomes SellExcl(index) and setSellExcl(index, value), with the index first
// in the setter.
#define QB_INDEXED(Type, N)                                                                                            \
    virtual Type N(std::int16_t pintIndex) const = 0;                                                                  \
    virtual void set##N(std::int16_t pintIndex, InventoryLet<Type> v) = 0;
// Gives a getter only, with Evo put before the name: StockUnitQtyWIP is read as
// EvoStockUnitQtyWIP(pblnRounded).
#define QB_QUANTITY(N) virtual double Evo##N(bool pblnRounded) const = 0;
#define QB_VALUE(N) virtual QString Evo##N() const = 0;
// The prefixed name must not match a property without parameters: an entry PurchTaxType here would
// collide with the EvoPurchTaxType property, which returns another type.
#define QB_FLAG(N) virtual bool Evo##N() const = 0;
    // The helper macros must exist before this point, since the lists expand here, and are
    // undefined afterwards so their general names do not reach including files.
    QB_INVENTORY_PROPERTIES(QB_PROPERTY)
    QB_INVENTORY_INDEXED(QB_INDEXED)
    QB_INVENTORY_EVO_QUANTITIES(QB_QUANTITY)
    QB_INVENTORY_EVO_TEXTS(QB_VALUE)
    QB_INVENTORY_EVO_FLAGS(QB_FLAG)
#undef QB_PROPERTY
#undef QB_INDEXED
#undef QB_QUANTITY
#undef QB_VALUE
#undef QB_FLAG

    virtual std::int16_t RecordLength() const = 0;
};

// Shares no base with InventoryGroupEvo, so code written for one cannot take the other despite the
// similar methods.
class InventoryGroup {
public:
    virtual ~InventoryGroup() = default;
    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffer) = 0;
    virtual void LoadFromID(const QString& pstrNumber) = 0;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    virtual QString Number() const = 0;
    virtual QString Desc() const = 0;
    virtual QString SalesAcc() const = 0;
    virtual QString PurchAcc() const = 0;
    virtual QString COS() const = 0;
    virtual QString Adjustment() const = 0;
    virtual QString StockCtl() const = 0;
    virtual QString Variance() const = 0;
    virtual QString PurchVariance() const = 0;
    // Narrower than the item's 32-bit tax types: copying from group to item keeps the value, but
    // the other way 40000 would become -25536.
    virtual std::int16_t SalesTaxType() const = 0;
    virtual std::int16_t PurchTaxType() const = 0;
};

} // namespace qb::ledgerlink
