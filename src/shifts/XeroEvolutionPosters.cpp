#include "shifts/XeroEvolutionPosters.h"

#include "accounting/PackagePostingLookups.h"
#include "accounting/PostingObjects.h"
#include "accounting/clsJournalHelper.h"
#include "bookings/clsDeposits.h"
#include "contracts/clsDepositUpdate.h"
#include "core/AccountingLink/XeroCashupHelper.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "platform/ui/Prompts.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftJournals.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftQueries.h"
#include "shifts/XeroPaymentTasks.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <exception>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::xeroevolution {

namespace {

bool xero() { return XeroInterface(); }
bool evolution() { return EvolutionInterface() && !XeroInterface(); }

const QString ErrorFiveMessage = u"Refer to the Error Log regarding this error - Error 5"_s;

// The operations the payouts' Xero documents are kept under.
constexpr std::int16_t XeroCustomerPayout = 18;
constexpr std::int16_t XeroSupplierPayout = 19;

// A refusal of the library or the store is this posting's fault, never the end of the cash-up.
template <typename Call> void guarded(ShiftPostingState& state, Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        state.JournalError = QString::fromUtf8(e.what());
        if (state.JournalError.isEmpty() || state.JournalError == u"0")
            state.JournalError = u"The accounting package refused the posting."_s;
    }
}

void mark(clsTransaction& t)
{
    t.setSupervisorCashupStatus(true);
    SavePOSTransaction(t);
}

void lower(ShiftPostingState& state, Currency amount) { state.ShiftReceiptsBalance = state.ShiftReceiptsBalance - amount; }

Currency accountPart(const clsTransaction& t) { return t.AccountAmount() + t.InHouseAmount() + t.GroupAmount(); }

// What a customer payout takes off the shift's receipts: its account parts, or the cash paid
// out when it went through the cash book.
Currency payoutPart(const ShiftPostingState& state, const clsTransaction& t)
{
    return t.CBEntryType() < 1 ? accountPart(t) : state.CurrentAmount;
}

bool numericZero(const QString& text)
{
    bool ok = false;
    return text.trimmed().toDouble(&ok) == 0 && ok;
}

QString pastelText(QString (clsPastelParameter::*member)() const)
{
    const auto& pastel = PastelParameters();
    return pastel ? ((*pastel).*member)() : QString();
}

std::int32_t shiftNumberOf(const QString& shiftNumber) { return shiftNumber.trimmed().toInt(); }

void xeroSource(clsDepositUpdate& update, const ShiftPostingState& state, const clsTransaction& t)
{
    update.setXeroTranSourceID(t.Id());
    update.setXeroTranSourceDocNumber(t.DocumentNum());
    update.setXeroTranShiftNumber(state.PostingShiftNumber);
}

void creditNoteNotGenerated(const clsTransaction& t)
{
    WriteErrorLog({5, Variant(QString::number(t.Id())), u"Trans ID "_s, u"Credit Note not generated"_s, QString(),
                   u"ImportShift ttPayout"_s});
    ui::prompts().msgBox(ErrorFiveMessage, ui::vbCritical, u"Payout not imported!"_s);
}

// The cash-up transaction of a cash payout (kind 13 to a customer, 14 to a supplier); false
// when Xero's store refused it, its reason then in JournalError and the error log.
bool importPayout(ShiftPostingState& state, const clsTransaction& t, std::int32_t kind, const QString& account)
{
    QString refused;
    try {
        const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
        const std::unique_ptr<ledgerlink::XeroCashupHelper> helper = NewXeroCashupHelper();
        helper->SetXeroInfo(info);
        ledgerlink::XeroCashupTransactionModel m;
        m.xeroTenantID = info ? info->XeroTenantID : QString();
        m.TransactionType = kind;
        m.SourceTransactionID = t.Id();
        m.SourceDocumentNumber = ShiftJournals::TransactionDocumentNum(state.CurrentTransactionId);
        m.TransactionDate = t.PaymentDate();
        m.ShiftNumber = shiftNumberOf(state.PostingShiftNumber);
        m.BankTransaction = true;
        m.DebitAccountCode = account;
        m.DebitAmount = m.CreditAmount = (-state.CurrentAmount).toDouble();
        m.CreditAccountCode = state.Settings.CashOnHandAcc;
        m.TransactionLineDescription = u"Payout (Cash): "_s + account;
        m.contactCode = account;
        m.importPending = true;
        refused = helper->ImportTransaction(m, ledgerlink::EnumXeroTaskKestraSourceOperationType_KestraCashup, -1, -1,
                                            -1);
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
        if (refused.isEmpty())
            refused = u"The accounting package refused the payout."_s;
    }
    if (refused.isEmpty())
        return true;
    state.JournalError = refused;
    WriteErrorLog({5, Variant(QString::number(t.Id())), u"Trn Code "_s, u"Journal not imported - ttPayout"_s,
                   state.JournalError, u"ImportShift"_s});
    ui::prompts().msgBox(ErrorFiveMessage, ui::vbCritical, u"Journal not imported!"_s);
    return false;
}

DateTime shiftPostingDate(const ShiftPostingState& state)
{
    const DateTime when =
        state.PostingDate.isZero() ? ShiftQueries::GetShiftEndDate(state.PostingShiftNumber) : state.PostingDate;
    return DateTime::fromDate(when.date());
}

} // namespace

void PostDepositPaid(ShiftPostingState& state, clsTransaction& t)
{
    if (t.IsVoid())
        return;
    guarded(state, [&] {
        clsDepositUpdate update;
        update.setReservationNumber(t.BookingNum());
        update.setContractNumber(t.ContractNum());
        update.setDocumentNumber(t.DocumentNum());
        update.setUpdateDate(t.PaymentDate());
        update.setPaymentType(static_cast<std::int16_t>(t.PaymentType()));
        update.setCBEntryType(t.CBEntryType());
        if (xero()) {
            xeroSource(update, state, t);
            update.PaidXero(t.Price1());
        } else
            update.Paid(t.Price1(), state.PackageUserId, state.Settings.CashOnHandAcc, t.DocumentNum(),
                        state.PaidLinesFiled);
        if (xero() || evolution()) {
            if (!update.ErrorMessage().isEmpty()) {
                state.JournalError = update.ErrorMessage();
                return;
            }
            lower(state, t.Price1());
        } else {
            if (!numericZero(update.Status())) {
                state.JournalError = update.Status();
                return;
            }
            // Only what went through the cash book is part of the shift's receipts journal.
            if (t.CBEntryType() >= 1)
                lower(state, t.Price1());
        }
        state.setLastDocumentNumber(QString());
        mark(t);
    });
}

void PostDepositApplication(ShiftPostingState& state, clsTransaction& t)
{
    guarded(state, [&] {
        if (t.Price1() != Currency()) {
            clsDepositUpdate update;
            update.setReservationNumber(t.BookingNum());
            update.setContractNumber(t.ContractNum());
            update.setUpdateDate(t.PaymentDate());
            if (xero()) {
                xeroSource(update, state, t);
                update.ApplyXero(t.Price1());
            } else
                update.Apply(t.Price1(), state.PackageUserId);
            if (!update.ErrorMessage().isEmpty()) {
                state.JournalError = update.ErrorMessage();
                return;
            }
        }
        state.setLastDocumentNumber(QString());
        mark(t);
    });
}

void PostDepositRefund(ShiftPostingState& state, clsTransaction& t)
{
    guarded(state, [&] {
        clsDeposits deposit;
        deposit.setResNum(t.BookingNum());
        clsDepositUpdate update;
        update.setReservationNumber(t.BookingNum());
        update.setContractNumber(t.ContractNum());
        update.setUpdateDate(t.PaymentDate());
        update.setAmountPaid(deposit.AmountPaid());
        // The refund document carries the refunded part negative and the forfeited part.
        if (xero()) {
            xeroSource(update, state, t);
            update.RefundXero(-t.Price1(), t.Price2());
        } else
            update.Refund(-t.Price1(), t.Price2(), state.PackageUserId, state.RefundLinesFiled);
        if (!update.ErrorMessage().isEmpty()) {
            state.JournalError = update.ErrorMessage();
            return;
        }
        state.setLastDocumentNumber(QString());
        mark(t);
        // Xero takes no forfeit without its forfeiture invoice: the supervisor is told, so that
        // it is entered in Xero by hand.
        if (xero() && t.Price2() != Currency())
            state.AddImportResult(u"Deposit Forfeit not posted to Xero: "_s, t.DocumentNum(), 1, t.Price2());
    });
}

void PostPayoutEvolution(PackageShiftPosters& posters, ShiftPostingState& state, clsTransaction& t)
{
    EvoPostingOverrides& evo = posters.EvoOverrides();
    guarded(state, [&] {
        if (!t.CustCode().isEmpty()) {
            posters.PostCreditNote(state, t.CustCode(), state.PostingShiftNumber);
            if (!state.LastDocumentFiled()) {
                creditNoteNotGenerated(t);
                return;
            }
            // Marked after its cash line, so that an end in between does not leave the line out.
            state.setLastDocumentNumber(QString());
            if (t.PaymentType() == 0) {
                evo.EvoDebitGLAccount = pastelText(&clsPastelParameter::POSRecControlAcc);
                evo.EvoCreditGLAccount = state.Settings.CashOnHandAcc;
                evo.EvoDCSwitch = 1;
                evo.setCashUpType(7);
                posters.ImportShiftJournal(state, 2, t.CustCode(), t.PaymentDate(), Currency(), Currency(), false, 0);
            }
            mark(t);
            lower(state, payoutPart(state, t));
            return;
        }
        posters.PostSupplierInvoice(state, t);
        if (!state.LastDocumentFiled())
            return;
        state.setLastDocumentNumber(QString());
        evo.EvoDebitGLAccount = pastelText(&clsPastelParameter::POSPayControlAcc);
        evo.EvoCreditGLAccount = state.Settings.CashOnHandAcc;
        evo.EvoDCSwitch = 1;
        evo.setCashUpType(26);
        // A payout by account (8) or from a table's bill carries no cash out of the till.
        if (t.PaymentType() != 8 && t.TableNum() == 0)
            posters.ImportShiftJournal(state, 4, t.SuppCode(), t.PaymentDate(), Currency(), Currency(), false, 0);
        mark(t);
    });
    evo = EvoPostingOverrides{};
}

void PostPayoutXero(PackageShiftPosters& posters, ShiftPostingState& state, clsTransaction& t)
{
    // A document the store took before a posting was cut short is not filed a second time: the
    // payout goes on with its cash side.
    const auto fileOnce = [&](std::int16_t operation, const auto& file) {
        const QString held = postinglookups::XeroDocumentNumber(operation, state.CurrentTransactionId);
        if (held.isEmpty())
            file();
        else
            state.setLastDocumentNumber(held);
    };
    guarded(state, [&] {
        if (!t.CustCode().isEmpty()) {
            fileOnce(XeroCustomerPayout, [&] { posters.PostCreditNote(state, t.CustCode(), state.PostingShiftNumber); });
            if (!state.LastDocumentFiled()) {
                creditNoteNotGenerated(t);
                return;
            }
            // The credit note exists: the payout is cashed up whatever its cash side does, and
            // marked after it, so that an end in between leaves the cash side to be posted.
            state.setLastDocumentNumber(QString());
            if (t.PaymentType() != 1)
                importPayout(state, t, ledgerlink::EnumXeroCashupTransactionType_CashCustomerPayout, t.CustCode());
            mark(t);
            lower(state, payoutPart(state, t));
            return;
        }
        fileOnce(XeroSupplierPayout, [&] { posters.PostSupplierInvoice(state, t); });
        // Marked only once the supplier document came back, so that a refused one is posted again.
        if (!state.LastDocumentFiled())
            return;
        state.setLastDocumentNumber(QString());
        if (t.PaymentType() == 8) {
            mark(t);
            return;
        }
        if (t.TableNum() != 0)
            lower(state, t.Price1());
        else
            importPayout(state, t, ledgerlink::EnumXeroCashupTransactionType_CashSupplierPayout, t.SuppCode());
        mark(t);
    });
}

void PostCustomerPayoutEvolution(const ShiftPostingState& state, const ShiftJournals& engine, clsJournalHelper& journal,
                                 const QString& account)
{
    journal.GDC = u"D"_s;
    journal.Description = u"Payout: "_s + account;
    journal.AccountNo = account;
    journal.Reference = ShiftJournals::TransactionDocumentNum(state.CurrentTransactionId);
    journal.Amount = -state.CurrentAmount;
    journal.TaxType = 0;
    journal.JobCode = postersupport::JobCodeForShiftUser(state);
    journal.ContraAccount.clear();
    engine.ApplyEvoStandardTransaction(journal);
    if (journal.IsOpenItemEntryRequired()) {
        journal.MakeJournalEntry(true);
        journal.MakeOpenItemEntry(QString(), -state.CurrentAmount);
    } else
        journal.MakeJournalEntry(false);
}

void PostSupplierPayoutEvolution(const ShiftPostingState& state, const ShiftJournals& engine, clsJournalHelper& journal,
                                 const QString& account)
{
    journal.GDC = u"C"_s;
    journal.Description = account;
    journal.AccountNo = account;
    journal.Reference = QString::number(state.CurrentTransactionId);
    journal.Amount = -state.CurrentAmount;
    journal.TaxType = 0;
    journal.JobCode = postersupport::JobCodeForShiftUser(state);
    journal.ContraAccount.clear();
    engine.ApplyEvoStandardTransaction(journal);
    journal.MakeJournalEntry(false);
}

namespace {

// The receipt a negative receipt or a payment reversal names comes off the customer: its
// overpayments refunded, its allocations and booking payments withdrawn. `more` runs before the
// document is marked, and holds the mark back by answering false.
void withdrawReceiptXero(ShiftPostingState& state, clsTransaction& t, const std::function<bool()>& more)
{
    const QString earlier = state.JournalError;
    state.JournalError = u"0"_s;
    guarded(state, [&] { xerotasks::RefundXeroOverpayments(state, t, t.NegRcptOriginalTranID()); });
    if (state.JournalError != u"0")
        return;   // the document waits for the next import with what it has not withdrawn
    state.JournalError = earlier;
    guarded(state, [&] {
        xerotasks::DeleteXeroAllocations(state, t.Id(), t.NegRcptOriginalTranID(), -1);
        xerotasks::DeleteXeroBookingPayments(state, t.Id(), t.NegRcptOriginalTranID());
        if (more && !more())
            return;
        state.setLastDocumentNumber(QString());
        mark(t);
        ResetShiftPostingFlags(t.ShiftNumber());
    });
}

} // namespace

void PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& t) { withdrawReceiptXero(state, t, {}); }

void PostPaymentReversalXero(ShiftPostingState& state, clsTransaction& t)
{
    // The till keeps the money: once off the customer, it is received on the cash-sales contact,
    // once.
    withdrawReceiptXero(state, t, [&] {
        if (postinglookups::XeroCashupTransaction(t.Id(),
                                                  {ledgerlink::EnumXeroCashupTransactionType_UnallocatedFundsReceived}))
            return true;
        // Nothing of the receipt was there to withdraw from the customer (no record of it reached
        // the web ledger: taken or cashed up where it was not linked): the cash sales take none
        // of it either.
        if (!postinglookups::XeroTaskOfSource(t.Id(), {ledgerlink::EnumXeroTaskType_VoidUnallocatedFundsReceived,
                                                       ledgerlink::EnumXeroTaskType_VoidUnallocatedFundsUsed,
                                                       ledgerlink::EnumXeroTaskType_VoidBookingPayment}))
            return true;
        const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
        const std::unique_ptr<ledgerlink::XeroCashupHelper> helper = NewXeroCashupHelper();
        helper->SetXeroInfo(info);
        const QString cashSales = state.Settings.CashSalesAcc;
        ledgerlink::XeroCashupTransactionModel m;
        m.xeroTenantID = info ? info->XeroTenantID : QString();
        m.TransactionType = ledgerlink::EnumXeroCashupTransactionType_UnallocatedFundsReceived;
        m.SourceTransactionID = t.Id();
        m.SourceDocumentNumber = t.DocumentNum();
        m.TransactionDate = t.PaymentDate();
        m.ShiftNumber = shiftNumberOf(state.PostingShiftNumber);
        m.BankTransaction = true;
        m.DebitAccountCode = state.Settings.CashOnHandAcc;
        // The reversal carries minus the receipt.
        m.DebitAmount = m.CreditAmount = (-t.Price1()).toDouble();
        m.CreditAccountCode = cashSales;
        m.TransactionLineDescription = u"Payment Reversal : "_s + t.CustCode();
        m.contactCode = cashSales;
        m.importPending = true;
        const QString answer = helper->ImportTransaction(
            m, ledgerlink::EnumXeroTaskKestraSourceOperationType_KestraCashup, -1, -1, -1);
        if (!answer.isEmpty())
            state.JournalError = answer;
        return answer.isEmpty();
    });
}

void PostReceiptToXero(ShiftPostingState& state)
{
    const QString invoice = state.LastDocumentNumber();
    if (invoice.isEmpty())
        return;
    guarded(state, [&] {
        // An invoice an earlier posting made, cut short before its receipt: the receipt carries
        // what the store's invoice holds.
        Currency amount = state.CashSalesTotal;
        if (amount == Currency()) {
            const postinglookups::XeroInvoice held = postinglookups::XeroShiftCashSaleInvoice(state.PostingShiftNumber);
            if (held.number.compare(invoice, Qt::CaseInsensitive) == 0)
                amount = held.total;
        }
        // An invoice of nothing has no money to receive.
        if (amount == Currency())
            return;
        const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
        const QString account = state.Settings.CashSalesAcc;
        const std::unique_ptr<ledgerlink::XeroCashupHelper> transactions = NewXeroCashupHelper();
        transactions->SetXeroInfo(info);
        ledgerlink::XeroCashupTransactionModel m;
        m.xeroTenantID = info ? info->XeroTenantID : QString();
        m.TransactionType = ledgerlink::EnumXeroCashupTransactionType_CashSales;
        m.SourceDocumentNumber = invoice;
        m.TransactionDate = shiftPostingDate(state);
        m.BankTransaction = false;
        m.DebitAccountCode = state.Settings.CashOnHandAcc;
        m.DebitAmount = m.CreditAmount = amount.toDouble();
        m.CreditAccountCode = account;
        m.TransactionLineDescription =
            QString::number(ShiftJournals::TransactionGroupNum(state.CurrentTransactionId)) + u" Receipt: "_s + account;
        m.importPending = true;
        m.contactCode = account;
        m.ShiftNumber = shiftNumberOf(state.PostingShiftNumber);
        // A posting cut short after the store took the receipt finds it there, and its task.
        const std::int32_t found = postinglookups::XeroCashSalesReceipt(invoice, m.ShiftNumber);
        const std::int32_t saved = found > 0 ? found : transactions->SaveTransactionOnly(m);
        if (saved <= 0) {
            // No task pointing at nothing, and nothing for the companion to do.
            state.JournalError = transactions->LastError();
            if (state.JournalError.isEmpty() || state.JournalError == u"0")
                state.JournalError = u"Xero did not save the receipt of the cash sales."_s;
            return;
        }
        const std::unique_ptr<ledgerlink::XeroCashupHelper> tasks = NewXeroCashupHelper();
        tasks->SetXeroInfo(info);
        ledgerlink::XeroTaskModel task;
        task.xeroTenantID = m.xeroTenantID;
        if (info) {
            task.KestraProductID = info->KestraProduct;
            task.KestraDataSetName = info->KestraDataSetName;
        }
        task.TaskType = ledgerlink::EnumXeroTaskType_ImportCashSales;
        task.KestraSourceOperationType = ledgerlink::EnumXeroTaskKestraSourceOperationType_KestraCashup;
        task.KestraSourceContactCode = account;
        task.cashupTransactionID = saved;
        task.KestraInvoiceNumber = invoice;
        if (found == 0 || !postinglookups::XeroTaskOfTransaction(saved, task.TaskType)) {
            tasks->SaveXeroTaskOnly(task, false);
            if (!tasks->LastError().isEmpty()) {
                state.JournalError = tasks->LastError();
                return;
            }
        }
        tasks->StartTallywayAppOnly();
    });
}

} // namespace qb::xeroevolution
