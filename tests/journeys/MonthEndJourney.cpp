// The month end of a running contract: the branch's user opens "Recurring Billing" from the
// chart's Process menu, finds the contract's lines that end today listed for the branch, runs
// "Increment All Items" through the options and the month-end lock, and the contract runs on by
// a day.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// A line of the contract ending today, as the contract window saves it.
std::int32_t runningLine(std::int32_t contract, const QString& item, double qty)
{
    clsReservation line;
    const QDate today = clock::today();
    line.setItemCode(item);
    line.setClientCode(QStringLiteral("BRI01"));
    line.setClientDescription(QStringLiteral("Brink, Pieter"));
    line.setStatus(QStringLiteral("L"));
    line.setGroupNumber(contract);
    line.setBranchID(BranchId);
    line.setArrivalDate(DateTime::fromDate(today.addDays(-9)));
    line.setDepartureDate(DateTime::fromDate(today));
    line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    line.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
    line.setQtyMain(Currency::fromDouble(qty));
    line.setDurationCharged(Currency::fromInt(10));
    line.setTaxCode(1);
    line.Save();
    return line.BookingNumber();
}

TEST(Journeys, MonthEndIncrement)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("month-end"));
    QStringList shown;
    auto lines = std::make_shared<std::pair<std::int32_t, std::int32_t>>();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // The contract window saves no lines of a running contract yet: the contract and its lines are
    // seeded through the records, with the deposit container item the contract needs.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("running contract"), [&](QWidget& w) {
        setDocumentOpener([&shown](const QString& path) { shown << path; });
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, TaxCode, Price1, Price3) "
                                         "VALUES ('ZGR01', 'Deposit container', 'Deposit', 1, 0, 0)"));
        clsGroupReservation contract;
        contract.setNumber(0);
        contract.setStatus(QStringLiteral("L"));
        contract.setClientCode(QStringLiteral("BRI01"));
        contract.setClientDescription(QStringLiteral("Brink, Pieter"));
        contract.setBranchID(BranchId);
        contract.setdateStart(DateTime::fromDate(clock::today().addDays(-9)));
        contract.setdateEnd(DateTime::fromDate(clock::today()));
        contract.Save();
        lines->first = runningLine(contract.Number(), QStringLiteral("ZGR01"), 1);
        lines->second = runningLine(contract.Number(), QStringLiteral("TRL1"), 1);
        ExecuteCompanySql(QStringLiteral("UPDATE Groups SET BookingContainer = ") + QString::number(lines->first) +
                          QStringLiteral(" WHERE [Number] = ") + QString::number(contract.Number()));
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Recurring Billing")});
    });
    const auto listed = [&j](QWidget& w) { return j.rowsShown(w, QStringLiteral("lvFixedContracts")).size() == 2; };
    j.whenReady(QStringLiteral("frmMonthEnd"), QStringLiteral("recurring billing"), listed, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Recurring Billing"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboBranches"))), QStringLiteral("Stellenbosch,  Winelands"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCurrentDay"))), QString::number(clock::today().day()));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvFixedContracts"));
        EXPECT_TRUE(rows.value(0).startsWith(QString::number(lines->first))) << rows.value(0).toStdString();
        EXPECT_TRUE(rows.value(0).contains(QStringLiteral("ZGR01")));
        EXPECT_TRUE(rows.value(1).contains(QStringLiteral("TRL1")));
        j.screenshot(w, QStringLiteral("lines ending today"));
        j.clickTab(w, QStringLiteral("Process Monthly Contracts"));
        j.screenshot(w, QStringLiteral("monthly tab"));
        j.clickTab(w, QStringLiteral("Daily Duration Increment"));
        j.click(w, QStringLiteral("Increment All Items"));
    });
    j.when(QStringLiteral("frmMonthEndDialog"), QStringLiteral("options"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("options"));
        // The pre-increment list is shown after the lock; its question is answered Yes.
        test::prompts().expectMsgBox(QStringLiteral("Do you wish to continue with the update ?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Proceed >>"));
    });
    // The wait takes the month-end lock on its own and closes; the run then moves the contract on.
    const auto emptied = [&j](QWidget& w) {
        return j.rowsShown(w, QStringLiteral("lvFixedContracts")).isEmpty() &&
               companyValue(QStringLiteral("SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"))
                       .toInt32() == 0;
    };
    j.whenReady(QStringLiteral("frmMonthEnd"), QStringLiteral("incremented"), emptied, [&](QWidget& w) {
        for (const std::int32_t line : {lines->first, lines->second})
            EXPECT_EQ(companyValue(QStringLiteral("SELECT DepartureDate FROM Bookings WHERE BookingNumber = ") +
                                   QString::number(line))
                          .toDate()
                          .date(),
                      clock::today().addDays(1))
                << line;
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE EditLock = True")).toInt32(), 0);
        // The pre-increment list only: no failure list.
        EXPECT_EQ(shown, QStringList{TempReportPath()});
        j.screenshot(w, QStringLiteral("moved on"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
