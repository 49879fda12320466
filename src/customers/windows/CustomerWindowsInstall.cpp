#include "customers/windows/CustomerWindowsInstall.h"

#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmAddCustomer.h"
#include "customers/windows/frmCustomers.h"
#include "platform/capture/qt/QtCamera.h"

namespace qb {

void InstallCustomerWindows()
{
    capture::setCameraFactory(capture::makeQtCamera);
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
        frmCustomers list(&browser);
        list.Search = browser.Search;
        list.EnableIsInactive = browser.EnableIsInactive;
        list.DisplayActive = browser.DisplayActive;
        list.NewContract = browser.NewContract;
        list.Form_Load();
        showModal(list);
        browser.Number = list.SelectedCode();
        browser.Description = list.SelectedDesc();
        browser.IsInactive = list.IsInactive;
    };
}

} // namespace qb
