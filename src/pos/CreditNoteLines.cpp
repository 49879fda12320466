/*
 * Builds the list of invoice lines a credit note can draw on and works out what is left of each.
 * LoadInvoice reads the invoice, adds an entry for each stored line and sums the totals;
 * LoadEarlierCreditNotes runs after it, since it needs that invoice id and those lines to subtract
 * what linked documents already took. Line amounts are taken without their sign, so that credit
 * notes can be subtracted from invoices directly. The page functions at the end keep no state and
 * only turn line indexes into the next range to show.
 */
#include "pos/CreditNoteLines.h"

#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
Currency abs(Currency value) { return value < Currency() ? -value : value; }
} // namespace

void CreditNoteLines::ClearLines()
{
    // LoadInvoice appends to m_lines, so this has to run before another invoice is loaded.
    // m_invoice stays as it is until LoadInvoice resets it.
    m_lines.clear();
    m_earlier = EarlierCredits{};
}

bool CreditNoteLines::LoadInvoice(std::int32_t invoiceId)
{
    m_invoice = CreditedInvoice{};
    m_invoice.InvoiceId = invoiceId;
    if (invoiceId == 0)
        return false;
    const TransactionPtr invoice = dlTransactions().FindTransaction(invoiceId);
    // An id without a stored invoice still returns true, with only the id set and no lines added.
    if (!invoice)
        return true;
    m_invoice.InvoiceNum = invoice->InvoiceNum();
    m_invoice.PaymentDate = invoice->PaymentDate();
    dlTransactions().FindTransactionLines(*invoice, u"Id"_s);
    if (invoice->Lines())
        for (const auto& line : *invoice->Lines()) {
            AddInvoiceLine(*line);
            // Each figure is rounded per line before it is summed, so tax and exclusive need not
            // add up to inclusive: 1.01 with 0.505 exclusive gives 0.51 + 0.51 against 1.01.
            m_invoice.InvoiceTaxTotal += cents(abs(line->InclAmount() - line->ExclAmount()));
            m_invoice.InvoiceExclTotal += cents(abs(line->ExclAmount()));
            m_invoice.InvoiceInclTotal += cents(abs(line->InclAmount()));
        }
    m_invoice.InvoiceReceivedTotal = cents(invoice->ReceivedTotal());
    m_invoice.InvoiceCreditNoteAmount = invoice->CreditNoteAmount();
    m_invoice.InvoiceOutstanding = invoice->Outstanding();
    m_invoice.InvoiceOrderNumber = invoice->OrderNumber();
    m_invoice.BalanceDue = cents(m_invoice.InvoiceOutstanding - m_invoice.InvoiceCreditNoteAmount);
    m_invoice.InvoiceTableNum = invoice->TableNum();
    return true;
}

void CreditNoteLines::AddInvoiceLine(const clsTransactionLine& source)
{
    CreditNoteLine line;
    // The size before the push, so Nbr equals the line's index, from 0.
    line.Nbr = static_cast<std::int16_t>(m_lines.size());
    const std::shared_ptr<clsRate>& rate = source.Rate();
    line.RateCode = rate ? rate->Code() : QString();
    line.Description = rate ? rate->Description() : QString();
    line.Qty = abs(source.Qty());
    line.InclAmount = cents(abs(source.InclAmount()));
    line.NewTotal = line.InclAmount;
    line.LineCostCode = source.LineCostCode();
    line.MultiStoreCode = source.MultiStoreCode();
    line.TaxCode = source.TaxCode();
    line.TaxPerc = cents(source.TaxPerc());
    // A line without a rate is handled like one that is no point-of-sale item: its credited
    // quantity is fixed at 1 instead of starting at 0.
    line.QtyAllocatable = rate && rate->POSItem();
    line.AllocationQty = line.QtyAllocatable ? Currency() : Currency::fromInt(1);
    line.LineInclBalance = line.InclAmount;
    line.BalanceQty = line.Qty;
    m_lines.push_back(line);
}

void CreditNoteLines::LoadEarlierCreditNotes() { m_earlier = ReadEarlierCreditNotes(m_invoice.InvoiceId, m_lines); }

EarlierCredits ReadEarlierCreditNotes(std::int32_t invoiceId, std::vector<CreditNoteLine>& lines)
{
    EarlierCredits earlier;
    // Reset first, so that reading the same lines again does not count the earlier credits twice.
    for (CreditNoteLine& line : lines)
        line.PrevCNInclAmount = line.PrevCNQty = Currency();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE LinkTrans = "_s + SqlNumber(invoiceId) + u" ORDER BY ID"_s,
                             db::CursorType::Static, db::LockType::ReadOnly);
    const auto documents = dlTransactions().FindTransactionsFromRecordset(*rs);
    rs->close();
    for (const TransactionPtr& document : *documents) {
        earlier.DocumentIds.push_back(document->Id());
        dlTransactions().FindTransactionLines(*document, u"Id"_s);
        if (!document->Lines())
            continue;
        for (const auto& source : *document->Lines()) {
            const QString code = source->Rate() ? source->Rate()->Code() : QString();
            // Counted wholly on the first line of the code; a code not on the invoice counts nowhere.
            const auto target = std::find_if(lines.begin(), lines.end(),
                                             [&code](const CreditNoteLine& l) { return l.RateCode == code; });
            if (target == lines.end())
                continue;
            target->PrevCNInclAmount += cents(abs(source->InclAmount()));
            // For a line that is no point-of-sale item, each earlier credit line counts as 1,
            // whatever quantity it stores.
            target->PrevCNQty += target->QtyAllocatable ? cents(abs(source->Qty())) : Currency::fromInt(1);
            earlier.Excl += cents(abs(source->ExclAmount()));
            earlier.Incl += cents(abs(source->InclAmount()));
        }
    }
    for (CreditNoteLine& line : lines) {
        // The amount may fall below 0 while the quantity stops at 0. With two lines of 50 sharing
        // a code, an earlier credit of 80 leaves -30 on the first and 50 on the second, which
        // still sums to the 20 remaining.
        line.LineInclBalance = line.InclAmount - line.PrevCNInclAmount;
        line.BalanceQty = std::max(line.Qty - line.PrevCNQty, Currency());
        line.NewTotal = line.LineInclBalance;
    }
    return earlier;
}

LinePage ShownPage(int first, int last, int lineCount)
{
    // last is ignored here. Without lines the result is 0 to -1, an empty range.
    if (first == 0)
        return {0, std::min(10, lineCount - 1)};
    return {first, last};
}

std::optional<LinePage> NextLinePage(std::optional<int> firstShown, std::optional<int> lastRowShown, int lineCount)
{
    if (lineCount == 0 || !lastRowShown)
        return std::nullopt;
    const int n = *lastRowShown;
    const int last = lineCount - 1;
    // On the last page the shown range comes back unchanged. With 25 lines the pages run 0-10,
    // 11-21 and 22-24.
    if (n >= last)
        return LinePage{firstShown.value_or(0), last};
    return LinePage{n + 1, std::min(n + CreditNoteLines::PageRows, last)};
}

std::optional<LinePage> PreviousLinePage(std::optional<int> firstShown, int lineCount)
{
    if (lineCount == 0 || !firstShown)
        return std::nullopt;
    const int m = *firstShown;
    // A first line below 11 goes back to the top page: from 5 the result is 0-10, not a range
    // starting at -6.
    if (m - CreditNoteLines::PageRows < 0)
        return LinePage{0, std::min(10, lineCount - 1)};
    return LinePage{m - CreditNoteLines::PageRows, m - 1};
}

} // namespace qb
