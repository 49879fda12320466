/*
 * Turns the order window's state and typed values into button states, colours, captions and
 * actions for the caller to apply. Entry mode and menu level steer the menu: EnterMode resets the
 * level, the next press opens a category, and later presses add lines or components. The line
 * buttons and mode colours follow the same entry mode. The static functions use nothing but their
 * arguments, so they can be called without an order object.
 */
#include "restaurant/RestaurantOrder.h"

#include "restaurant/TouchColours.h"

#include "platform/types/Variant.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

LineButtonStates RestaurantOrder::RefreshLineButtons(int selectedGroup, int selectedLine, bool allowNoCharge) const
{
    // A field left empty means the button is not touched. In component entry the early return
    // therefore leaves NoChargeAll, BrowseComponent and PrintGroup as they were.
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
    // When no-charge is allowed, NoChargeAll stays empty and keeps its state; when it is not, both
    // are switched off.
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
    // Besides giving the empty caption, this keeps a line count of zero away from the division
    // below.
    if (lineCount <= 0 || selectedLine <= 0)
        return {0, 0, QStringLiteral("0 of 0")};
    const auto width = static_cast<std::int16_t>(static_cast<long>(std::lround(innerWidth)) / lineCount);
    return {(selectedLine - 1) * width, width,
            QString::number(selectedLine) + QStringLiteral(" of ") + QString::number(lineCount)};
}

MenuPress RestaurantOrder::PressMenuButton(bool lineSelected)
{
    // The level stays at 1 after a line or component is added, so further presses keep adding from
    // the same category until EnterMode resets it.
    if (MenuLevel == 0) {
        MenuLevel = 1;
        return MenuPress::OpenCategory;
    }
    if (EntryMode == 0)
        return MenuPress::AddLine;
    return lineSelected ? MenuPress::AddComponent : MenuPress::Nothing;
}

bool RestaurantOrder::EnterMode(int mode)
{
    // Compared before the assignment, which would otherwise make every call report no change.
    const bool changed = EntryMode != mode;
    EntryMode = mode;
    MenuLevel = 0;
    return changed;
}

std::int32_t RestaurantOrder::ItemModeColour() const { return EntryMode == 0 ? touch::LightGreen : touch::Grey; }
std::int32_t RestaurantOrder::ComponentModeColour() const { return EntryMode != 0 ? touch::BrightRed : touch::Grey; }
std::int32_t RestaurantOrder::OperatorColour(std::int32_t op) const
{
    return ComponentOperator == op ? touch::LightGreen : touch::Grey;
}

OrderHeader RestaurantOrder::HeaderOf(std::int32_t orderType, std::int32_t tableNum, std::int32_t takeAwayNum,
                                      std::int32_t deliveryNumber, std::int32_t barSaleNumber)
{
    switch (orderType) {
    case 0:
        return {u"TableSittingsBase"_s, tableNum};
    case -1:
        return {u"TakeAwaysBase"_s, takeAwayNum};
    case 1:
        return {u"DeliveriesBase"_s, deliveryNumber};
    case 2:
        return {u"BarSaleBase"_s, barSaleNumber};
    // An unknown order type gives an empty picture key and number 0.
    default:
        return {};
    }
}

QString RestaurantOrder::TenderCaption(const QString& custCode, const QString& paymentTypeName,
                                       const QString& membershipAccount, const QString& membershipCaption)
{
    // The empty account is tested first; otherwise an order without a customer code would match an
    // unset membership account.
    if (membershipAccount.isEmpty() || custCode != membershipAccount)
        return u"TENDER - "_s + paymentTypeName.toUpper();
    if (!membershipCaption.isEmpty())
        return u"TENDER - CASH "_s + membershipCaption;
    return u"TENDER - CASH MEMBERSHIP"_s;
}

DiscountCaption RestaurantOrder::OpeningDiscountCaption(Currency percentage)
{
    if (percentage <= Currency())
        return {u"Discount "_s, touch::Green};
    return {u"Discount "_s + Variant(percentage).toString() + u" %"_s, touch::BrightRed};
}

DiscountCaption RestaurantOrder::EnteredDiscountCaption(std::int32_t whole)
{
    if (whole == 0)
        return {u"Discount"_s, touch::Green};
    return {u"Discount "_s + QString::number(whole) + u" %"_s, touch::BrightRed};
}

DiscountEntry RestaurantOrder::EnterDiscount(const QString& typed, std::int32_t maximum)
{
    DiscountEntry e;
    const Variant text(typed);
    if (!text.isNumeric()) {
        e.Message = u"Discount not activated !"_s;
        return e;
    }
    const double value = text.toDouble();
    const double whole = std::nearbyint(value); // halves to even under the default rounding mode
    // The range tests come before the cast to a whole number and the currency conversion, so both
    // work on a value that fits.
    const bool tooLarge = whole > std::numeric_limits<std::int16_t>::max();
    const bool tooSmall = whole < std::numeric_limits<std::int16_t>::min();
    // The limit is compared with the rounded value: with a maximum of 10, 10.4 rounds to 10 and is
    // accepted, while 11 is refused with the message. A negative entry such as -5 is refused
    // without one.
    if (tooLarge || tooSmall || whole > maximum || whole < 0) {
        e.Result = DiscountEntry::Refused;
        if (!tooSmall && whole > maximum)
            e.Message = u"Value entered exceeds Max Discount allowed !\r\n\r\nMax Discount - "_s +
                        QString::number(maximum) + u" %."_s;
        return e;
    }
    e.Result = DiscountEntry::Accepted;
    e.Whole = static_cast<std::int32_t>(whole);
    e.Percentage = text.toCurrency();
    return e;
}

QString RestaurantOrder::PreparationSign(Currency qty)
{
    if (qty > Currency())
        return u"+"_s;
    if (qty < Currency())
        return u"-"_s;
    return u"X"_s;
}

QString RestaurantOrder::PreparationText(Currency qty, const QString& description)
{
    // The sign is dropped because PreparationSign supplies it in the other cell: -2 shows as "2"
    // beside "-". Halves go to even, so 1.5 shows 2 and 2.5 also shows 2.
    const double units = std::nearbyint(std::fabs(qty.toDouble()));
    return QString::number(static_cast<long long>(units)) + u"   "_s + description;
}

} // namespace qb
