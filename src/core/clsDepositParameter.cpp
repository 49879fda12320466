#include "core/clsDepositParameter.h"

#include "core/ParameterPackage.h"
#include "core/clsDepParamEvo.h"
#include "core/clsDepParamLegacy.h"
#include "core/clsDepParamXero.h"
#include "platform/system/Globals.h"

#include <array>

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { DepositParameters().reset(); });

struct PropertyRule {
    DepositParameterRule rule;
    Variant fixed;
};

const PropertyRule& ruleOf(DepositParameterField field)
{
    static const std::array<PropertyRule, static_cast<std::size_t>(DepositParameterField::Count)> rules{{
#define QB_DEPOSIT_PARAMETER_RULE(name, type, rule, fixed) {DepositParameterRule::rule, Variant(type(fixed))},
        QB_DEPOSIT_PARAMETERS(QB_DEPOSIT_PARAMETER_RULE)
#undef QB_DEPOSIT_PARAMETER_RULE
    }};
    return rules[static_cast<std::size_t>(field)];
}

} // namespace

Variant DepositParameterRecord::Value(DepositParameterField field) const
{
    const int i = m_row.indexOf(static_cast<int>(field));
    return i < 0 ? Variant() : m_row.at(static_cast<std::size_t>(i));
}

void DepositParameterRecord::SetValue(DepositParameterField field, const Variant& value)
{
    const int i = m_row.indexOf(static_cast<int>(field));
    if (i >= 0)
        m_row.put(static_cast<std::size_t>(i), value);
}

clsDepositParameter::clsDepositParameter() : m_record(std::make_unique<clsDepParamLegacy>()) {}

clsDepositParameter::~clsDepositParameter() = default;

void clsDepositParameter::setForceTPInterface(bool) { m_forced = true; }

void clsDepositParameter::setTPInterfaceToForce(std::int32_t code) { m_interfaceToForce = code; }

void clsDepositParameter::Load()
{
    ChooseParameterPackage(m_forced, m_interfaceToForce, m_evolution, m_xero);
    // The old record goes without being saved.
    if (m_evolution)
        m_record = std::make_unique<clsDepParamEvo>();
    else if (m_xero)
        m_record = std::make_unique<clsDepParamXero>();
    else
        m_record = std::make_unique<clsDepParamLegacy>();
    m_record->Load();
    m_loaded = true;
}

void clsDepositParameter::Save()
{
    if (Implementation() != AccountingImplementation::PastelPartner)
        m_record->Save();
}

AccountingImplementation clsDepositParameter::Implementation() const
{
    if (m_evolution)
        return AccountingImplementation::Evolution;
    return m_xero ? AccountingImplementation::Xero : AccountingImplementation::PastelPartner;
}

bool clsDepositParameter::Passes(DepositParameterRule rule, AccountingImplementation package)
{
    switch (rule) {
    case DepositParameterRule::All:
        return true;
    case DepositParameterRule::PastelOnly:
        return package == AccountingImplementation::PastelPartner;
    case DepositParameterRule::XeroOnly:
        break;
    }
    return package == AccountingImplementation::Xero;
}

Variant clsDepositParameter::FixedValue(DepositParameterField field) { return ruleOf(field).fixed; }

Variant clsDepositParameter::Property(DepositParameterField field) const
{
    const PropertyRule& r = ruleOf(field);
    if (!Passes(r.rule, Implementation()) || !m_record->Has(field))
        return r.fixed;
    return m_record->Value(field);
}

void clsDepositParameter::setProperty(DepositParameterField field, const Variant& value)
{
    if (Passes(ruleOf(field).rule, Implementation()) && m_record->Has(field))
        m_record->SetValue(field, value);
}

std::unique_ptr<clsDepositParameter>& DepositParameters()
{
    static std::unique_ptr<clsDepositParameter> instance;
    return instance;
}

} // namespace qb
