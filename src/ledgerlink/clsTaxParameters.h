#pragma once
// The library's public tax classes: the package's tax types 1 to 99, each served by the
// implementation of the package the workstation is linked to, made when CompanyPath is set.
// Until then, and under a package without an implementation here, the forwarded members fail
// with error 91 and the Evolution members answer -1 or empty.

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/clsTaxParametersEvo.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

template <class EvoImplementation>
class TaxFacade {
public:
    const QString& CompanyPath() const { return m_companyPath; }
    // Makes a new implementation for the path.
    void setCompanyPath(const QString& path);

    void Load();
    std::int32_t EvoTaxId(std::int32_t position) const;
    QString EvoTaxCode(std::int32_t position) const;
    std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const;

protected:
    TaxFacade();
    EvoImplementation& implementation() const;

private:
    BackEnd m_backEnd;
    QString m_companyPath;
    std::unique_ptr<EvoImplementation> m_evo;
};

class clsTaxParameters : public TaxFacade<clsTaxParametersEvo> {
public:
    // Hundredths of a percent: 15 % is 1500.
    std::int32_t TaxPercentage(std::int32_t position) const;
};

class TaxDescription : public TaxFacade<TaxDescriptionEvo> {
public:
    void LoadFromByteArray(const QByteArray& pbytRecordBuffer);
    QString TaxDesc(std::int32_t pintIndex) const;
    QString TaxBoxDesc(std::int32_t pintIndex) const;
};

// A loaded clsTaxParameters of the company folder (the Evolution classes pass an empty one).
std::unique_ptr<clsTaxParameters> LoadTaxParameters(const QString& companyFolder);

} // namespace qb::ledgerlink::lib
