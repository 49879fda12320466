#pragma once
// The choice of an item category in the pick list, and of one sub-category of it in the generic
// selection window (code and description columns sorted by description, captioned with the category).

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class QWidget;

namespace qb {

// The chosen category's code as a plain number (leading zeros dropped) and its description;
// nothing when the user cancelled.
std::optional<std::pair<QString, QString>> PickItemCategory(QWidget* parent);
// The chosen sub-category's code; nothing when the user cancelled, or when the category has no
// sub-category (after telling the user so).
std::optional<QString> PickItemSubCategory(QWidget* parent, std::int32_t category, std::int32_t formWidth = 5800);

} // namespace qb
