/*
 * Judges a proposed change to a contract's billing options and works out the dates of a billing
 * month. The Check functions take the state as it stands after the click and return the first
 * refusal that fits, or kAccepted. They alter nothing themselves, so the caller has to act on the
 * verdict, message and HideMonth it gets back. Rows about the contract's lines come before those
 * about conflicting options, and the customer row comes last. ExcludeMonthly, BillingMonthSetUp
 * and YearBoxText are likewise pure functions of their arguments.
 */
#include "contracts/BillingModeRules.h"

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Matches on the item code, not the item type: surrounding blanks are dropped and the prefix is
// case-sensitive. Such lines are left out of the item type tests below, but they still count as
// lines present and can still be on rent.
bool isContainerLine(const BillingLine& l) { return l.ItemCode.trimmed().startsWith(u"ZGR"_s); }

// The predicate sees only the item type of lines that isContainerLine does not claim. A contract
// holding nothing but those lines gives false for any predicate, so it never blocks a change on
// item type.
bool anyOtherLine(const std::vector<BillingLine>& lines, const std::function<bool(const QString&)>& type)
{
    for (const BillingLine& l : lines)
        if (!isContainerLine(l) && type(l.ItemType))
            return true;
    return false;
}

BillingRefusal putBack(const QString& text) { return {BillingVerdict::PutBack, text, HeaderIcon::Information, false}; }

// The defaults of BillingRefusal are the accepted answer: verdict Accepted, no message, HideMonth
// false. Changing a default in the header changes what acceptance means here.
const BillingRefusal kAccepted{};

// Shared by the three monthly checks, and the one refusal here that sets HideMonth.
BillingRefusal dayLimitRow() { return {BillingVerdict::Stopped, u"Not supported if Day Limit Rate is active"_s, HeaderIcon::Information, true}; }

} // namespace

bool AnyLineOnRent(const std::vector<BillingLine>& lines)
{
    for (const BillingLine& l : lines)
        if (l.Status == u"L"_s)
            return true;
    return false;
}

QString OnRentOptionMessage() { return u"NOT Changed! Item on Rent. To Make Changes the Item Can Not be On Rent."_s; }

// Ticking is tested against line types, the fixed term, the day limit rate and the customer;
// unticking can be refused only by a line on rent. With UserChange false just the customer row
// applies, so a box set by the program can still come back Cleared.
BillingRefusal CheckMonthlyHire(const BillingOptionChange& c)
{
    const bool lines = !c.Lines.empty();
    if (c.UserChange && lines) {
        // Every click is refused while a line is on rent, whatever the stored flag.
        if (AnyLineOnRent(c.Lines))
            return putBack(OnRentOptionMessage());
        // An item of either type blocks ticking. For example, lines of type Sale and Recovery give
        // PutBack, while a single Sale line passes on to the next rows.
        if (c.Ticked && anyOtherLine(c.Lines, [](const QString& t) { return t == u"Container"_s || t == u"Recovery"_s; }))
            return putBack(u"NOT Changed! Container And Recovery Items Not Allowed. To Make Changes Remove All "
                           u"Container/Recovery Items."_s);
    }
    if (c.UserChange && c.Ticked && c.FixedTermTicked)
        return {BillingVerdict::Stopped, u"Monthly Billed not supported if Fixed Date Contract is active"_s,
                HeaderIcon::Information, false};
    if (c.UserChange && c.Ticked && c.DayLimitRateOn)
        return dayLimitRow();
    // Not limited to user changes. Without a customer code the verdict is still Cleared but its
    // message is empty, so the caller must be ready for a refusal with no text.
    if (c.Ticked && !c.CustomerQualifies)
        return {BillingVerdict::Cleared,
                c.CustomerCodeEntered ? u"Customer must first be setup as a Monthly Billed Customer"_s : QString(),
                HeaderIcon::Warning, false};
    return kAccepted;
}

// Unlike monthly hire, the line rows run only when the box differs from the stored flag, so
// returning it to its stored value is let through even with a line on rent.
BillingRefusal CheckMonthlyContainer(const BillingOptionChange& c)
{
    const bool differs = c.Ticked != c.Stored;
    if (c.UserChange && !c.Lines.empty() && differs) {
        if (AnyLineOnRent(c.Lines))
            return putBack(OnRentOptionMessage());
        // Ticking needs all the tested lines to be of type Container; a line with an empty type
        // also blocks it.
        if (c.Ticked && anyOtherLine(c.Lines, [](const QString& t) { return t != u"Container"_s; }))
            return putBack(u"NOT Changed! Only Container Items Allowed. To Make Changes Remove All Non-Container Items."_s);
        // The reverse case: with a Container line still present the box cannot be unticked, which
        // keeps the option and the lines in agreement.
        if (!c.Ticked && anyOtherLine(c.Lines, [](const QString& t) { return t == u"Container"_s; }))
            return putBack(u"NOT Changed! Container Items Selected. To Make Changes Remove the Container Items."_s);
    }
    if (c.UserChange && c.Ticked && c.FixedTermTicked)
        return {BillingVerdict::Stopped, u"Monthly Container not supported if Fixed Date Contract is active"_s,
                HeaderIcon::Information, false};
    if (c.UserChange && c.Ticked && c.DayLimitRateOn)
        return dayLimitRow();
    if (c.Ticked && !c.CustomerQualifies)
        return {BillingVerdict::Cleared,
                c.CustomerCodeEntered ? u"Customer must first be setup as a Monthly Container Customer"_s : QString(),
                HeaderIcon::Warning, false};
    return kAccepted;
}

// Follows the container check with Recovery as the required type, but has no customer row:
// CustomerQualifies is not read, and a tick that is not a user change is accepted.
BillingRefusal CheckMonthlyRecovery(const BillingOptionChange& c)
{
    const bool differs = c.Ticked != c.Stored;
    if (c.UserChange && !c.Lines.empty() && differs) {
        if (AnyLineOnRent(c.Lines))
            return putBack(OnRentOptionMessage());
        if (c.Ticked && anyOtherLine(c.Lines, [](const QString& t) { return t != u"Recovery"_s; }))
            return putBack(u"NOT Changed! Only Recovery Items Allowed. To Make Changes Remove All Non-Recovery Items."_s);
        if (!c.Ticked && anyOtherLine(c.Lines, [](const QString& t) { return t == u"Recovery"_s; }))
            return putBack(u"NOT Changed! Recovery Items Selected. To Make Changes Remove the Recovery Items."_s);
    }
    if (c.UserChange && c.Ticked && c.FixedTermTicked)
        return {BillingVerdict::Stopped, u"Monthly Recovery not supported if Fixed Date Contract is active"_s,
                HeaderIcon::Information, false};
    if (c.UserChange && c.Ticked && c.DayLimitRateOn)
        return dayLimitRow();
    return kAccepted;
}

BillingRefusal CheckFixedTermOnRent(const BillingOptionChange& c)
{
    if (c.UserChange && !c.Lines.empty() && c.Ticked != c.Stored && AnyLineOnRent(c.Lines))
        return putBack(OnRentOptionMessage());
    return kAccepted;
}

// Separate ifs rather than a chain, so one call can return up to three messages, in the order
// hire, container, recovery. An empty result means no conflict, which is also the answer for an
// unticked box. UserChange plays no part.
std::vector<QString> FixedTermConflicts(const BillingOptionChange& c)
{
    std::vector<QString> shown;
    if (!c.Ticked)
        return shown;
    if (c.MonthlyHireTicked)
        shown.push_back(u"Fixed Term Contract not supported if Monthly Billed is active"_s);
    if (c.MonthlyContainerTicked)
        shown.push_back(u"Fixed Term Contract not supported if Monthly Container Hire is active"_s);
    if (c.MonthlyRecoveryTicked)
        shown.push_back(u"Fixed Term Contract not supported if Monthly Recovery is active"_s);
    return shown;
}

// Choosing the month already in force is accepted even on rent, so setting the list back to its
// old value does not raise the message again.
BillingRefusal CheckMonthChoice(bool lineOnRent, int chosenMonth, int startMonth)
{
    if (lineOnRent && chosenMonth != startMonth)
        return putBack(u"Month NOT Changed! Item on Rent. To Make Changes to the Month the Item Can Not be On Rent."_s);
    return kAccepted;
}

BillingRefusal CheckYearChoice(bool lineOnRent, int chosenYear, int startYear)
{
    if (lineOnRent && chosenYear != startYear)
        return putBack(u"Year NOT Changed! Item on Rent. To Make Changes to the Year the Item Can Not be On Rent."_s);
    return kAccepted;
}

BillingRefusal CheckFixedTermUnit(bool lineOnRent, int chosenIndex, int storedIndex)
{
    if (lineOnRent && chosenIndex != storedIndex)
        return putBack(u"Fixed Date Contract Unit NOT Changed! Item on Rent. To Make Changes the Item Can Not be On Rent."_s);
    return kAccepted;
}

// The box clicked gives way to one already ticked. Clicking Hire while Container is ticked returns
// Container alone. If both other boxes were ticked, the one tested first stays, so the result has
// at most one tick in that case too. With no other box ticked, the boxes come back unchanged.
MonthlyBoxes ExcludeMonthly(BillingKind clicked, MonthlyBoxes b)
{
    switch (clicked) {
    case BillingKind::MonthlyHire:
        if (b.Container)
            b.Hire = b.Recovery = false;
        else if (b.Recovery)
            b.Hire = b.Container = false;
        break;
    case BillingKind::MonthlyContainer:
        if (b.Hire)
            b.Container = b.Recovery = false;
        else if (b.Recovery)
            b.Container = b.Hire = false;
        break;
    case BillingKind::MonthlyRecovery:
        if (b.Hire)
            b.Container = b.Recovery = false;
        else if (b.Container)
            b.Recovery = b.Hire = false;
        break;
    case BillingKind::Plain:
        break;
    }
    return b;
}

// For February 2024 the month runs from the 1st to the 29th. With fromMonthOrYear set and today
// the 15th of that month, Start is the 15th; with today in March, or the flag false, Start is the
// 1st. End is the month's last day in each case.
BillingMonthDates BillingMonthSetUp(int month, int year, const QDate& today, bool fromMonthOrYear)
{
    BillingMonthDates d;
    d.MonthStart = QDate(year, month, 1);
    // The day count is taken from MonthStart, so MonthStart has to be set first; this is what
    // makes leap years come out right.
    d.MonthEnd = QDate(year, month, d.MonthStart.daysInMonth());
    d.End = d.MonthEnd;
    if (fromMonthOrYear)
        d.Start = (today.year() == year && today.month() == month) ? today : d.MonthStart;
    else
        d.Start = d.MonthStart;
    if (d.Start > d.End)
        d.Start = d.End;
    return d;
}

// Empty text counts as not a number and gives the fallback. Blanks around the number are ignored
// and halves round away from zero: " 2025 " gives "2025" and "2024.5" gives "2025".
QString YearBoxText(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return u"2024"_s;
    return QString::number(static_cast<long long>(std::llround(v)));
}

} // namespace qb
