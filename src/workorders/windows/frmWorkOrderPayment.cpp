/*
 * Asks how a work order is paid and leaves the answers in public fields for the caller. TotalDue
 * and PaymentType must be set before Form_Load, which shows them and thereby runs the payment type
 * handler. That handler decides which inputs are visible and proposes the branch's cash-book entry
 * type, while typing an amount updates the change. The cash-book labels also serve as storage: a
 * picked entry type is written to them, and Accept reads it back from there. Accept is the one
 * place that clears CancelTrans.
 */
#include "workorders/windows/frmWorkOrderPayment.h"

#include "controls/NamedControls.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "controls/modCloseBtn.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Lookups.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderPayment.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::named;

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    return named(new QLabel(text, parent), name);
}

// The text is set while the box has no handlers yet, so the starting "0.00" of the amount boxes
// does not run the change handler.
TextBox* box(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* b = named(new TextBox(parent), name);
    b->setText(text);
    return b;
}

void numericMessage() { ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, u"Quellbay"_s); }

} // namespace

// The signals are connected at the very end, after the controls have their starting values and all
// the widgets that the handlers touch exist.
frmWorkOrderPayment::frmWorkOrderPayment(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWorkOrderPayment"_s);
    setWindowTitle(u"Work Order Payment and Cashbook Account"_s);
    setWindowIcon(MainWindowIcon());
    lblPaymentDue = label(this, u"lblPaymentDue"_s, u"PAYMENT DUE"_s);
    txtPaymentDue = box(this, u"txtPaymentDue"_s, u"0.00"_s);
    txtPaymentDue->setLocked(true);
    lblPaymentType = label(this, u"lblPaymentType"_s, u"Payment Type :"_s);
    cboPaymentType = named(new QComboBox(this), u"cboPaymentType"_s);
    lblPaymentDate = label(this, u"lblPaymentDate"_s, u"Payment Date :"_s);
    dpPaymentDate = named(new QDateEdit(this), u"dpPaymentDate"_s);
    dpPaymentDate->setCalendarPopup(true);
    dpPaymentDate->setDisplayFormat(u"dd/MM/yyyy"_s);
    lblPaymentNumber1 = label(this, u"lblPaymentNumber1"_s, u"Payment Number 1 :"_s);
    txtPaymentNumber1 = box(this, u"txtPaymentNumber1"_s);
    txtPaymentNumber1->setMaxLength(20);
    lblPaymentNumber2 = label(this, u"lblPaymentNumber2"_s, u"Payment Number 2 :"_s);
    txtPaymentNumber2 = box(this, u"txtPaymentNumber2"_s);
    txtPaymentNumber2->setMaxLength(20);
    cboCCType = named(new QComboBox(this), u"cboCCType"_s);
    cboCCType->setEditable(true);
    cboBankType = named(new QComboBox(this), u"cboBankType"_s);
    cboBankType->setEditable(true);
    frameCashbook = named(new QGroupBox(this), u"frameCashbook"_s);
    lblCBETH = label(frameCashbook, u"lblCBETH"_s, u"Cashbook :"_s);
    lblCBET = label(frameCashbook, u"lblCBET"_s);
    lblCBDescription = label(frameCashbook, u"lblCBDescription"_s);
    lblCBGLAccH = label(frameCashbook, u"lblCBGLAccH"_s, u"GL Account :"_s);
    lblCBAccount = label(frameCashbook, u"lblCBAccount"_s);
    btnCBETSelect = named(new QPushButton(u"Payment Acc"_s, this), u"btnCBETSelect"_s);
    lblPaymentReceived = label(this, u"lblPaymentReceived"_s, u"PAYMENT RECEIVED"_s);
    txtPaymentReceived = box(this, u"txtPaymentReceived"_s, u"0.00"_s);
    lblChange = label(this, u"lblChange"_s, u"CHANGE"_s);
    txtChange = box(this, u"txtChange"_s, u"0.00"_s);
    txtChange->setLocked(true);
    btnAccept = named(new QPushButton(u"Accept"_s, this), u"btnAccept"_s);
    btnCancel = named(new QPushButton(u"Cancel"_s, this), u"btnCancel"_s);

    auto* cashbook = new QGridLayout(frameCashbook);
    cashbook->addWidget(lblCBETH, 0, 0);
    cashbook->addWidget(lblCBET, 0, 1);
    cashbook->addWidget(lblCBDescription, 0, 2);
    cashbook->addWidget(lblCBGLAccH, 1, 0);
    cashbook->addWidget(lblCBAccount, 1, 1, 1, 2);
    auto* grid = new QGridLayout;
    // Counts the grid rows: the last widget placed in a row raises it, so a new row can be
    // inserted without renumbering the rest.
    int r = 0;
    grid->addWidget(lblPaymentDue, r, 0);
    grid->addWidget(txtPaymentDue, r++, 1);
    grid->addWidget(lblPaymentType, r, 0);
    grid->addWidget(cboPaymentType, r++, 1);
    grid->addWidget(lblPaymentDate, r, 0);
    grid->addWidget(dpPaymentDate, r++, 1);
    grid->addWidget(lblPaymentNumber1, r, 0);
    grid->addWidget(txtPaymentNumber1, r++, 1);
    grid->addWidget(lblPaymentNumber2, r, 0);
    // The number box, the card types and the banks share one grid cell, and the payment type
    // handler shows what the chosen type needs.
    auto* second = new QHBoxLayout;
    second->addWidget(txtPaymentNumber2);
    second->addWidget(cboCCType);
    second->addWidget(cboBankType);
    grid->addLayout(second, r++, 1);
    grid->addWidget(frameCashbook, r, 0, 1, 2);
    grid->addWidget(btnCBETSelect, r++, 2);
    grid->addWidget(lblPaymentReceived, r, 0);
    grid->addWidget(txtPaymentReceived, r++, 1);
    grid->addWidget(lblChange, r, 0);
    grid->addWidget(txtChange, r++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);

    // Unlike activated, currentIndexChanged is also raised when code changes the index, and
    // Form_Load relies on that to run the handler.
    connect(cboPaymentType, &QComboBox::currentIndexChanged, this, [this] { cboPaymentType_Click(); });
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    txtPaymentReceived->onGotFocus = [this] { SelectAllText(*txtPaymentReceived); };
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

void frmWorkOrderPayment::Form_Load()
{
    // Only Accept clears it, so that no other way out reads as a payment taken.
    CancelTrans = true;
    // The cash-book part is shown only if the parameters exist and ask for it and the Xero
    // interface is off. The null test has to come first.
    const bool cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    frameCashbook->setVisible(cashbook);
    btnCBETSelect->setVisible(cashbook);
    cboBankType->clear();
    cboBankType->addItems({u"ABSA"_s, u"Capitec Bank"_s, u"First National"_s, u"Nedbank"_s, u"African Bank"_s,
                           u"Standard Bank"_s});
    {
        // Filling an empty combo box selects its first entry, which would run the handler too
        // early, so signals are blocked in this block.
        const QSignalBlocker quiet(cboPaymentType);
        cboPaymentType->clear();
        // The position is the payment type itself: 0 cash, 1 credit card, 2 cheque, 3 bank
        // transfer. The switch in btnAccept_Click depends on this order.
        cboPaymentType->addItems({u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s});
        // Starting from no selection makes the later setCurrentIndex a real change even for type
        // 0. Were the index already 0, setting 0 again would raise no signal and the fields would
        // not be laid out.
        cboPaymentType->setCurrentIndex(-1);
    }
    cboCCType->addItems({u"VISA"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s, u"Other"_s});
    txtPaymentDue->setText(TotalDue.toFixed(2));
    // Runs cboPaymentType_Click, which moves the card and bank lists to their first entry, so both
    // have to be filled by now.
    cboPaymentType->setCurrentIndex(PaymentType);
    dpPaymentDate->setDate(clock::today());
    EnableCloseButton(this, false);
}

// The text is split at "~", with the description first and the account last: "Receipts~1000" shows
// Receipts and 1000. Without a "~" both labels get the whole text. split() returns at least one
// piece, so first() and last() are valid.
void frmWorkOrderPayment::showEntryType(std::int16_t entryType)
{
    lblCBET->setText(QString::number(entryType));
    const QStringList pieces = GetCashbookEntryTypeText(entryType).split(u'~');
    lblCBAccount->setText(pieces.last());
    lblCBDescription->setText(pieces.first());
}

// Lays the form out anew for the selected type. It also replaces an entry type picked with
// btnCBETSelect by the one that belongs to the new payment type.
void frmWorkOrderPayment::cboPaymentType_Click()
{
    lblCBET->setText(u"0"_s);
    lblCBAccount->clear();
    lblCBDescription->clear();
    const BranchDetails& branch = CurrentBranchDetails();
    // The branch's entry types are passed in the order of the payment type list. The index is -1
    // when nothing is selected.
    const PaymentTypeFields fields = PaymentTypeLayout(
        static_cast<std::int16_t>(cboPaymentType->currentIndex()),
        {branch.CBETCash, branch.CBETCreditCard, branch.CBETCheque, branch.CBETBankTransfer});
    lblPaymentNumber1->setVisible(fields.Number1);
    txtPaymentNumber1->setVisible(fields.Number1);
    lblPaymentNumber1->setText(fields.Caption1);
    lblPaymentNumber2->setVisible(!fields.Caption2.isEmpty());
    lblPaymentNumber2->setText(fields.Caption2);
    cboCCType->setVisible(fields.CardTypes);
    cboBankType->setVisible(fields.Banks);
    // Stays hidden for every type; the second row offers the card types or the banks instead.
    txtPaymentNumber2->setVisible(false);
    CBEntryType = fields.EntryType;
    showEntryType(CBEntryType);
    // Emptied on each change, so a card number is not carried over as a cheque or account number.
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cboCCType->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

void frmWorkOrderPayment::btnCBETSelect_Click()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"ReceiptCashbookEntryTypes"_s;
    pick.ShowModal();
    // Nothing was picked, so the entry type shown remains.
    if (pick.Code.isEmpty())
        return;
    // The choice goes to the labels only. CBEntryType follows when btnAccept_Click reads lblCBET.
    lblCBET->setText(pick.Code);
    lblCBAccount->setText(pick.ExtraField);
    lblCBDescription->setText(pick.Description);
}

void frmWorkOrderPayment::txtPaymentReceived_Change()
{
    // Without a result the previous change stays on screen.
    if (const std::optional<QString> change = PaymentChange(txtPaymentDue->text(), txtPaymentReceived->text()))
        txtChange->setText(*change);
    // This runs on every edit of the text, so the message appears as soon as the content stops
    // being a number, not only at Accept.
    if (!Variant(txtPaymentReceived->text()).isNumeric()) {
        numericMessage();
        txtPaymentReceived->setFocus();
    }
}

void frmWorkOrderPayment::btnAccept_Click()
{
    // Both amounts are parsed before any answer is written, so refused input leaves the public
    // fields as they were and CancelTrans still true.
    const std::optional<Currency> received = Currency::parse(txtPaymentReceived->text().trimmed());
    const std::optional<Currency> change = Currency::parse(txtChange->text().trimmed());
    if (!received || !change) {
        numericMessage();
        txtPaymentReceived->setFocus();
        return;
    }
    // Only the fields of the selected type are written. Cash, or no selection, writes none of
    // them.
    switch (cboPaymentType->currentIndex()) {
    case 1:
        CreditCardNumber = txtPaymentNumber1->text();
        CreditCardType = cboCCType->currentText();
        break;
    case 2: ChequeNumber = txtPaymentNumber1->text(); break;
    case 3:
        BankAccountNumber = txtPaymentNumber1->text();
        BankType = cboBankType->currentText();
        break;
    default: break;
    }
    PaymentType = static_cast<std::int16_t>(cboPaymentType->currentIndex());
    // Read from the label because that is where a picked entry type is kept. Text that is not a
    // number gives 0.
    CBEntryType = static_cast<std::int16_t>(lblCBET->text().trimmed().toInt());
    CBDescription = lblCBDescription->text();
    PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    // Going through the text with two decimals brings the amount to the precision shown: 12.5
    // becomes "12.50" and is parsed again. The result is used without a check, as toFixed yields a
    // number.
    totalPaid = *Currency::parse(received->toFixed(2));
    TotalChange = *Currency::parse(change->toFixed(2));
    // Cleared only after all the answers are in place, just before the window hides and the caller
    // reads them.
    CancelTrans = false;
    hide();
}

void frmWorkOrderPayment::btnCancel_Click()
{
    CancelTrans = true;
    hide();
}

// Escape and the window system's close: the payment is not taken.
void frmWorkOrderPayment::closeEvent(QCloseEvent* event)
{
    // The base handler calls reject() while the dialog is visible, and that sets the flag again
    // with the same value.
    CancelTrans = true;
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the flag has to be set here as well. The base
// method then hides the dialog and ends the modal loop.
void frmWorkOrderPayment::reject()
{
    CancelTrans = true;
    QDialog::reject();
}

} // namespace qb
