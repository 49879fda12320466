#pragma once
// The interest entries of one contract deposit, in DateStart order.

#include "contracts/clsDepositInterestEntry.h"

#include <vector>

namespace qb {

class collDepositInterest {
public:
    // Replaces the contents with the deposit's entries.
    void Load(std::int32_t depositId);
    void Add(DepositInterestEntryPtr entry) { m_items.push_back(std::move(entry)); }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    // Positions from 1; subscript out of range outside them.
    const DepositInterestEntryPtr& Item(int position) const;
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    Currency Total() const;
    // The entries whose period ends on or before the date.
    Currency TotalAtSpecificDate(const DateTime& date) const;

private:
    std::vector<DepositInterestEntryPtr> m_items;
};

} // namespace qb
