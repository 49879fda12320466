#pragma once
// The own shift summary of a self-storage company as an HTML page: the shift's money documents
// in six sections (cash, cheque, unallocated funds, bank transfer, account sales, payouts) and
// the deposit they make.

#include <QString>
#include <QStringList>

namespace qb {

class ShiftSummaryReport {
public:
    static QString NoTransactionsText(); // "No transactions were made during this shift."

    // The page's lines; empty when the shift has no money documents. The documents are read
    // once and filtered in memory.
    static QStringList ShiftSummaryLines(const QString& shiftNumber);
    // Writes TempReport.html and shows it; false, with nothing written, when the shift has no
    // money documents. Errors reach the caller.
    static bool WriteShiftSummaryReport(const QString& shiftNumber);
};

} // namespace qb
