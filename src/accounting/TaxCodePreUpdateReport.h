#pragma once
// The pages that show, before the master data is recoded, the items or the non-item charges that
// carry the current tax code, with their prices under the current and the new code. They only
// read.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

struct PreUpdateReportCodes {
    std::int16_t CurrentCode = 0;
    std::int16_t NewCode = 0;
    QString CurrentText;   // the lists' texts, "1 - VAT (15%)"
    QString NewText;
};

// The lines of each page, one piece of HTML a line; every value is escaped.
QStringList ChargesPreUpdateReportLines(const PreUpdateReportCodes& codes);
QStringList ItemsPreUpdateReportLines(const PreUpdateReportCodes& codes);

// Writes the page to TempReport.html in the temporary folder, replacing it, and shows it.
// A file that cannot be written or a failed read reaches the caller.
void WriteChargesPreUpdateReport(const PreUpdateReportCodes& codes);
void WriteItemsPreUpdateReport(const PreUpdateReportCodes& codes);

} // namespace qb
