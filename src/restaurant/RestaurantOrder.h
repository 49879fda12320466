#pragma once
// The order window's state that needs no widget: which line buttons are on, and the line scroll
// indicator under the line panel.

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// A button's new state; nothing where the button stays as it is.
struct LineButtonStates {
    std::optional<bool> Delete;
    std::optional<bool> NoCharge;
    std::optional<bool> NoChargeAll;
    std::optional<bool> BrowseComponent;
    std::optional<bool> PrintGroup;
    // Light green when component entry is offered.
    std::optional<std::int32_t> BrowseComponentColour;
};

struct ScrollIndicator {
    int Left = 0;
    int Width = 0;
    QString Caption;
};

class RestaurantOrder {
public:
    // 0 item entry, 1 component entry.
    int EntryMode = 0;
    // The highlighted preparation row, 0 for none.
    int SelectedPreparation = 0;

    LineButtonStates RefreshLineButtons(int selectedGroup, int selectedLine, bool allowNoCharge) const;
    // The bar of the selected line among the group's lines, across an inner width. With no line
    // selected or a group without lines the bar is empty and the caption "0 of 0".
    static ScrollIndicator RefreshScrollIndicator(double innerWidth, int lineCount, int selectedLine);
};

} // namespace qb
