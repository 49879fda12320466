#include "statements/windows/SupplierWindowsInstall.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSuppliersKestra.h"
#include "statements/windows/frmSuppliers.h"

namespace qb {

void InstallSupplierWindows()
{
    mainWindowTargets().showSupplierList = [](frmSuppliersKestra& caller) {
        frmSuppliers list(ProgramMainWindow());
        list.Search = caller.Search;
        list.Form_Load();
        showModal(list);
        caller.Number = list.Number;
        caller.Description = list.Description;
        list.Form_Unload();
    };
}

} // namespace qb
