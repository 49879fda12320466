#pragma once
// The posting of a workstation linked to an accounting package. Customer invoices and credit
// notes go through the money documents (the own ledger's road, with the credit note's document
// saved too), which the shift posting later hands to the package; a sub-hire's supplier document
// and a commission are imported into the package at once.

#include "contracts/clsInvUpdate.h"

namespace qb {

class clsInvUpdatePastel : public clsInvUpdateKestra {
public:
    // The booking's credit note (money document type 13): counter, document, History and
    // CreditNoteHistory, the booking back to not invoiced and status "A", in one write
    // transaction. A booking that totals nothing is only reset. Failures are raised, all undone.
    void UnUpdateReservation(clsReservation& reservation) override;
    // The contract's credit note (type 15), the account lowered by it, statuses by the balance
    // before it; one write transaction, failures raised. A contract that totals nothing is only
    // touched.
    void UnUpdateGroup(clsGroupReservation& group) override;
    // Imports the supplier's document of the sub-hire; on acceptance the SupplierHistory line, the
    // sub-hire's invoice marks and the audit entry are written together. A refusal leaves its
    // text in ErrorDescription and the sub-hire as it was. A posting cut short after the package
    // took the document is finished with that document instead of a second import. A sub-hire
    // already updated, or being updated at another workstation, is refused.
    void UpdateSubhire(clsSubhire& subhire) override;
    // The commission journal in the company, after a commission invoice in the business company
    // when the company keeps one. Nothing on a Xero workstation. A refusal is told in
    // ErrorDescription. A commission whose invoice is on the sub-hire already is refused whole.
    // The journal goes in once for the sub-hire's document: its lines are kept as the package
    // took them, a second transfer files only a line the package refused before. A line whose
    // import was cut short, by this road or the reversal's, is looked for in the package's batch
    // and filed only when it is not there. The invoice leaves its journal owed, so that a transfer
    // ended between them is finished by the next one; a commission invoiced by an older build,
    // which left nothing owed, is not posted again.
    void TransferCommission(clsReservation& reservation, clsSubhire& subhire) override;
    // The kept journal lines again with the opposite signs, and no longer kept, cut short as the
    // transfer is. A commission that went with an invoice to the business company stays whole.
    void ReverseCommission(clsSubhire& subhire) override;

private:
    // False when the commission was transferred already or is being transferred elsewhere.
    bool PostCommissionDocument(clsReservation& reservation, clsSubhire& subhire);
    // After an invoice filed before (invoicedBefore), only a journal still owed goes in.
    void PostCommissionJournal(clsReservation& reservation, clsSubhire& subhire, bool invoicedBefore);
};

} // namespace qb
