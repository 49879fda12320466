// A returned hire contract invoiced as the counter does it: "Update" in the contract window, the
// invoice found among the money documents, then "Invoice" shows it and it is exported to PDF. Then
// under the levy tax system the invoice shows its levy summary, with the discount display the
// summary its matrix columns, and on the customer's own layout the contract.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/ChartSettings.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// A returned contract of the branch: the trailer's line at 750 and its deposit container line. No
// built window returns a line yet.
void seedReturnedContract()
{
    // Three days back to today matches DurationCharged 3 on the lines, and 3 x 250 is the
    // trailer's price of 750.
    const QString from = SqlDate(DateTime::fromDate(clock::today().addDays(-3)));
    const QString to = SqlDate(DateTime::fromDate(clock::today()));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1) VALUES ('KAYA01', "
                                     "'Kaya Builders', '4 Loop Road')"));
    // The customer's account starts at a balance of 0, before the contract is invoiced.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerAccount (Code, Balance) VALUES ('KAYA01', 0)"));
    // The container is an item of its own with tax code 0, inserted so that the second line's item
    // code refers to an existing item.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', "
                                     "'Deposit Container', 0)"));
    // BookingContainer 2 is the BookingNumber of the container line inserted below, so the two
    // numbers must stay in step. As the row comes from a SELECT on Users, it takes anna's branch
    // and isn't inserted at all if she doesn't exist.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, OrderNum, Issued, BookingContainer) "
                                     "SELECT 1, 'Kaya site', 'A', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 1, 'PO-9', 'Deliver', 2 FROM Users "
                                     "WHERE UserName = 'anna'"));
    for (const auto& [number, item, price] : {std::tuple{1, "TRL1", 750}, std::tuple{2, "ZGR00001", 0}})
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode, Issued) VALUES (") +
                          SqlNumber(number) + QStringLiteral(", '") + QString::fromLatin1(item) + QStringLiteral("', ") +
                          SqlNumber(price) + QStringLiteral(", 250, 'A', 'KAYA01', 'Kaya Builders', ") + from +
                          QStringLiteral(", #08:00:00#, ") + to + QStringLiteral(", #17:00:00#, ") + from +
                          QStringLiteral(", False, 3, ") + from + QStringLiteral(", 1, 1, 1, 'Deliver')"));
}

// One contract is carried through every print. It is invoiced and exported first under the
// ordinary settings; the later steps change one setting at a time and print again, so their order
// decides which layout each viewer step shows.
TEST(Journeys, ContractInvoicedAndPrinted)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-invoice"));
    auto& prompts = test::prompts();
    // The folder is deleted when this object goes out of scope at the end of the test. It
    // therefore has to be declared here and not in a step, and the last step copies the PDF
    // elsewhere to keep it.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Contract Invoice.pdf"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        // The shift and the contract go in before the toolbar click, because the contract window
        // loads what is stored when it opens.
        openAnnasShift();
        seedReturnedContract();
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract invoiced"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("returned contract"));
        // Both prompts are announced before the click because they come up while "Update" is still
        // being handled: first the question, answered with yes, then the message that it is done.
        prompts.expectMsgBox(QStringLiteral("Update Contract invoice ?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Contract invoice update completed successfully."));
        j.click(w, QStringLiteral("Update"));
        // The company has no invoice before this one, so the number is the first of its series.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInvoiceNumber"))), QStringLiteral("000001"));
        // isHidden() asks whether the button itself was hidden. isVisible() would also be false
        // when just a parent of the button isn't shown.
        EXPECT_TRUE(j.find(w, QStringLiteral("btnUpdate")).isHidden());
        // The invoice is among the money documents: a contract invoice of the contract.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14 AND "
                                              "PaymentType = 5 AND GroupNum = 1 AND DocumentNum = '000001'"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("invoiced"));
        // "Screen Print" sends the document to the viewer window, which the next step waits for.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.click(w, QStringLiteral("Invoice"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("invoice in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("invoice shown"));
        // The answer to the save dialog is set before the export is clicked, since the dialog
        // opens during that click.
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        // The file is looked for as soon as the click returns, so the export has to be finished by
        // then.
        EXPECT_TRUE(QFile::exists(pdf));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // The company works under the levy tax system: its invoice carries the levy summary.
    queueCompanySetUp(j, [&](QWidget& w, const CompanyControl& reach) {
        j.click(reach(QStringLiteral("chkUseGhanaVAT")));
        j.screenshot(w, QStringLiteral("levy tax system ticked"));
    });
    j.inMain(QStringLiteral("contract again"), [&](QWidget& w) {
        // The box was ticked in the company set up window; this checks that the change has reached
        // the shared parameters before an invoice is printed with them.
        EXPECT_TRUE(Parameters()->UseGhanaVAT());
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("levy invoice"), [&](QWidget& w) {
        // The contract window was closed and opened again in between, so the printer is chosen
        // anew.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.click(w, QStringLiteral("Invoice"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("levy invoice in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("levy invoice shown"));
        j.pressEscape(w);
    });
    // Without the levies, the discount display shows the matrix columns on the summary.
    j.when(QStringLiteral("frmGroups"), QStringLiteral("volume summary with discounts"), [&](QWidget& w) {
        // Here the parameters are set directly and not through the set up window, which lets the
        // contract window stay open. Both must be set before "Summary" is clicked.
        Parameters()->setUseGhanaVAT(false);
        Parameters()->setDisplayMXDiscount(true);
        j.click(w, QStringLiteral("Summary"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("volume summary in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("volume summary shown"));
        j.pressEscape(w);
    });
    // The workstation prints its contracts on the customer's own layout.
    j.when(QStringLiteral("frmGroups"), QStringLiteral("customer contract layout"), [&](QWidget& w) {
        // The discount display is switched off again first, so that the customer's layout is the
        // one setting that differs for this print.
        Parameters()->setDisplayMXDiscount(false);
        InvoicePreprint() = 1;
        j.click(w, QStringLiteral("Contract"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("customer contract in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("customer contract shown"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract closed again"), [&](QWidget& w) {
        // The setting doesn't belong to the contract window and would outlast it, so it is put
        // back to 0 once the customer's layout has been shown.
        InvoicePreprint() = 0;
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("the invoice's text"), [&](QWidget&) {
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/contract-invoice");
        QDir().mkpath(keep);
        // QFile::copy doesn't overwrite an existing file, so the copy of an earlier run has to be
        // removed or it would stay there.
        QFile::remove(keep + QStringLiteral("/Contract Invoice.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Contract Invoice.pdf"));
        // The text check depends on pdftotext being installed. Without it the step ends here: the
        // PDF has been kept, but its text isn't examined and the test doesn't fail for that.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return;
        QProcess p;
        // The last argument "-" makes the tool write the text to standard output, where it is read
        // below, and not to a file.
        p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits at most 30 seconds. If the tool can't start or writes nothing, the text is empty
        // and the three checks below fail.
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // The PDF is the one exported from the first viewer, before the levy tax system was
        // ticked, so these words are those of the ordinary tax invoice. On failure the whole text
        // is printed with the word that was sought.
        for (const char* expected : {"TAX INVOICE", "000001", "Kaya Builders"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
