// The Reports menu: the report windows of the report subsystems, each with the report or list type
// its entry stands for, and the reports the chart writes itself.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "bookings/ChartReports.h"
#include "bookings/windows/frmGridItem/ChartMenuTable.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/frmAuditLog.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One entry: its menu and index, caption, and the report window it opens with the value and
// caption it sets; no window for the chart's own entries and separators.
struct ReportRow {
    // Name of the MenuArray that holds the entry. It is the same text that createReportMenus
    // registers and that the click handler passes back, so a menu name spelled differently here
    // would match no click.
    const char* menu;
    // Place of the entry within its menu, and with the menu name the key of the row. The numbers
    // may have gaps: the customer menu has no row for 2, 8 or 13. For "mnuReports" rows it is a
    // value of the Top enum.
    int index;
    // Text of a submenu entry. Rows of "mnuReports" leave it empty because TopLevel already
    // supplies their text and the fill loop skips them.
    const char* caption;
    // Key looked up in chartWindows().reportWindows. Besides null there is the text "-", which
    // marks an entry with no window to open: hideUnbuiltReports hides it, and a click on it would
    // find no opener.
    const char* window = nullptr;
    // First argument of the window's opener. It lets one window serve many entries, as
    // frmAvailable does with 0 for the availability list and 8 for the overdue report. Rows that
    // have nothing to choose pass the default -1 through.
    int value = -1;
    // Second argument of the opener. The texts "@start" and "@end" are markers, replaced at the
    // click by the company's own words for the two actions; other texts are passed as they stand.
    const char* setCaption = "";
    // When set, the click runs the opener inside withHourglass instead of calling it directly.
    bool hourglass = false;
};

// The top level: a submenu's name, a command, or a separator.
struct TopRow {
    // A double ampersand shows as one, since Qt takes a single one as the mark of a shortcut key.
    // The text "-" alone makes a separator.
    const char* caption;
    // Name under which the submenu is registered. Rows refers to it in its menu field, and null
    // means the entry is a plain command.
    const char* submenu = nullptr;
};

// The order here must follow the Top enum, because createReportMenus numbers these entries by
// counting them. Adding, removing or moving an entry without the same change in the enum shifts
// the later numbers, and clicks, captions and hiding would then reach the wrong entries.
const TopRow TopLevel[] = {
    {"Arrivals && Departures", "mnuReportsArrivalsAndDeparturesItem"}, {"Arrivals && Departures"},
    {"Hygiene", "mnuReportsHygieneItem"}, {"Activity", "mnuReportsActivityItem"}, {"List Of Availability"},
    {"Rental Agreement List"}, {"Overdue Report"}, {"Agency Status"}, {"-"},
    {"Rental Statistics", "mnuReportsRentalStatsItem"}, {"Usage Report"}, {"Utilization"}, {"Audit Log By User"},
    {"Comments && Remarks"}, {"-"}, {"List", "mnuReportsListItem"}, {"-"}, {"Contracts NOT Invoiced"},
    {"Invoiced Contracts"}, {"Deposits", "mnuReportsDepositsItem"}, {"Month-End"}, {"Monthly Rental Commission"},
    {"Income To..."}, {"Sales History", "mnuReportsSalesHistoryItem"}, {"Takings Per User"},
    {"Hire Item Profit/Loss"}, {"Contract Projected Daily Income"}, {"-"}, {"Restaurant and Diet Report"},
    {"Housekeeping Report"}, {"Bednights Report"}, {"-"}, {"Subhire", "mnuReportsSubhireItem"},
    {"Works Orders", "mnuReportsWorksOrdersItem"}, {"Inspections"}, {"Work Orders", "mnuReportsDamagesItem"},
    {"Maintenance Billed To", "mnuReportsMaintenanceItem"}, {"-"}, {"Customer", "mnuReportsCustomerItem"},
    {"Occupants", "mnuReportsOccupantItem"}, {"Suppliers", "mnuReportsSupplier"}, {"Journal Processing"},
    {"Municipal Charges"}, {"-"}, {"Contracts"}, {"Contract Escalations"}, {"Hour Readings", "mnuReportsReadings"},
    {"Contract Details"}, {"Recovery Contracts"}, {"Check for Double Bookings"}, {"Consolidated Monthly Invoice"},
    {"Monthly Usage Report by Category"},
};

// The top-level entries by their index among the entries (separators have none), named as the
// menu's controls.
enum Top {
    // Separators are left out of the count. Agency Status is 7 and a separator follows it in
    // TopLevel, yet Rental Statistics is 8, not 9. The values serve as indexes into the top menu
    // and as the index field of the "mnuReports" rows.
    mnuReportsArrivalsAndDeparturesMain, mnuReportsArrivalsAndDeparturesAll, mnuReportsHygieneMain,
    mnuReportsActivityMain, mnuReportsListOfAvailability, mnuReportsRentalAgreementList, mnuReportsOverdue,
    mnuReportsAgencyStatus, mnuReportsRentalStatsMain, mnuReportsUsage, mnuReportsUtilization,
    mnuReportsAuditLogByUser, mnuReportsCommentsRemarks, mnuReportsListMain, mnuReportsListUnupdatedReservations,
    mnuReportsListUpdatedReservations, mnuReportsDepositsMain, mnuReportsMonthEnd, mnuReportsMonthlyRentalCommission,
    mnuReportsIncomeTo, mnuReportsSalesHistoryMain, mnuReportsUserTakings, mnuItemProfitLoss,
    mnuReportsContractDailyIncome, mnuReportsRestaurantAndDiet, mnuReportsHousekeeping, mnuReportsBednights,
    mnuReportsSubhireMain, mnuReportsWorksOrdersMain, mnuReportsInspections, mnuReportsDamagesMain,
    mnuReportsMaintenanceMain, mnuReportsCustomerMain, mnuReportsOccupantsMain, mnuReportsSupplierMain,
    mnuReportsJournalProcessing, mnuReportsMunicipalCharges, mnuReportsContracts, mnuReportsContractEscalations,
    mnuReportsHourReadings, mnuReportsContractDetails, mnuReportsRecovery, mnuReportsDuplicates, mnuReportsMonthlyInv,
    mnuReportsMonthlyUsageByCategory
};

// Short names for two window keys that many rows share; those rows differ in the value they pass.
const char* const Rh = "frmReportHistory";
const char* const Available = "frmAvailable";

// The table drives three steps: filling the submenus, hiding what cannot be opened, and finding
// what a click should do. A menu name and index pair must occur once, since the click handler
// scans to the end and would take the last match. Within a submenu the order of rows is also the
// order in which entries are added.
const ReportRow Rows[] = {
    {"mnuReportsArrivalsAndDeparturesItem", 0, "Arrivals List", "frmArrival", -1, "@start"},
    {"mnuReportsArrivalsAndDeparturesItem", 1, "Gate Arrival List", "frmSingleDateReports", -1, "Gate Arrival Report"},
    {"mnuReportsArrivalsAndDeparturesItem", 2, "Departure List", "frmArrival", -1, "@end"},
    {"mnuReportsArrivalsAndDeparturesItem", 3, "Gate Departure List", "frmSingleDateReports", -1, "Gate Departure Report"},
    {"mnuReports", mnuReportsArrivalsAndDeparturesAll, "", "frmReportArrivals"},
    {"mnuReportsHygieneItem", 0, "Service Report", "frmHygieneReport", 0, "", true},
    {"mnuReportsHygieneItem", 1, "Route Sheet", "frmHygieneReport", 1, "", true},
    {"mnuReportsHygieneItem", 2, " Re-Schedule Audit Log", Available, 17},
    {"mnuReportsHygieneItem", 3, "Document Number Reporting", Available, 18},
    {"mnuReportsHygieneItem", 4, "Ablution Hire Details", Available, 16},
    {"mnuReportsActivityItem", 0, "Daily Activity Report", Available, 1, "", true},
    {"mnuReportsActivityItem", 1, "Current Activity", Available, 6, "", true},
    {"mnuReportsActivityItem", 2, "Item Activity Report", Available, 2, "", true},
    {"mnuReportsActivityItem", 3, "Movement Sheet", "frmReportByDate", 6},
    {"mnuReportsActivityItem", 4, "Current Facility Status", Available, 7, "", true},
    {"mnuReportsActivityItem", 5, "Noticed Bookings"},
    {"mnuReportsActivityItem", 6, "Daily Status Report", Available, 11, "", true},
    {"mnuReportsActivityItem", 7, "Supplier Daily Status", Available, 21, "", true},
    {"mnuReports", mnuReportsListOfAvailability, "", Available, 0, "", true},
    {"mnuReports", mnuReportsRentalAgreementList, "", Available, 5, "", true},
    {"mnuReports", mnuReportsOverdue, "", Available, 8, "", true},
    {"mnuReports", mnuReportsAgencyStatus, "", "frmReportAgencyStatus"},
    {"mnuReports", mnuReportsInspections, "", Available, 9, "", true},
    {"mnuReports", mnuReportsContractDetails, "", Available, 15},
    {"mnuReports", mnuReportsRecovery, "", Available, 20},
    {"mnuReportsRentalStatsItem", 0, "Day-By-Day (Facility)", "frmReportByDate", 1},
    {"mnuReportsRentalStatsItem", 1, "Day-By-Day (Rent)", "frmReportByDate", 8},
    {"mnuReportsRentalStatsItem", 2, "By Item tariff (Rent)", "frmReportByDate", 2},
    {"mnuReportsRentalStatsItem", 3, "By Rates (Rent)", "frmReportByDate", 5},
    {"mnuReportsRentalStatsItem", 4, "By Agent (Rent)", "frmReportByDate", 3},
    {"mnuReportsRentalStatsItem", 5, "By Supplier (Rent)", "frmReportByDate", 4},
    {"mnuReportsRentalStatsItem", 6, "By Customer Category (Rent)", "frmReportByDate", 7},
    {"mnuReportsRentalStatsItem", 7, "By Customer", "frmReportRentalByDate", 0},
    {"mnuReportsRentalStatsItem", 8, "By Customer (Inclusive Totals)", "frmReportRentalByDate", 1},
    {"mnuReports", mnuReportsUsage, "", "frmUsageReport"},
    {"mnuReports", mnuReportsUtilization, "", "frmUtilization"},
    {"mnuReports", mnuReportsAuditLogByUser, ""},
    {"mnuReports", mnuReportsCommentsRemarks, "", "frmBookingCommentRemarks"},
    {"mnuReportsListItem", 0, "Categories", "frmLists", 4},
    {"mnuReportsListItem", 1, "Item", "frmLists", 1},
    {"mnuReportsListItem", 2, "Kit Item Groups", "frmLists", 8},
    {"mnuReportsListItem", 3, "Rates", "frmLists", 2},
    {"mnuReportsListItem", 4, "Charges not linked to Pastel"},
    {"mnuReportsListItem", 5, "Charge Customer Prices (Price Matrices)", "frmReportDiscountMatrix", 1},
    {"mnuReportsListItem", 6, "Charge Customer Category Prices (Price Matrices)", "frmReportDiscountMatrix", 2},
    {"mnuReportsListItem", 7, "Item Stock Take", "frmLists", 34},
    {"mnuReportsListItem", 8, "Items by Home Branch", "frmLists", 35},
    {"mnuReportsListItem", 9, "Items by Sub-Category", "frmLists", 36},
    {"mnuReportsListItem", 10, "Branch Transfer", "frmReportItemTransferByDate"},
    {"mnuReportsListItem", 11, "Kit Items", "frmLists", 37},
    {"mnuReportsListItem", 12, "Branch Transfer History", "frmBranchTransferHistory"},
    {"mnuReportsListItem", 13, "Item Customer Discount (Discount Matrices)", "frmReportDiscountMatrix", 3},
    {"mnuReportsListItem", 14, "Item Customer Category Discount (Discount Matrices)", "frmReportDiscountMatrix", 4},
    {"mnuReportsListItem", 15, "Item Customer Site Discount (Discount Matrices)", "frmReportDiscountMatrix", 5},
    {"mnuReportsListItem", 16, "Item Prices", "frmLists", 38},
    {"mnuReportsListItem", 17, "Hire Items on Site (Confirmation)", "frmReportRentalBySite"},
    {"mnuReportsListItem", 18, "List Item Links", "frmLists", 16},
    {"mnuReports", mnuReportsListUnupdatedReservations, "", "frmListInvoiced", 0},
    {"mnuReports", mnuReportsListUpdatedReservations, "", "frmListInvoiced", 1},
    {"mnuReports", mnuReportsIncomeTo, "", "frmListInvoiced", 2},
    {"mnuReportsDepositsItem", 0, "Deposit Transaction Listing", "frmReportDeposits"},
    {"mnuReportsDepositsItem", 1, "Deposit Statement", "frmDepositStatement"},
    {"mnuReportsDepositsItem", 2, "Deposit Interest", Rh, 14},
    {"mnuReportsDepositsItem", 3, "Out Of Date Contract Deposits"},
    {"mnuReports", mnuReportsMonthEnd, "", "frmMonthReport", 0},
    {"mnuReports", mnuReportsMonthlyRentalCommission, "", "frmMonthReport", 1},
    {"mnuReportsSalesHistoryItem", 0, "Item Sales History", "frmSalesHistory", 0},
    {"mnuReportsSalesHistoryItem", 1, "POS Sales History", "frmSalesHistory", 1},
    {"mnuReportsSalesHistoryItem", 2, "POS Sales Per Item History", "frmSalesHistory", 2},
    {"mnuReports", mnuReportsUserTakings, "", Rh, 22},
    {"mnuReports", mnuItemProfitLoss, ""},
    {"mnuReports", mnuReportsContractDailyIncome, "", "frmContractDailyIncome"},
    {"mnuReports", mnuReportsRestaurantAndDiet, "", "frmSingleDateReports", -1, "Restaurant & Diet Report"},
    {"mnuReports", mnuReportsHousekeeping, "", Rh, 20},
    {"mnuReports", mnuReportsBednights, "", "frmBednights"},
    {"mnuReports", mnuReportsMonthlyInv, "", "frmReportsConsolidatedInvoice", 0},
    {"mnuReports", mnuReportsMonthlyUsageByCategory, "", "frmReportsConsolidatedInvoice", 1},
    {"mnuReportsSubhireItem", 0, "Activity", Available, 3, "", true},
    {"mnuReportsSubhireItem", 1, "Profit/Loss", Available, 12, "", true},
    {"mnuReportsSubhireItem", 2, "Subhires vs Suppliers", "frmReportByDate", 0},
    {"mnuReportsSubhireItem", 3, "Supplier vs Customer", Rh, 12},
    {"mnuReportsSubhireItem", 4, "Supplier Generated Invoices", "frmReportByDate", 9},
    {"mnuReportsWorksOrdersItem", 0, "Active", "frmMaintenanceUpdate", 1},
    {"mnuReportsWorksOrdersItem", 1, "Completed", "frmMaintenanceUpdate", 0},
    {"mnuReportsDamagesItem", 0, "Maintenance per Hire Item", "frmDamageReport"},
    {"mnuReportsDamagesItem", 1, "Maintenance Due", Rh, 24},
    {"mnuReportsDamagesItem", 2, "Workorders Filtered", "frmWorksOrdersFiltered"},
    // What the three open is not settled: they are not offered.
    {"mnuReportsMaintenanceItem", 0, "Tenant", "-"},
    {"mnuReportsMaintenanceItem", 1, "Owner", "-"},
    {"mnuReportsMaintenanceItem", 2, "Office", "-"},
    {"mnuReportsCustomerItem", 0, "List Customers", Rh, 18},
    {"mnuReportsCustomerItem", 1, "Customer Search", "frmCustomerReports"},
    {"mnuReportsCustomerItem", 3, "List Invoices", Rh, 7},
    {"mnuReportsCustomerItem", 4, "Customer Receipts", Rh, 0},
    {"mnuReportsCustomerItem", 5, "Unallocated Funds", Rh, 6},
    {"mnuReportsCustomerItem", 6, "Unpaid Customers", "frmReportClearCustHistory", 1},
    {"mnuReportsCustomerItem", 7, "Item History", Rh, 19},
    {"mnuReportsCustomerItem", 9, "Customer Statement", "frmCustomerStatement"},
    {"mnuReportsCustomerItem", 10, "Customer Custom Invoice", Rh, 9},
    {"mnuReportsCustomerItem", 11, "Kestra Aging", Rh, 21},
    {"mnuReportsCustomerItem", 12, "Reconciliation Statement", Rh, 13},
    {"mnuReportsCustomerItem", 14, "Negative Receipts", Rh, 23},
    {"mnuReportsCustomerItem", 15, "Customer Audit"},
    {"mnuReportsCustomerItem", 16, "Customer Bulk Document Printing", "frmCustomerBulkInvoicing"},
    {"mnuReportsCustomerItem", 17, "Customer Outstanding Balances", "frmCustomerAgeInput"},
    {"mnuReportsCustomerItem", 18, "Customer Credit Limit", "frmCustomerCreditLimit"},
    {"mnuReportsCustomerItem", 19, "Customer On Rent Due", "frmCustomerOnRentDue"},
    {"mnuReportsCustomerItem", 20, "Customer Bulk Document Export", "frmCustomerBulkExport"},
    {"mnuReportsCustomerItem", 21, "Contract / Transaction Reconciliation", Rh, 25},
    {"mnuReportsCustomerItem", 22, "Customer - Due per Item (Invoiced)", "frmCustPriceHistory", 0},
    {"mnuReportsCustomerItem", 23, "Customer - Due per Item (Insurance)", "-"},
    {"mnuReportsCustomerItem", 24, "Customer - Due per Item (Price and Insurance)", "-"},
    {"mnuReportsCustomerItem", 25, "Settlement Discount Reporting", Available, 19},
    {"mnuReportsOccupantItem", 0, "Tags", Rh, 15},
    {"mnuReportsOccupantItem", 1, "Listing", Rh, 16},
    {"mnuReportsSupplier", 0, "List All"},
    {"mnuReportsSupplier", 1, "Categories And Services", "frmSupplierReports", 1},
    {"mnuReportsSupplier", 2, "Service Quality", "frmSupplierReports", 2},
    {"mnuReportsSupplier", 3, "Supplier Payments", Available, 10},
    {"mnuReportsSupplier", 4, "Supplier Monthly Report", Rh, 8},
    {"mnuReportsSupplier", 6, "Supplier (Manufacturer) - Due per Item (Price)", "frmSupplierPriceHistory", 0},
    {"mnuReportsSupplier", 7, "Supplier (Manufacturer) - Due per Item (Insurance)", "frmSupplierPriceHistory", 1},
    {"mnuReportsSupplier", 8, "Supplier (Manufacturer) - Due per Item (Price and Insurance)", "frmSupplierPriceHistory", 2},
    {"mnuReportsSupplierPaymentSum", 0, "Landlord", "frmSupplierPaymentSummary", 0},
    {"mnuReportsSupplierPaymentSum", 1, "Municipality", "frmSupplierPaymentSummary", 1},
    {"mnuReportsSupplierPaymentSum", 2, "Maintenance", "frmSupplierPaymentSummary", 2},
    {"mnuReports", mnuReportsJournalProcessing, "", Rh, 5},
    {"mnuReports", mnuReportsMunicipalCharges, "", "frmReportMunicipalCharges"},
    {"mnuReports", mnuReportsContracts, "", Rh, 10},
    {"mnuReports", mnuReportsContractEscalations, "", Rh, 11},
    {"mnuReportsReadings", 0, "Customer Hour Readings"},
    {"mnuReportsReadings", 1, "Supplier Hour Readings"},
    {"mnuReports", mnuReportsDuplicates, ""},
};

} // namespace

// Builds the menus in steps that depend on each other: the top level with its empty submenus, the
// entries from Rows, the company's captions over the fixed ones, and last the visibility rules.
// Menu(name) finds a submenu by its name, so the submenus must be registered before Rows is read.
void frmGridItem::createReportMenus()
{
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuReports"_s, u"&Reports"_s, this));
    // The reference is to the MenuArray itself, which the vector holds by pointer. It therefore
    // stays valid while later push_back calls make the vector move its contents.
    MenuArray& top = *m_menus.back();
    menuBar->addMenu(top.menu());
    int index = 0;
    for (const TopRow& row : TopLevel) {
        // A separator is added without advancing index, which keeps the numbering in step with the
        // Top enum.
        if (QString::fromLatin1(row.caption) == u"-"_s) {
            top.addSeparator();
            continue;
        }
        // The entry is made first even when it heads a submenu, because the submenu is attached to
        // the action that this call creates.
        top.setEntry(index, QString::fromLatin1(row.caption));
        if (row.submenu) {
            const QString name = QString::fromLatin1(row.submenu);
            m_menus.push_back(std::make_unique<MenuArray>(name, QString::fromLatin1(row.caption), this));
            MenuArray& sub = *m_menus.back();
            top.action(index)->setMenu(sub.menu());
            // The name is captured by value, as the handler outlives the loop. It has to travel
            // with the index because submenus number their entries separately: index 0 is Arrivals
            // List in one and Service Report in another.
            sub.setHandler([this, name](int i) { mnuReports_Click(name, i); });
        }
        ++index;
    }
    top.setHandler([this](int i) { mnuReports_Click(u"mnuReports"_s, i); });
    // This submenu hangs under an entry of the suppliers menu and not under the top level, so the
    // loop above does not make it. It must exist before the Rows loop, which fills its three
    // entries like those of the others.
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuReportsSupplierPaymentSum"_s, u"Payment Summary"_s, this));
    MenuArray& payments = *m_menus.back();
    payments.setHandler([this](int i) { mnuReports_Click(u"mnuReportsSupplierPaymentSum"_s, i); });
    for (const ReportRow& row : Rows) {
        const QString menu = QString::fromLatin1(row.menu);
        // Top-level rows are passed over: their captions were set from TopLevel, and the empty
        // caption in the row would replace them.
        if (menu != u"mnuReports"_s)
            Menu(menu).setEntry(row.index, QString::fromLatin1(row.caption));
        // The separators follow entries 1, 7 and 12 as the rows are added in table order. The next
        // numbers, 2, 8 and 13, belong to no row, so code that walks this menu by index must ask
        // whether an entry exists.
        if (menu == u"mnuReportsCustomerItem"_s && (row.index == 1 || row.index == 7 || row.index == 12))
            Menu(menu).addSeparator();
        // Entry 5 has no row because it opens a submenu rather than a report. It is added right
        // after entry 4 so that it stands between 4 and 6.
        if (menu == u"mnuReportsSupplier"_s && row.index == 4) {
            Menu(menu).setEntry(5, u"Payment Summary"_s);
            Menu(menu).action(5)->setMenu(payments.menu());
        }
    }
    // The company's words replace the fixed captions once the entries exist. Without a captions
    // object the texts of the tables stay. The indexes are those of Rows, so renumbering a row
    // means changing its line here too.
    if (const clsCaptions* c = Captions().get()) {
        Menu(u"mnuReportsArrivalsAndDeparturesItem"_s).setCaption(0, c->ActionStartPlural() + u" List"_s);
        Menu(u"mnuReportsArrivalsAndDeparturesItem"_s).setCaption(2, c->ActionEndPlural() + u" List"_s);
        Menu(u"mnuReportsActivityItem"_s).setCaption(2, c->ItemCaption() + u" Activity Report"_s);
        Menu(u"mnuReportsListItem"_s).setCaption(1, c->ItemCaptionPlural());
        Menu(u"mnuReportsListItem"_s).setCaption(0, c->CategoryCaptionPlural());
        Menu(u"mnuReportsListItem"_s).setCaption(3, c->RateCaptionPlural());
        Menu(u"mnuReportsCustomerItem"_s).setCaption(7, c->ItemCaption() + u" History"_s);
        Menu(u"mnuReportsSubhireItem"_s).setCaption(2, c->SubhireCaption() + u" VS "_s + c->SupplierCaptionPlural());
        Menu(u"mnuReportsRentalStatsItem"_s).setCaption(6, u"By "_s + c->CustomerCaption() + u" Category"_s);
        Menu(u"mnuReportsCustomerItem"_s).setCaption(15, c->CustomerCaption() + u" Audit"_s);
        // The heading is put together with the word "And", so no doubled ampersand is needed here
        // as it is in the table.
        top.setCaption(mnuReportsArrivalsAndDeparturesMain, c->ActionStartPlural() + u" And "_s + c->ActionEndPlural());
        top.setCaption(mnuReportsSubhireMain, c->SubhireCaption());
        top.setCaption(mnuReportsSupplierMain, c->SupplierCaptionPlural());
    }
    // This heading is set outside the block above, so it replaces the table's "Work Orders"
    // whether or not the company has captions of its own.
    top.setCaption(mnuReportsDamagesMain, u"Maintenance"_s);
    // Entry 4 here and entry 18 of the list menu depend on the interface switch. Both are set
    // again by each call of this method, and the business profile below may still change the
    // second.
    Menu(u"mnuReportsRentalStatsItem"_s).setVisible(4, UsePastelInterface());
    Menu(u"mnuReportsListItem"_s).setVisible(18, UsePastelInterface());
    // Entries 4 and 15 are hidden for every business type, and applyReportProfile does not bring
    // them back. Their rows stay in the table so that the other entries keep their numbers.
    Menu(u"mnuReportsCustomerItem"_s).setVisible(4, false);
    Menu(u"mnuReportsCustomerItem"_s).setVisible(15, false);
    // Runs last because the profile of a business type must win over the general settings made
    // above.
    applyReportProfile();
}

// Adjusts the menus to the business type. Two types have lists of their own; for other types the
// method changes nothing and the settings of createReportMenus stand. It works on entries by
// number, so it needs the menus to be filled already.
void frmGridItem::applyReportProfile()
{
    // Sets the visibility of several entries of one menu. Despite its name it also shows them: the
    // last argument is the state to set, and leaving it out hides. That lets one call follow a
    // setting, as with supplierPricing below.
    const auto hide = [this](const char* menu, std::initializer_list<int> entries, bool visible = false) {
        for (const int i : entries)
            Menu(QString::fromLatin1(menu)).setVisible(i, visible);
    };
    const std::shared_ptr<clsParameters>& p = Parameters();
    // Without a parameters object supplier pricing counts as off, which hides the entries tied to
    // it in the equipment hire branch.
    const bool supplierPricing = p && p->UseSupplierPricing();
    if (BusinessType() == business::DudivuraHire) {
        hide("mnuReportsArrivalsAndDeparturesItem", {1, 3});
        hide("mnuReportsActivityItem", {4, 3, 5, 6, 7});
        hide("mnuReportsSubhireItem", {3});
        hide("mnuReportsSupplier", {1, 2, 3, 4, 5});
        hide("mnuReportsCustomerItem", {14});
        // Hiding a heading such as mnuReportsCustomerMain takes its whole submenu out of reach,
        // whatever the state of the entries inside it.
        hide("mnuReports", {mnuReportsArrivalsAndDeparturesAll, mnuReportsAgencyStatus, mnuReportsRentalAgreementList,
                            mnuReportsMonthlyRentalCommission, mnuReportsRestaurantAndDiet, mnuReportsHousekeeping,
                            mnuReportsBednights, mnuReportsWorksOrdersMain, mnuReportsDamagesMain,
                            mnuReportsInspections, mnuReportsMaintenanceMain, mnuReportsSupplierMain,
                            mnuReportsCustomerMain, mnuReportsOccupantsMain, mnuReportsMunicipalCharges,
                            mnuReportsContracts, mnuReportsContractEscalations, mnuReportsUserTakings});
    } else if (BusinessType() == business::EquipmentHire) {
        hide("mnuReportsActivityItem", {3, 4, 5});
        hide("mnuReportsListItem", {2, 11}, true);
        // Both entries follow the interface switch: shown when it is on, hidden when it is off.
        hide("mnuReportsListItem", {4, 18}, UsePastelInterface());
        hide("mnuReportsSubhireItem", {3});
        hide("mnuReportsSupplier", {1, 2, 3, 4, 5});
        // The three price and insurance reports of the suppliers menu follow the supplier pricing
        // parameter, as entry 22 of the customer menu does below.
        hide("mnuReportsSupplier", {6, 7, 8}, supplierPricing);
        hide("mnuReportsCustomerItem", {6, 5, 1, 3, 10, 12, 11, 7, 23, 24});
        hide("mnuReportsCustomerItem", {14, 9}, true);
        hide("mnuReportsCustomerItem", {22}, supplierPricing);
        hide("mnuReports", {mnuReportsArrivalsAndDeparturesAll, mnuReportsAgencyStatus, mnuReportsOverdue,
                            mnuReportsWorksOrdersMain, mnuReportsInspections, mnuReportsRentalAgreementList,
                            mnuReportsMonthlyRentalCommission, mnuReportsMaintenanceMain, mnuReportsOccupantsMain,
                            mnuReportsMunicipalCharges, mnuReportsContracts, mnuReportsContractEscalations});
        hide("mnuReports", {mnuReportsDamagesMain, mnuReportsSupplierMain}, true);
        const std::shared_ptr<clsUser>& user = CurrentUser();
        // Branch Transfer History stays visible but is greyed out unless the current user has
        // profile "0" and is not named "Default User". With no current user it is disabled as
        // well.
        Menu(u"mnuReportsListItem"_s)
            .setEnabled(12, user && user->Profile() == u"0"_s && user->UserName() != u"Default User"_s);
        hide("mnuReportsListItem", {10});
    }
}

// Withdraws entries that have nothing behind them. It only ever hides, so it cannot bring back
// what the profile removed. Call it after createReportMenus and applyReportProfile, since both can
// set entries visible again.
void frmGridItem::hideUnbuiltReports()
{
    const ChartWindows& w = chartWindows();
    for (const ReportRow& row : Rows) {
        const QString menu = QString::fromLatin1(row.menu);
        // Starts as true so that reports the chart writes without outside help, such as the
        // noticed bookings or the double bookings, keep the state they had. The tests below name
        // the entries that depend on a registered window or function.
        bool built = true;
        // A row with a window counts as built when its key is registered in reportWindows. The
        // entries without a window are told apart by menu and index, and for these an empty
        // function object means that nothing is there to call.
        if (row.window)
            built = QString::fromLatin1(row.window) != u"-"_s && w.reportWindows.count(QString::fromLatin1(row.window));
        else if (menu == u"mnuReportsSupplier"_s && row.index == 0)
            built = static_cast<bool>(w.supplierListing);
        else if (menu == u"mnuReportsDepositsItem"_s && row.index == 3)
            built = static_cast<bool>(w.outOfDateContractDeposits);
        else if (menu == u"mnuReportsCustomerItem"_s && row.index == 15)
            built = static_cast<bool>(w.customerAudit);
        else if (menu == u"mnuReportsListItem"_s && row.index == 4)
            built = static_cast<bool>(w.packageHasItem);
        else if (menu == u"mnuReports"_s && row.index == mnuItemProfitLoss)
            built = static_cast<bool>(w.itemProfitLoss);
        // Nothing is done for a built entry. Setting it visible here would undo what the profile
        // had hidden.
        if (!built)
            Menu(menu).setVisible(row.index, false);
    }
    // A submenu with nothing to offer is not offered.
    const auto hideEmpty = [this](MenuArray& parent, int entry) {
        // The submenu is found through the object name of its QMenu, which therefore has to equal
        // the name it was registered under.
        const MenuArray& sub = Menu(parent.action(entry)->menu()->objectName());
        // One visible entry is enough to keep the heading. The existence test passes over unused
        // numbers such as 2, 8 and 13 of the customer menu.
        for (int i = 0; i < sub.count(); ++i)
            if (sub.exists(i) && sub.isVisible(i))
                return;
        parent.setVisible(entry, false);
    };
    // The nested submenu is judged before the top level. If no supplier report is available, entry
    // 5 is hidden first and the suppliers heading then counts as empty; in the reverse order the
    // visible entry 5 would keep that heading alive.
    hideEmpty(Menu(u"mnuReportsSupplier"_s), 5);
    MenuArray& top = Menu(u"mnuReports"_s);
    // The top level has no gaps in its numbering, so each action exists. Plain commands have no
    // menu attached and are passed over.
    for (int i = 0; i < top.count(); ++i)
        if (top.action(i)->menu())
            hideEmpty(top, i);
}

// Receives the clicks of the top menu and of its submenus. It finds the row by menu name and
// index, then either runs one of the chart's own reports or calls the registered opener with the
// row's value and caption.
void frmGridItem::mnuReports_Click(const QString& menu, int index)
{
    const ReportRow* found = nullptr;
    for (const ReportRow& row : Rows)
        if (QString::fromLatin1(row.menu) == menu && row.index == index)
            found = &row;
    // An entry without a row ends here, such as a heading or entry 5 of the suppliers menu, which
    // only carry submenus.
    if (!found)
        return;
    const ChartWindows& w = chartWindows();
    // A row without a window is told apart mostly by its menu alone. The activity, list,
    // suppliers, deposits and customer menus have one such row each, so a second one added to any
    // of them would need a test on the index here.
    if (!found->window) {
        if (menu == u"mnuReportsActivityItem"_s)
            WriteNoticedBookingsReport();
        else if (menu == u"mnuReportsListItem"_s) {
            // The report is written only when the package can be reached, because its builder
            // works with the packageHasItem function.
            if (PackageReachable(PackageText::Pervasive))
                WriteInvalidChargeCodesReport();
        } else if (menu == u"mnuReportsSupplier"_s)
            ShowSupplierListing();
        else if (menu == u"mnuReportsReadings"_s)
            mnuReportsReadings_Click(index);
        else if (menu == u"mnuReportsDepositsItem"_s) {
            if (w.outOfDateContractDeposits)
                w.outOfDateContractDeposits();
        } else if (menu == u"mnuReportsCustomerItem"_s) {
            // The function returns false when it has nothing to show, and the message then tells
            // the user so. An unregistered function gives no message, since the first half of the
            // test already fails.
            if (w.customerAudit && !w.customerAudit())
                ui::prompts().msgBox(u"No results found."_s, ui::vbOKOnly, u"Quellbay"_s);
        } else if (index == mnuReportsAuditLogByUser) {
            // The window lives on the stack for the length of the modal call. Its mode must be set
            // before ShowModal, which is the last use of it here.
            frmAuditLog log;
            log.setUserOrBooking(true);
            log.ShowModal();
        } else if (index == mnuItemProfitLoss) {
            mnuItemProfitLoss_Click();
        } else if (index == mnuReportsDuplicates) {
            mnuReportsDuplicates_Click();
        }
        return;
    }
    // A missing key ends the click quietly. This repeats the test of hideUnbuiltReports at the
    // moment of use, so a click does not depend on the entry having been hidden.
    const auto open = w.reportWindows.find(QString::fromLatin1(found->window));
    if (open == w.reportWindows.end())
        return;
    // Of the entries that open a window, List Item Links alone asks first whether the package can
    // be reached.
    if (menu == u"mnuReportsListItem"_s && index == 18 && !PackageReachable(PackageText::Pervasive))
        return;
    // The markers are resolved at the click and not in the table, because the company's words are
    // known only at run time. "@start" gives the same text that createReportMenus puts on entry 0
    // of the arrivals menu.
    QString caption = QString::fromUtf8(found->setCaption);
    if (const clsCaptions* c = Captions().get()) {
        if (caption == u"@start"_s)
            caption = c->ActionStartPlural() + u" List"_s;
        else if (caption == u"@end"_s)
            caption = c->ActionEndPlural() + u" List"_s;
    }
    // Captures by reference, which holds because it is called before this method returns. Both
    // branches below share it, so the arguments are the same with or without the hourglass.
    const auto show = [&] { open->second(found->value, caption); };
    if (found->hourglass)
        withHourglass(show);
    else
        show();
}

void frmGridItem::WriteNoticedBookingsReport()
{
    // Read from the inside out: the lines are built for the current moment, written as the
    // temporary report, and the result is opened as a document.
    OpenDocument(WriteTempReport(NoticedBookingsReport(clock::now())));
}

// When nothing is found the method stops with a message, and the emptied report is what remains on
// disk instead of an earlier result that might be taken for the current one.
void frmGridItem::mnuReportsDuplicates_Click()
{
    // The earlier report is emptied first.
    WriteTempReport({});
    // An empty optional means there is nothing to report. It is tested before the lines are
    // written, so no document opens in that case.
    const std::optional<QStringList> lines = DoubleBookingsReport(clock::now());
    if (!lines) {
        ui::prompts().msgBox(u"No Records Found"_s, ui::vbOKOnly);
        return;
    }
    OpenDocument(WriteTempReport(*lines));
}

void frmGridItem::mnuReportsReadings_Click(int index)
{
    // One builder serves both entries of the readings menu: index 0 asks for the customer readings
    // with false, index 1 for the supplier readings with true.
    const std::optional<QStringList> lines = HourReadingsReport(index == 1, clock::now());
    if (!lines) {
        ui::prompts().msgBox(u"No Reservations to show!"_s, ui::vbOKOnly | ui::vbInformation, u"Quellbay"_s);
        return;
    }
    OpenDocument(WriteTempReport(*lines));
}

void frmGridItem::WriteInvalidChargeCodesReport()
{
    // The function is tested again here, because the builder below needs it and the click handler
    // has checked only that the package is reachable.
    const auto& hasItem = chartWindows().packageHasItem;
    if (!hasItem)
        return;
    OpenDocument(WriteTempReport(InvalidChargeCodesReport(InterfaceName(), clock::now(), hasItem)));
}

void frmGridItem::ShowSupplierListing()
{
    // Does nothing while no listing is registered; hideUnbuiltReports hides the entry in that
    // state.
    if (const auto& listing = chartWindows().supplierListing)
        listing();
}

} // namespace qb
