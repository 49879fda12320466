#pragma once
// The accounting interface start after each accepted sign-in: reads the workstation's choice of
// package, publishes it in the interface state and to the accounting link, connects the package,
// creates the shared accounting objects, runs the master-data update and compares the choice with
// the company default. A package that cannot be reached switches every interface off for the
// workstation, for this run and the next starts.

#include <QString>
#include <QStringList>

#include <functional>

namespace qb {

// What the start shows of the windows, installed by the windows layer. A hook left empty is a
// window that does not exist (yet): nothing is shown for it.
struct AccountingStartWindows {
    // The master-data update window: loaded, shown modally, unloaded.
    std::function<void()> runUpdatingWindow;
    // The main window's accounting panel shown or hidden.
    std::function<void(bool show)> showPastelPath;
    // The main window's Xero-dependent buttons.
    std::function<void()> adjustXeroInterface;
};
void setAccountingStartWindows(AccountingStartWindows windows);
// Sets the master-data update window alone, keeping the other hooks.
void setRunUpdatingWindow(std::function<void()> run);

// Installed as the sign-in's AccountingInterfaceStart hook.
void StartAccountingInterface();
// Connects the accounting link to Evolution; on failure every interface is switched off.
void ConnectEvolution();
// Sets EvolutionVersion (101 when it cannot be read) and writes it to "EvoVer".
void GetEvolutionVersion();
// Checks the Xero settings and cache database and sets ActiveXeroSettings and ActiveXeroInfo; on
// failure every interface is switched off.
void ConnectXeroCache();
// True when the executable name of a running process contains the text, both in lower case.
// A failure to list the processes raises its error with the description "ProcessInfo".
bool IsProcessRunning(const QString& processName);
// Replaces the older "PastelInterface" value by "Third Party Interface" ("Pastel" or "None").
void MigrateInterfaceValue();

// The executable names of the running processes. Tests install a list of their own; an empty
// function returns to the system's list.
using ProcessSnapshot = std::function<QStringList()>;
void setProcessSnapshot(ProcessSnapshot snapshot);
QStringList RunningProcessNames();

} // namespace qb
