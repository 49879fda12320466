/*
 * Tests the window that takes a payment for a work order: it opens with the amount due, works out
 * the change and hands the result back in public fields. The caller sets TotalDue before Form_Load
 * and reads the fields afterwards, with CancelTrans telling whether a payment was taken. The
 * chosen payment type decides both the visible tender fields and the branch's default cash-book
 * entry type.
 */
#include "workorders/windows/frmWorkOrderPayment.h"

#include "controls/TextBox.h"
#include "core/BranchDetails.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/WorkOrderFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The branch's cash-book defaults: cash 11, card 12, cheque 13, bank 14; only cash has a row.
class WorkOrderPaymentWindowTest : public test::WorkOrderDatabase {
protected:
    // The branch details are shared state, so they are emptied before being filled and again in
    // TearDown. Form_Load comes last because it shows the amount due and the cash default set just
    // before.
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, CBAcc) VALUES (11, 'Till', '8400000')"_s);
        CurrentBranchDetails() = {};
        CurrentBranchDetails().CBETCash = 11;
        CurrentBranchDetails().CBETCreditCard = 12;
        CurrentBranchDetails().CBETCheque = 13;
        CurrentBranchDetails().CBETBankTransfer = 14;
        dialog.TotalDue = *Currency::parse(u"120.50"_s);
        dialog.Form_Load();
    }
    void TearDown() override
    {
        CurrentBranchDetails() = {};
        WorkOrderDatabase::TearDown();
    }

    // Built together with the fixture, before SetUp runs, so its data has to wait for Form_Load.
    frmWorkOrderPayment dialog;
};

TEST_F(WorkOrderPaymentWindowTest, OpensOnCashAndWorksOutTheChange)
{
    EXPECT_EQ(dialog.cboPaymentType->currentText(), u"Cash"_s);
    EXPECT_EQ(dialog.txtPaymentDue->text(), u"120.50"_s);
    EXPECT_EQ(dialog.lblCBET->text(), u"11"_s);
    EXPECT_TRUE(dialog.txtPaymentNumber1->isHidden());
    EXPECT_EQ(dialog.dpPaymentDate->date(), clock::today());
    dialog.txtPaymentReceived->setText(u"150"_s);
    EXPECT_EQ(dialog.txtChange->text(), u"29.50"_s);
    // Less than the 120.50 due gives a change of 0.00, not -20.50.
    dialog.txtPaymentReceived->setText(u"100"_s);
    EXPECT_EQ(dialog.txtChange->text(), u"0.00"_s);
    dialog.txtPaymentReceived->setText(u"150"_s);
    dialog.btnAccept_Click();
    EXPECT_FALSE(dialog.CancelTrans);
    // Accept reports the full 150 handed over and, apart from it, the change of 150 - 120.50 =
    // 29.50.
    EXPECT_EQ(dialog.totalPaid, Currency::fromInt(150));
    EXPECT_EQ(dialog.TotalChange, *Currency::parse(u"29.50"_s));
    EXPECT_EQ(dialog.CBEntryType, 11);
    EXPECT_EQ(dialog.CBDescription, u"Till"_s);
}

TEST_F(WorkOrderPaymentWindowTest, SwitchingTypeResetsItsFields)
{
    dialog.cboPaymentType->setCurrentIndex(1);
    EXPECT_EQ(dialog.lblPaymentNumber1->text(), u"Credit Card Number :"_s);
    EXPECT_FALSE(dialog.cboCCType->isHidden());
    dialog.txtPaymentNumber1->setText(u"4111"_s);
    dialog.lblCBET->setText(u"99"_s);   // as a pick through "Payment Acc" leaves it
    // The switch to cheque must drop both the typed card number and the picked 99, and bring back
    // the type's default, 13. No cash-book row exists for 13, hence the text in place of a
    // description.
    dialog.cboPaymentType->setCurrentIndex(2);
    EXPECT_TRUE(dialog.txtPaymentNumber1->text().isEmpty());
    EXPECT_TRUE(dialog.cboCCType->isHidden());
    EXPECT_TRUE(dialog.lblPaymentNumber2->isHidden());
    EXPECT_EQ(dialog.lblCBET->text(), u"13"_s);
    EXPECT_EQ(dialog.lblCBDescription->text(), u"Details not found "_s);

    dialog.cboPaymentType->setCurrentIndex(3);
    dialog.txtPaymentNumber1->setText(u"6200"_s);
    dialog.cboBankType->setEditText(u"Own Bank"_s);
    dialog.btnAccept_Click();
    EXPECT_EQ(dialog.PaymentType, 3);
    // The same number box serves several payment types. For index 3 its text goes to
    // BankAccountNumber, and the card number stays empty.
    EXPECT_EQ(dialog.BankAccountNumber, u"6200"_s);
    EXPECT_EQ(dialog.BankType, u"Own Bank"_s);
    EXPECT_TRUE(dialog.CreditCardNumber.isEmpty());
}

TEST_F(WorkOrderPaymentWindowTest, OnlyAcceptTakesThePayment)
{
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    dialog.txtPaymentReceived->setText(u"12a"_s);
    // The bad text is refused twice, once when it is entered and again on Accept, which then takes
    // no payment.
    test::prompts().expectMsgBox(u"Numerical value required!"_s);
    dialog.btnAccept_Click();
    EXPECT_TRUE(dialog.CancelTrans);
    EXPECT_EQ(dialog.totalPaid, Currency());

    QCloseEvent close;
    frmWorkOrderPayment other;
    other.Form_Load();
    // The event is sent straight to a dialog that was not shown, which runs its close handling
    // without a real window on screen.
    QCoreApplication::sendEvent(&other, &close);
    EXPECT_TRUE(other.CancelTrans);
    other.btnCancel_Click();
    EXPECT_TRUE(other.CancelTrans);
}

} // namespace
} // namespace qb
