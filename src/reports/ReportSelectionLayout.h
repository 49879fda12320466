#pragma once
// How the report selection window arranges itself for each report number: the parameter groups
// shown and their order from the top, the captions in the company's business words, and the
// lists. The window maps this onto its controls; nothing here needs a widget.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// The business words the captions are made of.
struct ReportWords {
    QString Customer = QStringLiteral("Customer");
    QString CustomerPlural = QStringLiteral("Customers");
    QString Supplier = QStringLiteral("Supplier");
    QString Item = QStringLiteral("Item");
    QString Category = QStringLiteral("Category");
    QString CategoryPlural = QStringLiteral("Categories");
    QString Subhire = QStringLiteral("Subhire");
    // The company's words; the defaults above where the captions are not loaded.
    static ReportWords FromCaptions();
};

enum class ReportFrame { DatePeriod, MonthPeriod, Person, Branch, Range, Sort, Account, Printer };

enum class PeriodMode { None, SingleMonth, MonthRange, DateRange, SingleDate };

struct ReportSelectionLayout {
    std::int16_t ReportType = -1;
    QString Caption = QStringLiteral("Report");
    // The groups shown, from the top; every other group is hidden and disabled.
    std::vector<ReportFrame> Frames;
    PeriodMode Period = PeriodMode::DateRange;
    bool FilterRow = false;     // the filter list under the dates
    bool PeriodDates = true;    // false: the date group shows its filter row alone
    QString PersonLabel = QStringLiteral("Select Customer :");
    bool PersonLocked = false;  // filled by the pick button only
    bool PersonHint = true;
    QString BranchLabel = QStringLiteral("Select Customer :");
    QString FromLabel = QStringLiteral("Select Customer :");
    QString ToLabel = QStringLiteral("Select Customer :");
    bool RangeLocked = false;
    QString SortLabel = QStringLiteral("Sort By :");
    bool SortList = false;      // the first sort list and its label
    bool SecondSort = false;
    bool Detailed = false;      // "Show Detailed List"
    bool ProgressBar = false;   // runs that show their progress
    QStringList SortEntries;
    QStringList SecondSortEntries;
    QStringList FilterEntries;

    bool shows(ReportFrame frame) const;
};

// The arrangement of a report number; an unknown number keeps the initial groups and captions.
ReportSelectionLayout LayoutForReportType(std::int16_t type, const ReportWords& words);

// The range labels of the aging and reconciliation types once the search choice changes:
// customers for the first entry, customer categories for any other.
QString SearchRangeLabel(int sortIndex, const ReportWords& words);

// The message when a type that needs a code range is accepted without one; nothing for the types
// that need none.
std::optional<QString> RequiredRangeMessage(std::int16_t type, const ReportWords& words);

// The destination list from the workstation's printers (general, POS, PDF, screen print): only
// "Screen Print" on a screen-print workstation, else "Screen Print", the general and the PDF
// printer with the general one chosen.
struct ReportPrinterList {
    QStringList Entries;
    int Selected = 0;
};
ReportPrinterList ReportPrinterEntries(const QString& general, const QString& pdf, const QString& demo);

// "On Month End", "On 25th Day", "On 28th Day", "No Month End".
QStringList ReportBillingIntervals();

// The branch pick's description split at its first " - ": the text before it with the blank
// before the dash, and the text after the dash with its leading blank.
struct BranchPickText {
    QString Before;
    QString After;
};
BranchPickText SplitBranchDescription(const QString& description);

} // namespace qb
