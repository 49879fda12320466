#include "accounting/windows/AccountingWindowsInstall.h"

#include "accounting/PastelSetupLayout.h"
#include "accounting/windows/frmPastelPath.h"
#include "accounting/windows/frmSetupMYOB.h"
#include "accounting/windows/frmSetupPastel/frmSetupKestra.h"
#include "accounting/windows/frmSetupPastelInterface.h"
#include "accounting/windows/frmUpdating.h"
#include "core/AccountingStart.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"
#include "core/modDatabase.h"
#include "core/windows/frmMDIMain.h"

namespace qb {

void InstallAccountingWindows()
{
    setPastelFolderPicker([] { return PickPastelFolder(MainWindow()); });
    setRunUpdatingWindow([] { RunUpdatingWindow(); });
}

void ShowSetupPastelInterface()
{
    frmSetupPastelInterface window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowSetupPastelForBusinessType()
{
    if (SetupWindowFor(BusinessType()) == SetupWindowKind::Kestra)
        ShowSetupKestra();
    else
        ShowSetupPastel();
}

void ShowSetupMYOB()
{
    frmSetupMYOB window(MainWindow());
    showModal(window);
}

} // namespace qb
