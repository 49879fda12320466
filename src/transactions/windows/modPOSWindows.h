#pragma once
// The point-of-sale procedures that show windows (the touch message box POSMessageBox is
// controls/frmPOSDialogBox.h): the touch text prompt and the start of a cashier's restaurant shift.

#include <QString>
#include <cstdint>
#include <functional>

namespace qb {

// The touch text prompt; the empty text when cancelled.
QString POSInputPrompt(const QString& prompt, const QString& preset);

// The restaurant's button layout for this screen: 0 for 800 by 600 pixels, 1 otherwise.
std::int32_t GetScreenLayoutType();

// After sign-in to the restaurant: refuses a cashier without a supervisor shift, or with a closed
// shift under an open one; otherwise opens the cashier's shift and shows the restaurant until it
// closes. The user is signed out in every case.
void StartRestaurantShift();
// Shows the restaurant main window; nothing until that window exists.
void ShowRestaurantTransactions();
std::function<void()>& RestaurantWindowOpener();

// Puts the windows of the money documents behind the main window's seams.
void InstallTransactionWindows();

} // namespace qb
