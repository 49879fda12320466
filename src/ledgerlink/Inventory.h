#pragma once
// The public stock item of the library: one item of the linked package with its values in one
// store, read, started and saved through the class chosen for the package and, on Pastel
// Partner, for the company's version. The Evolution members answer fixed values off Evolution,
// the store members and tax types fixed values on Xero, the Xero members fixed values off Xero.
// Members the chosen class lacks raise error 438; without a class they raise error 91.

#include "core/AccountingLink.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/Customer.h"

#include "core/AccountingLink/ByteArray.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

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

#define QB_INVENTORY_INDEXED(X) X(Currency, UserDefNum) X(QString, UserDefText) X(double, SellExcl)

// The Evolution quantities and units, by the names of the Evolution class.
#define QB_INVENTORY_EVO_QUANTITIES(X)                                                                                 \
    X(StockUnitQtyFree) X(StockUnitQtyOnHand) X(StockUnitQtyPurchaseOrder) X(StockUnitQtySalesOrder)                 \
    X(StockUnitQtyReserved) X(StockUnitQtyWIP)
#define QB_INVENTORY_EVO_TEXTS(X) X(StockUnitQtySource) X(StockUnitCode) X(SalesUOMCode) X(PurchaseUOMCode)
#define QB_INVENTORY_EVO_FLAGS(X) X(IsWarehouseTracked) X(IsUOMItem)

// What one item class answers, under the class's own member names.
class InventoryImplementation {
public:
    virtual ~InventoryImplementation() = default;

#define QB_PROPERTY(Type, N)                                                                                           \
    virtual Type N() const = 0;                                                                                        \
    virtual void set##N(LetOf<Type> v) = 0;
#define QB_INDEXED(Type, N)                                                                                            \
    virtual Type N(std::int16_t pintIndex) const = 0;                                                                  \
    virtual void set##N(std::int16_t pintIndex, LetOf<Type> v) = 0;
#define QB_QUANTITY(N) virtual double N(bool pblnRounded) const = 0;
#define QB_TEXT(N) virtual QString N() const = 0;
#define QB_FLAG(N) virtual bool N() const = 0;
    QB_INVENTORY_PROPERTIES(QB_PROPERTY)
    QB_INVENTORY_INDEXED(QB_INDEXED)
    QB_INVENTORY_EVO_QUANTITIES(QB_QUANTITY)
    QB_INVENTORY_EVO_TEXTS(QB_TEXT)
    QB_INVENTORY_EVO_FLAGS(QB_FLAG)
#undef QB_PROPERTY
#undef QB_INDEXED
#undef QB_QUANTITY
#undef QB_TEXT
#undef QB_FLAG

    virtual void SetDataPath(const QString& pstrPath) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) = 0;
    virtual void LoadFromByteArray(const ByteArray& bytes) = 0;
    virtual void LoadFromCode(const QString& pstrCode) = 0;
    virtual void NewInventory() = 0;
    virtual void Save() = 0;
    virtual std::int16_t RecordLength() const = 0;
    virtual double ConvertQtyToSalesUOM(double pdblQty, bool pblnRounded) const = 0;
    virtual double ConvertQtyToPurchaseUOM(double pdblQty, bool pblnRounded) const = 0;
    virtual bool WarehouseContextExists(const QString& pstrStoreCode) const = 0;
    virtual void SetEvoBranchContext(std::int32_t plngEvoBranchID) = 0;
};

class Inventory : protected LinkFacade<InventoryImplementation> {
public:
    Inventory();

    void LoadFromByteArray(const ByteArray& pbytRecordBuffers);
    void LoadFromCode(const QString& pstrCode) { implementation().LoadFromCode(pstrCode); }
    void NewInventory() { implementation().NewInventory(); }
    void Save() { implementation().Save(); }
    // -1 off Evolution.
    double EvoQtyInSalesUOM(double pdblQty, bool pblnRounded) const;
    double EvoQtyInPurchaseUOM(double pdblQty, bool pblnRounded) const;
    // False off Evolution.
    bool EvoWHContextExists(const QString& pstrStoreCode) const;
    // Chooses the class of the link and, on Pastel Partner, of the folder's company version.
    void SetDataPath(const QString& pstrPath);
    void SetEvoBranchContext(std::int32_t plngEvoBranchID);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);

#define QB_PROPERTY(Type, N)                                                                                           \
    Type N() const;                                                                                                    \
    void set##N(LetOf<Type> v);
#define QB_INDEXED(Type, N)                                                                                            \
    Type N(std::int16_t pintIndex) const;                                                                              \
    void set##N(std::int16_t pintIndex, LetOf<Type> v);
    QB_INVENTORY_PROPERTIES(QB_PROPERTY)
    QB_INVENTORY_INDEXED(QB_INDEXED)
#undef QB_PROPERTY
#undef QB_INDEXED

    // 0 off Evolution.
    double EvoStockUnitQtyFree(bool pblnRounded) const;
    double EvoStockUnitQtyOnHand(bool pblnRounded) const;
    double EvoStockUnitQtyPurchaseOrder(bool pblnRounded) const;
    double EvoStockUnitQtySalesOrder(bool pblnRounded) const;
    double EvoStockUnitQtyReserved(bool pblnRounded) const;
    double EvoStockUnitQtyWIP(bool pblnRounded) const;
    // "-1" off Evolution.
    QString EvoStockUnitQtySource() const;
    bool EvoIsWarehouseTracked() const;
    bool EvoIsUOMItem() const;
    QString EvoStockUnitCode() const;
    QString EvoSalesUOMCode() const;
    QString EvoPurchaseUOMCode() const;
    std::int16_t RecordLength() const { return implementation().RecordLength(); }

private:
    bool evolution() const { return m_flags.IsEvolution; }
    bool xero() const { return !m_flags.IsEvolution && m_flags.IsXero; }
    bool pastel() const { return !m_flags.IsEvolution && !m_flags.IsXero; }
};

// The Pastel Partner class of a company version, the later layout when the company is past
// release 12.15; none for a version without one.
std::unique_ptr<InventoryImplementation> PastelInventoryClass(std::int16_t version, bool past1215);

} // namespace qb::ledgerlink::lib
