/*
 * Tests the supplier payment window on the subhire that SupplierPaymentFixture prepares under
 * number 12, together with a journal whose answer the tests can set. Setting the subhire number
 * loads the window; amounts and references are then typed, the buttons clicked, and the labels,
 * grids and stored subhire compared. The later tests look at the payment history, the quick view
 * tabs and the statement button, which depends on a callback in chartWindows().
 */
#include "statements/windows/frmSupplierPayment.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "statements/SupplierPaymentFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using SupplierPaymentWindow = test::SupplierPaymentFixture;

TEST_F(SupplierPaymentWindow, PaysInPartThenThePayableAmount)
{
    frmSupplierPayment w;
    w.setSubhireNum(12);
    EXPECT_EQ(w.txtSearchNumber->text(), u"12"_s);
    EXPECT_EQ(w.lblReservationNumber->text(), u"40"_s);
    // No name follows the dash because this test adds no supplier master row for S1; the statement
    // test adds one and gets the full text.
    EXPECT_EQ(w.lblSupplier->text(), u"S1 - "_s);
    EXPECT_EQ(w.lblPayableAmount->text(), u"1000.00"_s);
    EXPECT_EQ(w.lblCustInvTotal->text(), u"1150.00"_s);
    EXPECT_EQ(w.lblTotalReceived->text(), u"1150.00"_s);
    EXPECT_EQ(w.fgCustomerPayments->Rows(), 3);
    EXPECT_EQ(w.fgCustomerPayments->TextMatrix(1, 0), u"R1"_s);
    EXPECT_FALSE(w.btnMakePayment->isEnabled());

    w.txtPaymentAmount->setText(u"250"_s);
    EXPECT_FALSE(w.btnMakePayment->isEnabled());   // no reference yet
    w.txtRefNum->setText(u"EFT1"_s);
    EXPECT_TRUE(w.btnMakePayment->isEnabled());
    w.btnMakePayment->click();
    EXPECT_EQ(w.lblTotalPaid->text(), u"250.00"_s);
    // 1000.00 payable less the 250 just paid leaves 750.00. The amount and reference boxes are
    // reset too, so a second click cannot repeat the payment.
    EXPECT_EQ(w.lblPayableAmount->text(), u"750.00"_s);
    EXPECT_EQ(w.lblSupplierDue2->text(), u"750.00"_s);
    EXPECT_EQ(w.fgSupplierPayments->TextMatrix(1, 0), u"EFT1"_s);
    EXPECT_EQ(w.txtPaymentAmount->text(), u"0.00"_s);
    EXPECT_TRUE(w.txtRefNum->text().isEmpty());

    // Above the payable amount: refused on leaving the box, and not offered.
    w.txtPaymentAmount->setText(u"800"_s);
    w.txtRefNum->setText(u"EFT2"_s);
    EXPECT_FALSE(w.btnMakePayment->isEnabled());
    test::prompts().expectMsgBox(u"The amount of the payment cannot be greater than the payable amount."_s);
    bool cancel = false;
    // Called directly in place of leaving the box; cancel coming back true is what keeps the user
    // in it.
    w.txtPaymentAmount_Validate(cancel);
    EXPECT_TRUE(cancel);

    w.btnMakeFullPayment->click();
    EXPECT_EQ(w.lblPayableAmount->text(), u"0.00"_s);
    EXPECT_EQ(w.lblSupplierPaymentDue->text(), u"0.00"_s);
    // The full payment takes the remaining 750.00 without an amount being typed, and follows the
    // first payment as row 2 of the grid. Each of the two payments gave one journal line.
    EXPECT_EQ(w.fgSupplierPayments->TextMatrix(2, 2), u"750.00"_s);
    EXPECT_EQ(m_journal.lines.size(), 2);
    // The subhire is read again because the window changed the stored record, not this object.
    m_subhire->LoadFromId(12);
    EXPECT_TRUE(m_subhire->PaidInFull());
}

TEST_F(SupplierPaymentWindow, AJournalFailureIsShownAndThePaymentStays)
{
    // The text set here is what the journal answers to the posting, and it has to reach the user
    // in the message.
    m_journal.answer = u"Account Number does not exist"_s;
    frmSupplierPayment w;
    w.setSubhireNum(12);
    w.txtPaymentAmount->setText(u"100"_s);
    w.txtRefNum->setText(u"P1"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Account Number does not exist"_s));
    w.btnMakePayment_Click();
    // The payment is kept although the journal refused it: the total includes the 100 after the
    // message.
    EXPECT_EQ(w.lblTotalPaid->text(), u"100.00"_s);
}

TEST_F(SupplierPaymentWindow, HistoryScrollsFromFivePayments)
{
    // Five payments is the number at which the grid gets its scroll bar. The column is then 1300
    // wide instead of 1540, giving up 240, while the customer grid keeps the full width.
    for (int i = 0; i < 5; ++i)
        ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount, RefNum) VALUES (12, 10, ?)"_s,
                          {Variant(u"P"_s + QString::number(i))});
    frmSupplierPayment w;
    w.setSubhireNum(12);
    EXPECT_EQ(w.fgSupplierPayments->ScrollBars(), 2);
    EXPECT_EQ(w.fgSupplierPayments->ColWidth(1), 1300);
    EXPECT_EQ(w.fgCustomerPayments->ScrollBars(), 0);
    EXPECT_EQ(w.fgCustomerPayments->ColWidth(1), 1540);
}

TEST_F(SupplierPaymentWindow, QuickViewTabsAreBuiltWhenClicked)
{
    frmSupplierPayment w;
    w.setSubhireNum(12);
    // Changing the current tab stands for the user's click, and each grid is read only after its
    // own tab has been chosen.
    w.ssTab1->setCurrentIndex(2);
    EXPECT_EQ(w.fgReservationQuickview->TextMatrix(1, 0), u"Flat One"_s);
    EXPECT_EQ(w.fgReservationQuickview->TextMatrix(3, 0), u"TOTAL DUE"_s);
    w.ssTab1->setCurrentIndex(3);
    ASSERT_GE(w.lvSubhireQuickview->ListItemCount(), 2);
    EXPECT_EQ(w.lvSubhireQuickview->ListItems(1)->SubItems(4), u"1000.00"_s);
}

TEST_F(SupplierPaymentWindow, TheStatementIsOfferedOnceTheReportsAreInstalled)
{
    {
        frmSupplierPayment w;
        // With no report callback installed the button stays hidden. The window lives in its own
        // block so that the one opened after the installation starts afresh.
        EXPECT_TRUE(w.btnPrintStatement->isHidden());
    }
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Smith & Sons')"_s);
    std::vector<SupplierMonthlyReportRequest> runs;
    chartWindows().SupplierMonthlyReport = [&](const SupplierMonthlyReportRequest& r) { runs.push_back(r); };
    frmSupplierPayment w;
    w.setSubhireNum(12);
    EXPECT_FALSE(w.btnPrintStatement->isHidden());
    w.btnPrintStatement->click();
    // Checked with ASSERT because the lines below read runs[0], which must exist.
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].SupplierCode, u"S1"_s);
    EXPECT_EQ(runs[0].SupplierName, u"Smith & Sons"_s);
    EXPECT_EQ(runs[0].Month, 3);
    EXPECT_EQ(runs[0].Year, 2024);
    EXPECT_EQ(runs[0].ItemCode, u"FLAT1"_s);
    EXPECT_EQ(w.lblSupplier->text(), u"S1 - Smith & Sons"_s);
    // chartWindows() outlives the test and the callback refers to the local runs, so it is taken
    // out before runs goes away.
    chartWindows().SupplierMonthlyReport = {};
}

} // namespace
} // namespace qb
