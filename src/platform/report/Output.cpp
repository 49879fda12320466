/*
 * Turns laid-out pages into printer output or a PDF file, and hands preview requests to an
 * installed callback. Both outputs meet in paintPages, which scales the painter to twips and draws
 * page after page through paintPage. Printer lookups go through one shared state whose functions
 * can be replaced one at a time, with Qt's printer classes as the fallback. printDocument picks
 * and sets up a printer, then leaves the job to printDocumentOn, which also takes a printer that
 * the caller has set up.
 */
#include "platform/report/Output.h"

#include "platform/report/Report.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace qb::report {

using namespace Qt::StringLiterals;

namespace {

struct OutputState {
    PrinterSystem printers;
    std::function<void(const PreviewRequest&)> previewer;
};

OutputState& state()
{
    static OutputState s;
    return s;
}

// Assigning a fresh state drops the replaced printer functions and the previewer together.
globals::ResetRegistrar resetOutput([] { state() = OutputState{}; });

std::unique_ptr<QPrinter> openSystemPrinter(const QString& name)
{
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

Qt::Alignment alignmentOf(HAlign align)
{
    switch (align) {
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// The paper size of the job comes from the first page. A landscape A4 page is 16838 by 11906
// twips; the two are swapped back to 11906 by 16838, which gives 595.3 by 841.9 points, and the
// orientation then turns the sheet. Margins are zero because the items already hold the layout's
// margins in their positions.
QPageLayout pageLayoutOf(const Document& document)
{
    const Page& first = document.pages.front();
    // The page size is kept portrait; the orientation turns it.
    const int w = document.landscape ? first.height : first.width;
    const int h = document.landscape ? first.width : first.height;
    const QPageSize size(QSizeF(w / double(TwipsPerPoint), h / double(TwipsPerPoint)), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
}

// Draws pages on a device already started; new pages between them.
template <typename Device>
void paintPages(QPainter& painter, Device& device, const Document& document, int copies, int fromPage, int toPage)
{
    // A bound of 0 leaves that end of the range open, and a last page beyond the document is cut
    // to its page count. The whole range is repeated for each copy, so two copies of pages 1 to 3
    // come out as 1 2 3 1 2 3.
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, document.pageCount()) : document.pageCount();
    bool started = false;
    for (int copy = 0; copy < copies; ++copy)
        for (int p = first; p <= last; ++p) {
            if (started)
                device.newPage();
            started = true;
            // Restoring drops the page's scale; without it the factors would multiply from page to
            // page.
            painter.save();
            scaleToTwips(painter, device.logicalDpiX(), device.logicalDpiY());
            paintPage(painter, document.pages[static_cast<std::size_t>(p - 1)]);
            painter.restore();
        }
}

} // namespace

void scaleToTwips(QPainter& painter, int deviceDpiX, int deviceDpiY)
{
    painter.scale(deviceDpiX / double(TwipsPerInch), deviceDpiY / double(TwipsPerInch));
}

void paintPage(QPainter& painter, const Page& page)
{
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case ItemKind::Text:
            painter.setFont(fontFor(item.font));
            painter.setPen(Qt::black);
            painter.drawText(item.rect, int(alignmentOf(item.align) | Qt::AlignTop | Qt::TextWordWrap), item.text);
            break;
        case ItemKind::Line:
            // A pen of width 0 would be cosmetic in Qt, one device pixel at whatever scale, hence
            // the minimum of one twip.
            painter.setPen(QPen(Qt::black, std::max(1, item.lineWidth)));
            // QRect's bottomRight() lies one unit short of left + width and top + height, so a
            // line of height 0 would slope; adding the size keeps it level.
            painter.drawLine(item.rect.topLeft(), item.rect.topLeft() + QPoint(item.rect.width(), item.rect.height()));
            break;
        case ItemKind::Box:
            painter.setPen(QPen(Qt::black, std::max(1, item.lineWidth)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            break;
        case ItemKind::Picture:
            if (item.picture.isNull())
                break;
            if (item.source.isNull()) {
                painter.drawImage(QRectF(item.rect), item.picture, QRectF(item.picture.rect()));
            } else {
                painter.drawImage(QRectF(item.rect), item.picture, QRectF(item.source));
            }
            break;
        }
    }
}

void setPrinterSystem(PrinterSystem system) { state().printers = std::move(system); }

QStringList printerNames()
{
    if (state().printers.printerNames)
        return state().printers.printerNames();
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName()
{
    if (state().printers.defaultPrinterName)
        return state().printers.defaultPrinterName();
    return QPrinterInfo::defaultPrinterName();
}

bool printerExists(const QString& name)
{
    if (name.isEmpty())
        return false;
    return printerNames().contains(name, Qt::CaseInsensitive);
}

std::unique_ptr<QPrinter> openPrinter(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    return state().printers.openPrinter ? state().printers.openPrinter(name) : openSystemPrinter(name);
}

bool printDocument(const Document& document, const QString& printerName, int copies, int fromPage, int toPage)
{
    if (document.pages.empty())
        return true;
    const QString name = printerName.isEmpty() ? defaultPrinterName() : printerName;
    if (name.isEmpty())
        return false;
    std::unique_ptr<QPrinter> printer = openPrinter(name);
    if (!printer)
        return false;
    printer->setDocName(document.title);
    printer->setCopyCount(std::max(1, copies));
    if (fromPage > 0 || toPage > 0) {
        // With 3 pages, a request from page 5 gives 5 to 3 and ends as a success without a job; 2
        // to 9 becomes 2 to 3.
        const int from = std::max(1, fromPage);
        const int to = toPage > 0 ? std::min(toPage, document.pageCount()) : document.pageCount();
        if (from > to)
            return true;   // no page in the range
        printer->setFromTo(from, to);
    }
    return printDocumentOn(*printer, document);
}

bool printDocumentOn(QPrinter& printer, const Document& document)
{
    if (document.pages.empty())
        return true;
    int passes = 1;
    if (!printer.supportsMultipleCopies()) {
        // The copies are drawn here when the printer cannot make them, and its own count goes to 1
        // so that they are not multiplied.
        passes = std::max(1, printer.copyCount());
        printer.setCopyCount(1);
    }
    const int from = printer.fromPage();
    const int to = printer.toPage();
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(document));
    if (printer.docName().isEmpty())
        printer.setDocName(document.title);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintPages(painter, printer, document, passes, from, to);
    return painter.end();
}

void exportPdf(const Document& document, const QString& path)
{
    QSaveFile file(path);
    const auto fail = [&] {
        return Error(75, u"Path/File access error"_s, QFileInfo(path).fileName());
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fail();
    {
        // The writer and the painter live in this block so that both are gone, and the PDF is
        // complete, before the commit. When a failure throws first, QSaveFile discards what was
        // written and an existing file at the path stays as it was.
        QPdfWriter writer(&file);
        // At 1440 dots to the inch one device pixel is one twip, so scaleToTwips works out to a
        // factor of 1.
        writer.setResolution(TwipsPerInch);
        writer.setTitle(document.title);
        writer.setCreator(u"Quellbay"_s);
        if (!document.pages.empty())
            writer.setPageLayout(pageLayoutOf(document));
        QPainter painter;
        if (!painter.begin(&writer))
            throw fail();
        if (!document.pages.empty())
            paintPages(painter, writer, document, 1, 0, 0);
        painter.end();
    }
    if (!file.commit())
        throw fail();
}

void setPreviewer(std::function<void(const PreviewRequest&)> show) { state().previewer = std::move(show); }

void showPreview(const PreviewRequest& request)
{
    if (state().previewer)
        state().previewer(request);
}

} // namespace qb::report
