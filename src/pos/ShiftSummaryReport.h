#pragma once
// The own shift summary of a self-storage company as an HTML page: the shift's money documents
// in six sections (cash, cheque, unallocated funds, bank transfer, account sales, payouts; credit
// card as a seventh on request) and the deposit they make.

#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

// What the supervisor's shift window writes differently from the shift history's page: the names
// it shows itself, a credit card section, and its table opening.
struct ShiftSummaryOptions {
    std::optional<QString> SupervisorName;   // else the shift's supervisor
    std::optional<QString> OperatorName;     // else the shift's user
    bool CreditCardSection = false;
    bool CellBeforeRow = false;              // "<td><tr>" opens the sections' cell
};

class ShiftSummaryReport {
public:
    static QString NoTransactionsText(); // "No transactions were made during this shift."

    // The page's lines; empty when the shift has no money documents. The documents are read
    // once and filtered in memory.
    static QStringList ShiftSummaryLines(const QString& shiftNumber, const ShiftSummaryOptions& options = {});
    // Writes TempReport.html and shows it; false, with nothing written, when the shift has no
    // money documents. Errors reach the caller.
    static bool WriteShiftSummaryReport(const QString& shiftNumber, const ShiftSummaryOptions& options = {});
};

} // namespace qb
