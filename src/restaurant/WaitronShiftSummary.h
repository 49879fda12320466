#pragma once
// The restaurant cash-up's summary slip of the signed-in user's active shift: one line per
// document of the shift with its order caption and amount, the subtotals by order type and the
// total, on the waitron printer.

#include "shifts/ShiftSlips.h"

#include <QString>

#include <memory>

namespace qb {

namespace db {
class Recordset;
}

namespace WaitronShiftSummary {

// The slip's lines ("Trans", "OrderNum", "OrderTotal") of the shift's documents by ID, open
// ones too, and the totals.
std::shared_ptr<db::Recordset> ShiftLines(const QString& shiftNumber, ShiftSummaryTotals& totals);
void PrintShiftSummary();

} // namespace WaitronShiftSummary

} // namespace qb
