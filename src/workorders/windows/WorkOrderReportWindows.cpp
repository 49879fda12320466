/*
 * Registers the damage report and the filtered work order list with the chart under their window
 * names, which are the keys the chart has to use to find them.
 */
#include "workorders/windows/WorkOrderReportWindows.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "workorders/windows/frmDamageReport.h"
#include "workorders/windows/frmWorksOrdersFiltered.h"

using namespace Qt::StringLiterals;

namespace qb {

void InstallWorkOrderReportWindows()
{
    ChartWindows& chart = chartWindows();
    // Both entries ignore the value and the text that the chart passes along.
    chart.reportWindows[u"frmDamageReport"_s] = [](std::int32_t, const QString&) { OpenDamageReport(ProgramMainWindow()); };
    chart.reportWindows[u"frmWorksOrdersFiltered"_s] = [](std::int32_t, const QString&) {
        OpenWorksOrdersFiltered(ProgramMainWindow());
    };
}

} // namespace qb
