#include "ledgerlink/ForwardedMembers.h"
// Only its conversions are used here.
#undef QB_GET
#undef QB_SET
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

#include "ledgerlink/PackageDefaults.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "ledgerlink/evolution/clsInventoryParametersEvoVer6.h"
#include "ledgerlink/pastel/CostCodeLegacy.h"
#include "ledgerlink/pastel/clsCustSuppParam.h"
#include "ledgerlink/pastel/clsInventoryParameters.h"
#include "ledgerlink/xero/clsCustSuppParamXero.h"

#include <cmath>

namespace qb::ledgerlink::lib {

namespace {

template <class T>
class CustSuppParamOf final : public CustSuppParamImplementation {
public:
    void Load() override { m.Load(); }
    void SetDataPath(const QString& path) override { m.SetDataPath(path); }
    QString DefaultCategory() const override { return m.DefaultCategory(); }
#define QB_INDEXED(Type, N)                                                                                            \
    Type N(std::int16_t pintIndex) const override { return forwarding::convert<Type>(m.N(pintIndex)); }
#define QB_PLAIN(Type, N)                                                                                              \
    Type N() const override { return forwarding::convert<Type>(m.N()); }
    QB_CUST_SUPP_INDEXED(QB_INDEXED)
    QB_CUST_SUPP_PLAIN(QB_PLAIN)
#undef QB_INDEXED
#undef QB_PLAIN

private:
    mutable T m;
};

template <class T>
class InventoryParametersOf final : public InventoryParametersImplementation {
public:
    void Load() override { m.Load(); }
    void SetDataPath(const QString& path) override { m.SetDataPath(path); }
    bool Integrated() const override
    {
        if constexpr (requires { m.Integrated(); })
            return m.Integrated();
        else
            MemberNotSupported("Integrated");
    }
    std::int16_t DefaultDiscountTyp() const override { return m.DefaultDiscountTyp(); }
    bool DefaultFixed() const override { return m.DefaultFixed(); }
    bool DefaultPhysical() const override { return m.DefaultPhysical(); }
    bool DefaultShowQty() const override { return m.DefaultShowQty(); }
    QString DefaultUnit() const override { return m.DefaultUnit(); }
    QString DftGroup() const override { return m.DftGroup(); }
    bool NumberPerUser() const override { return m.NumberPerUser(); }
    QString RegimeDescription(std::int16_t pintIndex) const override { return m.RegimeDescription(pintIndex); }

private:
    mutable T m;
};

template <class T>
class CostCodeOf final : public CostCodeImplementation {
public:
    CostCodeOf() = default;
    explicit CostCodeOf(const QString& folder) { m.SetDataPath(folder); }
    void LoadFromByteArray(const ByteArray& bytes) override { m.LoadFromByteArray(bytes); }
    void LoadFromCode(const QString& code) override { m.LoadFromCode(code); }
    void Save() override { m.Save(); }
    bool Blocked() const override { return m.Blocked(); }
    void setBlocked(bool v) override { m.setBlocked(v); }
    QString Code() const override { return m.Code(); }
    void setCode(const QString& v) override { m.setCode(v); }
    QString Description() const override { return m.Description(); }
    void setDescription(const QString& v) override { m.setDescription(v); }

private:
    mutable T m;
};

// The class of a company version by the one table the defaults share; none for another version.
template <class V06, class V07, class V08, class V09, class V10, class Implementation, template <class> class Of>
std::unique_ptr<Implementation> byVersion(std::int16_t version)
{
    switch (version) {
    case 6:
        return std::make_unique<Of<V06>>();
    case 7:
        return std::make_unique<Of<V07>>();
    case 8:
        return std::make_unique<Of<V08>>();
    case 9:
        return std::make_unique<Of<V09>>();
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return std::make_unique<Of<V10>>();
    default:
        return nullptr;
    }
}

bool servedEvolution(const BackEndFlags& flags)
{
    return flags.ServedEvolutionVersion();
}

} // namespace

CustSuppParam::CustSuppParam() : LinkFacade(true, true) {}

std::int16_t CustSuppParam::SetDataPath(const QString& pstrDataPath)
{
    if (m_flags.IsEvolution) {
        SetCustSuppParamClassEvolution();
    } else if (m_flags.IsXero) {
        choose(std::make_unique<CustSuppParamOf<clsCustSuppParamXero>>());
        implementation().SetDataPath(pstrDataPath);
    } else {
        m_dataPath = pstrDataPath;
        SetCustSuppParamClass();
        implementation().SetDataPath(m_dataPath);
    }
    return 0;
}

void CustSuppParam::SetCustSuppParamClass()
{
    choose(byVersion<clsCustSuppParamVer06, clsCustSuppParamVer07, clsCustSuppParamVer08, clsCustSuppParamVer09,
                     clsCustSuppParamVer10, CustSuppParamImplementation, CustSuppParamOf>(GetCompanyVersion(m_dataPath)));
}

void CustSuppParam::SetCustSuppParamClassEvolution()
{
    if (servedEvolution(m_flags))
        choose(std::make_unique<CustSuppParamOf<clsCustSuppParamEvoVer6>>());
}

QString CustSuppParam::DefaultCategory() const
{
    const QString category = implementation().DefaultCategory().trimmed();
    bool numeric = false;
    const double value = category.toDouble(&numeric);
    if (!numeric || !std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(static_cast<qint64>(std::nearbyint(value)));
}

InventoryParameters::InventoryParameters() : LinkFacade(true, false) {}

std::int16_t InventoryParameters::SetDataPath(const QString& pstrDataPath)
{
    if (m_flags.IsEvolution) {
        if (servedEvolution(m_flags))
            choose(std::make_unique<InventoryParametersOf<clsInventoryParametersEvoVer6>>());
        return 0;
    }
    m_dataPath = pstrDataPath;
    SetInventoryParametersClass();
    implementation().SetDataPath(m_dataPath);
    return 0;
}

void InventoryParameters::SetInventoryParametersClass()
{
    choose(byVersion<clsInventoryParametersVer06, clsInventoryParametersVer07, clsInventoryParametersVer08,
                     clsInventoryParametersVer09, clsInventoryParametersVer10, InventoryParametersImplementation,
                     InventoryParametersOf>(GetCompanyVersion(m_dataPath)));
}

CostCode::CostCode() : LinkFacade(false, true) {}

void CostCode::SetDataPath(const QString& pstrPath)
{
    if (m_flags.IsEvolution)
        chooseOrRelease(std::make_unique<CostCodeOf<lib::CostCodeEvo>>());
    else if (!m_flags.IsXero)
        chooseOrRelease(std::make_unique<CostCodeOf<CostCodeLegacy>>(pstrPath));
}

void CostCode::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    if (!xero())
        implementation().LoadFromByteArray(pbytRecordBuffer);
}

void CostCode::LoadFromCode(const QString& pstrCode)
{
    if (!xero())
        implementation().LoadFromCode(pstrCode);
}

void CostCode::Save()
{
    if (!xero())
        implementation().Save();
}

void CostCode::setBlocked(bool v)
{
    if (hasImplementation())
        implementation().setBlocked(v);
}

void CostCode::setCode(const QString& v)
{
    if (hasImplementation())
        implementation().setCode(v);
}

void CostCode::setDescription(const QString& v)
{
    if (hasImplementation())
        implementation().setDescription(v);
}

} // namespace qb::ledgerlink::lib
