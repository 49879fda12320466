/*
 * Fills a combo box from the branch table, selects a branch in it and paints a colour swatch.
 * Entry 0 of the table is left out, so a list index is the table index minus 1, and both list
 * functions depend on that.
 */
#include "items/windows/BranchChoices.h"

#include "core/modGeneral/BranchTable.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QFrame>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

void FillBranchChoices(QComboBox& list)
{
    // Keeps handlers of the combo box from running while the list is half built; the block ends on
    // return.
    const QSignalBlocker block(list);
    list.clear();
    for (std::size_t i = 1; i < BranchTable().size(); ++i) {
        const BranchEntry& b = BranchTable()[i];
        list.addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
    }
    list.setCurrentIndex(-1);
}

void SelectBranchChoice(QComboBox& list, std::int32_t branchId)
{
    if (branchId == AllBranchesId)
        return;
    const auto& branches = BranchTable();
    for (std::size_t i = 1; i < branches.size(); ++i)
        if (branches[i].Id == branchId) {
            // The branch at table index 3 stands at list index 2.
            list.setCurrentIndex(static_cast<int>(i) - 1);
            return;
        }
}

void PaintBranchSwatch(QFrame& swatch, std::int32_t colour)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, vbColourToQColor(colour));
    swatch.setPalette(palette);
}

} // namespace qb
