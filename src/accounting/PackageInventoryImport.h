#pragma once
// The package's inventory items turned into charges: the items the user ticks become new charges
// linked to them by PastelCode, or refresh the charges already linked. Prices are not taken over.

#include "core/AccountingLink/InventoryItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

using PackageItems = std::vector<std::shared_ptr<ledgerlink::Inventory>>;

// The package's items in the order its list gives them; empty when the package cannot be read.
PackageItems LoadPackageInventory();

// The own tax code of a package tax index; 0 when no own code has it.
std::int32_t OwnTaxCodeForIndex(std::int32_t index);

// Each item in order, then the charges are flagged for the synchronisation when this company
// is its master. done is told the number of items handled after each one.
void ImportInventoryItems(const PackageItems& selected, bool updateDescription,
                          const std::function<void(std::int32_t done)>& done = {});

} // namespace qb
