/*
 * Drives the payment reversal window and the contract refund window against a seeded company
 * database, and checks their fields, the rows they write and the slips they print. SetUp lays down
 * one receipt in three pieces; hooks answer the pick list and catch the slips, so no dialog waits
 * for a person. The tests call the form handlers directly in the order a user would cause them:
 * load, pick, choose an option, accept. Each expected message is queued before the action that
 * raises it. The hooks, printers and clock are global, so TearDown puts them back.
 */
#include "pos/windows/frmPOSNegativeReceipts.h"
#include "pos/windows/frmPOSOverpayment.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Ann on the open shift SFT00003. ACME paid REC00050 in three pieces (the first on booking 420
// of contract 42, the second on invoice 300) and holds 50.00 of it unallocated. Slips go to the
// screen and are kept.
class ReceiptReversalWindowsTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        PastelParameters() = std::make_unique<clsPastelParameter>();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACME', 'Acme Builders')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID) "
                          "VALUES (42, 'ACME', 'R', 420, 0)"_s);
        insertContractBooking(420, "ZGR42", "ACME", "0", 42, "R");
        // There is no WHERE clause, so each booking gets 300. Reversing the 200.00 piece on
        // booking 420 must later leave 100.
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 300"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, CustCode, Price1, ReceivedTotal, "
                          "Outstanding, LinkTrans) VALUES (300, 14, 'ACME', 500, 500, 0, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO UnallocatedReceipts (ClientCode, ReceiptNumber, Amount, TransactionID) VALUES "
                          "('ACME', 'REC00050', 50, 21)"_s);
        // The customer holds 80 in total but only 50 of it comes from REC00050, so a correct
        // reversal leaves 30 and not zero.
        ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds ([Number], Amount) VALUES ('ACME', 80)"_s);
        // The three pieces differ on purpose: 21 is on booking 420, 22 has a NULL booking and
        // links to invoice 300, and 23 has neither a booking nor a payment date. Only 21 and 23
        // carry the split total of 350, which decides how many slips are printed.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, DocumentNum, CustCode, Price1, BookingNum, "
                          "GroupNum, LinkTrans, SplitReceiptTotal, CBEntryType, PaymentDate, CreationTimeStamp) VALUES "
                          "(21, 1, 'REC00050', 'ACME', 200, 420, 42, 0, 350, 0, #3/10/2026#, #3/10/2026#), "
                          "(22, 2, 'REC00050', 'ACME', 100, NULL, 42, 300, 0, 0, #3/10/2026#, #3/10/2026#), "
                          "(23, 14, 'REC00050', 'ACME', 50, 0, 42, 0, 350, 0, NULL, #3/9/2026#)"_s);
        WorkstationPrinters() = {u"General"_s, u"Till"_s, u"PDF"_s, u"Screen Print"_s};
        // The callback writes into this fixture's m_slips, so it must be removed before the
        // fixture goes away.
        report::setPreviewer([this](const report::PreviewRequest& r) { m_slips << r.report->layoutPages().texts(); });
        // Stands in for the user in the pick list: selects the row whose first column reads 21,
        // then accepts. If no row matched, accept would still be clicked with whatever row was
        // current.
        modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
            for (int i = 0; i < list.lvAgents->topLevelItemCount(); ++i)
                if (list.lvAgents->topLevelItem(i)->text(0) == u"21"_s)
                    list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(i));
            list.btnAccept_Click();
        };
    }
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        report::setPreviewer({});
        WorkstationPrinters() = {};
        PastelParameters().reset();
        clock::unpin();
    }
    // Starts at row 1 because row 0 holds the headings. For the same reason an emptied grid has
    // Rows() equal to 1, and the full receipt gives 4.
    static QStringList rows(const ctlFlexGrid& g, int col)
    {
        QStringList cells;
        for (int r = 1; r < g.Rows(); ++r)
            cells << g.TextMatrix(r, col);
        return cells;
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
    // The four headers are invoice 300 and the pieces 21, 22 and 23. A partly kept reversal would
    // show as an extra header, a link of -1 or a changed fund amount.
    void expectUntouched()
    {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE LinkTrans = -1"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 4);
        EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds"_s), 80.0);
    }

    QList<QStringList> m_slips;
};

TEST_F(ReceiptReversalWindowsTest, APickedReceiptListsItsPiecesAndTheOptionsClearThem)
{
    frmPOSNegativeReceipts w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Contract/POS Payment Reversal"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_FALSE(w.radResPayment->isEnabled());
    EXPECT_FALSE(w.dpPaymentReversalDate->isEnabled());
    EXPECT_TRUE(w.radBank->isEnabled());
    EXPECT_EQ(w.cboPrinter->count(), 1); // the demo printer is the screen
    EXPECT_EQ(w.lblShiftNumber->text(), u"SFT00003"_s);

    w.btnSearchBrowse_Click();
    EXPECT_EQ(w.txtTrnNum->text(), u"21"_s);
    EXPECT_EQ(w.txtCustCode->text(), u"ACME"_s);
    EXPECT_EQ(w.txtCustDesc->text(), u"Acme Builders"_s);
    EXPECT_EQ(w.txtResNum->text(), u"420"_s);
    const ctlFlexGrid& g = *w.fgTransactions;
    EXPECT_EQ(rows(g, 2), (QStringList{u"21"_s, u"22"_s, u"23"_s}));
    // The NULL booking of piece 22 and the stored 0 of piece 23 both list as 0.
    EXPECT_EQ(rows(g, 0), (QStringList{u"420"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(rows(g, 5), (QStringList{u"200.00"_s, u"100.00"_s, u"50.00"_s}));
    EXPECT_EQ(rows(g, 9), (QStringList{u"0"_s, u"300"_s, u"0"_s}));
    EXPECT_EQ(g.TextMatrix(3, 4), u"09/03/2026"_s); // no payment date: its creation
    // The sum of the listed pieces, 200 + 100 + 50, which equals the split total stored with the
    // receipt.
    EXPECT_EQ(w.txtPaymentReversalAmount->text(), u"350.00"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.radResPayment->isEnabled());

    // The overpayment option empties the grid but keeps the receipt shown.
    w.radResOverpayment->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the test calls the click handler itself after
    // changing the button. The same pairing is used for the other options.
    w.radResOverpayment_Click();
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(w.txtPaymentReversalAmount->text(), u"0.00"_s);
    EXPECT_EQ(w.txtTrnNum->text(), u"21"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.txtOverpayment->isEnabled());

    // Only a non-numeric text in the focused box is refused.
    w.show();
    w.activateWindow();
    // The check applies to the box that has the focus, so the window is shown and activated first;
    // the key clicks then act like typing.
    w.txtOverpayment->setFocus();
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    // Emptying the box already counts as non-numeric and raises the first message. Typing 12
    // raises none, and the added letter raises the second.
    w.txtOverpayment->clear();
    QTest::keyClicks(w.txtOverpayment, u"12"_s);
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    QTest::keyClicks(w.txtOverpayment, u"a"_s);
    // The message does not undo the typing: the refused text stays in the box.
    EXPECT_EQ(w.txtOverpayment->text(), u"12a"_s);
    w.radResPayment->setFocus();
    w.radResPayment->setChecked(true);
    w.radResPayment_Click();
    EXPECT_EQ(w.txtOverpayment->text(), u"0.00"_s);
    EXPECT_FALSE(w.txtOverpayment->isEnabled());

    // A row without any date lists with an empty one.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET CreationTimeStamp = NULL WHERE ID = 23"_s);
    // Picking the receipt that is already shown changes nothing, so its number must be cleared
    // before the grid can be filled again.
    w.txtTrnNum->clear();
    w.btnSearchBrowse_Click();
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(3, 4), QString());
}

// Walks one window through all outcomes of Accept in turn: a deposit that posts nothing, a
// declined question, a failure halfway and at last a success. Each earlier outcome must leave the
// data intact, because the final figures are worked out from the seeded ones.
TEST_F(ReceiptReversalWindowsTest, AcceptReversesTheWholeReceiptAndPrintsItsSlips)
{
    frmPOSNegativeReceipts w;
    w.Form_Load();
    w.btnSearchBrowse_Click();

    // Un-applying a deposit posts nothing.
    w.radResDeposit->setChecked(true);
    test::prompts().expectMsgBox(frmPOSNegativeReceipts::UnapplyDepositMessage());
    w.btnAccept_Click();
    expectUntouched();

    w.radResPayment->setChecked(true);
    w.radResPayment_Click();
    w.btnSearchBrowse_Click(); // the same receipt again changes nothing
    // The grid is empty by now, and picking 21 while 21 is still shown does not refill it.
    EXPECT_EQ(w.fgTransactions->Rows(), 1);
    w.txtTrnNum->clear();
    w.btnSearchBrowse_Click();
    ASSERT_EQ(w.fgTransactions->Rows(), 4);

    // No: nothing written, Accept stays off.
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s).answer(ui::vbNo);
    w.btnAccept_Click();
    EXPECT_FALSE(w.btnAccept->isEnabled());
    expectUntouched();

    // A failure at the third row rolls all back and leaves the window as it was.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE OF LinkTrans ON TransactionHeader "
                                       "WHEN NEW.ID = 23 BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    // The declined question left Accept off, so the test turns it on by hand to try again.
    w.btnAccept->setEnabled(true);
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"disk gone"_s);
    w.btnAccept_Click();
    expectUntouched();
    EXPECT_EQ(w.fgTransactions->Rows(), 4);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_TRUE(m_slips.isEmpty());
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Payment Reversal Created Successfully."_s).withTitle(u"Successful"_s);
    w.btnAccept_Click();
    // One reversal for each piece. They share the receipt's number with its first letter changed,
    // REC00050 giving NEC00050.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 10 AND DocumentNum = 'NEC00050'"_s),
              3);
    // 80 held less the 50 of piece 23.
    EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds"_s), 30.0);
    // 300 less the 200 of piece 21. The 100 of piece 22 went to an invoice and does not touch the
    // booking.
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 100.0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 42"_s), u"A"_s);
    // The invoice was fully paid, so taking back piece 22 leaves exactly its 100 owing.
    EXPECT_EQ(number(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), 100.0);
    // Two rows carry a split total: two slips.
    ASSERT_EQ(m_slips.size(), 2);
    // Joining the page texts lets an expected word be found inside a longer text of the slip.
    const QString slip = m_slips[0].join(u'|');
    for (const QString& shown : {u"NEGATIVE RECEIPT"_s, u"REC00050"_s, u"NEC00050"_s, u"350.00"_s, u"Acme Builders"_s})
        EXPECT_TRUE(slip.contains(shown)) << shown.toStdString() << " in " << slip.toStdString();
    EXPECT_TRUE(w.txtTrnNum->text().isEmpty());
    EXPECT_EQ(w.fgTransactions->Rows(), 1);
    EXPECT_FALSE(w.radResPayment->isEnabled());
}

TEST_F(ReceiptReversalWindowsTest, TheContractRefundPicksOnLoadAndRefundsEveryRow)
{
    frmPOSOverpayment w;
    // Must be set before Form_Load, which fills the grid from it without a click on the browse
    // button.
    w.GroupNumber = 42;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Contract Refund to Unallocated"_s);
    EXPECT_FALSE(w.btnSearchBrowse->isEnabled());
    EXPECT_TRUE(w.radResOverpayment->isChecked());
    ASSERT_EQ(w.fgTransactions->Rows(), 4);
    EXPECT_TRUE(w.radCash->isEnabled());

    w.radBank->setChecked(true);
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Payment Reversal Created Successfully."_s).withTitle(u"Successful"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Refunded);
    EXPECT_EQ(text(u"SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 19 ORDER BY DocumentNum"_s),
              u"PRN00001"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 19 AND BankTransferAmount < 0"_s), 3);
    ASSERT_EQ(m_slips.size(), 2);
    // Each of the three rows gets its own PRN number, but only the first and third carry a split
    // total. The slips therefore show 00001 and 00003, and none is printed for 00002.
    EXPECT_TRUE(m_slips[0].join(u'|').contains(u"PRN00001"_s));
    EXPECT_TRUE(m_slips[1].join(u'|').contains(u"PRN00003"_s));
    EXPECT_FALSE(w.btnAccept->isEnabled());
}

TEST_F(ReceiptReversalWindowsTest, WithoutAnOpenShiftTheWindowsWarnAndClose)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    const QString warning = u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for "
                            u"further information."_s;
    frmPOSNegativeReceipts w;
    // Loading passes without a message; the shift is checked on activation, which returns false
    // and closes the window.
    w.Form_Load();
    w.show();
    test::prompts().expectMsgBox(warning).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(w.Form_Activate());
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace qb
