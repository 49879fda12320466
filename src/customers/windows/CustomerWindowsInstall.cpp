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
        CustomerBrowserState& s = browser.State;
        s.Description = holder.Description;
        s.SearchNumber = holder.SearchNumber;
        s.Number = holder.Number;
        s.Search = holder.Search;
        s.Telephone = holder.Telephone;
        s.email = holder.email;
        s.EnableIsInactive = holder.EnableIsInactive;
        s.DisplayActive = holder.DisplayActive;
        s.Category = holder.Category;
        s.IsInactive = holder.IsInactive;
        s.NewContract = holder.NewContract;
        s.IsCashContract = holder.IsCashContract;
        s.Payment = holder.Payment;
        s.FromPOS = holder.FromPOS;
        s.EnableEdit = holder.EnableEdit;
        s.CorporateOnly = holder.CorporateOnly;
        browser.Form_Load();
        showModal(browser);
        holder.Description = s.Description;
        holder.SearchNumber = s.SearchNumber;
        holder.Number = s.Number;
        holder.Telephone = s.Telephone;
        holder.email = s.email;
        holder.Category = s.Category;
        holder.IsInactive = s.IsInactive;
        browser.Form_Unload();
    };
}

} // namespace qb
