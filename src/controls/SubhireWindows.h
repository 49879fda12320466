#pragma once
// How the booking chart, the find dialog and the booking windows open a sub-hire: the sub-hire
// windows are built above them, so they are reached through openers the program installs. An
// empty opener is a window that is not installed: nothing opens and the answer is false.

#include "contracts/HireLineSubhire.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace qb {

struct SubhireWindowOpeners {
    // frmSubhire over the stored sub-hire of that number and the booking it serves; true when
    // the user accepted and the sub-hire was saved.
    std::function<bool(std::int32_t subhireNumber, QWidget* parent)> subhire;
    // frmSubhireProperty, the same for the sub-hire of a letting.
    std::function<bool(std::int32_t subhireNumber, QWidget* parent)> propertySubhire;
    // frmSubhire from a booking window's sub-hire button; the sub-hire number the window holds
    // when it closes (0 for none).
    std::function<std::int32_t(const HireLineSubhireRequest& request, QWidget* parent)> bookingSubhire;
};

// Reset between tests: no opener.
SubhireWindowOpeners& subhireWindowOpeners();

// The window of the company's kind: the property sub-hire window for property management,
// otherwise the sub-hire window.
bool OpenSubhireWindow(std::int32_t subhireNumber, QWidget* parent);
// The sub-hire window of a booking line; the number it holds afterwards, 0 when none or when
// no window is installed.
std::int32_t OpenBookingSubhireWindow(const HireLineSubhireRequest& request, QWidget* parent);

} // namespace qb
