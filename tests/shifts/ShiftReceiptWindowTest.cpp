/*
 * Drives the supervisor cash-up window through its handlers and child widgets against the test
 * company's tables. Tests store supervisor shifts, user shifts and documents first, because
 * Form_Load reads them, and then check grid cells, labels and stored rows. Message boxes are
 * scripted: an expected prompt is queued before the call that raises it, in the order of
 * appearance. The main window is replaced by a counter of sign-outs, and the workstation's
 * settings are globals shared between windows.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"

#include "ShiftWindowFixture.h"

#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using namespace test::right;

// Counts the sign-outs the main window sees.
class CountingSession : public SessionMainWindow {
public:
    int signOuts = 0;
    void setLoggedIn(bool) override {}
    void ShowActiveUser(bool) override {}
    void ShowBranch(bool) override {}
    void setShowDatabasePath(bool) override {}
    // Signing out reaches the main window as this call, so it is the one counted; the other
    // overrides do nothing.
    void enableLoginTimer() override { ++signOuts; }
    QString activeWindowName() const override { return QString(); }
    void hideWindow(const QString&) override {}
    void unloadWindow(const QString&) override {}
};

// Gives the window a signed-in supervisor, Ann, and two users whose differing rights place their
// shifts in different locations: anna in the Restaurant and fred at the Front Desk.
class ShiftReceiptWindowTest : public test::ShiftWindowFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to go first: the UPDATE below changes the row of user 7, which is
        // not inserted here.
        ShiftWindowFixture::SetUp();
        SessionWindow() = &session;
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, u"Demo"_s};
        // Ann (7) is the supervisor.
        ExecuteCompanySql(u"UPDATE Users SET Permission = "_s + SqlString(permission({SupervisorCashup})) +
                          u" WHERE UserId = 7"_s);
        user(20, "anna", {ProfileR});
        user(21, "fred", {ItemGrid});
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it must be cleared before the fixture
        // is destroyed.
        SessionWindow() = nullptr;
        WorkstationPrinters() = {};
        BusinessType() = 0;
        XeroInterface() = false;
    }
    template <class T> static T* child(QWidget& w, const char* name) { return w.findChild<T*>(QString::fromLatin1(name)); }
    // Starts below the fixed rows, so headings are left out. Blank rows are kept, which is why
    // some expected lists end in an empty string.
    static QStringList column(const ctlFlexGrid& g, int col)
    {
        QStringList out;
        for (std::int32_t r = g.FixedRows(); r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }
    // Finds a shift by its number in column 1, skipping the heading row. The -1 for a shift that
    // is not listed is also used by tests to show that it has gone.
    static std::int32_t rowOf(const ctlFlexGrid& g, const QString& shift)
    {
        for (std::int32_t r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == shift)
                return r;
        return -1;
    }

    CountingSession session;
};

TEST_F(ShiftReceiptWindowTest, StartLinksStrayShiftsAndEveryWayOutSignsOutOnce)
{
    supervisorShift("SUP00004", 7, true);
    attach(7, 20);
    // The row names no supervisor shift. Loading the window links it to SUP00004, because anna
    // (20) is attached to Ann (7), whose supervisor shift is open. The SELECT after the block
    // reads the link from the table, so it must be stored and not just displayed.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 20, True)"_s);
    sale("SFT00001", "42");
    {
        frmShiftReceipt w;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), u"Supervisor Shift Cashup"_s);
        EXPECT_EQ(child<QLabel>(w, "lblShiftNum")->text(), u"SUP00004"_s);
        EXPECT_EQ(child<QLabel>(w, "lblUser")->text(), u"Ann"_s);
        EXPECT_EQ(child<QLabel>(w, "lblShiftTotal")->text(), u"42.00"_s);
        EXPECT_EQ(child<QLabel>(w, "lblInterface")->text(), u"Interface: Kestra"_s);
        // The window is not shown here, so isVisible would be false for every child. isHidden
        // tells whether the button itself was hidden.
        EXPECT_TRUE(child<QPushButton>(w, "btnOpenSuperShift")->isHidden());
        EXPECT_FALSE(child<QPushButton>(w, "btnEditSuperShift")->isHidden());
        EXPECT_EQ(child<QComboBox>(w, "cboPrinter")->count(), 4);
        // The shift stands below the Restaurant heading in row 2, hence row 3.
        EXPECT_EQ(rowOf(*w.FgShift(), u"SFT00001"_s), 3);
        test::checkFirstSize(w, u"frmShiftReceipt"_s);
        w.btnClose_Click();
        EXPECT_EQ(session.signOuts, 1);
        // The close button has signed out already, and the unload that follows must not do it a
        // second time.
        w.Form_Unload();
        EXPECT_EQ(session.signOuts, 1);
    }
    EXPECT_EQ(text(u"SELECT SupervisorShiftNumber FROM TransactionShift"_s), u"SUP00004"_s);

    const struct {
        int businessType;
        bool xero;
        const char* openCaption;
        const char* cashupCaption;
        bool reconciliation;
        const char* interface;
    } cases[] = {
        {business::SelfStorage, false, "Open Shift", "Cashup", false, "Interface: Kestra"},
        {business::PropertyManagement, true, "Supervisor Open Shift", "Supervisor Shift Cashup", true,
         "Interface: Xero"},
    };
    for (const auto& c : cases) {
        BusinessType() = c.businessType;
        XeroInterface() = c.xero;
        // Replaces the fourth name given in SetUp. The combo then holds a single entry although
        // four printers are still set.
        WorkstationPrinters()[3] = u"Screen Print"_s;
        frmShiftReceipt w;
        w.Form_Load();
        EXPECT_EQ(child<QPushButton>(w, "btnOpenSuperShift")->text(), QString::fromUtf8(c.openCaption));
        EXPECT_EQ(child<QPushButton>(w, "btnShiftCashup")->text(), QString::fromUtf8(c.cashupCaption));
        EXPECT_EQ(w.findChild<QAction*>(u"mnuShiftOptionsRecon"_s)->isVisible(), c.reconciliation);
        EXPECT_EQ(child<QLabel>(w, "lblInterface")->text(), QString::fromUtf8(c.interface));
        EXPECT_EQ(child<QComboBox>(w, "cboPrinter")->count(), 1);
        // The count runs on through the whole test: it is 1 after the block above, then 2 and 3
        // after the two cases. Comparing with the value before shows that each way out adds
        // exactly one.
        const int before = session.signOuts;
        // The two cases also cover two more ways out, the log-off menu and the close box, besides
        // the button used above.
        if (c.xero) {
            w.findChild<QAction*>(u"mnuLogOff"_s)->trigger();
        } else {
            w.show();
            w.close();   // the close box
        }
        EXPECT_EQ(session.signOuts, before + 1) << c.businessType;
    }
}

TEST_F(ShiftReceiptWindowTest, SelectingAShiftListsItsDocumentsInItsLocationsLayout)
{
    supervisorShift("SUP00001", 7, true);
    userShift("SFT00001", 20, "SUP00001", true);
    userShift("SFT00002", 21, "SUP00001", false, "80");
    // Order type 0 with table number 4 is what the Restaurant layout turns into "Table 4".
    document(u"SFT00001"_s, 0, 0, "30", "0", u", CustCode, OrderType, TableNum"_s, u", 'C1', 0, 4"_s);
    document(u"SFT00002"_s, 0, 0, "80", "0", u", OrderType, TableNum"_s, u", 0, 9"_s);
    frmShiftReceipt w;
    w.Form_Load();
    ctlFlexGrid& shifts = *w.FgShift();
    ctlFlexGrid& documents = *w.FgHeader();

    shifts.setSelectedRow(rowOf(shifts, u"SFT00001"_s));
    EXPECT_EQ(child<QLabel>(w, "lblFgHeader")->text(), u"Transaction (SFT00001)"_s);
    EXPECT_EQ(w.State().SelectedShiftLocation, 0);
    // One document gives two rows: its own and a blank one after it.
    EXPECT_EQ(column(documents, 1), (QStringList{u"C1"_s, QString()}));
    EXPECT_EQ(documents.TextMatrix(1, 2), u"Table 4"_s);
    EXPECT_EQ(documents.TextMatrix(0, 2), u"Table / TA"_s);
    // The two buttons exclude each other: an open shift can be closed, and a closed one such as
    // SFT00002 below can be opened.
    EXPECT_TRUE(child<QPushButton>(w, "btnCloseShift")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "btnOpenShift")->isEnabled());

    shifts.setSelectedRow(rowOf(shifts, u"SFT00002"_s));
    // Fred's shift belongs to location 2, whose layout has no table column. His document does
    // carry table number 9, so the blank cell, the blank heading and the zero width show that the
    // column is suppressed and not merely without data.
    EXPECT_EQ(w.State().SelectedShiftLocation, 2);
    EXPECT_EQ(documents.TextMatrix(1, 4), u"80.00"_s);
    EXPECT_EQ(documents.TextMatrix(1, 2), QString());   // the Restaurant column is hidden
    EXPECT_EQ(documents.TextMatrix(0, 2), QString());
    EXPECT_EQ(documents.ColWidth(2), 0);
    EXPECT_TRUE(child<QPushButton>(w, "btnOpenShift")->isEnabled());

    shifts.setSelectedRow(2);   // the Restaurant heading
    EXPECT_EQ(child<QLabel>(w, "lblFgHeader")->text(), u"Transaction (Restaurant)"_s);
    // A location heading is a row that can be selected but is no shift, so the location falls back
    // to -1 instead of keeping fred's 2.
    EXPECT_EQ(w.State().SelectedShiftLocation, -1);
    // Selecting a heading blanks the documents but leaves two empty rows, unlike a change of
    // location, which cuts the grid down to its heading row.
    EXPECT_EQ(column(documents, 4), (QStringList{QString(), QString()}));

    // Another location cuts the documents to their heading.
    child<QComboBox>(w, "cboLocation")->setCurrentIndex(3);
    // The handler is called directly after the index is set. Only fred's shift belongs to the
    // location chosen, so the total is his 80.00 and anna's shift is no longer listed.
    w.cboLocation_Click();
    EXPECT_EQ(documents.Rows(), 1);
    EXPECT_EQ(child<QLabel>(w, "lblShiftTotal")->text(), u"80.00"_s);
    EXPECT_EQ(rowOf(shifts, u"SFT00001"_s), -1);
}

TEST_F(ShiftReceiptWindowTest, RightClickOffersTheShiftMenuOnShiftRowsOnly)
{
    supervisorShift("SUP00001", 7, true);
    userShift("SFT00001", 20, "SUP00001", false, "15");
    frmShiftReceipt w;
    w.Form_Load();
    w.show();
    ctlFlexGrid& shifts = *w.FgShift();
    // The handler is given a height and not a row, so it has to work out the row itself. Aiming at
    // the middle keeps the click clear of the borders between rows.
    const auto middleOf = [&shifts](std::int32_t row) {
        return static_cast<float>(shifts.RowPos(row) + shifts.RowHeight(row) / 2);
    };
    w.FgShift_MouseUp(2, 0, 10, middleOf(2));   // the Restaurant heading
    EXPECT_EQ(child<QLabel>(w, "lblFgHeader")->text(), u"Transaction (Restaurant)"_s);
    EXPECT_FALSE(w.mnuShiftOptions()->isVisible());
    w.FgShift_MouseUp(2, 0, 10, middleOf(shifts.Rows() - 1));   // the last row never answers
    // The label still names the Restaurant, which shows that the click selected nothing, and not
    // just that no menu came up.
    EXPECT_EQ(child<QLabel>(w, "lblFgHeader")->text(), u"Transaction (Restaurant)"_s);

    const std::int32_t closed = rowOf(shifts, u"SFT00001"_s);
    w.FgShift_MouseUp(2, 0, 10, middleOf(closed));
    EXPECT_EQ(child<QLabel>(w, "lblFgHeader")->text(), u"Transaction (SFT00001)"_s);
    EXPECT_TRUE(w.mnuShiftOptions()->isVisible());
    // The menu follows the state of the shift under the mouse: this one is closed, so closing is
    // greyed and re-opening is offered.
    EXPECT_FALSE(w.findChild<QAction*>(u"mnuCloseShift"_s)->isEnabled());
    EXPECT_TRUE(w.findChild<QAction*>(u"mnuReopenShift"_s)->isEnabled());
    EXPECT_EQ(w.State().SelectedShiftLocation, 0);
    // The menu does not hold up the handler, so it is still on screen here and is hidden before
    // the window closes.
    w.mnuShiftOptions()->hide();
    w.btnClose_Click();
}

TEST_F(ShiftReceiptWindowTest, StockReportCommandsSayWhenTheLinkCannotAnswer)
{
    supervisorShift("SUP00001", 7, true);
    userShift("SFT00001", 20, "SUP00001", false, "15");
    // Looks entries up by object name, so renaming an action in the window makes this return null
    // and the calls on it fail.
    const auto entry = [](frmShiftReceipt& w, const char* name) {
        return w.findChild<QAction*>(QString::fromLatin1(name));
    };
    const QString notLinked = u"Not available in this mode!\r\n\r\nPastel not linked."_s;
    {
        frmShiftReceipt w;
        w.Form_Load();
        ASSERT_TRUE(entry(w, "mnuReportsItemsNotLInkedToPastelCode"));
        EXPECT_FALSE(entry(w, "mnuStockValidationReport")->isVisible());   // no stock validation set
        EXPECT_FALSE(entry(w, "mnuStockVSEvoStockReport")->isVisible());   // not Evolution
        test::prompts().expectMsgBox(notLinked).withTitle(u"Quellbay"_s);
        // The command still runs when triggered although its entry is hidden. The handler
        // therefore makes its own check and tells the user why there is no report.
        entry(w, "mnuStockValidationReport")->trigger();
        test::prompts().expectMsgBox(notLinked).withTitle(u"Quellbay"_s);
        entry(w, "mnuStockVSEvoStockReport")->trigger();
        w.btnClose_Click();
    }
    // With a package linked, the general refusal no longer applies and each command goes on to its
    // own condition: the negative stock setting for the first, Evolution for the second. A new
    // window is loaded after the change.
    TPInterfaceType() = 1;   // Pastel Partner
    frmShiftReceipt w;
    w.Form_Load();
    test::prompts()
        .expectMsgBox(u"Force Negative Stock Validation not selected at Setup Company POS - Stock"_s)
        .withTitle(u"Quellbay"_s);
    entry(w, "mnuStockValidationReport")->trigger();
    test::prompts().expectMsgBox(u"Only Available when interfaced with Evolution!"_s).withTitle(u"Quellbay"_s);
    entry(w, "mnuStockVSEvoStockReport")->trigger();
    w.btnClose_Click();
}

TEST_F(ShiftReceiptWindowTest, TheCreditNoteMenuOpensThePayoutsAndTheWindowStays)
{
    int opened = 0;
    // The payouts window is replaced by a counter. The lambda holds a reference to a local
    // variable, so the global target has to be emptied again before this test ends.
    mainWindowTargets().posPayouts = [&opened] { ++opened; };
    frmShiftReceipt w;
    w.Form_Load();
    w.show();
    w.findChild<QAction*>(u"mnuPOSPayouts"_s)->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(w.isVisible());
    mainWindowTargets().posPayouts = nullptr;
    w.btnClose_Click();
}

TEST_F(ShiftReceiptWindowTest, ThePickerOverAClosedShiftSetsItsInvoiceDate)
{
    supervisorShift("SUP00001", 7, true);
    userShift("SFT00001", 20, "SUP00001", true);
    userShift("SFT00002", 21, "SUP00001", false, "80");
    frmShiftReceipt w;
    w.Form_Load();
    w.show();
    // The pickers lie over the rows of the grid, so they are placed once the window is shown and
    // the rows have their positions.
    w.PlaceShiftEndPickers();
    ctlFlexGrid& shifts = *w.FgShift();
    const std::int32_t closed = rowOf(shifts, u"SFT00002"_s);
    // Pickers are numbered from the first row in view and not from the top of the grid: with
    // TopRow 1, a shift in row 5 would use dpInvoice_4.
    const int k = closed - shifts.TopRow();
    std::vector<int> shown;
    // Looks at all sixteen pickers, so that one left showing over a wrong row is noticed too. Each
    // is dereferenced, so all sixteen must exist even when few shifts are listed.
    for (int i = 0; i < 16; ++i)
        if (child<QDateEdit>(w, QStringLiteral("dpInvoice_%1").arg(i).toLatin1().constData())->isVisible())
            shown.push_back(i);
    EXPECT_EQ(shown, std::vector<int>{k});   // the open shift gets none
    auto* picker = child<QDateEdit>(w, QStringLiteral("dpInvoice_%1").arg(k).toLatin1().constData());
    EXPECT_EQ(picker->date(), QDate(2026, 3, 20));
    picker->setDate(QDate(2026, 3, 25));
    // Setting the picker is enough: with no other call made, the end date given for this shift
    // moves from the 20th to the 25th.
    EXPECT_EQ(ShiftSupport::ShiftEndDate(u"SFT00002"_s, shifts.TextMatrix(closed, 4)),
              DateTime::fromDate(QDate(2026, 3, 25)));
    w.btnClose_Click();
}

TEST_F(ShiftReceiptWindowTest, UsersChosenAndAcceptedOpenTheSupervisorShift)
{
    user(22, "bob", {ProfileB});
    userShift("SFT00009", 22, "SUP00099", true);   // bob's shift stays open elsewhere
    // Stored without a supervisor shift, so that opening one later has a stray shift of anna's to
    // pick up.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00010', 20, True)"_s);
    frmShiftReceipt w;
    w.Form_Load();
    // There is no open supervisor shift to edit yet; the button appears once one has been opened.
    EXPECT_TRUE(child<QPushButton>(w, "btnEditSuperShift")->isHidden());
    w.btnOpenSuperShift_Click();
    EXPECT_FALSE(child<QGroupBox>(w, "FrameSelectUser")->isHidden());
    // Closing the window is blocked while users are being chosen, and Cancel gives the button
    // back.
    EXPECT_FALSE(child<QPushButton>(w, "btnClose")->isEnabled());
    ctlFlexGrid& available = *w.FgUsers();
    ctlFlexGrid& selected = *w.FgSelectedUsers();
    EXPECT_EQ(column(available, 0), (QStringList{u"Ann (Credit Note)"_s, u"anna (Restaurant)"_s, u"bob (Bar)"_s,
                                                 u"fred (Front Desk)"_s}));
    // These two grids have no heading row, so row 1 is the second user. That is anna at first and
    // bob once she has moved across.
    available.setSelectedRow(1);
    w.btnSelect_Click();
    available.setSelectedRow(1);   // bob, now second
    w.btnSelect_Click();
    EXPECT_EQ(column(selected, 0), (QStringList{u"anna (Restaurant)"_s, u"bob (Bar)"_s}));
    EXPECT_EQ(column(available, 0), (QStringList{u"Ann (Credit Note)"_s, u"fred (Front Desk)"_s}));

    // Bob's open shift keeps him.
    selected.setSelectedRow(1);
    test::prompts().expectMsgBox(u"Unable to remove user. First close the shift of this user and try again."_s);
    // Bob's open shift is under SUP00099, another supervisor shift, and it still blocks his
    // removal. Both users stay in the list.
    w.btnUnselect_Click();
    EXPECT_EQ(selected.Rows(), 2);

    // Cancel stores nothing; the next opening reads the lists again.
    w.btnCloseUserFrame_Click();
    EXPECT_TRUE(child<QGroupBox>(w, "FrameSelectUser")->isHidden());
    EXPECT_TRUE(child<QPushButton>(w, "btnClose")->isEnabled());
    w.btnOpenSuperShift_Click();
    EXPECT_EQ(selected.Rows(), 0);
    // After Cancel all four users are on offer again, so row 1 is anna once more. Bob is left out
    // this time.
    available.setSelectedRow(1);
    w.btnSelect_Click();
    w.btnAccept_Click();
    // Numbering starts at SUP00001 even though bob's shift carries the number SUP00099.
    EXPECT_EQ(child<QLabel>(w, "lblShiftNum")->text(), u"SUP00001"_s);
    EXPECT_EQ(w.State().CurrentSuperShiftNumber, u"SUP00001"_s);
    EXPECT_FALSE(child<QPushButton>(w, "btnEditSuperShift")->isHidden());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild WHERE SupervisorId = 7 AND UserId = 20"_s), 1);
    // Anna's shift, opened before she was attached, is listed under the new supervisor shift.
    EXPECT_EQ(rowOf(*w.FgShift(), u"SFT00010"_s), 3);

    // Editing shows the users stored; a user attached to this supervisor is not offered again.
    w.btnEditSuperShift_Click();
    EXPECT_EQ(column(selected, 0), (QStringList{u"anna (Restaurant)"_s}));
    EXPECT_FALSE(column(available, 0).contains(u"anna (Restaurant)"_s));
    w.btnCloseUserFrame_Click();
}

TEST_F(ShiftReceiptWindowTest, ClosingCancellingAndReopeningTheSelectedShift)
{
    supervisorShift("SUP00001", 7, true);
    userShift("SFT00001", 20, "SUP00001", true);
    userShift("SFT00002", 21, "SUP00001", true);
    // The last argument leaves the bill active, and an active bill is what stops the first attempt
    // to close.
    const std::int32_t bill = sale("SFT00001", "30", 0, true);
    frmShiftReceipt w;
    w.Form_Load();
    ctlFlexGrid& shifts = *w.FgShift();

    shifts.setSelectedRow(rowOf(shifts, u"SFT00001"_s));
    test::prompts().expectMsgBox(u"Cash up Shift SFT00001 ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"There are still active transactions under this Shift."_s)
        .withTitle(u"Unable to close Shift"_s);
    w.btnCloseShift_Click();

    // Finishing the bill is the only change before the second attempt, so the bill alone was the
    // obstacle.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Status = False WHERE ID = "_s + QString::number(bill));
    test::prompts().expectMsgBox(u"Cash up Shift SFT00001 ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Shift SFT00001 closed successfully."_s);
    w.btnCloseShift_Click();
    // The row is looked up again because the list may have changed when the shift was closed.
    const std::int32_t closed = rowOf(shifts, u"SFT00001"_s);
    // Column 5 holds the open flag, "1" for open and "0" for closed, and column 3 the shift's
    // total.
    EXPECT_EQ(shifts.TextMatrix(closed, 5), u"0"_s);
    EXPECT_EQ(shifts.TextMatrix(closed, 3), u"30.00"_s);

    // The shift without documents is offered for cancelling.
    shifts.setSelectedRow(rowOf(shifts, u"SFT00002"_s));
    test::prompts().expectMsgBox(u"Cash up Shift SFT00002 ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"This shift has no transactions. Cancel Shift ?"_s).withTitle(u"Erase Shift?"_s)
        .answer(ui::vbYes);
    w.btnCloseShift_Click();
    EXPECT_EQ(rowOf(shifts, u"SFT00002"_s), -1);
    // Cancelling deletes the shift's row instead of marking it closed.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00002'"_s), 0);

    // Re-open, unless the user has another open shift under this supervisor shift.
    userShift("SFT00003", 20, "SUP00001", true);
    // SFT00003 was written straight to the table, so the list is filled again before a shift is
    // picked from it.
    w.cboLocation_Click();
    shifts.setSelectedRow(rowOf(shifts, u"SFT00001"_s));
    // Anna now has SFT00003 open under SUP00001, so the refusal comes at once and the question
    // whether to re-open is not asked.
    test::prompts().expectMsgBox(u"Only one shift may be active per user under one Supervisor."_s);
    w.btnOpenShift_Click();
    ExecuteCompanySql(u"DELETE FROM TransactionShift WHERE ShiftNumber = 'SFT00003'"_s);
    test::prompts().expectMsgBox(u"Re-open Shift: SFT00001, User: anna ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Shift SFT00001 is now Open"_s);
    w.btnOpenShift_Click();
    // The selection is on the re-opened shift, so Row() finds it without another search.
    EXPECT_EQ(shifts.TextMatrix(shifts.Row(), 5), u"1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND Status = True"_s), 1);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(ShiftReceiptWindowTest, CashUpWithoutPackageListsTheResultClosesTheSupervisorShiftAndReports)
{
    supervisorShift("SUP00001", 7, true);
    userShift("SFT00001", 20, "SUP00001", false, "30");
    const std::int32_t bill = sale("SFT00001", "30");
    // Two lines of 15 make up the bill's 30 and give the import bar something to count.
    for (int line = 0; line < 2; ++line)
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty) VALUES ("_s + QString::number(bill) +
                          u", 15, 1)"_s);
    // Set before the window is loaded, so that the whole cash-up runs without an accounting
    // package.
    ExecuteCompanySql(u"UPDATE Parameter SET Interface = 0"_s);   // the company keeps its own ledger
    QStringList shown;
    // Catches the path of the report so that no viewer is started. It refers to the local list, so
    // the opener is reset at the end.
    setDocumentOpener([&shown](const QString& path) { shown << path; });
    frmShiftReceipt w;
    w.Form_Load();
    ASSERT_GE(rowOf(*w.FgShift(), u"SFT00001"_s), 1);
    // With the own ledger there is no package to check the customers against: nothing is asked.
    child<QPushButton>(w, "btnCheckCustomers")->click();

    // No shift was picked in the grid, so the cash-up covers the batch and is confirmed twice.
    test::prompts().expectMsgBox(u"Batch Shift selected.Continue Cashup?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Continue Cashup?"_s).answer(ui::vbYes);
    child<QPushButton>(w, "btnShiftCashup")->click();

    EXPECT_FALSE(child<QGroupBox>(w, "FrameImport")->isHidden());
    const ctlFlexGrid& status = *w.FgImportStatus();
    EXPECT_EQ(column(status, 0), QStringList{u"SFT00001"_s});
    EXPECT_EQ(column(status, 1), QStringList{u"Successful"_s});
    EXPECT_TRUE(child<QPushButton>(w, "btnCloseImport")->isEnabled());
    // The batch sized the import bar to the shift's lines (and three more); the posted shift fills it.
    const int lines = count(u"SELECT COUNT(*) FROM TransactionLines, TransactionHeader WHERE "_s
                            u"TransactionLines.TransID = TransactionHeader.ID AND ShiftNumber = 'SFT00001'"_s);
    ASSERT_EQ(lines, 2);
    const auto* bar = child<QProgressBar>(w, "prgImport");
    // Two lines and the three extra steps give a maximum of 5.
    EXPECT_EQ(bar->maximum(), lines + 3);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(child<QLabel>(w, "lblPlzWait")->text(), u"Done."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND CashUpStatus = True"_s), 1);
    // The document is marked as well as its shift. The two marks are stored in separate tables,
    // and a cash-up has to set both.
    EXPECT_EQ(text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(bill)),
              u"True"_s);
    EXPECT_TRUE(w.State().ShiftCashup);

    // Closing the result panel is what produces the report and closes the window, so nothing has
    // been opened before this click.
    child<QPushButton>(w, "btnCloseImport")->click();
    ASSERT_EQ(shown.size(), 1);
    QFile page(shown.front());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(page.readAll());
    EXPECT_TRUE(html.contains(u"Supervisor Cash Audit Report"_s));
    // Matches two neighbouring cells, so the shift number and the name must belong to the same row
    // of the report.
    EXPECT_TRUE(html.contains(u"<td align = 'center'>SFT00001</font></td>\r\n<td align = 'center'>anna</font></td>"_s));
    EXPECT_FALSE(w.isVisible());
    setDocumentOpener(nullptr);
}

} // namespace
} // namespace qb
