// The allocation of the funds and the payment over the listed documents: the options, the row
// tick and amount boxes, the TOTALS line, the "Not Allocated" boxes and the paging buttons.

#include "pos/windows/frmPOSSplitPayments.h"
#include "pos/TypedAmount.h"

#include "controls/TextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

// The handlers share one path: the amounts in the boxes are copied into m_allocation, it changes
// the document rows, and the rows and totals are written back to the controls. m_allocation is
// built on the rows of m_documents, so those rows hold the allocation and the labels merely show
// it. syncAllocation therefore runs before a tick, a typed amount or the automatic spread is
// worked out, or old amounts would be used. m_shown links a display row to its document, and
// paging changes which documents are shown without touching their allocation.
void frmPOSSplitPayments::syncAllocation()
{
    m_allocation.setUnallocatedAmount(TypedAmount(txtUnallocatedAmount->text()));
    m_allocation.setPaymentReceived(TypedAmount(txtPaymentReceived->text()));
    m_allocation.setChange(chkChange->isChecked());
}

void frmPOSSplitPayments::showNotAllocated(const NotAllocated& free)
{
    txtUnallocatedRemain->setText(free.UnallocatedRemain.toFixed(2));
    txtPaymentRemain->setText(free.PaymentRemain.toFixed(2));
    txtChange->setText(free.Change.toFixed(2));
}

void frmPOSSplitPayments::ShowAllocationTotals()
{
    // With no documents listed, the totals and the "Not Allocated" boxes keep what they show.
    if (m_documents.rows().isEmpty())
        return;
    syncAllocation();
    const AllocationTotals t = m_allocation.ShowAllocationTotals();
    lblTotalInvoice->setText(t.Invoice.toFixed(2));
    lblTotalPay->setText(t.Payments.toFixed(2));
    lblTotalCreditNote->setText(t.CreditNote.toFixed(2));
    lblTotalDue->setText(t.Due.toFixed(2));
    lblTotalAllocated->setText(t.Allocated.toFixed(2));
    lblTotalUnallocatedAllocated->setText(t.UnallocatedAllocated.toFixed(2));
    lblTotalReceivedAllocated->setText(t.ReceivedAllocated.toFixed(2));
    lblTotalNewBalance->setText(t.NewBalance.toFixed(2));
    showNotAllocated(m_allocation.notAllocated());
}

void frmPOSSplitPayments::ClearAllocations() { m_allocation.ClearAllocations(); }

void frmPOSSplitPayments::radManualAllocation_Click()
{
    // The rows are cleared before they are drawn again, so the display shows them without the
    // earlier ticks and amounts.
    ClearAllocations();
    ClearRowDisplay();
    ShowDocumentRows(0, 0);
    ShowAllocationTotals();
}

void frmPOSSplitPayments::radAutoAllocation_Click()
{
    ClearAllocations();
    ClearRowDisplay();
    ShowAllocationTotals();
    syncAllocation();
    // Runs on cleared rows with the current amounts, and before the rows are drawn, so the display
    // shows its result and nothing left from earlier ticking.
    m_allocation.AutoAllocate();
    ShowDocumentRows(0, 0);
    ShowAllocationTotals();
}

void frmPOSSplitPayments::chkAllocate_Click(int index)
{
    QCheckBox* tick = chkAllocate[static_cast<std::size_t>(index)];
    const int n = shownRow(index);
    if (n < 0) {
        // The click has already ticked the box of an empty display row, so it is undone;
        // setChecked raises no clicked and the handler is not entered again.
        tick->setChecked(false);
        return;
    }
    syncAllocation();
    // clicked comes after the box has switched, so isChecked is the state the user wants.
    m_allocation.TickRow(n, tick->isChecked());
    showDisplayRow(index, m_documents.rows().at(n));
    ShowAllocationTotals();
}

void frmPOSSplitPayments::txtAllocation_Change(int index)
{
    TextBox* box = txtAllocation[static_cast<std::size_t>(index)];
    const int n = shownRow(index);
    if (n < 0) {
        box->setText(u"0.00"_s);
        return;
    }
    syncAllocation();
    // TypeAllocation returns the text the box should hold. It is written back just when it
    // differs, because setText would move the cursor while the user is typing.
    const QString shown = m_allocation.TypeAllocation(n, box->text());
    if (shown != box->text())
        box->setText(shown);
    // The row's other cells follow; the box keeps what the user typed.
    const OpenDocumentRow& row = m_documents.rows().at(n);
    const auto k = static_cast<std::size_t>(index);
    lblUnAlloc[k]->setText(row.FromUnallocatedFunds.toFixed(2));
    lblReceipt[k]->setText(row.FromPaymentReceived.toFixed(2));
    lblBalance[k]->setText(row.shownBalance().toFixed(2));
    chkAllocate[k]->setChecked(row.Selected);
    ShowAllocationTotals();
}

void frmPOSSplitPayments::btnNext_Click()
{
    // No page and an empty page both leave the current rows standing; the display is cleared once
    // there is something to put there. The ends of the page are passed on, so one running from 11
    // to 21 is shown by ShowDocumentRows(11, 21).
    if (const std::optional<QList<int>> page = m_documents.NextPage(m_shown); page && !page->isEmpty()) {
        ClearRowDisplay();
        ShowDocumentRows(page->first(), page->last());
    }
}

void frmPOSSplitPayments::btnBack_Click()
{
    if (const std::optional<QList<int>> page = m_documents.PreviousPage(m_shown); page && !page->isEmpty()) {
        ClearRowDisplay();
        ShowDocumentRows(page->first(), page->last());
    }
}

} // namespace qb
