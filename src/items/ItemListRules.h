#pragma once
// The deletion of a hire item from the quick item list, without its widgets.

#include <QString>

namespace qb {

enum class ItemDeletion { Deleted, InUse, LastItem };
// Whether a quantity-hire line or a booking names the item.
bool ItemInUse(const QString& code);
// Fewer than two items in the company (all branches).
bool IsLastItem();
// Deletes the item, its linked codes, its charge and its vehicle details in one write
// transaction, after checking again in it that it is not in use and not the last item.
ItemDeletion DeleteListedItem(const QString& code);

} // namespace qb
