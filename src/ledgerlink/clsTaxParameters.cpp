/*
 * Serves the public tax classes from one of three package implementations held in a variant. The
 * constructor notes the active package, setCompanyPath builds the matching implementation, and
 * Load then fills it. Members common to the packages go through forward, which fails while the
 * variant is empty; members of a single package look for their own type and otherwise give a
 * neutral answer.
 */
#include "ledgerlink/clsTaxParameters.h"

#include <type_traits>

namespace qb::ledgerlink::lib {

namespace {

// The implementations take their folder either through a setter or as a plain member; the requires
// test picks the form that compiles, so the caller need not know which one it has.
template <class T>
void setPath(T& implementation, const QString& path)
{
    if constexpr (requires { implementation.setCompanyPath(path); })
        implementation.setCompanyPath(path);
    else
        implementation.CompanyPath = path;
}

} // namespace

// The package is read once. An object that already exists keeps it even if the workstation is
// linked to another package later.
template <class Interface, class Legacy, class Evo, class Xero>
TaxFacade<Interface, Legacy, Evo, Xero>::TaxFacade() : m_backEnd(ActiveBackEnd())
{
}

// V is deduced as a const or plain variant, which lets both forward overloads share this body and
// keeps const members from changing the implementation.
template <class Interface, class Legacy, class Evo, class Xero>
template <class R, class V, class F>
R TaxFacade<Interface, Legacy, Evo, Xero>::forwardTo(V& implementation, F&& f)
{
    return std::visit(
        [&](auto& chosen) -> R {
            // Has to be decided at compile time: the empty state has none of the members that f
            // calls, so an ordinary if would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(chosen)>, std::monostate>)
                ImplementationNotSet();
            else
                return static_cast<R>(f(chosen));
        },
        implementation);
}

template <class Interface, class Legacy, class Evo, class Xero>
template <class R, class F>
R TaxFacade<Interface, Legacy, Evo, Xero>::forward(F&& f) const
{
    return forwardTo<R>(m_implementation, std::forward<F>(f));
}

template <class Interface, class Legacy, class Evo, class Xero>
template <class R, class F>
R TaxFacade<Interface, Legacy, Evo, Xero>::forward(F&& f)
{
    return forwardTo<R>(m_implementation, std::forward<F>(f));
}

template <class Interface, class Legacy, class Evo, class Xero>
void TaxFacade<Interface, Legacy, Evo, Xero>::setCompanyPath(const QString& path)
{
    m_companyPath = path;
    switch (m_backEnd) {
    case BackEnd::PastelPartner:
        // emplace destroys the previous implementation with all it had loaded, even when the path
        // is the same. Load, and on Xero SetXeroInfo, must therefore be called again after each
        // path change.
        m_implementation.template emplace<Legacy>();
        break;
    case BackEnd::Evolution:
        m_implementation.template emplace<Evo>();
        break;
    case BackEnd::Xero:
        m_implementation.template emplace<Xero>();
        break;
    case BackEnd::None:
        m_implementation.template emplace<std::monostate>();
        // Returns rather than breaks, because the forward below would fail on the empty variant.
        // Setting a path without a package is allowed and leaves just the path stored.
        return;
    }
    forward<void>([&](auto& chosen) { setPath(chosen, path); });
}

template <class Interface, class Legacy, class Evo, class Xero>
void TaxFacade<Interface, Legacy, Evo, Xero>::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_backEnd != BackEnd::Xero)
        return;
    if (Xero* xero = std::get_if<Xero>(&m_implementation))
        xero->SetXeroInfo(pobjXeroInfo);
    else
        ImplementationNotSet();
}

template <class Interface, class Legacy, class Evo, class Xero>
std::int32_t TaxFacade<Interface, Legacy, Evo, Xero>::GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const
{
    // Null both before a path is set and under another package, so the two cases give the same -1.
    const Evo* evo = std::get_if<Evo>(&m_implementation);
    return evo ? evo->GetKestraTaxIDFromEVOTaxID(plngEvoID) : -1;
}

template <class Interface, class Legacy, class Evo, class Xero>
std::int32_t TaxFacade<Interface, Legacy, Evo, Xero>::GetKestraTaxIDFromXeroTaxID(std::int32_t plngXeroTaxRateID) const
{
    const Xero* xero = std::get_if<Xero>(&m_implementation);
    return xero ? xero->GetKestraTaxIDFromXeroTaxID(plngXeroTaxRateID) : -1;
}

template <class Interface, class Legacy, class Evo, class Xero>
QString TaxFacade<Interface, Legacy, Evo, Xero>::EvoTaxCode(std::int32_t pintKestraID) const
{
    const Evo* evo = std::get_if<Evo>(&m_implementation);
    return evo ? evo->EvoTaxCode(pintKestraID).trimmed() : QString();
}

template <class Interface, class Legacy, class Evo, class Xero>
std::int32_t TaxFacade<Interface, Legacy, Evo, Xero>::EvoTaxId(std::int32_t pintKestraID) const
{
    const Evo* evo = std::get_if<Evo>(&m_implementation);
    return evo ? evo->EvoTaxId(pintKestraID) : -1;
}

template <class Interface, class Legacy, class Evo, class Xero>
QString TaxFacade<Interface, Legacy, Evo, Xero>::XeroTaxCode(std::int32_t pintKestraID) const
{
    const Xero* xero = std::get_if<Xero>(&m_implementation);
    return xero ? xero->XeroTaxCode(pintKestraID).trimmed() : QString();
}

template <class Interface, class Legacy, class Evo, class Xero>
std::int32_t TaxFacade<Interface, Legacy, Evo, Xero>::XeroTaxId(std::int32_t pintKestraID) const
{
    const Xero* xero = std::get_if<Xero>(&m_implementation);
    return xero ? xero->XeroTaxId(pintKestraID) : -1;
}

template <class Interface, class Legacy, class Evo, class Xero>
bool TaxFacade<Interface, Legacy, Evo, Xero>::XeroDeleted(std::int32_t pintKestraID) const
{
    const Xero* xero = std::get_if<Xero>(&m_implementation);
    return xero && xero->Deleted(pintKestraID);
}

// The member bodies are in this file, so other files can link only against the two combinations
// instantiated here; a third needs its own line. The forward templates are not covered by these
// lines and are instantiated by their use below.
template class TaxFacade<ledgerlink::clsTaxParameters, clsTaxParametersLegacy, clsTaxParametersEvo, clsTaxParametersXero>;
template class TaxFacade<ledgerlink::TaxDescription, TaxDescriptionLegacy, TaxDescriptionEvo, TaxDescriptionXero>;

void clsTaxParameters::Load()
{
    if (hasImplementation())
        forward<void>([](auto& chosen) { chosen.Load(); });
}

std::int32_t clsTaxParameters::TaxPercentage(std::int32_t pintKestraID) const
{
    return forward<std::int32_t>([&](const auto& chosen) { return chosen.TaxPercentage(pintKestraID); });
}

void TaxDescription::Load()
{
    // Unlike clsTaxParameters::Load, this has no test for an implementation and fails with error
    // 91 before a path is set.
    forward<void>([](auto& chosen) { chosen.Load(); });
}

void TaxDescription::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    forward<void>([&](auto& chosen) { chosen.LoadFromByteArray(pbytRecordBuffer); });
}

QString TaxDescription::TaxDesc(std::int32_t pintKestraID) const
{
    return forward<QString>([&](const auto& chosen) { return chosen.TaxDesc(pintKestraID).trimmed(); });
}

QString TaxDescription::TaxBoxDesc(std::int32_t pintKestraID) const
{
    return forward<QString>([&](const auto& chosen) { return chosen.TaxBoxDesc(pintKestraID).trimmed(); });
}

// The path must come first, since it creates what Load fills. Without a package the object is
// still returned, but TaxPercentage on it then raises error 91.
std::unique_ptr<clsTaxParameters> LoadTaxParameters(const QString& companyFolder)
{
    auto parameters = std::make_unique<clsTaxParameters>();
    parameters->setCompanyPath(companyFolder);
    parameters->Load();
    return parameters;
}

} // namespace qb::ledgerlink::lib
