#pragma once
// The payment-terms code list as the set-up window keeps it: loaded in code order, with entries
// added (not yet stored) at the end.

#include "statements/clsPaymentTerms.h"

#include <memory>
#include <vector>

namespace qb {

class collPaymentTerms {
public:
    // A new, empty entry appended at the end; nothing is written.
    std::shared_ptr<clsPaymentTerms> AddNew();
    // Appends every stored term in code order; the list is not emptied first.
    void GetPaymentTerms();
    // Deletes the entry's row (when it was stored) and drops it from the list; from 1.
    void Remove(int position);
    static void Save(clsPaymentTerms& pobjPaymentTerms) { pobjPaymentTerms.Save(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    // Counted from 1.
    const std::shared_ptr<clsPaymentTerms>& Item(int position) const
    {
        return m_items.at(static_cast<std::size_t>(position - 1));
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::shared_ptr<clsPaymentTerms>> m_items;
};

} // namespace qb
