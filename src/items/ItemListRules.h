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

// The numbered copies of an item: the code splits into a prefix and a three-character number;
// each copy takes the next number that neither an item nor a charge holds (a stand-alone charge
// keeps its code), and is written with its charge row in one write transaction. The search for a
// free number halts past 999.
struct ItemCopies {
    int Created = 0;
    bool Halted = false;
    QString HaltedAt; // prefix and the number reached
};
// Whether the code has at least four characters, the last three numeric.
bool CanNumberCopies(const QString& code);
ItemCopies CreateItemCopies(const QString& sourceCode, int copies);

} // namespace qb
