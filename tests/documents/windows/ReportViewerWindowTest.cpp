/*
 * Drives the report viewer window with a small layout file and booking 41, while a replacement
 * printer system turns each print job into a PDF file. A test writes a layout that names a printer
 * and a design size, builds the window with viewer(), and starts it with Form_Activate() or
 * exec(). The results are read from the window's parts and from the job files, where a file
 * without content means that a printer was opened but nothing was printed. Questions are scripted
 * before the window starts, because it asks them while loading.
 */
#include "documents/windows/frmReportViewer.h"

#include "contracts/HireDocumentsFixture.h"
#include "platform/report/Output.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QFrame>
#include <QPrinter>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Two printers whose jobs are PDF files of their own.
struct ViewerPrinters {
    // The two lists grow together, so files[i] is the output of the printer named in jobs[i].
    QStringList jobs;
    QStringList files;

    // SetUp() measures the printable area on a printer made here as well, so the design size
    // agrees with the printers the window opens.
    static std::unique_ptr<QPrinter> pdfPrinter()
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }
    void install()
    {
        report::PrinterSystem system;
        system.printerNames = [] { return QStringList{u"Receipts"_s, u"Office Laser"_s}; };
        system.defaultPrinterName = [] { return u"Receipts"_s; };
        // The lambda holds this, so the object must stay where it is until TearDown() installs an
        // empty printer system.
        system.openPrinter = [this](const QString& name) -> std::unique_ptr<QPrinter> {
            auto printer = pdfPrinter();
            // The number of files so far makes the name unique: job0.pdf, then job1.pdf.
            const QString file =
                QDir(test::scratchFolder()).filePath(u"job"_s + QString::number(files.size()) + u".pdf"_s);
            printer->setOutputFileName(file);
            jobs << name;
            files << file;
            return printer;
        };
        report::setPrinterSystem(system);
    }
};

class ReportViewerWindowTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        insertBooking(41, u"TRL1"_s, u"O"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        printers.install();
        const QRectF printable = ViewerPrinters::pdfPrinter()->pageLayout().paintRectPoints();
        // Design sizes are in twips, 20 to the point. Even the full A4 height of 842 points is
        // 16840 and fits into 16 bits.
        designWidth = static_cast<std::int16_t>(std::lround(printable.width() * 20));
        designHeight = static_cast<std::int16_t>(std::lround(printable.height() * 20));
    }
    void TearDown() override
    {
        report::setPrinterSystem({});
        HireDocumentsFixture::TearDown();
    }

    // Saves a layout with a single data field. A printer that is not installed or a size other
    // than the printable area makes the viewer ask a question, so the callers choose these
    // arguments to pick the path they test.
    QString layoutFile(const QString& printer, std::int16_t width, std::int16_t height)
    {
        LayoutDocument d;
        d.setPrinterName(printer);
        d.setDesignSize(width, height);
        LayoutElement name;
        name.ToolBoxItem = LayoutDataField;
        name.DataField = 76;
        name.Left = 200;
        name.Top = 200;
        name.Width = 4000;
        name.Height = 300;
        name.Font.Size = 14;
        d.addElement(name);
        const QString path = QDir(test::scratchFolder()).filePath(u"TaxInvoice.json"_s);
        d.save(path);
        return path;
    }

    // The window is returned before it has loaded anything; the caller starts it. With print set,
    // it prints and closes instead of showing the page.
    std::unique_ptr<frmReportViewer> viewer(const QString& file, bool print = false)
    {
        auto w = std::make_unique<frmReportViewer>();
        w->setWindowTitle(u"Tax Invoice"_s);
        w->FileName = file;
        w->BookingNumber = 41;
        w->PrintToPrinter = print;
        return w;
    }

    // True as soon as one pixel is not white. An empty image has no pixels to visit and counts as
    // not drawn.
    static bool drawn(frmReportViewer& w)
    {
        const QImage& image = w.ScaleArea->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    }

    ViewerPrinters printers;
    std::int16_t designWidth = 0;
    std::int16_t designHeight = 0;
};

TEST_F(ReportViewerWindowTest, ALayoutOfTheInstalledPrinterShowsTheBookingAndScrolls)
{
    const auto w = viewer(layoutFile(u"Office Laser"_s, designWidth, designHeight));
    // Smaller than the page, so that there is something to scroll.
    w->resize(600, 500);
    w->Form_Activate();
    EXPECT_FALSE(w->unloaded());
    EXPECT_EQ(w->windowTitle(), u"Tax Invoice - [ Office Laser ]"_s);
    EXPECT_FALSE(w->Page->isHidden());
    EXPECT_FALSE(w->Shadow->isHidden());
    EXPECT_TRUE(drawn(*w));
    EXPECT_TRUE(printers.jobs == QStringList{u"Office Laser"_s});   // opened, nothing printed
    // A file that does not exist has size 0 too, so this holds whether or not the printer created
    // it.
    EXPECT_FALSE(QFileInfo(printers.files.value(0)).size() > 0);

    // The A4 page is wider than the viewport: it scrolls to its right edge and 200 twips of grey.
    const frmReportViewer::Metrics& m = w->printerMetrics();
    // Widgets are measured in pixels and the page in twips, at 15 twips to the pixel.
    const int viewport = w->BackGround->width() * 15;
    // The 300 is the 100 twips of grey left of the page and the 200 to the right of it.
    EXPECT_EQ(w->hScroll1->maximum(), m.paperWidth + 300 - viewport);
    EXPECT_EQ(w->hScroll1->singleStep(), 100);
    EXPECT_EQ(w->ScaleArea->geometry().topLeft(), QPoint(m.offsetX / 15, m.offsetY / 15));
    EXPECT_EQ(w->LineLeft->x(), w->ScaleArea->x() - 1);
    // QRect::bottom() is the last row inside the rectangle, so the line lies on the first row
    // below it.
    EXPECT_EQ(w->LineBottom->y(), w->ScaleArea->geometry().bottom() + 1);

    w->hScroll1->setValue(500);
    // The page starts at 100, 100 and the shadow at 200, 200. Scrolling by 500 moves both to the
    // left: 100 - 500 = -400 and 200 - 500 = -300.
    EXPECT_EQ(w->pageTwips(), QPoint(-400, 100));
    EXPECT_EQ(w->shadowTwips(), QPoint(-300, 200));
    w->vScroll1->setValue(300);
    EXPECT_EQ(w->shadowTwips() - w->pageTwips(), QPoint(100, 100));

    // A window smaller than its bars keeps every size at 0 or more.
    w->resize(10, 10);
    w->Form_Resize();
    EXPECT_GE(w->BackGround->width(), 0);
    EXPECT_GE(w->vScroll1->height(), 0);

    // The print button prints the document again from the database.
    w->ToolBarTop_ButtonClick(2);
    // Still one job: the button uses the printer opened on activation, whose file was empty until
    // now.
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_GT(QFileInfo(printers.files[0]).size(), 0);
    EXPECT_FALSE(w->unloaded());
}

TEST_F(ReportViewerWindowTest, AMissingFileOrADeclinedQuestionClosesTheWindow)
{
    {
        test::prompts().expectMsgBox(ui::TextMatch::exact(u"File does not exist."_s)).withTitle(u"Report Viewer"_s);
        const auto w = viewer(QDir(test::scratchFolder()).filePath(u"None.json"_s));
        w->Form_Activate();
        EXPECT_TRUE(w->unloaded());
    }
    {
        test::prompts()
            .expectMsgBox(ui::TextMatch::exact(u"Printer Gone Laser was not found on your local machine.\r"_s
                                               u"Do you wish to continue using the default printer ?"_s))
            .withTitle(u"Kestra Report Viewer"_s)
            .answer(ui::vbNo);
        // No installed printer has this name. Declining the default printer closes the window
        // before the page is shown.
        const auto w = viewer(layoutFile(u"Gone Laser"_s, designWidth, designHeight));
        w->Form_Activate();
        EXPECT_TRUE(w->unloaded());
        EXPECT_TRUE(w->Page->isHidden());
    }
    {
        test::prompts()
            .expectMsgBox(ui::TextMatch::contains(u"different papersize"_s))
            .withTitle(u"Kestra Report Viewer"_s)
            .answer(ui::vbNo);
        // The printer is installed, but the width of 11000 differs from its printable area. The
        // question comes in printing mode as well, and a No ends exec() without a page printed.
        const auto w = viewer(layoutFile(u"Office Laser"_s, 11000, designHeight), true);
        w->exec();
        EXPECT_TRUE(w->unloaded());
    }
    // Nothing was printed.
    for (const QString& file : printers.files)
        EXPECT_FALSE(QFileInfo(file).size() > 0);
}

TEST_F(ReportViewerWindowTest, YesGoesOnWithTheDefaultPrinterWithoutThePaperCheck)
{
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"was not found"_s)).answer(ui::vbYes);
    // The size does not fit the paper either, but once the default printer is accepted that
    // question is not asked, so one answer is enough.
    const auto w = viewer(layoutFile(u"Gone Laser"_s, 11000, 9000));
    w->Form_Activate();
    EXPECT_EQ(w->windowTitle(), u"Tax Invoice - [ Receipts ]"_s);
    EXPECT_FALSE(w->Page->isHidden());

    test::prompts().expectMsgBox(ui::TextMatch::contains(u"different papersize"_s)).answer(ui::vbYes);
    // Here the printer exists and the height alone is wrong, which is enough to raise the paper
    // question. A Yes shows the page in spite of it.
    const auto other = viewer(layoutFile(u"Office Laser"_s, designWidth, 9000));
    other->Form_Activate();
    EXPECT_FALSE(other->Page->isHidden());
    EXPECT_TRUE(drawn(*other));
}

TEST_F(ReportViewerWindowTest, PrintingModePrintsAndCloses)
{
    // Printer and size both match, so no question is scripted. The page stays hidden throughout,
    // and the job file is the evidence that it printed.
    const auto w = viewer(layoutFile(u"Office Laser"_s, designWidth, designHeight), true);
    w->exec();
    EXPECT_TRUE(w->unloaded());
    EXPECT_TRUE(w->Page->isHidden());
    ASSERT_EQ(printers.jobs, QStringList{u"Office Laser"_s});
    EXPECT_GT(QFileInfo(printers.files[0]).size(), 0);
}

} // namespace
} // namespace qb
