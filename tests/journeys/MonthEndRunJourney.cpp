// The month end of a monthly contract: the branch's user opens "Recurring Billing", finds the
// contract's lines on "Process Monthly Contracts", runs the update with the continuation, answers
// the pre-update list, and the contract's invoice stands among the money documents while the
// contract runs on in the next month.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Drives one monthly contract through the month-end run and checks what the run leaves in the
// company database. The first grid step seeds the contract through the record classes and SQL, and
// the later steps only work the windows. Each step is queued first and runs once the program
// starts, so the seeded contract number and the list of opened documents live in the test body and
// are shared by reference. The month, the prefix INV and shift SFT00001 set while seeding are what
// the last checks rely on.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

QDate monthStart() { return QDate(clock::today().year(), clock::today().month(), 1); }
// Going through the first of the next month gives the right last day for each month length: 1
// February 2024 becomes 1 March, and one day less is 29 February.
QDate monthEnd() { return monthStart().addMonths(1).addDays(-1); }

// A line of the monthly contract over the whole month, as the contract window saves it.
std::int32_t monthlyLine(std::int32_t contract, const QString& item, double price)
{
    clsReservation line;
    line.setItemCode(item);
    line.setClientCode(QStringLiteral("BRI01"));
    line.setClientDescription(QStringLiteral("Brink, Pieter"));
    line.setStatus(QStringLiteral("L"));
    line.setGroupNumber(contract);
    line.setBranchID(BranchId);
    line.setArrivalDate(DateTime::fromDate(monthStart()));
    line.setDepartureDate(DateTime::fromDate(monthEnd()));
    line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    line.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    line.setQtyMain(Currency::fromInt(1));
    // The day number of the month's last day counts both ends: 30 in a 30-day month, although
    // departure minus arrival is only 29 days.
    line.setDurationCharged(Currency::fromInt(monthEnd().day()));
    line.setTaxCode(1);
    line.setItemPrice(Currency::fromDouble(price));
    line.setPricePerItem(Currency::fromDouble(price));
    line.setMonthlyFixedAmount(Currency::fromDouble(price));
    line.Save();
    // The flag is written by SQL after Save, because the WHERE clause needs the booking number
    // that the saved line carries.
    ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET MonthlyBilled = True WHERE BookingNumber = ") +
                      QString::number(line.BookingNumber()));
    return line.BookingNumber();
}

TEST(Journeys, MonthEndMonthlyRun)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("month-end-run"));
    auto& prompts = test::prompts();
    QStringList shown;
    // Stays 0 until the seeding step has saved the contract; the final checks build their SQL and
    // the expected invoice number from it.
    auto contract = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // No built window makes a running monthly contract yet: it is seeded through the records, with
    // the invoice prefix and the open shift the run needs.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("monthly contract"), [&](QWidget& w) {
        // Collects the paths of opened documents instead of opening them, so the last step can
        // count them.
        setDocumentOpener([&shown](const QString& path) { shown << path; });
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, TaxCode, Price1, Price3) "
                                         "VALUES ('ZGR01', 'Deposit container', 'Deposit', 1, 0, 0)"));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0"));
        // The UPDATE above goes to the table directly, so the parameters object has to read the
        // new prefix before the run uses it.
        Parameters()->Refresh();
        // The user id is selected from Users, so without a user named anna no shift is inserted
        // and the shift condition in the invoice check cannot be met.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                         "UserId, True FROM Users WHERE UserName = 'anna'"));
        clsGroupReservation g;
        g.setNumber(0);
        g.setStatus(QStringLiteral("L"));
        g.setClientCode(QStringLiteral("BRI01"));
        g.setClientDescription(QStringLiteral("Brink, Pieter"));
        g.setBranchID(BranchId);
        g.setMonthlyBilled(true);
        g.setdateStart(DateTime::fromDate(monthStart()));
        g.setdateEnd(DateTime::fromDate(monthEnd()));
        g.Save();
        *contract = g.Number();
        // The deposit line costs nothing and serves as the contract's container; the trailer line
        // of 3000 is what makes the invoice amount greater than zero.
        const std::int32_t container = monthlyLine(g.Number(), QStringLiteral("ZGR01"), 0);
        monthlyLine(g.Number(), QStringLiteral("TRL1"), 3000);
        // The link needs both the contract's and the container line's number, so it can only be
        // written after both are saved.
        ExecuteCompanySql(QStringLiteral("UPDATE Groups SET BookingContainer = ") + QString::number(container) +
                          QStringLiteral(" WHERE [Number] = ") + QString::number(g.Number()));
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Recurring Billing")});
    });
    j.when(QStringLiteral("frmMonthEnd"), QStringLiteral("recurring billing"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Process Monthly Contracts"));
    });
    // Two rows are the container and the trailer line. The window is already open from the step
    // before, so its name alone would not tell that the tab has filled.
    const auto listed = [&j](QWidget& w) { return j.rowsShown(w, QStringLiteral("lvMonthlyCustomers")).size() == 2; };
    j.whenReady(QStringLiteral("frmMonthEnd"), QStringLiteral("monthly contracts"), listed, [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvMonthlyCustomers"));
        EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("TRL1"))) << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("monthly lines"));
        // The answer must be waiting before the click, since the question comes up while the click
        // is being handled.
        prompts.expectMsgBox(QStringLiteral("Do you wish to continue with the update ?")).answer(ui::vbYes);
        j.click(j.find(w, QStringLiteral("btnUpdateSelectedMonthly")));
    });
    j.when(QStringLiteral("frmMonthEndDialog"), QStringLiteral("options"), [&](QWidget& w) {
        auto* carryOn = qobject_cast<QCheckBox*>(&j.find(w, QStringLiteral("chkContinueReservations")));
        // A click toggles the box, so it is clicked only when unticked; otherwise a ticked default
        // would be turned off and no contract would continue.
        if (carryOn && !carryOn->isChecked())
            j.click(*carryOn);
        j.screenshot(w, QStringLiteral("options"));
        j.click(w, QStringLiteral("Proceed >>"));
    });
    // The same window served the earlier steps; the emptied list is the sign that both lines have
    // been processed.
    const auto emptied = [&j](QWidget& w) { return j.rowsShown(w, QStringLiteral("lvMonthlyCustomers")).isEmpty(); };
    j.whenReady(QStringLiteral("frmMonthEnd"), QStringLiteral("invoiced"), emptied, [&](QWidget& w) {
        const QString number = QString::number(*contract);
        // The contract number is padded with zeros to six digits behind the prefix: contract 7
        // gives INV000007.
        const QString invoice = QStringLiteral("INV") + number.rightJustified(6, u'0');
        // The invoice among the money documents: a contract invoice of the contract, in anna's shift.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14 AND "
                                              "GroupNum = ") +
                               number + QStringLiteral(" AND InvoiceNum = '") + invoice +
                               QStringLiteral("' AND ShiftNumber = 'SFT00001' AND Price1 > 0"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT InvoiceNum FROM Groups WHERE [Number] = ") + number).toString(),
                  invoice);
        // Continued: a contract of the next month runs on.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE Status = 'L' AND [Number] <> ") + number)
                      .toInt32(),
                  1);
        // The opener saw one document in the whole run, so a second list of any kind fails the
        // check.
        EXPECT_EQ(shown.size(), 1) << "the pre-update list, and no failure list";
        j.screenshot(w, QStringLiteral("invoiced and continued"));
        j.click(w, QStringLiteral("Close"));
    });
    // The installed opener refers to the local list, so it has to be taken out before the test
    // body ends.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    // Checks inside a step count only if that step runs, so the journey's own outcome is asked for
    // as well.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
