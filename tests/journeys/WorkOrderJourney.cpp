// The work orders of a maintenance branch: after the first day the branch becomes the company's
// workshop and anna signs in there. From the chart's Process menu the work-order list opens on
// the new work orders; all of them are listed, one is found by its number, the list is sorted by
// number both ways, a new one is cancelled and the branch lookup is opened. Then a maintenance
// transfer records its work order with a supplier picked from the supplier list.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

constexpr std::int32_t BranchId = 12615680;

// Work orders as the later work-order window would have stored them, released to the lists.
void seedWorkOrders()
{
    db::TransactionGuard guard(CompanyConnection());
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

QString selectedNumber(Journey& j, QWidget& list)
{
    auto& view = static_cast<QTreeWidget&>(j.find(list, QStringLiteral("lvContracts")));
    const QTreeWidgetItem* row = view.currentItem();
    return row && row->isSelected() ? row->text(0) : QString();
}

QStringList numbersShown(Journey& j, QWidget& list)
{
    QStringList numbers;
    for (const QString& row : j.rowsShown(list, QStringLiteral("lvContracts")))
        numbers << row.section(QStringLiteral(" | "), 0, 0);
    return numbers;
}

TEST(Journeys, WorkOrders)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-orders"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    // The branch becomes the maintenance branch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the workshop"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches"), [&](QWidget& w) {
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QStringLiteral("Stellenbosch")) {
                j.click(*l);
                break;
            }
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("branch to edit"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("chkIsMaintenanceBranch")));
        j.screenshot(w, QStringLiteral("maintenance branch ticked"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("workshop listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Branch WHERE Colour = 12615680 AND "
                                              "IsMaintenanceBranch = True"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
    queueBranchUserSignIn(j);

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("work orders seeded"), [&](QWidget& w) {
        seedWorkOrders();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Work Order / Job Card")});
    });
    j.when(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("new work orders"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Work Order Setup"));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("1"), QStringLiteral("10")}));
        j.screenshot(w, QStringLiteral("opened"));
        j.choose(j.find(w, QStringLiteral("cboStatus")), QStringLiteral("All"));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"),
                                                   QStringLiteral("100")}));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvContracts"));
        EXPECT_TRUE(rows.contains(QStringLiteral("2 | External | TRL1 | Box trailer | Stellenbosch, Winelands | "
                                                 "BRI01-Brink, Pieter | P100 | Workshop")))
            << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("10 | Supplier | TRL1 | Box trailer | Stellenbosch, Winelands | "
                                                 "MNT01-Cape Trailer Repairs | P100 | New")))
            << rows.join(u'\n').toStdString();

        j.typeInto(j.find(w, QStringLiteral("txtSearch")), QStringLiteral("10"));
        EXPECT_EQ(selectedNumber(j, w), QStringLiteral("10"));
        j.screenshot(w, QStringLiteral("found by its number"));

        j.clickHeader(w, QStringLiteral("WO No."));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"),
                                                   QStringLiteral("100")}));
        j.clickHeader(w, QStringLiteral("WO No."));
        EXPECT_EQ(numbersShown(j, w), (QStringList{QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("2"),
                                                   QStringLiteral("1")}));
        j.screenshot(w, QStringLiteral("sorted by number, descending"));

        j.clickCell(w, QStringLiteral("1"));
        prompts.expectMsgBox(QStringLiteral("Are you sure you want to cancel Work Order : 1 ?"))
            .withTitle(QStringLiteral("Quellbay"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Cancel Work Order"));
    });
    const auto cancelledListed = [&j](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvContracts"));
        return std::any_of(rows.begin(), rows.end(), [](const QString& r) {
            return r.startsWith(QStringLiteral("1 | ")) && r.endsWith(QStringLiteral("| Cancelled"));
        });
    };
    j.whenReady(QStringLiteral("frmSetupWorkOrder"), QStringLiteral("work order cancelled"), cancelledListed, [&](QWidget& w) {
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
        ASSERT_TRUE(workOrderInput());
        transfer.CustCode = QStringLiteral("MNT01");
        transfer.BranchID = BranchId;
        transfer.ItemID = QStringLiteral("TRL1");
        transfer.ItemCodeTo = QStringLiteral("TRL1");
        transfer.Qty = Currency::fromInt(1);
        workOrderInput()(transfer);
        EXPECT_FALSE(transfer.CancelTrans);
        EXPECT_NE(transfer.WONumber, 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WorkOrderHeader WHERE [Number] = %1 AND "
                                              "WOType = 'Supplier' AND SupplierID = 'MNT01' AND Transferred = False "
                                              "AND Status = 'New' AND WODescription = 'Wheel bearings'")
                                   .arg(transfer.WONumber))
                      .toInt32(),
                  1);
    });
    j.when(QStringLiteral("frmWorkOrderInput"), QStringLiteral("transfer work order"), [&](QWidget& w) {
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
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSupplierCode"))), QStringLiteral("MNT01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSupplierDesc"))), QStringLiteral("Cape Trailer Repairs"));
        j.typeInto(j.find(w, QStringLiteral("txtWODescription")), QStringLiteral("Wheel bearings"));
        j.screenshot(w, QStringLiteral("supplier work order typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
