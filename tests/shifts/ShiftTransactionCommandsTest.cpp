/*
 * Drives the supervisor's shift window through its grids, popup menus and buttons, and checks the
 * cells, menus, slips and pages that result. The fixture seeds one closed shift holding a sale and
 * a payment. Most tests then select that shift, send a mouse-up at the height of a document's row
 * and trigger the actions by object name. Commands change the database, and the tests read the
 * outcome back from the window's own grids and labels. Session window, printers and business type
 * are shared globals, so the fixture resets them after each test. Message and input boxes must be
 * scripted before the action that raises them.
 */
#include "shifts/windows/frmShiftReceipt/TransactionCommands.h"
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"

#include "ShiftWindowFixture.h"

#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using namespace test::right;

// Stands in for the main window with overrides that do nothing, so session code can call it
// without a real window being touched.
class QuietSession : public SessionMainWindow {
public:
    void setLoggedIn(bool) override {}
    void ShowActiveUser(bool) override {}
    void ShowBranch(bool) override {}
    void setShowDatabasePath(bool) override {}
    void enableLoginTimer() override {}
    QString activeWindowName() const override { return QString(); }
    void hideWindow(const QString&) override {}
    void unloadWindow(const QString&) override {}
};

class ShiftTransactionCommandsTest : public test::ShiftWindowFixture {
protected:
    void SetUp() override
    {
        ShiftWindowFixture::SetUp();
        SessionWindow() = &session;
        WorkstationPrinters() = {u"POS"_s};
        // Updates user 7 instead of inserting it, so that row must exist by now. The whole
        // permission text is replaced: right 12 alone puts a single 1 at position 18 - 12 = 6 of
        // the 19 characters.
        ExecuteCompanySql(u"UPDATE Users SET Permission = "_s + SqlString(permission({SupervisorCashup})) +
                          u" WHERE UserId = 7"_s);
        user(21, "fred", {ItemGrid});
        // This shift is open and fred's below is closed, yet both rows store Status as false:
        // supervisorShift writes the negation of its open flag, userShift writes the flag itself.
        supervisorShift("SUP00001", 7, true);
        // The total of 105 is typed in, not calculated, so it must stay equal to the sale of 30
        // plus the payment of 75 seeded below.
        userShift("SFT00002", 21, "SUP00001", false, "105");
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('COKE', 'Coke')"_s);
        sold = sale("SFT00002", "30");
        // Three units for 30 make 10.00 each, the amount the line void is expected to take back.
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES ("_s +
                          QString::number(sold) + u", 'COKE', 3, 30)"_s);
        paid = document(u"SFT00002"_s, 1, 0, "75");
    }
    void TearDown() override
    {
        // The session object is a member of the fixture, so the global pointer must not outlive
        // it.
        SessionWindow() = nullptr;
        WorkstationPrinters() = {};
        BusinessType() = 0;
    }
    // The window shown with fred's shift selected.
    static void showShift(frmShiftReceipt& w)
    {
        // The grid needs its rows before the shift can be looked up by number; selecting that row
        // decides which documents FgHeader shows.
        w.Form_Load();
        w.show();
        w.FgShift()->setSelectedRow(rowOf(*w.FgShift(), 1, u"SFT00002"_s));
    }
    // The mouse handlers get a vertical position, not a row number. The middle of the row keeps
    // the point away from its neighbours.
    static float middleOf(const ctlFlexGrid& g, std::int32_t row)
    {
        return static_cast<float>(g.RowPos(row) + g.RowHeight(row) / 2);
    }
    // Skips the heading at row 0 and returns the first exact match, or -1 if there is none. A
    // caller that passes the result on as a row must be sure the text is present.
    static std::int32_t rowOf(const ctlFlexGrid& g, int column, const QString& text)
    {
        for (std::int32_t r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, column) == text)
                return r;
        return -1;
    }
    QuietSession session;
    std::int32_t sold = 0;
    std::int32_t paid = 0;
};

// Voids one of the three units sold: the sale falls from 30 to 20.00 and the shift total from 105
// to 95.00.
TEST_F(ShiftTransactionCommandsTest, DetailsOfASaleAndTheVoidOfOneOfItsLines)
{
    frmShiftReceipt w;
    showShift(w);
    ShiftTransactionCommands& commands = *w.TransactionCommands();
    ctlFlexGrid& documents = *w.FgHeader();
    // Kept for use after the void as well, so the check of the sale's new amount relies on the
    // document staying in the same row.
    const std::int32_t saleRow = rowOf(documents, 0, QString::number(sold));
    ASSERT_GE(saleRow, 1);

    commands.FgHeader_MouseUp(2, middleOf(documents, saleRow));
    QMenu& menu = *commands.mnuTransactionDetails();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(w.findChild<QAction*>(u"mnuTransDetails"_s)->isVisible());
    EXPECT_FALSE(w.findChild<QAction*>(u"mnuVoidTransactionAccPayment"_s)->isVisible());
    // Triggering an action from code does not close a popup, so the test hides the menu itself.
    menu.hide();
    w.findChild<QAction*>(u"mnuTransDetails"_s)->trigger();
    EXPECT_TRUE(commands.FrameTransDetails()->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>(u"lblTransactionNumber"_s)->text(), u"Transaction "_s + QString::number(sold));
    ctlFlexGrid& lines = *commands.FgTransDetails();
    EXPECT_EQ(lines.TextMatrix(0, 1), u"Description"_s);
    EXPECT_EQ(lines.TextMatrix(1, 2), u"3"_s);
    // Heading, sale line and one further row; the void's entry is later read from that last row,
    // index 2.
    EXPECT_EQ(lines.Rows(), 3);

    // The reason is asked first and success reported afterwards, both while the void action is
    // still running.
    test::prompts().expectInputBox(u"Please provide a reason for this void."_s).answer("spilt");
    test::prompts().expectMsgBox(u"Void Successful"_s);
    commands.FgTransDetails_MouseUp(2, middleOf(lines, 1));
    EXPECT_TRUE(commands.mnuVoidTransactionLine()->isVisible());
    commands.mnuVoidTransactionLine()->hide();
    w.findChild<QAction*>(u"mnuVoid"_s)->trigger();
    // The sold line keeps its quantity of 3; the void appears as a separate entry of -1 at 10.00.
    EXPECT_EQ(lines.TextMatrix(1, 2), u"3"_s);
    EXPECT_EQ(lines.TextMatrix(2, 2), u"-1"_s);
    EXPECT_EQ(lines.TextMatrix(2, 3), u"10.00"_s);
    EXPECT_EQ(documents.TextMatrix(saleRow, 4), u"20.00"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblShiftTotal"_s)->text(), u"95.00"_s);

    // The removal row offers nothing.
    commands.FgTransDetails_MouseUp(2, middleOf(lines, 2));
    EXPECT_FALSE(commands.mnuVoidTransactionLine()->isVisible());
    w.findChild<QPushButton*>(u"btnTransDetClose"_s)->click();
    EXPECT_FALSE(commands.FrameTransDetails()->isVisible());
}

TEST_F(ShiftTransactionCommandsTest, VoidedPaymentShowsItsVoidRow)
{
    // Set before the window is built, so that loading and the menu both run under this business
    // type.
    BusinessType() = business::EquipmentHire;
    frmShiftReceipt w;
    showShift(w);
    ShiftTransactionCommands& commands = *w.TransactionCommands();
    ctlFlexGrid& shifts = *w.FgShift();
    ctlFlexGrid& documents = *w.FgHeader();
    commands.FgHeader_MouseUp(2, middleOf(documents, rowOf(documents, 0, QString::number(paid))));
    QAction& voidPayment = *w.findChild<QAction*>(u"mnuVoidTransactionAccPayment"_s);
    EXPECT_TRUE(voidPayment.isVisible());
    commands.mnuTransactionDetails()->hide();
    test::prompts().expectMsgBox(u"Please make sure all invoices are unupdated before voiding the transaction."_s);
    test::prompts().expectInputBox(u"Reason for voiding the current payment."_s).answer("duplicate");
    voidPayment.trigger();
    // Selecting the shift again brings the documents up to date after the void. Its row is looked
    // up anew because the earlier position may no longer hold.
    shifts.setSelectedRow(rowOf(shifts, 1, u"SFT00002"_s));
    const std::int32_t voidRow = rowOf(documents, 3, u"TRANSACTION VOID"_s);
    // Stops here if the void row is missing, since -1 would otherwise be used as a grid row below.
    ASSERT_GE(voidRow, 1);
    EXPECT_EQ(documents.TextMatrix(voidRow, 4), u"-75.00"_s);
    // The void row and the voided payment offer no further void.
    commands.FgHeader_MouseUp(2, middleOf(documents, voidRow));
    EXPECT_FALSE(commands.mnuTransactionDetails()->isVisible());
    // Relies on the void being listed directly beneath the payment it reverses.
    commands.FgHeader_MouseUp(2, middleOf(documents, voidRow - 1));
    EXPECT_FALSE(voidPayment.isVisible());
    commands.mnuTransactionDetails()->hide();
}

TEST_F(ShiftTransactionCommandsTest, MenuCommandsOpenTheirWindowsAndPages)
{
    frmShiftReceipt w;
    w.Form_Load();
    w.show();
    // Lists a menu's entries in order, with a dash for a separator and an empty text for an action
    // that has no object name, as the first report entry shows.
    const auto names = [&w](const char* menu) {
        QStringList out;
        for (QAction* a : w.findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            out << (a->isSeparator() ? u"-"_s : a->objectName());
        return out;
    };
    EXPECT_EQ(names("mnuFile"), (QStringList{u"mnuPrint"_s, u"mnuLogOff"_s}));
    EXPECT_EQ(names("mnuReport"), (QStringList{QString(), u"mnuReportsShiftReportPerUser"_s,
                                               u"mnuReportsItemsNotLInkedToPastelCode"_s, u"-"_s,
                                               u"mnuReportsShiftHistory"_s}));
    EXPECT_EQ(names("mnuCreditNote"), (QStringList{u"mnuPOSPayouts"_s, u"mnuPOSCashUp"_s, u"mnuShiftSummary"_s}));

    // On a heading row the report per user is refused.
    w.FgShift()->setSelectedRow(2);
    test::prompts().expectMsgBox(u"Please select a Shift."_s);
    w.findChild<QAction*>(u"mnuReportsShiftReportPerUser"_s)->trigger();

    // Despite its name, mnuPrint leads to the reopening of an updated shift. Answering No ends it
    // there, so no shift number prompt is scripted.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"re-opens a previously updated shift"_s)).answer(ui::vbNo);
    w.findChild<QAction*>(u"mnuPrint"_s)->trigger();

    int summaries = 0;
    int cashUps = 0;
    mainWindowTargets().posSupervisor = [&summaries] { ++summaries; };
    mainWindowTargets().posCashUp = [&cashUps] { ++cashUps; };
    // The summary goes first because it leaves the window open, while the cash-up hides it.
    w.findChild<QAction*>(u"mnuShiftSummary"_s)->trigger();
    EXPECT_EQ(summaries, 1);
    EXPECT_TRUE(w.isVisible());
    w.findChild<QAction*>(u"mnuPOSCashUp"_s)->trigger();
    EXPECT_EQ(cashUps, 1);
    EXPECT_FALSE(w.isVisible());
    // Both callbacks hold references to local counters and must be removed before those go out of
    // scope.
    mainWindowTargets().posSupervisor = nullptr;
    mainWindowTargets().posCashUp = nullptr;
}

TEST_F(ShiftTransactionCommandsTest, SummarySlipsAndTheSelfStorageShiftPage)
{
    const auto demoPrint = [](const QString& value) {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"General"_s, u"DemoPrint"_s, value);
    };
    demoPrint(u"True"_s);
    QStringList slips;
    // Collects each previewed slip as one text with its pieces joined by a bar, so an expectation
    // such as Total:|30.00 also proves that label and amount are neighbours.
    report::setPreviewer([&slips](const report::PreviewRequest& r) {
        slips << r.report->layoutPages().texts().join(u'|');
    });
    QStringList pages;
    // Reads the page's content at the moment it would be opened, so no outside program is started.
    setDocumentOpener([&pages](const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            pages << QString::fromLocal8Bit(file.readAll());
    });
    frmShiftReceipt w;
    showShift(w);
    ShiftTransactionCommands& commands = *w.TransactionCommands();
    ctlFlexGrid& documents = *w.FgHeader();
    // Button 1 makes the sale the current document without asking for the popup menu.
    commands.FgHeader_MouseUp(1, middleOf(documents, rowOf(documents, 0, QString::number(sold))));
    commands.OpenTransactionDetails();
    auto* reprint = w.findChild<QPushButton*>(u"btnReprint"_s);
    ASSERT_NE(reprint, nullptr);
    EXPECT_EQ(reprint->text(), u"Transaction Summary Print"_s);
    reprint->click();
    // A payment reprints its own receipt instead.
    commands.FgHeader_MouseUp(1, middleOf(documents, rowOf(documents, 0, QString::number(paid))));
    reprint->click();
    w.findChild<QPushButton*>(u"btnShiftReport"_s)->click();
    // The order follows the clicks: sale summary, payment receipt, shift summary. The count must
    // hold before the slips are indexed.
    ASSERT_EQ(slips.size(), 3);
    for (const QString& t : {u"x3 Coke|30.00"_s, u"fred"_s, u"SFT00002"_s, u"SUP00001"_s, u"Total:|30.00"_s})
        EXPECT_TRUE(slips[0].contains(t)) << t.toStdString() << " in " << slips[0].toStdString();
    EXPECT_TRUE(slips[1].contains(u"RECEIPT"_s)) << slips[1].toStdString();
    EXPECT_TRUE(slips[2].contains(u"Shift Summary"_s) && slips[2].contains(u"Total:|105.00"_s))
        << slips[2].toStdString();

    // Changed after the window has loaded, so the choice is made when the action is triggered. The
    // report now goes to the document opener, which is why the slip count stays at 3.
    BusinessType() = business::SelfStorage;
    w.findChild<QAction*>(u"mnuReportsShiftReportPerUser"_s)->trigger();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"SHIFT SUMMARY - SUPERVISOR : "_s)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"Shift Operator: fred"_s)) << pages[0].toStdString();
    EXPECT_EQ(slips.size(), 3);
    // The opener and the previewer refer to local lists, so they are detached before the test
    // ends.
    setDocumentOpener(nullptr);
    report::setPreviewer({});
    demoPrint(QString());
}

} // namespace
} // namespace qb
