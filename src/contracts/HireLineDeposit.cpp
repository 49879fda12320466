/*
 * Holds the decisions behind a hire line's deposit: the status it leads to, the refund figures,
 * the refusals, the journal texts and the course of a refund. These functions change nothing
 * themselves; they return values for the window to apply, and a refusal text is empty when the
 * input is accepted. DepositRefundRule reports when a forfeit invoice is owed, and
 * WriteDepositForfeitInvoice, which does write to the database, then creates it. That step needs
 * the company parameters loaded and an existing forfeit charge.
 */
#include "contracts/HireLineDeposit.h"

#include "contracts/HireLineStatusRules.h"
#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool oneOf(const QString& s, std::initializer_list<const char16_t*> codes)
{
    for (const char16_t* c : codes)
        if (s == QStringView(c))
            return true;
    return false;
}

QString byInvoice(const HireLineDepositFacts& f)
{
    return f.amountDue.roundedAwayFromZero(2) <= Currency() ? u"R"_s : u"A"_s;
}

} // namespace

// The first matching case decides, so the order matters: refund, then application, then a raised
// deposit, then an invoice without any of these. If nothing matches, the stored status is
// returned.
QString StatusByBookingDeposit(const QString& s, const HireLineDepositFacts& f)
{
    if (f.refunded)
        return f.refundAndCancel ? u"C"_s : s;
    // Must precede the plain applied case, which would otherwise answer for an invoiced line
    // without looking at the amount due.
    if (f.applied && f.invoiced)
        return byInvoice(f);
    if (f.applied) {
        if (oneOf(s, {u"L", u"A"}))
            return s;
        // Without an invoice a line cannot stay R and drops back to A; a line at P, D or C moves
        // on to L.
        return s == u"R"_s ? u"A"_s : u"L"_s;
    }
    if (f.raised && f.paid > Currency())
        return u"D"_s;
    // Raised but unpaid: C, P and D are kept, while a stored L, A or R goes back to P.
    if (f.raised)
        return oneOf(s, {u"C", u"P", u"D"}) ? s : u"P"_s;
    if (f.invoiced)
        return byInvoice(f);
    return s;
}

// Here the contract's full payment outranks even a refund of the line's deposit, and a contract
// that carries an invoice number turns an applied deposit into A.
QString StatusByContractDeposit(const QString& s, const HireLineDepositFacts& f)
{
    // The line follows the contract to R if it has an invoice number and its charges belong to the
    // contract's customer or to the contract. A line of another customer that bears its own
    // charges keeps its stored status.
    if (f.contractFullyPaid)
        return f.hasInvoiceNumber && (f.contractCustomer || !f.chargesToLine) ? u"R"_s : s;
    if (f.refunded)
        return f.refundAndCancel ? u"C"_s : s;
    if (f.applied) {
        if (f.contractLocked)
            return u"A"_s;
        return oneOf(s, {u"L", u"A", u"R"}) ? s : u"L"_s;
    }
    if (f.raised && f.paid <= Currency())
        return oneOf(s, {u"C", u"P", u"L"}) ? s : u"P"_s;
    // Once something is paid, C and L are kept and the rest become D, so a stored P moves on while
    // a line on L is not set back.
    if (f.raised)
        return oneOf(s, {u"C", u"L"}) ? s : u"D"_s;
    return f.contractLocked ? u"A"_s : s;
}

// ---- Refund boxes ----

namespace {

Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// The forfeit's share of the paid amount, to two decimals with halves to the even digit.
Currency shareOf(Currency forfeit, Currency paid)
{
    // Nothing paid means no share, and the division below is avoided.
    if (paid == Currency())
        return Currency();
    // For 50 forfeited out of 300 the share is 16.666..., scaled to 1666.67, rounded to 1667 and
    // returned as 16.67.
    const double share = forfeit.toDouble() / paid.toDouble() * 100.0;
    return Currency::fromDouble(std::nearbyint(share * 100.0) / 100.0);
}

} // namespace

// The refund is the remainder after the rounded forfeit, so the two add up to the paid amount: 15
// percent of 250 gives 37.50 and 212.50. The percentage is handed back as given, not recalculated
// from the rounded forfeit.
DepositRefundBoxes RefundBoxesFromPercentage(Currency paid, Currency percentage)
{
    const Currency forfeit = cents(paid * percentage / Currency::fromInt(100));
    return {forfeit, cents(paid - forfeit), percentage};
}

DepositRefundBoxes RefundBoxesFromForfeit(Currency paid, Currency forfeit)
{
    return {forfeit, cents(paid - forfeit), shareOf(forfeit, paid)};
}

// Mirrors the forfeit case: 150 refunded out of 200 forfeits 50, a share of 25. A partial refund
// leaves the rest of the payment unforfeited.
DepositRefundBoxes RefundBoxesFromRefund(Currency paid, Currency refund, bool partial)
{
    if (partial)
        return {Currency(), refund, Currency()};
    const Currency forfeit = cents(paid - refund);
    return {forfeit, refund, shareOf(forfeit, paid)};
}

QString DepositPercentageText(Currency percentage) { return percentage.toString(); }

QString RefundAmountRefusal(Currency refund, Currency paid)
{
    if (refund <= Currency())
        return u"Amount raised cannot be less or equal to 0.00."_s;
    // Refunding exactly the paid amount is accepted.
    if (refund > paid)
        return u"Refund amount cannot be greater than paid amount."_s;
    return QString();
}

QString DepositAmountRefusal(Currency amount, Currency paid, Currency forfeitTotal, Currency refundTotal)
{
    if (amount <= Currency())
        return u"Amount raised cannot be less or equal to 0.00."_s;
    // Compared with what is still held, not with the gross payment: 300 paid, 50 forfeited and 100
    // refunded allow any amount from 150 upwards.
    if (amount < paid - forfeitTotal - refundTotal)
        return u"Deposit amount cannot be less than paid amount."_s;
    return QString();
}

// ---- Journals ----

std::vector<DepositJournalLine> DepositApplyJournal(Currency paid, Currency refundTotal, Currency forfeitTotal,
                                                    const QString& controlAcc, const QString& customer)
{
    // Both journal lines use this one net figure, so debit and credit agree: 500 paid less 100
    // refunded and 50 forfeited gives 350.00 on each side.
    const Currency net = cents(paid - refundTotal - forfeitTotal);
    if (net <= Currency())
        return {};
    return {{u"Dt - "_s, controlAcc + u" (Deposits Control Account)"_s, net.toFixed(2)},
            {u"Cr - "_s, customer + u" (Customer Account)"_s, net.toFixed(2)}};
}

std::vector<DepositJournalLine> DepositRefundJournal(Currency refund, Currency forfeit, const QString& controlAcc,
                                                     const QString& dueAcc, const QString& customer)
{
    // The debit covers both parts and the credits split it: a refund of 80 and a forfeit of 20
    // show 100.00 against 80.00 and 20.00.
    std::vector<DepositJournalLine> lines{
        {u"Dt - "_s, controlAcc + u" (Deposit Control Account)"_s, (refund + forfeit).toFixed(2)}};
    // With nothing going back, the refund due account is left out and the forfeit is the single
    // credit.
    if (refund <= Currency()) {
        lines.push_back({u"Cr - "_s, customer + u" (Customer Account)"_s, forfeit.toFixed(2)});
        return lines;
    }
    lines.push_back({u"Cr - "_s, dueAcc + u" (Deposit Refund Due Account)"_s, refund.toFixed(2)});
    if (forfeit > Currency())
        lines.push_back({u"Cr - "_s, customer + u" (Customer Account)"_s, forfeit.toFixed(2)});
    return lines;
}

// ---- Raising and the amount rule ----

QString DepositRaiseRefusal(bool inContract, bool contractCustomer, bool contractOnRent, bool chargesToLine)
{
    // A line outside a contract passes both tests. The contract's own customer is refused solely
    // while the contract is on rent and is not asked for the charge boxes.
    if (inContract && contractCustomer && contractOnRent)
        return u"Contract already set to On Rent.\r\r Only Hire Item payments allowed."_s;
    if (inContract && !contractCustomer && !chargesToLine)
        return u"Apply Tariff to Hire Item and/or Apply Cost to Hire Item must be checked\r\rbefore raising the "_s
               u"Deposit."_s;
    return QString();
}

DepositAmountOffer DepositAmountRule(Currency amount, Currency paid, Currency paidBox, bool shiftOpen,
                                     bool paidInFull)
{
    DepositAmountOffer out;
    if (!shiftOpen)
        return out;
    // An amount below what was paid, or not above zero, skips this block: the rule still decides,
    // but offers neither the apply button nor the refund controls.
    if (amount >= paid && amount > Currency()) {
        // An empty paid box returns with decided false, so the window leaves its controls as they
        // are.
        if (paidBox <= Currency())
            return out;
        out.applyOffered = paidInFull;
        out.hideApply = !paidInFull;
        out.refundControls = true;
    }
    out.decided = true;
    out.refillStatus = true;
    return out;
}

// ---- Refunding ----

DepositRefundOutcome DepositRefundRule(const DepositRefundRequest& r, const std::function<bool(const QString&)>& ask,
                                       const std::function<bool()>& shiftOpen)
{
    // Questions are put in a fixed order and recorded in asked as they are put. The shift is
    // checked after the first yes, so declining the refund does not trigger that check.
    DepositRefundOutcome out;
    const auto question = [&](const QString& text) {
        out.asked << text;
        return ask(text);
    };
    if (!question(u"Continue Refund?"_s))
        return out;
    if (!shiftOpen()) {
        out.refusal = u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s;
        out.refusalIsShift = true;
        return out;
    }
    out.refund = true;
    out.disableCancel = true;
    // A partial refund stops here: it neither offers to cancel nor owes a forfeit invoice.
    if (r.partial) {
        out.partial = true;
        return out;
    }
    // A line already shown as cancelled counts as a yes without asking. Answering no to the
    // question still lets the refund go ahead.
    bool cancel = r.statusIsCancelled;
    if (!cancel)
        cancel = question(u"Cancel the Contract in addition to refunding the Deposit ?"_s);
    if (cancel) {
        // What is owed once the payment goes back: the amount due plus the deposit paid.
        const Currency outstanding = HireLineOutstanding(r.currentDue, r.paid);
        if (outstanding > Currency() && !r.cancelReservation) {
            // The outcome is rebuilt from scratch, which takes back the refund and disableCancel
            // flags set above; just the questions asked and the refusal text survive.
            out = DepositRefundOutcome{out.asked, u"Outstanding amount of "_s + outstanding.toFixed(2) +
                                                      u". must\r\rfirst be settled or reversed before Cancelling the "_s
                                                      u"Contract."_s};
            return out;
        }
        out.refundAndCancel = true;
    }
    // Reached with or without cancelling, so a full refund that keeps some money owes the invoice
    // either way.
    out.forfeitInvoice = r.forfeit > Currency() && !r.xero;
    return out;
}

// ---- The forfeit invoice ----

QString WriteDepositForfeitInvoice(const DepositForfeitInvoice& in)
{
    // Both preconditions are checked before the transaction opens and before a number is taken.
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (!p)
        throw Error(err::ObjectRequired, u"The company parameters are not loaded."_s, u"WriteDepositForfeitInvoice"_s);
    const std::shared_ptr<clsRate> charge = GetRateByCode(in.forfeitItem);
    if (!charge)
        throw Error(err::AdoFail,
                    u"The deposit forfeit charge \"%1\" of the deposit settings does not exist."_s.arg(in.forfeitItem),
                    u"WriteDepositForfeitInvoice"_s);

    db::TransactionGuard guard(CompanyConnection());
    // Refreshed inside the transaction and before the number is taken, so that the number does not
    // come from settings read earlier.
    p->Refresh();
    const QString number = NextCustomerInvoiceNumber(*p);
    const DateTime today = DateTime::fromDate(clock::today());

    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(charge);
    line->setQty(Currency::fromInt(1));
    line->setInclAmount(cents(in.amount));
    line->setTaxCode(charge->TaxCode());
    line->setServiceChargeIncl(Currency());
    line->setMultiStoreCode(in.multiStoreCode.isEmpty() ? u"001"_s : in.multiStoreCode);
    auto lines = std::make_shared<collTransactionLines>();
    lines->AddLine(std::move(line));

    clsTransaction document;
    document.setStatus(false);
    document.setTransactionType(17);
    document.setChangeAmount(Currency());
    document.setPaymentType(4);
    document.setPaymentDate(today);
    document.setAgentCode(QString());
    document.setBookingNum(in.bookingNumber);
    document.setCustCode(in.custCode);
    document.setShiftNumber(in.shiftNumber);
    // The lines must be attached before the next two totals are asked for, because the document
    // works them out from its lines.
    document.setLines(lines);
    document.setPrice1(cents(document.GetInclTotal()));
    document.setTaxAmount(cents(document.GetTaxTotalAmount()));
    document.setServiceChargeAmount(Currency());
    document.setDocumentNum(number);
    SavePOSTransaction(document);

    // Taken from the saved document so that both history rows carry the same tax and total as the
    // invoice.
    const QString tax = SqlNumber(document.TaxAmount());
    const QString total = SqlNumber(document.Price1());
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                      SqlString(number) + u", "_s + SqlDate(today) + u", 'ItemGrid', "_s + SqlString(in.custCode) +
                      u", "_s + tax + u", "_s + total + u")"_s);
    ExecuteCompanySql(u"INSERT INTO InvoiceHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "_s
                      u"TaxTotal, InvUpdate) VALUES ("_s +
                      SqlDate(today) + u", "_s + total + u", "_s + SqlString(number) + u", "_s +
                      SqlNumber(in.bookingNumber) + u", 0, "_s + SqlString(in.custCode) + u", "_s + tax + u", False)"_s);
    // The series alone is written, so that no other setting held in memory goes back to the row.
    const QString next = NextAlphaNumericCode(number);
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = "_s + SqlString(next));
    p->setNextCustInvNum(next);
    // An error thrown before this point leaves the guard uncommitted, so the document, the history
    // rows and the stepped series stand or fall together.
    guard.commit();
    return number;
}

} // namespace qb
