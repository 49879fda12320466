/*
 * Copies one currency row into the object, found by its id. Callers detect a miss by comparing
 * CurrID with the id they asked for.
 */
#include "ledgerlink/xero/clsCurrencyXero.h"

#include "ledgerlink/xero/store/KesXeroData.h"

namespace qb::ledgerlink::lib {

void clsCurrencyXero::LoadFromID(std::int32_t currencyId)
{
    // Reset before the lookup, so a lookup that throws leaves no earlier currency readable.
    m_currId = -1;
    m_code.clear();
    m_description.clear();
    xero::CurrenciesTable table;
    table.Initialize(m_info ? m_info->XeroDBCredentialsInstance : nullptr);
    const auto currency = table.GetCurrencyByID(currencyId);
    if (!currency)
        return;
    m_currId = currencyId;
    m_code = currency->Code;
    m_description = currency->Description;
    m_enumValue = currency->xeroEnumValue;
}

} // namespace qb::ledgerlink::lib
