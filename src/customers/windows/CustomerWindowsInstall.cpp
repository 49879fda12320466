#include "customers/windows/CustomerWindowsInstall.h"

#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmAddCustomer.h"
#include "customers/windows/frmCustomerBrowser.h"
#include "platform/capture/qt/QtCamera.h"

namespace qb {

void InstallCustomerWindows()
{
    capture::setCameraFactory(capture::makeQtCamera);
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& holder) {
        frmCustomerBrowser browser(&holder);
        CustomerBrowserProperties& shown = browser.State;
        shown = holder;
        browser.Form_Load();
        showModal(browser);
        // The browser changes only its results; what the caller set comes back as it was.
        static_cast<CustomerBrowserProperties&>(holder) = shown;
        browser.Form_Unload();
    };
}

} // namespace qb
