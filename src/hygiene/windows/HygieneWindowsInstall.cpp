/*
 * Connects the hygiene windows to the openers through which the chart and the event setup window
 * reach them. HygieneWindowsInstall stores one function per window, so it has to run before any of
 * those openers is used.
 */
#include "hygiene/windows/HygieneWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "contracts/windows/frmSetupEvents.h"
#include "hygiene/windows/frmHygieneMaintenance.h"
#include "hygiene/windows/frmHygieneMessage.h"
#include "hygiene/windows/frmHygieneReport.h"
#include "hygiene/windows/frmHygieneSchedule.h"
#include "hygiene/windows/frmSetupHygieneConsumables.h"
#include "hygiene/windows/frmSetupServiceAgent.h"

namespace qb {

void HygieneWindowsInstall()
{
    // The main window is looked up when an opener runs, not at install time, so it may be created
    // after this.
    chartWindows().setupServiceAgent = [] { ShowSetupServiceAgent(ProgramMainWindow()); };
    chartWindows().hygieneMaintenance = [] { ShowHygieneMaintenance(ProgramMainWindow()); };
    chartWindows().setupHygieneConsumables = [] { ShowSetupHygieneConsumables(ProgramMainWindow()); };
    chartWindows().hygieneSchedule = [] { ShowHygieneSchedule(ProgramMainWindow()); };
    // Stored under the report window's name; only the kind is passed on, and the text argument is
    // ignored.
    chartWindows().reportWindows[QStringLiteral("frmHygieneReport")] = [](std::int32_t kind, const QString&) {
        ShowHygieneReport(ProgramMainWindow(), kind);
    };
    frmSetupEvents::hygieneMessageOpener() = [](std::int32_t contractId, std::int32_t groupNumber) {
        ShowHygieneMessage(ProgramMainWindow(), contractId, groupNumber);
    };
}

} // namespace qb
