#pragma once
// The program's start-up in its fixed order, the orderly shutdown, and the small procedures only
// the start-up, the reload and the sign-in use: the workstation options, the settings and
// temporary folders, the item and parameter check, the restore of the database-set list.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

namespace qb {

class SingleInstance;

// Workstation options from the registry.
std::int16_t& Overlap();
bool& UseTerminalServices();
bool& UseInternetExplorer();
// The program's help file.
QString& HelpFile();

// The folder of "Database Sets.xml", without a trailing separator.
QString& SettingsFolder();
// The folder of temporary files, ending in a separator: file names are appended directly.
QString& TempFolder();

// The start-up copies of the company parameters of the same names.
Currency& ServiceCharge();
QString& ServiceChargeCode();
// The program-wide service-charge switch that the "Apply Service Charge" boxes of the sale,
// booking and contract windows set; False at start.
bool& ServiceChargeSwitch();
bool& ForceAgentCommission();
std::int16_t& GracePeriod();
// Always 0: the parameter's tax percentage is fetched but never used.
Currency& TaxPercentage();
// The program-wide tax percentage of the windows that convert at one rate: that same value.
inline Currency& GlobalTaxPercentage() { return TaxPercentage(); }

// The name under which this computer is registered in the company database; empty until the
// workstation registration has run.
QString& WorkstationComputerName();

// This process's claim to be the one running program, made first thing at start-up; null before.
SingleInstance* ProgramInstance();
// The name under which it is claimed: "Quellbay", made distinct per QUELLBAY_HOME when that is set.
QString InstanceName();

// What the start-up needs of the windows, installed by the executable. Each is optional: a hook
// that is not set is a stage that has nothing to show.
struct StartUpWindows {
    std::function<void()> showMainWindow;
    std::function<void()> unloadAllWindows;
    std::function<int()> screenHeightPixels;
};
void setStartUpWindows(StartUpWindows windows);
// Shows the quick item list modally when the company has no item; installed by the item windows.
std::function<void()>& ItemSetupOpener();

// The start-up sequence. Ends the program by throwing ProgramEnd (a second instance, no database).
void Main();
// Runs Main the way the executable does: the exit code when the program ended during start-up
// (after releasing what was left), nullopt when it lives on in the main window. An error that no
// step trapped is shown with its number and description and ends the program.
std::optional<int> StartProgram();
// Shows an error that no handler trapped in the system's form: "Run-time error '<number>':", a
// blank line and the description, with the error icon.
void ShowUntrappedError(const std::exception& e);
// Releases the connections and global objects without writing anything; after ProgramEnd.
void ReleaseProgram();

void ActivatePreviousInstance();
void ReadWorkstationOptions();
void SetUpSettingsFolder();
void SetUpTempFolder();
void CheckItemsAndParameters();
void RetrieveBackupdataset();
void OpenItemGrid();
// The orderly exit: never returns (throws ProgramEnd once everything is released).
[[noreturn]] void ShutDown(bool deleteTempReport);

} // namespace qb
