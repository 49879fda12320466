// The hire contract window's tabs and keys as the counter uses them on a stored contract: the
// toolbar's search opens the branch's latest contract; the item actions are chosen with F8 and
// F11 and the lines ticked with F5 and F6; the payment history and the detail view are read; the
// hire contract is printed to the screen and exported to PDF. Then the contract's pro-forma
// statement, from the window's "Summary" and from the booking chart's bar menu.

#include "journeys/ChartBarMenu.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "controls/ListView.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Drives the hire contract window in two journeys over the same seeded contract. Each test queues
// its steps first, a window name with a callback, in the order the windows are expected, and hands
// the queue to start at the end. The callbacks capture the test's locals by reference, so those
// have to live until start returns. seedContract runs in a main window step after the sign-in,
// because its SQL reads anna's row of Users. A click that opens another window comes last in its
// step, and the next queued step goes on there.
int tickedRows(ListView& list)
{
    int n = 0;
    // List items are numbered from 1, so the loop includes ListItemCount() itself; an empty list
    // gives 0.
    for (int i = 1; i <= list.ListItemCount(); ++i)
        n += list.ListItems(i)->Checked() ? 1 : 0;
    return n;
}

// A confirmed contract of the branch with two lines, one on rent, and a payment: no built window
// makes contract lines yet.
void seedContract()
{
    // Today plus six days is seven days counted with both ends, which agrees with the
    // DurationCharged of 7 below and with the line price: 7 x 250 = 1750.
    const QString from = SqlDate(DateTime::fromDate(clock::today()));
    const QString to = SqlDate(DateTime::fromDate(clock::today().addDays(6)));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, IsCorporateCustomer) "
                                     "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', True)"));
    // The SELECT takes BranchID from anna's own row, so the contract lands in her branch whatever
    // its number is. Without a user named anna the SELECT yields no row and nothing is inserted,
    // with no SQL error, so the user has to exist by then.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, OrderNum, Issued) SELECT 1, 'Kaya site', "
                                     "'D', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 1, 'PO-9', 'Deliver' FROM Users WHERE "
                                     "UserName = 'anna'"));
    // The two lines share group 1 and differ only in number and status, 1 with 'D' and 2 with 'L'.
    // The F8 step counts on that mix: just one of the two stays listed there.
    for (const auto& [number, status] : {std::pair{1, "D"}, std::pair{2, "L"}})
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode, Issued) VALUES (") +
                          SqlNumber(number) + QStringLiteral(", 'TRL1', 1750, 250, '") + QString::fromLatin1(status) +
                          QStringLiteral("', 'KAYA01', 'Kaya Builders', ") + from + QStringLiteral(", #08:00:00#, ") + to +
                          QStringLiteral(", #17:00:00#, ") + from + QStringLiteral(", False, 7, ") + from +
                          QStringLiteral(", 1, 1, 1, 'Deliver')"));
    // The payment names both booking 1 and group 1. The statement journey looks for its number and
    // its 500.00 in the exported text.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, "
                                     "CreationTimeStamp, Price1, GroupNum, PaymentType) VALUES ('REC000001', 1, 1, ") +
                      from + QStringLiteral(", 500, 1, 0)"));
}

// The text of a PDF file as pdftotext reads it; empty when the tool is missing.
QString pdfText(const QString& pdf)
{
    // The tool is looked up on the PATH. An empty result lets the caller skip its text checks on a
    // machine without it instead of failing there.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    // The last argument "-" sends the text to standard output, so no second file has to be made
    // and removed; -layout keeps the columns roughly as they stand on the page.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits 30 seconds at the longest. A run that prints nothing gives an empty text, which the
    // caller treats like a missing tool.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// frmGroups has two steps here, one for the round through the tabs and one for the return from the
// viewer; their place in the queue tells them apart.
TEST(Journeys, ContractWindowTabsKeysAndPrint)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-window"));
    auto& prompts = test::prompts();
    // The folder and its contents go when the test ends, which is why the PDF is also copied
    // beside the screenshots.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Hire Contract.pdf"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        // The shift takes its UserId from Users by name, so this too depends on anna having been
        // made by the steps above.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                         "UserId, True FROM Users WHERE UserName = 'anna'"));
        seedContract();
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        // Nothing is picked. Cancelling leads on to the contract window, where the next step
        // expects the seeded contract.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("latest contract"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupDescription"))), QStringLiteral("Kaya site"));
        j.screenshot(w, QStringLiteral("general tab"));
        j.clickTab(w, QStringLiteral("Hire Item"));
        // The cast is unchecked, so lvBookings must be a ListView. The reference is used across
        // the key presses below and relies on the window refilling this list, not replacing it.
        auto& lines = static_cast<ListView&>(j.find(w, QStringLiteral("lvBookings")));
        EXPECT_EQ(lines.ListItemCount(), 2);
        // Tick boxes belong to an item action. The plain list has none, and the same check after
        // F11 shows that the action has been left.
        EXPECT_FALSE(lines.CheckBoxes());
        // F8: the lines that may go on rent, ticked.
        j.press(w, Qt::Key_F8);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItemAction"))), QStringLiteral("Action - On Rent"));
        EXPECT_EQ(lines.ListItemCount(), 1);
        EXPECT_TRUE(lines.CheckBoxes());
        EXPECT_EQ(tickedRows(lines), 1);
        j.screenshot(w, QStringLiteral("on-rent action"));
        // The line is already ticked after F8, so the ticks are taken off first; F5 on its own
        // would prove nothing. The count goes 1, 0, 1.
        j.press(w, Qt::Key_F6);
        EXPECT_EQ(tickedRows(lines), 0);
        j.press(w, Qt::Key_F5);
        EXPECT_EQ(tickedRows(lines), 1);
        // F11 on a confirmed contract is refused and the full list comes back.
        prompts.expectMsgBox(QStringLiteral("Rain Day only allowed for ON RENT Contracts."));
        // The expected message is scripted before the key is pressed, because the box comes up
        // while the press is being handled.
        j.press(w, Qt::Key_F11);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItemAction"))), QStringLiteral("Hire Item"));
        EXPECT_EQ(lines.ListItemCount(), 2);
        EXPECT_FALSE(lines.CheckBoxes());
        j.screenshot(w, QStringLiteral("hire item again"));
        j.clickTab(w, QStringLiteral("Financial"));
        j.screenshot(w, QStringLiteral("payment history"));
        // "Detail View" opens the contract's detail view and comes back to "General".
        j.clickTab(w, QStringLiteral("Detail View"), true);
        // Tab indexes count from 0, so this is the first tab.
        EXPECT_EQ(static_cast<QTabWidget&>(j.find(w, QStringLiteral("ssTab1"))).currentIndex(), 0);
        j.clickTab(w, QStringLiteral("Non-Rentals"));
        j.screenshot(w, QStringLiteral("non-rentals"));
        // The click that prints stands last, since the viewer's step takes over from here.
        j.click(w, QStringLiteral("Contract"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("hire contract shown"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("hire contract"));
        // The file name is scripted before the export button is clicked, as the save dialog asks
        // for it during the click.
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        const QString keep =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/contract-window");
        QDir().mkpath(keep);
        // QFile::copy does not overwrite, so the copy of an earlier run has to go first or the old
        // PDF would stay.
        QFile::remove(keep + QStringLiteral("/Hire Contract.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Hire Contract.pdf"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("after the print"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // Nothing is left to do here; the step marks that the main window is reached again after the
    // contract is closed.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// The statement is reached by two ways in one run. The one from the summary is exported and its
// text searched; the one from the chart is checked by its title and pictured.
TEST(Journeys, ContractWindowSummaryAndChartStatement)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-statement"));
    auto& prompts = test::prompts();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Proforma Invoice.pdf"));
    const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/contract-statement");

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                         "UserId, True FROM Users WHERE UserName = 'anna'"));
        seedContract();
        // A deposit for the contract as a whole beside the line's payment.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, "
                                         "Price1, GroupNum, PaymentType, PaymentDate) VALUES ('DEP000001', 0, 3, 1000, "
                                         "1, 0, ") +
                          SqlDate(DateTime::fromDate(clock::today())) + QStringLiteral(")"));
        // The contract is opened only after its payment and deposit are stored, so that the window
        // and the statement can read them.
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract before invoicing"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Summary"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("statement from the summary"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("summary statement"));
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        // With no text to read, the journey still checks that the PDF was written, but not what it
        // says.
        if (!text.isEmpty()) {
            // The list covers both lines at 1750.00, the payment REC000001 of 500.00 and the
            // deposit DEP000001 of 1000.00. On a miss the whole text is printed with the failure.
            for (const char* expected : {"Proforma Invoice", "Kaya Builders", "TRL1-1", "TRL1-2", "1750.00", "REC000001",
                                         "Group Payment", "500.00", "DEP000001", "Contract Deposits", "1000.00"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        }
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/Proforma Invoice.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Proforma Invoice.pdf"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("after the summary"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart"), [&](QWidget& w) {
        // The contract went straight into the database while the chart was already up, so the
        // chart has to load again before it has a bar to click.
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the contract"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("contract on the chart"));
        // The two spaces in "Contract  Statement" are part of the menu text given here; keep them
        // when editing.
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Proforma Invoice / Contract  Statement")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("statement from the chart"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Proforma Invoice"));
        j.screenshot(w, QStringLiteral("chart statement"));
        j.pressEscape(w);
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
