/*
 * Holds callbacks that other code installs, so shift reports can be started from here without this
 * code knowing how they are made. The setters replace a callback, the Has functions tell whether
 * one is there, and the Print functions call it. ChooseDetailedShiftReport only decides which
 * report applies and prints nothing itself.
 */
#include "pos/ShiftReportSeams.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

ShiftReportPrinter& preImportSeam()
{
    static ShiftReportPrinter print;
    return print;
}

ShiftReportPrinter& detailedSeam()
{
    static ShiftReportPrinter print;
    return print;
}

constexpr std::int32_t SelfStorage = 4;

} // namespace

void setPrintShiftPreImportSummary(ShiftReportPrinter print) { preImportSeam() = std::move(print); }
void setPrintDetailedShiftSummary(ShiftReportPrinter print) { detailedSeam() = std::move(print); }
bool HasPrintShiftPreImportSummary() { return static_cast<bool>(preImportSeam()); }
bool HasPrintDetailedShiftSummary() { return static_cast<bool>(detailedSeam()); }

void PrintShiftPreImportSummary(const QString& shiftNumber)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (preImportSeam())
        preImportSeam()(shiftNumber);
}

void PrintDetailedShiftSummary(const QString& shiftNumber)
{
    if (detailedSeam())
        detailedSeam()(shiftNumber);
}

DetailedShiftChoice ChooseDetailedShiftReport(const QString& shiftNumber, std::int32_t businessType)
{
    if (shiftNumber.isEmpty())
        return DetailedShiftChoice::SelectShift;
    return businessType == SelfStorage ? DetailedShiftChoice::OwnSummary : DetailedShiftChoice::DetailedSummary;
}

QString SelectShiftText() { return u"Select a shift."_s; }

// Hands out the stored callback itself, so assigning to the result installs it; test it before
// calling, as it starts empty.
std::function<void()>& ShiftHistoryOpener()
{
    static std::function<void()> open;
    return open;
}

} // namespace qb
