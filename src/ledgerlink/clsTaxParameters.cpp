#include "ledgerlink/clsTaxParameters.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

template <class EvoImplementation>
TaxFacade<EvoImplementation>::TaxFacade() : m_backEnd(ActiveBackEnd())
{
}

template <class EvoImplementation>
void TaxFacade<EvoImplementation>::setCompanyPath(const QString& path)
{
    m_companyPath = path;
    m_evo.reset();
    if (m_backEnd != BackEnd::Evolution)
        return;
    m_evo = std::make_unique<EvoImplementation>();
    m_evo->CompanyPath = path;
}

template <class EvoImplementation>
EvoImplementation& TaxFacade<EvoImplementation>::implementation() const
{
    if (!m_evo)
        ImplementationNotSet();
    return *m_evo;
}

template <class EvoImplementation>
void TaxFacade<EvoImplementation>::Load()
{
    implementation().Load();
}

template <class EvoImplementation>
std::int32_t TaxFacade<EvoImplementation>::EvoTaxId(std::int32_t position) const
{
    return m_evo ? m_evo->EvoTaxId(position) : -1;
}

template <class EvoImplementation>
QString TaxFacade<EvoImplementation>::EvoTaxCode(std::int32_t position) const
{
    return m_evo ? m_evo->EvoTaxCode(position).trimmed() : QString();
}

template <class EvoImplementation>
std::int32_t TaxFacade<EvoImplementation>::GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const
{
    return m_evo ? m_evo->GetKestraTaxIDFromEVOTaxID(plngEvoID) : -1;
}

template class TaxFacade<clsTaxParametersEvo>;
template class TaxFacade<TaxDescriptionEvo>;

std::int32_t clsTaxParameters::TaxPercentage(std::int32_t position) const
{
    return implementation().TaxPercentage(position);
}

void TaxDescription::LoadFromByteArray(const QByteArray& pbytRecordBuffer)
{
    implementation().LoadFromByteArray(pbytRecordBuffer);
}

QString TaxDescription::TaxDesc(std::int32_t pintIndex) const
{
    return implementation().TaxDesc(pintIndex).trimmed();
}

QString TaxDescription::TaxBoxDesc(std::int32_t pintIndex) const
{
    return implementation().TaxBoxDesc(pintIndex).trimmed();
}

std::unique_ptr<clsTaxParameters> LoadTaxParameters(const QString& companyFolder)
{
    auto parameters = std::make_unique<clsTaxParameters>();
    parameters->setCompanyPath(companyFolder);
    parameters->Load();
    return parameters;
}

} // namespace qb::ledgerlink::lib
