// A daily hire quotation made from the tool bar for a customer, saved, and the window opened again;
// the stored quotation printed on the A4 layout and the slip, then, once the company set-up asks
// for unit prices without tax, on the per-unit A4 layout.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// Drives the program's own windows through a queue of steps: each call on the journey names a
// window and what to do in it, and nothing runs until the program is started at the end. The steps
// work on one shared company database, so the quotation saved early on is the one found, printed
// and counted later. Because each step leaves open the window the next one expects, their order
// cannot be changed freely. Answers to the program's prompts are given just before the click that
// raises them. Screen contents, database rows and the text of the exported PDFs are checked
// against each other along the way.
TEST(Journeys, Quotation)
{
    // Declared first, so it is destroyed last, after the journey and the temporary folder that the
    // steps refer to.
    ProgramUnderTest program;
    Journey j(QStringLiteral("quotation"));
    auto& prompts = test::prompts();
    // The folder and its files are deleted when the test ends, which is why the steps that read
    // the PDFs also copy them elsewhere.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Hire Quotation.pdf"));
    const QString unitPdf = dir.filePath(QStringLiteral("Hire Quotation Unit.pdf"));

    // The TRL1 item and the Stellenbosch branch used below are not made in this test, so this must
    // be queued before the steps that rely on them.
    queueFirstDaySetUp(j);
    // The customer to quote for, made as the user makes one.
    j.inMain(QStringLiteral("main window before the customer"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    // The browser is met twice: here to start a new customer, and again after the save, when it
    // has to be cancelled to get back to the main window.
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        typeFirstCustomer(j, w);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the save"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    // The built-in user signed in at "All Branches" before the branch existed and has no
    // sign-out, and no shift window is built yet: the branch and an open shift are given here.
    j.inMain(QStringLiteral("signed in at the branch with a shift"), [&](QWidget&) {
        CurrentUser()->setBranchID(companyValue(QStringLiteral("SELECT Colour FROM Branch WHERE City = 'Stellenbosch'"))
                                       .toInt32());
        // The shift is tied to the signed-in user through that user's Id, so it must be the same
        // user who makes the quotation.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES "
                                         "('SFT00001', %1, True)")
                              .arg(CurrentUser()->Id()));
    });
    // The company quotes by the day: weekly and monthly quotations are a setting it has not made.
    j.inMain(QStringLiteral("quotation from the tool bar"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("daily quotation"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hire Quotation (Daily)"));
        j.screenshot(w, QStringLiteral("opened"));
        j.clickCell(w, QStringLiteral("TRL1"));
        // The item's details, with the quantity box used next, are reached through this button
        // once the TRL1 cell has been clicked.
        j.click(j.find(w, QStringLiteral("btnBack")));
        j.screenshot(w, QStringLiteral("item details"));
        QWidget& qty = j.find(w, QStringLiteral("txtItemQty"));
        j.typeInto(qty, QStringLiteral("1"));
        // Enter in the quantity box is what puts the item among the selected lines, so the rows
        // are read after it.
        j.pressEnter(qty);
        const QStringList lines = j.rowsShown(w, QStringLiteral("lvSelectedItems"));
        // A failed ASSERT leaves this step's lambda and not the whole test: it keeps lines[0] from
        // being read on an empty list, and the customer browser is then not opened for the next
        // step.
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("TRL1"))) << lines[0].toStdString();
        // Opens the customer browser on top of the quotation. The next step works in that browser,
        // and the one after it comes back to this same quotation.
        j.click(j.find(w, QStringLiteral("btnBrowse")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to quote for"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        const QStringList rows = j.rowsShown(w);
        // Other customers whose description also matches "Br" are allowed in the list; it is
        // enough that one row holds Brink.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Brink"); }))
            << rows.join(u'\n').toStdString();
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("quotation with its customer"), [&](QWidget& w) {
        // Both boxes are filled from the customer picked in the browser, as nothing is typed into
        // them here.
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Customer Description :"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Phone Number :"))), QStringLiteral("0218871234"));
        j.screenshot(w, QStringLiteral("ready to accept"));
        j.click(w, QStringLiteral("<F2> - Accept"));
        j.screenshot(w, QStringLiteral("accepted"));
        // One count tests several things at once: the header must be a daily one, carry the
        // customer's name and total 250, which is one trailer at 250.00. A wrong value in any of
        // these gives 0, and a double save gives 2.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader WHERE HireQuotationUnit = 0 AND "
                                              "CustDescription = 'Brink, Pieter' AND TotalAmount = 250"))
                      .toInt32(),
                  1);
        // The join counts a line only when it belongs to a stored header, so a line saved without
        // its quotation would not pass.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationLines l INNER JOIN QuotationHeader h ON "
                                              "h.ID = l.QuotationID WHERE l.RateCode = 'TRL1' AND l.IsItem = True"))
                      .toInt32(),
                  1);
        // Accepted, it closes without asking.
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("quotation again"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("opened again"), [&](QWidget& w) {
        // The window must start empty, with nothing carried over from the quotation accepted
        // before.
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvSelectedItems")).isEmpty());
        j.screenshot(w, QStringLiteral("a new quotation"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("the quotation kept"), [&](QWidget& w) {
        // Opening the window and closing it without accepting must not store a second header, so
        // the count is taken after that round trip.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader")).toInt32(), 1);
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    // The stored quotation found again among those still valid and printed on the A4 layout.
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("stored quotations"), [&](QWidget& w) {
        j.click(w, QStringLiteral("<F5> - Quotations"));
    });
    j.when(QStringLiteral("frmSelectListView"), QStringLiteral("quotations still valid"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Quotations still valid"));
        const QStringList rows = j.rowsShown(w);
        // With one quotation stored, one row is expected. The check also guards rows[0] below.
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows[0].contains(QStringLiteral("Brink, Pieter"))) << rows[0].toStdString();
        j.screenshot(w, QStringLiteral("valid quotations"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Accept"));
    });
    // Line and customer are now read back from the database into a newly opened window, which
    // shows that the save kept enough to rebuild the quotation.
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("quotation reopened"), [&](QWidget& w) {
        const QStringList lines = j.rowsShown(w, QStringLiteral("lvSelectedItems"));
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("TRL1"))) << lines[0].toStdString();
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Customer Description :"))), QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("reopened"));
        j.click(w, QStringLiteral("Quotation (A4)"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("A4 quotation in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("A4 quotation shown"));
        // The answer has to be in place before the click, because the export asks for the file
        // name while the click is being handled. The file is then looked for straight after it.
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        // Closing the viewer brings the quotation window back for the next step.
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("after the print"), [&](QWidget& w) {
        // Printing saved the same quotation again: still one.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader")).toInt32(), 1);
        j.click(w, QStringLiteral("Quotation (Slip)"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("till slip in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("till slip shown"));
        j.pressEscape(w);
    });
    // The slip is held to the same rule as the A4 print: after it there must still be one header.
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("after the slip"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader")).toInt32(), 1);
        // A reopened quotation can still be accepted, so closing asks first.
        prompts.expectMsgBox(QStringLiteral("Quotation Not Saved! Continue?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("the printed quotation"), [&](QWidget&) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Without pdftotext on the machine the step ends here without failing: the PDF's text goes
        // unchecked and no copy is kept.
        if (tool.isEmpty())
            return;
        QProcess p;
        // The "-" sends the text to standard output instead of a file, and -layout keeps the
        // columns of the page in place.
        p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits up to 30 seconds for the tool. If it produced no text, the expectations below fail
        // and print what was read.
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* expected : {"HIRE QUOTATION", "Brink, Pieter", "TRL1", "250.00"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/quotation");
        QDir().mkpath(keep);
        // QFile::copy does not overwrite an existing file, so the copy left by an earlier run has
        // to go first or it would stay in place of the new one.
        QFile::remove(keep + QStringLiteral("/Hire Quotation.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Hire Quotation.pdf"));
    });
    // The company shows unit prices without tax on its A4 quotations: the same stored quotation
    // prints on the per-unit layout.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("company set-up from the chart"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company")});
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("unit prices without tax on quotations"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("General"));
        // The quotations frame lies to the right of the tab's view: the user scrolls to it.
        j.scrollIntoView(j.find(w, QStringLiteral("chkDisplayExclUnitOnQuote")));
        // The box was scrolled to by its object name and is clicked here by its caption; both mean
        // the same check box.
        j.click(w, QStringLiteral("Display Excluding Unit Price on A4 Quotation"));
        j.screenshot(w, QStringLiteral("excluding unit price ticked"));
        // This first Accept does not finish the set-up: it raises the request for document numbers
        // handled in the next step, after which the same window is used again.
        j.click(w, QStringLiteral("Accept"));
    });
    // A new company has no document numbers yet: the set-up asks for them before it saves.
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("invoice numbers wanted"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("invoice number asked for"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("document numbers"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Financial"));
        // Each pair is the object name of a box and the text typed into it.
        const std::pair<const char*, const char*> numbers[] = {{"txtInvoiceAdjective", "QB"},
                                                               {"txtCustInvNum", "IN000001"},
                                                               {"txtCustCNNum", "CN000001"},
                                                               {"txtSuppInvNum", "SP000001"}};
        for (const auto& [name, value] : numbers) {
            QWidget& box = j.find(w, QString::fromLatin1(name));
            // Each box is brought into view before typing, since it may lie outside the visible
            // part of the tab.
            j.scrollIntoView(box);
            j.typeInto(box, QString::fromLatin1(value));
        }
        j.screenshot(w, QStringLiteral("document numbers typed"));
        // The second Accept, now that the numbers are filled in, closes the set-up with the
        // changed setting.
        j.click(w, QStringLiteral("Accept"));
    });
    // Opened only after the set-up is accepted, so that the coming print meets the new setting.
    j.inMain(QStringLiteral("quotation after the set-up"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("stored quotations again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("<F5> - Quotations"));
    });
    j.when(QStringLiteral("frmSelectListView"), QStringLiteral("the quotation picked again"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The quotation is printed just as it was stored; what differs from the first A4 print is the
    // company's setting.
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("per-unit A4 print"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Quotation (A4)"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("per-unit quotation in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("per-unit A4 quotation shown"));
        // A file of its own, so the first layout's PDF is not overwritten and both can be compared
        // afterwards.
        prompts.expect(ui::PromptKind::SaveFile).answer(unitPdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(unitPdf));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("after the per-unit print"), [&](QWidget& w) {
        // As after the slip, the reopened quotation was printed but not accepted, so closing
        // raises the question again.
        prompts.expectMsgBox(QStringLiteral("Quotation Not Saved! Continue?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("the per-unit quotation"), [&](QWidget&) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return;
        QProcess p;
        p.start(tool, {QStringLiteral("-layout"), unitPdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // The trailer was made without a tax code: its unit price without tax is the same 250.00.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationLines WHERE TaxCode = 0")).toInt32(), 1);
        // "Unit Incl", "Unit Excl" and "Quotation Total" are not looked for in the first print;
        // they are what shows that the per-unit layout was used. With tax code 0 both unit prices
        // come to 250.00.
        for (const char* expected : {"HIRE QUOTATION", "Brink, Pieter", "Unit Incl", "Unit Excl", "Quotation Total", "250.00"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/quotation");
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/Hire Quotation Unit.pdf"));
        QFile::copy(unitPdf, keep + QStringLiteral("/Hire Quotation Unit.pdf"));
    });
    // Everything above only queued steps that refer to this test's local variables. They run here,
    // while those variables still exist.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
