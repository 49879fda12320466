#pragma once
// "Menu Category Setup": every menu category in a grid (code, description, an Extra tick), added
// and edited through the category dialog, deleted after a question unless a charge names it.
// Every change is written at once; Close writes nothing.

#include "core/collMenuCategories.h"
#include "core/windows/CodeSetupWindow.h"
#include "core/windows/frmAddMenuCategory.h"

namespace qb {

template <> struct CodeSetupTraits<collMenuCategories> {
    static void Load(collMenuCategories& list) { list.GetMenuCategories(); }
    static QStringList Cells(const clsMenuCategory& c);
    static QString Name(const clsMenuCategory& c) { return c.Code(); }
    // A category that a charge names, in the charge word of the business type.
    static std::optional<DeleteRefusal> RefusalToDelete(const clsMenuCategory& c);
};

class frmSetupMenuCategories : public CodeSetupWindow<collMenuCategories, frmAddMenuCategory> {
    Q_OBJECT
public:
    // Loads the window: the grid set up and filled in code order.
    explicit frmSetupMenuCategories(QWidget* parent = nullptr);
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupMenuCategories(QWidget* parent = nullptr);

} // namespace qb
