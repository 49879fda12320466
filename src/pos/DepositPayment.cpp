/*
 * Takes a deposit payment for a booking of a hire contract and reads back its figures and history.
 * Post saves the money document, then loads the contract and changes the deposit, the booking line
 * and the statuses on that one object, and a single save of the contract stores them before the
 * commit. The net payment, received less change, is the amount used throughout. The reading side
 * works from the stored documents: payments of type 3, as written here, and refunds or forfeits of
 * type 6, each matched with its void.
 */
#include "pos/DepositPayment.h"

#include "bookings/clsDeposits.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A null amount counts as zero.
Currency money(const Variant& value) { return value.isNull() ? Currency() : value.toCurrency(); }

// What the history shows of a void: its creation date as text and the amount, held with the sign
// it has in the table.
struct VoidedPayment {
    QString date;
    Currency amount;
};

const QString kProvisional = u"P"_s;
const QString kConfirmed = u"D"_s;

// Saves the payment as a document of type 3, the type by which FillDepositHistory finds deposits
// again, and returns its number. The customer code is set before the balance is adjusted by it,
// and the document number is assigned before the save.
QString SaveDepositTransaction(const DepositPaymentInput& in, const QString& shift, Currency net)
{
    clsTransaction x;
    x.setShiftNumber(shift);
    x.setStatus(false);
    x.setPrice1(net);
    x.setTaxAmount(Currency());
    x.setInvoiceNum(ContractReceiptInvoiceNumber(in.ContractNumber));
    FillTillTender(x, in.Tender, net);
    x.setChangeAmount(in.Change);
    x.setTransactionType(3);
    x.setPaymentDate(in.PaymentDate);
    x.setCustCode(CustomerCodeOf(in.CustomerText));
    x.setMultiStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    x.setBranchID(CurrentUser() ? CurrentUser()->BranchID() : 0);
    AdjustCustomerAccountBalance(x.CustCode(), net);
    x.setGroupNum(in.ContractNumber);
    x.setBookingNum(in.BookingNumber);
    AssignDocumentNumber(x);
    SavePOSTransaction(x);
    return x.DocumentNum();
}

// Contract and line are confirmed separately. The contract moves only when the line belongs to its
// own client, the line whoever its client is; any status other than provisional stays.
void ConfirmProvisionalStatus(clsGroupReservation& contract, clsReservation& line)
{
    if (line.ClientCode() == contract.ClientCode() && contract.Status() == kProvisional)
        contract.setStatus(kConfirmed);
    if (line.Status() == kProvisional)
        line.setStatus(kConfirmed);
}

} // namespace

std::shared_ptr<clsReservation> PostDepositToBooking(clsGroupReservation& contract, const DepositPaymentInput& in,
                                                     Currency net)
{
    std::shared_ptr<clsReservation> line;
    // The line is taken from the contract's own list because the caller saves the contract; a
    // booking loaded separately would not be part of that save.
    for (const auto& candidate : contract.Reservations())
        if (candidate->BookingNumber() == in.BookingNumber)
            line = candidate;
    // Thrown inside the caller's transaction, so the money document already saved there is undone
    // too.
    if (!line)
        throw Error(err::InvalidProcedureCall, u"The deposit booking of the contract was not found."_s);
    // The container booking stands for the whole contract, so its payment goes to the group
    // deposit. Any other booking has a deposit of its own.
    clsDeposits& deposit = in.BookingNumber == contract.BookingContainer() ? contract.GroupDeposit() : line->Deposit();
    // The deposit, the booking's deposit paid and its receipt total all grow by the same net: with
    // 200.00 paid before, a net of 150.00 makes 350.00.
    deposit.setAmountPaid(deposit.AmountPaid() + net);
    deposit.setDateCompleted(in.PaymentDate);
    line->setDepositPaid(line->DepositPaid() + net);
    line->setReceiptTotal(line->ReceiptTotal() + net);
    return line;
}

bool DepositPayment::SupervisorNeeded(const QString& customerCode, bool forceSuggestedDeposit, Currency paymentDue,
                                      Currency paymentReceived)
{
    // Paying exactly the amount due is no underpayment. The customer is looked up only when the
    // option is on, a code is given and the payment falls short.
    if (!forceSuggestedDeposit || customerCode.isEmpty() || paymentReceived >= paymentDue)
        return false;
    return GetCustomerDepositRequired(customerCode);
}

QString DepositPayment::SupervisorNeededMessage()
{
    return u"Supervisor permission needed for Payment received less than Payment due"_s;
}

QString DepositPayment::ChangeMessage(const QString& change) { return u"Customer change : "_s + change; }

DepositPaymentResult DepositPayment::Post(const DepositPaymentInput& in)
{
    DepositPaymentResult result;
    result.Status = in.Status;
    // The shift is taken before the transaction opens, so a refusal has nothing to undo.
    const QString shift = TakeCurrentShift();
    if (shift.isEmpty()) {
        result.NoShift = true;
        return result;
    }
    // 200.00 received with 50.00 change posts 150.00.
    const Currency net = NetPayment(in.PaymentReceived, in.Change);

    db::TransactionGuard guard(CompanyConnection());
    result.DocumentNumber = SaveDepositTransaction(in, shift, net);
    // The contract saves its lines and its deposit, so the booking is changed as its line.
    clsGroupReservation contract;
    contract.setNumber(in.ContractNumber);
    const std::shared_ptr<clsReservation> line = PostDepositToBooking(contract, in, net);
    ConfirmProvisionalStatus(contract, *line);
    contract.Save();
    guard.commit();

    // The status handed back starts from the one the window gave: P becomes D when the payment
    // came from the contract, and anything else returns unchanged.
    if (in.FromContract && in.Status == kProvisional)
        result.Status = kConfirmed;
    return result;
}

// With 500.00 raised, 300.00 paid and 50.00 refunded, paid shows 250.00 and due 200.00: refunds
// and forfeits lower what is held but do not raise the due.
DepositFigures DepositPayment::ShowBookingDeposit(std::int32_t bookingNum)
{
    clsDeposits deposit;
    deposit.setResNum(bookingNum);
    return {deposit.Amount().toFixed(2),
            (deposit.AmountPaid() - deposit.ForfeitAmount() - deposit.RefundAmount()).toFixed(2),
            (deposit.Amount() - deposit.AmountPaid()).toFixed(2)};
}

QList<DepositHistoryLine> DepositPayment::FillDepositHistory(std::int32_t bookingNum)
{
    // The voids are read once and looked up by document, not asked for line by line.
    QHash<std::int32_t, VoidedPayment> firstVoid;
    const db::RecordsetPtr voids =
        OpenCompanyRecordset(u"SELECT TransId, CreationDate, Amount FROM TransactionDeletedPayments ORDER BY ID"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !voids->eof(); voids->moveNext()) {
        const std::int32_t transId = voids->value(u"TransId"_s).toInt32();
        // The rows come in ID order, so the first void met for a document is its earliest and
        // later ones are ignored.
        if (!firstVoid.contains(transId))
            firstVoid.insert(transId, {voids->value(u"CreationDate"_s).toString(), money(voids->value(u"Amount"_s))});
    }
    voids->close();

    QList<DepositHistoryLine> lines;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID, CreationTimeStamp, Price1, Price2, TransactionType FROM TransactionHeader "
        u"WHERE BookingNum = ? AND (TransactionType = 3 OR TransactionType = 6) ORDER BY DocumentNum"_s,
        {Variant(bookingNum)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString date = rs->value(u"CreationTimeStamp"_s).toString();
        const Currency price1 = money(rs->value(u"Price1"_s));
        const Currency price2 = money(rs->value(u"Price2"_s));
        if (rs->value(u"TransactionType"_s).toInt32() == 3) {
            lines.append({date, u"Deposit"_s, price1.toFixed(2)});
        } else {
            // One document of type 6 can hold both a refund and a forfeit, which become two lines.
            // Zero parts are left out and amounts are negated, as the money left the deposit.
            if (price1 != Currency())
                lines.append({date, u"Refund"_s, (-price1).toFixed(2)});
            if (price2 != Currency())
                lines.append({date, u"Forfeit"_s, (-price2).toFixed(2)});
        }
        // Looked up after the document's own lines so that the void stands directly below them,
        // with its amount negated.
        const auto voided = firstVoid.constFind(rs->value(u"ID"_s).toInt32());
        if (voided != firstVoid.constEnd())
            lines.append({u"Transaction Voided ("_s + voided->date + u')', QString(), (-voided->amount).toFixed(2)});
    }
    rs->close();
    return lines;
}

} // namespace qb
