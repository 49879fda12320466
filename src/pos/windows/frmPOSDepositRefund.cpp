/*
 * Takes a deposit for a booking and saves it as a receipt. The customer, the booking and the
 * window's general flow come from frmPOSDeposits; this class adds the tender panel, the payment
 * date and the three amount boxes, and the methods that fill, clear, lock and focus them. Typing
 * an amount recalculates the change and decides whether Accept is enabled. Accept saves first,
 * then prints from the boxes, and only then resets them.
 */
#include "pos/windows/frmPOSDepositRefund.h"
#include "pos/TypedAmount.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "core/clsUser.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "pos/ContractDepositReceipt.h"
#include "pos/CounterReceiptSlips.h"
#include "pos/windows/CounterTenderPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

const QString Title = u"Quellbay"_s;

} // namespace

// The base constructor has to finish first, because buildTender() hangs its grid into the
// tenderColumn that the base provides.
frmPOSDepositRefund::frmPOSDepositRefund(QWidget* parent) : frmPOSDeposits(parent, false)
{
    setObjectName(u"frmPOSDepositRefund"_s);
    setWindowTitle(u"Deposit Refund"_s);
    buildTender();
}

// The tender panel spans rows 0 to 2 on the left with the date below it in row 3, while due,
// received and change take the same three rows on the right.
void frmPOSDepositRefund::buildTender()
{
    auto* grid = new QGridLayout;
    counterTender = new CounterTenderPanel(TenderDetailsOptions::Deposit(), u"cboCreditCardType"_s, this);
    grid->addWidget(counterTender, 0, 0, 3, 2, Qt::AlignTop);
    QLabel* label = nullptr;
    grid->addWidget(namedLabel(label, u"lblPaymentDate"_s, u"Payment Date :"_s, this), 3, 0);
    make(dpPaymentDate, u"dpPaymentDate"_s, this);
    dpPaymentDate->setCalendarPopup(true);
    dpPaymentDate->setDate(clock::today());
    grid->addWidget(dpPaymentDate, 3, 1);

    namedLabel(label, u"lblPaymentDue"_s, u"PAYMENT DUE"_s, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, 0, 2, Qt::AlignRight);
    grid->addWidget(TillAmountBox(txtPaymentDue, u"txtPaymentDue"_s, this, true), 0, 3);
    grid->addWidget(namedLabel(label, u"lblPaymentReceived"_s, u"Payment Received :"_s, this), 1, 2, Qt::AlignRight);
    grid->addWidget(TillAmountBox(txtPaymentReceived, u"txtPaymentReceived"_s, this, false), 1, 3);
    grid->addWidget(namedLabel(label, u"lblChange"_s, u"Change :"_s, this), 2, 2, Qt::AlignRight);
    grid->addWidget(TillAmountBox(txtChange, u"txtChange"_s, this, true), 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    tenderColumn->addLayout(grid, 1);

    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    txtPaymentReceived->onGotFocus = [this] { SelectAllText(*txtPaymentReceived); };
    // The box wants to know whether to cancel, the check tells whether the text is good, hence the
    // negation.
    txtPaymentReceived->onValidate = [this](bool& cancel) { cancel = !txtPaymentReceived_Validate(); };
    // Enter bypasses the button, so it has to respect the same condition: no saving while the
    // amount is not payable or a save is under way.
    connect(txtPaymentReceived, &QLineEdit::returnPressed, this, [this] {
        if (btnAccept->isEnabled())
            btnAccept_Click();
    });
}

void frmPOSDepositRefund::Form_Load()
{
    frmPOSDeposits::Form_Load();
    // Drops the number of an earlier receipt, so a reloaded window does not carry it along.
    m_receiptDocumentNumber.clear();
}

void frmPOSDepositRefund::LoadTenderLists() { counterTender->LoadLists(); }

// The due amount goes in first because changing the received amount runs
// txtPaymentReceived_Change(), which reads it.
void frmPOSDepositRefund::ShowPaymentDue(const QString& due)
{
    txtPaymentDue->setText(due);
    txtPaymentReceived->setText(u"0.00"_s);
}

// Also puts the date back to today, so a date chosen for one deposit does not slip into the next.
void frmPOSDepositRefund::ClearTender()
{
    counterTender->Reset();
    dpPaymentDate->setDate(clock::today());
    for (TextBox* b : {txtPaymentDue, txtPaymentReceived, txtChange})
        b->setText(u"0.00"_s);
}

void frmPOSDepositRefund::EnableTender(bool enabled)
{
    counterTender->EnableFields(enabled);
    for (TextBox* b : {txtPaymentReceived, txtChange, txtPaymentDue})
        b->setEnabled(enabled);
}

void frmPOSDepositRefund::FocusPaymentReceived() { txtPaymentReceived->setFocus(); }

// Runs on every change of the text, typed or set by code. With 0.00 in the box Accept is switched
// off and the change is not recalculated.
void frmPOSDepositRefund::txtPaymentReceived_Change()
{
    // A text that is no amount above 0 leaves the change as it was.
    const bool payable = ContractDepositReceipt::AcceptEnabled(txtPaymentReceived->text());
    if (payable)
        txtChange->setText(ContractDepositReceipt::ComputeChange(TypedAmount(txtPaymentReceived->text()),
                                                                 TypedAmount(txtPaymentDue->text()))
                               .toFixed(2));
    btnAccept->setEnabled(payable);
}

bool frmPOSDepositRefund::txtPaymentReceived_Validate() { return ValidateAmountBox(*txtPaymentReceived); }

// Saves the deposit from what the boxes hold. When nothing was saved it returns early, before the
// slip, the message and the reset, so the entries are not cleared here.
void frmPOSDepositRefund::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    txtPaymentReceived_Validate();

    TillPaymentInput in;
    in.CustomerText = txtCustomerDescription2->text();
    in.ContractNumber = txtSearchNumber1->text().toInt();
    in.BookingNumber = SelectedNumber();
    in.Tender = counterTender->Input();
    in.PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    in.PaymentReceived = TypedAmount(txtPaymentReceived->text());
    in.Change = TypedAmount(txtChange->text());
    DepositReceiptResult result;
    if (!CounterReceiptSaved(*this, *btnAccept, [&] { result = ContractDepositReceipt::SaveDepositReceipt(in); },
                             result)) {
        // A refusal with a booking selected shows the deposit again, so the cashier goes on from
        // its current figures; an exception carries no refusal text and skips this.
        if (!result.Refusal.isEmpty() && SelectedNumber() != 0)
            ShowDeposit();
        return;
    }
    m_receiptDocumentNumber = result.DocumentNumber;
    // The change as the deposit stood when it was saved.
    txtChange->setText(result.Change.toFixed(2));
    if (CurrentUser())
        CurrentUser()->Kick();
    // Printed before the reset, and after the change box took the saved value, since the slip
    // copies its texts from the boxes.
    PrintDepositReceipt();
    ui::prompts().msgBox(DepositPayment::ChangeMessage(txtChange->text()), ui::vbInformation, Title);
    btnReset_Click();
    if (DepositFromContract)
        hide();
}

// Collects the slip's texts from the window and the receipt number kept by btnAccept_Click(), so
// it is only meaningful between saving and resetting.
void frmPOSDepositRefund::PrintDepositReceipt()
{
    DepositSlipTexts t;
    t.CustomerText = txtCustomerDescription2->text();
    t.DepositBooking = SelectedNumber();
    t.Tender = counterTender->SlipTender();
    t.PaymentDue = txtPaymentDue->text();
    t.PaymentReceived = txtPaymentReceived->text();
    t.Change = txtChange->text();
    t.PaymentDate = dpPaymentDate->date();
    t.ShiftNumber = CurrentShiftNumber();
    t.DocumentNumber = m_receiptDocumentNumber;
    try {
        // The qb:: prefix is needed: inside the class the plain name would find this method
        // instead of the function that prints. A printing error is reported and goes no further,
        // as the receipt is already saved.
        qb::PrintDepositReceipt(t, cboPrinter->currentText());
    } catch (const std::exception& e) {
        ReportTillError(e);
    }
}

} // namespace qb
