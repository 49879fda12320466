/*
 * Checks how the contract window opens, saves and cancels, and what it leaves in the database. The
 * fields set on the window before it loads decide whether it shows the branch's latest contract, a
 * given one or a new one. Several tests then disturb the save: a failing insert, a change made
 * elsewhere, or a second process saving at the same moment. They check that a refused save leaves
 * no partial rows and that contract numbers are not drawn twice. One of the tests is the program
 * of that second process and skips itself in a normal run.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectContract.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/system/Regional.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProcessEnvironment>
#include <iostream>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t Branch = 5;

// Sets up a branch, a user with an open shift and one customer, but no contract, so a test can
// count rows in Groups from zero.
class ContractWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The date reaches what is checked: a new contract is described as 20240312, and the empty
        // window shows March 2024.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) "
                          u"VALUES ('BRI01', 'Brink, Pieter', True)"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        PastelTax().reset();
    }

    // The markers are filled by their number, not by their place in the text: %1 is the number, %2
    // the branch, %3 the client. insertGroup(8, 5) gives contract 8 named "Vol 8" with ContractID
    // 8 as well. The status is D and the dates lie in January, apart from the pinned March.
    static void insertGroup(std::int32_t number, std::int32_t branch, const QString& client = u"BRI01"_s)
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, Issued) VALUES (%1, 'Vol %1', 'D', "
                          u"#2 January 2024#, #9 January 2024#, '%3', 'Brink, Pieter', %2, %1, 'Deliver')"_s
                              .arg(number)
                              .arg(branch)
                              .arg(client));
    }

    // Runs setUp between construction and Form_Load, because loading reads the fields to choose
    // the contract and the mode. Fields set later would come too late for that choice.
    static std::unique_ptr<frmGroups> opened(const std::function<void(frmGroups&)>& setUp)
    {
        auto w = std::make_unique<frmGroups>();
        setUp(*w);
        w->Form_Load();
        return w;
    }

    static std::unique_ptr<frmGroups> newForCustomer()
    {
        return opened([](frmGroups& w) {
            w.GroupNumber = 3;   // ignored by the create road
            w.NewContract = true;
            w.CreateContract = true;
            w.ClientCode = u"BRI01"_s;
        });
    }
};

// The blocks share the three contracts and go from the least to the most special request. The last
// one needs an empty table, so the contracts are deleted just before it.
TEST_F(ContractWindowTest, OpeningShowsTheRightContractInTheRightMode)
{
    insertGroup(3, Branch);
    insertGroup(8, Branch);
    insertGroup(9, 6);   // another branch's latest
    {
        SCOPED_TRACE("nothing set: the branch's latest, in view mode");
        auto w = opened([](frmGroups&) {});
        EXPECT_EQ(w->GroupNumber, 8);
        EXPECT_EQ(w->txtGroupNumber->text(), u"8"_s);
        EXPECT_EQ(w->txtCustomerDescription->text(), u"Brink, Pieter"_s);
        EXPECT_EQ(w->lblCustomerType->text(), u"A C C O U N T  C U S T O M E R"_s);
        EXPECT_EQ(w->cboStatus->currentText(), u"Confirmed"_s);
        EXPECT_EQ(w->cboBranches->currentText(), u"Paarl,  Boland"_s);
        EXPECT_EQ(w->cboIssued->currentIndex(), 0);
        EXPECT_EQ(w->cboCurrentMonth->currentIndex(), 0);   // the contract's start month
        EXPECT_FALSE(w->Editing());
        EXPECT_TRUE(w->btnEdit->isEnabled());
    }
    {
        SCOPED_TRACE("a number: that contract");
        auto w = opened([](frmGroups& g) { g.GroupNumber = 3; });
        EXPECT_EQ(w->txtGroupDescription->text(), u"Vol 3"_s);
        EXPECT_FALSE(w->Editing());
    }
    {
        SCOPED_TRACE("search, the picker cancelled: the latest stays");
        // Stands in for the user at the picker. An empty code means cancelled, and the window then
        // keeps the contract it already shows.
        setSelectContractHook([](frmSelectContract& p) { p.Code.clear(); });
        auto w = opened([](frmGroups& g) { g.SearchContract = true; });
        EXPECT_EQ(w->txtGroupNumber->text(), u"8"_s);
        setSelectContractHook([](frmSelectContract& p) { p.Code = u"3"_s; });
        w->btnBrowseGroup_Click();
        EXPECT_EQ(w->GroupNumber, 3);
        EXPECT_EQ(w->txtGroupDescription->text(), u"Vol 3"_s);
        // The hook is process-wide and would otherwise answer the picker in later tests.
        setSelectContractHook(nullptr);
    }
    {
        SCOPED_TRACE("a number without a row: empty, Edit disabled");
        auto w = opened([](frmGroups& g) { g.GroupNumber = 55; });
        EXPECT_EQ(w->txtGroupNumber->text(), u"0"_s);
        EXPECT_FALSE(w->btnEdit->isEnabled());
    }
    ExecuteCompanySql(u"DELETE FROM Groups"_s);
    {
        SCOPED_TRACE("no contract at the branch: empty, this month");
        auto w = opened([](frmGroups&) {});
        EXPECT_EQ(w->GroupNumber, 0);
        EXPECT_TRUE(w->txtGroupNumber->text().isEmpty());
        // Months count from 0, so 2 is March, taken from the pinned clock as there is no contract
        // to give a month.
        EXPECT_EQ(w->cboCurrentMonth->currentIndex(), 2);
        EXPECT_EQ(w->txtCurrentYear->text(), u"2024"_s);
    }
}

// A contract left edit-locked by a month-end run: while that run's program runs it stays locked;
// once the program has ended, opening the contract frees the run's locks and says so.
TEST_F(ContractWindowTest, AContractLockedByAnEndedMonthEndRunIsFreedWhenOpened)
{
    insertGroup(3, Branch);
    insertGroup(4, Branch);
    // Builds the state an unfinished run leaves behind: contracts locked for editing, and the RB
    // lock row held by the given process on WS9. The row is updated, not inserted, so it has to
    // exist already.
    const auto leftBy = [](std::int64_t process) {
        ExecuteCompanySql(u"UPDATE Groups SET EditLock = True"_s);
        CompanyConnection()->execute(u"UPDATE WaitingLock SET LockStatus = True, HolderName = 'WS9', HolderProcess = ?, "
                                     u"HolderMark = '', LockedSince = ? WHERE LockKey = 'RB'"_s,
                                     {Variant(static_cast<std::int32_t>(process)),
                                      Variant(DateTime::fromDate(QDate(2024, 3, 11), QTime(23, 40)))});
    };
    {
        SCOPED_TRACE("its program runs: locked");
        // The test's own process is certain to be running.
        leftBy(QCoreApplication::applicationPid());
        auto w = opened([](frmGroups& g) { g.GroupNumber = 3; });
        EXPECT_FALSE(w->btnEdit->isEnabled());
        // Both contracts are counted although one is opened: here both stay locked, and below
        // opening one frees them both.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s), 2);
    }
    {
        SCOPED_TRACE("its program has ended: freed");
        leftBy(test::endedProcessId());
        test::prompts()
            .expectMsgBox(u"The month-end run started on WS9 at 11/03/2024 23:40 has ended without finishing.\n\n"
                          u"Its locks have been released, and its contracts can be edited again."_s)
            .withTitle(u"Quellbay"_s);
        auto w = opened([](frmGroups& g) { g.GroupNumber = 3; });
        EXPECT_TRUE(w->btnEdit->isEnabled());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingLock WHERE LockStatus = True"_s), 0);
    }
}

// Follows a new contract from the empty window through its first save and a later edit. The number
// is drawn once, at the first save; the edit must neither draw another nor add a second container
// line.
TEST_F(ContractWindowTest, ANewContractForACustomerSavesWithItsContainerLineAndNumber)
{
    insertGroup(3, Branch);
    // The field holds the last number drawn, not the next free one: from 41 the contract gets 42,
    // and 42 is what stays stored.
    ExecuteCompanySql(u"UPDATE Parameter SET NextContractID = 41"_s);
    auto w = newForCustomer();
    EXPECT_TRUE(w->Editing());
    EXPECT_EQ(w->txtGroupNumber->text(), u"New Volume"_s);
    EXPECT_EQ(w->txtGroupDescription->text(), u"20240312"_s);
    EXPECT_EQ(w->txtCustomerCode->text(), u"BRI01"_s);
    EXPECT_EQ(w->txtCustomerDescription->text(), u"Brink, Pieter"_s);
    EXPECT_EQ(w->cboBranches->currentText(), u"Paarl,  Boland"_s);
    EXPECT_EQ(w->cboStatus->currentText(), u"Provisional"_s);
    test::saveScreenshot(*w, u"frmGroups-new"_s);
    // A setting changed on another workstation meanwhile is not written back by the save.
    ExecuteCompanySql(u"UPDATE Parameter SET NextReturnNote = 900"_s);

    w->btnSave_Click();
    EXPECT_FALSE(w->Editing());
    const std::int32_t number = w->GroupNumber;
    EXPECT_GT(number, 0);
    EXPECT_NE(number, 3);
    // Number and ContractID are two different things: the first identifies the row, the second is
    // the number drawn from the parameters.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = %1 AND ContractID = 42 AND ClientCode = 'BRI01' "
                    u"AND BranchID = 5"_s.arg(number)),
              1);
    EXPECT_EQ(count(u"SELECT NextContractID FROM Parameter"_s), 42);
    EXPECT_EQ(count(u"SELECT NextReturnNote FROM Parameter"_s), 900);
    // The deposit container line belongs to the contract and is listed.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = %1 AND ItemCode LIKE 'ZGR%'"_s.arg(number)), 1);
    // The box shows 0 as long as there is no container line, so another value means that the new
    // line reached the window.
    EXPECT_NE(w->txtBookingContainer->text(), u"0"_s);
    EXPECT_EQ(w->lvBookings->ListItemCount(), 1);
    EXPECT_EQ(w->txtGroupNumber->text(), QString::number(number));

    // Reopened: the same contract, its number kept by an edit and save.
    auto again = opened([&](frmGroups& g) { g.GroupNumber = number; });
    EXPECT_EQ(again->lblContractID->text(), u"42"_s);
    again->btnEdit_Click(true);
    ASSERT_TRUE(again->Editing());
    again->txtOrderNum->setText(u"PO9"_s);
    again->btnSave_Click();
    EXPECT_EQ(count(u"SELECT NextContractID FROM Parameter"_s), 42);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = %1 AND OrderNum = 'PO9'"_s.arg(number)), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = %1"_s.arg(number)), 1);
}

// The failure must be undone in the database and in the window's objects alike. If the drawn
// number or the container line stayed in memory, the second save would start from a half-saved
// contract.
TEST_F(ContractWindowTest, AFailedSaveLeavesNothingAndASecondSaveStoresAll)
{
    auto w = newForCustomer();
    // Refuses the insert of the contract row itself, and the user must see the reason.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse_group BEFORE INSERT ON Groups BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk full"_s));
    w->btnSave_Click();
    EXPECT_TRUE(w->Editing());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    // The field is NULL until a first number is drawn. That it still is shows that the failed save
    // used none up, so the next save gets number 1.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Parameter WHERE NextContractID IS NULL"_s), 1);
    EXPECT_EQ(w->CurrentGroup().ContractID(), 0);
    EXPECT_EQ(w->CurrentGroup().Reservations().Count(), 0);

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse_group"_s);
    w->btnSave_Click();
    EXPECT_FALSE(w->Editing());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE ContractID = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = %1"_s.arg(w->GroupNumber)), 1);
}

// The body of one helper process. It has no fixture, because it must work on the database the
// parent test has prepared and not on a new one; branch, user 7 and customer BRI01 are already in
// there.
TEST(ContractWindowSaver, SavesANewContract)
{
    // A normal run has no helper index and stops here, before any global is touched.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    // The connection comes before the objects that work on the database. The globals a fixture
    // would set are filled by hand here.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    BusinessType() = 2;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    PastelTax() = std::make_unique<clsPastelTax>();
    BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CurrentUser()->setBranchID(Branch);
    frmGroups w;
    w.NewContract = true;
    w.CreateContract = true;
    w.ClientCode = u"BRI01"_s;
    w.Form_Load();
    // Both helpers wait here with their windows loaded, so the two saves start together. Meeting
    // before the load would let one finish before the other had begun.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    w.btnSave_Click();
    // The parent finds the number by the word in front of it, so this text and the parsing there
    // have to change together.
    std::cout << "contract " << w.CurrentGroup().ContractID() << std::endl;
}

// Starts two processes on the same database file and compares the numbers they report. Had both
// read the same last number, the result would be 1 and 1.
TEST_F(ContractWindowTest, TwoWorkstationsSavingNewContractsDrawTwoNumbers)
{
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses savers(2, u"ContractWindowSaver.*"_s, env);
    QStringList numbers;
    for (const QStringList& output : savers.finish())
        for (const QString& line : output) {
            // Other output of the test program is skipped. The prefix with its blank is nine
            // characters long, so "contract 2" leaves "2".
            if (line.startsWith(u"contract "_s))
                numbers << line.mid(9).trimmed();
        }
    // Either process may save first, so the order of the numbers says nothing.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(count(u"SELECT NextContractID FROM Parameter"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 2);
}

// The user's own text is given up in favour of the stored one: the window leaves editing and shows
// "Theirs".
TEST_F(ContractWindowTest, AChangeSavedElsewhereRefusesTheSaveAndShowsTheStoredContract)
{
    insertGroup(3, Branch);
    auto w = opened([](frmGroups& g) { g.GroupNumber = 3; });
    w->btnEdit_Click(true);
    ASSERT_TRUE(w->Editing());
    w->txtGroupDescription->setText(u"Mine"_s);
    // Plays the other workstation, which changes the row and its LastModified after this window
    // has read it.
    ExecuteCompanySql(u"UPDATE Groups SET Description = 'Theirs', LastModified = #1 March 2024# WHERE Number = 3"_s);
    test::prompts().expectMsgBox(ui::TextMatch::any());
    w->btnSave_Click();
    EXPECT_FALSE(w->Editing());
    EXPECT_EQ(w->txtGroupDescription->text(), u"Theirs"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Description = 'Theirs'"_s), 1);
}

// Opening another branch's contract is allowed; editing it is refused. With all branches selected
// there is no branch a new contract could belong to, so adding is refused as well.
TEST_F(ContractWindowTest, CommandsRefuseWithoutABranchOrShiftOrAtAnotherBranch)
{
    insertGroup(3, 6);
    auto w = opened([](frmGroups& g) { g.GroupNumber = 3; });
    test::prompts().expectMsgBox(u"Operation not allowed. Branch conflict."_s).withTitle(u"Quellbay"_s);
    w->btnEdit_Click(true);
    EXPECT_FALSE(w->Editing());

    CurrentUser()->setBranchID(AllBranchesId);
    test::prompts()
        .expectMsgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s)
        .withTitle(u"Quellbay"_s);
    w->btnAdd_Click();
    EXPECT_FALSE(w->Editing());
}

TEST_F(ContractWindowTest, CancelOfANewContractFromABookingShowsTheLatestAgain)
{
    insertGroup(8, Branch);
    // The booking belongs to no contract yet, which is the case for making one from it.
    insertBooking(77, u"TRL1"_s, u"P"_s, u"4 March 2024"_s, u"6 March 2024"_s);
    auto w = opened([](frmGroups& g) {
        g.BookingNumber = 77;
        g.BranchID = Branch;
        g.ClientCode = u"C1"_s;
    });
    EXPECT_TRUE(w->Editing());
    // While the new contract is being entered, GroupNumber already holds the branch's latest, 8.
    // That is the contract Cancel comes back to.
    EXPECT_EQ(w->GroupNumber, 8);
    ASSERT_EQ(w->lvBookings->ListItemCount(), 1);
    EXPECT_EQ(w->lvBookings->ListItems(1)->Text(), u"77"_s);
    w->btnCancel_Click();
    EXPECT_FALSE(w->Editing());
    EXPECT_EQ(w->txtGroupDescription->text(), u"Vol 8"_s);
}

// Calls the main window's entry twice with different first flags. Without it the latest contract 8
// is shown; with it the window comes up with number 0, and in neither case is it editing.
TEST_F(ContractWindowTest, TheToolbarOpensTheWindowInTheAskedMode)
{
    insertGroup(8, Branch);
    InstallContractWindow();
    std::vector<std::pair<std::int32_t, bool>> seen;
    // Runs with the opened window instead of a user, so the state has to be noted here, while the
    // window still exists.
    modalHook<frmGroups>() = [&](frmGroups& w) { seen.emplace_back(w.GroupNumber, w.Editing()); };
    mainWindowTargets().contract(false, false);
    mainWindowTargets().contract(true, false);
    modalHook<frmGroups>() = nullptr;
    // Stops the test if a window did not open, as the two lines after it would read past the end.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(8, false));
    EXPECT_EQ(seen[1], std::make_pair(0, false));
}

} // namespace
} // namespace qb
