/*
 * Shows the window that credits a contract's invoice and hands the outcome to the caller.
 * ShowContractCreditNote runs the checks, then loads and shows the dialog, which keeps its figures
 * in a ContractCreditNote (m_note) and pages that object's rows through a fixed set of controls.
 * An edit goes from the box into the row, and the totals are worked out again from the note.
 * Accept checks, asks, plans the refund, saves and prints, in that order. CancelTrans carries the
 * result: it is true from loading until a save succeeds, and the caller returns nothing while it
 * is true.
 */
#include "contracts/windows/creditnote/frmContractCreditNote.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/creditnote/LinkedReceipts.h"
#include "contracts/documents/crGroupInvoiceReprint.h"
#include "contracts/windows/creditnote/CreditNoteLineRow.h"
#include "contracts/windows/creditnote/frmReprintCN.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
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
// Registers a reset that empties this window's modal hook, so a hook that was set does not outlast
// a reset of the globals.
const globals::ResetRegistrar reset([] { modalHook<frmContractCreditNote>() = nullptr; });

const QString Title = u"Quellbay"_s;

// Makes a label that its parent owns and deletes. The controls made here carry object names, so
// they can be found by name as well as through the members.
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
    return b;
}

// Blank text is ruled out before the Variant is asked, so an empty row number or an emptied box
// counts as no number.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Variant(text).isNumeric(); }

// The amount in a text, zero when it is blank or not a number, so callers need no check of their
// own before using it.
Currency valueOf(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

// Turns a caught Error into a message box with its number and description. The handlers catch at
// their own level, so a failure ends the step that raised it and leaves the window running.
void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         Title);
}

QString money(Currency value) { return TwoDecimals(value); }
} // namespace

// Builds the controls and connects them, but fills in no contract data; Form_Load does that once
// the contract is set. Parts shared with the other credit-note windows come from the AddCreditNote
// helpers, the rest is made here.
frmContractCreditNote::frmContractCreditNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmContractCreditNote"_s);
    setModal(true);
    setWindowTitle(u"C O N T R A C T  C R E D I T  N O T E"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);

    // The window passes itself as the headings structure, so the helper fills the window's own
    // pointers, frameMain among them. The totals and the tender panel below are filled in the same
    // way. frameMain must exist before the rows, which are made inside it.
    QGridLayout* grid = AddCreditNotePage(*this, *layout, *this, u"Contract"_s);
    for (int k = 0; k < RowsPerPage; ++k) {
        // Grid rows 0 and 1 hold the group and column captions, so page row 0 sits in grid row 2.
        const int r = k + 2;
        const CreditNoteLineRow row = AddCreditNoteLineRow(frameMain, *grid, r, k, u"lblLineBalanceQTY"_s);
        lblNbr[k] = row.lblNbr;
        lbRateCode[k] = row.lbRateCode;
        lblDescription[k] = row.lblDescription;
        lblLineCostCode[k] = row.lblLineCostCode;
        lblStore[k] = row.lblStore;
        lblTaxPerc[k] = row.lblTaxPerc;
        lblQTY[k] = row.lblQTY;
        lblInclAmount[k] = row.lblInclAmount;
        lblPrevCNInclAmount[k] = row.lblPrevCNInclAmount;
        lblPrevCNQTY[k] = row.lblPrevCNQTY;
        lblLineInclBalance[k] = row.lblLineInclBalance;
        lblLineBalanceQTY[k] = row.lblBalanceQTY;
        txtAllocation[k] = row.txtAllocation;
        txtAllocationQty[k] = row.txtAllocationQty;
        lblNewTotal[k] = row.lblNewTotal;
        chkAllocate[k] = row.chkAllocate;

        // textEdited is sent for the user's typing only, not for setText. The two Change handlers
        // write into each other's box, and with textChanged they would keep calling one another.
        connect(txtAllocation[k], &QLineEdit::textEdited, this, [this, k] { txtAllocation_Change(k); });
        connect(txtAllocationQty[k], &QLineEdit::textEdited, this, [this, k] { txtAllocationQty_Change(k); });
        // The handlers capture k by value because they run long after the loop has ended. It is
        // the row on the page, not the invoice line; rowAt turns one into the other.
        txtAllocation[k]->onGotFocus = [this, k] { SelectAllText(*txtAllocation[k]); };
        txtAllocationQty[k]->onGotFocus = [this, k] { SelectAllText(*txtAllocationQty[k]); };
        txtAllocation[k]->onValidate = [this, k](bool& cancel) { txtAllocation_Validate(k, cancel); };
        txtAllocationQty[k]->onValidate = [this, k](bool& cancel) { txtAllocationQty_Validate(k, cancel); };
        connect(chkAllocate[k], &QCheckBox::clicked, this, [this, k] { chkAllocate_Click(k); });
    }
    grid->setColumnStretch(2, 1);
    btnBack = button(frameMain, u"btnBack"_s, u"<<< Previous Page"_s);
    btnNext = button(frameMain, u"btnNext"_s, u"Next Page >>>"_s);
    auto* pages = new QHBoxLayout;
    pages->addWidget(btnBack);
    pages->addStretch();
    pages->addWidget(btnNext);
    // The page buttons take the grid row just below the lines, and the totals start in the row
    // after that. Both are counted from RowsPerPage, so they move along when the page size
    // changes.
    grid->addLayout(pages, RowsPerPage + 2, 0, 1, 7);

    AddCreditNoteTotals(frameMain, *grid, RowsPerPage + 3, *this);
    layout->addWidget(frameMain);

    // Options and the payment panel on the left, the summary, printers and buttons on the right.
    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* options = new QHBoxLayout;
    chkRefundAll = new QCheckBox(u"Refund Contract in Total"_s, this);
    chkRefundAll->setObjectName(u"chkRefundAll"_s);
    chkMoveContract = new QCheckBox(u"Cancel Contract and Move to New Vol #"_s, this);
    chkMoveContract->setObjectName(u"chkMoveContract"_s);
    options->addWidget(chkRefundAll);
    options->addWidget(chkMoveContract);
    options->addStretch();
    left->addLayout(options);
    frameContractEnd = new QGroupBox(this);
    frameContractEnd->setObjectName(u"frameContractEnd"_s);
    auto* endLayout = new QHBoxLayout(frameContractEnd);
    chkNewContractEnd = new QCheckBox(u"Change Contract End"_s, frameContractEnd);
    chkNewContractEnd->setObjectName(u"chkNewContractEnd"_s);
    dpContractEnd = new QDateEdit(frameContractEnd);
    dpContractEnd->setObjectName(u"dpContractEnd"_s);
    dpContractEnd->setCalendarPopup(true);
    endLayout->addWidget(chkNewContractEnd);
    endLayout->addWidget(dpContractEnd);
    endLayout->addStretch();
    left->addWidget(frameContractEnd);

    // The card and bank lists are fixed choices here (false) and the number fields have no length
    // limit (0). The panel keeps columns 0 and 1; the cashbook button and its frame go into column
    // 2, the frame across rows 1 to 3.
    QGridLayout* pay = AddCreditNoteTenderPanel(this, *this, false, 0);
    btnCBETSelect = button(frameBottomPanel, u"btnCBETSelect"_s, u"Payment Acc"_s);
    pay->addWidget(btnCBETSelect, 0, 2);
    frameCashbook = new QGroupBox(frameBottomPanel);
    frameCashbook->setObjectName(u"frameCashbook"_s);
    auto* cashbook = new QGridLayout(frameCashbook);
    cashbook->addWidget(label(frameCashbook, u"lblCBETH"_s, u"Cashbook :"_s), 0, 0);
    lblCBET = label(frameCashbook, u"lblCBET"_s, u"0"_s);
    lblCBDescription = label(frameCashbook, u"lblCBDescription"_s);
    cashbook->addWidget(lblCBET, 0, 1);
    cashbook->addWidget(lblCBDescription, 0, 2);
    cashbook->addWidget(label(frameCashbook, u"lblCBAccountH"_s, u"GL Account :"_s), 1, 0);
    lblCBAccount = label(frameCashbook, u"lblCBAccount"_s);
    cashbook->addWidget(lblCBAccount, 1, 1, 1, 2);
    pay->addWidget(frameCashbook, 1, 2, 3, 1);
    left->addWidget(frameBottomPanel);
    left->addStretch();
    lower->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* summary = new QGridLayout;
    // Each entry gives the address of a member pointer, which the helper sets to the label it
    // makes. load and showTotals write to these labels, so an entry dropped here would leave its
    // pointer unset.
    AddCreditNoteSummary(this, *summary,
                         {{"Invoice Total", "lblInvoiceTotal", &lblInvoiceTotal},
                          {"Receipt Total", "lblPaid", &lblPaid},
                          {"Balance Due", "lblDue", &lblDue},
                          {"Credit Note", "lblCreditNote", &lblCreditNote}},
                         lblRefundH, lblRefund);
    right->addLayout(summary);

    auto* printers = new QGridLayout;
    auto* frameReportPrint = new QGroupBox(this);
    frameReportPrint->setObjectName(u"frameReportPrint"_s);
    auto* reportLayout = new QHBoxLayout(frameReportPrint);
    reportLayout->addWidget(label(frameReportPrint, u"lblReportPrinterH"_s, u"Reports to :"_s));
    cboReportPrinter = new QComboBox(frameReportPrint);
    cboReportPrinter->setObjectName(u"cboReportPrinter"_s);
    cboReportPrinter->setMinimumWidth(150);
    reportLayout->addWidget(cboReportPrinter, 1);
    auto* framePOSPrint = new QGroupBox(this);
    framePOSPrint->setObjectName(u"framePOSPrint"_s);
    auto* posLayout = new QHBoxLayout(framePOSPrint);
    posLayout->addWidget(label(framePOSPrint, u"lblPOSPrinterH"_s, u"POS Print to :"_s));
    cboPOSPrinter = new QComboBox(framePOSPrint);
    cboPOSPrinter->setObjectName(u"cboPOSPrinter"_s);
    cboPOSPrinter->setMinimumWidth(150);
    posLayout->addWidget(cboPOSPrinter, 1);
    printers->addWidget(frameReportPrint, 0, 0);
    printers->addWidget(framePOSPrint, 1, 0);
    right->addLayout(printers);
    auto* buttons = new QHBoxLayout;
    btnReprint = button(this, u"btnReprint"_s, u"Reprint"_s);
    btnAccept = button(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = button(this, u"btnCancel"_s, u"Cancel"_s);
    buttons->addStretch();
    for (QPushButton* b : {btnReprint, btnAccept, btnCancel})
        buttons->addWidget(b);
    right->addLayout(buttons);
    right->addStretch();
    lower->addLayout(right, 2);
    layout->addLayout(lower);

    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    // clicked answers the user alone, so chkRefundAll_Click can untick the move box in code
    // without setting off that box's handler.
    connect(chkRefundAll, &QCheckBox::clicked, this, [this] { chkRefundAll_Click(); });
    connect(chkMoveContract, &QCheckBox::clicked, this, [this] { chkMoveContract_Click(); });
    // toggled, unlike clicked, also reports a change made in code. When btnAccept_Click unticks
    // this box, the date picker is hidden along with it.
    connect(chkNewContractEnd, &QCheckBox::toggled, this, [this] { chkNewContractEnd_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnReprint, &QPushButton::clicked, this, [this] { btnReprint_Click(); });
    // activated is sent for the user's choice only, so load has to call the handler itself after
    // it sets the first payment type.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    SetFirstSize(*this);
}

frmContractCreditNote::~frmContractCreditNote() = default;

bool frmContractCreditNote::MoveContract() const { return chkMoveContract->isChecked(); }

// Fills a printer list from the workstation's four entries. When entry 3 is the screen, the screen
// is the only choice. Otherwise the list holds the screen, the entry numbered workstationPrinter
// and entry 2, with the middle one chosen; load passes 0 for reports and 1 for the till, so each
// list starts on its own printer.
void frmContractCreditNote::fillPrinters(QComboBox& box, int workstationPrinter)
{
    box.clear();
    const std::array<QString, 4>& printers = WorkstationPrinters();
    if (printers[3] == u"Screen Print"_s) {
        box.addItem(u"Screen Print"_s);
        box.setCurrentIndex(0);
        return;
    }
    box.addItems({u"Screen Print"_s, printers[static_cast<std::size_t>(workstationPrinter)], printers[2]});
    box.setCurrentIndex(1);
}

// Loads the window and returns false if that failed. The error has been shown by then and Accept
// is disabled, so the caller only has to refrain from showing the window.
bool frmContractCreditNote::Form_Load()
{
    try {
        load();
        return true;
    } catch (const Error& e) {
        showError(e);
        CancelTrans = true;
        btnAccept->setEnabled(false);
        return false;
    }
}

// Fills the window from the contract, which must be set first; without one it throws, and
// Form_Load reports it. The order matters: invoice and earlier credit notes are read before the
// opening totals and the rows, and the customer's amounts before the refund line.
void frmContractCreditNote::load()
{
    if (!m_contract)
        throw Error(err::ObjectRequired, u"Object required"_s);
    clsGroupReservation& g = *m_contract;
    Form_Activate();
    // Nothing is saved yet, so there is nothing to reprint. btnAccept_Click sets the id and shows
    // the button again.
    m_savedId = 0;
    btnReprint->hide();
    fillPrinters(*cboReportPrinter, 0);
    fillPrinters(*cboPOSPrinter, 1);
    cboBankType->clear();
    cboBankType->addItems(
        {u"ABSA"_s, u"Capitec Bank"_s, u"First National"_s, u"Nedbank"_s, u"African Bank"_s, u"Standard Bank"_s});
    cboCCType->clear();
    cboCCType->addItems({u"VISA"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s, u"Other"_s});
    cboPaymentType->clear();
    cboPaymentType->addItems({u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s});
    cboPaymentType->setCurrentIndex(0);
    // Selecting index 0 in code does not send activated, so the handler is called by hand to hide
    // the number fields that cash does not use and to set the default cashbook.
    cboPaymentType_Click();

    m_note = std::make_unique<ContractCreditNote>(g);
    // A contract without an invoice gets a message but does not stop the loading; the invoice
    // totals, number and date are then left unfilled.
    if (!m_note->LoadContractInvoice()) {
        ui::prompts().msgBox(u"Not Invoiced"_s, ui::vbInformation, Title);
    } else {
        const CreditNoteTotals& t = m_note->Totals();
        lblInvoiceExcl->setText(money(t.invoiceExcl));
        lblInvoiceTax->setText(money(t.invoiceTax));
        lblInvoiceIncl->setText(money(t.invoiceIncl));
        for (QLabel* l : {lblCNExcl, lblCNTax, lblCNIncl})
            l->setText(u"0.00"_s);
        lblInvoiceDetails->setText(u"Invoice Number - "_s + m_note->CreditedInvoiceNumber() + u" Date - "_s +
                                   vbFormat(Variant(m_note->InvoiceDate()), u"Short Date"_s));
    }
    m_note->LoadPreviousCreditNotes();
    showOpeningTotals();
    CNAmount = m_note->CNAmount();
    ClearRowsPage();
    ShowRowsPage(0, 0);

    dpPaymentDate->setDate(clock::today());
    // The credit-note date stays editable unless the till parameters exist and lock it. With no
    // parameters loaded it is editable.
    dpPaymentDate->setEnabled(!(POSParameter() && POSParameter()->LockContractCNDate()));

    const bool corporate = GetCustomerIsCorporate(g.ClientCode());
    const QString customer = g.ClientCode() + u" - "_s + g.ClientDescription();
    if (corporate) {
        lblCustomerDescription->setText(u"A C C O U N T "_s + customer);
        // For a corporate customer, money received on the invoice has to be reversed first.
        // Accept, the full refund and the page are disabled, but the window still opens so that
        // the figures can be read, and the linked receipts are listed in a report when there are
        // any.
        if (g.GetReceiptTotal() != Currency()) {
            btnAccept->setEnabled(false);
            chkRefundAll->setEnabled(false);
            frameMain->setEnabled(false);
            ui::prompts().msgBox(u"Payment/s received for this Invoice. Negative Receipt\r\n"
                                 u"(Payment Reversal) for the Listed Receipts related to\r\n"
                                 u"the Payment of this Invoice must first be done before\r\n"
                                 u"creating the Credit Note. Afterwards a new Receipt can be\r\n"
                                 u"created for the amount of the Negative Receipt."_s,
                                 ui::vbInformation, u"Corporate Customer"_s);
            const std::vector<LinkedReceipt> receipts = CheckInvoiceReceipts(g.Number());
            if (!receipts.empty())
                OpenDocument(WriteTempReport(LinkedReceiptsReportLines(receipts)));
        }
    } else {
        lblCustomerDescription->setText(u"C A S H "_s + customer);
    }
    lblItemDescription->setText(u"C O N T R A C T - "_s + QString::number(g.ContractID()) + u" Volume - "_s +
                                QString::number(g.Number()));
    // Must come before showMoneyLine and the summary labels, which read the amounts set here;
    // whether the customer is corporate is an input to them.
    m_note->LoadAmounts(corporate);
    lblInvoiceTotal->setText(money(m_note->InvoiceTotal()));
    lblPaid->setText(money(m_note->ContractAmountPaid()));
    lblDue->setText(money(m_note->AmountDue()));
    lblCreditNote->setText(money(CNAmount));
    showMoneyLine();

    // Starts the result fields with what the contract already holds. A successful save overwrites
    // them.
    CNNumber = g.CNNumber();
    CNDate = g.CNDate();
    CNIsRefundDue = g.CNIsRefundDue();
    const bool cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments();
    frameCashbook->setVisible(cashbook);
    btnCBETSelect->setVisible(cashbook);
    // Only monthly contracts can have their end changed here. The picker stays hidden until its
    // box is ticked, and its range runs from the contract's start to its present end, so the end
    // can be brought forward but not extended.
    if (g.MonthlyBilled() || g.MonthlyContainer()) {
        frameContractEnd->show();
        dpContractEnd->hide();
        dpContractEnd->setDateRange(g.dateStart().date(), g.dateEnd().date());
        dpContractEnd->setDate(g.dateEnd().date());
    } else {
        frameContractEnd->hide();
    }
    // From here on the window counts as cancelled until a save succeeds, however it is closed.
    CancelTrans = true;
}

void frmContractCreditNote::Form_Activate() { setWindowIcon(MainWindowIcon()); }

// Shows the earlier credit notes and what they leave of the invoice. Nothing is allocated yet, so
// balance and adjusted totals start out equal. With an invoice of 1000 + 150 = 1150 and earlier
// notes of 200 excluding and 230 including tax, their tax is 30 and the balance reads 800, 120 and
// 920.
void frmContractCreditNote::showOpeningTotals()
{
    const CreditNoteTotals& t = m_note->Totals();
    lblPCNExcl->setText(money(t.prevExcl));
    lblPCNTax->setText(money(t.prevIncl - t.prevExcl));
    lblPCNIncl->setText(money(t.prevIncl));
    const Currency excl = t.invoiceExcl - t.prevExcl, tax = t.invoiceTax - (t.prevIncl - t.prevExcl),
                   incl = t.invoiceIncl - t.prevIncl;
    for (QLabel* l : {lblBalanceExcl, lblAdjustedExcl})
        l->setText(money(excl));
    for (QLabel* l : {lblBalanceTax, lblAdjustedTax})
        l->setText(money(tax));
    for (QLabel* l : {lblBalanceIncl, lblAdjustedIncl})
        l->setText(money(incl));
}

// Caption and figure both come from the note, so they change together. btnAccept_Click reads the
// figure back from lblRefund, so this must have run after the latest change to the amounts.
void frmContractCreditNote::showMoneyLine()
{
    lblRefundH->setText(m_note->RefundCaption());
    lblRefund->setText(money(m_note->RefundFigure()));
}

void frmContractCreditNote::showTotals()
{
    // Works the sums out again from the rows before they are read; without it the labels would
    // show the state before the edit. Tax is taken as including less excluding, so the three
    // figures of a column agree.
    m_note->RefreshCreditNoteTotals();
    const CreditNoteTotals& t = m_note->Totals();
    lblCNIncl->setText(money(t.creditIncl));
    lblCNExcl->setText(money(t.creditExcl));
    lblCNTax->setText(money(t.creditIncl - t.creditExcl));
    lblAdjustedIncl->setText(money(t.contractIncl));
    lblAdjustedExcl->setText(money(t.contractExcl));
    lblAdjustedTax->setText(money(t.contractIncl - t.contractExcl));
    lblCreditNote->setText(money(m_note->CNAmount()));
    CNAmount = m_note->CNAmount();
    showMoneyLine();
}

// Puts the page's controls back to blank or zero without touching the note's rows, so paging loses
// no allocation. A blank lblNbr marks a page row with no invoice line, and rowAt and the page
// buttons depend on that.
void frmContractCreditNote::ClearRowsPage()
{
    for (int k = 0; k < RowsPerPage; ++k) {
        for (QLabel* l : {lblNbr[k], lbRateCode[k], lblDescription[k], lblLineCostCode[k], lblStore[k]})
            l->clear();
        for (QLabel* l : {lblTaxPerc[k], lblInclAmount[k], lblPrevCNInclAmount[k], lblLineInclBalance[k], lblNewTotal[k]})
            l->setText(u"0.00"_s);
        for (QLabel* l : {lblQTY[k], lblPrevCNQTY[k], lblLineBalanceQTY[k]})
            l->setText(u"0"_s);
        txtAllocation[k]->setText(u"0.00"_s);
        txtAllocationQty[k]->setText(u"0"_s);
        chkAllocate[k]->setChecked(false);
    }
}

// Writes lines first to last of the note onto the page, starting at its top row. Controls beyond
// the last line are not touched, so the page has to be cleared beforehand.
void frmContractCreditNote::ShowRowsPage(int first, int last)
{
    const std::vector<InvoiceLineRow>& rows = m_note->Rows();
    // n is the index of the last line, -1 when there are none. The end is cut to n, so an empty
    // note runs the loop no times.
    const int n = static_cast<int>(rows.size()) - 1;
    if (first == 0)
        last = std::min(RowsPerPage - 1, n);
    last = std::min(last, n);
    for (int i = first; i <= last && i - first < RowsPerPage; ++i) {
        const int k = i - first;
        const InvoiceLineRow& row = rows[static_cast<std::size_t>(i)];
        // The number shown is also the way back to the data: rowAt and the page buttons read it
        // from the label and use it as an index into Rows(), counted from 0.
        lblNbr[k]->setText(QString::number(row.LineNo));
        lbRateCode[k]->setText(row.RateCode);
        lblDescription[k]->setText(row.Description);
        lblLineCostCode[k]->setText(row.LineCostCode);
        lblStore[k]->setText(row.MultiStoreCode);
        lblTaxPerc[k]->setText(money(row.TaxPerc));
        lblQTY[k]->setText(money(row.InvoiceQty));
        lblInclAmount[k]->setText(money(row.InvoiceInclAmount));
        lblPrevCNInclAmount[k]->setText(money(row.PrevCNInclAmount));
        lblPrevCNQTY[k]->setText(PlainNumber(row.PrevCNQty));
        lblLineInclBalance[k]->setText(money(row.BalanceInclAmount));
        lblLineBalanceQTY[k]->setText(PlainNumber(row.BalanceQty));
        // A quantity can be typed only on a quantity line with some quantity left to credit. A
        // line credited in full by earlier notes keeps the box disabled.
        txtAllocationQty[k]->setEnabled(row.IsQtyLine && row.BalanceQty > Currency());
        txtAllocation[k]->setText(money(row.AllocInclAmount));
        lblNewTotal[k]->setText(money(row.NewInclTotal));
        txtAllocationQty[k]->setText(PlainNumber(row.AllocQty));
        // An amount line's quantity box is only shown disabled (painted black it read as a fault).
        txtAllocation[k]->setEnabled(row.IsQtyLine ? row.IsNonSerial : true);
        chkAllocate[k]->setChecked(row.IsAllocated);
        // The tick only reports that something is allocated. It follows the amounts through
        // applyEdit and cannot be clicked on a filled row.
        chkAllocate[k]->setEnabled(false);
    }
}

// Goes on from the number in the bottom row. With eight rows a page and 20 lines, 0 to 7 is
// followed by 8 to 15 and then 16 to 19. There the bottom row is blank, so the button does nothing
// more.
void frmContractCreditNote::btnNext_Click()
{
    if (!numeric(lblNbr[RowsPerPage - 1]->text()))
        return;
    const int n = static_cast<int>(m_note->Rows().size()) - 1;
    const int g = lblNbr[RowsPerPage - 1]->text().toInt();
    const int first = lblNbr[0]->text().toInt();
    ClearRowsPage();
    // The page ends exactly on the last line, so there is no next one and the same page is drawn
    // again. With 16 lines and eight rows, 15 + 1 is greater than n = 15.
    if (g + 1 > n)
        ShowRowsPage(first, n);
    else
        ShowRowsPage(g + 1, std::min(g + RowsPerPage, n));
}

void frmContractCreditNote::btnBack_Click()
{
    if (!numeric(lblNbr[0]->text()))
        return;
    const int c = lblNbr[0]->text().toInt();
    int first = c - RowsPerPage, last = c - 1;
    if (first < 0) {
        first = 0;
        last = RowsPerPage - 1;
    }
    ClearRowsPage();
    ShowRowsPage(first, last);
}

// Finds the invoice line behind a page row, or null when the row is blank, nothing is loaded or
// the number lies outside the list. The pointer leads into the note's own vector, so edits made
// through it are kept; use it at once and do not store it.
InvoiceLineRow* frmContractCreditNote::rowAt(int index)
{
    if (!m_note || !numeric(lblNbr[index]->text()))
        return nullptr;
    const int line = lblNbr[index]->text().toInt();
    std::vector<InvoiceLineRow>& rows = m_note->Rows();
    return line >= 0 && line < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(line)] : nullptr;
}

// The common end of both edits: the row's new total and tick, then the totals for the whole note.
void frmContractCreditNote::applyEdit(int index, const RowEdit& edit)
{
    lblNewTotal[index]->setText(edit.newTotalText);
    chkAllocate[index]->setChecked(edit.ticked);
    showTotals();
}

// Takes an amount typed on a row: AllocateAmount writes it into the line and returns the texts to
// show. A page row with no line behind it is put back to zero.
void frmContractCreditNote::txtAllocation_Change(int index)
{
    TextBox& box = *txtAllocation[index];
    InvoiceLineRow* row = rowAt(index);
    if (!row) {
        box.setText(u"0.00"_s);
        return;
    }
    if (!numeric(box.text()))
        box.setText(u"0.00"_s);
    const Currency typed = valueOf(box.text());
    const RowEdit edit = AllocateAmount(*row, typed);
    // The box keeps what the user types unless the amount was cut back.
    if (typed.roundedAwayFromZero(2) != row->AllocInclAmount)
        box.setText(edit.amountText);
    txtAllocationQty[index]->setText(edit.quantityText);
    applyEdit(index, edit);
}

// The counterpart for quantities: AllocateQuantity sets the line, and the amount box shows the
// amount that goes with it. The quantity box is rewritten only if the line took a different
// quantity, say 3 when 5 was typed.
void frmContractCreditNote::txtAllocationQty_Change(int index)
{
    TextBox& box = *txtAllocationQty[index];
    InvoiceLineRow* row = rowAt(index);
    if (!row) {
        box.setText(u"0"_s);
        return;
    }
    if (!numeric(box.text())) {
        txtAllocation[index]->setText(u"0.00"_s);
        return;
    }
    const Currency typed = valueOf(box.text());
    const RowEdit edit = AllocateQuantity(*row, typed);
    if (typed != row->AllocQty)
        box.setText(edit.quantityText);
    txtAllocation[index]->setText(edit.amountText);
    applyEdit(index, edit);
}

// Runs when the box is left; cancel is set if the text is not accepted as a number.
// ValidateNumberBox can rewrite the text, and such a change sends no textEdited, so the edit is
// applied here by hand to keep the row in step with the box.
void frmContractCreditNote::txtAllocation_Validate(int index, bool& cancel)
{
    const QString before = txtAllocation[index]->text();
    cancel = !ValidateNumberBox(*txtAllocation[index]);
    if (!cancel && txtAllocation[index]->text() != before)
        txtAllocation_Change(index);
}

void frmContractCreditNote::txtAllocationQty_Validate(int index, bool& cancel)
{
    const QString before = txtAllocationQty[index]->text();
    cancel = !ValidateNumberBox(*txtAllocationQty[index]);
    if (!cancel && txtAllocationQty[index]->text() != before)
        txtAllocationQty_Change(index);
}

// Takes back a tick on a page row that has no line.
void frmContractCreditNote::chkAllocate_Click(int index)
{
    if (!numeric(lblNbr[index]->text()))
        chkAllocate[index]->setChecked(false);
}

// Allocates the whole contract, or takes that back, and then redraws. Moving the contract requires
// a full refund, so its tick goes when this one does.
void frmContractCreditNote::chkRefundAll_Click()
{
    const bool ticked = chkRefundAll->isChecked();
    if (!ticked)
        chkMoveContract->setChecked(false);
    m_note->RefundAll(ticked);
    // Redraws the rows by way of the Back handler: the first page is drawn again in place, a later
    // page gives way to the one before it.
    btnBack_Click();
    showTotals();
}

// Undoes the tick at once unless the contract is being refunded in total.
void frmContractCreditNote::chkMoveContract_Click()
{
    if (chkMoveContract->isChecked() && !chkRefundAll->isChecked())
        chkMoveContract->setChecked(false);
}

void frmContractCreditNote::chkNewContractEnd_Click() { dpContractEnd->setVisible(chkNewContractEnd->isChecked()); }

// Gathers the payment details from the controls as they stand. The position is the index in the
// payment list (0 cash, 1 card, 2 cheque, 3 transfer), the same numbering that
// cboPaymentType_Click uses. Card and bank type are filled in whatever the position, so the
// position tells which of them applies.
RefundTender frmContractCreditNote::tender() const
{
    RefundTender t;
    t.position = static_cast<std::int16_t>(cboPaymentType->currentIndex());
    t.number = txtPaymentNumber1->text();
    t.cardType = cboCCType->currentText();
    t.bankType = cboBankType->currentText();
    t.cashbookEntryType = static_cast<std::int16_t>(lblCBET->text().toInt());
    t.tenderText = cboPaymentType->currentText();
    t.cashbookDescription = lblCBDescription->text();
    t.printer = cboPOSPrinter->currentText();
    return t;
}

// Disables the inputs and both Accept and Cancel before the save, so that a second click cannot
// start another. btnAccept_Click enables them again if the save fails; after a success only Cancel
// comes back.
void frmContractCreditNote::lockWindow()
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnAccept, btnCancel, chkRefundAll, frameMain, frameBottomPanel,
                                                       frameCashbook, frameContractEnd})
        w->setEnabled(false);
}

// Takes the note from checks to print. Up to the confirmation nothing is written, and each early
// return leaves the window open for changes. The figures for the decision are read from the
// labels, so they are the rounded amounts the user sees.
void frmContractCreditNote::btnAccept_Click()
{
    if (!m_note || !m_contract)
        return;
    clsGroupReservation& g = *m_contract;
    AcceptInput in;
    in.moveTicked = chkMoveContract->isChecked();
    in.adjustedIncl = valueOf(lblAdjustedIncl->text());
    in.newEndTicked = chkNewContractEnd->isChecked();
    in.pickerDate = dpContractEnd->date();
    in.contractEnd = g.dateEnd().date();
    in.volume = g.Number();
    in.cnInclEmpty = lblCNIncl->text().isEmpty();
    in.creditsSomething = m_note->CreditsSomething();
    AcceptDecision d;
    try {
        in.cashierBranch = UserBranchIsCashier();
        in.invoiceUserBranch = UserBranchIsInvoiceUser();
        // Passed as functions so that CheckAccept decides which lookups are made. They run inside
        // this try, and an Error that leaves CheckAccept is shown with nothing saved.
        in.lastVolume = [this] { return m_note->LastClosedVolume(); };
        in.cashierShift = [] { return ContractCreditNote::FindCashierShift(); };
        in.invoiceUserShift = [] { return ContractCreditNote::FindInvoiceUserShift(); };
        d = CheckAccept(in);
    } catch (const Error& e) {
        showError(e);
        return;
    }
    // Unticking also hides the picker, through the toggled connection. It is done before the
    // outcome is looked at, so it holds for a refusal too.
    if (d.clearNewEnd)
        chkNewContractEnd->setChecked(false);
    switch (d.outcome) {
    case AcceptDecision::Outcome::Refused:
        ui::prompts().msgBox(d.message, d.warningIcon ? ui::vbExclamation : ui::vbInformation, Title);
        return;
    case AcceptDecision::Outcome::Silent:
        return;
    case AcceptDecision::Outcome::NothingToCredit:
        CancelTrans = true;
        return;
    case AcceptDecision::Outcome::Proceed:
        break;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed with the Credit Note processing?"_s,
                             ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes) {
        CancelTrans = true;
        return;
    }
    SavePlanInput planIn;
    planIn.corporate = m_note->IsCorporateCustomer();
    planIn.moveTicked = in.moveTicked;
    planIn.refundFigure = valueOf(lblRefund->text());
    planIn.cashierBranch = in.cashierBranch;
    planIn.invoiceUserBranch = in.invoiceUserBranch;
    planIn.xero = XeroInterface();
    planIn.cashierShift = d.cashierShift;
    planIn.invoiceUserShift = d.invoiceUserShift;
    const SavePlan plan = PlanSave(planIn);

    // The refund and its deposit offset are known before anything is written.
    Currency pay;
    Currency refundAmount = plan.refundAmount;
    if (plan.payAtTill) {
        clsGroupDeposits& deposit = g.GroupDeposit();
        const RefundAtTillPlan till =
            PlanRefundAtTill(planIn.refundFigure, deposit.AmountPaid(), deposit.RefundAmount(), deposit.Applied());
        // The deposit covers the refund: the user is told, the refund on the contract becomes zero
        // and pay stays zero, so no refund slip is printed later.
        if (till.covered) {
            ui::prompts().msgBox(u"Deposit refund due."_s, ui::vbInformation, Title);
            refundAmount = Currency();
        } else {
            pay = till.pay;
        }
    }
    ContractCreditNoteResult onContract;
    onContract.CNIsRefundDue = plan.refundDue;
    onContract.MoveContract = in.moveTicked;
    onContract.CNRefundAmount = refundAmount;
    onContract.NewContractEnd = d.newContractEnd;
    if (d.newContractEnd)
        onContract.ContractEnd = d.contractEnd;
    // Locked before the save starts. The values of disabled controls can still be read, so
    // tender() works after this.
    lockWindow();
    const RefundTender t = tender();
    ContractCreditNote::SaveResult saved;
    try {
        // The contract is stored with its credit note.
        saved = m_note->Save(plan.shift, DateTime::fromDate(dpPaymentDate->date()), pay, t, onContract);
    } catch (const Error& e) {
        showError(e);
        // Nothing was taken over from the failed save, so the window is opened up again for
        // correction or another try.
        for (QWidget* w : std::initializer_list<QWidget*>{btnAccept, btnCancel, chkRefundAll, frameMain,
                                                           frameBottomPanel, frameCashbook, frameContractEnd})
            w->setEnabled(true);
        CancelTrans = true;
        return;
    }
    // The result fields are set only after Save has returned, and mostly from what it reports,
    // since that is what was stored. After a failed save they still hold what load put there.
    NewContractEnd = d.newContractEnd;
    if (d.newContractEnd)
        ContractEnd = d.contractEnd;
    ContractEndChanged = saved.onContract.ContractEndChanged;
    CNIsRefundDue = plan.refundDue;
    CNRefundAmount = saved.onContract.CNRefundAmount;
    CNNumber = saved.number;
    CNAmount = saved.amount;
    CNDate = saved.date;
    m_savedId = saved.id;
    if (pay < Currency()) {
        m_refundReceipt = saved.refundNumber;
        // The note is stored by now, so a slip that fails to print is only reported; it must not
        // look like a failed save.
        try {
            m_note->PrintRefundSlip(saved.refundNumber, saved.refundPaid, DateTime::fromDate(dpPaymentDate->date()), t);
        } catch (const Error& e) {
            showError(e);
        }
    }
    // The id and CNDate have to be set before this point, as printCreditNote uses both.
    if (m_savedId != 0) {
        btnReprint->show();
        printCreditNote();
    }
    // The totals stay those of the note just saved; Accept stays disabled, so it is not taken twice.
    btnCancel->setText(u"Close"_s);
    btnCancel->setEnabled(true);
    // From here the window counts as completed: Close ends it without a question, and
    // ShowContractCreditNote returns the result.
    CancelTrans = false;
}

// Builds the report anew for the saved id and sends it to the printer chosen at that moment. The
// printer list is not locked after a save, so a reprint can go elsewhere. Errors are shown and go
// no further.
void frmContractCreditNote::printCreditNote()
{
    try {
        crGroupInvoiceReprint report;
        report.GenerateReport(*m_contract, m_savedId, CNDate, QString(), false);
        std::int16_t copies = 1;
        PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
    } catch (const Error& e) {
        showError(e);
    }
}

void frmContractCreditNote::btnReprint_Click()
{
    if (m_savedId != 0)
        printCreditNote();
}

// Ends the dialog as Accepted even when the user cancelled; callers must look at CancelTrans, not
// at the dialog's result code.
void frmContractCreditNote::finish()
{
    hide();
    done(QDialog::Accepted);
}

// Serves as Cancel before the save and as Close after it. Once saved it closes at once; before
// that it asks first if any line has an allocation.
void frmContractCreditNote::btnCancel_Click()
{
    if (!CancelTrans) {
        finish();
        return;
    }
    if (m_note && m_note->AnyAllocated() &&
        ui::prompts().msgBox(u"All changes will be lost. Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion,
                             Title) != ui::vbYes)
        return;
    CancelTrans = true;
    finish();
}

void frmContractCreditNote::closeEvent(QCloseEvent* event) { event->accept(); }

// Shows the fields that fit the payment type and clears what was entered for the one before. Cash
// (0) shows none, card (1) a number and the card list, cheque (2) a number only, transfer (3) a
// number and the bank list. The second number box stays hidden, since a list takes its place.
void frmContractCreditNote::cboPaymentType_Click()
{
    // The cashbook goes back to 0 first, so a choice made for another payment type is not carried
    // over when no default is set below.
    lblCBET->setText(u"0"_s);
    lblCBAccount->clear();
    lblCBDescription->clear();
    const int position = cboPaymentType->currentIndex();
    const bool number1 = position >= 1 && position <= 3;
    lblPaymentNumber1->setVisible(number1);
    txtPaymentNumber1->setVisible(number1);
    lblPaymentNumber2->setVisible(position == 1 || position == 3);
    cboCCType->setVisible(position == 1);
    cboBankType->setVisible(position == 3);
    txtPaymentNumber2->setVisible(false);
    if (position == 1) {
        lblPaymentNumber1->setText(u"Credit Card Number :"_s);
        lblPaymentNumber2->setText(u"Credit Card Type :"_s);
    } else if (position == 2) {
        lblPaymentNumber1->setText(u"Cheque Number :"_s);
    } else if (position == 3) {
        lblPaymentNumber1->setText(u"Bank Account Number :"_s);
        lblPaymentNumber2->setText(u"Bank Type :"_s);
    }
    if (PastelParameters() && PastelParameters()->UseCBAccPayments()) {
        try {
            ShowDefaultCashbookEntryType(position);
        } catch (const Error& e) {
            showError(e);
        }
    }
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    if (cboCCType->count() > 0)
        cboCCType->setCurrentIndex(0);
    if (cboBankType->count() > 0)
        cboBankType->setCurrentIndex(0);
}

// Sets the branch's default cashbook entry type for the payment type. A position outside 0 to 3,
// such as -1 for no selection, leaves the labels as they are.
void frmContractCreditNote::ShowDefaultCashbookEntryType(int paymentType)
{
    const BranchDetails& b = CurrentBranchDetails();
    std::int16_t type = 0;
    switch (paymentType) {
    case 0: type = b.CBETCash; break;
    case 1: type = b.CBETCreditCard; break;
    case 2: type = b.CBETCheque; break;
    case 3: type = b.CBETBankTransfer; break;
    default: return;
    }
    lblCBET->setText(QString::number(type));
    // The text holds the description before the ~ and the account after it. Without a ~, split
    // still returns one element, so first and last are the same text and neither call meets an
    // empty list.
    const QStringList parts = GetCashbookEntryTypeText(type).split(u'~');
    lblCBAccount->setText(parts.last());
    lblCBDescription->setText(parts.first());
}

void frmContractCreditNote::btnCBETSelect_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"ReceiptCashbookEntryTypes"_s;
    list.ShowModal();
    // An empty code means nothing was picked, and the present cashbook stays. Otherwise the code
    // goes into lblCBET, which tender() reads back as a number.
    if (!list.Code.isEmpty()) {
        lblCBET->setText(list.Code);
        lblCBAccount->setText(list.ExtraField);
        lblCBDescription->setText(list.Description);
    }
}

// Runs the whole exchange and returns the result only for a saved note; a refused check, an error
// or a cancel gives nullopt. The contract must be set before Form_Load, which works on it.
std::optional<ContractCreditNoteResult> ShowContractCreditNote(clsGroupReservation& contract, QWidget* parent)
{
    try {
        {
            frmReprintCN reprint(parent);
            reprint.Form_Load();
            showModal(reprint);
            if (reprint.CancelTrans)
                return std::nullopt;
        }
        if (!IsUserBranch(contract.BranchID(), false))
            return std::nullopt;
        // No signed-in user counts the same as no open shift; the user is tested first because the
        // shift number is read from it.
        if (!CurrentUser() || !IsShiftOpen(CurrentUser()->ShiftNumber())) {
            ui::prompts().msgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further "
                                 u"information."_s,
                                 ui::vbExclamation, Title);
            return std::nullopt;
        }
    } catch (const Error& e) {
        showError(e);
        return std::nullopt;
    }
    frmContractCreditNote window(parent);
    window.setContractToCreditNote(contract);
    if (!window.Form_Load())
        return std::nullopt;
    showModal(window);
    if (window.CancelTrans)
        return std::nullopt;
    // Copied out here because the window and its fields are gone once the function returns.
    ContractCreditNoteResult r;
    r.CNNumber = window.CNNumber;
    r.CNAmount = window.CNAmount;
    r.CNDate = window.CNDate;
    r.CNIsRefundDue = window.CNIsRefundDue;
    r.MoveContract = window.MoveContract();
    r.CNRefundAmount = window.CNRefundAmount;
    r.NewContractEnd = window.NewContractEnd;
    r.ContractEnd = window.ContractEnd;
    r.ContractEndChanged = window.ContractEndChanged;
    return r;
}

} // namespace qb
