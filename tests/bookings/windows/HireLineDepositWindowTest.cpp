// The hire line window's Deposits tab: the stages a deposit shows, raising, applying, the due
// date, refunding with and without cancelling, and the forfeit invoice that the save writes.
#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Drives the real hire line window against a test company database and checks what its Deposits
// tab shows, asks and writes. A test seeds bookings, deposits and, where needed, a contract or an
// open shift with SQL, opens the window on a line, then works its controls or calls their handlers
// directly. Prompts must be scripted before the step that raises them. A refund changes only the
// objects in memory and leaves a pending forfeit amount; the later save writes the deposit, the
// line and the invoice, so the tests read the database before and after it.
class HireLineDepositWindowTest : public test::BookingFixture {
protected:
    // The day is pinned to 15 March 2024, so the deposit raised on the 10th lies behind, the due
    // date of the 20th ahead, and the hire in April is a future booking.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(9, 0)));
        TaxTypes()[0] = {u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"Standard"_s, u"15"_s, u"1"_s};
        TaxTypes()[2] = {u"2"_s, u"Zero"_s, u"0"_s, u"2"_s};
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, PricePerQty, Qty, TaxCode, Disposed) "
                          u"VALUES ('TRL1', 'Box Trailer', 100, 10, 5, 1, False)"_s);
        // The rate item that the forfeit invoice is written for. Its code must match the forfeit
        // item set in the deposit parameters below; a later test breaks that link on purpose.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, ServiceChargeItem, Rate) VALUES "
                          u"('FORFEIT', 'Deposit forfeited', True, 1, False, 0)"_s);
        // Fixes the first invoice number so that tests can look for INV00001 by name. The refresh
        // follows the update because the parameters object was in use before this row changed.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00001'"_s);
        Parameters()->Refresh();
        // The lines lie after the pinned day; their stored On Rent status is not refused when shown.
        Parameters()->setAllowInHouseOnFutureBooking(true);
        // The deposit parameters are a global object that the fixture builds for each test and
        // drops in TearDown. The default share of 10 percent is where the 10.00 forfeited and
        // 90.00 refunded of a deposit of 100 come from.
        DepositParameters() = std::make_unique<clsDepositParameter>();
        DepositParameters()->setControlAcc(u"8400"_s);
        DepositParameters()->setDueAcc(u"8410"_s);
        DepositParameters()->setDepositDefaultPerc(10);
        DepositParameters()->setForfeitItem(u"FORFEIT"_s);
    }
    // The clock pin, the Xero switch and the deposit parameters are global, so they are put back
    // here; a Xero switch left on would stop the forfeit invoices that other tests count.
    void TearDown() override
    {
        clock::unpin();
        XeroInterface() = false;
        DepositParameters().reset();
    }

    // A booking of TRL1 from 1 to 5 April 2024, priced 230.00.
    void booking(std::int32_t number, const QString& status = u"D"_s, std::int32_t group = 0,
                 const QString& customer = u"C1"_s)
    {
        // The helper insert sets only item, status, dates and contract; the price, tax and
        // customer are filled in by the update that follows. The group number 0 means a line
        // without a contract.
        insertBooking(number, u"TRL1"_s, status, u"1 April 2024"_s, u"5 April 2024"_s, group);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230, TaxCode = 1, TaxPerc = 15, QtyMain = 1, "
                          u"DurationCharged = 5, ClientCode = "_s +
                          SqlString(customer) + u" WHERE BookingNumber = "_s + SqlNumber(number));
    }
    // The booking's deposit raised on 10 March for the amount, with what was paid of it.
    static void deposit(std::int32_t number, double amount, double paid, bool applied = false)
    {
        // The dates are the same whatever was paid, so even an unpaid deposit carries a completion
        // date. The stage a test wants comes from the amount paid and the applied flag alone.
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, AmountPaid, DateRaised, "
                          u"DateCompleted, DateDue) VALUES (%1, %2, True, %3, %4, #2024-03-10#, #2024-03-12#, "
                          u"#2024-03-20#)"_s.arg(number)
                              .arg(amount)
                              .arg(applied ? u"True"_s : u"False"_s)
                              .arg(paid));
        // What was paid is held twice, on the deposit and on its booking, and both must agree. The
        // booking must therefore exist before this helper is called, or the update touches no row.
        ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = %1 WHERE BookingNumber = %2"_s.arg(paid).arg(number));
    }
    // A window opened after this row exists offers Apply for a fully paid deposit.
    static void openShift()
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, Status) VALUES ('SFT00001', 7, True)"_s);
    }
    // The window is not shown here, so no activation event arrives and the activation step is
    // called by hand, after the number is set.
    std::unique_ptr<frmDetailsRoom> open(std::int32_t number)
    {
        auto w = std::make_unique<frmDetailsRoom>();
        w->setReservationNumber(number);
        w->Form_Activate();
        return w;
    }
    // The stage markers carry their state in a dynamic property. A marker on which it was never
    // set reads as an invalid variant, which converts to false.
    static bool filled(const QFrame* marker) { return marker->property("filled").toBool(); }
    // Shown on the Deposits tab, whichever tab is in front.
    static bool shown(const frmDetailsRoom& w, const QWidget* control) { return control->isVisibleTo(w.frameTabDeposit); }
    // Transaction type 17 is what a saved forfeit leaves in the transaction table, so the count
    // tells whether the invoice was written and whether it was written twice.
    static int forfeitInvoices() { return count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 17"_s); }
};

// ---- What a deposit shows ----

TEST_F(HireLineDepositWindowTest, ARaisedDepositPaidInFullOffersApplyOnlyWithAShift)
{
    booking(11);
    // Paid equals raised, which fills the paid marker; the applied marker stays empty because the
    // flag is false.
    deposit(11, 100, 100);
    {
        auto w = open(11);
        EXPECT_TRUE(filled(w->shpDepositRaised));
        EXPECT_TRUE(filled(w->shpDepositPaid));
        EXPECT_FALSE(filled(w->shpDepositApplied));
        EXPECT_EQ(w->lblDepDateRaised->text(), u"10/03/2024"_s);
        EXPECT_FALSE(shown(*w, w->btnDepApply));
        // The refund controls stand ready with the default share.
        EXPECT_TRUE(shown(*w, w->btnDepRefund));
        // 10 percent of the 100 paid is 10.00, and the rest, 90.00, is offered as the refund.
        // These controls are ready even though no shift is open.
        EXPECT_EQ(w->txtDepForfeitPerc->text(), u"10"_s);
        EXPECT_EQ(w->txtDepForfeitAmount->text(), u"10.00"_s);
        EXPECT_EQ(w->txtDepRefundAmount->text(), u"90.00"_s);
    }
    // The shift is added between two windows; the second one is opened afresh so that it loads
    // with the shift in place.
    openShift();
    auto w = open(11);
    EXPECT_TRUE(shown(*w, w->btnDepApply));
    // Enabled is asked relative to the tab's frame, because the frame itself is closed for a
    // stored line and a plain isEnabled would be false for everything on it.
    EXPECT_TRUE(w->btnDepApply->isEnabledTo(w->frameTabDeposit));
    EXPECT_TRUE(shown(*w, w->frameDepRefund));
    EXPECT_EQ(w->txtDepPaidAmount->text(), u"100.00"_s);
    EXPECT_EQ(w->DepDateDuePicker->date(), QDate(2024, 3, 20));
    EXPECT_EQ(w->cboStatus->currentText(), u"Confirmed"_s);
    w->ssTab1->setCurrentIndex(2);
    test::saveScreenshot(*w, u"frmDetailsRoom-Deposits"_s);
}

// With 40 of 100 paid, the amount may not fall below 40, except to 0, which takes the deposit back
// altogether.
TEST_F(HireLineDepositWindowTest, APartPaidDepositRefusesAnAmountBelowThePaymentAndZeroClearsIt)
{
    booking(11);
    deposit(11, 100, 40);
    openShift();
    auto w = open(11);
    // An open shift is not enough: 60 of the 100 is still owed, so Apply stays closed.
    EXPECT_FALSE(w->btnDepApply->isEnabledTo(w->frameTabDeposit));

    // Setting the text raises no message by itself; the check of 30 against the 40 paid comes in
    // the validation, which then returns false.
    w->txtDepAmount->setText(u"30.00"_s);
    test::prompts().expectMsgBox(u"Deposit amount cannot be less than paid amount."_s);
    EXPECT_FALSE(w->txtDepAmount_Validate());

    // Zero clears the raised flag as soon as the text changes, before the validation runs. The
    // validation then passes without a message although 0 is below the 40 paid.
    w->txtDepAmount->setText(u"0"_s);
    EXPECT_FALSE(w->Reservation().Deposit().Raised());
    EXPECT_TRUE(w->txtDepAmount_Validate());
}

TEST_F(HireLineDepositWindowTest, AnAppliedDepositShowsItsJournalAndItsFirstDocument)
{
    booking(11, u"L"_s);
    deposit(11, 100, 100, true);
    // These totals reduce what the journal shows: 100 paid less 20 refunded and 10 forfeited
    // leaves the 70.00 expected on both journal rows.
    ExecuteCompanySql(u"UPDATE Bookings SET RefundTotal = 20, ForfeitTotal = 10 WHERE BookingNumber = 11"_s);
    // The higher ID is inserted first, so the expected transaction number 2 proves that the lowest
    // ID is taken and not the row written first.
    for (const int id : {4, 2})
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, BookingNum, Price1) VALUES (%1, 5, 11, 70)"_s.arg(id));
    auto w = open(11);
    EXPECT_TRUE(filled(w->shpDepositApplied));
    EXPECT_TRUE(shown(*w, w->frameDepJournals));
    // An applied deposit moves from the control account to the customer, so just two journal rows
    // are filled, with equal amounts, and the third is hidden.
    EXPECT_EQ(w->lblJrnlDesc[0]->text(), u"8400 (Deposits Control Account)"_s);
    EXPECT_EQ(w->lblJrnlAmount[0]->text(), u"70.00"_s);
    EXPECT_EQ(w->lblJrnlDesc[1]->text(), u"C1 (Customer Account)"_s);
    EXPECT_EQ(w->lblJrnlAmount[1]->text(), u"70.00"_s);
    EXPECT_FALSE(shown(*w, w->lblJrnl[2]));
    EXPECT_EQ(w->lblDepTransactionNumber->text(), u"Transaction Number : 2"_s);
    EXPECT_FALSE(w->txtDepAmount->isEnabledTo(w->frameTabDeposit));
    EXPECT_FALSE(shown(*w, w->btnDepRefund));
}

TEST_F(HireLineDepositWindowTest, TheDueDateMayFallOnTheStartButNotAfterIt)
{
    booking(11);
    deposit(11, 100, 0);
    auto w = open(11);
    // The hire starts on 1 April, and a due date on that same day is accepted without a prompt.
    w->DepDateDuePicker->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(w->DepDateDuePicker->date(), QDate(2024, 4, 1));
    // One day past the start is refused. The picker goes back to the last accepted date, 1 April,
    // and not to the stored 20 March.
    test::prompts().expectMsgBox(u"Deposit due date can not be later than the Contract Start date."_s);
    w->DepDateDuePicker->setDate(QDate(2024, 4, 2));
    EXPECT_EQ(w->DepDateDuePicker->date(), QDate(2024, 4, 1));
}

TEST_F(HireLineDepositWindowTest, TheStatusShownFollowsTheDeposit)
{
    // Raised and unpaid, a line stored as on rent is provisional; the stored status is corrected
    // in memory only.
    booking(11, u"L"_s);
    deposit(11, 100, 0);
    test::prompts().expectMsgBox(u"Invalid status. The status will be changed to Provisional."_s);
    auto w = open(11);
    // The correction shows in the list and in the line object, while the row keeps its L until
    // something saves it.
    EXPECT_EQ(w->cboStatus->currentText(), u"Provisional"_s);
    EXPECT_EQ(w->Reservation().Status(), u"P"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 11 AND Status = 'L'"_s), 1);

    // A contract line on rent keeps its status under the contract's rules; the on-rent rule then
    // offers to drop the unpaid deposit.
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription, Status) VALUES (40, 'C1', 'Customer', 'L')"_s);
    booking(12, u"L"_s, 40);
    deposit(12, 100, 0);
    // Yes to this question keeps the line on rent and clears the raised flag, so the deposit is
    // given up instead of the status.
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"Would you like to proceed with the Contract?"_s))
        .answer(ui::vbYes);
    w = open(12);
    EXPECT_EQ(w->cboStatus->currentText(), u"On Rent"_s);
    EXPECT_FALSE(w->Reservation().Deposit().Raised());
}

// ---- Raising and applying on a contract ----

TEST_F(HireLineDepositWindowTest, RaisingAndApplyingOnAContract)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription, Status) VALUES (40, 'C1', 'Customer', 'L')"_s);
    booking(11, u"L"_s, 40);
    booking(12, u"L"_s, 40, u"C2"_s);
    deposit(11, 50, 50);
    deposit(12, 80, 80);
    openShift();
    {
        // The contract's own customer may not raise once the contract is on rent.
        auto w = open(11);
        // The stored deposit of 50 is cleared in memory only, so that the raise button meets a
        // line without a deposit. The refusal then resets the typed 25 to 0.00.
        w->Reservation().Deposit().setRaised(false);
        w->txtDepAmount->setText(u"25"_s);
        test::prompts().expectMsgBox(
            u"Contract already set to On Rent.\r\r Only Hire Item payments allowed."_s);
        w->btnDepRaise_Click();
        EXPECT_EQ(w->txtDepAmount->text(), u"0.00"_s);
        EXPECT_FALSE(w->Reservation().Deposit().Raised());
    }
    auto w = open(12);
    // The contract is set back to D in memory, so that the L expected afterwards can only come
    // from applying.
    w->Group().setStatus(u"D"_s);
    w->btnDepApply_Click();
    for (const auto& line : w->Group().Reservations())
        EXPECT_TRUE(line->Deposit().Applied()) << line->BookingNumber();
    EXPECT_TRUE(w->Reservation().CostToReservation());
    EXPECT_EQ(w->Group().Status(), u"L"_s);
    EXPECT_EQ(w->cboStatus->currentText(), u"On Rent"_s);
    EXPECT_TRUE(filled(w->shpDepositApplied));
}

// ---- Refunding ----

TEST_F(HireLineDepositWindowTest, RefundAndCancelTakesTheLineOutOfItsContractAndTheSaveInvoicesTheForfeit)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription, Status) VALUES (40, 'C1', 'Customer', 'D')"_s);
    booking(11, u"D"_s, 40);
    booking(12, u"D"_s, 40, u"C2"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET CostToReservation = True WHERE BookingNumber = 12"_s);
    deposit(12, 100, 100);
    openShift();
    Parameters()->setCancelReservation(true);
    auto w = open(12);
    ASSERT_EQ(w->txtDepForfeitAmount->text(), u"10.00"_s);

    // The three questions of a refund with cancellation are scripted in the order they come: the
    // refund, the cancelling, then the reason.
    test::prompts().expectMsgBox(u"Continue Refund?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Cancel the Contract in addition to refunding the Deposit ?"_s).answer(ui::vbYes);
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer(u"Not needed"_s);
    w->btnDepRefund_Click();
    const clsDeposits& d = w->Reservation().Deposit();
    EXPECT_TRUE(d.Refunded());
    EXPECT_TRUE(d.RefundAndCancel());
    EXPECT_EQ(w->Reservation().RefundTotal(), Currency::fromInt(90));
    EXPECT_EQ(w->Reservation().ForfeitTotal(), Currency::fromInt(10));
    EXPECT_FALSE(w->Group().Reservations().FindId(12));
    EXPECT_EQ(w->Group().Status(), u"P"_s);
    EXPECT_EQ(w->cboStatus->currentText(), u"Cancelled"_s);
    EXPECT_FALSE(w->btnCancel->isEnabled());
    EXPECT_TRUE(filled(w->shpDepositRefund));
    // Row 1 of the refund journal is the account for refunds due, 8410 from the fixture, and row 2
    // carries the forfeited 10.00.
    EXPECT_EQ(w->lblRJrnlDesc[1]->text(), u"8410 (Deposit Refund Due Account)"_s);
    EXPECT_EQ(w->lblRJrnlAmount[2]->text(), u"10.00"_s);
    // Nothing is written before the save; the save writes the line and its invoice together.
    EXPECT_EQ(forfeitInvoices(), 0);
    w->ssTab1->setCurrentIndex(2);
    test::saveScreenshot(*w, u"frmDetailsRoom-DepositRefunded"_s);

    ASSERT_TRUE(w->SaveReservation());
    EXPECT_EQ(forfeitInvoices(), 1);
    // The invoice total is the forfeit itself. The item has a 15 percent tax code, yet nothing is
    // added on top of the 10.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'INV00001' AND Inv_Total = 10"_s), 1);
    // The detachment from the contract and the cancelled status reach the table only now, with the
    // same save that marks the deposit refunded.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 12 AND GroupNumber = 0 AND Status = 'C'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 12 AND Refunded = True"_s), 1);
    // A second save owes nothing more.
    ASSERT_TRUE(w->SaveReservation());
    EXPECT_EQ(forfeitInvoices(), 1);
}

TEST_F(HireLineDepositWindowTest, AForfeitIsInvoicedOnlyBySavingAndNeverWithXero)
{
    booking(11);
    deposit(11, 100, 100);
    openShift();
    // Yes to the refund and No to cancelling: the money goes back, the line keeps its status, and
    // no reason is asked for.
    const auto refundKeepingTheLine = [](frmDetailsRoom& w) {
        test::prompts().expectMsgBox(u"Continue Refund?"_s).answer(ui::vbYes);
        test::prompts().expectMsgBox(u"Cancel the Contract in addition to refunding the Deposit ?"_s).answer(ui::vbNo);
        w.btnDepRefund_Click();
    };
    {
        // Cancel after the refund: neither the refund nor an invoice is kept.
        auto w = open(11);
        refundKeepingTheLine(*w);
        EXPECT_EQ(w->PendingForfeitInvoice(), Currency::fromInt(10));
        EXPECT_FALSE(w->Reservation().Deposit().RefundAndCancel());
        EXPECT_EQ(w->cboStatus->currentText(), u"Confirmed"_s);
        w->btnCancel->setEnabled(true);
        w->btnCancel_Click();
        // Setting the same number again reloads the line from the tables. Since nothing was saved,
        // the refunded flag and the pending 10 are both gone.
        w->setReservationNumber(11);
        EXPECT_EQ(w->PendingForfeitInvoice(), Currency());
        EXPECT_FALSE(w->Reservation().Deposit().Refunded());
    }
    EXPECT_EQ(forfeitInvoices(), 0);

    // With Xero on, the refund leaves no pending amount, so the save has no invoice to write but
    // still stores the refund.
    XeroInterface() = true;
    auto w = open(11);
    refundKeepingTheLine(*w);
    EXPECT_EQ(w->PendingForfeitInvoice(), Currency());
    ASSERT_TRUE(w->SaveReservation());
    EXPECT_EQ(forfeitInvoices(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 11 AND Refunded = True"_s), 1);
}

TEST_F(HireLineDepositWindowTest, AFailedForfeitInvoiceSavesNeitherTheRefundNorTheNumber)
{
    booking(11);
    deposit(11, 100, 100);
    openShift();
    auto w = open(11);
    test::prompts().expectMsgBox(u"Continue Refund?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Cancel the Contract in addition to refunding the Deposit ?"_s).answer(ui::vbNo);
    w->btnDepRefund_Click();
    // The item is changed after the refund and before the save, so the failure comes from the
    // invoice, inside the save, and not from the refund.
    DepositParameters()->setForfeitItem(u"GONE"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"GONE"_s));
    EXPECT_FALSE(w->SaveReservation());
    // The refund and its invoice stand or fall together: with no rate called GONE, the deposit row
    // stays as it was and INV00001 is not used up.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 11 AND Refunded = True"_s), 0);
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV00001"_s);

    // Put right, the retry writes both.
    DepositParameters()->setForfeitItem(u"FORFEIT"_s);
    // The same window is saved again without repeating the refund, so the pending forfeit must
    // have survived the failed save.
    ASSERT_TRUE(w->SaveReservation());
    EXPECT_EQ(forfeitInvoices(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 11 AND Refunded = True"_s), 1);
}

TEST_F(HireLineDepositWindowTest, APartialRefundForfeitsNothingAndKeepsTheStatus)
{
    booking(11);
    deposit(11, 100, 100);
    openShift();
    auto w = open(11);
    // Setting a check box by code emits no clicked signal, so the click handler is called
    // explicitly each time.
    w->chkPartialRefund->setChecked(true);
    w->chkPartialRefund_Click();
    EXPECT_EQ(w->txtDepForfeitAmount->text(), u"0.00"_s);
    EXPECT_EQ(w->txtDepForfeitPerc->text(), u"0"_s);
    EXPECT_FALSE(w->txtDepForfeitAmount->isEnabledTo(w->frameTabDeposit));
    // Unticking brings back the default share, 10 percent of 100, and with it the refund of 90.00.
    w->chkPartialRefund->setChecked(false);
    w->chkPartialRefund_Click();
    EXPECT_EQ(w->txtDepForfeitPerc->text(), u"10"_s);
    EXPECT_EQ(w->txtDepRefundAmount->text(), u"90.00"_s);

    w->chkPartialRefund->setChecked(true);
    w->chkPartialRefund_Click();
    // Only this one question is scripted: a partial refund does not offer to cancel the line. It
    // returns 90 of the 100, and the remaining 10 is not counted as forfeited.
    test::prompts().expectMsgBox(u"Continue Refund?"_s).answer(ui::vbYes);
    w->btnDepRefund_Click();
    EXPECT_EQ(w->Reservation().RefundTotal(), Currency::fromInt(90));
    EXPECT_EQ(w->Reservation().ForfeitTotal(), Currency());
    EXPECT_EQ(w->Reservation().Deposit().ForfeitAmount(), Currency());
    EXPECT_EQ(w->PendingForfeitInvoice(), Currency());
    EXPECT_EQ(w->cboStatus->currentText(), u"Confirmed"_s);
}

TEST_F(HireLineDepositWindowTest, TypingInTheRefundBoxesRecalculatesTheOthers)
{
    booking(11);
    deposit(11, 100, 100);
    auto w = open(11);
    // A stored line's tab takes no typing; opened here so that the boxes can be typed in.
    w->frameTabDeposit->setEnabled(true);
    w->ssTab1->setCurrentIndex(2);
    w->show();
    // The boxes recalculate each other only while they hold the focus, and Qt gives focus only in
    // an active window. The waits and asserts here stop the test early if that is not reached.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->txtDepForfeitAmount->setFocus();
    ASSERT_EQ(w->focusWidget(), w->txtDepForfeitAmount);
    // 25 forfeited of the 100 paid leaves 75.00 to refund and makes 25 percent; typing a refund of
    // 60 below works the other way and gives 40.00 and 40 percent.
    w->txtDepForfeitAmount->setText(u"25"_s);
    EXPECT_EQ(w->txtDepRefundAmount->text(), u"75.00"_s);
    EXPECT_EQ(w->txtDepForfeitPerc->text(), u"25"_s);
    w->txtDepRefundAmount->setFocus();
    w->txtDepRefundAmount->setText(u"60"_s);
    EXPECT_EQ(w->txtDepForfeitAmount->text(), u"40.00"_s);
    EXPECT_EQ(w->txtDepForfeitPerc->text(), u"40"_s);
    // The spin control's handler takes the new percentage directly: at 100 everything is forfeited
    // and the refund falls to 0.00.
    w->upDownDepForfeitPerc_Change(100);
    EXPECT_EQ(w->txtDepRefundAmount->text(), u"0.00"_s);
    EXPECT_EQ(w->txtDepForfeitAmount->text(), u"100.00"_s);
    // Written by code, a box sets nothing off.
    w->txtDepAmount->setFocus();
    w->txtDepForfeitPerc->setText(u"50"_s);
    EXPECT_EQ(w->txtDepForfeitAmount->text(), u"100.00"_s);

    // The refund must be above 0 and at most the 100 paid; 120 and 0 test each side, and each has
    // its own message.
    w->txtDepRefundAmount->setText(u"120"_s);
    test::prompts().expectMsgBox(u"Refund amount cannot be greater than paid amount."_s);
    EXPECT_FALSE(w->txtDepRefundAmount_Validate());
    w->txtDepRefundAmount->setText(u"0"_s);
    test::prompts().expectMsgBox(u"Amount raised cannot be less or equal to 0.00."_s);
    EXPECT_FALSE(w->txtDepRefundAmount_Validate());
    w->hide();
}

// ---- The cancelled status ----

TEST_F(HireLineDepositWindowTest, CancellingALineWithAPaidDepositRunsTheRefund)
{
    booking(11);
    deposit(11, 100, 100);
    openShift();
    Parameters()->setCancelReservation(true);
    auto w = open(11);
    const int cancelled = w->cboStatus->findText(u"Cancelled"_s);
    // Refusing the refund itself leaves the line as it was: it cannot be cancelled with the
    // payment still held.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Are you sure you want to refund the deposit ?"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Continue Refund?"_s).answer(ui::vbNo);
    // Choosing the status runs its rules at once, inside this call, so the prompts have to be
    // scripted before it and the result can be checked straight after.
    w->cboStatus->setCurrentIndex(cancelled);
    EXPECT_EQ(w->cboStatus->currentText(), u"Confirmed"_s);
    EXPECT_FALSE(w->Reservation().Deposit().Refunded());
    EXPECT_TRUE(w->btnCancel->isEnabled());

    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Are you sure you want to refund the deposit ?"_s)).answer(ui::vbYes);
    // On this route the question about also cancelling the contract is not asked, since the chosen
    // status already says so; the reason follows the refund directly.
    test::prompts().expectMsgBox(u"Continue Refund?"_s).answer(ui::vbYes);
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer(u"Moved"_s);
    w->cboStatus->setCurrentIndex(cancelled);
    EXPECT_EQ(w->cboStatus->currentText(), u"Cancelled"_s);
    EXPECT_TRUE(w->Reservation().Deposit().RefundAndCancel());
    // The amounts are those of the refund button: 90 goes back and 10 waits for the save to
    // invoice it.
    EXPECT_EQ(w->Reservation().RefundTotal(), Currency::fromInt(90));
    EXPECT_EQ(w->PendingForfeitInvoice(), Currency::fromInt(10));
    EXPECT_FALSE(w->btnCancel->isEnabled());
}

} // namespace
} // namespace qb
