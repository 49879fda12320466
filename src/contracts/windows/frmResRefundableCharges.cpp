/*
 * Settles the refundable charges of one booking: shows the amount collected, takes damage and
 * shortage charges, and pays the remainder out in cash or to the guest account. The figures and
 * the database work belong to the RefundableCharges object in m_settlement, while the window edits
 * its charges and displays its totals. OpenRefundableCharges has to set the booking number, then
 * call Form_Load, then Form_Activate, and shows the window only if the shift check passes. A
 * booking already settled opens read-only.
 */
#include "contracts/windows/frmResRefundableCharges.h"

#include "bookings/windows/ctlAddCosts.h"
#include "contracts/RefundableCharges.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "contracts/windows/RefundableChargesForm.h"
#include "core/clsCaptions.h"
#include "items/clsItem.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/modPOS.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmResRefundableCharges>() = nullptr; });

QString money(Currency value) { return vbFormat(Variant(value), u"Currency"_s); }

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Gives a reference, so callers need no null check of their own; without a signed-in user it
// throws instead.
const clsUser& signedIn()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}
} // namespace

// Builds and connects the controls only. Everything that depends on the booking waits for
// Form_Load, because the booking number is set after construction.
frmResRefundableCharges::frmResRefundableCharges(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmResRefundableCharges"_s);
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
    top->addWidget(label(frame2, u"Label6"_s, u"Booking Number : "_s), 0, 0);
    lblResNum = label(frame2, u"lblResNum"_s);
    top->addWidget(lblResNum, 0, 1);
    lblItemH = label(frame2, u"lblItemH"_s);
    top->addWidget(lblItemH, 1, 0);
    lblItem = label(frame2, u"lblItem"_s);
    top->addWidget(lblItem, 1, 1);
    lblCustomerH = label(frame2, u"lblCustomerH"_s);
    top->addWidget(lblCustomerH, 2, 0);
    lblCustomer = label(frame2, u"lblCustomer"_s);
    top->addWidget(lblCustomer, 2, 1);
    top->addWidget(label(frame2, u"Label5"_s, u"Refundable Amount : "_s), 3, 0);
    lblRefundAmount = label(frame2, u"lblRefundAmount"_s);
    top->addWidget(lblRefundAmount, 3, 1);
    lblInvoiceNum = label(frame2, u"lblInvoiceNum"_s);
    lblDocumentNumber = label(frame2, u"lblDocumentNumber"_s);
    for (QLabel* l : {lblInvoiceNum, lblDocumentNumber}) {
        l->setStyleSheet(u"color: red; font-weight: bold;"_s);
    }
    top->addWidget(lblInvoiceNum, 4, 0);
    top->addWidget(lblDocumentNumber, 4, 1);
    generalLayout->addWidget(frame2);

    auto* frame1 = new QGroupBox(general);
    frame1->setObjectName(u"Frame1"_s);
    auto* bottom = new QGridLayout(frame1);
    // The helpers build the shared rows and buttons and return their pointers, which are copied
    // into members so the handlers can reach them. The button row goes into grid row 3 of the
    // layout that already holds the totals.
    const RefundableChargesTotals totalRows = AddRefundableChargesTotals(*frame1, *bottom);
    lblTotalInvoice = totalRows.lblTotalInvoice;
    lblTotalDamageShortage = totalRows.lblTotalDamageShortage;
    lblTotalCollected = totalRows.lblTotalCollected;
    lblTotalRemaining = totalRows.lblTotalRemaining;
    const RefundableChargesButtons buttons = AddRefundableChargesButtons(*frame1);
    btnUpdateCash = buttons.btnUpdateCash;
    cmdUpdate = buttons.cmdUpdate;
    btnPrintReceipt = buttons.btnPrintReceipt;
    btnPrintInvoice = buttons.btnPrintInvoice;
    cmdClose = buttons.cmdClose;
    bottom->addLayout(buttons.row, 3, 0, 1, 2);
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
    // Loss of focus is handled apart from Changed because it also refreshes the grid and enables
    // cmdUpdate; see totals().
    OnAddCostsLostFocus(*this, *fgAddCosts, [this] { fgAddCosts_LostFocus(); });
    SetFirstSize(*this, 9000, 6000);
}

// Defined here, where RefundableCharges is a complete type, as the smart pointer m_settlement
// needs for deleting it.
frmResRefundableCharges::~frmResRefundableCharges() = default;

// Needs the booking number to be set already. It creates the settlement first and fills the
// labels, the grid and the button states from it.
void frmResRefundableCharges::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    // Without a captions object the customer and item words are empty, and the labels show just
    // their fixed text.
    const QString customer = Captions() ? Captions()->CustomerCaption() : QString();
    const QString item = Captions() ? Captions()->ItemCaption() : QString();
    frameCharges->setTitle(u"Shortages / Damages with Departure of "_s + customer);
    lblCustomerH->setText(customer + u" : "_s);
    lblItemH->setText(item + u" : "_s);
    lblTotalDamageShortage->setText(u"Total Invoice to "_s + customer + u" for Damages / Shortages : "_s);

    m_settlement = std::make_unique<RefundableCharges>(m_bookingNumber);
    clsReservation& booking = m_settlement->Booking();
    lblResNum->setText(QString::number(m_bookingNumber));
    lblRefundAmount->setText(money(m_settlement->CollectedAmount()));
    lblTotalInvoice->setText(money(m_settlement->CollectedAmount()));
    lblCustomer->setText(booking.ClientCode() + u" - "_s + GetCustomerDescription(booking.ClientCode()));
    lblItem->setText(booking.Item()->Code() + u" - "_s + booking.Item()->Description());
    // The grid receives the settlement's own charges object, the same one cmdClose_Click saves and
    // the settled check below counts.
    fgAddCosts->setAddCosts(m_settlement->Charges());
    // Both print buttons start disabled, because there is no settlement to print yet. They are
    // handed to ShowRefundableChargesSettled only for a booking that was settled before.
    btnPrintReceipt->setEnabled(false);
    btnPrintInvoice->setEnabled(false);
    if (booking.RefundableChargesUpdated()) {
        MakeReadOnly();
        ShowRefundableChargesSettled(*lblInvoiceNum, *lblDocumentNumber, *btnPrintReceipt, *btnPrintInvoice,
                                     booking.RefundableChargesInvNum(), booking.MunicipalInvNum(),
                                     m_settlement->Charges()->Count() > 0);
    }
    // The result is kept for Form_Activate. The user's shift becomes the current one only if no
    // closed shift is still waiting to be cashed up.
    m_closedShift = HasClosedShiftNotCashedUp();
    if (!m_closedShift)
        CurrentShiftNumber() = signedIn().ShiftNumber();
    ssTab1->setCurrentIndex(0);
}

// Returns false after closing the window when the shift is not ready, so the opener must not go on
// to show it.
bool frmResRefundableCharges::Form_Activate()
{
    if (RefundableChargesShiftReady(m_closedShift))
        return true;
    unload();
    return false;
}

// Locks the entry and both payout buttons, so a settled booking cannot be paid out again from
// here. The remainder is shown as 0.
void frmResRefundableCharges::MakeReadOnly()
{
    cmdUpdate->setEnabled(false);
    fgAddCosts->setEnabled(false);
    btnUpdateCash->setEnabled(false);
    lblTotalRemaining->setText(EscapeAmpersand(u"0"_s));
}

// Recalculates the display from the settlement. Changed calls it with false while charges are
// being edited; leaving the grid calls it with true, which first refreshes the grid and then
// enables cmdUpdate.
void frmResRefundableCharges::totals(bool lostFocus)
{
    // The grid's signals are connected in the constructor, before Form_Load creates the
    // settlement, so a call can come while there is nothing to total.
    if (!m_settlement)
        return;
    if (lostFocus)
        fgAddCosts->Refresh();
    const Currency damages = m_settlement->DamagesTotal();
    const Currency remaining = m_settlement->RemainingAmount();
    // Cash can be paid out only from a remainder above zero. At exactly zero the button is off and
    // the figure stays black; below zero it is off and the figure turns red.
    btnUpdateCash->setEnabled(remaining > Currency());
    if (lostFocus)
        cmdUpdate->setEnabled(true);
    lblTotalRemaining->setStyleSheet(remaining < Currency() ? u"color: #ff0000; font-weight: bold;"_s
                                                            : u"color: #000000; font-weight: bold;"_s);
    // Despite its name, this label shows the total of damages and shortages.
    lblTotalCollected->setText(money(damages));
    lblTotalRemaining->setText(money(remaining));
}

void frmResRefundableCharges::fgAddCosts_Changed() { totals(false); }

void frmResRefundableCharges::fgAddCosts_LostFocus() { totals(true); }

bool frmResRefundableCharges::HasClosedShiftNotCashedUp()
{
    return HasClosedShiftUnderOpenSupervisorShift(signedIn().Id());
}

// Does the payout for both buttons: cash at the front desk when cash is true, otherwise to the
// guest account. It checks the shift, asks for confirmation, stores, prints a receipt for cash
// only and closes. If storing fails with an Error, the window stays open with the charges still in
// it.
void frmResRefundableCharges::update(bool cash)
{
    if (!IsShiftOpen(signedIn().ShiftNumber())) {
        ui::prompts().msgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    if (ui::prompts().msgBox(cash ? u"Would you like to proceed with a Front Desk CASH payout?"_s
                                  : u"Would you like to proceed with a payout to the Guest account?"_s,
                             ui::vbQuestion | ui::vbYesNo, ui::applicationTitle()) == ui::vbNo)
        return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_settlement->UpdateRefundableCharges(cash);
        // The wait cursor is taken off before anything else appears, here and at the start of the
        // handler, so no message or receipt comes up under it.
        QApplication::restoreOverrideCursor();
    } catch (const Error& e) {
        QApplication::restoreOverrideCursor();
        // Both buttons share this code, so the message names the handler the user actually
        // started.
        ui::prompts().msgBox(u"frmResRefundableCharges."_s + (cash ? u"btnUpdateCash_Click"_s : u"cmdUpdate_Click"_s) +
                                 u"\n"_s + QString::number(e.number()) + u" - "_s + e.description(),
                             ui::vbCritical, ui::applicationTitle());
        return;
    }
    // Shown once everything is stored.
    if (cash)
        m_settlement->PrintCashRefundReceipt(m_settlement->RefundDocumentNumber());
    unload();
}

void frmResRefundableCharges::btnUpdateCash_Click() { update(true); }

void frmResRefundableCharges::cmdUpdate_Click() { update(false); }

// This and the invoice button use m_settlement unchecked, which relies on Form_Load having run
// before the window is shown.
void frmResRefundableCharges::btnPrintReceipt_Click() { m_settlement->ReprintRefund(); }

void frmResRefundableCharges::btnPrintInvoice_Click() { m_settlement->PrintDamagesInvoice(); }

// Keeps the charges entered so far without paying anything out, so they are stored under the
// booking number when the window closes.
void frmResRefundableCharges::cmdClose_Click()
{
    if (m_settlement)
        m_settlement->Charges()->Save(m_bookingNumber);
    unload();
}

// Ends the modal loop with Accepted whatever led here, a payout, Close or a failed shift check, so
// the result code says nothing about whether money was paid.
void frmResRefundableCharges::unload()
{
    hide();
    done(QDialog::Accepted);
}

// The window lives on the stack for the length of the call, and its settlement goes with it. The
// early return skips the modal loop once Form_Activate has closed the window.
void OpenRefundableCharges(std::int32_t bookingNumber)
{
    frmResRefundableCharges window;
    window.setReservationNumber(bookingNumber);
    window.Form_Load();
    if (!window.Form_Activate())
        return;
    showModal(window);
}

} // namespace qb
