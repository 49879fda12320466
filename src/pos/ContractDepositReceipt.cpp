/*
 * Takes a payment towards a hire contract's deposit and posts it under one database transaction.
 * SaveDepositReceipt takes the shift, checks the container booking, works out what is due and
 * splits the money received into the part kept and the change. It then writes the receipt
 * document, posts the deposit, sets the statuses, saves the contract and commits. The kept amount
 * goes to both the document and the deposit posting, so the two agree. A refused payment comes
 * back as NoShift or a Refusal text.
 */
#include "pos/ContractDepositReceipt.h"

#include "pos/TenderDetails.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "platform/db/Connection.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kConfirmed = u"D"_s;

QString SaveReceiptDocument(const TillPaymentInput& in, const QString& shift, Currency kept, Currency change)
{
    clsTransaction x;
    x.setShiftNumber(shift);
    x.setStatus(false);
    // The document is worth what was kept, not what was handed over: 500 received on 350 due is
    // saved with a price and tender of 350 and a change of 150.
    x.setPrice1(kept);
    x.setTaxAmount(Currency());
    TenderDetails::WriteTender(x, in.Tender, kept);
    x.setChangeAmount(change);
    x.setTransactionType(3);
    x.setPaymentDate(in.PaymentDate);
    x.setCustCode(CustomerCodeOf(in.CustomerText));
    x.setMultiStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    x.setBranchID(CurrentUser() ? CurrentUser()->BranchID() : 0);
    x.setGroupNum(in.ContractNumber);
    x.setBookingNum(in.BookingNumber);
    // The number has to be assigned before the save, so that the document is stored under it; the
    // same number goes back to the caller for the result.
    AssignDocumentNumber(x);
    SavePOSTransaction(x);
    return x.DocumentNum();
}

// The container booking is confirmed; the contract too when it is the booking's customer's.
void ConfirmDepositContract(clsGroupReservation& contract, clsReservation& booking)
{
    if (booking.ClientCode() == contract.ClientCode())
        contract.setStatus(kConfirmed);
    booking.setStatus(kConfirmed);
}

} // namespace

QString ContractDepositReceipt::NoContainerMessage() { return u"This contract has no deposit booking."_s; }

QString ContractDepositReceipt::NothingDueMessage() { return u"There is no deposit due on this contract."_s; }

// With 350 due, 500 received gives 150 back, while 200 received gives 0 and is kept whole as a
// part payment.
Currency ContractDepositReceipt::ComputeChange(Currency received, Currency due)
{
    return received > due ? received - due : Currency();
}

// Text that does not parse as an amount gives false, just as zero and negative amounts do.
bool ContractDepositReceipt::AcceptEnabled(const QString& receivedText)
{
    const std::optional<Currency> received = Currency::parse(receivedText.trimmed());
    return received && *received > Currency();
}

std::shared_ptr<clsReservation> ContractDepositReceipt::RecordDepositPayment(clsGroupReservation& contract,
                                                                            const TillPaymentInput& in, Currency kept)
{
    DepositPaymentInput posting;
    // Only the part shared with TillPaymentInput is copied; the other fields of
    // DepositPaymentInput keep their initial values.
    static_cast<TillPaymentInput&>(posting) = in;
    return PostDepositToBooking(contract, posting, kept);
}

DepositReceiptResult ContractDepositReceipt::SaveDepositReceipt(const TillPaymentInput& in)
{
    DepositReceiptResult result;
    // The shift is settled before the transaction is opened, so a till without one returns without
    // touching the contract.
    const QString shift = TakeCurrentShift();
    if (shift.isEmpty()) {
        result.NoShift = true;
        return result;
    }

    // All the writes below run under this guard, and the refusals return before its commit.
    db::TransactionGuard guard(CompanyConnection());
    clsGroupReservation contract;
    contract.setNumber(in.ContractNumber);
    // A container number of 0 means the contract has none. A booking number that differs from the
    // contract's container is refused with the same message, so the money cannot be posted against
    // another booking.
    if (contract.BookingContainer() == 0 || contract.BookingContainer() != in.BookingNumber) {
        result.Refusal = NoContainerMessage();
        return result;
    }
    // The due is read again here, so a payment taken meanwhile elsewhere is not paid twice.
    clsDeposits& deposit = contract.GroupDeposit();
    // A deposit of 1000 with 650 already paid leaves 350 due. A deposit paid in full or beyond
    // gives 0 or less and is refused.
    const Currency due = deposit.Amount() - deposit.AmountPaid();
    if (due <= Currency()) {
        result.Refusal = NothingDueMessage();
        return result;
    }
    result.Change = ComputeChange(in.PaymentReceived, due);
    // Kept is thus the smaller of the amount received and the amount due, and the deposit is never
    // paid beyond its total here.
    const Currency kept = in.PaymentReceived - result.Change;
    result.DocumentNumber = SaveReceiptDocument(in, shift, kept, result.Change);
    // The posting returns the booking it was made on, which the confirmation needs. The contract
    // is saved last because the confirmation may still change its status.
    const std::shared_ptr<clsReservation> line = RecordDepositPayment(contract, in, kept);
    ConfirmDepositContract(contract, *line);
    contract.Save();
    guard.commit();
    return result;
}

} // namespace qb
