/*
 * Drives the contract window's deposit handling end to end: raising, paying, applying, refunding
 * and cancelling, with results checked both in the widgets and in the company database. Each test
 * books a contract through the window's own click handlers, then counts rows in ContractDeposits
 * and TransactionHeader, where types 4, 5 and 6 appear after a raise, an apply and a refund.
 * Dialogs are answered by global hooks and message boxes by scripted prompts, and both must be in
 * place before the click that opens them. The clock is pinned, so date limits are the same on
 * every run. After a save, IsDirty() is read as the sign that something was written.
 */
#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsContract.h"
#include "contracts/windows/frmDepositForfeitAddCosts.h"
#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsUser.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Holds the shared data and dialog answers. Hooks, the pinned clock and the shift number live
// outside the fixture object, so what SetUp sets there TearDown has to clear, or it would carry
// over into the next test.
class AddContractDepositWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below insert into the company
        // database.
        BookingFixture::SetUp();
        BusinessType() = business::PropertyManagement;
        // "Today" becomes 25 March 2026, after both payments that paidDeposit() records, and it is
        // the latest date on which a deposit can be applied.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 25), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Brink')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('CAB1', 'Cabin', 'H'), ('CAB2', 'Cabin two', 'H')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('DMG', 'Damage', 100, 0)"_s);
        // Stands in for the user picking a customer: the hook fills in the browser's result
        // fields. The number has to match the CustomerMaster row inserted above.
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& b) {
            b.Number = u"C1"_s;
            b.IsInactive = false;   // an active customer chosen
            b.Description = u"Brink"_s;
        };
        // Every item pick yields CAB1 until a test replaces this hook, so a test needing a second
        // item must set it again first.
        modalHook<frmSelectAgent>() = [](frmSelectAgent& list) { list.Code = u"CAB1"_s; };
        // An empty hook lets a modal showing of the contract window return at once instead of
        // waiting for input.
        modalHook<frmAddContract>() = [](frmAddContract&) {};
        CurrentShiftNumber() = u"1"_s;
    }
    void TearDown() override
    {
        mainWindowTargets().showCustomerBrowser = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        modalHook<frmAddContract>() = nullptr;
        // Set by individual tests and not by SetUp, but cleared here for all of them.
        modalHook<frmDepositForfeitAddCosts>() = nullptr;
        CurrentShiftNumber().clear();
        clock::unpin();
    }
    // Takes an empty window to a contract with one item and its reservations. Nothing is saved
    // here; the caller presses Save, after adding a deposit if it wants one. The item must be
    // added before reservations can be made for it.
    static void newBookedContract(frmAddContract& w)
    {
        w.NewContract();
        w.btnAddItem_Click();
        w.btnMakeReservations_Click();
    }
    // Contract 1 with a deposit of 1000.00 raised and paid in full on 5 and 20 March, and
    // interest of 10.00 and 12.50 rolled up to February.
    void paidDeposit()
    {
        // The deposit is raised through a window of its own, so the tests load the contract afresh
        // from the database. Payments and interest are then written directly with SQL.
        frmAddContract w;
        newBookedContract(w);
        w.txtDepositAmount->setText(u"1000"_s);
        w.btnRaiseDeposit_Click();
        w.btnSave_Click();
        ASSERT_TRUE(w.IsDirty());
        ExecuteCompanySql(u"UPDATE ContractDeposits SET AmountPaid = 1000 WHERE ContractId = 1"_s);
        // count() returns the single integer a query selects, which here is the row's Id and not a
        // number of rows. The interest rows below need it as their link to the deposit.
        const int depositId = count(u"SELECT Id FROM ContractDeposits WHERE ContractId = 1"_s);
        // One row per calendar month, with the period's end also used as the calculation time.
        // Together they give 10.00 + 12.50 = 22.50, the interest figure the tests expect.
        for (const auto& [from, to, amount] : {std::tuple{QDate(2026, 1, 1), QDate(2026, 1, 31), 10.0},
                                               std::tuple{QDate(2026, 2, 1), QDate(2026, 2, 28), 12.5}})
            ExecuteCompanySql(u"INSERT INTO ContractDepositInterest (ContractDepositId, CalculatedTimestamp, Amount, "
                              u"DateStart, DateEnd) VALUES (?, ?, ?, ?, ?)"_s,
                              {Variant(depositId), Variant(DateTime::fromDate(to)), Variant(amount),
                               Variant(DateTime::fromDate(from)), Variant(DateTime::fromDate(to))});
        // Two payments of 500 match the AmountPaid of 1000 set above. The earlier date is shown as
        // the first payment and the later one becomes the earliest date for applying the deposit.
        for (const QDate& paid : {QDate(2026, 3, 5), QDate(2026, 3, 20)})
            ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, ContractNum, Price1, PaymentDate) "
                              u"VALUES (3, 1, 500, ?)"_s,
                              {Variant(DateTime::fromDate(paid))});
    }
    // Counts across all contracts, so an unwanted document on another contract is noticed too.
    static int documents(int type) { return count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = "_s + QString::number(type)); }
    // Reads the first field of the first row. An empty result gives -1, which keeps "no row" apart
    // from a stored amount of zero.
    static double value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const double v = rs->eof() ? -1 : rs->field(0).value().toDouble();
        rs->close();
        return v;
    }
};

TEST_F(AddContractDepositWindowTest, ARaisedDepositWritesOneDocumentOverTwoSaves)
{
    frmAddContract w;
    newBookedContract(w);
    // The prompt is registered before the click because the box comes up inside the handler. No
    // amount has been entered yet, so this first attempt is refused.
    test::prompts().expectMsgBox(u"A deposit of 0.00 or less cannot be raised."_s).withTitle("Invalid Amount");
    w.btnRaiseDeposit_Click();
    w.txtDepositAmount->setText(u"1000"_s);
    w.btnRaiseDeposit_Click();
    // isHidden() reports the widget's own hidden state, so it works though the window is never
    // shown; isVisible() would be false for every child here.
    EXPECT_TRUE(w.btnRaiseDeposit->isHidden());
    w.btnSave_Click();
    ASSERT_TRUE(w.IsDirty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractDeposits WHERE ContractId = 1 AND Raised = True AND Amount = 1000 "
                    u"AND AmountPaid = 0"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 4 AND ContractNum = 1 "
                    u"AND Price1 = 1000"_s),
              1);

    // Reloading and saving again without a change covers the second save: the deposit is already
    // raised, so the type 4 count must stay at 1.
    w.EditContract(1);
    EXPECT_EQ(w.txtDepositAmount->text(), u"1000.00"_s);
    EXPECT_TRUE(w.btnRaiseDeposit->isHidden());
    // Nothing has been paid, so there is nothing to apply or refund and neither button is offered.
    EXPECT_TRUE(w.btnApplyDeposit->isHidden());
    EXPECT_TRUE(w.btnRefundDeposit->isHidden());
    w.btnSave_Click();
    EXPECT_EQ(documents(4), 1);

    // A contract whose deposit was never raised still gets its row, with nothing in it.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) { list.Code = u"CAB2"_s; };
    // The same window is reused for contract 2, now booking CAB2 so that it does not compete with
    // contract 1 for CAB1.
    newBookedContract(w);
    w.btnSave_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractDeposits WHERE ContractId = 2 AND Raised = False AND Amount = 0"_s), 1);
    EXPECT_EQ(documents(4), 1);
}

TEST_F(AddContractDepositWindowTest, APaidDepositShowsItsInterestAndIsAppliedWithIt)
{
    paidDeposit();
    frmAddContract w;
    w.EditContract(1);
    // The last of the four rows, row 3, carries the total of the two interest rows: 10.00 + 12.50
    // = 22.50. The trailing space belongs to the cell text.
    EXPECT_EQ(w.fgDepositInterest->Rows(), 4);
    EXPECT_EQ(w.fgDepositInterest->TextMatrix(3, 3), u"22.50 "_s);
    EXPECT_EQ(w.txtInterestAccrued->text(), u"22.50"_s);
    EXPECT_FALSE(w.lblDepositFirstPaymentDate->isHidden());
    // The date's layout depends on regional settings, so day-first and year-first forms are both
    // accepted.
    EXPECT_TRUE(w.lblDepositFirstPaymentDate->text().contains(u"05/03/2026"_s) ||
                w.lblDepositFirstPaymentDate->text().contains(u"2026/03/05"_s))
        << w.lblDepositFirstPaymentDate->text().toStdString();
    // The allowed range runs from the last payment, 20 March, to the pinned today, 25 March.
    EXPECT_EQ(w.dpDepositApplied->minimumDate(), QDate(2026, 3, 20));
    EXPECT_EQ(w.dpDepositApplied->maximumDate(), QDate(2026, 3, 25));
    EXPECT_FALSE(w.btnApplyDeposit->isHidden());
    EXPECT_FALSE(w.btnRefundDeposit->isHidden());
    w.show();
    w.SSTab->setCurrentIndex(4);
    test::saveScreenshot(w, u"frmAddContract-deposit-paid"_s);
    w.hide();

    // 22 March lies inside that range; QDateEdit would not keep a date outside it.
    w.dpDepositApplied->setDate(QDate(2026, 3, 22));
    w.btnApplyDeposit_Click();
    w.btnSave_Click();
    // The document covers deposit and interest together: 1000 + 22.50 = 1022.50.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 5 AND ContractNum = 1 "
                    u"AND Price1 = 1022.5"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractDeposits WHERE ContractId = 1 AND Applied = True"_s), 1);
    w.EditContract(1);
    // Once applied, the deposit cannot be applied again and its frame is locked on reload.
    EXPECT_TRUE(w.btnApplyDeposit->isHidden());
    EXPECT_FALSE(w.frameDepositRaised->isEnabled());
}

TEST_F(AddContractDepositWindowTest, ARefundSavesAtOnceWithItsForfeitAndReopens)
{
    paidDeposit();
    // One damage charge, 1 x 100, is stored before the window opens; it is the forfeit the refund
    // will deduct.
    ExecuteCompanySql(u"INSERT INTO ContractDepositForfeitAddCosts (ContractNum, Type, Rate, Qty, Amount, Remarks) "
                      u"VALUES (1, 0, 'DMG', 1, 100, '')"_s);
    frmAddContract w;
    w.EditContract(1);

    // Cancelling the forfeit dialog changes nothing.
    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& d) { d.btnCancel_Click(); };
    w.btnRefundDeposit_Click();
    EXPECT_EQ(documents(6), 0);
    EXPECT_FALSE(w.btnRefundDeposit->isHidden());

    // This time the dialog is completed: the grid's change handler runs first, then Update accepts
    // the result.
    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& d) {
        d.fgAddCosts_Changed();
        d.btnUpdate_Click();
    };
    w.btnRefundDeposit_Click();
    // Save has not been pressed; the refund click alone has already written everything checked
    // below.
    EXPECT_TRUE(w.IsDirty());
    // Price1 is what goes back to the customer, 1000 + 22.50 - 100 = 922.50, and Price2 is the
    // forfeit kept.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6 AND ContractNum = 1 "
                    u"AND Price1 = 922.5 AND Price2 = 100"_s),
              1);
    EXPECT_EQ(value(u"SELECT ForfeitAmount FROM ContractDeposits WHERE ContractId = 1"_s), 100.0);
    // Reopened: the refund shown is worked out again from the interest.
    EXPECT_EQ(w.txtDepositRefundAmount->text(), u"922.50"_s);
    EXPECT_EQ(w.txtDepositForfeitAmount->text(), u"100.00"_s);
    EXPECT_FALSE(w.btnForfeitHistory->isHidden());
    EXPECT_TRUE(w.btnRefundDeposit->isHidden());
    // An ordinary save after the refund must not write a second type 6 document.
    w.btnSave_Click();
    EXPECT_EQ(documents(6), 1);
}

// Two windows apply the same paid deposit: the second, loaded before the first saved, is refused
// even within the same second, and writes no document.
TEST_F(AddContractDepositWindowTest, TwoWindowsApplyingOneDepositWriteOneDocument)
{
    paidDeposit();
    // Both windows load the deposit and click Apply before either saves, so the second holds a row
    // that the first save then changes.
    frmAddContract first, second;
    first.EditContract(1);
    second.EditContract(1);
    first.btnApplyDeposit_Click();
    second.btnApplyDeposit_Click();
    first.btnSave_Click();
    // Registered only after the first save, which is expected to go through without a message.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Row cannot be located for updating."_s));
    second.btnSave_Click();
    EXPECT_EQ(documents(5), 1);
}

// A failure at the save's last step, the escalation settings, undoes the contract, its deposit row
// and document and its cost lines; the retry writes each of them once.
TEST_F(AddContractDepositWindowTest, AFailedSaveWritesNothingAndTheRetryWritesEverythingOnce)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('INS', 'Insurance', 10, 0)"_s);
    // Inserts into ContractAdditionalCosts still succeed and only an update aborts, so the save
    // gets far enough to have written rows that must be rolled back. The trigger fires per row,
    // which is why the contract needs the INS cost line below.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse_escalations BEFORE UPDATE ON ContractAdditionalCosts "
                      u"BEGIN SELECT RAISE(ABORT, 'escalations refused'); END"_s);
    frmAddContract w;
    w.NewContract();
    w.Contract().ContractFixedAddCosts().AddAddCost(0, u"INS"_s, 1, Currency::fromInt(10), QString());
    w.btnAddItem_Click();
    w.btnMakeReservations_Click();
    w.txtDepositAmount->setText(u"1000"_s);
    w.btnRaiseDeposit_Click();
    // The window is shown so that isVisible() below can prove a failed save leaves it open.
    w.show();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    w.btnSave_Click();
    EXPECT_FALSE(w.IsDirty());
    EXPECT_TRUE(w.isVisible());
    // The number still reads "New", so the window has not kept a contract number from the undone
    // save and can be saved again.
    EXPECT_EQ(w.txtContractNum->text(), u"New"_s);
    for (const char* table : {"Contracts", "ContractDeposits", "TransactionHeader", "ContractAdditionalCosts",
                              "ReservationAdditionalCosts", "Bookings"})
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(table)), 0) << table;

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse_escalations"_s);
    // The retry uses the same window with nothing re-entered, so its in-memory contract, costs and
    // deposit must have survived the failure.
    w.btnSave_Click();
    ASSERT_TRUE(w.IsDirty());
    EXPECT_EQ(documents(4), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractDeposits"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractAdditionalCosts"_s), 1);
    // Expects one INS cost per booking of the contract, comparing two counts so the test does not
    // depend on how many bookings were made.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE RateCode = 'INS'"_s),
              count(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s));
}

// Cancelling: what refuses it, the deposit settled on the way, and the cancelled contract shown.
TEST_F(AddContractDepositWindowTest, CancellingAContract)
{
    frmAddContract w;
    newBookedContract(w);
    w.btnSave_Click();
    ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True WHERE BookingNumber = 4"_s);
    // The contract is reloaded after each direct SQL change so that the window works from the new
    // state.
    w.EditContract(1);
    test::prompts().expectMsgBox(u"This contract cannot be cancelled. One or more of the hire or \r\n"
                                 u"subhires that form part of the contract has already been updated."_s);
    w.btnCancelContract_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts WHERE Cancelled = True"_s), 0);
    ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = False"_s);

    // A raised deposit with nothing paid: Yes to go on, then No at the confirmation.
    ExecuteCompanySql(u"UPDATE ContractDeposits SET Raised = True, Amount = 500 WHERE ContractId = 1"_s);
    w.EditContract(1);
    // The two boxes come in sequence: the deposit warning must be answered Yes before the final
    // confirmation is asked.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"A Deposit has been raised"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Are you sure that you wish to cancel this contract ?"_s)
        .withTitle("Confirm Cancellation")
        .answer(ui::vbNo);
    w.btnCancelContract_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts WHERE Cancelled = True"_s), 0);

    // Paid and held: the forfeit dialog left without completing it stops the cancellation.
    ExecuteCompanySql(u"UPDATE ContractDeposits SET AmountPaid = 500 WHERE ContractId = 1"_s);
    w.EditContract(1);
    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& d) { d.btnCancel_Click(); };
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"A Deposit payment has been made"_s)).answer(ui::vbYes);
    // No final confirmation is expected here, because the unsettled deposit ends the attempt
    // first.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"cannot be cancelled until the deposit"_s));
    w.btnCancelContract_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts WHERE Cancelled = True"_s), 0);

    // Refunded through the dialog, then confirmed: the contract is cancelled and shown locked.
    modalHook<frmDepositForfeitAddCosts>() = [](frmDepositForfeitAddCosts& d) {
        d.fgAddCosts_Changed();
        d.btnUpdate_Click();
    };
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"A Deposit payment has been made"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Are you sure that you wish to cancel this contract ?"_s).answer(ui::vbYes);
    w.btnCancel_Click();
    w.btnCancelContract_Click();
    EXPECT_TRUE(w.IsDirty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts WHERE Id = 1 AND Cancelled = True"_s), 1);
    // Cancelling went through the refund path, so it left one type 6 document; the abandoned
    // dialog earlier added none.
    EXPECT_EQ(documents(6), 1);
    EXPECT_FALSE(w.chkCancelled->isHidden());
    EXPECT_TRUE(w.chkCancelled->isChecked());
    EXPECT_TRUE(w.btnCancelContract->isHidden());
    EXPECT_FALSE(w.btnAddItem->isEnabled());
}

} // namespace
} // namespace qb
