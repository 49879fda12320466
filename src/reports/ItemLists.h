#pragma once
// The item list and the item price list: the hire items that are neither disposed nor link items,
// of the signed-in user's branch (every branch for a user of all branches), optionally of a few
// item categories only.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

namespace qb {

struct ItemListChoices {
    // Only the ticked categories; with none ticked every category is listed.
    bool selected = false;
    QStringList categoryCodes;
    // 0 by item code; 1 by branch city, then item code.
    int sortOrder = 0;
    // The item list only: the five user-defined fields under each item.
    bool showUserFields = false;
    DateTime printed;
};

// The list's page (its title is "List " and the item word).
QStringList ItemListPage(const ItemListChoices& choices);
QStringList ItemPriceListPage(const ItemListChoices& choices);

} // namespace qb
