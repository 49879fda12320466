/*
 * Turns the facts of a contract's deposit into a view of what the window shows, with the journals
 * of an applied or refunded deposit. The view is filled stage by stage, from raised through paid
 * to applied or refunded, and later stages overwrite what earlier ones showed. Separate helpers
 * choose the shift for a refund and correct the typed amount.
 */
#include "contracts/ContractDepositStages.h"

#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency v) { return v.toFixed(2); }

QString plainNumber(Currency v)
{
    QString t = v.toFixed(4);
    // Strips trailing zeros and then the point: 12.5000 becomes 12.5 and 10.0000 becomes 10. The
    // loop stops once the point is gone, so the zero of 10 survives.
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    return t;
}

} // namespace

bool ContractDepositApplyAllowed(const ContractDepositFacts& f)
{
    if (f.amountPaid <= Currency() || !f.invoiced || f.applied)
        return false;
    return !f.cashierBranch || f.userIsCashier;
}

std::vector<DepositJournalLine> ContractRefundJournal(Currency refund, Currency forfeit, const QString& controlAcc,
                                                      const QString& dueAcc, const QString& customer, bool xero)
{
    std::vector<DepositJournalLine> lines = DepositRefundJournal(refund, forfeit, controlAcc, dueAcc, customer);
    // Outside Xero the refund is paid from the day's takings.
    if (!xero && refund > Currency() && lines.size() >= 2)
        lines[1].description = dueAcc + u" (Daily Takings Control Account)"_s;
    return lines;
}

ContractDepositView ContractDepositStages(const ContractDepositFacts& f)
{
    ContractDepositView v;
    v.applyShown = ContractDepositApplyAllowed(f);
    if (!f.raised) {
        // Before raising, a shift number is required and the status must not be A; no later stage
        // is filled in.
        v.raiseFrameShown = v.raiseButtonShown = !f.shiftNumber.isEmpty() && f.status != u"A"_s;
        return v;
    }
    // Without a container line only the apply decision made above is returned.
    if (!f.hasContainerLine)
        return v;
    v.raiseFrameShown = true;
    v.raisedReached = true;
    v.raisedDate = f.dateRaised;
    v.dueDateShown = true;
    v.payDepositShown = true;
    if (f.lineDepositPaid > Currency()) {
        v.paidText = money(f.lineDepositPaid);
        v.paidReached = true;
        v.paidDate = f.dateCompleted;
        v.paidFrameShown = true;
        // Nothing forfeited before the refund: the whole payment goes back.
        const DepositRefundBoxes boxes = RefundBoxesFromPercentage(f.lineDepositPaid, Currency());
        v.refundText = money(boxes.refund);
        v.forfeitText = money(boxes.forfeit);
        if (!f.applied && !f.refunded)
            v.refundPanelShown = v.refundButtonShown = true;
    }
    if (f.applied) {
        v.appliedReached = true;
        v.appliedDate = f.dateCompleted;
        v.applyShown = false;
        v.applyJournal = DepositApplyJournal(f.lineDepositPaid, f.lineRefundTotal, f.lineForfeitTotal, f.controlAcc,
                                             f.clientCode);
    }
    // Runs after the paid stage in order to withdraw the refund panel and the payment entry.
    if (f.applied || f.refunded) {
        v.payDepositShown = false;
        v.entryLocked = true;
        v.refundPanelShown = false;
        v.refundButtonShown = false;
    }
    if (f.refunded) {
        // The stored totals replace the full-refund figures from the paid stage, and the panel
        // returns to show them without its button.
        v.forfeitText = money(f.lineForfeitTotal);
        v.percText = plainNumber(f.forfeitPerc);
        v.refundText = money(f.lineRefundTotal);
        v.refundPanelShown = true;
        v.refundReached = true;
        v.refundDate = f.dateCompleted;
        v.refundJournal = ContractRefundJournal(f.lineRefundTotal, f.lineForfeitTotal, f.controlAcc, f.dueAcc,
                                                f.clientCode, f.xero);
    }
    return v;
}

RefundShiftChoice ChooseRefundShift(bool cashierBranch, bool userIsCashier, const QString& ownShift,
                                    const QString& openCashierShift)
{
    // The user's own shift is passed on unchanged, even when empty.
    if (!cashierBranch || userIsCashier)
        return {ownShift, QString()};
    if (openCashierShift.isEmpty())
        return {QString(), u"Cashier Shift not open"_s};
    // The text "Cashiers" in place of a shift stands for several open ones, so none can be chosen.
    if (openCashierShift == u"Cashiers"_s)
        return {QString(), u"Multiple Cashier Shifts open"_s};
    return {openCashierShift, QString()};
}

QString ContractDepositAmountCorrection(bool hasContainerLine, const QString& text)
{
    if (hasContainerLine)
        return QString();
    // An empty result means the text may stay. Without a container line "0" is kept, while "5" or
    // a word is replaced by "0.00".
    const Variant value(text);
    if (value.isNumeric() && value.toCurrency() == Currency())
        return QString();
    return text == u"0.00"_s ? QString() : u"0.00"_s;
}

} // namespace qb
