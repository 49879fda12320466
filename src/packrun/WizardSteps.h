#pragma once
// What the wizard's buttons do beside moving between the pages.

#include <QString>

namespace qb::packrun {

// Empty when the frameworks the installation needs are present, else the message naming the
// first one missing.
QString FindMissingFramework();

// Writes the clean-up script "del.bat" in the temporary folder and starts it without waiting: it
// deletes "gData.tmp" once the updater has released it, then itself.
void StartCleanupBatch();

// Empties the package (the data of entries not yet written with it) and forgets the temporary
// file's path.
void ClearPackage();

// Cancel and Finish: the clean-up script, the package cleared, every failure passed over, then
// the updater ends.
void LeaveUpdater();

} // namespace qb::packrun
