#pragma once
// The daily takings of one user shift as an HTML page: the shift's till money documents by
// cash-book entry type (debit types left out) and, within each, by tender, with a total per
// tender, per entry type and for the shift.

#include <QString>
#include <QStringList>

namespace qb {

class clsShiftCashTrnsReport {
public:
    // Writes TempReport.html in the temporary folder and shows it; errors reach the caller.
    void GenerateReport(const QString& shiftNumber);
    // The page's lines. The documents are read once and split in memory; every total is summed
    // from the stored amounts and rounded once when written.
    QStringList ReportLines(const QString& shiftNumber) const;
};

} // namespace qb
