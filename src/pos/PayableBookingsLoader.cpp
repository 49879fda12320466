/*
 * Finds the bookings a payment can be set against and returns them grouped by item, each with its
 * receipts, charges, invoice total and arrears mark. PayableBookingsFilter turns the business type
 * and search input into an SQL condition, and LoadPayableBookings runs it and completes one
 * booking at a time. Receipt figures come from a temporary BookingPaymentPosition that is filled
 * with the booking's number, loaded and copied back.
 */
#include "pos/PayableBookingsLoader.h"

#include "bookings/clsAddCost.h"
#include "bookings/collReservations.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "pos/BookingPaymentPosition.h"
#include "pos/OpenDocumentRows.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString statusLiteral(int statusIndex)
{
    return SqlString(StatusTable()[static_cast<std::size_t>(statusIndex)].Code);
}

} // namespace

QString PayableBookingsFilter(std::int32_t businessType, bool contractMode, std::int32_t searchNumber,
                              const QString& customerCode)
{
    // Self storage searches by customer and ignores contractMode and searchNumber; the other types
    // ignore customerCode. The brackets around the OR keep the customer condition in force for
    // both statuses.
    if (businessType == business::SelfStorage)
        return u"ClientCode = '"_s + SqlQuote(customerCode.trimmed()) + u"' AND (Status = "_s +
               statusLiteral(paidstatus::Returned) + u" OR (Status = "_s + statusLiteral(paidstatus::Confirmed) +
               u" AND Changeover = False))"_s;
    const QString unpaid = u"Status IN ("_s + statusLiteral(paidstatus::Returned) + u", "_s +
                           statusLiteral(paidstatus::Paid) + u", "_s + statusLiteral(paidstatus::PartlyPaid) + u")"_s;
    // Contract mode takes only bookings with an invoice number; a null one fails the comparison
    // too.
    if (contractMode)
        return u"ContractId = "_s + SqlNumber(searchNumber) + u" AND "_s + unpaid + u" AND InvoiceNum <> ''"_s;
    return u"BookingNumber = "_s + SqlNumber(searchNumber) + u" AND "_s + unpaid;
}

QList<PayableItem> LoadPayableBookings(std::int32_t businessType, bool contractMode, std::int32_t searchNumber,
                                       const QString& customerCode)
{
    collReservations found;
    // Sorting by item code first is what makes the grouping below work, since it compares each
    // booking only with the one before.
    found.Find(PayableBookingsFilter(businessType, contractMode, searchNumber, customerCode), u"ItemCode, BookingNumber"_s);
    QList<PayableItem> items;
    QString lastCode;
    for (const auto& r : found) {
        // The empty test opens a group for the first booking even if its item code is blank and so
        // equals the initial lastCode.
        if (items.isEmpty() || r->ItemCode() != lastCode) {
            clsItem item;
            item.LoadFromId(r->ItemCode());
            items.append(PayableItem{item.Code(), item.Description(), {}});
            lastCode = r->ItemCode();
        }
        PayableBooking b;
        b.BookingNumber = r->BookingNumber();
        b.ArrivalDate = r->ArrivalDate();
        b.ItemPrice = r->ItemPrice();
        LoadBookingReceipts(b);
        // The status is made exactly two characters long, padded or cut: "A" becomes "A ".
        b.Status = r->Status().leftJustified(2, u' ', true);
        for (const auto& cost : r->AddCosts()) {
            BookingChargeLine line;
            line.RateCode = cost->Rate() ? cost->Rate()->Code() : QString();
            line.Amount = cost->Amount();
            line.AddCostType = cost->AddCostType();
            b.Charges.append(line);
        }
        b.InvoiceTotal = r->GetInvoiceInclTotal(false, false);
        // Has to come after the charge loop, because it works on the lines in b.Charges.
        LoadChargeReceipts(b);
        b.InArrears = IsBookingInArrears(b.BookingNumber);
        items.last().Bookings.append(b);
    }
    return items;
}

void LoadBookingReceipts(PayableBooking& booking)
{
    BookingPaymentPosition p;
    p.BookingNumber = booking.BookingNumber;
    LoadReceivedDocuments(p);
    booking.Receipts.clear();
    for (const ReceivedDocument& d : p.ReceivedDocuments)
        booking.Receipts.append(EarlierReceipt{d.DocumentNum, d.Amount});
    booking.ReceivedTotal = p.ReceivedTotal;
}

// Copies the charges into the position in the same order and relies on that order to bring the
// received amounts back by index. The amounts are added, so a second call on the same booking
// would count them twice.
void LoadChargeReceipts(PayableBooking& booking)
{
    BookingPaymentPosition p;
    p.BookingNumber = booking.BookingNumber;
    for (const BookingChargeLine& line : booking.Charges)
        p.Charges.append(ChargePosition{line.RateCode, line.Amount, Currency(), Currency()});
    LoadChargePayments(p, PositionForm::BankStatement);
    for (int i = 0; i < p.Charges.size(); ++i)
        booking.Charges[i].ReceivedAmount += p.Charges[i].Received;
}

bool IsBookingInArrears(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ResNum FROM Arrears WHERE ResNum = ?"_s,
                                                     {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

Currency GetCustomerUnallocatedFunds(const QString& customerCode)
{
    return OpenDocumentRows::LoadUnallocatedFunds(customerCode);
}

} // namespace qb
