/*
 * Reads and writes single package objects through the package's helpers and copies their values
 * into members. Look-ups go through lookUp, so a standard exception and an object that is not
 * found take the same null path, while errors from saving a project or converting a quantity reach
 * the caller. The quantity conversion depends on the existence test, which leaves both units in
 * members.
 */
#include "ledgerlink/evolution/EvoLookupHelpers.h"

#include "ledgerlink/modLedgerlink/CodeChecks.h"

#include <cmath>

namespace qb::ledgerlink::lib {

void CostCodeEvo::reset()
{
    m_code.clear();
    m_description.clear();
    m_blocked = false;
    // A blank project instead of null, because Save uses the pointer without testing it.
    m_project = std::make_shared<evo::Project>();
}

void CostCodeEvo::LoadFromCode(const QString& pstrCode)
{
    const evo::ProjectPtr project =
        lookUp([&] { return evo::ComHelperExtended().InstantiateCOMHelper().GetProjectByCode(pstrCode); });
    if (!project) {
        reset();
        return;
    }
    // The loaded object is kept so that Save writes back to this same project.
    m_project = project;
    m_code = project->code();
    m_description = project->Description();
    m_blocked = !project->Active();
}

void CostCodeEvo::Save()
{
    m_project->setCode(m_code);
    // One text fills both description properties, though loading reads only Description.
    m_project->setDescription(m_description);
    m_project->setProjectDescription(m_description);
    m_project->setActive(!m_blocked);
    m_project->Save();
}

void clsCurrencyEvoVer7::LoadFromID(std::int32_t plngID)
{
    // Cleared before the look-up, so an id that is not found leaves -1 and empty texts, not the
    // previous currency.
    m_id = -1;
    m_code.clear();
    m_description.clear();
    m_symbol.clear();
    const evo::CurrencyPtr currency = lookUp([&] { return m_extended.GetCurrencyByID(plngID); });
    if (!currency)
        return;
    m_id = currency->ID();
    m_description = currency->Description();
    m_symbol = currency->Symbol();
    m_code = currency->code();
}

bool EvoGeneralHelper::EvoCustomerExists(const QString& pstrCustCode) const
{
    // The flag is tested first, so no look-up is made off the package's link.
    return m_flags.IsEvolution && lib::EvoCustomerExists(pstrCustCode);
}

bool EvoUOMHelper::UOMConversionExists(const QString& pstrFromUnitCode, const QString& pstrToUnitCode)
{
    evo::ComHelper& helper = evo::ComHelperExtended().InstantiateCOMHelper();
    m_from = lookUp([&] { return helper.GetUnitByCode(pstrFromUnitCode); });
    m_to = lookUp([&] { return helper.GetUnitByCode(pstrToUnitCode); });
    if (!m_from || !m_to)
        return false;
    try {
        const auto conversions = m_from->Conversions();
        return conversions && conversions->ConversionExists(*m_from, *m_to);
    } catch (const std::exception&) {
        return false;
    }
}

double EvoUOMHelper::GetUOMQuantity(const QString& pstrFromUnitCode, const QString& pstrToUnitCode, double pdblQty,
                                    bool pblnRounded)
{
    // This call also sets m_from and m_to, which the conversion dereferences.
    if (!UOMConversionExists(pstrFromUnitCode, pstrToUnitCode))
        return -1;
    // With rounding, a converted 1.23456 is scaled to 12345.6, becomes 12346 and is returned as
    // 1.2346.
    const double quantity = m_from->Conversions()->ConvertTo(*m_to, pdblQty);
    // Halves to the even digit, as the default rounding mode does.
    return pblnRounded ? std::nearbyint(quantity * 10000.0) / 10000.0 : quantity;
}

} // namespace qb::ledgerlink::lib
