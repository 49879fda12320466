#include "core/clsPOSPrinters.h"

#include "core/clsINIFiler.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "platform/types/Error.h"

namespace qb {

using namespace Qt::StringLiterals;

namespace {
const QString kGeneral = u"General"_s;
} // namespace

clsPOSPrinters::clsPOSPrinters() { LoadRolePrinters(); }

void clsPOSPrinters::LoadRolePrinters()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    for (std::int32_t role = 0; role < 6; ++role)
        m_printers[static_cast<std::size_t>(role)] = ini.ReadValue(kGeneral, RolePrinterKey(role));
    m_demoPrint = ini.ReadValue(kGeneral, u"DemoPrint"_s) == u"True"_s;
}

const QString& clsPOSPrinters::printerOf(PrinterLocation role) const
{
    if (role < 0 || role > 5)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_printers[static_cast<std::size_t>(role)];
}

void clsPOSPrinters::PreviewCrystalReport(report::CrystalReport& pobjReport)
{
    report::showPreview(report::PreviewRequest{&pobjReport, u"Report Viewer"_s, false});
}

void clsPOSPrinters::PrintCrystalReport(report::CrystalReport& pobjReport, PrinterLocation pePrinterLocation)
{
    const QString& name = printerOf(pePrinterLocation);
    ValidatePOSPrinter(name);
    // The layout is given the printer; the system's default stays as it is.
    pobjReport.setPrinterName(name);
    if (m_demoPrint)
        PreviewCrystalReport(pobjReport);
    else
        pobjReport.PrintOut(false);
}

void clsPOSPrinters::PrintDataReport(report::DataReport& pdrReport, PrinterLocation pePrinterLocation)
{
    const QString& name = printerOf(pePrinterLocation);
    if (m_demoPrint) {
        pdrReport.Show(report::vbModal);
        pdrReport.Unload();
        return;
    }
    PrintDataReportOnPrinterName(pdrReport, name);
}

void clsPOSPrinters::Update()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    for (std::int32_t role = 0; role < 6; ++role)
        ini.WriteValue(kGeneral, RolePrinterKey(role), m_printers[static_cast<std::size_t>(role)]);
    ini.WriteValue(kGeneral, u"DemoPrint"_s, m_demoPrint ? u"True"_s : u"False"_s);
}

} // namespace qb
