/*
 * Decides whether the item actions of a contract may go ahead and works out the values they would
 * store. The refusal functions test their conditions in a fixed order and return the first message
 * that applies; an empty string lets the action continue. PlanRainDays builds the rows and the new
 * line values without changing the line, and RainDayRowSql turns one such row into a statement.
 * Applying a plan and running its statements is left to the caller.
 */
#include "contracts/ItemActionRules.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

DateTime day(const DateTime& d) { return DateTime::fromDate(d.date()); }

// The number at the start of the text, as the system reads a typed number; 0 when none.
double leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    // Takes digits and at most one dot, so "12.5.3" reads as 12.5 and "62-001" as 62. Text that
    // starts with a letter or a sign leaves nothing to convert and gives 0.
    while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !t.left(end).contains(u'.'))))
        ++end;
    return t.left(end).toDouble();
}

} // namespace

bool IsContainerLineCode(const QString& itemCode) { return itemCode.left(3).compare(u"ZGR"_s, Qt::CaseInsensitive) == 0; }

QString RainDayRefusal(const ContractBillingBoxes& b)
{
    if (b.monthlyContainer)
        return u"Monthly Container - Rain Day / Off Hire Day not available."_s;
    if (b.monthlyBilled)
        return u"Monthly Billed - Rain Day / Off Hire Day not available."_s;
    if (b.monthlyRecovery)
        return u"Monthly Recovery - Rain Day / Off Hire Day not available."_s;
    // A fixed term blocks rain days just for units 1 and 2; with unit 0 the contract still takes
    // them.
    if (b.fixedTerm && b.fixedTermUnit == 1)
        return u"Fixed Date Contract - Per Week - Rain Day / Off Hire Day not available."_s;
    if (b.fixedTerm && b.fixedTermUnit == 2)
        return u"Fixed Date Contract - Per Month - Rain Day / Off Hire Day not available."_s;
    return {};
}

RainDayPlan PlanRainDays(const clsReservation& line, const clsGroupReservation& contract, const RainDayChoice& c,
                         bool useSupplierPricing)
{
    // Starts from what the line holds now, so new notes are added to the old ones instead of
    // replacing them.
    RainDayPlan plan;
    plan.arrivalNotes = line.ArrivalNotes();
    plan.rainDay = line.RainDay();
    plan.rainDayDate = line.RainDayDate();
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    // Each day adds its date and the remark, after a comma when notes exist already. A removal is
    // noted in the same form as an addition.
    const auto note = [&](const DateTime& d) {
        const QString piece = Variant(day(d)).toString() + u" - "_s + c.remark;
        plan.arrivalNotes = plan.arrivalNotes.isEmpty() ? piece : plan.arrivalNotes + u", "_s + piece;
    };
    // Each call overwrites the one before, so after adding a range the plan holds its last day. A
    // removal leaves the flag false and the date at its default.
    const auto mark = [&](const DateTime& d) {
        plan.rainDay = c.adding;
        plan.rainDayDate = c.adding ? day(d) : DateTime();
    };
    const DateTime first = day(c.firstDay);
    // Different dates mean a range with one row per day. A single day skips this block and uses
    // the quantity as given.
    if (first.date() != c.lastDay.date()) {
        Currency q = c.quantity;
        // Adding the deduction back turns charged days into calendar days. If Friday to Sunday
        // comes in as 2.5 with a deduction of 0.5, q is 3, k is 2 and the loop makes three rows.
        const Currency h = SaturdayHalfDayDeduction(&lineFlags, &contractFlags, first, day(c.lastDay), true);
        if (h != Currency())
            q = q + h;
        // The number of rows follows the quantity, not lastDay. A quantity of 0 gives k = -1 and
        // no rows at all.
        const auto k = static_cast<long>(std::nearbyint(q.toDouble() - 1.0));
        for (long i = 0; i <= k; ++i) {
            const DateTime d = DateTime::fromDate(first.date().addDays(i));
            // Asked about this one day, a deduction that is not zero becomes the row's quantity;
            // otherwise the day counts as 1.
            const Currency half = SaturdayHalfDayDeduction(&lineFlags, &contractFlags, d, d, true);
            const Currency qty = half != Currency() ? half : Currency::fromInt(1);
            note(d);
            mark(d);
            plan.rows.push_back({d, c.adding ? qty : Currency() - qty, c.remark, 1});
        }
        return plan;
    }
    note(first);
    mark(first);
    // Only a single-day removal under supplier pricing takes the date and status from the dialog's
    // ohdDate and ohdStatus; the other rows have status 1. The note and the mark above use the
    // first day in either case.
    if (c.adding)
        plan.rows.push_back({first, c.quantity, c.remark, 1});
    else if (useSupplierPricing)
        plan.rows.push_back({day(c.ohdDate), Currency() - c.quantity, u"Remove: "_s + c.remark, c.ohdStatus});
    else
        plan.rows.push_back({first, Currency() - c.quantity, c.remark, 1});
    return plan;
}

QString RainDayRowSql(const clsReservation& line, const RainDayRow& row)
{
    // The values must stay in the order of the column list. Client code and remark go through
    // SqlString because free text may hold a quote that would end the literal early.
    return u"INSERT INTO RainDayHistory (RDDate, BookingNumber, ClientCode, GroupNumber, QTY, Notes, OHDStatus) "
           u"VALUES ("_s +
           SqlDate(row.day) + u", "_s + SqlNumber(line.BookingNumber()) + u", "_s + SqlString(line.ClientCode()) +
           u", "_s + SqlNumber(line.GroupNumber()) + u", "_s + SqlNumber(row.quantity) + u", "_s +
           SqlString(row.notes) + u", "_s + SqlNumber(static_cast<std::int32_t>(row.status)) + u")"_s;
}

QString OnRentDepositRefusal(const OnRentDepositFacts& f)
{
    // When no deposit is required, the later checks are skipped too, including the bank details of
    // an open cheque.
    if (!f.depositRequired)
        return {};
    if (!f.depositRaised && !f.openCheque)
        return u"Deposit or Open Cheque Required"_s;
    // A deposit equal to the suggested one passes: 500 against 500 is accepted, 499.99 is not. An
    // open cheque does not lift this test once a deposit has been raised.
    if (f.forceSuggestedDeposit && f.depositRaised && f.depositAmount < f.suggestedDeposit)
        return u"Deposit Raised less than Suggested Deposit"_s;
    // A number that reads as 0 counts as missing, so "000" and "ABC123" are both refused, while
    // "123ABC" passes as 123.
    if (f.openCheque && (f.bankName.trimmed().isEmpty() || leadingNumber(f.accountNumber) == 0.0 ||
                         leadingNumber(f.chequeNumber) == 0.0))
        return u"Bank Name, Account Number and ChequeNumber Required"_s;
    return {};
}

// Without the test for an empty code, an installation that has none set would accept an empty
// entry.
bool StatusOverrideMatches(const QString& typed, const QString& code) { return !code.isEmpty() && typed == code; }

QString StatusOverrideCode()
{
    RegistryValue value;
    const RegistryStore store(HKEY_LOCAL_MACHINE);
    // Only a plain string value counts. A missing value or another type gives an empty code, which
    // StatusOverrideMatches refuses. Longer text is cut to five characters, so "ABCDEFG" has to be
    // typed as "ABCDE".
    if (store.queryValue(u"SOFTWARE\\Quellbay"_s, u"StatusOverrideCode"_s, value) == ERROR_SUCCESS &&
        value.type == REG_SZ)
        return value.text.left(5);
    return {};
}

QString ProvisionalLineRefusal(const QString& status, bool overridden)
{
    // The override lets a line of any status through; without it just "L" and "C" pass.
    if (overridden || status == u"L"_s || status == u"C"_s)
        return {};
    return u"Only Contract Status On Rent can be set to Provisional or Confirmed."_s;
}

QString ProvisionalStatus(Currency depositPaid) { return depositPaid > Currency() ? u"D"_s : u"P"_s; }

MovedLineDates MoveLineDates(const DateTime& arrival, const DateTime& departure, const DateTime& newStart)
{
    // The time of day of the new start is dropped, so the moved dates are whole days.
    const DateTime start = day(newStart);
    if (departure.date() == arrival.date())
        return {start, start, start};
    // Counts calendar days and ignores times: a line from 10 to 14 March spans 4 days, so a new
    // start of 1 April ends on 5 April. The increment date follows the departure.
    const DateTime end = DateTime::fromDate(start.date().addDays(arrival.date().daysTo(departure.date())));
    return {start, end, end};
}

QString HireChangeRefusal(const QString& itemCode, const QString& status, const QString& invoiceNum,
                          const QString& itemType)
{
    // The container test comes first, so such a line gets this message whatever its status or
    // invoice number.
    if (IsContainerLineCode(itemCode))
        return u"Deposit Container Not Available For Selection"_s;
    if (status != u"A"_s)
        return u"Only Returned Status Available For Selection"_s;
    if (!invoiceNum.trimmed().isEmpty())
        return u"Invoiced Items Not Available For Selection"_s;
    // The three accepted types are compared exactly, upper and lower case included.
    if (itemType != u"Serial"_s && itemType != u"Hygiene"_s && itemType != u"Non-Serial"_s)
        return u"Only for Serial Items"_s;
    return {};
}

QStringList IncrementFailurePage(std::vector<IncrementFailureEntry> entries, const QString& lineWord,
                                 const DateTime& printed)
{
    // The list was passed by value, so sorting it leaves the caller's own order alone.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.bookingNumber < b.bookingNumber;
    });
    QStringList lines{u"<html>"_s, u"<body>"_s, u"<h2 align = 'center'>Increment Failure List</h2>"_s};
    lines << u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
                 vbFormat(Variant(printed), u"dd MMMM yyyy"_s).toUpper() + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                 printed.toQDateTime().time().toString(regional().timeFormat).toUpper().toHtmlEscaped() +
                 u"</font></h3>"_s;
    lines << u"<table width = 60%  align = 'center'>"_s
          << u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'><b>The "
             u"following Items failed to increment</b><font></td></tr>"_s;
    // The line word and the message are escaped because a "<" or "&" in them would otherwise be
    // read as markup and could break the table.
    for (const IncrementFailureEntry& e : entries)
        lines << u"<tr>"_s << u"<td width = 75><font size = 2>"_s + lineWord.toHtmlEscaped() + u"</font></td>"_s
              << u"<td width = 100><font size = 2>"_s + QString::number(e.bookingNumber) + u"</font></td>"_s
              << u"<td><font size = 2>"_s + e.message.toHtmlEscaped() + u"</font></td>"_s << u"</tr>"_s;
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

} // namespace qb
