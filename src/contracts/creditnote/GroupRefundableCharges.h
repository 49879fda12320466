#pragma once
// The refundable charges of a departing contract: the refundable amount collected as the
// contract's own refundable-charge costs, settled against the damages and shortages found at
// departure. A payout invoices the damages ("Refundable Invoice") and, in cash, pays the rest out
// ("Refundable Charge"); the three till slips print that refund, the refund again and the
// damages invoice.

#include "bookings/AddCostCollections.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <memory>

namespace qb {

class clsGroupReservation;
class collTransactionLines;

class GroupRefundableCharges {
public:
    // Kept by reference: the settlement's marks are set on the caller's contract.
    explicit GroupRefundableCharges(clsGroupReservation& contract);

    clsGroupReservation& Contract() { return m_contract; }
    const std::shared_ptr<collGroupRefundCharges>& Charges() const { return m_charges; }
    Currency CollectedAmount() const { return m_collected; }
    Currency ChargesTotal() const;
    Currency RemainingAmount() const { return m_collected - ChargesTotal(); }

    DateTime GetChargesInvoiceDate() const;
    // One line per charge line; remark lines are not invoiced.
    std::shared_ptr<collTransactionLines> BuildChargesInvoiceLines() const;

    // One write transaction: the charge lines, (with charge lines) the invoice under the next
    // customer invoice number with History, InvoiceHistory and the audit row, (cash, something
    // left) the numbered refund, and the contract's Groups row marked settled only while it is
    // still unsettled. A contract settled meanwhile elsewhere is refused; a failure writes nothing
    // and leaves the lines and the contract as they were. The marks are then set on the contract.
    void Update(bool cash);
    const QString& InvoiceNumber() const { return m_invoiceNumber; }
    const QString& RefundDocumentNumber() const { return m_refundNumber; }

    // The till slips, on the printer given.
    void PrintCashRefundSlip(const QString& refundNumber, const QString& printer);
    // The contract's stored refund again (found by its number, type 11 and this contract), with
    // the stored amount; nothing when there is no such document.
    void PrintRefundSlip(const QString& printer);
    void PrintChargesInvoiceSlip(const QString& printer);

private:
    clsGroupReservation& m_contract;
    std::shared_ptr<collGroupRefundCharges> m_charges;
    Currency m_collected;
    QString m_invoiceNumber;
    QString m_refundNumber;
};

} // namespace qb
