// A hygiene company's master lists. From the chart's Edit menu, "Service Agents": the agent AG1
// added as active and listed last; its edit cancelled leaves it as it was; its delete answered No
// keeps it. "Hygiene Consumables": a consumable added from the charge DEL with a short name, then
// its description edited. The service workbench, from the chart's Process menu, "Hygiene
// Service Management": the due visits by site with the overdue one red, then by item and for one
// area; next-service instructions given through the instructions dialog; the visits out on
// service with their consumables, and the captured visit awaiting completion. On its due tab a
// visit re-scheduled with a reason and another cancelled; an issued visit captured ("Add
// Consumables": its slip number and two consumables) and completed, and the contract, opened from
// the toolbar's "Contract - Edit", shows the service fee, the consumables and the slip remark on
// its Non-Rentals tab.
// "Hygiene Schedule" (Process menu): a hygiene unit on hire at a customer's
// site listed by site, a weekly Monday schedule shown on it and applied, the schedule report, and
// the unit listed again by item.
// Issuing (the workbench's print area): "2. >>  Site Sequence" puts the area's two sites in a new
// order by dragging; the day's due visits are issued to an agent, their slips shown on "Screen
// Print", the visits out on service with SI000001 and SI000002, the route sheet pictured; the
// search by number finds SI000001 and prints it again "(Reprint)". The chart's Reports > "Hygiene" >
// "Route Sheet" lists the two visits out on service; "Service Report" for the customer and a period
// lists a visit done and invoiced, in detail and by site.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "controls/ListView.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/windows/frmHygieneSchedule.h"
#include "hygiene/windows/frmHygieneAreaSequence.h"
#include "support/MouseDrag.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The company made an ablution hire company that prints its own hygiene slips, or takes the
// agents' slip numbers when printsSlips is false (no window of the first day sets the kind of
// business), as the later hygiene journeys also start.
void queueHygieneCompany(Journey& j, bool printsSlips = true)
{
    // The step runs after this function has returned, so printsSlips is captured by value, while
    // the journey is held by reference and has to outlive its queue.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart of a hygiene company"), [&j, printsSlips](QWidget& w) {
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET ThisDatabaseManages = 6, PrintHygieneSlips = %1")
                              .arg(printsSlips ? QStringLiteral("True") : QStringLiteral("False")));
        // The UPDATE changes the stored settings and the setters change the object already loaded;
        // both are needed so that the running program and anything read from the table agree. The
        // refresh comes last, when both are in place.
        Parameters()->setThisDatabaseManages(6);
        Parameters()->setPrintHygieneSlips(printsSlips);
        j.click(w, QStringLiteral("Refresh"));
    });
}

// Gives the last row as one text with its cells joined by " | ", such as "DEL | Hand towels |
// DLV". An empty list gives an empty string, so a caller's startsWith check fails instead of
// back() being called on an empty list.
QString lastRow(Journey& j, QWidget& w)
{
    const QStringList rows = j.rowsShown(w);
    return rows.isEmpty() ? QString() : rows.back();
}

// Each step waits for a window by name and runs in its turn, so the two setup windows are awaited
// again after every dialog that closes over them. Results are read twice where they matter, from
// the list shown and from the table behind it.
TEST(Journeys, HygieneLists)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hygiene-lists"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queueHygieneCompany(j);

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the agents"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Service Agents")});
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("no agents yet"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Service Agent Setup"));
        j.screenshot(w, QStringLiteral("no agents yet"));
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddServiceAgent"), QStringLiteral("new agent"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtAgentCode")), QStringLiteral("AG1"));
        j.typeInto(j.find(w, QStringLiteral("txtAgentName")), QStringLiteral("Sipho Dlamini"));
        // One click has to turn the box on: the next step counts the agent only with IsActive =
        // True.
        j.click(j.find(w, QStringLiteral("chkActive")));
        j.screenshot(w, QStringLiteral("agent typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("agent listed"), [&](QWidget& w) {
        EXPECT_TRUE(lastRow(j, w).startsWith(QStringLiteral("AG1 | Sipho Dlamini | "))) << lastRow(j, w).toStdString();
        // A row ending in "| " would have an empty last cell. This asks for something to stand
        // there without fixing its wording.
        EXPECT_FALSE(lastRow(j, w).endsWith(QStringLiteral("| ")));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ServiceAgent WHERE AgentCode = 'AG1' AND "
                                              "IsActive = True"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("agent listed"));
        // The click selects the row that Edit then acts on.
        j.clickCell(w, QStringLiteral("AG1"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddServiceAgent"), QStringLiteral("agent to edit"), [&](QWidget& w) {
        // The same window serves adding and editing, and its title tells which of the two was
        // opened.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Service Agent"));
        QWidget& name = j.find(w, QStringLiteral("txtAgentName"));
        // The old name is selected first so that typing replaces it instead of adding to it.
        static_cast<QLineEdit&>(name).selectAll();
        j.typeInto(name, QStringLiteral("Someone Else"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("edit cancelled"), [&](QWidget& w) {
        EXPECT_TRUE(lastRow(j, w).startsWith(QStringLiteral("AG1 | Sipho Dlamini | "))) << lastRow(j, w).toStdString();
        // The answer has to be waiting before Delete is clicked, because the question comes up
        // during that click.
        prompts.expectMsgBox("Are you sure you want to remove 'AG1' ?").withTitle("Quellbay").answer(ui::vbNo);
        j.clickCell(w, QStringLiteral("AG1"));
        j.click(w, QStringLiteral("Delete"));
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("delete answered No"), [&](QWidget& w) {
        // After No, both the list and the table must still hold the one agent; either alone could
        // hide a row removed in one place and kept in the other.
        EXPECT_EQ(j.rowsShown(w).size(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ServiceAgent")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("agent kept"));
        j.click(w, QStringLiteral("Close"));
    });

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the consumables"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Hygiene Consumables")});
    });
    j.when(QStringLiteral("frmSetupHygieneConsumables"), QStringLiteral("no consumables yet"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hygiene Consumable Setup"));
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddHygieneConsumables"), QStringLiteral("new consumable"), [&](QWidget& w) {
        // The consumable's code is not typed but taken from a charge, chosen in a picker.
        j.click(j.find(w, QStringLiteral("btnSearchCharge")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("charges"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("charges to choose"));
        // The picker is frmSelectAgent, which lists charges here. DEL has to exist already: no
        // step of this test adds it.
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddHygieneConsumables"), QStringLiteral("charge chosen"), [&](QWidget& w) {
        // The picker's choice has come back into the code box, so just the short name remains to
        // be typed.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCode"))), QStringLiteral("DEL"));
        j.typeInto(j.find(w, QStringLiteral("txtAbbreviation")), QStringLiteral("DLV"));
        j.screenshot(w, QStringLiteral("consumable typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupHygieneConsumables"), QStringLiteral("consumable listed"), [&](QWidget& w) {
        // The start and the end of the row are checked apart because the description between them
        // was not typed here.
        EXPECT_TRUE(lastRow(j, w).startsWith(QStringLiteral("DEL | "))) << lastRow(j, w).toStdString();
        EXPECT_TRUE(lastRow(j, w).endsWith(QStringLiteral(" | DLV")));
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddHygieneConsumables"), QStringLiteral("consumable to edit"), [&](QWidget& w) {
        QWidget& description = j.find(w, QStringLiteral("txtDescription"));
        static_cast<QLineEdit&>(description).selectAll();
        j.typeInto(description, QStringLiteral("Hand towels"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupHygieneConsumables"), QStringLiteral("consumable edited"), [&](QWidget& w) {
        // The whole row is compared, so the edit must change the description and leave the code
        // and the short name as they were.
        EXPECT_EQ(lastRow(j, w), QStringLiteral("DEL | Hand towels | DLV"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM HygieneConsumables WHERE Code = 'DEL'")).toString(),
                  QStringLiteral("Hand towels"));
        j.screenshot(w, QStringLiteral("consumable edited"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

// Visits of one site of the branch: a due one overdue, one due today, a next service, one out on
// service with consumables used, and one captured awaiting completion. The one out on service is
// on a line of the customer's contract 71 at 85 a service; its sub-category is charged on HYGSVC.
void seedVisits()
{
    // The rows are stored under the signed-in user's branch, so this has to be called from within
    // a step, once someone is signed in.
    const QString branch = QString::number(CurrentUser()->BranchID());
    const QDate today = clock::today();
    // Writes a date as an SQL date literal with the month first: 5 March 2024 becomes
    // #03/05/2024#.
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("#MM/dd/yyyy#")); };
    for (const QString& sql : {
             // SOAP and TOWEL are entered twice under the same code, as consumables and as rates,
             // and the rate is what prices them on the contract: 12.5 for soap and 8 for towels.
             // TOI04 starts with MaintenanceDue set, which completing its visit must clear.
             QStringLiteral("INSERT INTO Areas (Code, Description) VALUES ('N', 'North')"),
             QStringLiteral("INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode, DeliverySequence, "
                            "DelAddress1) VALUES ('HYG001A', 'HYG001', 'Beach Kiosk', 'N', 1, '1 Marine Drive')"),
             QStringLiteral("INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('SOAP', "
                            "'Hand soap', 'SP')"),
             QStringLiteral("INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('TOWEL', "
                            "'Paper towels', 'PT')"),
             QStringLiteral("INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES ('HYGSVC', "
                            "'Hygiene service', 0, 0, True), ('SOAP', 'Hand soap', 12.5, 0, True), ('TOWEL', "
                            "'Paper towels', 8, 0, True)"),
             QStringLiteral("INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, "
                            "HygieneServiceRateCode) VALUES (91, 1, 'Toilets', 'HYGSVC')"),
             QStringLiteral("INSERT INTO Item (Code, Description, Type, ItemCategoryCode, ItemSubCategoryCode, "
                            "MaintenanceDue) VALUES ('TOI04', 'Portable toilet', 'Hygiene', 91, 1, True)"),
             QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('HYG001', 'Seaside Traders')"),
             QStringLiteral("INSERT INTO CustomerAccount (Code, Balance) VALUES ('HYG001', 0)"),
         }) {
        ExecuteCompanySql(sql);
    }
    // The contract began 30 days ago and ends in 300, so today lies inside its period whenever the
    // test runs.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, "
                                     "ClientCode, ClientDescription, BranchID, ContractID, SiteNumber, Issued) VALUES "
                                     "(71, 'Beach Kiosk', 'L', %1, %2, 'HYG001', 'Seaside Traders', %3, 1, 'HYG001A', "
                                     "'Deliver')")
                          .arg(day(today.addDays(-30)), day(today.addDays(300)), branch));
    // The line has no item price and no price per item, just 85 per service, so the amount of the
    // completed visit can come from that price alone. %1 is used three times and filled with the
    // same date: arrival, creation and web creation.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                                     "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                                     "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                                     "ContractID, PricePerItem, PricePerService, QtyMain, SiteNumber, SiteDescription, "
                                     "BranchID) VALUES (42, 'TOI04', 0, 'L', 'HYG001', 'Seaside Traders', %1, "
                                     "#08:00:00#, %2, #08:00:00#, %1, False, 0, %1, 71, 1, 0, 85, 1, 'HYG001A', "
                                     "'Beach Kiosk', %3)")
                          .arg(day(today.addDays(-30)), day(today.addDays(300)), branch));
    const auto visit = [&](const char* item, const QDate& due, const QString& served, bool next, bool out,
                           const char* captured, int booking = 41) {
        ExecuteCompanySql(QStringLiteral("INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, "
                                         "ServiceDate, IsNextService, OnService, CapturedUserID, ServiceAgent, "
                                         "BranchID, BookingNumber, ServiceType, GroupNumber) VALUES ('%1', 'HYG001A', "
                                         "%2, %3, %4, %5, %6, 'Sipho', %7, %8, 'Maint', 71)")
                              .arg(QString::fromLatin1(item), day(due), served, next ? QStringLiteral("True") : QStringLiteral("False"),
                                   out ? QStringLiteral("True") : QStringLiteral("False"), QString::fromLatin1(captured), branch)
                              .arg(booking));
    };
    // A service date of #00:00:00# marks a visit not yet done. This one was due two days ago and
    // is the row expected in red.
    visit("TOI01", today.addDays(-2), QStringLiteral("#00:00:00#"), false, false, "NULL");
    visit("TOI02", today, QStringLiteral("#00:00:00#"), false, false, "NULL");
    // Flagged as a next service, so it belongs on the Next Service tab and is not counted among
    // the two due visits.
    visit("TOI03", today.addDays(14), QStringLiteral("#00:00:00#"), true, false, "NULL");
    // Out on service with no capturing user: it shows on the On Service tab and becomes ready to
    // complete only after its slip is captured later in the journey.
    visit("TOI04", today, day(today), false, true, "NULL", 42);
    // Out on service as well, but captured by user 1, which puts it on the Update Service tab from
    // the start.
    visit("TOI05", today.addDays(-1), day(today), false, true, "1");
    // The visit's ID is not known here, so the row is made from a SELECT on its item. TOI04 has
    // one visit, so one row results. Its 2.5 of soap counts towards the amount checked on the
    // contract at the end.
    ExecuteCompanySql(QStringLiteral("INSERT INTO HygieneTransactions (IDMain, Code, QTY) SELECT ID, 'SOAP', 2.5 FROM "
                                     "HygieneServiceHistory WHERE ItemCode = 'TOI04'"));
}

// Declared ahead because tickItem uses it before its definition further down.
void tick(ListView& list, int row);

// Ticks the first row whose text is the item code.
void tickItem(ListView& list, const QString& item)
{
    // Rows are counted from 1. The search stops at the first match, so a second row of the same
    // item would stay unticked.
    for (int r = 1; r <= list.ListItemCount(); ++r)
        if (list.ListItems(r)->Text() == item) {
            tick(list, r);
            return;
        }
    // With no match the codes that are there go into the failure message. The failure is not
    // fatal, so the caller carries on with nothing ticked.
    QStringList shown;
    for (int r = 1; r <= list.ListItemCount(); ++r)
        shown << list.ListItems(r)->Text();
    ADD_FAILURE() << "no row " << item.toStdString() << " among " << shown.join(u',').toStdString();
}

// Follows five seeded visits through the tabs of one workbench window. The due, next and out lists
// are read first; then each visit is moved on, and the counts of the later lists depend on what
// the earlier steps did. The chart step must seed the visits before it opens the workbench.
TEST(Journeys, HygieneWorkbench)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hygiene-workbench"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    // A visit is captured under the signed-in user's id: the built-in user's 0 is no capture.
    queueBranchUserSignIn(j);
    // With slips not printed by the company, the agent's own slip number is typed in when a visit
    // is captured.
    queueHygieneCompany(j, false);

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("visits seeded"), [&](QWidget& w) {
        // Seeding happens inside the step, after the sign-in, because the rows take their branch
        // from the current user.
        seedVisits();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Hygiene Service Management")});
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("due list by site"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hygiene Maintanance"));
        auto& due = static_cast<ListView&>(j.find(w, QStringLiteral("lvServiceDue")));
        // TOI01 and TOI02: the other three visits are either a next service or already out.
        ASSERT_EQ(due.ListItemCount(), 2);
        // One row per due date; only the overdue one red.
        QStringList red;
        // Gathers the due dates of the rows drawn in pure red. Comparing with a list of one date
        // checks two things at once: the visit of two days ago is red and today's is not. The
        // expected text is made through Variant, so no date pattern is fixed here.
        for (int i = 1; i <= due.ListItemCount(); ++i) {
            if (due.ListItems(i)->foreground(0).color() == QColor(255, 0, 0))
                red << due.ListItems(i)->SubItems(8);
        }
        EXPECT_EQ(red, QStringList{Variant(DateTime::fromDate(clock::today().addDays(-2))).toString()});
        EXPECT_EQ(due.ListItems(1)->SubItems(3), QStringLiteral("Beach Kiosk"));
        j.screenshot(w, QStringLiteral("due by site"));
        j.click(j.find(w, QStringLiteral("radItemSelect")));
        // Listing by item keeps the same two visits but puts the item code first in the row.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvServiceDue")).size(), 2);
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvServiceDue")).front().startsWith(QStringLiteral("TOI01")));
        j.screenshot(w, QStringLiteral("due by item"));
        j.choose(j.find(w, QStringLiteral("cboAreas")), QStringLiteral("N - North"));
        // Both visits are at the one site of area N, so choosing that area must not drop a row.
        EXPECT_EQ(due.ListItemCount(), 2);
        j.screenshot(w, QStringLiteral("due in one area"));
        j.clickTab(w, QStringLiteral("Next Service"));
        j.click(j.find(w, QStringLiteral("radNSItemSelect")));
        auto& next = static_cast<ListView&>(j.find(w, QStringLiteral("lvNextService")));
        ASSERT_EQ(next.ListItemCount(), 1);
        // The instructions go to the ticked visits; the single row here is TOI03.
        next.ListItems(1)->setChecked(true);
        j.click(w, QStringLiteral("Add Instructions"));
    });
    j.when(QStringLiteral("frmHygieneInstructions"), QStringLiteral("instructions"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtInstructions")), QStringLiteral("Gate code 1234"));
        j.screenshot(w, QStringLiteral("instructions typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("after the instructions"), [&](QWidget& w) {
        // The note is looked for in the table and then in the list, which must have been filled
        // again after the dialog closed.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Instructions FROM HygieneServiceHistory WHERE ItemCode = "
                                              "'TOI03'"))
                      .toString(),
                  QStringLiteral("Gate code 1234"));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvNextService")).front().contains(QStringLiteral("Gate code 1234")));
        j.screenshot(w, QStringLiteral("next service"));
        j.clickTab(w, QStringLiteral("On Service"));
        // TOI04 and TOI05, since the captured visit is still out on service until it is completed.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvOnService")).size(), 2);
        j.screenshot(w, QStringLiteral("on service"));
        j.click(j.find(w, QStringLiteral("radOSConsumables")));
        const QStringList consumables = j.rowsShown(w, QStringLiteral("lvOnService"));
        // Still two rows, although consumables are seeded for TOI04 alone; the 2.5 is its soap.
        EXPECT_EQ(consumables.size(), 2);
        EXPECT_TRUE(consumables.join(u'\n').contains(QStringLiteral("| 2.5"))) << consumables.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("consumables"));
        j.clickTab(w, QStringLiteral("Update Service"));
        const QStringList captured = j.rowsShown(w, QStringLiteral("lvUpdateService"));
        // Just TOI05 has a capturing user so far. The row starts with the site's number because
        // this tab is still listed by site.
        ASSERT_EQ(captured.size(), 1);
        EXPECT_TRUE(captured.front().startsWith(QStringLiteral("HYG001A"))) << captured.front().toStdString();
        j.screenshot(w, QStringLiteral("update service"));

        // The overdue visit moved three days with a reason, the one due today cancelled.
        j.clickTab(w, QStringLiteral("Service Due"));
        // tickItem compares the row's text with an item code, so the list has to be by item before
        // it is called.
        j.click(j.find(w, QStringLiteral("radItemSelect")));
        auto& due = static_cast<ListView&>(j.find(w, QStringLiteral("lvServiceDue")));
        ASSERT_EQ(due.ListItemCount(), 2);
        tickItem(due, QStringLiteral("TOI01"));
        auto& moveTo = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dtServiceDueDateChange")));
        j.click(moveTo);
        // Home moves to the first section of the date, which has to be the day for the arrows
        // below to count in days.
        QTest::keyClick(&moveTo, Qt::Key_Home);
        // Three days on the day's arrows, back where the month ends first.
        const bool later = clock::today().day() + 3 <= clock::today().daysInMonth();
        // On 10 June, 10 + 3 = 13 is within the month, so the date goes up to 13 June. On 29 June,
        // 32 is past the 30 days, so it goes down to 26 June. Either way the month stays the same,
        // as stepping the day section alone needs.
        const QDate moved = clock::today().addDays(later ? 3 : -3);
        // The first arrow only wakes the box's editing.
        for (int d = 0; d < 6 && moveTo.date() != moved; ++d)
            QTest::keyClick(&moveTo, later ? Qt::Key_Up : Qt::Key_Down);
        // The loop ends on the wanted date or after six presses, so a box that ignores the keys
        // shows up as a failure here instead of hanging the test.
        EXPECT_EQ(moveTo.date(), moved);
        // Both replies are queued before the click because the program asks during it: first
        // whether to go on, then the reason for the ticked item.
        prompts.expectMsgBox(QStringLiteral("Are you sure you want to Re-Schedule Selected Items to Date: ") +
                             DateToText(DateTime::fromDate(moved), false))
            .answer(ui::vbYes);
        prompts.expectInputBox(QStringLiteral("Reason for Re-scheduling Item: TOI01")).answer(QStringLiteral("Site closed"));
        j.click(w, QStringLiteral("Re-Schedule Item(s)"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ServiceDueDate FROM HygieneServiceHistory WHERE ItemCode = 'TOI01'"))
                      .toDate()
                      .date(),
                  moved);
        // The log also has a Cancelled flag; asking for False makes sure the reason found was
        // logged for a move.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Reason FROM HygieneReScheduleAuditLog WHERE ItemCode = 'TOI01' "
                                              "AND Cancelled = False"))
                      .toString(),
                  QStringLiteral("Site closed"));
        j.screenshot(w, QStringLiteral("due visit re-scheduled"));
        // The list still has the moved TOI01 in it, so the visit to cancel is found by its code
        // and not by its position.
        tickItem(due, QStringLiteral("TOI02"));
        prompts.expectInputBox(QStringLiteral("Enter Reason for Cancellation:"))
            .withTitle(QStringLiteral("Reason for cancellation"))
            .answer(QStringLiteral("Unit collected"));
        j.click(w, QStringLiteral("Cancel Service"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CancelReason FROM HygieneServiceHistory WHERE ItemCode = 'TOI02'"))
                      .toString(),
                  QStringLiteral("Unit collected"));
        // The cancelled TOI02 leaves the list, while TOI01 stays in it under its new date.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvServiceDue")).size(), 1);
        j.screenshot(w, QStringLiteral("due visit cancelled"));

        // The agent's slip of the visit out on service.
        j.clickTab(w, QStringLiteral("On Service"));
        // This tab was last left on its consumables view; listing by item brings the item code
        // back as the row's text for tickItem.
        j.click(j.find(w, QStringLiteral("radOSItemSelect")));
        auto& out = static_cast<ListView&>(j.find(w, QStringLiteral("lvOnService")));
        tickItem(out, QStringLiteral("TOI04"));
        j.click(w, QStringLiteral("Add Consumables"));
    });
    j.when(QStringLiteral("frmHygieneTransactions"), QStringLiteral("slip captured"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtSlipNumber")), QStringLiteral("4471"));
        // The order of the two consumables is not assumed: the code beside each box is read first,
        // and soap gets 2 and towels 3. The boxes are named by number from 0, as in lblCodeH0 and
        // txtQty0.
        for (int k = 0; k < 2; ++k) {
            const QString code = shownText(j.find(w, QStringLiteral("lblCodeH%1").arg(k)));
            j.typeInto(j.find(w, QStringLiteral("txtQty%1").arg(k)),
                       code == QStringLiteral("SOAP") ? QStringLiteral("2") : QStringLiteral("3"));
        }
        j.screenshot(w, QStringLiteral("slip typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("visit completed"), [&](QWidget& w) {
        // The slip number is stored on the visit itself, and it returns as a remark among the
        // contract's charges.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SlipNumber FROM HygieneServiceHistory WHERE ItemCode = 'TOI04'"))
                      .toString(),
                  QStringLiteral("4471"));
        j.screenshot(w, QStringLiteral("visit captured"));
        j.clickTab(w, QStringLiteral("Update Service"));
        j.click(j.find(w, QStringLiteral("radUSItemSelect")));
        auto& toComplete = static_cast<ListView&>(j.find(w, QStringLiteral("lvUpdateService")));
        // Two visits are ready now, TOI05 from the seed and TOI04 just captured; only the second
        // is ticked.
        tickItem(toComplete, QStringLiteral("TOI04"));
        j.screenshot(w, QStringLiteral("to complete"));
        j.click(w, QStringLiteral("Complete Service"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM HygieneServiceHistory WHERE ItemCode = 'TOI04' AND "
                                              "OnService = False AND ServiceAmount = 85"))
                      .toInt32(),
                  1);
        // The item was seeded with maintenance due, so False here comes from completing the visit.
        EXPECT_FALSE(companyValue(QStringLiteral("SELECT MaintenanceDue FROM Item WHERE Code = 'TOI04'")).toBool());
        // Of the two visits ready to complete, TOI05 is left.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvUpdateService")).size(), 1);
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("contract of the visit"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        // No row is chosen in the picker; after Cancel the contract window is still expected,
        // showing contract 71.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("charges of the visit"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupNumber"))), QStringLiteral("71"));
        j.clickTab(w, QStringLiteral("Non-Rentals"));
        // The rows are joined into one text so that the charges can be looked for without relying
        // on their order.
        const QString costs = j.rowsShown(w, QStringLiteral("fgAddCosts")).join(u'\n');
        for (const QString& expected :
             {QStringLiteral("Hygiene service"), QStringLiteral("Hand soap"), QStringLiteral("Paper towels"),
              QStringLiteral("Slip # 4471 Date: ") + DateToText(DateTime::fromDate(clock::today()), false)})
            EXPECT_TRUE(costs.contains(expected)) << expected.toStdString() << "\n" << costs.toStdString();
        // The soap seeded and the soap typed on the slip are charged together: 2.5 + 2 = 4.5, and
        // 4.5 at 12.5 is 56.25.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Amount FROM GroupAdditionalCosts WHERE GroupNum = 71 AND Rate = "
                                              "'SOAP'"))
                      .toCurrency(),
                  Currency::fromDouble(56.25));
        j.screenshot(w, QStringLiteral("contract charges"));
        // Cancel is pressed only when its button is on show; Close then leaves the window in
        // either case.
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// The user ticks a row of a list view, as a click on its box does.
void tick(ListView& list, int row)
{
    // The row is counted from 1, and the box belongs to the row's first column.
    list.ListItems(row)->setCheckState(0, Qt::Checked);
}

// Joins one column's cells with commas, from the first row to the last. Comparing the result with
// a single value therefore checks the number of rows too: a second row would add a comma. An empty
// list gives an empty string.
QString column(const ListView& list, int subItem)
{
    QStringList out;
    for (int r = 1; r <= list.ListItemCount(); ++r)
        out << list.ListItems(r)->SubItems(subItem);
    return out.join(u',');
}

// One unit with an empty schedule is given a weekly Monday one. The new schedule is first
// displayed, then applied, and what was stored is checked only in the step after that, when the
// window has come back.
TEST(Journeys, HygieneSchedule)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hygiene-schedule"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queueHygieneCompany(j);

    // Collects the text of the reports the program opens. The opener and the steps share it
    // through a pointer, so it lives as long as any of them still holds it.
    auto pages = std::make_shared<QStringList>();
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("a soap unit on hire at a site"), [&, pages](QWidget& w) {
        // Reports are read into the list in place of being opened for the user. A file that cannot
        // be read adds nothing, which the counts of pages below would show.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromUtf8(file.readAll());
        });
        const QString branch = QString::number(CurrentUser()->BranchID());
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type) VALUES ('HYG1', 'Soap dispenser', "
                                         "'Hygiene')"));
        // The schedule is kept as twelve flags in one text. All twelve are F at the start, so any
        // T found later was set by this journey.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ItemDetailsVehicle (Code, Schedule) VALUES ('HYG1', "
                                         "'F,F,F,F,F,F,F,F,F,F,F,F')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site) "
                                         "VALUES ('C001/1', 'C001', '1', 'Main office')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Status, DateStart, DateEnd, IncrementDate) "
                                         "VALUES (40, 'L', #1 January 2024#, #31 January 2024#, #10 January 2024#)"));
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                           "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                           "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                           "PricePerItem, QtyMain, SiteNumber, SiteDescription, BranchID, ETA, IncrementDate) VALUES "
                           "(9001, 'HYG1', 0, 'L', 'C001', 'Acme', #1 January 2024#, #08:00:00#, #31 March 2024#, "
                           "#08:00:00#, #1 January 2024#, False, 0, #1 January 2024#, 40, 0, 1, 'C001/1', "
                           "'Main office', %1, #15 January 2024#, #10 January 2024#)")
                .arg(branch));
        // The next visit stands on Monday 15 January 2024; the window offers that date for the new
        // schedule, and applying moves it.
        ExecuteCompanySql(QStringLiteral("INSERT INTO HygieneServiceHistory (ItemCode, BookingNumber, ServiceDate, "
                                         "ServiceDueDate, IsNextService) VALUES ('HYG1', 9001, #00:00:00#, "
                                         "#15 January 2024#, True)"));
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Hygiene Schedule")});
    });
    j.when(QStringLiteral("frmHygieneSchedule"), QStringLiteral("the site listed"), [&](QWidget& w) {
        auto& window = static_cast<frmHygieneSchedule&>(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hygiene Schedule"));
        // The window's table is a row of separate lists, each holding some of its columns. The
        // first has the site, its description and the next service date; the one at index 8 tells
        // how often the service comes.
        EXPECT_EQ(column(*window.lvSchedule[0], 0), QStringLiteral("C001/1"));
        EXPECT_EQ(column(*window.lvSchedule[0], 1), QStringLiteral("Main office"));
        // An X stands for a unit with no schedule set; after the weekly one is ticked the same
        // cell reads 7.
        EXPECT_EQ(column(*window.lvSchedule[8], 0), QStringLiteral("X"));
        j.screenshot(w, QStringLiteral("listed by site"));
        // The hidden new schedule keeps no room: the lists start just under the options, and showing
        // it takes its room from them, never from the screen.
        const QWidget* options = window.radUnScheduled->parentWidget();
        // The options and the lists may have different parents, so their positions are turned into
        // the window's coordinates before they are compared. Up to 60 pixels are allowed between
        // the two.
        const int optionsBottom = options->mapTo(&w, QPoint(0, options->height())).y();
        EXPECT_LT(window.lvSchedule[0]->mapTo(&w, QPoint(0, 0)).y(), optionsBottom + 60);
        const QSize size = w.size();
        j.click(*window.radReSchedule);
        // Showing the new schedule must leave the window's size alone, and the lists must move
        // down until they begin below the Apply button.
        EXPECT_EQ(w.size(), size);
        EXPECT_GT(window.lvSchedule[0]->mapTo(&w, QPoint(0, 0)).y(),
                  window.btnApplySchedule->mapTo(&w, QPoint(0, window.btnApplySchedule->height())).y());
        tick(*window.lvScheduleNew, 2);  // Monday
        tick(*window.lvScheduleNew, 9);  // Week
        // The date offered is the one seeded for the next visit.
        EXPECT_EQ(window.dpNextServiceDate->date(), QDate(2024, 1, 15));
        j.click(w, QStringLiteral("Display New <F8>"));
        EXPECT_EQ(column(*window.lvSchedule[8], 0), QStringLiteral("7"));
        j.screenshot(w, QStringLiteral("new schedule shown"));
        // Moved on by one week, from Monday 15 to Monday 22 January, so that the applied date can
        // be told from the seeded one.
        window.dpNextServiceDate->setDate(QDate(2024, 1, 22));
        prompts.expectMsgBox("Would you like to continue updating selected Sites with new Schedule settings ? ")
            .withTitle("Quellbay")
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Apply New <F9>"));
    });
    j.when(QStringLiteral("frmHygieneSchedule"), QStringLiteral("the schedule applied"), [&, pages](QWidget& w) {
        auto& window = static_cast<frmHygieneSchedule&>(w);
        // Applying puts the new-schedule area away again, so its hide option is the one chosen.
        EXPECT_TRUE(window.radHideSchedule->isChecked());
        EXPECT_EQ(column(*window.lvSchedule[0], 2), QStringLiteral("22/01/2024"));
        EXPECT_EQ(column(*window.lvSchedule[8], 0), QStringLiteral("7"));
        // The list at index 2 holds the Monday box, now ticked for the only site.
        EXPECT_TRUE(window.lvSchedule[2]->ListItems(1)->Checked());
        // The two ticked rows, 2 and 9, appear as T at the second and ninth of the twelve flags.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Schedule FROM ItemDetailsVehicle WHERE Code = 'HYG1'")).toString(),
                  QStringLiteral("F,T,F,F,F,F,F,F,T,F,F,F"));
        // Exactly one next visit must carry the new date: a count of 0 would mean it was not
        // moved, and 2 that one was added twice.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM HygieneServiceHistory WHERE BookingNumber = 9001 "
                                              "AND IsNextService = True AND ServiceDueDate = #22 January 2024#"))
                      .toInt32(),
                  1);
        // Applying must not open a report, so the page counted after printing can only be the
        // printed schedule.
        EXPECT_TRUE(pages->isEmpty());
        j.screenshot(w, QStringLiteral("schedule applied"));
        j.click(w, QStringLiteral("Print Schedule <F4>"));
        ASSERT_EQ(pages->size(), 1);
        const QString& page = pages->first();
        EXPECT_TRUE(page.contains(QStringLiteral(">C001/1</FONT>"))) << page.toStdString();
        // One ticked box on the report matches the one day chosen.
        EXPECT_EQ(page.count(QStringLiteral("<INPUT TYPE='checkbox' Checked>")), 1);
        // The report is HTML, so it is laid out in a browser widget of its own just to take its
        // picture.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(800, 360);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("schedule report"));
        j.click(*window.radItem);
        // Listing by item reuses the same lists, with the item's code and description where the
        // site's stood.
        EXPECT_EQ(column(*window.lvSchedule[0], 0), QStringLiteral("HYG1"));
        EXPECT_EQ(column(*window.lvSchedule[0], 1), QStringLiteral("Soap dispenser"));
        j.screenshot(w, QStringLiteral("listed by item"));
        j.click(w, QStringLiteral("Close"));
    });
    // The opener is set for the whole program, not for this window, so it is taken away before
    // another test runs in the same process.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// Two sites of area N with a toilet unit on hire at each, both due today.
void seedIssuing()
{
    // Uses the current user's branch, so it too must run inside a step after the sign-in.
    const QString branch = QString::number(CurrentUser()->BranchID());
    for (const QString& sql : {
             // The sequence numbers run against the sites' codes: HYG001A is second and HYG001B
             // first. The drag then has an order to turn round, and the route sheet can show that
             // the new one was used.
             QStringLiteral("INSERT INTO Areas (Code, Description) VALUES ('N', 'North')"),
             QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('HYG001', 'Seaside Traders')"),
             QStringLiteral("INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode, DeliverySequence, "
                            "DelAddress1, DelAddress2, Cell) VALUES ('HYG001A', 'HYG001', 'Beach Kiosk', 'N', 2, "
                            "'1 Marine Drive', 'Muizenberg', '082 555 0101')"),
             QStringLiteral("INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode, DeliverySequence, "
                            "DelAddress1, DelAddress2, Cell) VALUES ('HYG001B', 'HYG001', 'Harbour Cafe', 'N', 1, "
                            "'4 Quay Road', 'Kalk Bay', '082 555 0102')"),
             QStringLiteral("INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('SOAP', "
                            "'Hand soap', 'SP')"),
             QStringLiteral("INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('AG1', 'Sipho', True)"),
         }) {
        ExecuteCompanySql(sql);
    }
    const QDate today = clock::today();
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("#MM/dd/yyyy#")); };
    // The counter ties each site's records together. The first pass makes TOI01, booking 9101 and
    // contract 61 at HYG001A; the second makes TOI02, booking 9102 and contract 62 at HYG001B.
    int n = 0;
    for (const char* site : {"HYG001A", "HYG001B"}) {
        ++n;
        const QString item = QStringLiteral("TOI0%1").arg(n);
        const QString booking = QString::number(9100 + n);
        const QString contract = QString::number(60 + n);
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type) VALUES ('%1', 'Portable toilet "
                                         "%2', 'Hygiene')")
                              .arg(item)
                              .arg(n));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Status, SiteNumber, ClientCode, "
                                         "ClientDescription, Description, ContractID, BranchID, DateStart, DateEnd) "
                                         "VALUES (%1, 'L', '%2', 'HYG001', 'Seaside Traders', 'Toilet hire', 0, %3, "
                                         "#1 January 2024#, #31 December 2030#)")
                              .arg(contract, QString::fromLatin1(site), branch));
        // %4 stands in both the site number and the site description, so the line describes its
        // site by its code and not by its name.
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                           "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                           "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                           "ContractID, PricePerItem, QtyMain, SiteNumber, SiteDescription, BranchID) VALUES (%1, "
                           "'%2', 0, 'L', 'HYG001', 'Seaside Traders', #1 January 2024#, #08:00:00#, #31 December "
                           "2030#, #08:00:00#, #1 January 2024#, False, 0, #1 January 2024#, %3, 0, 0, 1, '%4', "
                           "'%4', %5)")
                .arg(booking, item, contract, QString::fromLatin1(site), branch));
        // Due today, not done, not out and not a next service: that combination puts a visit on
        // the due list. The contract ID of 0 matches the one given to the contract and is looked
        // for again when the standing note is checked.
        ExecuteCompanySql(QStringLiteral("INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, "
                                         "ServiceDate, IsNextService, OnService, BranchID, BookingNumber, "
                                         "ServiceType, Instructions, ContractID, GroupNumber) VALUES ('%1', '%2', "
                                         "%3, #00:00:00#, False, False, %4, %5, 'Maint', 'Refill the soap', 0, %6)")
                              .arg(item, QString::fromLatin1(site), day(today), branch, booking, contract));
    }
}

// Runs two due visits through sequence, issue, re-print and reports. The order matters: the new
// site sequence has to be saved before printing because the route sheet follows it, and the
// standing note has to be stored before the route sheet of the reports is asked for, since that
// sheet must show it.
TEST(Journeys, HygieneIssuing)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hygiene-issuing"));
    queueFirstDaySetUp(j);
    queueHygieneCompany(j);

    // The pages add up over the whole journey, so each count depends on the steps before it: 1
    // after issuing, still 1 after the re-print, 2 after the route sheet of the reports, then 3
    // and 4 for the two service reports.
    auto pages = std::make_shared<QStringList>();
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("two sites due today"), [&, pages](QWidget& w) {
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLatin1(file.readAll());
        });
        // The visits must exist before the workbench opens, as its first check already expects
        // both.
        seedIssuing();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Hygiene Service Management")});
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("due by site"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvServiceDue")).size(), 2);
        j.screenshot(w, QStringLiteral("due by site"));
        j.click(w, QStringLiteral("2. >>  Site Sequence"));
    });
    j.when(QStringLiteral("frmHygieneAreaSequence"), QStringLiteral("sequence window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hygiene Maintanance"));
        j.click(j.find(w, QStringLiteral("btnAreaSearch")));
    });
    j.when(QStringLiteral("frmSelectListView"), QStringLiteral("areas"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Available areas"));
        j.clickCell(w, QStringLiteral("N"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmHygieneAreaSequence"), QStringLiteral("the area's sites"), [&](QWidget& w) {
        auto& window = static_cast<frmHygieneAreaSequence&>(w);
        EXPECT_EQ(shownText(*window.lblAreaH), QStringLiteral("North"));
        const QStringList before = j.rowsShown(w, QStringLiteral("lvDeliverySequence"));
        // Fatal on a wrong count, because the rows are then read by position.
        ASSERT_EQ(before.size(), 2);
        EXPECT_TRUE(before[0].contains(QStringLiteral("HYG001B"))) << before.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("sites in their order"));
        // Rows are counted from 0 here, unlike ListItems: the second row, HYG001A, is dragged to
        // the top.
        test::dragRow(*window.lvDeliverySequence, 1, 0);
        const QStringList after = j.rowsShown(w, QStringLiteral("lvDeliverySequence"));
        EXPECT_TRUE(after[0].contains(QStringLiteral("HYG001A"))) << after.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("sites dragged into a new order"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("sequence saved"), [&](QWidget& w) {
        // HYG001A was seeded with sequence 2; a 1 in the table shows that Accept stored the
        // dragged order.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DeliverySequence FROM CustDeliveryAddresses WHERE ID = "
                                              "'HYG001A'"))
                      .toInt32(),
                  1);
        auto& due = static_cast<ListView&>(j.find(w, QStringLiteral("lvServiceDue")));
        ASSERT_EQ(due.ListItemCount(), 2);
        // Ticks both due visits, so that the agent chosen next and the printing apply to the two
        // of them.
        j.click(w, QStringLiteral("Select All"));
        j.click(j.find(w, QStringLiteral("btnSearch")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("service agents"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Sipho"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("agent chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtServiceAgent"))), QStringLiteral("Sipho"));
        // Choosing "Screen Print" as the printer sends the slips to the viewer, where the next
        // steps wait for them.
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("due visits ticked for the agent"));
        j.click(w, QStringLiteral("3. >>     Print Service"));
    });
    // Each visit has a slip of its own, so the viewer comes up twice and must be closed twice. The
    // name is captured by value because the loop is long over when the step runs; it points to a
    // string literal, which stays valid.
    for (const char* slip : {"first slip", "second slip"}) {
        j.when(QStringLiteral("frmCRViewer"), QString::fromLatin1(slip), [&j, slip](QWidget& w) {
            j.screenshot(w, QString::fromLatin1(slip));
            j.pressEscape(w);
        });
    }
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("issued"), [&, pages](QWidget& w) {
        // Both visits must carry the agent and the same batch number, as they were issued
        // together.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM HygieneServiceHistory WHERE OnService = True AND "
                                              "ServiceAgent = 'Sipho' AND BatchNumber = 1"))
                      .toInt32(),
                  2);
        // Issued visits are out on service and leave the due list empty.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvServiceDue")).size(), 0);
        // The slips went to the viewer, so the one page collected is the route sheet.
        ASSERT_EQ(pages->size(), 1);
        const QString& page = pages->first();
        EXPECT_TRUE(page.contains(QStringLiteral("Service Agent - Sipho"))) << page.toStdString();
        // The sites in their new order.
        EXPECT_LT(page.indexOf(QStringLiteral(">HYG001A</FONT>")), page.indexOf(QStringLiteral(">HYG001B</FONT>")));
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1100, 300);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("route sheet"));
        j.clickTab(w, QStringLiteral("On Service"));
        // By item there is a row for each visit, which lets both service numbers be looked for.
        j.click(j.find(w, QStringLiteral("radOSItemSelect")));
        const QStringList out = j.rowsShown(w, QStringLiteral("lvOnService"));
        EXPECT_EQ(out.size(), 2);
        EXPECT_TRUE(out.join(u'\n').contains(QStringLiteral("SI000001"))) << out.join(u'\n').toStdString();
        EXPECT_TRUE(out.join(u'\n').contains(QStringLiteral("SI000002")));
        j.screenshot(w, QStringLiteral("on service with their numbers"));
        j.clickTab(w, QStringLiteral("Service Due"));
        j.click(j.find(w, QStringLiteral("radReprint")));
        j.click(j.find(w, QStringLiteral("radSearchNumber")));
        // A bare 1 is enough to find SI000001; the prefix and the zeros are not typed.
        j.typeInto(j.find(w, QStringLiteral("txtSINumber")), QStringLiteral("1"));
        j.click(j.find(w, QStringLiteral("btnSearchSI")));
        // Visits found for a re-print are shown in the same list as the due ones, so its earlier
        // contents no longer count.
        auto& found = static_cast<ListView&>(j.find(w, QStringLiteral("lvServiceDue")));
        ASSERT_EQ(found.ListItemCount(), 1);
        EXPECT_EQ(found.ListItems(1)->SubItems(2), QStringLiteral("SI000001"));
        found.ListItems(1)->setCheckState(0, Qt::Checked);
        j.screenshot(w, QStringLiteral("found by number"));
        j.click(w, QStringLiteral("Re-Print Service"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("slip printed again"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("slip printed again"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmHygieneMaintenance"), QStringLiteral("after the re-print"), [&, pages](QWidget& w) {
        // By number: no route sheet.
        EXPECT_EQ(pages->size(), 1);
        // After the re-print the window is back on its listing by site and has left the search by
        // number. The property is read by name, so no cast to the button's type is needed.
        EXPECT_TRUE(j.find(w, QStringLiteral("radSitesSelect")).property("checked").toBool());
        j.click(w, QStringLiteral("Close"));
    });
    // A standing note for the toilet of one contract, from the contract's hygiene details.
    j.inMain(QStringLiteral("a hygiene contract"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("hygiene contracts"));
        // Contract 61 is the one at HYG001A, with TOI01 on it.
        j.clickCell(w, QStringLiteral("61"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("hygiene contract"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupNumber"))), QStringLiteral("61"));
        j.screenshot(w, QStringLiteral("hygiene contract"));
        j.click(w, QStringLiteral("Hygiene Details"));
    });
    j.when(QStringLiteral("frmSetupEvents"), QStringLiteral("hygiene details"), [&](QWidget& w) {
        // The window is frmSetupEvents, used here under the title of the hygiene details.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hygiene Details"));
        j.screenshot(w, QStringLiteral("hygiene details"));
        j.click(w, QStringLiteral("Allocate Permanent Instructions to Contract Items"));
    });
    j.when(QStringLiteral("frmHygieneMessage"), QStringLiteral("permanent notes"), [&](QWidget& w) {
        const QStringList items = j.rowsShown(w, QStringLiteral("lvAvailableItems"));
        // The items offered are those of this contract alone; TOI02 is on contract 62.
        ASSERT_EQ(items.size(), 1);
        EXPECT_TRUE(items[0].contains(QStringLiteral("TOI01"))) << items[0].toStdString();
        j.click(j.find(w, QStringLiteral("btnSelectAllItems")));
        // The selected items go over to the second list, and the note is allocated to what stands
        // there.
        j.click(j.find(w, QStringLiteral("btnForward")));
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).size(), 1);
        j.typeInto(j.find(w, QStringLiteral("txtNoteToAdd")), QStringLiteral("Key at the kiosk"));
        j.screenshot(w, QStringLiteral("note typed"));
        j.click(w, QStringLiteral("Allocate To Selected Items"));
        j.screenshot(w, QStringLiteral("note allocated"));
        // The message comes up while Accept is being clicked, so it is expected beforehand. The
        // window stays open after saving, which is why the same step can check the table and then
        // leave with Cancel.
        test::prompts().expectMsgBox(QStringLiteral("Notes Saved Successfully!"));
        j.click(w, QStringLiteral("Accept"));
        // LIKE with % on both sides lets other text stand around the note as stored.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM HygieneItemMessage WHERE ContractID = 0 AND "
                                              "GroupNumber = 61 AND ItemCode = 'TOI01' AND Notes LIKE "
                                              "'%Key at the kiosk%'"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Cancel"));
    });
    // The windows are left one after another, details first and then the contract, so that the
    // chart is in front again for its Reports menu.
    j.when(QStringLiteral("frmSetupEvents"), QStringLiteral("hygiene details again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // The route sheet of the chart's Hygiene reports lists the two visits out with Sipho.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("route sheet from the reports"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Hygiene"), QStringLiteral("Route Sheet")});
    });
    j.when(QStringLiteral("frmHygieneReport"), QStringLiteral("route sheet options"), [&, pages](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblHeader"))), QStringLiteral("Hygiene Route Sheet Options"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboSort"))), QStringLiteral("Client"));
        j.screenshot(w, QStringLiteral("route sheet options"));
        j.click(w, QStringLiteral("Accept"));
        // The report is made during the click on Accept, so its page can be read within the same
        // step.
        ASSERT_EQ(pages->size(), 2);
        const QString& page = pages->back();
        EXPECT_TRUE(page.contains(QStringLiteral("Hygiene Route Sheet"))) << page.toStdString();
        // Rows of this height are the heading and one for each visit, so two visits make 1 + 2 =
        // 3.
        EXPECT_EQ(page.count(QStringLiteral("<tr Height = '30'>")), 1 + 2) << page.toStdString();
        // The note given to contract 61 must have reached the route sheet.
        EXPECT_TRUE(page.contains(QStringLiteral("Key at the kiosk"))) << page.toStdString();
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1100, 400);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("route sheet of the reports"));
        // Leaving the options asks for confirmation, so the Yes is queued before Cancel is
        // clicked.
        test::prompts().expectMsgBox(QStringLiteral("Are you sure you want to Exit")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Cancel"));
    });
    // A visit done and invoiced yesterday, reported for its customer in detail and by site.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("service report from the reports"), [&](QWidget& w) {
        // The two question marks are filled in order, first with yesterday's date and then with
        // the branch. The visit is off service and has an invoice number, unlike the two issued
        // earlier.
        ExecuteCompanySql(QStringLiteral("INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceAgent, "
                                         "ServiceDate, DocumentNumber, InvoiceNum, OnService, ServiceAmount, BranchID) "
                                         "VALUES ('TOI01', 'HYG001A', 'Sipho', ?, 'SI000009', 'INV9', False, 150, ?)"),
                          {Variant(DateTime::fromDate(clock::today().addDays(-1))), Variant(CurrentUser()->BranchID())});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Hygiene"), QStringLiteral("Service Report")});
    });
    j.when(QStringLiteral("frmHygieneReport"), QStringLiteral("service report options"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblHeader"))),
                  QStringLiteral("Hygiene Service History Report Options"));
        // The customer is chosen in a picker and not typed; the name that comes back is checked in
        // the next step.
        j.click(j.find(w, QStringLiteral("btnClient")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("customers"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("HYG001"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmHygieneReport"), QStringLiteral("client and period chosen"), [&, pages](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtClient"))), QStringLiteral("Seaside Traders"));
        // The period is switched on before its start is set. Starting seven days ago, it takes in
        // the visit of yesterday.
        j.click(j.find(w, QStringLiteral("chkDateSelect")));
        auto& from = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dtFrom")));
        from.setDate(clock::today().addDays(-7));
        j.screenshot(w, QStringLiteral("service report for a client and period"));
        j.click(w, QStringLiteral("Accept"));
        ASSERT_EQ(pages->size(), 3);
        // A copy, not a reference: the second Accept adds another page to the list, which may move
        // its elements.
        const QString detail = pages->back();
        EXPECT_TRUE(detail.contains(QStringLiteral("DRIVER: Sipho"))) << detail.toStdString();
        // The item is listed with the description seedIssuing gave it, "Portable toilet" followed
        // by the counter 1.
        EXPECT_TRUE(detail.contains(QStringLiteral(">TOI01 - Portable toilet 1</font>"))) << detail.toStdString();
        EXPECT_TRUE(detail.contains(QStringLiteral("Time Period of Report: ")));
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1100, 400);
        browser.setHtml(detail);
        j.screenshot(browser, QStringLiteral("service report in detail"));
        // Switching to the summary and accepting again makes a second report from the same
        // customer and period.
        j.click(j.find(w, QStringLiteral("radSummary")));
        j.click(w, QStringLiteral("Accept"));
        ASSERT_EQ(pages->size(), 4);
        const QString summary = pages->back();
        // The summary names the site, which is Beach Kiosk for HYG001A.
        EXPECT_TRUE(summary.contains(QStringLiteral(">Beach Kiosk</font>"))) << summary.toStdString();
        browser.setHtml(summary);
        j.screenshot(browser, QStringLiteral("service report by site"));
        test::prompts().expectMsgBox(QStringLiteral("Are you sure you want to Exit")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Cancel"));
    });
    // The opener is taken away in the last step, after the fourth and final page has been
    // collected.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
