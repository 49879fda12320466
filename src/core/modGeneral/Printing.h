#pragma once
// Printing and report display shared by every window: data reports and designer layouts printed
// on the workstation's printers or a restaurant role's printer (or shown on screen when printing
// is not possible or not wanted), the HTML report file, the way a document is shown to the user,
// and the invoice picture.
//
// Printing goes to the chosen printer by name; the system's default printer is never changed.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

namespace report {
class CrystalReport;
class DataReport;
} // namespace report

// "TempReport.html" in the temporary folder: the one file every HTML report replaces.
QString TempReportPath();
// Writes the lines of an HTML page, each ended by a line break, to TempReportPath and returns the
// path; a file that cannot be written is the permission error (70).
QString WriteTempReport(const QStringList& lines);
// The same, to a file of that name in the temporary folder.
QString WriteTempReport(const QStringList& lines, const QString& fileName);

// Shows a file or an address with the desktop's program for it (there is no Internet Explorer
// here, so the browser option changes nothing); an HTML page the desktop cannot show comes up in a
// window of the program's own. The windows layer installs the way to show it; tests install a
// recorder. Never reports an error.
void OpenDocument(const QString& pathOrAddress);
void setDocumentOpener(std::function<void(const QString&)> open);

// Keeps the printer that a print is to go to. It stands where the default printer was switched
// for the moment of printing: nothing is changed on the system, so nothing is restored.
class clsSetDefaultPrinter {
public:
    // True when the name is a printer of this computer; it is then the printer used.
    bool SetPrinterAsDefault(const QString& printerName);
    const QString& PrinterName() const { return m_printerName; }

private:
    QString m_printerName;
};

// The restaurant roles' printer keys of section "General" of "Quellbay.ini", by role 0 to 5;
// "" for any other role.
QString RolePrinterKey(std::int32_t role);

// Prints a data report on the printer of a restaurant role, or shows it when "DemoPrint" is
// "True" (then the report stays loaded). A printer that cannot be used: "Print failed." and the
// report on screen.
void PrintReportOnRolePrinter(report::DataReport& report, std::int32_t role);
// Prints a data report on the named printer; a printer that cannot be used: "Print failed." and
// the report on screen. Unloads the report.
void PrintDataReportOnPrinterName(report::DataReport& report, const QString& printerName);
// A role's printer that a designer layout can go to: an empty name raises 30000, a name of no
// installed printer 30001, both with the advice to call the supervisor.
void ValidatePOSPrinter(const QString& printerName);
// Prints a data report on one of the workstation's point-of-sale or PDF printers, or shows it.
void PrintReportOnPrinter(report::DataReport& report, const QString& printerName);
// Prints the copies of a designer layout on the workstation's general or PDF printer, or shows it
// in the report viewer.
void PrintOutOnPrinter(report::CrystalReport& report, const QString& printerName, std::int16_t& copies);

// The name a printer has in a terminal session, by the system's version name; "Unable to
// identify" for a version without such names.
QString TerminalSessionPrinterName(const QString& printer, const QString& versionName, const QString& clientName,
                                   const QString& sessionId);

// "InvoicePicturePath" of section "ItemGrid" of "Quellbay.ini" when that file exists, else "".
QString GetInvoicePicturePath();
// The invoice picture, or nothing when its file does not exist. A file that is not a picture
// raises 481 ("Invalid picture").
std::optional<QImage> LoadInvoicePicture();
// The same for a path GetInvoicePicturePath gave earlier ("" for none).
std::optional<QImage> LoadInvoicePicture(const QString& path);
// The size in twips a picture of the natural size takes on the canvas: its own when it fits,
// else scaled to the canvas's width or height with the aspect ratio kept, halves rounded to even.
QSize FitImageSize(QSize natural, std::int32_t canvasWidth, std::int32_t canvasHeight);

// The characters before the first NUL character (all of them when there is none).
QString TextBeforeNull(const QString& text);

} // namespace qb
