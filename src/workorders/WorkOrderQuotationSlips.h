#pragma once
// The quotation stored under the window's work order, printed on the till receipt with the
// quotation's own totals, or on the three-levy layout with the levies worked out from its lines.

#include "workorders/WorkOrderDocumentFrame.h"

namespace qb {

void PrintQuotation(const WorkOrderDocumentContext& context);
void PrintQuotationGhanaVAT(const WorkOrderDocumentContext& context);

} // namespace qb
