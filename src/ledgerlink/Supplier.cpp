#include "ledgerlink/Supplier.h"

#include "ledgerlink/ForwardedMembers.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/clsSupplierEvoVer6.h"
#include "ledgerlink/pastel/PastelSuppliers.h"
#include "ledgerlink/xero/clsSupplierXero.h"

#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <type_traits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t CodeTooLong = 23101;
constexpr qsizetype PastelCodeWidth = 6;

using forwarding::convert;

// One supplier class behind the public supplier: each member reaches the class's member of the
// same name, a method or a plain field, and the class lacking it is error 438.
template <class R>
class SupplierClass : public SupplierImplementation {
public:
    QB_SUPPLIER_TEXTS(QB_TEXT)
    QB_SUPPLIER_NUMBERS(QB_NUMBER)
    QB_SUPPLIER_FLAGS(QB_FLAG)
    QB_SUPPLIER_LINES(QB_LINE)
    QB_GET(Currency, CurrentBalance)
#undef QB_GET
#undef QB_SET
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

    std::int16_t SetDataPath(const QString& path) override
    {
        if constexpr (requires { m_r.SetDataPath(path); })
            return m_r.SetDataPath(path);
        else
            MemberNotSupported("SetDataPath");
    }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override
    {
        if constexpr (requires { m_r.SetXeroInfo(info); })
            m_r.SetXeroInfo(info);
        else
            MemberNotSupported("SetXeroInfo");
    }
    void LoadFromByteArray(const ByteArray& bytes) override
    {
        if constexpr (requires { m_r.LoadFromByteArray(bytes); })
            m_r.LoadFromByteArray(bytes);
        else
            MemberNotSupported("LoadFromByteArray");
    }
    void LoadFromID(const QString& code) override { m_r.LoadFromID(code); }
    void NewSupplier() override { m_r.NewSupplier(); }
    void Save() override { m_r.Save(); }
    Currency BalancePerPeriod(const DateTime& d) const override { return m_r.BalancePerPeriod(d); }

private:
    R m_r;
};

template <class R>
std::unique_ptr<SupplierImplementation> make()
{
    return std::make_unique<SupplierClass<R>>();
}

// The public supplier as the supplier lists take it.
class SupplierAsISupplier : public ISupplier {
public:
    explicit SupplierAsISupplier(Supplier& s) : m_s(s) {}

    void NewSupplier() override { m_s.NewSupplier(); }
    void Refresh() override { m_s.Refresh(); }
    void Save() override { m_s.Save(); }
    QString Id() const override { return m_s.Number(); }
    void setId(const QString& v) override { m_s.setNumber(v); }
    QString Description() const override { return m_s.Description(); }
    void setDescription(const QString& v) override { m_s.setDescription(v); }
    QString Address(std::int16_t i) const override { return m_s.Address(i); }
    void setAddress(std::int16_t i, const QString& v) override { m_s.setAddress(i, v); }
    QString DeliveryAddress(std::int16_t i) const override { return m_s.DeliveryAddress(i); }
    void setDeliveryAddress(std::int16_t i, const QString& v) override { m_s.setDeliveryAddress(i, v); }
    QString Telephone() const override { return m_s.Telephone(); }
    void setTelephone(const QString& v) override { m_s.setTelephone(v); }
    QString Fax() const override { return m_s.Fax(); }
    void setFax(const QString& v) override { m_s.setFax(v); }
    QString Mobile() const override { return m_s.CellPhone(); }
    void setMobile(const QString& v) override { m_s.setCellPhone(v); }
    QString Email() const override { return m_s.Email(); }
    void setEmail(const QString& v) override { m_s.setEmail(v); }
    QString UserDefined(std::int16_t i) const override { return m_s.UserField(i); }
    void setUserDefined(std::int16_t i, const QString& v) override { m_s.setUserField(i, v); }

    Supplier& m_s;
};

} // namespace

std::unique_ptr<SupplierImplementation> PastelSupplierClass(std::int16_t version, bool past1215)
{
    switch (version) {
    case 6:
        return make<clsSupplierVer06>();
    case 7:
        return make<clsSupplierVer07>();
    case 8:
        return make<clsSupplierVer08>();
    case 9:
        return make<clsSupplierVer09>();
    default:
        return past1215 ? make<clsSupplierVer1216>() : make<clsSupplierVer10>();
    }
}

Supplier::Supplier() : LinkFacade(true, true), m_asISupplier(std::make_unique<SupplierAsISupplier>(*this)) {}

Supplier::~Supplier() = default;

Supplier* Supplier::From(ISupplier& supplier)
{
    auto* ours = dynamic_cast<SupplierAsISupplier*>(&supplier);
    return ours ? &ours->m_s : nullptr;
}

std::int16_t Supplier::SetDataPathResult(const QString& pstrDataPath)
{
    if (m_flags.IsEvolution) {
        // Another version keeps whatever class an earlier call made.
        if (m_flags.ServedEvolutionVersion())
            choose(make<clsSupplierEvoVer6>());
    } else if (m_flags.IsXero) {
        choose(make<clsSupplierXero>());
    } else {
        m_dataPath = pstrDataPath;
        m_past1215Known = false;
        const std::int16_t version = GetCompanyVersion(m_dataPath);
        bool past1215 = false;
        if (version < 6 || version > 9) {
            clsCompany company;
            company.SetPath(m_dataPath);
            past1215 = company.Past1215();
        }
        choose(PastelSupplierClass(version, past1215));
        implementation().SetDataPath(m_dataPath);
    }
    return 0;
}

void Supplier::SetXeroInfo(const std::shared_ptr<XeroInfo>& info)
{
    if (m_flags.IsXero)
        implementation().SetXeroInfo(info);
}

void Supplier::LoadFromByteArray(const ByteArray& pbytRecordBuffers)
{
    if (isPastel())
        implementation().LoadFromByteArray(pbytRecordBuffers);
}

void Supplier::checkCode(const QString& code, const char* ending) const
{
    if (isPastel() && code.size() > PastelCodeWidth)
        throw Error(CodeTooLong, u"The Pastel Supplier Code "_s + QLatin1String(ending), u"Ledgerlink"_s);
}

void Supplier::LoadFromID(const QString& pstrSuppCode)
{
    checkCode(pstrSuppCode, "provided cannot be longer than 6 characters.");
    implementation().LoadFromID(pstrSuppCode);
}

void Supplier::setNumber(const QString& v)
{
    checkCode(v, "cannot be longer than 6 characters.");
    implementation().setNumber(v);
}

void Supplier::Refresh()
{
    SupplierImplementation& s = implementation();
    s.LoadFromID(s.Number());
}

std::int32_t Supplier::EvoTaxCode() const { return m_flags.IsEvolution ? implementation().EvoTaxCode() : -1; }

void Supplier::setEvoTaxCode(std::int32_t v)
{
    if (m_flags.IsEvolution)
        implementation().setEvoTaxCode(v);
}

bool Supplier::CheckPast1215() const
{
    if (!m_past1215Known) {
        clsCompany company;
        company.SetPath(m_dataPath);
        m_past1215 = company.Past1215();
        m_past1215Known = true;
    }
    return m_past1215;
}

#define QB_BANKING(Public, Type, Forwarded)                                                                            \
    Type Supplier::Public() const { return banking() ? implementation().Forwarded() : Type(); }                        \
    void Supplier::set##Public(LetOf<Type> v)                                                                          \
    {                                                                                                                  \
        if (banking())                                                                                                 \
            implementation().set##Forwarded(v);                                                                        \
    }
QB_BANKING(SoleProprietor, std::int32_t, SoleProprietor)
QB_BANKING(BankingName, QString, SupName)
QB_BANKING(BankingSurname, QString, SupSurname)
QB_BANKING(BankingID, QString, SupID)
QB_BANKING(BankAccHolderName, QString, BankName)
QB_BANKING(BankAccType, std::int32_t, BankType)
QB_BANKING(Passport, QString, Passport)
#undef QB_BANKING

QString Supplier::BankBranch() const { return banking() ? implementation().BankBranch() : QString(); }

void Supplier::setBankBranch(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setBankBranch(v);
}

QString Supplier::BankAccNumber() const { return banking() ? implementation().BankAccNumber() : QString(); }

void Supplier::setBankAccNumber(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setBankAccNumber(v);
}

QString Supplier::PaymentTermPeriod() const
{
    return m_flags.IsEvolution ? implementation().PaymentTermPeriod() : QString();
}

void Supplier::setPaymentTermPeriod(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setPaymentTermPeriod(v);
}

bool Supplier::PrintRemittance() const { return m_flags.IsEvolution && implementation().PrintRemittance(); }

void Supplier::setPrintRemittance(bool v)
{
    if (m_flags.IsEvolution)
        implementation().setPrintRemittance(v);
}

} // namespace qb::ledgerlink::lib
