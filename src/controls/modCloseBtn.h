#pragma once
// Switching a window's Close command off and on again: the windows that run long bulk imports
// and updates against the accounting package keep the user from closing them mid-run.

#include <cstdint>

class QWidget;

namespace qb {

// Greys out (enable false) or restores the title bar's Close box of a top-level window (or of
// the sub-window an MDI child sits in); while off the window refuses to close. 0 when done, also
// when Close already was in the asked state; -1 when the widget is not a window.
std::int16_t EnableCloseButton(QWidget* window, bool enable);

} // namespace qb
