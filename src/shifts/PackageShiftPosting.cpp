#include "shifts/PackageShiftPosting.h"

#include "accounting/PackagePostingLookups.h"
#include "bookings/clsDeposits.h"
#include "contracts/clsDepositUpdate.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "pos/PaymentReversal.h"
#include "shifts/CreditNotePosters.h"
#include "shifts/CustomerInvoicePosters.h"
#include "shifts/PosterSupport.h"
#include "shifts/RefundPosters.h"
#include "shifts/ShiftJournals.h"
#include "shifts/ShiftPosters.h"
#include "shifts/ShiftQueries.h"
#include "shifts/ShiftSupport.h"
#include "shifts/SupplierDocumentPosters.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <array>
#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using Flow = PackageShiftPosting::Flow;
using Import = PackageShiftPosting;

Currency accountPart(const clsTransaction& t) { return t.AccountAmount() + t.InHouseAmount() + t.GroupAmount(); }

// The poster's document is in the package, with the package's number or without one.
bool documentFiled(Import& in) { return in.State().LastDocumentFiled(); }
void clear(Import& in) { in.State().setLastDocumentNumber(QString()); }
void flags(const clsTransaction& t) { ResetShiftPostingFlags(t.ShiftNumber()); }
void lower(Import& in, Currency amount) { in.State().ShiftReceiptsBalance = in.State().ShiftReceiptsBalance - amount; }

// A journal of the shift engine; true when the package took it.
bool journal(Import& in, std::int16_t kind, const QString& account, const DateTime& date, Currency a, Currency b,
             bool split, std::int16_t entryType)
{
    return in.Judged([&] { in.Posters().ImportShiftJournal(in.State(), kind, account, date, a, b, split, entryType); });
}

// The document a posting of the shift with none of its documents posted yet comes to last, in
// the order the cash-up takes them.
std::int32_t lastDocumentOfShift(const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID FROM TransactionHeader WHERE ShiftNumber = ? AND SupervisorDelete = False ORDER BY "_s
        u"CustCode DESC, ID DESC"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t id = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return id;
}

bool receiptOwed(const QString& shiftNumber)
{
    return PackagePostingLog::Recorded(PackagePostingLog::Source::ShiftCashSaleReceipt,
                                       PackagePostingLog::ShiftKey(shiftNumber));
}

bool negativeReceiptsApart()
{
    const auto& pastel = PastelParameters();
    return pastel && pastel->ETNegativeReceipts() != pastel->ETAccPayments();
}

bool cashBookAccountPayments()
{
    const auto& pastel = PastelParameters();
    return pastel && pastel->UseCBAccPayments();
}

// A refundable invoice's charge in the journal of one line, the customer's only where the
// amounts differ, or in the pair of lines.
bool singleRefundCharge(const clsTransaction& t)
{
    return t.PaymentType() == 0 || (t.Price2() - t.Price1() >= Currency() && t.Price1() != Currency());
}

int refundChargeLines(const clsTransaction& t) { return !singleRefundCharge(t) || t.Price2() != t.Price1() ? 2 : 1; }

// A line a poster files, as the posting looks for it in Pastel Partner's batch.
template <class Filed> PackagePostingLog::JournalLine journalLine(const Filed& filed, std::int16_t user)
{
    PackagePostingLog::JournalLine line;
    line.dataPath = PastelPath();
    line.user = user;
    line.entryTypes = {filed.entryType};
    line.accountCode = filed.account;
    line.reference = filed.reference;
    line.description = filed.description;
    line.amount = filed.amount;
    return line;
}

// A line of the refund charge.
PackagePostingLog::JournalLine refundChargeLine(const clsTransaction& t, bool customerLine, std::int16_t user)
{
    return journalLine(refunds::RefundChargeLineOf(t, customerLine), user);
}

Flow sales(Import& in, clsTransaction& t)
{
    if (t.PaymentType() == 1) {
        in.Judged([&] { in.Posters().PostAccountSalesInvoice(in.State(), t); });
        if (documentFiled(in)) {
            lower(in, accountPart(t));
            in.MarkTransactionCashedUp(t);
            clear(in);
        } else
            in.RecordFailure(u"Zero amount invoice"_s, QString());
    } else if (t.CBEntryType() >= 1 && !in.xero()) {
        in.State().CashSalesBalance = in.State().CashSalesBalance - t.Price1();
        lower(in, t.Price1());
        // The shift's cash-sales document settles the sale; its journal must not go in twice.
        if (journal(in, 1, in.State().Settings.CashSalesAcc, in.PostingDate(), Currency(), Currency(), false,
                    t.CBEntryType()))
            in.TakenWithoutMark();
    }
    return Flow::Next;
}

Flow contractPayment(Import& in, clsTransaction& t)
{
    in.Judged([&] {
        if (in.xero())
            in.Posters().PostContractPaymentXero(in.State(), t);
        else
            in.Posters().PostDepartureJournal(in.State(), t);
    });
    return Flow::Next;
}

Flow accountPayment(Import& in, clsTransaction& t)
{
    in.Judged([&] {
        if (in.xero())
            in.Posters().PostAccountPaymentXero(in.State(), t);
        else
            in.Posters().PostAccountPaymentJournal(in.State(), t);
    });
    return Flow::Next;
}

// Cut short between its lines, Evolution holds some of them already: how many goes into `filed`
// before the poster runs. False, the fault kept and the record left for the next look-up, when the
// company cannot say.
bool linesFiledBefore(Import& in, const clsTransaction& t, int& filed, int (*lookUp)(std::int32_t))
{
    filed = 0;
    if (!in.CutShort() || !in.evolution())
        return true;
    try {
        filed = lookUp(t.Id());
    } catch (const Error& e) {
        in.State().JournalError = e.description();
        in.LeaveForLookUp();
        return false;
    }
    return true;
}

Flow depositPaid(Import& in, clsTransaction& t)
{
    if (!linesFiledBefore(in, t, in.State().PaidLinesFiled, postinglookups::EvolutionDepositPaidLinesFiled))
        return Flow::Stop;
    const bool posted = in.Judged([&] { in.Posters().PostDepositPaid(in.State(), t); });
    in.State().PaidLinesFiled = 0;
    if (!posted) {
        // Refused after its first line went in, the record stays for the next posting to look for
        // that line; refused at its first, nothing of it is there.
        if (in.evolution()) {
            try {
                if (postinglookups::EvolutionDepositPaidLinesFiled(t.Id()) > 0)
                    in.LeaveForLookUp();
            } catch (const std::exception&) {
                in.LeaveForLookUp();
            }
        }
        return Flow::Stop;
    }
    in.Step();
    return Flow::Next;
}

Flow depositRaised(Import& in, clsTransaction&)
{
    in.State().CurrentAmount = Currency();
    return Flow::Next;
}

bool numericZero(const QString& text)
{
    bool ok = false;
    return text.trimmed().toDouble(&ok) == 0 && ok;
}

Flow depositApplied(Import& in, clsTransaction& t)
{
    if (!in.pastelPartner()) {
        if (!in.Judged([&] { in.Posters().PostDepositApplication(in.State(), t); }))
            return Flow::Stop;
        in.Step();
        return Flow::Next;
    }
    clsDepositUpdate update;
    update.setReservationNumber(t.BookingNum());
    update.setContractNumber(t.ContractNum());
    update.setUpdateDate(in.PostingDate());
    if (t.Price1() != Currency()) {
        // Cut short between its two lines, the package holds the control account's already.
        bool controlLineFiled = false;
        if (in.CutShort()) {
            try {
                controlLineFiled = in.FiledBefore(update.AppliedControlLine(t.Price1()));
            } catch (const Error& e) {
                in.State().JournalError = e.description();
                return Flow::Stop;
            }
        }
        update.Apply(t.Price1(), in.State().PackageUserId, controlLineFiled);
    }
    if (!numericZero(update.Status())) {
        in.State().JournalError = update.Status();
        return Flow::Stop;
    }
    flags(t);
    in.MarkTransactionCashedUp(t);
    in.Step();
    return Flow::Next;
}

Flow depositRefunded(Import& in, clsTransaction& t)
{
    if (!in.pastelPartner()) {
        if (!linesFiledBefore(in, t, in.State().RefundLinesFiled, postinglookups::EvolutionDepositRefundLinesFiled))
            return Flow::Stop;
        const bool posted = in.Judged([&] { in.Posters().PostDepositRefund(in.State(), t); });
        in.State().RefundLinesFiled = 0;
        if (!posted) {
            // Refused after some of its lines went in: the next posting looks for them.
            if (in.evolution())
                in.LeaveForLookUp();
            return Flow::Stop;
        }
        in.Step();
        return Flow::Next;
    }
    clsDepositUpdate update;
    update.setReservationNumber(t.BookingNum());
    update.setContractNumber(t.ContractNum());
    update.setUpdateDate(t.PaymentDate());
    update.setCBEntryType(t.CBEntryType());
    update.Refund(-t.Price1(), t.Price2(), in.State().PackageUserId);
    if (t.CBEntryType() >= 1)
        lower(in, t.Price1());
    in.MarkTransactionCashedUp(t);
    flags(t);
    in.Step();
    return Flow::Next;
}

// The document's poster, unless a posting cut short left the document in the package without the
// journal line that follows it: then the type action goes on from the line.
template <typename Call> void postDocument(Import& in, Call&& poster)
{
    if (const std::optional<QString>& held = in.DocumentHeld()) {
        if (held->isEmpty())
            in.State().setFiledWithoutNumber();
        else
            in.State().setLastDocumentNumber(*held);
        return;
    }
    in.Judged(std::forward<Call>(poster));
}

Flow payout(Import& in, clsTransaction& t)
{
    if (!in.pastelPartner()) {
        if (!in.Judged([&] {
                if (in.xero())
                    in.Posters().PostPayoutXero(in.State(), t);
                else
                    in.Posters().PostPayoutEvolution(in.State(), t);
            }))
            return Flow::Stop;
        in.Step();
        return Flow::Next;
    }
    if (!t.CustCode().isEmpty()) {
        postDocument(in, [&] { in.Posters().PostCreditNote(in.State(), t.CustCode(), in.State().PostingShiftNumber); });
        if (!documentFiled(in)) {
            in.RecordFailure(u"Payout not imported - ttPayout"_s, QString(), u"Payout not imported!"_s);
            return Flow::Next;
        }
        // The mark comes last, with the balance it leaves.
        clear(in);
        if (t.PaymentType() != 1)
            journal(in, 2, t.CustCode(), t.PaymentDate(), Currency(), Currency(), false, t.CBEntryType());
        lower(in, t.CBEntryType() >= 1 ? t.Price1() : accountPart(t));
        in.MarkTransactionCashedUp(t);
        return Flow::Next;
    }
    postDocument(in, [&] { in.Posters().PostSupplierInvoice(in.State(), t); });
    if (!documentFiled(in))
        return Flow::Next;
    clear(in);
    if (t.PaymentType() != 8) {
        if (t.TableNum() != 0)
            lower(in, t.Price1());
        else
            journal(in, 4, t.SuppCode(), t.PaymentDate(), Currency(), Currency(), false, 0);
    }
    in.MarkTransactionCashedUp(t);
    return Flow::Next;
}

Flow unallocatedFunds(Import& in, clsTransaction& t)
{
    if (!in.xero())
        in.Judged([&] { in.Posters().PostUnallocatedFundsJournal(in.State(), t); });
    return Flow::Next;
}

// On Pastel Partner the customer's side of a reversal is its reallocation journal. One made at a
// workstation that did not post it owes it: filed here before the reversal's own line, and found
// in the batch after a posting cut short. False, with the package's answer kept, when refused.
bool owedReallocationFiled(Import& in, const clsTransaction& t)
{
    ReversibleReceipt receipt;
    receipt.DocumentNum = ShiftJournals::TransactionDocumentNum(t.NegRcptOriginalTranID());
    receipt.Amount = -t.Price1();
    ReversalJournalLine line = PrepareReversalJournal(t.CustCode(), receipt);
    // Of the day it was made, as the reversal's own line.
    line.Date = DateTime::fromDate(t.PaymentDate().date());
    const std::int16_t entryType = ReallocationEntryType();
    const std::int16_t user = in.State().PackageUserId;
    if (in.CutShort() &&
        !PackagePostingLog::FindJournalLine(
             journalLine(clsDepositUpdate::FiledLine{entryType, user, line.Account, line.Reference, line.Description,
                                                     line.Amount},
                         user))
             .isEmpty())
        return true;
    const QString result = PostReversalJournal(entryType, line, user);
    if (result.isEmpty() || result == u"0")
        return true;
    in.State().JournalError = result;
    return false;
}

Flow paymentReversal(Import& in, clsTransaction& t)
{
    if (in.xero())
        return in.Judged([&] { in.Posters().PostPaymentReversalXero(in.State(), t); }) ? Flow::Next : Flow::Stop;
    if (!linesFiledBefore(in, t, in.State().ReversalLinesFiled, postinglookups::EvolutionReversalLinesFiled))
        return Flow::Stop;
    const bool owed =
        in.pastelPartner() && PackagePostingLog::Recorded(PackagePostingLog::Source::ReversalJournal, t.Id());
    if (owed && !owedReallocationFiled(in, t)) {
        in.RecordFailure(u"Journal not imported - ttPaymentReversal"_s, in.State().JournalError,
                         u"Journal not imported!"_s);
        return Flow::Stop;
    }
    const bool posted = journal(in, 5, t.CustCode(), t.PaymentDate(), Currency(), Currency(), false, t.CBEntryType());
    in.State().ReversalLinesFiled = 0;
    if (!posted) {
        // Refused after its first line went in: the next posting looks for it.
        if (in.evolution() || owed)
            in.LeaveForLookUp();
        in.RecordFailure(u"Journal not imported - ttPaymentReversal"_s, in.State().JournalError,
                         u"Journal not imported!"_s);
        return Flow::Stop;
    }
    lower(in, t.Price1());
    in.MarkTransactionCashedUp(t);
    flags(t);
    return Flow::Next;
}

// Negative receipts and contract refunds: the refund journal, and with Pastel Partner keeping
// negative receipts under an entry type of their own, the cash-book side as well.
Flow refundJournals(Import& in, clsTransaction& t, Currency amount, bool split, Currency lowered,
                    const QString& failure, bool cashBookSide)
{
    const Currency before = in.State().ShiftReceiptsBalance;
    if (!journal(in, 6, t.CustCode(), t.PaymentDate(), Currency(), amount, split, t.CBEntryType())) {
        in.RecordFailure(failure, in.State().JournalError, u"Journal not imported!"_s);
        return Flow::Stop;
    }
    if (cashBookSide && in.pastelPartner() && negativeReceiptsApart()) {
        // A refund through the cash book is out of the balance already: the journal took it off.
        if (in.State().ShiftReceiptsBalance == before)
            lower(in, lowered);
        if (!cashBookAccountPayments() || t.PaymentType() == 0)
            journal(in, 7, t.CustCode(), t.PaymentDate(), Currency(), amount, split, t.CBEntryType());
    }
    in.MarkTransactionCashedUp(t);
    flags(t);
    return Flow::Next;
}

Flow negativeReceipt(Import& in, clsTransaction& t)
{
    if (in.xero())
        return in.Judged([&] { in.Posters().PostNegativeReceiptXero(in.State(), t); }) ? Flow::Next : Flow::Stop;
    return refundJournals(in, t, t.SplitReceiptTotal(), t.IsSplitPayment(), t.SplitReceiptTotal(),
                          u"Journal not imported - ttNegativeReceipts"_s, true);
}

Flow refundableCharge(Import& in, clsTransaction& t)
{
    if (in.xero() || t.CustCode().isEmpty())
        return Flow::Next;
    if (t.PaymentType() == 0 &&
        !journal(in, 2, t.CustCode(), t.PaymentDate(), Currency(), Currency(), false, t.CBEntryType()) &&
        in.evolution()) {
        // Evolution refused the refund: it stays open rather than cashed up without its money.
        in.RecordFailure(u"Journal not imported - ttRefundableCharge"_s, in.State().JournalError,
                         u"Journal not imported!"_s);
        return Flow::Stop;
    }
    in.MarkTransactionCashedUp(t);
    flags(t);
    return Flow::Next;
}

// A document whose number marks it and lowers the receipts balance by its amount.
bool filed(Import& in, clsTransaction& t)
{
    if (!documentFiled(in))
        return false;
    lower(in, t.Price1());
    in.MarkTransactionCashedUp(t);
    clear(in);
    return true;
}

Flow reservationInvoice(Import& in, clsTransaction& t)
{
    if (in.xero()) {
        lower(in, t.Price1());
        return Flow::Next;
    }
    if (t.PaymentType() != 4)
        return Flow::Next;
    in.Judged([&] { in.Posters().PostReservationInvoice(in.State(), t); });
    return filed(in, t) ? Flow::Next : Flow::Stop;
}

Flow reservationCreditNote(Import& in, clsTransaction& t)
{
    if (in.xero()) {
        lower(in, t.Price1());
        return Flow::Next;
    }
    if (t.CustCode().isEmpty())
        return Flow::Next;
    in.Judged(
        [&] { in.Posters().PostReservationCreditNote(in.State(), t.CustCode(), in.State().PostingShiftNumber); });
    return filed(in, t) ? Flow::Next : Flow::Stop;
}

Flow contractInvoice(Import& in, clsTransaction& t)
{
    if (t.PaymentType() != 5)
        return Flow::Next;
    in.Judged([&] { in.Posters().PostContractInvoice(in.State(), t); });
    if (!filed(in, t))
        in.RecordFailure(u"Zero amount invoice"_s, QString());
    return Flow::Next;
}

Flow contractCreditNote(Import& in, clsTransaction& t)
{
    if (t.CustCode().isEmpty())
        return Flow::Next;
    in.Judged([&] { in.Posters().PostContractCreditNote(in.State(), t.CustCode(), in.State().PostingShiftNumber); });
    if (!filed(in, t))
        in.RecordFailure(u"Zero amount Credit Note"_s, QString());
    return Flow::Next;
}

Flow refundableInvoice(Import& in, clsTransaction& t)
{
    if (in.xero())
        return Flow::Next;
    bool settled = true;
    if (t.Price1() == Currency()) {
        clear(in);
    } else {
        // Cut short after Evolution filed the invoice and before the charge's line: the invoice
        // is not filed a second time.
        QString filed;
        if (in.CutShort() && in.evolution()) {
            try {
                filed = postinglookups::EvolutionRefundableInvoiceNumber(t.Id());
            } catch (const Error& e) {
                in.State().DocumentError = e.description();
                in.LeaveForLookUp();
                return Flow::Stop;
            }
        }
        if (filed.isEmpty())
            postDocument(in, [&] { in.Posters().PostRefundableInvoice(in.State(), t); });
        else
            in.State().setLastDocumentNumber(filed);
        settled = documentFiled(in);
        clear(in);
        if (!settled) {
            in.RecordFailure(u"Zero amount Credit Note"_s, QString(), u"Credit Note not imported!"_s);
            // Evolution's charge line would stand without its invoice, and go in again with it.
            if (in.evolution())
                return Flow::Stop;
        }
    }
    // Cut short between the charge's two lines, Pastel Partner holds the first already.
    in.State().RefundChargeLinesFiled = 0;
    if (in.CutShort() && in.pastelPartner() && refundChargeLines(t) == 2) {
        try {
            if (in.FiledBefore(refundChargeLine(t, false, in.State().PackageUserId)))
                in.State().RefundChargeLinesFiled = 1;
        } catch (const Error& e) {
            in.State().JournalError = e.description();
            in.LeaveForLookUp();
            return Flow::Stop;
        }
    }
    const bool charged = in.Judged([&] {
        if (singleRefundCharge(t))
            in.Posters().PostRefundChargeJournal(in.State(), t);
        else
            in.Posters().PostRefundChargeJournalPair(in.State(), t);
    });
    in.State().RefundChargeLinesFiled = 0;
    if (in.evolution() && !charged) {
        // The invoice stays filed: the next posting finds it and files the charge's line alone.
        in.RecordFailure(u"Journal not imported - ttRefundableInvoice"_s, in.State().DocumentError,
                         u"Journal not imported!"_s);
        in.LeaveForLookUp();
        return Flow::Stop;
    }
    lower(in, t.Price1());
    // Marked once its journals are in, with the balance they leave.
    if (settled)
        in.MarkTransactionCashedUp(t);
    return Flow::Next;
}

Flow depositForfeit(Import& in, clsTransaction& t)
{
    if (in.xero())
        return Flow::Next;
    in.Judged([&] { in.Posters().PostDepositForfeitInvoice(in.State(), t); });
    if (!documentFiled(in))
        return Flow::Stop;
    // Out of the balance the mark keeps.
    lower(in, t.Price1());
    {
        // The forfeit's number on the booking's deposit and the document's mark go together.
        db::TransactionGuard guard(CompanyConnection());
        in.MarkTransactionCashedUp(t);
        clsDeposits deposit;
        deposit.setResNum(t.BookingNum());
        deposit.setInvNum(in.State().LastDocumentNumber());
        deposit.SaveRow();
        guard.commit();
    }
    clear(in);
    in.Step();
    return Flow::Next;
}

Flow contractRefundCash(Import& in, clsTransaction& t)
{
    if (in.xero() || t.Price1() == Currency())
        return Flow::Next;
    return refundJournals(in, t, Currency(), false, t.Price1(), u"Journal not imported - ttResRefundCash"_s, true);
}

Flow contractRefundBank(Import& in, clsTransaction& t)
{
    if (in.xero() || t.Price1() == Currency())
        return Flow::Next;
    return refundJournals(in, t, Currency(), false, t.Price1(), u"Journal not imported - ttResRefundCash"_s, false);
}

Flow internalMaintenance(Import& in, clsTransaction& t)
{
    if (in.xero())
        return Flow::Next;
    if (t.SuppCode().isEmpty()) {
        in.Judged([&] { in.Posters().PostInternalMaintenanceInvoice(in.State(), t); });
        if (filed(in, t))
            return Flow::Next;
        if (t.Price1() != Currency())
            return Flow::Stop;
        in.RecordFailure(u"Zero amount invoice"_s, QString());
        return Flow::Next;
    }
    if (in.evolution()) {
        if (!in.Judged([&] { in.Posters().PostPayoutEvolution(in.State(), t); }))
            return Flow::Stop;
        in.Step();
        return Flow::Next;
    }
    postDocument(in, [&] { in.Posters().PostSupplierInvoice(in.State(), t); });
    if (documentFiled(in)) {
        in.MarkTransactionCashedUp(t);
        clear(in);
    }
    return Flow::Next;
}

Flow workOrderInvoice(Import& in, clsTransaction& t)
{
    if (in.xero())
        return Flow::Next;
    if (t.PaymentType() == 7) {
        const auto failed = [&in] {
            in.RecordFailure(u"Journal not imported - ttInternalMaintenance"_s, in.State().JournalError,
                             u"Journal not imported!"_s);
            return Flow::Stop;
        };
        if (!in.Judged([&] {
                in.Posters().PostMaintenanceJournal(in.State(), t.CustCode(), t.PaymentDate(), t.InvoiceNum(),
                                                    t.TableNum());
            }))
            return failed();
        if (in.pastelPartner() && !in.Judged([&] {
                in.Posters().PostMaintenanceCostJournal(in.State(), t.CustCode(), t.PaymentDate(), t.InvoiceNum(),
                                                        t.TableNum());
            }))
            return failed();
        lower(in, t.Price1());
        in.MarkTransactionCashedUp(t);
    }
    in.Step();
    return Flow::Next;
}

Flow supplierDebitNote(Import& in, clsTransaction& t)
{
    if (in.xero())
        return Flow::Next;
    if (!in.Judged([&] { in.Posters().PostSupplierDebitNote(in.State(), t); })) {
        in.RecordFailure(u"Supplier Debit Note Not Imported"_s, in.State().DocumentError,
                         u"Supplier Debit Note Not Imported!"_s);
        return Flow::Stop;
    }
    in.MarkTransactionCashedUp(t);
    return Flow::Next;
}

// By transaction type; the types left null (deposits raised aside) post nothing.
constexpr std::array<Import::TypeAction, 28> typeActions = {
    sales,              // 0 sales
    contractPayment,    // 1 contract payments
    accountPayment,     // 2 account payments
    depositPaid,        // 3 deposits paid
    depositRaised,      // 4 deposits raised
    depositApplied,     // 5 deposits applied
    depositRefunded,    // 6 deposits refunded
    payout,             // 7 payouts and credit notes
    unallocatedFunds,   // 8 unallocated funds
    paymentReversal,    // 9 payment reversals
    negativeReceipt,    // 10 negative receipts
    refundableCharge,   // 11 refundable charge
    reservationInvoice, // 12
    reservationCreditNote, // 13
    contractInvoice,    // 14
    contractCreditNote, // 15
    refundableInvoice,  // 16
    depositForfeit,     // 17
    contractRefundCash, // 18
    contractRefundBank, // 19
    nullptr,            // 20
    internalMaintenance, // 21
    workOrderInvoice,   // 22
    nullptr, nullptr, nullptr, nullptr, // 23 to 26
    supplierDebitNote,  // 27
};

} // namespace

PackageShiftPosting::PackageShiftPosting(CashUpInterface package, std::shared_ptr<ShiftPosters> posters)
    : m_package(package), m_posters(std::move(posters))
{
}

PackageShiftPosting::PackageShiftPosting(std::shared_ptr<ShiftPosters> posters)
    : PackageShiftPosting(CashUpInterface::Pastel, std::move(posters))
{
    m_followWorkstation = true;
}

bool PackageShiftPosting::ResetsShiftFlags(std::int32_t transactionType)
{
    // The deposit movements, the reversal and refund journals and the receipts.
    switch (transactionType) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
    case 18:
    case 19:
        return true;
    default:
        return false;
    }
}

PackageShiftPosting::TypeAction PackageShiftPosting::ActionOfType(std::int32_t transactionType)
{
    if (transactionType < 0 || transactionType >= static_cast<std::int32_t>(typeActions.size()))
        return nullptr;
    return typeActions[static_cast<std::size_t>(transactionType)];
}

void PackageShiftPosting::Step() { ShiftSupport::StepImportProgress(m_progress); }

void PackageShiftPosting::RecordFailure(const QString& description, const QString& internalError,
                                        const QString& title)
{
    WriteErrorLog({5, Variant(QString::number(m_state.CurrentTransactionId)), u"Trn Code "_s, description,
                   internalError, u"ImportShift"_s});
    if (!title.isEmpty())
        ui::prompts().msgBox(u"Refer to the Error Log regarding this error - Error 5"_s, ui::vbCritical, title);
}

void PackageShiftPosting::MarkTransactionCashedUp(clsTransaction& transaction)
{
    MarkTransactionCashedUp(m_state, transaction);
}

void PackageShiftPosting::MarkTransactionCashedUp(ShiftPostingState& state, clsTransaction& transaction)
{
    // Right after the package's answer and on its own: a later fault or an ended program must not
    // take back a mark the package holds the posting of.
    db::TransactionGuard guard(CompanyConnection());
    transaction.setSupervisorCashupStatus(true);
    SavePOSTransaction(transaction);
    PackagePostingLog(PackagePostingLog::Source::ShiftDocument, transaction.Id(), std::nullopt, std::nullopt).Finish();
    if (!state.PostingShiftNumber.isEmpty())
        PackagePostingLog::KeepShiftBalances(state.PostingShiftNumber, state.ShiftReceiptsBalance,
                                             state.CashSalesBalance);
    guard.commit();
}

Currency PackageShiftPosting::ReceiptsPartOf(const clsTransaction& t) const
{
    // As the type actions and the journal posters lower the balance.
    const bool cashBook = t.CBEntryType() >= 1 || t.PaymentType() == 6;
    switch (t.TransactionType()) {
    case 0:
        if (t.PaymentType() == 1)
            return accountPart(t);
        return t.CBEntryType() >= 1 && !xero() ? t.Price1() : Currency();
    case 1:
    case 2:
    case 8:
        return cashBook && !xero() ? t.Price1() : Currency();
    case 3:
        if (!pastelPartner())
            return t.Price1();
        return t.CBEntryType() >= 1 ? t.Price1() : Currency();
    case 6:
        return pastelPartner() && t.CBEntryType() >= 1 ? t.Price1() : Currency();
    case 7:
        if (!pastelPartner())
            return Currency();
        if (!t.CustCode().isEmpty())
            return t.CBEntryType() >= 1 ? t.Price1() : accountPart(t);
        return t.TableNum() != 0 && t.PaymentType() != 8 ? t.Price1() : Currency();
    case 10:
        // The cash book's refund line, except a split part that is not a line of its own.
        if (cashBook && !xero() && !(t.IsSplitPayment() && t.SplitReceiptTotal() >= Currency()))
            return t.IsSplitPayment() ? t.SplitReceiptTotal() : t.Price1();
        return pastelPartner() && negativeReceiptsApart() ? t.SplitReceiptTotal() : Currency();
    case 18:
        if (cashBook && !xero())
            return t.Price1();
        return pastelPartner() && negativeReceiptsApart() ? t.Price1() : Currency();
    case 19:
        return cashBook && !xero() ? t.Price1() : Currency();
    case 21:
        return t.SuppCode().isEmpty() ? t.Price1() : Currency();
    case 9:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 22:
        return t.Price1();
    default:
        return Currency();
    }
}

std::optional<PackagePostingLog::JournalLine> PackageShiftPosting::JournalLineOf(const clsTransaction& t) const
{
    if (xero())
        return std::nullopt;
    // A deposit's line goes under the deposit entry types, on the deposit's accounts.
    if (pastelPartner() && (t.TransactionType() == 3 || t.TransactionType() == 5 || t.TransactionType() == 6))
        return depositLineOf(t);
    // Filed as documents, not journals.
    switch (t.TransactionType()) {
    case 0:
        if (t.PaymentType() == 1)
            return std::nullopt;
        break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
    case 27:
        return std::nullopt;
    case 16:
        // A refundable invoice is whole with the last line of its refund charge.
        if (pastelPartner())
            return refundChargeLine(t, refundChargeLines(t) == 2, m_state.PackageUserId);
        break;
    case 21:
        if (t.SuppCode().isEmpty())
            return std::nullopt;
        break;
    default:
        break;
    }
    // A cash sale outside the cash book has no line of its own: the shift's cash-sales document
    // takes it.
    if (t.TransactionType() == 0 && t.PaymentType() != 1 && t.CBEntryType() < 1)
        return std::nullopt;
    PackagePostingLog::JournalLine line;
    line.dataPath = PastelPath();
    line.user = m_state.PackageUserId;
    line.entryTypes = {m_state.Settings.ETAccPayments};
    if (t.CBEntryType() >= 1)
        line.entryTypes.push_back(t.CBEntryType());
    if (const auto& pastel = PastelParameters())
        line.entryTypes.push_back(pastel->ETNegativeReceipts());
    line.accountCode = t.CustCode();
    line.reference = t.DocumentNum();
    switch (t.TransactionType()) {
    case 0:
        line.accountCode = m_state.Settings.CashSalesAcc;
        if (t.PaymentType() != 1) {
            line.description = u"Shift Cash Sales"_s;
            line.amount = -t.Price1();
        }
        break;
    case 2:
    case 8:
        // A receipt posted whole; the parts of a split one are not told apart here.
        if (!t.IsSplitPayment())
            line.amount = -t.Price1();
        break;
    case 7:
        if (t.CustCode().isEmpty()) {
            line.accountCode = t.SuppCode();
            line.reference = QString::number(t.Id());
        }
        break;
    case 9:
        line.accountCode = m_state.Settings.CashSalesAcc;
        line.reference = m_state.PostingShiftNumber;
        // Every reversal of the customer in the shift shares these; its amount and the lines of
        // the reversals before it tell its own line.
        line.descriptionStart = u"Payment Reversal : "_s;
        line.description = line.descriptionStart + t.CustCode();
        line.amount = t.Price1();
        break;
    case 22:
        line.reference = u"WO"_s + QString::number(t.TableNum()).rightJustified(6, u'0');
        break;
    default:
        break;
    }
    if (line.accountCode.isEmpty() || line.reference.isEmpty())
        return std::nullopt;
    return line;
}

bool PackageShiftPosting::FiledBefore(const clsDepositUpdate::FiledLine& filed) const
{
    return FiledBefore(journalLine(filed, filed.packageUser));
}

bool PackageShiftPosting::FiledBefore(PackagePostingLog::JournalLine line) const
{
    line.ownedByOthers = m_ownedByOthers;
    return !PackagePostingLog::FindJournalLine(line).isEmpty();
}

std::optional<PackagePostingLog::JournalLine> PackageShiftPosting::depositLineOf(const clsTransaction& t) const
{
    clsDepositUpdate update;
    update.setReservationNumber(t.BookingNum());
    update.setContractNumber(t.ContractNum());
    clsDepositUpdate::FiledLine filed;
    try {
        switch (t.TransactionType()) {
        case 3:
            update.setCBEntryType(t.CBEntryType());
            filed = update.PaidLine(t.Price1());
            break;
        case 5:
            if (t.Price1() == Currency())
                return std::nullopt;
            filed = update.AppliedLine(t.Price1());
            break;
        default:
            update.setCBEntryType(t.CBEntryType());
            filed = update.RefundLine(-t.Price1(), t.Price2());
            break;
        }
    } catch (const Error&) {
        // No customer to file it under: the posting will say so.
        return std::nullopt;
    }
    if (filed.account.isEmpty())
        return std::nullopt;
    return journalLine(filed, filed.packageUser);
}

QString PackageShiftPosting::LineKey(const PackagePostingLog::JournalLine& l)
{
    // What the package keeps of the line, as FindJournalLine compares it.
    QStringList parts;
    for (const std::int16_t entryType : l.entryTypes)
        parts << QString::number(entryType);
    parts << l.dataPath << QString::number(l.user) << l.accountCode.trimmed().toUpper()
          << l.reference.trimmed().left(8).trimmed().toUpper() << l.descriptionStart.toUpper()
          << l.description.trimmed().left(36).trimmed().toUpper() << l.otherThanAccount.trimmed().toUpper()
          << (l.amount ? l.amount->toString() : u"*"_s);
    return parts.join(u'|');
}

std::optional<PackagePostingLog::Document> PackageShiftPosting::DocumentOf(const clsTransaction& t) const
{
    if (t.TransactionType() == 14 && pastelPartner())
        return contractInvoiceOf(t);
    if (t.TransactionType() == 27 && pastelPartner())
        return debitNoteOf(t);
    const bool creditNote = t.TransactionType() == 7 || t.TransactionType() == 13 || t.TransactionType() == 15;
    if (creditNote && !t.CustCode().isEmpty() && pastelPartner())
        return creditNoteOf(t);
    const bool invoice = (t.TransactionType() == 0 && t.PaymentType() == 1) ||
                         (t.TransactionType() == 12 && t.PaymentType() == 4) ||
                         (t.TransactionType() == 16 && t.Price1() != Currency()) || t.TransactionType() == 17 ||
                         (t.TransactionType() == 21 && t.SuppCode().isEmpty());
    if (invoice && pastelPartner())
        return customerInvoiceOf(t);
    // The supplier invoices carry the work order, or the document's own id, as their order number.
    const bool supplierInvoice = (t.TransactionType() == 7 && t.CustCode().isEmpty()) ||
                                 (t.TransactionType() == 21 && !t.SuppCode().isEmpty());
    if (!supplierInvoice || t.SuppCode().isEmpty() || !pastelPartner())
        return std::nullopt;
    const QString order = t.TableNum() != 0
                              ? u"WO"_s + QString::number(t.TableNum()) + u"J"_s + QString::number(t.BarSaleNumber())
                              : QString::number(t.Id());
    PackagePostingLog::Document d{PastelPath(), t.SuppCode(), order, m_state.Settings.SupplierDocumentMode,
                                  u"TransactionHeader"_s, u"InvoiceNum"_s};
    // Filed without a number, it is told by what it carries.
    d.amount = postersupport::AbsoluteLinesTotal(t.Id());
    d.date = t.PaymentDate().date();
    return d;
}

std::optional<PackagePostingLog::Document> PackageShiftPosting::creditNoteOf(const clsTransaction& t) const
{
    QString order;
    QString offered;
    QDate date = t.PaymentDate().date();
    switch (t.TransactionType()) {
    case 7:
        order = m_state.PostingShiftNumber;
        offered = t.InvoiceNum();
        break;
    case 13:
        order = creditnotes::ReservationCreditNoteOrder(t.BookingNum());
        date = m_postingDate.date();
        break;
    default: {
        clsGroupReservation contract;
        contract.LoadFromId(t.GroupNum());
        order = creditnotes::ContractCreditNoteOrder(t.CustCode(), contract.Number());
        offered = t.InvoiceNum();
        break;
    }
    }
    PackagePostingLog::Document d{PastelPath(), postersupport::PackageCustomerCode(t.CustCode()), order,
                                  creditnotes::CreditNoteType(), QString(), QString()};
    if (!offered.trimmed().isEmpty()) {
        d.offeredNumber = offered.trimmed();
        return d;
    }
    // Numbered by the package, and its number kept nowhere of ours: told by what it carries.
    d.amount = postersupport::AbsoluteLinesTotal(t.Id()).value_or(Currency());
    d.date = date;
    d.toldByWhatItCarries = true;
    return d;
}

std::optional<PackagePostingLog::Document> PackageShiftPosting::customerInvoiceOf(const clsTransaction& t) const
{
    QString customer = postersupport::PackageCustomerCode(t.Id());
    QString order = QString::number(t.Id());
    QString offered = t.InvoiceNum();
    QDate date = t.PaymentDate().date();
    bool grouped = true;
    switch (t.TransactionType()) {
    case 12:
        // Numbered by the package whatever the document holds.
        order = customerinvoices::ReservationInvoiceOrder(t.BookingNum());
        offered.clear();
        date = t.CreationTimeStamp().date();
        break;
    case 16: {
        clsGroupReservation contract;
        contract.LoadFromId(t.GroupNum());
        order = QString::number(contract.Number());
        break;
    }
    case 17:
        customer = postersupport::PackageCustomerCode(t.CustCode());
        order = QString::number(t.BookingNum());
        grouped = false;
        break;
    default:
        break;
    }
    PackagePostingLog::Document d{PastelPath(), customer, order, m_state.Settings.CustomerDocumentMode, QString(),
                                  QString()};
    if (!offered.trimmed().isEmpty()) {
        d.offeredNumber = offered.trimmed();
        return d;
    }
    // Numbered by the package, and its number kept nowhere of ours: told by what it carries.
    // Nothing is filed for an invoice without lines.
    const std::optional<Currency> total = postersupport::InvoiceLinesTotal(t.Id(), grouped);
    if (!total)
        return std::nullopt;
    d.amount = *total;
    d.date = date;
    d.toldByWhatItCarries = true;
    return d;
}

std::optional<PackagePostingLog::Document> PackageShiftPosting::contractInvoiceOf(const clsTransaction& t) const
{
    if (t.PaymentType() != 5 || t.InvoiceNum().trimmed().isEmpty())
        return std::nullopt;
    // Filed under the number it was offered, as far as the package's field keeps it, with the
    // contract's order number.
    QString order = QString::number(t.GroupNum());
    if (PastelParameters() && PastelParameters()->CustInvOrderNumField() != 0) {
        clsGroupReservation contract;
        contract.LoadFromId(t.GroupNum());
        order = contract.OrderNum();
    }
    PackagePostingLog::Document d{PastelPath(), postersupport::PackageCustomerCode(t.Id()), order,
                                  m_state.Settings.CustomerDocumentMode, QString(), QString()};
    d.offeredNumber = t.InvoiceNum().trimmed();
    return d;
}

std::optional<PackagePostingLog::Document> PackageShiftPosting::debitNoteOf(const clsTransaction& t) const
{
    // Nothing is filed for a debit note without lines.
    const std::optional<Currency> total = supplierdocuments::DebitNoteFiledTotal(t.Id());
    if (!total || t.SuppCode().trimmed().isEmpty())
        return std::nullopt;
    // Numbered by the package under no order number: told by the supplier's day and what it comes
    // to, the numbers our other debit notes were marked with counted off.
    PackagePostingLog::Document d{PastelPath(), t.SuppCode(), QString(), supplierdocuments::SupplierDebitNoteType,
                                  u"TransactionHeader"_s, u"InvoiceNum"_s};
    d.amount = *total;
    d.date = t.PaymentDate().date();
    d.ownersCondition = u"TransactionType = 27 AND SupervisorCashupStatus = True AND ID <> "_s + SqlNumber(t.Id());
    return d;
}

PackagePostingLog::JournalLine PackageShiftPosting::closingLine(const QString& account, std::int16_t entryType,
                                                               const QString& description) const
{
    PackagePostingLog::JournalLine line;
    line.dataPath = PastelPath();
    line.entryTypes = {entryType};
    line.user = m_state.PackageUserId;
    line.accountCode = account;
    line.reference = m_state.PostingShiftNumber;
    line.descriptionStart = description;
    return line;
}

void PackageShiftPosting::closingJournal(PackagePostingLog::Source source, const PackagePostingLog::JournalLine& line,
                                         const std::function<void()>& post)
{
    PackagePostingLog log(source, PackagePostingLog::ShiftKey(m_state.PostingShiftNumber), std::nullopt,
                          xero() ? std::nullopt : std::optional(line));
    try {
        if (log.Begin())
            return;
    } catch (const Error& e) {
        m_state.JournalError = e.description();
        return;
    }
    std::optional<PackagePostingLog::OpenItemScope> openItems;
    if (pastelPartner())
        openItems.emplace(source, PackagePostingLog::ShiftKey(m_state.PostingShiftNumber));
    // Kept until the shift is cashed up, so that a shift imported again does not post it twice.
    if (Judged(post))
        log.Taken(u"journal"_s);
    else
        log.Refused();
}

QString PackageShiftPosting::ImportSalesDocument(const QString& shiftNumber)
{
    return m_posters->ImportSalesDocument(m_state, shiftNumber);
}

void PackageShiftPosting::PostReceiptToXero(const QString& shiftNumber)
{
    m_posters->PostReceiptToXero(m_state, shiftNumber);
}

void PackageShiftPosting::ImportCashSalesPerAgent()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DISTINCT AgentCode FROM TransactionHeader WHERE ShiftNumber = ?"_s,
        {Variant(m_state.PostingShiftNumber)}, db::CursorType::Static, db::LockType::ReadOnly);
    QStringList agents;
    for (; !rs->eof(); rs->moveNext())
        if (const QString agent = fields::readText(rs->field(u"AgentCode"_s).value()); !agent.isEmpty())
            agents << agent;
    rs->close();
    // A fault of the shift, or of an agent's invoice, stays though a later agent's is taken.
    for (const QString& agent : agents)
        Judged([&] { m_posters->ImportAgentSalesDocument(m_state, agent); });
}

void PackageShiftPosting::StartCashUp() { m_state.ClearImportResults(); }

void PackageShiftPosting::SetShiftListValues(Currency total, const std::optional<QString>& endDateCell)
{
    m_state.ShiftReceiptsBalance = total;
    m_endDateCell = endDateCell;
}

ShiftPostingOutcome PackageShiftPosting::ImportShift(const QString& shiftNumber, const QString& userName)
{
    if (m_followWorkstation)
        m_package = EvolutionInterface() ? CashUpInterface::Evolution
                    : XeroInterface()    ? CashUpInterface::Xero
                                         : CashUpInterface::Pastel;
    ShiftWindowState settings;
    settings.LoadPostingSettings();
    m_state.Settings = settings.Posting;
    m_state.PackageUserId = settings.PackageUserId;
    m_state.PostingShiftNumber = shiftNumber;
    m_state.PostingShiftUserName = userName;
    m_state.UnlinkedChargeCode.clear();
    m_progress.Value = 0;
    m_cashSalesDocument.clear();
    m_postingDate = m_endDateCell ? ShiftSupport::ShiftEndDate(shiftNumber, *m_endDateCell)
                                  : ShiftQueries::GetShiftEndDate(shiftNumber);
    m_endDateCell.reset();
    m_state.PostingDate = m_postingDate;

    const std::shared_ptr<collTransactions> transactions = ShiftQueries::GetShiftTransactionsToCashUp(shiftNumber);
    m_state.StartShift(ShiftQueries::GetShiftUserId(shiftNumber));
    // A shift imported before goes on from what its posted documents left: their amounts are
    // out of the balances already.
    if (const auto kept = PackagePostingLog::ShiftBalances(shiftNumber)) {
        m_state.ShiftReceiptsBalance = kept->first;
        m_state.CashSalesBalance = kept->second;
    }
    // The lines the shift's documents settled before hold their places in the package's batches.
    m_settledLines.clear();
    if (pastelPartner()) {
        const std::shared_ptr<collTransactions> shiftDocuments = ShiftQueries::GetShiftTransactions(shiftNumber);
        for (const TransactionPtr& settled : *shiftDocuments)
            if (settled->SupervisorCashupStatus())
                if (const auto line = JournalLineOf(*settled))
                    ++m_settledLines[LineKey(*line)];
    }
    for (const TransactionPtr& transaction : *transactions) {
        clsTransaction& t = *transaction;
        if (t.SupervisorCashupStatus())
            continue;
        m_state.CurrentAmount = t.Price1();
        m_state.CurrentTransactionId = t.Id();
        m_state.CurrentPaymentType = static_cast<std::int16_t>(t.PaymentType());
        // A number left by an earlier poster must not mark this document.
        m_state.setLastDocumentNumber(QString());
        const TypeAction action = ActionOfType(t.TransactionType());
        if (!action)
            continue;
        // A cash sale outside the cash book waits for the shift's cash-sales document.
        if (t.TransactionType() == 0 && t.PaymentType() != 1 && (t.CBEntryType() < 1 || xero()))
            continue;
        // Recorded before the package is called: an import cut short in the call leaves the
        // record, and the next import asks the package instead of posting the document again.
        std::optional<PackagePostingLog::JournalLine> line = JournalLineOf(t);
        const QString key = line ? LineKey(*line) : QString();
        if (line)
            if (const auto owned = m_settledLines.find(key); owned != m_settledLines.end())
                line->ownedByOthers = owned->second;
        PackagePostingLog log(PackagePostingLog::Source::ShiftDocument, t.Id(), DocumentOf(t), line);
        const bool settledLater = t.TransactionType() == 0 && t.PaymentType() != 1;
        std::optional<QString> taken;
        try {
            taken = log.Begin();
        } catch (const Error& e) {
            m_state.DocumentError = e.description();
            break;
        }
        if (taken) {
            // Found in the package after a posting cut short: its amount is not yet out of the
            // balances kept.
            if (log.FoundInPackage()) {
                lower(*this, ReceiptsPartOf(t));
                if (settledLater)
                    m_state.CashSalesBalance = m_state.CashSalesBalance - ReceiptsPartOf(t);
            }
            if (settledLater) {
                PackagePostingLog::KeepShiftBalances(shiftNumber, m_state.ShiftReceiptsBalance,
                                                     m_state.CashSalesBalance);
            } else if (t.TransactionType() == 17 && !xero() && *taken != u"journal"_s) {
                // The forfeit's number on the booking's deposit goes with the mark, as its posting
                // gives it.
                db::TransactionGuard guard(CompanyConnection());
                MarkTransactionCashedUp(t);
                clsDeposits deposit;
                deposit.setResNum(t.BookingNum());
                deposit.setInvNum(*taken);
                deposit.SaveRow();
                guard.commit();
            } else {
                // A debit note keeps the number the package gave it (none when filed without
                // one), as its posting keeps it.
                if (t.TransactionType() == 27 && *taken != u"journal"_s)
                    t.setInvoiceNum(*taken);
                MarkTransactionCashedUp(t);
                if (ResetsShiftFlags(t.TransactionType()))
                    flags(t);
            }
            if (line)
                ++m_settledLines[key];
            continue;
        }
        m_takenWithoutMark = false;
        m_leaveForLookUp = false;
        m_cutShort = log.CutShort();
        m_documentHeld = log.DocumentHeld();
        m_ownedByOthers = line ? line->ownedByOthers : 0;
        std::optional<PackagePostingLog::OpenItemScope> openItems;
        if (pastelPartner())
            openItems.emplace(PackagePostingLog::Source::ShiftDocument, t.Id());
        Flow flow = Flow::Stop;
        try {
            flow = action(*this, t);
        } catch (const std::exception& e) {
            // A fault of the package's library ends this shift's posting, never the cash-up; what
            // the package took before it is asked for by the next posting.
            const QString reason = PackageFaultText(
                e, u"The accounting package failed while posting transaction "_s + QString::number(t.Id()) + u"."_s);
            m_state.DocumentError = reason;
            m_leaveForLookUp = true;
            RecordFailure(u"Transaction not posted"_s, reason, u"Transaction not posted!"_s);
        }
        openItems.reset();
        m_cutShort = false;
        m_documentHeld.reset();
        if (m_takenWithoutMark) {
            db::TransactionGuard guard(CompanyConnection());
            log.Taken(u"journal"_s);
            PackagePostingLog::KeepShiftBalances(shiftNumber, m_state.ShiftReceiptsBalance, m_state.CashSalesBalance);
            guard.commit();
        } else if (!t.SupervisorCashupStatus()) {
            if (!m_leaveForLookUp)
                log.Refused();
        } else
            log.Finish();
        if (line && (m_takenWithoutMark || t.SupervisorCashupStatus()))
            ++m_settledLines[key];
        if (flow == Flow::Stop) {
            // A poster that filed nothing without saying why must not let the shift pass as
            // cashed up with the document still open.
            if (m_state.DocumentError == u"0" && m_state.JournalError == u"0")
                m_state.DocumentError = u"The package filed no document for transaction "_s + QString::number(t.Id()) +
                                        u"."_s;
            break;
        }
    }
    afterLoop(shiftNumber);

    ShiftPostingOutcome outcome;
    outcome.DocumentImportResult = m_state.DocumentError;
    outcome.JournalImportResult = m_state.JournalError;
    outcome.UnlinkedItemCode = m_state.UnlinkedChargeCode;
    outcome.LastDocumentNumber = m_cashSalesDocument;
    // The next shift brings its own total.
    m_state.ShiftReceiptsBalance = Currency();
    return outcome;
}

void PackageShiftPosting::afterLoop(const QString& shiftNumber)
{
    const auto& pos = POSParameter();
    if (!xero() && pos && pos->AgentCode()) {
        ImportCashSalesPerAgent();
        Step();
    }
    if (m_state.DocumentError == u"0") {
        // One cash-sales document per shift, also when the shift is imported again.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT InvoiceNum FROM TransactionShift WHERE ShiftNumber = ?"_s,
                                 {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString invoiced = rs->eof() ? QString() : fields::readText(rs->field(u"InvoiceNum"_s).value()).trimmed();
        const bool open = !rs->eof() && invoiced.isEmpty();
        rs->close();
        // Xero's cash-sales invoice and its receipt name one document of the shift, the same
        // however often the shift is posted.
        if (xero())
            m_state.CurrentTransactionId = lastDocumentOfShift(shiftNumber);
        // Xero's receipt is owed from before its invoice until the store holds it and its task: a
        // posting cut short in between leaves the record, and the next one saves what is missing.
        PackagePostingLog receipt(PackagePostingLog::Source::ShiftCashSaleReceipt,
                                  PackagePostingLog::ShiftKey(shiftNumber), PackagePostingLog::Document{});
        if (open) {
            if (xero())
                receipt.Begin();
            Judged([&] { m_cashSalesDocument = ImportSalesDocument(shiftNumber); });
            // What the document raised the cash-sales balance by outlives a cut-short posting.
            PackagePostingLog::KeepShiftBalances(shiftNumber, m_state.ShiftReceiptsBalance, m_state.CashSalesBalance);
            if (xero() && m_cashSalesDocument.isEmpty())
                receipt.Refused();
            else if (xero() && Judged([&] { PostReceiptToXero(shiftNumber); }))
                receipt.Finish();
        } else if (!xero() && !invoiced.isEmpty()) {
            // The shift's closing open item names the document an earlier posting made.
            m_state.setLastDocumentNumber(invoiced);
        } else if (xero() && !invoiced.isEmpty() && receiptOwed(shiftNumber)) {
            // An earlier posting made the invoice and was cut short before its receipt was whole:
            // the receipt finds what the store holds of it and saves the rest.
            m_state.setLastDocumentNumber(invoiced);
            m_state.CashSalesTotal = Currency();
            if (Judged([&] { PostReceiptToXero(shiftNumber); }))
                receipt.Finish();
        }
        Step();
    }
    using Source = PackagePostingLog::Source;
    const ShiftPostingSettings& settings = m_state.Settings;
    if (m_state.CashSalesBalance != Currency() && !xero() && m_state.Clean()) {
        closingJournal(Source::ShiftCashSalesJournal,
                       closingLine(settings.CashSalesAcc, settings.ETAccPayments, u"Shift Cash Sales"_s), [&] {
                           m_posters->ImportShiftJournal(m_state, 1, settings.CashSalesAcc, m_postingDate, Currency(),
                                                         Currency(), false, 0);
                       });
        Step();
    }
    if (m_state.ShiftReceiptsBalance != Currency() && pastelPartner() && m_state.Clean()) {
        closingJournal(Source::ShiftReceiptsJournal,
                       closingLine(settings.CashOnHandAcc, settings.ETAccPayments, u"Shift Receipts Total"_s),
                       [&] { m_posters->PostShiftReceiptsJournal(m_state); });
        Step();
    }
    if (pos && pos->ShortOverPosting() && pastelPartner() && m_state.Clean()) {
        m_state.ShiftShortOver = ShiftQueries::GetShiftShortOver(shiftNumber);
        if (m_state.ShiftShortOver != Currency()) {
            const QString text = m_state.ShiftShortOver < Currency() ? u"Short - "_s : u"Over - "_s;
            // The short side's account is the shift user's own or the company's: told apart from
            // the over side by the cash-on-hand account the latter carries.
            PackagePostingLog::JournalLine shortLine = closingLine(QString(), settings.ETShortOver, text);
            shortLine.otherThanAccount = settings.CashOnHandAcc;
            closingJournal(Source::ShiftShortJournal, shortLine, [&] { m_posters->PostShortJournal(m_state); });
            closingJournal(Source::ShiftOverJournal, closingLine(settings.CashOnHandAcc, settings.ETShortOver, text),
                           [&] { m_posters->PostOverJournal(m_state); });
            Step();
        }
    }
    if (!xero() && m_state.Clean()) {
        const Currency discount = m_posters->ShiftDiscountTotal(m_state, shiftNumber);
        if (discount > Currency())
            closingJournal(Source::ShiftDiscountJournal,
                           closingLine(settings.DiscountAcc, settings.ETAccPayments, u"Discount Total For Shift"_s),
                           [&] { m_posters->PostShiftDiscountJournal(m_state, discount); });
    }
    m_progress.Value = m_progress.Max;
}

} // namespace qb
