#pragma once
// The company's own tax codes in memory, in the order read; positions run from 1. Loading
// appends, so callers make a new collection before each load.

#include "core/clsKestraTax.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collKestraTax {
public:
    using Member = std::shared_ptr<clsKestraTax>;

    void Add(const Member& code);
    // Appends the rows of KestraTax that match; filter and order are SQL fragments of the caller,
    // each left out when empty.
    void Load(const QString& filter, const QString& order);
    void LoadAll();

    // Whether a charge carries the code.
    static bool IsTaxCodeLinkedToRates(const clsKestraTax& code);
    // Whether a booking carries the code, its text matched exactly.
    static bool IsTaxCodeUsedInReservations(const clsKestraTax& code);

    enum class TaxCodeUse { Unused, LinkedToRates, UsedInReservations };
    // Deletes the code's row when neither check finds a use. Both checks run again in the
    // delete's own write transaction, so that no other workstation can give the code to a charge
    // or booking between them and the delete; a use found there deletes nothing.
    static TaxCodeUse DeleteUnusedTaxCode(const clsKestraTax& code);

    std::int16_t Count() const { return static_cast<std::int16_t>(m_members.size()); }
    Member Item(std::int16_t position) const;
    void Remove(std::int16_t position);

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

private:
    std::vector<Member> m_members;
};

} // namespace qb
