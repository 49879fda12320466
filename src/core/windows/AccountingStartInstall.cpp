#include "core/windows/AccountingStartInstall.h"

#include "core/AccountingStart.h"
#include "core/clsUser.h"
#include "core/windows/frmMDIMain.h"

namespace qb {

void InstallAccountingInterfaceStart()
{
    AccountingInterfaceStart() = [] { StartAccountingInterface(); };
    AccountingStartWindows windows;
    windows.showPastelPath = [](bool show) {
        if (frmMDIMain* main = MainWindow())
            main->setShowPastelPath(show);
    };
    windows.adjustXeroInterface = [] {
        if (frmMDIMain* main = MainWindow())
            main->AdjustXeroInterface();
    };
    // The master-data update window comes with the accounting customers and inventory; until it
    // is installed here, the start has no update to run.
    setAccountingStartWindows(std::move(windows));
}

} // namespace qb
