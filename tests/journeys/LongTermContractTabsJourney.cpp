// A long-term contract's terms set on their tabs: a fixed charge put on every monthly booking and
// a deposit raised, the contract saved and opened again showing both; a second save writes no
// second deposit document.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"


#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// Follows a fixed charge and a deposit from their tabs in frmAddContract into the database, back
// into the reopened window, and through a second save. The bookings are made first, because the
// charge is then spread over them. The first save is checked table by table; the reopened contract
// must show the same terms, and saving it again must leave the number of deposit documents at one.
TEST(Journeys, LongTermContractTabs)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("long-term-contract-tabs"));

    queueFirstDaySetUp(j);
    // A property company's contract manager.
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    queueNewLongTermContract(j);
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("item added"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboPaymentDay")), QStringLiteral("7"));
        j.click(w, QStringLiteral("Make Reservations"));
        j.clickTab(w, QStringLiteral("Fixed Charges"));
        // This opens the charge picker, frmSelectListView, which the next step answers; the step
        // after it carries on in the contract window.
        j.click(j.find(w, QStringLiteral("btnAdd")));
    });
    j.when(QStringLiteral("frmSelectListView"), QStringLiteral("charges for the fixed rates"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("fixed charge set"), [&](QWidget& w) {
        const QStringList fixed = j.rowsShown(w, QStringLiteral("fgContractAddCosts"));
        EXPECT_TRUE(std::any_of(fixed.begin(), fixed.end(), [](const QString& r) { return r.contains(u"DEL"); }))
            << fixed.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("fixed charge"));
        // Choosing the charge only lists it on the contract. This button puts it on the bookings,
        // which the count of four after the save confirms.
        j.click(w, QStringLiteral("Add Charges To Properties"));
        j.clickTab(w, QStringLiteral("Deposit"));
        QWidget& amount = j.find(w, QStringLiteral("txtDepositAmount"));
        static_cast<QLineEdit&>(amount).selectAll();
        j.typeInto(amount, QStringLiteral("1000"));
        j.click(j.find(w, QStringLiteral("btnRaiseDeposit")));
        // isHidden() reads the label's own hidden state, so the check does not depend on whether
        // the parent widgets are on screen.
        EXPECT_FALSE(j.find(w, QStringLiteral("lblDepositDateRaised")).isHidden());
        j.screenshot(w, QStringLiteral("deposit raised"));
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("contract listed"), [&](QWidget& w) {
        // The contract keeps a single row for the charge, apart from the copies on its bookings.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ContractAdditionalCosts WHERE ContractNum = 1"))
                      .toInt32(),
                  1);
        // The fixed charge stands once on each of the four monthly bookings.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE RateCode = 'DEL' "
                                              "AND ReservationNum IN (SELECT BookingNumber FROM Bookings "
                                              "WHERE ContractID = 1)"))
                      .toInt32(),
                  4);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Amount FROM ContractDeposits WHERE ContractId = 1")).toDouble(),
                  1000.0);
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT Raised FROM ContractDeposits WHERE ContractId = 1")).toBool());
        // Raising the deposit and saving must leave one document for this contract, carrying the
        // typed amount of 1000 as its price.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 4 "
                                              "AND ContractNum = 1 AND Price1 = 1000"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("contract reopened"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Fixed Charges"));
        const QStringList fixed = j.rowsShown(w, QStringLiteral("fgContractAddCosts"));
        EXPECT_TRUE(std::any_of(fixed.begin(), fixed.end(), [](const QString& r) { return r.contains(u"DEL"); }))
            << fixed.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("fixed charge reopened"));
        j.clickTab(w, QStringLiteral("Deposit"));
        // The amount was typed as 1000 and comes back formatted with two decimals.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepositAmount"))), QStringLiteral("1000.00"));
        EXPECT_FALSE(j.find(w, QStringLiteral("lblDepositDateRaised")).isHidden());
        // A raised deposit shows its date and no longer offers the button, so it cannot be raised
        // a second time from here.
        EXPECT_TRUE(j.find(w, QStringLiteral("btnRaiseDeposit")).isHidden());
        j.screenshot(w, QStringLiteral("deposit reopened"));
        // Nothing was changed since reopening, so this save tests only that the stored deposit is
        // not written out again.
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("saved again"), [&](QWidget& w) {
        // There is no contract or amount in this condition, so an extra deposit document would be
        // counted whatever it was filed under.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 4"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Exit"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
