/*
 * Spreads two sources of money, the customer's unallocated funds and the payment received, over
 * rows held by reference, so every change lands in the caller's list. Free money is not stored:
 * freeExcept works it out from the rows. TickRow and TypeAllocation take that figure, choose the
 * split and write it through setRow, while AutoAllocate fills the rows itself in one pass.
 */
#include "pos/ReceiptAllocation.h"

#include <algorithm>

namespace qb {

AllocationTotals ReceiptAllocation::ShowAllocationTotals() const
{
    AllocationTotals t;
    for (const OpenDocumentRow& row : m_rows) {
        t.Invoice += row.InvoiceTotal;
        t.Payments += row.PaymentsTotal;
        t.Due += row.DueAmount;
        t.CreditNote += row.CreditNoteTotal;
        t.Allocated += row.AllocatedAmount;
        t.UnallocatedAllocated += row.FromUnallocatedFunds;
        t.ReceivedAllocated += row.FromPaymentReceived;
        t.NewBalance += row.NewBalance;
    }
    return t;
}

// Passing -1 leaves out no row. The rest of the payment goes to Change or PaymentRemain, the other
// staying zero, so callers add the two.
NotAllocated ReceiptAllocation::freeExcept(int n) const
{
    Currency fromFunds, fromPayment;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (i == n)
            continue;
        fromFunds += m_rows[i].FromUnallocatedFunds;
        fromPayment += m_rows[i].FromPaymentReceived;
    }
    NotAllocated out;
    out.UnallocatedRemain = ToCents(m_unallocated - fromFunds);
    if (m_change)
        out.Change = ToCents(m_received - fromPayment);
    else
        out.PaymentRemain = ToCents(m_received - fromPayment);
    return out;
}

void ReceiptAllocation::setRow(int n, Currency allocated, Currency fromFunds, Currency fromPayment)
{
    OpenDocumentRow& row = m_rows[n];
    row.AllocatedAmount = ToCents(allocated);
    row.FromUnallocatedFunds = ToCents(fromFunds);
    row.FromPaymentReceived = ToCents(fromPayment);
    row.NewBalance = row.DueAmount - row.AllocatedAmount;
    row.Selected = row.AllocatedAmount > Currency();
}

void ReceiptAllocation::ClearAllocations()
{
    for (OpenDocumentRow& row : m_rows) {
        row.AllocatedAmount = row.FromUnallocatedFunds = row.FromPaymentReceived = Currency();
        row.NewBalance = row.DueAmount;
        row.Selected = false;
    }
}

// The free money is read once and the rows are then overwritten, so ClearAllocations has to come
// first: amounts still on the rows would count as spent. With funds 100, payment 20 and dues of 80
// and 50, the first row takes 80 from funds, the second 20 from each.
void ReceiptAllocation::AutoAllocate()
{
    const NotAllocated start = notAllocated();
    Currency u = start.UnallocatedRemain;
    Currency p = start.Change + start.PaymentRemain;
    for (int i = 0; i < m_rows.size(); ++i) {
        Currency a = m_rows[i].DueAmount;
        if (a > u + p)
            a = u + p;
        Currency fromFunds, fromPayment;
        if (u <= Currency())
            fromPayment = a;
        else if (a > u)
            fromFunds = u, fromPayment = a - u;
        else
            fromFunds = a;
        OpenDocumentRow& row = m_rows[i];
        row.AllocatedAmount = a;
        row.FromUnallocatedFunds = fromFunds;
        row.FromPaymentReceived = fromPayment;
        row.NewBalance = row.DueAmount - a;
        row.Selected = a > Currency();
        u -= fromFunds;
        p -= fromPayment;
    }
}

bool ReceiptAllocation::TickRow(int n, bool ticked)
{
    if (n < 0 || n >= m_rows.size())
        return false;
    if (!ticked) {
        setRow(n, Currency(), Currency(), Currency());
        return false;
    }
    const NotAllocated now = notAllocated();
    const Currency d = m_rows[n].DueAmount;
    const Currency ur = now.UnallocatedRemain;
    const Currency pr = now.PaymentRemain + now.Change;
    const Currency f = ur + pr;
    // With 30 in funds and 50 in payment, a due of 100 takes all 80, a due of 60 takes 30 from
    // each, and a due of 20 takes funds only.
    if (d >= f)
        setRow(n, f, ur, pr);
    else if (ur > Currency() && ur < d)
        setRow(n, d, ur, d - ur);
    else if (ur > Currency())
        setRow(n, d, d, Currency());
    else
        setRow(n, d, Currency(), d);
    if (!m_rows[n].Selected)
        setRow(n, Currency(), Currency(), Currency());
    return m_rows[n].Selected;
}

QString ReceiptAllocation::TypeAllocation(int n, const QString& text)
{
    if (n < 0 || n >= m_rows.size())
        return QStringLiteral("0.00");
    const std::optional<Currency> typed = Currency::parse(text.trimmed());
    Currency a = typed ? ToCents(*typed) : Currency();
    if (a < Currency())
        a = Currency();
    // The row's own earlier amount is left out, so retyping is not held against itself.
    const NotAllocated free = ShowFundsFreeForRow(n);
    const Currency ur = free.UnallocatedRemain;
    const Currency pr = free.Change + free.PaymentRemain;
    const Currency d = ToCents(m_rows[n].DueAmount);
    bool replaced = !typed || (typed && *typed < Currency());
    // The due caps first, the free money second: with due 80, funds 30 and payment 20, a typed 90
    // drops to 80, then to 50, and the box shows 50.00.
    if (a > d)
        a = std::max(d, Currency()), replaced = true;
    if (a > ur + pr)
        a = std::max(ur + pr, Currency()), replaced = true;
    if (ur <= Currency())
        setRow(n, a, Currency(), a);
    else if (a > ur)
        setRow(n, a, ur, a - ur);
    else
        setRow(n, a, a, Currency());
    return replaced ? a.toFixed(2) : text;
}

} // namespace qb
