#include "accounting/windows/AccountingWindowsInstall.h"

#include "accounting/ChargesToPackage.h"
#include "accounting/ItemImportOpeners.h"
#include "accounting/PastelSetupLayout.h"
#include "accounting/windows/frmChargesToPastel.h"
#include "accounting/windows/frmImportInvXero.h"
#include "accounting/windows/frmPastelInventory.h"
#include "accounting/windows/frmPastelCostPrices.h"
#include "accounting/windows/frmPastelCustomerPrices.h"
#include "accounting/windows/frmPastelInvImport.h"
#include "accounting/windows/frmPastelPath.h"
#include "accounting/windows/frmPastelPriceMatricesUpdate.h"
#include "accounting/windows/frmPastelSellingPrices.h"
#include "accounting/windows/frmProcessingJournals.h"
#include "accounting/windows/frmSetupMYOB.h"
#include "accounting/windows/frmSetupPastel/frmSetupKestra.h"
#include "accounting/windows/frmSetupPastelInterface.h"
#include "accounting/windows/frmUpdateChargeCostPrice.h"
#include "accounting/windows/frmUpdating.h"
#include "controls/ModalHook.h"
#include "core/AccountingStart.h"
#include "core/clsCaptions.h"
#include "core/modDatabase.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "items/collInventoryCategories.h"

namespace qb {

namespace {

// The package's item window for a charge or hire item just saved: IsItem before the record.
template <class Record>
void showPastelInvImport(Record& record, bool isItem)
{
    frmPastelInvImport window(MainWindow());
    window.Form_Load();
    window.setIsItem(isItem);
    window.setImportObj(record);
    showModal(window);
}

template <class Record>
void showImportInvXero(Record& record)
{
    frmImportInvXero window(MainWindow());
    window.setImportObj(record);
    showModal(window);
}

} // namespace

void InstallAccountingWindows()
{
    setPastelFolderPicker([] { return PickPastelFolder(MainWindow()); });
    setRunUpdatingWindow([] { RunUpdatingWindow(); });
    ItemImportOpeners& imports = itemImportOpeners();
    imports.pastelItem = [](clsItem& item) { showPastelInvImport(item, true); };
    imports.pastelCharge = [](clsRate& charge) { showPastelInvImport(charge, false); };
    imports.xeroItem = [](clsItem& item) { showImportInvXero(item); };
    imports.xeroCharge = [](clsRate& charge) { showImportInvXero(charge); };
}

void ShowSetupPastelInterface()
{
    frmSetupPastelInterface window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowSetupPastelForBusinessType()
{
    if (SetupWindowFor(BusinessType()) == SetupWindowKind::Kestra)
        ShowSetupKestra();
    else
        ShowSetupPastel();
}

void ShowProcessingJournals(
    const std::map<QString, std::function<void(std::int32_t value, const QString& caption)>>& reportWindows)
{
    frmProcessingJournals window(MainWindow());
    const auto history = reportWindows.find(QStringLiteral("frmReportHistory"));
    if (history != reportWindows.end() && history->second)
        window.openReportHistory = [open = history->second](std::int32_t reportType) { open(reportType, QString()); };
    window.Form_Load();
    showModal(window);
}

void ShowSetupMYOB()
{
    frmSetupMYOB window(MainWindow());
    showModal(window);
}

void ShowPastelSellingPrices()
{
    frmPastelSellingPrices window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowPastelCustomerPrices()
{
    frmPastelCustomerPrices window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowUpdateChargeCostPrice(std::function<void()> openChargeList)
{
    std::vector<InventoryCategoryEntry> categories;
    try {
        collInventoryCategories list;
        list.GetInventoryCategoryList();
        for (const auto& c : list)
            categories.push_back({c->Code(), c->Description()});
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    frmUpdateChargeCostPrice window(std::move(categories), std::move(openChargeList), MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowPastelPriceMatricesUpdate()
{
    frmPastelPriceMatricesUpdate window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowPastelCostPrices()
{
    frmPastelCostPrices window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowChargesToPastel()
{
    frmChargesToPastel window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowPastelInventory()
{
    frmPastelInventory window(MainWindow());
    window.Form_Load();
    showModal(window);
}

bool PackageHasInventoryItem(const QString& code) { return InventoryCodeExists(code); }

} // namespace qb
