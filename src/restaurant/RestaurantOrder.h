#pragma once
// The order window's state that needs no widget: which line buttons are on, and the line scroll
// indicator under the line panel.

#include "platform/types/Currency.h"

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

// The order header: the picture of the order type and the number it shows (0: keep the label).
struct OrderHeader {
    QString PictureKey;
    std::int32_t Number = 0;
};

struct DiscountCaption {
    QString Caption;
    std::int32_t BackColor = 0;
};

// What a typed discount percentage does to the order.
struct DiscountEntry {
    enum Outcome { NotANumber, Refused, Accepted };
    Outcome Result = NotANumber;
    // The order's percentage afterwards; Accepted keeps the text's own value (10.4 stays 10.4).
    Currency Percentage;
    // The whole percentage, rounded halves to even, for the caption.
    std::int32_t Whole = 0;
    // The message to show; empty for none.
    QString Message;
};

// What a press on the menu grid does.
enum class MenuPress { OpenCategory, AddLine, AddComponent, Nothing };

class RestaurantOrder {
public:
    // 0 item entry, 1 component entry.
    int EntryMode = 0;
    // The highlighted preparation row, 0 for none.
    int SelectedPreparation = 0;
    // 0 the menu grid shows the categories, 1 the charges of one category.
    std::int32_t MenuLevel = 0;
    // The next component: 0 with, 1 without.
    std::int32_t ComponentOperator = 0;

    // A press at the categories opens one and moves to its charges; at the charges it adds a
    // line, or in component entry a component of the selected line (nothing without one).
    MenuPress PressMenuButton(bool lineSelected);
    // The mode buttons: true when the mode changed; either way the grid goes back to the
    // categories.
    bool EnterMode(int mode);
    // The colours of the two mode buttons (item, component) and of the two operator buttons.
    std::int32_t ItemModeColour() const;
    std::int32_t ComponentModeColour() const;
    std::int32_t OperatorColour(std::int32_t op) const;

    LineButtonStates RefreshLineButtons(int selectedGroup, int selectedLine, bool allowNoCharge) const;
    // The bar of the selected line among the group's lines, across an inner width. With no line
    // selected or a group without lines the bar is empty and the caption "0 of 0".
    static ScrollIndicator RefreshScrollIndicator(double innerWidth, int lineCount, int selectedLine);

    static OrderHeader HeaderOf(std::int32_t orderType, std::int32_t tableNum, std::int32_t takeAwayNum,
                                std::int32_t deliveryNumber, std::int32_t barSaleNumber);
    // The tender button: the payment type's name in capitals, or the membership cash account's
    // caption when the order is on that account.
    static QString TenderCaption(const QString& custCode, const QString& paymentTypeName,
                                 const QString& membershipAccount, const QString& membershipCaption);
    // The discount button as the window opens on an order's percentage.
    static DiscountCaption OpeningDiscountCaption(Currency percentage);
    // The discount button after a discount was entered: green "Discount" for none, red with the
    // whole percentage otherwise.
    static DiscountCaption EnteredDiscountCaption(std::int32_t whole);
    // A number too large for a whole percentage is above any maximum, not an error.
    static DiscountEntry EnterDiscount(const QString& typed, std::int32_t maximum);

    // The preparation grid's two cells of a preparation of that quantity and description.
    static QString PreparationSign(Currency qty);
    static QString PreparationText(Currency qty, const QString& description);

    // The scroll buttons: the top row after one step, unchanged at either end.
    static int ScrollUp(int topRow) { return topRow > 1 ? topRow - 1 : topRow; }
    static int ScrollDown(int topRow, int lastTopRow) { return topRow < lastTopRow ? topRow + 1 : topRow; }
};

} // namespace qb
