#pragma once
// The totals of a point-of-sale credit note from its lines: this credit note and what remains of
// the invoice (excluding tax, tax, including tax), everything credited with the earlier credit
// notes, the balance due and whether it is a cash refund, a credit to account or still payable.
// (The contract credit note's totals are another matter: contracts/creditnote.)

#include "pos/CreditNoteLines.h"

#include "platform/types/Currency.h"

#include <QString>

#include <vector>

namespace qb {

struct PosCreditNoteTotals {
    // The four-decimal sums.
    Currency CreditIncl, CreditExcl, RemainingIncl, RemainingExcl;
    // As shown, each rounded on its own: lblCNExcl, lblCNTax, lblCNIncl, lblAdjusted...
    QString CNExcl, CNTax, CNIncl, AdjustedExcl, AdjustedTax, AdjustedIncl;
    QString CreditNoteText;   // lblCreditNote: this credit note as shown plus the earlier ones
    Currency TotalCredited;
    Currency BalanceDue;      // below 0 when the customer is owed money
    QString RefundCaption;    // lblRefundH
    QString RefundText;       // lblRefund
};

// Nothing changes with no lines: the caller keeps what it shows.
PosCreditNoteTotals RecalculateTotals(const std::vector<CreditNoteLine>& lines, const CreditedInvoice& invoice,
                                      bool accountCustomer);

} // namespace qb
