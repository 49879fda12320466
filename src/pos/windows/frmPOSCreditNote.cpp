/*
 * Runs the till dialog that credits a point-of-sale invoice of one customer. Choosing an invoice
 * loads its lines and the earlier credit notes into m_lines, and the dialog shows them one page of
 * rows at a time. The number in a row's first label ties that row to its line, so typed entries
 * change m_lines and survive a change of page. The totals are worked out from m_lines, not from
 * the rows on show. Accept checks, asks, saves and then prints or reports; after a save New has to
 * be pressed before another invoice can be chosen. Form_Load must run before the window is used,
 * since the constructor leaves the lists empty.
 */
#include "pos/windows/frmPOSCreditNote.h"

#include "contracts/ContractLookups.h"
#include "contracts/ContractPrintChoices.h"
#include "contracts/creditnote/ContractCreditNote.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "pos/CreditNoteAllocation.h"
#include "pos/CreditNoteSlip.h"
#include "pos/LinkedReceiptsReport.h"
#include "pos/PosCreditNote.h"
#include "pos/PosCreditNoteTotals.h"
#include "workorders/WorkOrderCreditNote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Drops the window's modal hook whenever the globals are reset, so a hook set earlier does not
// carry over into the next run.
const globals::ResetRegistrar reset([] { modalHook<frmPOSCreditNote>() = nullptr; });

const QString Title = u"Quellbay"_s;
const QString Zero = u"0.00"_s;

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Qt makes the push buttons of a dialog auto-default, which would let Enter press whichever
    // button has the focus. With that off, Enter is left to the one button named as default,
    // btnNext.
    b->setAutoDefault(false);
    return b;
}

QComboBox* list(QWidget* parent, const QString& name, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    return c;
}

void fillPrinters(QComboBox& box, const PrinterChoices& choices)
{
    // Cleared first, so that filling the box a second time does not list the printers twice.
    box.clear();
    box.addItems(choices.Entries);
    box.setCurrentIndex(choices.Selected);
}

// Guards the conversions below: blank text is turned away before Variant sees it. A row emptied by
// ClearLinePage therefore has no line number, and a blank paid column counts as nothing paid.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Variant(text).isNumeric(); }

void message(const QString& text, int icon, const QString& title = Title) { ui::prompts().msgBox(text, icon, title); }

const QString RefusalMessage = u"Payment/s received for this Invoice. Negative Receipt\r\n"
                               u"(Payment Reversal) for the Listed Receipts related to\r\n"
                               u"the Payment of this Invoice must first be done before\r\n"
                               u"creating the Credit Note. Afterwards a new Receipt can be\r\n"
                               u"created for the amount of the Negative Receipt."_s;
} // namespace

// Builds the controls and connects them, but fills no list and loads no data; that is left to
// Form_Load. The dialog passes itself to the shared credit note helpers several times because it
// also inherits the structs that hold the headings, total labels and tender controls.
frmPOSCreditNote::frmPOSCreditNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSCreditNote"_s);
    setModal(true);
    setWindowTitle(u"POS  A C C O U N T  C R E D I T  N O T E"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);

    // The returned grid takes the rest of the main frame by row number: line row k sits at k + 2,
    // the page buttons at RowsPerPage + 2 and the totals from RowsPerPage + 3. With eleven rows
    // that is 2 to 12 for the lines, 13 for the buttons and 14 for the totals, so a change to one
    // offset moves the others.
    QGridLayout* grid = AddCreditNotePage(*this, *layout, *this, u"Remaining"_s);
    for (int k = 0; k < RowsPerPage; ++k) {
        Rows[k] = AddCreditNoteLineRow(frameMain, *grid, k + 2, k, u"lblBalanceQTY"_s);
        const CreditNoteLineRow& row = Rows[k];
        // textEdited comes only from the user's typing, not from setText. ShowLinePage and entry
        // can therefore write into these boxes without setting off another entry.
        connect(row.txtAllocation, &QLineEdit::textEdited, this, [this, k] { txtAllocation_Change(k); });
        connect(row.txtAllocationQty, &QLineEdit::textEdited, this, [this, k] { txtAllocationQty_Change(k); });
        // The lambda copies the row, which is a set of control pointers, because the local
        // reference ends with this pass of the loop.
        row.txtAllocation->onGotFocus = [row] { SelectAllText(*row.txtAllocation); };
        row.txtAllocationQty->onGotFocus = [row] { SelectAllText(*row.txtAllocationQty); };
        row.txtAllocation->onValidate = [this, k](bool& cancel) { txtAllocation_Validate(k, cancel); };
        row.txtAllocationQty->onValidate = [this, k](bool& cancel) { txtAllocationQty_Validate(k, cancel); };
        // clicked is used and not toggled, so that setChecked from code does not run the handler.
        connect(row.chkAllocate, &QCheckBox::clicked, this, [this, k] { chkAllocate_Click(k); });
    }
    grid->setColumnStretch(2, 1);
    btnBack = button(frameMain, u"btnBack"_s, u"<<< Previous Page"_s);
    btnNext = button(frameMain, u"btnNext"_s, u"Next Page >>>"_s);
    btnNext->setDefault(true);
    auto* pages = new QHBoxLayout;
    pages->addWidget(btnBack);
    pages->addStretch();
    pages->addWidget(btnNext);
    grid->addLayout(pages, RowsPerPage + 2, 0, 1, 7);

    AddCreditNoteTotals(frameMain, *grid, RowsPerPage + 3, *this);
    layout->addWidget(frameMain);

    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    chkRefundAll = new QCheckBox(u"Refund Invoice in Total"_s, this);
    chkRefundAll->setObjectName(u"chkRefundAll"_s);
    left->addWidget(chkRefundAll);
    AddCreditNoteTenderPanel(this, *this, true, 20);
    // Stays hidden for the life of the window: cboPaymentType_Click shows the second caption and
    // the two lists, but not this box.
    txtPaymentNumber2->hide();
    left->addWidget(frameBottomPanel);
    auto* printers = new QGridLayout;
    printers->addWidget(label(this, u"lblReportPrinter"_s, u"Reports to :"_s), 0, 0);
    cboReportPrinter = list(this, u"cboReportPrinter"_s, false);
    printers->addWidget(cboReportPrinter, 0, 1);
    printers->addWidget(label(this, u"lblPOSPrinter"_s, u"POS Print to :"_s), 1, 0);
    cboPOSPrinter = list(this, u"cboPOSPrinter"_s, false);
    printers->addWidget(cboPOSPrinter, 1, 1);
    printers->setColumnStretch(1, 1);
    left->addLayout(printers);
    left->addStretch();
    lower->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* summary = new QGridLayout;
    AddCreditNoteSummary(this, *summary,
                         {{"Invoice Total", "lblInvoiceTotal", &lblInvoiceTotal},
                          {"Receipt Total", "lblTotalReceived", &lblTotalReceived},
                          {"Credit Note", "lblCreditNote", &lblCreditNote},
                          {"Balance Due", "lblDue", &lblDue}},
                         lblRefundH, lblRefund);
    right->addLayout(summary);
    auto* choose = new QHBoxLayout;
    btnSelectCustomer = button(this, u"btnSelectCustomer"_s, u"Select Customer"_s);
    btnSelect = button(this, u"btnSelect"_s, u"Select Invoice"_s);
    choose->addWidget(btnSelectCustomer);
    choose->addWidget(btnSelect);
    right->addLayout(choose);
    auto* buttons = new QHBoxLayout;
    btnNew = button(this, u"btnNew"_s, u" New"_s);
    btnAccept = button(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = button(this, u"btnCancel"_s, u"Cancel"_s);
    for (QPushButton* b : {btnNew, btnAccept, btnCancel})
        buttons->addWidget(b);
    right->addLayout(buttons);
    right->addStretch();
    lower->addLayout(right, 2);
    layout->addLayout(lower);

    connect(btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(chkRefundAll, &QCheckBox::clicked, this, [this] { chkRefundAll_Click(); });
    // Unlike textEdited, this signal also follows changes made in code, so filling the list or
    // resetting its index can run the handler. It is connected last, when the controls the handler
    // touches exist.
    connect(cboPaymentType, &QComboBox::currentIndexChanged, this, [this] { cboPaymentType_Click(); });
    SetFirstSize(*this);
}

frmPOSCreditNote::~frmPOSCreditNote() = default;

// Fills the lists and puts the window in its starting state: New disabled, Accept and the two
// Select buttons enabled, today's date and empty rows. The constructor does not call it, so the
// opener has to.
void frmPOSCreditNote::Form_Load()
{
    fillPrinters(*cboReportPrinter, ReportPrinterChoices(WorkstationPrinters()));
    fillPrinters(*cboPOSPrinter, POSPrinterChoices(WorkstationPrinters()));
    cboBankType->clear();
    cboBankType->addItems(RefundTenderPanel::BankTypeTexts());
    cboCCType->addItems(RefundTenderPanel::CardTypeTexts());
    cboPaymentType->clear();
    cboPaymentType->addItems(m_tender.PaymentTypeTexts());
    cboPaymentType->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when the index is already 0, which
    // is where adding entries to an empty list leaves it.
    cboPaymentType_Click();
    btnNew->setEnabled(false);
    for (QPushButton* b : {btnAccept, btnSelectCustomer, btnSelect})
        b->setEnabled(true);
    dpPaymentDate->setDate(clock::today());
    // The date is locked to today only when the point-of-sale parameters exist and ask for it.
    // Without parameters the user may change it.
    dpPaymentDate->setEnabled(!(POSParameter() && POSParameter()->LockPOSCNDate()));
    ClearLinePage();
}

// Lets m_tender decide which fields the chosen tender needs, then shows, hides and captions the
// controls to match. A missing caption leaves the label's old text, which does no harm while the
// label is hidden. The entries are emptied each time, so a number typed for one tender cannot pass
// to the next.
void frmPOSCreditNote::cboPaymentType_Click()
{
    m_tender.ApplyPaymentType(cboPaymentType->currentIndex());
    const TenderFieldCaptions& f = m_tender.Fields();
    lblPaymentNumber1->setVisible(!f.first.isEmpty());
    txtPaymentNumber1->setVisible(!f.first.isEmpty());
    lblPaymentNumber2->setVisible(!f.second.isEmpty());
    cboCCType->setVisible(m_tender.CardListShown());
    cboBankType->setVisible(m_tender.BankListShown());
    if (!f.first.isEmpty())
        lblPaymentNumber1->setText(f.first);
    if (!f.second.isEmpty())
        lblPaymentNumber2->setText(f.second);
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

void frmPOSCreditNote::btnSelectCustomer_Click()
{
    // The browser is opened through a function registered by the main window. When none is
    // registered this step is skipped, and the invoice choice goes on with the ClientCode already
    // held.
    if (const auto& show = mainWindowTargets().showCustomerBrowser) {
        frmCustomersKestra browser(this);
        browser.Search = true;
        browser.EnableIsInactive = false;
        show(browser);
        if (!browser.Number.isEmpty()) {
            ClientCode = browser.Number;
            ClientDescription = browser.Description;
            lblCustomerDescription->setText(ClientCode + u" - "_s + ClientDescription);
        } else {
            lblCustomerDescription->clear();
        }
    }
    if (!ClientCode.isEmpty())
        btnSelect_Click();
}

void frmPOSCreditNote::btnSelect_Click()
{
    ReportedLoad([this] { selectInvoice(); });
}

// Empties the window before asking, so cancelling the list, or picking an invoice that will not
// load, leaves no figures of an earlier invoice behind. After that the order matters: the invoice,
// its earlier credit notes, the kind of customer, then the rows and totals that depend on them.
void frmPOSCreditNote::selectInvoice()
{
    ClearLines();
    ResetCreditNote();
    ClearLinePage();
    if (ClientCode.isEmpty()) {
        message(u"Please first select a Customer"_s, ui::vbExclamation);
        return;
    }
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.CustomerCode = ClientCode;
    pick.ItemType = u"POSInvoiceNotWO"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    const ListItem* row = pick.SelectedItem();
    // The number and the paid amount are read from columns of the list, not from the loaded
    // invoice. With no selected row both stay blank, and a blank paid amount does not lead to the
    // refusal below.
    const QString invoiceNumber = row ? row->SubItems(1) : QString();
    const QString paid = row ? row->SubItems(5) : QString();
    if (!m_lines.LoadInvoice(static_cast<std::int32_t>(pick.Code.toLong()))) {
        message(u"Not Invoiced"_s, ui::vbInformation);
        return;
    }
    LoadInvoice();
    // Takes no invoice number of its own, so it has to follow the load of the invoice.
    m_lines.LoadEarlierCreditNotes();
    const EarlierCredits& e = m_lines.Earlier();
    const CreditedInvoice& inv = m_lines.Invoice();
    lblPCNExcl->setText(TwoDecimals(e.Excl));
    // Earlier credits carry no separate tax, so it is the difference of the two totals. Credits of
    // 115.00 with tax and 100.00 without give 15.00. On an invoice of 200.00 plus 30.00 tax the
    // balance left is then 100.00, 15.00 and 115.00.
    lblPCNTax->setText(TwoDecimals(e.Incl - e.Excl));
    lblPCNIncl->setText(TwoDecimals(e.Incl));
    lblBalanceExcl->setText(TwoDecimals(inv.InvoiceExclTotal - e.Excl));
    lblBalanceTax->setText(TwoDecimals(inv.InvoiceTaxTotal - (e.Incl - e.Excl)));
    lblBalanceIncl->setText(TwoDecimals(inv.InvoiceInclTotal - e.Incl));
    // Decided anew for each invoice chosen. It steers the refusal below, the totals, the shift the
    // credit note is booked to, and whether Accept ends in printing or in a message.
    m_accountCustomer = GetCustomerIsCorporate(ClientCode);
    // A paid amount other than zero, negative included, blocks the credit note for an account
    // customer. The lines are still shown below, but Accept is disabled and the linked receipts
    // are listed.
    if (m_accountCustomer && numeric(paid) && Variant(paid).toCurrency() != Currency()) {
        btnAccept->setEnabled(false);
        message(RefusalMessage, ui::vbInformation, u"Corporate Customer"_s);
        // A report that cannot be written is shown as an error; the invoice stays loaded.
        const std::int32_t id = inv.InvoiceId;
        ReportedLoad([id] { ShowLinkedReceipts(id); });
    }
    ClearLinePage();
    ShowLinePage(0, 0);
    RecalculateTotals();
    lblCustomerDescription->setText((m_accountCustomer ? u"A C C O U N T "_s : u"C A S H "_s) + ClientCode + u" - "_s +
                                    ClientDescription);
    lblItemDescription->setText(u"I N V O I C E - "_s + invoiceNumber);
}

// Writes the invoice's own figures to the labels. The new credit note starts at zero, so the
// adjusted totals start equal to the invoice's; RecalculateTotals replaces both once there are
// lines.
void frmPOSCreditNote::LoadInvoice()
{
    const CreditedInvoice& inv = m_lines.Invoice();
    lblTotalReceived->setText(TwoDecimals(inv.InvoiceReceivedTotal));
    lblDue->setText(TwoDecimals(inv.BalanceDue));
    lblRefund->setText(u"0"_s);
    lblInvoiceTotal->setText(TwoDecimals(inv.InvoiceInclTotal));
    lblInvoiceIncl->setText(TwoDecimals(inv.InvoiceInclTotal));
    lblCreditNote->setText(TwoDecimals(inv.InvoiceCreditNoteAmount));
    lblInvoiceExcl->setText(TwoDecimals(inv.InvoiceExclTotal));
    lblInvoiceTax->setText(TwoDecimals(inv.InvoiceTaxTotal));
    for (QLabel* l : {lblCNExcl, lblCNTax, lblCNIncl})
        l->setText(Zero);
    lblAdjustedExcl->setText(TwoDecimals(inv.InvoiceExclTotal));
    lblAdjustedTax->setText(TwoDecimals(inv.InvoiceTaxTotal));
    lblAdjustedIncl->setText(TwoDecimals(inv.InvoiceInclTotal));
    lblInvoiceDetails->setText(u"Invoice Number - "_s + inv.InvoiceNum + u" Date - "_s +
                               vbFormat(Variant(inv.PaymentDate), u"Short Date"_s));
}

void frmPOSCreditNote::ClearLines() { m_lines.ClearLines(); }

// Resets the tender entries, the date and the amount labels, but neither m_lines nor the rows,
// which its callers clear themselves. The numbers and lists are emptied here as well because
// cboPaymentType_Click does not run when the payment type already stood at 0.
void frmPOSCreditNote::ResetCreditNote()
{
    cboPaymentType->setCurrentIndex(0);
    dpPaymentDate->setDate(clock::today());
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
    for (QLabel* l : {lblInvoiceTotal, lblTotalReceived, lblCreditNote, lblDue, lblRefund, lblInvoiceExcl, lblInvoiceTax,
                      lblInvoiceIncl, lblPCNExcl, lblPCNTax, lblPCNIncl, lblBalanceExcl, lblBalanceTax, lblBalanceIncl,
                      lblCNExcl, lblCNTax, lblCNIncl, lblAdjustedExcl, lblAdjustedTax, lblAdjustedIncl})
        l->setText(Zero);
}

// Emptying lblNbr is what cuts a row off from its line: shownLine then finds no number and lineAt
// returns null. The style is reset too, so the black box of a charge does not stay on an empty
// row.
void frmPOSCreditNote::ClearLinePage()
{
    for (const CreditNoteLineRow& row : Rows) {
        for (QLabel* l : {row.lblNbr, row.lbRateCode, row.lblDescription, row.lblLineCostCode, row.lblStore})
            l->clear();
        for (QLabel* l : {row.lblTaxPerc, row.lblQTY, row.lblInclAmount, row.lblPrevCNInclAmount, row.lblPrevCNQTY,
                          row.lblLineInclBalance, row.lblBalanceQTY, row.lblNewTotal})
            l->setText(Zero);
        row.txtAllocation->setText(Zero);
        row.txtAllocationQty->setText(Zero);
        row.txtAllocationQty->setStyleSheet(QString());
        row.chkAllocate->setChecked(false);
    }
}

// Copies the lines from first to last, both counted from 0 and included, into the rows. It touches
// only rows that get a line, so callers run ClearLinePage first or a short page would keep the
// previous page's tail.
void frmPOSCreditNote::ShowLinePage(int first, int last)
{
    if (m_lines.Count() == 0)
        return;
    const LinePage page = ShownPage(first, last, m_lines.Count());
    for (int i = page.first, r = 0; i <= page.last && r < RowsPerPage; ++i, ++r) {
        const CreditNoteLine& l = m_lines.Lines()[static_cast<std::size_t>(i)];
        const CreditNoteLineRow& row = Rows[r];
        // lineAt reads this text back as an index into Lines(), so Nbr has to equal the line's
        // position counted from 0.
        row.lblNbr->setText(QString::number(l.Nbr));
        row.lbRateCode->setText(l.RateCode);
        row.lblDescription->setText(l.Description);
        row.lblLineCostCode->setText(l.LineCostCode);
        row.lblStore->setText(l.MultiStoreCode);
        row.lblTaxPerc->setText(TwoDecimals(l.TaxPerc));
        row.lblQTY->setText(TwoDecimals(l.Qty));
        row.lblInclAmount->setText(TwoDecimals(l.InclAmount));
        row.lblPrevCNInclAmount->setText(TwoDecimals(l.PrevCNInclAmount));
        row.lblPrevCNQTY->setText(TwoDecimals(l.PrevCNQty));
        row.lblLineInclBalance->setText(TwoDecimals(l.LineInclBalance));
        row.lblBalanceQTY->setText(TwoDecimals(l.BalanceQty));
        row.lblNewTotal->setText(TwoDecimals(l.NewTotal));
        row.txtAllocation->setText(TwoDecimals(l.Allocation));
        row.txtAllocationQty->setText(TwoDecimals(l.AllocationQty));
        // A charge's quantity drives nothing: its box is black.
        row.txtAllocationQty->setStyleSheet(l.QtyAllocatable ? u"background-color: #FFFFFF;"_s
                                                             : u"background-color: #000000;"_s);
        row.chkAllocate->setChecked(l.Allocate);
    }
}

// Refreshes the credit note, the adjusted totals and the refund decision from the whole of
// m_lines, pages not on show included. With no lines it leaves the labels alone, so clearing them
// is the job of ResetCreditNote.
void frmPOSCreditNote::RecalculateTotals()
{
    if (m_lines.Count() == 0)
        return;
    // The qb:: is needed: inside the class the plain name finds this method, which hides the
    // function that does the sums.
    const PosCreditNoteTotals t = qb::RecalculateTotals(m_lines.Lines(), m_lines.Invoice(), m_accountCustomer);
    lblCNIncl->setText(t.CNIncl);
    lblCNExcl->setText(t.CNExcl);
    lblCNTax->setText(t.CNTax);
    lblAdjustedIncl->setText(t.AdjustedIncl);
    lblAdjustedExcl->setText(t.AdjustedExcl);
    lblAdjustedTax->setText(t.AdjustedTax);
    lblCreditNote->setText(t.CreditNoteText);
    lblRefundH->setText(t.RefundCaption);
    lblRefund->setText(t.RefundText);
}

std::optional<int> frmPOSCreditNote::shownLine(int row) const
{
    const QString text = Rows[row].lblNbr->text();
    if (!numeric(text))
        return std::nullopt;
    return text.toInt();
}

// Finds the line behind a row, or null when the row is empty or its number lies outside m_lines.
// The pointer leads into m_lines, so use it at once and do not keep it across a load or
// ClearLines.
CreditNoteLine* frmPOSCreditNote::lineAt(int row)
{
    const std::optional<int> i = shownLine(row);
    if (!i || *i < 0 || *i >= m_lines.Count())
        return nullptr;
    return &m_lines.Lines()[static_cast<std::size_t>(*i)];
}

// The line numbers in the first and last rows say where the user is; the last one is missing when
// the page is not full. If there is no next page the rows stay as they are. Nothing has to be
// stored before turning, because the edits were passed to the lines as they were made.
void frmPOSCreditNote::btnNext_Click()
{
    if (const auto page = NextLinePage(shownLine(0), shownLine(RowsPerPage - 1), m_lines.Count())) {
        ClearLinePage();
        ShowLinePage(page->first, page->last);
    }
}

void frmPOSCreditNote::btnBack_Click()
{
    if (const auto page = PreviousLinePage(shownLine(0), m_lines.Count())) {
        ClearLinePage();
        ShowLinePage(page->first, page->last);
    }
}

// Takes a copy of what the row shows. The allocation rules change this copy, and the callers write
// back the parts they need.
AllocationRow frmPOSCreditNote::shownRow(int index) const
{
    const CreditNoteLineRow& r = Rows[index];
    return {r.txtAllocation->text(), r.txtAllocationQty->text(), r.lblNewTotal->text(), r.chkAllocate->isChecked()};
}

// The common path for a typed amount or quantity. The rule gets the line and a copy of the row,
// may correct the copy, and says whether the entry was stored. Corrections go back to the boxes
// either way, but the new total, the tick and the totals follow only a stored entry. Text is set
// only where it differs, since setText would throw the cursor to the end while the user types.
void frmPOSCreditNote::entry(int index, bool quantity)
{
    const CreditNoteLineRow& r = Rows[index];
    AllocationRow row = shownRow(index);
    const bool stored = quantity ? QuantityEntry(lineAt(index), row) : AmountEntry(lineAt(index), row);
    // A box keeps the text as typed unless the entry corrected it.
    for (const auto& [box, text] : {std::pair{r.txtAllocation, row.amount}, std::pair{r.txtAllocationQty, row.qty}})
        if (box->text() != text)
            box->setText(text);
    if (!stored)
        return;
    r.lblNewTotal->setText(row.newTotal);
    r.chkAllocate->setChecked(row.ticked);
    RecalculateTotals();
}

// Runs when a box is about to lose the focus; cancel becomes true when the number check fails. A
// text the check itself puts in raises no textEdited, so entry is called by hand when the text has
// changed, or the line would keep the old figure.
void frmPOSCreditNote::validate(int index, bool quantity, bool& cancel)
{
    TextBox& box = quantity ? *Rows[index].txtAllocationQty : *Rows[index].txtAllocation;
    const QString before = box.text();
    cancel = !ValidateNumberBox(box);
    // The "0" put into an emptied box counts as the user's entry.
    if (!cancel && box.text() != before)
        entry(index, quantity);
}

void frmPOSCreditNote::txtAllocation_Change(int index) { entry(index, false); }

void frmPOSCreditNote::txtAllocationQty_Change(int index) { entry(index, true); }

void frmPOSCreditNote::txtAllocation_Validate(int index, bool& cancel) { validate(index, false, cancel); }

void frmPOSCreditNote::txtAllocationQty_Validate(int index, bool& cancel) { validate(index, true, cancel); }

// The box has already changed when clicked arrives, so isChecked gives the state the user wants.
// AllocateClick may answer with another tick, which is written back. An empty new total means
// there is none to show, and the label keeps its text.
void frmPOSCreditNote::chkAllocate_Click(int index)
{
    const CreditNoteLineRow& r = Rows[index];
    AllocationRow row = shownRow(index);
    AllocateClick(lineAt(index), row, r.chkAllocate->isChecked());
    r.lblNewTotal->setText(row.newTotal.isEmpty() ? r.lblNewTotal->text() : row.newTotal);
    r.chkAllocate->setChecked(row.ticked);
}

void frmPOSCreditNote::chkRefundAll_Click()
{
    // Works on the lines of the whole invoice, not just the page shown. A false result ends the
    // handler without a redraw.
    if (!RefundInvoiceInTotal(m_lines.Lines(), chkRefundAll->isChecked()))
        return;
    // Borrows the Back button's handler to rewrite the rows from m_lines, so the page shown may
    // change. The totals do not depend on the page.
    btnBack_Click();
    RecalculateTotals();
}

// Makes the window ready for another credit note after a save. ClientCode is kept, so Select
// Invoice can be used for the same customer straight away.
void frmPOSCreditNote::btnNew_Click()
{
    btnNew->setEnabled(false);
    for (QPushButton* b : {btnAccept, btnSelectCustomer, btnSelect})
        b->setEnabled(true);
    ResetCreditNote();
    dpPaymentDate->setDate(clock::today());
    ClearLines();
    ClearLinePage();
    RecalculateTotals();
}

void frmPOSCreditNote::btnCancel_Click()
{
    if (lblCNIncl->text().isEmpty())
        lblCNIncl->setText(u"0"_s);
    // Asks only while there is something to lose, a total above zero with Accept still enabled. A
    // total of 57.50 brings the question before saving but not after it, since a save disables
    // Accept.
    if (Variant(lblCNIncl->text()).toCurrency() > Currency() && btnAccept->isEnabled() &&
        ui::prompts().msgBox(u"All changes will be lost. Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion,
                             Title) != ui::vbYes)
        return;
    // Set on each way out through Cancel, even after a save. CreditNoteId, which is 0 until the
    // first save, tells whether a credit note was made.
    CancelTrans = true;
    hide();
}

void frmPOSCreditNote::btnAccept_Click()
{
    ReportedLoad([this] { accept(); });
}

// Goes from the cheapest test to the save: the total, the shift and period checks, the user's
// consent, then SaveCreditNote. Each early return comes before anything is saved and leaves the
// entries in place.
void frmPOSCreditNote::accept()
{
    AcceptCheckInput in;
    in.CreditNoteTotal = numeric(lblCNIncl->text()) ? Variant(lblCNIncl->text()).toCurrency() : Currency();
    if (in.CreditNoteTotal <= Currency())
        return;
    in.CashierBranch = UserBranchIsCashier();
    in.InvoiceUserBranch = UserBranchIsInvoiceUser();
    // The shift and period lookups are handed over as functions, so they run only if the check
    // calls them. The period test refers to the local date, so in must not outlive this method.
    in.CashierShift = [] { return GetOpenCashierShift(); };
    in.InvoiceUserShift = [] { return GetOpenInvoiceUserShift(); };
    const DateTime date = DateTime::fromDate(dpPaymentDate->date());
    in.DateInPeriod = [&date] { return DateInFinancialYear(date); };
    const AcceptCheck check = CheckCreditNoteAccept(in);
    if (check.outcome == AcceptCheck::Outcome::Nothing)
        return;
    if (check.outcome == AcceptCheck::Outcome::Refused) {
        message(check.message, ui::vbInformation);
        return;
    }
    if (ui::prompts().msgBox(QString::fromUtf16(CreditNoteQuestion), ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes)
        return;
    const QString shift = CreditNoteShift(m_accountCustomer, UserBranchIsCashier(), UserBranchIsInvoiceUser(),
                                          check.cashierShift, check.invoiceUserShift);
    PosCreditNoteInput note;
    note.ClientCode = ClientCode;
    note.InvoiceId = m_lines.Invoice().InvoiceId;
    note.InvoiceTableNum = m_lines.Invoice().InvoiceTableNum;
    note.InvoiceOrderNumber = m_lines.Invoice().InvoiceOrderNumber;
    // The number is cut back out of the heading selectInvoice wrote, so the wording of that
    // heading and this function have to change together.
    note.InvoiceNumber = InvoiceNumberFromHeading(lblItemDescription->text());
    note.Date = date;
    note.Lines = m_lines.Lines();
    // Tells the save which earlier credit notes the balances on show were based on.
    note.EarlierDocuments = m_lines.Earlier().DocumentIds;
    // A failure rolls everything back and leaves the window as before Accept.
    const SavedPosCreditNote saved = SaveCreditNote(note, shift);
    if (saved.refused) {
        message(QString::fromUtf16(CreditedMeanwhileMessage), ui::vbInformation);
        return;
    }
    // Done before printing, so that a failing printer cannot leave Accept enabled for a credit
    // note that is already saved.
    for (QPushButton* b : {btnAccept, btnSelectCustomer, btnSelect})
        b->setEnabled(false);
    btnNew->setEnabled(true);
    m_creditNoteId = saved.Id;
    m_creditNoteNumber = saved.Number;
    m_creditNoteShiftNumber = saved.ShiftNumber;
    if (m_accountCustomer) {
        message(QString::fromUtf16(CreditNoteCreatedMessage), ui::vbInformation);
        return;
    }
    PrintCreditNote();
}

// Prints the credit note saved last, from the fields accept has just set. The parameters choose
// between a slip on the POS printer and the consolidated report on the report printer. If no
// report function is registered the user is told, and the saved credit note stands.
void frmPOSCreditNote::PrintCreditNote()
{
    if (POSParameter() && POSParameter()->POSToSlipPrinter()) {
        PrintCreditNoteSlip(m_creditNoteId, m_lines.Invoice().InvoiceOrderNumber, cboPOSPrinter->currentText());
        return;
    }
    const auto& print = POSConsolidatedCreditNotePrinter();
    if (!print) {
        message(QString::fromUtf16(CreditNoteNotPrintedMessage), ui::vbExclamation);
        return;
    }
    POSConsolidatedCreditNoteParameters p;
    p.CustomerDescription = ClientDescription;
    // Despite its name this field carries the credit note's number here; the invoice is
    // represented by its order number below.
    p.InvoiceNumber = m_creditNoteNumber;
    p.TrnId = m_creditNoteId;
    p.ShiftNumber = m_creditNoteShiftNumber;
    p.CustCode = ClientCode;
    p.OrderNum = m_lines.Invoice().InvoiceOrderNumber;
    print(p, cboReportPrinter->currentText());
}

} // namespace qb
