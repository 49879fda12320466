/*
 * Runs the window in which a departing contract's collected refundable amount is set against its
 * charges for damages and shortages. OpenGroupRefundableCharges hands over the contract, then
 * calls Form_Load, Form_Activate and the modal show in that order. Form_Load builds the settlement
 * object that does the sums, the storing and the slips, while the window shows its figures and
 * passes on the user's choice of a cash or an account payout. Edits in the charges grid come back
 * through totals, which also decides whether a payout is open. A contract already settled is shown
 * read-only, with its reprint buttons handed over for enabling.
 */
#include "contracts/windows/creditnote/frmGroupRefundableCharges.h"

#include "bookings/windows/ctlAddCosts.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/creditnote/GroupRefundableCharges.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "contracts/windows/RefundableChargesForm.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/modPOS.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// A reset of the globals also clears this window's modal hook, so that a hook set earlier does not
// carry over.
const globals::ResetRegistrar reset([] { modalHook<frmGroupRefundableCharges>() = nullptr; });

// Formats by the Currency format of vbFormat, so the amounts in this window share one look.
QString money(Currency value) { return vbFormat(Variant(value), u"Currency"_s); }

// The parent owns the label. The object name is what lets code find the label among its parent's
// children.
QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Turns a missing sign-in into an Error the callers can show, where following the null pointer
// would crash.
const clsUser& signedIn()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}

// The where part is the name of the step that failed, so the message reads as the window's name, a
// dot and that step, then the error number and description on the next line.
void showError(const QString& where, const Error& e)
{
    ui::prompts().msgBox(u"frmGroupRefundableCharges."_s + where + u"\n"_s + QString::number(e.number()) + u" - "_s +
                             e.description(),
                         ui::vbCritical, ui::applicationTitle());
}
} // namespace

frmGroupRefundableCharges::frmGroupRefundableCharges(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmGroupRefundableCharges"_s);
    setModal(true);
    setWindowTitle(u"Refundable Charges"_s);
    auto* layout = new QVBoxLayout(this);
    ssTab1 = new QTabWidget(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    layout->addWidget(ssTab1);

    auto* general = new QWidget(ssTab1);
    auto* generalLayout = new QVBoxLayout(general);
    auto* frame2 = new QGroupBox(general);
    frame2->setObjectName(u"Frame2"_s);
    auto* top = new QGridLayout(frame2);
    top->addWidget(label(frame2, u"Label6"_s, u"Contract Number : "_s), 0, 0);
    lblResNum = label(frame2, u"lblResNum"_s);
    top->addWidget(lblResNum, 0, 1);
    top->addWidget(label(frame2, u"lblItemH"_s, u"Contract Volume :"_s), 1, 0);
    lblItem = label(frame2, u"lblItem"_s);
    top->addWidget(lblItem, 1, 1);
    top->addWidget(label(frame2, u"lblCustomerH"_s, u"Customer :"_s), 2, 0);
    lblCustomer = label(frame2, u"lblCustomer"_s);
    top->addWidget(lblCustomer, 2, 1);
    top->addWidget(label(frame2, u"Label5"_s, u"Refundable Amount : "_s), 3, 0);
    lblRefundAmount = label(frame2, u"lblRefundAmount"_s);
    top->addWidget(lblRefundAmount, 3, 1);
    lblInvoiceNum = label(frame2, u"lblInvoiceNum"_s);
    lblDocumentNumber = label(frame2, u"lblDocumentNumber"_s);
    // Both labels are created without text; Form_Load passes them on to be filled when the
    // contract is already settled.
    for (QLabel* l : {lblInvoiceNum, lblDocumentNumber})
        l->setStyleSheet(u"color: red; font-weight: bold;"_s);
    top->addWidget(lblInvoiceNum, 4, 0);
    top->addWidget(lblDocumentNumber, 4, 1);
    top->setColumnStretch(1, 1);
    generalLayout->addWidget(frame2);

    auto* frame1 = new QGroupBox(general);
    frame1->setObjectName(u"Frame1"_s);
    auto* bottom = new QGridLayout(frame1);
    // The helper puts its rows into the same grid that takes the printer line at row 3 and the
    // buttons at row 4 below, so its own rows have to stay above those.
    const RefundableChargesTotals totalRows = AddRefundableChargesTotals(*frame1, *bottom);
    lblTotalInvoice = totalRows.lblTotalInvoice;
    lblTotalDamageShortage = totalRows.lblTotalDamageShortage;
    lblTotalCollected = totalRows.lblTotalCollected;
    lblTotalRemaining = totalRows.lblTotalRemaining;
    auto* printTo = new QHBoxLayout;
    printTo->addWidget(label(frame1, u"lblPrinter"_s, u"Print to :"_s));
    cboPrinter = new QComboBox(frame1);
    cboPrinter->setObjectName(u"cboPrinter"_s);
    cboPrinter->setMinimumWidth(160);
    printTo->addWidget(cboPrinter);
    printTo->addStretch();
    bottom->addLayout(printTo, 3, 0, 1, 2);
    const RefundableChargesButtons buttons = AddRefundableChargesButtons(*frame1);
    btnUpdateCash = buttons.btnUpdateCash;
    cmdUpdate = buttons.cmdUpdate;
    btnPrintReceipt = buttons.btnPrintReceipt;
    btnPrintInvoice = buttons.btnPrintInvoice;
    cmdClose = buttons.cmdClose;
    bottom->addLayout(buttons.row, 4, 0, 1, 2);
    generalLayout->addWidget(frame1);
    ssTab1->addTab(general, u"General"_s);

    const RefundableChargesTab chargesTab = AddRefundableChargesTab(*ssTab1);
    frameCharges = chargesTab.frameCharges;
    fgAddCosts = chargesTab.fgAddCosts;

    connect(btnUpdateCash, &QPushButton::clicked, this, [this] { btnUpdateCash_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(btnPrintReceipt, &QPushButton::clicked, this, [this] { btnPrintReceipt_Click(); });
    connect(btnPrintInvoice, &QPushButton::clicked, this, [this] { btnPrintInvoice_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { fgAddCosts_Changed(); });
    // Leaving the grid is watched apart from its Changed signal, because the two lead to different
    // calls of totals: with and without a refresh of the grid.
    OnAddCostsLostFocus(*this, *fgAddCosts, [this] { fgAddCosts_LostFocus(); });
    SetFirstSize(*this, 9000, 6000);
}

frmGroupRefundableCharges::~frmGroupRefundableCharges() = default;

// Needs setGroupToRefundCharges first and throws without it; OpenGroupRefundableCharges catches
// that and shows the message. The settlement has to exist before the labels, the grid and totals
// are filled, as all of them read from it.
void frmGroupRefundableCharges::Form_Load()
{
    if (!m_contract)
        throw Error(err::ObjectRequired, u"Object required"_s);
    clsGroupReservation& g = *m_contract;
    setWindowIcon(MainWindowIcon());
    // Without a captions object the customer word is empty and the two headings are still shown,
    // just without it.
    const QString customer = Captions() ? Captions()->CustomerCaption() : QString();
    frameCharges->setTitle(u"Shortages / Damages with Departure of "_s + customer);
    lblTotalDamageShortage->setText(u"Total Invoice to "_s + customer + u" for Damages / Shortages : "_s);
    m_settlement = std::make_unique<GroupRefundableCharges>(g);
    lblResNum->setText(QString::number(g.ContractID()));
    lblRefundAmount->setText(money(m_settlement->CollectedAmount()));
    lblTotalInvoice->setText(money(m_settlement->CollectedAmount()));
    lblCustomer->setText(g.ClientCode() + u" - "_s + g.ClientDescription());
    lblItem->setText(QString::number(g.Number()));
    // The grid gets the settlement's own charges, the same ones that cmdClose_Click saves, so no
    // copying back is needed here.
    fgAddCosts->setAddCosts(m_settlement->Charges());
    fgAddCosts->Refresh();
    totals(false);
    // Both reprint buttons start disabled, so an unsettled contract has nothing to reprint; the
    // settled branch below hands them over together with the invoice numbers and whether there are
    // any charges.
    btnPrintReceipt->setEnabled(false);
    btnPrintInvoice->setEnabled(false);
    if (g.RefundableChargesUpdated()) {
        MakeReadOnly();
        ShowRefundableChargesSettled(*lblInvoiceNum, *lblDocumentNumber, *btnPrintReceipt, *btnPrintInvoice,
                                     g.RefundableChargesInvNum(), g.MunicipalInvNum(),
                                     m_settlement->Charges()->Count() > 0);
    }
    cboPrinter->clear();
    // The fourth entry decides the list. If it is "Screen Print", that is the sole choice;
    // otherwise the first three entries follow "Screen Print", so entries A, B, C and D give
    // Screen Print, A, B and C. Index 0 selects the screen either way.
    const std::array<QString, 4>& printers = WorkstationPrinters();
    if (printers[3] != u"Screen Print"_s)
        cboPrinter->addItems({u"Screen Print"_s, printers[0], printers[1], printers[2]});
    else
        cboPrinter->addItem(u"Screen Print"_s);
    cboPrinter->setCurrentIndex(0);
    // Remembered for Form_Activate, which passes it to the shift check. The current shift number
    // is replaced by the user's own shift just when no such closed shift was found; otherwise it
    // is left as it stands.
    m_closedShift = HasClosedShiftUnderOpenSupervisorShift(static_cast<std::int16_t>(signedIn().Id()));
    if (!m_closedShift)
        CurrentShiftNumber() = signedIn().ShiftNumber();
    ssTab1->setCurrentIndex(0);
}

// Runs after Form_Load, which sets m_closedShift. When the shift is not ready the window ends
// itself and returns false, and the caller must then not show it.
bool frmGroupRefundableCharges::Form_Activate()
{
    if (RefundableChargesShiftReady(m_closedShift))
        return true;
    unload();
    return false;
}

// Locks the grid and both payout buttons and writes a remaining amount of 0. That 0 stays, because
// totals leaves the label alone once the contract is marked as settled.
void frmGroupRefundableCharges::MakeReadOnly()
{
    cmdUpdate->setEnabled(false);
    fgAddCosts->setEnabled(false);
    btnUpdateCash->setEnabled(false);
    lblTotalRemaining->setText(EscapeAmpersand(u"0"_s));
}

// Brings the figures and the payout buttons into line with the settlement. It does nothing until
// both the contract and the settlement exist, so an early signal from the grid does no harm.
void frmGroupRefundableCharges::totals(bool lostFocus)
{
    if (!m_settlement || !m_contract)
        return;
    // The grid is refreshed just on the way out of it; a change reported during editing updates
    // the totals without touching the grid.
    if (lostFocus)
        fgAddCosts->Refresh();
    const Currency remaining = m_settlement->RemainingAmount();
    // A payout is open while three things hold: the contract is not marked as settled, it has no
    // invoice number in MunicipalInvNum, and the amount collected is above zero. With 0.00
    // collected both buttons stay disabled, whatever the charges are.
    const bool open = !m_contract->RefundableChargesUpdated() && m_contract->MunicipalInvNum().isEmpty() &&
                      m_settlement->CollectedAmount() > Currency();
    btnUpdateCash->setEnabled(open);
    cmdUpdate->setEnabled(open);
    // Red marks a remaining amount below zero: -50.00 is red, while 0.00 and 50.00 are black.
    lblTotalRemaining->setStyleSheet(remaining < Currency() ? u"color: #ff0000; font-weight: bold;"_s
                                                            : u"color: #000000; font-weight: bold;"_s);
    lblTotalCollected->setText(money(m_settlement->ChargesTotal()));
    if (!m_contract->RefundableChargesUpdated())
        lblTotalRemaining->setText(money(remaining));
}

void frmGroupRefundableCharges::fgAddCosts_Changed() { totals(false); }

void frmGroupRefundableCharges::fgAddCosts_LostFocus() { totals(true); }

// Shared by both payout buttons; cash chooses the wording, the kind of payout and the name shown
// with an error. The order is shift check, question, storing, slip, closing, and a failure up to
// the storing leaves the window open.
void frmGroupRefundableCharges::update(bool cash)
{
    // Checked again at the click, since the shift may have been closed while the window stood
    // open.
    if (!IsShiftOpen(signedIn().ShiftNumber())) {
        ui::prompts().msgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    if (ui::prompts().msgBox(cash ? u"Would you like to proceed with a Front Desk CASH payout?"_s
                                  : u"Would you like to proceed with a payout to the Guest account?"_s,
                             ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) != ui::vbYes)
        return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_settlement->Update(cash);
        QApplication::restoreOverrideCursor();
    } catch (const Error& e) {
        // The wait cursor is taken off before the message, so the user does not answer it under an
        // hourglass. Each path removes the one override set above.
        QApplication::restoreOverrideCursor();
        showError(cash ? u"btnUpdateCash_Click"_s : u"cmdUpdate_Click"_s, e);
        return;
    }
    // The slip once everything is stored.
    if (cash && !m_settlement->RefundDocumentNumber().isEmpty()) {
        // A slip that fails to print has its own handler: the payout is already stored, so the
        // error is shown and the window still closes.
        try {
            m_settlement->PrintCashRefundSlip(m_settlement->RefundDocumentNumber(), cboPrinter->currentText());
        } catch (const Error& e) {
            showError(u"PrintCashRefundSlip"_s, e);
        }
    }
    unload();
}

void frmGroupRefundableCharges::btnUpdateCash_Click() { update(true); }

void frmGroupRefundableCharges::cmdUpdate_Click() { update(false); }

void frmGroupRefundableCharges::btnPrintReceipt_Click()
{
    try {
        m_settlement->PrintRefundSlip(cboPrinter->currentText());
    } catch (const Error& e) {
        showError(u"btnPrintReceipt_Click"_s, e);
    }
}

void frmGroupRefundableCharges::btnPrintInvoice_Click()
{
    try {
        m_settlement->PrintChargesInvoiceSlip(cboPrinter->currentText());
    } catch (const Error& e) {
        showError(u"btnPrintInvoice_Click"_s, e);
    }
}

// Closing keeps the charges entered so far by saving them under the contract's number, without a
// payout. If the save fails the window stays open, so the entries are not lost.
void frmGroupRefundableCharges::cmdClose_Click()
{
    try {
        if (m_settlement && m_contract)
            m_settlement->Charges()->Save(m_contract->Number());
    } catch (const Error& e) {
        showError(u"cmdClose_Click"_s, e);
        return;
    }
    unload();
}

// Each way out through this method ends with Accepted, even when the shift check failed, so the
// dialog's result says nothing about whether a payout was made.
void frmGroupRefundableCharges::unload()
{
    hide();
    done(QDialog::Accepted);
}

// The window lives on the stack and holds the contract by reference, so the contract has to
// outlive this call. A contract that fails the branch check opens no window, and an Error from
// loading is shown here and not passed on to the caller.
void OpenGroupRefundableCharges(clsGroupReservation& contract, QWidget* parent)
{
    try {
        if (!IsUserBranch(contract.BranchID(), false))
            return;
        frmGroupRefundableCharges window(parent);
        window.setGroupToRefundCharges(contract);
        window.Form_Load();
        if (!window.Form_Activate())
            return;
        showModal(window);
    } catch (const Error& e) {
        showError(u"Form_Load"_s, e);
    }
}

} // namespace qb
