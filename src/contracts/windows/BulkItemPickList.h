#pragma once
// The item pick list of the bulk issue window, filled with the branch's bulk master items.

#include <cstdint>

namespace qb {

class clsGroupReservation;
class frmSelectItemListView;

// Caption, columns and rows, before the list is shown.
void FillBulkItemList(frmSelectItemListView& list, const clsGroupReservation& contract, std::int32_t branchId);

} // namespace qb
