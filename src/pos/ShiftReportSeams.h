#pragma once
// The shift reports that the cash-up and money count install: the pre-import summary and the
// detailed summary of a shift. Until they are installed their buttons are not offered.

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

using ShiftReportPrinter = std::function<void(const QString& shiftNumber)>;

void setPrintShiftPreImportSummary(ShiftReportPrinter print);
void setPrintDetailedShiftSummary(ShiftReportPrinter print);
bool HasPrintShiftPreImportSummary();
bool HasPrintDetailedShiftSummary();
// Each does nothing while its seam is not installed.
void PrintShiftPreImportSummary(const QString& shiftNumber);
void PrintDetailedShiftSummary(const QString& shiftNumber);

// What "Detailed Shift Report" does for a shift: a self-storage company gets its own summary.
enum class DetailedShiftChoice { SelectShift, OwnSummary, DetailedSummary };
DetailedShiftChoice ChooseDetailedShiftReport(const QString& shiftNumber, std::int32_t businessType);
QString SelectShiftText(); // "Select a shift."

// Opens the shift history window; the point-of-sale windows install it for the shift window's
// "Shift History" entry.
std::function<void()>& ShiftHistoryOpener();

} // namespace qb
