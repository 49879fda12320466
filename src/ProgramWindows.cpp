/*
 * Connects the code that asks for windows with the libraries that own them, by filling factory
 * functions, the members of the chartWindows() table and the report map inside that table. First
 * the install functions of the libraries run, then single hooks are assigned for windows that live
 * in other folders than their callers. The assigned lambdas open nothing here; they run later,
 * when a caller reaches for its hook. So this has to be done before the first hook is called. The
 * hooks are shared by the whole program, and assigning one again replaces what it held.
 */
#include "ProgramWindows.h"

#include "accounting/clsCustomerPastel.h"
#include "accounting/windows/AccountingWindowsInstall.h"
#include "accounting/windows/PackageImportWindows.h"
#include "accounting/windows/frmIssueCreditNote.h"
#include "accounting/windows/frmUpdateTaxCode.h"
#include "bookings/windows/BookingDetailWindows.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "contracts/clsInvUpdatePastel.h"
#include "contracts/windows/ChartContractWindows.h"
#include "contracts/windows/SubhireWindowsInstall.h"
#include "contracts/windows/frmDetailsProperty/PropertyWindowInstall.h"
#include "contracts/windows/frmDetailsStorage/StorageWindowInstall.h"
#include "contracts/windows/frmDetailsItem/ItemWindowInstall.h"
#include "contracts/windows/frmDetailsVehicle/VehicleWindowInstall.h"
#include "contracts/windows/frmGroups.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "core/windows/CoreWindowsInstall.h"
#include "core/windows/frmDateCheck.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSetupBranches.h"
#include "core/windows/frmShiftPrintLocation.h"
#include "core/windows/frmSetupCDrawer.h"
#include "core/windows/frmSetupMenuCategories.h"
#include "core/windows/frmSetupTagReader.h"
#include "restaurant/windows/frmRestaurantDiet.h"
#include "core/windows/frmSetupKestraTax.h"
#include "customers/windows/CustomerWindowsInstall.h"
#include "customers/windows/frmAddCustomer.h"
#include "documents/ContractInvoiceLayouts.h"
#include "documents/windows/DocumentsWindowsInstall.h"
#include "items/windows/frmItemSetup.h"
#include "items/windows/frmReportDiscountMatrix.h"
#include "controls/ModalHook.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "items/windows/frmSetupItemPriceMatrices.h"
#include "items/windows/frmSetupRatePriceMatrices.h"
#include "items/windows/frmSetupSpecials.h"
#include "statements/windows/SupplierWindowsInstall.h"
#include "reports/windows/ReportsWindowsInstall.h"
#include "transactions/windows/modPOSWindows.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"
#include "branches/windows/BranchesWindowsInstall.h"
#include "hygiene/windows/HygieneWindowsInstall.h"
#include "pos/windows/PosWindowsInstall.h"
#include "shifts/ShiftPackageInstall.h"
#include "shifts/windows/ShiftWindowsInstall.h"
#include "restaurant/windows/RestaurantWindowsInstall.h"
#include "contracts/windows/frmAddContract/ContractWindowInstall.h"
// The contract booking window of business type 2048.
#include "contracts/windows/frmDetailsContract/ContractBookingWindowInstall.h"

namespace qb {

// Where an install function and a later assignment set the same hook, the later one stands, so
// moving lines can change which window opens. The lambdas capture nothing and can be called long
// after this function has returned; what they need they look up when they run.
void InstallProgramWindows()
{
    // Each call makes a fresh object and hands its ownership to the caller.
    PackageInvUpdateFactory() = [] { return std::make_unique<clsInvUpdatePastel>(); };
    chartWindows().IssueCreditNote = [](clsReservation& reservation) { ShowIssueCreditNote(reservation); };
    InstallDateCheckWindow();
    InstallCoreWindows();
    InstallAccountingWindows();
    InstallItemWindows();
    InstallBookingChart();
    InstallBookingDetailWindows();
    InstallPropertyBookingWindow();
    InstallVehicleBookingWindow();
    InstallStorageBookingWindow();
    InstallItemBookingWindow();
    InstallTransactionWindows();
    InstallCustomerWindows();
    InstallSubhireWindows();
    InstallChartContractWindows();
    InstallContractWindow();
    InstallSupplierWindows();
    ReportsWindowsInstall();
    InstallWorkOrderWindows();
    BranchesWindowsInstall();
    HygieneWindowsInstall();
    InstallPosWindows();
    InstallShiftWindows();
    InstallShiftPackagePosting();
    InstallRestaurantWindows();
    RegisterContractInvoiceLayouts();
    DocumentsWindowsInstall();
    InstallLongTermContractWindow();
    // The contract booking window of business type 2048.
    InstallContractBookingWindow();
    // The windows of later folders that earlier windows open.
    frmAddCustomer::HourReadingOpener() = OpenPlantHourReadings;
    // Passes on what ShowSetupBranches gives back, so the return has to stay; the setup hooks that
    // follow hand nothing to their caller.
    chartWindows().setupBranches = [] { return ShowSetupBranches(); };
    chartWindows().setupKestraTax = [] { ShowSetupKestraTax(); };
    chartWindows().setupPastel = [] { ShowSetupPastelForBusinessType(); };
    chartWindows().setupPastelInterface = [] { ShowSetupPastelInterface(); };
    chartWindows().updateTaxCode = [] { ShowUpdateTaxCode(); };
    chartWindows().setupMYOB = [] { ShowSetupMYOB(); };
    // The report map is looked up when the window opens, not here, so an entry added further down,
    // such as frmReportDiscountMatrix, is in it as well.
    chartWindows().processingJournals = [] { ShowProcessingJournals(chartWindows().reportWindows); };
    chartWindows().setupEvolution = [] { ShowSetupEvolution(); };
    chartWindows().setupXero = [] { ShowSetupXero(); };
    // The caller names the copy by an enum value and needs no knowledge of clsCustomerPastel.
    // There is no default branch: a new PackageCopy value without its own case would return with
    // nothing done and no message.
    chartWindows().packageCopy = [](PackageCopy which) {
        switch (which) {
        case PackageCopy::Agents: clsCustomerPastel::ClearAndCopyAgents(); break;
        case PackageCopy::CostCodes: clsCustomerPastel::ClearAndCopyCostCodes(); break;
        case PackageCopy::CustomerCategories: clsCustomerPastel::ClearAndCopyCustomerCategories(); break;
        case PackageCopy::AccountingParameters: clsCustomerPastel::ClearAndCopyAccParameters(); break;
        case PackageCopy::InventoryCategories: clsCustomerPastel::ClearAndCopyInvCategory(); break;
        case PackageCopy::CostCodesToPackage: clsCustomerPastel::CopyCostCodesToPastel(); break;
        case PackageCopy::CustomerCategoryIndex: clsCustomerPastel::UpdateCustCatIndex(); break;
        case PackageCopy::CustomerOpenItems: clsCustomerPastel::UpdateCustomerOpenItem(); break;
        }
    };
    chartWindows().customersFromPastel = [] { ShowCustomerFromPastel(); };
    chartWindows().customersFromPastelCustom = [] { ShowCustomersFromPastelCustom(); };
    chartWindows().suppliersFromPastel = [] { ShowSuppliersFromPastel(); };
    chartWindows().pastelSellingPrices = [] { ShowPastelSellingPrices(); };
    chartWindows().pastelCustomerPrices = [] { ShowPastelCustomerPrices(); };
    // The window receives a callback with which it can open the rates setup. That hook is tested
    // when the callback runs, because it is not set in this function; without one installed the
    // callback does nothing.
    chartWindows().updateChargeCostPrice = [] {
        ShowUpdateChargeCostPrice([] {
            if (chartWindows().setupRates)
                chartWindows().setupRates();
        });
    };
    chartWindows().pastelPriceMatricesUpdate = [] { ShowPastelPriceMatricesUpdate(); };
    chartWindows().pastelCostPrices = [] { ShowPastelCostPrices(); };
    chartWindows().chargesToPastel = [] { ShowChargesToPastel(); };
    chartWindows().pastelInventory = [] { ShowPastelInventory(); };
    // Opens no window: the caller gets the answer of PackageHasInventoryItem for the code.
    chartWindows().packageHasItem = [](const QString& code) { return PackageHasInventoryItem(code); };
    // The window is a local object and is destroyed when the lambda ends, so it has to be shown
    // modally. A call that returned while it was still open would take the window away.
    chartWindows().setupPrintLocation = [] {
        frmShiftPrintLocation window(MainWindow());
        showModal(window);
    };
    // MainWindow() is called when the hook runs and not during installation, so the window gets
    // the main window of that moment.
    chartWindows().setupMenuCategories = [] { ShowSetupMenuCategories(MainWindow()); };
    chartWindows().setupTagReader = [] { ShowSetupTagReader(MainWindow()); };
    chartWindows().setupCashDrawer = [] { ShowSetupCDrawer(MainWindow()); };
    chartWindows().RestaurantDiet = [](std::int32_t bookingNumber) { ShowRestaurantDiet(bookingNumber, MainWindow()); };
    chartWindows().setupSpecials = [] { OpenSetupSpecials(nullptr); };
    chartWindows().setupRatePriceMatrices = [] { OpenSetupRatePriceMatrices(nullptr); };
    chartWindows().setupItemPriceMatrices = [] { OpenSetupItemPriceMatrices(nullptr); };
    // Reports are found in the map by this text, so the key must match the caller's spelling
    // exactly. The signature also brings a string, which this report has no use for and leaves
    // unnamed.
    chartWindows().reportWindows[QStringLiteral("frmReportDiscountMatrix")] = [](std::int32_t type, const QString&) {
        RunDiscountMatrixReport(nullptr, type);
    };
    // Uses the delivery address window as a picker: the caller gives the client and gets the
    // chosen site back through the two references.
    ItemMatrixSitePicker() = [](QWidget* parent, const QString& clientCode, QString& siteId, QString& site) {
        frmSetupCustDelivAddress sites(parent);
        // The client and the edit switch are set before Form_Load, so that the loading already
        // finds them.
        sites.ClientCode = clientCode;
        sites.AllowEdit = false;
        sites.Form_Load();
        showModal(sites);
        // Both texts are overwritten even when no site was chosen. The caller must go by the
        // result: an empty SiteID gives false, with the earlier texts already replaced.
        siteId = sites.SiteID;
        site = sites.Site;
        return !siteId.isEmpty();
    };
}

} // namespace qb
