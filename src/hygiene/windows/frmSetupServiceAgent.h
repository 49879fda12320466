#pragma once
// "Service Agent Setup": every service agent in a grid (code, name, an Active tick), added and
// edited through the agent dialog and deleted after a question. Every change is written at once;
// Close writes nothing. An entry added here stays at the bottom until the window is opened again.

#include "core/windows/frmAddServiceAgent.h"
#include "core/windows/CodeSetupWindow.h"
#include "hygiene/HygieneSetupRows.h"

namespace qb {

class frmSetupServiceAgent : public CodeSetupWindow<collServiceAgent, frmAddServiceAgent> {
    Q_OBJECT
public:
    // Loads the window: the grid set up and filled in code order.
    explicit frmSetupServiceAgent(QWidget* parent = nullptr);
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupServiceAgent(QWidget* parent = nullptr);

} // namespace qb
