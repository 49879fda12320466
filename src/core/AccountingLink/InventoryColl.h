#pragma once
// The package's stock items as one list, read from the active link (the Pastel Partner company's
// file, the Evolution company or the Xero data store), as the program reaches it.

#include "core/AccountingLink.h"
#include "core/AccountingLink/InventoryItem.h"
#include "core/AccountingLink/PackageLists.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink {

class _InventoryColl {
public:
    virtual ~_InventoryColl() = default;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) = 0;
    // A package that cannot be read leaves the list empty.
    virtual void LoadAllInventoryItems() = 0;
    virtual std::int32_t Count() const = 0;
    // The items in the list's own order.
    virtual std::vector<std::shared_ptr<Inventory>> Members() const = 0;
};

template <>
struct LedgerlinkClass<_InventoryColl> {
    static constexpr const char* classId = "{A24D1B6C-27D9-43E0-9B0B-2579BCB92AA6}";
    static constexpr const char* interfaceId = "_InventoryColl";
};

inline std::unique_ptr<_InventoryColl> NewInventoryColl() { return NewPackageListObject<_InventoryColl>("InventoryColl"); }

} // namespace qb::ledgerlink
