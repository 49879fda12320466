#pragma once
// A window whose function keys are its users' way of working takes the keyboard back when a modal
// window opened over it closes, as Windows gives it back to a dialog's owner. Left to the window
// manager, the window can stay without the keyboard (no window manager, one that does not restore
// the focus, or the offscreen platform), and its keys go nowhere until the user clicks it.

class QWidget;

namespace qb::ui {

// From now on, for as long as the window lives; a second call changes nothing. A window that
// another one took the keyboard to meanwhile (the next dialog, or the window manager's choice)
// keeps it.
void takeKeyboardBackAfterDialogs(QWidget& window);

} // namespace qb::ui
