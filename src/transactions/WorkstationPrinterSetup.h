#pragma once
// What the workstation printer set-up reads and writes without its window: this computer's name,
// the printer names as the lists offer them, and the saving of a WorkstationSetup row with the
// two registry options.

#include <QString>
#include <QStringList>

namespace qb {

// A printer's device name without what a remote session adds: " (redirected n)", any other
// bracketed suffix, and a tray after "/". A name that starts with "(" is kept whole.
QString ShortPrinterName(const QString& deviceName);
// The installed printers, shortened, in the system's order.
QStringList SetupPrinterNames();

// The name this computer's WorkstationSetup row has: the client's in a remote session, else the
// computer's own; without control characters. remote tells which it is.
QString SetupComputerName(bool& remote);

struct WorkstationPrinterChoice {
    QString computerName;
    QString location;
    QString generalPrinter;
    QString posPrinter;
    QString pdfPrinter;
    bool demoPrint = false;
    bool useTerminalServices = false;
    bool useInternetExplorer = false;
};

// The choice as the window opens: the row's location, the printers held in memory and the two
// registry options ("True" exactly ticks them).
WorkstationPrinterChoice LoadWorkstationPrinterChoice(const QString& computerName);

// Why a choice cannot be saved; empty when it can.
QString WorkstationPrinterChoiceProblem(const WorkstationPrinterChoice& choice);

// Stores the row (added when missing), then the registry options and their flags in memory.
// The printers in memory change only when the row is this computer's own. A failure of the row
// reaches the caller before the registry or memory is touched.
void SaveWorkstationPrinterChoice(const WorkstationPrinterChoice& choice);

} // namespace qb
