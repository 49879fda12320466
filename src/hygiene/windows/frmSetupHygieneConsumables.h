#pragma once
// "Hygiene Consumable Setup": every hygiene consumable in a grid (code, description,
// abbreviation), added and edited through the consumable dialog and deleted after a question. Every
// change is written at once; Close writes nothing. An entry added here stays at the bottom until the
// window is opened again.

#include "core/windows/frmAddHygieneConsumables.h"
#include "core/windows/CodeSetupWindow.h"
#include "hygiene/HygieneSetupRows.h"

namespace qb {

class frmSetupHygieneConsumables : public CodeSetupWindow<collHygieneConsumables, frmAddHygieneConsumables> {
    Q_OBJECT
public:
    // Loads the window: the grid set up and filled in code order.
    explicit frmSetupHygieneConsumables(QWidget* parent = nullptr);
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupHygieneConsumables(QWidget* parent = nullptr);

} // namespace qb
