/*
 * Spreads the money of a bank statement line over its candidate bookings and then books the chosen
 * ones. An allocation panel is opened from a line, takes a typed amount, and is accepted back into
 * the line through TickCandidates, which keeps the Selected flags of the candidates and of their
 * line in step. The booking run reads only those flags and the stored amounts, and handles each
 * candidate in its own transaction, so one failure leaves earlier receipts standing. Lines are
 * addressed by list index throughout, and nothing here removes a line.
 */
#include "pos/StatementAllocation.h"

#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "pos/BookingPaymentPosition.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The code comes back already passed through SqlString, so the filters below join it in without
// quoting it again.
QString letter(int entry) { return SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code); }

bool validIndex(const StatementLines& lines, int lineIndex) { return lineIndex >= 0 && lineIndex < lines.size(); }

// The receipt, its match, charge payments and status, and the funds of what the booking does not
// owe, written whole or not at all. The booking's position is read inside the transaction, so a
// booking paid by an earlier line or elsewhere meanwhile is paid only what it still owes.
void BookCandidate(const BankStatementLine& line, const BankStatementCandidate& c, const QString& shift)
{
    db::TransactionGuard guard(CompanyConnection());
    clsReservation booking;
    booking.LoadFromId(c.BookingNumber);
    if (booking.BookingNumber() == 0)
        throw Error(3021, u"The booking could not be found."_s);
    // The position must be read before any receipt is booked, since Outstanding() decides how the
    // allocation is divided.
    BookingPaymentPosition position = LoadPaymentPosition(booking, PositionForm::BankStatement);
    const Currency owed = position.Outstanding();
    // With 100 allocated and 70 still owed, 70 pays the booking and 30 becomes excess. When
    // nothing is owed, or the booking is overpaid, the payment is zero and the whole allocation is
    // excess.
    position.PaymentAmount = owed > Currency() ? std::min(c.AllocatedAmount, owed) : Currency();
    const Currency excess = c.AllocatedAmount - position.PaymentAmount;
    BookingReceiptRequest request{position.PaymentAmount, 1, c.BookingNumber, booking.ContractID(),
                                  booking.ClientCode(), line.LineDate, shift, nullptr};
    if (position.PaymentAmount > Currency()) {
        const std::int32_t receipt = BookBookingReceipt(request, PositionForm::BankStatement);
        RecordReceiptMatch(position, receipt, PositionForm::BankStatement);
        // The split works on the position that RecordChargePayments then writes out, so it has to
        // come first.
        SplitPaymentOverCharges(position, position.PaymentAmount);
        RecordChargePayments(position, PositionForm::BankStatement, receipt);
    }
    if (excess > Currency()) {
        // The same request is used again for the excess, so booking, contract, date and shift stay
        // equal on both receipts; only the amount and transaction type change.
        request.Amount = excess;
        request.TransactionType = 8;
        RecordUnallocatedFunds(c.ClientCode, excess, BookBookingReceipt(request, PositionForm::BankStatement));
    }
    // An exception from any step above skips this commit, so neither receipt is kept without the
    // other.
    guard.commit();
}

} // namespace

// Sums what the other candidates hold, leaving out the opened one so that its amount is not
// counted twice. For a payment of 100 with 60 and 30 allocated, opening the second gives 60
// already allocated, 30 to allocate and 10 available.
AllocationPanel OpenAllocation(const BankStatementLine& line, int candidateIndex)
{
    AllocationPanel panel;
    panel.PaymentReceived = line.Amount;
    for (int i = 0; i < line.CandidateCount && i < line.Candidates.size(); ++i) {
        if (i == candidateIndex)
            panel.AmountToAllocate = line.Candidates[i].AllocatedAmount;
        else
            panel.PaymentAlreadyAllocated += line.Candidates[i].AllocatedAmount;
    }
    return panel;
}

QString AllocationText(const QString& typed)
{
    return Variant(typed).isNumeric() ? typed : u"0.00"_s;
}

void TypeAllocation(AllocationPanel& panel, const QString& typed)
{
    try {
        // Text that is not numeric arrives as "0.00"; the catch covers numeric text that Currency
        // cannot take, which also ends as zero.
        panel.AmountToAllocate = Variant(AllocationText(typed)).toCurrency();
    } catch (const Error&) {
        panel.AmountToAllocate = Currency();
    }
}

// The line itself is skipped, so two chosen candidates of one booking on the same line are not
// reported. Both the line and its candidate must be chosen to count.
bool IsCandidateSelectedElsewhere(const StatementLines& lines, int lineIndex, std::int32_t bookingNumber)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (i == lineIndex || !lines[i].Selected)
            continue;
        const BankStatementLine& other = lines[i];
        for (int k = 0; k < other.CandidateCount && k < other.Candidates.size(); ++k)
            if (other.Candidates[k].Selected && other.Candidates[k].BookingNumber == bookingNumber)
                return true;
    }
    return false;
}

QList<int> TickCandidates(StatementLines& lines, int lineIndex, const QList<bool>& ticks)
{
    QList<int> warnings;
    if (!validIndex(lines, lineIndex))
        return warnings;
    BankStatementLine& line = lines[lineIndex];
    bool any = false;
    for (int k = 0; k < line.CandidateCount && k < line.Candidates.size(); ++k) {
        BankStatementCandidate& c = line.Candidates[k];
        // A tick list shorter than the candidates leaves the remainder unticked. A warning does
        // not untick anything: the candidate stays chosen and the caller decides what to tell the
        // user.
        c.Selected = k < ticks.size() && ticks[k] && !c.Booked;
        if (!c.Selected)
            continue;
        any = true;
        if (IsCandidateSelectedElsewhere(lines, lineIndex, c.BookingNumber))
            warnings.append(k);
    }
    line.Selected = any;
    return warnings;
}

bool AcceptAllocation(StatementLines& lines, int lineIndex, int candidateIndex, const AllocationPanel& panel,
                      QList<int>* warnings)
{
    // Exactly zero left is accepted. With 100 received and 60 held by others, 40 passes, while 50
    // leaves -10 and is refused.
    if (panel.AmountAvailable() < Currency())
        return false;
    // An index out of range also gives true, though nothing is stored and `warnings` is not
    // touched; false is kept for an amount that is too high.
    if (!validIndex(lines, lineIndex) || candidateIndex < 0 || candidateIndex >= lines[lineIndex].Candidates.size())
        return true;
    BankStatementLine& line = lines[lineIndex];
    line.Candidates[candidateIndex].AllocatedAmount = panel.AmountToAllocate;
    // The ticks of the other candidates are passed back as they stand, because TickCandidates
    // rewrites every flag of the line.
    QList<bool> ticks;
    for (int k = 0; k < line.Candidates.size(); ++k)
        ticks.append(k == candidateIndex ? panel.AmountToAllocate > Currency() : line.Candidates[k].Selected);
    const QList<int> chosenElsewhere = TickCandidates(lines, lineIndex, ticks);
    if (warnings)
        *warnings = chosenElsewhere;
    return true;
}

bool AddManualCandidate(StatementLines& lines, int lineIndex, std::int32_t bookingNumber)
{
    if (!validIndex(lines, lineIndex))
        return false;
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    if (booking.BookingNumber() == 0)
        return false;
    BankStatementLine& line = lines[lineIndex];
    // The list is cut to CandidateCount first, so that the new entry lands at that index and is
    // covered by loops that stop at the count.
    line.Candidates.resize(line.CandidateCount);
    line.Candidates.append(CandidateOfBooking(booking));
    ++line.CandidateCount;
    return true;
}

// Self-storage filters by customer alone and ignores the number; the other two types use the
// number and ignore the customer. With byContract and number 42 the key reads ContractId = 42.
QString ManualBookingsFilter(std::int32_t businessType, bool byContract, std::int32_t number, const QString& customerCode)
{
    const QString key = (byContract ? u"ContractId = "_s : u"BookingNumber = "_s) + SqlNumber(number);
    switch (businessType) {
    case business::SelfStorage:
        return u"ClientCode = "_s + SqlString(customerCode) + u" AND (Status = "_s + letter(paidstatus::Returned) +
               u" OR (Status = "_s + letter(paidstatus::Confirmed) + u" AND Changeover = False))"_s;
    case business::PropertyManagement:
        return key + u" AND Status IN ("_s + letter(paidstatus::Returned) + u", "_s + letter(paidstatus::PartlyPaid) +
               u") AND InvoiceNum <> ''"_s;
    case business::ContractManagement:
        return key + u" AND Status = "_s + letter(paidstatus::PartlyPaid) + u" AND InvoiceNum <> ''"_s;
    default:
        return QString();
    }
}

StatementRunResult ProcessStatementPayments(StatementLines& lines, const std::function<void(const DateTime&)>& outOfPeriod)
{
    StatementRunResult result;
    // Every receipt of the run goes into the shift the user has open when it starts.
    const QString shift = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    for (int i = 0; i < lines.size(); ++i) {
        BankStatementLine& line = lines[i];
        if (!line.Selected)
            continue;
        bool booked = false;
        // Set when a chosen candidate is left unbooked by its date or by a failure; it keeps the
        // line out of FinishedLines even if another candidate was booked.
        bool pending = false;
        for (int k = 0; k < line.CandidateCount && k < line.Candidates.size(); ++k) {
            BankStatementCandidate& c = line.Candidates[k];
            // Skipping booked candidates keeps a second run over the same lines from booking a
            // receipt twice.
            if (!c.Selected || c.Booked)
                continue;
            if (!DateInFinancialYear(line.LineDate)) {
                if (outOfPeriod)
                    outOfPeriod(line.LineDate);
                pending = true;
                continue;
            }
            // A tick without an allocation has nothing to book.
            if (c.AllocatedAmount <= Currency())
                continue;
            try {
                BookCandidate(line, c, shift);
                // Marked only after BookCandidate has returned, hence after its commit. A failed
                // candidate keeps its tick and can be tried in a later run.
                c.Booked = true;
                c.Selected = false;
                booked = true;
                ++result.Booked;
            } catch (const Error& e) {
                result.Failures.append({c.BookingNumber, e.description()});
                pending = true;
            } catch (const std::exception& e) {
                result.Failures.append({c.BookingNumber, QString::fromUtf8(e.what())});
                pending = true;
            }
        }
        // These are indexes into the list as it stands now. A caller that removes them should go
        // from the last to the first, as each removal shifts the lines behind it.
        if (booked && !pending)
            result.FinishedLines.append(i);
    }
    return result;
}

QString OutOfPeriodText(const DateTime& date)
{
    // The value is rebuilt from its date part, dropping any time of day before it is turned into
    // text.
    return u"The Payment Date is out of period ("_s + Variant(DateTime::fromDate(date.date())).toString() + u")"_s;
}

QString StatementRunText(const StatementRunResult& result)
{
    QString text = u"Bank Statement Processing Completed."_s;
    if (result.Failures.isEmpty())
        return text;
    text += u"\n\nThese bookings could not be booked and were left as they were:"_s;
    for (const StatementPaymentFailure& f : result.Failures)
        text += u"\n"_s + QString::number(f.BookingNumber) + u" - "_s + f.Description;
    return text;
}

} // namespace qb
