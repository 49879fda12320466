#pragma once
// What the user credits of each invoice line in the point-of-sale credit-note window: the amount
// and quantity entries of a row, its tick box, and "Refund Invoice in Total". Each works on the
// texts the row shows and writes the line; nothing here touches a widget or the database.

#include "pos/CreditNoteLines.h"

#include <QString>

#include <vector>

namespace qb {

// The edited texts of one page row.
struct AllocationRow {
    QString amount;     // txtAllocation
    QString qty;        // txtAllocationQty
    QString newTotal;   // lblNewTotal
    bool ticked = false;
};

// The user changed the amount or the quantity of the row showing line (nullptr for an empty row).
// True when the line was written and the totals are to be recomputed.
bool AmountEntry(CreditNoteLine* line, AllocationRow& row);
bool QuantityEntry(CreditNoteLine* line, AllocationRow& row);
// The user clicked the row's tick box; it ends showing whether the line's amount is above 0.
void AllocateClick(CreditNoteLine* line, AllocationRow& row, bool checked);
// Every line credited with what remains of it, or cleared. False when there are no lines.
bool RefundInvoiceInTotal(std::vector<CreditNoteLine>& lines, bool checked);

} // namespace qb
