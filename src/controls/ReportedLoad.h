#pragma once
// Loading a window before it is shown: an error the load raises is shown to the user, and the
// window is then not shown.

#include <functional>

namespace qb {

// Runs the load; false, once the error is shown, when it failed.
bool ReportedLoad(const std::function<void()>& load);

} // namespace qb
