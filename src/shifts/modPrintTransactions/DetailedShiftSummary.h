#pragma once
// The "Detailed Shift Summary" of one user shift: one HTML page for every cash-book entry type
// (not a debit type) under which the shift has documents, each listing those documents in 23
// sections with their totals and ending with the entry type's page total. The documents without
// an entry type (0, where the company has no entry type 0) come first, on the page "No Entry Type".

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class DetailedShiftSummary {
public:
    // The page of one entry type; empty when none of its sections has a document.
    static QStringList PageLines(const QString& shiftNumber, std::int32_t entryType, const QString& description);
    // Every page of the shift, in entry type order.
    static std::vector<QStringList> Pages(const QString& shiftNumber);

    // Writes each page to a file of its own ("TempReport.html", then "TempReport2.html" and on),
    // so that the next page cannot replace one the browser has not read yet, and shows it,
    // pausing after each.
    static void PrintDetailedShiftSummary(const QString& shiftNumber);
    static int& PauseMilliseconds();   // 1000; tests set 0
};

} // namespace qb
