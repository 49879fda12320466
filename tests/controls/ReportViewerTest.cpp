// The report viewer window: it shows the report it is given at once, keeps its viewer filling it,
// and is what the logic library's previews and document opener go through once installed.

#include "controls/frmCRViewer.h"

#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/Output.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Builds a report whose first rows / 2 records are Tents and the rest Chairs. The detail section
// is 5000 twips high so that few rows fit on a page: eight rows take three pages, two rows take
// one. The caller owns the report.
std::unique_ptr<report::CrystalReport> groupedReport(int rows)
{
    auto report = std::make_unique<report::CrystalReport>(report::Layout::fromJson(R"({"name": "Viewer",
      "sections": [
        {"kind": "groupHeader", "name": "GH", "height": 300, "groupField": "Category", "objects": [
          {"kind": "field", "name": "txtCategory", "left": 0, "top": 0, "width": 3000, "height": 300, "dataField": "Category"}]},
        {"kind": "detail", "name": "Detail", "height": 5000, "objects": [
          {"kind": "field", "name": "txtCode", "left": 0, "top": 0, "width": 3000, "height": 300, "dataField": "Code"}]}]})"));
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Category"_s, db::DataType::VarWChar, 20);
    rs->appendField(u"Code"_s, db::DataType::VarWChar, 20);
    // The fields are appended before the recordset is opened, as ADO requires of a recordset built
    // in memory; rows can be added only once it is open.
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    for (int i = 0; i < rows; ++i) {
        rs->addNew();
        rs->setValue(u"Category"_s, i < rows / 2 ? u"Tents"_s : u"Chairs"_s);
        rs->setValue(u"Code"_s, u"C%1"_s.arg(i));
        rs->update();
    }
    report->Database().Tables(1).SetDataSource(rs);
    return report;
}

TEST(ReportViewerTest, TheReportIsDisplayedAtOnceAndPagedThrough)
{
    // The viewer gets a bare pointer, so the report is declared first and destroyed last.
    auto report = groupedReport(8);
    frmCRViewer viewer;
    viewer.ReportCaption(u"Customer statement"_s);
    viewer.setReport(report.get());
    EXPECT_EQ(viewer.windowTitle(), u"Customer statement"_s);

    ReportViewerControl* rv = viewer.findChild<ReportViewerControl*>(u"rvReport"_s);
    ASSERT_NE(rv, nullptr);
    ASSERT_EQ(rv->pageCount(), 3);
    EXPECT_EQ(rv->currentPage(), 1);
    auto* label = rv->findChild<QLabel*>(u"lblPage"_s);
    EXPECT_EQ(label->text(), u"1 of 3"_s);
    EXPECT_FALSE(rv->findChild<QLabel*>(u"imgPage"_s)->pixmap().isNull());

    rv->cmdNext_Click();
    EXPECT_EQ(rv->currentPage(), 2);
    rv->cmdLast_Click();
    // Next on the last page and Previous on the first must leave the page where it is, hence 3 and
    // then 1 below.
    rv->cmdNext_Click();
    EXPECT_EQ(rv->currentPage(), 3);
    EXPECT_EQ(label->text(), u"3 of 3"_s);
    rv->cmdFirst_Click();
    rv->cmdPrevious_Click();
    EXPECT_EQ(rv->currentPage(), 1);

    // The group tree lists each group with the page it starts on.
    auto* tree = rv->findChild<QTreeWidget*>(u"tvwGroups"_s);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), u"Chairs"_s);
    // The item's user data holds the starting page. Chairs begins with the fifth of the eight
    // rows, which falls on page 2.
    EXPECT_EQ(tree->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 2);
    EXPECT_TRUE(rv->displayGroupTree());
    viewer.DisplayGroupTree(false);
    EXPECT_FALSE(rv->displayGroupTree());
}

TEST(ReportViewerTest, TheViewersOwnPrintAndExportTakeTheWholeReport)
{
    auto report = groupedReport(8);
    frmCRViewer viewer;
    viewer.ReportCaption(u"Statement"_s);
    viewer.setReport(report.get());

    // The print dialog's choice: a printer (here one that writes PDF), two copies of page 2 to 3.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = QDir(test::scratchFolder()).filePath(u"printed.pdf"_s);
    printer.setOutputFileName(printed);
    printer.setCopyCount(2);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(viewer.rvReport->printOn(printer));
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page tree of a PDF states its number of pages as Count: pages 2 and 3 in two copies make
    // 4.
    EXPECT_TRUE(file.readAll().contains("/Count 4"));

    // The chosen name has no extension; the export has to add .pdf itself. The answer is queued
    // before the click because the prompt is met inside it.
    const QString exported = QDir(test::scratchFolder()).filePath(u"Statement"_s);
    test::prompts().expect(ui::PromptKind::SaveFile).answer(exported);
    viewer.rvReport->cmdExport_Click();
    EXPECT_TRUE(QFile::exists(exported + u".pdf"_s));

    // The folder does not exist, so writing fails, and the failure must reach the user as a
    // message box and not leave the click as an exception.
    test::prompts().expect(ui::PromptKind::SaveFile).answer(u"/nonexistent-folder/x.pdf"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Path/File access error"_s));
    viewer.rvReport->cmdExport_Click();
}

TEST(ReportViewerTest, TheViewerKeepsFillingTheWindow)
{
    frmCRViewer viewer;
    viewer.show();
    for (const QSize size : {QSize(640, 480), QSize(1024, 300)}) {
        viewer.resize(size);
        // Resize events are delivered by the event loop, so it has to run before the geometry is
        // compared.
        QApplication::processEvents();
        EXPECT_EQ(viewer.rvReport->geometry(), QRect(QPoint(0, 0), viewer.size()));
    }
    viewer.showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(viewer.rvReport->geometry(), QRect(QPoint(0, 0), viewer.size()));
}

TEST(ReportViewerTest, TheWindowTakesTheMainWindowsIcon)
{
    QMainWindow main;
    main.setObjectName(u"frmMDIMain"_s);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    main.setWindowIcon(QIcon(pixmap));
    // The viewer is built after the main window has its icon, and no further call is made:
    // construction alone has to pick the icon up.
    frmCRViewer viewer;
    EXPECT_EQ(viewer.windowIcon().pixmap(16, 16).toImage(), pixmap.toImage());
}

TEST(ReportViewerTest, InstalledPreviewsAreModalViewersWithTheCallersCaption)
{
    InstallReportViewer();
    auto report = groupedReport(2);
    QString caption;
    // The starting values differ from the expected ones, so the test fails if the timer's function
    // never reaches the viewer.
    int pages = -1;
    bool groupTree = true;
    // showPreview blocks in a modal loop, so the checks are queued beforehand and run inside it.
    // The captured locals stay alive for that time, and reject ends the loop and lets showPreview
    // return.
    QTimer::singleShot(0, [&] {
        auto* viewer = qobject_cast<frmCRViewer*>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        caption = viewer->windowTitle();
        pages = viewer->rvReport->pageCount();
        groupTree = viewer->rvReport->displayGroupTree();
        viewer->reject();
    });
    report::showPreview(report::PreviewRequest{report.get(), u"Screen Print"_s, false});
    EXPECT_EQ(caption, u"Screen Print"_s);
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(groupTree);
}

} // namespace
} // namespace qb
