/*
 * Each call on the public customer ends in one implementation object, picked from the link flags
 * and, on Pastel Partner, from the company's version and layout. A template adapts every concrete
 * customer class to the common virtual interface, testing at compile time for members that some
 * classes lack. SetDataPath, or one of the class-choosing calls, has to come before any member
 * that reaches the implementation. Customer itself adds the rules that depend on the back end:
 * code length, banking fields, and members that are silently ignored or answer a default
 * elsewhere. A second adapter shows the same customer to the customer lists and holds no data of
 * its own.
 */
#include "ledgerlink/Customer.h"

#include "core/AccountingLink/ListedCustomer.h"
#include "ledgerlink/ForwardedMembers.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/clsCustomerEvoVer6.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/xero/clsCustomerXero.h"

#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <type_traits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t CodeTooLong = 23100;
constexpr qsizetype PastelCodeWidth = 6;

using forwarding::convert;

// One customer class behind the public customer: each member reaches the class's member of the
// same name, a method or a plain field, and the class lacking it is error 438.
template <class R>
class CustomerClass : public CustomerImplementation {
public:
    // The name lists are the ones that build CustomerImplementation, so a name added there gets
    // both its raising default and its override here. Customer.h undefines its own QB_TEXT family
    // after use, which leaves the names free for the forwarding versions expanded here.
    QB_CUSTOMER_TEXTS(QB_TEXT)
    QB_CUSTOMER_NUMBERS(QB_NUMBER)
    QB_CUSTOMER_FLAGS(QB_FLAG)
    QB_CUSTOMER_LINES(QB_LINE)
    QB_GET(Currency, Discount)
    QB_SET(Currency, Discount)
    QB_GET(Currency, CurrentBalance)
    QB_GET(std::int16_t, RecordLength)
    QB_GET(QString, XeroContactID)
#undef QB_GET
#undef QB_SET
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

    std::int16_t SetDataPath(const QString& path) override
    {
        // The test depends on R, so for a class without the method the call is discarded instead
        // of failing to compile. The other branch has no return value because MemberNotSupported
        // raises.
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
    void takeRecordBytes(ByteArray&& bytes) override
    {
        // A class whose LoadFromByteArray takes only a const reference passes this test too; it
        // then reads the bytes without taking them over.
        if constexpr (requires { m_r.LoadFromByteArray(std::move(bytes)); })
            m_r.LoadFromByteArray(std::move(bytes));
        else
            MemberNotSupported("LoadFromByteArray");
    }
    bool loadFromReply(const std::shared_ptr<const std::vector<std::uint8_t>>& reply, std::size_t at) override
    {
        // False is an answer here, not an error: it tells Customer::LoadFromReply to cut out the
        // record's bytes and hand them over instead.
        if constexpr (requires { m_r.LoadFromReply(reply, at); }) {
            m_r.LoadFromReply(reply, at);
            return true;
        } else {
            return false;
        }
    }
    // These five have no compile-time test, so a class lacking one of them cannot be used as R at
    // all.
    void LoadFromID(const QString& code) override { m_r.LoadFromID(code); }
    void NewCustomer() override { m_r.NewCustomer(); }
    void Save() override { m_r.Save(); }
    Currency BalancePerPeriod(const DateTime& d) const override { return m_r.BalancePerPeriod(d); }
    Currency BalanceForPeriod(std::int16_t p) const override { return m_r.BalanceForPeriod(p); }
    const ContactGroupLinkList& GroupLinks() const override
    {
        // Here the test finds a field, not a method. The reference returned points into m_r and
        // lives no longer than this object.
        if constexpr (requires { m_r.XeroContactGroupLinks; })
            return m_r.XeroContactGroupLinks;
        else
            MemberNotSupported("XeroContactGroupLinks");
    }
    QString passingNumber() const override
    {
        // Only a class with its own passingNumber can avoid what Number() keeps; the others answer
        // through Number() with the same text.
        if constexpr (requires { m_r.passingNumber(); })
            return m_r.passingNumber();
        else
            return Number();
    }
    bool takeDefaultAddress(const DeliveryAddressRecord& address) override
    {
        if constexpr (requires { m_r.takeDefaultAddress(address); }) {
            m_r.takeDefaultAddress(address);
            return true;
        } else {
            return false;
        }
    }
    void setGroupLinks(const ContactGroupLinkList& links) override
    {
        if constexpr (requires { m_r.XeroContactGroupLinks; })
            m_r.XeroContactGroupLinks = links;
        else
            MemberNotSupported("XeroContactGroupLinks");
    }

private:
    // Held by value: the concrete customer is default-constructed with this adapter and destroyed
    // with it.
    R m_r;
};

// Returning the base pointer gives every class the same result type, which lets the callers choose
// between two classes, or a class and nullptr, in one conditional expression.
template <class R>
std::unique_ptr<CustomerImplementation> make()
{
    return std::make_unique<CustomerClass<R>>();
}

// The public customer as the customer lists take it.
class CustomerAsICustomer : public ICustomer, public ledgerlink::ListedCustomer {
public:
    explicit CustomerAsICustomer(Customer& c) : m_c(c) {}

    ledgerlink::Customer& PackageCustomer() override { return m_c; }

    void NewCustomer() override { m_c.NewCustomer(); }
    void Refresh() override { m_c.Refresh(); }
    void Save() override { m_c.Save(); }
    QString Id() const override { return m_c.Number(); }
    // Goes through Customer::setNumber, so a Pastel code that is too long is refused on this route
    // as well.
    void setId(const QString& v) override { m_c.setNumber(v); }
    QString Description() const override { return m_c.Description(); }
    void setDescription(const QString& v) override { m_c.setDescription(v); }
    std::int16_t Category() const override { return m_c.Category(); }
    void setCategory(std::int16_t v) override { m_c.setCategory(v); }
    QString Address(std::int16_t i) const override { return m_c.Address(i); }
    void setAddress(std::int16_t i, const QString& v) override { m_c.setAddress(i, v); }
    QString PostalCode() const { return m_c.ICustomer_PostalCode(); }
    void setPostalCode(const QString& v) { m_c.setICustomer_PostalCode(v); }
    QString DeliveryAddress(std::int16_t i) const override { return m_c.DeliveryAddress(i); }
    void setDeliveryAddress(std::int16_t i, const QString& v) override { m_c.setDeliveryAddress(i, v); }
    QString DeliveryPostalCode() const { return m_c.ICustomer_DeliveryPostalCode(); }
    void setDeliveryPostalCode(const QString& v) { m_c.setICustomer_DeliveryPostalCode(v); }
    QString Telephone() const override { return m_c.Telephone(); }
    void setTelephone(const QString& v) override { m_c.setTelephone(v); }
    QString Fax() const override { return m_c.Fax(); }
    void setFax(const QString& v) override { m_c.setFax(v); }
    QString Mobile() const override { return m_c.CellPhone(); }
    void setMobile(const QString& v) override { m_c.setCellPhone(v); }
    QString Email() const override { return m_c.Email(); }
    void setEmail(const QString& v) override { m_c.setEmail(v); }
    // The interface carries the tax code as text while the customer holds a number, so it is
    // converted in both directions.
    QString TaxCode() const override { return QString::number(m_c.TaxCode()); }
    // A text that is no number is the type-mismatch error.
    void setTaxCode(const QString& v) override { m_c.setTaxCode(Variant(v).toInt32()); }
    QString UserDefined(std::int16_t i) const override { return m_c.UserField(i); }
    void setUserDefined(std::int16_t i, const QString& v) override { m_c.setUserField(i, v); }
    Currency CurrentBalance() const override { return m_c.CurrentBalance(); }
    Currency BalancePerPeriod(const DateTime& d) const override { return m_c.BalancePerPeriod(d); }

    Customer& customer() const { return m_c; }

private:
    // A plain reference, valid because the Customer owns this adapter through m_asICustomer.
    Customer& m_c;
};

} // namespace

std::unique_ptr<CustomerImplementation> PastelCustomerClass(std::int16_t version, bool fourFields, bool past1215)
{
    switch (version) {
    case 6:
        return make<clsCustomerVer06>();
    case 7:
        return make<clsCustomerVer07>();
    case 8:
        return make<clsCustomerVer08>();
    case 9:
        return make<clsCustomerVer09>();
    case 10:
    case 11:
        // The release counts only with the four-field layout. Version 11 with fourFields false
        // gives clsCustomerVer10 whatever past1215 says; with fourFields true it gives
        // clsCustomerVer1216 or clsCustomerVer12.
        if (!fourFields)
            return make<clsCustomerVer10>();
        return past1215 ? make<clsCustomerVer1216>() : make<clsCustomerVer12>();
    case 14:
    case 17:
    case 18:
    case 19:
        return make<clsCustomerVer14>();
    default:
        // Versions in the gaps, such as 12, 13, 15 and 16, end here too, and the caller is left
        // without a class.
        return nullptr;
    }
}

CustomerCompanyLayout ReadCustomerCompanyLayout(const QString& folder)
{
    CustomerCompanyLayout layout;
    layout.version = GetCompanyVersion(folder);
    // Only versions 10 and 11 use the two flags, so the company is not opened for others. For
    // version 14, past1215 therefore stays false without saying anything about the release; the
    // banking rule asks CheckPast1215 instead.
    if (layout.version == 10 || layout.version == 11) {
        clsCompany company;
        company.SetPath(folder);
        layout.fourFields = company.DeliveryAddressFourFields();
        layout.past1215 = company.Past1215();
    }
    return layout;
}

Customer::Customer() : LinkFacade(true, true) {}

Customer::Customer(const BackEndFlags& flags)
    : LinkFacade(flags)
{
}

ICustomer& Customer::AsICustomer()
{
    // Later calls return the same object. The reference must not be kept beyond the life of this
    // customer.
    if (!m_asICustomer)
        m_asICustomer = std::make_unique<CustomerAsICustomer>(*this);
    return *m_asICustomer;
}

Customer::~Customer() = default;

Customer* Customer::From(ICustomer& customer)
{
    // CustomerAsICustomer is local to this file, so this is the one place that can recognise it
    // and get back to its customer.
    auto* ours = dynamic_cast<CustomerAsICustomer*>(&customer);
    return ours ? &ours->customer() : nullptr;
}

void Customer::SetDataPath(const QString& pstrDataPath)
{
    // Evolution and Xero have no company folder to inspect; the default layout passed for them is
    // ignored by the overload.
    if (isPastel())
        SetDataPath(pstrDataPath, ReadCustomerCompanyLayout(pstrDataPath));
    else
        SetDataPath(pstrDataPath, CustomerCompanyLayout());
}

void Customer::SetDataPath(const QString& pstrDataPath, const CustomerCompanyLayout& layout)
{
    if (m_flags.IsEvolution) {
        SetCustomerClassEvolution();
    } else if (m_flags.IsXero) {
        SetCustomerClassXero();
    } else {
        m_dataPath = pstrDataPath;
        // The cached release belongs to the previous folder and must be read again for this one.
        m_past1215Known = false;
        choosePastelClass(layout);
        // Has to follow the choice of class, since the path goes to the newly chosen object. For a
        // version without a class, this is the call that raises error 91.
        implementation().SetDataPath(m_dataPath);
    }
}

void Customer::SetCustomerClass()
{
    // Uses the folder of the last Pastel SetDataPath and reads its layout afresh.
    choosePastelClass(ReadCustomerCompanyLayout(m_dataPath));
}

void Customer::choosePastelClass(const CustomerCompanyLayout& layout)
{
    chooseOrRelease(PastelCustomerClass(layout.version, layout.fourFields, layout.past1215));
}

void Customer::SetCustomerClassEvolution()
{
    // An Evolution version that is not served passes nullptr, leaving no class, just as an unknown
    // Pastel version does.
    chooseOrRelease(m_flags.ServedEvolutionVersion() ? make<clsCustomerEvoVer6>() : nullptr);
}

void Customer::SetCustomerClassXero()
{
    chooseOrRelease(make<clsCustomerXero>());
}

void Customer::SetXeroInfo(const std::shared_ptr<XeroInfo>& info)
{
    // Off Xero the call does nothing, so a caller may pass the info without checking the package.
    // On Xero the class must already be chosen.
    if (m_flags.IsXero)
        implementation().SetXeroInfo(info);
}

void Customer::LoadFromByteArray(const ByteArray& pbytRecordBuffers)
{
    // Raw record buffers exist only for Pastel Partner; for the other packages the call is ignored
    // and raises nothing.
    if (isPastel())
        implementation().LoadFromByteArray(pbytRecordBuffers);
}

void Customer::LoadFromByteArray(ByteArray&& pbytRecordBuffers)
{
    if (isPastel())
        implementation().takeRecordBytes(std::move(pbytRecordBuffers));
}

void Customer::LoadFromReply(const std::shared_ptr<const std::vector<std::uint8_t>>& reply, std::size_t at,
                             std::size_t length)
{
    // A class that accepts the shared reply reads from it in place, and `length` is then not used.
    if (!isPastel() || implementation().loadFromReply(reply, at))
        return;
    // Copies just this record: with `at` 200 and `length` 100, bytes 200 to 299. The caller must
    // make sure that range lies inside the reply, as it is not checked here.
    const auto first = reply->begin() + static_cast<std::ptrdiff_t>(at);
    implementation().takeRecordBytes(ByteArray(0, std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(length))));
}

void Customer::checkCode(const QString& code, const char* ending) const
{
    // Six characters pass and seven raise the error; codes of Evolution and Xero may have any
    // length.
    if (isPastel() && code.size() > PastelCodeWidth)
        throw Error(CodeTooLong, u"The Pastel Customer Code "_s + QLatin1String(ending), u"Ledgerlink"_s);
}

void Customer::LoadFromID(const QString& pstrCustCode)
{
    // Checked before the class is reached, so a refused code leaves the customer as it was.
    checkCode(pstrCustCode, "provided cannot be longer than 6 characters.");
    implementation().LoadFromID(pstrCustCode);
}

void Customer::setNumber(const QString& v)
{
    checkCode(v, "cannot be longer than 6 characters.");
    implementation().setNumber(v);
}

void Customer::NewCustomer() { implementation().NewCustomer(); }

void Customer::Refresh()
{
    CustomerImplementation& c = implementation();
    // The code comes from the record held now and goes straight to the class, without the length
    // check of Customer::LoadFromID.
    c.LoadFromID(c.Number());
}

void Customer::Save() { implementation().Save(); }

void Customer::takeDefaultAddress(const DeliveryAddressRecord& address)
{
    CustomerImplementation& c = implementation();
    // A class with delivery-address records takes the whole address at once; for the rest it is
    // copied field by field below.
    if (c.takeDefaultAddress(address))
        return;
    // Address lines are numbered from 1, not 0.
    for (std::int16_t line = 1; line <= 5; ++line)
        c.setDeliveryAddress(line, address.Address(line));
    c.setCellPhone(address.CellPhone());
    c.setContact(address.Contact());
    c.setEmail(address.Email());
    c.setFax(address.Fax());
    c.setTelephone(address.Telephone());
    c.setSalesAnalysisCode(address.SalesMan());
}

bool Customer::XeroContactGroupLinkExists(const QString& pstrXeroContactGroupID) const
{
    // Null means the package is not Xero, which counts as no link. Null entries in the list are
    // skipped, and the ID must match exactly, including case.
    const ContactGroupLinkList* links = XeroContactGroupLinks();
    if (!links)
        return false;
    for (const xero::XeroContactGroupLinkPtr& link : *links)
        if (link && link->xeroContactGroupID == pstrXeroContactGroupID)
            return true;
    return false;
}

// The classes hold the category in 32 bits and this member answers 16; CategoryEvo gives the same
// value unnarrowed.
std::int16_t Customer::Category() const { return convert<std::int16_t>(implementation().Category()); }

// Off Evolution the answer is -1, and the setter below ignores its value.
std::int32_t Customer::EvoTaxCode() const { return m_flags.IsEvolution ? implementation().EvoTaxCode() : -1; }

void Customer::setEvoTaxCode(std::int32_t v)
{
    if (m_flags.IsEvolution)
        implementation().setEvoTaxCode(v);
}

bool Customer::CheckPast1215() const
{
    if (!m_past1215Known) {
        clsCompany company;
        company.SetPath(m_dataPath);
        m_past1215 = company.Past1215();
        // Set only after the release has been read, so if reading raises an error the next call
        // tries again.
        m_past1215Known = true;
    }
    return m_past1215;
}

std::int32_t Customer::SoleProprietor() const { return banking() ? implementation().SoleProprietor() : 0; }

void Customer::setSoleProprietor(std::int32_t v)
{
    // Before release 12.15 the value is dropped without an error, and the getter keeps answering
    // 0.
    if (!banking())
        return;
    // The Pastel Partner record keeps it in one byte.
    if (isPastel())
        v = convert<std::uint8_t>(v);
    implementation().setSoleProprietor(v);
}

// Public is the name callers use and Forwarded the name in the customer classes: BankingName reads
// CustName, and setBankingName calls setCustName. Where the banking rule does not hold, the getter
// answers an empty text or 0 and the setter does nothing.
#define QB_BANKING(Public, Type, Forwarded)                                                                            \
    Type Customer::Public() const { return banking() ? implementation().Forwarded() : Type(); }                        \
    void Customer::set##Public(LetOf<Type> v)              \
    {                                                                                                                  \
        if (banking())                                                                                                 \
            implementation().set##Forwarded(v);                                                                        \
    }
QB_BANKING(BankingName, QString, CustName)
QB_BANKING(BankingSurname, QString, CustSurname)
QB_BANKING(BankingID, QString, CustID)
QB_BANKING(BankAccHolderName, QString, BankName)
QB_BANKING(BankAccType, std::int32_t, BankType)
QB_BANKING(Passport, QString, Passport)
#undef QB_BANKING

QString Customer::BankBranch() const { return banking() ? implementation().BankBranch() : QString(); }

// Narrower than its getter: Xero, and Pastel Partner from release 12.15, can read the branch, but
// only Evolution can set it. The account number follows the same pattern.
void Customer::setBankBranch(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setBankBranch(v);
}

QString Customer::BankAccNumber() const { return banking() ? implementation().BankAccNumber() : QString(); }

void Customer::setBankAccNumber(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setBankAccNumber(v);
}

// Pastel Partner answers an empty text at every release, so the banking rule is not consulted.
// Xero can read the reference but not set it.
QString Customer::BankReference() const { return isPastel() ? QString() : implementation().BankReference(); }

void Customer::setBankReference(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setBankReference(v);
}

QString Customer::PaymentTermPeriod() const
{
    // The flag is tested first, so the other packages answer an empty text without needing a
    // chosen class.
    return m_flags.IsEvolution ? implementation().PaymentTermPeriod() : QString();
}

void Customer::setPaymentTermPeriod(const QString& v)
{
    if (m_flags.IsEvolution)
        implementation().setPaymentTermPeriod(v);
}

QString Customer::XeroContactID() const { return m_flags.IsXero ? implementation().XeroContactID() : QString(); }

const ContactGroupLinkList* Customer::XeroContactGroupLinks() const
{
    // Points at the list inside the chosen class, not at a copy, so the pointer must not be kept
    // once another class is chosen.
    return m_flags.IsXero ? &implementation().GroupLinks() : nullptr;
}

void Customer::setXeroContactGroupLinks(const ContactGroupLinkList& links)
{
    // Replaces the whole list instead of adding to it; off Xero the links are ignored.
    if (m_flags.IsXero)
        implementation().setGroupLinks(links);
}

} // namespace qb::ledgerlink::lib
