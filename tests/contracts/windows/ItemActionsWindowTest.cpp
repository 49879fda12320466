/*
 * Drives the contract window frmGroups through its item actions (on rent, rain day, provisional,
 * move contract) and its line buttons, against a small database holding one contract with two
 * lines. A test shapes the rows with SQL, opens the window in edit mode, picks an action and ticks
 * lines, then applies it. Modal hooks stand in for the user in the dialogs, and scripted prompts
 * supply the expected message boxes and their answers. Results are read back with SQL, and in
 * places from the window's own contract object, so both the stored and the loaded state are
 * checked.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/AddCostEditing.h"
#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/ContractActionLists.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDateSelection.h"
#include "contracts/windows/frmGroupDetailView.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "platform/system/RegistryStore.h"
#include "core/windows/frmAuth.h"
#include "controls/frmPOSDialogBox.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The SQL texts below write this branch as a literal 5, so changing the constant means changing
// them as well.
constexpr std::int32_t Branch = 5;
DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }

// Contract 3 for 1 to 15 March 2024 with trailer TRL1 (provisional) and box BOX1 (provisional);
// the return-fee charges are set up and Ann's shift is open.
class ItemActionsWindowTest : public test::BookingFixture {
protected:
    // The base fixture runs first because everything after it relies on the company database, the
    // parameters and the current user being in place.
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The clock stands at 09:00 on the contract's first day, so whatever depends on today
        // gives the same result on every run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 1), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // One arg call fills both places of %1, giving for example code LATE with description 'Fee
        // LATE'. These rows are what the three charge codes set below refer to; going on rent is
        // refused when the replacement code is empty.
        for (const char* code : {"LATE", "REPL", "FIX"})
            ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate) VALUES ('%1', 'Fee %1', 1, 10)"_s
                                  .arg(QString::fromLatin1(code)));
        POSParameter()->setLateReturnRateCode(u"LATE"_s);
        POSParameter()->setReplacementRateCode(u"REPL"_s);
        POSParameter()->setRepairRateCode(u"FIX"_s);
        // Saturdays, Sundays and holidays are all switched on here, so the day counts expected by
        // the tests do not hang on parameter defaults.
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        Parameters()->setAllowInHouseOnFutureBooking(true);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        // The branch table in memory is filled by hand to match the row just inserted.
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        // The branch goes into both the stored user row and the signed-in user object, so the two
        // agree whichever one is read.
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        // This open shift is what lets the actions run. Tests of the refusal set its Status to
        // False after the window is open.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES ('C1', "
                          u"'Customer', True)"_s);
        // The contract has no invoice number here, which matters because an invoiced contract has
        // its lines passed over when put on rent.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, Issued, IncrementDate) VALUES (3, 'Vol 3', 'P', "
                          u"#1 March 2024#, #15 March 2024#, 'C1', 'Customer', 5, 3, 'Deliver', #1 March 2024#)"_s);
        item(u"TRL1"_s, u"Serial"_s);
        item(u"BOX1"_s, u"Serial"_s);
        // The trailer is booking 301 and the box 302. Tests that count dialogs take the first one
        // to be the trailer's and the second the box's.
        line(301, u"TRL1"_s);
        line(302, u"BOX1"_s);
    }
    // A modal hook is kept per window type, outside the test object, and several of the lambdas
    // capture test locals by reference. Clearing them here keeps a later test from calling into
    // variables that are gone. A hook for any other window type has to be cleared by the test that
    // sets it.
    void TearDown() override
    {
        modalHook<frmDateSelection>() = nullptr;
        modalHook<frmAuth>() = nullptr;
        modalHook<frmGroupDetailView>() = nullptr;
        clock::unpin();
        PastelTax().reset();
    }
    // Adds an item with one piece in stock: none on rent, one available. Rain days are allowed for
    // it, and it is neither a kit, a link code nor a subhire item, so a test that needs one of
    // those updates the row afterwards.
    static void item(const QString& code, const QString& type)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, "
                          u"IsLinkCode, SubhireItem, RainDayItem, OnRent, Available, InStock) VALUES ('%1', 'Item %1', '%2', 5, "
                          u"1, False, False, False, False, True, 0, 1, 1)"_s.arg(code, type));
    }
    // Adds a provisional line to contract 3 and completes it with a quantity of 1 at 10 each.
    // IncrementDate is the line's last day, 15 March, so the whole period counts as billed and a
    // rain day within it is recounted at once. ItemPrice is left for the tests that need one.
    static void line(std::int32_t number, const QString& code)
    {
        insertBooking(number, code, u"P"_s, u"1 March 2024"_s, u"15 March 2024"_s, 3);
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 1, QtyTotal = 1, PricePerItem = 10, BranchID = 5, "
                          u"IncrementDate = #15 March 2024# WHERE BookingNumber = "_s + QString::number(number));
    }
    // The contract and both lines on rent.
    static void onRent()
    {
        // Call this before openInEdit, since the window works on what it loaded. Only the statuses
        // change: the item counts stay at 0 on rent and 1 available.
        ExecuteCompanySql(u"UPDATE Groups SET Status = 'L'"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET Status = 'L' WHERE GroupNumber = 3"_s);
    }
    // The number has to be set before Form_Load, which loads that contract, and editing is
    // switched on last. SQL that shapes the contract or its lines belongs before this call;
    // changes made afterwards imitate another workstation.
    std::unique_ptr<frmGroups> openInEdit()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 3;
        w->Form_Load();
        w->btnEdit_Click(true);
        return w;
    }
    // Chooses the action as its button does and ticks the lines of these items.
    static void choose(frmGroups& w, int action, const QStringList& codes)
    {
        // The action is chosen first and the ticks are set after it. Rows count from 1 and
        // SubItems(1) holds the item code. Every row is set either way, so ticks from an earlier
        // call are removed and an empty list unticks all lines.
        w.ChooseItemAction(action);
        for (int i = 1; i <= w.lvBookings->ListItemCount(); ++i) {
            ListItem* row = w.lvBookings->ListItems(i);
            row->setChecked(codes.contains(row->SubItems(1)));
        }
    }
    // Sue holds the supervisor right and signs in whenever asked.
    static void supervisorSignsIn()
    {
        // Length, strength and expiry rules are turned off so that none of them can get in the way
        // of Sue's sign-in.
        Parameters()->setPasswordLength(0);
        Parameters()->setPasswordForceStrong(false);
        Parameters()->setPasswordExpireDays(0);
        // The permission table has to be built before entry 12 is read from it below, where its
        // bit becomes Sue's only right.
        BuildPermissionTable();
        ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Password, Inactive, Active, TagCode, "
                          u"Permission, PasswordDateChange) VALUES ('Sue', 'Sue', 'Smith', '"_s +
                          clsUser::Encode(u"Sue3#"_s) + u"', False, True, '0', '"_s +
                          clsUser::ToBin(PermissionTable()[12].Bit) + u"', #3/1/2024#)"_s);
        // The hook stays in place until TearDown, so it answers each sign-in of a test that
        // applies the action more than once.
        modalHook<frmAuth>() = [](frmAuth& d) {
            d.findChild<TextBox*>(u"txtPassword"_s)->setText(u"Sue3#"_s);
            d.btnAccept_Click();
        };
    }
    // Turns each row into one string with its fields joined by colons, so a row of 301, 1, 1 and
    // storm reads "301:1:1:storm". Rows keep the order of the query, so a query that returns
    // different rows needs an ORDER BY. No rows give an empty list.
    static QStringList stored(const QString& sql)
    {
        QStringList out;
        for (db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
             !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << rs->field(i).value().toString();
            out << fields.join(u':');
        }
        return out;
    }
};

TEST_F(ItemActionsWindowTest, NoOpenShiftStopsEveryActionHireItemToo)
{
    onRent();
    auto w = openInEdit();
    // The shift is closed only after the window is open, so the refusal has to come from a check
    // made when Apply is pressed.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    bool asked = false;
    modalHook<frmDateSelection>() = [&](frmDateSelection&) { asked = true; };
    // The combo index doubles as the action number. It is set directly because an action button,
    // such as Return, refuses to choose anything without a shift. The refused action must stay
    // selected, so the user can apply it again once a shift is open.
    for (int action : {ActionHireItem, ActionRainDay, ActionProvisional}) {
        w->cboItemAction->setCurrentIndex(action);
        test::prompts().expectMsgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further "
                                     u"information."_s)
            .withTitle(u"Quellbay"_s);
        w->btnApplySelection_Click();
        test::prompts().verifyDone();
        EXPECT_EQ(w->cboItemAction->currentIndex(), action);
    }
    EXPECT_FALSE(asked);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status <> 'L'"_s), 0);
}

// Friday 1 to Monday 4 March with half-day Saturdays, 3.5 days: four rows and the line's notes
// saved with the contract; a cancelled second line is passed over.
TEST_F(ItemActionsWindowTest, RainDaysOfARangeAreWrittenDayByDay)
{
    Parameters()->setSaturdayHalfDay(true);
    onRent();
    auto w = openInEdit();
    choose(*w, ActionRainDay, {u"TRL1"_s, u"BOX1"_s});
    int dialogs = 0;
    // The same hook serves both lines. The comparison is evaluated before the assignment, so
    // CancelTrans is false for the trailer and true for the box; the values set after it are then
    // ignored for the box.
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        EXPECT_EQ(d.windowTitle(), u"Rain Day / Off-Hire"_s);
        // The earliest day offered is 2 March, one day after the lines go out, although the range
        // entered below starts on 1 March.
        EXPECT_EQ(d.MinDateNew, march(2));
        d.CancelTrans = ++dialogs == 2;
        d.RainDayStart = march(1);
        d.SelectionDate = march(4);
        d.AddRainDay = true;
        d.RainDayQTY = Currency::fromDouble(3.5);
        d.LateReturnRemark = u"storm"_s;
    };
    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(stored(u"SELECT BookingNumber, QTY, OHDStatus, Notes FROM RainDayHistory ORDER BY RDDate"_s),
              (QStringList{u"301:1:1:storm"_s, u"301:0.5:1:storm"_s, u"301:1:1:storm"_s, u"301:1:1:storm"_s}));
    // Days inside the billed period count at once: the line is recounted and its mark cleared.
    EXPECT_EQ(stored(u"SELECT RainDay, NumberOfRainDay FROM Bookings WHERE BookingNumber = 301"_s),
              QStringList{u"False:3.5"_s});
    // The remark is added at the end of the line's notes after a dash; only that ending is
    // checked.
    EXPECT_TRUE(stored(u"SELECT ArrivalNotes FROM Bookings WHERE BookingNumber = 301"_s).value(0).endsWith(
        u" - storm"_s));
    EXPECT_TRUE(w->Editing());
}

// The first line's day falls in its billed period: that line and the next, billed to an earlier
// day only, are both recounted.
TEST_F(ItemActionsWindowTest, ABilledRainDayRecountsTheFollowingLinesToo)
{
    onRent();
    ExecuteCompanySql(u"UPDATE Bookings SET IncrementDate = #2 March 2024# WHERE BookingNumber = 302"_s);
    auto w = openInEdit();
    choose(*w, ActionRainDay, {u"TRL1"_s, u"BOX1"_s});
    int dialogs = 0;
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        const int day = ++dialogs == 1 ? 5 : 8;
        d.CancelTrans = false;
        d.RainDayStart = march(day);
        d.SelectionDate = march(day);
        d.AddRainDay = true;
        d.RainDayQTY = Currency::fromInt(1);
    };
    w->btnApplySelection_Click();
    // Both lines end with the mark cleared and one rain day counted. Judged by its own billed
    // date, 302 would have kept its mark, so this shows the recount carrying over from the line
    // before it.
    EXPECT_EQ(stored(u"SELECT BookingNumber, RainDay, NumberOfRainDay FROM Bookings WHERE BookingNumber IN (301, 302) "
                     u"ORDER BY BookingNumber"_s),
              (QStringList{u"301:False:1"_s, u"302:False:1"_s}));
}

TEST_F(ItemActionsWindowTest, MonthlyContractsRefuseRainDaysBeforeAnyDialog)
{
    onRent();
    auto w = openInEdit();
    choose(*w, ActionRainDay, {u"TRL1"_s});
    // Index 2 of the unit list is the monthly term, as the refusal's text shows. The term is set
    // in the window only and not saved, so the check reads the controls.
    w->chkFixedTerm->setChecked(true);
    w->cboFixedTermUnit->setCurrentIndex(2);
    // Any dialog that opens is itself a failure, which proves that the refusal comes first.
    modalHook<frmDateSelection>() = [](frmDateSelection&) { ADD_FAILURE() << "no dialog"; };
    test::prompts().expectMsgBox(u"Fixed Date Contract - Per Month - Rain Day / Off Hire Day not available."_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RainDayHistory"_s), 0);
}

// The last dialog cancelled keeps the contract's status; the line put on rent moves its item's
// counts by its quantity, and the contract is stored.
TEST_F(ItemActionsWindowTest, OnRentMovesTheStockAndACancelledLastLineKeepsTheStatus)
{
    auto w = openInEdit();
    choose(*w, ActionOnRent, {u"TRL1"_s, u"BOX1"_s});
    int dialogs = 0;
    // The trailer's dialog is accepted and the box's is cancelled, as the counter reaches 2 only
    // on the second call.
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        d.CancelTrans = ++dialogs == 2;
        d.SelectionDate = march(1);
        d.SelectionTime = DateTime::fromTime(QTime(8, 30));
    };
    // Another workstation moved the trailer's counts meanwhile.
    ExecuteCompanySql(u"UPDATE Item SET OnRent = 4, Available = 6 WHERE Code = 'TRL1'"_s);
    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(stored(u"SELECT Status FROM Bookings WHERE BookingNumber IN (301, 302) ORDER BY BookingNumber"_s),
              (QStringList{u"L"_s, u"P"_s}));
    // The counts move from what is stored at the time of the write: 4 on rent and 6 available
    // become 5 and 5. Writing back the 0 and 1 from when the window was opened would have given 1
    // and 0 and lost the other workstation's change.
    EXPECT_EQ(stored(u"SELECT OnRent, Available FROM Item WHERE Code = 'TRL1'"_s), QStringList{u"5:5"_s});
    EXPECT_EQ(stored(u"SELECT OnRent, Available FROM Item WHERE Code = 'BOX1'"_s), QStringList{u"0:1"_s});
    EXPECT_EQ(stored(u"SELECT Status FROM Groups WHERE Number = 3"_s), QStringList{u"P"_s});
    EXPECT_TRUE(w->Editing());
}

// Two lines of link items of one master each move the master's counts; the deposit container
// line alone asks nothing and takes the contract's period at no price.
TEST_F(ItemActionsWindowTest, LinkLinesMoveTheirMasterAndTheContainerLineAsksNothing)
{
    item(u"MAST"_s, u"Serial"_s);
    // The master starts with five available, so both lines can move it without reaching zero.
    ExecuteCompanySql(u"UPDATE Item SET OnRent = 0, Available = 5 WHERE Code = 'MAST'"_s);
    ExecuteCompanySql(u"UPDATE Item SET IsLinkCode = True, LinkCode = 'MAST' WHERE Code IN ('TRL1', 'BOX1')"_s);
    auto w = openInEdit();
    // Saving gives the contract its deposit container line ZGR00001, which is ticked below.
    // Editing has to be switched on again after the save.
    w->btnSave_Click();
    w->btnEdit_Click(true);
    int dialogs = 0;
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        ++dialogs;
        d.CancelTrans = false;
        d.SelectionDate = march(1);
    };
    choose(*w, ActionOnRent, {u"ZGR00001"_s});
    w->btnApplySelection_Click();
    EXPECT_EQ(dialogs, 0);
    // The container takes 1 to 15 March with 15 days charged, which counts both end days, and a
    // price of 0.
    EXPECT_EQ(stored(u"SELECT Status, ArrivalDate, DepartureDate, ItemPrice, DurationCharged FROM Bookings WHERE "
                     u"ItemCode = 'ZGR00001'"_s),
              QStringList{u"L:01/03/2024:15/03/2024:0:15"_s});
    EXPECT_EQ(stored(u"SELECT Status FROM Groups WHERE Number = 3"_s), QStringList{u"P"_s});

    choose(*w, ActionOnRent, {u"TRL1"_s, u"BOX1"_s});
    w->btnApplySelection_Click();
    EXPECT_EQ(dialogs, 2);
    // Each link line moves the master by its quantity of 1, so 0 on rent and 5 available become 2
    // and 3.
    EXPECT_EQ(stored(u"SELECT OnRent, Available FROM Item WHERE Code = 'MAST'"_s), QStringList{u"2:3"_s});
    // The contract turns to on rent only now. After the container alone it was still provisional,
    // because the trailer and the box had not gone out.
    EXPECT_EQ(stored(u"SELECT Status FROM Groups WHERE Number = 3"_s), QStringList{u"L"_s});
}

// A line going out after the contract's start is priced over its own days, at the rent the
// dialog confirmed, through the repricing of the run.
TEST_F(ItemActionsWindowTest, ALaterOnRentDayPricesTheLineOverItsOwnDays)
{
    auto w = openInEdit();
    modalHook<frmDateSelection>() = [](frmDateSelection& d) {
        d.CancelTrans = false;
        d.SelectionDate = march(4);
        // The line is stored at 10, so a price of 20 in the result can only have come from the
        // dialog.
        d.ItemRent = Currency::fromInt(20);
    };
    choose(*w, ActionOnRent, {u"TRL1"_s});
    w->btnApplySelection_Click();
    // From 4 to 15 March is 11 days, the last day not counted, and 11 times 20 gives 220. The
    // departure date stays that of the contract.
    EXPECT_EQ(stored(u"SELECT Status, ArrivalDate, DepartureDate, PricePerItem, DurationCharged, ItemPrice FROM "
                     u"Bookings WHERE BookingNumber = 301"_s),
              QStringList{u"L:04/03/2024:15/03/2024:20:11:220"_s});
}

TEST_F(ItemActionsWindowTest, AnInvoicedContractPassesItsLinesInSilenceAndIsSaved)
{
    // The invoice number is stored before the window opens, so the contract is loaded as invoiced.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV9'"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = 301"_s);
    auto w = openInEdit();
    modalHook<frmDateSelection>() = [](frmDateSelection&) { ADD_FAILURE() << "no dialog"; };
    choose(*w, ActionOnRent, {u"TRL1"_s, u"BOX1"_s});
    w->btnApplySelection_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'L'"_s), 0);
    EXPECT_EQ(stored(u"SELECT Status FROM Groups WHERE Number = 3"_s), QStringList{u"P"_s});
    // Saved all the same: the contract has its deposit container line.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode LIKE 'ZGR%'"_s), 1);
}

// Each refusal is cleared before the next is provoked, since the first one met ends the run. The
// messages have to appear in the order deposit, charge codes, item already on rent.
TEST_F(ItemActionsWindowTest, OnRentRefusalsComeBeforeAnyDialog)
{
    auto w = openInEdit();
    modalHook<frmDateSelection>() = [](frmDateSelection&) { ADD_FAILURE() << "no dialog"; };
    w->DepositRequired = true;
    choose(*w, ActionOnRent, {u"TRL1"_s});
    test::prompts().expectMsgBox(u"Deposit or Open Cheque Required"_s).withTitle(u"Quellbay"_s);
    w->btnApplySelection_Click();
    w->DepositRequired = false;
    POSParameter()->setReplacementRateCode(QString());
    test::prompts().expectMsgBox(u"Charge codes not selected at Setup Company POS tab."_s)
        .withTitle(u"Company setup error"_s);
    w->btnApplySelection_Click();
    POSParameter()->setReplacementRateCode(u"REPL"_s);
    // A bulk item out elsewhere asks nothing; a serial item out on another line asks, No ends it.
    ExecuteCompanySql(u"UPDATE Item SET Type = 'Non-Serial' WHERE Code = 'BOX1'"_s);
    // Booking 401 belongs to contract 9 and covers the whole of this contract's period, yet no
    // question about the box is scripted, so one would show up as unexpected.
    insertBooking(401, u"BOX1"_s, u"L"_s, u"1 February 2024"_s, u"20 March 2024"_s, 9);
    choose(*w, ActionOnRent, {u"TRL1"_s, u"BOX1"_s});
    // This booking goes in after the lines were ticked, so the question must come from a look at
    // the bookings when Apply is pressed. Answering No ends the whole run, and the box does not go
    // on rent either.
    insertBooking(400, u"TRL1"_s, u"L"_s, u"1 February 2024"_s, u"20 March 2024"_s, 9);
    test::prompts().expectMsgBox(u"Item TRL1 is already On-Rent!\nAre you sure you wish to continue?  Please note "
                                 u"that this may cause Conflict!"_s)
        .answer(ui::vbNo);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'L' AND GroupNumber = 3"_s), 0);
}

// A failure in the run's one write leaves the stock, the lines and the contract as they were,
// and the window shows the stored contract again.
TEST_F(ItemActionsWindowTest, AFailingWriteOfTheRunLeavesEverythingAsItWas)
{
    auto w = openInEdit();
    choose(*w, ActionOnRent, {u"TRL1"_s, u"BOX1"_s});
    modalHook<frmDateSelection>() = [](frmDateSelection& d) {
        d.CancelTrans = false;
        d.SelectionDate = march(1);
    };
    // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves the transaction
    // open, so anything the run wrote before it has to be taken back by the run itself. The
    // trigger is created after the window is open and so cannot disturb the loading.
    CompanyConnection()->executeNative(u"CREATE TRIGGER NoGroups BEFORE UPDATE ON Groups BEGIN SELECT "
                                       u"RAISE(ABORT, 'disk full'); END"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk full"_s));
    // A real click goes through the button's connection instead of calling the handler directly.
    // The error must end there as a message box.
    w->btnApplySelection->click();
    test::prompts().verifyDone();
    EXPECT_EQ(stored(u"SELECT OnRent, Available FROM Item WHERE Code IN ('TRL1', 'BOX1')"_s),
              (QStringList{u"0:1"_s, u"0:1"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'L'"_s), 0);
    // The loaded lines are checked as well as the stored ones: a status left at on rent in memory
    // could be written by the next save.
    for (const auto& l : w->CurrentGroup().Reservations())
        EXPECT_NE(l->Status(), u"L"_s) << l->ItemCode().toStdString();
}

// A hygiene unit whose first service falls on its on-rent day: the delivery, a service due that
// day that is not the next one, and the next one; its fee on the contract's cost line. Without a
// hygiene charge for its sub-category nothing of the run is written.
TEST_F(ItemActionsWindowTest, AHygieneLineGoesOnRentWithItsServiceRows)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, IsLinkCode, "
                      u"SubhireItem, OnRent, Available, InStock, ItemCategoryCode, ItemSubCategoryCode) VALUES "
                      u"('HYG1', 'Unit', 'Hygiene', 5, 1, False, False, False, False, 0, 1, 1, 4, 2)"_s);
    // The sub-category starts without a hygiene rate code, which is what stops the first run.
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES "
                      u"(4, 2, 'Units')"_s);
    // The rate itself is 0, so the 40 expected later can only come from the price given in the
    // dialog.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate) VALUES ('HYGS', 'Service', 1, 0)"_s);
    line(303, u"HYG1"_s);
    auto w = openInEdit();
    const auto answer = [](frmDateSelection& d) {
        d.CancelTrans = false;
        d.SelectionDate = march(1);
        d.ChargeServiceFee = true;
        d.PricePerService = Currency::fromInt(40);
        d.NextServiceDate = march(1);
        d.Schedule = u"Weekly"_s;
    };
    modalHook<frmDateSelection>() = answer;
    // The trailer is ticked along with the unit to show that the missing code stops the whole run:
    // the trailer's stock and status must not move either.
    choose(*w, ActionOnRent, {u"HYG1"_s, u"TRL1"_s});
    test::prompts().expectMsgBox(u"Process terminated! Please do the Hygiene Service Rate Code setup."_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM HygieneServiceHistory"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'L'"_s), 0);
    EXPECT_EQ(stored(u"SELECT OnRent FROM Item WHERE Code = 'TRL1'"_s), QStringList{u"0"_s});
    for (const auto& l : w->CurrentGroup().Reservations())
        EXPECT_NE(l->Status(), u"L"_s) << l->ItemCode().toStdString();

    // The code is set while the window stays open, and the second run has to pick it up from the
    // database.
    ExecuteCompanySql(u"UPDATE ItemSubCategory SET HygieneServiceRateCode = 'HYGS'"_s);
    choose(*w, ActionOnRent, {u"HYG1"_s});
    w->btnApplySelection_Click();
    // Only the first two rows are compared. The delivery carries the fee of 40 and the service due
    // the same day carries 0; neither is marked as the next one, so the single next service
    // counted below must be a later row.
    EXPECT_EQ(stored(u"SELECT ServiceType, ServiceDueDate, IsNextService, ServiceAmount FROM HygieneServiceHistory "
                     u"ORDER BY ID"_s)
                  .mid(0, 2),
              (QStringList{u"Deliver:01/03/2024:False:40"_s, u"Maint:01/03/2024:False:0"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM HygieneServiceHistory WHERE IsNextService = True"_s), 1);
    EXPECT_EQ(stored(u"SELECT Status, PricePerService FROM Bookings WHERE BookingNumber = 303"_s),
              QStringList{u"L:40"_s});
    EXPECT_EQ(stored(u"SELECT Amount FROM GroupAdditionalCosts WHERE GroupNum = 3 AND Rate = 'HYGS'"_s),
              QStringList{u"40"_s});
}

// Cancelling the sign-in must leave all lines on rent, whatever was typed into the input box.
TEST_F(ItemActionsWindowTest, ProvisionalNeedsASupervisor)
{
    onRent();
    auto w = openInEdit();
    // No line is ticked: this action takes the contract's lines regardless of the ticks.
    choose(*w, ActionProvisional, {});
    modalHook<frmAuth>() = [](frmAuth& d) { d.btnCancel_Click(); };
    QString shown;
    // The prompt text is copied out while the box is open, so it can be compared after the box has
    // gone.
    modalHook<frmPOSDialogBox>() = [&](frmPOSDialogBox& box) { shown = box.PosPrompt; };
    test::prompts().expectInputBox(u"Click on OK to continue :"_s).answer(u"12345"_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    // TearDown does not clear this hook, and it refers to a local variable, so it has to be
    // removed here.
    modalHook<frmPOSDialogBox>() = nullptr;
    EXPECT_EQ(shown, u"Invalid supervisor password."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status <> 'L'"_s), 0);
}

// Sue signs in as the supervisor. The trailer is on rent, the box returned and a third line
// cancelled; no deposit has been paid.
TEST_F(ItemActionsWindowTest, ProvisionalTakesOnRentAndCancelledLinesBack)
{
    supervisorSignsIn();
    item(u"CAN1"_s, u"Serial"_s);
    line(303, u"CAN1"_s);
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'L'"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'L' WHERE BookingNumber = 301"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A' WHERE BookingNumber = 302"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'C' WHERE BookingNumber = 303"_s);
    // The trailer's counts are set to match its status, one on rent and none available, because
    // changing the status by SQL does not move them.
    ExecuteCompanySql(u"UPDATE Item SET OnRent = 1, Available = 0 WHERE Code = 'TRL1'"_s);
    auto w = openInEdit();
    choose(*w, ActionProvisional, {});
    // An empty answer is no override code, even while none is set.
    test::prompts().expectInputBox(u"Click on OK to continue :"_s).answer(QString());
    // This message is for the returned box, which stays as it is while the other two lines are
    // taken back.
    test::prompts().expectMsgBox(u"Only Contract Status On Rent can be set to Provisional or Confirmed."_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(stored(u"SELECT BookingNumber, Status FROM Bookings WHERE GroupNumber = 3 AND BookingNumber > 300 "
                     u"ORDER BY BookingNumber"_s),
              (QStringList{u"301:P"_s, u"302:A"_s, u"303:P"_s}));
    // Taking the trailer back turns 1 and 0 into 0 and 1. The cancelled item was never out, so its
    // counts must stay at 0 and 1.
    EXPECT_EQ(stored(u"SELECT Code, OnRent, Available FROM Item WHERE Code IN ('TRL1', 'CAN1') ORDER BY Code"_s),
              (QStringList{u"CAN1:0:1"_s, u"TRL1:0:1"_s}));
    // One line is still returned, so the contract keeps its on-rent status until the second run
    // below.
    EXPECT_EQ(stored(u"SELECT Status FROM Groups WHERE Number = 3"_s), QStringList{u"L"_s});

    // The installation's code lets the returned line through too.
    RegistryStore machine(HKEY_LOCAL_MACHINE);
    // The key has to exist before a value can be written into it. The second run then compares the
    // typed answer with this stored value.
    machine.createKey(u"SOFTWARE\\Quellbay"_s);
    ASSERT_EQ(machine.setValue(u"SOFTWARE\\Quellbay"_s, RegistryValue::fromText(u"StatusOverrideCode"_s, u"Q7x2k"_s)),
              ERROR_SUCCESS);
    choose(*w, ActionProvisional, {});
    test::prompts().expectInputBox(u"Click on OK to continue :"_s).answer(u"Q7x2k"_s);
    w->btnApplySelection_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(stored(u"SELECT Status FROM Bookings WHERE BookingNumber = 302"_s), QStringList{u"P"_s});
    EXPECT_EQ(stored(u"SELECT Status FROM Groups WHERE Number = 3"_s), QStringList{u"P"_s});
}

// The move is all or nothing. Shifted to 18 March, the lines would run to 1 April and the trailer
// would meet booking 400 of 20 to 25 March. The box has no conflict, but it must stay where it is
// too.
TEST_F(ItemActionsWindowTest, MoveContractListsAnOverlapAndChangesNothing)
{
    auto w = openInEdit();
    insertBooking(400, u"TRL1"_s, u"D"_s, u"20 March 2024"_s, u"25 March 2024"_s, 9);
    choose(*w, ActionMoveContract, {u"TRL1"_s, u"BOX1"_s});
    modalHook<frmDateSelection>() = [](frmDateSelection& d) {
        d.CancelTrans = false;
        d.SelectionDate = march(18);
    };
    w->btnApplySelection_Click();
    // Only the trailer is listed as a failure. The same finding is written as an HTML page to the
    // temporary report path, read back below.
    ASSERT_EQ(w->IncrementFailures.size(), 1u);
    EXPECT_EQ(w->IncrementFailures[0].BookingNumber, 301);
    QFile page(TempReportPath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLocal8Bit(page.readAll()).contains(
        u"<td><font size = 2>New date selection will cause overlapping of existing reservation</font></td>"_s));
    // The dates in the loaded lines must be back at 1 March too, or a later save would store a
    // move that was refused.
    for (const auto& l : w->CurrentGroup().Reservations())
        EXPECT_EQ(l->ArrivalDate(), march(1)) << l->ItemCode().toStdString();
    EXPECT_EQ(stored(u"SELECT DateStart FROM Groups WHERE Number = 3"_s), QStringList{u"01/03/2024"_s});
}

// The period keeps its length: 1 to 15 March spans 14 days, so a start on 18 March ends on 1
// April. The container line is not ticked and yet moves along, as do the contract's own dates.
TEST_F(ItemActionsWindowTest, MoveContractMovesTheTickedLinesAndTheContainer)
{
    auto w = openInEdit();
    w->btnSave_Click();   // the contract takes its deposit container line
    w->btnEdit_Click(true);
    choose(*w, ActionMoveContract, {u"TRL1"_s, u"BOX1"_s});
    modalHook<frmDateSelection>() = [](frmDateSelection& d) {
        d.CancelTrans = false;
        d.SelectionDate = march(18);
    };
    w->btnApplySelection_Click();
    EXPECT_TRUE(w->IncrementFailures.empty());
    EXPECT_EQ(stored(u"SELECT ItemCode, ArrivalDate, DepartureDate FROM Bookings WHERE GroupNumber = 3 ORDER BY "
                     u"ItemCode"_s),
              (QStringList{u"BOX1:18/03/2024:01/04/2024"_s, u"TRL1:18/03/2024:01/04/2024"_s,
                           u"ZGR00001:18/03/2024:01/04/2024"_s}));
    EXPECT_EQ(stored(u"SELECT DateStart, DateEnd FROM Groups WHERE Number = 3"_s),
              QStringList{u"18/03/2024:01/04/2024"_s});
}

TEST_F(ItemActionsWindowTest, LineButtonsSayWhatIsMissing)
{
    auto w = openInEdit();
    // "Display" by its key while the button is disabled opens nothing.
    w->btnDisplayRes->setEnabled(false);
    test::prompts().expectMsgBox(u"Display/Edit of Reservation details only available in Edit mode."_s);
    // The key handler is called directly, so the refusal comes from the handler's own check and
    // not from the disabled button.
    w->Form_KeyDown(Qt::Key_F12);
    test::prompts().verifyDone();
    // "Return <F10>" chooses nothing without a shift.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    const int before = w->cboItemAction->currentIndex();
    test::prompts().expectMsgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further "
                                 u"information."_s);
    w->btnReturn->click();
    test::prompts().verifyDone();
    EXPECT_EQ(w->cboItemAction->currentIndex(), before);
}

// This button goes by the selected row, not by the ticks. With nothing selected it stops at once;
// with the provisional trailer selected it saves the contract first and then refuses.
TEST_F(ItemActionsWindowTest, HireDetailsOpenOnlyForASelectedReturnedLine)
{
    supervisorSignsIn();
    auto w = openInEdit();
    w->lvBookings->setSelectedItem(nullptr);
    test::prompts().expectMsgBox(u"You must select a Reservation"_s).withTitle(u"Select Reservation"_s);
    w->btnHireChange_Click();
    for (int i = 1; i <= w->lvBookings->ListItemCount(); ++i)
        if (w->lvBookings->ListItems(i)->SubItems(1) == u"TRL1"_s)
            w->lvBookings->setSelectedItem(w->lvBookings->ListItems(i));
    test::prompts().expectMsgBox(u"Only Returned Status Available For Selection"_s).withTitle(u"Quellbay"_s);
    w->btnHireChange_Click();
    test::prompts().verifyDone();
    // The contract was saved before the refusal: it has its deposit container line now.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode LIKE 'ZGR%'"_s), 1);
}

// Only a missing selection is reported as one; a failure of the booking window is shown as itself.
TEST_F(ItemActionsWindowTest, DisplayReportsAFailureAsItself)
{
    auto w = openInEdit();
    const std::int32_t manages = Parameters()->ThisDatabaseManages();
    // The opener is registered under the value this database manages, so the window finds this one
    // in place of the real booking window. It throws in order to imitate a locked booking.
    RegisterBookingDetailWindow(manages, [](std::int32_t) -> bool {
        throw Error(err::AdoFail, u"The booking is locked by another workstation."_s);
    });
    // Rows count from 1, so the item count is the index of the last row. With a row selected, a
    // message about a missing selection would be wrong.
    w->lvBookings->setSelectedItem(w->lvBookings->ListItems(w->lvBookings->ListItemCount()));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"locked by another workstation"_s));
    w->btnDisplayRes->click();
    test::prompts().verifyDone();
    // The registration outlives the test, so it is emptied again here.
    RegisterBookingDetailWindow(manages, {});
}

TEST_F(ItemActionsWindowTest, TheDetailViewGetsThePrinterPositions)
{
    auto w = openInEdit();
    w->cboPOSPrinter->addItems({u"Till A"_s, u"Till B"_s});
    // The last position is chosen so that the printer differs from the report printer's position
    // 0, and mixing up the two would show.
    w->cboPOSPrinter->setCurrentIndex(w->cboPOSPrinter->count() - 1);
    w->cboReportPrinter->setCurrentIndex(0);
    // Starting from -1, which is neither expected position, also proves that the hook ran.
    std::int16_t pos = -1;
    std::int16_t report = -1;
    modalHook<frmGroupDetailView>() = [&](frmGroupDetailView& v) {
        pos = v.POSPrinter;
        report = v.ReportPrinter;
        // The view has to work on the window's own contract object, not on a copy, so the
        // addresses are compared.
        EXPECT_EQ(v.Group.get(), &w->CurrentGroup());
    };
    w->btnDetailView_Click();
    EXPECT_EQ(pos, w->cboPOSPrinter->count() - 1);
    EXPECT_EQ(report, 0);
    // The window is never shown in this test. isVisibleTo tells whether the tab would be visible
    // if it were, which isVisible could not.
    EXPECT_TRUE(w->ssTab1->isVisibleTo(w.get()));
}

// With a service charge, removing a line recomputes the charge from the lines left, unsaved.
TEST_F(ItemActionsWindowTest, RemovingALineRefreshesTheServiceCharge)
{
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 115, TaxCode = 1 WHERE BookingNumber = 301"_s);
    Parameters()->setServiceChargePerc(Currency::fromInt(10));
    auto w = openInEdit();
    // The shared base is zeroed after loading, so a value found later must come from the removal.
    GroupServiceChargeBase() = Currency();
    for (int i = 1; i <= w->lvBookings->ListItemCount(); ++i)
        if (w->lvBookings->ListItems(i)->SubItems(1) == u"BOX1"_s)
            w->lvBookings->setSelectedItem(w->lvBookings->ListItems(i));
    w->btnRemoveBooking_Click();
    ASSERT_EQ(w->CurrentGroup().Reservations().Count(), 1);
    // Only the trailer is left, with its price of 115. The base must equal the remaining lines'
    // total without tax, rounded to two places, and the check below guards against both sides
    // being zero.
    EXPECT_EQ(GroupServiceChargeBase(), w->CurrentGroup().GetGroupResExclTotal().roundedAwayFromZero(2));
    EXPECT_GT(GroupServiceChargeBase(), Currency());
    // Both rows are still stored, because the removal reaches the database only when the contract
    // is saved.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3"_s), 2);
}

} // namespace
} // namespace qb
