#pragma once
// Puts the accounting settings windows behind their seams: the package folder picker that the
// start-up's check of the Pastel folder asks for. The chart's menu reaches the set-up windows
// through the openers below, which ProgramWindows hands to the chart.

#include <QString>

#include <cstdint>
#include <functional>
#include <map>

namespace qb {

void InstallAccountingWindows();

// Loads the interface choice window, shows it modally and unloads it.
void ShowSetupPastelInterface();
// Loads the Pastel Partner set-up window, shows it modally and unloads it.
void ShowSetupPastel();
// The same for its Kestra version.
void ShowSetupKestra();
// The chart's "Pastel" set-up entry: the window that lays out the company's business type.
void ShowSetupPastelForBusinessType();
// Loads the MYOB set-up window, shows it modally and unloads it.
void ShowSetupMYOB();
// The Evolution and Xero set-up windows, each loaded, shown modally and unloaded.
void ShowSetupEvolution();
void ShowSetupXero();
// The chart's Process > "Journals": the manual journal window, loaded, shown modally and
// unloaded; its history button opens the chart's report window "frmReportHistory".
void ShowProcessingJournals(
    const std::map<QString, std::function<void(std::int32_t value, const QString& caption)>>& reportWindows);

// The price-update windows of the chart's price-update menu, each loaded, shown modally and
// unloaded. "Update One Charge" of the cost-percentage window opens the charge list given.
void ShowPastelSellingPrices();
void ShowPastelCustomerPrices();
void ShowUpdateChargeCostPrice(std::function<void()> openChargeList);
void ShowPastelPriceMatricesUpdate();
void ShowPastelCostPrices();

// The chart's Modify menu: the charges sent to the package as inventory items, and the package's
// inventory items imported as charges; each loaded, shown modally and unloaded.
void ShowChargesToPastel();
void ShowPastelInventory();
// Whether the package holds an inventory item of exactly that code.
bool PackageHasInventoryItem(const QString& code);

} // namespace qb
