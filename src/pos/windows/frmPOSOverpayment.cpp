/*
 * Refunds one receipt of a given contract as an overpayment, in a modal window whose opener learns
 * only whether a refund was made. GroupNumber has to be set before Form_Load, because loading
 * opens the receipt list for that contract straight away.
 */
#include "pos/windows/frmPOSOverpayment.h"

#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "controls/TextBox.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

frmPOSOverpayment::frmPOSOverpayment(QWidget* parent)
    : ReceiptReversalWindow(parent, u"Contract Refund to Unallocated"_s)
{
    setObjectName(u"frmPOSOverpayment"_s);
    radResOverpayment->setChecked(true);
    connect(radResOverpayment, &QRadioButton::clicked, this, [this] { radResOverpayment_Click(); });
    connect(btnSearchBrowse, &QPushButton::clicked, this, [this] { ChooseReceipt(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
}

void frmPOSOverpayment::Form_Load()
{
    dpPaymentReversalDate->setDate(clock::today());
    btnAccept->setEnabled(false);
    txtOverpayment->setEnabled(false);
    EnableTenderAndDate(false);
    LoadPrinterChoices();
    InitialiseWindowLayout();
    txtOverpayment->clear();
    // Asks for the receipt during loading, after the fields have been put in their starting state;
    // the search button is then switched off, so the choice is made once.
    ChooseReceipt();
    btnSearchBrowse->setEnabled(false);
}

void frmPOSOverpayment::ChooseReceipt() { PickReceipt(u"ListGroupReceipts"_s, GroupNumber); }

void frmPOSOverpayment::ListReceiptRows(const QString& custCode, const QString& documentNum)
{
    LoadReceiptRows(custCode, documentNum);
}

void frmPOSOverpayment::ResetRefund() { ClearReversalFields(); }

void frmPOSOverpayment::EnableTenderAndDate(bool enable) { EnableReversalOptions(enable); }

void frmPOSOverpayment::SetUpReceiptGrid() { ResetReceiptGrid(); }

void frmPOSOverpayment::radResOverpayment_Click() { OverpaymentOptionChosen(); }

void frmPOSOverpayment::btnAccept_Click()
{
    // The refund is always treated as an overpayment, and the empty callable adds no check of its
    // own. On false, Refunded stays as it was.
    if (!ReverseReceipt(true, {}))
        return;
    EnableTenderAndDate(false);
    ResetRefund();
    ClearReceipt();
    ui::prompts().msgBox(u"Payment Reversal Created Successfully."_s, ui::vbInformation, u"Successful"_s);
    Refunded = true;
}

bool ShowContractReceiptRefund(QWidget* parent, std::int32_t groupNumber)
{
    frmPOSOverpayment window(parent);
    window.GroupNumber = groupNumber;
    // The window is shown only if loading succeeded; after a failed load Refunded is still false,
    // and that is what the caller gets.
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
    return window.Refunded;
}

} // namespace qb
