#pragma once
// The item code changes made at head office, applied to the branch database once per run before
// the items come in, so that the items pull finds the renumbered items under their new codes.
// Each renumbering is one company transaction over every table naming the item (the same walk as
// the local renumbering): a failing statement rolls it back whole and is logged, and a new code
// another local item already holds stops it before anything moves onto that item.

#include "branches/SyncRun.h"

#include <QString>

#include <cstdint>

namespace qb {

// What head office holds under the new code; empty texts and 0 when it holds nothing.
struct RenumberTarget {
    QString Description;
    QString PastelCode;
    std::int32_t ItemCategoryCode = 0;
    std::int32_t ItemSubCategoryCode = 0;
    QString LinkCode;
};
RenumberTarget LoadRenumberTarget(const QString& newCode);

// The renumberings recorded centrally since the previous synchronisation (none on a first one),
// each applied and recorded in the branch's own history (refreshed when it holds it already).
void SyncItemRenumbering(SyncRunState& state);

// Gives the item and every reference to it the new code, the picture folder renamed after the
// commit. False when it was not applied (the new code is taken, or a statement failed): an
// ErrorLog row tells which, and no table has changed.
bool ApplyItemRenumber(const QString& oldCode, const QString& newCode);

// The picture folder under ImagesPath follows the code; a failure is shown and the work goes on.
void RenameItemImageFolder(const QString& oldCode, const QString& newCode);

} // namespace qb
