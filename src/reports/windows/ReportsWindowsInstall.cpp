/*
 * Fills the booking chart's table of report openers, keyed by window name, and a number of single
 * hooks on the chart, the main window and the report modules. A typical opener takes a number and
 * a caption, builds its window on the stack, passes on what the number or caption selects, loads
 * the window and shows it modally, so the window is gone when the opener returns. Where the load
 * goes through ReportedLoad, its result decides whether the window is shown. The report selection
 * window works differently: it is reached through a ReportHistoryRequest that presets its fields.
 */
#include "reports/windows/ReportsWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportDesigners.h"
#include "reports/clsReportTenantAudit.h"
#include "reports/crCustomerStatement.h"
#include "reports/windows/ReportSelectionRuns.h"
#include "reports/windows/frmArrival.h"
#include "reports/windows/frmAvailable.h"
#include "reports/windows/frmBednights.h"
#include "reports/windows/frmBookingCommentRemarks.h"
#include "reports/windows/frmBranchTransferHistory.h"
#include "reports/windows/frmContractDailyIncome.h"
#include "reports/windows/frmCustPriceHistory.h"
#include "reports/windows/frmCustomerAgeInput.h"
#include "reports/windows/frmCustomerReports.h"
#include "reports/windows/frmDepositStatement.h"
#include "reports/windows/frmExcelScreenDump.h"
#include "reports/windows/frmItemPLStatement.h"
#include "reports/windows/frmListInvoiced.h"
#include "reports/windows/frmLists.h"
#include "reports/windows/frmMonthReport.h"
#include "reports/windows/frmReportArrivals.h"
#include "reports/windows/frmReportByDate.h"
#include "reports/windows/frmReportDeposits.h"
#include "reports/windows/frmReportHistory.h"
#include "reports/windows/frmReportItemTransferByDate.h"
#include "reports/windows/frmReportMunicipalCharges.h"
#include "reports/windows/frmReportRentalByDate.h"
#include "reports/windows/frmReportRentalBySite.h"
#include "reports/windows/frmSalesHistory.h"
#include "reports/windows/frmSingleDateReports.h"
#include "reports/windows/frmSupplierPaymentSummary.h"
#include "reports/windows/frmSupplierPriceHistory.h"
#include "reports/windows/frmUsageReport.h"
#include "reports/windows/frmUtilization.h"
#include "reports/windows/frmWaitingListSearch.h"

using namespace Qt::StringLiterals;

namespace qb {

// Nothing opens here: the function stores callbacks, and the windows are built when a callback is
// called. It has to run before the chart looks up a name.
void ReportsWindowsInstall()
{
    // Held by reference because the entries must land in the shared object; a copy would be filled
    // and then dropped at the end of this function.
    ChartWindows& chart = chartWindows();
    // There is no Form_Load call for this window, so its preparation has to happen in the
    // constructor, in setReportType or while it is being shown.
    chart.reportWindows[u"frmReportByDate"_s] = [](std::int32_t reportType, const QString&) {
        frmReportByDate window(ProgramMainWindow());
        window.setReportType(reportType);
        showModal(window);
    };
    // The number and the caption are ignored here. An exception from Form_Load goes on to the
    // caller, and the window is then not shown.
    chart.reportWindows[u"frmUsageReport"_s] = [](std::int32_t, const QString&) {
        frmUsageReport window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };

    // The item lists: the four that need no choice are written by setting the type.
    chart.reportWindows[u"frmLists"_s] = [](std::int32_t listType, const QString&) {
        frmLists window(ProgramMainWindow());
        window.setReportType(listType);
        // The types named here wait for the user. With another number, 3 for example, the opener
        // ends at this test and the window is destroyed unseen, so the whole run must take place
        // inside setReportType. A new list type that needs a choice has to be added to this
        // condition.
        if (listType == 1 || listType == 2 || listType == 34 || listType == 35 || listType == 36 || listType == 38)
            showModal(window);
    };
    // The waiting-list search, behind the main window's tool bar.
    mainWindowTargets().waitingListSearch = [] {
        frmWaitingListSearch window(ProgramMainWindow());
        // The load fills the window before it appears. When ReportedLoad gives false the window is
        // dropped rather than shown half filled.
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // The list window: loaded afresh for every use, so nothing carries over; the overdue list
    // (type 8) is written as the type is set and the window is never shown.
    chart.reportWindows[u"frmAvailable"_s] = [](std::int32_t listType, const QString&) {
        frmAvailable window(ProgramMainWindow());
        window.setListType(listType);
        // For type 8, setListType returns before it arranges the controls, so there is no layout
        // to show. An error of that report has also been told there already.
        if (listType != 8)
            showModal(window);
    };
    // Branch transfers and the letting business's payment, charge and tenant reports.
    chart.reportWindows[u"frmReportItemTransferByDate"_s] = [](std::int32_t, const QString&) {
        frmReportItemTransferByDate window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chart.reportWindows[u"frmBranchTransferHistory"_s] = [](std::int32_t, const QString&) {
        frmBranchTransferHistory window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chart.reportWindows[u"frmSupplierPaymentSummary"_s] = [](std::int32_t supplierType, const QString&) {
        frmSupplierPaymentSummary window(ProgramMainWindow());
        // Set before Form_Load, so that the type is in place for whatever the load takes from it.
        window.SupplierType = supplierType;
        window.Form_Load();
        showModal(window);
    };
    chart.reportWindows[u"frmReportMunicipalCharges"_s] = [](std::int32_t, const QString&) {
        frmReportMunicipalCharges window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chart.customerAudit = [] {
        try {
            // The result goes back to the chart, which treats false as an audit with nothing in
            // it. Only Error is caught below; an exception of another type passes on to the chart.
            return clsReportTenantAudit().GenerateReport();
        } catch (const Error& e) {
            // Told here, so that the chart does not also report an empty audit.
            ui::prompts().msgBox(u"GenerateReport: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                                 ui::vbCritical);
            // True here means that the user needs no further message, not that a report was
            // written.
            return true;
        }
    };

    // The arrivals or departures list, as the caption says, and the utilisation report.
    chart.reportWindows[u"frmArrival"_s] = [](std::int32_t, const QString& caption) {
        frmArrival window(ProgramMainWindow());
        // The title selects the mode: Departures() compares it with the arrivals caption, and a
        // different text makes this the departures list. It must therefore be set before the
        // window is shown, when Form_Activate reads it. An empty caption keeps the title given by
        // the constructor.
        if (!caption.isEmpty())
            window.setWindowTitle(caption);
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    chart.reportWindows[u"frmUtilization"_s] = [](std::int32_t, const QString&) {
        frmUtilization window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // The income reports.
    chart.reportWindows[u"frmContractDailyIncome"_s] = [](std::int32_t, const QString&) {
        frmContractDailyIncome window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chart.itemProfitLoss = [] {
        frmItemPLStatement window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    // The sales history window, in the mode of its Sales History menu entry.
    chart.reportWindows[u"frmSalesHistory"_s] = [](std::int32_t mode, const QString&) {
        frmSalesHistory window(ProgramMainWindow());
        // The mode is narrowed to 16 bits, which keeps values from -32768 to 32767, and is set
        // before the load.
        window.PosSalesHistory = static_cast<std::int16_t>(mode);
        window.Form_Load();
        showModal(window);
    };
    // The customer and supplier price history windows: loaded as the type is set.
    chart.reportWindows[u"frmCustPriceHistory"_s] = [](std::int32_t reportType, const QString&) {
        frmCustPriceHistory window(ProgramMainWindow());
        window.setReportType(reportType);
        showModal(window);
    };
    chart.reportWindows[u"frmSupplierPriceHistory"_s] = [](std::int32_t reportType, const QString&) {
        frmSupplierPriceHistory window(ProgramMainWindow());
        window.setReportType(reportType);
        showModal(window);
    };
    // The report selection window and the callers that preset it.
    RegisterLandedReportDesigners();
    chart.reportWindows[u"frmReportHistory"_s] = [](std::int32_t reportType, const QString&) {
        // The maintenance due report runs without the window being shown.
        if (reportType == 24) {
            // Unloading on both sides keeps this run apart from the other uses of the shared
            // window: it starts without values from an earlier report, and the next caller does
            // not meet type 24. The type has to be set before the report is generated.
            UnloadReportHistory();
            ReportHistoryShared().ReportType = 24;
            ReportHistory().GenerateMaintenanceDueReport();
            UnloadReportHistory();
            return;
        }
        // Only the type is filled in. The range, the month and How keep their defaults, unlike in
        // the callers below, which preset them.
        ReportHistoryRequest r;
        r.ReportType = static_cast<std::int16_t>(reportType);
        OpenReportHistory(r);
    };
    chart.customerStatement = [](const QString& clientCode, int monthEntry, int year) {
        ReportHistoryRequest r;
        r.ReportType = 4;
        // Both ends of the range get the same code, so the statement covers this one customer.
        r.From = r.To = clientCode;
        r.CustomerNames = true;
        r.Month = monthEntry;
        r.Year = year;
        r.How = ReportHistoryRequest::Run::Call;
        OpenReportHistory(r);
    };
    chart.SupplierMonthlyReport = [](const SupplierMonthlyReportRequest& s) {
        ReportHistoryRequest r;
        r.ReportType = 8;
        r.From = r.To = s.SupplierCode;
        // The names follow the codes: both ends describe the same supplier.
        r.FromDescription = r.ToDescription = s.SupplierName;
        // The month goes in one lower than the supplier request gives it, so 3 becomes 2 and 1
        // becomes 0. The customer statement above passes its monthEntry unchanged, so the two
        // callers count months from different starts.
        r.Month = s.Month - 1;
        r.Year = s.Year;
        r.ItemCode = s.ItemCode;
        r.Detailed = true;
        r.How = ReportHistoryRequest::Run::Call;
        OpenReportHistory(r);
    };
    // JournalReportOpener() gives access to a stored function, so assigning to the result of the
    // call installs this opener. CustomerStatementReports() further down is set in the same way.
    JournalReportOpener() = [](std::int32_t journalId) {
        ReportHistoryRequest r;
        r.ReportType = 5;
        // Report 5 covers either one journal or a span of months; the id picks the single journal.
        r.JournalId = journalId;
        r.How = ReportHistoryRequest::Run::Generate;
        OpenReportHistory(r);
    };

    // The contract deposit listings.
    chart.reportWindows[u"frmReportDeposits"_s] = [](std::int32_t, const QString&) {
        frmReportDeposits window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    chart.reportWindows[u"frmDepositStatement"_s] = [](std::int32_t, const QString&) {
        frmDepositStatement window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };
    // The occupancy report window and the contract lists.
    chart.reportWindows[u"frmBednights"_s] = [](std::int32_t, const QString&) {
        frmBednights window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    chart.reportWindows[u"frmListInvoiced"_s] = [](std::int32_t command, const QString&) {
        frmListInvoiced window(ProgramMainWindow());
        if (!ReportedLoad([&window] { window.Form_Load(); }))
            return;
        // The menu handlers need a loaded window, and they must run before showModal, which does
        // not return until the window is closed. The window thus opens with its command already
        // carried out. Numbers other than 0 and 1 end in mnuIncome.
        if (command == 0)
            window.mnuUnupdateInv();
        else if (command == 1)
            window.mnuUpdateInv();
        else
            window.mnuIncome();
        showModal(window);
    };
    // The chart's export to a workbook.
    chart.exportToExcel = [](const QDate& start, const QDate& end) {
        // The two dates go in through the constructor, so this window needs neither a setter nor a
        // separate load call here.
        frmExcelScreenDump window(start, end, ProgramMainWindow());
        showModal(window);
    };
    // The customer search, from the chart's customer reports.
    chart.reportWindows[u"frmCustomerReports"_s] = [](std::int32_t, const QString&) {
        frmCustomerReports window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // The statement runs' customer statement.
    CustomerStatementReports() = [] { return std::make_unique<crCustomerStatement>(); };
    // The receipt, invoice, contract, reconciliation and journal reports of the selection window.
    InstallReportSelectionRuns();
    // The chart's movement lists.
    chart.reportWindows[u"frmReportArrivals"_s] = [](std::int32_t, const QString&) {
        frmReportArrivals window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // The month-end (0) and monthly rental commission (1) reports.
    chart.reportWindows[u"frmMonthReport"_s] = [](std::int32_t reportType, const QString&) {
        frmMonthReport window(ProgramMainWindow());
        // The type comes before the load, so that Form_Load can already tell the two reports
        // apart.
        window.setReportType(reportType);
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // Rental statistics by customer, excluding (0) or including (1) tax.
    chart.reportWindows[u"frmReportRentalByDate"_s] = [](std::int32_t inclusive, const QString&) {
        frmReportRentalByDate window(ProgramMainWindow());
        // Only 1 turns the tax on; 0 and other numbers leave it out.
        window.Inclusive = inclusive == 1;
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // The one-date lists, chosen by caption; the workstation log runs without being shown.
    const auto singleDate = [](const QString& caption) {
        frmSingleDateReports window(ProgramMainWindow());
        // The caption picks the list, so it has to be in the title before the load and the
        // activation.
        window.setWindowTitle(caption);
        if (!ReportedLoad([&window] { window.Form_Load(); }))
            return;
        // Form_Activate is called by hand while the window is still hidden. A true result means
        // that the list has already been run, as with the workstation log, and the window is
        // dropped without being shown.
        if (!window.Form_Activate())
            showModal(window);
    };
    // The inner function is captured by value, because this entry outlives the local variable; a
    // reference would dangle once the installation returns.
    chart.reportWindows[u"frmSingleDateReports"_s] = [singleDate](std::int32_t, const QString& caption) { singleDate(caption); };
    // The same function also serves a hook of its own, for callers that have a caption but no
    // number.
    chart.singleDateReports = singleDate;
    chart.reportWindows[u"frmBookingCommentRemarks"_s] = [](std::int32_t, const QString&) {
        frmBookingCommentRemarks window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    chart.reportWindows[u"frmReportRentalBySite"_s] = [](std::int32_t, const QString&) {
        frmReportRentalBySite window(ProgramMainWindow());
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
    };
    // Customer balances.
    chart.reportWindows[u"frmCustomerAgeInput"_s] = [](std::int32_t, const QString&) { ShowCustomerAgeInput(); };
}

} // namespace qb
