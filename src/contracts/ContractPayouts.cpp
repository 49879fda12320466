/*
 * Pays money back on a contract, either the deposit still held or a credit balance, and holds some
 * small rules for taking payments. The tender is chosen by ChoosePayoutTender and reaches the
 * payout in its request. Each payout opens a transaction, reads the stored document totals, works
 * out a negative amount, stores a document for it, adjusts the customer's balance and saves the
 * contract before the commit. While an unsettled deposit is still held, the contract refund is
 * refused, so the deposit refund comes first.
 */
#include "contracts/ContractPayouts.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractAccountView.h"
#include "contracts/ContractTotals.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

DateTime today() { return DateTime::fromDate(clock::today()); }

Currency absolute(Currency v) { return v < Currency() ? -v : v; }

const clsUser* signedIn() { return CurrentUser().get(); }

// The contract's invoice once it is invoiced (a number of the series when another document held
// its own), else the number its invoice takes.
QString contractInvoiceReference(const clsGroupReservation& contract)
{
    const QString stored = contract.InvoiceNum().trimmed();
    if (!stored.isEmpty() && stored.compare(u"Not Invoiced"_s, Qt::CaseInsensitive) != 0)
        return stored;
    return ContractInvoiceNumber(Parameters() ? Parameters()->InvoiceAdjective() : QString(), contract.Number());
}

// Gives the document its contract, container and amount; the amount arrives negative from both
// payouts. Store and branch are set only when a user is signed in.
void fillHeader(clsTransaction& d, clsGroupReservation& contract, const QString& shift, Currency amount)
{
    d.setShiftNumber(shift);
    d.setStatus(false);
    d.setPrice1(amount);
    d.setPrice2(Currency());
    d.setTaxAmount(Currency());
    d.setChangeAmount(Currency());
    d.setCustCode(contract.ClientCode());
    d.setGroupNum(contract.Number());
    d.setBookingNum(contract.BookingContainer());
    if (const clsUser* u = signedIn()) {
        d.setMultiStoreCode(u->MultiStoreCode());
        d.setBranchID(u->BranchID());
    }
}

// What a failed payout leaves in memory goes back to what is stored.
void reload(clsGroupReservation& contract)
{
    // The number is read before the reset and set again after it. With number 0 there is nothing
    // stored to return to, so the reset is enough.
    const std::int32_t number = contract.Number();
    contract.DepositReset();
    if (number != 0)
        contract.setNumber(number);
}

// The stored deposit of the container is refunded or applied: its own refund pays nothing more.
// Read inside the payout's transaction, so that a payout made meanwhile elsewhere counts.
bool depositSettled(std::int32_t container)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Refunded, Applied FROM Deposits WHERE ResNum = "_s + SqlNumber(container),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A container without a deposit row counts as not settled.
    const bool settled = !rs->eof() && (NzTyped(rs->value(u"Refunded"_s), u"BOOLEAN"_s).toBool() ||
                                        NzTyped(rs->value(u"Applied"_s), u"BOOLEAN"_s).toBool());
    rs->close();
    return settled;
}

} // namespace

PayoutTender ChoosePayoutTender(bool cashBookPayments, const QString& split, Currency amount,
                                const TenderDialog& dialog, bool depositRefund)
{
    PayoutTender t;
    if (!cashBookPayments || !dialog)
        return t;
    // The first part is the entry type and the last the tender: 5~2 gives entry 5 and tender 2,
    // while 3 alone gives 3 for both. Text that is not a number reads as 0.
    const QStringList parts = split.split(u'~');
    const auto entry = static_cast<std::int16_t>(parts.value(0).toInt());
    const std::int32_t tender = parts.value(parts.size() - 1).toInt();
    const std::optional<TenderDialogResult> r = dialog(entry, tender, amount.toFixed(2));
    if (!r)
        return t;
    // After a cancel, a deposit refund keeps the split's tender as both tender and payment type;
    // other payouts get the default tender.
    if (r->cancelled) {
        if (depositRefund)
            t.paymentType = t.tender = tender;
        return t;
    }
    t.entryType = r->entryType;
    t.description = r->description;
    t.tender = r->tender;
    t.amountInCash = false;
    // Tender 3 with entry type 12 gives payment type 6; tender 1 with the same entry type gives 0.
    t.paymentType = (r->tender == 3 && r->entryType > 0) ? 6 : 0;
    t.cardNumber = r->cardNumber;
    t.cardType = r->cardType;
    t.chequeNumber = r->chequeNumber;
    t.bankAccountNumber = r->bankAccountNumber;
    t.bankType = r->bankType;
    return t;
}

// Puts the amount, sign included, into one tender field of the document. amountInCash goes before
// the tender number, and a number outside 0 to 3 sets no amount.
void FillPayoutTender(clsTransaction& d, const PayoutTender& t, Currency amount)
{
    d.setCBEntryType(t.entryType);
    if (t.amountInCash) {
        d.setCashAmount(amount);
        return;
    }
    switch (t.tender) {
    case 0: d.setCashAmount(amount); break;
    case 1:
        d.setCreditCardNumber(t.cardNumber);
        d.setCreditCardType(t.cardType);
        d.setCreditCardAmount(amount);
        break;
    case 2:
        d.setChequeNumber(t.chequeNumber);
        d.setChequeAmount(amount);
        break;
    case 3:
        d.setBankAccountNumber(t.bankAccountNumber);
        d.setBankType(t.bankType);
        d.setBankTransferAmount(amount);
        break;
    default: break;
    }
}

PayoutResult PayOutDepositRefund(clsGroupReservation& contract, const DepositPayoutRequest& request)
{
    PayoutResult result;
    const std::shared_ptr<clsReservation> line = ContractContainerLine(contract);
    if (!line || contract.BookingContainer() == 0)
        return result;
    try {
        // Leaving before the commit rolls back; the exits after the totals are applied also reload
        // the contract, whose memory has changed by then.
        db::TransactionGuard guard(CompanyConnection());
        // Read again under the lock: a payout made meanwhile elsewhere is not made twice.
        if (depositSettled(contract.BookingContainer())) {
            result.refusal = QString::fromUtf16(DepositPaidOutElsewhere);
            return result;
        }
        const ContractDocumentTotals totals = ReadContractDocumentTotals(line->GroupNumber());
        ApplyContractDocumentTotals(contract, totals);
        // Deposits of 1000 with 400 refunded leave 600 to pay, carried from here as -600.
        const Currency paid = totals.depositPaid - totals.refunds;
        if (paid <= Currency()) {
            reload(contract);
            return result;
        }
        Currency refund = -paid;
        if (request.limitToAmountDue) {
            AccountView view;
            const Currency due = FillAccountView(contract, view);
            if (due >= Currency()) {
                reload(contract);
                return result;
            }
            // Amounts owed to the customer are negative. With a refund of -600, a due of -250 is
            // the greater and limits the payout to 250, while a due of -900 leaves it at 600.
            if (due > refund)
                refund = due;
        }

        clsTransaction document;
        FillPayoutTender(document, request.tender, refund);
        document.setPaymentType(request.tender.paymentType);
        fillHeader(document, contract, request.shift, refund);
        document.setTransactionType(6);
        document.setPaymentDate(today());
        AdjustCustomerAccountBalance(contract.ClientCode(), refund);
        AssignDocumentNumber(document);
        SavePOSTransaction(document);
        // The callback runs inside the transaction, so an error it raises undoes the document as
        // well.
        if (request.afterDocument)
            request.afterDocument();

        clsGroupDeposits& deposit = contract.GroupDeposit();
        deposit.setResNum(contract.BookingContainer());
        deposit.setAmountPaid(totals.depositPaid);
        deposit.setRefundAmount(absolute(refund));
        deposit.setForfeitAmount(Currency());
        deposit.setForfeitPerc(Currency());
        deposit.setRefunded(true);
        deposit.setRefundAndCancel(false);
        deposit.setDateCompleted(today());
        deposit.setInvNum(contractInvoiceReference(contract));
        // A refunded deposit is applied too; its "Deposits Applied" document goes on the window's shift.
        deposit.Apply(today(), request.documentShift);
        // Added to, not replaced, because the line may already carry an earlier refund.
        line->setRefundTotal(line->RefundTotal() + absolute(refund));
        line->setForfeitTotal(Currency());
        contract.Save();
        guard.commit();
        // Filled after the commit, so the caller never gets the number of a document that was
        // rolled back.
        result.documentNum = document.DocumentNum();
        result.amount = refund;
    } catch (...) {
        // The guard is gone by now, so the reload reads the rows as they were before the payout.
        reload(contract);
        throw;
    }
    return result;
}

PayoutResult PayOutContractRefund(clsGroupReservation& contract, const ContractRefundPayoutRequest& request)
{
    PayoutResult result;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // A contract without a container line goes on: the deposit check and the line's totals are
        // skipped, and the amount due alone decides.
        const std::shared_ptr<clsReservation> line = ContractContainerLine(contract);
        if (line) {
            const ContractDocumentTotals totals = ReadContractDocumentTotals(line->GroupNumber());
            ApplyContractDocumentTotals(contract, totals);
            // The amount due counts a deposit still held among the receipts, and the deposit's own
            // refund would pay it again: that refund comes first, whatever the window's copy shows.
            if (contract.BookingContainer() != 0 && totals.depositPaid - totals.refunds > Currency() &&
                !depositSettled(contract.BookingContainer())) {
                reload(contract);
                result.refusal = QString::fromUtf16(DepositNotRefunded);
                return result;
            }
        }
        // The amount due as the stored documents give it now, not as the window last showed it.
        AccountView view;
        // Rounding to two decimals first means that a remainder such as -0.004 counts as nothing
        // due.
        const Currency due = Variant(FillAccountView(contract, view).toFixed(2)).toCurrency();
        if (due >= Currency()) {
            reload(contract);
            result.refusal = QString::fromUtf16(NoRefundDue);
            return result;
        }
        clsTransaction document;
        FillPayoutTender(document, request.tender, due);
        // The entry type decides the kind here, in place of the tender's payment type: above 0
        // gives type 19, listed in the payment history as Bank Refund, otherwise 18, Cash Refund.
        const bool bank = request.tender.entryType > 0;
        document.setTransactionType(bank ? 19 : 18);
        document.setPaymentType(bank ? 6 : 0);
        fillHeader(document, contract, request.shift, due);
        document.setInvoiceNum(contractInvoiceReference(contract));
        AdjustCustomerAccountBalance(contract.ClientCode(), due);
        AssignDocumentNumber(document);
        document.setPaymentDate(GroupInvoiceDate(contract, Parameters() ? Parameters()->CustInvDate() : 0));
        SavePOSTransaction(document);
        if (request.afterDocument)
            request.afterDocument();
        if (line) {
            // The amount due is negative, so subtracting raises the refund and adding lowers the
            // receipts: with -120, a refund of 0 becomes 120 and receipts of 500 become 380.
            line->setCNRefundAmount(line->CNRefundAmount() - due);
            line->setReceiptTotal(line->ReceiptTotal() + due);
        }
        contract.setCNIsRefundDue(false);
        contract.Save();
        guard.commit();
        result.documentNum = document.DocumentNum();
        result.amount = due;
    } catch (...) {
        reload(contract);
        throw;
    }
    return result;
}

// The cashier rule is tested first and needs both flags; a missing shift is reported only to a
// user it lets through.
TillRefusal TillButtonRefusal(bool cashierRule, bool cashierBranch, bool userIsCashier, bool shiftOpen)
{
    if (cashierRule && cashierBranch && !userIsCashier)
        return {u"Payment must be processed by the Cashier"_s, false};
    if (!shiftOpen)
        return {u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s, true};
    return {};
}

// Only the step from P to D is taken over; with any other pair the contract keeps its status.
QString StatusAfterDepositPayment(const QString& contractStatus, const QString& reportedStatus)
{
    return contractStatus == u"P"_s && reportedStatus == u"D"_s ? reportedStatus : contractStatus;
}

// A contract numbered 0 takes no payment, whatever its status.
bool ContractPaymentEnabled(const QString& status, std::int32_t contractNumber)
{
    return status != u"D"_s && status != u"P"_s && contractNumber != 0;
}

} // namespace qb
