#pragma once
// The library's public tax classes: the system's own tax types 1 to 99, each served by the
// implementation of the package the workstation is linked to (Pastel Partner's tax records, the
// Evolution tax rates or the Xero rates), made anew whenever CompanyPath is set. Until then, and
// under a package without an implementation here, the forwarded members fail with error 91 and
// the members of one package answer -1, empty or false.

#include "core/AccountingLink/TaxTables.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/clsTaxParametersEvo.h"
#include "ledgerlink/pastel/clsTaxParametersLegacy.h"
#include "ledgerlink/xero/clsTaxParametersXero.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace qb::ledgerlink::lib {

template <class Interface, class Legacy, class Evo, class Xero>
class TaxFacade : public Interface {
public:
    void setCompanyPath(const QString& path) override;
    QString CompanyPath() const override { return m_companyPath; }
    // On Xero it needs the implementation that CompanyPath made; elsewhere it does nothing.
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) override;
    std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const override;
    std::int32_t GetKestraTaxIDFromXeroTaxID(std::int32_t plngXeroTaxRateID) const override;
    QString EvoTaxCode(std::int32_t pintKestraID) const override;
    std::int32_t EvoTaxId(std::int32_t pintKestraID) const override;
    QString XeroTaxCode(std::int32_t pintKestraID) const override;
    std::int32_t XeroTaxId(std::int32_t pintKestraID) const override;
    bool XeroDeleted(std::int32_t pintKestraID) const override;

protected:
    TaxFacade();
    bool hasImplementation() const { return !std::holds_alternative<std::monostate>(m_implementation); }
    // Calls f with the implementation, whichever package it serves; error 91 without one.
    template <class R, class F>
    R forward(F&& f) const;
    template <class R, class F>
    R forward(F&& f);

private:
    template <class R, class V, class F>
    static R forwardTo(V& implementation, F&& f);

    BackEnd m_backEnd;
    QString m_companyPath;
    std::variant<std::monostate, Legacy, Evo, Xero> m_implementation;
};

class clsTaxParameters
    : public TaxFacade<ledgerlink::clsTaxParameters, clsTaxParametersLegacy, clsTaxParametersEvo, clsTaxParametersXero> {
public:
    // Does nothing before CompanyPath is set.
    void Load() override;
    // Hundredths of a percent: 15 % is 1500.
    std::int32_t TaxPercentage(std::int32_t pintKestraID) const override;
};

class TaxDescription
    : public TaxFacade<ledgerlink::TaxDescription, TaxDescriptionLegacy, TaxDescriptionEvo, TaxDescriptionXero> {
public:
    void Load() override;
    // Pastel Partner's texts from the bytes of a record read elsewhere; the others have none.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer) override;
    QString TaxDesc(std::int32_t pintKestraID) const override;
    QString TaxBoxDesc(std::int32_t pintKestraID) const override;
};

// A loaded clsTaxParameters of the company folder (the Evolution classes pass an empty one).
std::unique_ptr<clsTaxParameters> LoadTaxParameters(const QString& companyFolder);

} // namespace qb::ledgerlink::lib
