#pragma once
// The windows the chart's menus open that live above the chart's library or are built with their
// own subsystems; each window's unit sets its opener when it installs. Each opener loads its
// window, sets the properties named beside it, shows it modally and unloads it, and answers the
// flag its caller reads after it closed. An empty opener is a window not installed: its entry is
// not offered.

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace qb {

class clsGroupReservation;
class clsReservation;

// What the supplier monthly statement is run with (report type 8, detailed).
struct SupplierMonthlyReportRequest {
    QString SupplierCode;
    QString SupplierName;
    int Month = 0;   // 1 to 12
    int Year = 0;
    QString ItemCode;
};

// What the contract invoicing reports.
struct GroupUpdateOutcome {
    bool Passed = false;
    QString Message;   // why it failed
};

// A word-processor document filled from a booking (the template listed under its description).
class IWordDocument {
public:
    virtual ~IWordDocument() = default;
    virtual void setDescription(const QString& description) = 0;
    // Opens the template and fills it from the booking.
    virtual void setReservation(clsReservation& booking) = 0;
    // The error raised while filling: number and description; none when it went well.
    virtual std::optional<std::pair<std::int32_t, QString>> ErrorRaised() const = 0;
    virtual void DisplayDocument() = 0;
    virtual void PrintDocument() = 0;
};

// The package calls of the Modify menu, made on a new customer-package object.
enum class PackageCopy {
    Agents,                 // ClearAndCopyAgents
    CostCodes,              // ClearAndCopyCostCodes
    CustomerCategories,     // ClearAndCopyCustomerCategories
    AccountingParameters,   // ClearAndCopyAccParameters
    InventoryCategories,    // ClearAndCopyInvCategory
    CostCodesToPackage,     // CopyCostCodesToPastel
    CustomerCategoryIndex,  // UpdateCustCatIndex
    CustomerOpenItems,      // UpdateCustomerOpenItem
};

struct ChartWindows {
    using Plain = std::function<void()>;
    using Flagged = std::function<bool()>;

    // Bar menu.
    // The hire contract window on a stored contract.
    std::function<void(std::int32_t groupNumber)> ContractDetails;
    // The hire contract window starting a new contract for the booking.
    std::function<void(std::int32_t bookingNumber, std::int32_t branchId, const QString& clientCode)> NewContract;
    std::function<void(std::int32_t bookingNumber)> RestaurantDiet;
    std::function<void(clsReservation& reservation)> IssueCreditNote;
    // The change-over dialog; true when the booking was replaced.
    std::function<bool(std::int32_t bookingNumber)> ChangeOver;
    std::function<void(std::int32_t bookingNumber, const QString& itemCode, const QString& customerCode)>
        PaymentReversal;
    std::function<void(std::int32_t bookingNumber)> RefundableCharges;
    // Runs the report without showing the report selection.
    std::function<void(const SupplierMonthlyReportRequest& request)> SupplierMonthlyReport;
    // The booking detail window of the business type; true when accepted.
    std::function<bool(std::int32_t bookingNumber)> BookingDetails;
    // The contract arrivals window, which puts the contract's bookings on rent.
    std::function<void(clsGroupReservation& group)> GroupArrivals;
    // Invoices a whole contract (clsGroupUpdate).
    std::function<GroupUpdateOutcome(clsGroupReservation& group)> GroupUpdate;

    // Edit menu.
    Flagged setupBranches;              // frmSetupBranches: NeedToBeRefreshed
    Plain setupRates;                   // frmSetupRates
    Plain setupMenuCategories;          // frmSetupMenuCategories
    Plain supplierCategories;           // frmSupplierCategories, AddNewCategory True
    Plain supplierServices;             // frmSupplierServices, AddNewService True
    Flagged contractManager;            // frmContractManager: IsDirty
    Plain setupSpecials;                // frmSetupSpecials
    Plain setupRatePriceMatrices;       // frmSetupRatePriceMatrices
    Plain setupItemPriceMatrices;       // frmSetupItemPriceMatrices
    Plain setupItemCategory;            // frmSetupItemCategory
    Plain setupServiceAgent;            // frmSetupServiceAgent
    Plain setupHygieneConsumables;      // frmSetupHygieneConsumables
    Plain setupPaymentTerms;            // frmSetupPaymentTerms
    Plain crossHireMatrices;            // frmCrossHireMatrices
    std::function<void(const QString& formType)> settlementDiscountScale;   // frmSettlementDiscountScale
    Plain setupOffHireDayStatuses;      // frmSetupOHDStatus
    Plain setupCurrencyExchange;        // frmSetupCurrencyExchange
    // frmMaintenanceItemType, MaintenanceEditType 0 parts or 1 damage types, MaintenanceSelectDisplay False.
    std::function<void(std::int16_t editType)> maintenanceItemType;
    Plain itemProfitLoss;               // frmItemPLStatement

    // Setup menu and its Interfaces.
    Plain setupDocuments;               // frmSetupDocuments
    Plain setupSeasons;                 // frmSetupSeason
    Plain setupCashDrawer;              // frmSetupCDrawer
    Plain setupPrintLocation;           // frmShiftPrintLocation
    Plain setupDepositInterestRates;    // frmSetupDepInterestRates
    Plain setupCheckList;               // frmSetupCheckList
    Plain setupReminders;               // frmSetupReminders
    Plain setupTagReader;               // frmSetupTagReader
    Plain setupRentalDayLimits;         // frmSetupRentalDayLimits
    Plain setupCompanyPOS;              // frmSetupCompanyPOS
    Plain setupEmail;                   // frmSetupEmail, LockInclude False, SaveSettingsOnly True
    Plain setupKestraTax;               // frmSetupKestraTax
    Plain setupPastel;                  // frmSetupPastel
    Plain setupPastelInterface;         // frmSetupPastelInterface
    Plain setupEvolution;               // frmSetupEvolution
    Plain setupMYOB;                    // frmSetupMYOB
    Plain setupXero;                    // frmSetupXero
    // Help menu: frmSingleDateReports with the caption that chooses its report.
    std::function<void(const QString& caption)> singleDateReports;

    // Process menu.
    Plain monthEnd;                     // frmMonthEnd
    Plain processBankStatements;        // frmProcessBankStatements
    Plain processingJournals;           // frmProcessingJournals
    // frmDepositInterestManager: when IsRollPossible shows it and answers true; otherwise answers
    // false with the reason, not shown. Unloaded in both cases.
    std::function<bool(QString& reason)> depositInterestRoll;
    Plain bulkChargeUpdate;             // frmBulkChargeUpdate
    Plain branchTransfers;              // frmBranchTransfers
    Plain hygieneMaintenance;           // frmHygieneMaintenance
    Plain hygieneSchedule;              // frmHygieneSchedule
    Plain setupWorkOrder;               // frmSetupWorkOrder
    Plain workOrderInvoicing;           // frmWorkOrderInvoicing
    std::function<void(bool supplierSide)> plantHourReading;   // frmPlantHourReading, IsSupplierSide
    Plain workOrderStockExport;         // frmWorkOrderStockExport

    // Modify menu and its Update Prices.
    Plain renumberItem;                 // frmRenumberItem
    Plain clearCustomerReceipts;        // frmReportClearCustHistory, OperationType 2
    Plain customersFromPastel;          // frmCustomerFromPastel
    std::function<void(PackageCopy)> packageCopy;   // clsCustomerPastel
    Plain suppliersFromPastel;          // frmSuppliersFromPastel
    Plain updateItemTariff;             // frmUpdateItemTariff
    Plain chargesToPastel;              // frmChargesToPastel
    Plain itemCreate;                   // frmItemCreate
    Plain pastelInventory;              // frmPastelInventory
    Plain updateTaxCode;                // frmUpdateTaxCode
    Plain customersFromPastelCustom;    // frmCustomersFromPastelCustom
    Plain pastelCostPrices;             // frmPastelCostPrices
    Plain pastelSellingPrices;          // frmPastelSellingPrices
    Plain pastelPriceMatricesUpdate;    // frmPastelPriceMatricesUpdate
    Plain pastelCustomerPrices;         // frmPastelCustomerPrices
    Plain updateChargeCostPrice;        // frmUpdateChargeCostPrice
    Plain sellingPricesUpdate;          // frmSellingPricesUpdate

    // Documents of the bar menu whose layouts are built with their own subsystems.
    // frmReportViewer: caption, FileName, BookingNumber.
    std::function<void(const QString& caption, const QString& path, std::int32_t bookingNumber)> reportViewer;
    // DRVehicleCustom: DisplayReservation with the booking number and the title.
    std::function<void(std::int32_t bookingNumber, const QString& title)> vehicleCustomDocument;
    std::function<void(clsReservation&, const QString& title)> roomInvoice;       // DRRoomPlain.RoomInvoice
    std::function<void(clsReservation&, const QString& title)> propertyInvoice;   // DRRoomPlain.PropertyInvoice
    std::function<void(clsReservation&)> standardInvoice;                          // DRInvoice.GenerateReport
    std::function<void(clsReservation&)> generalBookingForm;                       // DRGeneralBookingForm
    std::function<void(clsReservation&)> confirmation;                             // DRConfirmation.ShowReport
    // A contract's invoice: the designer chosen (DocType 0 for the Ghana one), the contract's number,
    // the pro-forma flag, shown in frmCRViewer with the caption.
    std::function<void(const QString& designer, std::int32_t contract, bool proforma, const QString& caption)> contractInvoice;
    // frmReportHistory, ReportType 4: the customer, the month entry (January 0) and the year.
    std::function<void(const QString& clientCode, int monthEntry, int year)> customerStatement;
    // crDepartStatement of the booking in frmCRViewer, captioned "Departure Statement".
    std::function<void(std::int32_t bookingNumber)> departureStatement;
    // clsWordDocument.
    std::function<std::unique_ptr<IWordDocument>()> wordDocument;

    // Reports menu. The report windows by name ("frmAvailable", "frmReportHistory", ...): each is
    // given the value its entry sets (ListType, ReportType, frmType, PosSalesHistory, SupplierType,
    // OperationType; Inclusive and Active as 1 or 0; for frmListInvoiced the command: 0 contracts
    // not invoiced, 1 invoiced, 2 income), -1 when the entry sets none, and the caption it sets
    // (empty when none); it shows the window as its entry says.
    std::map<QString, std::function<void(std::int32_t value, const QString& caption)>> reportWindows;
    // crSupplierListing with ReportType 0 in frmCRViewer, shown when it has rows.
    Plain supplierListing;
    // crOutOfDateContractDeposits in frmCRViewer, shown when it has rows.
    Plain outOfDateContractDeposits;
    // clsReportTenantAudit: writes and opens the audit; answers whether it had rows.
    Flagged customerAudit;
    // The accounting package's inventory: whether it holds an item of the code.
    std::function<bool(const QString& code)> packageHasItem;

    // File menu: frmExcelScreenDump over the chart's shown period.
    std::function<void(const QDate& start, const QDate& end)> exportToExcel;
};

// Reset between tests to no opener.
ChartWindows& chartWindows();

} // namespace qb
