// What the user is told and shown when things do not go. With the mail server down, Reports >
// Customer > Customer Statement, "Email", "Send Directly": the run says that no message was sent
// and why, and on a desktop with no program for HTML files the report after sending comes up in
// the program's own page window. At the till, on such a desktop, anna sells a delivery for cash,
// and in "Shift Cash Up" both "Shift Summary" and "Detailed Report" show their pages in that
// window; the detailed summary lists the sale, made where no cash-book entry types are set up.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QMessageBox>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// A desktop that has no program for the program's pages: the one the issue was met on.
void desktopWithoutPrograms() { qputenv("QB_DESKTOP_OPENER", "false"); }

// Gives the page as plain text, so that the checks compare words and not markup. The cast is
// unchecked: the window handed in must hold a QTextBrowser named txtPage.
QString pageText(Journey& j, QWidget& window)
{
    return static_cast<QTextBrowser&>(j.find(window, QStringLiteral("txtPage"))).toPlainText();
}

// A port of this machine on which nothing listens.
int portOfAServerThatIsDown()
{
    // Port 0 lets the system pick a port that is free at this moment, on the loopback address, so
    // that no fixed number can clash with a running service.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // The number has to be read while the probe listens: after close() a QTcpServer reports port
    // 0.
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// The steps below are queued and run once program.start(j) is called. Their lambdas hold port, j
// and prompts by reference, so these locals must stay in scope until start() returns.
TEST(Journeys, StatementEmailWithTheServerDown)
{
    const int port = portOfAServerThatIsDown();
    ProgramUnderTest program;
    Journey j(QStringLiteral("statement-email-server-down"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("invoiced contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContractRecords();
        seedContractInvoice();
        ExecuteCompanySql(QStringLiteral("UPDATE TransactionHeader SET InvoiceNum = DocumentNum WHERE TransactionType = 14"));
        // With an address on file, KAYA01 is a customer the run tries to mail, so the failure
        // comes from the server and not from a missing address.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET Email = 'accounts@kaya.test' WHERE Number = 'KAYA01'"));
        // Set before the statement window opens, so that the report at the end of the run already
        // meets a desktop that cannot show it.
        desktopWithoutPrograms();
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Statement")});
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("statement to e-mail"), [&](QWidget& w) {
        // The same code at both ends narrows the run to one customer. The counts checked later
        // follow from it: not sent 1, and sent 0 of 1.
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        j.typeInto(j.find(w, QStringLiteral("txtTo")), QStringLiteral("KAYA01"));
        j.click(w, QStringLiteral("Email"));
    });
    j.when(QStringLiteral("frmSetupEmail"), QStringLiteral("mail server"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Mail Server"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Server:")), QStringLiteral("127.0.0.1"));
        j.choose(j.find(w, QStringLiteral("cboSmtpSecurity")), QStringLiteral("None"));
        // The cast gives access to selectAll(). With the old text selected, the typed port
        // replaces it; otherwise a box holding 25 would end as 25 followed by the new digits.
        auto& box = static_cast<QLineEdit&>(j.boxBeside(w, QStringLiteral("Port:")));
        j.click(box);
        box.selectAll();
        j.typeInto(box, QString::number(port));
        j.typeInto(j.boxBeside(w, QStringLiteral("Sender Address:")), QStringLiteral("accounts@winelands.test"));
        j.clickTab(w, QStringLiteral("Global Settings"));
        j.click(w, QStringLiteral("Send Directly"));
        j.screenshot(w, QStringLiteral("send directly to a server that is down"));
        // Both prompts are announced before Accept is pressed, because they come up while that
        // click is being handled. The second is matched by one phrase here; its full text is
        // examined in the next step.
        prompts.expectMsgBox(QStringLiteral("Are you sure you wish to start the email process?")).answer(ui::vbYes);
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral("E-mail messages sent: 0"))).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The report after sending, which the desktop cannot show.
    j.when(QStringLiteral("frmPageView"), QStringLiteral("e-mail report"), [&](QWidget& w) {
        test::prompts().verifyDone();
        // The result message is the last prompt recorded by the time the report shows, so back()
        // must be read before anything else prompts.
        const ui::RecordedPrompt& told = test::prompts().recorded().back();
        EXPECT_EQ(told.icon, ui::Icon::Exclamation);
        // The three text checks fix the frame of the message and leave the middle open: the two
        // counts first, the customer's code at the start of a paragraph, and the reason as the
        // very last words.
        EXPECT_TRUE(told.text.startsWith(QStringLiteral("E-mail messages sent: 0\nNot sent: 1\n\n")))
            << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(QStringLiteral("\n\nKAYA01 - "))) << told.text.toStdString();
        EXPECT_TRUE(told.text.endsWith(QStringLiteral("Couldn't connect to server"))) << told.text.toStdString();
        // The message as the program's message box shows it.
        QMessageBox box(QMessageBox::Warning, told.title, told.text);
        box.setObjectName(QStringLiteral("SendingFailed"));
        // show() returns at once, where exec() would hold the step until someone closed the box.
        // The box serves the picture and takes no part in the run.
        box.show();
        j.screenshot(box, QStringLiteral("sending failed"));
        box.hide();

        EXPECT_EQ(w.windowTitle(), QStringLiteral("Email Report"));
        const QString page = pageText(j, w);
        // The report has to agree with the message: the same count, the same customer and the same
        // reason.
        EXPECT_TRUE(page.contains(QStringLiteral("Customer Statement e-mails sent: 0 of 1"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("KAYA01"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Couldn't connect to server"))) << page.toStdString();
        j.screenshot(w, QStringLiteral("e-mail report in the program's window"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("run done"), [&](QWidget& w) {
        // The label speaks of the run and not of the mail: it reads as completed although nothing
        // was sent.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Process Completed...."));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    // Asked after start(), since nothing queued above has happened before it.
    EXPECT_FALSE(j.failed());
}

TEST(Journeys, TillPagesInTheProgramsOwnWindow)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("till-pages-own-window"));
    auto& prompts = test::prompts();
    // Tells when the till has its charges listed. The sale step waits for this, so that the search
    // is not typed into a window still being filled.
    const auto charges = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty(); };

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and till"), [&](QWidget& w) {
        openAnnasShift();
        // DEL has to be a point-of-sale item before the till opens, as the sale window is expected
        // to find it there.
        ExecuteCompanySql(QStringLiteral("UPDATE Rates SET POSItem = True WHERE Code = 'DEL'"));
        desktopWithoutPrograms();
        j.toolbar(w, QStringLiteral("POS"));
    });
    j.whenReady(QStringLiteral("frmPOSSales"), QStringLiteral("sale window"), charges, [&](QWidget& w) {
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("one delivery"), [&](QWidget& w) {
        auto& quantity = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        // Selecting first makes the 1 replace what the box holds; typed behind an existing 1 it
        // would ask for 11.
        quantity.selectAll();
        j.typeInto(quantity, QStringLiteral("1"));
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("cash for the delivery"), [&](QWidget& w) {
        // The amount received below equals the amount due, 115.00 against 115.00, which is why the
        // change announced is 0.00.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("115.00"));
        auto& received = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtPaymentReceived")));
        received.selectAll();
        j.typeInto(received, QStringLiteral("115.00"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 0.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    // "Screen Print" brings the slip up in a viewer. It has to be dismissed before the journey can
    // go on in the sale window.
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("till slip"), [&](QWidget& w) { j.pressEscape(w); });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("sale saved"), [&](QWidget& w) {
        // Exactly one row: the sale is stored, stored once, and belongs to the shift that the
        // cash-up reports on.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 0 AND "
                                              "Price1 = 115 AND ShiftNumber = 'SFT00001'"))
                      .toInt32(),
                  1);
        // Secures the premise of the detailed report: without entry types on file, the sale has to
        // appear under "No Entry Type Total :".
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CashbookEntryType")).toInt32(), 0);
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("till cash-up"),
             [&](QWidget& w) { j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Cash Up")); });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("shift summary"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNumberDesc"))), QStringLiteral("SFT00001"));
        j.click(w, QStringLiteral("Shift Summary"));
    });
    j.when(QStringLiteral("frmPageView"), QStringLiteral("shift summary page"), [&](QWidget& w) {
        const QString page = pageText(j, w);
        EXPECT_TRUE(page.contains(QStringLiteral("SFT00001"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("115.00"))) << page.toStdString();
        j.screenshot(w, QStringLiteral("shift summary in the program's window"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("detailed report"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Detailed Report"));
        // Read in the same step as the click, so the button must carry its usual caption as soon
        // as the click has been handled.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("btnDetailedReport"))), QStringLiteral("Detailed Report"));
    });
    j.when(QStringLiteral("frmPageView"), QStringLiteral("detailed shift summary"), [&](QWidget& w) {
        // Both reports use the same kind of window, so the title tells this page from the shift
        // summary seen before.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Detailed Shift Summary - Shift Number #SFT00001"));
        const QString page = pageText(j, w);
        EXPECT_TRUE(page.contains(QStringLiteral("Cash Invoices and Credit Notes"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Delivery"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("No Entry Type Total :"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("115.00"))) << page.toStdString();
        j.screenshot(w, QStringLiteral("detailed shift summary"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("back at the cash-up"),
           [&](QWidget& w) { j.click(w, QStringLiteral("Close")); });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
