/*
 * Decides what a newly chosen status brings, without touching a window or the database.
 * HireLineStatusRule compares the chosen text with entries of the status table, runs the branch of
 * the one that matches, and records its decisions in the outcome for the caller to apply. A
 * question goes through the callback in the middle of a branch, and the answer steers the rest of
 * it. Some refusals return at once; otherwise control reaches the common end, which settles the
 * additional costs.
 */
#include "contracts/HireLineStatusRules.h"

#include "core/modGeneral/StatusTable.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Entries are positions in the status table, so reordering it would move the rules below to other
// statuses.
bool shows(const QString& text, int entry) { return text == StatusTable()[static_cast<std::size_t>(entry)].Text; }

QString money(Currency value) { return value.toFixed(2); }

// Records the message and has the status box put back; stop also suppresses the common end.
// Returning is left to the caller.
void refuse(HireLineStatusOutcome& out, StatusMessage message, bool stop)
{
    out.refusal = std::move(message);
    out.restorePrevious = true;
    out.stopped = stop;
    out.runCommonEnd = !stop;
}

} // namespace

Currency HireLineOutstanding(Currency currentDue, Currency depositPaid)
{
    // Due 20.00 with 50.00 of deposit paid gives 70.00, the amount left owing once the deposit is
    // refunded.
    return (currentDue + depositPaid).roundedAwayFromZero(2);
}

HireLineStatusOutcome HireLineStatusRule(const HireLineStatusState& s,
                                         const std::function<bool(const StatusMessage&)>& ask)
{
    HireLineStatusOutcome out;
    auto question = [&](const QString& text, bool quellbayTitle) {
        StatusMessage m{text, StatusIcon::Question, quellbayTitle};
        out.asked << text;
        return ask(m);
    };
    const Currency outstanding = HireLineOutstanding(s.currentDue, s.depositPaid);
    const bool inContract = s.groupNumber != 0;
    const QString& text = s.statusText;

    if (shows(text, 0)) {
        bool skipNotes = false;
        if (!s.depositRaised) {
            out.showDepositRaise = false;
        } else if (!s.depositRefunded && s.depositPaid > Currency()) {
            skipNotes = true;
            const bool yes = question(u"Payments have been received for the deposit.\rIn order to change the status to '"_s +
                                          text + u"', the deposit must first be refunded.\r\rAre you sure you want "_s
                                                 u"to refund the deposit ?"_s,
                                      false);
            if (yes) {
                // Tested before refundDeposit is set, so a refused cancellation refunds nothing.
                if (outstanding > Currency() && !s.cancelReservation) {
                    refuse(out,
                           {u"Refunding the Deposit will result in an outstanding amount of "_s + money(outstanding) +
                                u". This\r\rmust first be settled or reversed before Cancelling the Contract."_s,
                            StatusIcon::None, false},
                           true);
                    return out;
                }
                out.refundDeposit = true;
                out.disableCancel = true;
            } else {
                // After a No another status is asked for, but the focus check below still runs.
                out.selectInstead = StatusTable()[2].Text;
            }
        }
        // This refusal does not stop the rule, so the common end still runs.
        if (s.statusBoxHasFocus && outstanding > Currency() && !s.cancelReservation) {
            refuse(out,
                   {u"Outstanding amount of "_s + money(outstanding) +
                        u" must\r\rfirst be settled or reversed before Cancelling the Contract."_s,
                    StatusIcon::None, false},
                   false);
            skipNotes = true;
        }
        // Notes are skipped when the deposit question was asked or the change refused, and when
        // the booking is already stored with this status.
        if (!skipNotes && StatusText(s.storedStatus) != StatusTable()[0].Text) {
            out.showCancelledNotes = true;
            out.openNotesPrompt = s.pendingNotesEmpty;
        }
    } else if (shows(text, 1)) {
        if (s.shiftOpen && !s.depositRaised)
            out.showDepositRaise = true;
    } else if (shows(text, 2)) {
        if (!s.depositRaised)
            out.showDepositRaise = false;
    } else if (shows(text, 3)) {
        if (!s.allowInHouseOnFutureBooking && s.arrival > s.now) {
            refuse(out, {u"Changing Status to On Rent for Future bookings not allowed"_s, StatusIcon::Information, true},
                   true);
            return out;
        }
        out.disableStartDate = true;
        bool raised = s.depositRaised;
        // With 100.00 raised and 60.00 paid, a Yes raises the deposit again at 60.00. With nothing
        // paid it clears the raise, and raised turns false so that showDepositRaise is switched
        // off below. A non-zero payment equal to the raised amount asks nothing.
        if (s.depositRaised && !s.depositApplied) {
            const QString q = u"Deposit Raised amount will be changed to the Deposit Paid amount. \r\rDeposit Paid "_s
                              u"less than Deposit Raised.\r\rWould you like to proceed with the Contract?"_s;
            if (s.depositPaid != s.depositAmount && s.depositPaid != Currency()) {
                if (!question(q, true)) {
                    refuse(out, {}, true);
                    // The user has just answered No, so the empty message is dropped; the restore
                    // and the stop remain.
                    out.refusal.reset();
                    return out;
                }
                out.raiseDeposit = s.depositPaid;
            } else if (s.depositPaid == Currency()) {
                if (!question(q, true)) {
                    refuse(out, {}, true);
                    out.refusal.reset();
                    return out;
                }
                out.raiseDeposit = Currency();
                raised = false;
            }
        }
        if (!raised)
            out.showDepositRaise = false;
    } else if (shows(text, 4)) {
        if (inContract && s.itemCode.startsWith(u"ZGR"_s) && !s.containerValidForReturn) {
            refuse(out, {u"Not all Items in Contract are returned. Unable to process request."_s, StatusIcon::Warning, true},
                   true);
            return out;
        }
        if (!s.depositRaised)
            out.showDepositRaise = false;
        out.disableStartDate = true;
        out.disableEndDate = true;
        out.updateInvEnabled = true;
        // The same test by which HireLineStatusMaskSource chooses the contract's mask: on another
        // customer's line, one of the two flags is enough to keep this enabled.
        if (inContract && (s.lineCustomerIsContractCustomer || (!s.costToReservation && !s.tariffToReservation)))
            out.updateInvEnabled = false;
    } else if (shows(text, 11)) {
        if (!s.invoiceNum.isEmpty() && s.invoiceNum != u"Not Invoiced"_s)
            out.unupdateEnabled = true;
        if (inContract && (s.lineCustomerIsContractCustomer || (!s.costToReservation && !s.tariffToReservation))) {
            out.unupdateEnabled = false;
            // False is also the default of unupdateEnabled, so this flag tells an explicit
            // switching off from no change.
            out.unupdateDisabled = true;
        }
    } else if (shows(text, 5)) {
        if (!s.depositRaised)
            out.showDepositRaise = false;
    }
    // Also reached after the refusal that does not stop. Without the in-house restriction
    // additional costs are enabled for any status.
    if (out.runCommonEnd)
        out.addCostsEnabled = !s.additionalCostsOnlyInHouse || text == u"In House"_s;
    return out;
}

} // namespace qb
