#pragma once
// The accommodation payment window's account without its widgets: the customer's payable bookings
// grouped by booked item, each with its earlier receipts and charge lines, and the rules by which
// one received payment is allocated over them. Nothing here writes to the database.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

struct EarlierReceipt {
    QString DocumentNumber;
    Currency Amount;
};

struct BookingChargeLine {
    QString RateCode;
    Currency Amount;
    Currency ReceivedAmount;
    Currency AllocatedAmount;
    std::int32_t AddCostType = 0;

    Currency Outstanding() const { return Amount - ReceivedAmount; }
};

struct PayableBooking {
    std::int32_t BookingNumber = 0;
    DateTime ArrivalDate;
    Currency ItemPrice;
    Currency InvoiceTotal;
    QList<EarlierReceipt> Receipts;
    Currency ReceivedTotal;
    QList<BookingChargeLine> Charges;
    bool InArrears = false;
    Currency AllocatedTotal;
    QString Status;   // two characters

    Currency ChargesReceived() const;
    Currency ChargesAllocated() const;
    Currency RentReceived() const { return ReceivedTotal - ChargesReceived(); }
    Currency RentAllocated() const { return AllocatedTotal - ChargesAllocated(); }
    Currency RentOutstanding() const { return ItemPrice - RentReceived(); }
    Currency Outstanding() const { return InvoiceTotal - ReceivedTotal; }
};

struct PayableItem {
    QString ItemCode;
    QString ItemDescription;
    QList<PayableBooking> Bookings;

    int BookingCount() const { return static_cast<int>(Bookings.size()); }
};

// What the grid shows; the allocation box opens only in the first two.
namespace gridview {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Bookings = 1;
inline constexpr std::int32_t Charges = 2;
inline constexpr std::int32_t Receipts = 3;
} // namespace gridview

// The line an allocation is typed on: the booking as a whole in the bookings view, otherwise the
// charges view's row 2 (the rent) or a charge line from row 3 on.
struct AllocationLine {
    Currency Old;
    Currency Cap;
};

// The three boxes the funds arrows move money between.
struct FundsBoxes {
    Currency Unallocated;
    Currency PaymentReceived;
    Currency Change;
};

class PayableItems {
public:
    QList<PayableItem> Items;
    Currency TotalAllocated;
    Currency UnallocatedFundsAvailable;

    int PayableItemCount() const { return static_cast<int>(Items.size()); }
    Currency GetChargesReceived(int item, int booking) const;
    Currency GetChargesAllocated(int item, int booking) const;
    // Every loaded booking's invoice total less what it received, with no floor.
    Currency GetPaymentDue() const;

    AllocationLine EditedLine(int item, int booking, std::int32_t view, int selectedRow) const;
    // The change shown while `amount` is typed on a line that held `old`.
    Currency ChangeWith(Currency paymentReceived, Currency old, Currency amount) const;
    // Never negative, never above the line's cap nor above the money still free in the payment.
    bool IsAllocationAllowed(Currency amount, Currency old, Currency cap, Currency paymentReceived) const;
    // Stores an allowed amount on the edited line and keeps the booking and payment totals.
    void CommitAllocation(int item, int booking, std::int32_t view, int selectedRow, Currency amount);

    // Money moved from the customer's funds into the payment, and back.
    FundsBoxes UseUnallocatedFunds(const FundsBoxes& boxes, Currency amount) const;
    FundsBoxes ReturnUnallocatedFunds(const FundsBoxes& boxes, Currency amount) const;
    // What may go back: the funds taken so far, at most the change, never below 0.
    Currency FundsReturnLimit(const FundsBoxes& boxes) const;

    // Spreads one booking's allocation over its rent, then its charge lines in order, up to the
    // line that takes the rest. Lines it does not reach, all of them when the rent takes the
    // whole amount, keep what was typed on them.
    void DistributeBookingAllocation(int item, int booking, Currency amount);
    // Every booking with something allocated, in model order.
    void SpreadBookingAllocations();
};

// Whether OK may be pressed: money was received and not all of it is change.
bool IsPaymentAcceptable(Currency paymentReceived, Currency change);

} // namespace qb
