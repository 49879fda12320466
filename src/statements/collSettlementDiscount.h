#pragma once
// The bands of one settlement-discount scale: the company's ("-1") or a customer's, read in order
// of their first day. A customer without bands of its own gets copies of the company's bands at 0 %,
// new, so that saving them stores the customer's scale.

#include "statements/clsSettlementDiscount.h"

#include <memory>
#include <vector>

namespace qb {

class collSettlementDiscount {
public:
    using Lines = std::vector<std::shared_ptr<clsSettlementDiscount>>;

    // Appends the bands of that scale; the list is not emptied first.
    void GetLines(const QString& customerCode);
    void Add(std::shared_ptr<clsSettlementDiscount> line) { m_items.push_back(std::move(line)); }
    // Saves every band in list order in one write; on a failure nothing is stored, every band
    // keeps its flags, and the error reaches the caller.
    void SaveAll();
    // Whether a band holds something not yet stored.
    bool HasPendingChanges() const;

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1.
    const std::shared_ptr<clsSettlementDiscount>& Item(int position) const
    {
        return m_items.at(static_cast<std::size_t>(position - 1));
    }
    Lines& ItemCollection() { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    Lines m_items;
};

} // namespace qb
