/*
 * Turns the store's list of tax rates into numbered slots. The shared base class reads the list
 * once per load and fills code, id and deleted flag, then hands each rate to a callback with which
 * the derived class stores its own value. Lookups outside the table give a neutral value.
 */
#include "ledgerlink/xero/clsTaxParametersXero.h"

#include "ledgerlink/xero/store/KesXeroData.h"

#include <cmath>

namespace qb::ledgerlink::lib {

bool XeroTaxSlots::Deleted(std::int32_t n) const
{
    return inTable(n) && m_deleted[static_cast<std::size_t>(n)];
}

void XeroTaxSlots::loadRates(const std::function<void(std::size_t, const xero::XeroTaxRateModel&)>& fillFurther)
{
    if (!m_info)
        return;
    xero::TaxRatesTable table;
    table.Initialize(m_info->XeroDBCredentialsInstance);
    // Components are left out but deleted rates stay in: were the second of three dropped, the
    // third would move to slot 2.
    const auto rates = table.GetAllTaxRates(m_info->XeroTenantID, false, true);
    if (!rates || rates->empty())
        return;
    for (std::size_t n = 1; n <= Slots && n <= rates->size(); ++n) {
        const xero::XeroTaxRateModel& rate = (*rates)[n - 1];
        m_code[n] = rate.taxCode;
        m_id[n] = rate.taxRateID;
        m_deleted[n] = rate.Deleted;
        fillFurther(n, rate);
    }
}

void clsTaxParametersXero::Load()
{
    // The stored rate is in percent, so 0.125 gives 12.5 and is kept as 12.
    loadRates([this](std::size_t n, const xero::XeroTaxRateModel& rate) {
        // Halves to the even number, as the default rounding mode does.
        m_percentage[n] = static_cast<std::int32_t>(std::nearbyint(rate.EffectiveRate * 100));
    });
}

std::int32_t clsTaxParametersXero::TaxPercentage(std::int32_t n) const
{
    return inTable(n) ? m_percentage[static_cast<std::size_t>(n)] : 0;
}

void TaxDescriptionXero::Load()
{
    loadRates([this](std::size_t n, const xero::XeroTaxRateModel& rate) { m_description[n] = rate.Name; });
}

QString TaxDescriptionXero::TaxDesc(std::int32_t n) const
{
    return inTable(n) ? m_description[static_cast<std::size_t>(n)].trimmed() : QString();
}

} // namespace qb::ledgerlink::lib
