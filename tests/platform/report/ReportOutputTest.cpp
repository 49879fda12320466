// The backends and the two faces: PDF files read back, printing by name through a printer that
// writes PDF (no printer is installed on the test machines), and the preview hook.

#include "ReportTestSupport.h"

#include "platform/report/CrystalReport.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "platform/types/Error.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

namespace qb::report::test {

using namespace Qt::StringLiterals;

namespace {

// Turns a thrown Error into its number so that a test can compare it; 0 means that f returned
// normally. Other exception types are not caught here and end the test.
std::int32_t errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// Printers known by name; each job is written to a PDF file of its own.
struct FakePrinters {
    QStringList names{u"Receipts"_s, u"Office Laser"_s};
    QStringList jobs;   // the printer name of each job, in order
    QStringList files;

    // The callbacks keep this object's address, so it must stay alive and in place for as long as
    // something prints through them.
    void install()
    {
        PrinterSystem system;
        system.printerNames = [this] { return names; };
        system.defaultPrinterName = [] { return u"Office Laser"_s; };
        system.openPrinter = [this](const QString& name) -> std::unique_ptr<QPrinter> {
            // An unknown name returns null before a job is recorded, so a refused print leaves
            // jobs and files unchanged.
            if (!names.contains(name, Qt::CaseInsensitive))
                return nullptr;
            // With PDF output QPrinter paints into a file and needs no device or driver.
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            const QString file = QDir(qb::test::scratchFolder()).filePath(u"job.pdf"_s);
            printer->setOutputFileName(file);
            jobs << name;
            files << file;
            return printer;
        };
        setPrinterSystem(system);
    }
};

} // namespace

TEST(ReportPdfTest, AnExportedReportHasItsPagesAndTexts)
{
    CrystalReport report(sampleLayout());
    report.Database().Tables(1).SetDataSource(itemRows(120));
    const int pages = report.layoutPages().pageCount();
    // 120 detail rows of 240 twips need 28800, while the page has 16838 - 2 * 720 = 15398 between
    // its margins.
    ASSERT_GE(pages, 2);

    const QString path = QDir(qb::test::scratchFolder()).filePath(u"Items.pdf"_s);
    report.ExportOptions().FormatType = crEFTPortableDocFormat;
    report.ExportOptions().DestinationType = crEDTDiskFile;
    report.ExportOptions().DiskFileName = path;
    report.Export(false);

    EXPECT_EQ(pdfPageCount(path), pages);
    const QString text = pdfText(path);
    // The skip ends the test here, after the page count has been checked without the tool.
    if (text.isNull())
        GTEST_SKIP() << "pdftotext is not installed: the PDF's texts were not read";
    EXPECT_TRUE(text.contains(u"Item list"_s));
    EXPECT_TRUE(text.contains(u"IT001"_s));
    EXPECT_TRUE(text.contains(u"IT120"_s));
    // This is the Amount of the last row, 120 * 10.5, shown with the layout's "0.00" format.
    EXPECT_TRUE(text.contains(u"1260.00"_s));
    // QString::arg replaces both %1 marks with the same number, which gives the footer of the last
    // page.
    EXPECT_TRUE(text.contains(u"Page %1 of %1"_s.arg(pages)));
    EXPECT_FALSE(text.contains(u"hidden"_s));
}

TEST(ReportPdfTest, ExportRefusesOtherFormatsAndUnwritablePaths)
{
    CrystalReport report(sampleLayout());
    report.ExportOptions().FormatType = 14;   // a word-processor format
    report.ExportOptions().DestinationType = crEDTDiskFile;
    report.ExportOptions().DiskFileName = qb::test::scratchFolder() + u"/x.doc"_s;
    EXPECT_EQ(errorOf([&] { report.Export(); }), err::InvalidProcedureCall);

    // The format is now accepted, so the path alone is left to cause the error.
    report.ExportOptions().FormatType = crEFTPortableDocFormat;
    report.ExportOptions().DiskFileName = u"/nonexistent-folder/x.pdf"_s;
    EXPECT_EQ(errorOf([&] { report.Export(); }), 75);

    // A landscape report exports landscape pages.
    const QString path = QDir(qb::test::scratchFolder()).filePath(u"Wide.pdf"_s);
    report.setPaperOrientation(crLandscape);
    // Landscape swaps the sides: the layout's height of 16838 becomes the page width.
    EXPECT_EQ(report.layoutPages().pages[0].width, 16838);
    report.ExportOptions().DiskFileName = path;
    report.Export();
    EXPECT_EQ(pdfPageCount(path), 1);
}

TEST(ReportPrintTest, PrintOutPrintsTheCopiesOnTheNamedPrinter)
{
    FakePrinters printers;
    printers.install();
    CrystalReport report(sampleLayout());
    // Three rows in two groups take well under one page, so two copies must give two pages.
    report.Database().SetDataSource(itemRows(3));
    report.setPrinterName(u"Receipts"_s);
    report.PrintOut(false, 2);
    // The assertion stops the test before files[0] is read from an empty list.
    ASSERT_EQ(printers.jobs, QStringList{u"Receipts"_s});
    // The PDF stand-in cannot count copies itself, so each copy is its own set of pages.
    EXPECT_EQ(pdfPageCount(printers.files[0]), 2);

    report.setPrinterName(u"No Such Printer"_s);
    EXPECT_EQ(errorOf([&] { report.PrintOut(false, 1); }), 482);
    // Still the one job from before: the failed print never got as far as opening a printer.
    EXPECT_EQ(printers.jobs.size(), 1);
}

TEST(ReportPrintTest, PrintReportUsesTheDefaultPrinterWhenNoneIsNamedAndPrintsAPageRange)
{
    FakePrinters printers;
    printers.install();
    DataReport report(sampleLayout());
    report.setDataSource(itemRows(120));
    // The range includes both ends, so 2 to 2 prints exactly one page of the longer report.
    EXPECT_GT(report.PrintReport(false, rptRangeFromTo, 2, 2), 0);
    ASSERT_EQ(printers.jobs, QStringList{u"Office Laser"_s});
    EXPECT_EQ(pdfPageCount(printers.files[0]), 1);
    EXPECT_EQ(report.AsyncCount(), 0);

    const QString text = pdfText(printers.files[0]);
    // There is no skip here, because the printer name checks below must run without pdftotext too.
    // The footer shows that a printed range keeps the report's own page numbers instead of
    // starting again at 1.
    if (!text.isNull()) {
        EXPECT_TRUE(text.contains(u"Page 2 of"_s));
    }

    // Names are matched without regard to case, and an empty name does not count as the default
    // printer.
    EXPECT_TRUE(printerExists(u"receipts"_s));
    EXPECT_FALSE(printerExists(QString()));
}

TEST(ReportPreviewTest, ShowHandsTheReportAndItsCaptionToThePreview)
{
    DataReport report(sampleLayout());
    report.Show(vbModal);   // no preview installed: nothing happens

    std::vector<PreviewRequest> shown;
    setPreviewer([&](const PreviewRequest& r) { shown.push_back(r); });
    report.Caption = u"Till slip"_s;
    report.Show(vbModal);
    // One request, not two: the Show made before a previewer was set is not kept and delivered
    // later.
    ASSERT_EQ(shown.size(), 1u);
    // The request points to the caller's report itself, not to a copy.
    EXPECT_EQ(shown[0].report, &report);
    EXPECT_EQ(shown[0].caption, u"Till slip"_s);

    report.unload();
    EXPECT_TRUE(report.isUnloaded());
}

} // namespace qb::report::test
