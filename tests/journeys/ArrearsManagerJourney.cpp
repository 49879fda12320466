// The arrears manager opened from a saved long-term contract whose monthly bookings are invoiced:
// the contract's bookings listed with what they owe, a month added to the arrangement through
// the month picker, and the window left without saving.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "controls/ctlFlexGrid.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"


#include <gtest/gtest.h>


namespace qb::journey {
namespace {

TEST(Journeys, ArrearsManager)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("arrears-manager"));
    queueFirstDaySetUp(j);
    // A property company's contract manager.
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    queueNewLongTermContract(j);
    queueLongTermContractArrears(j);
    j.when(QStringLiteral("frmArrearsManager"), QStringLiteral("the contract's arrears"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Arrears Manager"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblItemCode"))), QStringLiteral("TRL1"));
        const QStringList bookings = j.rowsShown(w, QStringLiteral("lvBookings"));
        EXPECT_EQ(bookings.size(), 4) << bookings.join(u'\n').toStdString();
        j.click(w, QStringLiteral("Add"));
        j.pressEnter(j.find(w, QStringLiteral("dpMonth")));
        auto* months = qobject_cast<ctlFlexGrid*>(&j.find(w, QStringLiteral("fgMonths")));
        ASSERT_NE(months, nullptr);
        EXPECT_EQ(months->Rows(), 2);
        EXPECT_EQ(months->TextMatrix(1, 1), clock::today().toString(QStringLiteral("MMM yy")));
        j.screenshot(w, QStringLiteral("month added"));
        j.click(j.find(w, QStringLiteral("btnCancel")));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("back at the contract"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Arrears")).toInt32(), 0);
        j.click(j.find(w, QStringLiteral("btnCancel")));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("list at the end"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Exit"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
