#pragma once
// How the booking chart, the find dialog and the booking windows open a sub-hire: the sub-hire
// windows are built above them, so they are reached through openers the program installs. An
// empty opener is a window that is not installed: nothing opens and the answer is false.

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
};

// Reset between tests: no opener.
SubhireWindowOpeners& subhireWindowOpeners();

// The window of the company's kind: the property sub-hire window for property management,
// otherwise the sub-hire window.
bool OpenSubhireWindow(std::int32_t subhireNumber, QWidget* parent);

} // namespace qb
