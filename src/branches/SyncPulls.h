#pragma once
// The reference data head office keeps centrally, pulled whole into the company database when its
// change flag is set: branches, item categories and sub-categories, suppliers with their details,
// and specials. A row added here takes the central key, so that the next run finds it again.

namespace qb {

// Branch by ID; an added branch is not linked, an existing one keeps its own LinkToSync.
void SyncBranches();
void SyncItemCategories();
void SyncItemSubCategories();
// Suppliers kept in the accounting package both ways, each with the first of its central details.
void SyncSuppliersIn();
void SyncSpecials();

} // namespace qb
