#pragma once
// One rule for the size a window first opens at: the size its layout was designed at (twips,
// 15 to the pixel) where it has one, else the size that shows every control and every list
// column whole, and never less than its content needs. A window that would be larger than its
// screen's available area opens within it, its content scrolling.

#include <QSize>

class QWidget;

namespace qb {

// Sizes the window now and checks again when it is first shown, since its load may have added
// list columns or controls since. A design width or height of 0 leaves that side to the content.
void SetFirstSize(QWidget& window, int designWidthTwips = 0, int designHeightTwips = 0);

// The largest size a window's client area may take on its screen (the available area less room
// for the window manager's frame).
QSize WindowRoom(const QWidget& window);

} // namespace qb
