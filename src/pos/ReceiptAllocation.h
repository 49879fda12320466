#pragma once
// The spreading of an account receipt over the open documents: the customer's unallocated funds
// are spent before the payment received, by ticking a row, typing its amount or automatically in
// list order; what is left shows as not allocated, in the change box when change is given.

#include "pos/OpenDocumentRows.h"

#include "platform/types/Currency.h"

#include <QList>
#include <QString>

namespace qb {

struct AllocationTotals {
    Currency Invoice, Payments, Due, CreditNote, Allocated, UnallocatedAllocated, ReceivedAllocated, NewBalance;
};

// What the "Not Allocated" boxes show.
struct NotAllocated {
    Currency UnallocatedRemain;
    Currency PaymentRemain;
    Currency Change;
    Currency free() const { return UnallocatedRemain + PaymentRemain + Change; }
};

class ReceiptAllocation {
public:
    explicit ReceiptAllocation(QList<OpenDocumentRow>& rows) : m_rows(rows) {}

    // The boxes the allocation reads: the customer's funds, the payment received and "Change :".
    void setUnallocatedAmount(Currency amount) { m_unallocated = amount; }
    void setPaymentReceived(Currency amount) { m_received = amount; }
    void setChange(bool change) { m_change = change; }
    Currency unallocatedAmount() const { return m_unallocated; }
    Currency paymentReceived() const { return m_received; }
    bool change() const { return m_change; }

    AllocationTotals ShowAllocationTotals() const;
    NotAllocated notAllocated() const { return freeExcept(-1); }
    // The boxes as if row n had no allocation.
    NotAllocated ShowFundsFreeForRow(int n) const { return freeExcept(n); }

    void ClearAllocations();
    // Pays the rows in full in list order while the money lasts; the first short row takes the rest.
    void AutoAllocate();
    // The row's check box ticked or unticked by the user. A tick that allocates nothing is taken
    // back; returns whether the row stays ticked.
    bool TickRow(int n, bool ticked);
    // The amount typed into the row's box; gives the text the box then shows. Anything that is not
    // a number, and any amount below zero, becomes 0.00; the due and the money free cap it.
    QString TypeAllocation(int n, const QString& text);

private:
    NotAllocated freeExcept(int n) const;
    void setRow(int n, Currency allocated, Currency fromFunds, Currency fromPayment);

    QList<OpenDocumentRow>& m_rows;
    Currency m_unallocated;
    Currency m_received;
    bool m_change = false;
};

} // namespace qb
