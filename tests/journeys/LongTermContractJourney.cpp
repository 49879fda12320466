// A long-term contract added from the contract manager: the customer made and chosen through the
// search, the item added from the available items, three months booked and saved; edited again
// from the list, its run made six months and saved.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"


#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// Takes one long-term contract through its life in the contract manager: created, booked, saved,
// edited and saved again. Shared helpers queue the set-up and the new contract, and the steps here
// then alternate between frmAddContract and the list in frmContractManager. What a window shows is
// compared with the company database after each save, so every step relies on the save before it.
TEST(Journeys, LongTermContract)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("long-term-contract"));

    queueFirstDaySetUp(j);
    // Long-term contracts are a property company's (no window sets the business type).
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    // The two callbacks run inside the shared steps, so this test can check the empty list and the
    // unsaved contract without queuing those windows itself.
    queueNewLongTermContract(
        j, {.emptyList =
                [&](QWidget& w) {
                    EXPECT_TRUE(j.rowsShown(w).isEmpty());
                    j.screenshot(w, QStringLiteral("empty list"));
                },
            .newContract =
                [&](QWidget& w) {
                    EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Manager"));
                    EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtContractNum"))), QStringLiteral("New"));
                    EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustomerDesc"))), QStringLiteral("Brink, Pieter"));
                }});
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("item added"), [&](QWidget& w) {
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("cboContractItems"))).startsWith(u"TRL1"));
        j.choose(j.find(w, QStringLiteral("cboPaymentDay")), QStringLiteral("7"));
        // Three months from the middle of a month touch four calendar months: 15 March to 14 June
        // gives March, April, May and June.
        j.click(w, QStringLiteral("Make Reservations"));
        // One booking per calendar month the run touches.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvContractRes")).size(), 4);
        j.screenshot(w, QStringLiteral("new contract booked"));
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("contract listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Contracts")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT PaymentDay FROM Contracts WHERE Id = 1")).toInt32(), 7);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'TRL1' AND ContractID = 1"))
                      .toInt32(),
                  4);
        const QStringList rows = j.rowsShown(w);
        // The assertion leaves the step when the count is wrong, so rows[0] is not read from an
        // empty list.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].contains(u"Brink, Pieter"));
        j.screenshot(w, QStringLiteral("list with the contract"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("contract to edit"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtContractNum"))), QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtMonthsDuration"))), QStringLiteral("3"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboPaymentDay"))), QStringLiteral("7"));
        QWidget& months = j.find(w, QStringLiteral("txtMonthsDuration"));
        // The old value is selected so that typing replaces it; otherwise the 6 would join the 3
        // already there.
        static_cast<QLineEdit&>(months).selectAll();
        j.typeInto(months, QStringLiteral("6"));
        // The booking list follows the new duration without another click on Make Reservations:
        // six months from mid-month touch seven calendar months.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvContractRes")).size(), 7);
        j.screenshot(w, QStringLiteral("contract edited"));
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("edited contract listed"), [&](QWidget& w) {
        // Seven in all shows that the second save kept to the new run; seven added to the first
        // four would make eleven.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE ContractID = 1")).toInt32(), 7);
        j.click(w, QStringLiteral("Exit"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
