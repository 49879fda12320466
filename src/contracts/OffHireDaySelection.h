#pragma once
// The off-hire part of the date dialog without its widgets: the period between the start and the
// end picker, adding or removing off-hire days, the quantity box with its checks, the refusal of
// days that are not charged or that already are off-hire days, and whether Accept may be pressed.
// The window copies its pickers and options in, calls the handler of the event, and copies the
// state back out; the messages are shown here, through the prompt service.

#include "core/modGeneral/RentalDays.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class OffHireDaySelection {
public:
    // The control that takes the focus after a handler, when one does.
    enum class Focus { None, StartDate, EndDate, Quantity };

    // The line's charge flags, booking number and charged days; the flags may be null where the
    // company settings do not read them.
    const HireDayFlags* lineFlags = nullptr;
    const HireDayFlags* contractFlags = nullptr;
    std::int32_t bookingNumber = 0;
    Currency durationCharged;
    // The dialog's RemoveRainDay input: the range check of the quantity is then skipped.
    bool removeRainDayInput = false;

    // The pickers (dpDateOut, dpSelectionDate) and the options.
    DateTime start;
    DateTime end;
    bool removing = false;
    // The first eligible period found by the opening.
    DateTime rainDayStart;
    DateTime offHireEnd;

    // txtRainDayQTY and its state; Accept.
    QString quantityText = QStringLiteral("1.00");
    bool quantityEditable = false;
    bool selectQuantity = false;
    bool acceptEnabled = true;
    Focus focus = Focus::None;

    // The off-hire days already recorded in a period: the automatic ones under supplier pricing,
    // the rain days entered by hand otherwise.
    Currency OffHireCount(const DateTime& from, const DateTime& to) const;

    // Change of the start picker, of the end picker; userOn is true when the user is on it.
    void StartDateChanged(bool userOn);
    void EndDateChanged(bool userOn);
    // Click of "Add Off-Hire Day" (userOn: the user clicked it) and of "Remove Off-Hire Day"
    // (windowVisible: the removal message is shown only on a visible window).
    void AddClicked(bool userOn);
    void RemoveClicked(bool windowVisible);
    // The quantity box's text set, by the user or from code.
    void setQuantity(const QString& text);

    // Warns of a public holiday, Sunday or Saturday that is not charged in the period.
    void CheckNonChargeDays();
    // Whether a day may take the action of the selected option.
    bool IsOffHireDayAllowed(const DateTime& day);

    Currency Quantity() const;

private:
    void quantityOfPeriod(Focus changed);
    void quantityBoxState();
    void acceptByQuantity();
};

// The automatic off-hire day of a booking found on a day (the first row of RainDayHistory with a
// status other than 1 from the first date to the last); false when there is none.
struct OffHireRecord {
    std::int16_t status = 0;
    QString notes;
    DateTime date;
};
bool ReadOffHireRecord(std::int32_t bookingNumber, const DateTime& from, const DateTime& to, OffHireRecord& record);

} // namespace qb
