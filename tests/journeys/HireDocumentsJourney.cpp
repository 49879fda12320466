// A contract's invoice on pre-printed stationery, opened from the booking chart's bar menu, shown
// in the report viewer and exported to a PDF file; then the same invoice on the standard layout.
// The contract window that prints the hire contract itself is not built yet: the contract and its
// line are seeded as records.

#include "journeys/ChartBarMenu.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/ChartSettings.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

using ui::TextMatch;

// Right-clicks the contract's first bar on the chart and chooses Documents > Invoice (the
// contract's consolidated invoice is the Documents menu's second "Invoice", which the walk takes).
void openContractInvoice(Journey& j, QWidget& w)
{
    chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Invoice")});
}

TEST(Journeys, HireDocuments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hire-documents"));
    auto& prompts = test::prompts();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Consolidated Invoice.pdf"));

    queueFirstDaySetUp(j);
    // A contract of the trailer, invoiced: no built window makes one yet.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        const DateTime from = DateTime::fromDate(clock::today());
        const DateTime to = DateTime::fromDate(clock::today().addDays(3));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1) VALUES "
                                         "('KAYA01', 'Kaya Builders', '4 Loop Road')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, "
                                         "ClientCode, BranchID, InvoiceNum) VALUES (1, 'Kaya', 'A', ") +
                          SqlDate(from) + QStringLiteral(", ") + SqlDate(to) +
                          QStringLiteral(", 'KAYA01', 0, 'INV000001')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, "
                                         "Status, ClientCode, ClientDescription, ArrivalDate, ArrivalTime, "
                                         "DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode) VALUES (1, 'TRL1', 750, "
                                         "250, 'A', 'KAYA01', 'Kaya Builders', ") +
                          SqlDate(from) + QStringLiteral(", #08:00:00#, ") + SqlDate(to) +
                          QStringLiteral(", #17:00:00#, ") + SqlDate(from) + QStringLiteral(", True, 3, ") +
                          SqlDate(from) + QStringLiteral(", 1, 1, 1)"));
        // The workstation prints its invoices on pre-printed stationery.
        InvoicePreprint() = 1;
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the contract"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("contract on the chart"));
        openContractInvoice(j, w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("invoice in the viewer"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Consolidated Invoice"));
        j.screenshot(w, QStringLiteral("invoice shown"));
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        j.pressEscape(w);
    });
    j.inMain(QStringLiteral("main window after the invoice"), [&](QWidget&) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return;
        QProcess p;
        p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* expected : {"TAX INVOICE", "INV000001", "Kaya Builders", "TRL1-1", "750.00"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        // Kept beside the screenshots for a reviewer.
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/hire-documents");
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/Consolidated Invoice.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Consolidated Invoice.pdf"));
    });
    // The workstation goes back to the company's own invoice layout, with its logo and discount.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the standard invoice"), [&](QWidget& w) {
        InvoicePreprint() = 0;
        openContractInvoice(j, w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("standard invoice in the viewer"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Consolidated Invoice"));
        j.screenshot(w, QStringLiteral("standard invoice shown"));
        j.pressEscape(w);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
