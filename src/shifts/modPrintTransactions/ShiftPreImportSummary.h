#pragma once
// The Shift Pre-Import Summary: what one cashier shift holds before its documents are posted,
// as totals by kind of money document, batch totals and the sales by charge.

#include <QString>
#include <QStringList>

namespace qb {

class ShiftPreImportSummary {
public:
    static QStringList ShiftPreImportSummaryLines(const QString& shiftNumber);
    // Writes TempReport.html and shows it; a failure is shown and goes no further.
    static void PrintShiftPreImportSummary(const QString& shiftNumber);
};

} // namespace qb
