#pragma once
// The backends: pages drawn with QPainter on a printer chosen by name, into a PDF file, or (by the
// windows layer) into a preview. No backend changes the system's default printer.

#include "platform/report/Pages.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace qb::report {

class Report;

// Draws one page; the painter's coordinates are twips from the paper's top-left corner.
void paintPage(QPainter& painter, const Page& page);
// Scales a painter on a device to twips.
void scaleToTwips(QPainter& painter, int deviceDpiX, int deviceDpiY);

// The printers of this computer and the system's default printer (CUPS through Qt); tests and a
// computer without printers replace them.
struct PrinterSystem {
    std::function<QStringList()> printerNames;
    std::function<QString()> defaultPrinterName;
    // A printer for the name, ready for a painter; nullptr when there is no such printer.
    std::function<std::unique_ptr<QPrinter>(const QString& name)> openPrinter;
};
void setPrinterSystem(PrinterSystem system);
QStringList printerNames();
QString defaultPrinterName();
bool printerExists(const QString& name);
// A printer of that name ready for a painter; nullptr for an empty name or no such printer.
std::unique_ptr<QPrinter> openPrinter(const QString& name);

// Prints the pages (from..to, 1-based, 0 for all) on the named printer, or the default one for an
// empty name, without a dialog. False when there is no such printer or it cannot start a job.
bool printDocument(const Document& document, const QString& printerName, int copies = 1, int fromPage = 0,
                   int toPage = 0);

// Prints the pages on a printer already set up (by the preview's print dialog): its copy count
// and page range (0 for all) apply.
bool printDocumentOn(QPrinter& printer, const Document& document);

// Writes the pages to a PDF file, replacing it only once the whole file is written. Raises 75
// (path/file access error) with the file's name when it cannot be written.
void exportPdf(const Document& document, const QString& path);

// The modal preview, installed by the windows layer; without one, showing does nothing.
struct PreviewRequest {
    Report* report = nullptr;
    QString caption;
    bool displayGroupTree = true;
};
void setPreviewer(std::function<void(const PreviewRequest&)> show);
void showPreview(const PreviewRequest& request);

} // namespace qb::report
