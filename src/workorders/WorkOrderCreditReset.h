#pragma once
// A work order whose invoice was credited goes back to the workshop to be invoiced again.

#include <cstdint>

namespace qb {

class clsWorkOrder;

namespace WorkOrderCreditReset {

// Whether the money document is a credit note, and whether a credit note credits it already.
bool IsCreditNote(std::int32_t transactionId);
bool CreditNoteExists(std::int32_t transactionId);

// Status "Workshop" with no invoice number, invoice date or completion time, and the invoiced
// totals moved to the open job card; in memory only.
void ReturnToWorkshop(clsWorkOrder& workOrder);
// Every line of the work order, of every job card, loses its invoice number.
void ClearLineInvoices(std::int32_t woNumber);

} // namespace WorkOrderCreditReset

} // namespace qb
