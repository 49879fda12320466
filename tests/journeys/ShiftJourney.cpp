// The shifts of the till: after the first day's set-up anna signs in with her shift open, holding
// a cash sale, a sale on account and a voided payment. POS > "Shift Summary" shows the supervisor's
// Z reading: her shift not cashed up, its total less the void and without the account sale, and
// the grand total; closing it leaves no new shift behind.
//
// The till's cash-up: anna's shift holds a cash sale of 250.00 and an account payment of 30.00
// that was voided. POS > "Shift Cash Up" lists the account payments with the void below, the
// whole 250.00 short before counting; a money count of 260.00 leaves a surplus of 10.00 in blue;
// "Cash Up" closes the shift with those figures; opened again the shift shows "CLOSED" and its
// detailed summary lists the voided payment.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"

#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Writes rows straight into the tables, so the summary has known figures to add up: 195.50 taken
// in cash, 115.00 sold on account and 20.00 voided, which should come to 195.50 - 20.00 = 175.50.
// The rows name shift SFT00001 by its number, so the caller opens that shift first.
void seedShiftDocuments()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "AccountAmount, DocumentNum) VALUES ('SFT00001', 0, 0, 195.5, 0, 'REC000001')"));
    // The account sale carries its full price in AccountAmount as well, where the cash sale has 0.
    // Counted by mistake, it would lift the expected total from 175.50 to 290.50.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "AccountAmount, DocumentNum) VALUES ('SFT00001', 0, 1, 115, 115, 'NAS000001')"));
    // No TransId ties this void to a payment in TransactionHeader; the summary is still expected
    // to take its 20 off the shift.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionDeletedPayments (ShiftNum, Amount, ReasonForVoid) "
                                     "VALUES ('SFT00001', 20, 'Wrong amount')"));
}

// The steps are queued first and run once program.start is called, so a step may hold j by
// reference: it lives until the test body ends. The queue order is the order in which the windows
// are expected to appear.
TEST(Journeys, ShiftSummary)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("shift"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // The shift comes before the documents that name it, and the toolbar comes last, so the window
    // opens on data that is already complete.
    j.inMain(QStringLiteral("shift with documents"), [&](QWidget& w) {
        openAnnasShift();
        seedShiftDocuments();
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Summary"));
    });
    j.when(QStringLiteral("frmPOSSupervisor"), QStringLiteral("z reading"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supervisor Z Reading"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblUserName"))), QStringLiteral("anna"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SFT00001"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("FgSuperZ"));
        // QStringList::contains compares whole entries, so number, user, amount and last column
        // must match together; the full grid is printed when they don't.
        EXPECT_TRUE(rows.contains(QStringLiteral("SFT00001 | anna | 175.50 | Yes"))) << rows.join(u'\n').toStdString();
        // With one shift in the grid, the grand total has to equal that shift's own amount.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotal"))), QStringLiteral("175.50"));
        j.screenshot(w, QStringLiteral("z reading"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("closed"), [&](QWidget&) {
        // Looking at the reading must not write anything to the shifts: the one row is the shift
        // opened in the first step.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift")).toInt32(), 1);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// Seeds a shift whose expected cash is 250.00: the sale of 250, plus an account payment of 30,
// less the void of that same 30. The entry type goes in first, since both documents refer to it
// through CBEntryType 1, and its description turns up later as a heading in the detailed report.
void seedCashUpDocuments()
{
    // The till's documents go to the cash book under one credit entry type.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (1, 'Till "
                                     "Takings', 'C')"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "AccountAmount, DocumentNum, CreationTimestamp, CBEntryType) VALUES ('SFT00001', 0, 0, "
                                     "250, 0, 'REC000001', Now(), 1)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "AccountAmount, DocumentNum, CreationTimestamp, CBEntryType) VALUES ('SFT00001', 2, 0, "
                                     "30, 0, 'ACP000001', Now(), 1)"));
    // The void takes its TransId from the payment's row by selecting on DocumentNum, so the
    // payment must be inserted before it; otherwise the SELECT finds no row and no void is
    // written.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate, "
                                     "ReasonForVoid) SELECT ID, 'SFT00001', 30, Now(), 'Wrong customer' FROM "
                                     "TransactionHeader WHERE DocumentNum = 'ACP000001'"));
}

// Follows one shift through three visits to the cash-up window: open, counted and closed. The
// money count sits between the first two, and its accepted amount is what the second visit shows.
TEST(Journeys, ShiftCashUp)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("shift-cash-up"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift with documents"), [&](QWidget& w) {
        openAnnasShift();
        // The start is moved to the present before the documents are stamped with Now(), so none
        // of them is dated earlier than the shift it belongs to.
        ExecuteCompanySql(QStringLiteral("UPDATE TransactionShift SET ShiftStart = Now() WHERE ShiftNumber = 'SFT00001'"));
        seedCashUpDocuments();
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Cash Up"));
    });
    // Reads the colour a field really shows its text in, from its palette. The steps use this
    // helper by reference, which works because it stays in scope until program.start has returned.
    const auto textColour = [&j](QWidget& w, const char* name) {
        return j.find(w, QString::fromLatin1(name)).palette().color(QPalette::Text);
    };
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("open shift"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Shift Cash Up"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNumberDesc"))), QStringLiteral("SFT00001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftStatus"))), QStringLiteral("OPEN"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShiftTotal"))), QStringLiteral("250.00"));
        // The difference is signed as counted less expected: 0.00 - 250.00 = -250.00, shown in
        // red.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShortage"))), QStringLiteral("-250.00"));
        EXPECT_EQ(textColour(w, "txtShortage"), QColor(255, 0, 0));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortageMadeOf"))),
                  QStringLiteral("Counted 0.00 less expected 250.00"));
        j.choose(j.find(w, QStringLiteral("ComboTransactionType")), QStringLiteral("Account Payments"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("fgTransactions"));
        // ASSERT rather than EXPECT, because rows[1] is read next and would be out of range in a
        // shorter list. It leaves this step's lambda, not the whole test. The two rows are the
        // payment and, beneath it, its void.
        ASSERT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows[1].startsWith(QStringLiteral("VOID Account Payments"))) << rows[1].toStdString();
        EXPECT_TRUE(rows[1].endsWith(QStringLiteral("-30.00"))) << rows[1].toStdString();
        j.screenshot(w, QStringLiteral("account payments with the void"));
        j.choose(j.find(w, QStringLiteral("ComboTransactionType")), QStringLiteral("All Transactions"));
        // Three rows: the cash sale, the account payment and the void. The last two cancel out,
        // which is why the expected total stays at 250.00.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("fgTransactions")).size(), 3);
        j.screenshot(w, QStringLiteral("all transactions"));
        j.click(w, QStringLiteral("Money Count"));
    });
    j.when(QStringLiteral("frmMoneyCount"), QStringLiteral("money count"), [&](QWidget& w) {
        // Short first: signed as the cash-up signs it, with what it is the difference of.
        auto& cheque = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtChequeAmount")));
        j.typeInto(cheque, QStringLiteral("104"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortage"))), QStringLiteral("Shortage :"));
        // 104.00 counted less 250.00 expected gives -146.00.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortageAmount"))), QStringLiteral("-146.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortageMadeOf"))),
                  QStringLiteral("Counted 104.00 less expected 250.00"));
        j.screenshot(w, QStringLiteral("104.00 counted, short"));
        // Selecting the old text makes the typed 260 replace 104 instead of being added to it.
        cheque.selectAll();
        j.typeInto(cheque, QStringLiteral("260"));
        // 260.00 - 250.00 = 10.00: the sign has turned, so the same field now holds a surplus.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortageAmount"))), QStringLiteral("10.00"));
        j.screenshot(w, QStringLiteral("260.00 counted"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("counted"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPhysicalAmount"))), QStringLiteral("260.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShortage"))), QStringLiteral("10.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortage"))), QStringLiteral("Surplus Amount :"));
        EXPECT_EQ(textColour(w, "txtShortage"), QColor(0, 0, 255));
        j.screenshot(w, QStringLiteral("surplus"));
        j.click(w, QStringLiteral("Cash Up"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftStatus"))), QStringLiteral("CLOSED"));
        // One query checks the stored result as a whole: Status False for the closed shift, the
        // expected total of 250 and the surplus kept as a positive 10 in ShortOver. A wrong value
        // in one of them brings the count to 0.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' "
                                              "AND Status = False AND ShiftTotal = 250 AND ShortOver = 10"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("cashed up"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("again"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Cash Up"));
    });
    // Shared ownership, because the document opener set in the next step keeps its own copy of the
    // pointer and may outlive that step.
    auto pages = std::make_shared<QStringList>();
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("closed shift"), [&, pages](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftStatus"))), QStringLiteral("CLOSED"));
        EXPECT_FALSE(j.find(w, QStringLiteral("btnCashUp")).isEnabled());
        j.screenshot(w, QStringLiteral("closed shift"));
        // Takes the place of opening the report on the desktop: the file's text is read at once
        // and kept for the checks below. A file that can't be read adds nothing, so the size check
        // then fails. It must be in place before "Detailed Report" is clicked.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLatin1(file.readAll());
        });
        j.click(w, QStringLiteral("Detailed Report"));
        // Checked directly after the click, so the report has to reach the opener before the click
        // returns. The assertion also guards first(), which needs a list that isn't empty.
        ASSERT_EQ(pages->size(), 1);
        const QString& page = pages->first();
        EXPECT_TRUE(page.contains(QStringLiteral("<div class='header1'>Account Payments Cash</div>")))
            << page.toStdString();
        // "Till Takings" is the description seeded for entry type 1, so this line shows that the
        // report groups the documents by their cash book entry type.
        EXPECT_TRUE(page.contains(QStringLiteral("Till Takings Total :</td>")));
        EXPECT_TRUE(page.contains(QStringLiteral("<td class='documentnum'>VOID</td>"))) << page.toStdString();
        // A browser local to this step renders the captured page for the picture; it is destroyed
        // when the step ends.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 700);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("detailed shift summary"));
        j.click(w, QStringLiteral("Close"));
    });
    // The opener is set through a free function, outside the journey, so it is taken out again
    // before the test ends.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
