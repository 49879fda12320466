/*
 * Drives the header of the hire contract window: dates, status, Sunday and monthly charging,
 * customer, event details and the deposit tab. The tests seed the company tables by SQL, load the
 * window, set a control and call its handler directly, with true where the change is to count as
 * the user's own. Message boxes are queued before the step that opens them, and a pending count of
 * 0 afterwards shows that they came. What was stored is read through a fresh clsGroupReservation,
 * so the window's own copy cannot hide a missing write.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmSetupRecoveryContract.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/ui/widgets/VbColour.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <tuple>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The SQL in SetUp writes this 5 out as a literal, so the two have to be changed together.
constexpr std::int32_t Branch = 5;

// Contract 8 of the user's branch, 1 to 9 March 2024, with line 101 of a box trailer.
class ContractHeaderWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) "
                          u"VALUES ('C1', 'Customer', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('TRL1', 'Box trailer', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, Issued, SiteNumber, IncrementDate) "
                          u"VALUES (8, 'Vol 8', 'P', #1 March 2024#, #9 March 2024#, 'C1', 'Customer', 5, 8, 'PO1', "
                          u"'Deliver', 'S1', #9 March 2024#)"_s);
    }
    // The hooks are shared by the process, and a test may have put in a lambda holding references
    // to its own locals, so they are emptied before the next test.
    void TearDown() override
    {
        modalHook<frmSetupRecoveryContract>() = nullptr;
        frmGroups::SetupEventsOpener() = nullptr;
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }

    // Loads the contract and goes straight into edit mode, since the handlers under test change
    // it. The number has to be set before Form_Load. The window is not shown, so a test that
    // relies on isVisible() calls show() itself.
    static std::unique_ptr<frmGroups> opened(std::int32_t number = 8)
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = number;
        w->Form_Load();
        w->btnEdit_Click(true);
        return w;
    }
};

TEST_F(ContractHeaderWindowTest, AStartDateChangedByTheUserWhileALineIsOnRentIsPutBack)
{
    insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    auto w = opened();
    // Setting the picker only puts the new date in place. The refusal comes from the handler,
    // called below with true as the user's change, and it puts 1 March back.
    w->dpStartDate->setDate(QDate(2024, 3, 3));
    test::prompts().expectMsgBox(u"Date NOT Changed! Item on Rent. To Make Changes to the Date the Item Can Not be On Rent."_s);
    w->dpStartDate_Change(true);
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 1));
    EXPECT_EQ(test::prompts().pending(), 0U);
}

// With the line in status D instead of L the same move is accepted. The start is stored as 4
// March, while the increment date stays at 9 March because the end has not moved.
TEST_F(ContractHeaderWindowTest, AMovedStartDateRepricesAndStoresTheContract)
{
    insertBooking(101, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    auto w = opened();
    w->dpStartDate->setDate(QDate(2024, 3, 4));
    w->dpStartDate_Change(true);
    clsGroupReservation stored;
    stored.setNumber(8);
    EXPECT_EQ(stored.dateStart().date(), QDate(2024, 3, 4));
    EXPECT_EQ(w->txtIncrementDate->text(), QDate(2024, 3, 9).toString(regional().shortDateFormat));
    EXPECT_TRUE(w->Editing());
}

TEST_F(ContractHeaderWindowTest, TabsCheckTheirRules)
{
    {
        SCOPED_TRACE("the first step off General with an incomplete header");
        auto w = std::make_unique<frmGroups>();
        // A new contract has no number yet, so what it starts from is given in these fields before
        // the form loads.
        w->NewContract = true;
        w->CreateContract = true;
        w->ClientCode = u"C1"_s;
        w->Form_Load();
        w->txtOrderNum->setText(u"PO9"_s);
        w->txtSiteNumber->clear();
        test::prompts().expectMsgBox(u"Order Number  required."_s);
        w->ssTab1->setCurrentIndex(1);
        // The step is undone, and GroupNumber is still 0, so the incomplete header was not stored
        // on the way.
        EXPECT_EQ(w->ssTab1->currentIndex(), 0);
        EXPECT_EQ(w->GroupNumber, 0);
        EXPECT_EQ(test::prompts().pending(), 0U);
    }
    auto w = opened();
    // Finds a page by its object name, so the test does not depend on the order of the tabs.
    const auto tabOf = [&](const QString& page) {
        for (int i = 0; i < w->ssTab1->count(); ++i)
            if (w->ssTab1->widget(i)->objectName() == page)
                return i;
        return -1;
    };
    // C1 is an account customer and the company does not allow their deposits.
    test::prompts().expectMsgBox(u"Deposit Not Allowed for Account Customers"_s);
    w->ssTab1->setCurrentIndex(tabOf(u"frameDeposits"_s));
    EXPECT_EQ(w->ssTab1->currentIndex(), 0);
    EXPECT_EQ(test::prompts().pending(), 0U);
    // This page is not entered either, but no message is expected for it.
    w->ssTab1->setCurrentIndex(tabOf(u"frameTabInHouse"_s));
    EXPECT_EQ(w->ssTab1->currentIndex(), 0);
    // The window is never shown, so the box is polished by hand first; otherwise a colour set by
    // style sheet might not have reached the palette.
    const auto dueColour = [&] {
        w->txtPaymentDue->ensurePolished();
        return w->txtPaymentDue->palette().color(QPalette::Text);
    };
    w->ssTab1->setCurrentIndex(tabOf(u"frameQuickView"_s));
    EXPECT_EQ(w->txtPaymentDue->text(), u"0.00"_s);
    EXPECT_EQ(dueColour(), QColor(0, 255, 0));
    // Something owed turns it red, back on the same tab.
    insertBooking(102, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 45 WHERE BookingNumber = 102"_s);
    w->btnCancel_Click();
    w->btnEdit_Click(true);
    w->ssTab1->setCurrentIndex(0);
    w->ssTab1->setCurrentIndex(tabOf(u"frameQuickView"_s));
    EXPECT_EQ(w->txtPaymentDue->text(), u"45.00"_s);
    EXPECT_EQ(dueColour(), QColor(255, 0, 0));
}

TEST_F(ContractHeaderWindowTest, ReturnedIsRefusedWithTheContractsReasonWhileAnItemIsOnRent)
{
    insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    auto w = opened();
    const int provisional = w->cboStatus->findText(u"Provisional"_s);
    ASSERT_EQ(w->cboStatus->currentIndex(), provisional);
    // A first, accepted change to Confirmed makes the last valid status differ from the one
    // loaded. The refusal must then return to Confirmed, not to Provisional.
    w->cboStatus->setCurrentIndex(w->cboStatus->findText(u"Confirmed"_s));
    w->cboStatus_Click();
    const int confirmed = w->cboStatus->currentIndex();
    w->cboStatus->setCurrentIndex(w->cboStatus->findText(u"Returned"_s));
    QString reason;
    // The contract itself supplies the reason, so the test expects the very text that the rule
    // gives and holds no copy of it.
    ASSERT_FALSE(w->CurrentGroup().IsGroupValidForStatus(u"A"_s, reason));
    test::prompts().expectMsgBox(reason);
    w->cboStatus_Click();
    EXPECT_EQ(w->cboStatus->currentIndex(), confirmed);
    // The index is kept as text, hence the conversion.
    EXPECT_EQ(w->PreviousStatusIndex, QString::number(confirmed));
    EXPECT_EQ(test::prompts().pending(), 0U);

    // Once the item is back the status is taken.
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A'"_s);
    // A second window is opened, as the first one was loaded while the item was still on rent.
    auto back = opened();
    back->cboStatus->setCurrentIndex(back->cboStatus->findText(u"Returned"_s));
    back->cboStatus_Click();
    EXPECT_EQ(back->cboStatus->currentText(), u"Returned"_s);
    EXPECT_EQ(back->PreviousStatusIndex, QString::number(back->cboStatus->currentIndex()));
}

TEST_F(ContractHeaderWindowTest, AWeekendOptionOnANewContractIsJudgedByItsDefaultAndSavesTheContractFirst)
{
    Parameters()->setSundayContractLevel(true);
    // Inserted without a contract number: the line is free, and the new window picks it up through
    // BookingNumber below.
    insertBooking(101, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"9 March 2024"_s);
    auto w = std::make_unique<frmGroups>();
    w->NewContract = true;
    w->CreateContract = true;
    w->ClientCode = u"C1"_s;
    w->CustDelivCode = u"S1"_s;
    w->BookingNumber = 101;
    w->BranchID = Branch;
    w->Form_Load();
    w->txtOrderNum->setText(u"PO2"_s);
    ASSERT_EQ(w->lvBookings->ListItemCount(), 1);
    ASSERT_EQ(w->GroupNumber, 0);
    // The default is read from the window, not assumed, so the test works for either setting:
    // first the same value, then its opposite.
    const bool byDefault = w->DefaultChargeSunday;
    // Putting the box back to its default is no change.
    w->chkSunday->setChecked(byDefault);
    w->chkSunday_Click();
    EXPECT_EQ(w->GroupNumber, 0);
    w->chkSunday->setChecked(!byDefault);
    // A real change needs a stored contract to belong to, so the window saves the new one first
    // and GroupNumber turns from 0 into its number. The Sunday choice has to survive that save.
    w->chkSunday_Click();
    ASSERT_NE(w->GroupNumber, 0);
    EXPECT_EQ(w->chkSunday->isChecked(), !byDefault);
    clsGroupReservation stored;
    stored.setNumber(w->GroupNumber);
    EXPECT_EQ(stored.ChargeSunday(), !byDefault);
    EXPECT_EQ(stored.ClientCode(), u"C1"_s);
    EXPECT_TRUE(w->Editing());
}

TEST_F(ContractHeaderWindowTest, ClientCodeFollowsTheCustomerCodeBox)
{
    auto w = std::make_unique<frmGroups>();
    w->NewContract = true;
    w->CreateContract = true;
    w->ClientCode = u"C1"_s;
    w->Form_Load();
    EXPECT_EQ(w->txtCustomerCode->text(), u"C1"_s);
    // Only the text box is written; the window's ClientCode has to follow by itself.
    w->txtCustomerCode->setText(u"C2"_s);
    EXPECT_EQ(w->ClientCode, u"C2"_s);
    // A stored contract's customer replaces it, and clearing a stored one's window empties both.
    auto stored = opened();
    EXPECT_EQ(stored->ClientCode, u"C1"_s);
    // The branch swatch carries the branch's id as its colour.
    EXPECT_EQ(stored->shapeBranch->palette().color(QPalette::Window), vbColourToQColor(Branch));
    // Clearing has to empty both the box and the code behind it, or the old customer would stay
    // attached to an empty header.
    stored->ClearContractFields();
    EXPECT_TRUE(stored->txtCustomerCode->text().isEmpty());
    EXPECT_TRUE(stored->ClientCode.isEmpty());
}

TEST_F(ContractHeaderWindowTest, MonthlyHireIsRefusedOnRentAndSetsTheBillingMonthOtherwise)
{
    insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    // Gives customer C1 a monthly billing row before either window opens.
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('C1')"_s);
    {
        // The inner scope ends this window before the status is changed and a new one loads the
        // contract.
        auto w = opened();
        w->chkMonthlyBilled->setChecked(true);
        test::prompts().expectMsgBox(u"NOT Changed! Item on Rent. To Make Changes the Item Can Not be On Rent."_s);
        w->chkMonthlyBilled_Click(true);
        EXPECT_FALSE(w->chkMonthlyBilled->isChecked());
        EXPECT_EQ(test::prompts().pending(), 0U);
    }
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'D'"_s);
    auto w = opened();
    // Sunday is ticked beforehand so that the test can see monthly hire clear it again.
    w->chkSunday->setChecked(true);
    w->chkMonthlyBilled->setChecked(true);
    w->chkMonthlyBilled_Click(true);
    EXPECT_TRUE(w->chkMonthlyBilled->isChecked());
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 1));
    // The hire of 1 to 9 March is widened to the whole calendar month, 1 to 31 March, and stored
    // that way.
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 3, 31));
    EXPECT_FALSE(w->chkSunday->isChecked());
    // The heading of the rate column changes along with the way the lines are charged.
    EXPECT_EQ(w->lvBookings->ColumnHeaderText(5), u"Rate PM"_s);
    clsGroupReservation stored;
    stored.setNumber(8);
    EXPECT_TRUE(stored.MonthlyBilled());
    EXPECT_EQ(stored.dateEnd().date(), QDate(2024, 3, 31));
}

TEST_F(ContractHeaderWindowTest, ClearingChargeOnSundayIsRefusedByARainDayOnAChargedSunday)
{
    Parameters()->setSundayContractLevel(true);
    // The charge has to be in the row before the window loads, since only a Sunday being charged
    // can conflict with the rain day.
    ExecuteCompanySql(u"UPDATE Groups SET ChargeSunday = True"_s);
    insertBooking(101, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    // Sunday 3 March 2024.
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, QTY, OHDStatus) VALUES (#3 March 2024#, 101, 1, 1)"_s);
    auto w = opened();
    ASSERT_TRUE(w->chkSunday->isChecked());
    w->chkSunday->setChecked(false);
    test::prompts().expectMsgBox(u"Setting Can Not be Changed. Sunday Set as Off-Hire/Rain Day. Off-Hire/Rain Day Must "
                                 u"be Removed Before Changing the Setting."_s);
    // The box is already unticked when its handler runs, so refusing means ticking it again.
    w->chkSunday_Click();
    EXPECT_TRUE(w->chkSunday->isChecked());
    EXPECT_EQ(test::prompts().pending(), 0U);

    // Without the rain day the change is stored and the lines repriced.
    ExecuteCompanySql(u"DELETE FROM RainDayHistory"_s);
    // The same window now accepts the change, so the rain days are looked up at the click and not
    // remembered from loading.
    w->chkSunday->setChecked(false);
    w->chkSunday_Click();
    EXPECT_FALSE(w->chkSunday->isChecked());
    clsGroupReservation stored;
    stored.setNumber(8);
    EXPECT_FALSE(stored.ChargeSunday());
    EXPECT_TRUE(w->Editing());
}

TEST_F(ContractHeaderWindowTest, RecoveryDetailsResetTheDatesFromTheRecoveryStart)
{
    // Runs in place of the modal window and plays the user: a start of 15 February, its change
    // step, then Accept.
    modalHook<frmSetupRecoveryContract>() = [](frmSetupRecoveryContract& r) {
        r.dpDateStart->setDate(QDate(2024, 2, 15));
        r.dpDateStart_Change();
        r.btnAccept_Click();
    };
    auto w = opened();
    w->btnSetupEvent_Click(1);
    // The schedule runs from the first of its month.
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 2, 1));
    // The 15th is taken back to the 1st, and the period ends on 29 February because 2024 is a leap
    // year. The increment date follows the new end, and both dates are stored.
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 2, 29));
    EXPECT_EQ(w->txtIncrementDate->text(), QDate(2024, 2, 29).toString(regional().shortDateFormat));
    clsGroupReservation stored;
    stored.setNumber(8);
    EXPECT_EQ(stored.dateStart().date(), QDate(2024, 2, 1));
    EXPECT_EQ(stored.dateEnd().date(), QDate(2024, 2, 29));
}

TEST_F(ContractHeaderWindowTest, EventDetailsOpenOnlyForAStoredContract)
{
    // The underscore keeps the list apart from the fixture's opened(), which is called further
    // down.
    std::vector<frmGroups::SetupEventsRequest> opened_;
    frmGroups::SetupEventsOpener() = [&](QWidget*, const frmGroups::SetupEventsRequest& r) { opened_.push_back(r); };
    auto fresh = std::make_unique<frmGroups>();
    fresh->NewContract = true;
    fresh->CreateContract = true;
    fresh->ClientCode = u"C1"_s;
    fresh->Form_Load();
    // This contract has not been saved and has no number to hand over, so the request is dropped
    // and the list stays empty.
    fresh->btnSetupEvent_Click(0);
    EXPECT_TRUE(opened_.empty());
    auto w = opened();
    w->btnSetupEvent[0]->setText(u"Hygiene Details"_s);
    w->btnSetupEvent_Click(0);
    ASSERT_EQ(opened_.size(), 1U);
    EXPECT_EQ(opened_[0].GroupNumber, 8);
    EXPECT_EQ(opened_[0].ContractID, 8);
    EXPECT_EQ(opened_[0].frmType, 1);
    EXPECT_EQ(opened_[0].ClientCode, u"C1"_s);
    test::saveScreenshot(*w, u"frmGroups-header"_s);
}

TEST_F(ContractHeaderWindowTest, TheCustomerBrowserRefusesAllBranchesAndInactiveCustomersAndEmptiesTheSite)
{
    // A reference to the shared hook itself: assigning to `browse` replaces the browser for the
    // whole program, and the last line of the test puts the saved one back.
    auto& browse = mainWindowTargets().showCustomerBrowser;
    const auto saved = browse;
    int shown = 0;
    bool inactive = true;
    browse = [&](frmCustomersKestra& b) {
        ++shown;
        b.Number = u"C2"_s;
        b.Description = u"Other"_s;
        b.IsInactive = inactive;
    };
    auto w = opened();
    CurrentUser()->setBranchID(AllBranchesId);
    test::prompts().expectMsgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s);
    w->btnBrowseCustomer_Click();
    // The refusal comes before the browser opens, not after a choice has been made.
    EXPECT_EQ(shown, 0);
    CurrentUser()->setBranchID(Branch);
    test::prompts().expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s);
    w->btnBrowseCustomer_Click();
    // The browser was opened and C2 chosen, but being inactive it is dropped: customer and site
    // both stay as they were.
    EXPECT_EQ(w->txtCustomerCode->text(), u"C1"_s);
    EXPECT_EQ(w->txtSiteNumber->text(), u"S1"_s);
    inactive = false;
    w->btnBrowseCustomer_Click();
    EXPECT_EQ(w->txtCustomerCode->text(), u"C2"_s);
    EXPECT_EQ(w->txtCustomerDescription->text(), u"Other"_s);
    // Site S1 was entered for C1, so it is emptied when C2 takes over.
    EXPECT_TRUE(w->txtSiteNumber->text().isEmpty());
    EXPECT_EQ(test::prompts().pending(), 0U);
    browse = saved;
}

TEST_F(ContractHeaderWindowTest, TheYearBoxMovesTheBillingMonthWithoutRepricing)
{
    insertBooking(101, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    // A monthly contract covers its whole month, so the stored end is moved to 31 March to match
    // the flag.
    ExecuteCompanySql(u"UPDATE Groups SET MonthlyBilled = True, DateEnd = #31 March 2024#"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('C1')"_s);
    auto w = opened();
    w->show();
    ASSERT_TRUE(w->chkMonthlyBilled->isChecked());
    w->txtCurrentYear->setText(u"2025"_s);
    w->txtCurrentYear_Change(true);
    EXPECT_EQ(w->dpStartDate->date(), QDate(2025, 3, 1));
    EXPECT_EQ(w->dpEndDate->date(), QDate(2025, 3, 31));
    clsGroupReservation stored;
    stored.setNumber(8);
    // The pickers have moved to March 2025 but the row still holds 2024: changing the year alone
    // stores nothing.
    EXPECT_EQ(stored.dateStart().date(), QDate(2024, 3, 1));
    w->txtCurrentYear->setText(u"20x"_s);
    w->txtCurrentYear_Change(true);
    // Text that is not a year is replaced by 2024, the year of the pinned clock.
    EXPECT_EQ(w->txtCurrentYear->text(), u"2024"_s);
    // The current month starts today.
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 12));
    w->hide();
}

TEST_F(ContractHeaderWindowTest, TheDepositTabOffersTheOpenChequeAndForcesTheSuggestedDeposit)
{
    // C1 becomes a cash customer who owes a deposit; as a corporate customer it would be turned
    // away from this tab.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = False, DepositRequired = True"_s);
    POSParameter()->setForceSuggestedDeposit(true);
    auto w = opened();
    ASSERT_TRUE(w->CashAccount);
    int deposits = -1;
    for (int i = 0; i < w->ssTab1->count(); ++i)
        if (w->ssTab1->widget(i)->objectName() == u"frameDeposits"_s)
            deposits = i;
    // Shown for real, because the isVisible() checks below are false for any control of a hidden
    // window.
    w->show();
    // A deposit of 0 is below what is suggested, so entering the tab has to replace it with the
    // suggested amount.
    w->txtDepAmount->setText(u"0"_s);
    w->ssTab1->setCurrentIndex(deposits);
    EXPECT_EQ(w->ssTab1->currentIndex(), deposits);
    EXPECT_TRUE(w->chkOpenCheque->isVisible());
    EXPECT_EQ(w->txtDepAmount->text(), w->txtSuggestedDeposit->text());
    EXPECT_FALSE(w->frameOpenCheque->isVisible());
    w->chkOpenCheque->setChecked(true);
    EXPECT_TRUE(w->frameOpenCheque->isVisible());
    test::saveScreenshot(*w, u"frmGroups-deposits"_s);
    // An empty number becomes 0; the numbers are digits kept as typed, no more than the row holds.
    const struct {
        TextBox* box;
        QString typed;
        QString kept;       // empty: refused
        QString refusal;
    } typed[] = {
        {w->txtAccountNumber, QString(), u"0"_s, QString()},
        {w->txtAccountNumber, u" 062000124 "_s, u"062000124"_s, QString()},
        {w->txtAccountNumber, u"12345678901"_s, u"12345678901"_s, QString()},
        {w->txtAccountNumber, QString(30, u'9'), QString(30, u'9'), QString()},
        {w->txtAccountNumber, QString(31, u'9'), QString(), u"The account number can hold at most 30 digits."_s},
        {w->txtChequeNumber, QString(31, u'1'), QString(), u"The cheque number can hold at most 30 digits."_s},
        {w->txtChequeNumber, u"1.5"_s, QString(), u"Only numeric values can be entered into this field"_s},
        {w->txtChequeNumber, u"-100"_s, QString(), u"Only numeric values can be entered into this field"_s},
        {w->txtChequeNumber, u"0100234"_s, u"0100234"_s, QString()},
    };
    // An empty refusal marks an entry that is accepted. The numbers are kept as text, so "
    // 062000124 " loses its spaces but not its leading zero; 30 nines pass and 31 are refused.
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed.toStdString());
        t.box->setText(t.typed);
        if (!t.refusal.isEmpty())
            test::prompts().expectMsgBox(t.refusal);
        EXPECT_EQ(t.box->runValidate(), t.refusal.isEmpty());
        // A refused entry is left as typed, so that the user can correct it.
        EXPECT_EQ(t.box->text(), t.refusal.isEmpty() ? t.kept : t.typed);
    }
    w->hide();
}

// The cheque typed on the deposit tab comes back when the contract is shown again, so that a second
// save keeps it; a new contract starts without it.
TEST_F(ContractHeaderWindowTest, AnOpenChequeSurvivesReopeningAndASecondSave)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = False, DepositRequired = True"_s);
    // Reads the four cheque fields through a new reservation at each call, so it shows what was
    // saved and not what the window holds.
    const auto stored = [] {
        clsGroupReservation g;
        g.setNumber(8);
        return std::make_tuple(g.IsOpenCheque(), g.BankName(), g.AccountNumber(), g.ChequeNumber());
    };
    {
        auto w = opened();
        EXPECT_FALSE(w->chkOpenCheque->isChecked());
        // isHidden() is used because this window is never shown; it tells whether the frame itself
        // was hidden.
        EXPECT_TRUE(w->frameOpenCheque->isHidden());
        w->chkOpenCheque->setChecked(true);
        w->txtChequeNumber->setText(u"0100234"_s);
        w->txtAccountNumber->setText(u"062000124"_s);
        w->txtBankName->setText(u"Boland Bank"_s);
        w->btnSave_Click();
    }
    ASSERT_EQ(stored(), std::make_tuple(true, u"Boland Bank"_s, u"062000124"_s, u"0100234"_s));
    auto w = opened();
    EXPECT_TRUE(w->chkOpenCheque->isChecked());
    EXPECT_FALSE(w->chkOpenCheque->isHidden());
    EXPECT_FALSE(w->frameOpenCheque->isHidden());
    EXPECT_EQ(w->txtChequeNumber->text(), u"0100234"_s);
    EXPECT_EQ(w->txtAccountNumber->text(), u"062000124"_s);
    EXPECT_EQ(w->txtBankName->text(), u"Boland Bank"_s);
    // Saved again without touching a field: had the reopened window failed to load the cheque,
    // this save would wipe it from the row.
    w->btnSave_Click();
    EXPECT_EQ(stored(), std::make_tuple(true, u"Boland Bank"_s, u"062000124"_s, u"0100234"_s));

    // Adding a new contract in the same window must not carry over the last customer's cheque. The
    // number box goes to "0", the same value an empty number is given.
    w->btnAdd_Click();
    EXPECT_FALSE(w->chkOpenCheque->isChecked());
    EXPECT_TRUE(w->frameOpenCheque->isHidden());
    EXPECT_TRUE(w->txtBankName->text().isEmpty());
    EXPECT_EQ(w->txtChequeNumber->text(), u"0"_s);
}

} // namespace
} // namespace qb
