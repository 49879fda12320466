/*
 * Shows a tender panel in a dialog and copies what the user chose into public members.
 * AskRefundTender is the whole path: it fills the inputs, calls Form_Load to push them into the
 * panel, shows the dialog modally and copies the members into the result. CBEntryType and
 * PaymentType serve both ways, so Accept overwrites what the caller passed in.
 */
#include "pos/windows/frmSelectCashbook.h"

#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/modCloseBtn.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "pos/windows/TillTenderPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmSelectCashbook::frmSelectCashbook(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectCashbook"_s);
    setWindowTitle(u"Select Payment and Cashbook Account"_s);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    tender = new TillTenderPanel(TenderPanelOptions::Dialog(),
                                 {u"lblPaymentType"_s, u"cboCCType"_s, u"cboBankType"_s, u"lblPaymentDue"_s,
                                  u"REFUND DUE"_s},
                                 this);
    outer->addWidget(tender, 1);
    QFrame* bottom = nullptr;
    controls::make(bottom, u"frameBottomPanel"_s, this);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    controls::make(btnAccept, u"btnAccept"_s, bottom, u"Accept"_s);
    controls::make(btnCancel, u"btnCancel"_s, bottom, u"Cancel"_s);
    // Without this, Enter in a field of the dialog could press one of the buttons and end the
    // choice.
    for (QPushButton* b : {btnAccept, btnCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addWidget(bottom);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    resize(620, 340);
}

frmSelectCashbook::~frmSelectCashbook() = default;

void frmSelectCashbook::Form_Load()
{
    tender->SetCBEntryType(CBEntryType);
    tender->FillLists();
    // Text that does not parse as an amount falls back to a default Currency, so the box still
    // gets a two-decimal figure.
    tender->txtPaymentDue->setText(Currency::parse(TotalRefund.trimmed()).value_or(Currency()).toFixed(2));
    // The first change keeps the caller's entry type; later ones take the branch's.
    tender->cboPaymentType->setCurrentIndex(PaymentType);
    tender->dpPaymentDate->setDate(clock::today());
    // With reject() doing nothing, the title bar's close button is disabled too, which leaves
    // Accept and Cancel as the ways out.
    EnableCloseButton(this, false);
}

void frmSelectCashbook::btnAccept_Click()
{
    const TillTenderInput chosen = tender->TenderInput();
    // One group of fields is written per tender: 1 card, 2 cheque, 3 bank account. Other tenders
    // write none, and the groups not chosen keep their earlier values, empty in a fresh dialog.
    switch (chosen.Tender) {
    case 1:
        CreditCardNumber = chosen.PaymentNumber;
        CreditCardType = chosen.CardType;
        break;
    case 2:
        ChequeNumber = chosen.PaymentNumber;
        break;
    case 3:
        BankAccountNumber = chosen.PaymentNumber;
        BankType = chosen.BankType;
        break;
    default:
        break;
    }
    PaymentType = chosen.Tender;
    CBEntryType = chosen.CashbookEntryType;
    CBDescription = tender->lblCBDescription->text();
    CancelTrans = false;
    hide();
    done(QDialog::Accepted);
}

void frmSelectCashbook::btnCancel_Click()
{
    CancelTrans = true;
    hide();
    // done() is called directly because this class overrides reject() to do nothing.
    done(QDialog::Rejected);
}

TenderDialogResult AskRefundTender(QWidget* parent, std::int16_t entryType, std::int32_t tender, const QString& total)
{
    frmSelectCashbook dialog(parent);
    dialog.CBEntryType = entryType;
    dialog.PaymentType = tender;
    dialog.TotalRefund = total;
    dialog.Form_Load();
    showModal(dialog);
    TenderDialogResult r;
    r.cancelled = dialog.CancelTrans;
    // On cancel the other fields of the result keep their defaults, so check cancelled before
    // reading them.
    if (r.cancelled)
        return r;
    r.entryType = dialog.CBEntryType;
    r.tender = dialog.PaymentType;
    r.description = dialog.CBDescription;
    r.cardNumber = dialog.CreditCardNumber;
    r.cardType = dialog.CreditCardType;
    r.chequeNumber = dialog.ChequeNumber;
    r.bankAccountNumber = dialog.BankAccountNumber;
    r.bankType = dialog.BankType;
    return r;
}

} // namespace qb
