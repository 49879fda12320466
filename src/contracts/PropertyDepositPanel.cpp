/*
 * Turns the stored facts of a booking's deposit into the state of its panel, and checks the
 * amounts a user may raise or change. DepositPanelFor goes by stage: an unraised deposit returns
 * early, a raised one gets the common settings, and the applied branch returns before the refunded
 * one is reached, so a record with both flags shows as applied. Later stages overwrite what
 * earlier ones set, so the order of the blocks matters. DepositTransactionId stands apart and
 * looks up a document number in the company database.
 */
#include "contracts/PropertyDepositPanel.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
QString money(Currency value) { return value.toFixed(2); }
} // namespace

std::vector<DepositJournalLine> PropertyApplyJournal(Currency paid, const QString& controlAcc,
                                                     const QString& customer)
{
    std::vector<DepositJournalLine> lines = DepositApplyJournal(paid, Currency(), Currency(), controlAcc, customer);
    // Applied with nothing paid still states its two lines.
    if (lines.empty())
        lines = {{u"Dt - "_s, controlAcc + u" (Deposits Control Account)"_s, money(paid)},
                 {u"Cr - "_s, customer + u" (Customer Account)"_s, money(paid)}};
    return lines;
}

PropertyDepositPanelState DepositPanelFor(const PropertyDepositFacts& d, const QString& controlAcc,
                                          const QString& dueAcc, const QString& customer)
{
    PropertyDepositPanelState s;
    s.percentageGroup = true;
    if (!d.raised) {
        // Raising needs both an open shift and a reserved booking; otherwise the group and its
        // button stay off together, and only the percentage group is on.
        s.raiseGroup = s.raiseButton = d.shiftOpen && d.statusReserved;
        return s;
    }
    s.raiseGroup = true;
    s.raisedMarker = true;
    s.percentageGroup = false;
    s.dueDateShown = true;
    if (d.paid > Currency()) {
        s.paidText = money(d.paid);
        s.paidShown = true;
    }
    s.amountText = money(d.amount);
    // Nothing paid, or a negative paid amount, counts as zero from here on, both for the offer and
    // for the refund.
    const Currency paidBox = d.paid > Currency() ? d.paid : Currency();
    const DepositAmountOffer offer = DepositAmountRule(d.amount, d.paid, paidBox, d.shiftOpen, d.amount == d.paid);
    // An undecided offer leaves the apply and refund controls at their false defaults.
    if (offer.decided) {
        s.applyButton = offer.applyOffered;
        s.refundGroup = s.refundButton = offer.refundControls;
    }
    if (d.applied) {
        s.applyButton = false;
        s.appliedMarker = true;
        s.journal = PropertyApplyJournal(d.paid, controlAcc, customer);
        s.amountLocked = true;
        s.dueDateEnabled = false;
        s.refundGroup = s.refundButton = false;
        s.transactionType = 5;
        return s;
    }
    if (d.refunded) {
        // The refunded amount is derived from what the paid field shows.
        const Currency refund = paidBox - d.forfeit;
        // With 100.00 paid and 30.00 forfeited the refund is 70.00.
        s.forfeitText = money(d.forfeit);
        s.refundText = money(refund);
        s.refundedMarker = true;
        s.journal = DepositRefundJournal(refund, d.forfeit, controlAcc, dueAcc, customer);
        s.refundButton = false;
        s.refundLocked = true;
        s.amountLocked = true;
        s.dueDateEnabled = false;
        s.applyButton = false;
        // Copies the group's state as the offer left it; only the button was switched off above,
        // so the history follows the refund controls.
        s.forfeitHistory = s.refundGroup;
        s.transactionType = 6;
    }
    return s;
}

QString DepositRaiseAmountRefusal(Currency amount)
{
    return amount <= Currency() ? u"A deposit of 0.00 or less cannot be raised."_s : QString();
}

QString RaisedDepositAmountRefusal(Currency amount, Currency paid)
{
    if (amount <= Currency())
        return u"Amount raised cannot be less than or equal to 0.00 ."_s;
    // An amount equal to the paid one is accepted: with 50.00 paid, 50.00 passes and 49.99 is
    // refused.
    if (amount < paid)
        return u"Deposit amount cannot be less than paid amount."_s;
    return QString();
}

Currency DepositFromPercentage(Currency invoiceTotal, Currency percentage)
{
    // Rounding comes last, on the finished share: 15 percent of 1234.50 is 185.175, which gives
    // 185.18.
    return (invoiceTotal * percentage / Currency::fromInt(100)).roundedAwayFromZero(2);
}

std::int32_t DepositTransactionId(std::int32_t bookingNumber, std::int32_t transactionType)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT MIN(Id) AS FirstId FROM TransactionHeader WHERE BookingNum = ? AND "_s
                             u"TransactionType = ?"_s,
                             {Variant(bookingNumber), Variant(transactionType)}, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    // MIN yields one row even when no document matches, with a null in it, so the end-of-data test
    // alone would not give the 0; the null has to be converted as well.
    const std::int32_t id = rs->eof() ? 0 : NzTyped(rs->value(u"FirstId"_s), u"LONG"_s).toInt32();
    rs->close();
    return id;
}

} // namespace qb
