// Printing and sending. At the counter, with the till's slip printer off: "POS" > "POS Credit
// Note from Invoice" credits an account sale of Kaya Builders and the A4 credit note comes up in
// the viewer, is exported to a PDF and read back. In the office: Reports > Customer > Customer
// Statement for an invoiced contract's customer, "Email", the mail server entered on the e-mail
// setup's "Mail Server" page, "Send Directly" and the run started: the statement arrives at a
// real SMTP server as a PDF, and the report after sending says it was sent.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modPOS.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/SmtpSink.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Follows two documents from the window that makes them to the PDF that leaves the program. One
// test credits an account sale and exports the credit note from the viewer; the other e-mails a
// customer statement to an SMTP server run by the test and opens the attachment it received. Both
// read the PDF back through pdfText, and both queue their steps first and play them with
// program.start. Questions the program asks are answered by scripted prompts, which have to be set
// up before the click that raises them. keptFolder gives the place where a finished PDF is kept
// beside the screenshots.
QString keptFolder(const QString& journey)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/") + journey;
    QDir().mkpath(folder);
    return folder;
}

// The text of a PDF file; empty when the system has no PDF reader.
QString pdfText(const QString& pdf)
{
    // Searched for on the system path. The tests repeat this search before they judge the text, so
    // that an absent reader skips the content checks while an unreadable PDF fails them.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return {};
    QProcess p;
    // The final dash sends the text to standard output, and -layout keeps the columns of a printed
    // line together on one line.
    p.start(reader, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most 30 seconds for the reader to finish.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// An account sale of Kaya Builders, invoice INV000010: one delivery at 115.00 with 15 % tax,
// under anna's shift; and the till set to print its documents on A4.
void seedAccountSale()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, CreditLimit) VALUES "
                                     "('KAYA01', 'Kaya Builders', '4 Loop Road', 0)"));
    // The balance of 115 equals the one sale seeded below, so the account and its invoice agree.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerAccount (Code, Balance) VALUES ('KAYA01', 115)"));
    // Written straight to the table, so the settings already held in memory are renewed right
    // after it; otherwise the till could go on with the old printer setting. The same goes for the
    // next credit note number below.
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET POSToSlipPrinter = False"));
    RenewPOSParameter();
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCNNum = 'CN000001'"));
    Parameters()->Refresh();
    clsTransaction sale;
    sale.setStatus(false);
    sale.setTransactionType(0);
    sale.setPaymentType(1);
    sale.setCustCode(QStringLiteral("KAYA01"));
    sale.setDocumentNum(QStringLiteral("NAS000001"));
    sale.setInvoiceNum(QStringLiteral("INV000010"));
    // The sale belongs to this shift, so the shift has to be opened before this function is
    // called.
    sale.setShiftNumber(QStringLiteral("SFT00001"));
    auto lines = std::make_shared<collTransactionLines>();
    auto line = std::make_shared<clsTransactionLine>();
    // The charge is taken from the company's own rates, so DEL must have been set up by the
    // first-day steps.
    line->setRate(GetRateByCode(QStringLiteral("DEL")));
    line->setQty(Currency::fromInt(1));
    // Tax is included: at 15 %, 115 is made up of 100 and 15 tax.
    line->setInclAmount(Currency::fromInt(115));
    line->setTaxPerc(Currency::fromInt(15));
    line->setTaxCode(1);
    lines->AddLine(line);
    sale.setLines(lines);
    // The total is asked for after the lines are attached, since it is worked out from them: one
    // delivery gives 115.00.
    sale.setPrice1(sale.GetInclTotal());
    SavePOSTransaction(sale);
}

// The credit note's way from the POS menu through the customer and invoice choosers to the viewer,
// the export and the saved transaction.
TEST(Journeys, CreditNotePrintedOnA4)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("credit-note-a4"));
    auto& prompts = test::prompts();
    // The folder and the exported file vanish with this object, which is why a copy is put into
    // the kept folder at the end.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Credit Note.pdf"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and account sale"), [&](QWidget& w) {
        // Order matters: the seeded sale names the shift that this call opens.
        openAnnasShift();
        seedAccountSale();
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("POS Credit Note from Invoice"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("credit note window"),
           [&](QWidget& w) { j.click(w, QStringLiteral("Select Customer")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to credit"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Ka"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("invoice to credit"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("INV000010"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("invoice loaded"), [&](QWidget& w) {
        // Refunding in total takes over all the invoice's lines, so the credit must come to the
        // full 115.00 of the sale.
        j.click(w, QStringLiteral("Refund Invoice in Total"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("115.00"));
        // Screen Print sends the document to the viewer, where the next step expects it, and not
        // to a printer.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("credit note ready"));
        // Scripted ahead of Accept because the question comes up while the click is still being
        // handled.
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("A4 credit note"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("A4 credit note"));
        // Answers the file dialog with the path in the temporary folder, so that the export writes
        // where the later checks read.
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("credit note saved"), [&](QWidget& w) {
        // The number is read from the saved transaction and then looked for in the PDF, so the
        // printed and the stored credit note must match.
        const QString number =
            companyValue(QStringLiteral("SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 7 AND "
                                        "CustCode = 'KAYA01'"))
                .toString();
        EXPECT_FALSE(number.isEmpty());
        const QString text = pdfText(pdf);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            EXPECT_FALSE(text.isEmpty());
            for (const QString& expected : {QStringLiteral("CREDIT NOTE"), number, QStringLiteral("Kaya Builders"),
                                            QStringLiteral("Delivery"), QStringLiteral("115.00")})
                EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        }
        // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(keptFolder(QStringLiteral("credit-note-a4")) + QStringLiteral("/Credit Note.pdf"));
        QFile::copy(pdf, keptFolder(QStringLiteral("credit-note-a4")) + QStringLiteral("/Credit Note.pdf"));
        j.screenshot(w, QStringLiteral("credit note saved"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

// The statement's way from the report window over the mail set-up to the receiving server, then
// the check of the message, its attachment and the program's own report on the sending.
TEST(Journeys, StatementEmailedAndReceived)
{
    // The sign-in given here is the one typed into the set-up window later; the two must stay the
    // same.
    test::SmtpSink sink(QStringLiteral("statements"), QStringLiteral("s3cret"));
    // Without a listening server there is nothing to send to, so the test ends before the program
    // is started.
    ASSERT_TRUE(sink.started());
    ProgramUnderTest program;
    Journey j(QStringLiteral("statement-email"));
    auto& prompts = test::prompts();
    auto report = std::make_shared<QString>();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and invoiced contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContractRecords();
        seedContractInvoice();
        ExecuteCompanySql(QStringLiteral("UPDATE TransactionHeader SET InvoiceNum = DocumentNum WHERE TransactionType = 14"));
        // The recipient's address comes from the customer's record. The test domain is reserved
        // and belongs to nobody.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET Email = 'accounts@kaya.test' WHERE Number = 'KAYA01'"));
        // Keeps the path of the last document opened, which the final step reads as the report on
        // the sending.
        setDocumentOpener([report](const QString& path) { *report = path; });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Statement")});
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("statement to e-mail"), [&](QWidget& w) {
        // The same customer as start and end narrows the run to one statement, hence the single
        // message expected at the server.
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        j.typeInto(j.find(w, QStringLiteral("txtTo")), QStringLiteral("KAYA01"));
        j.screenshot(w, QStringLiteral("statement to e-mail"));
        j.click(w, QStringLiteral("Email"));
    });
    j.when(QStringLiteral("frmSetupEmail"), QStringLiteral("mail server"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("e-mail setup"));
        j.clickTab(w, QStringLiteral("Mail Server"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Server:")), QStringLiteral("127.0.0.1"));
        j.choose(j.find(w, QStringLiteral("cboSmtpSecurity")), QStringLiteral("None"));
        // The box may already hold a port, so its content is selected and the typed number
        // replaces it instead of being added to it.
        auto& port = static_cast<QLineEdit&>(j.boxBeside(w, QStringLiteral("Port:")));
        j.click(port);
        port.selectAll();
        j.typeInto(port, QString::number(sink.port()));
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name:")), QStringLiteral("statements"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password:")), QStringLiteral("s3cret"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Sender Address:")), QStringLiteral("accounts@winelands.test"));
        j.screenshot(w, QStringLiteral("mail server entered"));
        j.clickTab(w, QStringLiteral("Global Settings"));
        j.click(w, QStringLiteral("Send Directly"));
        j.screenshot(w, QStringLiteral("send directly"));
        // Two boxes follow Accept, in this order: the question, answered with yes, and then a
        // notice of which only part of the text is compared.
        prompts.expectMsgBox(QStringLiteral("Are you sure you wish to start the email process?")).answer(ui::vbYes);
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral("Email messages are being sent")));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("statement sent"), [&](QWidget& w) {
        // Makes sure that both boxes scripted in the step before really appeared.
        test::prompts().verifyDone();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Process Completed...."));
        const QList<QJsonObject> got = sink.messages();
        // Exactly one message, and an ASSERT because the lines below read the first entry.
        ASSERT_EQ(got.size(), 1);
        const QJsonObject& m = got[0];
        EXPECT_TRUE(m[QStringLiteral("signed_in")].toBool());
        EXPECT_EQ(m[QStringLiteral("mail_from")].toString(), QStringLiteral("accounts@winelands.test"));
        // The whole list is compared, so an additional recipient would fail as well.
        EXPECT_EQ(m[QStringLiteral("rcpt_tos")].toArray().toVariantList(), QVariantList{QStringLiteral("accounts@kaya.test")});
        EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Monthly Statement"));
        const QJsonArray files = m[QStringLiteral("attachments")].toArray();
        ASSERT_EQ(files.size(), 1);
        // Only the customer's number at the start of the file name is fixed; the size check below
        // rules out an empty or nearly empty PDF.
        EXPECT_TRUE(files[0].toObject()[QStringLiteral("name")].toString().startsWith(QStringLiteral("KAYA01_")));
        EXPECT_GT(files[0].toObject()[QStringLiteral("size")].toInt(), 1000);
        // The statement as the customer opens it.
        const QString received = pdfText(m[QStringLiteral("saved")].toArray()[0].toString());
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            EXPECT_FALSE(received.isEmpty());
            for (const char* expected : {"KAYA01 - Kaya Builders", "INV000001", "1,000.00", "Amount Due"})
                EXPECT_TRUE(received.contains(QString::fromLatin1(expected))) << expected << "\n" << received.toStdString();
        }
        // Empty as long as no document was opened, so this proves that the program showed its
        // report after sending.
        ASSERT_FALSE(report->isEmpty());
        QFile file(*report);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(page.contains(QStringLiteral("<TD>Sent</TD>"))) << page.toStdString();
        j.screenshot(w, QStringLiteral("statement sent"));
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("EmailReport"));
        browser.resize(900, 300);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("report after sending"));
        j.click(w, QStringLiteral("Close"));
    });
    // Takes out the opener, which would otherwise stay in force after this test.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
