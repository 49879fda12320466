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
#include "core/AccountingLink/InventoryItem.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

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

class Inventory : public ledgerlink::Inventory, protected LinkFacade<InventoryImplementation> {
public:
    Inventory();

    void LoadFromByteArray(const ByteArray& pbytRecordBuffers) override;
    void LoadFromCode(const QString& pstrCode) override { implementation().LoadFromCode(pstrCode); }
    void NewInventory() override { implementation().NewInventory(); }
    void Save() override { implementation().Save(); }
    // -1 off Evolution.
    double EvoQtyInSalesUOM(double pdblQty, bool pblnRounded) const override;
    double EvoQtyInPurchaseUOM(double pdblQty, bool pblnRounded) const override;
    // False off Evolution.
    bool EvoWHContextExists(const QString& pstrStoreCode) const override;
    // Chooses the class of the link and, on Pastel Partner, of the folder's company version.
    void SetDataPath(const QString& pstrPath) override;
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) override;
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) override;

#define QB_PROPERTY(Type, N)                                                                                           \
    Type N() const override;                                                                                           \
    void set##N(LetOf<Type> v) override;
#define QB_INDEXED(Type, N)                                                                                            \
    Type N(std::int16_t pintIndex) const override;                                                                     \
    void set##N(std::int16_t pintIndex, LetOf<Type> v) override;
    QB_INVENTORY_PROPERTIES(QB_PROPERTY)
    QB_INVENTORY_INDEXED(QB_INDEXED)
#undef QB_PROPERTY
#undef QB_INDEXED

    // 0 off Evolution.
    double EvoStockUnitQtyFree(bool pblnRounded) const override;
    double EvoStockUnitQtyOnHand(bool pblnRounded) const override;
    double EvoStockUnitQtyPurchaseOrder(bool pblnRounded) const override;
    double EvoStockUnitQtySalesOrder(bool pblnRounded) const override;
    double EvoStockUnitQtyReserved(bool pblnRounded) const override;
    double EvoStockUnitQtyWIP(bool pblnRounded) const override;
    // "-1" off Evolution.
    QString EvoStockUnitQtySource() const override;
    bool EvoIsWarehouseTracked() const override;
    bool EvoIsUOMItem() const override;
    QString EvoStockUnitCode() const override;
    QString EvoSalesUOMCode() const override;
    QString EvoPurchaseUOMCode() const override;
    std::int16_t RecordLength() const override { return implementation().RecordLength(); }

private:
    bool evolution() const { return m_flags.IsEvolution; }
    bool xero() const { return !m_flags.IsEvolution && m_flags.IsXero; }
    bool pastel() const { return !m_flags.IsEvolution && !m_flags.IsXero; }
};

// The Pastel Partner class of a company version, the later layout when the company is past
// release 12.15; none for a version without one.
std::unique_ptr<InventoryImplementation> PastelInventoryClass(std::int16_t version, bool past1215);

} // namespace qb::ledgerlink::lib
