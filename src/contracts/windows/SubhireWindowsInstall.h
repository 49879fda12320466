#pragma once

namespace qb {

// Puts the two sub-hire windows behind the openers of the chart, the find dialog and the booking
// windows.
void InstallSubhireWindows();

} // namespace qb
