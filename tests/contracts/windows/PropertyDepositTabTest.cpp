// The property window's Deposit and Total Costs Summary tabs: raising, the typed amount, applying,
// refunding through the forfeit dialog, a till payment taken meanwhile, and the summary grid.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/windows/frmDepositForfeitAddCosts.h"
#include "controls/ComboBox.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingObjects.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// Each test gets a newly copied company database and resets the process-wide objects the window
// reads: business type, parameters, tax table, user and deposit accounts. The window is then
// driven through its widgets, and results are read from the widgets, from its Reservation(), or
// from a second load of the stored booking.
class PropertyDepositTabTest : public ::testing::Test {
protected:
    // The order matters: the connection must be open before any SQL runs, and the Users row must
    // exist before LoadFromId(7) reads it.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 2, 20), QTime(9, 0)));
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // Zeroing the whole tax table first removes whatever rates it held, so the 15 set at index
        // 1 is the one rate that can affect the totals.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        // FLAT1 and DMG both carry TaxCode 1, so they are taxed at 15 percent. A rent of 1150
        // including tax is therefore 1150 / 1.15 = 1000 without it, the pair the summary test
        // looks for.
        TaxTypes()[1].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        // This is the open shift of user 7. Its number comes back in lblShiftNum when the deposit
        // tab is shown.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('S12', 7, True)"_s);
        DepositParameters() = std::make_unique<clsDepositParameter>();
        // The two account numbers turn up again in the journal labels: 8400 on the first line of
        // an applied deposit and 8410 on the second line of a refunded one.
        DepositParameters()->setControlAcc(u"8400"_s);
        DepositParameters()->setDueAcc(u"8410"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, AllowTax, TaxCode) VALUES "
                          u"('FLAT1', 'Flat 1, Dorp Street', True, 1)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Blocked) VALUES "
                          u"('DMG', 'Damage', True, 1, 100, False)"_s);
    }
    // These are process-wide, so they would carry over into the next test. The dialog hook in
    // particular would go on pressing buttons in a later test's forfeit dialog, and the pinned
    // clock would hold its date.
    void TearDown() override
    {
        modalHook<frmDepositForfeitAddCosts>() = nullptr;
        CurrentShiftNumber().clear();
        DepositParameters().reset();
        clock::unpin();
    }
    // A stored letting, its deposit raised for that amount and paid so far.
    static std::int32_t letting(const QString& status, double raised = 0, double paid = 0)
    {
        clsReservation r;
        r.setItemCode(u"FLAT1"_s);
        r.setClientCode(u"TEN01"_s);
        r.setStatus(status);
        r.setArrivalDate(DateTime::fromDate(QDate(2026, 3, 1)));
        r.setDepartureDate(DateTime::fromDate(QDate(2026, 3, 31)));
        r.setItemPrice(Currency::fromInt(1150));
        r.setPriceCalculation(3);
        // With raised left at 0 the deposit stays unraised and the paid argument is ignored, which
        // is how the tests for a new deposit get their booking.
        if (raised > 0) {
            r.Deposit().Raise(cur(raised), DateTime::fromDate(QDate(2026, 2, 1)));
            r.Deposit().setAmountPaid(cur(paid));
        }
        // Save comes before BookingNumber() is read, because the callers use that number to find
        // the row in the database.
        r.Save();
        return r.BookingNumber();
    }
    // Loads the booking into a fresh object, so the result shows what was written to the database
    // and not what an open window holds in memory.
    static clsDeposits stored(std::int32_t booking)
    {
        clsReservation r;
        r.LoadFromId(booking);
        return r.Deposit();
    }
    // Finds the page by its frame, not by a fixed index. The page has to be the current one before
    // isVisible() is tested, since a QTabWidget hides its other pages and everything on them would
    // report false.
    static void showTab(frmDetailsProperty& w, QWidget* frame) { w.ssTab1->setCurrentIndex(w.ssTab1->indexOf(frame)); }
};

TEST_F(PropertyDepositTabTest, TabsStandInTheirPlaces)
{
    frmDetailsProperty w;
    w.setReservationNumber(letting(u"P"_s));
    EXPECT_EQ(w.ssTab1->indexOf(w.frameTabDeposit), 2);
    EXPECT_EQ(w.ssTab1->tabText(2), u"Deposit"_s);
    EXPECT_EQ(w.ssTab1->indexOf(w.frameTabAddCosts), 3);
    EXPECT_EQ(w.ssTab1->tabText(4), u"Total Costs Summary"_s);
}

TEST_F(PropertyDepositTabTest, RaisingRefusesNothingAndRaisesTheAmountByPercentage)
{
    frmDetailsProperty w;
    const std::int32_t booking = letting(u"P"_s);
    w.setReservationNumber(booking);
    w.show();
    showTab(w, w.frameTabDeposit);
    // Asserted, not just expected, because the rest of the test clicks this button.
    ASSERT_TRUE(w.btnDepRaise->isVisible());
    EXPECT_TRUE(w.frameDepPercentage->isVisible());
    EXPECT_EQ(w.lblShiftNum->text(), u"S12"_s);
    test::checkGeometry(w, u"frmDetailsProperty-deposit-new"_s);

    // The message is queued before the click, because it comes up while the click is being
    // handled. The amount box has not been filled yet, so the raise is refused and the deposit
    // stays unraised.
    test::prompts().expectMsgBox(u"A deposit of 0.00 or less cannot be raised."_s).withTitle("Invalid Amount");
    w.btnDepRaise->click();
    EXPECT_FALSE(w.Reservation().Deposit().Raised());

    // The total is written straight into the label to give the percentage a known base: 10 percent
    // of 1250.00 is 125.00.
    w.lblInvoiceTotal->setText(u"1250.00"_s);
    w.txtDepPercentage->setText(u"10"_s);
    EXPECT_EQ(w.txtDepAmount->text(), u"125.00"_s);
    // Typing over the calculated 125.00 wins: the button raises the 250 that stands in the box,
    // not the percentage result.
    w.txtDepAmount->setText(u"250"_s);
    w.btnDepRaise->click();
    const clsDeposits& d = w.Reservation().Deposit();
    EXPECT_TRUE(d.Raised());
    EXPECT_EQ(d.Amount(), Currency::fromInt(250));
    // Raising swaps the controls: the raise button and percentage frame go and the due date
    // appears. Apply and refund stay hidden here with nothing paid; the tests with 500 paid of 500
    // find them visible.
    EXPECT_FALSE(w.btnDepRaise->isVisible());
    EXPECT_FALSE(w.frameDepPercentage->isVisible());
    EXPECT_TRUE(w.DepDateDuePicker->isVisible());
    EXPECT_FALSE(w.btnDepApply->isVisible());
    EXPECT_FALSE(w.btnDepRefund->isVisible());
    test::saveScreenshot(w, u"frmDetailsProperty-deposit-raised"_s);
}

TEST_F(PropertyDepositTabTest, TypedAmountRaisesWhenLeftAndNeverUnraises)
{
    frmDetailsProperty w;
    // 500 raised with 200 already paid gives the amount box a lower limit of 200 to be checked
    // against.
    w.setReservationNumber(letting(u"A"_s, 500, 200));
    w.show();
    showTab(w, w.frameTabDeposit);
    w.txtDepAmount->setFocus();
    w.txtDepAmount->selectAll();
    // With the old text selected, the keys replace it and pass through 0, 0. and 0.5 on the way to
    // 0.50. If each key were taken at once, the deposit would briefly stand at zero.
    for (const char c : {'0', '.', '5', '0'})
        w.txtDepAmount->typeKey(static_cast<std::int16_t>(c));
    EXPECT_TRUE(w.Reservation().Deposit().Raised());
    EXPECT_EQ(w.Reservation().Deposit().Amount(), Currency::fromInt(500));   // nothing taken while typing

    // Below the paid amount: refused, the deposit keeps its amount.
    test::prompts().expectMsgBox(u"Deposit amount cannot be less than paid amount."_s).withTitle("Quellbay");
    // runValidate() plays the part of leaving the box, and false means the entry is refused. Here
    // 0.50 is below the 200 already paid.
    EXPECT_FALSE(w.txtDepAmount->runValidate());
    EXPECT_EQ(w.Reservation().Deposit().Amount(), Currency::fromInt(500));

    // Zero is also below the paid 200, yet it gets its own message, so the zero check has to come
    // before the comparison with the paid amount.
    w.txtDepAmount->setText(u"0"_s);
    test::prompts().expectMsgBox(u"Amount raised cannot be less than or equal to 0.00 ."_s);
    EXPECT_FALSE(w.txtDepAmount->runValidate());

    // 600 is above the 200 paid, so leaving the box takes it over and the deposit remains raised
    // with the new amount.
    w.txtDepAmount->setText(u"600"_s);
    EXPECT_TRUE(w.txtDepAmount->runValidate());
    EXPECT_TRUE(w.Reservation().Deposit().Raised());
    EXPECT_EQ(w.Reservation().Deposit().Amount(), Currency::fromInt(600));
}

TEST_F(PropertyDepositTabTest, ApplyingAFullyPaidDepositShowsItsJournal)
{
    frmDetailsProperty w;
    w.setReservationNumber(letting(u"A"_s, 500, 500));
    w.show();
    showTab(w, w.frameTabDeposit);
    ASSERT_TRUE(w.btnDepApply->isVisible());
    EXPECT_TRUE(w.btnDepRefund->isVisible());
    w.btnDepApply->click();
    EXPECT_TRUE(w.Reservation().Deposit().Applied());
    // Applying 500 shows two journal lines: a debit of 500.00 on the control account 8400 against
    // the customer account TEN01. The third line has no use here and stays hidden.
    EXPECT_EQ(w.lblJrnl[0]->text(), u"Dt - "_s);
    EXPECT_EQ(w.lblJrnlDesc[0]->text(), u"8400 (Deposits Control Account)"_s);
    EXPECT_EQ(w.lblJrnlAmount[0]->text(), u"500.00"_s);
    EXPECT_EQ(w.lblJrnlDesc[1]->text(), u"TEN01 (Customer Account)"_s);
    EXPECT_FALSE(w.lblJrnl[2]->isVisible());
    EXPECT_FALSE(w.txtDepAmount->isEnabled());
    EXPECT_FALSE(w.frameDepRefund->isVisible());
    // The number is blank straight after applying. The test of a stored deposit gets its number
    // from a TransactionHeader row, which this booking has not been given.
    EXPECT_TRUE(w.lblDepTransactionNumber->text().isEmpty());
    // The letting was stored with status A, and applying the deposit moves the status box on to
    // the text for L.
    EXPECT_EQ(w.cboStatus->currentText(), StatusText(u"L"_s));
    test::saveScreenshot(w, u"frmDetailsProperty-deposit-applied"_s);
}

TEST_F(PropertyDepositTabTest, RefundWithForfeitLinesAndTheDialogsCancel)
{
    frmDetailsProperty w;
    const std::int32_t booking = letting(u"A"_s, 500, 500);
    // The forfeit line goes in before the window loads the booking. Its 120 is the amount later
    // held back from the refund, in place of the rate's own 100.
    ExecuteCompanySql(u"INSERT INTO ReservationDepositForfeitAddCosts (ResNum, Type, Rate, Qty, Amount, Remarks) "
                      u"VALUES ("_s + SqlNumber(booking) + u", 0, 'DMG', 1, 120, 'Broken')"_s);
    w.setReservationNumber(booking);
    w.show();
    showTab(w, w.frameTabDeposit);

    // The hook receives the modal dialog and acts for the user. Cancelling must leave the deposit
    // unrefunded and the refund button in place, so that the second attempt below can start from
    // the same state.
    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& f) { f.btnCancel_Click(); };
    w.btnDepRefund->click();
    EXPECT_FALSE(w.Reservation().Deposit().Refunded());
    EXPECT_TRUE(w.btnDepRefund->isVisible());

    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& f) { f.btnUpdate_Click(); };
    w.btnDepRefund->click();
    const clsDeposits& d = w.Reservation().Deposit();
    EXPECT_TRUE(d.Refunded());
    // Of the 500 paid, 120 is forfeited, which leaves 500 - 120 = 380 to refund. The forfeited
    // share is 120 / 500 = 24 percent.
    EXPECT_EQ(d.RefundAmount(), Currency::fromInt(380));
    EXPECT_EQ(d.ForfeitAmount(), Currency::fromInt(120));
    EXPECT_EQ(d.ForfeitPerc(), Currency::fromInt(24));
    EXPECT_TRUE(d.RefundAndCancel());
    EXPECT_EQ(w.txtDepRefundAmount->text(), u"380.00"_s);
    // The refund journal uses a third line: the second names the refund due account 8410 and the
    // third carries the forfeited 120.00.
    EXPECT_EQ(w.lblJrnlDesc[1]->text(), u"8410 (Deposit Refund Due Account)"_s);
    EXPECT_EQ(w.lblJrnlAmount[2]->text(), u"120.00"_s);
    EXPECT_TRUE(w.btnForfeitHistory->isVisible());
    EXPECT_EQ(w.cboStatus->currentText(), StatusText(u"C"_s));
    test::saveScreenshot(w, u"frmDetailsProperty-deposit-refunded"_s);
}

TEST_F(PropertyDepositTabTest, AStoredAppliedDepositOpensLockedWithItsDocument)
{
    const std::int32_t booking = letting(u"L"_s, 500, 500);
    // The flag is set directly in the table, so the window has to work out its locked state from
    // what it loads and not from a click made earlier in the same session.
    ExecuteCompanySql(u"UPDATE Deposits SET Applied = True, DateCompleted = #2026-02-10# WHERE ResNum = "_s +
                      SqlNumber(booking));
    // The header row is tied to the letting by BookingNum, and its Id, 33, is the number the label
    // must show.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType) VALUES (33, "_s +
                      SqlNumber(booking) + u", 5)"_s);
    frmDetailsProperty w;
    w.setReservationNumber(booking);
    w.show();
    showTab(w, w.frameTabDeposit);
    EXPECT_FALSE(w.txtDepAmount->isEnabled());
    EXPECT_FALSE(w.DepDateDuePicker->isEnabled());
    EXPECT_FALSE(w.btnDepApply->isVisible());
    EXPECT_FALSE(w.frameDepRefund->isVisible());
    EXPECT_EQ(w.lblDepTransactionNumber->text(), u"Transaction Number : 33"_s);
    // No button was clicked in this window, so the journal line has to be rebuilt from the stored
    // deposit.
    EXPECT_EQ(w.lblJrnlDesc[0]->text(), u"8400 (Deposits Control Account)"_s);
}

TEST_F(PropertyDepositTabTest, ATillPaymentTakenMeanwhileSurvivesTheSave)
{
    const std::int32_t booking = letting(u"A"_s, 500, 0);
    frmDetailsProperty w;
    // The window loads the deposit while 0 is paid, so its own copy is out of date once the update
    // below has run.
    w.setReservationNumber(booking);
    // The till takes 200.00 on another workstation while the window is open.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 200 WHERE ResNum = "_s + SqlNumber(booking));
    ASSERT_TRUE(w.SaveReservation());
    // Writing the window's copy back unchanged would reset the payment to 0. The save has to keep
    // the 200 from the table and leave the deposit raised.
    EXPECT_EQ(stored(booking).AmountPaid(), Currency::fromInt(200));
    EXPECT_TRUE(stored(booking).Raised());
}

TEST_F(PropertyDepositTabTest, SummaryStatesRentTotalAndDeposit)
{
    frmDetailsProperty w;
    w.setReservationNumber(letting(u"A"_s, 500, 500));
    w.show();
    showTab(w, w.frameTabQuickView);
    test::checkGeometry(w, u"frmDetailsProperty-summary"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-summary"_s);
    const ctlFlexGrid& g = *w.fgQuickView;
    QStringList first;
    // Starts at 1 to pass over the heading row, so a position in the list is one less than its
    // grid row. That is why 1 is added to indexOf below.
    for (std::int32_t i = 1; i < g.Rows(); ++i)
        first << g.TextMatrix(i, 0);
    // Stops the test if the row is missing: indexOf would give -1, and adding 1 would point at the
    // heading row.
    ASSERT_TRUE(first.contains(u"TOTAL DUE"_s)) << first.join(u'|').toStdString();
    const std::int32_t total = static_cast<std::int32_t>(first.indexOf(u"TOTAL DUE"_s)) + 1;
    // Column 3 holds the amount without tax and column 4 the amount with it: 1150 less 15 percent
    // tax is 1000.
    EXPECT_EQ(g.TextMatrix(total, 3), u"1000.00"_s);
    EXPECT_EQ(g.TextMatrix(total, 4), u"1150.00"_s);
    EXPECT_TRUE(first.contains(u"Deposits Report"_s));
    // Shown again: one set of rows.
    const std::int32_t rows = g.Rows();
    // Leaving the tab and coming back fills the grid again, so old rows must be replaced. If they
    // were added to, the row count would grow at each visit.
    showTab(w, w.frameTabGeneral);
    showTab(w, w.frameTabQuickView);
    EXPECT_EQ(g.Rows(), rows);
}

} // namespace
} // namespace qb
