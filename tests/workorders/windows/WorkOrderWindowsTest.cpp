/*
 * Drives two windows, the work-order list and the input window for a transfer's work order, by
 * setting their widgets and calling their handlers directly, then checks both what is shown and
 * which rows are stored. The base fixture gives each test a fresh company database, one user and
 * the shared parameter objects; the second fixture adds items and a scripted supplier list. Window
 * code reaches its surroundings through global hooks, so a test must assign the hook, or announce
 * the message box, before the step that triggers it. Rows and user settings likewise have to be in
 * place before Form_Load.
 */
#include "workorders/windows/WorkOrderWindowsInstall.h"
#include "workorders/windows/frmSetupWorkOrder.h"
#include "workorders/windows/frmWorkOrderInput.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectContractAll.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"
#include "workorders/clsWorkOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t Workshop = 100;     // a maintenance branch
constexpr std::int32_t Town = 200;         // an ordinary branch
constexpr std::int32_t SupplierOnly = 300; // restricted to supplier maintenance

// Base fixture: three branches that differ only in their maintenance flags, two suppliers and one
// user. The static helpers read and operate the list window the way a user would, so the tests can
// compare plain strings.
class WorkOrderWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the SQL below runs on the company database. The
        // default branches are deleted so that only the three known ones exist.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Branch"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, IsMaintenanceBranch, SuppMaintOnly) VALUES "
                          "(100, 'Paarl', 'Winelands', True, False), (200, 'George', 'Garden Route', False, False), "
                          "(300, 'Worcester', 'Breede', False, True)"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('MNT01', 'Cape Trailer Repairs'), "
                          "('SUP2', 'Wheel Works')"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        // The Users row for id 7 must already be stored here. It was inserted without a branch, so
        // the branch is set by hand afterwards; tests that need another one change it before they
        // load a window.
        CurrentUser()->LoadFromId(7);
        CurrentUser()->setBranchID(Workshop);
    }

    // Stores one work order whose texts follow from its number: 1 gives item TRL1, description
    // "Trailer 1" and plant number P1. All rows start with supplier MNT01. The extra text is
    // pasted unquoted into an UPDATE after the insert, so it must be a valid SET list and it
    // overrides the inserted values, as "SupplierID = 'SUP2'" does.
    static void seed(std::int32_t number, const char* status, std::int32_t branch = Workshop,
                     const char* type = "Internal", const QString& more = {}, bool transferred = true)
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], Status, WOType, BranchID, Transferred, ItemID, "
                          "ItemDescription, SupplierID, PlantNumber) VALUES (?, ?, ?, ?, ?, ?, ?, 'MNT01', ?)"_s,
                          {Variant(number), Variant(QString::fromUtf8(status)), Variant(QString::fromUtf8(type)),
                           Variant(branch), Variant(transferred), Variant(u"TRL"_s + QString::number(number)),
                           Variant(u"Trailer "_s + QString::number(number)), Variant(u"P"_s + QString::number(number))});
        if (!more.isEmpty())
            ExecuteCompanySql(u"UPDATE WorkOrderHeader SET "_s + more + u" WHERE [Number] = "_s + QString::number(number));
    }

    // Returns the first field of the first row, or an empty Variant when the query finds nothing.
    // The value is taken before the recordset is closed.
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }

    // Reads one column from top to bottom, so the result shows both which rows are listed and
    // their order. Rows count from 1 but sub-items from 0, so k = 5 is the column under the sixth
    // header.
    static QStringList column(frmSetupWorkOrder& w, int k = 0)
    {
        QStringList texts;
        for (int i = 1; i <= w.lvContracts->ListItemCount(); ++i)
            texts << w.lvContracts->ListItems(i)->SubItems(k);
        return texts;
    }

    // A row counts only if it is both the current item and marked as selected; otherwise the
    // result is an empty string, the same as for no row at all.
    static QString selected(frmSetupWorkOrder& w)
    {
        const ListItem* row = w.lvContracts->SelectedItem();
        return row && row->Selected() ? row->Text() : QString();
    }

    // Picks a row by its work-order number and proves that it took. ASSERT_EQ leaves only this
    // helper, not the calling test, so a missing number is reported as a failure here while the
    // test runs on.
    static void select(frmSetupWorkOrder& w, const QString& number)
    {
        for (int i = 1; i <= w.lvContracts->ListItemCount(); ++i)
            if (w.lvContracts->ListItems(i)->Text() == number)
                w.lvContracts->setSelectedItem(w.lvContracts->ListItems(i));
        ASSERT_EQ(selected(w), number);
    }

    // The handler is called explicitly after the index is set, as the window's reload hangs on it.
    // A caption that is not in the box makes findText return -1, which leaves no status chosen.
    static void chooseStatus(frmSetupWorkOrder& w, const QString& status)
    {
        w.cboStatus->setCurrentIndex(w.cboStatus->findText(status));
        w.cboStatus_Click();
    }
};

// Of the five seeded rows, 4 falls out by its status and 5 because it is not transferred, which
// leaves 1, 2 and 3. Row 2 belongs to another branch and is listed all the same.
TEST_F(WorkOrderWindowsTest, TheListOpensOnNewWorkOrdersOfTheWorkshopWithTheirCustomerOrSupplier)
{
    seed(1, "New", Workshop, "Internal");
    seed(2, "New", Town, "Supplier", u"SupplierID = 'SUP2'"_s);
    seed(3, "New", Workshop, "External", u"CustCode = 'BRI01', CustomerDescription = 'Brink'"_s);
    seed(4, "Workshop");
    seed(5, "New", Workshop, "Internal", {}, false);   // not released
    frmSetupWorkOrder w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Work Order Setup"_s);
    EXPECT_EQ(w.cboStatus->count(), 9);
    EXPECT_EQ(w.cboStatus->itemText(8), u"Cash - Outstanding"_s);
    EXPECT_EQ(w.cboStatus->currentText(), u"New"_s);
    EXPECT_EQ(w.cboSearchBy->currentText(), u"WO No."_s);
    EXPECT_EQ(w.SearchColumn(), 0);
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
    QStringList captions;
    for (int c = 1; c <= w.lvContracts->ColumnHeaderCount(); ++c)
        captions << w.lvContracts->ColumnHeaderText(c);
    EXPECT_EQ(captions, (QStringList{u"WO No."_s, u"WO Type"_s, u"Item"_s, u"Description"_s, u"Branch"_s,
                                     u"Customer/Supplier"_s, u"Plant No"_s, u"Status"_s}));
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // The three row types fill this column differently: an internal one shows the word and the
    // supplier code, a supplier one the supplier's code and master description, an external one
    // the customer's code and description.
    EXPECT_EQ(column(w, 5), (QStringList{u"Internal - MNT01"_s, u"SUP2-Wheel Works"_s, u"BRI01-Brink"_s}));
    EXPECT_EQ(column(w, 4), (QStringList{u"Paarl, Winelands"_s, u"George, Garden Route"_s, u"Paarl, Winelands"_s}));
    const ListItem* first = w.lvContracts->ListItems(1);
    EXPECT_EQ(first->SubItems(1), u"Internal"_s);
    EXPECT_EQ(first->SubItems(2), u"TRL1"_s);
    EXPECT_EQ(first->SubItems(3), u"Trailer 1"_s);
    EXPECT_EQ(first->SubItems(6), u"P1"_s);
    EXPECT_EQ(first->SubItems(7), u"New"_s);
    test::checkFirstSize(w, u"frmSetupWorkOrder"_s);

    // Choosing "All" lifts the status filter only: row 4 appears, while the untransferred row 5
    // stays out.
    chooseStatus(w, u"All"_s);
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
}

TEST_F(WorkOrderWindowsTest, AUserUnderAllBranchesIsToldOfTheConflictAndTheWindowCloses)
{
    frmSetupWorkOrder w;
    w.Form_Load();
    w.show();
    // Runs the event loop for a moment, so that a close queued by showing the window would have
    // taken effect before the visibility check.
    QTest::qWait(20);
    EXPECT_TRUE(w.isVisible()) << "a user of the branch works on";

    CurrentUser()->setBranchID(AllBranchesId);
    frmSetupWorkOrder all;
    all.Form_Load();
    // Announced after Form_Load and just before show, because the conflict is reported when the
    // window is shown, not when it loads.
    test::prompts().expectMsgBox(u"Operation not allowed. Branch conflict."_s).withTitle(u"Quellbay"_s);
    all.show();
    // Polls instead of checking once, since the window may close only after show has returned.
    QTRY_VERIFY(!all.isVisible());
}

TEST_F(WorkOrderWindowsTest, AddEditAndCancelAreOnlyOfferedAtAMaintenanceBranchOrWhereTheCompanyAllowsThem)
{
    seed(1, "New", Town, "External");
    CurrentUser()->setDisplayAllMaintWO(true);
    int opened = 0;
    workOrderWindow() = [&](clsWorkOrder&) { ++opened; };
    // The three cases separate the two conditions: a maintenance branch is enough by itself, an
    // ordinary branch is refused, and the same ordinary branch is accepted once the company
    // parameter allows it.
    const struct {
        std::int32_t branch;
        bool atBranch;
        bool enabled;
    } cases[] = {{Workshop, false, true}, {Town, false, false}, {Town, true, true}};
    for (const auto& c : cases) {
        CurrentUser()->setBranchID(c.branch);
        Parameters()->setOpenWorkOrderAtBranch(c.atBranch);
        // A new window for each case, built after the branch and the parameter are set, so that
        // its buttons reflect this case and not the one before.
        frmSetupWorkOrder w;
        w.Form_Load();
        for (QPushButton* b : {w.btnAdd, w.btnEdit, w.btnDelete})
            EXPECT_EQ(b->isEnabled(), c.enabled) << c.branch << c.atBranch << b->objectName().toStdString();
        EXPECT_TRUE(w.btnBranchLocation->isEnabled());
        select(w, u"1"_s);
        w.lvContracts_DblClick();
        EXPECT_EQ(opened, c.enabled ? 1 : 0) << "a double click edits only while Edit is offered";
        // The hook captures this counter by reference, so it goes back to zero before the next
        // case counts its own double click.
        opened = 0;
    }
}

TEST_F(WorkOrderWindowsTest, ASynchronisationMasterOnlyRefusesButStillLooksUpTheBranch)
{
    seed(1, "New");
    Parameters()->setSyncMaster(true);
    int opened = 0;
    workOrderWindow() = [&](clsWorkOrder&) { ++opened; };
    bool lookedUp = false;
    // Takes the place of the modal run of the lookup window. It records the FromWo flag, so
    // lookedUp turns true only if the lookup was opened and the flag was set by the caller.
    modalHook<frmSelectContractAll>() = [&](frmSelectContractAll& s) { lookedUp = s.FromWo; };
    frmSetupWorkOrder w;
    w.Form_Load();
    select(w, u"1"_s);
    auto& prompts = test::prompts();
    // The Edit message is expected twice because the double click goes through the same refusal as
    // the Edit button. The order matches the four calls below.
    for (const char* text : {"Central Database Sync: Add Work Order Not Allowed.",
                             "Central Database Sync: Edit Work Order Not Allowed.",
                             "Central Database Sync: Edit Work Order Not Allowed.",
                             "Central Database Sync: Cancel Work Order Not Allowed."})
        prompts.expectMsgBox(QString::fromUtf8(text)).withTitle(u"Quellbay"_s);
    w.btnAdd_Click();
    w.btnEdit_Click();
    w.lvContracts_DblClick();
    w.btnDelete_Click();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(value(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"New"_s);
    for (const ui::RecordedPrompt& p : prompts.recorded())
        EXPECT_EQ(p.icon, ui::Icon::Exclamation) << p.text.toStdString();
    w.btnBranchLocation_Click();
    EXPECT_TRUE(lookedUp) << "the lookup opens on work-order numbers";
}

// Each seeded row breaks at most one condition: 2 has the wrong status at the right branch, 3 the
// right status at the wrong branch, and 1 meets both and reaches the question.
TEST_F(WorkOrderWindowsTest, OnlyANewWorkOrderOfTheUsersBranchIsCancelledAndOnlyItsStatusIsWritten)
{
    seed(1, "New");
    seed(2, "Workshop");
    seed(3, "New", Town);
    frmSetupWorkOrder w;
    w.Form_Load();
    // With the filter on "New", row 2 would not be listed and its refusal could not be tried.
    chooseStatus(w, u"All"_s);
    auto& prompts = test::prompts();

    w.btnDelete_Click();   // no row chosen: nothing asked
    select(w, u"2"_s);
    prompts.expectMsgBox(u"Only New Work Orders can be Cancelled."_s).withTitle(u"Quellbay"_s);
    w.btnDelete_Click();
    select(w, u"3"_s);
    prompts.expectMsgBox(u"Operation not allowed. Branch conflict."_s);
    w.btnDelete_Click();
    select(w, u"1"_s);
    prompts.expectMsgBox(u"Are you sure you want to cancel Work Order : 1 ?"_s).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(value(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"New"_s);

    // Another window takes a payment meanwhile: the cancel keeps it.
    chooseStatus(w, u"New"_s);
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Payment = 50, Remarks = 'paid at the desk' WHERE [Number] = 1"_s);
    select(w, u"1"_s);
    prompts.expectMsgBox(u"Are you sure you want to cancel Work Order : 1 ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(prompts.recorded().back().icon, ui::Icon::Question);
    EXPECT_EQ(value(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"Cancelled"_s);
    EXPECT_EQ(value(u"SELECT Payment FROM WorkOrderHeader WHERE [Number] = 1"_s).toDouble(), 50.0);
    EXPECT_EQ(value(u"SELECT Remarks FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"paid at the desk"_s);
    EXPECT_EQ(column(w), (QStringList{u"3"_s})) << "the cancelled work order leaves the list of new ones";
    EXPECT_EQ(value(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 2"_s).toString(), u"Workshop"_s);
    EXPECT_EQ(value(u"SELECT Status FROM WorkOrderHeader WHERE [Number] = 3"_s).toString(), u"New"_s);
}

// The numbers 1, 2, 10 and 100 are chosen because their order by value differs from their order as
// text, which is 1, 10, 100, 2. The listed order therefore tells which kind of sort was last
// applied.
TEST_F(WorkOrderWindowsTest, TheSearchSortsItsColumnAsTextAndSelectsTheBestMatch)
{
    for (int n : {1, 2, 10, 100})
        seed(n, "New");
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET ItemDescription = 'Battery' WHERE [Number] = 10"_s);
    frmSetupWorkOrder w;
    w.Form_Load();
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"10"_s, u"100"_s}));
    QTest::keyClicks(w.txtSearch, u"10"_s);
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"10"_s, u"100"_s, u"2"_s}));
    // Both 10 and 100 start with the typed text; the first in text order, which here is the exact
    // one, gets the selection.
    EXPECT_EQ(selected(w), u"10"_s);
    w.txtSearch->setText(u"x"_s);
    EXPECT_EQ(selected(w), u"10"_s) << "no row starts with it: the selection stays";

    // Puts the list back in order of value, so that the return to text order after the next step
    // can only come from the search.
    w.lvContracts_ColumnClick(1);
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"10"_s, u"100"_s}));
    w.txtSearch->setText(u"  "_s);
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"10"_s, u"100"_s, u"2"_s})) << "spaces only still sort";
    EXPECT_EQ(selected(w), u"10"_s);

    // Entry 3 is the description. The search box is emptied on the change, so text meant for the
    // old column is not applied to the new one.
    w.cboSearchBy->setCurrentIndex(3);
    w.cboSearchBy_Click();
    EXPECT_EQ(w.SearchColumn(), 3);
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
    // Lower-case "bat" finds "Battery", so the match ignores case.
    w.txtSearch->setText(u"bat"_s);
    EXPECT_EQ(selected(w), u"10"_s);
    EXPECT_EQ(column(w, 3).first(), u"Battery"_s);
}

TEST_F(WorkOrderWindowsTest, AHeaderClickSortsNumbersByValueTextAsTextAndASecondClickReverses)
{
    for (int n : {1, 2, 10, 100})
        seed(n, "New");
    // With these two updates the descriptions are "Trailer 1", "cart", "Trailer 10" and "Axle" for
    // 1, 2, 10 and 100. The lower-case "cart" shows that case is ignored: a sort by character code
    // would put it after the trailers.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET ItemDescription = 'Axle' WHERE [Number] = 100"_s);
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET ItemDescription = 'cart' WHERE [Number] = 2"_s);
    frmSetupWorkOrder w;
    w.Form_Load();
    w.txtSearch->setText(u"1"_s);
    // Header clicks count columns from 1, whereas SearchColumn counts from 0: header 4 below
    // therefore gives search column 3. A click also clears the search text.
    w.lvContracts_ColumnClick(1);
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"10"_s, u"100"_s}));
    EXPECT_FALSE(w.lvContracts->headerItem()->icon(0).isNull());
    w.lvContracts_ColumnClick(1);
    EXPECT_EQ(column(w), (QStringList{u"100"_s, u"10"_s, u"2"_s, u"1"_s}));

    w.lvContracts_ColumnClick(4);
    EXPECT_EQ(w.cboSearchBy->currentText(), u"Description"_s);
    EXPECT_EQ(w.SearchColumn(), 3);
    // The sort icon has left the first header, as another column now carries the sort.
    EXPECT_TRUE(w.lvContracts->headerItem()->icon(0).isNull());
    EXPECT_EQ(column(w, 3), (QStringList{u"Axle"_s, u"cart"_s, u"Trailer 1"_s, u"Trailer 10"_s}));
    w.lvContracts_ColumnClick(4);
    EXPECT_EQ(column(w, 3), (QStringList{u"Trailer 10"_s, u"Trailer 1"_s, u"cart"_s, u"Axle"_s}));
    w.lvContracts_ColumnClick(1);
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"10"_s, u"100"_s})) << "back on a column, ascending again";
}

TEST_F(WorkOrderWindowsTest, AddAndEditOpenTheWorkOrderWindowAndTheListKeepsTheRowPosition)
{
    for (int n : {1, 2, 3})
        seed(n, "New");
    frmSetupWorkOrder w;
    w.Form_Load();
    // Without the work-order window they refresh the list only.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Status = 'Workshop' WHERE [Number] = 3"_s);
    w.btnAdd_Click();
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s}));
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Status = 'New' WHERE [Number] = 3"_s);

    // Records the number of each work order handed to the window. A new one that is not yet stored
    // reports 0, which is why the list checked below starts with it.
    std::vector<std::int32_t> shown;
    bool newOne = false;
    bool shorten = false;
    workOrderWindow() = [&](clsWorkOrder& wo) {
        shown.push_back(wo.WONumber());
        newOne = wo.IsNew() && wo.Status() == u"New"_s;
        // Off for the first two openings, so they leave the data alone. Once on, the edit moves
        // the work order to another status, which takes it off the list of new ones.
        if (shorten) {
            wo.setStatus(u"Workshop"_s);
            wo.Save();
        }
    };
    w.btnAdd_Click();
    EXPECT_TRUE(newOne) << "Add shows a new work order, not yet stored";
    EXPECT_EQ(column(w), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    select(w, u"2"_s);
    w.btnEdit_Click();
    EXPECT_EQ(selected(w), u"2"_s);
    w.lvContracts_ColumnClick(1);
    w.lvContracts_ColumnClick(1);   // 3, 2, 1
    select(w, u"1"_s);              // the third position
    shorten = true;
    w.btnEdit_Click();
    // The reload brings back ascending order, so the descending sort is gone. Row 1 was third and
    // only two rows remain, so the selection falls on the last of them, which is 3.
    EXPECT_EQ(column(w), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(selected(w), u"3"_s) << "the list became shorter: its last row";
    EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 2, 1}));

    w.lvContracts->setSelectedItem(nullptr);
    w.btnEdit_Click();   // no row chosen: nothing opens
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(WorkOrderWindowsTest, TheChartsEntryOpensTheListAndCloseHidesIt)
{
    seed(1, "New");
    InstallWorkOrderWindows();
    ASSERT_TRUE(chartWindows().setupWorkOrder);
    QStringList listed;
    // The hook receives the window with its list already filled, so the rows can be read before it
    // is shown. The window is then shown for real, because otherwise the check that Close hides it
    // would pass on a window never visible.
    modalHook<frmSetupWorkOrder>() = [&](frmSetupWorkOrder& w) {
        listed = column(w);
        w.show();
        w.btnClose_Click();
        EXPECT_FALSE(w.isVisible());
    };
    chartWindows().setupWorkOrder();
    EXPECT_EQ(listed, QStringList{u"1"_s});
}

// The transfer work-order input.

class WorkOrderInputTest : public WorkOrderWindowsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as it opens the fresh database that receives the
        // items.
        WorkOrderWindowsTest::SetUp();
        // The item moved from and the item moved to differ in description, plant number,
        // maintenance flag and cost code, so a value taken from the wrong one shows up in the
        // checks.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PlantNumber, MaintenanceDue, PastelCostCode) VALUES "
                          "('TRL1', 'Box trailer', 'P100', True, 'CC9'), ('TRL1M', 'Box trailer at works', 'P100M', "
                          "False, 'CC0'), ('TRL2', 'Car trailer', 'P200', False, '')"_s);
        // Plays the user who picks SUP2, but only if the list was opened with Search set; a caller
        // that forgets the flag gets no supplier back.
        mainWindowTargets().showSupplierList = [](frmSuppliersKestra& list) {
            if (list.Search) {
                list.Number = u"SUP2"_s;
                list.Description = u"Wheel Works"_s;
            }
        };
    }

    // Fills in what the caller of the window supplies and then loads it. Form_Load comes last
    // because the labels and the service tick are built from these fields. The quantity is scaled
    // by 10,000, so 25000 means 2.5. A test that needs SuppCode sets it before calling this.
    static void prepare(frmWorkOrderInput& w, const QString& item = u"TRL1"_s, const QString& to = u"TRL1M"_s)
    {
        w.CustCode = u"MNT01"_s;
        w.BranchID = Town;
        w.ItemID = item;
        w.ItemCodeTo = to;
        w.Qty = Currency::fromScaled(25000);
        w.Form_Load();
    }

    static void chooseType(frmWorkOrderInput& w, const QString& type)
    {
        w.cboWOType->setCurrentIndex(w.cboWOType->findText(type));
        w.cboWOType_Click();
    }

    // Reads the one stored work order into a map by column name. A row count other than one is
    // reported as a failure without ending the test, and an empty table gives an empty map.
    static std::map<QString, Variant> stored()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader"_s, db::CursorType::Static,
                                                         db::LockType::ReadOnly);
        std::map<QString, Variant> row;
        EXPECT_EQ(rs->recordCount(), 1);
        if (!rs->eof())
            for (const char* c : {"Number", "WOType", "SupplierID", "CustCode", "CustomerDescription", "BranchID",
                                  "ItemID", "ItemCodeTo", "ItemDescription", "PlantNumber", "PastelCostCode", "Status",
                                  "IsInternal", "Quote", "Repair", "ServiceDue", "MultipleInvoices", "LastJobNumber",
                                  "Transferred", "OrderNum", "WODescription", "Qty", "Date", "StartDate",
                                  "CompletedDate", "DueDate"})
                row[QString::fromLatin1(c)] = rs->value(QString::fromLatin1(c));
        rs->close();
        return row;
    }
};

TEST_F(WorkOrderInputTest, AcceptStoresOneUnreleasedWorkOrderOfTheChosenTypeAndItsSupplier)
{
    // Each case reaches Accept by another route and names the type, supplier and description
    // expected in the row. The internal one falls back on MNT01, the code handed over in prepare,
    // with its text from the supplier master.
    const struct {
        const char* what;
        std::function<void(frmWorkOrderInput&)> choose;
        const char* type;
        const char* supplier;
        const char* customerDescription;
    } cases[] = {
        // Supplier boxes filled while "Supplier" stood are emptied by choosing "Internal".
        {"internal", [](frmWorkOrderInput& w) {
             chooseType(w, u"Supplier"_s);
             w.btnSupplierSearch_Click();
             chooseType(w, u"Internal"_s);
         }, "Internal", "MNT01", "Cape Trailer Repairs"},
        {"supplier", [](frmWorkOrderInput& w) {
             chooseType(w, u"Supplier"_s);
             w.btnSupplierSearch_Click();
         }, "Supplier", "SUP2", "Wheel Works"},
        // A typed type passes the supplier check and takes the supplier boxes as they stand.
        {"typed", [](frmWorkOrderInput& w) {
             chooseType(w, u"Supplier"_s);
             w.btnSupplierSearch_Click();
             // Only the edit text changes and the click handler is not called, so the supplier
             // boxes keep SUP2.
             w.cboWOType->setEditText(u"External"_s);
         }, "External", "SUP2", "Wheel Works"},
    };
    const QDate today = clock::today();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the row of the previous case, as stored() expects exactly one.
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        frmWorkOrderInput w;
        prepare(w);
        c.choose(w);
        w.chkRepair->setChecked(true);
        w.dpDateDue->setDate(today.addDays(3));
        w.txtWODescription->setPlainText(u"Brakes pull left"_s);
        w.show();
        w.btnAccept_Click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.CancelTrans);
        std::map<QString, Variant> row = stored();
        EXPECT_EQ(w.WONumber, row[u"Number"_s].toInt32());
        EXPECT_NE(w.WONumber, 0);
        EXPECT_EQ(row[u"WOType"_s].toString(), QString::fromUtf8(c.type));
        EXPECT_EQ(row[u"SupplierID"_s].toString(), QString::fromUtf8(c.supplier));
        EXPECT_EQ(row[u"CustomerDescription"_s].toString(), QString::fromUtf8(c.customerDescription));
        // The code handed over as CustCode is not stored as a customer: for the internal case it
        // ends up in SupplierID, and this column stays empty for all three.
        EXPECT_EQ(row[u"CustCode"_s].toString(), QString());
        EXPECT_EQ(row[u"BranchID"_s].toInt32(), Town);
        EXPECT_EQ(row[u"ItemID"_s].toString(), u"TRL1"_s);
        EXPECT_EQ(row[u"ItemCodeTo"_s].toString(), u"TRL1M"_s);
        EXPECT_EQ(row[u"ItemDescription"_s].toString(), u"Box trailer"_s) << "the item moved from";
        EXPECT_EQ(row[u"PlantNumber"_s].toString(), u"P100"_s);
        EXPECT_EQ(row[u"PastelCostCode"_s].toString(), u"CC9"_s);
        EXPECT_EQ(row[u"Status"_s].toString(), u"New"_s);
        // Holds for all three cases, including the typed "External": the flag does not follow the
        // chosen type.
        EXPECT_TRUE(row[u"IsInternal"_s].toBool());
        EXPECT_FALSE(row[u"Quote"_s].toBool());
        EXPECT_TRUE(row[u"Repair"_s].toBool());
        EXPECT_TRUE(row[u"ServiceDue"_s].toBool()) << "the item's maintenance is due";
        EXPECT_TRUE(row[u"MultipleInvoices"_s].toBool());
        EXPECT_FALSE(row[u"Transferred"_s].toBool()) << "off the lists until the transfer is accepted";
        EXPECT_EQ(row[u"LastJobNumber"_s].toInt32(), 1);
        // Equals the id of the user loaded in SetUp.
        EXPECT_EQ(row[u"OrderNum"_s].toString(), u"7"_s);
        EXPECT_EQ(row[u"WODescription"_s].toString(), u"Brakes pull left"_s);
        EXPECT_EQ(row[u"Qty"_s].toDouble(), 2.5);
        for (const char* date : {"Date", "StartDate", "CompletedDate"})
            EXPECT_EQ(row[QString::fromLatin1(date)].toDate().date(), today) << date;
        EXPECT_EQ(row[u"DueDate"_s].toDate().date(), today.addDays(3));
    }
}

TEST_F(WorkOrderInputTest, TheItemsAreShownAndServiceDueStartsFromTheItemMovedFrom)
{
    frmWorkOrderInput w;
    prepare(w);
    EXPECT_EQ(w.windowTitle(), u"Record Internal Work Order"_s);
    // The label joins code, description and plant number as "code - description  plant", with two
    // spaces before the plant number. For an unknown item both texts are empty, which leaves the
    // dash and three spaces checked further down.
    EXPECT_EQ(w.lblItemFrom->text(), u"Item From: TRL1 - Box trailer  P100"_s);
    EXPECT_EQ(w.lblItemTo->text(), u"Item To: TRL1M - Box trailer at works  P100M"_s);
    EXPECT_TRUE(w.chkServiceDue->isChecked());
    EXPECT_FALSE(w.chkRepair->isChecked());
    EXPECT_EQ(w.cboWOType->currentText(), u"Internal"_s);
    // Tested with isHidden because the window has not been shown yet: isVisible would be false for
    // the frame in either state.
    EXPECT_TRUE(w.frameSupplier->isHidden());
    EXPECT_EQ(w.dpDateDue->date(), clock::today());
    w.dpDateDue->setDate(clock::today().addDays(-1));
    EXPECT_EQ(w.dpDateDue->date(), clock::today()) << "the due date is never before today";
    chooseType(w, u"Supplier"_s);
    EXPECT_FALSE(w.frameSupplier->isHidden());
    test::checkFirstSize(w, u"frmWorkOrderInput"_s, {}, {u"txtSupplierDesc"_s, u"txtWODescription"_s});

    frmWorkOrderInput other;
    prepare(other, u"TRL2"_s, u"NOPE"_s);
    EXPECT_EQ(other.lblItemFrom->text(), u"Item From: TRL2 - Car trailer  P200"_s);
    EXPECT_EQ(other.lblItemTo->text(), u"Item To: NOPE -   "_s) << "an unknown item shows its code alone";
    EXPECT_FALSE(other.chkServiceDue->isChecked());
}

TEST_F(WorkOrderInputTest, ASupplierWorkOrderNeedsItsSupplierAndApostrophesCannotBeTyped)
{
    frmWorkOrderInput w;
    prepare(w);
    chooseType(w, u"Supplier"_s);
    w.show();
    test::prompts().expectMsgBox(u"Supplier code must be selected."_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderHeader"_s).toInt32(), 0);
    EXPECT_EQ(w.WONumber, 0);

    // Sent as single key presses, since the rule concerns typing: the apostrophe is dropped and
    // the characters around it are kept.
    QTest::keyClicks(w.txtWODescription, u"Don't rush"_s);
    EXPECT_EQ(w.txtWODescription->toPlainText(), u"Dont rush"_s);
}

TEST_F(WorkOrderInputTest, ABranchRestrictedToSupplierMaintenanceAlwaysGetsItsOwnSupplier)
{
    // The restriction follows the user's own branch, not the work order's: prepare still sets
    // BranchID to Town, which has no such flag.
    CurrentUser()->setBranchID(SupplierOnly);
    {
        frmWorkOrderInput w;
        // Set before prepare, because Form_Load copies it into the locked supplier boxes.
        w.SuppCode = u"MNT01"_s;
        prepare(w);
        EXPECT_EQ(w.cboWOType->currentText(), u"Supplier"_s);
        EXPECT_FALSE(w.cboWOType->isEnabled());
        EXPECT_FALSE(w.btnSupplierSearch->isEnabled());
        EXPECT_FALSE(w.frameSupplier->isHidden());
        EXPECT_EQ(w.txtSupplierCode->text(), u"MNT01"_s);
        EXPECT_EQ(w.txtSupplierDesc->text(), u"Cape Trailer Repairs"_s);
        w.btnAccept_Click();
        EXPECT_EQ(stored()[u"SupplierID"_s].toString(), u"MNT01"_s);
        EXPECT_EQ(stored()[u"WOType"_s].toString(), u"Supplier"_s);
    }
    ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
    // No SuppCode is given this time. The type is fixed to "Supplier", so Accept meets the same
    // check as an empty choice at an ordinary branch, and nothing is stored.
    frmWorkOrderInput none;
    prepare(none);
    test::prompts().expectMsgBox(u"Supplier code must be selected."_s);
    none.btnAccept_Click();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderHeader"_s).toInt32(), 0);
}

// Goes through the installed entry point instead of the window alone, so it also covers the
// copying of values into the window and of the result back to the caller. The type stays
// "Internal", which lets the accept case pass without choosing a supplier.
TEST_F(WorkOrderInputTest, CancelAndTheCloseBoxBothReportACancelledTransfer)
{
    InstallWorkOrderWindows();
    const struct {
        const char* what;
        std::function<void(frmWorkOrderInput&)> act;
        bool cancelled;
    } cases[] = {
        {"accept", [](frmWorkOrderInput& w) { w.btnAccept_Click(); }, false},
        {"cancel", [](frmWorkOrderInput& w) { w.btnCancel_Click(); }, true},
        {"close box", [](frmWorkOrderInput& w) { w.close(); }, true},
        {"escape", [](frmWorkOrderInput& w) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        // Runs in place of the modal loop: it checks that the item arrived, shows the window and
        // performs the action of this case, which has to hide the window by itself.
        modalHook<frmWorkOrderInput>() = [&](frmWorkOrderInput& w) {
            EXPECT_EQ(w.ItemID, u"TRL1"_s);
            w.show();
            c.act(w);
            EXPECT_FALSE(w.isVisible());
        };
        TransferWorkOrder transfer;
        transfer.CustCode = u"MNT01"_s;
        transfer.BranchID = Town;
        transfer.ItemID = u"TRL1"_s;
        transfer.ItemCodeTo = u"TRL1"_s;
        workOrderInput()(transfer);
        EXPECT_EQ(transfer.CancelTrans, c.cancelled);
        const std::int32_t rows = value(u"SELECT COUNT(*) FROM WorkOrderHeader"_s).toInt32();
        EXPECT_EQ(rows, c.cancelled ? 0 : 1);
        // A cancelled transfer reports number 0; an accepted one must report the number of the
        // very row that was stored.
        EXPECT_EQ(transfer.WONumber, c.cancelled ? 0 : value(u"SELECT [Number] FROM WorkOrderHeader"_s).toInt32());
    }
}

} // namespace
} // namespace qb
