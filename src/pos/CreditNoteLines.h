#pragma once
// The lines of a point-of-sale invoice being credited, with what earlier credit notes linked to
// the invoice (LinkTrans) already took of each, the invoice's amounts, and the pages of eleven
// lines the credit-note window shows them in. Database errors reach the caller.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsTransactionLine;

struct CreditNoteLine {
    std::int16_t Nbr = 0;
    QString RateCode;
    QString Description;
    QString LineCostCode;
    QString MultiStoreCode;
    Currency TaxPerc;
    Currency Qty;
    Currency InclAmount;
    Currency Allocation;
    Currency AllocationQty;
    bool QtyAllocatable = false;   // a point-of-sale item: the credited quantity drives the amount
    Currency NewTotal;
    bool Allocate = false;
    Currency PrevCNInclAmount;
    Currency PrevCNQty;
    Currency LineInclBalance;
    Currency BalanceQty;
    std::int16_t TaxCode = 0;
};

struct CreditedInvoice {
    std::int32_t InvoiceId = 0;
    QString InvoiceNum;
    DateTime PaymentDate;
    Currency InvoiceExclTotal, InvoiceTaxTotal, InvoiceInclTotal;
    Currency InvoiceReceivedTotal;
    Currency InvoiceCreditNoteAmount;
    Currency InvoiceOutstanding;
    Currency BalanceDue;
    QString InvoiceOrderNumber;
    std::int32_t InvoiceTableNum = 0;
};

// What earlier credit notes of the invoice took, over the lines whose code is on the invoice.
struct EarlierCredits {
    Currency Excl;
    Currency Incl;
    std::vector<std::int32_t> DocumentIds;   // every document linked to the invoice, by id
};

class CreditNoteLines {
public:
    static constexpr int PageRows = 11;

    void ClearLines();
    // False (nothing loaded) when the id is 0.
    bool LoadInvoice(std::int32_t invoiceId);
    void AddInvoiceLine(const clsTransactionLine& line);
    void LoadEarlierCreditNotes();

    std::vector<CreditNoteLine>& Lines() { return m_lines; }
    const std::vector<CreditNoteLine>& Lines() const { return m_lines; }
    int Count() const { return static_cast<int>(m_lines.size()); }
    const CreditedInvoice& Invoice() const { return m_invoice; }
    const EarlierCredits& Earlier() const { return m_earlier; }

private:
    std::vector<CreditNoteLine> m_lines;
    CreditedInvoice m_invoice;
    EarlierCredits m_earlier;
};

// The documents linked to the invoice counted onto the lines: the earlier amounts and quantities,
// the balances and the remaining totals set afresh. Also read again when the credit note is saved.
EarlierCredits ReadEarlierCreditNotes(std::int32_t invoiceId, std::vector<CreditNoteLine>& lines);

// The lines a page shows, first to last.
struct LinePage {
    int first = 0;
    int last = 0;
};
// The page a first index of 0 always gives: lines 0 to 10, fewer when there are fewer.
LinePage ShownPage(int first, int last, int lineCount);
// The shown page's first and last line (nothing when no line is shown); nothing when the button
// does nothing.
std::optional<LinePage> NextLinePage(std::optional<int> firstShown, std::optional<int> lastRowShown, int lineCount);
std::optional<LinePage> PreviousLinePage(std::optional<int> firstShown, int lineCount);

} // namespace qb
