#include "core/modGeneral/Printing.h"

#include "core/clsINIFiler.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/Validation.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringEncoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb {

using namespace Qt::StringLiterals;

namespace {

const QString kScreenPrint = u"Screen Print"_s;
const QString kUnableToIdentify = u"Unable to identify"_s;

std::function<void(const QString&)>& documentOpener()
{
    static std::function<void(const QString&)> open;
    return open;
}

globals::ResetRegistrar resetDocumentOpener([] { documentOpener() = nullptr; });

void printFailedMessage() { ui::prompts().msgBox(u"Print failed."_s, ui::vbExclamation); }

void showDataReport(report::DataReport& report) { report.Show(report::vbModal); }

void showInViewer(report::CrystalReport& report, const QString& caption)
{
    report::showPreview(report::PreviewRequest{&report, caption, false});
}

// Lets other windows work while a data report's jobs are still being prepared.
void waitForPrintJobs(const report::DataReport& report)
{
    while (report.AsyncCount() > 0)
        QCoreApplication::processEvents();
}

bool isPrinterError(const Error& e) { return e.number() == 482; }

// The printer name as this session knows it: the session's name in a remote session.
QString sessionPrinterName(const QString& name)
{
    if (!IsRemoteSession())
        return name;
    return TerminalSessionPrinterName(name, WindowsVersionName(), RemoveControlChars(GetTerminalClientName()),
                                      CurrentSessionId());
}

// The decisions both workstation printing procedures share. The show callback takes the viewer
// caption and the message to give first.
enum class Route { Print, Shown };

Route routeToPrinter(QString& name, const QString& acceptedA, const QString& acceptedB,
                     const std::function<void(const QString& caption)>& show)
{
    const auto& printers = WorkstationPrinters();
    if (printers[3] == kScreenPrint) {
        show(kScreenPrint);
        return Route::Shown;
    }
    if (name.isEmpty()) {
        show(u"No Printer"_s);
        return Route::Shown;
    }
    if (name == kScreenPrint) {
        show(u"Consolidated Invoice"_s);
        return Route::Shown;
    }
    if (name != acceptedA && name != acceptedB) {
        printFailedMessage();
        show(u"Print failed"_s);
        return Route::Shown;
    }
    name = sessionPrinterName(name);
    if (name == kUnableToIdentify) {
        ui::prompts().msgBox(u"Unable to identify TS Printer."_s, ui::vbExclamation);
        show(u"Unable to identify TS Printer"_s);
        return Route::Shown;
    }
    return Route::Print;
}

} // namespace

QString TempReportPath()
{
    return TempFolder() + QStringLiteral("TempReport.html");
}

QString WriteTempReport(const QStringList& lines)
{
    return WriteTempReport(lines, QFileInfo(TempReportPath()).fileName());
}

namespace {
// Writes the text's characters as bytes while they are all ASCII; false at the first that is not
// (what is written by then is to be written over).
bool narrowAscii(const char16_t* text, qsizetype length, char* out)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xff80));
    for (; i + 16 <= length; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 8));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), high), _mm_setzero_si128())) != 0xffff)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < length; ++i) {
        if (text[i] >= 0x80)
            return false;
        out[i] = static_cast<char>(text[i]);
    }
    return true;
}
} // namespace

QString WriteTempReport(const QStringList& lines, const QString& fileName)
{
    const QString report = TempReportPath();
    const QString path = report.left(report.size() - QFileInfo(report).fileName().size()) + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(err::PermissionDenied, QStringLiteral("Permission denied"));
    // One write of the whole page: a big page is many thousand lines, written straight into the
    // bytes rather than joined first. A line of plain ASCII is its own bytes; any other goes
    // through the encoder. The page starts with UTF-8's byte order mark, which tells the browser
    // the encoding before anything else it might guess from.
    QStringEncoder encoder(QStringEncoder::Utf8);
    qsizetype size = 3;
    for (const QString& line : lines)
        size += encoder.requiredSpace(line.size() + 2);
    QByteArray bytes(size, Qt::Uninitialized);
    char* at = bytes.data();
    for (const char b : {'\xEF', '\xBB', '\xBF'})
        *at++ = b;
    for (const QString& line : lines) {
        if (narrowAscii(reinterpret_cast<const char16_t*>(line.constData()), line.size(), at))
            at += line.size();
        else
            at = encoder.appendToBuffer(at, line);
        *at++ = '\r';
        *at++ = '\n';
    }
    bytes.truncate(at - bytes.constData());
    file.write(bytes);
    file.close();
    return path;
}

void OpenDocument(const QString& pathOrAddress)
{
    // With or without the browser option the desktop's program shows it: there is no browser to
    // automate here, which the option's own fallback also comes to.
    try {
        if (const auto& open = documentOpener())
            open(pathOrAddress);
    } catch (const std::exception&) {
        // The caller is never told; the document simply is not shown.
    }
}

void setDocumentOpener(std::function<void(const QString&)> open)
{
    documentOpener() = std::move(open);
}

bool clsSetDefaultPrinter::SetPrinterAsDefault(const QString& printerName)
{
    if (!report::printerExists(printerName))
        return false;
    m_printerName = printerName;
    return true;
}

QString RolePrinterKey(std::int32_t role)
{
    static const QString keys[] = {u"SupervisorPrinter"_s, u"WaitronPrinter"_s, u"KitchenPrinter"_s,
                                   u"BarPrinter"_s,        u"FrontDeskPrinter"_s, u"ShopPrinter"_s};
    if (role < 0 || role > 5)
        return QString();
    return keys[role];
}

// A printer that cannot be chosen, or fails once the job has started, is said and the report
// shown instead, so that nothing is lost.
void PrintDataReportOnPrinterName(report::DataReport& report, const QString& printerName)
{
    clsSetDefaultPrinter printer;
    bool printed = false;
    if (printer.SetPrinterAsDefault(printerName)) {
        report.setPrinterName(printer.PrinterName());
        try {
            report.PrintReport(false, report::rptRangeAllPages);
            waitForPrintJobs(report);
            printed = true;
        } catch (const Error& e) {
            if (!isPrinterError(e))
                throw;
        }
    }
    if (!printed) {
        printFailedMessage();
        showDataReport(report);
    }
    report.Unload();
}

void PrintReportOnRolePrinter(report::DataReport& report, std::int32_t role)
{
    QString printerName;
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        if (ini.ReadValue(u"General"_s, u"DemoPrint"_s) == u"True"_s) {
            showDataReport(report);
            return;
        }
        const QString key = RolePrinterKey(role);
        printerName = key.isEmpty() ? QString() : ini.ReadValue(u"General"_s, key);
    }
    PrintDataReportOnPrinterName(report, printerName);
}

void ValidatePOSPrinter(const QString& printerName)
{
    if (printerName.isEmpty())
        throw Error(30000, u"Printer has not been selected. \r\n\r\nPlease contact your supervisor."_s);
    if (!report::printerExists(printerName))
        throw Error(30001, u"Printer does not exist. \r\n\r\nPlease contact your supervisor."_s);
}

void PrintReportOnPrinter(report::DataReport& report, const QString& printerName)
{
    QString name = printerName;
    const auto& printers = WorkstationPrinters();
    const Route route = routeToPrinter(name, printers[1], printers[2], [&](const QString&) { showDataReport(report); });
    if (route == Route::Shown) {
        report.Unload();
        return;
    }
    PrintDataReportOnPrinterName(report, name);
}

void PrintOutOnPrinter(report::CrystalReport& report, const QString& printerName, std::int16_t& copies)
{
    QString name = printerName;
    const auto& printers = WorkstationPrinters();
    const Route route =
        routeToPrinter(name, printers[0], printers[2], [&](const QString& caption) { showInViewer(report, caption); });
    if (route == Route::Shown) {
        report.unload();
        return;
    }
    clsSetDefaultPrinter printer;
    bool printed = false;
    if (printer.SetPrinterAsDefault(name)) {
        report.setPrinterName(name);
        try {
            report.PrintOut(false, copies);
            printed = true;
        } catch (const Error& e) {
            if (!isPrinterError(e))
                throw;
        }
    }
    if (!printed) {
        printFailedMessage();
        showInViewer(report, u"Print failed"_s);
    }
    report.unload();
}

QString TerminalSessionPrinterName(const QString& printer, const QString& versionName, const QString& clientName,
                                   const QString& sessionId)
{
    if (versionName == u"Windows 2000"_s)
        return printer + u"/"_s + clientName + u"/Session "_s + sessionId;
    if (versionName == u"Windows Server 2003"_s)
        return printer + u" (from "_s + clientName + u") in session "_s + sessionId;
    if (versionName == u"Windows Vista/Server 2008"_s || versionName == u"Windows 7/Server 2008 R2"_s
        || versionName == u"Windows 8/Server 2012"_s)
        return printer + u" (redirected "_s + sessionId + u")"_s;
    return kUnableToIdentify;
}

QString GetInvoicePicturePath()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const QString path = ini.ReadValue(u"ItemGrid"_s, u"InvoicePicturePath"_s);
    return DoesFileExist(path) ? path : QString();
}

std::optional<QImage> LoadInvoicePicture() { return LoadInvoicePicture(GetInvoicePicturePath()); }

std::optional<QImage> LoadInvoicePicture(const QString& path)
{
    // A path read earlier in a run: its file may have gone since.
    if (path.isEmpty() || !DoesFileExist(path))
        return std::nullopt;
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull())
        throw Error(481, u"Invalid picture"_s, path);
    return picture;
}

QSize FitImageSize(QSize natural, std::int32_t canvasWidth, std::int32_t canvasHeight)
{
    const double iw = natural.width();
    const double ih = natural.height();
    if ((natural.width() <= canvasWidth && natural.height() <= canvasHeight) || iw <= 0 || ih <= 0 || canvasWidth <= 0
        || canvasHeight <= 0)
        return natural;
    const double cw = canvasWidth;
    const double ch = canvasHeight;
    if (ih / iw > ch / cw)
        return {Variant(iw / (ih / ch)).toInt32(), canvasHeight};
    return {canvasWidth, Variant(ih / (iw / cw)).toInt32()};
}

QString TextBeforeNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

} // namespace qb
