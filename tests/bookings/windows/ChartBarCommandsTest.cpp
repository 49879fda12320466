/*
 * Exercises the commands of the chart's bar menu against a fresh company database: joining
 * contracts, status changes, invoicing and its reversal, sub-hires and stretching a bar. The
 * fixture resets the global parameters, user, window callbacks and posting factory, and its
 * helpers insert bookings and contracts and open a chart. A test inserts its rows first, opens the
 * chart, right-clicks a bar to set up the menu for that booking, scripts the expected prompts and
 * then chooses an entry. Results are read back from the tables, the cached bars or fake accounting
 * packages that record what was posted.
 */
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "bookings/ChartBarMenu.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmTooltip.h"
#include "controls/ModalHook.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "contracts/clsInvUpdatePastel.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/widgets/MenuArray.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The chart tests pin the clock at Friday 15 March 2024.
const QDate Today(2024, 3, 15);

// Holds one customer, C1, and the items I1 to I3 in branch 5, the branch the booking helper also
// uses. The user sees all branches.
class ChartBarCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the SQL below runs on it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        business(business::PropertyManagement);
        Parameters() = std::make_shared<clsParameters>();
        auto user = std::make_shared<clsUser>();
        user->setUserName(u"Anna"_s);
        user->setBranchID(AllBranchesId);
        user->setPermission((1 << 4) | (1 << 14));   // update and unupdate invoices
        CurrentUser() = user;
        // Starts with no window callbacks at all, so menu entries that need one stay hidden until
        // a test installs it.
        chartWindows() = ChartWindows();
        // Zero selects the program's own ledger; tests of an accounting package set 1 and supply a
        // factory.
        TPInterfaceType() = 0;
        // Without tax the inclusive and exclusive amounts are equal. A test that needs tax sets
        // its own percentage.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'J Smith')"_s);
        for (int i = 1; i <= 3; ++i)
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, ShowOnGrid) VALUES ('I%1', 'Item', 5, True)"_s.arg(i));
    }
    void TearDown() override
    {
        // The callbacks and factories are global, and many callbacks hold references to a test's
        // local variables, so they are dropped before the next test runs.
        chartWindows() = ChartWindows();
        PackageInvUpdateFactory() = nullptr;
        ledgerlink::setFactory({});
        TPInterfaceType() = 0;
        UsePastelInterface() = false;
        PastelPath().clear();
        DepositParameters().reset();
    }
    static void business(std::int32_t type)
    {
        // The type is set before the captions are built, so their wording belongs to the new
        // business. Tests that switch the business go through here for that reason.
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }
    // Inserts an uninvoiced booking of customer C1 with price and duration zero; tests that need
    // prices, deposits or a sub-hire add them with a further update. Item 2 becomes code I2, and
    // group 0 means no contract.
    static void booking(int number, int item, const QDate& arrival, const QDate& departure, const QString& status,
                        int group = 0)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status, "
                          u"ClientDescription, ItemPrice, ClientCode, ArrivalTime, DepartureTime, CreationTimestamp, "
                          u"Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, BranchID) VALUES ("_s +
                          SqlNumber(number) + u", 'I"_s + QString::number(item) + u"', "_s +
                          SqlDate(DateTime::fromDate(arrival)) + u", "_s + SqlDate(DateTime::fromDate(departure)) +
                          u", "_s + SqlString(status) + u", 'J Smith', 0, 'C1', #08:00:00#, #08:00:00#, "_s
                          u"#1 March 2024#, False, 0, #1 March 2024#, "_s + SqlNumber(group) + u", 5)"_s);
    }
    // The description is built from the number, so contract 41 appears in menus as "41 - Site 41".
    static void contract(int number, const QString& status, const QDate& start, const QDate& end, int branch = 5)
    {
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, BranchID) "
                          u"VALUES ("_s + SqlNumber(number) + u", 'Site "_s + QString::number(number) + u"', "_s +
                          SqlString(status) + u", "_s + SqlDate(DateTime::fromDate(start)) + u", "_s +
                          SqlDate(DateTime::fromDate(end)) + u", 'C1', "_s + SqlNumber(branch) + u")"_s);
    }
    static QString value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() ? u"<none>"_s : rs->field(0).value().toString().trimmed();
        rs->close();
        return t;
    }
    static std::unique_ptr<frmGridItem> open()
    {
        auto chart = std::make_unique<frmGridItem>();
        chart->resize(1100, 560);
        chart->setGridWidth(chart->GridWidth());
        // The first fill is normally left to a timer. Calling it directly means the bars exist
        // when the chart is returned.
        chart->tmrFirstPopulate_Timer();
        chart->setBarMenuHeld(true);
        return chart;
    }
    // Opens the bar menu of the booking.
    static std::int32_t rightClick(frmGridItem& chart, std::int32_t bookingNumber)
    {
        // The click is what decides which entries are shown and enabled, so a test that changes
        // callbacks or data clicks again before reading the menu.
        const std::int32_t bar = chart.BookingBars().IndexOf(bookingNumber);
        chart.lblButton_MouseDown(bar, Qt::RightButton, 10, 10);
        return bar;
    }
};

TEST_F(ChartBarCommandsTest, EntriesAreOfferedOnlyWithTheirWindows)
{
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"A"_s);
    auto chart = open();
    MenuArray& menu = chart->Menu(u"mnuButtonContext"_s);
    rightClick(*chart, 1);
    for (const int entry : {MenuViewDetails, MenuRestaurant, MenuGiveNotice})
        EXPECT_FALSE(menu.isVisible(entry)) << entry;
    EXPECT_TRUE(menu.isVisible(MenuUpdate));   // the own ledger posts

    // Starts at -1 because the expected value is 0, the contract number of a booking that has no
    // contract.
    std::int32_t detailsOf = -1;
    int notices = 0;
    chartWindows().ContractDetails = [&](std::int32_t group) { detailsOf = group; };
    chartWindows().RestaurantDiet = [](std::int32_t) {};
    chartWindows().IssueCreditNote = [&](clsReservation& r) {
        EXPECT_EQ(r.BookingNumber(), 1);
        ++notices;
    };
    rightClick(*chart, 1);
    EXPECT_TRUE(menu.isVisible(MenuViewDetails));
    EXPECT_TRUE(menu.isVisible(MenuRestaurant));
    EXPECT_TRUE(menu.isVisible(MenuGiveNotice));   // termed property lets give notice
    menu.choose(MenuViewDetails);
    EXPECT_EQ(detailsOf, 0);
    // A double click opens them too.
    detailsOf = -1;
    const std::int32_t bar = chart->BookingBars().IndexOf(1);
    // The pointer position of the last move decides what a double click does: in the middle of the
    // bar it opens the details, near the right edge it does not.
    chart->lblButton_MouseMove(bar, Qt::NoButton, 10, 50);
    chart->lblButton_DblClick(bar);
    EXPECT_EQ(detailsOf, 0);

    menu.choose(MenuGiveNotice);
    // Choosing the entry reaches the callback exactly once, with the booking that was
    // right-clicked.
    EXPECT_EQ(notices, 1);

    // A package whose posting is not installed offers no update.
    TPInterfaceType() = 1;
    rightClick(*chart, 1);
    EXPECT_FALSE(menu.isVisible(MenuUpdate));
}

TEST_F(ChartBarCommandsTest, AddToContractListsTheContractsOfThePeriodBranchAndCustomer)
{
    // The fixture starts as property management, so the business is switched before the chart is
    // opened.
    business(business::EquipmentHire);
    booking(1, 1, Today, Today.addDays(3), u"P"_s);
    // The booking runs from today for three days in branch 5. Contracts 40000, 41 and 42 cover it,
    // 41 with exactly the same dates, so both ends of the period are inclusive.
    contract(40000, u"P"_s, Today.addDays(-10), Today.addDays(10));
    contract(41, u"D"_s, Today, Today.addDays(3));
    contract(42, u"L"_s, Today.addDays(-1), Today.addDays(30));
    contract(43, u"C"_s, Today.addDays(-1), Today.addDays(30));       // cancelled
    contract(44, u"P"_s, Today.addDays(1), Today.addDays(30));        // starts after the booking
    contract(45, u"P"_s, Today.addDays(-1), Today.addDays(30), 6);    // another branch
    auto chart = open();
    MenuArray& group = chart->Menu(u"mnuButtonContextGroup"_s);
    MenuArray& list = chart->Menu(u"mnuButtonContextGroupAddSelect"_s);
    rightClick(*chart, 1);
    EXPECT_TRUE(chart->Menu(u"mnuButtonContext"_s).isVisible(MenuContract));
    EXPECT_TRUE(group.isVisible(3));
    EXPECT_FALSE(group.isVisible(0));
    // Collects the visible entries, with a dash for a separator, since hidden ones may stay in the
    // menu array.
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        if (list.isVisible(i))
            shown << (list.action(i)->isSeparator() ? u"-"_s : list.caption(i));
    // Sorted because the order is not under test; the dash comes before the digits, which puts the
    // separator first.
    shown.sort();
    // Without the contract window a new contract is not offered.
    EXPECT_EQ(shown, (QStringList{u"-"_s, u"40000 - Site 40000"_s, u"41 - Site 41"_s, u"42 - Site 42"_s}));

    // A booking whose deposit is raised joins only contracts of which a booking carries a deposit.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised) VALUES (1, 50, True)"_s);
    chart->lblButton_MouseMove(chart->BookingBars().IndexOf(1), Qt::NoButton, 10, 10);
    chart->CurrentReservation().setBookingNumber(1);
    // Confirms that the current booking has picked up the deposit inserted behind the chart.
    // Without it the empty list below would prove nothing.
    ASSERT_TRUE(chart->CurrentReservation().Deposit().Raised());
    chart->FillGroupSelectMenu();
    EXPECT_FALSE(group.isVisible(4));
    int entries = 0;
    for (int i = 0; i < list.count(); ++i)
        entries += list.isVisible(i) ? 1 : 0;
    EXPECT_EQ(entries, 0);
    // With a window for new contracts the first entry is offered even though no existing contract
    // fits.
    chartWindows().NewContract = [](std::int32_t, std::int32_t, const QString&) {};
    chart->FillGroupSelectMenu();
    EXPECT_TRUE(list.isVisible(0));
    EXPECT_EQ(list.caption(0), u"New Contract"_s);
}

TEST_F(ChartBarCommandsTest, JoiningAContractMovesTheServiceCharge)
{
    business(business::EquipmentHire);
    // Tax type 1 is the one the SC rate refers to, so the charge carries 15 percent.
    TaxTypes()[1].TaxPercentage = u"15"_s;
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('SC', 'Service', 1)"_s);
    ExecuteCompanySql(u"UPDATE Parameter SET ServiceCharge = 10, ServiceChargeCode = 'SC'"_s);
    // The parameter object was loaded before the update, so it has to read the charge and its code
    // again.
    Parameters()->Refresh();
    booking(1, 1, Today, Today.addDays(3), u"P"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ApplyServiceCharge = True, ItemPrice = 230, DurationCharged = 1 WHERE "
                      u"BookingNumber = 1"_s);
    // The booking's own service line: 20 is 10 percent of 200, and 15 percent tax makes it 23.
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge) VALUES "
                      u"(1, 0, 'SC', 1, 20, 23)"_s);
    contract(41, u"P"_s, Today, Today.addDays(3));
    ExecuteCompanySql(u"UPDATE Groups SET ApplyServiceCharge = True WHERE [Number] = 41"_s);
    auto chart = open();
    rightClick(*chart, 1);
    MenuArray& list = chart->Menu(u"mnuButtonContextGroupAddSelect"_s);
    ASSERT_EQ(list.caption(0), u"41 - Site 41"_s);
    // Read before the entry is chosen, so the expected charge rests on the price the booking had
    // before it joined.
    const Currency excl = chart->CurrentReservation().ExclItemPrice();
    list.choose(0);
    EXPECT_EQ(value(u"SELECT GroupNumber FROM Bookings WHERE BookingNumber = 1"_s), u"41"_s);
    // The charge must not be counted twice: the booking loses its own line and the contract gains
    // one.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = 1"_s), u"0"_s);
    // A separate object reads the contract from the database, so the check covers what was stored
    // and not the chart's copy.
    clsGroupReservation g;
    g.setNumber(41);
    ASSERT_EQ(g.AddCosts().Count(), 1);
    const clsAddCost& line = g.AddCosts().Item(0);
    EXPECT_EQ(line.RateCode(), u"SC"_s);
    EXPECT_EQ(line.Qty(), Currency::fromInt(1));
    // 10 % of the exclusive price, with 15 % tax.
    const Currency share = excl * Currency::fromInt(10) / Currency::fromInt(100);
    // The share plus tax is rounded to cents with halves away from zero.
    EXPECT_EQ(line.Amount(), Currency::fromDouble(share.toDouble() * 1.15).roundedAwayFromZero(2));
}

TEST_F(ChartBarCommandsTest, ContractStatusEntries)
{
    contract(41, u"D"_s, Today.addDays(-5), Today.addDays(2));
    // Both bookings belong to contract 41. The first becomes its container below, and the second
    // is the one that is clicked.
    booking(1, 1, Today.addDays(-5), Today.addDays(2), u"D"_s, 41);
    booking(2, 2, Today.addDays(-5), Today.addDays(2), u"D"_s, 41);
    // The contract's deposit is carried by its container line.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemCode = 'ZGR1', DepositPaid = 100 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"UPDATE Groups SET BookingContainer = 1 WHERE [Number] = 41"_s);
    // The container's deposit is fully paid, while that of booking 2 is raised but unpaid, so the
    // refund has one deposit to act on and one to leave alone.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, AmountPaid) VALUES (1, 100, True, 100)"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, AmountPaid) VALUES (2, 100, True, 0)"_s);
    auto chart = open();
    rightClick(*chart, 2);
    MenuArray& status = chart->Menu(u"mnuButtonContextGroupStatus"_s);
    EXPECT_TRUE(chart->Menu(u"mnuButtonContextGroup"_s).isVisible(4));
    EXPECT_TRUE(status.isChecked(StatusConfirmed));

    test::prompts().expectMsgBox(u"Group Status must first be set to On Rent."_s);
    // A confirmed contract cannot go straight to termed; the refusal leaves the stored status at
    // D.
    status.choose(StatusTermed);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 41"_s), u"D"_s);

    // Refusing the refund changes nothing; with 100 % kept the whole paid amount is forfeited.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"the deposits must first be refunded."_s)).answer(ui::vbNo);
    status.choose(StatusCancelled);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 41"_s), u"D"_s);
    DepositParameters() = std::make_unique<clsDepositParameter>();
    // Keeping 100 percent of the 100 paid forfeits 100 and leaves nothing to hand back, yet the
    // deposit still counts as refunded.
    DepositParameters()->setDepositDefaultPerc(100);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"the deposits must first be refunded."_s)).answer(ui::vbYes);
    status.choose(StatusCancelled);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 41"_s), u"C"_s);
    EXPECT_EQ(value(u"SELECT Refunded FROM Deposits WHERE ResNum = 1"_s), u"True"_s);
    EXPECT_EQ(value(u"SELECT ForfeitAmount FROM Deposits WHERE ResNum = 1"_s).toDouble(), 100.0);
    // The unpaid deposit is left as it was although its booking belongs to the cancelled contract.
    EXPECT_EQ(value(u"SELECT Refunded FROM Deposits WHERE ResNum = 2"_s), u"False"_s);
}

TEST_F(ChartBarCommandsTest, TermedContractShowsTheInvoicingOutcome)
{
    contract(41, u"L"_s, Today.addDays(-5), Today.addDays(-1));
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"L"_s, 41);
    auto chart = open();
    rightClick(*chart, 1);
    MenuArray& status = chart->Menu(u"mnuButtonContextGroupStatus"_s);
    // A contract saved elsewhere meanwhile refuses the change and is shown as stored.
    ExecuteCompanySql(u"UPDATE Groups SET LastModified = #2024-03-15 09:30:00# WHERE [Number] = 41"_s);
    // The chart loaded the contract before its modified time changed, so the save finds no row
    // matching what it read.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Row cannot be located for updating."_s));
    status.choose(StatusTermed);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 41"_s), u"L"_s);
    // The copy in memory must fall back as well, or the chart would show a status that was never
    // stored.
    EXPECT_EQ(chart->CurrentGroup().Status(), u"L"_s);

    PastelParameters() = std::make_unique<clsPastelParameter>();
    // From here on, terming a contract has to invoice it too, which brings in the conditions
    // checked below.
    PastelParameters()->setUpdateInvoiceOnDeparture(true);
    // Without the contract invoicing a contract to invoice on departure cannot be termed.
    rightClick(*chart, 1);
    EXPECT_FALSE(status.isEnabled(StatusTermed));
    int invoiced = 0;
    // Called after the status has been set to A. It reports failure with a message, so the test
    // can tell a failed invoicing from a failed status change.
    chartWindows().GroupUpdate = [&invoiced](clsGroupReservation& g) {
        EXPECT_EQ(g.Status(), u"A"_s);
        ++invoiced;
        return GroupUpdateOutcome{false, u"Posting refused"_s};
    };
    rightClick(*chart, 1);
    EXPECT_TRUE(status.isEnabled(StatusTermed));
    // Invoicing on departure needs an open shift.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"No shift has been opened."_s));
    status.choose(StatusTermed);
    // The missing shift stops the command before the status is written.
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 41"_s), u"L"_s);

    // The status stays written and the failure is shown, not a success.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
    test::prompts().expectMsgBox(u"Posting refused"_s);
    status.choose(StatusTermed);
    // Covers both attempts: the one refused for want of a shift did not get as far as the
    // invoicing.
    EXPECT_EQ(invoiced, 1);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 41"_s), u"A"_s);
    PastelParameters().reset();
}

// Stands in for a package's posting.
struct FakePosting : clsInvUpdate {
    // Static because the factory makes a new posting for a command, so a test can reach neither
    // that object nor its counters. The test sets them back before use.
    static inline QString customerError, supplierError, commissionError;
    static inline int commissions = 0;
    void UpdateGroup(clsGroupReservation&, const QString&) override {}
    void UpdateReservation(clsReservation&) override { set(customerError, u"INV9"_s); }
    void UnUpdateReservation(clsReservation&) override { set(QString(), u"CN1"_s); }
    void UpdateSubhire(clsSubhire&) override { set(supplierError, u"SUP4"_s); }
    void TransferCommission(clsReservation&, clsSubhire&) override
    {
        // Counted before the possible throw, so a commission that raises is still seen as
        // attempted.
        ++commissions;
        // The word raise makes the transfer throw; other text would be returned as an ordinary
        // posting error, and empty text means success.
        if (commissionError == u"raise"_s)
            throw Error(5, u"Invalid procedure call or argument"_s);
        set(commissionError, u"COM1"_s);
    }
    // Leaves either an error or a document number and never both, so a failed posting cannot hand
    // on a number from an earlier success.
    void set(const QString& error, const QString& number)
    {
        m_errorDescription = error;
        m_documentNumber = error.isEmpty() ? number : QString();
    }
};

TEST_F(ChartBarCommandsTest, InvoiceUpdateReportsEachSide)
{
    TPInterfaceType() = 1;
    PackageInvUpdateFactory() = [] { return std::make_unique<FakePosting>(); };
    // These values are shared by the whole test program, so leftovers from another test are
    // cleared here.
    FakePosting::customerError = FakePosting::supplierError = FakePosting::commissionError = QString();
    FakePosting::commissions = 0;
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (4, 'S1')"_s);
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"A"_s);
    // The sub-hire gives the booking a supplier side, so one update has a customer invoice, a
    // supplier invoice and a commission to post.
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 4 WHERE BookingNumber = 1"_s);
    auto chart = open();
    const std::int32_t bar = rightClick(*chart, 1);
    MenuArray& update = chart->Menu(u"mnuButtonContextUpdate"_s);
    ASSERT_TRUE(chart->Menu(u"mnuButtonContext"_s).isVisible(MenuUpdate));
    // The messages use the caption's wording, so the expected texts are built from it and not
    // written out.
    const QString word = Captions()->UpdateCaption().toLower();

    // The customer side fails: its message alone, nothing cached, no supplier posting.
    FakePosting::customerError = u"Customer is blocked"_s;
    test::prompts().expectMsgBox(u"The following error occurred while attempting to "_s + word +
                                 u" the customer invoice :\r\nCustomer is blocked"_s);
    update.choose(0);
    // The bar keeps its own copy of the invoice number, which must stay empty after a failure.
    EXPECT_EQ(chart->BookingBars().Bar(bar).InvoiceNum, QString());
    EXPECT_EQ(FakePosting::commissions, 0);

    // A failed commission is reported and the update still completes.
    FakePosting::customerError.clear();
    FakePosting::commissionError = u"raise"_s;
    test::prompts().expectMsgBox(u"The following error occurred while attempting to "_s + word +
                                 u" the commission invoice :\r\n5  -  Invalid procedure call or argument"_s);
    // Scripted after the commission error because the boxes come in that order: the failure first,
    // then the success of the two invoices.
    test::prompts().expectMsgBox(u"Customer and supplier invoice "_s + word + u" completed successfully."_s);
    update.choose(0);
    // Both document numbers reach the bar despite the failed commission.
    EXPECT_EQ(chart->BookingBars().Bar(bar).InvoiceNum, u"INV9"_s);
    EXPECT_EQ(chart->BookingBars().Bar(bar).SubhireInvoiceNum, u"SUP4"_s);
    EXPECT_EQ(FakePosting::commissions, 1);

    // The customer entry needs an open shift.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"No shift has been opened."_s));
    // The combined entry above completed with no shift open, while the customer entry by itself
    // asks for one.
    chart->mnuButtonContextUpdate_Click(1);

    // Outside property lets a sub-hire needs its supplier invoice number.
    business(business::VehicleHire);
    test::prompts().expectMsgBox(u"Could not import supplier invoice. Supplier invoice number cannot be empty."_s);
    chart->mnuButtonContextUpdate_Click(2);
    ExecuteCompanySql(u"UPDATE Subhires SET InvNum = 'X1' WHERE [Number] = 4"_s);
    EXPECT_TRUE(chart->IsSubhireInvoiced(4));
    // A number without a sub-hire row counts as not invoiced.
    EXPECT_FALSE(chart->IsSubhireInvoiced(5));
}

// The package's side of a property let: supplier documents filed without a number (its user has
// no supplier series) and the commission journal's lines by reference.
struct UnnumberedPackage {
    // Static, since each posting may create its own journal object while the test needs all lines
    // together and in order.
    static inline QStringList journal;   // "reference account amount"
    struct Invoice : ledgerlink::Invoice {
        QString ImportDocument(const ledgerlink::Document&, std::int16_t, std::int32_t, const QString&) override
        {
            // Blanks with no error description: the document is filed but has no number. The
            // tables then hold an empty invoice number for it.
            return u"      "_s;
        }
        QString ErrorDescription() const override { return QString(); }
    };
    struct Journal : ledgerlink::Journal {
        void SetDataPath(const QString&) override {}
        QString ImportDocument(std::int16_t, std::int16_t) override
        {
            // Both the sign and the account are kept, so a test can tell a transfer from its
            // reversal.
            journal.push_back(pReference + u' ' + pAccountNumber + u' ' + pAmount.toFixed(2));
            return u"0"_s;
        }
    };
    struct Supplier : ledgerlink::Supplier {
        void SetDataPath(const QString&) override {}
        void LoadFromID(const QString& code) override { m_code = code; }
        QString Number() const override { return m_code; }
        QString Description() const override { return u"Owner"_s; }
        QString DeliveryAddress(std::int16_t) const override { return QString(); }
        QString Telephone() const override { return QString(); }
        QString Fax() const override { return QString(); }
        QString m_code;
    };
    struct History : ledgerlink::AccountDocuments {
        std::int16_t SetDataPath(const QString&) override { return 0; }
        // The package holds no earlier documents for an account.
        std::vector<HeldDocument> Documents(const QString&, const QString&, std::int16_t) override { return {}; }
    };
    // The package's posting, its customer side standing in for the money document.
    struct Posting : clsInvUpdatePastel {
        // Replaces the customer side alone. The supplier update and the commission transfer are
        // the real ones from the base class, and those are what the tests examine.
        void UpdateReservation(clsReservation&) override
        {
            m_errorDescription.clear();
            m_documentNumber = u"INV9"_s;
        }
    };
    // The workstation linked to it, with the commission's accounts and entry type set up.
    static void install()
    {
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        PastelPath() = u"/pastel/trust"_s;
        PackageInvUpdateFactory() = [] { return std::make_unique<Posting>(); };
        ledgerlink::Factory f;
        f.invoice = [] { return std::make_unique<Invoice>(); };
        f.journal = [] { return std::make_unique<Journal>(); };
        f.supplier = [] { return std::make_unique<Supplier>(); };
        f.accountDocuments = [] { return std::make_unique<History>(); };
        ledgerlink::setFactory(std::move(f));
        // The journal is static, so lines from an earlier test are removed.
        journal.clear();
        clsPastelParameter p;
        p.setForceTPInterface(true);
        p.setTPInterfaceToForce(0);
        p.Load();
        // Set after the load, so the loaded values do not replace them. In the journal the
        // accounts appear without the slash, as 1000000 and 2000010.
        p.setCommissionControlAcc(u"1000/000"_s);
        p.setCommissionIncomeAcc(u"2000/010"_s);
        p.setETCommissionTransfer(5);
        // Stored in the database, because the posting does not get this local object.
        p.SaveOrRaise();
    }
};

// A supplier document filed without a number is a document filed: its commission follows it on the
// supplier road and on the customer road, for each of two such documents.
TEST_F(ChartBarCommandsTest, TheCommissionFollowsADocumentFiledWithoutANumber)
{
    UnnumberedPackage::install();
    // Lets 1 and 2, earning 460.00 and 350.00, each served by the owner's sub-hire of 300.00.
    for (int n : {1, 2}) {
        // Let 1 gets sub-hire 4 and let 2 sub-hire 5, so a number mixed up between the two kinds
        // would show.
        booking(n, n, Today.addDays(-5), Today.addDays(-1), u"A"_s);
        // Price 100 for 3 days makes the owner's 300.00. The commission is what the let earns
        // above that: 160.00 for let 1 and 50.00 for let 2.
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, DurationCharged) "_s
                          u"VALUES ("_s + SqlNumber(n + 3) + u", 'S1', #10 March 2024#, #14 March 2024#, 100, 3)"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = "_s + SqlNumber(n + 3) + u", ItemPrice = "_s +
                          SqlNumber(n == 1 ? 460 : 350) + u", DurationCharged = 1 WHERE BookingNumber = "_s +
                          SqlNumber(n));
    }
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
    const QString word = Captions()->UpdateCaption().toLower();

    // Let 1 by the supplier entry.
    auto chart = open();
    rightClick(*chart, 1);
    test::prompts().expectMsgBox(u"Supplier invoice "_s + word + u" completed successfully."_s);
    // Entry 2 is the supplier side alone; the commission must go with it although no customer
    // invoice exists yet.
    chart->mnuButtonContextUpdate_Click(2);
    // The flag, and not the number, tells that the document was filed.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Subhires WHERE Invoiced = True AND InvoiceNum = ''"_s), u"1"_s);
    // The amount leaves the control account and goes to the income account under one reference, so
    // the two lines add up to zero.
    EXPECT_EQ(UnnumberedPackage::journal,
              (QStringList{u"NCT00001 1000000 -160.00"_s, u"NCT00001 2000010 160.00"_s}));

    // Let 2's document filed from its booking window, then its customer invoice from the chart.
    {
        clsSubhire s;
        s.LoadFromId(5);
        clsInvUpdatePastel u;
        // Filed directly through the posting class, without the chart, so the chart's copy of
        // booking 2 is out of date afterwards.
        u.UpdateSubhire(s);
        ASSERT_EQ(u.ErrorDescription(), QString());
    }
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Subhires WHERE Invoiced = True AND InvoiceNum = ''"_s), u"2"_s);
    // Each filed document has its own history line, although both lines have the same empty
    // number.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = ''"_s), u"2"_s);
    // Emptied so that the lines found below can only come from the customer command on let 2.
    UnnumberedPackage::journal.clear();
    // Makes the chart read the sub-hire's new state before the menu is set up from it.
    chart->RefreshChangedBookings();
    rightClick(*chart, 2);
    test::prompts().expectMsgBox(Captions()->UpdateCaption() + u" invoice ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Customer invoice "_s + word + u" completed successfully."_s);
    // Entry 1 is the customer side. The owner's document is already filed and its commission has
    // not been transferred, so this command has to do it.
    chart->mnuButtonContextUpdate_Click(1);
    EXPECT_EQ(UnnumberedPackage::journal,
              (QStringList{u"NCT00002 1000000 -50.00"_s, u"NCT00002 2000010 50.00"_s}));
}

// Both roads transfer the commission of a let: it goes into the journal once for the owner's
// document. A document filed without a number is offered for its un-update and not for a second
// update; the un-update takes its own history line and the commission back and offers the update
// again, whose commission goes in anew.
TEST_F(ChartBarCommandsTest, TheCommissionGoesInOnceForEachDocumentOfALet)
{
    UnnumberedPackage::install();
    // The let earns 460.00 and its owner's sub-hire costs 300.00.
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"A"_s);
    // 100 for 3 days is 300.00, so the commission on 460.00 is 160.00.
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, DurationCharged) "_s
                      u"VALUES (4, 'S1', #10 March 2024#, #14 March 2024#, 100, 3)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 4, ItemPrice = 460, DurationCharged = 1 WHERE BookingNumber = 1"_s);
    // The owner's document of another let, filed without a number too, alike in its totals.
    ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total, DocType) "_s
                      u"VALUES ('', #9 March 2024#, 'ItemGrid', 'S1', 0, 300, 8)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
    const QString word = Captions()->UpdateCaption().toLower();
    const QStringList commission{u"NCT00001 1000000 -160.00"_s, u"NCT00001 2000010 160.00"_s};
    // The same reference and accounts as the transfer with the signs turned round, so a transfer
    // and its reversal cancel out.
    const QStringList reversal{u"NCT00001 1000000 160.00"_s, u"NCT00001 2000010 -160.00"_s};
    // Counts the owner's history lines without a number. It starts at 1 because of the other let's
    // document, so 2 means this let's document is filed.
    const auto blankLines = [] {
        return value(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = '' AND Client_Code = 'S1'"_s);
    };
    auto chart = open();
    MenuArray& menu = chart->Menu(u"mnuButtonContext"_s);
    MenuArray& update = chart->Menu(u"mnuButtonContextUpdate"_s);
    MenuArray& unupdate = chart->Menu(u"mnuButtonContextUnupdate"_s);

    rightClick(*chart, 1);
    ASSERT_TRUE(menu.isVisible(MenuUpdate));
    EXPECT_TRUE(update.isEnabled(2));
    test::prompts().expectMsgBox(u"Supplier invoice "_s + word + u" completed successfully."_s);
    // Chosen through the menu instead of calling the handler, so the enabled states checked here
    // are those a user meets.
    update.choose(2);
    EXPECT_EQ(UnnumberedPackage::journal, commission);
    EXPECT_EQ(blankLines(), u"2"_s);

    // The customer road after it: the supplier side is filed, the commission is in.
    rightClick(*chart, 1);
    ASSERT_TRUE(menu.isVisible(MenuUpdate));
    EXPECT_TRUE(update.isEnabled(1));
    // The empty number must not make the supplier side look open. It is refused a second update
    // and offered for un-update instead.
    EXPECT_FALSE(update.isEnabled(2));
    ASSERT_TRUE(menu.isVisible(MenuUnupdate));
    EXPECT_TRUE(unupdate.isEnabled(2));
    test::prompts().expectMsgBox(Captions()->UpdateCaption() + u" invoice ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Customer invoice "_s + word + u" completed successfully."_s);
    update.choose(1);
    // The journal is unchanged: the customer command sees that the commission already went in with
    // the supplier document.
    EXPECT_EQ(UnnumberedPackage::journal, commission);

    rightClick(*chart, 1);
    // With both sides filed nothing is left to update, so the whole entry disappears.
    EXPECT_FALSE(menu.isVisible(MenuUpdate));
    ASSERT_TRUE(unupdate.isEnabled(2));
    test::prompts().expectMsgBox(u"Unupdate completed successfully."_s);
    // Takes back the supplier side alone.
    unupdate.choose(2);
    // The lists are joined in order, so this also checks that the reversal comes after the
    // transfer.
    EXPECT_EQ(UnnumberedPackage::journal, commission + reversal);
    EXPECT_EQ(blankLines(), u"1"_s);
    // The other let's line has the same empty number, supplier and total, so its date is used to
    // prove that the right one was removed.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Date = #9 March 2024#"_s), u"1"_s);

    rightClick(*chart, 1);
    ASSERT_TRUE(menu.isVisible(MenuUpdate));
    // The supplier side is open again, which shows that the un-update cleared its filed state as
    // well as the history line.
    EXPECT_TRUE(update.isEnabled(2));
    EXPECT_FALSE(unupdate.isEnabled(2));
    test::prompts().expectMsgBox(u"Supplier invoice "_s + word + u" completed successfully."_s);
    update.choose(2);
    // The second filing transfers the commission anew, and the three entries leave a net 160.00 on
    // the income account.
    EXPECT_EQ(UnnumberedPackage::journal, commission + reversal + commission);
    EXPECT_EQ(blankLines(), u"2"_s);
}

TEST_F(ChartBarCommandsTest, UnupdateRefusedWhileTheSupplierIsPaid)
{
    // Both the supplier and the customer side are already invoiced, and the payment added below is
    // the one thing in the way.
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, Invoiced, InvoiceNum) VALUES (4, 'S1', True, 'SI1')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Client_Code) VALUES ('SI1', 'S1')"_s);
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"A"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 4, InvoiceNum = 'IN1', Invoiced = True WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount) VALUES (4, 10)"_s);
    auto chart = open();
    rightClick(*chart, 1);
    test::prompts().expectMsgBox(u"Could not proceed with unupdate - Payments have already been made on this "_s +
                                 Captions()->SubhireCaption().toLower() + u"."_s);
    chart->mnuButtonContextUnupdate_Click(0);
    // An empty log shows that the refusal came before anything was undone.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UnupdateReservationLog"_s), u"0"_s);
    ExecuteCompanySql(u"DELETE FROM SupplierPayments"_s);
    test::prompts().expectMsgBox(u"Unupdate completed successfully."_s);
    // The same command with the payment gone: it writes one log line, removes the supplier's
    // history and frees the sub-hire.
    chart->mnuButtonContextUnupdate_Click(0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UnupdateReservationLog"_s), u"1"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SupplierHistory"_s), u"0"_s);
    EXPECT_EQ(value(u"SELECT Invoiced FROM Subhires WHERE [Number] = 4"_s), u"False"_s);
}

TEST_F(ChartBarCommandsTest, BookingStatusChecks)
{
    // One booking for each case: booking 1 has an unsettled refund, booking 2 goes on rent with a
    // part-paid deposit, and booking 3 is cancelled with one.
    booking(1, 1, Today, Today.addDays(3), u"D"_s);
    booking(2, 2, Today, Today.addDays(3), u"D"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET RefundTotal = 120.5 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, AmountPaid) VALUES (2, 100, True, 40)"_s);
    booking(3, 3, Today, Today.addDays(3), u"D"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, AmountPaid) VALUES (3, 100, True, 40)"_s);
    // The booking carries the paid amount as well as the deposit row, so both are kept at 40.
    ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 40 WHERE BookingNumber IN (2, 3)"_s);
    // Cancelling or arriving a booking with deposit payments needs an open shift.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
    auto chart = open();
    MenuArray& status = chart->Menu(u"mnuButtonContextStatus"_s);

    rightClick(*chart, 1);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Outstanding amount of 120.50 must first be settled"_s));
    // Entry 0 cancels. The outstanding 120.50 stops it and no question is asked.
    status.choose(0);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 1"_s), u"D"_s);

    // Deposit 100 raised with 40 paid: asked whether to go on; No keeps the status.
    rightClick(*chart, 2);
    const QString question = u"Deposit Paid less than Deposit Raised."_s;
    test::prompts().expectMsgBox(ui::TextMatch::contains(question)).answer(ui::vbNo);
    // Entry 3 sets the booking on rent, stored as L.
    status.choose(3);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 2"_s), u"D"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(question)).answer(ui::vbYes);
    // Going on leads to a second question, which has to be scripted after the first.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"the deposit must first be applied."_s)).answer(ui::vbYes);
    status.choose(3);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 2"_s), u"L"_s);
    // Applying the deposit brings its amount down from the 100 raised to the 40 that was paid.
    EXPECT_EQ(value(u"SELECT Amount FROM Deposits WHERE ResNum = 2"_s).toDouble(), 40.0);

    // Cancelling with a paid deposit: No keeps it; Yes refunds it and asks for the reason.
    ExecuteCompanySql(u"UPDATE Parameter SET CancelReservation = True"_s);
    // The parameters were loaded before the setting changed. With it on, a cancellation asks for a
    // reason.
    Parameters()->Refresh();
    rightClick(*chart, 3);
    const QString refund = u"Are you sure you want to refund the deposit ?"_s;
    test::prompts().expectMsgBox(ui::TextMatch::contains(refund)).answer(ui::vbNo);
    // No ends the command at once: no reason is asked for, and the deposit stays.
    status.choose(0);
    EXPECT_EQ(value(u"SELECT Refunded FROM Deposits WHERE ResNum = 3"_s), u"False"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(refund)).answer(ui::vbYes);
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer("moved");
    // Refunds first and then asks for the reason, the order in which the two prompts are scripted.
    status.choose(0);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 3"_s), u"C"_s);
    EXPECT_EQ(value(u"SELECT Refunded FROM Deposits WHERE ResNum = 3"_s), u"True"_s);
}

TEST_F(ChartBarCommandsTest, DetailsOfABookingDeletedElsewhere)
{
    booking(1, 1, Today, Today.addDays(3), u"D"_s);
    auto chart = open();
    rightClick(*chart, 1);
    int accepted = 0;
    chartWindows().BookingDetails = [&](std::int32_t number) {
        EXPECT_EQ(number, 1);
        ++accepted;
        // True reports that the details were accepted.
        return true;
    };
    chart->ShowBookingDetails();
    EXPECT_EQ(accepted, 1);
    // No booking has the number 0, so the chart finds itself with a current booking that does not
    // exist.
    chart->CurrentReservation().setBookingNumber(0);
    const QString word = Captions()->ReservationCaption();
    test::prompts().expectMsgBox(u"This "_s + word.toLower() + u" does not exist."_s);
    chart->ShowBookingDetails();
    // The chart lets go of its current bar, and the details window is not opened a second time.
    EXPECT_EQ(chart->CurrentButton(), 0);
    EXPECT_EQ(accepted, 1);
}

TEST_F(ChartBarCommandsTest, DetailedDescriptionShowsTheRowsItemAndLegendEntriesHide)
{
    QString shown;
    modalHook<frmTooltip>() = [&shown](frmTooltip& w) { shown = w.lblCode->text(); };
    auto chart = open();
    MenuArray& item = chart->Menu(u"mnuItemContext"_s);
    ASSERT_TRUE(item.exists(4));
    // Entry 4 stands directly in front of entry 5 in the menu, whatever the order of their
    // indexes.
    EXPECT_EQ(item.menu()->actions().indexOf(item.action(4)), item.menu()->actions().indexOf(item.action(5)) - 1);
    // Rows count from zero, so row 1 is the second item, I2.
    chart->lblDown_MouseDown(1, Qt::RightButton);
    item.menu()->hide();
    item.choose(4);
    // The hook refers to the local text above, so it is cleared before that goes out of scope.
    modalHook<frmTooltip>() = nullptr;
    EXPECT_EQ(shown, u"I2"_s);

    chart->HideLegendEntry(6);
    // There is no such legend entry; the call has to pass without effect.
    chart->HideLegendEntry(99);
    // The chart is never shown in this test, so plain visibility would be false in any case.
    // Asking relative to the chart tells whether the entry itself was hidden, box and colour mark
    // alike.
    EXPECT_FALSE(chart->chkLegend[6]->isVisibleTo(chart.get()));
    EXPECT_FALSE(chart->shpLegend[6]->isVisibleTo(chart.get()));
}

// Drags the bar's right edge by whole days and lets go.
void stretch(frmGridItem& chart, std::int32_t bookingNumber, int days)
{
    const std::int32_t bar = chart.BookingBars().IndexOf(bookingNumber);
    // Measured before the drag, since the bar's width changes with it.
    const std::int32_t width = chart.BarRect(bar).width();
    const std::int32_t by = days * chart.Geometry().ColumnWidth();
    // A move without a button comes first: it is what puts the bar into stretch mode near its
    // right edge, and the press then starts the drag.
    chart.lblButton_MouseMove(bar, Qt::NoButton, width - 10, 50);
    // The assertion leaves this helper and not the calling test, which is possible because the
    // helper returns nothing.
    ASSERT_TRUE(chart.ShowsStretchPointer());
    chart.lblButton_MouseDown(bar, Qt::LeftButton, width - 10, 50);
    chart.lblButton_MouseMove(bar, Qt::LeftButton, width - 10 + by, 50);
    // Released at the position of the last move, so the drag ends on a whole number of columns.
    chart.lblButton_MouseUp(bar, Qt::LeftButton, width - 10 + by, 50);
}

TEST_F(ChartBarCommandsTest, AStretchPricesAgainAndMovesTheSubhire)
{
    business(business::EquipmentHire);
    // The item's price is what the longer booking is charged again with.
    ExecuteCompanySql(u"UPDATE Item SET Price1 = 100 WHERE Code = 'I1'"_s);
    booking(1, 1, Today, Today, u"D"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DurationCharged = 1, PriceCalculation = 2, ItemPrice = 100, SubhireNum = 4 "
                      u"WHERE BookingNumber = 1"_s);
    // The sub-hire starts with the same single day as the booking, so a change in it can only come
    // from the stretch.
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, OwnItem, DateStart, DateEnd, DurationCharged) "
                      u"VALUES (4, 'S1', 'I1', "_s + SqlDate(DateTime::fromDate(Today)) + u", "_s +
                      SqlDate(DateTime::fromDate(Today)) + u", 1)"_s);
    auto chart = open();
    // A double click in the stretch zone opens no details.
    int details = 0;
    chartWindows().ContractDetails = [&details](std::int32_t) { ++details; };
    const std::int32_t bar = chart->BookingBars().IndexOf(1);
    chart->lblButton_MouseMove(bar, Qt::NoButton, chart->BarRect(bar).width() - 10, 50);
    ASSERT_TRUE(chart->ShowsStretchPointer());
    chart->lblButton_DblClick(bar);
    EXPECT_EQ(details, 0);
    // Two more days turn one day into three: 3 x 100 = 300.
    stretch(*chart, 1, 2);
    EXPECT_EQ(value(u"SELECT DurationCharged FROM Bookings WHERE BookingNumber = 1"_s).toDouble(), 3.0);
    EXPECT_EQ(value(u"SELECT ItemPrice FROM Bookings WHERE BookingNumber = 1"_s).toDouble(), 300.0);
    // Loaded from the database after the drag, to check that the sub-hire's end and duration were
    // stored along with the booking's.
    clsSubhire s;
    s.LoadFromId(4);
    EXPECT_EQ(s.dateEnd().date(), Today.addDays(2));
    EXPECT_EQ(s.DurationCharged(), Currency::fromInt(3));

    // Self storage is not priced again.
    business(business::SelfStorage);
    stretch(*chart, 1, 1);
    // The booking is one day longer, but the price stays at 300 and does not go to 400.
    EXPECT_EQ(value(u"SELECT ItemPrice FROM Bookings WHERE BookingNumber = 1"_s).toDouble(), 300.0);
}

TEST_F(ChartBarCommandsTest, AStretchedVehicleKeepsItsInsuranceAndFreeKilometresInStep)
{
    business(business::VehicleHire);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('INS', 'Insurance')"_s);
    // Ties the INS rate to the item, which is how the stretch knows which cost line is the
    // insurance.
    ExecuteCompanySql(u"UPDATE Item SET RateInsurance = 'INS' WHERE Code = 'I1'"_s);
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Code, FreeKM) VALUES ('CAR', 'CAR', 100)"_s);
    booking(1, 1, Today, Today, u"D"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DurationCharged = 1, Category = 'CAR' WHERE BookingNumber = 1"_s);
    // The insurance starts with quantity 1 for the one day charged.
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                      u"InclCharge) VALUES (1, 0, 'INS', 1, 10, 10)"_s);
    auto chart = open();
    stretch(*chart, 1, 2);
    // 100 free kilometres a day for 3 days.
    EXPECT_EQ(value(u"SELECT KMFree FROM Bookings WHERE BookingNumber = 1"_s), u"300"_s);
    // The insurance line's quantity follows the days charged, from 1 to 3.
    EXPECT_EQ(value(u"SELECT Qty FROM ReservationAdditionalCosts WHERE ReservationNum = 1"_s).toDouble(), 3.0);
}

TEST_F(ChartBarCommandsTest, SubhireViewOfTheSummaryPanel)
{
    business(business::EquipmentHire);
    // Booking 1 gets a sub-hire whose supplier is not on file, booking 2 none, and booking 3 one
    // with a known supplier.
    booking(1, 1, Today, Today.addDays(2), u"D"_s);
    booking(2, 2, Today, Today.addDays(2), u"D"_s);
    booking(3, 3, Today, Today.addDays(2), u"D"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 12 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 13 WHERE BookingNumber = 3"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (12, 'GONE')"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (13, 'S1')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone, UserDefined2) VALUES ('S1', "
                      u"'Hire Co', '011 555', 'net 30')"_s);
    auto chart = open();
    const ChartBars& bars = chart->BookingBars();
    // Moving over a bar makes its booking the current one and fills the panel.
    chart->lblButton_MouseMove(bars.IndexOf(2), Qt::NoButton, 10, 10);
    EXPECT_FALSE(chart->radCurrentSubhire->isVisibleTo(chart.get()));
    chart->SwitchPanelView();   // F7 does nothing without a sub-hire
    EXPECT_TRUE(chart->radCurrentReservation->isChecked());

    chart->lblButton_MouseMove(bars.IndexOf(1), Qt::NoButton, 10, 10);
    ASSERT_TRUE(chart->radCurrentSubhire->isVisibleTo(chart.get()));
    const QString subhire = Captions()->SubhireCaption();
    const QString supplier = Captions()->SupplierCaption().toLower();
    EXPECT_EQ(chart->radCurrentSubhire->text(), subhire + u" <F7>"_s);
    chart->SwitchPanelView();
    // The sub-hire exists but its supplier code has no master record, so the panel gives its
    // number and says so instead of showing supplier details.
    EXPECT_EQ(chart->txtCurrentButton->toPlainText(), subhire + u" Number 12\nNo "_s + supplier + u" selected or "_s +
                                                          supplier + u" does not exist."_s);
    // Dark red marks the sub-hire view and dark blue the booking view.
    EXPECT_EQ(chart->frameCurrentDetails->palette().color(QPalette::Window), QColor(128, 0, 0));
    // The key hint stands on the choice that F7 would switch to, so it has moved to the booking.
    EXPECT_EQ(chart->radCurrentReservation->text(), Captions()->ReservationCaption() + u" <F7>"_s);

    // The view stays while the next booking has a sub-hire, with its own supplier.
    chart->lblButton_MouseMove(bars.IndexOf(3), Qt::NoButton, 10, 10);
    EXPECT_TRUE(chart->radCurrentSubhire->isChecked());
    EXPECT_TRUE(chart->txtCurrentButton->toPlainText().startsWith(subhire + u" Number 13\nS1 Hire Co"_s));
    EXPECT_EQ(chart->txtTelephone->text(), u"011 555"_s);
    EXPECT_TRUE(chart->txtUDF->toPlainText().contains(u"net 30"_s));

    // A booking without one goes back to the booking view.
    chart->lblButton_MouseMove(bars.IndexOf(2), Qt::NoButton, 10, 10);
    // The sub-hire view has nothing to show here, so the panel switches by itself and takes its
    // colour back.
    EXPECT_TRUE(chart->radCurrentReservation->isChecked());
    EXPECT_EQ(chart->frameCurrentDetails->palette().color(QPalette::Window), QColor(0, 0, 128));
}

TEST_F(ChartBarCommandsTest, SupplierMonthlyReportOfTheSubhiresSupplier)
{
    booking(1, 1, QDate(2024, 2, 27), Today, u"L"_s);
    booking(2, 2, Today, Today.addDays(2), u"D"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 12 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (12, 'S1')"_s);
    std::vector<SupplierMonthlyReportRequest> runs;
    // Keeps each request, so the test can check both that the report ran once and what it was
    // asked for.
    chartWindows().SupplierMonthlyReport = [&runs](const SupplierMonthlyReportRequest& r) { runs.push_back(r); };
    auto chart = open();
    MenuArray& documents = chart->Menu(u"mnuButtonContextDocuments"_s);
    const int report = 12;   // the submenu's last entry
    rightClick(*chart, 2);
    EXPECT_FALSE(documents.isVisible(report));
    // The entry is hidden for this booking, but the handler guards itself too: no box appears and
    // no report runs.
    chart->mnuButtonContextDocumentsSupplierStatements_Click();   // no sub-hire: nothing
    rightClick(*chart, 1);
    EXPECT_TRUE(documents.isVisible(report));
    // The sub-hire names supplier S1, whose master record is added further down.
    test::prompts().expectMsgBox(Captions()->SupplierCaption() + u" not found."_s);
    documents.choose(report);
    EXPECT_TRUE(runs.empty());
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Hire Co')"_s);
    // Works without another right-click, so the supplier is looked up when the entry is chosen.
    documents.choose(report);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].SupplierName, u"Hire Co"_s);
    // February is the month in which booking 1 arrived, not March, in which it ends.
    EXPECT_EQ(runs[0].Month, 2);
    EXPECT_EQ(runs[0].Year, 2024);
    EXPECT_EQ(runs[0].ItemCode, u"I1"_s);
}

TEST_F(ChartBarCommandsTest, TermedInvoicesOnDepartureWithTheOwnLedger)
{
    business(business::EquipmentHire);
    // The own ledger takes the next customer invoice number from the parameters, so the number
    // expected below is known.
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'IN000001'"_s);
    Parameters()->Refresh();
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
    booking(1, 1, Today.addDays(-5), Today.addDays(-1), u"L"_s);
    // A booking with nothing to invoice is marked "Not Invoiced" instead.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = 1"_s);
    PastelParameters() = std::make_unique<clsPastelParameter>();
    // With this on, setting a booking to termed also posts its customer invoice.
    PastelParameters()->setUpdateInvoiceOnDeparture(true);
    auto chart = open();
    const std::int32_t bar = rightClick(*chart, 1);
    test::prompts().expectMsgBox(u"Customer invoice "_s + Captions()->UpdateCaption().toLower() +
                                 u" completed successfully."_s);
    // The status text comes from the table, where index 4 is termed, stored as A.
    ASSERT_TRUE(chart->ChangeBookingStatus(StatusTable()[4].Text, bar, QString()));
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 1"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT InvoiceNum FROM Bookings WHERE BookingNumber = 1"_s), u"IN000001"_s);
    // The bar's cached number must match the stored one without the chart being filled again.
    EXPECT_EQ(chart->BookingBars().Bar(bar).InvoiceNum, u"IN000001"_s);
    // TearDown does not touch these parameters, so the test removes them itself to keep invoicing
    // on departure out of later tests.
    PastelParameters().reset();
}

} // namespace
} // namespace qb
