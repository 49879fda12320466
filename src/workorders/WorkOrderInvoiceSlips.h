#pragma once
// The money documents of a work order on the till printer: its tax invoice, customer credit note,
// supplier credit and internal document, with the lines added up per charge.

#include "workorders/WorkOrderDocumentFrame.h"

#include <cstdint>

namespace qb::WorkOrderSlips {

// Prints the document with that id, or with id 0 the first document of the context's work order.
// A document that cannot be printed shows "Cancelled Transaction".
void PrintInvoiceDocument(const WorkOrderDocumentContext& context, std::int32_t transactionId);
// The same on the three-levy layout, for companies under the three-levy tax system.
void PrintInvoiceDocumentGhanaVAT(const WorkOrderDocumentContext& context, std::int32_t transactionId);

} // namespace qb::WorkOrderSlips
