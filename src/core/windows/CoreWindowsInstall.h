#pragma once
// Puts the program's windows behind the seams of the logic library and the main window: the
// sign-in dialog and its two questions, the accounting interface start, the windows the toolbar
// opens, and the dialogs of the backup, the pick lists and document display.

namespace qb {

void InstallCoreWindows();

} // namespace qb
