/*
 * Holds the opener for crediting an invoice and fills it with a lambda that runs the credit note
 * window. The request carries the client and invoice in and the outcome back.
 */
#include "workorders/windows/WorkOrderCreditNoteInstall.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "workorders/windows/frmWOCreditNote.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] {
    workOrderCreditNote() = nullptr;
    modalHook<frmWOCreditNote>() = nullptr;
});
} // namespace

std::function<void(WorkOrderCreditNoteRequest&)>& workOrderCreditNote()
{
    // Built on the first call, so code in other units can use it whatever the order of static
    // initialisation.
    static std::function<void(WorkOrderCreditNoteRequest&)> opener;
    return opener;
}

void InstallWorkOrderCreditNote()
{
    workOrderCreditNote() = [](WorkOrderCreditNoteRequest& request) {
        frmWOCreditNote window(ProgramMainWindow());
        window.ClientCode = request.ClientCode;
        window.ClientDescription = request.ClientDescription;
        window.TransID = request.TransID;
        window.Form_Load();
        showModal(window);
        // Read while the window still exists; it is destroyed when the lambda returns.
        request.CancelTrans = window.CancelTrans;
    };
}

} // namespace qb
