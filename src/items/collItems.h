#pragma once
// A list of hire items that a caller fills from Item (by a filter, by branch or from its own
// recordset) and then walks, counts or saves. Filling appends; only Clear and Remove take entries
// away. An entry may carry a text key, unique within the list.

#include "core/RecordList.h"
#include "items/clsItem.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class collItems : public RecordList<clsItem> {
public:
    // Appends the item, under the key when one is given; a key already in the list is refused.
    void Add(const Member& item, const QString& key = QString());
    void Clear();
    // One item per remaining row; the recordset is left at its end, open.
    void FillFromRS(db::Recordset& prsItems);
    // "SELECT * FROM Item" with the condition and the order when given. Both are the caller's own
    // SQL, never outside input.
    void Find(const QString& pstrWhere, const QString& pstrOrderBy);
    // The items of the branch (of all branches for the "All Branches" id), without the contract
    // containers and the link codes, by code.
    void FindBranchItems(std::int32_t plngBranchId);
    // Appends the items coded exactly by the number's digits ("12", not "012"), then returns the
    // list's first entry whose code has that value; null when none. A code that is no number
    // ends the walk with the type-mismatch error.
    Member FindId(std::int32_t pstrItemCode);
    void Remove(std::int32_t position);
    void Remove(const QString& key);
    // Saves every entry in order, with the synchronisation marks the company's settings ask for.
    void Save();

    using RecordList::Item;
    Member Item(const QString& key) const;

private:
    std::int32_t positionOf(const QString& key) const;

    std::vector<QString> m_keys;
};

} // namespace qb
