#pragma once
// The daily takings of one user shift as an HTML page: the shift's till money documents by
// cash-book entry type (debit types left out) and, within each, by tender, with a total per
// tender, per entry type and for the shift.

#include "platform/types/DateTime.h"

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

private:
    // The shift's start and end (an open shift ends today) and its user, who is the cashier;
    // all left as they are when the shift has no row.
    static void GetShiftDates(const QString& shiftNumber, DateTime& shiftStart, DateTime& shiftEnd, QString& cashier);
    // Writes TempReport.html of ReportShiftNumber in the temporary folder; its path.
    QString WriteReportFile() const;

    QString ReportShiftNumber;
};

} // namespace qb
