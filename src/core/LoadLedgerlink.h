#pragma once
// Loading the accounting-link library from the program folder, and making its objects through
// its entry by class id.

#include "core/AccountingLink/LedgerlinkEntry.h"

#include <QString>

#include <memory>

namespace qb::ledgerlink {

// The library's file name in the program folder.
inline constexpr const char* LedgerlinkFileName = "libledgerlink.so";

// Loads libledgerlink.so from the program folder, once per run; true when it is loaded and its
// entry found. Without the file the built-in objects stay.
bool LoadLedgerlink();
bool LedgerlinkLoaded();

// The object of the class id behind the interface id, or nullptr when the library is not loaded
// or does not know the class.
void* CreateLedgerlinkObject(const char* classId, const char* interfaceId);

template <class I>
std::unique_ptr<I> CreateLedgerlinkObject()
{
    return std::unique_ptr<I>(static_cast<I*>(
        CreateLedgerlinkObject(LedgerlinkClass<I>::classId, LedgerlinkClass<I>::interfaceId)));
}

// The public Btrieve adapter; raises 429 when the library is not loaded.
std::unique_ptr<_clsBtrvDataAdapter> NewBtrvDataAdapter();

} // namespace qb::ledgerlink
