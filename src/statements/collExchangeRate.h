#pragma once
// The exchange rates of one currency as a list, newest first.

#include "statements/clsExchangeRate.h"

#include <memory>
#include <vector>

namespace qb {

class collExchangeRate {
public:
    // Appends the currency's rates: all of them newest first, or only today's. The list is not
    // emptied first.
    void GetExchangeRate(const QString& currencyCode, bool todayOnly);
    static void Save(clsExchangeRate& rate) { rate.Save(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1.
    const std::shared_ptr<clsExchangeRate>& Item(int position) const
    {
        return m_items.at(static_cast<std::size_t>(position - 1));
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::shared_ptr<clsExchangeRate>> m_items;
};

} // namespace qb
