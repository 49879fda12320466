#include "reports/windows/ReportsWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "reports/windows/frmReportByDate.h"
#include "reports/windows/frmUsageReport.h"

#include "contracts/windows/frmSubhireProperty.h"
#include "reports/ReportDesigners.h"
#include "reports/windows/frmReportHistory.h"

using namespace Qt::StringLiterals;

namespace qb {

void ReportsWindowsInstall()
{
    ChartWindows& chart = chartWindows();
    chart.reportWindows[u"frmReportByDate"_s] = [](std::int32_t reportType, const QString&) {
        frmReportByDate window(ProgramMainWindow());
        window.setReportType(reportType);
        showModal(window);
    };
    chart.reportWindows[u"frmUsageReport"_s] = [](std::int32_t, const QString&) {
        frmUsageReport window(ProgramMainWindow());
        window.Form_Load();
        showModal(window);
    };

    // The report selection window and the callers that preset it.
    RegisterLandedReportDesigners();
    chart.reportWindows[u"frmReportHistory"_s] = [](std::int32_t reportType, const QString&) {
        // The maintenance due report runs without the window being shown.
        if (reportType == 24) {
            UnloadReportHistory();
            ReportHistoryShared().ReportType = 24;
            ReportHistory().GenerateMaintenanceDueReport();
            UnloadReportHistory();
            return;
        }
        ReportHistoryRequest r;
        r.ReportType = static_cast<std::int16_t>(reportType);
        OpenReportHistory(r);
    };
    chart.customerStatement = [](const QString& clientCode, int monthEntry, int year) {
        ReportHistoryRequest r;
        r.ReportType = 4;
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
        r.FromDescription = r.ToDescription = s.SupplierName;
        r.Month = s.Month - 1;
        r.Year = s.Year;
        r.ItemCode = s.ItemCode;
        r.Detailed = true;
        r.How = ReportHistoryRequest::Run::Call;
        OpenReportHistory(r);
    };
    JournalReportOpener() = [](std::int32_t journalId) {
        ReportHistoryRequest r;
        r.ReportType = 5;
        r.JournalId = journalId;
        r.How = ReportHistoryRequest::Run::Generate;
        OpenReportHistory(r);
    };
}

} // namespace qb
