#pragma once
// Item tariffs in the order loaded, positions from 1, with the two questions that guard a
// tariff's deletion. The records are shared with whoever takes them out.

#include "items/clsCategory.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collCategories {
public:
    using Member = std::shared_ptr<clsCategory>;

    void Add(Member category);
    // Appends the tariffs meeting the condition (SQL on Categories, values quoted by the caller)
    // in the order given; either may be empty. The list is not emptied first.
    void Load(const QString& where, const QString& orderBy);
    void LoadAll();
    // Whether any item (or booking line) names the tariff.
    bool IsCategoryLinkedToItem(const clsCategory& category) const;
    bool IsCategoryUsedInReservations(const clsCategory& category) const;

    std::int32_t Count() const { return static_cast<std::int32_t>(m_members.size()); }
    // A position outside 1 to Count is the subscript-out-of-range error.
    Member Item(std::int32_t position) const;

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

private:
    std::vector<Member> m_members;
};

} // namespace qb
