/*
 * Takes money from a customer in advance, saves it as a numbered document and prints its slip.
 * Form_Load fills the lists and locks the tender fields; picking a customer unlocks them, and
 * Accept opens once a shift and an allowed amount are there as well. Accept checks the financial
 * period and outstanding payments, saves, prints, then returns the window to its empty, locked
 * state for the next customer. Form_Load has to run before the window is shown, because the check
 * made on showing reads the shift number it sets.
 */
#include "pos/windows/frmPOSPrePayments.h"

#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "pos/AccommodationSlips.h"
#include "pos/DeparturePayment.h"
#include "pos/PaymentTender.h"
#include "pos/PrePayment.h"
#include "pos/SaleTender.h"
#include "pos/windows/TenderPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

// The controls get this window as parent, so Qt deletes them with it. The initialisers follow the
// order of the members in the class, which is the order C++ runs them in.
frmPOSPrePayments::frmPOSPrePayments(QWidget* parent)
    : QDialog(parent),
      lblCustCodeH(new QLabel(this)),
      txtCustCode(new TextBox(this)),
      lblCustDescriptionH(new QLabel(this)),
      txtCustDescription(new TextBox(this)),
      btnCustomerBrowse(new QPushButton(u"..."_s, this)),
      lblShiftNumber(new QLabel(this)),
      cboPaymentType(new QComboBox(this)),
      lblPaymentNumber1H(new QLabel(u"Payment Number 1 :"_s, this)),
      txtPaymentNumber1(new TextBox(this)),
      lblPaymentNumber2H(new QLabel(u"Payment Number 2 :"_s, this)),
      cboCreditCardType(new QComboBox(this)),
      cboBankType(new QComboBox(this)),
      dpPaymentDate(new QDateEdit(this)),
      txtPaymentReceived(new TextBox(this)),
      btnAccept(new QPushButton(u"Accept"_s, this)),
      btnClose(new QPushButton(u"Close"_s, this))
{
    setObjectName(u"frmPOSPrePayments"_s);
    setWindowTitle(u"Pre-Payments"_s);
    const auto name = [](QObject* o, const char* n) { o->setObjectName(QString::fromUtf8(n)); };
    name(lblCustCodeH, "lblCustCodeH");
    name(txtCustCode, "txtCustCode");
    name(lblCustDescriptionH, "lblCustDescriptionH");
    name(txtCustDescription, "txtCustDescription");
    name(btnCustomerBrowse, "btnCustomerBrowse");
    name(lblShiftNumber, "lblShiftNumber");
    name(cboPaymentType, "cboPaymentType");
    name(lblPaymentNumber1H, "lblPaymentNumber1H");
    name(txtPaymentNumber1, "txtPaymentNumber1");
    name(lblPaymentNumber2H, "lblPaymentNumber2H");
    name(cboCreditCardType, "cboCreditCardType");
    name(cboBankType, "cboBankType");
    name(dpPaymentDate, "dpPaymentDate");
    name(txtPaymentReceived, "txtPaymentReceived");
    name(btnAccept, "btnAccept");
    name(btnClose, "btnClose");
    txtCustCode->setReadOnly(true);
    txtCustDescription->setReadOnly(true);
    dpPaymentDate->setCalendarPopup(true);
    dpPaymentDate->setDisplayFormat(u"dd/MM/yyyy"_s);

    auto* grid = new QGridLayout(this);
    int row = 0;
    // Puts a caption in column 0 and its field across columns 1 and 2. The row counter moves on in
    // the second call, so the caption and the field share a row.
    const auto add = [&](const QString& caption, QWidget* field) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(field, row++, 1, 1, 2);
    };
    grid->addWidget(lblCustCodeH, row, 0);
    grid->addWidget(txtCustCode, row, 1);
    grid->addWidget(btnCustomerBrowse, row++, 2);
    grid->addWidget(lblCustDescriptionH, row, 0);
    grid->addWidget(txtCustDescription, row++, 1, 1, 2);
    add(u"Shift Number :"_s, lblShiftNumber);
    add(u"Payment Type :"_s, cboPaymentType);
    grid->addWidget(lblPaymentNumber1H, row, 0);
    grid->addWidget(txtPaymentNumber1, row++, 1, 1, 2);
    grid->addWidget(lblPaymentNumber2H, row, 0);
    // The card list and the bank list share one cell, so the row moves on after the second of
    // them. cboPaymentType_Click hands both to ShowTenderFields with the chosen tender.
    grid->addWidget(cboCreditCardType, row, 1, 1, 2);
    grid->addWidget(cboBankType, row++, 1, 1, 2);
    add(u"Payment Date :"_s, dpPaymentDate);
    add(u"Payment Received :"_s, txtPaymentReceived);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, row, 0, 1, 3);
    resize(460, 320);

    connect(btnCustomerBrowse, &QPushButton::clicked, this, [this] { btnCustomerBrowse_Click(); });
    // The activated signal fires for a choice made by the user, not for setCurrentIndex. Code that
    // resets the list therefore has to call cboPaymentType_Click itself, as ClearPrePaymentForm
    // does.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    connect(txtPaymentReceived, &QLineEdit::editingFinished, this, [this] { txtPaymentReceived_LostFocus(); });
    txtPaymentReceived->onGotFocus = [this] { txtPaymentReceived->selectAll(); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Meant to run once for a window: addItems appends, so a second run would double the entries of
// the three lists. The lists are filled before ClearPrePaymentForm, which selects their first
// entries. Without a signed-in user the shift number stays empty and Form_Activate warns about it.
void frmPOSPrePayments::Form_Load()
{
    const clsUser* user = CurrentUser().get();
    setWindowTitle(u"Pre-Payments - "_s + (user ? user->UserName() : QString()));
    DocumentNumber.clear();
    ShiftNumber = user ? user->ShiftNumber() : QString();
    cboBankType->addItems(PaymentTender::BankTypes());
    cboCreditCardType->addItems(PaymentTender::CreditCardTypes());
    cboPaymentType->addItems(PaymentTender::PaymentTypes());
    const QString customer = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    lblCustCodeH->setText(customer + u" Code :"_s);
    lblCustDescriptionH->setText(customer + u" Description :"_s);
    lblShiftNumber->setText(ShiftNumber);
    ClearPrePaymentForm();
    // A payment needs a customer first, so the tender fields stay locked until
    // btnCustomerBrowse_Click gets one back.
    EnableTenderFields(false);
    btnAccept->setEnabled(false);
}

void frmPOSPrePayments::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so the shift message comes up from the event loop after the show event has been
    // handled, not in the middle of it.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void frmPOSPrePayments::Form_Activate()
{
    if (!ShiftNumber.isEmpty())
        return;
    ui::prompts().msgBox(PaymentTender::NoShiftMessage(CurrentUser() ? CurrentUser()->UserName() : QString()),
                         ui::vbExclamation, u"Quellbay"_s);
}

void frmPOSPrePayments::btnCustomerBrowse_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    // In a self-storage business the browser is told to work with inactive customers too, and then
    // starts on the active ones.
    browser.EnableIsInactive = BusinessType() == business::SelfStorage;
    if (browser.EnableIsInactive)
        browser.DisplayActive = true;
    show(browser);
    if (browser.Number.isEmpty())
        return;
    // An inactive customer is refused before the boxes are touched, so a customer chosen earlier
    // stays in place. The same holds when the browser returns no number.
    if (browser.IsInactive) {
        ui::prompts().msgBox(SaleTender::InactiveCustomerMessage(), ui::vbInformation, u"Quellbay"_s);
        return;
    }
    txtCustCode->setText(browser.Number);
    txtCustDescription->setText(browser.Description);
    EnableTenderFields(true);
    updateAccept();
}

void frmPOSPrePayments::cboPaymentType_Click()
{
    // The position in the list is used directly as the Tender value, so the order of
    // PaymentTender::PaymentTypes has to match the enum. With nothing selected the index is -1 and
    // the fields are laid out as for cash.
    const int kind = cboPaymentType->currentIndex();
    ShowTenderFields(kind < 0 ? Tender::Cash : static_cast<Tender>(kind),
                     {lblPaymentNumber1H, txtPaymentNumber1, lblPaymentNumber2H, cboCreditCardType, cboBankType});
    txtPaymentNumber1->clear();
    cboCreditCardType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

// Accept needs a customer code and PrePayment's agreement to the shift and the amount text. It is
// worked out again on each change of the amount, after a customer is picked and after a failed
// Accept.
void frmPOSPrePayments::updateAccept()
{
    btnAccept->setEnabled(!txtCustCode->text().isEmpty() &&
                          PrePayment::AcceptAllowed(ShiftNumber, txtPaymentReceived->text()));
}

void frmPOSPrePayments::txtPaymentReceived_Change() { updateAccept(); }

void frmPOSPrePayments::txtPaymentReceived_LostFocus()
{
    const QString shown = PaymentTender::PrePaymentReceivedOnLeaving(txtPaymentReceived->text());
    // The text is written back when it differs, so leaving the box with an amount already in its
    // final form raises no further change signal.
    if (shown != txtPaymentReceived->text())
        txtPaymentReceived->setText(shown);
}

// Runs the checks, the save and the slip in that order. A stop at the period check or the
// outstanding question switches Accept back on and leaves the entries as typed, so the user can
// correct them and press again.
void frmPOSPrePayments::btnAccept_Click()
{
    // Switched off before anything else, so a second press cannot start another payment while this
    // one is under way.
    btnAccept->setEnabled(false);
    const DateTime paymentDate = DateTime::fromDate(dpPaymentDate->date());
    try {
        if (!DateInFinancialYear(paymentDate)) {
            btnAccept->setEnabled(true);
            ui::prompts().msgBox(DeparturePayment::OutOfPeriodMessage(), ui::vbExclamation,
                                 DeparturePayment::OutOfPeriodTitle());
            return;
        }
        const QString code = txtCustCode->text().trimmed();
        // The question is put when HasOutstandingPayments finds something for this customer and
        // date; an answer other than Yes gives up without saving.
        if (PrePayment::HasOutstandingPayments(code, paymentDate) &&
            ui::prompts().msgBox(PrePayment::OutstandingQuestion(), ui::vbYesNo | ui::vbCritical,
                                 PrePayment::OutstandingTitle()) != ui::vbYes) {
            btnAccept->setEnabled(true);
            return;
        }
        PaymentTenderDetails tender;
        tender.Kind = cboPaymentType->currentIndex();
        tender.PaymentNumber = txtPaymentNumber1->text();
        tender.CardType = cboCreditCardType->currentText();
        tender.BankType = cboBankType->currentText();
        tender.PaymentDate = paymentDate;
        tender.ShiftNumber = ShiftNumber;
        tender.CustCode = txtCustCode->text();
        const Currency amount = Currency::parse(txtPaymentReceived->text().trimmed()).value_or(Currency());
        const SavedPrePayment saved = PrePayment::SavePrePayment(tender, amount);
        // Kept before the slip is filled, because the slip carries the number the save returned.
        DocumentNumber = saved.DocumentNumber;
        PrePaymentSlipTexts slip;
        slip.CustCode = txtCustCode->text();
        slip.Tender = TillSlipTender{tender.Kind, QString(), cboPaymentType->currentText(), tender.PaymentNumber,
                                     tender.CardType, tender.BankType};
        slip.PaymentReceived = txtPaymentReceived->text();
        slip.PaymentDate = dpPaymentDate->date();
        slip.ShiftNumber = ShiftNumber;
        slip.DocumentNumber = DocumentNumber;
        PrintPrePaymentSlip(slip);
        if (CurrentUser())
            CurrentUser()->Kick();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        updateAccept();
        return;
    }
    // The customer goes as well, so the next payment starts from the browser again and cannot land
    // on the previous customer by accident.
    ClearPrePaymentForm();
    EnableTenderFields(false);
    btnAccept->setEnabled(false);
}

void frmPOSPrePayments::ClearPrePaymentForm()
{
    txtCustCode->clear();
    txtCustDescription->clear();
    cboPaymentType->setCurrentIndex(0);
    // Setting the index raises no activated signal, so the handler is called to bring the visible
    // fields back to the first payment type.
    cboPaymentType_Click();
    dpPaymentDate->setDate(clock::today());
    txtPaymentNumber1->clear();
    cboCreditCardType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
    txtPaymentReceived->setText(u"0.00"_s);
}

// Covers the six entry fields. The browse button is left out because it is the way to unlock them.
void frmPOSPrePayments::EnableTenderFields(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboPaymentType, txtPaymentNumber1, cboCreditCardType, cboBankType,
                                                      dpPaymentDate, txtPaymentReceived})
        w->setEnabled(enable);
}

void ShowPrePayments(QWidget* parent)
{
    frmPOSPrePayments window(parent);
    // The window is shown after ReportedLoad has returned true, so a load it reports as failed
    // never brings up a half-filled window.
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
}

} // namespace qb
