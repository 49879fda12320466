/*
 * Does the money arithmetic for one payment spread over bookings, their rent and their charge
 * lines. Rent is not stored: it is what a booking's total leaves after its charge lines, so a
 * total and its lines have to move together. CommitAllocation does not check the amount it is
 * given, so IsAllocationAllowed has to pass first, with the old amount and cap from EditedLine.
 * The funds methods only compute new box values and leave the model alone.
 */
#include "pos/PayableItems.h"

#include "pos/BookingPaymentPosition.h"

namespace qb {

Currency PayableBooking::ChargesReceived() const
{
    Currency sum;
    for (const BookingChargeLine& c : Charges)
        sum += c.ReceivedAmount;
    return sum;
}

Currency PayableBooking::ChargesAllocated() const
{
    Currency sum;
    for (const BookingChargeLine& c : Charges)
        sum += c.AllocatedAmount;
    return sum;
}

Currency PayableItems::GetChargesReceived(int item, int booking) const
{
    return Items.at(item).Bookings.at(booking).ChargesReceived();
}

Currency PayableItems::GetChargesAllocated(int item, int booking) const
{
    return Items.at(item).Bookings.at(booking).ChargesAllocated();
}

Currency PayableItems::GetPaymentDue() const
{
    Currency due;
    for (const PayableItem& item : Items)
        for (const PayableBooking& b : item.Bookings)
            due += b.Outstanding();
    return due;
}

AllocationLine PayableItems::EditedLine(int item, int booking, std::int32_t view, int selectedRow) const
{
    const PayableBooking& b = Items.at(item).Bookings.at(booking);
    if (view == gridview::Bookings)
        return {b.AllocatedTotal, b.Outstanding()};
    if (selectedRow == 2)
        return {b.RentAllocated(), b.RentOutstanding()};
    const BookingChargeLine& c = b.Charges.at(selectedRow - 3);
    return {c.AllocatedAmount, c.Outstanding()};
}

Currency PayableItems::ChangeWith(Currency paymentReceived, Currency old, Currency amount) const
{
    // The line's old amount is taken out before the new one goes in. With 500 received, 300
    // allocated and a line going from 100 to 150, the change is 500 - 200 - 150 = 150.
    return paymentReceived - (TotalAllocated - old) - amount;
}

bool PayableItems::IsAllocationAllowed(Currency amount, Currency old, Currency cap, Currency paymentReceived) const
{
    return amount >= Currency() && amount <= cap && amount <= paymentReceived - (TotalAllocated - old);
}

void PayableItems::CommitAllocation(int item, int booking, std::int32_t view, int selectedRow, Currency amount)
{
    // The old amount has to be read before the charge line is overwritten, since both totals move
    // by the difference. On the rent row only the totals change, and the rent follows from them.
    const Currency old = EditedLine(item, booking, view, selectedRow).Old;
    PayableBooking& b = Items[item].Bookings[booking];
    if (view != gridview::Bookings && selectedRow >= 3)
        b.Charges[selectedRow - 3].AllocatedAmount = amount;
    b.AllocatedTotal = b.AllocatedTotal - old + amount;
    TotalAllocated = TotalAllocated - old + amount;
}

FundsBoxes PayableItems::UseUnallocatedFunds(const FundsBoxes& boxes, Currency amount) const
{
    const Currency received = boxes.PaymentReceived + amount;
    return {boxes.Unallocated - amount, received, received - TotalAllocated};
}

FundsBoxes PayableItems::ReturnUnallocatedFunds(const FundsBoxes& boxes, Currency amount) const
{
    const Currency received = boxes.PaymentReceived - amount;
    return {boxes.Unallocated + amount, received, received - TotalAllocated};
}

Currency PayableItems::FundsReturnLimit(const FundsBoxes& boxes) const
{
    // With 200 available, 120 still in the box and a change of 50, 80 was taken and 50 may go
    // back.
    const Currency taken = UnallocatedFundsAvailable - boxes.Unallocated;
    const Currency limit = boxes.Change < taken ? boxes.Change : taken;
    return limit < Currency() ? Currency() : limit;   // a short payment has nothing to give back
}

void PayableItems::DistributeBookingAllocation(int item, int booking, Currency amount)
{
    PayableBooking& b = Items[item].Bookings[booking];
    QList<Currency> dues;
    for (const BookingChargeLine& c : b.Charges)
        dues.append(c.Outstanding());
    const QList<Currency> shares = SpreadOverCharges(b.RentOutstanding(), amount, dues);
    // Lines the spreading does not reach keep what was typed on them.
    for (int i = 0; i < shares.size(); ++i)
        b.Charges[i].AllocatedAmount = shares[i];
}

void PayableItems::SpreadBookingAllocations()
{
    // A booking with nothing allocated is skipped, so its charge lines stay as they are.
    for (int i = 0; i < Items.size(); ++i)
        for (int k = 0; k < Items[i].Bookings.size(); ++k)
            if (Items[i].Bookings[k].AllocatedTotal > Currency())
                DistributeBookingAllocation(i, k, Items[i].Bookings[k].AllocatedTotal);
}

bool IsPaymentAcceptable(Currency paymentReceived, Currency change)
{
    return paymentReceived != change && paymentReceived > Currency();
}

} // namespace qb
