/*
 * Builds the cash-book frame of a refund window and copies the refund tender panel's state onto
 * the widgets. The panel holds the state and the widgets only mirror it: a full refresh writes the
 * tender fields and the cash-book labels from it, and a picked entry type goes into the panel
 * first and is then read back for display. The frame must be built before either a refresh or a
 * pick, because both write through the label pointers it fills in.
 */
#include "pos/windows/RefundTenderControls.h"

#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "pos/RefundTenderPanel.h"
#include "pos/windows/TenderPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void showEntry(const RefundTenderPanel& panel, RefundCashbookControls& c)
{
    c.lblCBET->setText(panel.CBET());
    c.lblCBDescription->setText(panel.CBDescription());
    c.lblCBAccount->setText(panel.CBAccount());
}

} // namespace

QGroupBox* AddRefundCashbookFrame(QWidget* parent, RefundCashbookControls& c)
{
    c.frameCashbook = new QGroupBox(parent);
    c.frameCashbook->setObjectName(u"frameCashbook"_s);
    auto* cb = new QGridLayout(c.frameCashbook);
    cb->addWidget(controls::namedLabel(c.frameCashbook, u"lblCBETH"_s, u"Cashbook :"_s), 0, 0);
    c.lblCBET = controls::namedLabel(c.frameCashbook, u"lblCBET"_s, u"0"_s);
    c.lblCBDescription = controls::namedLabel(c.frameCashbook, u"lblCBDescription"_s);
    cb->addWidget(c.lblCBET, 0, 1);
    cb->addWidget(c.lblCBDescription, 0, 2);
    cb->addWidget(controls::namedLabel(c.frameCashbook, u"lblCBGLAccH"_s, u"GL Account :"_s), 1, 0);
    c.lblCBAccount = controls::namedLabel(c.frameCashbook, u"lblCBAccount"_s);
    cb->addWidget(c.lblCBAccount, 1, 1, 1, 2);
    c.btnCBETSelect = controls::plainButton(c.frameCashbook, u"btnCBETSelect"_s, u"Payment Acc"_s);
    // The button spans both text rows; the stretch on column 2 gives spare width to the
    // description.
    cb->addWidget(c.btnCBETSelect, 0, 3, 2, 1);
    cb->setColumnStretch(2, 1);
    return c.frameCashbook;
}

void ShowRefundTender(const RefundTenderPanel& panel, CreditNoteTenderControls& t, RefundCashbookControls& cashbook)
{
    {
        // Without the blocker, setting the index would raise the list's change signal and run its
        // handler in the middle of this refresh.
        const QSignalBlocker block(t.cboPaymentType);
        t.cboPaymentType->setCurrentIndex(panel.PaymentTypeIndex());
    }
    t.cboPaymentType->setEnabled(panel.PaymentTypeEnabled());
    cashbook.btnCBETSelect->setEnabled(panel.CBETSelectEnabled());
    const TenderFieldCaptions& f = panel.Fields();
    t.lblPaymentNumber1->setVisible(!f.first.isEmpty());
    t.txtPaymentNumber1->setVisible(!f.first.isEmpty());
    t.lblPaymentNumber2->setVisible(!f.second.isEmpty());
    // The second number box stays hidden whatever the tender; its label can still show on its own
    // when the panel has a second caption.
    t.txtPaymentNumber2->setVisible(false);
    t.cboCCType->setVisible(panel.CardListShown());
    t.cboBankType->setVisible(panel.BankListShown());
    // An empty caption means the label was just hidden, so its old text can stay.
    if (!f.first.isEmpty())
        t.lblPaymentNumber1->setText(f.first);
    if (!f.second.isEmpty())
        t.lblPaymentNumber2->setText(f.second);
    t.txtPaymentNumber1->setText(panel.PaymentNumber);
    t.txtPaymentNumber2->clear();
    t.cboCCType->setCurrentIndex(panel.CardTypeIndex);
    t.cboBankType->setCurrentIndex(panel.BankTypeIndex);
    showEntry(panel, cashbook);
}

void PickRefundCashbookEntry(QWidget* parent, RefundTenderPanel& panel, RefundCashbookControls& cashbook)
{
    if (const std::optional<CashbookEntryChoice> c = PickReceiptCashbookEntryType(parent)) {
        panel.ChooseCashbookEntryType(c->code, c->account, c->description);
        showEntry(panel, cashbook);
    }
}

} // namespace qb
