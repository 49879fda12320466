#pragma once
// The kit lists: each kit master with the items that depend on it, and each kit item group with
// its lines.

#include "platform/types/DateTime.h"

#include <QStringList>

#include <optional>

namespace qb {

QStringList KitItemsPage(const DateTime& printed);
// Nothing when no kit group has a line naming an item.
std::optional<QStringList> KitItemGroupsPage(const DateTime& printed);

} // namespace qb
