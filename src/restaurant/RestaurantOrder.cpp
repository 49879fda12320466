#include "restaurant/RestaurantOrder.h"

#include "restaurant/TouchColours.h"

#include <cmath>
#include <cstdint>

namespace qb {

LineButtonStates RestaurantOrder::RefreshLineButtons(int selectedGroup, int selectedLine, bool allowNoCharge) const
{
    LineButtonStates s;
    if (EntryMode != 0) {
        s.NoCharge = false;
        s.Delete = SelectedPreparation != 0;
        return s;
    }
    if (selectedGroup == 0) {
        s.Delete = s.BrowseComponent = s.PrintGroup = s.NoCharge = false;
        return s;
    }
    s.Delete = s.PrintGroup = true;
    if (allowNoCharge)
        s.NoCharge = true;
    else
        s.NoCharge = s.NoChargeAll = false;
    s.BrowseComponent = selectedLine != 0;
    if (selectedLine != 0)
        s.BrowseComponentColour = touch::LightGreen;
    return s;
}

ScrollIndicator RestaurantOrder::RefreshScrollIndicator(double innerWidth, int lineCount, int selectedLine)
{
    if (lineCount <= 0 || selectedLine <= 0)
        return {0, 0, QStringLiteral("0 of 0")};
    const auto width = static_cast<std::int16_t>(static_cast<long>(std::lround(innerWidth)) / lineCount);
    return {(selectedLine - 1) * width, width,
            QString::number(selectedLine) + QStringLiteral(" of ") + QString::number(lineCount)};
}

} // namespace qb
