/*
 * Keeps two dates, a quantity text and an Accept flag in step while off-hire days are added or
 * removed. A date handler first brings the dates into line, may then check for uncharged days,
 * derives the quantity from the period, and last sets the edit and Accept flags; each step reads
 * what the one before left in the shared fields. setQuantity checks the range and refreshes
 * Accept. The supplier pricing setting decides which of two counts tells the recorded days.
 */
#include "contracts/OffHireDaySelection.h"

#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// The system's text carries no-break spaces before "SET" and before "an".
const QString AlreadyOffHire = u"One of the Selected Days is already\u00A0SET as\u00A0an Off-Hire Day."_s;
const QString NothingToRemove = u"No Transaction present for removing on date selected."_s;

template <class T> const T& required(const T* object)
{
    if (object == nullptr)
        throw Error(91, u"Object variable or With block variable not set"_s);
    return *object;
}

bool supplierPricing() { return required(Parameters().get()).UseSupplierPricing(); }
bool multipleDays() { return required(POSParameter().get()).AllowMultipleRainDays(); }

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

void warn(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, Title); }

// Calendar days from the first date to the last, both counted.
Currency daysOf(const DateTime& from, const DateTime& to)
{
    // The same day twice gives 0 + 1 = 1, and the 3rd to the 5th gives 2 + 1 = 3.
    return Currency::fromInt(from.date().daysTo(to.date()) + 1);
}

} // namespace

Currency OffHireDaySelection::OffHireCount(const DateTime& from, const DateTime& to) const
{
    return supplierPricing() ? OffHireDaysInPeriod(bookingNumber, from, to) : RainDaysInPeriod(bookingNumber, from, to);
}

Currency OffHireDaySelection::Quantity() const { return Variant(quantityText).toCurrency(); }

// When removing, the quantity is the number of recorded days; when adding, it is the days of the
// period less the Saturday half days, and only if none is recorded yet.
void OffHireDaySelection::quantityOfPeriod(Focus changed)
{
    const Currency recorded = OffHireCount(start, end);
    if (removing) {
        if (recorded <= Currency()) {
            setQuantity(u"0.00"_s);
            warn(NothingToRemove);
            focus = changed;
        } else {
            setQuantity(money(recorded));
        }
        return;
    }
    if (recorded <= Currency()) {
        setQuantity(money(daysOf(start, end) - SaturdayHalfDayDeduction(lineFlags, contractFlags, start, end, true)));
        return;
    }
    // One recorded day refuses the whole period. The picker just changed falls back to the other
    // date, leaving a single day, and the quantity stays 0.00 instead of being worked out again
    // for it.
    setQuantity(u"0.00"_s);
    warn(AlreadyOffHire);
    if (changed == Focus::StartDate)
        start = end;
    else
        end = start;
    focus = changed;
}

void OffHireDaySelection::quantityBoxState()
{
    quantityEditable = !removing && Quantity() > Currency() && start.date() == end.date();
    acceptByQuantity();
}

void OffHireDaySelection::acceptByQuantity() { acceptEnabled = Quantity() > Currency(); }

void OffHireDaySelection::StartDateChanged(bool userOn)
{
    // A removal covers one day, the end date, so a changed start is put back before anything is
    // counted.
    if (removing)
        start = end;
    if (userOn && (start.date() > end.date() || !multipleDays()))
        end = start;
    // Comes before the quantity because it can reset both dates to the first eligible period, and
    // quantityOfPeriod must count the final dates.
    CheckNonChargeDays();
    quantityOfPeriod(Focus::StartDate);
    quantityBoxState();
}

void OffHireDaySelection::EndDateChanged(bool userOn)
{
    // Here the end date leads: with start on the 10th, moving the end to the 8th leaves the 8th to
    // the 8th.
    if (userOn && (removing || end.date() < start.date() || !multipleDays()))
        start = end;
    if (!removing)
        CheckNonChargeDays();
    quantityOfPeriod(Focus::EndDate);
    quantityBoxState();
}

void OffHireDaySelection::AddClicked(bool userOn)
{
    removing = false;
    // Without userOn only the mode changes and Accept is refreshed; the dates and the text stay.
    if (userOn) {
        if (OffHireCount(start, end) <= Currency()) {
            setQuantity(money(daysOf(start, end)));
        } else {
            setQuantity(u"0.00"_s);
            warn(AlreadyOffHire);
            start = end;
            focus = Focus::StartDate;
        }
    }
    acceptByQuantity();
}

void OffHireDaySelection::RemoveClicked(bool windowVisible)
{
    removing = true;
    start = end;
    const Currency recorded = OffHireCount(start, end);
    if (recorded <= Currency()) {
        setQuantity(u"0.00"_s);
        if (windowVisible) {
            warn(NothingToRemove);
            focus = Focus::EndDate;
        }
    } else {
        setQuantity(money(recorded));
    }
    acceptByQuantity();
}

void OffHireDaySelection::setQuantity(const QString& text)
{
    quantityText = text;
    // Must come before Quantity(), which converts the text to Currency; text that is no number
    // becomes 0.00 and is marked for selection.
    if (!Variant(text).isNumeric()) {
        quantityText = u"0.00"_s;
        selectQuantity = true;
        acceptByQuantity();
        return;
    }
    const Currency q = Quantity();
    const auto refuse = [this](const QString& message) {
        warn(message);
        // Calls the method again; 0.00 passes the range check as long as durationCharged is not
        // negative, so this goes one level deep.
        setQuantity(u"0.00"_s);
        selectQuantity = true;
    };
    // With several days allowed, the limit is the charged days and holds only for adding: 6
    // against a durationCharged of 5 becomes 0.00. With single days, 0 to 1 holds for removing
    // too.
    if (multipleDays()) {
        if (!removeRainDayInput && !removing && (q < Currency() || q > durationCharged)) {
            refuse(u"Value Selected More than Charged Hire Days of: "_s + durationCharged.toString() + u" days."_s);
            return;
        }
    } else if (q < Currency() || q > Currency::fromInt(1)) {
        refuse(u"Only values between 0.00 and 1.00 allowed"_s);
        return;
    }
    // A negative gets this far only when several days are allowed and removeRainDayInput is set:
    // -2 becomes 2.00.
    if (!removing && q < Currency()) {
        setQuantity(money(-q));
        return;
    }
    acceptByQuantity();
}

void OffHireDaySelection::CheckNonChargeDays()
{
    const Currency holidays = UnchargedHolidays(lineFlags, contractFlags, start, end);
    const std::int16_t sundays = UnchargedSundays(lineFlags, contractFlags, start, end, true);
    const Currency saturdays = UnchargedSaturdays(lineFlags, contractFlags, start, end, true);
    const Currency halfDays = SaturdayHalfDayDeduction(lineFlags, contractFlags, start, end, true);
    // Half days are taken off the sum, so saturdays of 0.5 with halfDays of 0.5 give 0 and no
    // warning.
    if (holidays + Currency::fromInt(sundays) + saturdays - halfDays != Currency()) {
        bool shown = false;
        const auto say = [&shown](const QString& text) {
            warn(text);
            shown = true;
        };
        if (multipleDays()) {
            if (holidays > Currency())
                say(u"One of the Dates Selected is a Non-Charge Day due to Public Holiday"_s);
            if (sundays > 0)
                say(u"One of the Dates Selected is a Non-Charge Day due to Sunday"_s);
            if (saturdays > Currency())
                say(u"One of the Dates Selected is a Non-Charge Day due to Saturday"_s);
        } else if (holidays > Currency()) {
            say(u"The Date Selected is a Non-Charge Day due to Public Holiday"_s);
        } else if (sundays == 1) {
            say(u"The Date Selected is a Non-Charge Day due to Sunday"_s);
        } else if (saturdays == Currency::fromInt(1) || saturdays == Currency::fromScaled(Currency::Scale / 2)) {
            say(u"The Date Selected is a Non-Charge Day due to Saturday"_s);
        }
        // When no message fitted, the period goes back to the first eligible one; after a message
        // the dates stay as chosen.
        if (!shown) {
            start = rainDayStart;
            end = offHireEnd;
        }
        acceptEnabled = false;
        return;
    }
    if (supplierPricing() && OffHireDaysInPeriod(bookingNumber, end, end) == Currency()) {
        setQuantity(u"0.00"_s);
        acceptEnabled = false;
        return;
    }
    acceptEnabled = true;
}

bool OffHireDaySelection::IsOffHireDayAllowed(const DateTime& day)
{
    const Currency uncharged = UnchargedHolidays(lineFlags, contractFlags, day, day) +
                               Currency::fromInt(UnchargedSundays(lineFlags, contractFlags, day, day, true)) +
                               UnchargedSaturdays(lineFlags, contractFlags, day, day, true);
    if (uncharged != Currency())
        return false;
    const bool none = OffHireCount(day, day) == Currency();
    if (!removing)
        return none;
    // Removing needs a recorded day. Asking about a day without one also changes state: the
    // quantity becomes 0.00 and Accept goes off.
    if (none) {
        setQuantity(u"0.00"_s);
        acceptEnabled = false;
        return false;
    }
    return true;
}

bool ReadOffHireRecord(std::int32_t bookingNumber, const DateTime& from, const DateTime& to, OffHireRecord& record)
{
    // Both limits are included, and without an ORDER BY the row taken is whichever the database
    // returns first. When nothing matches, the record stays untouched.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT OHDStatus, Notes, RDDate FROM RainDayHistory WHERE BookingNumber = "_s + SqlNumber(bookingNumber) +
            u" AND OHDStatus <> 1 AND RDDate >= #"_s + DateToText(from, false) + u"# AND RDDate <= #"_s +
            DateToText(to, false) + u"#"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return false;
    record.status = static_cast<std::int16_t>(NzTyped(rs->value(u"OHDStatus"_s), u"INT"_s).toInt32());
    record.notes = u"Remove: "_s + NzTyped(rs->value(u"Notes"_s), u"MEMO"_s).toString();
    record.date = rs->value(u"RDDate"_s).toDate();
    return true;
}

} // namespace qb
