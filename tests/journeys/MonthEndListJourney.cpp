// The pre-increment list of a daily contract: the branch's user opens "Recurring Billing", goes to
// the day the contract's lines end, runs "Increment All Items" with the detailed list asked for,
// reads what the added day charges, says Yes, and the contract's line runs on by a day.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Seeds a contract whose lines ended yesterday, runs the recurring billing increment over them
// with the detailed list switched on, and checks both the printed figures and the stored result.
// The contract is saved first because its lines need its number, and the container line is then
// written back to the contract. The document opener captures the list in a shared string list,
// while a scripted answer lets the run go past its question. The final step waits for the billing
// list to empty before it reads the page and the database.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// A line of the contract ending yesterday at 30 a day, ten days charged so far.
std::int32_t dailyLine(std::int32_t contract, const QString& item)
{
    clsReservation line;
    // Here today holds yesterday's date. If the clock says the 20th, the line runs from the 10th
    // to the 19th, which is ten days counting both ends and matches the ten charged below.
    const QDate today = clock::today().addDays(-1);
    line.setItemCode(item);
    line.setClientCode(QStringLiteral("BRI01"));
    line.setClientDescription(QStringLiteral("Brink & Sons"));
    line.setStatus(QStringLiteral("L"));
    line.setGroupNumber(contract);
    line.setBranchID(BranchId);
    line.setArrivalDate(DateTime::fromDate(today.addDays(-9)));
    line.setDepartureDate(DateTime::fromDate(today));
    line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    line.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
    line.setQtyMain(Currency::fromInt(1));
    line.setDurationCharged(Currency::fromInt(10));
    line.setTaxCode(1);
    line.Save();
    // The price as the contract window would have agreed it.
    if (item == QStringLiteral("TRL1"))
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET PricePerItem = 30, ItemPrice = 300 WHERE BookingNumber = ") +
                          QString::number(line.BookingNumber()));
    // The number is read after Save, and it ties the line to the contract and to the later
    // queries. For TRL1 the agreed price is written after Save as well: 30 a day for ten days
    // makes the 300 that the list must show as charged so far.
    return line.BookingNumber();
}

// Builds a right-aligned figure cell exactly as the page writes it; the comparison is by text, so
// quotes and spacing count.
QString td(const QString& value) { return QStringLiteral("<td align = 'right'><font size = 2>") + value + QStringLiteral("</font></td>"); }

TEST(Journeys, MonthEndPreIncrementList)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("month-end-list"));
    auto pages = std::make_shared<QStringList>();
    auto lines = std::make_shared<std::pair<std::int32_t, std::int32_t>>();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // No window saves the lines of a running contract yet: they are seeded through the records.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("daily contract"), [&](QWidget& w) {
        // Installed before the run starts, so that the list is caught when the program opens it.
        // The text is read at once and survives later changes to the file.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, TaxCode, Price1, Price3) "
                                         "VALUES ('ZGR01', 'Deposit container', 'Deposit', 1, 0, 0)"));
        clsGroupReservation contract;
        // The contract goes in with number 0, and Number() is read only after Save, when the lines
        // and the Groups update need the real one.
        contract.setNumber(0);
        contract.setStatus(QStringLiteral("L"));
        contract.setClientCode(QStringLiteral("BRI01"));
        contract.setClientDescription(QStringLiteral("Brink & Sons"));
        contract.setBranchID(BranchId);
        contract.setdateStart(DateTime::fromDate(clock::today().addDays(-10)));
        contract.setdateEnd(DateTime::fromDate(clock::today().addDays(-1)));
        contract.Save();
        lines->first = dailyLine(contract.Number(), QStringLiteral("ZGR01"));
        lines->second = dailyLine(contract.Number(), QStringLiteral("TRL1"));
        // The contract points to its container by booking number, so this update has to wait until
        // the container line has been saved.
        ExecuteCompanySql(QStringLiteral("UPDATE Groups SET BookingContainer = ") + QString::number(lines->first) +
                          QStringLiteral(" WHERE [Number] = ") + QString::number(contract.Number()));
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Recurring Billing")});
    });
    const auto listed = [&j](QWidget& w) { return j.rowsShown(w, QStringLiteral("lvFixedContracts")).size() == 2; };
    // Yesterday's lines: the user goes back a day.
    j.when(QStringLiteral("frmMonthEnd"), QStringLiteral("recurring billing"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCurrentDay")), QString::number(clock::today().addDays(-1).day()));
    });
    // Typing the day and using the list are separate steps, because the increment may start only
    // when both seeded lines are shown.
    j.whenReady(QStringLiteral("frmMonthEnd"), QStringLiteral("daily lines"), listed, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("daily lines"));
        j.click(w, QStringLiteral("Increment All Items"));
    });
    j.when(QStringLiteral("frmMonthEndDialog"), QStringLiteral("options"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Print Detailed Pre-Import List"));
        j.screenshot(w, QStringLiteral("detailed list asked for"));
        // The answer is scripted before Proceed is clicked, so it is ready when the run puts its
        // question.
        test::prompts().expectMsgBox(QStringLiteral("Do you wish to continue with the update ?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Proceed >>"));
    });
    // Once moved on, the lines end today and drop out of yesterday's list, so an empty list marks
    // the end of the increment.
    const auto emptied = [&j](QWidget& w) { return j.rowsShown(w, QStringLiteral("lvFixedContracts")).isEmpty(); };
    j.whenReady(QStringLiteral("frmMonthEnd"), QStringLiteral("incremented"), emptied, [&](QWidget& w) {
        // Exactly one page means the pre-increment list and no other document; the assertion also
        // guards the first() calls below.
        ASSERT_EQ(pages->size(), 1);
        const QStringList page = pages->first().split(QStringLiteral("\r\n"));
        // The customer's line: 300 so far, 30 for the added day, 330 in all; the container is not listed.
        const qsizetype row = page.indexOf(QStringLiteral("<td><font size = 2>Item TRL1</font></td>").replace(
            QStringLiteral("Item TRL1"), companyValue(QStringLiteral("SELECT Description FROM Item WHERE Code = 'TRL1'")).toString()));
        // indexOf gives -1 when the description is missing, and the next check would then compare
        // cells from the top of the page.
        ASSERT_GT(row, 0) << pages->first().toStdString();
        // The page has one cell to a line, so the five lines after the description are the figures
        // of that row. Joined into one string, they show the whole row if any figure differs.
        EXPECT_EQ(page.mid(row + 1, 5).join(QLatin1Char('\n')).toStdString(),
                  (QStringList{td(QStringLiteral("1")), td(QStringLiteral("300.00")), td(QStringLiteral("30.00")),
                               td(QStringLiteral("0.00")), td(QStringLiteral("330.00"))})
                      .join(QLatin1Char('\n'))
                      .toStdString());
        EXPECT_TRUE(page.contains(QStringLiteral("<td><font size = 2>BRI01  -  Brink &amp; Sons</font></td>")));
        EXPECT_FALSE(pages->first().contains(QStringLiteral("ZGR01")));
        // What the user read in the browser.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 520);
        browser.setHtml(pages->first());
        j.screenshot(browser, QStringLiteral("pre-increment list"));

        // The line ended yesterday, so one added day brings its departure to today.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DepartureDate FROM Bookings WHERE BookingNumber = ") +
                               QString::number(lines->second))
                      .toDate()
                      .date(),
                  clock::today());
        // The run takes the RB lock for its own duration; none may still be held once the lines
        // have moved on.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM WaitingLock WHERE LockKey = 'RB' AND LockStatus = True"))
                      .toInt32(),
                  0);
        j.screenshot(w, QStringLiteral("moved on"));
        j.click(w, QStringLiteral("Close"));
    });
    // The opener is taken out as the last step, so it does not go on collecting pages after this
    // journey.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
