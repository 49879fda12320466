/*
 * Opens each package import window as a child of the main window; the window is a local variable,
 * so every opening builds a fresh one and destroys it when the function returns.
 */
#include "accounting/windows/PackageImportWindows.h"

#include "accounting/windows/frmCustomerFromPastel.h"
#include "accounting/windows/frmCustomersFromPastelCustom.h"
#include "accounting/windows/frmSuppliersFromPastel.h"
#include "controls/ModalHook.h"
#include "core/windows/frmMDIMain.h"

namespace qb {

void ShowCustomerFromPastel()
{
    frmCustomerFromPastel window(MainWindow());
    showModal(window);
}

void ShowCustomersFromPastelCustom()
{
    frmCustomersFromPastelCustom window(MainWindow());
    showModal(window);
}

void ShowSuppliersFromPastel()
{
    frmSuppliersFromPastel window(MainWindow());
    showModal(window);
}

} // namespace qb
