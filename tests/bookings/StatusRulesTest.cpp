/*
 * Checks which statuses a booking may move to, given its status, invoice, payment, deposit and
 * whether a shift is open. Each table row builds a new reservation in memory, brings its deposit
 * to the wanted stage and compares two bit masks, one for the booking and one for its group. The
 * current shift number is global, so it is set anew for every row.
 */
#include "bookings/clsReservation.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

using StatusRulesTest = test::BookingFixture;

TEST_F(StatusRulesTest, TheStatusesABookingMayMoveTo)
{
    enum Deposit { None, RaisedUnpaid, RaisedPart, RaisedFull, Applied, Refunded, RefundedAndCancelled };
    // The masks are sums of the bits below: 2076 is R 2048 + A 16 + L 8 + D 4. The group mask
    // never holds R in this table, and an open shift widens the part paid deposit from 4 to 13.
    struct Case {
        const char* what;
        const char* status;
        bool invoiced;
        bool paid;
        Deposit deposit;
        bool shift;
        int statuses;
        int groupStatuses;
    };
    // Bits: C 1, P 2, D 4, L 8, A 16, N 32, R 2048.
    const Case cases[] = {
        {"provisional, nothing else", "P", false, false, None, false, 63, 63},
        {"invoiced, still due", "P", true, false, None, false, 18, 18},
        {"invoiced, paid, returned", "A", true, true, None, false, 2064, 16},
        {"paid, not invoiced", "D", false, true, None, false, 2076, 63},
        {"deposit part paid, with a shift", "D", false, false, RaisedPart, true, 13, 5},
        {"deposit part paid, no shift", "D", false, false, RaisedPart, false, 4, 4},
        {"deposit paid in full, with a shift", "D", false, false, RaisedFull, true, 13, 13},
        {"deposit raised, unpaid", "D", false, false, RaisedUnpaid, false, 15, 7},
        {"deposit applied", "L", false, false, Applied, false, 24, 24},
        {"deposit applied, invoiced", "L", true, false, Applied, false, 24, 24},
        {"refunded with the cancellation", "D", false, false, RefundedAndCancelled, false, 5, 5},
        {"refunded", "D", false, false, Refunded, false, 29, 29},
        {"refunded, invoiced", "D", true, false, Refunded, false, 20, 20},
        {"a status not in the table", "Z", false, false, None, false, 63, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentShiftNumber() = c.shift ? u"SFT00001"_s : QString();
        clsReservation r;
        r.setStatus(QString::fromLatin1(c.status));
        r.setInvoiced(c.invoiced);
        r.setItemPrice(cur(100));
        // The invoice number and the invoiced flag are set separately, so "paid, not invoiced" has
        // a number with the flag off. A receipt of 100 against the price of 100 leaves nothing
        // due.
        if (c.paid) {
            r.setInvoiceNum(u"INV1"_s);
            r.setReceiptTotal(cur(100));
        }
        clsDeposits& d = r.Deposit();
        // Raising comes first, as the later stages build on a raised deposit of 500. RaisedUnpaid
        // stops here.
        if (c.deposit != None)
            d.Raise(cur(500), DateTime::fromDate(QDate(2024, 3, 1)));
        if (c.deposit == RaisedPart)
            d.setAmountPaid(cur(200));
        if (c.deposit == RaisedFull)
            d.setAmountPaid(cur(500));
        if (c.deposit == Applied)
            d.Apply(DateTime::fromDate(QDate(2024, 3, 2)), QString());
        // Both refund the full 500; the third argument alone separates them and narrows the result
        // from 29 to 5.
        if (c.deposit == Refunded || c.deposit == RefundedAndCancelled)
            d.Refund(cur(500), DateTime::fromDate(QDate(2024, 3, 2)), c.deposit == RefundedAndCancelled, true);
        EXPECT_EQ(r.GetAvailableStatuses(), c.statuses);
        EXPECT_EQ(r.GetAvailableGroupStatuses(), c.groupStatuses);
    }
}

} // namespace
} // namespace qb
