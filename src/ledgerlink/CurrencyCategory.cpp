// The forwarding helpers first: they name the amount type, which the public currency shadows.
#include "ledgerlink/ForwardedMembers.h"
// Only its conversions are used here.
#undef QB_GET
#undef QB_SET
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

#include "ledgerlink/CurrencyCategory.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "ledgerlink/pastel/clsCustCategory.h"
#include "ledgerlink/xero/clsCustCategoryXero.h"

namespace qb::ledgerlink::lib {

// The flags must be set before chooseClass runs, because it picks the class from them alone; the
// initialiser list sees to that in both constructors.
Currency::Currency() : m_flags(ReadBackEndFlags(true, true))
{
    chooseClass();
}

Currency::Currency(const BackEndFlags& flags) : m_flags(flags)
{
    chooseClass();
}

// Fills exactly one of the three pointers, and the rest of the class tells the link by which one
// is set. Evolution is tested first, so it wins if both flags are set, and Pastel Partner is what
// remains when neither is.
void Currency::chooseClass()
{
    if (m_flags.IsEvolution)
        m_evolution = std::make_unique<lib::clsCurrencyEvoVer7>();
    else if (m_flags.IsXero)
        m_xero = std::make_unique<clsCurrencyXero>();
    else
        m_pastel = std::make_unique<clsCurrencyVer14>();
}

void Currency::LoadFromByteArray(const ByteArray& pbytRecordBuffers)
{
    if (m_pastel)
        m_pastel->LoadFromByteArray(pbytRecordBuffers);
}

void Currency::LoadFromIDEvo(std::int32_t plngID)
{
    if (m_evolution)
        m_evolution->LoadFromID(plngID);
}

void Currency::LoadFromIDXero(std::int32_t plngID)
{
    if (m_xero)
        m_xero->LoadFromID(plngID);
}

void Currency::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_xero)
        m_xero->SetXeroInfo(pobjXeroInfo);
}

std::int32_t Currency::CurrCode() const
{
    if (m_pastel)
        return m_pastel->CurrCode();
    // m_xero is used without a test: when neither of the other two pointers is set, chooseClass
    // has filled this one.
    return m_evolution ? m_evolution->CurrID() : m_xero->CurrID();
}

QString Currency::CurrDesc() const
{
    if (m_pastel)
        return m_pastel->CurrDesc();
    return m_evolution ? m_evolution->CurrDesc() : m_xero->CurrDesc();
}

namespace {

// Adapts a category class T, which shares no base with the others, to the common interface. Each
// `requires` test is settled when the template is instantiated for T, so a member that T lacks
// still compiles and raises its error only when called.
template <class T>
class CustomerCategoryOf final : public CustomerCategoryImplementation {
public:
    void LoadFromByteArray(const ByteArray& bytes) override
    {
        if constexpr (requires { m.LoadFromByteArray(bytes); })
            m.LoadFromByteArray(bytes);
        else
            MemberNotSupported("LoadFromByteArray");
    }
    void LoadFromID(std::int32_t code) override
    {
        using Code = std::decay_t<decltype(forwarding::firstArgument(&T::LoadFromID))>;
        // The parameter type is taken from T's own LoadFromID, so classes with different code
        // types share this one call. Taking the member's address needs LoadFromID not to be
        // overloaded in T.
        m.LoadFromID(forwarding::convert<Code>(code));
    }
    void LoadFromXeroID(const QString& id) override
    {
        if constexpr (requires { m.LoadFromXeroID(id); })
            m.LoadFromXeroID(id);
        else
            MemberNotSupported("LoadFromXeroID");
    }
    void SetDataPath(const QString& path) override { m.SetDataPath(path); }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override
    {
        if constexpr (requires { m.SetXeroInfo(info); })
            m.SetXeroInfo(info);
        else
            MemberNotSupported("SetXeroInfo");
    }
    std::int32_t Code() const override
    {
        // Some classes have Code as a method and others as a plain field; on a field the call does
        // not compile, so the second branch is taken.
        if constexpr (requires { m.Code(); })
            return m.Code();
        else
            return m.Code;
    }
    void setCode(std::int32_t v) override
    {
        if constexpr (requires { &T::setCode; })
            m.setCode(forwarding::convert<std::decay_t<decltype(forwarding::firstArgument(&T::setCode))>>(v));
        else
            m.Code = v;
    }
    QString Description() const override { return m.Description(); }
    void setDescription(const QString& v) override { m.setDescription(v); }
    QString XeroContactGroupID() const override
    {
        // The second branch returns nothing and so relies on MemberNotSupported raising its error.
        if constexpr (requires { m.XeroContactGroupID; })
            return m.XeroContactGroupID;
        else
            MemberNotSupported("XeroContactGroupID");
    }
    void setXeroContactGroupID(const QString& v) override
    {
        if constexpr (requires { m.XeroContactGroupID; })
            m.XeroContactGroupID = v;
        else
            MemberNotSupported("XeroContactGroupID");
    }

private:
    // Mutable so that the const getters can also call members that T does not declare const.
    mutable T m;
};

template <class T>
std::unique_ptr<CustomerCategoryImplementation> make()
{
    return std::make_unique<CustomerCategoryOf<T>>();
}

// Versions 10, 11, 14 and 17 to 19 share one class. Any other number outside 6 to 9, such as 12,
// gives null, which the caller passes on to choose.
std::unique_ptr<CustomerCategoryImplementation> pastelCategoryClass(std::int16_t version)
{
    switch (version) {
    case 6:
        return make<clsCustCategoryVer06>();
    case 7:
        return make<clsCustCategoryVer07>();
    case 8:
        return make<clsCustCategoryVer08>();
    case 9:
        return make<clsCustCategoryVer09>();
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return make<clsCustCategoryVer10>();
    default:
        return nullptr;
    }
}

} // namespace

CustomerCategory::CustomerCategory() : LinkFacade(true, true) {}

CustomerCategory::CustomerCategory(const BackEndFlags& flags) : LinkFacade(flags) {}

std::int16_t CustomerCategory::SetDataPath(const QString& pstrDataPath)
{
    if (m_flags.IsEvolution) {
        // An Evolution version that is not served makes no class here, so a later call that needs
        // one raises error 91 unless one was chosen before.
        if (m_flags.ServedEvolutionVersion())
            choose(make<clsCustCategoryEvoVer6>());
        return 0;
    }
    if (m_flags.IsXero) {
        choose(make<clsCustCategoryXero>());
        return 0;
    }
    // The folder is stored first because SetCustomerCategoryClass reads the version from
    // m_dataPath, not from an argument. Evolution and Xero return earlier and leave m_dataPath as
    // it was.
    m_dataPath = pstrDataPath;
    SetCustomerCategoryClass();
    // With no class for the version and none from an earlier call, this raises error 91 instead of
    // returning 0.
    implementation().SetDataPath(m_dataPath);
    return 0;
}

void CustomerCategory::SetCustomerCategoryClass()
{
    choose(pastelCategoryClass(GetCompanyVersion(m_dataPath)));
}

void CustomerCategory::Refresh()
{
    CustomerCategoryImplementation& c = implementation();
    // The object's present code is the key, so a code changed through setCode loads that other
    // category.
    c.LoadFromID(c.Code());
}

void CustomerCategory::LoadFromXeroID(const QString& pstrXeroContactGroupID)
{
    if (xero())
        implementation().LoadFromXeroID(pstrXeroContactGroupID);
}

void CustomerCategory::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    // On Xero the class is made in SetDataPath, so that call must come first. On the other links
    // nothing happens, even without a class.
    if (xero())
        implementation().SetXeroInfo(pobjXeroInfo);
}

QString CustomerCategory::XeroContactGroupID() const
{
    // The link is tested before implementation() is reached, so off Xero this gives an empty
    // string even when no class was chosen.
    return xero() ? implementation().XeroContactGroupID() : QString();
}

void CustomerCategory::setXeroContactGroupID(const QString& v)
{
    if (xero())
        implementation().setXeroContactGroupID(v);
}

} // namespace qb::ledgerlink::lib
