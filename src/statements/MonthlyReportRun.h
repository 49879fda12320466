#pragma once
// The run of the monthly customer reports: the customer codes of a range, and one page saved as
// its workbook in the export folder (the page also written to the shared report file).

#include "statements/MonthlyReportPage.h"

#include <QString>
#include <QStringList>

namespace qb {

// The customer codes from..to in code order (text comparison); the one code when both are equal.
QStringList MonthlyReportCustomers(const QString& from, const QString& to);

// The export folder as the run uses it: a separator added when it lacks one.
QString ExportFolder(const QString& typed);

// Writes the page to the report file and saves it as folder + name part + "_" + month + "_" +
// year + ".xlsx". False with the message the run shows ("The Following Error Occurered:" and the
// reason) when either cannot be written; no partial workbook is left.
bool SaveReportAsWorkbook(const ReportPage& page, const QString& folder, const QString& namePart,
                          const ReportMonth& month, QString* message);

} // namespace qb
