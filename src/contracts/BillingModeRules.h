#pragma once
// The billing options of a hire contract's header without widgets: which change of Monthly Hire,
// Monthly Container Hire, Monthly Recovery Contract, Fixed Date Contract, the billing month, the
// year and the fixed-date unit is refused (and how), how the three monthly boxes exclude one
// another, and the dates of a billing month.

#include "contracts/ContractHeaderRules.h"

#include <QDate>
#include <QString>

#include <vector>

namespace qb {

struct BillingLine {
    QString ItemCode;
    QString Status;    // "L" on rent
    QString ItemType;  // "Recovery", "Container", ...
};

// The contract's lines as the billing rules look at them.
bool AnyLineOnRent(const std::vector<BillingLine>& lines);

enum class BillingVerdict {
    Accepted,  // the handler goes on
    PutBack,   // the old value is put back and the handler ends
    Cleared,   // the box is cleared (its own handler runs for a cleared box) and the handler goes on
    Stopped,   // the box is cleared and the handler ends
};

struct BillingRefusal {
    BillingVerdict Verdict = BillingVerdict::Accepted;
    QString Message;
    HeaderIcon Icon = HeaderIcon::Information;
    bool HideMonth = false;  // the day-limit row: the month frame goes and both pickers open
};

struct BillingOptionChange {
    bool Ticked = false;      // the box after the click
    bool Stored = false;      // the contract's stored flag
    bool UserChange = false;
    std::vector<BillingLine> Lines;
    bool FixedTermTicked = false;
    bool MonthlyHireTicked = false;
    bool MonthlyContainerTicked = false;
    bool MonthlyRecoveryTicked = false;
    bool DayLimitRateOn = false;
    bool CustomerQualifies = true;   // monthly billing details, or the monthly-container setting
    bool CustomerCodeEntered = false;
};

// Each runs the refusal rows of its option in order; the first that applies decides.
BillingRefusal CheckMonthlyHire(const BillingOptionChange& c);
BillingRefusal CheckMonthlyContainer(const BillingOptionChange& c);
BillingRefusal CheckMonthlyRecovery(const BillingOptionChange& c);
// The on-rent row of Fixed Date Contract (a user change with lines present).
BillingRefusal CheckFixedTermOnRent(const BillingOptionChange& c);
// The three conflicts of a ticked Fixed Date Contract, tested one after the other: every message
// that applies; the box ends cleared when there is one.
std::vector<QString> FixedTermConflicts(const BillingOptionChange& c);

QString OnRentOptionMessage();

// Month list, year box and unit list on rent: refused when a line is on rent and the value differs.
BillingRefusal CheckMonthChoice(bool lineOnRent, int chosenMonth, int startMonth);
BillingRefusal CheckYearChoice(bool lineOnRent, int chosenYear, int startYear);
BillingRefusal CheckFixedTermUnit(bool lineOnRent, int chosenIndex, int storedIndex);

struct MonthlyBoxes {
    bool Hire = false;
    bool Container = false;
    bool Recovery = false;
};
// The three monthly options exclude one another: the box just clicked is cleared when another
// one is ticked.
MonthlyBoxes ExcludeMonthly(BillingKind clicked, MonthlyBoxes boxes);

struct BillingMonthDates {
    QDate MonthStart;
    QDate MonthEnd;
    QDate Start;
    QDate End;
};
// The billing month set-up. From the month list or the year box the start is today when the
// billing month is the current one; Monthly Hire and Monthly Container Hire start on the 1st.
BillingMonthDates BillingMonthSetUp(int month, int year, const QDate& today, bool fromMonthOrYear);

// The year box's text while typing: "2024" for a text that is not a number, else its value
// rounded to a whole number.
QString YearBoxText(const QString& text);

} // namespace qb
