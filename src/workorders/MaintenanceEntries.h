#pragma once
// The two code lists a damage record names: the parts that can be damaged (Parts) and the kinds
// of damage (TypeDamage). An entry is a code the database assigns and a description; an entry
// that any damage names is never removed.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// Which list: the values the chart hands the list's window.
enum class MaintenanceList : std::int32_t { Parts = 0, DamageTypes = 1 };

struct MaintenanceEntry {
    std::int32_t Code = 0;
    QString Description;
};

// The list's entries ordered by description.
std::vector<MaintenanceEntry> LoadMaintenanceEntries(MaintenanceList list);

// The description as it is stored: blanks trimmed at both ends.
QString MaintenanceDescriptionText(const QString& typed);

// What a save or a delete came to. Refused: nothing written (a blank description, or a delete of
// an entry that a damage names). Vanished: another workstation removed the entry meanwhile.
enum class MaintenanceWrite { Done, Refused, Vanished };

// Adds an entry with the typed description, or gives an existing one the typed description.
MaintenanceWrite AddMaintenanceEntry(MaintenanceList list, const QString& typed);
MaintenanceWrite RenameMaintenanceEntry(MaintenanceList list, std::int32_t code, const QString& typed);

// Whether any damage, repaired or not, names the entry.
bool MaintenanceEntryInUse(MaintenanceList list, std::int32_t code);
// Removes the entry unless a damage names it; the check and the removal run in one transaction,
// so a damage recorded elsewhere after the window asked still keeps its entry.
MaintenanceWrite DeleteMaintenanceEntry(MaintenanceList list, std::int32_t code);

} // namespace qb
