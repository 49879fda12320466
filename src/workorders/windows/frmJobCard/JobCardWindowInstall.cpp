/*
 * Keeps one program-wide opener for the job card, which shows the window modally and returns its
 * CancelTrans, and empties it on a reset.
 */
#include "workorders/windows/frmJobCard/JobCardWindowInstall.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "workorders/windows/frmJobCard/frmJobCard.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] {
    jobCardWindow() = nullptr;
    modalHook<frmJobCard>() = nullptr;
});
} // namespace

std::function<bool(clsWorkOrder&)>& jobCardWindow()
{
    static std::function<bool(clsWorkOrder&)> opener;
    return opener;
}

void InstallJobCardWindow()
{
    jobCardWindow() = [](clsWorkOrder& workOrder) {
        frmJobCard window(ProgramMainWindow());
        // Comes before Form_Load, which reads the work order and uses m_save.
        window.setWorkOrder(workOrder);
        window.Form_Load();
        showModal(window);
        return window.CancelTrans;
    };
}

} // namespace qb
