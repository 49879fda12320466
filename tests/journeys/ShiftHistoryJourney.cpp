// The supervisor looks back over the tills: anna's cashed-up shift of today holds a cash sale, a
// card payment of a contract and a cash contract payment whose payment was removed. The supervisor
// sam signs in and opens the shift history from the shift window's "Reports" > "Shift History";
// today is searched, the shift expanded with
// its "VOID" row; the daily takings and the shift summary pages are read and pictured, and the
// sale is reprinted from its row's menu on "Screen Print".

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/SupervisorSetUp.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Anna's shift SFT00002, cashed up today, with its three documents and the removed payment.
void seedCashedUpShift()
{
    // Start, end and all document times lie on the same day, because the search in the test covers
    // today alone.
    const DateTime start = DateTime::fromDate(clock::today(), QTime(8, 0));
    const DateTime end = DateTime::fromDate(clock::today(), QTime(17, 0));
    // The user id comes from the Users row, so anna must exist already: without her the SELECT
    // yields no row and no shift is inserted. The stored total of 450 is 120 + 250 + 80 and still
    // counts the removed payment, while the history is expected to show 370.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, ShiftEnd, "
                                     "ShiftTotal, CashUpStatus, SupervisorShiftNumber) SELECT 'SFT00002', UserId, ?, "
                                     "?, 450, True, 'SUP00001' FROM Users WHERE UserName = 'anna'"),
                      {Variant(start), Variant(end)});
    // The number matches SupervisorShiftNumber above and ties the two shifts together. This shift
    // belongs to anna, which is why the summary page names her as supervisor although sam is
    // signed in.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionSupervisorShift ([Number], UserId) SELECT 'SUP00001', "
                                     "UserId FROM Users WHERE UserName = 'anna'"));
    // The ampersand and angle brackets are there on purpose: the takings page must show them
    // escaped, as a raw description would break its markup.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES "
                                     "(91, 'Shop & <Counter> Sales', 'C'), (92, 'Contract Payments', 'C')"));
    // Price1 is written as cash plus card, so each document states only how it was paid.
    struct Document {
        int id, type, entryType;
        const char* number;
        const char* customer;
        double cash, card;
    };
    // The ids link the documents to the rows inserted further down: 9001 gets the sale's line and
    // 9003 the removed payment.
    const Document documents[] = {
        {9001, 0, 91, "REC000901", "", 120, 0},
        {9002, 1, 92, "REC000902", "KAYA01", 0, 250},
        {9003, 1, 92, "REC000903", "KAYA01", 80, 0},
    };
    // The values follow the order of the question marks, so a column added to the statement needs
    // its value at the same place. The id also sets the minute: 9001 % 60 = 1 gives 09:01 and 9003
    // gives 09:03, so the documents have distinct, rising times.
    for (const Document& d : documents)
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, TransactionType, PaymentType, "
                                         "CBEntryType, Price1, CashAmount, CreditCardAmount, DocumentNum, CustCode, "
                                         "CreditCardNumber, CreationTimeStamp) VALUES (?, 'SFT00002', ?, 0, ?, ?, ?, ?, "
                                         "?, ?, '4111 **** 1111', ?)"),
                          {Variant(d.id), Variant(d.type), Variant(d.entryType), Variant(d.cash + d.card),
                           Variant(d.cash), Variant(d.card), Variant(QString::fromLatin1(d.number)),
                           Variant(QString::fromLatin1(d.customer)),
                           Variant(DateTime::fromDate(clock::today(), QTime(9, d.id % 60)))});
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, Discount, TaxPerc) "
                                     "VALUES (9001, 'DEL', 1, 120, 0, 15)"));
    // The header of 9003 stays in place; this row marks its payment as removed. The amount is
    // stored as a positive 80 and is expected in the grid as a separate VOID row of -80.00.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate, "
                                     "ReasonForVoid) VALUES (9003, 'SFT00002', 80, ?, 'Wrong contract')"),
                      {Variant(DateTime::fromDate(clock::today(), QTime(10, 0)))});
}

// A page as the user reads it in the browser.
void picturePage(Journey& j, const QString& page, const QString& what)
{
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 700);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

TEST(Journeys, ShiftHistory)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("shift-history"));
    auto pages = std::make_shared<QStringList>();
    // BusinessType() gives access to a shared setting that a later step overwrites. The copy is
    // taken before the journey starts so that the last step can put it back.
    const std::int32_t businessType = BusinessType();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // Seeding comes after the branch sign-in and before the supervisor's, so the shift is in place
    // when the history is opened.
    j.inMain(QStringLiteral("cashed-up shift"), [&](QWidget&) {
        openAnnasShift();
        seedCashedUpShift();
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
    });
    queueSupervisorSignIn(j);
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor's desk"), [&](QWidget& w) {
        // The window's own shift summary is the self-storage company's.
        BusinessType() = business::SelfStorage;
        // The business type has to be switched before the menu is used, since it decides which
        // shift summary the window offers.
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Shift History")});
    });
    j.when(QStringLiteral("frmShiftHistory"), QStringLiteral("opened"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Shift History"));
        EXPECT_FALSE(j.find(w, QStringLiteral("FrameShiftReport")).isVisible());
        j.screenshot(w, QStringLiteral("opened"));
        // Ticking the option brings up the date pickers. Both must show the same day, which limits
        // the search to today.
        j.click(j.find(w, QStringLiteral("chkParentOption0")));
        EXPECT_TRUE(j.find(w, QStringLiteral("DTPickerStartDate")).isVisible());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("DTPickerEndDate"))),
                  shownText(j.find(w, QStringLiteral("DTPickerStartDate"))));
        j.screenshot(w, QStringLiteral("today ticked"));
        j.click(w, QStringLiteral("Search Now"));
        const QStringList shifts = j.rowsShown(w, QStringLiteral("ShiftFlex"));
        // An ASSERT leaves only this step's function, not the whole test. It stands before the
        // indexing below, which would be invalid on an empty list.
        ASSERT_EQ(shifts.size(), 1) << shifts.join(u'\n').toStdString();
        // 370.00 is 120 cash plus 250 by card, and not the 450 stored with the shift.
        EXPECT_TRUE(shifts[0].startsWith(QStringLiteral("- | SFT00002 | anna | 370.00 |"))) << shifts[0].toStdString();
        EXPECT_TRUE(shifts[0].endsWith(QStringLiteral("| SUP00001"))) << shifts[0].toStdString();
        const QStringList documents = j.rowsShown(w, QStringLiteral("TransactionFlex"));
        // Three documents, one VOID row and a blank last row make five. The latest document comes
        // first, with its VOID row directly below it, which leaves index 2 for the card payment
        // 9002.
        ASSERT_EQ(documents.size(), 5) << documents.join(u'\n').toStdString();
        EXPECT_TRUE(documents[0].startsWith(QStringLiteral("9003 | Cash | 80.00 | RES PAYMENTS | REC000903")))
            << documents[0].toStdString();
        EXPECT_TRUE(documents[1].startsWith(QStringLiteral("9003 | VOID | -80.00 | TRANSACTION VOID |")))
            << documents[1].toStdString();
        EXPECT_TRUE(documents[3].startsWith(QStringLiteral("9001 | Cash | 120.00 | SALES | REC000901")))
            << documents[3].toStdString();
        // The cells are joined with bars, so a blank row is one with nothing left once the bars
        // and spaces are removed.
        EXPECT_EQ(QString(documents[4]).remove(u'|').trimmed(), QString());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNumber"))), QStringLiteral("SFT00002"));
        j.screenshot(w, QStringLiteral("shift expanded"));
        j.click(w, QStringLiteral("Daily Takings"));
        // The page must have reached the opener by the time the click returns, as nothing waits
        // for it here. The size check also guards the first() that follows.
        ASSERT_EQ(pages->size(), 1);
        const QString& takings = pages->first();
        EXPECT_TRUE(takings.contains(QStringLiteral("Cashier: anna - Shift #:SFT00002"))) << takings.toStdString();
        EXPECT_TRUE(takings.contains(QStringLiteral("Shop &amp; &lt;Counter&gt; Sales Total :"))) << takings.toStdString();
        EXPECT_TRUE(takings.contains(QStringLiteral("4111 **** 1111"))) << takings.toStdString();
        // The removed payment is in no total: 120 cash and 250 by card.
        EXPECT_TRUE(takings.contains(QStringLiteral("Shift SFT00002 Total :</td>\r\n<td class='total'>370.00</td>")))
            << takings.toStdString();
        picturePage(j, takings, QStringLiteral("daily takings"));
        j.click(w, QStringLiteral("Detailed Shift Report"));
        // Pages are kept in the order they were opened, so the summary is the second one, at index
        // 1.
        ASSERT_EQ(pages->size(), 2);
        const QString& summary = pages->at(1);
        EXPECT_TRUE(summary.contains(QStringLiteral("SUPERVISOR : anna</b>"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Shift Operator: anna"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("<b>TOTAL DEPOSIT</b>"))) << summary.toStdString();
        picturePage(j, summary, QStringLiteral("shift summary"));
        // The printer has to be chosen before the reprint: with "Screen Print" the document comes
        // up in the viewer, which the next step waits for.
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        // The sale is picked by its id in column 0, so the click does not depend on the row's
        // position.
        rightClickRow(j, j.find(w, QStringLiteral("TransactionFlex")), 0, QStringLiteral("9001"), 2);
        // With no popup open this gives null, and so does the cast if the popup is not a menu. The
        // check must therefore come before the menu is used.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the sale's row opens no menu";
        ASSERT_EQ(menu->actions().size(), 1);
        QAction* reprint = menu->actions().first();
        EXPECT_EQ(reprint->text(), QStringLiteral("Print Transaction"));
        j.screenshot(*menu, QStringLiteral("reprint menu"));
        // The click goes to the middle of the entry, in the menu's own coordinates, so the entry
        // is triggered as by a user and not by calling the action.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reprint).center());
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("sale reprinted"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("sale reprinted"));
        j.pressEscape(w);
    });
    // The id 9003 stands on both the payment's row and its VOID row, so this row is found by the
    // text in column 1 instead.
    j.when(QStringLiteral("frmShiftHistory"), QStringLiteral("after the reprint"), [&](QWidget& w) {
        // A void row offers no reprint.
        rightClickRow(j, j.find(w, QStringLiteral("TransactionFlex")), 1, QStringLiteral("VOID"), 2);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("back at the desk"), [&](QWidget& w) {
        // The desk window is still open behind the history, and logging off from it ends the
        // supervisor's session before the clean-up step.
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {
        // Both settings outlast the steps that changed them, so the opener is cleared and the
        // saved business type restored for whatever runs next.
        setDocumentOpener(nullptr);
        BusinessType() = businessType;
    });
    // The steps above are only queued until now. They hold references to this function's
    // variables, so they have to run before it returns.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
