/*
 * Connects the restaurant windows to the functions through which other code opens them.
 * InstallRestaurantWindows stores one lambda for each opener; each call builds a fresh window,
 * loads it, and shows it modally only if the load succeeded. Until installation has run, these
 * openers don't lead to the windows.
 */
#include "restaurant/windows/RestaurantWindowsInstall.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/frmRestSelectTransferToUser.h"
#include "restaurant/windows/frmRestSetPayment.h"
#include "restaurant/windows/frmRestShiftCashUp.h"
#include "restaurant/windows/frmRestSetPaymentMethod.h"
#include "restaurant/windows/frmRestTrn/frmRestTrn.h"
#include "restaurant/windows/frmRestTableSitting.h"
#include "restaurant/windows/frmRestTrns.h"

#include "transactions/windows/modPOSWindows.h"

#include "controls/ModalHook.h"
#include "controls/ReportedLoad.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {

// A reset clears the modal hooks of these window types, so a hook set earlier doesn't carry over.
const globals::ResetRegistrar g_reset([] {
    modalHook<frmRestTrns>() = nullptr;
    modalHook<frmRestTableSitting>() = nullptr;
    modalHook<frmRestSelectTransferToUser>() = nullptr;
    modalHook<frmRestTrn>() = nullptr;
    modalHook<frmRestSetPaymentMethod>() = nullptr;
    modalHook<frmRestSetPayment>() = nullptr;
    modalHook<frmRestShiftCashUp>() = nullptr;
});

} // namespace

void InstallRestaurantWindows()
{
    RestaurantWindowOpener() = [] {
        frmRestTrns window(MainWindow());
        window.setWindowState(Qt::WindowMaximized);
        // A load that cannot read the tables is reported and the shift ends at once.
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
        // Runs after a failed load as well, so unloading must cope with a window that was only
        // partly loaded.
        window.Form_Unload();
    };
    restaurantOpeners().showOrder = [](const TransactionPtr& order) {
        frmRestTrn window(MainWindow());
        window.setWindowState(Qt::WindowMaximized);
        // The order is handed over before Form_Load, so that loading can use it.
        window.setTransaction(order);
        if (ReportedLoad([&window] { window.Form_Load(); }))
            showModal(window);
        window.Form_Unload();
    };
    restaurantOpeners().showShiftCashUp = [](bool cashUp) {
        frmRestShiftCashUp window(MainWindow());
        window.setCashup(cashUp);
        // A successful load is not enough here: the window must also report itself ready,
        // otherwise it is never shown.
        if (ReportedLoad([&window] { window.Form_Load(); }) && window.Ready())
            showModal(window);
    };
    signInWindows().restaurantShift = [] { StartRestaurantShift(); };
}

} // namespace qb
