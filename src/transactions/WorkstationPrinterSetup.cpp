/*
 * Moves a workstation's printer settings between a WorkstationSetup row, the values held in memory
 * and the two stored flags. Loading combines all three sources into one WorkstationPrinterChoice,
 * and saving writes the row first, then memory and flags. SaveWorkstationPrinterChoice does not
 * validate, so WorkstationPrinterChoiceProblem has to be asked beforehand.
 */
#include "transactions/WorkstationPrinterSetup.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Validation.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "core/WorkstationSettings.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kScreenPrint = u"Screen Print"_s;
// The message for a location that is too long spells out this limit, so the two must change
// together.
constexpr int kLocationLength = 70;

} // namespace

QString ShortPrinterName(const QString& deviceName)
{
    QString name = deviceName;
    if (name.startsWith(u'('))
        return name;
    qsizetype at = name.indexOf(u"(red"_s);
    // Cutting one character before the bracket also drops the blank: "Office (redirected 2)" has
    // its bracket at 7 and becomes "Office".
    if (at > 0)
        name = name.left(at - 1);
    at = name.indexOf(u'(');
    if (at > 0)
        name = name.left(at - 1);
    at = name.indexOf(u'/');
    // No blank is expected before the slash, so the cut is at the slash itself: "Office/Tray 1"
    // becomes "Office".
    if (at >= 0)
        name = name.left(at);
    return name;
}

QStringList SetupPrinterNames()
{
    QStringList names;
    // Names that become equal by shortening are all kept, so the list matches the installed
    // printers one to one.
    for (const QString& printer : InstalledPrinterNames())
        names << ShortPrinterName(printer);
    return names;
}

QString SetupComputerName(bool& remote)
{
    remote = IsRemoteSession();
    return RemoveControlChars(remote ? GetTerminalClientName() : GetWorkstationName());
}

WorkstationPrinterChoice LoadWorkstationPrinterChoice(const QString& computerName)
{
    WorkstationPrinterChoice c;
    c.computerName = computerName;
    c.location = GetWorkstationLocation(computerName);
    // The printers come from memory whatever computerName says; only the location is looked up by
    // that name.
    const std::array<QString, 4>& printers = WorkstationPrinters();
    c.generalPrinter = printers[0];
    c.posPrinter = printers[1];
    c.pdfPrinter = printers[2];
    c.demoPrint = printers[3] == kScreenPrint;
    c.useTerminalServices = ReadWorkstationFlag(u"UseTerminalServices"_s);
    c.useInternetExplorer = ReadWorkstationFlag(u"UseInternetExplorer"_s);
    return c;
}

QString WorkstationPrinterChoiceProblem(const WorkstationPrinterChoice& choice)
{
    if (choice.location.isEmpty())
        return u"Computer Location required"_s;
    if (choice.location.size() > kLocationLength)
        return u"The computer location can be at most 70 characters long."_s;
    return QString();
}

void SaveWorkstationPrinterChoice(const WorkstationPrinterChoice& c)
{
    // Without demo printing the column is stored empty, which loading reads as not ticked.
    const QString demo = c.demoPrint ? kScreenPrint : QString();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM WorkstationSetup WHERE ComputerName = "_s + SqlString(c.computerName),
        db::CursorType::Static, db::LockType::Optimistic);
    // The name is the key of the search above, so it is written only for a new row.
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"ComputerName"_s, c.computerName);
    }
    rs->setValue(u"PrinterGeneral"_s, c.generalPrinter);
    rs->setValue(u"PrinterPOS"_s, c.posPrinter);
    rs->setValue(u"PrinterPDF"_s, c.pdfPrinter);
    rs->setValue(u"PrinterDemo"_s, demo);
    rs->setValue(u"Location"_s, c.location);
    rs->update();
    rs->close();

    bool remote = false;
    // Compared without case, so a name that differs only in capitals still counts as this computer
    // and refreshes the printers in memory.
    if (c.computerName.compare(SetupComputerName(remote), Qt::CaseInsensitive) == 0)
        WorkstationPrinters() = {c.generalPrinter, c.posPrinter, c.pdfPrinter, demo};
    // Unlike the printers, the two flags are written for this workstation whichever computer's row
    // was saved.
    WriteWorkstationFlag(u"UseTerminalServices"_s, c.useTerminalServices);
    UseTerminalServices() = c.useTerminalServices;
    WriteWorkstationFlag(u"UseInternetExplorer"_s, c.useInternetExplorer);
    UseInternetExplorer() = c.useInternetExplorer;
}

} // namespace qb
