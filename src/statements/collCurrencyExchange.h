#pragma once
// The foreign currencies, in the order the table gives them, with the test whether a customer is
// billed in one and the deletion of an unused one with its rates.

#include "statements/clsCurrencyExchange.h"

#include <memory>
#include <vector>

namespace qb {

class collCurrencyExchange {
public:
    void Add(std::shared_ptr<clsCurrencyExchange> currency) { m_items.push_back(std::move(currency)); }
    // Appends every stored currency; the list is not emptied first.
    void Load();
    void LoadAll() { Load(); }
    static bool IsFCLinkedToCustomer(const clsCurrencyExchange& currency);
    // In one write: refused (false, nothing deleted) while a customer names the currency;
    // otherwise the currency and all its exchange rates are deleted together.
    static bool DeleteUnlinkedCurrency(const QString& code);

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1.
    const std::shared_ptr<clsCurrencyExchange>& Item(int position) const
    {
        return m_items.at(static_cast<std::size_t>(position - 1));
    }
    // Drops the record at that position (from 1), so that positions keep matching a list shown
    // from the collection after a deletion.
    void RemoveAt(int position) { m_items.erase(m_items.begin() + (position - 1)); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::shared_ptr<clsCurrencyExchange>> m_items;
};

} // namespace qb
