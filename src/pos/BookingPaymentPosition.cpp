/*
 * Works out what a booking has been paid, divides a new payment between its item and its charges,
 * and writes the resulting rows and status. LoadPaymentPosition fills a BookingPaymentPosition,
 * which the later steps take as their shared state. BookBookingReceipt has to come before the
 * match and charge rows that carry its Id. The recording functions calculate from the received
 * amounts as loaded and do not update the position, so it must be loaded again before another
 * payment is recorded on it.
 */
#include "pos/BookingPaymentPosition.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "core/RecordFields.h"
#include "core/RowStamps.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/db/Recordset.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOSDocuments.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Throws for an index outside the table, before the callers here have written anything.
QString statusLetter(int statusIndex)
{
    if (statusIndex < 0 || statusIndex >= StatusCount)
        throw std::out_of_range("booking status index");
    return StatusTable()[static_cast<std::size_t>(statusIndex)].Code;
}

// Hands the open recordset to the callback once per row; the loop moves the cursor, so the
// callback must only read.
template <typename Row>
void eachRow(const QString& sql, const QList<Variant>& params, Row&& row)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        row(*rs);
    rs->close();
}

} // namespace

BookingPaymentPosition LoadPaymentPosition(clsReservation& booking, PositionForm form)
{
    BookingPaymentPosition p;
    p.BookingNumber = booking.BookingNumber();
    p.ArrivalDate = booking.ArrivalDate();
    p.ItemPrice = booking.ItemPrice();
    LoadReceivedDocuments(p);
    p.Status = booking.Status();
    // The charges must be in place before LoadChargePayments, which only fills in lines that
    // exist. A line without a rate gets an empty code.
    for (const auto& line : booking.AddCosts()) {
        ChargePosition c;
        c.RateCode = line->Rate() ? line->Rate()->Code() : QString();
        c.Amount = line->Amount();
        p.Charges.append(c);
    }
    p.InvoiceTotal = booking.GetInvoiceInclTotal(false, false);
    LoadChargePayments(p, form);
    // Needs both the invoice total and the received total, so it comes last: 500 invoiced with 200
    // received proposes 300.
    if (form == PositionForm::Clearing)
        p.PaymentAmount = p.Outstanding();
    return p;
}

// Clears the list and the total first, so it can be repeated on the same position. Receipts and
// credit notes both raise ReceivedTotal, so a credit note reduces the outstanding amount just as a
// payment does.
void LoadReceivedDocuments(BookingPaymentPosition& position)
{
    position.ReceivedDocuments.clear();
    position.ReceivedTotal = Currency();
    const auto add = [&position](db::Recordset& rs) {
        const ReceivedDocument d{fields::readText(rs.value(u"DocumentNum"_s)), fields::readMoney(rs.value(u"Amount"_s))};
        position.ReceivedDocuments.append(d);
        position.ReceivedTotal += d.Amount;
    };
    const QList<Variant> booking{Variant(position.BookingNumber)};
    eachRow(u"SELECT r.Amount, t.DocumentNum FROM (BookingReceiptMatch r INNER JOIN TransactionHeader t ON "
            "r.TransactionId = t.Id) WHERE r.ResNum = ?"_s,
            booking, add);
    eachRow(u"SELECT DocumentNum, Amount FROM CreditNoteHistory WHERE ResNum = ?"_s, booking, add);
}

// Does not reset Received: in the bank statement form a second call on the same position would
// count the rows twice.
void LoadChargePayments(BookingPaymentPosition& position, PositionForm form)
{
    eachRow(u"SELECT Rate, Amount FROM AdditionalCostsPaymentReceived WHERE ResNum = ?"_s,
            {Variant(position.BookingNumber)}, [&](db::Recordset& rs) {
                const QString rate = rs.value(u"Rate"_s).toString();
                const Currency amount = fields::readMoney(rs.value(u"Amount"_s));
                for (ChargePosition& c : position.Charges) {
                    if (c.RateCode.compare(rate, Qt::CaseSensitive) != 0)
                        continue;
                    // Rows of 20 and 30 for one rate give 50 in the bank statement form, but 30 in
                    // the clearing form if the 30 is read last. If two charges share a rate code,
                    // the first one takes it all.
                    c.Received = form == PositionForm::Clearing ? amount : c.Received + amount;
                    break;
                }
            });
}

Currency SumChargesReceived(const BookingPaymentPosition& position)
{
    Currency sum;
    for (const ChargePosition& c : position.Charges)
        sum += c.Received;
    return sum;
}

// With an item due of 100, an amount of 180 and charge dues of 50, 40 and 20, the rest is 80: the
// first charge takes 50, the second the remaining 30, and the third has no entry. If the dues run
// out first, what is left over does not appear in the result.
QList<Currency> SpreadOverCharges(Currency itemDue, Currency amount, const QList<Currency>& chargeDues)
{
    QList<Currency> shares;
    if (itemDue >= amount)
        return shares;
    Currency rest = amount - itemDue;
    for (const Currency due : chargeDues) {
        // A due equal to the rest also ends the list, so no zero share follows it.
        if (due >= rest) {
            shares.append(rest);
            break;
        }
        shares.append(due);
        rest -= due;
    }
    return shares;
}

// Writes PayNow only for charges that get a share; the others keep what they had, which is zero on
// a freshly loaded position.
void SplitPaymentOverCharges(BookingPaymentPosition& position, Currency payment)
{
    // ReceivedTotal includes what went to the charges. With 120 received, 20 of it for charges,
    // the item has had 100; at a price of 300 it still owes 200, and a payment of 230 leaves 30
    // for the charges.
    const Currency itemReceived = position.ReceivedTotal - SumChargesReceived(position);
    QList<Currency> dues;
    for (const ChargePosition& c : position.Charges)
        dues.append(c.Amount - c.Received);
    const QList<Currency> shares = SpreadOverCharges(position.ItemPrice - itemReceived, payment, dues);
    for (int i = 0; i < shares.size(); ++i)
        position.Charges[i].PayNow = shares[i];
}

std::int32_t BookBookingReceipt(const BookingReceiptRequest& request, PositionForm form)
{
    clsTransaction x;
    // The forms differ for negative numbers: clearing then books on the booking number, the bank
    // statement form on the contract.
    const bool contract = form == PositionForm::Clearing ? request.ContractNumber > 0 : request.ContractNumber != 0;
    if (contract)
        x.setContractNum(request.ContractNumber);
    else
        x.setBookingNum(request.BookingNumber);
    // An empty shift passed by the caller is used as it is; only an absent one is looked up, and
    // without a signed-in user it is empty.
    x.setShiftNumber(request.ShiftNumber ? *request.ShiftNumber
                                         : (CurrentUser() ? CurrentUser()->ShiftNumber() : QString()));
    x.setStatus(false);
    x.setPrice1(request.Amount);
    x.setPaymentType(0);
    x.setCustCode(request.CustomerCode);
    x.setTransactionType(request.TransactionType);
    if (form == PositionForm::BankStatement) {
        x.setCashAmount(request.Amount);
        x.setChangeAmount(Currency());
        x.setPaymentDate(request.PaymentDate);
    }
    // The first receipt of a run arrives with an empty RunNumber and sets no number here. Its
    // saved number is handed back below, and the next receipt counts on from there.
    if (request.RunNumber && !request.RunNumber->isEmpty())
        x.setDocumentNum(FirstFreeDocumentNumber(NextAlphaNumericCode(*request.RunNumber), DocumentNumberHeld));
    SaveNumberedTransaction(x);
    if (request.RunNumber)
        *request.RunNumber = x.DocumentNum();
    return x.Id();
}

void RecordReceiptMatch(const BookingPaymentPosition& position, std::int32_t receiptId, PositionForm form,
                        clsReservation* loaded)
{
    const bool clearing = form == PositionForm::Clearing;
    // Clearing still records a payment of zero, so a booking with nothing outstanding gets its
    // match row and can become paid; the bank statement form requires an amount above zero.
    if (clearing ? position.PaymentAmount < Currency() : position.PaymentAmount <= Currency())
        return;
    InsertReceiptMatch(position.BookingNumber, receiptId, position.PaymentAmount);
    // Compares with ReceivedTotal as loaded, before this payment: 60 received plus 40 now settles
    // an invoice of 100.
    const bool fullyPaid = position.PaymentAmount + position.ReceivedTotal == position.InvoiceTotal;
    if (clearing) {
        // Self-storage bookings and those in the Confirmed status keep their status even when
        // settled. The status is trimmed so that padding blanks do not defeat the comparison.
        if (fullyPaid && BusinessType() != business::SelfStorage &&
            position.Status.trimmed() != statusLetter(paidstatus::Confirmed)) {
            // Using the caller's record avoids loading and saving a second copy of the same
            // booking beside it.
            if (loaded)
                SetBookingStatus(*loaded, paidstatus::Paid);
            else
                SetBookingStatus(position.BookingNumber, paidstatus::Paid, form);
        }
    } else if (fullyPaid) {
        MarkBookingPaid(position.BookingNumber);
    } else if (BusinessType() == business::PropertyManagement) {
        SetBookingStatus(position.BookingNumber, paidstatus::PartlyPaid, form);
    }
}

// Expects PayNow from SplitPaymentOverCharges and Received unchanged since loading. Clearing
// overwrites the stored sum, so 20 received and 30 now is written as 50; the receipt Id is stored
// only in the bank statement form.
void RecordChargePayments(const BookingPaymentPosition& position, PositionForm form, std::int32_t receiptId)
{
    for (const ChargePosition& c : position.Charges) {
        if (c.PayNow <= Currency())
            continue;
        if (form == PositionForm::BankStatement)
            ExecuteCompanySql(u"INSERT INTO AdditionalCostsPaymentReceived(ResNum, Rate, Amount, TransactionId) "
                              "VALUES(?, ?, ?, ?)"_s,
                              {Variant(position.BookingNumber), Variant(c.RateCode), Variant(c.PayNow), Variant(receiptId)});
        else if (c.Received > Currency())
            ExecuteCompanySql(u"UPDATE AdditionalCostsPaymentReceived SET Amount = ? WHERE ResNum = ? AND Rate = ?"_s,
                              {Variant(c.Received + c.PayNow), Variant(position.BookingNumber), Variant(c.RateCode)});
        else
            ExecuteCompanySql(u"INSERT INTO AdditionalCostsPaymentReceived(ResNum, Rate, Amount) VALUES(?, ?, ?)"_s,
                              {Variant(position.BookingNumber), Variant(c.RateCode), Variant(c.PayNow)});
    }
}

void SetBookingStatus(std::int32_t bookingNumber, int statusIndex, PositionForm form)
{
    // Looked up before the forms part, so a bad index throws before any record is loaded or
    // changed.
    const QString letter = statusLetter(statusIndex);
    if (form == PositionForm::Clearing) {
        clsReservation booking;
        booking.LoadFromId(bookingNumber);
        // A booking number of 0 after loading means that no booking was found, and nothing is
        // saved.
        if (booking.BookingNumber() != 0)
            SetBookingStatus(booking, statusIndex);
        return;
    }
    UpdateStampedRows(u"Bookings"_s, u"Status = ?"_s, u"BookingNumber = ?"_s, {Variant(letter)},
                      {Variant(bookingNumber)});
    // The row update above bypasses the booking record, so the audit entry and change log are
    // written separately here.
    LogBookingStatusChange(bookingNumber, statusIndex);
}

void LogBookingStatusChange(std::int32_t bookingNumber, int statusIndex)
{
    statusLetter(statusIndex);   // refuses an index outside the table
    // Without a signed-in user the audit entry is left out, but the change-log row below is still
    // written.
    if (CurrentUser())
        CurrentUser()->LogAction(bookingNumber,
                                 clsUser::GetActionPerformed(StatusTable()[static_cast<std::size_t>(statusIndex)].Text),
                                 QString());
    LogBookingUpdate(bookingNumber, 0);
}

void InsertReceiptMatch(std::int32_t bookingNumber, std::int32_t receiptId, Currency amount)
{
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch(ResNum, TransactionId, Amount) VALUES(?, ?, ?)"_s,
                      {Variant(bookingNumber), Variant(receiptId), Variant(amount)});
}

void SetBookingStatus(clsReservation& booking, int statusIndex)
{
    booking.setStatus(statusLetter(statusIndex));
    booking.Save();
}

// A booking without a sub-hire gives no row in the inner join and so counts as supplier not paid,
// ending as Paid. The bank statement form is fixed here because RecordReceiptMatch calls this only
// on that path.
void MarkBookingPaid(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Subhires.PaidInFull FROM Subhires INNER JOIN Bookings ON Bookings.SubhireNum = Subhires.Number "
        "WHERE Bookings.BookingNumber = ?"_s,
        {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool supplierPaid = !rs->eof() && fields::readBool(rs->value(u"PaidInFull"_s));
    rs->close();
    SetBookingStatus(bookingNumber, supplierPaid ? paidstatus::SupplierPaid : paidstatus::Paid, PositionForm::BankStatement);
}

// Inserts a new row at each call instead of raising an earlier one, so the amount stays tied to
// the receipt it came from.
void RecordUnallocatedFunds(const QString& customerCode, Currency amount, std::int32_t receiptId)
{
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds([Number],Amount,TransactionId) VALUES(?, ?, ?)"_s,
                      {Variant(customerCode), Variant(amount), Variant(receiptId)});
}

} // namespace qb
