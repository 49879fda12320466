/*
 * Draws one booking through a layout file, either onto a page the user can scroll and print, or
 * straight to a printer. Both ways pass through Form_Activate into LoadDocument, which opens the
 * layout, settles on a printer, reads its paper in twips, lays out the page and then draws.
 * Printer metrics must be read before the page is laid out, and the page laid out before drawing,
 * because each step sizes the next. Positions are kept in twips and turned into pixels when
 * widgets are placed. Once unload has run, the layout is gone and the viewer cannot load or print
 * again.
 */
#include "documents/windows/frmReportViewer.h"

#include "documents/LayoutText.h"
#include "platform/report/Output.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// An inch is 1440 twips or 72 points, so one point is 20 twips.
constexpr double TwipsPerPoint = 20.0;

// A plain child widget does not paint its palette's window colour by itself; without
// autoFillBackground the colour would not show.
void fill(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The line gets its place and one-pixel thickness later, in LayOutPage; the parent widget owns it.
QFrame* marginLine(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    fill(line, Qt::black);
    return line;
}

// Twips covered by one screen pixel, rounded: 96 dpi gives 15, 120 dpi gives 12. A resolution of
// zero or less falls back to 15.
std::int16_t twipsPerPixel(double dpi)
{
    return static_cast<std::int16_t>(dpi > 0 ? std::lround(1440.0 / dpi) : 15);
}

} // namespace

ReportViewerArea::ReportViewerArea(QWidget* parent) : QWidget(parent) {}

void ReportViewerArea::resetImage(QSize pixels, std::int16_t tpp)
{
    // At least one pixel each way, because an empty size would give a null image that no painter
    // can open.
    m_image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // The image carries the screen's resolution so that sizes given in points come out right on
    // it: 15 twips per pixel is 96 dots per inch, or 3780 per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(1440.0 / tpp / 0.0254));
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);
    m_image.fill(Qt::white);
    update();
}

// Copies the kept image, so scrolling or uncovering the window does not run the document drawing
// again.
void ReportViewerArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), m_image);
}

frmReportViewer::frmReportViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportViewer"_s);
    resize(1000, 700);
    // Without a primary screen both scales stay at their initial 15 twips per pixel.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_tppX = twipsPerPixel(screen->logicalDotsPerInchX());
        m_tppY = twipsPerPixel(screen->logicalDotsPerInchY());
    }
    m_fields = BuildFieldTable();
    fill(this, QColor(0x80, 0x80, 0x80));

    ToolBarTop = new QToolBar(this);
    ToolBarTop->setObjectName(u"ToolBarTop"_s);
    ToolBarTop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarTop->addSeparator();
    QAction* print = ToolBarTop->addAction(
        QIcon::fromTheme(u"document-print"_s, style()->standardIcon(QStyle::SP_DialogSaveButton)), u"Print Documents"_s);
    print->setObjectName(u"Print Documents"_s);
    // The number is the button's position on the bar counted from one; the separator before it
    // takes position 1.
    connect(print, &QAction::triggered, this, [this] { ToolBarTop_ButtonClick(2); });
    ToolBarTop->adjustSize();

    BackGround = new QWidget(this);
    BackGround->setObjectName(u"BackGround"_s);
    fill(BackGround, QColor(0x80, 0x80, 0x80));
    Shadow = new QWidget(BackGround);
    Shadow->setObjectName(u"Shadow"_s);
    fill(Shadow, Qt::black);
    Page = new QWidget(BackGround);
    Page->setObjectName(u"Page"_s);
    Page->setFocusPolicy(Qt::StrongFocus);
    fill(Page, Qt::white);
    ScaleArea = new ReportViewerArea(Page);
    ScaleArea->setObjectName(u"ScaleArea"_s);
    LineTop = marginLine(Page, u"LineTop"_s);
    LineLeft = marginLine(Page, u"LineLeft"_s);
    LineRight = marginLine(Page, u"LineRight"_s);
    LineBottom = marginLine(Page, u"LineBottom"_s);
    hScroll1 = new QScrollBar(Qt::Horizontal, this);
    hScroll1->setObjectName(u"hScroll1"_s);
    vScroll1 = new QScrollBar(Qt::Vertical, this);
    vScroll1->setObjectName(u"vScroll1"_s);
    for (QScrollBar* bar : {hScroll1, vScroll1}) {
        bar->setRange(0, 0);
        bar->setSingleStep(100);
    }
    connect(hScroll1, &QScrollBar::valueChanged, this, &frmReportViewer::hScroll1_Change);
    connect(vScroll1, &QScrollBar::valueChanged, this, &frmReportViewer::vScroll1_Change);

    // Hidden explicitly, or both would appear with the window before anything is drawn.
    // Form_Activate also reads a hidden Page as "not loaded yet".
    Shadow->hide();
    Page->hide();
    m_layout = std::make_unique<LayoutDocument>();
    Form_Resize();
}

// Defined here and not in the header, where QPrinter is only declared and its unique_ptr could not
// be destroyed.
frmReportViewer::~frmReportViewer() = default;

// In printing mode the load runs directly, with no window and no event loop of its own, and the
// answer is Rejected whether or not something was printed.
int frmReportViewer::exec()
{
    if (PrintToPrinter) {
        Form_Activate();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmReportViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The load waits for the event loop. It may call done, and done called while the window is
    // still being shown would come before exec has entered the loop it has to end.
    QTimer::singleShot(0, this, &frmReportViewer::Form_Activate);
}

void frmReportViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmReportViewer::Form_Activate()
{
    // Loads once. A visible Page means it is already drawn, m_loading stops a second entry while a
    // message box of the first load is open, and m_unloaded stops a load after closing.
    if (!Page->isHidden() || m_loading || m_unloaded)
        return;
    m_loading = true;
    try {
        LoadDocument();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbOKOnly | ui::vbCritical, u"Report Viewer"_s);
        unload();
    }
    m_loading = false;
}

// Dropping the layout also disarms the print button, which checks for it. Callers must return
// straight after, since m_layout is now null.
void frmReportViewer::unload()
{
    m_unloaded = true;
    m_layout.reset();
    done(QDialog::Rejected);
}

// The name must match exactly, including upper and lower case; with duplicates the first position
// is returned.
std::int16_t frmReportViewer::FindPrinter(const QString& name) const
{
    const QStringList printers = report::printerNames();
    for (qsizetype i = 0; i < printers.size(); ++i)
        if (printers[i] == name)
            return static_cast<std::int16_t>(i);
    return -1;
}

void frmReportViewer::LoadDocument()
{
    // A true answer means the layout was not opened.
    if (m_layout->OpenLayoutFile(FileName)) {
        ui::prompts().msgBox(u"File does not exist."_s, ui::vbOKOnly | ui::vbCritical, u"Report Viewer"_s);
        unload();
        return;
    }
    const QString designPrinter = m_layout->PrinterName();
    if (FindPrinter(designPrinter) < 0) {
        if (ui::prompts().msgBox(u"Printer "_s + designPrinter + u" was not found on your local machine."_s +
                                     u"\rDo you wish to continue using the default printer ?"_s,
                                 ui::vbYesNo | ui::vbCritical, u"Kestra Report Viewer"_s) == ui::vbNo) {
            unload();
            return;
        }
        // With the default printer the user has already agreed to a substitute, so the paper
        // comparison of the other branch is not made.
        m_metrics.deviceName = report::defaultPrinterName();
        ReadPrinterMetrics();
    } else {
        m_metrics.deviceName = designPrinter;
        ReadPrinterMetrics();
        // Compares the printable areas in twips, not the paper names, so a difference of a single
        // twip already raises the question.
        if (m_layout->DesignWidth() != m_metrics.printableWidth ||
            m_layout->DesignHeight() != m_metrics.printableHeight) {
            if (ui::prompts().msgBox(u"This document was designed using a different papersize and may not display "_s
                                     u"or print correctly.\rDo you wish to continue anyway ?"_s,
                                     ui::vbYesNo | ui::vbCritical, u"Kestra Report Viewer"_s) == ui::vbNo) {
                unload();
                return;
            }
        }
    }
    setWindowTitle(windowTitle() + u" - [ "_s + m_metrics.deviceName + u" ]"_s);
    LayOutPage();
    PlaceShadow();
    Form_Resize();
    if (!PrintToPrinter) {
        // Drawn while Page is still hidden, so it appears with its content in place.
        drawOn(false);
        Shadow->show();
        Page->show();
        Page->raise();
    } else {
        drawOn(true);
        unload();
    }
}

void frmReportViewer::ReadPrinterMetrics()
{
    m_printer = report::openPrinter(m_metrics.deviceName);
    // Remembers whether a real printer was opened, since m_printer is filled in either case and
    // cannot tell drawOn.
    m_printerUsable = m_printer != nullptr;
    if (!m_printer) {
        // No printer at all: the page is laid out on an A4 sheet and the print button prints nothing.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    }
    const QPageLayout layout = m_printer->pageLayout();
    const QRectF paper = layout.fullRectPoints();
    const QRectF printable = layout.paintRectPoints();
    // For example, A4 is 595 by 842 points, which gives 11900 by 16840 twips.
    const auto twips = [](double points) { return ToInt16(points * TwipsPerPoint); };
    m_metrics.paperWidth = twips(paper.width());
    m_metrics.paperHeight = twips(paper.height());
    m_metrics.printableWidth = twips(printable.width());
    m_metrics.printableHeight = twips(printable.height());
    m_metrics.offsetX = twips(printable.left());
    m_metrics.offsetY = twips(printable.top());
}

void frmReportViewer::place(QWidget* w, int left, int top, int width, int height)
{
    // The division drops part pixels, and a negative size becomes zero.
    w->setGeometry(px(left), py(top), std::max(0, px(width)), std::max(0, py(height)));
}

void frmReportViewer::LayOutPage()
{
    place(Page, m_page.x(), m_page.y(), m_metrics.paperWidth, m_metrics.paperHeight);
    // Rounds down to whole pixels: at 15 twips per pixel, 11420 becomes 11415, which is 761
    // pixels.
    const auto snap = [this](int twips) { return twips - twips % m_tppX; };
    const int areaWidth = snap(m_metrics.printableWidth);
    const int areaHeight = snap(m_metrics.printableHeight);
    place(ScaleArea, m_metrics.offsetX, m_metrics.offsetY, areaWidth, areaHeight);
    // Must follow the placing of ScaleArea, whose pixel size it takes. It also wipes whatever was
    // drawn before.
    ScaleArea->resetImage(ScaleArea->size(), m_tppX);
    // One pixel outside the area's left and top edges, at its right and bottom edges, across the page.
    const QRect area = ScaleArea->geometry();
    const int paperWidth = Page->width();
    const int paperHeight = Page->height();
    LineLeft->setGeometry(area.left() - 1, 0, 1, paperHeight);
    LineTop->setGeometry(0, area.top() - 1, paperWidth, 1);
    LineBottom->setGeometry(0, area.top() + area.height(), paperWidth, 1);
    LineRight->setGeometry(area.left() + area.width(), 0, 1, paperHeight);
    for (QFrame* line : {LineLeft, LineTop, LineBottom, LineRight})
        line->raise();
}

void frmReportViewer::PlaceShadow()
{
    m_shadow = m_page + QPoint(100, 100);
    place(Shadow, m_shadow.x(), m_shadow.y(), m_metrics.paperWidth, m_metrics.paperHeight);
}

// Works in twips, like the scroll bar values, so sizes taken from the window and the size hints
// are multiplied up first.
void frmReportViewer::Form_Resize()
{
    const int w = width() * m_tppX;
    const int h = height() * m_tppY;
    const int t = ToolBarTop->sizeHint().height() * m_tppY;
    const int v = vScroll1->sizeHint().width() * m_tppX;
    const int s = hScroll1->sizeHint().height() * m_tppY;
    ToolBarTop->setGeometry(0, 0, width(), ToolBarTop->sizeHint().height());
    // A window smaller than its bars gives no negative sizes.
    const int innerWidth = std::max(0, w - v);
    const int innerHeight = std::max(0, h - s - t);
    place(hScroll1, 0, std::max(0, h - s), innerWidth, s);
    place(vScroll1, innerWidth, t, v, innerHeight);
    place(BackGround, 0, t, innerWidth, innerHeight);

    if (m_metrics.paperWidth + 100 > innerWidth) {
        hScroll1->setSingleStep(100);
        hScroll1->setPageStep(innerWidth);
        // The full scroll leaves 200 twips of grey beyond the paper, half of it under the shadow.
        // With paper 11900 and 9000 visible the maximum is 3200, which puts the page at -3100 and
        // its right edge at 8800.
        hScroll1->setMaximum(m_metrics.paperWidth + 300 - innerWidth);
    } else {
        // This also pulls the value back to 0, and the change handler then returns the page to its
        // 100 twip margin.
        hScroll1->setMaximum(0);
    }
    if (m_metrics.paperHeight + 100 > innerHeight) {
        vScroll1->setMinimum(0);
        vScroll1->setSingleStep(100);
        vScroll1->setPageStep(innerHeight);
        vScroll1->setMaximum(m_metrics.paperHeight + 300 - innerHeight);
    } else {
        vScroll1->setRange(0, 0);
    }
}

// Both positions are worked out from the bar's value and not from the last position, so repeated
// scrolling adds up no rounding error. Page and shadow must move together to keep their 100 twip
// offset.
void frmReportViewer::hScroll1_Change(int value)
{
    m_page.setX(100 - value);
    m_shadow.setX(200 - value);
    Page->move(px(m_page.x()), py(m_page.y()));
    Shadow->move(px(m_shadow.x()), py(m_shadow.y()));
    Page->setFocus();
}

void frmReportViewer::vScroll1_Change(int value)
{
    m_page.setY(100 - value);
    m_shadow.setY(200 - value);
    Page->move(px(m_page.x()), py(m_page.y()));
    Shadow->move(px(m_shadow.x()), py(m_shadow.y()));
    Page->setFocus();
}

void frmReportViewer::ToolBarTop_ButtonClick(int index)
{
    if (index != 2 || !m_layout)
        return;
    try {
        drawOn(true);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbOKOnly | ui::vbCritical, u"Report Viewer"_s);
    }
}

// DrawDocument gets both targets each time; the one not being drawn on has no painter. The screen
// pass therefore needs m_printer too, which ReadPrinterMetrics must have filled.
void frmReportViewer::drawOn(bool print)
{
    const ScreenTwips screen{m_tppX, m_tppY};
    if (!print) {
        PainterLayoutTarget printer(*m_printer, nullptr);
        QPainter painter(&ScaleArea->image());
        PainterLayoutTarget surface(ScaleArea->image(), &painter);
        DrawDocument(*m_layout, m_fields, BookingNumber, {printer, surface}, false, screen);
        painter.end();
        ScaleArea->update();
        return;
    }
    QPainter painter;
    // Opening the painter starts the print job and closing it ends the job. Without a usable
    // printer, or if the job cannot start, nothing is drawn and no message appears.
    if (!m_printerUsable || !painter.begin(m_printer.get()))
        return;
    PainterLayoutTarget printer(*m_printer, &painter);
    PainterLayoutTarget surface(ScaleArea->image(), nullptr);
    DrawDocument(*m_layout, m_fields, BookingNumber, {printer, surface}, true, screen);
    painter.end();
}

// The caption must be set before exec, because LoadDocument appends the printer's name to it, and
// PrintToPrinter because exec branches on it. The call returns when the viewer has closed or
// printed.
void ShowReportViewer(const QString& caption, const QString& fileName, std::int32_t bookingNumber, bool printToPrinter)
{
    frmReportViewer viewer(QApplication::activeWindow());
    viewer.setWindowTitle(caption);
    viewer.FileName = fileName;
    viewer.BookingNumber = bookingNumber;
    viewer.PrintToPrinter = printToPrinter;
    viewer.exec();
}

} // namespace qb
