// The hire contract window's deposit tab and payment buttons on a stored contract.
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// SetUp also writes this 5 as a literal into the Branch, Users and Groups rows, so the constant
// and that SQL have to change together.
constexpr std::int32_t Branch = 5;

// Contract 8 of the user's branch with its deposit container line 103 and a hire line 101.
class ContractMoneyWindowTest : public test::BookingFixture {
protected:
    // The base set-up runs first: the statements below update user 7 rather than insert it, and
    // they change the current user object, so both must exist by then.
    void SetUp() override
    {
        BookingFixture::SetUp();
        // 12 March lies inside the hire period of 1 to 19 March, so the contract is under way
        // whatever the real date is.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        // The branch list held in memory is filled by hand to match the row just inserted.
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        // Branch and profile are set in the stored row and again on the user object in memory, so
        // code reading either one sees the same user.
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5, Profile = 0 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        CurrentUser()->setProfile(u"0"_s);
        // The refund test expects its payout document to carry this open shift's number.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) "
                          u"VALUES ('C1', 'Customer', False)"_s);   // a cash customer: account customers take no deposit
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Box trailer', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', 'Deposit Container', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, Issued, BookingContainer) VALUES (8, "
                          u"'Vol 8', 'D', #1 March 2024#, #19 March 2024#, 'C1', 'Customer', 5, 8, 'PO1', 'Deliver', "
                          u"103)"_s);
        insertBooking(101, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"19 March 2024"_s, 8);
        insertBooking(103, u"ZGR00001"_s, u"D"_s, u"1 March 2024"_s, u"19 March 2024"_s, 8);
        // Instead of showing a preview, this keeps the amount printed on the report. The lambda
        // holds this fixture, so it must not outlive the test.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            slip = r.report->object(u"lblPaymentDue"_s).text;
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        // The printer list is shared by all tests in the process, so it goes back to three empty
        // names with Screen Print in the fourth place.
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }

    // GroupNumber has to be set before Form_Load, which loads that contract. Rows a test wants the
    // window to know from the start must therefore be stored before this call.
    static std::unique_ptr<frmGroups> opened()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 8;
        w->Form_Load();
        w->btnEdit_Click(true);
        return w;
    }
    // The values are pasted into the SQL in the order Raised, Applied, Refunded, Amount,
    // DateRaised, AmountPaid, so dates need their # signs.
    static void deposit(const QString& values)
    {
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Raised, Applied, Refunded, Amount, DateRaised, AmountPaid) "
                          u"VALUES (103, "_s + values + u")"_s);
    }
    // Writes a type 3 document and then the same sum into the container line's totals, so that
    // documents and totals agree. The totals are replaced, not added to, and the document number
    // is fixed, so one call per test is enough.
    static void paid(double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, "
                          u"CreationTimeStamp, Price1, GroupNum, PaymentType, CustCode) VALUES ('DEP00001', 103, 3, "
                          u"#1 March 2024#, "_s + SqlNumber(Currency::fromDouble(amount)) + u", 8, 0, 'C1')"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = "_s + SqlNumber(Currency::fromDouble(amount)) +
                          u", ReceiptTotal = "_s + SqlNumber(Currency::fromDouble(amount)) +
                          u" WHERE BookingNumber = 103"_s);
    }
    // The marker must be the object name of a QFrame inside the window, since findChild gives null
    // for an unknown name. A frame without the "filled" property reads as false.
    static bool filled(frmGroups& w, const char* marker)
    {
        return w.findChild<QFrame*>(QString::fromLatin1(marker))->property("filled").toBool();
    }

    // Amount on the last previewed report, empty until one is previewed.
    QString slip;
};

TEST_F(ContractMoneyWindowTest, RaisingTheDepositSavesIt)
{
    auto w = opened();
    w->ssTab1->setCurrentWidget(w->frameDeposits);
    // isVisible also needs the whole window to be on screen, so the tests here rely on isHidden,
    // which is about the button itself.
    EXPECT_TRUE(w->btnDepRaise->isVisible() || !w->btnDepRaise->isHidden());
    w->txtDepAmount->setText(u"150"_s);
    w->btnDepRaise_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 103 AND Raised = True AND Amount = 150"_s), 1);
    EXPECT_TRUE(filled(*w, "shpDepositRaised"));
    EXPECT_TRUE(w->btnDepRaise->isHidden());
    EXPECT_TRUE(w->Editing());

    // Raised with 0.00: no longer raised, still saved.
    w->txtDepAmount->setText(u"0.00"_s);
    // The raised state is forced just before the click, so the False stored below has to come from
    // raising with 0.00.
    w->CurrentGroup().GroupDeposit().setRaised(true);
    w->btnDepRaise_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 103 AND Raised = False"_s), 1);
    EXPECT_TRUE(w->btnPayDeposit->isHidden());
}

TEST_F(ContractMoneyWindowTest, FieldRules)
{
    deposit(u"True, False, False, 100, #1 March 2024#, 80"_s);
    // These totals set the lowest amount allowed: 80 paid less 10 forfeited and 20 refunded leaves
    // 50, so 49.99 is one cent short and 50 just passes.
    ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 80, ForfeitTotal = 10, RefundTotal = 20 WHERE "
                      u"BookingNumber = 103"_s);
    auto w = opened();
    w->ShowDepositState();
    // 50.00 of the 80.00 paid is still held: less is refused, 50.00 is taken.
    w->txtDepAmount->setText(u"49.99"_s);
    test::prompts().expectMsgBox(u"Deposit amount cannot be less than paid amount."_s);
    EXPECT_FALSE(w->txtDepAmount_Validate());
    w->txtDepAmount->setText(u"50"_s);
    EXPECT_TRUE(w->txtDepAmount_Validate());
    // A valid amount is also rewritten with two decimals.
    EXPECT_EQ(w->txtDepAmount->text(), u"50.00"_s);

    // A due date after the contract start goes back to the start.
    w->DepDateDuePicker->setDate(QDate(2024, 3, 1));
    // The prompt is scripted before setDate because the change of date itself runs the check. 1
    // March equals the start and passes silently; one day later is refused.
    test::prompts().expectMsgBox(u"Deposit due date can not be later than the Reservation Start date."_s)
        .withTitle(u"Incorrect Date"_s);
    w->DepDateDuePicker->setDate(QDate(2024, 3, 2));
    EXPECT_EQ(w->DepDateDuePicker->date(), QDate(2024, 3, 1));

    // Without a container line the amount always reads 0.00.
    ExecuteCompanySql(u"UPDATE Groups SET BookingContainer = 0"_s);
    auto other = opened();
    other->txtDepAmount->setText(u"150"_s);
    EXPECT_EQ(other->txtDepAmount->text(), u"0.00"_s);
}

TEST_F(ContractMoneyWindowTest, AReturnedContractRaisesNothing)
{
    // 'A' is the returned status, and it must be stored before the window loads the contract.
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'A'"_s);
    auto w = opened();
    w->txtDepAmount->setText(u"150"_s);
    test::prompts().expectMsgBox(u"Contract already set to Returned.\r\r Only Rental payments allowed."_s);
    w->btnDepRaise_Click();
    EXPECT_EQ(w->txtDepAmount->text(), u"0.00"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE Raised = True"_s), 0);
}

TEST_F(ContractMoneyWindowTest, TheDepositIsRefundedInTotalByAnAdministrator)
{
    // The paid sum is recorded in two places that have to match: AmountPaid in this row, and the
    // document with the booking totals written by paid().
    deposit(u"True, False, False, 250, #1 March 2024#, 250"_s);
    paid(250);
    auto w = opened();
    w->ShowDepositState();
    EXPECT_TRUE(filled(*w, "shpDepositPaid"));
    EXPECT_FALSE(w->btnDepRefund->isHidden());
    // The amount offered for refund is the whole 250 held, with nothing typed by the user.
    EXPECT_EQ(w->txtDepRefundAmount->text(), u"250.00"_s);
    w->ssTab1->setCurrentWidget(w->frameDeposits);
    test::saveScreenshot(*w, u"frmGroups-deposit-paid"_s);

    // Not an administrator: nothing.
    CurrentUser()->setProfile(u"2"_s);
    // Profile 2 is turned away without a message, so no prompt is scripted for this click.
    w->btnDepRefund_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6"_s), 0);

    CurrentUser()->setProfile(u"0"_s);
    // Both questions must be answered Yes before anything is paid out, and they are scripted in
    // the order they appear.
    test::prompts().expectMsgBox(u"Pay Out the Deposit in total?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"The Deposit Payout can not be reversed. Are you sure?"_s).answer(ui::vbYes);
    w->btnDepRefund_Click();
    // Money going out is stored as a negative price, on the user's open shift.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6 AND Price1 = -250 AND "
                    u"ShiftNumber = 'SFT00001'"_s),
              1);
    // The deposit payout slip prints the amount without the minus sign, unlike the refund due slip
    // in a later test, which reads -80.00.
    EXPECT_EQ(slip, u"250.00"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 103 AND RefundTotal = 250 AND "
                    u"ForfeitTotal = 0"_s),
              1);
    EXPECT_TRUE(filled(*w, "shpDepositRefund"));
    EXPECT_TRUE(w->btnDepRefund->isHidden());
    EXPECT_FALSE(w->frameRefundJournals->isHidden());
    w->ssTab1->setCurrentWidget(w->frameDeposits);
    test::saveScreenshot(*w, u"frmGroups-deposit-refunded"_s);
}

TEST_F(ContractMoneyWindowTest, ApplyTakesWhatWasPaid)
{
    // 100 was asked for but only 60 paid, so the two amounts can be told apart after applying.
    deposit(u"True, False, False, 100, #1 March 2024#, 60"_s);
    paid(60);
    // The invoice number and the returned status are stored before opening, and the apply button
    // is then offered.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV0008', Status = 'A'"_s);
    auto w = opened();
    w->ShowDepositState();
    EXPECT_FALSE(w->btnDepApply->isHidden());
    // Nothing is charged yet: the 60.00 paid is owed back, and its payout is offered at once.
    test::prompts().expectMsgBox(u"Would you like to proceed with the Refund?"_s).answer(ui::vbNo);
    w->btnDepApply_Click();
    // Applying lowers Amount from 100 to the 60 actually paid. DateRaised keeps its stored 1 March
    // and does not move to the pinned 12 March.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 103 AND Applied = True AND Amount = 60 AND "
                    u"DateRaised = #1 March 2024#"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 5 AND Price1 = 60"_s), 1);
    EXPECT_TRUE(filled(*w, "shpDepositApplied"));
    EXPECT_TRUE(w->btnDepApply->isHidden());

    // A second apply changes nothing.
    test::prompts().expectMsgBox(u"Would you like to proceed with the Refund?"_s).answer(ui::vbNo);
    // The refund question comes back because the 60 is still owed, but the type 5 document is not
    // written twice.
    w->btnDepApply_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 5"_s), 1);
}

TEST_F(ContractMoneyWindowTest, AbsentTillWindowsAreNotOffered)
{
    auto w = opened();
    EXPECT_TRUE(w->btnPOSIssue->isHidden());
    EXPECT_TRUE(w->btnPOSPayment->isHidden());
    EXPECT_TRUE(w->btnPayDeposit->isHidden());

    // The totals are rebuilt from the documents.
    paid(120);
    // paid() has just put 120 into the totals, so they are cleared again after it, and the deposit
    // row starts with 0 paid. Only the document still holds the 120, so the figures checked below
    // must be rebuilt from it.
    ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 0, ReceiptTotal = 0 WHERE BookingNumber = 103"_s);
    deposit(u"True, False, False, 120, #1 March 2024#, 0"_s);
    w->btnRecalculateTotals_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 103 AND DepositPaid = 120"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Deposits WHERE ResNum = 103 AND AmountPaid = 120"_s), 1);
}

TEST_F(ContractMoneyWindowTest, AFullyPaidContractOwingMoneyGoesBackToReturnedAndItsRefundIsPaid)
{
    // The contract starts as 'R', the fully paid status, so the 'A' found later shows that the
    // recalculation moved it back.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV0008', Status = 'R'"_s);
    deposit(u"True, True, False, 80, #1 March 2024#, 80"_s);
    paid(80);
    auto w = opened();
    w->btnRecalculateTotals_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = 8 AND Status = 'A'"_s), 1);
    // Nothing is charged against the 80 received, so 0 - 80 gives -80; a negative balance is owed
    // to the customer.
    EXPECT_EQ(w->txtPaymentDue->text(), u"-80.00"_s);
    EXPECT_TRUE(w->btnPOSRefundDue->isEnabled());

    test::prompts().expectMsgBox(u"Would you like to proceed with the Refund?"_s).answer(ui::vbYes);
    w->btnPOSRefundDue_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18 AND Price1 = -80 AND "
                    u"InvoiceNum = 'INV0008'"_s),   // the contract's invoice
              1);
    EXPECT_EQ(slip, u"-80.00"_s);
    // The 80 paid back cancels the 80 received, so the balance is 0.00 and the button has nothing
    // left to pay.
    EXPECT_EQ(w->txtPaymentDue->text(), u"0.00"_s);
    EXPECT_FALSE(w->btnPOSRefundDue->isEnabled());
}

// The window loaded the contract before the till took its deposit: its own copy shows none, the
// stored one refuses the refund due, which would pay the deposit out with the receipt.
TEST_F(ContractMoneyWindowTest, RefundDueWaitsForADepositTakenSinceTheWindowOpened)
{
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV0008', Status = 'A'"_s);
    deposit(u"True, False, False, 250, #1 March 2024#, 0"_s);
    // A receipt of 400 with nothing charged gives the -400.00 checked after the recalculation.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, CreationTimeStamp, "
                      u"Price1, GroupNum, PaymentType, CustCode) VALUES ('REC00001', 103, 1, #1 March 2024#, 400, 8, 0, "
                      u"'C1')"_s);
    auto w = opened();
    w->btnRecalculateTotals_Click();
    // An ASSERT, because the rest only means something if the window holds a balance without the
    // deposit.
    ASSERT_EQ(w->txtPaymentDue->text(), u"-400.00"_s);
    paid(250);
    // paid() overwrote ReceiptTotal with 250, so it is set to the full 400 + 250 = 650 here.
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 650 WHERE BookingNumber = 103"_s);
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 250 WHERE ResNum = 103"_s);

    // The user is asked first and the stored deposit is checked after the Yes, so the refusal
    // comes second.
    test::prompts().expectMsgBox(u"Would you like to proceed with the Refund?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Deposit must first be refunded."_s);
    w->btnPOSRefundDue_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (18, 19)"_s), 0);
}

} // namespace
} // namespace qb
