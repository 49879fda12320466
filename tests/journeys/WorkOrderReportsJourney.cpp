// The work-order reports: with invoiced work orders and their documents in the books, the user
// opens Reports > "Maintenance" (the chart's caption of "Work Orders") > "Maintenance per Hire
// Item", takes the month so far on screen by hire item, reads it in the viewer and exports it to
// PDF; then "Workorders Filtered" with the status Invoiced and the last week writes the page,
// which the browser shows.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/WorkOrderReportsSetUp.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// The class asked for must be the widget's own or a base of it, since qobject_cast gives null for
// anything else and the result is dereferenced at once.
template <class Picker> Picker& picker(Journey& j, QWidget& w, const char* name)
{
    return *qobject_cast<Picker*>(&j.find(w, QString::fromLatin1(name)));
}

TEST(Journeys, WorkOrderReports)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("work-order-reports"));
    auto& prompts = test::prompts();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Maintenance per Hire Item.pdf"));
    // Shared rather than local to a step: the opener set in the seeding step keeps its own hold on
    // the list, and the filter step reads from it later.
    auto pages = std::make_shared<QStringList>();

    // The steps are only queued here and play once program.start runs at the end, so the locals
    // they capture by reference are still alive then.
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // No built window invoices a work order yet: the work orders and their documents are seeded.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("invoiced work orders"), [&](QWidget& w) {
        // Everything is dated today, which puts it inside both ranges used later: the month so
        // far, even on the 1st, and the last seven days.
        seedInvoicedWorkOrders(clock::today());
        // The opener stands in for the browser and keeps the page's text at the moment it is
        // opened. A file that cannot be read adds nothing, which the size check after Accept then
        // reports.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLatin1(file.readAll());
        });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Maintenance"), QStringLiteral("Maintenance per Hire Item")});
    });
    j.when(QStringLiteral("frmDamageReport"), QStringLiteral("listing options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Work Order Report"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvItems"));
        EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("External Items"))) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("TRL1"))) << rows.join(u'\n').toStdString();
        // On the 17th this goes back 16 days to the 1st; only the start is set, and the end stays
        // as the window offers it.
        picker<QDateEdit>(j, w, "dpDateStart").setDate(QDate(clock::today().year(), clock::today().month(), 1));
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("month so far on screen"));
        j.click(w, QStringLiteral("Report By Hire Item"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("listing in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("listing shown"));
        // The answer has to be waiting before the click, because the save prompt comes up while
        // the export is being handled.
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmDamageReport"), QStringLiteral("after the listing"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("the exported listing"), [&](QWidget& w) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The text checks need pdftotext on the machine; without it the step still keeps the PDF
        // and goes on to the next report.
        if (!tool.isEmpty()) {
            QProcess p;
            p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            p.waitForFinished(30000);
            // The seeded amounts give the total looked for below: 200.00 + 50.00 - 80.00 for the
            // documents and 30.00 + 45.50 for the internal jobs make 245.50.
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            // Each work order once; the internal one by its jobs; the period's total adds up.
            for (const char* expected : {"ALL WORK ORDERS BY ITEM", "MNT01 - Cape Trailer Repairs", "IN000101", "200.00", "50.00",
                                         "-80.00", "WO000003", "30.00", "45.50", "245.50", "Maintenance - Internal"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
            // Work order 1 has two documents, so a listing that repeated the order for each of
            // them could show its first invoice number twice.
            EXPECT_EQ(text.count(QStringLiteral("IN000101")), 1) << text.toStdString();
        }
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/work-order-reports");
        QDir().mkpath(keep);
        // QFile::copy does not overwrite, so the copy of an earlier run must go first. The
        // original disappears with the temporary folder.
        QFile::remove(keep + QStringLiteral("/Maintenance per Hire Item.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Maintenance per Hire Item.pdf"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Maintenance"), QStringLiteral("Workorders Filtered")});
    });
    j.when(QStringLiteral("frmWorksOrdersFiltered"), QStringLiteral("filters"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Workorder Report Filtered"));
        j.click(j.find(w, QStringLiteral("chkApplyStatus")));
        j.click(j.find(w, QStringLiteral("chkWOInvoiced")));
        j.click(j.find(w, QStringLiteral("chkApplyDate")));
        picker<QDateTimeEdit>(j, w, "dtStart").setDate(clock::today().addDays(-7));
        picker<QDateTimeEdit>(j, w, "dtEnd").setDate(clock::today());
        j.screenshot(w, QStringLiteral("invoiced in the last week"));
        j.click(w, QStringLiteral("Accept"));
        // Accept has to have opened exactly one page by now; the assertion leaves the step before
        // first() could touch an empty list.
        ASSERT_EQ(pages->size(), 1);
        const QString& page = pages->first();
        // The seeded description is "Box trailer <2t>", so this also shows that angle brackets are
        // escaped in the page.
        EXPECT_TRUE(page.contains(QStringLiteral("TRL1 - Box trailer &lt;2t&gt;"))) << page.toStdString();
        // Agent T1 has a ServiceAgent row and is shown with the name, while T2 has none and
        // appears as the bare code.
        EXPECT_TRUE(page.contains(QStringLiteral(">T1 - Tom Fix</font>"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral(">T2</font>"))) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("<tr Height = '20'>")), 3);
        // What the user read in the browser.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1100, 360);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("filtered list"));
        j.pressEscape(w);
    });
    // Takes the capturing opener out again, so that it does not stay in place after this journey.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
