#pragma once
// The supplier block of a work order's A4 document, read from the work order's supplier record.

#include "workorders/crWorksOrder.h"

namespace qb {

class clsWorkOrder;

// Empty texts for a work order without a supplier code.
WorkOrderSupplierTexts SupplierTextsOf(const clsWorkOrder& workOrder);

} // namespace qb
