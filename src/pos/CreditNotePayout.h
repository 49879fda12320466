#pragma once
// Paying out a customer's credit note at the till without the window: the amount available for
// payout, linking an unlinked credit note to an open invoice within its two limits, and the
// payout, which in one write transaction writes a pending link, stores the refund document
// (type 18, or 19 with a cash-book entry type; "PRN" series), takes the payout off the linked
// invoice's received total, records it on the credit note and raises the customer's balance.
// The credit note is read again inside that transaction, so that two tills cannot pay it out
// twice. Nothing here shows a message.

#include "pos/RefundTenderPanel.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

namespace report {
class DataReport;
}

inline constexpr auto CreditNotePaidMeanwhileMessage =
    u"Another payout was made from this Credit Note since it was selected. Select the Credit Note again.";

// A row accepted in the list of the customer's credit notes.
struct CreditNoteChoice {
    std::int32_t Id = 0;
    QString Number;
    Currency Price1;        // negative
    Currency Outstanding;   // "Balance"
    std::int32_t LinkTrans = 0;
};

struct InvoiceFigures {
    Currency ReceivedTotal;
    Currency Outstanding;
    Currency CreditNoteAmount;
};

// The messages of the link limits in the order shown; empty when the link may be made.
QStringList LinkLimitMessages(Currency creditNoteTotal, Currency invoiceTotal, const InvoiceFigures& invoice);

struct SavedCreditNotePayout {
    bool refused = false;   // paid out elsewhere meanwhile: nothing written
    std::int32_t Id = 0;
    QString PayoutNumber;   // DocumentNum
    std::int32_t TransactionType = 0;
    Currency Price1;
};

class CreditNotePayout {
public:
    // Customer, credit note and link state emptied.
    void ResetPayoutSelection();
    void ClearLinkState();
    void ChooseCustomer(const QString& code, const QString& description);
    // A linked credit note is offered up to what its invoice received; an unlinked one waits for
    // the link question (NeedsLinkQuestion).
    void ChooseCreditNote(const CreditNoteChoice& row);
    bool NeedsLinkQuestion() const { return CreditNoteId != 0 && LinkInvoiceId == 0; }
    // No to the link question: the whole credit note is offered.
    void DeclineLink();
    // Yes, and an invoice picked (id 0: the pick cancelled). The limits' messages to show; a
    // refused link leaves the link state cleared. Then offered up to what the invoice received.
    QStringList ChooseLinkInvoice(std::int32_t invoiceId, Currency invoiceTotal);
    // The invoice's received total, outstanding and credited amounts; no row keeps them.
    void LoadInvoiceFigures(std::int32_t invoiceId);

    static bool PayoutAmountAllowed(Currency payout, Currency available);
    // Writes the pending link alone, for an Accept that pays nothing out.
    void WritePendingLink();
    // The payout of an allowed amount, rounded to cents first; a failure writes nothing and
    // reaches the caller.
    SavedCreditNotePayout SaveCreditNotePayout(const RefundTenderPanel& panel, Currency payout);

    QString ClientCode;
    QString ClientDescription;
    std::int32_t CreditNoteId = 0;
    QString CreditNoteNumber;
    Currency CreditNoteTotal;
    Currency AvailableAmount;
    std::int32_t LinkInvoiceId = 0;
    bool LinkPending = false;
    Currency InvoiceTotal;
    InvoiceFigures Invoice;
    QString PayoutNumber;

private:
    void writeLink();
    // The refund document numbered and stored, the customer's balance raised by the payout.
    SavedCreditNotePayout SavePayoutDocument(const RefundTenderPanel& panel, Currency payout) const;
    Currency leftNow() const;
};

// The slip "CREDIT NOTE PAYOUT" of a saved payout: no lines, the refund under "Refund : ".
struct CreditNotePayoutSlipTexts {
    QString PayoutNumber;
    QString ClientCode;
    QString ClientDescription;
    QString CashbookDescription;   // printed as the payment type when not empty
    QString PaymentTypeText;
    QString PayoutAmount;          // as typed
    QDate PaymentDate;
};
void FillCreditNotePayoutSlip(report::DataReport& report, const CreditNotePayoutSlipTexts& texts);
void PrintCreditNotePayoutSlip(const CreditNotePayoutSlipTexts& texts, const QString& printer);

} // namespace qb
