#include "core/clsPastelParameter.h"

#include "core/AccountingWorkstation.h"
#include "core/ParameterPackage.h"
#include "core/clsPastelParamLegacy.h"
#include "core/clsPastelParameterEvo.h"
#include "core/clsPastelParameterXero.h"
#include "platform/system/Globals.h"

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { PastelParameters().reset(); });

struct PropertyRule {
    PastelParameterRule rule;
    PastelAccountForm form;
    Variant fixed;
};

const std::array<PropertyRule, static_cast<std::size_t>(PastelParameterField::Count)>& propertyRules()
{
    static const std::array<PropertyRule, static_cast<std::size_t>(PastelParameterField::Count)> rules{{
#define QB_PASTEL_PARAMETER_RULE(name, type, rule, fixed, form)                                    \
    {PastelParameterRule::rule, PastelAccountForm::form, Variant(type(fixed))},
        QB_PASTEL_PARAMETERS(QB_PASTEL_PARAMETER_RULE)
#undef QB_PASTEL_PARAMETER_RULE
    }};
    return rules;
}

const PropertyRule& ruleOf(PastelParameterField field) { return propertyRules()[static_cast<std::size_t>(field)]; }

} // namespace

clsPastelParameter::clsPastelParameter() : m_record(std::make_unique<clsPastelParamLegacy>(RecordStart::Empty)) {}

clsPastelParameter::~clsPastelParameter() = default;

void clsPastelParameter::setForceTPInterface(bool) { m_forced = true; }

void clsPastelParameter::setTPInterfaceToForce(std::int32_t code) { m_interfaceToForce = code; }

void clsPastelParameter::Load()
{
    ChooseParameterPackage(m_forced, m_interfaceToForce, m_evolution, m_xero);
    // The old record goes without being saved.
    if (m_evolution)
        m_record = std::make_unique<clsPastelParameterEvo>();
    else if (m_xero)
        m_record = std::make_unique<clsPastelParameterXero>();
    else
        m_record = std::make_unique<clsPastelParamLegacy>();
}

void clsPastelParameter::Save() { m_record->Save(); }

void clsPastelParameter::SaveOrRaise() { m_record->SaveOrRaise(); }

AccountingImplementation clsPastelParameter::Implementation() const
{
    if (m_evolution)
        return AccountingImplementation::Evolution;
    return m_xero ? AccountingImplementation::Xero : AccountingImplementation::PastelPartner;
}

bool clsPastelParameter::Passes(PastelParameterRule rule, AccountingImplementation package)
{
    switch (rule) {
    case PastelParameterRule::All:
        return true;
    case PastelParameterRule::NotXero:
        return package != AccountingImplementation::Xero;
    case PastelParameterRule::PastelOnly:
        return package == AccountingImplementation::PastelPartner;
    case PastelParameterRule::EvolutionOnly:
        return package == AccountingImplementation::Evolution;
    case PastelParameterRule::EvolutionAndXero:
        break;
    }
    return package != AccountingImplementation::PastelPartner;
}

Variant clsPastelParameter::FixedValue(PastelParameterField field) { return ruleOf(field).fixed; }

Variant clsPastelParameter::Property(PastelParameterField field) const
{
    const PropertyRule& r = ruleOf(field);
    const AccountingImplementation package = Implementation();
    if (!Passes(r.rule, package) || !m_record->Has(field))
        return r.fixed;
    const Variant value = m_record->Value(field);
    if (package == AccountingImplementation::PastelPartner && r.form == PastelAccountForm::Converted)
        return PastelAccountForDisplay(value.toString());
    return value;
}

void clsPastelParameter::setProperty(PastelParameterField field, const Variant& value)
{
    const PropertyRule& r = ruleOf(field);
    const AccountingImplementation package = Implementation();
    if (!Passes(r.rule, package) || !m_record->Has(field))
        return;
    if (package == AccountingImplementation::PastelPartner && r.form != PastelAccountForm::AsIs)
        m_record->SetValue(field, PastelAccountToStored(value.toString()));
    else
        m_record->SetValue(field, value);
}

QString PastelAccountToStored(const QString& entered)
{
    return entered.size() == 8 ? entered.left(4) + entered.mid(5) : QString();
}

QString PastelAccountForDisplay(const QString& stored)
{
    // As the number pattern "0000/000": digits padded to seven, the separator before the last three.
    if (stored.isEmpty())
        return stored;
    for (const QChar c : stored)
        if (c < u'0' || c > u'9')
            return stored;
    QString digits = stored;
    while (digits.size() > 7 && digits.front() == u'0')
        digits.remove(0, 1);
    digits = digits.rightJustified(7, u'0');
    return digits.left(digits.size() - 3) + u'/' + digits.right(3);
}

std::unique_ptr<clsPastelParameter>& PastelParameters()
{
    static std::unique_ptr<clsPastelParameter> instance;
    return instance;
}

} // namespace qb
