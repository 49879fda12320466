#pragma once
// How the item and charge windows open the package's inventory-item windows after a save: those
// windows lie in the accounting window library, which fills these openers when the program
// starts. While one is empty nothing opens.

#include <functional>

namespace qb {

class clsItem;
class clsRate;

struct ItemImportOpeners {
    // "Import Inventory Item" for Pastel Partner and Evolution.
    std::function<void(clsItem&)> pastelItem;
    std::function<void(clsRate&)> pastelCharge;
    // "Import Xero Inventory Item".
    std::function<void(clsItem&)> xeroItem;
    std::function<void(clsRate&)> xeroCharge;
};

ItemImportOpeners& itemImportOpeners();

// Whether the current Xero organisation is active; when it is not, the user is told that no
// inventory item can be made in it.
bool XeroOrganisationActive();

} // namespace qb
