#pragma once
// What the pre-cash-up checks ask of the linked accounting package. The workstation's package
// installs its answers; the checks take the installed one.

#include "platform/types/Currency.h"

#include <QString>

#include <memory>
#include <vector>

namespace qb {

// The package the workstation is linked to; Pastel Partner when neither of the others.
enum class CashUpInterface { Pastel, Evolution, Xero };
// "Pastel", "Evolution" or "Xero", as captions name the package.
QString CashUpInterfaceName(CashUpInterface link);

class CashUpPackage {
public:
    // Evolution's answer for an item without a record in the warehouse.
    static constexpr double NoWarehouseRecord = -9999;

    struct InventoryItem {
        bool Found = false;
        bool Blocked = false;
        QString Group;
    };

    virtual ~CashUpPackage() = default;

    // An item the package does not hold is not found; a package that cannot answer throws.
    virtual InventoryItem FindInventoryItem(const QString& itemCode) = 0;
    // Evolution: keeps the item in the package's default store; throws when its warehouse link
    // or group is not set up.
    virtual void SelectDefaultStore(const QString& itemCode) = 0;

    // Pastel Partner: on hand over every store of the company.
    virtual Currency PackageQtyOnHandAllStores(const QString& itemCode) = 0;
    // Evolution: on hand in one warehouse; NoWarehouseRecord when it keeps no record there, 0
    // for an empty code.
    virtual double PackageQtyOnHand(const QString& itemCode, const QString& storeCode) = 0;
    // False when the package has no item of the code.
    virtual bool IsPackageItemPhysical(const QString& itemCode) = 0;
    // True also when the package holds no customer of the code; never with Xero.
    virtual bool CustomerBlocked(const QString& customerCode) = 0;
    // With Xero: among the Xero contacts.
    virtual bool CustomerExists(const QString& customerCode) = 0;
    // Xero: the customer's import is still to be made (its answer is the fault flag); never
    // with the other packages.
    virtual bool CustomerImportedXero(const QString& customerCode) = 0;

    struct CostCode {
        QString Code;
        QString Description;
    };
    // The package's cost codes by code.
    virtual std::vector<CostCode> PackageCostCodes() = 0;
};

// The installed package; throws when none is installed on this workstation.
CashUpPackage& InstalledCashUpPackage();
// Replaces the installed package (nothing uninstalls).
void InstallCashUpPackage(std::shared_ptr<CashUpPackage> package);

} // namespace qb
