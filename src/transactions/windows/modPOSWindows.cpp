/*
 * Opens point-of-sale windows for other code: the text prompt, the restaurant window and the
 * supplier debit note. The dialogs made here are local objects, loaded before they are shown,
 * while the restaurant window is reached through a stored function that may be empty.
 */
#include "transactions/windows/modPOSWindows.h"

#include "transactions/modPOS.h"
#include "transactions/windows/frmPOSDebitNote.h"
#include "transactions/windows/frmRestSplitBills.h"

#include "controls/ModalHook.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsUser.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::function<void()> g_restaurant;

// A reset of the globals empties the opener, so no function from before the reset is called after
// it.
const globals::ResetRegistrar g_reset([] { g_restaurant = {}; });

} // namespace

std::int32_t GetScreenLayoutType()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the invalid size, -1 by -1, is passed on.
    const QSize size = screen ? screen->size() : QSize();
    return ScreenLayoutType(size.width(), size.height());
}

QString POSInputPrompt(const QString& prompt, const QString& preset)
{
    frmRestSplitBills window(MainWindow());
    window.Prompt = prompt;
    // UserInput carries the preset in and the typed text out.
    window.UserInput = preset;
    window.Form_Load();
    window.setWindowState(Qt::WindowMaximized);
    showModal(window);
    return window.UserInput;
}

std::function<void()>& RestaurantWindowOpener() { return g_restaurant; }

void ShowRestaurantTransactions()
{
    if (g_restaurant)
        g_restaurant();
}

void StartRestaurantShift()
{
    const std::int16_t user = CurrentUser()->Id();
    if (GetUserSupervisorId(user) == 0) {
        POSMessageBox(u"You must be a part of a supervisor shift to start your shift."_s, 4, 0);
    } else if (HasClosedShiftUnderOpenSupervisorShift(user)) {
        POSMessageBox(u"One shift per supervisor shift allowed. You can request the supervisor to re-open your shift again."_s,
                      4, 0);
    } else {
        OpenUserShift();
        LoadPriceMatrices();
        ShowRestaurantTransactions();
        // Reached when the restaurant call returns: the price matrices loaded for this shift are
        // dropped and the shift is detached before the user is signed out.
        PriceMatrices().reset();
        CurrentUser()->setActiveShift(nullptr);
    }
    SignOut();
}

void InstallTransactionWindows()
{
    mainWindowTargets().posDebitNote = [] {
        frmPOSDebitNote window(MainWindow());
        window.Form_Load();
        // The checks run before anything is shown; when one fails the window is destroyed unseen.
        if (window.Form_Activate())
            showModal(window);
    };
}

} // namespace qb
