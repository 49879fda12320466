/*
 * Decides what the contract window does with a changed date, status or discount, and leaves the
 * writing to the caller. Both date functions start from the picker values, correct or refuse them
 * against the stored dates, and return the dates to keep, the messages to show and whether prices
 * must be worked out again. An Increment without a value means that date is left alone.
 */
#include "contracts/ContractHeaderRules.h"

#include "core/modGeneral/Calendar.h"

using namespace Qt::StringLiterals;

namespace qb {

BillingKind BillingKindOf(bool monthlyContainer, bool monthlyHire, bool monthlyRecovery)
{
    if (monthlyContainer)
        return BillingKind::MonthlyContainer;
    if (monthlyHire)
        return BillingKind::MonthlyHire;
    if (monthlyRecovery)
        return BillingKind::MonthlyRecovery;
    return BillingKind::Plain;
}

QString OnRentDateMessage()
{
    return u"Date NOT Changed! Item on Rent. To Make Changes to the Date the Item Can Not be On Rent."_s;
}

QString BulkMovementDateMessage()
{
    return u"Changing Start and/or End Date not allowed due to LCHV returns made."_s + u"\n"_s +
           u"It is however possible to remove the LCHV transactions to allow changing the Start and/or End Date."_s;
}

QString EndBeforeStartMessage()
{
    return u"Date NOT Changed! Date Before Start Date. Change Start Date Before Changing End Date."_s;
}

namespace {

DateOutcome refusedForBulk(const DateChange& c, DateOutcome out)
{
    // The stored increment is given back explicitly, replacing the new one the caller had already
    // put in the outcome.
    out.Start = c.StoredStart;
    out.Increment = c.StoredIncrement;
    out.Reprice = false;
    out.Messages.push_back({BulkMovementDateMessage(), HeaderIcon::Warning});
    return out;
}

} // namespace

DateOutcome StartDateChanged(const DateChange& c)
{
    DateOutcome out{c.Start, c.End, std::nullopt, false, {}};
    // Applies only to a change the user made in the picker; a date set by the program passes even
    // with a line on rent.
    if (c.UserChange && c.HasLines && c.LineOnRent && c.Start != c.StoredStart) {
        out.Start = c.StoredStart;
        out.Messages.push_back({OnRentDateMessage(), HeaderIcon::Information});
        return out;
    }
    // A start after the end is pulled back to the end without a message. The move is judged after
    // this, so with a stored start and an end of 15 May, picking 20 May counts as no move.
    if (out.Start > out.End)
        out.Start = out.End;
    const bool moved = out.Start != c.StoredStart;
    if (moved)
        out.Increment = out.End;
    if (c.Kind == BillingKind::Plain) {
        if (moved && c.HasLines) {
            if (c.PricedBulkMovements)
                return refusedForBulk(c, out);
            out.Reprice = true;
        }
        return out;
    }
    // A monthly contract may not start outside its billing month. The start goes back without a
    // message, and the increment set above is dropped again.
    if (out.Start.month() != c.BillingMonth) {
        out.Start = c.StoredStart;
        out.Increment.reset();
        return out;
    }
    // Right month but another year: the new start stands, the end is not moved to the month's end
    // and nothing is repriced.
    if (out.Start.year() != c.BillingYear)
        return out;
    // The end follows the billing month, whatever the end picker shows: for month 2 of 2024 it
    // becomes 29 February. The increment follows even when the start did not move.
    out.End = MonthEndDate(static_cast<std::int16_t>(c.BillingMonth), c.BillingYear).date();
    out.Increment = out.End;
    if (moved && c.HasLines) {
        // Monthly containers skip this refusal and are repriced even with priced bulk movements.
        if (c.Kind != BillingKind::MonthlyContainer && c.PricedBulkMovements)
            return refusedForBulk(c, out);
        out.Reprice = true;
    }
    return out;
}

DateOutcome EndDateChanged(const DateChange& c)
{
    DateOutcome out{c.Start, c.End, std::nullopt, false, {}};
    // Corrected before the on-rent test, so both messages can appear. With a start of 10 June, a
    // stored end of 20 June and a line on rent, picking 5 June first gives 10 June and then goes
    // back to 20 June.
    if (out.End < out.Start) {
        out.End = out.Start;
        if (c.UserChange)
            out.Messages.push_back({EndBeforeStartMessage(), HeaderIcon::Information});
    }
    if (c.UserChange && c.HasLines && c.LineOnRent && out.End != c.StoredEnd) {
        out.End = c.StoredEnd;
        out.Messages.push_back({OnRentDateMessage(), HeaderIcon::Information});
        return out;
    }
    out.Increment = out.End;
    if (out.End != c.StoredEnd && c.HasLines) {
        if (c.PricedBulkMovements) {
            out.End = c.StoredEnd;
            out.Messages.push_back({BulkMovementDateMessage(), HeaderIcon::Warning});
            return out;
        }
        out.Reprice = true;
    }
    return out;
}

StatusButtons StatusChoiceButtons(const QString& statusText, bool hasLines, bool rowSelected, bool userHasShift,
                                  bool selectedLineDepositPaid)
{
    StatusButtons b;
    // Any other status text leaves both buttons off.
    if (statusText == u"Provisional"_s) {
        b.AddLine = true;
        b.RemoveLine = hasLines;
    } else if (statusText == u"Confirmed"_s) {
        b.AddLine = true;
        // A line whose deposit is paid can be removed only by a user with a shift.
        b.RemoveLine = hasLines && rowSelected && (userHasShift || !selectedLineDepositPaid);
    }
    return b;
}

std::optional<double> DiscountValue(const QString& text)
{
    bool ok = false;
    // Reads the number in the C locale whatever the system settings: "12.5" is accepted, "12,5" is
    // not.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace qb
