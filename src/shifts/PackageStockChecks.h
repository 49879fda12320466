#pragma once
// The cash-up checks' questions answered by the linked package through the accounting link:
// items through the package's stock item, customers through its customer, the Pastel Partner
// stock over all stores and the cost codes through the package's records. A package that cannot
// be reached raises an error the cash-up shows, rather than an answer it would trust.

#include "shifts/CashUpPackage.h"

namespace qb {

class PackageStockChecks : public CashUpPackage {
public:
    InventoryItem FindInventoryItem(const QString& itemCode) override;
    void SelectDefaultStore(const QString& itemCode) override;
    Currency PackageQtyOnHandAllStores(const QString& itemCode) override;
    double PackageQtyOnHand(const QString& itemCode, const QString& storeCode) override;
    bool IsPackageItemPhysical(const QString& itemCode) override;
    bool CustomerBlocked(const QString& customerCode) override;
    bool CustomerExists(const QString& customerCode) override;
    bool CustomerImportedXero(const QString& customerCode) override;
    std::vector<CostCode> PackageCostCodes() override;
};

} // namespace qb
