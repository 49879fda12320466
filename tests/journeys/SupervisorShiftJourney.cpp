// The supervisor's desk: after the first day's set-up and anna's sign-in, anna's till shift holds
// a cash sale and a card payment. The supervisor sam is made with the "Supervisor Cashup" right
// and signs in; "Supervisor Shift Cashup" opens without a supervisor shift. Anna is added to its
// users and Accept opens SUP00001; her shift is listed under its till location with its total,
// selected it lists its documents; one of a sale's two lines is voided from its details and its
// transaction summary slip shown, the card payment is voided from its row's menu and its receipt
// reprinted on screen, the shift's pre-import summary page and the Z reading are opened from the
// menus, and the shift's menu closes it. With no accounting package linked, "Supervisor Shift
// Cashup" cashes the shift up: the import status lists it, the supervisor shift closes, and
// "Report" shows the cash audit report and leaves the desk, signing sam out.
//
// And a shift posted to the package: the office links a database set to a Pastel Partner company
// folder and sets the till's accounts in the Pastel set-up; anna's closed shift holds a cash sale,
// an account payment, a sale on account and a credit note, and sam's "Supervisor Shift Cashup"
// posts them: the import status reads "Successful", the shift is cashed up, the company's receipts
// batch holds the payment, and "Documents" lists the account invoice, the credit note and the
// cash-sale invoice that the company folder holds with their totals.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/PackageLink.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/SupervisorSetUp.h"
#include "journeys/ViewerPage.h"

#include "accounting/PackagePostingLog.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "platform/system/Regional.h"
#include "platform/ui/ScriptedPrompts.h"
#include "shifts/CashUpPosting.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QTextBrowser>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace qb::journey {
namespace {

// Puts three documents on SFT00001: a cash sale of 120, an account payment of 250 and a sale of
// 40. Together they make the 410.00 that the desk must show. The 40 sale goes in last and has no
// document number, so it is found as the highest ID.
void seedAnnasDocuments()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum) VALUES ('SFT00001', 0, 0, 120, False, "
                                     "'', 9, 'REC000001')"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum) VALUES ('SFT00001', 1, 0, 250, False, "
                                     "'KAYA01', 9, 'REC000002')"));
    // A sale not yet cashed up, two of one charge.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType) VALUES ('SFT00001', 0, 0, 40, False, '', 9)"));
    // Takes a code from the rates the set-up made instead of a fixed one. voidOneLine later reads
    // the same code back to find the line's row.
    const QString rate = companyValue(QStringLiteral("SELECT Code FROM Rates")).toString();
    // MAX(ID) is the sale just inserted; another insert between the two statements would attach
    // the line to the wrong document.
    const std::int32_t sale = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toInt32();
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, ?, 2, 40)"),
                      {Variant(sale), Variant(rate)});
}

// The right click on the grid's row that shows the text opens its menu, and its visible entry of
// that caption is clicked.
void clickRowMenuEntry(Journey& j, QWidget& grid, int column, const QString& rowText, const QString& entry)
{
    // The menu is still up when rightClickRow returns, so the active popup is the one this row
    // opened.
    rightClickRow(j, grid, column, rowText);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the row of " << rowText.toStdString() << " opens no menu";
    // The visibility test matters because a menu can hold an entry that is hidden for this row.
    QAction* found = nullptr;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->text() == entry)
            found = a;
    ASSERT_NE(found, nullptr) << "no " << entry.toStdString() << " offered on the row of " << rowText.toStdString();
    // Clicks the entry where it is drawn, as a user would, instead of triggering the action. The
    // menu has to be showing for actionGeometry to give a usable place.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(found).center());
}

// The sale's lines: one of the two voided, with a reason; the document and shift totals fall.
// Its transaction summary slip is printed last.
void voidOneLine(Journey& j, QWidget& w)
{
    // Relies on the 40 sale from seedAnnasDocuments still being the newest document, so this has
    // to run before anything else adds a header row.
    const QString saleId = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toString();
    rightClickRow(j, j.find(w, QStringLiteral("FgHeader")), 0, saleId);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the sale's row opens no menu";
    QAction* details = nullptr;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->text() == QStringLiteral("Transaction Details"))
            details = a;
    ASSERT_NE(details, nullptr);
    j.screenshot(*menu, QStringLiteral("transaction menu"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
    ASSERT_TRUE(j.find(w, QStringLiteral("FrameTransDetails")).isVisible());
    QWidget& lines = j.find(w, QStringLiteral("FgTransDetails"));
    // The quantity and amount columns before the void: two deliveries for 40.00.
    EXPECT_TRUE(j.rowsShown(w, QStringLiteral("FgTransDetails")).join(u'\n').contains(QStringLiteral("| 2 | 40.00")))
        << j.rowsShown(w, QStringLiteral("FgTransDetails")).join(u'\n').toStdString();
    j.screenshot(w, QStringLiteral("sale's lines"));
    // The first column of the lines grid shows the rate code, so the code is read from the table
    // to find the row to click.
    const QString rate = companyValue(QStringLiteral("SELECT Rate FROM TransactionLines WHERE TransID = ") + saleId).toString();
    rightClickRow(j, lines, 0, rate);
    auto* voidMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(voidMenu, nullptr) << "the line opens no menu";
    // Both answers are scripted before the click, because the void asks for its reason and reports
    // its result while the click is being handled.
    test::prompts().expectInputBox(QStringLiteral("Please provide a reason for this void.")).answer("customer's mistake");
    test::prompts().expectMsgBox(QStringLiteral("Void Successful"));
    // The void is taken by its place as the menu's first entry, not by its caption; an entry put
    // ahead of it would be clicked instead.
    QTest::mouseClick(voidMenu, Qt::LeftButton, {}, voidMenu->actionGeometry(voidMenu->actions().front()).center());
    const QString shown = j.rowsShown(w, QStringLiteral("FgTransDetails")).join(u'\n');
    // One of two deliveries for 40 is worth 20, so a line of quantity -1 appears. The sale falls
    // from 40 to 20.00 and the shift from 410 to 390.00.
    EXPECT_TRUE(shown.contains(QStringLiteral("| -1 | 20.00"))) << shown.toStdString();
    EXPECT_TRUE(j.rowsShown(w, QStringLiteral("FgHeader")).join(u'\n').contains(QStringLiteral("Sales | 20.00")));
    EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal"))), QStringLiteral("390.00"));
    j.screenshot(w, QStringLiteral("line voided"));
    // No supervisor printer is set up here: the slip is shown on screen.
    test::prompts().expectMsgBox(QStringLiteral("Print failed."));
    // Has to be the last action here: it brings up the viewer that the caller's next queued step
    // waits for.
    j.click(w, QStringLiteral("Transaction Summary Print"));
}

// Anna's card payment voided from its row's menu: its "TRANSACTION VOID" row follows it.
void voidThePayment(Journey& j, QWidget& w)
{
    // Looked up by document number, since by now the payment is neither the first nor the newest
    // document.
    const QString paymentId =
        companyValue(QStringLiteral("SELECT ID FROM TransactionHeader WHERE DocumentNum = 'REC000002'")).toString();
    rightClickRow(j, j.find(w, QStringLiteral("FgHeader")), 0, paymentId);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the payment's row opens no menu";
    QAction* voidPayment = nullptr;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->text() == QStringLiteral("Void Account Payment"))
            voidPayment = a;
    ASSERT_NE(voidPayment, nullptr) << "no void offered for the payment";
    j.screenshot(*menu, QStringLiteral("payment menu"));
    // The two prompts are scripted in the order they appear: the warning about invoices, then the
    // reason.
    test::prompts().expectMsgBox(QStringLiteral("Please make sure all invoices are unupdated before voiding the transaction."));
    test::prompts().expectInputBox(QStringLiteral("Reason for voiding the current payment.")).answer("paid twice");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voidPayment).center());
    // Selects the shift again so that its document list includes the row the void added.
    j.clickCell(w, QStringLiteral("SFT00001"));
    const QString documents = j.rowsShown(w, QStringLiteral("FgHeader")).join(u'\n');
    // The void is a row of its own for -250.00, which takes the shift from 390 to 140. The journey
    // later waits for that total.
    EXPECT_TRUE(documents.contains(QStringLiteral("TRANSACTION VOID | -250.00"))) << documents.toStdString();
    j.screenshot(w, QStringLiteral("payment voided"));
}

// Anna's closed shift: a cash sale of two deliveries, the first day's customer's payment, a sale
// of three deliveries on his account and a credit note of one delivery to it.
void seedPostedShift(const QString& payer)
{
    // Copies anna's UserId by INSERT ... SELECT, which adds no row if she does not exist. Status
    // is True here, and the journey's "Close Shift" later turns it to False. SUP00001 ties the
    // shift to sam's, so his supervisor shift must be open before this runs.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status, SupervisorShiftNumber) "
                                     "SELECT 'SFT00001', UserId, True, 'SUP00001' FROM Users WHERE UserName = 'anna'"));
    // The date is spliced in as SQL text made by SqlDateTime, while the customer, amounts and
    // numbers of the later inserts go in as parameters.
    const QString ended = SqlDateTime(DateTime::fromDate(clock::today()));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum, PaymentDate) VALUES ('SFT00001', 0, 0, 40, "
                                     "False, '', 9, 'REC000001', ") + ended + QStringLiteral(")"));
    const std::int32_t sale = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toInt32();
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, 'DEL', 2, 40)"),
                      {Variant(sale)});
    // TransactionType 1 is the account payment, booked to the payer. It gets no TransactionLines
    // row, unlike the sales and the credit note.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum, PaymentDate) VALUES ('SFT00001', 1, 0, 250, "
                                     "False, ?, 9, 'REC000002', ") + ended + QStringLiteral(")"),
                      {Variant(payer)});
    // Writes one document on the payer's account with a single line for its whole amount.
    // PaymentType is 1 here, where the cash sale above has 0. The number serves as both
    // DocumentNum and InvoiceNum.
    const auto document = [&](std::int32_t type, std::int32_t price, const char* number, std::int32_t qty) {
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                         "Status, CustCode, OrderType, DocumentNum, InvoiceNum, PaymentDate) VALUES "
                                         "('SFT00001', ?, 1, ?, False, ?, 9, ?, ?, ") + ended + QStringLiteral(")"),
                          {Variant(type), Variant(price), Variant(payer), Variant(QString::fromLatin1(number)),
                           Variant(QString::fromLatin1(number))});
        const std::int32_t id = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toInt32();
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, 'DEL', ?, ?)"),
                          {Variant(id), Variant(qty), Variant(price)});
    };
    // Three deliveries at 20 make 60, and the credit note takes one back as quantity -1 and -20.
    // With the cash sale and the payment the shift comes to 40 + 250 + 60 - 20 = 330, the total
    // the desk must show.
    document(0, 60, "", 3);
    document(7, -20, "CN000001", -1);
}

// Sam's supervisor shift SUP00001 opened at his desk with anna among its users.
void openSupervisorShiftWithAnna(Journey& j, QWidget& w)
{
    // Needs a desk with no supervisor shift open. The user is picked by name and till location
    // together, and Accept is what gives the shift its number.
    j.click(w, QStringLiteral("Supervisor Open Shift"));
    j.clickCell(w, QStringLiteral("anna (Front Desk)"));
    j.click(w, QStringLiteral("Add User"));
    j.click(w, QStringLiteral("Accept"));
    EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
}

// The whole journey is queued first and runs inside program.start(j). The steps may therefore
// capture the test's locals by reference, as those live until start returns.
TEST(Journeys, SupervisorShift)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("supervisor-shift"));
    // Collects the text of each report page the program opens. It is shared because the document
    // opener keeps its own hold on it from one step to the next.
    auto pages = std::make_shared<QStringList>();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // Runs while the branch user is still signed in, so the shift and its documents exist before
    // sam puts anna under his supervisor shift.
    j.inMain(QStringLiteral("anna's shift"), [&](QWidget&) {
        openAnnasShift();
        seedAnnasDocuments();
    });
    queueSupervisorSignIn(j);
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor's desk"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supervisor Shift Cashup"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblUser"))), QStringLiteral("sam"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QString());
        j.screenshot(w, QStringLiteral("opened"));
        j.click(w, QStringLiteral("Supervisor Open Shift"));
        EXPECT_TRUE(j.find(w, QStringLiteral("FrameSelectUser")).isVisible());
        // Anna holds the item grid: her till is the front desk.
        j.clickCell(w, QStringLiteral("anna (Front Desk)"));
        j.click(w, QStringLiteral("Add User"));
        // Stops the step if anna was not added; accepting without her would make the checks below
        // fail for a misleading reason.
        ASSERT_TRUE(j.rowsShown(w, QStringLiteral("FgSelectedUsers")).join(u'\n').startsWith(QStringLiteral("anna (Front Desk)")));
        j.screenshot(w, QStringLiteral("anna chosen"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_FALSE(j.find(w, QStringLiteral("FrameSelectUser")).isVisible());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        const QStringList shifts = j.rowsShown(w, QStringLiteral("FgShift"));
        EXPECT_TRUE(shifts.join(u'\n').contains(QStringLiteral("Front Desk"))) << shifts.join(u'\n').toStdString();
        // 120 + 250 + 40 = 410, the three seeded documents. The same figure stands in the total
        // label while this is the one shift listed.
        ASSERT_TRUE(shifts.join(u'\n').contains(QStringLiteral("SFT00001 | anna | 410.00"))) << shifts.join(u'\n').toStdString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal"))), QStringLiteral("410.00"));
        // Selecting the shift fills FgHeader with its documents, and voidOneLine needs those rows
        // for its right click.
        j.clickCell(w, QStringLiteral("SFT00001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblFgHeader"))), QStringLiteral("Transaction (SFT00001)"));
        const QStringList documents = j.rowsShown(w, QStringLiteral("FgHeader"));
        EXPECT_TRUE(documents.join(u'\n').contains(QStringLiteral("Sales | 120.00"))) << documents.join(u'\n').toStdString();
        EXPECT_TRUE(documents.join(u'\n').contains(QStringLiteral("KAYA01"))) << documents.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("anna's shift selected"));
        voidOneLine(j, w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("transaction summary slip"), [&](QWidget& w) {
        // The two rung up, the one voided taken off, and the total the sale stands at.
        expectShown(w, {"x2 Delivery", "40.00", "x-1 Delivery", "-20.00", "Total:", "20.00"});
        // The slip's figures follow the void: 40.00 less 20.00 leaves 20.00.
        j.screenshot(w, QStringLiteral("transaction summary slip"));
        // Closes the viewer so that control returns to the desk, which the next step waits for.
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("slip printed"), [&](QWidget& w) {
        // voidOneLine left the details frame open; it is closed before the payment is sought in
        // the document list.
        j.click(j.find(w, QStringLiteral("btnTransDetClose")));
        EXPECT_FALSE(j.find(w, QStringLiteral("FrameTransDetails")).isVisible());
        voidThePayment(j, w);
        // The voided payment's receipt reprinted on screen ("Print to :" is "Screen Print").
        const QString paymentId =
            companyValue(QStringLiteral("SELECT ID FROM TransactionHeader WHERE DocumentNum = 'REC000002'")).toString();
        // Opens the viewer, so it ends the step just as the slip did.
        clickRowMenuEntry(j, j.find(w, QStringLiteral("FgHeader")), 0, paymentId, QStringLiteral("Reprint Receipt"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("receipt reprinted"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("receipt reprinted"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("menus' pages"), [&](QWidget& w) {
        // From here on the program's documents are read into pages instead of being opened. A file
        // that cannot be read adds nothing, which the size checks then report. The opener stays in
        // force for later steps until it is set back to nullptr.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        clickRowMenuEntry(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"),
                          QStringLiteral("Shift Pre-Import Summary"));
        ASSERT_EQ(pages->size(), 1);
        EXPECT_TRUE(pages->front().contains(QStringLiteral("SFT00001"))) << pages->front().toStdString();
        // The browser serves just to render the page for the screenshot; the checks read the
        // page's text from the list.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 700);
        browser.setHtml(pages->front());
        j.screenshot(browser, QStringLiteral("pre-import summary"));
        // Emptied so that the cash audit report is again the first and sole page when the cash-up
        // step counts them.
        pages->clear();
        j.menu(w, {QStringLiteral("Credit Note"), QStringLiteral("Shift Summary")});
    });
    j.when(QStringLiteral("frmPOSSupervisor"), QStringLiteral("Z reading"), [&](QWidget& w) {
        const QString shifts = j.rowsShown(w).join(u'\n');
        EXPECT_TRUE(shifts.contains(QStringLiteral("SFT00001"))) << shifts.toStdString();
        j.screenshot(w, QStringLiteral("Z reading"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("back at the desk"), [&](QWidget& w) {
        // Column 1 of FgShift holds the shift number.
        rightClickRow(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the shift's row opens no menu";
        QAction* close = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Close Shift"))
                close = a;
        ASSERT_NE(close, nullptr);
        // This search takes the entry whether or not it is visible, so being enabled is checked
        // separately.
        EXPECT_TRUE(close->isEnabled());
        j.screenshot(*menu, QStringLiteral("shift menu"));
        // Answering Yes lets the close go on to its second message; both are scripted before the
        // click that leads to them.
        test::prompts().expectMsgBox(QStringLiteral("Cash up Shift SFT00001 ?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Shift SFT00001 closed successfully."));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
    });
    // The steps of the right click run the event loop: the next step waits for the close.
    const auto closed = [](QWidget&) {
        // Waits for the number, the closed status and the total in a single row. The total is 410
        // - 20 for the voided delivery - 250 for the voided payment = 140, so a close that missed
        // either void would not satisfy it.
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                           "Status = False AND ShiftTotal = 140"))
                   .toInt32() == 1;
    };
    j.whenReady(QStringLiteral("frmShiftReceipt"), QStringLiteral("shift closed"), closed, [&](QWidget& w) {
        // The cash-up asks twice, and both questions are answered Yes before the button is
        // clicked.
        test::prompts().expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        EXPECT_TRUE(j.find(w, QStringLiteral("FrameImport")).isVisible());
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Successful"))) << results.join(u'\n').toStdString();
        // Closing and cashing up are separate marks on the till shift: Status went to False at the
        // close, and CashUpStatus turns True here.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                              "CashUpStatus = True")).toInt32(), 1);
        // For the supervisor shift True means closed, the reverse of the till shift's Status.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionSupervisorShift WHERE [Number] = "
                                              "'SUP00001' AND Status = True")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("cashed up"));
        j.click(w, QStringLiteral("Report"));
        // One page, because the list was cleared after the pre-import summary.
        ASSERT_EQ(pages->size(), 1);
        EXPECT_TRUE(pages->front().contains(QStringLiteral("Supervisor Cash Audit Report")));
        EXPECT_TRUE(pages->front().contains(QStringLiteral("SFT00001 - anna"))) << pages->front().toStdString();
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 700);
        browser.setHtml(pages->front());
        j.screenshot(browser, QStringLiteral("cash audit report"));
        // Gives up the reading opener, which would otherwise go on taking documents after this
        // journey.
        setDocumentOpener(nullptr);
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("supervisor signed out"), loginOffered, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("signed out"));
    });
    // Runs the queued steps. The check after it catches failures the Journey itself noted, such as
    // a row that rightClickRow did not find.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

TEST(Journeys, SupervisorShiftPosted)
{
    // Comes before ProgramUnderTest is constructed, so the ledger link is already in place when
    // the program is set up.
    installLedgerlinkBesideProgram();
    ProgramUnderTest program;
    Journey j(QStringLiteral("supervisor-shift-posted"));
    auto& prompts = test::prompts();
    // The company folder that the link step is given. The test reads the posted batch and
    // documents back from the same folder.
    const QString folder = test::scratchFolder() + QStringLiteral("/Winelands");
    // The customer's number is known only once a step has made him, but the steps that need it are
    // queued before that. They share this string and read it when they run.
    auto payer = std::make_shared<QString>();

    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer made"), [&](QWidget& w) {
        *payer = companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toString();
        // An empty number would let the later batch filter match every line, so it is checked as
        // soon as it is read.
        EXPECT_FALSE(payer->isEmpty());
        j.pressEscape(w);
    });
    queueBranchUserSignIn(j);
    // Sam is made before the link: on a Pastel Partner link the user window adds no users.
    queueSupervisorSignIn(j);
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor opens his shift"), [&](QWidget& w) {
        // The supervisor shift is opened now because seedPostedShift later writes SUP00001 into
        // anna's shift.
        openSupervisorShiftWithAnna(j, w);
        j.click(w, QStringLiteral("Close"));
    });
    signInOnTheSet(j, QStringLiteral("anna before the link"));
    // The customer is passed as a function, since payer is still empty while the steps are being
    // queued.
    queueShiftPackageLink(j, program, folder, [payer] { return QStringList{*payer}; });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("anna's shift"), [&](QWidget& w) {
        // Seeded after the link is made and before anna logs off, so sam finds the shift waiting
        // when he signs in.
        seedPostedShift(*payer);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out for the supervisor"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor signs in on the set"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor's desk on the link"), [&](QWidget& w) {
        // The desk comes back with the shift he opened before the link, where a first visit shows
        // a blank number.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        const QStringList shifts = j.rowsShown(w, QStringLiteral("FgShift"));
        // 40 + 250 + 60 - 20 = 330, the four documents of seedPostedShift.
        ASSERT_TRUE(shifts.join(u'\n').contains(QStringLiteral("SFT00001 | anna | 330.00"))) << shifts.join(u'\n').toStdString();
        j.clickCell(w, QStringLiteral("SFT00001"));
        j.screenshot(w, QStringLiteral("anna's shift"));
        rightClickRow(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the shift's row opens no menu";
        QAction* close = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Close Shift"))
                close = a;
        ASSERT_NE(close, nullptr);
        prompts.expectMsgBox(QStringLiteral("Cash up Shift SFT00001 ?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Shift SFT00001 closed successfully."));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
    });
    // No total in this condition, unlike the first journey's: nothing is voided here, and the row
    // above has already shown 330.00.
    const auto closed = [](QWidget&) {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                           "Status = False")).toInt32() == 1;
    };
    j.whenReady(QStringLiteral("frmShiftReceipt"), QStringLiteral("posted"), closed, [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Successful"))) << results.join(u'\n').toStdString();
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                              "CashUpStatus = True")).toInt32(), 1);
        // None of the shift's documents may be left unmarked, whatever its type: the count of
        // those still False has to be zero.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001' AND "
                                              "SupervisorCashupStatus = False")).toInt32(), 0);
        // The payment's journal in the receipts batch of sam's package user.
        const QStringList batch = journalBatchLines(folder, PackageVersion, 5, 1);
        // Narrows the batch to lines naming the payer before looking for the amount. The payment
        // of 250 is posted as -250.00.
        EXPECT_TRUE(batch.filter(*payer).join(u'\n').contains(QStringLiteral("-250.00"))) << batch.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("posted"));

        // The documents the cash-up posted, as the supervisor reads them, and in the company folder.
        auto pages = std::make_shared<QStringList>();
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.click(w, QStringLiteral("Documents"));
        // A single page is expected from "Documents". It stays in the list, so the report opened
        // below becomes the second.
        ASSERT_EQ(pages->size(), 1);
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 500);
        browser.setHtml(pages->front());
        j.screenshot(browser, QStringLiteral("documents imported"));
        // The checks read the page as plain text, so markup between words cannot break a match.
        const QString page = browser.toPlainText();
        // Reads a customer's documents straight from the company folder, independently of the
        // program's page, and maps each number to its total. Two documents with the same number
        // would fall into one entry.
        const auto documentsOf = [&](const QString& customer) {
            ledgerlink::lib::HistoryHeaders history;
            history.SetDataPath(folder);
            history.LoadAllHistoryHeadersForCustomer(customer);
            std::map<QString, double> totals;
            // The history is counted from 1, so the loop includes Count() itself.
            for (std::int16_t i = 1; i <= history.Count(); ++i) {
                const auto document = history.Item(Variant(std::int32_t{i}));
                // Numbers are trimmed so they can be looked for in the page without padding around
                // them.
                totals[document->DocumentNumber().trimmed()] = document->Total();
            }
            return totals;
        };
        // The payer has two documents, the invoice and the credit note; his payment is a journal
        // and is not among them. The cash sale is kept under the customer CASH01.
        const std::map<QString, double> account = documentsOf(*payer);
        const std::map<QString, double> cash = documentsOf(QStringLiteral("CASH01"));
        ASSERT_EQ(account.size(), 2u) << page.toStdString();
        ASSERT_EQ(cash.size(), 1u) << page.toStdString();
        // The numbers come from the folder and are sought in the page, so the page has to name
        // what was really written.
        for (const auto& [number, total] : account)
            EXPECT_TRUE(page.contains(number)) << number.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Cash Sale Invoice: ")) && page.contains(cash.begin()->first))
            << page.toStdString();
        EXPECT_DOUBLE_EQ(cash.begin()->second, 40.0);
        EXPECT_TRUE(page.contains(QStringLiteral("60.00")) && page.contains(QStringLiteral("20.00")) &&
                    page.contains(QStringLiteral("40.00")))
            << page.toStdString();
        std::vector<double> accountTotals;
        for (const auto& [number, total] : account)
            accountTotals.push_back(total);
        // The map is ordered by document number, which says nothing about the amounts, so the
        // totals are sorted before comparing. The credit note seeded as -20 reads back as 20,
        // giving {20, 60}.
        std::sort(accountTotals.begin(), accountTotals.end());
        EXPECT_EQ(accountTotals, (std::vector<double>{20.0, 60.0}));
        // The cash audit report, and the desk is left.
        j.click(w, QStringLiteral("Report"));
        setDocumentOpener(nullptr);
        // "Documents" made the first page and the report the second, so the report is the last
        // one.
        ASSERT_EQ(pages->size(), 2);
        EXPECT_TRUE(pages->back().contains(QStringLiteral("SFT00001 - anna"))) << pages->back().toStdString();
    });
    j.whenReady(QString(), QStringLiteral("supervisor left"), loginOffered, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("signed out"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// A shift whose posting to the package was cut short at a linked workstation (the package took
// the account payment, and the posting kept the shift's balances) reaches sam's desk on a
// workstation without the link: "Supervisor Shift Cashup" lists it "Failed", naming the linked
// cash-up that finishes it, marks nothing and leaves the supervisor shift open; neither "Re-open
// Shift" nor "Open Updated Shift" re-opens it.
TEST(Journeys, SupervisorShiftPostingCutShort)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("supervisor-shift-cut-short"));
    // The refusal text is shared by two commands. It is kept in one place so that scripting the
    // prompt and counting it later use the same words.
    const QString way = QString::fromLatin1(PostingUnfinishedMessage);
    const auto counted = [](const char* sql) { return companyValue(QString::fromLatin1(sql)).toInt32(); };

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    queueSupervisorSignIn(j);
    // The cut-short state is written straight into the tables, so this journey needs no package.
    // Supervisor shift, till shift, documents and posting log have to agree with one another
    // before the cash-up is tried.
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor's desk"), [&](QWidget& w) {
        openSupervisorShiftWithAnna(j, w);
        // The shift goes in already closed, with Status False and the total of 410 that
        // seedAnnasDocuments adds up to. SUP00001 has just been opened, so the row lands under an
        // open supervisor shift.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftTotal, "
                                         "ShiftEnd, SupervisorShiftNumber) SELECT 'SFT00001', UserId, False, 410, ") +
                          SqlDateTime(DateTime::fromDate(clock::today())) +
                          QStringLiteral(", 'SUP00001' FROM Users WHERE UserName = 'anna'"));
        seedAnnasDocuments();
        // Of the three documents the payment alone is marked as cashed up, as if the package had
        // taken it. The other two stay unmarked.
        ExecuteCompanySql(QStringLiteral("UPDATE TransactionHeader SET SupervisorCashupStatus = True WHERE DocumentNum = "
                                         "'REC000002'"));
        // The log row is keyed by PackagePostingLog::ShiftKey, so that the program's own look-up
        // for SFT00001 finds it.
        ExecuteCompanySql(QStringLiteral("INSERT INTO PackagePostings (SourceKind, SourceId, State, DocumentNumber) "
                                         "VALUES ('ShiftBalances', ?, 2, '160 0')"),
                          {Variant(PackagePostingLog::ShiftKey(QStringLiteral("SFT00001")))});
        // The list read again, as choosing its location does.
        j.choose(j.find(w, QStringLiteral("cboLocation")), QStringLiteral("All"));
        const QStringList shifts = j.rowsShown(w, QStringLiteral("FgShift"));
        ASSERT_TRUE(shifts.join(u'\n').contains(QStringLiteral("SFT00001 | anna | 410.00"))) << shifts.join(u'\n').toStdString();

        // Both questions are still asked and answered Yes; the refusal shows up as a line in the
        // import status.
        test::prompts().expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Failed | ") +
                                                 QString::fromLatin1(PostingCutShortLine)))
            << results.join(u'\n').toStdString();
        // Three documents less the one marked beforehand leaves two, so the refused cash-up has
        // changed none of them.
        EXPECT_EQ(counted("SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001' AND SupervisorCashupStatus = "
                       "False"), 2);
        // The till shift is still closed and still not cashed up, just as it was seeded.
        EXPECT_EQ(counted("SELECT COUNT(*) FROM TransactionShift WHERE CashUpStatus = False AND Status = False"), 1);
        // False keeps the supervisor shift open, so the cash-up can still be finished on it later.
        EXPECT_EQ(counted("SELECT COUNT(*) FROM TransactionSupervisorShift WHERE [Number] = 'SUP00001' AND Status = False"), 1);
        j.screenshot(w, QStringLiteral("refused"));
        // Puts the import status away before the shift list is right-clicked.
        j.click(j.find(w, QStringLiteral("btnCloseStatus")));

        // Saying Yes to the question leads to the refusal, which comes up after the menu has
        // closed. Both are scripted first, and the outcome is left to the next step.
        test::prompts().expectMsgBox(QStringLiteral("Re-open Shift: SFT00001, User: anna ?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(way);
        clickRowMenuEntry(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"),
                          QStringLiteral("Re-open Shift"));
    });
    // The menus' commands run once their menu has closed: each step waits for the refusal before it.
    const auto refusedTimes = [way](int times) {
        // Makes a condition that holds once the refusal has been shown exactly the given number of
        // times since recording began. The count covers both commands: 1 after "Re-open Shift" and
        // 2 after "Open Updated Shift". The text is captured by value because the condition
        // outlives this call.
        return [way, times](QWidget&) {
            const auto& shown = test::prompts().recorded();
            return std::count_if(shown.begin(), shown.end(), [&](const ui::RecordedPrompt& p) { return p.text == way; }) ==
                   times;
        };
    };
    j.whenReady(QStringLiteral("frmShiftReceipt"), QStringLiteral("not re-opened for the till"), refusedTimes(1),
                [&](QWidget& w) {
        // Four prompts in the order they come: a warning matched by part of its text, the shift
        // number, a last confirmation, and then the same refusal as before.
        test::prompts().expectMsgBox(ui::TextMatch::contains(QStringLiteral("re-opens a previously updated shift")))
            .answer(ui::vbYes);
        test::prompts().expectInputBox(QStringLiteral("Please enter the Shift Number ex SFT00089 :")).answer("SFT00001");
        test::prompts().expectMsgBox(QStringLiteral("Would you like to proceed?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(way);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Open Updated Shift")});
    });
    j.whenReady(QStringLiteral("frmShiftReceipt"), QStringLiteral("not re-opened"), refusedTimes(2), [&](QWidget& w) {
        // After both refusals the shift row stands as seeded, neither re-opened nor cashed up.
        EXPECT_EQ(counted("SELECT COUNT(*) FROM TransactionShift WHERE CashUpStatus = False AND Status = False"), 1);
        // The one marked document is the payment; had a re-open cleared its mark, the package
        // could be sent it twice.
        EXPECT_EQ(counted("SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = True"), 1);
        j.screenshot(w, QStringLiteral("still closed"));
        j.click(w, QStringLiteral("Close"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
