// The hire contract window from the toolbar: "Contract - Edit" opens the contract picker over the
// branch's latest contract; with the picker closed the window shows it (none yet on the first
// day) and closes again.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace qb::journey {
namespace {

TEST(Journeys, ContractFromTheToolbar)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract"));
    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("toolbar"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("picker"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Details"));
        j.screenshot(w, QStringLiteral("no contract yet"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("back on the main window"), [&](QWidget&) {});
    program.start(j);
}

// A new contract for a new customer, as the counter makes one: the branch's user signs in, makes
// the (private, so cash) customer from "Contract Cash - New / Edit", opens "New Contract" on the customer's site,
// saves it, and finds it again from the toolbar's contract search.
TEST(Journeys, NewContractForACustomer)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("new-contract"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // No window opens a cashier's shift yet: anna's shift is seeded as the shift window writes it.
    j.inMain(QStringLiteral("shift"), [&](QWidget& w) {
        openAnnasShift();
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    queueContractCustomer(j);
    queueNewContractAtSite(j, [&](QWidget& w) { j.screenshot(w, QStringLiteral("site chosen")); });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("new contract"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupNumber"))), QStringLiteral("New Volume"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustomerDescription"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboBranches"))), QStringLiteral("Stellenbosch,  Winelands"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-77"));
        j.screenshot(w, QStringLiteral("new contract typed"));
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE ClientDescription = 'Brink, Pieter' "
                                              "AND OrderNum = 'PO-77' AND ContractID = 1"))
                      .toInt32(),
                  1);
        EXPECT_NE(shownText(j.find(w, QStringLiteral("txtGroupNumber"))), QStringLiteral("New Volume"));
        j.screenshot(w, QStringLiteral("contract saved"));
        j.click(w, QStringLiteral("Close"));
    });
    // The customer window closes behind the contract; the search list is left.
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("search"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        // The picker starts on the contracts on rent; the new one is provisional.
        j.click(w, QStringLiteral("Provisional / Confirmed"));
        j.screenshot(w, QStringLiteral("contract listed"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract reopened"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtOrderNum"))), QStringLiteral("PO-77"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblContractID"))), QStringLiteral("1"));
        j.screenshot(w, QStringLiteral("contract reopened"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
