/*
 * Builds and runs the modal window where one work-order invoice is credited. The lines, amounts
 * and totals live in m_note: the handlers pass it what the user typed, then write its answers and
 * captions back to the widgets. Form_Load has to run before the window is used, since it fills the
 * lists, loads the invoice with its earlier credit notes and starts with the whole invoice
 * allocated. Paging redraws eleven rows from m_note, and the number shown in a row is how a
 * handler finds the line behind it. Accept and Cancel both end in finish, with the outcome left in
 * CancelTrans.
 */
#include "workorders/windows/frmWOCreditNote.h"

#include "contracts/ContractLookups.h"
#include "contracts/windows/creditnote/CreditNoteLineRow.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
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

#include <tuple>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// The object name is more than a tag: showCaptions and the lookup of lblCNIncl find labels by it,
// so a name changed here stops the label from being filled, with no error raised.
QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// An empty label, set to the right so that the decimals line up down the column. The minimum width
// keeps the grid from shifting when the first amounts arrive.
QLabel* amountLabel(QWidget* parent, const QString& name, int width = 64)
{
    QLabel* l = label(parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(width);
    return l;
}

// Blank text is ruled out before the conversion is tried, so an unused row or an emptied box
// counts as not a number.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Variant(text).isNumeric(); }
// Text that is not a number counts as 0.0, so callers can compare a caption without testing it
// first.
double valueOf(const QString& text) { return numeric(text) ? Variant(text).toDouble() : 0.0; }
// Amounts, quantities and tax rates share this format of two decimals, so 12.5 is shown as 12.50.
QString shown(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         Title);
}

// Writes the text only when it differs. QLineEdit::setText moves the cursor to the end, so writing
// back the same text while the user types in the middle of a number would throw the cursor out of
// place.
void setBoxText(QLineEdit& box, const QString& text)
{
    if (box.text() != text)
        box.setText(text);
}

} // namespace

// Builds the widgets and connects the handlers but loads no data; the lists and the invoice come
// with Form_Load. Grid rows 0 and 1 hold the headings, 2 to 12 the lines, 13 the page buttons and
// 14 to 17 the totals.
frmWOCreditNote::frmWOCreditNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWOCreditNote"_s);
    setModal(true);
    setWindowTitle(u"W O R K  O R D E R  C R E D I T  N O T E"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    lblCustomerDescription = label(this, u"lblCustomerDescription"_s);
    lblItemDescription = label(this, u"lblItemDescription"_s);
    lblInvoiceDetails = label(this, u"lblInvoiceDetails"_s);
    for (QLabel* l : {lblCustomerDescription, lblItemDescription, lblInvoiceDetails}) {
        l->setStyleSheet(u"font-weight: bold;"_s);
        layout->addWidget(l);
    }

    frameMain = new QGroupBox(this);
    frameMain->setObjectName(u"frameMain"_s);
    auto* grid = new QGridLayout(frameMain);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    // The credit's columns carry the heads of the totals they add up to, so "Value" reads as
    // what is left of the line once this credit note is taken off.
    const std::tuple<int, int, const char*, const char*> groups[] = {{8, 2, "Label5", "Prev Cr Note"},
                                                                     {10, 2, "Label6", "Balance"},
                                                                     {12, 2, "lblCreditNoteGroupH", "Credit Note"},
                                                                     {14, 1, "lblRemainingGroupH", "Remaining"}};
    // Each heading spans the columns it groups: "Balance" starts at column 10 and covers 10 and
    // 11, the amount and the quantity. "Remaining" stands over a single column of amounts and is
    // set to the right like them.
    for (const auto& [column, span, name, caption] : groups) {
        QLabel* g = label(frameMain, QString::fromLatin1(name), QString::fromLatin1(caption));
        g->setAlignment(column == 14 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        g->setStyleSheet(u"font-weight: bold;"_s);
        grid->addWidget(g, 0, column, 1, span);
    }
    // Object name and caption of each heading. The position in the array is the grid column, so
    // adding or moving an entry also shifts the columns used by the group headings above and the
    // totals below.
    const char* heads[][2] = {{"lblNbrH", ""},
                              {"lblRateCodeH", "Item/Code"},
                              {"lblDescriptionH", "Description"},
                              {"lblLineCostCodeH", "Cost Code"},
                              {"lblStoreH", "Store"},
                              {"lblTaxPercH", "TAX %"},
                              {"lblQTYH", "QTY"},
                              {"lblInclAmountH", "Line Incl"},
                              {"lblPrevCNInclAmountH", "Line Incl"},
                              {"lblPrevCNQTYH", "QTY"},
                              {"lblLineInclBalanceH", "Line Incl"},
                              {"lblBalanceQTYH", "QTY"},
                              {"lblAllocationH", "Line Incl"},
                              {"lblInvQTYH", "QTY"},
                              {"lblNewTotalH", "Value"},
                              {"Label1", ""}};
    for (int c = 0; c < 16; ++c) {
        QLabel* h = label(frameMain, QString::fromLatin1(heads[c][0]), QString::fromLatin1(heads[c][1]));
        h->setStyleSheet(u"font-weight: bold;"_s);
        // The columns from the tax rate on hold numbers, so their headings are set to the right as
        // the values are.
        if (c >= 5)
            h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(h, 1, c);
    }
    // Copies each row's widgets into the arrays, so that one index k reaches the whole row. The
    // index is the position on the screen, not the invoice line; entryOf turns one into the other.
    for (int k = 0; k < RowsPerPage; ++k) {
        const CreditNoteLineRow row = AddCreditNoteLineRow(frameMain, *grid, k + 2, k, u"lblBalanceQTY"_s);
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
        lblBalanceQTY[k] = row.lblBalanceQTY;
        txtAllocation[k] = row.txtAllocation;
        txtAllocationQty[k] = row.txtAllocationQty;
        lblNewTotal[k] = row.lblNewTotal;
        chkAllocate[k] = row.chkAllocate;
        // Only the user's own edits and clicks run the handlers; the window's writes do not.
        connect(txtAllocation[k], &QLineEdit::textEdited, this, [this, k] { txtAllocation_Change(k); });
        connect(txtAllocationQty[k], &QLineEdit::textEdited, this, [this, k] { txtAllocationQty_Change(k); });
        connect(chkAllocate[k], &QCheckBox::clicked, this, [this, k] { chkAllocate_Click(k); });
        // The pointer is captured by value because the handlers run long after this loop has
        // ended. ValidateNumberBox answers whether the text is acceptable while the callback wants
        // to know whether to hold the user back, hence the negation.
        for (TextBox* box : {txtAllocation[k], txtAllocationQty[k]}) {
            box->onGotFocus = [box] { SelectAllText(*box); };
            box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
        }
    }
    grid->setColumnStretch(2, 1);
    btnBack = new QPushButton(u"<<< Previous Page"_s, frameMain);
    btnBack->setObjectName(u"btnBack"_s);
    btnNext = new QPushButton(u"Next Page >>>"_s, frameMain);
    btnNext->setObjectName(u"btnNext"_s);
    auto* pages = new QHBoxLayout;
    pages->addWidget(btnBack);
    pages->addStretch();
    pages->addWidget(btnNext);
    grid->addLayout(pages, RowsPerPage + 2, 0, 1, 7);

    // Totals: invoice, earlier credit notes, balance, this credit note, remaining.
    const int totalsRow = RowsPerPage + 3;
    const char* columnHeads[][2] = {{"Label2", "Invoice"}, {"Label3", "Credit Note"}, {"Label4", "Remaining"}};
    grid->addWidget(label(frameMain, QString::fromLatin1(columnHeads[0][0]), QString::fromLatin1(columnHeads[0][1])),
                    totalsRow, 7);
    grid->addWidget(label(frameMain, QString::fromLatin1(columnHeads[1][0]), QString::fromLatin1(columnHeads[1][1])),
                    totalsRow, 12);
    grid->addWidget(label(frameMain, QString::fromLatin1(columnHeads[2][0]), QString::fromLatin1(columnHeads[2][1])),
                    totalsRow, 14);
    const char* rowHeads[][2] = {{"lblInvoiceExclH", "Excluding >>>"},
                                 {"lblInvoiceTaxH", "TAX         >>>"},
                                 {"lblInvoiceInclH", "Including  >>>"}};
    const char* kinds[] = {"Excl", "Tax", "Incl"};
    // A prefix and a kind make up the object name, as "lblCN" and "Incl" give lblCNIncl. Those
    // names are what showCaptions can look up, so the fifteen totals need no members of their own.
    const std::pair<const char*, int> totalColumns[] = {
        {"lblInvoice", 7}, {"lblPCN", 8}, {"lblBalance", 10}, {"lblCN", 12}, {"lblAdjusted", 14}};
    for (int r = 0; r < 3; ++r) {
        QLabel* h = label(frameMain, QString::fromLatin1(rowHeads[r][0]), QString::fromLatin1(rowHeads[r][1]));
        h->setStyleSheet(u"font-weight: bold;"_s);
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(h, totalsRow + 1 + r, 3, 1, 4);
        for (const auto& [prefix, column] : totalColumns) {
            QLabel* v = amountLabel(frameMain, QString::fromLatin1(prefix) + QString::fromLatin1(kinds[r]));
            v->setStyleSheet(u"font-weight: bold;"_s);
            grid->addWidget(v, totalsRow + 1 + r, column);
        }
    }
    // Has to follow the loop above, which creates this label. It gets a member because Accept and
    // Cancel read the credited total from it.
    lblCNIncl = frameMain->findChild<QLabel*>(u"lblCNIncl"_s);
    layout->addWidget(frameMain);

    auto* lower = new QHBoxLayout;
    frameBottomPanel = new QGroupBox(this);
    frameBottomPanel->setObjectName(u"frameBottomPanel"_s);
    auto* tender = new QGridLayout(frameBottomPanel);
    dpPaymentDate = new QDateEdit(frameBottomPanel);
    dpPaymentDate->setObjectName(u"dpPaymentDate"_s);
    dpPaymentDate->setCalendarPopup(true);
    cboPaymentType = new QComboBox(frameBottomPanel);
    cboPaymentType->setObjectName(u"cboPaymentType"_s);
    lblPaymentNumber1 = label(frameBottomPanel, u"lblPaymentNumber1"_s, u"Payment Number 1 :"_s);
    lblPaymentNumber2 = label(frameBottomPanel, u"lblPaymentNumber2"_s, u"Payment Number 2 :"_s);
    txtPaymentNumber1 = new TextBox(frameBottomPanel);
    txtPaymentNumber1->setObjectName(u"txtPaymentNumber1"_s);
    txtPaymentNumber2 = new TextBox(frameBottomPanel);
    txtPaymentNumber2->setObjectName(u"txtPaymentNumber2"_s);
    cboCCType = new QComboBox(frameBottomPanel);
    cboCCType->setObjectName(u"cboCCType"_s);
    cboBankType = new QComboBox(frameBottomPanel);
    cboBankType->setObjectName(u"cboBankType"_s);
    tender->addWidget(label(frameBottomPanel, u"lblPaymentDate"_s, u"Credit Note Date :"_s), 0, 0);
    tender->addWidget(dpPaymentDate, 0, 1);
    tender->addWidget(label(frameBottomPanel, u"lblPaymentType"_s, u"Payment Type :"_s), 1, 0);
    tender->addWidget(cboPaymentType, 1, 1);
    tender->addWidget(lblPaymentNumber1, 2, 0);
    tender->addWidget(txtPaymentNumber1, 2, 1);
    tender->addWidget(lblPaymentNumber2, 3, 0);
    // Three widgets share this cell. cboPaymentType_Click shows the card list or the bank list in
    // it, or neither, depending on the payment type.
    auto* second = new QHBoxLayout;
    second->addWidget(txtPaymentNumber2);
    second->addWidget(cboCCType);
    second->addWidget(cboBankType);
    tender->addLayout(second, 3, 1);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
    // why LoadPaymentTypes calls the handler itself.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    lower->addWidget(frameBottomPanel);

    auto* summary = new QGridLayout;
    // The third entry is the address of the member that is to point to the new value label, so the
    // loop can fill the members while it lays out the rows.
    const std::tuple<const char*, const char*, QLabel**, const char*> sums[] = {
        {"lblInvoiceTotalH", "Invoice Total", &lblInvoiceTotal, "lblInvoiceTotal"},
        {"lblPaidH", "Receipt Total", &lblTotalReceived, "lblTotalReceived"},
        {"lblCreditNoteH", "Credit Note", &lblCreditNote, "lblCreditNote"},
        {"lblDueH", "Balance Due", &lblDue, "lblDue"},
        {"lblRefundHead", "", &lblRefund, "lblRefund"}};
    int s = 0;
    for (const auto& [headName, caption, value, valueName] : sums) {
        QLabel* h = label(this, QString::fromLatin1(headName), QString::fromLatin1(caption));
        // The fifth heading is renamed and kept in lblRefundH, the one summary heading with a
        // member. The test goes by position, so it must move along if the order of the sums
        // changes.
        if (s == 4) {
            h->setObjectName(u"lblRefundH"_s);
            h->setText(u"Refund Due"_s);
            lblRefundH = h;
        }
        *value = amountLabel(this, QString::fromLatin1(valueName), 80);
        summary->addWidget(h, s, 0);
        summary->addWidget(*value, s, 1);
        ++s;
    }
    auto* printers = new QGridLayout;
    auto* framePOSPrint = new QGroupBox(this);
    framePOSPrint->setObjectName(u"framePOSPrint"_s);
    auto* posLayout = new QHBoxLayout(framePOSPrint);
    posLayout->addWidget(label(framePOSPrint, u"lblPOSPrint"_s, u"POS Print to :"_s));
    cboPOSPrinter = new QComboBox(framePOSPrint);
    cboPOSPrinter->setObjectName(u"cboPOSPrinter"_s);
    posLayout->addWidget(cboPOSPrinter);
    auto* frameReportPrint = new QGroupBox(this);
    frameReportPrint->setObjectName(u"frameReportPrint"_s);
    auto* reportLayout = new QHBoxLayout(frameReportPrint);
    reportLayout->addWidget(label(frameReportPrint, u"lblReportPrint"_s, u"Reports to :"_s));
    cboReportPrinter = new QComboBox(frameReportPrint);
    cboReportPrinter->setObjectName(u"cboReportPrinter"_s);
    reportLayout->addWidget(cboReportPrinter);
    printers->addWidget(framePOSPrint, 0, 0);
    printers->addWidget(frameReportPrint, 1, 0);
    auto* right = new QVBoxLayout;
    right->addLayout(summary);
    right->addLayout(printers);
    chkRefundAll = new QCheckBox(u"Refund Invoice in Total"_s, this);
    chkRefundAll->setObjectName(u"chkRefundAll"_s);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    // In a QDialog, Enter can press an auto-default button. With this off, Enter in an amount box
    // does not start the credit note.
    btnAccept->setAutoDefault(false);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);
    auto* actions = new QHBoxLayout;
    actions->addWidget(chkRefundAll);
    actions->addStretch();
    actions->addWidget(btnAccept);
    actions->addWidget(btnCancel);
    right->addLayout(actions);
    lower->addLayout(right);
    layout->addLayout(lower);

    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// Fills a printer list from the workstation's four slots. When slot 3 reads "Screen Print", that
// is the one choice offered. Otherwise the list holds the screen, the printer in the slot asked
// for and the one in slot 2, with the middle entry selected; reports ask for slot 0 and POS prints
// for slot 1.
void frmWOCreditNote::loadPrinters(QComboBox& box, int workstationPrinter)
{
    const std::array<QString, 4>& printers = WorkstationPrinters();
    if (printers[3] == u"Screen Print"_s) {
        box.addItem(u"Screen Print"_s);
        box.setCurrentIndex(0);
        return;
    }
    box.addItems({u"Screen Print"_s, printers[static_cast<std::size_t>(workstationPrinter)], printers[2]});
    box.setCurrentIndex(1);
}

void frmWOCreditNote::LoadReportPrinters() { loadPrinters(*cboReportPrinter, 0); }

void frmWOCreditNote::LoadPOSPrinters() { loadPrinters(*cboPOSPrinter, 1); }

void frmWOCreditNote::LoadBankTypes()
{
    cboBankType->clear();
    cboBankType->addItems(
        {u"ABSA"_s, u"Capitec Bank"_s, u"First National"_s, u"Nedbank"_s, u"African Bank"_s, u"Standard Bank"_s});
}

void frmWOCreditNote::LoadCardTypes()
{
    cboCCType->addItems({u"VISA"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s, u"Other"_s});
}

void frmWOCreditNote::LoadPaymentTypes()
{
    cboPaymentType->clear();
    cboPaymentType->addItems({u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s});
    cboPaymentType->setCurrentIndex(0);
    // Selecting an entry in code does not run the handler, so it is called here to hide the number
    // fields that cash does not use.
    cboPaymentType_Click();
}

void frmWOCreditNote::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadReportPrinters();
    LoadPOSPrinters();
    // The card and bank lists first: choosing the first payment type resets both.
    LoadBankTypes();
    LoadCardTypes();
    LoadPaymentTypes();
    dpPaymentDate->setDate(clock::today());
    // The date is locked only when parameters are present and ask for it; without parameters it
    // stays open to change.
    dpPaymentDate->setEnabled(!(POSParameter() && POSParameter()->LockWOCNDate()));
    lblCustomerDescription->setText(ClientCode + u" - "_s + ClientDescription);
    m_note.TransID = TransID;
    m_note.ClientCode = ClientCode;
    try {
        // A false result is not treated as an error: the user is told and the opening goes on.
        if (!m_note.LoadInvoice())
            ui::prompts().msgBox(u"Not Invoiced"_s, ui::vbInformation, Title);
        m_note.LoadPreviousCreditNotes();
        m_note.IsAccountCustomer = GetCustomerIsCorporate(ClientCode);
    } catch (const Error& e) {
        showError(e);
        // A fresh note drops whatever was loaded before the failure, together with the TransID and
        // ClientCode set above, so no half-loaded invoice can be credited.
        m_note = WorkOrderCreditNote();
    }
    ClearLineRows();
    // The first page must be on the screen before chkRefundAll_Click runs below: it redraws
    // through btnBack_Click, which does nothing while the first row has no number.
    ShowLinePage(0, 0);
    m_note.CalculateCreditTotals();
    showCaptions();
    // The heading is written a second time because the kind of customer is known only after
    // loading.
    lblCustomerDescription->setText((m_note.IsAccountCustomer ? u"A C C O U N T "_s : u"C A S H "_s) + ClientCode +
                                    u" - "_s + ClientDescription);
    lblItemDescription->setText(u"I N V O I C E - "_s + m_note.InvoiceNumber);
    chkRefundAll->setChecked(true);
    // Ticking the box in code runs no handler, so the allocation is started by hand. The box is
    // then disabled, so it shows the starting point and cannot be changed.
    chkRefundAll_Click();
    chkRefundAll->setEnabled(false);
}

// The captions are keyed by object name and the search covers the whole window, nested frames
// included. A key without a matching label is skipped.
void frmWOCreditNote::showCaptions()
{
    for (auto it = m_note.Captions().begin(); it != m_note.Captions().end(); ++it)
        if (QLabel* l = findChild<QLabel*>(it.key()))
            l->setText(it.value());
}

// Empties all eleven rows, so that a short page does not keep lines of the page before it. The
// blank number also marks a row as unused for entryOf and the page buttons.
void frmWOCreditNote::ClearLineRows()
{
    for (int k = 0; k < RowsPerPage; ++k) {
        for (QLabel* l : {lblNbr[k], lbRateCode[k], lblDescription[k], lblLineCostCode[k], lblStore[k]})
            l->clear();
        for (QLabel* l : {lblTaxPerc[k], lblQTY[k], lblInclAmount[k], lblPrevCNInclAmount[k], lblPrevCNQTY[k],
                          lblLineInclBalance[k], lblBalanceQTY[k], lblNewTotal[k]})
            l->setText(u"0.00"_s);
        txtAllocation[k]->setText(u"0.00"_s);
        txtAllocationQty[k]->setText(u"0.00"_s);
        txtAllocationQty[k]->setStyleSheet(QString());
        txtAllocationQty[k]->setToolTip(QString());
        chkAllocate[k]->setChecked(false);
    }
}

// Draws the lines from first to last, both zero-based positions in CreditLines. Rows beyond last
// are left as they are, so callers clear the page first. With no lines nothing is drawn.
void frmWOCreditNote::ShowLinePage(int first, int last)
{
    const int highest = static_cast<int>(m_note.CreditLines.size()) - 1;
    if (highest < 0)
        return;
    // A page that starts at 0 ignores the last passed in, so (0, 0) draws the full first page:
    // with 5 lines last becomes 4, with 25 it becomes 10.
    if (first == 0)
        last = std::min(highest, RowsPerPage - 1);
    // Keeps last within both the lines and the rows on the screen; an index past either would run
    // off the end of an array.
    last = std::min(last, std::min(highest, first + RowsPerPage - 1));
    for (int i = first; i <= last; ++i) {
        const int r = i - first;
        const CreditLine& e = m_note.CreditLines[static_cast<std::size_t>(i)];
        lblNbr[r]->setText(QString::number(e.Nbr));
        lbRateCode[r]->setText(e.RateCode);
        lblDescription[r]->setText(e.Description);
        lblLineCostCode[r]->setText(e.LineCostCode);
        lblStore[r]->setText(e.Store);
        lblTaxPerc[r]->setText(shown(e.TaxPerc));
        lblQTY[r]->setText(shown(e.Qty));
        lblInclAmount[r]->setText(shown(e.InclAmount));
        lblPrevCNInclAmount[r]->setText(shown(e.PrevCNInclAmount));
        lblPrevCNQTY[r]->setText(shown(e.PrevCNQty));
        lblLineInclBalance[r]->setText(shown(e.LineInclBalance));
        lblBalanceQTY[r]->setText(shown(e.BalanceQty));
        txtAllocation[r]->setText(shown(e.Allocation));
        lblNewTotal[r]->setText(shown(e.NewTotal));
        txtAllocationQty[r]->setText(shown(e.AllocationQty));
        // A quantity that drives the amount sits in a white box; any other, which leaves the
        // amount as it is, in a grey one that still reads.
        txtAllocationQty[r]->setStyleSheet(e.POSItem ? QString()
                                                     : u"background-color: #e0e0e0; color: #404040;"_s);
        txtAllocationQty[r]->setToolTip(e.POSItem ? QString() : u"The quantity does not change this line's amount"_s);
        chkAllocate[r]->setChecked(e.Allocate);
    }
}

// The shown number serves as the zero-based position of the line. With 25 lines the first page
// ends at 10, so the next is 11 to 21 and the one after 22 to 24. That page leaves its bottom row
// blank, and the check below then stops any further step.
void frmWOCreditNote::btnNext_Click()
{
    if (m_note.CreditLines.empty() || !numeric(lblNbr[RowsPerPage - 1]->text()))
        return;
    const int u = static_cast<int>(m_note.CreditLines.size()) - 1;
    const int a = lblNbr[RowsPerPage - 1]->text().toInt() + 1, b = a + 10;
    int first = a, last = a;
    // The page is full and also the last, as with 22 lines when 11 to 21 is shown: a is 22 and u
    // is 21, so the same page is drawn again.
    if (a > u) {
        first = lblNbr[0]->text().toInt();
        last = u;
    } else if (a < u) {
        last = u < b ? u : b;
    }
    ClearLineRows();
    ShowLinePage(first, last);
}

// Goes back eleven lines, so from a page starting at 22 to 11 to 21. From the first page the start
// would be -11 and is set to 0, which redraws that page; chkRefundAll_Click relies on this to show
// new allocations.
void frmWOCreditNote::btnBack_Click()
{
    if (m_note.CreditLines.empty() || !numeric(lblNbr[0]->text()))
        return;
    int first = lblNbr[0]->text().toInt() - RowsPerPage, last = first + 10;
    if (first < 0) {
        first = 0;
        last = 10;
    }
    ClearLineRows();
    ShowLinePage(first, last);
}

// The line number behind a screen row, or -1 for an unused row. Handlers test for it before they
// call m_note.
int frmWOCreditNote::entryOf(int index) const
{
    return numeric(lblNbr[index]->text()) ? lblNbr[index]->text().toInt() : -1;
}

// Puts m_note's answer to an edit on the screen. An empty newTotal means the remaining value stays
// as shown. The captions are refreshed at the end, so the totals follow the typing.
void frmWOCreditNote::applyEdit(int index, const CreditRowEdit& edit)
{
    setBoxText(*txtAllocation[index], edit.amount);
    setBoxText(*txtAllocationQty[index], edit.quantity);
    if (!edit.newTotal.isEmpty())
        lblNewTotal[index]->setText(edit.newTotal);
    chkAllocate[index]->setChecked(edit.ticked);
    showCaptions();
}

void frmWOCreditNote::txtAllocation_Change(int index)
{
    TextBox& box = *txtAllocation[index];
    const int nbr = entryOf(index);
    if (nbr < 0 || !numeric(box.text())) {
        box.setText(u"0.00"_s);
        return;
    }
    // The quantity goes along with the amount, and the answer may change both boxes of the row.
    applyEdit(index, m_note.AmountEdited(nbr, box.text(), txtAllocationQty[index]->text()));
}

void frmWOCreditNote::txtAllocationQty_Change(int index)
{
    TextBox& box = *txtAllocationQty[index];
    const int nbr = entryOf(index);
    if (nbr < 0 || !numeric(box.text())) {
        box.setText(u"0.00"_s);
        return;
    }
    applyEdit(index, m_note.QuantityEdited(nbr, txtAllocation[index]->text(), box.text()));
}

// Qt has already switched the box when this runs, so isChecked gives the new state. The answer can
// still overrule it, and a tick on an unused row is taken back at once.
void frmWOCreditNote::chkAllocate_Click(int index)
{
    const int nbr = entryOf(index);
    if (nbr < 0) {
        chkAllocate[index]->setChecked(false);
        return;
    }
    const CreditRowEdit edit = m_note.TickClicked(nbr, chkAllocate[index]->isChecked(), txtAllocation[index]->text(),
                                                  lblNewTotal[index]->text());
    lblNewTotal[index]->setText(edit.newTotal);
    chkAllocate[index]->setChecked(edit.ticked);
}

// The order matters: the lines are allocated first, then redrawn, then totalled, and the captions
// are copied last so that they show the new totals.
void frmWOCreditNote::chkRefundAll_Click()
{
    if (m_note.CreditLines.empty())
        return;
    m_note.AllocateAll();
    btnBack_Click();
    m_note.CalculateCreditTotals();
    showCaptions();
}

// Positions follow the order in LoadPaymentTypes: 0 cash, 1 card, 2 cheque, 3 bank transfer. A
// change to that list has to be made here too. Cash, or no selection, hides the number fields.
void frmWOCreditNote::cboPaymentType_Click()
{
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
    // The numbers and lists are reset on each change, so that a card number does not stay behind
    // as a cheque or account number.
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    if (cboCCType->count() > 0)
        cboCCType->setCurrentIndex(0);
    if (cboBankType->count() > 0)
        cboBankType->setCurrentIndex(0);
}

// Nothing happens unless the credited total is above zero. The shift checks come before the
// question, so the user is not asked to confirm something that would then be refused. Any refusal
// or failure leaves the window open.
void frmWOCreditNote::btnAccept_Click()
{
    if (!(valueOf(lblCNIncl->text()) > 0.0))
        return;
    bool cashier = false, invoiceUser = false;
    QString cashierShift, invoiceUserShift;
    try {
        cashier = UserBranchIsCashier();
        if (cashier) {
            cashierShift = GetOpenCashierShift();
            // Two answers mean there is no usable shift: an empty one when none is open, and the
            // word "Cashiers" when several are. The invoice user check below works the same way
            // with "InvoiceUsers".
            if (cashierShift.isEmpty() || cashierShift == u"Cashiers"_s) {
                ui::prompts().msgBox(cashierShift.isEmpty() ? u"Cashier Shift not open"_s
                                                            : u"Multiple Cashier Shifts open"_s,
                                     ui::vbInformation, Title);
                return;
            }
        }
        invoiceUser = UserBranchIsInvoiceUser();
        if (invoiceUser) {
            invoiceUserShift = GetOpenInvoiceUserShift();
            if (invoiceUserShift.isEmpty() || invoiceUserShift == u"InvoiceUsers"_s) {
                ui::prompts().msgBox(invoiceUserShift.isEmpty() ? u"Invoice User Shift not open"_s
                                                                : u"Multiple Invoice User Shifts open"_s,
                                     ui::vbInformation, Title);
                return;
            }
        }
    } catch (const Error& e) {
        showError(e);
        return;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed with the Credit Note processing?"_s,
                             ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes)
        return;
    // Disabled before the save so that it cannot be started twice. It is enabled again after the
    // failures that the user can correct or retry.
    btnAccept->setEnabled(false);
    const QString shift =
        CreditNoteShift(m_note.IsAccountCustomer, cashier, invoiceUser, cashierShift, invoiceUserShift);
    try {
        m_savedId = m_note.SaveCreditNote(shift, dpPaymentDate->date());
    } catch (const CreditNoteAlreadyGenerated&) {
        // Saving again would be refused again: only Cancel is left.
        ui::prompts().msgBox(u"Credit Note already generated"_s, ui::vbInformation, Title);
        return;
    } catch (const CreditNoteExceedsBalance& e) {
        ui::prompts().msgBox(e.message(), ui::vbExclamation, Title);
        btnAccept->setEnabled(true);
        return;
    } catch (const Error& e) {
        showError(e);
        btnAccept->setEnabled(true);
        return;
    }
    // Set only once the save has succeeded, and before finish hands control back to the caller.
    CancelTrans = false;
    finish();
}

void frmWOCreditNote::btnCancel_Click()
{
    if (lblCNIncl->text().isEmpty())
        lblCNIncl->setText(u"0"_s);
    // The question is asked only when there is a credit to lose and Accept is still enabled. After
    // "Credit Note already generated" Accept stays disabled, so Cancel closes without asking.
    if (valueOf(lblCNIncl->text()) > 0.0 && btnAccept->isEnabled() &&
        ui::prompts().msgBox(u"All changes will be lost. Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion,
                             Title) != ui::vbYes)
        return;
    CancelTrans = true;
    finish();
}

// The flag is raised first, so that a close or reject arriving from here on goes through instead
// of running Cancel again. The dialog result is Accepted for a cancel as well, so it does not tell
// the two apart; CancelTrans does.
void frmWOCreditNote::finish()
{
    m_finished = true;
    hide();
    done(QDialog::Accepted);
}

// The event is ignored so that Qt does not close the window by itself. If the user answers No to
// the question in btnCancel_Click, it stays open with the entries intact.
void frmWOCreditNote::closeEvent(QCloseEvent* event)
{
    if (m_finished) {
        event->accept();
        return;
    }
    // The close box is Cancel, so that the caller never takes a closed window for a saved credit note.
    event->ignore();
    btnCancel_Click();
}

// Escape arrives here and not in closeEvent, so it needs the same detour through Cancel.
void frmWOCreditNote::reject()
{
    if (m_finished)
        QDialog::reject();
    else
        btnCancel_Click();
}

} // namespace qb
