// Lines of a hire contract as the counter adds them: with lines not yet paid for allowed off a
// contract, a new contract for a new customer takes two trailers and a kit (its master brings its
// component) from "Add New", one trailer is removed again, the contract is saved, and its lines
// are bars on the chart.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// Opens "Add New" and accepts the row of the item picker that shows the code.
void addLine(Journey& j, const QString& code)
{
    j.when(QStringLiteral("frmGroups"), QStringLiteral("add ") + code, [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F3>"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("pick ") + code, [&j, code](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Available Hire Items (Contract)"));
        j.screenshot(w, QStringLiteral("picker for ") + code);
        j.clickCell(w, code);
        j.click(w, QStringLiteral("Accept"));
    });
}

int contractLines(const QString& codes)
{
    return companyValue(QStringLiteral("SELECT COUNT(*) FROM Bookings INNER JOIN Groups ON Bookings.GroupNumber = "
                                       "Groups.Number WHERE Groups.OrderNum = 'PO-88' AND Bookings.ItemCode IN (") +
                        codes + QStringLiteral(")"))
        .toInt32();
}

TEST(Journeys, ContractLines)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-lines"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("shift and items"), [&](QWidget& w) {
        // No window opens a cashier's shift yet: anna's shift is seeded as the shift window writes it.
        openAnnasShift();
        // A second trailer, and a kit (no window makes kits yet): a tow bar kit whose master
        // brings its safety chain, both made like the first trailer.
        const auto copyOfTrl1 = [](const QString& code, const QString& description, const QString& kitMaster,
                                   bool kitItem) {
            ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, Branch, TaxCode, "
                                             "ItemCategoryCode, ItemSubCategoryCode, Price1, Disposed, IsKitItem, "
                                             "IsLinkCode, SubhireItem, MonthlyBilledItem, InStock, Available, "
                                             "KitItemQty, KitItemMaster, ShowOnGrid) SELECT ?, ?, Type, Branch, TaxCode, "
                                             "ItemCategoryCode, ItemSubCategoryCode, Price1, False, ?, False, False, "
                                             "False, 1, 1, 1, ?, ShowOnGrid FROM Item WHERE Code = 'TRL1'"),
                              {Variant(code), Variant(description), Variant(kitItem), Variant(kitMaster)});
        };
        copyOfTrl1(QStringLiteral("TRL2"), QStringLiteral("Box trailer 2"), QString(), false);
        copyOfTrl1(QStringLiteral("TOW1"), QStringLiteral("Tow bar kit"), QString(), false);
        copyOfTrl1(QStringLiteral("CHN1"), QStringLiteral("Safety chain"), QStringLiteral("TOW1"), true);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company Hire Contract")});
    });
    // Lines not paid for may be taken off the contract, and so may lines of a contract whose end date
    // moved its increment date past the start.
    j.when(QStringLiteral("frmSetupCompanyHire"), QStringLiteral("hire settings"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Allow - Cancel Hire Items with outstanding Balance"));
        j.click(w, QStringLiteral("Allow Item Remove (More than one day selected)"));
        j.screenshot(w, QStringLiteral("removal with a balance allowed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    queueContractCustomer(j);
    queueNewContractAtSite(j);
    j.when(QStringLiteral("frmGroups"), QStringLiteral("new contract"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-88"));
        // A hire to the Wednesday after: the lines are charged for its weekdays.
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpEndDate")));
        const QDate start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpStartDate"))).date();
        j.click(end);
        QTest::keyClick(&end, Qt::Key_Home);
        for (int day = 0; day < 10 && end.date() < start.addDays(5); ++day)
            QTest::keyClick(&end, Qt::Key_Up);
        EXPECT_EQ(end.date(), start.addDays(5));
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.screenshot(w, QStringLiteral("before the lines"));
    });
    addLine(j, QStringLiteral("TRL1"));
    addLine(j, QStringLiteral("TRL2"));
    addLine(j, QStringLiteral("TOW1"));
    j.when(QStringLiteral("frmGroups"), QStringLiteral("three items added"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvBookings"));
        const auto shows = [&rows](const QString& code) {
            return std::any_of(rows.begin(), rows.end(), [&](const QString& r) { return r.contains(code); });
        };
        EXPECT_TRUE(shows(QStringLiteral("TRL1")) && shows(QStringLiteral("TRL2")) && shows(QStringLiteral("TOW1")) &&
                    shows(QStringLiteral("CHN1")))
            << rows.join(u'\n').toStdString();
        EXPECT_EQ(contractLines(QStringLiteral("'TRL1', 'TRL2', 'TOW1', 'CHN1'")), 4);
        // The trailer's 250 a day for the three weekdays of the period.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DurationCharged FROM Bookings WHERE ItemCode = 'TRL1'")).toCurrency(),
                  Currency::fromInt(3));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice FROM Bookings WHERE ItemCode = 'TRL1'")).toCurrency(),
                  Currency::fromInt(750));
        j.screenshot(w, QStringLiteral("lines added"));
        j.clickCell(w, QStringLiteral("TRL2"));
        j.click(w, QStringLiteral("Remove <F4>"));
        EXPECT_FALSE(j.rowsShown(w, QStringLiteral("lvBookings")).join(u'\n').contains(QStringLiteral("TRL2")));
        j.screenshot(w, QStringLiteral("line removed"));
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(contractLines(QStringLiteral("'TRL1', 'TOW1', 'CHN1'")), 3);
        EXPECT_EQ(contractLines(QStringLiteral("'TRL2'")), 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'TRL2' AND Status = 'C' "
                                              "AND GroupNumber = 0"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("contract saved"));
        // The bulk quantities of the contract: none issued.
        j.clickTab(w, QStringLiteral("Non-Serial"));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("cfgLCHV")).isEmpty());
        j.screenshot(w, QStringLiteral("non-serial tab"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before its refresh"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Refresh"));
    });
    const auto barsDrawn = [](QWidget& w) {
        auto* chart = qobject_cast<frmGridItem*>(&w);
        if (!chart)
            chart = w.findChild<frmGridItem*>();
        return chart && chart->DrawnBars().size() >= 3;
    };
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("chart with the lines"), barsDrawn, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("bars of the contract"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
