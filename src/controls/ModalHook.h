#pragma once
// Showing a window modally through a hook per window type: in the program the window runs its
// own modal loop; a test installs a hook that stands in for the person (sets fields, calls the
// handlers) so that a caller's flow runs headless. Each window's unit resets its hook.

#include <QDialog>

#include <functional>

namespace qb {

template <class Window>
std::function<void(Window&)>& modalHook()
{
    static std::function<void(Window&)> hook;
    return hook;
}

template <class Window>
void showModal(Window& window)
{
    if (const auto& hook = modalHook<Window>())
        hook(window);
    else
        window.exec();
}

} // namespace qb
