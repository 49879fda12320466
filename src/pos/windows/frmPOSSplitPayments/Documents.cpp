// Opening the account receipt window: the customer's open documents loaded, sorted and shown a
// page of eleven rows at a time.

#include "pos/windows/frmPOSSplitPayments.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// Gives each amount in the window two decimals. Form_Load reads one of these texts back with
// Currency::parse, so the format has to stay parseable.
QString money(Currency value) { return value.toFixed(2); }

QString endDateText(const DateTime& date) { return vbFormat(Variant(date), u"General Date"_s); }

} // namespace

// Fills the lists, resets the tender panel, then loads the customer's figures and documents.
// ClientCode and ClientDescription must be set beforehand, because the loads and the caption read
// them.
void frmPOSSplitPayments::Form_Load()
{
    // The cash-book controls need the Pastel setting and no Xero interface. A null parameter
    // object counts as off. cboPaymentType_Click tests the same condition, so the two must change
    // together.
    const bool cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    btnCBETSelect->setVisible(cashbook);
    frameCashbook->setVisible(cashbook);
    const clsUser* user = CurrentUser().get();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNum->setText(user ? user->ShiftNumber() : QString());
    FillPrinterList();
    FillBankTypes();
    FillPaymentTypes();
    FillCreditCardTypes();
    cboPaymentType->setCurrentIndex(0);
    cboPaymentType_Click();
    // Must run before the amounts are loaded, since it sets the unallocated, received, change and
    // due boxes to 0.00.
    ResetTenderPanel();

    txtUnallocatedAmount->setText(money(OpenDocumentRows::LoadUnallocatedFunds(ClientCode)));
    // Nothing is allocated yet, so the remainder starts equal to the unallocated amount. Text that
    // does not parse counts as zero.
    txtUnallocatedRemain->setText(money(Currency::parse(txtUnallocatedAmount->text()).value_or(Currency())));
    radManualAllocation->setChecked(true);
    if (Parameters() && Parameters()->AllowOnRentPayment()) {
        chkExcludeOnRent->setChecked(false);
        chkExcludeOnRent->setEnabled(true);
        m_documents.Load(ClientCode, false);
        txtPaymentDue->setText(money(m_documents.TotalDue()));
    } else {
        // On-rent contracts can never be listed.
        chkExcludeOnRent->setChecked(true);
        // Called directly because in this branch the handler does the loading: it reads the
        // documents with the box ticked and fills in the payment due.
        chkExcludeOnRent_Click();
        chkExcludeOnRent->setEnabled(false);
    }
    // Clearing comes first because ShowDocumentRows fills just the rows it has documents for and
    // appends to m_shown.
    ClearRowDisplay();
    ShowDocumentRows(0, 0);
    ShowAllocationTotals();
    lblCustomerDescription->setText(ClientCode + u" - "_s + ClientDescription);
    dpPaymentDate->setDate(clock::today());
    mlngUnallocatedTransId = 0;
    if (OpenDocumentRows::CheckCreditNotePayouts(ClientCode))
        ui::prompts().msgBox(u"POS Credit Note Payout Due"_s, ui::vbInformation, Title);
}

void frmPOSSplitPayments::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so the shift check runs from the event loop after the show event has returned; its
    // message box and hide() do not run inside the show handling.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

// Returns true while the user's shift is open. A missing user is treated like a closed shift: the
// message appears and the window hides itself.
bool frmPOSSplitPayments::Form_Activate()
{
    const clsUser* user = CurrentUser().get();
    if (user && IsShiftOpen(user->ShiftNumber()))
        return true;
    ui::prompts().msgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s,
                         ui::vbExclamation, Title);
    hide();
    return false;
}

void frmPOSSplitPayments::btnCancel_Click()
{
    // The window is hidden, not destroyed, so the flag can still be read from it afterwards.
    CancelTrans = true;
    hide();
}

// Qt calls reject() for Escape and the title bar's close button, so these also set CancelTrans.
void frmPOSSplitPayments::reject() { btnCancel_Click(); }

void frmPOSSplitPayments::FillPrinterList()
{
    const PrinterChoices choices = POSPrinterChoices(WorkstationPrinters());
    cboPrinter->clear();
    cboPrinter->addItems(choices.Entries);
    cboPrinter->setCurrentIndex(choices.Selected);
}

void frmPOSSplitPayments::chkExcludeOnRent_Click()
{
    // The total is taken after the load, as it depends on whether on-rent documents are included.
    // The allocation then goes back to manual.
    m_documents.Load(ClientCode, chkExcludeOnRent->isChecked());
    txtPaymentDue->setText(money(m_documents.TotalDue()));
    radManualAllocation->setChecked(true);
    radManualAllocation_Click();
}

void frmPOSSplitPayments::SortDocumentRows()
{
    // End date is also the order used when no sort button is checked.
    DocumentSort sort = DocumentSort::ByDateEnd;
    if (radContract->isChecked())
        sort = DocumentSort::ByContract;
    else if (radVolume->isChecked())
        sort = DocumentSort::ByVolume;
    else if (radStatus->isChecked())
        sort = DocumentSort::ByStatus;
    else if (radDateEnd->isChecked())
        sort = DocumentSort::ByDateEnd;
    else if (radAllocation->isChecked())
        sort = DocumentSort::ByAllocation;
    else if (RadChecked->isChecked())
        sort = DocumentSort::BySelected;
    m_documents.SortDocumentRows(sort);
    // The entries of m_shown are positions in the document list, so they are rebuilt after a sort,
    // starting again at the first page.
    ClearRowDisplay();
    ShowDocumentRows(0, 0);
}

// Empties m_shown together with the widgets. Until rows are shown again, shownRow answers -1 for
// every screen row.
void frmPOSSplitPayments::ClearRowDisplay()
{
    m_shown.clear();
    for (int i = 0; i < DisplayRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (QLabel* l : {lblNbr[k], lblContract[k], lblVolume[k], lblStatus[k], lblDateEnd[k]})
            l->clear();
        for (QLabel* l : {lblVolumeTotal[k], lblPayments[k], lblCreditNote[k], lblDue[k], lblUnAlloc[k], lblReceipt[k],
                          lblBalance[k]})
            l->setText(u"0.00"_s);
        txtAllocation[k]->setText(u"0.00"_s);
        chkAllocate[k]->setChecked(false);
    }
}

// The index is a screen row, from 0 to DisplayRows - 1, not a position in the document list. Only
// the widgets are written; m_shown is the caller's task.
void frmPOSSplitPayments::showDisplayRow(int index, const OpenDocumentRow& row)
{
    const auto k = static_cast<std::size_t>(index);
    lblNbr[k]->setText(QString::number(row.RowNumber));
    lblContract[k]->setText(row.Reference);
    lblVolume[k]->setText(QString::number(row.VolumeNumber));
    lblStatus[k]->setText(row.StatusDescription);
    lblDateEnd[k]->setText(endDateText(row.EndDate));
    lblVolumeTotal[k]->setText(money(row.InvoiceTotal));
    lblPayments[k]->setText(money(row.PaymentsTotal));
    lblCreditNote[k]->setText(money(row.CreditNoteTotal));
    lblDue[k]->setText(money(row.DueAmount));
    txtAllocation[k]->setText(money(row.AllocatedAmount));
    lblUnAlloc[k]->setText(money(row.FromUnallocatedFunds));
    lblReceipt[k]->setText(money(row.FromPaymentReceived));
    lblBalance[k]->setText(money(row.shownBalance()));
    chkAllocate[k]->setChecked(row.Selected);
}

// Appends to m_shown, so ClearRowDisplay has to run first. With three documents and a page of 0,
// 1, 2 and 3, the first three are drawn, while 3 is the empty element and its row stays blank.
void frmPOSSplitPayments::ShowDocumentRows(int first, int last)
{
    const QList<int> page = m_documents.Page(first, last);
    int display = 0;
    for (int n : page) {
        if (display >= DisplayRows)
            break;
        // The empty element after the documents stays as blank as the rows below it: it is no
        // document, and its empty date would read as 30/12/1899.
        if (n < m_documents.count())
            showDisplayRow(display, m_documents.rows().at(n));
        // Advances for the empty element too, which keeps the index in m_shown equal to the screen
        // row.
        ++display;
        m_shown.append(n);
    }
}

// Turns a screen row into a document position, or -1 if there is no document. With three documents
// and m_shown holding 0 to 3, row 2 gives 2, row 3 gives -1 as the empty element, and row 7 gives
// -1 from the default.
int frmPOSSplitPayments::shownRow(int index) const
{
    // The empty element takes no allocation, as a blank row does not.
    const int n = m_shown.value(index, -1);
    return n < m_documents.count() ? n : -1;
}

} // namespace qb
