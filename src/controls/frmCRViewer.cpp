/*
 * Previews a laid-out report in a dialog, with paging, a group tree, printing and PDF export.
 * InstallReportViewer registers the dialog as the report engine's previewer; a request then passes
 * through setReport to ViewReport, which lays out the pages into m_document, fills the tree and
 * shows the first page. Paging, printing and export all work from that stored document, so they do
 * not lay the report out again. The current page m_page is 1-based, and 0 means that there is
 * nothing to show.
 */
#include "controls/frmCRViewer.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/DesktopDocuments.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qb {

using namespace Qt::StringLiterals;

namespace {

// The page at 100 %: 15 twips to the pixel.
constexpr int kScreenDpi = 96;

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

// Draws the page into a bitmap at screen resolution. A page 12240 twips wide becomes 12240 * 96 /
// 1440 = 816 pixels.
QImage renderPage(const report::Page& page)
{
    const int w = page.width * kScreenDpi / report::TwipsPerInch;
    const int h = page.height * kScreenDpi / report::TwipsPerInch;
    // A size of at least one pixel keeps the image from being null, which a QPainter cannot draw
    // on. The pixels start out undefined, hence the white fill.
    QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // After this scaling paintPage can draw in the page's own twips.
    report::scaleToTwips(painter, kScreenDpi, kScreenDpi);
    report::paintPage(painter, page);
    return image;
}

} // namespace

ReportViewerControl::ReportViewerControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QHBoxLayout;
    cmdFirst = toolButton(this, u"cmdFirst"_s, u"|<"_s);
    cmdPrevious = toolButton(this, u"cmdPrevious"_s, u"<"_s);
    cmdNext = toolButton(this, u"cmdNext"_s, u">"_s);
    cmdLast = toolButton(this, u"cmdLast"_s, u">|"_s);
    cmdPrint = toolButton(this, u"cmdPrint"_s, u"Print"_s);
    cmdExport = toolButton(this, u"cmdExport"_s, u"Export"_s);
    lblPage = new QLabel(this);
    lblPage->setObjectName(u"lblPage"_s);
    for (QWidget* w : {static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdExport),
                       static_cast<QWidget*>(cmdFirst), static_cast<QWidget*>(cmdPrevious),
                       static_cast<QWidget*>(lblPage), static_cast<QWidget*>(cmdNext), static_cast<QWidget*>(cmdLast)})
        bar->addWidget(w);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    tvwGroups = new QTreeWidget(splitter);
    tvwGroups->setObjectName(u"tvwGroups"_s);
    tvwGroups->setHeaderHidden(true);
    scrPage = new QScrollArea(splitter);
    scrPage->setObjectName(u"scrPage"_s);
    scrPage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrPage->setBackgroundRole(QPalette::Dark);
    // Made without a parent because setWidget hands the label to the scroll area, which then owns
    // it. The scroll area does not resize it, so showPage adjusts its size after setting a pixmap.
    imgPage = new QLabel;
    imgPage->setObjectName(u"imgPage"_s);
    scrPage->setWidget(imgPage);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    connect(cmdPrint, &QToolButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QToolButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdFirst, &QToolButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdLast, &QToolButton::clicked, this, [this] { cmdLast_Click(); });
    // Both activation and a plain click jump to the page number that fillGroupTree stored in the
    // node.
    connect(tvwGroups, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item, int) { showPage(item->data(0, Qt::UserRole).toInt()); });
    connect(tvwGroups, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { showPage(item->data(0, Qt::UserRole).toInt()); });
    // With no document yet this clears the page label and disables the four paging buttons.
    showPage(0);
}

// Stores the pointer without taking ownership and shows nothing yet; the report must still exist
// when ViewReport runs.
void ReportViewerControl::setReportSource(report::Report* report) { m_report = report; }

void ReportViewerControl::ViewReport()
{
    // The document has to be replaced first, since the tree and the page are both built from it.
    // Without a report it becomes empty, and showPage(1) then settles on page 0.
    m_document = m_report ? m_report->layoutPages() : report::Document();
    fillGroupTree();
    showPage(1);
}

void ReportViewerControl::setDisplayGroupTree(bool display) { tvwGroups->setVisible(display); }

// Asks isHidden rather than isVisible, because isVisible is false for as long as the window itself
// is not on screen.
bool ReportViewerControl::displayGroupTree() const { return !tvwGroups->isHidden(); }

// Accepts any number and clamps it: with 5 pages, 9 shows page 5 and 0 shows page 1. The bitmap is
// rendered anew on each call and is not cached.
void ReportViewerControl::showPage(int page)
{
    const int count = pageCount();
    m_page = count == 0 ? 0 : std::clamp(page, 1, count);
    if (m_page > 0) {
        imgPage->setPixmap(QPixmap::fromImage(renderPage(m_document.pages[static_cast<std::size_t>(m_page - 1)])));
        imgPage->adjustSize();
    } else {
        imgPage->clear();
    }
    lblPage->setText(count == 0 ? QString() : u"%1 of %2"_s.arg(m_page).arg(count));
    // Back and forward are enabled by position, so on a single page all four buttons are off.
    cmdFirst->setEnabled(m_page > 1);
    cmdPrevious->setEnabled(m_page > 1);
    cmdNext->setEnabled(m_page > 0 && m_page < count);
    cmdLast->setEnabled(m_page > 0 && m_page < count);
}

void ReportViewerControl::cmdPrint_Click()
{
    if (pageCount() == 0)
        return;
    // The dialog writes the user's choices into this printer object, which printOn then draws to.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document.title);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printOn(printer))
        ui::prompts().msgBox(u"Print failed."_s, ui::vbExclamation);
}

// Prints without asking, and returns false on failure; the message is left to the caller.
bool ReportViewerControl::printOn(QPrinter& printer) { return report::printDocumentOn(printer, m_document); }

void ReportViewerControl::cmdExport_Click()
{
    if (pageCount() == 0)
        return;
    ui::FileDialogRequest request;
    request.title = u"Export"_s;
    request.filter = u"PDF Files (*.pdf)|*.pdf"_s;
    // The window title, which holds the report's caption, suggests the file name; without one it
    // is Report.pdf.
    request.fileName = window()->windowTitle().isEmpty() ? u"Report.pdf"_s : window()->windowTitle() + u".pdf"_s;
    QString path = ui::prompts().saveFile(request);
    if (path.isEmpty())
        return;
    // The test ignores case, so "Sales.PDF" stays as it is while "Sales" becomes "Sales.pdf".
    if (!path.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        path += u".pdf"_s;
    // Export reports failure by throwing, so the error is caught here and shown instead of leaving
    // the click handler.
    try {
        report::exportPdf(m_document, path);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description() + u": "_s + e.source(), ui::vbExclamation);
    }
}

// Builds a flat list with one level, in page order, from the text items that lie in group header
// sections.
void ReportViewerControl::fillGroupTree()
{
    tvwGroups->clear();
    if (!m_report)
        return;
    const report::Layout& layout = m_report->layout();
    for (int p = 0; p < pageCount(); ++p) {
        // Starts empty on every page, so a header at the same height on the next page still gets
        // its own node.
        QString lastSection;
        for (const report::PageItem& item : m_document.pages[static_cast<std::size_t>(p)].items) {
            if (item.kind != report::ItemKind::Text || item.text.isEmpty())
                continue;
            const report::Section* section = layout.findSection(item.section);
            if (!section || section->kind != report::SectionKind::GroupHeader)
                continue;
            // The first text of each group header names the group.
            if (lastSection == item.section + QString::number(item.rect.top()))
                continue;
            // Section name and top position together identify a header, so further texts of that
            // section at the same height add no node. The name alone would merge two groups that
            // follow each other on one page.
            lastSection = item.section + QString::number(item.rect.top());
            auto* node = new QTreeWidgetItem(tvwGroups, QStringList{item.text});
            // Stored 1-based, as showPage expects, while p counts from 0.
            node->setData(0, Qt::UserRole, p + 1);
        }
    }
}

frmCRViewer::frmCRViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCRViewer"_s);
    rvReport = new ReportViewerControl(this);
    rvReport->setObjectName(u"rvReport"_s);
    // The viewer control must exist by now, because Form_Load calls Form_Resize, which uses it.
    Form_Load();
    // At 15 twips to the pixel this is 800 by 600 pixels.
    SetFirstSize(*this, 800 * 15, 600 * 15);
}

void frmCRViewer::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    Form_Resize();
}

// The control has no layout manager around it, so it is fitted to the dialog by hand on every
// resize.
void frmCRViewer::Form_Resize() { rvReport->setGeometry(0, 0, width(), height()); }

void frmCRViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmCRViewer::DisplayGroupTree(bool display) { rvReport->setDisplayGroupTree(display); }

// Lays the report out at once. A report whose settings change afterwards has to be set again to
// show them.
void frmCRViewer::setReport(report::Report* report)
{
    rvReport->setReportSource(report);
    rvReport->ViewReport();
}

void frmCRViewer::ReportCaption(const QString& caption) { setWindowTitle(caption); }

void InstallReportViewer()
{
    report::setPreviewer([](const report::PreviewRequest& request) {
        // The dialog lives on the stack and exec() blocks until it is closed, so the requested
        // report has to last just as long as this call.
        frmCRViewer viewer(QApplication::activeWindow());
        viewer.DisplayGroupTree(request.displayGroupTree);
        viewer.setReport(request.report);
        viewer.ReportCaption(request.caption);
        viewer.exec();
    });
    setDocumentOpener(desktop::showDocument);
}

} // namespace qb
