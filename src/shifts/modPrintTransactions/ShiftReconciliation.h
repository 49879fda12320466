#pragma once
// The Shift Reconciliation of Account Payments & Unallocated Funds: the shift's contract and
// account payments and unallocated funds, one line per document with its customer and item, a
// subtotal per document number, and voided payments shown again as VOID lines outside the totals.

#include <QString>
#include <QStringList>

namespace qb {

class ShiftReconciliation {
public:
    // Empty when the shift took no such payments.
    static QStringList ShiftReconciliationLines(const QString& shiftNumber);
    // Writes TempReport.html and shows it; a shift without payments gives a message and writes
    // nothing, and a failure is shown and goes no further.
    static void PrintShiftReconciliation(const QString& shiftNumber);
};

} // namespace qb
