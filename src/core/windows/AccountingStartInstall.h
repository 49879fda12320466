#pragma once
// Wires the accounting interface start into the program: the sign-in runs it, and it updates the
// main window's accounting panel and Xero buttons.

namespace qb {

void InstallAccountingInterfaceStart();

} // namespace qb
