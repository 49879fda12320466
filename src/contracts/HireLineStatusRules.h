#pragma once
// What the hire line window does when its status box changes: the questions it asks, the
// refusals it shows and the control and deposit changes the new status brings. Widget-free: the
// window gathers the line's state, answers the questions through the callback and applies the
// outcome.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qb {

struct HireLineStatusState {
    QString statusText;   // the text now in the status box
    bool depositRaised = false;
    bool depositRefunded = false;
    bool depositApplied = false;
    Currency depositAmount;
    Currency depositPaid;
    Currency currentDue;   // the Financial tab's amount still due
    bool statusBoxHasFocus = false;
    bool cancelReservation = false;             // cancelling with an outstanding balance allowed
    bool allowInHouseOnFutureBooking = false;
    bool additionalCostsOnlyInHouse = false;
    DateTime arrival;
    DateTime now;
    bool shiftOpen = false;
    std::int32_t groupNumber = 0;
    QString itemCode;
    bool containerValidForReturn = true;        // no other line of the contract still on rent
    bool lineCustomerIsContractCustomer = false;
    bool costToReservation = false;
    bool tariffToReservation = false;
    QString invoiceNum;
    QString storedStatus;                       // the code stored on the booking
    bool pendingNotesEmpty = true;
};

enum class StatusIcon { None, Information, Warning, Question };

struct StatusMessage {
    QString text;
    StatusIcon icon = StatusIcon::None;
    bool quellbayTitle = false;   // else the application's title
};

struct HireLineStatusOutcome {
    QStringList asked;                  // the questions asked, in order
    std::optional<StatusMessage> refusal;
    bool restorePrevious = false;       // the status box goes back to the shown status
    QString selectInstead;              // another status the box is set to
    bool stopped = false;               // the common end does not run
    bool refundDeposit = false;
    bool disableCancel = false;
    std::optional<Currency> raiseDeposit;   // raise again for this amount (0 clears the raise)
    std::optional<bool> showDepositRaise;
    bool disableStartDate = false;
    bool disableEndDate = false;
    bool updateInvEnabled = false;
    bool unupdateEnabled = false;
    bool unupdateDisabled = false;
    bool showCancelledNotes = false;
    bool openNotesPrompt = false;
    bool runCommonEnd = true;
    bool addCostsEnabled = true;        // meaningful when the common end runs
};

// The outstanding amount the cancel rules test: what is due plus the deposit paid, to the cent.
Currency HireLineOutstanding(Currency currentDue, Currency depositPaid);

// The questions are put to ask (true for Yes) before anything changes.
HireLineStatusOutcome HireLineStatusRule(const HireLineStatusState& state,
                                         const std::function<bool(const StatusMessage&)>& ask);

} // namespace qb
