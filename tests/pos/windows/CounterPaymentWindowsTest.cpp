/*
 * Drives two counter payment windows through their widgets and handlers, then reads the company
 * tables back to see what was saved. The deposit tests share the contract that SetUp inserts, and
 * the arrears test adds its own booking and months. A message box is scripted before the action
 * that raises it, because the box comes up inside that call. Receipts shown on the screen collect
 * in m_slips, so a test can match a slip to its document number.
 */
#include "pos/windows/frmPOSArrears.h"
#include "pos/windows/frmPOSDepositRefund.h"

#include "controls/ctlFlexGrid.h"
#include "pos/windows/CounterTenderPanel.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "TillWindowFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Ann on the open shift SFT00003. Contract 42 of ACME, provisional, holds its deposit on booking
// 420: 1000.00 raised and 600.00 paid. Receipts go to the screen and are kept.
class CounterPaymentWindowsTest : public test::TillWindowFixture {
protected:
    void SetUp() override
    {
        TillWindowFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACME', 'Acme Builders')"_s);
        // BookingContainer 420 ties contract 42 to its booking, and the Deposits row below hangs
        // off the same 420. Status 'P' becomes 'D' in the first test once the deposit is paid in
        // full.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, ClientCode, ClientDescription, Status, "
                          u"BookingContainer, ContractID, CNAmount) VALUES (42, 'Site works', 'ACME', 'Acme Builders', "
                          u"'P', 420, 42, 0)"_s);
        insertContractBooking(420, "ZGR42", "ACME", "0", 42, "P");
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, ForfeitAmount, RefundAmount, Raised) "
                          u"VALUES (420, 1000, 600, 0, 0, True)"_s);
    }
    // Sets the contract fields before Form_Load, so the amount due is already on show when a test
    // gets the window: 1000 raised less 600 paid gives 400.00. Form_Activate is left to the test,
    // and the caller owns the window.
    std::unique_ptr<frmPOSDepositRefund> refundWindow()
    {
        auto w = std::make_unique<frmPOSDepositRefund>();
        w->CustomerCode = u"ACME"_s;
        w->DepositFromContract = true;
        w->BookingNum = 420;
        w->GroupNumber = 42;
        w->Form_Load();
        w->show();
        return w;
    }
};

TEST_F(CounterPaymentWindowsTest, DepositReceiptForAContractTakesThePaymentWithChange)
{
    const auto w = refundWindow();
    EXPECT_EQ(w->windowTitle(), u"Deposit Refund"_s);
    EXPECT_EQ(w->objectName(), u"frmPOSDepositRefund"_s);
    EXPECT_FALSE(w->btnSearchBrowse1->isEnabled());
    EXPECT_FALSE(w->btnReset->isEnabled());
    EXPECT_EQ(w->txtPaymentDue->text(), u"400.00"_s);
    EXPECT_TRUE(w->Form_Activate());

    // 450 received against 400 due gives 50.00 change and turns Accept on.
    w->txtPaymentReceived->setText(u"450"_s);
    EXPECT_EQ(w->txtChange->text(), u"50.00"_s);
    ASSERT_TRUE(w->btnAccept->isEnabled());
    test::prompts().expectMsgBox(u"Customer change : 50.00"_s).withTitle(u"Quellbay"_s);
    // F2 does the work of the Accept button, so the shortcut is covered along with the save.
    QTest::keyClick(w.get(), Qt::Key_F2);

    const QString doc = u" FROM TransactionHeader WHERE TransactionType = 3"_s;
    // What is posted is the 400 due, not the 450 handed over; the change is not booked.
    EXPECT_EQ(number(u"SELECT Price1"_s + doc), 400.0);
    EXPECT_EQ(number(u"SELECT CashAmount"_s + doc), 400.0);
    EXPECT_EQ(text(u"SELECT DocumentNum"_s + doc), w->ReceiptDocumentNumber());
    // 600 already paid plus 400 now reaches the 1000 raised, which is what moves the contract on
    // to 'D'.
    EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 1000.0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"D"_s);
    ASSERT_EQ(m_slips.size(), 1);
    EXPECT_TRUE(m_slips[0].contains(u"DEPOSIT RECEIPT"_s));
    EXPECT_TRUE(m_slips[0].contains(w->ReceiptDocumentNumber()));
    // Emptied and hidden for the contract window.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->txtSearchNumber1->text().isEmpty());
}

TEST_F(CounterPaymentWindowsTest, DepositReceiptTakesTheCounterTender)
{
    // One tender section, the arrears window's: a card started afresh on "VISA", its number written.
    const auto w = refundWindow();
    // findChildren also looks inside nested panels, so a count of 1 proves the window has no
    // payment combo of its own beside the panel's.
    EXPECT_EQ(w->findChildren<QComboBox*>(u"cboPaymentType"_s).size(), 1);
    EXPECT_NE(w->findChild<QComboBox*>(u"cboCreditCardType"_s), nullptr);
    CounterTenderPanel& t = *w->counterTender;
    EXPECT_EQ(t.cboPaymentType->currentText(), u"Cash"_s);
    // Index 1 is the card tender, as the CreditCardAmount check below shows. No card type is
    // picked, so the saved "VISA" is the one the panel starts on.
    t.cboPaymentType->setCurrentIndex(1);
    t.txtPaymentNumber1->setText(u"4111"_s);
    w->txtPaymentReceived->setText(u"400"_s);
    // An exact payment still brings up the change box, with 0.00, so it has to be scripted too.
    test::prompts().expectMsgBox(u"Customer change : 0.00"_s);
    w->btnAccept_Click();
    const QString doc = u" FROM TransactionHeader WHERE TransactionType = 3"_s;
    EXPECT_EQ(number(u"SELECT CreditCardAmount"_s + doc), 400.0);
    EXPECT_EQ(number(u"SELECT CashAmount"_s + doc), 0.0);
    EXPECT_EQ(text(u"SELECT CreditCardType"_s + doc), u"VISA"_s);
    EXPECT_EQ(text(u"SELECT CreditCardNumber"_s + doc), u"4111"_s);
    // Reset for the next receipt.
    EXPECT_EQ(t.cboPaymentType->currentText(), u"Cash"_s);
    EXPECT_TRUE(t.txtPaymentNumber1->text().isEmpty());
}

TEST_F(CounterPaymentWindowsTest, DepositReceiptRefusalsKeepTheWindow)
{
    // Paid in full elsewhere after the window showed the due: refused and shown afresh.
    const auto w = refundWindow();
    w->txtPaymentReceived->setText(u"100"_s);
    // Changes the row under an open window that still shows 400.00 due. Accept must therefore read
    // the deposit again and not rely on the figure on show.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 1000"_s);
    test::prompts().expectMsgBox(u"There is no deposit due on this contract."_s).withTitle(u"Quellbay"_s);
    w->btnAccept_Click();
    // The refusal comes before anything is written: no header row, no slip, and the due is now
    // 1000 - 1000 = 0.00.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(w->txtPaymentDue->text(), u"0.00"_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(m_slips.isEmpty());

    // F3 resets though the reset button is off.
    w->btnReset->setEnabled(false);
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_TRUE(w->txtSearchNumber1->text().isEmpty());
}

TEST_F(CounterPaymentWindowsTest, ArrearsPaymentAllocatedInTheGridAndPrinted)
{
    insertContractBooking(501, "T1", "ACME", "0", 9, "A");
    // The window is asked for contract 40000, so booking 501 is given that number; the Arrears
    // rows hang off the booking number instead.
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 40000 WHERE BookingNumber = 501"_s);
    ExecuteCompanySql(u"INSERT INTO Arrears (ResNum, [Month], Amount, PaidAmount) VALUES "
                      u"(501, #1 March 2026#, 100, 0), (501, #1 April 2026#, 100, 0)"_s);
    frmPOSArrears w;
    w.Form_Load();
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_FALSE(w.cboMonths->isEnabled());
    w.ChooseContract(u"40000"_s, u"ACME"_s, u"Acme Builders"_s);
    EXPECT_EQ(w.txtPaymentDue->text(), u"200.00"_s);
    // Two months of 100 give 200.00 due, and the grid has one row for each month plus the heading.
    EXPECT_EQ(w.fgMonths->Rows(), 3);
    EXPECT_EQ(w.tender->cboPaymentType->currentText(), u"Cash"_s);

    w.txtPaymentReceived->setText(u"125.00"_s);
    w.fgMonths_DblClick();   // into March
    EXPECT_EQ(w.ViewMode(), 1);
    // The first double-click only changes the view; the second, on row 2, brings up the amount
    // box.
    w.fgMonths->setSelectedRow(2);
    w.fgMonths_DblClick();
    // This window is not shown in the test, so isVisible() would be false whatever the box's
    // state. isVisibleTo asks whether it would appear if the window did.
    ASSERT_TRUE(w.txtAmount->isVisibleTo(&w));
    // 100.01 is one cent above the 100.00 owed, so Accept goes off until validation cuts the entry
    // to 100.00. That leaves 125.00 - 100.00 = 25.00 unallocated, and Accept comes back on.
    w.txtAmount->setText(u"100.01"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.txtAmount_Validate());   // brought down to what is owed
    EXPECT_EQ(w.fgMonths->TextMatrix(2, 2), u"100.00"_s);
    EXPECT_EQ(w.txtUnallocatedAmount->text(), u"25.00"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // No front-desk printer here: the warning, and the receipt on the screen.
    test::prompts().expectMsgBox(u"Print failed."_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    const QString receipt = w.Arrears().SavedDocumentNumber();
    ASSERT_FALSE(receipt.isEmpty());
    // The 125 received is split on saving: 100 goes on the receipt and the 25 left over is kept
    // for the customer in CustomerUnallocatedFunds.
    EXPECT_EQ(number(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 1"_s), 100.0);
    EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s), 25.0);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    ASSERT_TRUE(w.btnReprint->isEnabled());
    test::prompts().expectMsgBox(u"Print failed."_s).withTitle(u"Quellbay"_s);
    w.btnReprint_Click();
    // One slip from Accept and one from Reprint, both with the same number: a reprint does not
    // take a new one.
    ASSERT_EQ(m_slips.size(), 2);
    EXPECT_TRUE(m_slips[0].contains(receipt));
    EXPECT_TRUE(m_slips[1].contains(receipt));
}

TEST_F(CounterPaymentWindowsTest, ArrearsWindowClosesWithoutAShift)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    frmPOSArrears w;
    w.Form_Load();
    // Scripted after Form_Load, since loading without a shift raises no box. It is Form_Activate
    // that complains and returns false to turn the window away.
    test::prompts().expectMsgBox(ui::TextMatch::any()).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(w.Form_Activate());
}

} // namespace
} // namespace qb
