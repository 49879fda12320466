/*
 * Adds up the credited and remaining amounts of the lines at full precision, rounds them for
 * display, and then sets the credits against the invoice to find who owes whom. The sign of the
 * balance picks the caption.
 */
#include "pos/PosCreditNoteTotals.h"

#include "contracts/creditnote/ContractCreditNote.h"

using namespace Qt::StringLiterals;

namespace qb {

PosCreditNoteTotals RecalculateTotals(const std::vector<CreditNoteLine>& lines, const CreditedInvoice& invoice,
                                      bool accountCustomer)
{
    PosCreditNoteTotals t;
    for (const CreditNoteLine& line : lines) {
        // Strips the tax from an inclusive amount: at 15 percent the factor is 100 / 115, so
        // 115.00 becomes 100.00.
        const double factor = 100.0 / (line.TaxPerc.roundedAwayFromZero(2).toDouble() + 100.0);
        t.CreditIncl += line.Allocation;
        t.CreditExcl += Currency::fromDouble(line.Allocation.toDouble() * factor);
        t.RemainingIncl += line.NewTotal;
        t.RemainingExcl += Currency::fromDouble(line.NewTotal.toDouble() * factor);
    }
    t.CNIncl = TwoDecimals(t.CreditIncl);
    t.CNExcl = TwoDecimals(t.CreditExcl);
    t.CNTax = TwoDecimals(t.CreditIncl - t.CreditExcl);
    t.AdjustedIncl = TwoDecimals(t.RemainingIncl);
    t.AdjustedExcl = TwoDecimals(t.RemainingExcl);
    t.AdjustedTax = TwoDecimals(t.RemainingIncl - t.RemainingExcl);
    t.TotalCredited = (t.CreditIncl.roundedAwayFromZero(2) + invoice.InvoiceCreditNoteAmount).roundedAwayFromZero(2);
    t.CreditNoteText = TwoDecimals(t.CreditIncl.roundedAwayFromZero(2) + invoice.InvoiceCreditNoteAmount);
    // An invoice of 230.00 fully received and credited with 115.00 gives -115.00, money owed to
    // the customer.
    t.BalanceDue = invoice.InvoiceInclTotal - invoice.InvoiceReceivedTotal - t.TotalCredited;
    if (t.BalanceDue < Currency()) {
        t.RefundCaption = accountCustomer ? u"Credit To Account"_s : u"Cash Refund Due"_s;
        t.RefundText = TwoDecimals(t.BalanceDue);
    } else {
        t.RefundCaption = accountCustomer ? u"Account Customer"_s : u"Payment Due"_s;
        // An account customer who is owed nothing sees 0.00 here, whatever the balance.
        t.RefundText = accountCustomer ? u"0.00"_s : TwoDecimals(t.BalanceDue);
    }
    return t;
}

} // namespace qb
