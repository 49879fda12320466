// The work orders of a maintenance branch: after the first day the branch becomes the company's
// workshop and anna signs in there. From the chart's Process menu the work-order list opens on
// the new work orders; all of them are listed, one is found by its number, the list is sorted by
// number both ways, a new one is cancelled and the branch lookup is opened. Then a maintenance
// transfer records its work order with a supplier picked from the supplier list.
// A property company's repairs: the parts list kept, then a repair work order of two damages is
// completed with its invoice number, cost, completion and quality, its open damage billed to the
// office and the supplier's invoice numbered from the own counter; listed again under
// "Completed", locked.
// A work order's invoice credited: through the opener the work-order window's "Credit Note" calls,
// the labour credited in full, the oil by quantity and the disposal fee left, then Accept.
// A job card on a new work order: the delivery charge found by code and by the start of its
// code, two of them at 10 % off, saved; shown again in the workshop with its line, and the store
// stock panel opened.
// The workshop's daily invoicing: a work order invoiced in parts listed and invoiced from the
// Process menu; an internal job card's stock movements exported for the month and the file read
// back.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "controls/frmCRViewer.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modPOS.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "workorders/windows/WorkOrderCreditNoteInstall.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/BuiltFiles.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"
#include "workorders/windows/frmJobCard/JobCardWindowInstall.h"
#include "workorders/windows/frmJobCard/frmJobCard.h"
#include "workorders/clsWorkOrder.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "workorders/JobCardInvoicing.h"
#include "workorders/JobCardLines.h"
#include "workorders/JobCardSave.h"
#include "workorders/StockExport.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/LoadLedgerlink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/pastel/clsMultiStoreTrn.h"
#include "ledgerlink/pastel/clsUnposted.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Recordset.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace qb::journey {
namespace {

// The branch made in the first day's set-up, named by its number: the same value is the branch's
// Colour in the Branch table and the BranchID of the work orders and invoices stored here. Some
// SQL texts below spell the digits out instead of binding the constant, so a change has to reach
// them as well.
constexpr std::int32_t BranchId = 12615680;

// Work orders as the later work-order window would have stored them, released to the lists.
void seedWorkOrders()
{
    // The four inserts share one transaction, committed after the last of them, so the work-order
    // list finds the set complete when it opens.
    db::TransactionGuard guard(CompanyConnection());
    // The numbers are picked to tell a numeric sort from a text sort: as text they would run 1,
    // 10, 100, 2, as numbers 1, 2, 10, 100. Two of the four are "New", which is the status the
    // list opens on. Internal and supplier orders carry a supplier code, the external one a
    // customer.
    const struct {
        int number;
        const char* status;
        const char* type;
        const char* supplier;
        const char* customer;
        const char* customerName;
    } orders[] = {
        {1, "New", "Internal", "MNT01", "", ""},
        {2, "Workshop", "External", "", "BRI01", "Brink, Pieter"},
        {10, "New", "Supplier", "MNT01", "", ""},
        {100, "Completed", "Internal", "MNT01", "", ""},
    };
    // The header holds the customer's name but just the code of the supplier. The list is later
    // expected to show "MNT01-Cape Trailer Repairs" for order 10, so that name has to come from
    // the supplier's own record.
    for (const auto& o : orders)
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, "
                                         "Transferred, ItemID, ItemDescription, PlantNumber, SupplierID, CustCode, "
                                         "CustomerDescription) VALUES (?, ?, ?, ?, ?, True, 'TRL1', 'Box trailer', "
                                         "'P100', ?, ?, ?)"),
                          {Variant(o.number), Variant(DateTime::fromDate(QDate(2024, 3, 1))),
                           Variant(QString::fromUtf8(o.status)), Variant(QString::fromUtf8(o.type)), Variant(BranchId),
                           Variant(QString::fromUtf8(o.supplier)), Variant(QString::fromUtf8(o.customer)),
                           Variant(QString::fromUtf8(o.customerName))});
    guard.commit();
}

// Reads the first column of the list's current row. The result is empty when there is no current
// row or when it is not selected, so a comparison with a number fails in both cases instead of
// passing on a stale row. The cast is unchecked: lvContracts has to be a QTreeWidget.
QString selectedNumber(Journey& j, QWidget& list)
{
    auto& view = static_cast<QTreeWidget&>(j.find(list, QStringLiteral("lvContracts")));
    const QTreeWidgetItem* row = view.currentItem();
    // Qt keeps the current item apart from the selection, and a row can be current without being
    // selected, hence both tests.
    return row && row->isSelected() ? row->text(0) : QString();
}

// Takes the text before the first " | " of each row, so "10 | Supplier | TRL1" gives "10". The
// rows keep the order of rowsShown, which lets the same helper check the filter and the sort
// direction.
QStringList numbersShown(Journey& j, QWidget& list)
{
    QStringList numbers;
    for (const QString& row : j.rowsShown(list, QStringLiteral("lvContracts")))
        numbers << row.section(QStringLiteral(" | "), 0, 0);
    return numbers;
}

// The first day's branch becomes the company's workshop.
void queueWorkshopBranch(Journey& j)
{
    // Three windows are worked through in turn: the branch list, the branch's own window, then the
    // list again, where the stored flag is checked. The steps begin at the chart, so this has to
    // be queued after the first day's set-up and before the sign-in that relies on the workshop.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the workshop"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches"), [&](QWidget& w) {
        // The branches appear as labels, not as rows of a list view, so the branch is found by its
        // caption. Hidden labels are passed over, and the loop ends at the first match. "Edit"
        // then acts on the branch that was clicked.
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QStringLiteral("Stellenbosch")) {
                j.click(*l);
                break;
            }
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("branch to edit"), [&](QWidget& w) {
        // A click toggles the box, so this counts on the first day's set-up having left it clear.
        // Were the branch a maintenance branch already, the click would take the flag away and the
        // count in the next step would be 0.
        j.click(j.find(w, QStringLiteral("chkIsMaintenanceBranch")));
        j.screenshot(w, QStringLiteral("maintenance branch ticked"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("workshop listed"), [&](QWidget& w) {
        // One row must match both the colour and the flag, which shows that the tick was stored
        // and that it went to the intended branch.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Branch WHERE Colour = 12615680 AND "
                                              "IsMaintenanceBranch = True"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
}

// The steps are queued here and run inside program.start at the end, so the order of the calls
// below is the order of the user's work. The steps hold the locals by reference, which is why
// transfer, prompts and the like are declared in the test body and must live until start returns.
TEST(Journeys, WorkOrders)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-orders"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queueWorkshopBranch(j);
    queueBranchUserSignIn(j);

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("work orders seeded"), [&](QWidget& w) {
        // The rows go in within the step, when the company database is open, and before the menu
        // call, because the list has to find them when it loads.
        seedWorkOrders();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Work Order / Job Card")});
    });
    j.when(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("new work orders"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Work Order Setup"));
        // The window opens filtered on "New": orders 1 and 10 pass, 2 ("Workshop") and 100
        // ("Completed") do not.
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("1"), QStringLiteral("10")}));
        j.screenshot(w, QStringLiteral("opened"));
        j.choose(j.find(w, QStringLiteral("cboStatus")), QStringLiteral("All"));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"),
                                                   QStringLiteral("100")}));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvContracts"));
        // The row is compared whole, which pins the order of the columns: number, type, item,
        // description, branch, customer or supplier as code and name, plant number, status. Order
        // 2 must show its customer in the sixth column and order 10 its supplier.
        EXPECT_TRUE(rows.contains(QStringLiteral("2 | External | TRL1 | Box trailer | Stellenbosch, Winelands | "
                                                 "BRI01-Brink, Pieter | P100 | Workshop")))
            << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("10 | Supplier | TRL1 | Box trailer | Stellenbosch, Winelands | "
                                                 "MNT01-Cape Trailer Repairs | P100 | New")))
            << rows.join(u'\n').toStdString();

        // 10 shares its leading digits with 1 and 100, which are both listed now that the filter
        // is "All". The search must end on the exact number and not stay on a neighbour that
        // matches part of it.
        j.typeInto(j.find(w, QStringLiteral("txtSearch")), QStringLiteral("10"));
        EXPECT_EQ(selectedNumber(j, w), QStringLiteral("10"));
        j.screenshot(w, QStringLiteral("found by its number"));

        // The rows are in ascending order already, so the first click on the heading leaves them
        // as they are and it takes the second to turn them round.
        j.clickHeader(w, QStringLiteral("WO No."));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"),
                                                   QStringLiteral("100")}));
        j.clickHeader(w, QStringLiteral("WO No."));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("2"),
                                                   QStringLiteral("1")}));
        j.screenshot(w, QStringLiteral("sorted by number, descending"));

        j.clickCell(w, QStringLiteral("1"));
        // The answer is scripted before the click because the box comes up while the click is
        // still being handled. The row was clicked first, since the search had left order 10
        // selected and the question must name order 1.
        prompts.expectMsgBox(QStringLiteral("Are you sure you want to cancel Work Order : 1 ?"))
            .withTitle(QStringLiteral("Quellbay"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Cancel Work Order"));
    });
    // The same window stays open through the cancellation, so its presence alone does not tell
    // that the list was loaded again. The step waits for the row itself. The separator in "1 | "
    // keeps orders 10 and 100 from matching.
    const auto cancelledListed = [&j](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvContracts"));
        return std::any_of(rows.begin(), rows.end(), [](const QString& r) {
            return r.startsWith(QStringLiteral("1 | ")) && r.endsWith(QStringLiteral("| Cancelled"));
        });
    };
    j.whenReady(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("work order cancelled"), cancelledListed, [&](QWidget& w) {
        // The wait has proved what the list shows; this proves that the status was also stored.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM WorkOrderHeader WHERE [Number] = 1")).toString(),
                  QStringLiteral("Cancelled"));
        j.screenshot(w, QStringLiteral("cancelled"));
        j.click(w, QStringLiteral("Get Branch Location"));
    });
    j.when(QStringLiteral("frmSelectContractAll"), QStringLiteral("branch lookup"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("work-order lookup"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("list after the lookup"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });

    // The maintenance transfer's work order, through the opener the branch-transfer window uses.
    TransferWorkOrder transfer;
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("maintenance transfer"), [&](QWidget&) {
        // The opener is a callable that has to be installed before use. The assertion ends this
        // step if it is empty, before the call below is made.
        ASSERT_TRUE(workOrderInput());
        transfer.CustCode = QStringLiteral("MNT01");
        transfer.BranchID = BranchId;
        transfer.ItemID = QStringLiteral("TRL1");
        transfer.ItemCodeTo = QStringLiteral("TRL1");
        transfer.Qty = Currency::fromInt(1);
        // This call does not return until the work-order window is closed. The three steps queued
        // after this one run inside it, so the checks below already see what those steps type,
        // such as the description "Wheel bearings".
        workOrderInput()(transfer);
        // The opener writes its outcome back into the same structure: the cancel flag stays false
        // after "Accept", and WONumber holds the number of the stored order, which the query then
        // uses.
        EXPECT_FALSE(transfer.CancelTrans);
        EXPECT_NE(transfer.WONumber, 0);
        // The order must be stored with Transferred = False, unlike the seeded rows, which were
        // inserted with True so that they show in the list.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderHeader WHERE [Number] = %1 AND "
                                              "WOType = 'Supplier' AND SupplierID = 'MNT01' AND Transferred = False "
                                              "AND Status = 'New' AND WODescription = 'Wheel bearings'")
                                   .arg(transfer.WONumber))
                      .toInt32(),
                  1);
    });
    j.when(QStringLiteral("frmWorkOrderInput"), QStringLiteral("transfer work order"), [&](QWidget& w) {
        // The item's description is read from the database so the expected caption follows the
        // first day's set-up. The caption is built from the code, that description, two spaces and
        // the plant number P100.
        const QString description = companyValue(QStringLiteral("SELECT Description FROM Item WHERE Code = 'TRL1'")).toString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblItemFrom"))),
                  QStringLiteral("Item From: TRL1 - ") + description + QStringLiteral("  P100"));
        j.screenshot(w, QStringLiteral("opened"));
        j.choose(j.boxBeside(w, QStringLiteral("Work Order Type :")), QStringLiteral("Supplier"));
        j.click(j.find(w, QStringLiteral("btnSupplierSearch")));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier for the work order"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("MNT01"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmWorkOrderInput"), QStringLiteral("supplier chosen"), [&](QWidget& w) {
        // Code and name must both have come back from the supplier list. The order is not accepted
        // until this is known, since the final query looks for SupplierID 'MNT01'.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSupplierCode"))), QStringLiteral("MNT01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSupplierDesc"))), QStringLiteral("Cape Trailer Repairs"));
        j.typeInto(j.find(w, QStringLiteral("txtWODescription")), QStringLiteral("Wheel bearings"));
        j.screenshot(w, QStringLiteral("supplier work order typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The last step does nothing by itself: it asks that the main window be reached again once the
    // windows before it are closed.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

// The work-order window from the list: "Add Work Order" at the workshop opens a new external
// work order, the customer is picked from the browser and the item typed, Accept stores it; "Edit
// Work Order" opens it again with what was entered; its job card takes a line and is completed and
// invoiced, the invoice is paid in cash with change, then credited, which returns the work order to
// the workshop, and the work order is printed.
TEST(Journeys, WorkOrderWindow)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-order-window"));
    queueFirstDaySetUp(j);
    queueWorkshopBranch(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("work-order list"), [&](QWidget& w) {
        openAnnasShift();
        // DEL was set up as an ordinary charge on the first day. These flags offer it on the job
        // card, where the search for "DEL" has to find it; the WASH charge of the job card journey
        // is inserted with the same values.
        ExecuteCompanySql(QStringLiteral("UPDATE Rates SET MaintenanceItem = True, Blocked = False, Item = False WHERE "
                                         "Code = 'DEL'"));
        // The number counters are set to known values so that later steps can look for fixed
        // document numbers: the invoice made from the job card is picked from the list as
        // INV00001.
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN000001'"));
        // The counters were changed by SQL, past the parameter object already in memory. Without
        // the refresh it would go on with the values it read before.
        Parameters()->Refresh();
        // The technician has to exist before the agent window is opened from the work order. The
        // code TEC1 is what the saved header is later checked for, while the window shows the
        // name.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('TEC1', "
                                         "'Sipho Dlamini', True)"));
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Work Order / Job Card")});
    });
    j.when(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("empty list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add Work Order"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("new work order"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Add Work Order"));
        // A new order must start out as External, New and job 1 without being told so; the steps
        // that follow rely on these defaults and leave them as they are.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboWOType"))), QStringLiteral("External"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblStatus"))), QStringLiteral("New"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCurrentJob"))), QStringLiteral("1"));
        j.screenshot(w, QStringLiteral("opened"));
        j.click(j.find(w, QStringLiteral("btnSelectCustomer")));
    });
    // The customer is added in the browser, then chosen.
    queueContractCustomer(j, nullptr);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer for the work order"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Brink"), QStringLiteral("Description"));
        j.screenshot(w, QStringLiteral("customer found"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("customer chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustomerDesc"))), QStringLiteral("Brink, Pieter"));
        auto& item = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemCode")));
        // The field's content is selected so that the typed code replaces it. MOWER7 is the
        // customer's own machine and not one of the company's items, so its description has to be
        // typed as well.
        item.selectAll();
        j.typeInto(item, QStringLiteral("MOWER7"));
        j.typeInto(j.find(w, QStringLiteral("txtItemDescription")), QStringLiteral("Customer's lawn mower"));
        j.typeInto(j.find(w, QStringLiteral("txtWODescription")), QStringLiteral("Blade sharpened"));
        j.click(j.find(w, QStringLiteral("btnSelectServiceAgent")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("technicians"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Sipho Dlamini"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("technician chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblServiceAgentDescription"))), QStringLiteral("Sipho Dlamini"));
        j.screenshot(w, QStringLiteral("customer, item and technician entered"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("work order listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderHeader WHERE WOType = 'External' AND "
                                              "ItemID = 'MOWER7' AND Status = 'New' AND BranchID = 12615680 AND "
                                              "AgentCode = 'TEC1'"))
                      .toInt32(),
                  1);
        // Accepting the order must also have recorded the customer's machine as an external item,
        // once.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ExternalItem WHERE ItemCode = 'MOWER7'")).toInt32(), 1);
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvContracts"));
        // This has to stop the step when the list is empty, because the lines below read
        // rows.front().
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.front().contains(QStringLiteral("MOWER7"))) << rows.front().toStdString();
        j.screenshot(w, QStringLiteral("listed"));
        // The order's number is taken from the row shown instead of being assumed, so the step
        // works with whatever number the program gave out.
        j.clickCell(w, rows.front().section(QStringLiteral(" | "), 0, 0));
        j.click(w, QStringLiteral("Edit Work Order"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("work order again"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Work Order"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtItemCode"))), QStringLiteral("MOWER7"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustomerDesc"))), QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("edited"));
        j.click(w, QStringLiteral("Job Card Processing"));
    });
    // The job card takes the delivery charge; saved, the work order is in the workshop.
    const auto charges = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty(); };
    // The window may be up before its charges are listed. The step waits for a row in
    // lvAvailableItems, as the search below would otherwise find nothing to move to.
    j.whenReady(QStringLiteral("frmJobCard"), QStringLiteral("job card of the work order"), charges, [&](QWidget& w) {
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmJobCard"), QStringLiteral("delivery on the job card"), [&](QWidget& w) {
        // The quantity is accepted as offered, one delivery at 115.00 with tax, which is the
        // amount the invoice, the payment and the credit note are checked against further on.
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).size(), 1);
        j.screenshot(w, QStringLiteral("line added"));
        j.click(w, QStringLiteral("<F2> - Save Job Card"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("back from the job card"), [&](QWidget& w) {
        // Saving the job card without a completion time moves the order from "New" to "Workshop"
        // and puts the line's amount into the progress total. Nothing is invoiced yet, which is
        // why no question was scripted for that save.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblStatus"))), QStringLiteral("Workshop"));
        EXPECT_NE(shownText(j.find(w, QStringLiteral("lblProgressTotal"))), QStringLiteral("0.00"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM WorkOrderHeader WHERE ItemID = 'MOWER7'")).toString(),
                  QStringLiteral("Workshop"));
        j.screenshot(w, QStringLiteral("in the workshop"));
        j.click(w, QStringLiteral("Job Card Processing"));
    });
    // The work done: its completion time entered, the job card invoiced.
    const auto lines = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvSelectedItems")).isEmpty(); };
    // The reopened card has to load its stored line before it is completed, so the wait is on
    // lvSelectedItems this time and not on the charges.
    j.whenReady(QStringLiteral("frmJobCard"), QStringLiteral("job card to complete"), lines, [&](QWidget& w) {
        // The completion time is what sets this save apart from the first one: with it entered,
        // the same button leads to the question about the invoice, and the answer scripted below
        // makes the program invoice the card.
        j.typeInto(j.find(w, QStringLiteral("dpTimeEnd")), QStringLiteral("10:30:00"));
        j.screenshot(w, QStringLiteral("completion time entered"));
        test::prompts().expectMsgBox(QStringLiteral("Would you like to Update the Invoice?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("<F2> - Save Job Card"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("invoiced"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvAmount"))), QStringLiteral("115.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDue"))), QStringLiteral("115.00"));
        j.screenshot(w, QStringLiteral("invoiced"));
        j.click(w, QStringLiteral("Payment"));
    });
    j.when(QStringLiteral("frmWorkOrderPayment"), QStringLiteral("payment"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("115.00"));
        // 150 received against 115.00 due leaves 35.00 in change. The change is worked out from
        // the typing alone, before "Accept".
        j.typeInto(j.find(w, QStringLiteral("txtPaymentReceived")), QStringLiteral("150"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtChange"))), QStringLiteral("35.00"));
        j.screenshot(w, QStringLiteral("cash with change"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("receipt slip"), [&](QWidget& w) {
        // The branch books cash to no cash-book entry type: the receipt names the tender.
        auto* viewer = qobject_cast<frmCRViewer*>(&w);
        ASSERT_NE(viewer, nullptr);
        // The texts of the page are joined with line breaks and split again, so "Cash" must stand
        // as a text of its own, while "Details not found" must not occur even as part of a longer
        // one.
        const QString page = viewer->rvReport->document().texts().join(u'\n');
        EXPECT_TRUE(page.split(u'\n').contains(QStringLiteral("Cash"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Details not found"))) << page.toStdString();
        j.screenshot(w, QStringLiteral("receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("paid"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPaid"))), QStringLiteral("115.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDue"))), QStringLiteral("0.00"));
        EXPECT_FALSE(j.find(w, QStringLiteral("btnPayment")).isEnabled());
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvReceipt")).size(), 1);
        // The receipt is stored as transaction type 2. Its Price1 is the 115 set against the
        // invoice and not the 150 handed over; the 35 returned is kept apart in ChangeAmount.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 2 AND "
                                              "Price1 = 115 AND ChangeAmount = 35"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("paid"));
        // The credit note is made for the document selected in the list, so the invoice's row has
        // to be clicked before the button.
        j.clickCell(w, QStringLiteral("INV00001"));
        j.click(w, QStringLiteral("Credit Note"));
    });
    // The invoice credited in full takes the work order back to the workshop.
    j.when(QStringLiteral("frmWOCreditNote"), QStringLiteral("invoice to credit"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("115.00"));
        j.screenshot(w, QStringLiteral("credit note"));
        test::prompts().expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("back in the workshop"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblStatus"))), QStringLiteral("Workshop"));
        // Crediting moves the amount back: the invoiced sum falls from 115.00 to 0.00 and the
        // progress total rises to 115.00. The list now holds two job cards, and one line has an
        // empty InvNum, the mark of work that can still be invoiced.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvAmount"))), QStringLiteral("0.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProgressTotal"))), QStringLiteral("115.00"));
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvJobCards")).size(), 2);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderLines WHERE InvNum = ''")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("credited"));
        j.click(w, QStringLiteral("Work Order (A4)"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("work order document"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("work order A4"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmAddWorkOrder"), QStringLiteral("after the document"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("list again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

// A repair of TRL1 as the damage windows would have recorded it: work order 1 of two damages, one
// of them billed already, on a letting of the item.
void seedRepair()
{
    // The damages below refer to a booking by its number, so a letting of the item is stored
    // first, marked "L" and running over today.
    clsReservation letting;
    // The dates hang on the program's clock and not on the machine's. The capture window is later
    // expected to show 13/03/2024 for a damage recorded two days before today, so the clock stands
    // at 15 March 2024.
    const QDate today = clock::today();
    letting.setItemCode(QStringLiteral("TRL1"));
    letting.setStatus(QStringLiteral("L"));
    // From 10 days ago to 20 days ahead makes 30 days, the same figure as the duration charged
    // below. Change one and the other has to follow.
    letting.setArrivalDate(DateTime::fromDate(today.addDays(-10)));
    letting.setDepartureDate(DateTime::fromDate(today.addDays(20)));
    letting.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    letting.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    letting.setDurationCharged(Currency::fromInt(30));
    letting.Save();
    // The booking number exists once Save has run, and both damages carry it. A failed assertion
    // leaves this helper, not the step that called it.
    ASSERT_GT(letting.BookingNumber(), 0);
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(QStringLiteral("INSERT INTO TypeDamage (Description) VALUES ('Dent')"));
    // The codes of the part and the damage type are looked up by description instead of being
    // assumed. The part "Bracket" is not made here: the parts step of the journey inserts it, so
    // this function has to run after that step.
    const std::int32_t part = companyValue(QStringLiteral("SELECT PartCode FROM Parts WHERE Description = 'Bracket'")).toInt32();
    const std::int32_t type = companyValue(QStringLiteral("SELECT TypeCode FROM TypeDamage WHERE Description = 'Dent'")).toInt32();
    // BillStatus 3 stands for a damage already billed and 0 for an open one. Damage 1 therefore
    // must raise no question, and damage 2 is the one the program has to ask about; once billed it
    // is checked to hold 3 as well.
    for (const auto& [id, billStatus] : {std::pair{1, 3}, std::pair{2, 0}})
        ExecuteCompanySql(QStringLiteral("INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Rate, "
                                         "BillStatus, Repaired, Description, [Date], RecordedTime, Category, Importance, "
                                         "PicWhere, Xcoordinate, Ycoordinate) VALUES (?, ?, ?, ?, 'DEL', ?, True, ?, ?, ?, "
                                         "0, 0, 0, 0, 0)"),
                          {Variant(id), Variant(letting.BookingNumber()), Variant(part), Variant(type), Variant(billStatus),
                           Variant(QStringLiteral("Bracket bent %1").arg(id)), Variant(DateTime::fromDate(today.addDays(-2))),
                           Variant(DateTime::fromTime(QTime(10, 0)))});
    // PNNum is left empty on purpose: it is where the company's own supplier invoice number must
    // appear after the repair is saved. The order is in "Workshop", so it is offered under the
    // active ones.
    ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], ItemID, ItemDescription, SupplierID, "
                                     "BranchID, WOType, Status, PNNum, Source, InvNum, Transferred) VALUES (1, ?, 'TRL1', "
                                     "'Box trailer', 'MNT01', ?, 'Supplier', 'Workshop', '', 'Damage', 'None', True)"),
                      {Variant(DateTime::fromDate(today.addDays(-1))), Variant(BranchId)});
    // One line for each damage, both at cost 0, so the 100 found later as the sum of the costs can
    // have come from nowhere but the cost typed in the window.
    for (const int id : {1, 2})
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderLines (WorkOrderCode, DamageID, Cost) VALUES (1, ?, 0)"),
                          {Variant(id)});
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextSuppInvNum = 'SUP0001'"));
    guard.commit();
    // The counter was changed by SQL, so the parameter object in memory is replaced by a new one.
    // This comes after the commit, when the new value is in place for reading.
    Parameters() = std::make_shared<clsParameters>();
}

TEST(Journeys, RepairWorkOrders)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("repair-work-orders"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queuePropertyCompany(j);
    // Signed in again, the chart's menus are those of a property company.
    queueBranchUserSignIn(j);

    // The parts list: a part added, the list searched, a part renamed.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the parts"), [&](QWidget& w) {
        // "Bracket" serves twice: as a row for the search here and as the damaged part that
        // seedRepair looks up later in this journey.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Parts (Description) VALUES ('Bracket'), ('Brake Pads')"));
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Maintenance"), QStringLiteral("Maintenance Item")});
    });
    j.when(QStringLiteral("frmMaintenanceItemType"), QStringLiteral("parts"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("parts opened"));
        j.click(j.find(w, QStringLiteral("cmdAdd")));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Body"));
        j.click(j.find(w, QStringLiteral("cmdSave")));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Parts WHERE Description = 'Body'")).toInt32(), 1);
        // The search moves through the list and does not filter it. "bra" fits Bracket and Brake
        // Pads but not Body, and still three rows are expected: the two inserted and the one just
        // added.
        j.typeInto(j.find(w, QStringLiteral("txtSearch")), QStringLiteral("bra"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvwMaintenanceItemType"));
        EXPECT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("searched for bra"));
        j.clickCell(w, QStringLiteral("Brake Pads"));
        j.click(j.find(w, QStringLiteral("cmdEdit")));
        auto& name = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtDescription")));
        // The old name is selected so that the typing replaces it; otherwise the new text would
        // join on to "Brake Pads".
        name.selectAll();
        j.typeInto(name, QStringLiteral("Brake Pads Front"));
        j.click(j.find(w, QStringLiteral("cmdSave")));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Parts WHERE Description = 'Brake Pads Front'")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("part renamed"));
        j.click(j.find(w, QStringLiteral("cmdClose")));
    });

    // The repair is completed: costs, invoice, completion and quality, the open damage billed.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for active work orders"), [&](QWidget& w) {
        // The repair is seeded at this point because it needs the part from the steps above and
        // has to be stored before the window of active orders reads its lists.
        seedRepair();
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Works Orders"), QStringLiteral("Active")});
    });
    j.when(QStringLiteral("frmMaintenanceUpdate"), QStringLiteral("active work orders"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboCode")), QStringLiteral("TRL1"));
        j.choose(j.find(w, QStringLiteral("cboWork")), QStringLiteral("1"));
        // Both damages are listed, the billed one as well: the repair covers the two of them,
        // whoever pays.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvwRepairs")).size(), 2);
        // Typed in small letters to show that the field turns the number into capitals: "inv-77"
        // becomes "INV-77", and it is in that form that the completed order shows it again.
        j.typeInto(j.find(w, QStringLiteral("txtInvoice")), QStringLiteral("inv-77"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInvoice"))), QStringLiteral("INV-77"));
        QWidget& cost = j.find(w, QStringLiteral("txtCost"));
        static_cast<QLineEdit&>(cost).selectAll();
        j.typeInto(cost, QStringLiteral("100"));
        // Enter makes the field take the amount and format it, 100 becoming 100.00. The check on
        // the next line would still read the raw text without it.
        j.pressEnter(cost);
        EXPECT_EQ(shownText(cost), QStringLiteral("100.00"));
        j.choose(j.find(w, QStringLiteral("cboServiceQuality")), QStringLiteral("Good-80%"));
        j.screenshot(w, QStringLiteral("repair entered"));
        // Two boxes follow from one click, and they are scripted in the order they come: the
        // question whether to save, then the notice about the open damage. The notice is matched
        // on its ending because the text before it depends on the damage.
        prompts.expectMsgBox(QStringLiteral("Save changes to current Works Order?")).answer(ui::vbYes);
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral(" needs to be billed.")));
        j.click(j.find(w, QStringLiteral("cmdSaveUpdate")));
    });
    j.when(QStringLiteral("frmMaintenanceCapture"), QStringLiteral("damage to bill"), [&](QWidget& w) {
        // The window must have opened on damage 2. "Bracket bent 1" here would mean that the
        // damage already billed was being billed again.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDetailedDesc"))), QStringLiteral("Bracket bent 2"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("dtpRecordedDate"))), QStringLiteral("13/03/2024"));
        j.choose(j.find(w, QStringLiteral("cboBillPeople")), QStringLiteral("Office"));
        j.screenshot(w, QStringLiteral("billed to the office"));
        prompts.expectMsgBox(QStringLiteral("Update Invoice?")).answer(ui::vbYes);
        j.click(j.find(w, QStringLiteral("cmdRecord")));
    });
    j.when(QStringLiteral("frmMaintenanceUpdate"), QStringLiteral("repair recorded"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT BillStatus FROM Damages WHERE DamageID = 2")).toInt32(), 3);
        // Two invoice numbers are in play: INV-77 is the one typed from the supplier's paper,
        // SUP0001 the one drawn from the company's counter. The header keeps the latter in PNNum,
        // and the supplier's history has one entry under it.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 1")).toString(),
                  QStringLiteral("SUP0001"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = 'SUP0001'")).toInt32(), 1);
        // The choice "Good-80%" is stored as the bare number 80.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ServiceQuality FROM WorkOrderHeader WHERE [Number] = 1")).toInt32(), 80);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SUM(Cost) FROM WorkOrderLines WHERE WorkOrderCode = 1")).toString(),
                  QStringLiteral("100"));
        // With the repair saved the button must be off, so the same order cannot be saved a second
        // time from this window.
        EXPECT_FALSE(j.find(w, QStringLiteral("cmdSaveUpdate")).isEnabled());
        j.screenshot(w, QStringLiteral("repair saved"));
        j.click(j.find(w, QStringLiteral("cmdCancel")));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for completed work orders"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Works Orders"), QStringLiteral("Completed")});
    });
    j.when(QStringLiteral("frmMaintenanceUpdate"), QStringLiteral("completed work orders"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboCode")), QStringLiteral("TRL1"));
        j.choose(j.find(w, QStringLiteral("cboWork")), QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInvoice"))), QStringLiteral("INV-77"));
        // The same window serves both menu entries. Opened under "Completed" it must show what was
        // stored and refuse changes, so the save button and the cost field are both disabled.
        EXPECT_FALSE(j.find(w, QStringLiteral("cmdSaveUpdate")).isEnabled());
        EXPECT_FALSE(j.find(w, QStringLiteral("txtCost")).isEnabled());
        j.screenshot(w, QStringLiteral("completed and locked"));
        j.click(j.find(w, QStringLiteral("cmdCancel")));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

// Work order 7 of DUNE01, completed and invoiced as NAS00001: labour 345.00, four litres of oil
// at 25.00 (a point-of-sale item) and a disposal fee of 50.00. The invoice's id.
std::int32_t seedInvoicedWorkOrder()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('DUNE01', 'Dune Haulage')"));
    // The balance is set straight to the invoice's total, 345 + 100 + 50 = 495, as if the invoice
    // had been charged to the account. The credit note of 395 must later bring it down to 100.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerAccount (Code, Balance) VALUES ('DUNE01', 495)"));
    // The oil is the one charge flagged as a point-of-sale item, and it is the line later credited
    // by quantity. Its rate of 25 is the price of one litre, whereas labour and fee are priced as
    // a whole.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, POSItem) VALUES "
                                     "('WLAB', 'Workshop labour', True, 1, 345, False), ('WOIL', 'Engine oil', True, 1, "
                                     "25, True), ('WFEE', 'Disposal fee', True, 1, 50, False)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, "
                                     "Transferred, ItemID, ItemDescription, CustCode, CustomerDescription, InvNum) VALUES "
                                     "(7, ?, 'Completed', 'External', ?, True, 'TRL1', 'Box trailer', 'DUNE01', "
                                     "'Dune Haulage', 'NAS00001')"),
                      {Variant(DateTime::fromDate(clock::today())), Variant(BranchId)});
    // The counter decides the credit note's number, which the final queries look for as CN000001.
    // The refresh after it brings the parameters in memory into line with the table.
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCNNum = 'CN000001'"));
    Parameters()->Refresh();
    clsTransaction invoice;
    invoice.setStatus(false);
    // Type 0 marks the invoice; the credit note made from it is stored with type 7 and the same
    // payment type. TableNum carries the number of the work order, 7, which links the document to
    // the order.
    invoice.setTransactionType(0);
    invoice.setPaymentType(1);
    invoice.setTableNum(7);
    invoice.setCustCode(QStringLiteral("DUNE01"));
    invoice.setDocumentNum(QStringLiteral("NAS00001"));
    invoice.setInvoiceNum(QStringLiteral("NAS00001"));
    invoice.setBranchID(BranchId);
    invoice.setShiftNumber(QStringLiteral("SFT00001"));
    auto lines = std::make_shared<collTransactionLines>();
    // The third figure is the amount of the whole line with tax, not the price of one: four litres
    // at 25 make 100.
    for (const auto& [code, qty, incl] : {std::tuple{"WLAB", 1, 345}, std::tuple{"WOIL", 4, 100}, std::tuple{"WFEE", 1, 50}}) {
        auto line = std::make_shared<clsTransactionLine>();
        // The rate is fetched from the table by its code, so the charges above have to be inserted
        // before the lines are built.
        line->setRate(GetRateByCode(QString::fromLatin1(code)));
        line->setQty(Currency::fromInt(qty));
        line->setInclAmount(Currency::fromInt(incl));
        line->setTaxCode(1);
        line->setTaxPerc(Currency::fromInt(15));
        lines->AddLine(std::move(line));
    }
    invoice.setLines(lines);
    // The total is summed from the lines, so these have to be attached first. It comes to 495, and
    // the same amount is set as outstanding because nothing has been paid.
    invoice.setPrice1(invoice.GetInclTotal());
    invoice.setOutstanding(invoice.Price1());
    SavePOSTransaction(invoice);
    // The id is read after the save. The request names the invoice by it, and the credit note must
    // point back to it in LinkTrans.
    return invoice.Id();
}

// The invoice id and the request are locals of the test because three parties share them: the
// first step fills them, the credit note window writes its outcome into the request, and the last
// step reads both.
TEST(Journeys, WorkOrderCreditNote)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-order-credit-note"));
    auto& prompts = test::prompts();
    std::int32_t invoiceId = 0;
    WorkOrderCreditNoteRequest request;
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("the invoiced work order"), [&](QWidget&) {
        openAnnasShift();
        invoiceId = seedInvoicedWorkOrder();
        ASSERT_TRUE(workOrderCreditNote());
        request.ClientCode = QStringLiteral("DUNE01");
        request.ClientDescription = QStringLiteral("Dune Haulage");
        request.TransID = invoiceId;
        // The call stays open as long as the window does, so the step that fills in the credit
        // note runs inside it, and the results are looked at in a later step.
        workOrderCreditNote()(request);
    });
    j.when(QStringLiteral("frmWOCreditNote"), QStringLiteral("the invoice lines"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("W O R K  O R D E R  C R E D I T  N O T E"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustomerDescription"))),
                  QStringLiteral("C A S H DUNE01 - Dune Haulage"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblItemDescription"))), QStringLiteral("I N V O I C E - NAS00001"));
        // The rows of the window are numbered from 0 in the order of the invoice's lines: _0 is
        // the labour, _1 the oil, _2 the disposal fee.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lbRateCode_1"))), QStringLiteral("WOIL"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvoiceTotal"))), QStringLiteral("495.00"));
        // Opened with every line credited in full.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("495.00"));
        // The whole invoice credited splits its tax as the invoice did.
        for (const char* kind : {"Excl", "Tax"})
            EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCN") + QLatin1String(kind))),
                      shownText(j.find(w, QStringLiteral("lblInvoice") + QLatin1String(kind))))
                << kind;
        // At 15 % included, the tax is 15/115 of each amount: 45.00 on the labour, 13.04 on the
        // oil and 6.52 on the fee, 64.56 together. Worked on the total of 495 and rounded it would
        // be 64.57, so the figure is sensitive to where the rounding is done.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNTax"))), QStringLiteral("64.56"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRemainingGroupH"))), QStringLiteral("Remaining"));
        j.screenshot(w, QStringLiteral("opened"));
        QWidget& oilQty = j.find(w, QStringLiteral("txtAllocationQty_1"));
        static_cast<QLineEdit&>(oilQty).selectAll();
        // Two of the four litres are credited. At 25.00 each the amount follows as 50.00, and
        // 50.00 of the line is left.
        j.typeInto(oilQty, QStringLiteral("2"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAllocation_1"))), QStringLiteral("50.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblNewTotal_1"))), QStringLiteral("50.00"));
        QWidget& fee = j.find(w, QStringLiteral("txtAllocation_2"));
        static_cast<QLineEdit&>(fee).selectAll();
        // The fee is set by amount. With 0 the line drops out of the credit note, leaving 345 + 50
        // = 395.00.
        j.typeInto(fee, QStringLiteral("0"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("395.00"));
        // What the credit does not cover stays owing: 495 - 395 = 100.00. The caption has to turn
        // to "Payment Due" with it, since nothing is to be refunded.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRefundH"))), QStringLiteral("Payment Due"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRefund"))), QStringLiteral("100.00"));
        j.screenshot(w, QStringLiteral("labour and two litres credited"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("credit note stored"), [&](QWidget&) {
        EXPECT_FALSE(request.CancelTrans);
        // The credit note is stored with its total negative, -395, while the invoice below records
        // the credited amount as a positive 395.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7 AND "
                                              "PaymentType = 1 AND Price1 = -395 AND DocumentNum = 'CN000001' AND "
                                              "TableNum = 7 AND LinkTrans = %1")
                                   .arg(invoiceId))
                      .toInt32(),
                  1);
        // Two lines and not three: the disposal fee, credited with nothing, must not be written.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionLines l INNER JOIN TransactionHeader h ON "
                                              "l.TransId = h.ID WHERE h.DocumentNum = 'CN000001'"))
                      .toInt32(),
                  2);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = %1").arg(invoiceId))
                      .toString(),
                  QStringLiteral("395"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Balance FROM CustomerAccount WHERE Code = 'DUNE01'")).toString(),
                  QStringLiteral("100"));
    });
    program.start(j);
    // Asked after start has returned, so that a journey that broke off is reported even if none of
    // the checks inside its steps failed.
    EXPECT_FALSE(j.failed());
}

// Work order 50 for a customer, new; the first day's delivery charge DEL (115.00) offered for
// maintenance, and the wash WASH.
void seedJobCardWorkOrder()
{
    ExecuteCompanySql(QStringLiteral("UPDATE Rates SET MaintenanceItem = True, Blocked = False, Item = False WHERE "
                                     "Code = 'DEL'"));
    // The second charge gives the search somewhere else to stand: a search that finds DEL proves
    // little when DEL is the one row in the list.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, MaintenanceItem, "
                                     "Blocked, Item) VALUES ('WASH', 'Wash and valet', True, 1, 45, True, False, False)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, ItemID, "
                                     "ItemDescription, CustCode, CustomerDescription) VALUES (50, ?, 'New', 'External', "
                                     "?, 'TRL1', 'Box trailer', 'BRI01', 'Brink, Pieter')"),
                      {Variant(DateTime::fromDate(QDate(2024, 3, 1))), Variant(BranchId)});
    // The discount has to be allowed and its limit set above the 10 % that the journey gives. The
    // parameters are then renewed, as the table was changed past the object in memory.
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET Discount = True, MaxDiscountPerc = 20"));
    RenewPOSParameter();
}

// An accounting package whose stock tables are read from the company database: DEL is its
// DEL1, 12 on hand in store 001 ("Main store") and 4 in 002, 3 on a sales order.
// A Pastel Partner 11 company folder with two stores, the delivery charge's stock in both and an
// order in the main store: the library and dictionaries beside the program, as installed.
void makeStockCompany(const QString& folder)
{
    // The folder of the built program comes from the environment. The dictionaries are copied from
    // there, so the variable has to be set wherever this journey runs.
    const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
    const QString library = QString::fromLatin1(ledgerlink::LedgerlinkFileName);
    // The library has to be in place before it is loaded, and loaded before any of the company's
    // files are written further down. A failed assertion here leaves this function and not the
    // calling step.
    ASSERT_TRUE(test::linkBuiltFile(library));
    ASSERT_TRUE(ledgerlink::LoadLedgerlink());
    ASSERT_TRUE(test::copyFolder(build + QStringLiteral("/DDF"), test::programFolder() + QStringLiteral("/DDF")));
    // The copy went to the test's program folder, while the program looks under AppFolder. Finding
    // the file there shows that the two are the same place.
    ASSERT_TRUE(QFile::exists(AppFolder() + QStringLiteral("/DDF/Ver11/File.DDF")));

    // The folder is made for version 11, the same number that linkStockPackage sets as the company
    // version. The two have to agree.
    const ledgerlink::test::CompanyFolder company(folder, 11);
    const struct {
        const char* code;
        const char* name;
        double onHand;
    } stores[] = {{"001", "Main store", 12}, {"002", "Yard", 4}};
    // For both stores two records are written: the store itself and the stock of DEL1 in it. The
    // quantity goes in as the opening balance, and with no movements added it is what the job card
    // shows as on hand.
    for (const auto& s : stores) {
        ledgerlink::lib::clsStoreFile store;
        store.SetDataPath(folder);
        store.setCode(QString::fromLatin1(s.code));
        store.setDescription(QString::fromLatin1(s.name));
        store.Save();
        ledgerlink::lib::clsMultiStoreTrnVer10 item;
        item.SetDataPath(folder);
        item.setStoreCode(QString::fromLatin1(s.code));
        item.setItemCode(QStringLiteral("DEL1"));
        item.setQuantity(ledgerlink::lib::StoreRecord::Quantity::Opening, s.onHand);
        item.Save();
    }
    // Three pieces stand on a sales order in the main store. The job card still has to show 12 on
    // hand and not 9, so the order must not be taken off that figure.
    ledgerlink::lib::clsUnpostedVer19 order;
    order.SetDataPath(folder);
    order.setItemCode(QStringLiteral("DEL1"));
    order.setStoreCode(QStringLiteral("001"));
    order.setSalesOrder(3);
    order.Save(false);
}

// Switches the program's link to the accounting package on or off through its global settings. The
// calls have to come in pairs, on and then off: the second of two "on" calls would save the test's
// own values over the originals, and an "off" without an "on" would set zeros and an empty path.
void linkStockPackage(bool on)
{
    UsePastelInterface() = on;
    PervasiveEngineAvailable() = on;
    CurrentUser()->setUsePastel(on);
    CurrentUser()->setMultiStoreCode(on ? QStringLiteral("001") : QString());
    POSParameter()->setPastelInvDetails(on);
    // Static, so that the values found when switching on are still there in the later call that
    // switches off.
    static std::int32_t interfaceType = 0;
    static std::uint8_t companyVersion = 0;
    static QString companyPath;
    if (on) {
        // std::exchange sets the new value and hands back the old one, so saving and replacing are
        // one step.
        interfaceType = std::exchange(TPInterfaceType(), 1);
        companyVersion = std::exchange(PastelCompanyVersion(), std::uint8_t{11});
        const QString folder = test::scratchFolder() + QStringLiteral("/stock company");
        makeStockCompany(folder);
        companyPath = std::exchange(PastelPath(), folder);
    } else {
        TPInterfaceType() = interfaceType;
        PastelCompanyVersion() = companyVersion;
        PastelPath() = companyPath;
    }
    // The names follow the interface state at their creation.
    PastelFields() = std::make_unique<clsPastelFields>();
    // Ties the charge to the stock item by its code in the package. Without it DEL would have no
    // stock to show on the job card.
    if (on)
        ExecuteCompanySql(QStringLiteral("UPDATE Rates SET PastelCode = 'DEL1', PhysicalQty = 1 WHERE Code = 'DEL'"));
}

// Fills the object from the stored header. The row is read without asking whether there is one, so
// the order has to be in the table before this is called.
void loadWorkOrder(clsWorkOrder& workOrder, std::int32_t number)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(QStringLiteral("SELECT * FROM WorkOrderHeader WHERE [Number] = %1").arg(number),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    workOrder.GetWorkOrderHeader(*rs);
    rs->close();
}

TEST(Journeys, WorkOrderJobCard)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-order-job-card"));
    clsWorkOrder workOrder;
    // Starts as true so that the false expected after the first "Save" can have come only from the
    // window.
    bool cancelled = true;
    const auto activated = [&j](QWidget& w) {
        return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty();
    };
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("the new work order"), [&](QWidget&) {
        openAnnasShift();
        seedJobCardWorkOrder();
        loadWorkOrder(workOrder, 50);
        ASSERT_TRUE(jobCardWindow());
        // The window is open for as long as this call lasts. The steps that work on the card run
        // meanwhile, and the result tells whether it was left without saving.
        cancelled = jobCardWindow()(workOrder);
    });
    j.whenReady(QStringLiteral("frmJobCard"), QStringLiteral("new job card"), activated, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("External J O B  C A R D  Work Order # 50"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("btnAccept"))), QStringLiteral("<F2> - Save Job Card"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SFT00001"));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        auto& charges = static_cast<QTreeWidget&>(j.find(w, QStringLiteral("lvAvailableItems")));
        j.typeInto(search, QStringLiteral("WASH"));
        j.pressEnter(search);
        // Guards the line below, which reads the current row through this pointer.
        ASSERT_TRUE(charges.currentItem());
        EXPECT_EQ(charges.currentItem()->text(0), QStringLiteral("WASH"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        EXPECT_EQ(charges.currentItem()->text(0), QStringLiteral("DEL"));
        // Going back to WASH moves the current row away from DEL. Only then does landing on DEL
        // with "de" show that the start of a code is enough and that small letters are accepted.
        j.typeInto(search, QStringLiteral("WASH"));
        j.pressEnter(search);
        static_cast<QLineEdit&>(search).clear();
        j.typeInto(search, QStringLiteral("de"));
        j.pressEnter(search);
        EXPECT_EQ(charges.currentItem()->text(0), QStringLiteral("DEL"));
        j.screenshot(w, QStringLiteral("delivery found"));
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmJobCard"), QStringLiteral("quantity and discount"), [&](QWidget& w) {
        auto& qty = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        qty.selectAll();
        j.typeInto(qty, QStringLiteral("2"));
        auto& discount = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemDiscount")));
        discount.selectAll();
        j.typeInto(discount, QStringLiteral("10"));
        j.screenshot(w, QStringLiteral("two at ten percent"));
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
        // Two deliveries at 115.00 make 230.00, and 10 % off leaves 207.00. The first four columns
        // are compared. value(0) gives an empty text when the list is empty, so the check fails
        // without reading past the end.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).value(0).section(QStringLiteral(" | "), 0, 3),
                  QStringLiteral("X 2 | DEL | Delivery | 207.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("207.00"));
        j.screenshot(w, QStringLiteral("delivery on the job card"));
        j.click(w, QStringLiteral("<F2> - Save Job Card"));
    });
    j.inMain(QStringLiteral("job card saved"), [&](QWidget&) {
        EXPECT_FALSE(cancelled);
        // The status is read from the object handed to the window and not from the table, which
        // shows that saving the card updates the caller's work order too.
        EXPECT_EQ(workOrder.Status(), QStringLiteral("Workshop"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderLines WHERE WorkOrderCode = 50 AND "
                                              "RateCode = 'DEL' AND QTY = 2 AND PriceIncl = 207"))
                      .toInt32(),
                  1);
        // The stock link is switched on between the two openings, so the first card was worked
        // without an accounting package and the second shows stock figures for the same order.
        linkStockPackage(true);
        cancelled = jobCardWindow()(workOrder);
    });
    j.whenReady(QStringLiteral("frmJobCard"), QStringLiteral("workshop job card"), activated, [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("btnAccept"))), QStringLiteral("<F2> - Save Job Card"));
        // The line must come back from the database as it was saved, with its discount still
        // applied: 207.00 and not 230.00.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).value(0).section(QStringLiteral(" | "), 0, 3),
                  QStringLiteral("X 2 | DEL | Delivery | 207.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("207.00"));
        auto& charges = static_cast<QTreeWidget&>(j.find(w, QStringLiteral("lvAvailableItems")));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        ASSERT_TRUE(charges.currentItem());
        // The user's store is 001, so its 12 pieces count. 16 would mean that the yard's 4 had
        // been added.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtOnHand"))), QStringLiteral("12"));
        j.click(j.find(w, QStringLiteral("btnSummary")));
        EXPECT_TRUE(j.find(w, QStringLiteral("FrameStore")).isVisible());
        j.screenshot(w, QStringLiteral("workshop lines and store panel"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("closed"), [&](QWidget&) {
        // Leaving through "Close" must be reported as cancelled. The variable was set by the
        // second call, so the false of the first one does not linger.
        EXPECT_TRUE(cancelled);
        // The settings are global to the process, so they are put back for the journeys that run
        // after this one.
        linkStockPackage(false);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// Work order 60 in the workshop with 115.00 of its next part open, on the maintenance branch.
void seedDailyInvoicing()
{
    // The flag is set by SQL here, in place of the windows that queueWorkshopBranch goes through,
    // since this journey is about the invoicing.
    ExecuteCompanySql(QStringLiteral("UPDATE Branch SET IsMaintenanceBranch = True WHERE Colour = %1").arg(BranchId));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('BRI01', 'Brink, Pieter')"));
    // The order is invoiced in parts. Job 2 is its latest and has 115 open, of which 15 is tax on
    // 100. The line inserted next belongs to that same job and sum.
    ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, Transferred, "
                                     "ItemID, ItemDescription, PlantNumber, CustCode, CustomerDescription, "
                                     "MultipleInvoices, TotalAmount, TaxAmount, DiscountPerc, LastJobNumber) VALUES (60, "
                                     "?, 'Workshop', 'External', ?, True, 'TRL1', 'Box trailer', 'P100', 'BRI01', "
                                     "'Brink, Pieter', True, 115, 15, 0, 2)"),
                      {Variant(DateTime::fromDate(QDate(2024, 3, 1))), Variant(BranchId)});
    // The empty InvNum marks the line as not yet invoiced. The daily invoicing must fill it with
    // the new number.
    ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, TaxCode, "
                                     "ServiceCharge, InvNum, JobNumber) VALUES (60, 'DEL', 1, 115, 1, 0, '', 2)"));
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN000001'"));
    Parameters()->Refresh();
}

// Internal work order 61, completed, with a job card of two deliveries and two washes.
void seedInternalJobCard(clsWorkOrder& workOrder)
{
    // DEL is made a physical item with a stock code, while WASH below is inserted as not physical.
    // That difference decides which of the two lines ends up in the export file.
    ExecuteCompanySql(QStringLiteral("UPDATE Rates SET PhysicalItem = True, PastelCode = 'DEL100' WHERE Code = 'DEL'"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, PhysicalItem, "
                                     "MaintenanceItem, Blocked, Item) VALUES ('WASH', 'Wash and valet', True, 1, 45, "
                                     "False, True, False, False)"));
    // The total of 200 is the sum of the two lines below at 100 each. The order is already
    // "Completed", so its card opens ready to be invoiced.
    ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], Status, WOType, BranchID, SupplierID, "
                                     "ItemID, LastJobNumber, TotalAmount) VALUES (61, ?, 'Completed', 'Internal', ?, "
                                     "'MNT01', 'TRL1', 1, 200)"),
                      {Variant(DateTime::fromDate(QDate(2024, 3, 1))), Variant(BranchId)});
    for (const char* code : {"DEL", "WASH"})
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, TaxCode, "
                                         "ServiceCharge, InvNum, JobNumber, DiscountPerc, CustomAmount) VALUES (61, '%1', "
                                         "2, 100, 1, 0, '', 1, 0, 0)")
                              .arg(QString::fromUtf8(code)));
    // Loaded last, so that the object holds the header as stored.
    loadWorkOrder(workOrder, 61);
}

TEST(Journeys, WorkOrderDailyInvoicingAndStockExport)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-order-invoicing"));
    QTemporaryDir exportFolder;
    // Months count from 1 and the list from 0, so March, month 3, is found at index 2.
    const QString month = StockExport::MonthNames().at(clock::today().month() - 1);
    // The name is made of the year, the month and the number of the export. The 1 at the end fits
    // this first export, whose movements are checked to carry ExportNumber 1.
    const QString fileName = QStringLiteral("Stock-Export-%1-%2-1.txt").arg(clock::today().year()).arg(month);
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("workshop work order seeded"), [&](QWidget& w) {
        openAnnasShift();
        seedDailyInvoicing();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Work Order Daily Invoicing")});
    });
    // The button becomes enabled once there is something to invoice, so the step waits for that
    // and not just for the window.
    j.whenReady(
        QStringLiteral("frmWorkOrderInvoicing"), QStringLiteral("work orders to invoice"),
        [&j](QWidget& w) { return j.find(w, QStringLiteral("btnUpdate")).isEnabled(); },
        [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Work Order Invoicing"));
            const QStringList rows = j.rowsShown(w, QStringLiteral("lvWorkOrder"));
            ASSERT_EQ(rows.size(), 1);
            EXPECT_TRUE(rows[0].startsWith(QStringLiteral("60 | External | TRL1 | Box trailer |  | Brink, Pieter")))
                << rows[0].toStdString();
            j.screenshot(w, QStringLiteral("listed and ticked"));
            j.click(w, QStringLiteral("Update"));
            // With the one order invoiced nothing is left to do, and the button must be off again.
            // The checks below can follow at once because the invoicing is finished when the click
            // returns.
            EXPECT_FALSE(j.find(w, QStringLiteral("btnUpdate")).isEnabled());
            EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 0 AND "
                                                  "PaymentType = 1 AND TableNum = 60 AND Price1 = 115 AND InvoiceNum = "
                                                  "'INV00001' AND ShiftNumber = 'SFT00001'"))
                          .toInt32(),
                      1);
            EXPECT_EQ(companyValue(QStringLiteral("SELECT InvNum FROM WorkOrderLines WHERE WorkOrderCode = 60")).toString(),
                      QStringLiteral("INV00001"));
            // The invoiced part moves from one column to the other: TotalAmount, the open part,
            // goes from 115 to 0, and InvoiceAmount takes the 115.
            EXPECT_EQ(companyValue(QStringLiteral("SELECT TotalAmount FROM WorkOrderHeader WHERE [Number] = 60")).toString(),
                      QStringLiteral("0"));
            EXPECT_EQ(companyValue(QStringLiteral("SELECT InvoiceAmount FROM WorkOrderHeader WHERE [Number] = 60")).toString(),
                      QStringLiteral("115"));
            j.screenshot(w, QStringLiteral("invoiced"));
            j.click(w, QStringLiteral("Close"));
        });
    // Declared outside the steps because one of them fills it and a later one reads the status
    // that the window has set on it.
    clsWorkOrder internal;
    j.inMain(QStringLiteral("internal job card completed"), [&](QWidget&) {
        seedInternalJobCard(internal);
        jobCardWindow()(internal);
    });
    j.whenReady(
        QStringLiteral("frmJobCard"), QStringLiteral("completed job card"),
        [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvSelectedItems")).isEmpty(); },
        [&](QWidget& w) {
            EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).size(), 2);
            j.screenshot(w, QStringLiteral("completed job card"));
            test::prompts().expectMsgBox(QStringLiteral("Would you like to Update the Invoice?")).answer(ui::vbYes);
            // The button's caption depends on the state of the order. For this completed one it
            // reads "Update Invoice", where an order still being worked on shows "Save Job Card".
            j.click(w, QStringLiteral("<F2> - Update Invoice"));
        });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("internal job card invoiced"), [&](QWidget& w) {
        // Makes sure the scripted question was really asked before the results are judged.
        test::prompts().verifyDone();
        EXPECT_EQ(internal.Status(), QStringLiteral("Invoiced"));
        // An internal order is billed to no customer. Its lines carry the word "Internal" where
        // others have an invoice number, and the order itself ends as "Invoiced".
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderLines WHERE WorkOrderCode = 61 AND InvNum = "
                                              "'Internal'"))
                      .toInt32(),
                  2);
        // Folder and account are set before the menu opens the export window. The file is looked
        // for in that folder, and the account must turn up in the written line.
        PastelParameters()->setExportPath(exportFolder.path());
        PastelParameters()->setInventoryAdjustAcc(QStringLiteral("ADJ0001"));
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Work Order Stock Movement Export")});
    });
    j.when(QStringLiteral("frmWorkOrderStockExport"), QStringLiteral("the month's movements"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Work Order Stock Export"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvWoTrans"));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_TRUE(rows[0].contains(QStringLiteral("| 61 | DEL100 | Delivery |"))) << rows[0].toStdString();
        // Parts used on a job leave the store, so the two deliveries appear as -2.00.
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("| -2.00"))) << rows[0].toStdString();
        j.click(w, QStringLiteral("Select All"));
        j.screenshot(w, QStringLiteral("ticked"));
        j.click(w, QStringLiteral("Export"));
        QFile file(QDir(exportFolder.path()).filePath(fileName));
        // Opening the file also proves its name. The step ends here if it is missing, as there
        // would be nothing to read below.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        const QString text = QString::fromLatin1(file.readAll());
        // The wash holds no stock: marked, not written.
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1);
        // The work order's number becomes the reference: W and the number filled up to seven
        // digits, so 61 gives W0000061. The stock code, the negative quantity and the adjustment
        // account set above must all be in the same line.
        EXPECT_TRUE(text.contains(QStringLiteral("\"DEL100\",\"Delivery\",\"W0000061\",\"-2.00\",\"0.00\",\"ADJ0001\","
                                                 "\"     \",\"\"")))
            << text.toStdString();
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvWoTrans")).isEmpty());
        // Both movements are marked with the export's number, the wash included, which is why the
        // list is empty and neither of them would be offered again.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderStockMovement WHERE ExportNumber = 1")).toInt32(),
                  2);
        j.screenshot(w, QStringLiteral("exported"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {
        // Whatever locks the two invoicings took must have been released; a row left here would
        // mean that an update had not finished properly.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM InvoiceUpdateLocked")).toInt32(), 0);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
