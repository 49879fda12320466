#include "pos/AccommodationPayment.h"

#include "core/CompanyConnection.h"
#include "core/RowStamps.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "pos/BookingPaymentPosition.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

AccommodationPaymentResult AccommodationPayment::Save(PayableItems& model, const AccommodationPaymentInput& in)
{
    AccommodationPaymentResult result;
    db::TransactionGuard guard(CompanyConnection());
    // Read under the write lock, so a second workstation paying the same booking is seen.
    result.PaidMeanwhile = BookingPaidMeanwhile(model);
    if (result.PaidMeanwhile != 0)
        return result;
    const Currency changeGiven = in.ChangeGiven ? in.Change : Currency();
    result.PaymentId = SavePaymentDocument(in, model.TotalAllocated, 1, result.DocumentNumber, changeGiven);
    RecordBookingReceipts(model, result.PaymentId, in.BusinessType);
    if (!in.DetailedOpenItem)
        model.SpreadBookingAllocations();
    RecordChargeReceipts(model, result.PaymentId);
    const Currency moved = FundsMovement(model, in);
    if (moved != Currency()) {
        QString number = result.DocumentNumber;
        result.FundsId = SavePaymentDocument(in, moved, 8, number, Currency());
        AddUnallocatedFunds(in.Tender.CustCode, moved, result.FundsId);
    }
    guard.commit();
    return result;
}

std::int32_t AccommodationPayment::SavePaymentDocument(const AccommodationPaymentInput& in, Currency amount,
                                                       std::int32_t transactionType, QString& documentNumber,
                                                       Currency change)
{
    clsTransaction x;
    if (in.ContractMode)
        x.setContractNum(in.SearchNumber);
    else if (in.BusinessType != business::SelfStorage)
        x.setBookingNum(in.SearchNumber);
    PaymentTender::WriteTender(x, in.Tender, amount);
    x.setMultiStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    x.setChangeAmount(change);
    x.setTransactionType(transactionType);
    if (!documentNumber.isEmpty())
        x.setDocumentNum(documentNumber);
    else
        AssignDocumentNumber(x);
    SavePOSTransaction(x);
    documentNumber = x.DocumentNum();
    return x.Id();
}

void AccommodationPayment::RecordBookingReceipts(const PayableItems& model, std::int32_t transactionId,
                                                 std::int32_t businessType)
{
    const QString confirmed = StatusTable()[paidstatus::Confirmed].Code;
    for (const PayableItem& item : model.Items)
        for (const PayableBooking& b : item.Bookings) {
            if (b.AllocatedTotal <= Currency())
                continue;
            InsertReceiptMatch(b.BookingNumber, transactionId, b.AllocatedTotal);
            const bool fullyPaid = b.ReceivedTotal + b.AllocatedTotal == b.InvoiceTotal;
            if (fullyPaid && businessType == business::SelfStorage) {
                if (b.Status.trimmed() == confirmed)
                    SetBookingChangeover(b.BookingNumber, paidstatus::Paid);
                else
                    SetBookingStatus(b.BookingNumber, paidstatus::Paid, PositionForm::BankStatement);
            } else if (fullyPaid) {
                MarkBookingPaid(b.BookingNumber);
            } else if (businessType == business::PropertyManagement) {
                SetBookingStatus(b.BookingNumber, paidstatus::PartlyPaid, PositionForm::BankStatement);
            }
        }
}

void AccommodationPayment::RecordChargeReceipts(const PayableItems& model, std::int32_t transactionId)
{
    for (const PayableItem& item : model.Items)
        for (const PayableBooking& b : item.Bookings) {
            BookingPaymentPosition p;
            p.BookingNumber = b.BookingNumber;
            for (const BookingChargeLine& line : b.Charges)
                p.Charges.append(ChargePosition{line.RateCode, line.Amount, line.ReceivedAmount, line.AllocatedAmount});
            RecordChargePayments(p, PositionForm::BankStatement, transactionId);
        }
}

void AccommodationPayment::AddUnallocatedFunds(const QString& customerCode, Currency amount, std::int32_t transactionId)
{
    RecordUnallocatedFunds(customerCode, amount, transactionId);
}

void AccommodationPayment::SetBookingChangeover(std::int32_t bookingNumber, int statusIndex)
{
    UpdateStampedRows(u"Bookings"_s, u"Changeover = True"_s, u"BookingNumber = ?"_s, {}, {Variant(bookingNumber)});
    LogBookingStatusChange(bookingNumber, statusIndex);
}

Currency AccommodationPayment::FundsMovement(const PayableItems& model, const AccommodationPaymentInput& in)
{
    Currency moved = in.UnallocatedAfter - model.UnallocatedFundsAvailable;
    if (!in.ChangeGiven)
        moved += in.Change;
    return moved;
}

std::int32_t AccommodationPayment::BookingPaidMeanwhile(const PayableItems& model)
{
    for (const PayableItem& item : model.Items)
        for (const PayableBooking& b : item.Bookings) {
            if (b.AllocatedTotal <= Currency())
                continue;
            BookingPaymentPosition now;
            now.BookingNumber = b.BookingNumber;
            LoadReceivedDocuments(now);
            if (b.AllocatedTotal > b.InvoiceTotal - now.ReceivedTotal)
                return b.BookingNumber;
        }
    return 0;
}

QString AccommodationPayment::PaidMeanwhileMessage(std::int32_t bookingNumber)
{
    return u"Booking "_s + QString::number(bookingNumber) +
           u" has been paid meanwhile. Its account is read again; please allocate the payment once more."_s;
}

} // namespace qb
