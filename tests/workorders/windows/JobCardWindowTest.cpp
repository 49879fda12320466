/*
 * Runs the job card window on a prepared company database by calling its event handlers directly,
 * then checks its controls, its charge lines and the stored rows. The work order given to the
 * window is also where results come back: accepting changes its status, and a conflict reloads it
 * from the database. Message boxes are scripted through test::prompts(), so an expectation has to
 * be set before the handler that raises it. Rates, shift and discount limits come from the
 * fixture, and the expected amounts follow from them.
 */
#include "workorders/windows/frmJobCard/frmJobCard.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/windows/frmAuth.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/clsWorkOrder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Ann on shift SFT00003; the maintenance charges DEL (delivery, 100.00) and OIL, and a hire
// item the job card must not offer.
class JobCardWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // HIRE is a maintenance item and unblocked like the other two; it differs from them in
        // Item being True. A list of two charges therefore proves that this column is filtered on.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, MaintenanceItem, Blocked, "
                          u"Item) VALUES ('DEL', 'Delivery', True, 1, 100, True, False, False), ('OIL', 'Engine oil', "
                          u"True, 1, 25, True, False, False), ('HIRE', 'Hire item', True, 1, 9, True, False, True)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // The parameters sit behind a global accessor. A new object per test, dropped in TearDown,
        // keeps the ceiling of 20 per cent from reaching other tests.
        POSParameter() = std::make_unique<clsPOSParameter>();
        POSParameter()->setDiscount(true);
        POSParameter()->setMaxDiscountPerc(20);
        m_workOrder.setWONumber(5);
        m_workOrder.setWOType(u"External"_s);
        m_workOrder.setStatus(u"New"_s);
    }

    void TearDown() override { POSParameter().reset(); }

    // Takes the window through its opening steps by hand, without showing it. The work order must
    // be set first, because loading and activating work from its type, status and number.
    void open()
    {
        m_window.setWorkOrder(m_workOrder);
        m_window.Form_Load();
        m_window.Form_Activate();
    }

    // Declared before the window and so destroyed after it. The window changes this very object,
    // which is why tests read the outcome here.
    clsWorkOrder m_workOrder;
    frmJobCard m_window;
};

TEST_F(JobCardWindowTest, OpensInTheModeOfTheStatus)
{
    // The two New rows differ in the quote flag alone, which switches both the button caption and
    // the in/out frame.
    const struct {
        const char* status;
        bool quote;
        const char* accept;
        bool inOut;
    } rows[] = {
        {"New", true, "<F2> - Save Quotation", false},
        {"New", false, "<F2> - Save Job Card", true},
        {"Completed", false, "<F2> - Update Invoice", false},
        {"Cancelled", false, "<F2> - Accept", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status);
        clsWorkOrder workOrder;
        workOrder.setWONumber(7);
        workOrder.setWOType(u"External"_s);
        workOrder.setStatus(QString::fromUtf8(r.status));
        workOrder.setQuote(r.quote);
        frmJobCard window;
        window.setWorkOrder(workOrder);
        window.Form_Load();
        window.Form_Activate();
        EXPECT_EQ(window.btnAccept->text(), QString::fromUtf8(r.accept));
        // isHidden() is asked because the window is never shown: isVisible() would be false for
        // any child here, whatever the mode.
        EXPECT_EQ(!window.frameInOut->isHidden(), r.inOut);
        EXPECT_EQ(window.windowTitle(), u"External J O B  C A R D  Work Order # 7"_s);
        EXPECT_EQ(window.lblShiftNum->text(), u"SFT00003"_s);
        EXPECT_EQ(window.lvAvailableItems->topLevelItemCount(), 2);
        EXPECT_FALSE(window.CancelTrans);
    }
}

TEST_F(JobCardWindowTest, WithoutAShiftItClosesCancelled)
{
    // SetUp has already opened a shift, so it is removed before the window loads.
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    test::prompts()
        .expectMsgBox(u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further information."_s)
        .withTitle(u"Quellbay"_s);
    open();
    EXPECT_TRUE(m_window.CancelTrans);
    // The empty list shows that loading stops before the charges are filled in, where an open
    // shift would give two.
    EXPECT_EQ(m_window.lvAvailableItems->topLevelItemCount(), 0);
}

TEST_F(JobCardWindowTest, ChargeFoundByCodeIsPutOnAndAcceptSavesTheJobCard)
{
    open();
    // Lower case on purpose: the search has to find the code DEL regardless of case.
    m_window.txtSearch->setText(u"del"_s);
    m_window.txtSearch_KeyDown();
    ASSERT_EQ(m_window.Charges().currentRow(), 0);
    // Moving a charge across first opens the quantity panel; the line is added when that panel is
    // accepted.
    m_window.btnForward_Click();
    ASSERT_FALSE(m_window.FrameQty->isHidden());
    m_window.txtItemQty->setText(u"2"_s);
    m_window.txtItemDiscount->setText(u"10"_s);
    m_window.btnQtyAccept_Click();
    EXPECT_TRUE(m_window.FrameQty->isHidden());
    ASSERT_EQ(m_window.lvSelectedItems->topLevelItemCount(), 1);
    EXPECT_EQ(m_window.lvSelectedItems->topLevelItem(0)->text(0), u"X 2"_s);
    // 2 x 100.00 = 200.00, less the line discount of 10 per cent, gives 180.00.
    EXPECT_EQ(m_window.lvSelectedItems->topLevelItem(0)->text(3), u"180.00"_s);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"180.00"_s);
    // The discount goes back to 0 so that the next charge does not inherit the 10 per cent.
    EXPECT_EQ(m_window.txtItemDiscount->text(), u"0"_s);

    // A quantity that is no number changes nothing.
    m_window.btnForward_Click();
    m_window.txtItemQty->setText(u"two"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
    m_window.btnQtyAccept_Click();
    // The refused entry leaves the panel to be dismissed; the single line must still be the one
    // added before.
    m_window.btnQtyCancel_Click();
    EXPECT_EQ(m_window.Lines().lines()[0].qty, u"X 2"_s);

    m_window.btnAccept_Click();
    EXPECT_FALSE(m_window.CancelTrans);
    EXPECT_EQ(m_workOrder.Status(), u"Workshop"_s);
    // The list shows the quantity as "X 2", but the table has to hold the plain number 2.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderLines WHERE WorkOrderCode = 5 AND RateCode = 'DEL' AND QTY = 2"_s),
              1);

    // Shown again, the workshop job card lists what was saved.
    frmJobCard again;
    // The same object is reused, now with status Workshop, so the lines must come from the
    // database. A total of 180.00 again shows that the discount was kept in what was saved.
    again.setWorkOrder(m_workOrder);
    again.Form_Load();
    again.Form_Activate();
    EXPECT_EQ(again.btnAccept->text(), u"<F2> - Save Job Card"_s);
    ASSERT_EQ(again.lvSelectedItems->topLevelItemCount(), 1);
    EXPECT_EQ(again.lvSelectedItems->topLevelItem(0)->text(1), u"DEL"_s);
    EXPECT_EQ(again.txtPaymentDue->text(), u"180.00"_s);
}

TEST_F(JobCardWindowTest, AJobCardInvoicedElsewhereMeanwhileClosesWithTheStoredWorkOrder)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], WOType, CustCode, Status, LastJobNumber, "
                      u"InvoiceAmount, Payment) VALUES (6, 'External', 'C1', 'Workshop', 1, 0, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO WorkorderLines (WorkOrderCode, RateCode, QTY, PriceIncl, TaxCode, ServiceCharge, "
                      u"InvNum, JobNumber) VALUES (6, 'DEL', 1, 100, 1, 0, '', 1)"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = 6"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Reading the stored header replaces the number 5 from SetUp with work order 6, whose job card
    // already has a saved line.
    m_workOrder.GetWorkOrderHeader(*rs);
    rs->close();
    open();
    // Makes sure the window holds the line in its uninvoiced state before the tables change
    // underneath it.
    ASSERT_EQ(m_window.lvSelectedItems->topLevelItemCount(), 1);
    // Another workstation invoices the job card while this window is open.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Status = 'Invoiced', InvNum = 'INV00100', InvoiceAmount = 100 "
                      u"WHERE [Number] = 6"_s);
    ExecuteCompanySql(u"UPDATE WorkorderLines SET InvNum = 'INV00100' WHERE WorkOrderCode = 6"_s);

    test::prompts()
        .expectMsgBox(u"Job card 1 of work order 6 was invoiced on another workstation while it was open here "
                      u"(invoice INV00100), so it is not saved or invoiced again. The work order now shows what is "
                      u"stored; open the job card again to go on."_s)
        .withTitle(u"Quellbay"_s);
    m_window.btnAccept_Click();
    // The window closes, yet this does not count as cancelling: the work order has been refreshed
    // with the stored status and amount.
    EXPECT_FALSE(m_window.CancelTrans);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_workOrder.Status(), u"Invoiced"_s);
    EXPECT_EQ(m_workOrder.InvoiceAmount(), Currency::fromInt(100));
    EXPECT_FALSE(m_workOrder.IsDirty());
    // No line with an empty invoice number may exist: the stored line keeps INV00100 and no open
    // copy is saved beside it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderLines WHERE InvNum = ''"_s), 0);
}

TEST_F(JobCardWindowTest, AmountAndRemarkEditedOnTheCurrentLine)
{
    open();
    m_window.txtSearch->setText(u"OIL"_s);
    m_window.txtSearch_KeyDown();
    m_window.btnForward_Click();
    m_window.btnQtyAccept_Click();
    // Amount and remark edits go to the current line, so the new row has to be selected first.
    m_window.lvSelectedItems->setCurrentItem(m_window.lvSelectedItems->topLevelItem(0));
    m_window.txtInclAmount->setText(u"40"_s);
    m_window.txtInclAmount_KeyDown();
    EXPECT_EQ(m_window.Lines().lines()[0].amount, u"40.00"_s);
    // The typed 40 replaces the rate of 25 and is also kept as the line's custom price.
    EXPECT_EQ(m_window.Lines().lines()[0].customPrice, u"40.00"_s);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"40.00"_s);
    m_window.txtRemark->setText(u"5W-30"_s);
    // Qt does not emit editingFinished when text is set from code, so the signal is raised by
    // hand.
    Q_EMIT m_window.txtRemark->editingFinished();
    EXPECT_EQ(m_window.Lines().lines()[0].remark, u"5W-30"_s);

    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s);
    m_window.txtInclAmount->setText(u"forty"_s);
    m_window.txtInclAmount_KeyDown();
    EXPECT_EQ(m_window.Lines().lines()[0].amount, u"40.00"_s);
}

TEST_F(JobCardWindowTest, CloseBoxActsAsClose)
{
    open();
    m_window.show();
    // close() takes the same route as the title bar's close box, which must leave the window
    // cancelled just as its own button would.
    m_window.close();
    EXPECT_TRUE(m_window.CancelTrans);
    EXPECT_FALSE(m_window.isVisible());
}

TEST_F(JobCardWindowTest, OverallDiscountAboveTheCeilingIsBroughtBack)
{
    open();
    m_window.txtSearch->setText(u"DEL"_s);
    m_window.txtSearch_KeyDown();
    m_window.btnForward_Click();
    m_window.btnQtyAccept_Click();
    m_window.txtDiscount->setText(u"150"_s);
    m_window.txtDiscount_Change();
    // 150 is cut to the ceiling of 20, with the decimals in their own box set to 00. The quantity
    // was left at its default of one, so 100.00 less 20 per cent leaves 80.00.
    EXPECT_EQ(m_window.txtDiscount->text(), u"20"_s);
    EXPECT_EQ(m_window.txtDiscountPart->text(), u"00"_s);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"80.00"_s);
}

// A customer with a credit limit of 150: the job card of 180.00 asks, and goes on only with a
// supervisor.
TEST_F(JobCardWindowTest, CreditLimitExceededAsksAndNeedsASupervisor)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, CreditLimit) VALUES ('LIM01', 'Limited', 150)"_s);
    // The customer has to be on the work order before open() hands it to the window.
    m_workOrder.setCustCode(u"LIM01"_s);
    open();
    m_window.txtSearch->setText(u"DEL"_s);
    m_window.txtSearch_KeyDown();
    m_window.btnForward_Click();
    m_window.txtItemQty->setText(u"2"_s);
    m_window.txtItemDiscount->setText(u"10"_s);
    m_window.btnQtyAccept_Click();
    const QString question = u"Total Due Exceeds Credit Limit for Customer.\r\nAvailable Credit: 150.00\r\nDo you wish "
                             u"to Continue with the Transaction?"_s;

    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    m_window.btnAccept_Click();
    test::prompts().verifyDone();
    // After the answer No the button must be usable again, as the second attempt below depends on
    // it.
    EXPECT_TRUE(m_window.btnAccept->isEnabled());
    EXPECT_EQ(m_workOrder.Status(), u"New"_s);

    // The password dialog is modal and would wait for a user; the hook presses Cancel in its
    // place. Cancelling is answered with the same message as a wrong password.
    modalHook<frmAuth>() = [](frmAuth& d) { d.btnCancel_Click(); };
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Invalid supervisor password."_s).withTitle(u"Quellbay"_s);
    m_window.btnAccept_Click();
    test::prompts().verifyDone();
    // The hook is shared beyond this test, so it is cleared before another dialog could pick it
    // up.
    modalHook<frmAuth>() = nullptr;
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderLines WHERE WorkOrderCode = 5"_s), 0);
    EXPECT_EQ(m_workOrder.Status(), u"New"_s);
}

TEST_F(JobCardWindowTest, PaymentPanelsStayHiddenAndTheChangeFollowsTheTotal)
{
    open();
    EXPECT_TRUE(m_window.framePayment->isHidden());
    EXPECT_TRUE(m_window.framePaymentDetails->isHidden());
    EXPECT_EQ(m_window.cboPaymentType->currentText(), u"Cash"_s);
    EXPECT_EQ(m_window.txtPaymentReceived->text(), u"0.00"_s);
    m_window.txtPaymentReceived->setText(u"50"_s);
    m_window.txtPaymentDue->setText(u"30.00"_s);
    // 50 received less 30.00 due gives 20.00. A due amount that is no number leaves the last
    // change standing.
    EXPECT_EQ(m_window.txtChange->text(), u"20.00"_s);
    m_window.txtPaymentDue->setText(u"abc"_s);
    EXPECT_EQ(m_window.txtChange->text(), u"20.00"_s);
    // Leaving the field formats the typed 50 to two decimals.
    m_window.txtPaymentReceived_LostFocus();
    EXPECT_EQ(m_window.txtPaymentReceived->text(), u"50.00"_s);
}

} // namespace
} // namespace qb
