/*
 * Posts a payment made at departure against a hire contract. Post first settles what can refuse
 * the payment, the shift and the financial period, and only then opens the transaction. Inside it
 * the money document is saved, the booking's receipt total is raised, and the contract is tested
 * for being fully paid, in that order. The settled amount is worked out once and used by the
 * document, the customer's balance and the receipt total, while the result object gathers the
 * shift, document number, header id and paid flag along the way.
 */
#include "pos/DeparturePayment.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "pos/AccountReceipt.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The status given to the contract and to each of its lines once nothing is owed.
const QString kFullyPaid = u"R"_s;

// The invoice number comes from the contract's row, not from the one set on the transaction.
void RecordXeroContractPayment(std::int32_t transactionId, std::int32_t contractNumber, Currency amount)
{
    SaveXeroBookingPayment(transactionId, contractNumber, DeparturePayment::GetContractInvoiceNumber(contractNumber),
                           amount);
}

void SaveDepartureTransaction(const DeparturePaymentInput& in, Currency settled, DeparturePaymentResult& result)
{
    clsTransaction x;
    x.setGroupNum(in.ContractNumber);
    x.setBookingNum(in.BookingNumber);
    x.setBranchID(CurrentUser() ? CurrentUser()->BranchID() : 0);
    x.setShiftNumber(result.ShiftNumber);
    x.setStatus(false);
    // The price and the split total both carry the settled amount, not the money handed over.
    x.setPrice1(settled);
    x.setPaymentDate(in.PaymentDate);
    x.setTaxAmount(Currency());
    x.setCustCode(CustomerCodeOf(in.CustomerText));
    x.setInvoiceNum(ContractReceiptInvoiceNumber(in.ContractNumber));
    x.setIsSplitPayment(true);
    x.setSplitReceiptTotal(settled);
    x.setMultiStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    x.setNonSplitPayment(true);
    // The customer code must be set on the transaction before this, as the balance is found by it.
    AdjustCustomerAccountBalance(x.CustCode(), settled);
    FillTillTender(x, in.Tender, settled);
    x.setChangeAmount(in.Change);
    x.setTransactionType(1);
    // The number has to be assigned before the save so that it is stored with the document. The
    // header id is read only after the save, and the Xero record refers to it.
    AssignDocumentNumber(x);
    SavePOSTransaction(x);
    result.DocumentNumber = x.DocumentNum();
    result.TransactionHeaderID = x.Id();
    if (in.XeroInterfaceActive)
        RecordXeroContractPayment(x.Id(), x.GroupNum(), x.Price1());
}

// Read inside the transaction, so a payment another workstation made meanwhile still counts.
void AddToBookingReceiptTotal(std::int32_t bookingNumber, Currency settled)
{
    // Booking number 0 means there is no receipt total to raise.
    if (bookingNumber == 0)
        return;
    clsReservation booking;
    booking.setBookingNumber(bookingNumber);
    booking.setReceiptTotal(booking.ReceiptTotal() + settled);
    booking.Save(-1);
}

// Loads the contract afresh, after the payment and the receipt total were written, so the test
// works on the new figures. Moving this call ahead of them in Post would judge the contract
// without this payment.
void MarkContractFullyPaid(std::int32_t contractNumber, DeparturePaymentResult& result)
{
    clsGroupReservation contract;
    contract.setNumber(contractNumber);
    if (contract.Number() == 0 || !contract.IsGroupFullyPaid(true))
        return;
    contract.setStatus(kFullyPaid);
    // The lines get the status before the contract is saved, so that one save covers both.
    for (const auto& line : contract.Reservations())
        line->setStatus(kFullyPaid);
    contract.Save();
    result.FullyPaid = true;
}

} // namespace

// With 420.00 due, 500.00 received settles 420.00 and 350.00 settles 350.00.
Currency DeparturePayment::SettledAmount(Currency paymentReceived, Currency paymentDue)
{
    return paymentReceived <= paymentDue ? paymentReceived : paymentDue;
}

// A contract that is not found and a null invoice number both give an empty text. The value is
// taken before the recordset closes.
QString DeparturePayment::GetContractInvoiceNumber(std::int32_t contractNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT InvoiceNum FROM Groups WHERE [Number] = ?"_s,
                                                     {Variant(contractNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const Variant value = rs->eof() ? Variant() : rs->value(u"InvoiceNum"_s);
    rs->close();
    return value.isNull() ? QString() : value.toString();
}

QString DeparturePayment::OutOfPeriodMessage() { return u"The Payment Date is out of period."_s; }
QString DeparturePayment::OutOfPeriodTitle() { return u"Date out of period"_s; }

QString DeparturePayment::ChangeMessage(const QString& change)
{
    return (Captions() ? Captions()->CustomerCaption() : u"Customer"_s) + u" change : "_s + change;
}

DeparturePaymentResult DeparturePayment::Post(const DeparturePaymentInput& in)
{
    DeparturePaymentResult result;
    result.ShiftNumber = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    // With nobody signed in the shift is empty as well, so that case is refused here too.
    if (result.ShiftNumber.isEmpty()) {
        result.Refused = DeparturePaymentResult::Refusal::NoShift;
        return result;
    }
    if (!DateInFinancialYear(in.PaymentDate)) {
        result.Refused = DeparturePaymentResult::Refusal::OutOfPeriod;
        return result;
    }
    // The shared shift number changes only once both checks have passed; a refused payment leaves
    // it as it was.
    CurrentShiftNumber() = result.ShiftNumber;
    const Currency settled = SettledAmount(in.PaymentReceived, in.PaymentDue);

    // Until the commit below is reached, an exception from any of the three steps leaves through
    // the guard and undoes them all.
    db::TransactionGuard guard(CompanyConnection());
    SaveDepartureTransaction(in, settled, result);
    AddToBookingReceiptTotal(in.BookingNumber, settled);
    MarkContractFullyPaid(in.ContractNumber, result);
    guard.commit();
    return result;
}

} // namespace qb
