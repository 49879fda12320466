/*
 * Runs the maintenance window against seeded service history and checks which visits each tab
 * lists and what its buttons write back. Tab 0 holds due visits, 1 those on service, 2 those to
 * complete and 3 the next services; the IsNextService and OnService flags of a row help decide
 * where it appears. The window fills itself during construction, so clock, user, branches and rows
 * have to be in place first. Rows changed later show up only after something refills the list,
 * often a click on a view button. Modal hooks play the part of the user in the child dialogs.
 */
#include "hygiene/windows/frmHygieneMaintenance.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "hygiene/HygieneFixture.h"
#include "hygiene/windows/frmHygieneInstructions.h"
#include "hygiene/windows/frmHygieneTransactions.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The clock is pinned to this day, and the dates written out in expected messages are counted from
// it: three days back reads 7 March 2025.
const QDate kToday(2025, 3, 10);

class HygieneMaintenanceWindowTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(kToday, QTime(9, 0)));
        BranchEntry home;
        home.Id = 3;
        home.City = u"Durban"_s;
        // The user's branch comes second, after the entry for all branches, which is why the
        // branch box is expected at index 1.
        BranchTable() = {AllBranchesEntry(), home};
        auto user = std::make_shared<clsUser>();
        user->setBranchID(3);
        CurrentUser() = user;
        ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('N', 'North')"_s);
        // The visits refer to this address by its ID, CUST01A; Main is the site name shown to the
        // user.
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode) VALUES "
                          "('CUST01A', 'CUST01', 'Main', 'N')"_s);
    }
    void TearDown() override
    {
        // The hooks outlive a test, and some capture its local variables by reference, so they
        // have to be dropped before another test can open a dialog.
        modalHook<frmHygieneInstructions>() = nullptr;
        modalHook<frmHygieneTransactions>() = nullptr;
        CurrentUser() = nullptr;
        BranchTable().clear();
        clock::unpin();
    }
    // Adds a visit that is not on service and has no service date; next decides between the due
    // list and the next service list. Parameters are bound by position, so their order must follow
    // the column list.
    static void visit(const char* item, const QDate& due, bool next, std::int32_t branch = 3)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber) VALUES (?, 'CUST01A', ?, ?, ?, False, ?, 500)"_s,
                          {Variant(QString::fromLatin1(item)), Variant(DateTime::fromDate(due)), Variant(DateTime()),
                           Variant(next), Variant(branch)});
    }
};

TEST_F(HygieneMaintenanceWindowTest, OpensOnTheDueSitesOfTheUsersBranchWithTheOverdueWarning)
{
    visit("T1", kToday.addDays(-1), false);
    // Equally overdue but in branch 4, so it must not add to the single row expected for branch 3.
    visit("T2", kToday.addDays(-1), false, 4);
    frmHygieneMaintenance w;
    EXPECT_EQ(w.windowTitle(), u"Hygiene Maintanance"_s);
    EXPECT_EQ(w.ssTab1->currentIndex(), 0);
    EXPECT_FALSE(w.cboBranches->isEnabled());
    EXPECT_EQ(w.cboBranches->currentIndex(), 1);
    EXPECT_EQ(w.cboBranches->itemText(0), u"All Branches,  All Branches"_s);
    EXPECT_EQ(w.cboAreas->currentText(), u"XX - All Areas"_s);
    ASSERT_EQ(w.lvServiceDue->ListItemCount(), 1);
    EXPECT_EQ(w.lvServiceDue->ListItems(1)->SubItems(5), u"1"_s);
    EXPECT_EQ(w.lvServiceDue->ListItems(1)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_TRUE(w.HasOverdueServices);
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_EQ(w.tmrBlink->interval(), 250);
    EXPECT_EQ(w.lvOnService->ListItemCount(), 0);
    EXPECT_EQ(w.lvNextService->ListItemCount(), 0);
    EXPECT_EQ(w.lvUpdateService->ListItemCount(), 0);

    // The window opens with one row per site; the first column holds the item code only in the
    // item view.
    w.radItemSelect->click();
    EXPECT_EQ(w.lvServiceDue->ListItems(1)->Text(), u"T1"_s);

    // Activation puts today back in the Specific Date picker and reloads nothing.
    w.ssTab1->setCurrentIndex(1);
    // The filter is set before the rows below are put on service, so a refill it may cause still
    // finds nothing to list.
    w.chkOSDateFilter->setChecked(true);
    w.dtOSDateFilter->setDate(kToday.addDays(5));
    visit("T3", kToday, false);
    // Every visit now counts as on service today. The list still being empty after Form_Activate
    // shows that activation resets the picker without reading the table again.
    ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET OnService = True, ServiceDate = ?"_s,
                      {Variant(DateTime::fromDate(kToday))});
    w.Form_Activate();
    EXPECT_EQ(w.dtOSDateFilter->date(), kToday);
    EXPECT_EQ(w.lvOnService->ListItemCount(), 0);

    // Typing the agent refreshes the On Service list while its tab is shown, and only then.
    w.txtServiceAgent->setText(u"Anyone"_s);
    EXPECT_EQ(w.lvOnService->ListItemCount(), 1);
    w.ssTab1->setCurrentIndex(0);
    ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET BranchID = 3"_s);
    w.txtServiceAgent->setText(u"Someone"_s);
    EXPECT_EQ(w.lvOnService->ListItemCount(), 1);
}

TEST_F(HygieneMaintenanceWindowTest, AUserOutsideTheBranchTableSeesEmptyLists)
{
    visit("T1", kToday, false);
    // Branch 99 is not in the branch table, so nothing is selected in the branch box and the due
    // list stays empty although a visit exists for branch 3.
    CurrentUser()->setBranchID(99);
    frmHygieneMaintenance w;
    EXPECT_EQ(w.cboBranches->currentIndex(), -1);
    EXPECT_EQ(w.lvServiceDue->ListItemCount(), 0);
    EXPECT_FALSE(w.tmrBlink->isActive());
}

TEST_F(HygieneMaintenanceWindowTest, AFailedFillIsReportedAndLeavesTheListShownAndTheBlinkStopped)
{
    visit("T1", kToday.addDays(-1), false);
    frmHygieneMaintenance w;
    // Needed for the isVisible() checks below, which are false for children of a window that is
    // not shown.
    w.show();
    // The timer has to be running first, or finding it stopped after the failure would prove
    // nothing.
    ASSERT_TRUE(w.tmrBlink->isActive());
    // Dropping the table makes the next fill fail with a real database error, whose text names the
    // table.
    CompanyConnection()->executeNative(u"DROP TABLE HygieneServiceHistory"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"HygieneServiceHistory"_s));
    w.radShowDay->click();
    EXPECT_TRUE(w.lvServiceDue->isVisible());
    EXPECT_FALSE(w.HasOverdueServices);
    EXPECT_FALSE(w.tmrBlink->isActive());
    EXPECT_FALSE(w.lblOverdueService->isVisible());
    // The wait cursor has to be taken back on the failing path as well.
    EXPECT_NE(w.cursor().shape(), Qt::WaitCursor);
}

TEST_F(HygieneMaintenanceWindowTest, NextServiceInstructionsRowByRowUntilCancelled)
{
    for (const char* item : {"T1", "T2", "T3"})
        visit(item, kToday.addDays(7), true);
    frmHygieneMaintenance w;
    w.ssTab1->setCurrentIndex(3);
    w.radNSItemSelect->click();
    ASSERT_EQ(w.lvNextService->ListItemCount(), 3);
    // List rows count from 1, not 0.
    for (int i = 1; i <= 3; ++i)
        w.lvNextService->ListItems(i)->setChecked(true);

    QStringList shown;
    // Called in place of running the dialog, with its fields already filled in. The size is read
    // after this call has been added, so the first dialog is accepted and the second cancelled.
    modalHook<frmHygieneInstructions>() = [&shown](frmHygieneInstructions& d) {
        shown << QString::number(d.InstructionCount) + u" of "_s + QString::number(d.InstructionTotal) + u' ' +
                     d.lblItemDescription->text().left(2);
        d.CancelTrans = shown.size() == 2;
        d.Instructions = u"Ring first"_s;
    };
    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    w.btnNSInstruction_Click();
    EXPECT_EQ(shown, (QStringList{u"1 of 3 T1"_s, u"2 of 3 T2"_s}));
    // Each row is saved before the next dialog opens, so T1 keeps its text after the cancel. T2
    // discards the text the hook had set, and T3 is never asked about.
    EXPECT_EQ(rows(u"SELECT ItemCode, Instructions FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"T1|Ring first"_s, u"T2|<null>"_s, u"T3|<null>"_s}));
}

TEST_F(HygieneMaintenanceWindowTest, DueCancelAsksPerCheckedRowAndRefillsTheList)
{
    frmHygieneMaintenance w;
    w.radItemSelect->click();
    // An empty list and a list with nothing checked give different messages with different titles;
    // this is the empty one.
    test::prompts().expectMsgBox(u"No Items were found."_s).withTitle(u"Quellbay"_s);
    w.btnRemoveService_Click();

    visit("T1", kToday.addDays(2), false);
    visit("T2", kToday.addDays(2), false);
    w.radItemSelect->click();
    ASSERT_EQ(w.lvServiceDue->ListItemCount(), 2);
    test::prompts().expectMsgBox(u"No Items were selected."_s).withTitle(u"Cancel service"_s);
    w.btnRemoveService_Click();

    for (int i = 1; i <= 2; ++i)
        w.lvServiceDue->ListItems(i)->setChecked(true);
    // A cancelled box and an empty answer are not the same. Cancelling leaves T1 without a reason
    // and still due; accepting an empty text cancels T2 with an empty reason.
    test::prompts().expectInputBox(u"Enter Reason for Cancellation:"_s).withTitle(u"Reason for cancellation"_s).cancel();
    test::prompts().expectInputBox(u"Enter Reason for Cancellation:"_s).answer(QString());
    w.btnRemoveService_Click();
    EXPECT_EQ(rows(u"SELECT ItemCode, CancelReason FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"T1|<null>"_s, u"T2|"_s}));
    // T2 is gone and T1 has lost its check mark, which shows that the list was filled again.
    ASSERT_EQ(w.lvServiceDue->ListItemCount(), 1);
    EXPECT_EQ(w.lvServiceDue->ListItems(1)->Text(), u"T1"_s);
    EXPECT_FALSE(w.lvServiceDue->ListItems(1)->Checked());
}

TEST_F(HygieneMaintenanceWindowTest, DueRescheduleAnsweredNoWritesNothing)
{
    visit("T1", kToday.addDays(2), false);
    frmHygieneMaintenance w;
    w.radItemSelect->click();
    w.lvServiceDue->ListItems(1)->setChecked(true);
    w.dtServiceDueDateChange->setDate(kToday.addDays(-3));
    test::prompts()
        .expectMsgBox(u"Are you sure you want to Re-Schedule Selected Items to Date: 7 March 2025"_s)
        .answer(ui::vbNo);
    w.btnServiceDueDateChange_Click();
    // The check mark survives a No, so the list was not filled again and the same selection can be
    // used for the next attempt.
    EXPECT_TRUE(w.lvServiceDue->ListItems(1)->Checked());

    test::prompts().expectMsgBox(u"Are you sure you want to Re-Schedule Selected Items to Date: 7 March 2025"_s)
        .answer(ui::vbYes);
    // Only the Yes or No question can stop the change. Cancelling the reason still moves the visit
    // to 7 March, a day already past, and logs an empty reason.
    test::prompts().expectInputBox(u"Reason for Re-scheduling Item: T1"_s).cancel();
    w.btnServiceDueDateChange_Click();
    // The expected date goes through the same text conversion as the stored one, so the check does
    // not depend on the date format.
    EXPECT_EQ(rows(u"SELECT ServiceDueDate FROM HygieneServiceHistory"_s),
              (QStringList{Variant(DateTime::fromDate(kToday.addDays(-3))).toString()}));
    EXPECT_EQ(count(u"SELECT * FROM HygieneReScheduleAuditLog WHERE Reason = ''"_s), 1);
}

TEST_F(HygieneMaintenanceWindowTest, IssuedRescheduleFromConsumablesComesBackInDetails)
{
    // Written out in full because visit() cannot set OnService, the agent or the document number,
    // which this test follows through the change.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                      "IsNextService, OnService, BranchID, BookingNumber, ServiceAgent, DocumentNumber) VALUES "
                      "('T1', 'CUST01A', #10 March 2025#, #10 March 2025#, False, True, 3, 500, 'Joe', 'SI1')"_s);
    frmHygieneMaintenance w;
    w.ssTab1->setCurrentIndex(1);
    w.radOSItemSelect->click();
    w.radOSConsumables->click();
    ASSERT_EQ(w.lvOnService->ListItemCount(), 1);
    w.lvOnService->ListItems(1)->setChecked(true);
    w.dtChangeDate->setDate(kToday.addDays(1));
    test::prompts().expectMsgBox(u"Are you sure you want to Re-Schedule Selected Items to Date: 11 March 2025"_s)
        .answer(ui::vbYes);
    test::prompts().expectInputBox(u"Reason for Re-scheduling Item: T1"_s).answer(u"Closed"_s);
    w.btnChangeServiceDate_Click();
    // The handler switches from the consumables view back to details. The visit leaves the list
    // because it is no longer on service.
    EXPECT_TRUE(w.radOSDetails->isChecked());
    EXPECT_EQ(w.lvOnService->ListItemCount(), 0);
    // Only the on-service flag is cleared; the agent and the document number stay on the visit.
    // The log's Driver column is empty even though the visit has an agent.
    EXPECT_EQ(rows(u"SELECT OnService, ServiceAgent, DocumentNumber FROM HygieneServiceHistory"_s),
              (QStringList{u"False|Joe|SI1"_s}));
    EXPECT_EQ(rows(u"SELECT Site, Booking, Driver FROM HygieneReScheduleAuditLog"_s),
              (QStringList{u"CUST01A|500|"_s}));
}

TEST_F(HygieneMaintenanceWindowTest, DueInstructionsCountTheCheckedRowsAndShowOnTheRefilledList)
{
    for (const char* item : {"T1", "T2", "T3", "T4", "T5", "T6"})
        visit(item, kToday.addDays(2), false);
    frmHygieneMaintenance w;
    w.radItemSelect->click();
    ASSERT_EQ(w.lvServiceDue->ListItemCount(), 6);
    // Rows 2 and 5 of six are checked, so the dialogs must read 1 of 2 and 2 of 2, not the
    // positions in the list.
    w.lvServiceDue->ListItems(2)->setChecked(true);
    w.lvServiceDue->ListItems(5)->setChecked(true);
    QStringList shown;
    modalHook<frmHygieneInstructions>() = [&shown](frmHygieneInstructions& d) {
        shown << QString::number(d.InstructionCount) + u" of "_s + QString::number(d.InstructionTotal) + u' ' +
                     d.lblItemDescription->text().left(2);
        d.Instructions = u"Ring first"_s;
    };
    w.btnServiceInstruction_Click();
    EXPECT_EQ(shown, (QStringList{u"1 of 2 T2"_s, u"2 of 2 T5"_s}));
    // The instructions are read from the refilled list, where the fifth row is still T5 but no
    // longer checked.
    EXPECT_EQ(w.lvServiceDue->ListItems(5)->SubItems(7), u"Ring first"_s);
    EXPECT_FALSE(w.lvServiceDue->ListItems(5)->Checked());

    // The same button in the site view: a cancel in the first dialog must leave no rows behind in
    // the temporary notes table.
    w.radSitesSelect->click();
    w.lvServiceDue->ListItems(1)->setChecked(true);
    modalHook<frmHygieneInstructions>() = [](frmHygieneInstructions& d) { d.CancelTrans = true; };
    test::prompts().expectMsgBox(u"Operation cancelled ."_s).withTitle(u"Quellbay"_s);
    w.btnServiceInstruction_Click();
    EXPECT_EQ(count(u"SELECT * FROM HygieneTempSiteNotes"_s), 0);
}

TEST_F(HygieneMaintenanceWindowTest, AddConsumablesCapturesTheCheckedVisitsUntilCancelled)
{
    for (const char* item : {"T1", "T2", "T3"})
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber, ServiceAgent) VALUES (?, 'CUST01A', "
                          "#10 March 2025#, #10 March 2025#, False, True, 3, 500, 'Joe')"_s,
                          {Variant(QString::fromLatin1(item))});
    frmHygieneMaintenance w;
    w.ssTab1->setCurrentIndex(1);
    w.radOSItemSelect->click();
    ASSERT_EQ(w.lvOnService->ListItemCount(), 3);
    for (int i = 1; i <= 3; ++i)
        w.lvOnService->ListItems(i)->setChecked(true);
    QStringList shown;
    // Accepts two visits and cancels the third, offering slip number 12 each time so that the rows
    // show which offers are used.
    modalHook<frmHygieneTransactions>() = [&shown](frmHygieneTransactions& t) {
        shown << t.ItemDescription + u'|' + t.SiteDescription + u'|' + QString::number(t.NextSite);
        t.CancelTrans = shown.size() == 3;
        t.ServiceDate = DateTime::fromDate(kToday);
        t.SlipNumber = u"12"_s;
    };
    test::prompts().expectMsgBox(u"Operation cancelled ."_s).withTitle(u"Quellbay"_s);
    w.btnAddConsumables_Click();
    // NextSite is 1 only for the first visit, because all three are at the same site.
    EXPECT_EQ(shown, (QStringList{u"|Main|1"_s, u"|Main|0"_s, u"|Main|0"_s}));
    // The first visit stores slip 12. The second is captured with an empty slip although the hook
    // offered 12 again, since it does not start a site. The cancelled third keeps nulls in both
    // columns.
    EXPECT_EQ(rows(u"SELECT SlipNumber, CapturedUserID FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"12|0"_s, u"|0"_s, u"<null>|<null>"_s}));
    EXPECT_TRUE(w.lvOnService->ListItems(3)->Checked());  // not reloaded after a cancel
}

TEST_F(HygieneMaintenanceWindowTest, CompleteServiceTellsWhatStoppedItAndReloadsWithTheButtonHidden)
{
    frmHygieneMaintenance w;
    w.ssTab1->setCurrentIndex(2);
    w.radUSItemSelect->click();
    EXPECT_FALSE(w.btnCompleteService->isHidden());
    test::prompts().expectMsgBox(u"No items found."_s);
    w.btnCompleteService_Click();

    // This visit is already captured, as its CapturedUserID shows, but booking 500 is never
    // inserted, so completing it has to stop.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                      "IsNextService, OnService, BranchID, BookingNumber, CapturedUserID) VALUES ('T1', 'CUST01A', "
                      "#10 March 2025#, #10 March 2025#, False, True, 3, 500, 7)"_s);
    // Clicking a radio button that is already checked still emits clicked(), which refills the
    // list with the new row.
    w.radUSItemSelect->click();
    ASSERT_EQ(w.lvUpdateService->ListItemCount(), 1);
    w.lvUpdateService->ListItems(1)->setChecked(true);
    test::prompts().expectMsgBox(u"Process terminated! Hire # 500 of item T1 was not found."_s).withTitle(u"Quellbay"_s);
    w.btnCompleteService_Click();
    // The list is filled again even though the run stopped: the button is hidden and the check
    // mark gone, while the visit stays on service.
    EXPECT_TRUE(w.btnCompleteService->isHidden());
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE OnService = True"_s), 1);
    EXPECT_FALSE(w.lvUpdateService->ListItems(1)->Checked());
}

} // namespace
} // namespace qb
