#pragma once
// A charge: one row of Rates. A stand-in: the code, the description, the price and tax flags and
// loading by code; the charge record completes it in place.

#include "core/KesResInterfaces.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsRate : public IRate {
public:
    // The charge's code; empty when the object holds no charge.
    QString Code() const override { return m_code; }
    QString Description() const override { return m_description; }
    bool AllowTax() const override { return m_allowTax; }
    // The price including tax.
    Currency RateIncl() const { return m_rateIncl; }
    // An entry number of the tax table.
    std::int16_t TaxCode() const { return m_taxCode; }
    bool ServiceChargeItem() const { return m_serviceChargeItem; }

    // Loads the charge whose Code matches the given code (case does not matter, as in Jet; the
    // code's own wildcard characters match only themselves). When none does, the object is cleared.
    // A database failure reaches the caller.
    void LoadFromId(const QString& code);

private:
    QString m_code;
    QString m_description;
    bool m_allowTax = false;
    Currency m_rateIncl;
    std::int16_t m_taxCode = 0;
    bool m_serviceChargeItem = false;
};

} // namespace qb
