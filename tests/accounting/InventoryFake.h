/*
 * Loads, saves and property changes on the fake append a text to the log that g_log points to, and
 * the sets in that log decide whether a load finds its code and whether a save or a store change
 * throws. Most accessors are generated by macros from one list of types and names, which keeps the
 * fields, getters and setters in step. A test must point g_log at a log before it loads, saves,
 * starts a new item or sets a store code. Plain property changes also work without a log, which
 * lets listed() build items on their own.
 */
#pragma once
// A stock item of the package that records what is set on it and answers from a small package
// of codes, for the runs and windows that send charges to the package or read its items.

#include "core/AccountingLink/InventoryItem.h"
#include "platform/types/Error.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace qb::test {

using namespace Qt::StringLiterals;

// Holds both the script and the record of a run. The test fills groups, refused and unknownStores;
// calls is appended to by the fake; items is both, as a successful save adds its code.
// FakeInventory itself does not touch made or costCodes.
struct PackageLog {
    int made = 0;
    QStringList calls;                 // "Code=X", "Save X", ...
    QSet<QString> items;               // codes the package holds
    QMap<QString, QString> groups;     // a held item's group
    QSet<QString> refused;             // codes whose save fails
    QSet<QString> unknownStores;       // store codes that fail
    QStringList costCodes;             // cost codes saved
};
// Not owned here, so the log it points to must outlive the use of the items. Being inline, it is
// one variable shared by all sources that include this header.
inline PackageLog* g_log = nullptr;

class FakeInventory : public ledgerlink::Inventory {
public:
    void LoadFromByteArray(const ledgerlink::ByteArray&) override {}
    // An unknown code does not throw but leaves Code empty: with items holding "A1", loading "B2"
    // logs "Load B2" and Code() returns an empty text. The group is looked up separately and is
    // empty when none is listed.
    void LoadFromCode(const QString& code) override
    {
        g_log->calls << u"Load "_s + code;
        m_Code = g_log->items.contains(code) ? code : QString();
        m_Group = g_log->groups.value(code);
    }
    // Logs the call and resets nothing, so properties set earlier on the same object keep their
    // values.
    void NewInventory() override { g_log->calls << u"New"_s; }
    // The call is logged before the refusal is tested, so a refused save still appears in calls
    // while its code is not added to items. After a successful save, LoadFromCode finds the code.
    void Save() override
    {
        g_log->calls << u"Save "_s + m_Code;
        if (g_log->refused.contains(m_Code))
            throw Error(5, u"Item "_s + m_Code + u" refused"_s);
        g_log->items.insert(m_Code);
    }
    double EvoQtyInSalesUOM(double q, bool) const override { return q; }
    double EvoQtyInPurchaseUOM(double q, bool) const override { return q; }
    bool EvoWHContextExists(const QString&) const override { return true; }
    void SetDataPath(const QString&) override {}
    void SetEvoBranchContext(std::int32_t) override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    // Written by hand because it can fail. The attempt is logged with its value, and the throw
    // comes before the assignment, so the former store code is kept.
    void setStoreCode(const QString& v) override
    {
        g_log->calls << u"StoreCode="_s + v;
        if (g_log->unknownStores.contains(v))
            throw Error(91, u"Warehouse not found"_s);
        m_StoreCode = v;
    }
    QString StoreCode() const override { return m_StoreCode; }

// The setter logs the bare name without the value, so setCode appears as "Code". The null test
// allows properties to be set before a log is in place.
#define QB_FAKE_PROPERTY(Type, N)                                                                                      \
    Type N() const override { return m_##N; }                                                                          \
    void set##N(ledgerlink::InventoryLet<Type> v) override                                                             \
    {                                                                                                                  \
        if (g_log)                                                                                                      \
            g_log->calls << QStringLiteral(#N);                                                                            \
        m_##N = v;                                                                                                     \
    }
// Neither index nor value is kept: the setter logs the name and the getter returns a default value
// whatever was set.
#define QB_FAKE_INDEXED(Type, N)                                                                                       \
    Type N(std::int16_t) const override { return Type{}; }                                                             \
    void set##N(std::int16_t, ledgerlink::InventoryLet<Type>) override { if (g_log)                                                                                                      \
            g_log->calls << QStringLiteral(#N); }
#define QB_FAKE_QUANTITY(N)                                                                                            \
    double Evo##N(bool) const override { return 0; }
#define QB_FAKE_VALUE(N)                                                                                               \
    QString Evo##N() const override { return {}; }
#define QB_FAKE_FLAG(N)                                                                                                \
    bool Evo##N() const override { return false; }
// This list is expanded twice, once for the accessors and once for the fields, so a property added
// here gets both. StoreCode is left out because its setter is written by hand.
#define QB_FAKE_ALL_BUT_STORE(X)                                                                                       \
    X(bool, AllowTax) X(QString, Barcode) X(bool, Blocked) X(QString, Category) X(QString, Code) X(QString, Desc)       \
    X(std::int16_t, DiscountType) X(bool, Fixed) X(QString, LastPurchSupplier) X(bool, Physical) X(QString, Picture)  \
    X(std::int32_t, PurchTaxType) X(std::int32_t, EvoPurchTaxType) X(bool, SalesCommision)                           \
    X(std::int32_t, SalesTaxType) X(std::int32_t, EvoSalesTaxType) X(bool, ShowQty) X(QString, SupplierItemRef)       \
    X(QString, UnitSize) X(QString, Bin) X(QString, Group) X(double, LastPurchAmount) X(std::int32_t, MaximumLevel)   \
    X(std::int32_t, ReorderLevel) X(QString, XeroInventoryAssetAccount) X(bool, XeroAllowPurchase)                   \
    X(Currency, XeroCostPrice) X(QString, XeroCostOfGoodsSoldAccount) X(QString, XeroPurchaseAccount)                \
    X(QString, XeroPurchaseTaxCode) X(QString, XeroPurchaseDesc) X(bool, XeroAllowSales) X(Currency, XeroSalesPrice) \
    X(QString, XeroSalesAccount) X(QString, XeroSalesTaxCode) X(QString, XeroSalesDesc)
    QB_FAKE_ALL_BUT_STORE(QB_FAKE_PROPERTY)
    QB_INVENTORY_INDEXED(QB_FAKE_INDEXED)
    QB_INVENTORY_EVO_QUANTITIES(QB_FAKE_QUANTITY)
    QB_INVENTORY_EVO_TEXTS(QB_FAKE_VALUE)
    QB_INVENTORY_EVO_FLAGS(QB_FAKE_FLAG)
    std::int16_t RecordLength() const override { return 0; }

private:
// The braces start numbers at zero and flags at false, so a property that was never set reads the
// same in each run.
#define QB_FAKE_MEMBER(Type, N) Type m_##N{};
    QB_FAKE_ALL_BUT_STORE(QB_FAKE_MEMBER)
    QString m_StoreCode;
};
#undef QB_FAKE_PROPERTY
#undef QB_FAKE_INDEXED
#undef QB_FAKE_QUANTITY
#undef QB_FAKE_VALUE
#undef QB_FAKE_FLAG
#undef QB_FAKE_MEMBER
#undef QB_FAKE_ALL_BUT_STORE

// An item of the package's list as the import reads it.
inline std::shared_ptr<ledgerlink::Inventory> listed(const char* code, const char* desc, const char* barcode = "",
                                                     const char* category = "0", std::int32_t taxType = 1)
{
    // The setters below log their names when a log is in place, so items built during a run add
    // entries such as "Code" and "Desc" to calls. The item is not added to the log's items, so
    // LoadFromCode does not find it through this call.
    auto item = std::make_shared<FakeInventory>();
    item->setCode(QString::fromLatin1(code));
    item->setDesc(QString::fromLatin1(desc));
    item->setBarcode(QString::fromLatin1(barcode));
    item->setCategory(QString::fromLatin1(category));
    item->setSalesTaxType(taxType);
    item->setAllowTax(true);
    return item;
}

} // namespace qb::test
