// The month's documents of a customer in bulk, as the office runs them from Reports > Customer:
// the invoiced contract's invoice shown on screen, then the same invoice written as a PDF file
// into a fresh folder, which is opened afterwards. The invoiced contract is seeded as records,
// since no built window invoices one yet.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modGeneral/Printing.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Both halves use the same customer, KAYA01, and the same seeded invoice, so the screen and the
// file are two outputs of one document. The export half depends on the seeding and on the document
// opener set before the printing.
TEST(Journeys, BulkDocumentPrintingAndExport)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("bulk-documents"));
    QTemporaryDir exports;
    // The folder does not exist yet; it is made just before the export window is opened. It lies
    // inside the temporary directory, which removes its contents when the test ends.
    const QString folder = exports.path() + QStringLiteral("/month");
    QString opened;

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("the invoiced contract"), [&](QWidget&) {
        // Seeded after the sign-in, so that the records go into the company the set-up has made.
        seedInvoicedContractRecords();
        // The opener only notes the path it is given, so no outside program starts and the path
        // can be checked after the export.
        setDocumentOpener([&](const QString& path) { opened = path; });
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the printing"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Bulk Document Printing")});
    });
    j.when(QStringLiteral("frmCustomerBulkInvoicing"), QStringLiteral("printing window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Customer - B U L K  D O C U M E N T  P R I N T I N G"));
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("printing window"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("invoice in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("invoice shown"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCustomerBulkInvoicing"), QStringLiteral("printing done"), [&](QWidget& w) {
        // Only the From box was typed in, so this shows that the window filled in To with the same
        // code, making a range of one customer.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtTo"))), QStringLiteral("KAYA01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Process Completed...."));
        EXPECT_TRUE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("printing done"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the export"), [&](QWidget& w) {
        QDir().mkpath(folder);
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Bulk Document Export")});
    });
    j.when(QStringLiteral("frmCustomerBulkExport"), QStringLiteral("export window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Customer - B U L K  D O C U M E N T  E X P O R T"));
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        j.typeInto(j.find(w, QStringLiteral("txtExportPath")), folder);
        EXPECT_TRUE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("export window"));
        j.click(w, QStringLiteral("Accept"));
        // The file is looked for in the same step as the click, so the export has to be finished
        // when the click returns. The file name joins the customer code and the invoice number:
        // KAYA01 and INV000001 give KAYA01_INV000001.pdf. On failure the folder's contents are
        // listed.
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/KAYA01_INV000001.pdf")))
            << QDir(folder).entryList().join(u',').toStdString();
        // What gets opened is the folder, with a closing slash, and not the PDF itself.
        EXPECT_EQ(opened, folder + QStringLiteral("/"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Process Completed...."));
        j.screenshot(w, QStringLiteral("export done"));
        j.click(w, QStringLiteral("Close"));
    });
    // The earlier opener refers to a local of this test, so it is replaced by one that does
    // nothing before that local goes out of scope.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener([](const QString&) {}); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
