#pragma once
// A package for the cash-up tests that answers from maps the test fills.

#include "shifts/CashUpPackage.h"
#include "shifts/CheckReportPage.h"
#include "platform/types/Error.h"

#include <QMap>
#include <QSet>

namespace qb::test {

class FakeCashUpPackage : public CashUpPackage {
public:
    QMap<QString, Currency> allStores;
    QMap<QString, double> warehouse;   // "item/store"; NoWarehouseRecord when absent
    QMap<QString, bool> physical;
    QMap<QString, bool> customers;     // a code absent here is a customer the package lacks
    QSet<QString> failingCustomers;    // asking about these fails
    int customerQuestions = 0;
    QSet<QString> known;                // customers the package holds
    bool xeroImportPending = false;
    std::vector<CostCode> costCodes;
    QMap<QString, InventoryItem> items;
    QSet<QString> failingItems;        // looking these up fails
    QSet<QString> noWarehouse;         // their default store cannot be chosen
    int itemQuestions = 0;

    InventoryItem FindInventoryItem(const QString& code) override
    {
        ++itemQuestions;
        if (failingItems.contains(code))
            throw Error(3021, QStringLiteral("The inventory file cannot be read."));
        return items.value(code);
    }
    bool CustomerExists(const QString& code) override { return known.contains(code); }
    bool CustomerImportedXero(const QString&) override { return xeroImportPending; }
    std::vector<CostCode> PackageCostCodes() override { return costCodes; }
    void SelectDefaultStore(const QString& code) override
    {
        if (noWarehouse.contains(code))
            throw Error(440, QStringLiteral("No warehouse link."));
    }

    Currency PackageQtyOnHandAllStores(const QString& item) override { return allStores.value(item); }
    double PackageQtyOnHand(const QString& item, const QString& store) override
    {
        return warehouse.value(item + QStringLiteral("/") + store, NoWarehouseRecord);
    }
    bool IsPackageItemPhysical(const QString& item) override { return physical.value(item); }
    bool CustomerBlocked(const QString& code) override
    {
        ++customerQuestions;
        if (failingCustomers.contains(code))
            throw Error(91, QStringLiteral("The customer file cannot be read."));
        return customers.value(code, true);
    }
};

// The grid rows S1 (closed), S2 (open) and S3 (closed).
inline CashUpShiftChoice threeShiftGrid(bool batch, int selected)
{
    CashUpShiftChoice c;
    c.Rows = {{QStringLiteral("S1"), QStringLiteral("Ann"), true, {}},
              {QStringLiteral("S2"), QStringLiteral("Ann"), false, {}},
              {QStringLiteral("S3"), QStringLiteral("Bob"), true, {}}};
    c.Batch = batch;
    c.Selected = selected;
    return c;
}

} // namespace qb::test
