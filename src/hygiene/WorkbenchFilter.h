#pragma once
// What the service workbench's lists are filtered by: the branch, the area and the options of
// the tab shown. The window reads it from its controls at every fill; nothing keeps it between.

#include "contracts/ContractPrintChoices.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

#include <cstdint>
#include <optional>

namespace qb {

enum class NextServiceChoice { ShowAll, SpecificDay, SpecificSite };

struct WorkbenchFilter {
    // Empty when the signed-in user's branch is not in the branch table: every list is empty then.
    std::optional<std::int32_t> BranchId;
    QString AreaCode = QStringLiteral("XX");  // "XX" keeps every site

    // Service Due
    bool DueSpecificDay = false;
    QDate DueDay;
    // Next Service
    NextServiceChoice NextService = NextServiceChoice::ShowAll;
    QDate NextServiceDay;
    QString NextServiceSite;
    // On Service
    bool SpecificAgent = false;
    QString Agent;
    bool SpecificDate = false;
    QDate OnServiceDay;
    bool HideCaptured = false;

    bool AllAreas() const { return AreaCode == QStringLiteral("XX"); }
};

// The area code of an entry of the area box: its text before the first blank.
QString AreaCodeOfEntry(const QString& entry);

// Where the workbench prints its slips: the screen alone on a demonstration workstation, else
// the screen, the slip printer and the PDF printer, the slip printer chosen. The printers are
// the workstation's (general, slip, PDF, demo).
inline PrinterChoices FillPrinterChoices(const std::array<QString, 4>& printers) { return POSPrinterChoices(printers); }

} // namespace qb
