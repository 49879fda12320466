/*
 * Gives callers one customer interface, whether the record behind it is the accounting package's
 * or the program's own. The constructor asks UsePastelInterface, keeps the answer and wraps an
 * object of the matching class in CustomerRecordOf, which forwards the interface's calls to it.
 * Where the two classes differ, the wrapper converts the value or picks a branch at compile time,
 * and a member the wrapped class lacks ends in error 438. The payment reference check does not
 * depend on the choice: it queries CustomerDetails in the company database for both.
 */
#include "customers/clsCustomerKesToPas.h"

#include "accounting/clsCustomerPastel.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "customers/clsCustomerKestra.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Thrown when the call is made, so that the wrapper can implement the whole interface even for a
// class that lacks some of its members.
Error notOffered()
{
    return Error(438, u"Object doesn't support this property or method"_s);
}

// The members both customers share, by name; the types differ only in how a few values are held.
template <class C>
class CustomerRecordOf : public ICustomerRecord {
public:
    QString AutoCustomerNumber(const QString& code) override { return m_c.AutoCustomerNumber(code); }
    bool CustomerExist(const QString& code) override { return m_c.CustomerExist(code); }
    void LoadFromId(const QString& code) override { m_c.LoadFromId(code); }
    void LoadFromIdAndRS(const QString& code, PastelRecordset& customerRS, PastelRecordset& delivRS) override
    {
        // The test is settled for each class C when the template is instantiated. The branch not
        // chosen is discarded, so a class without this member still compiles and throws instead; a
        // plain if would not compile.
        if constexpr (requires { m_c.LoadFromIdAndRS(code, customerRS, delivRS); })
            m_c.LoadFromIdAndRS(code, customerRS, delivRS);
        else
            throw notOffered();
    }
    void NewCustomer() override { m_c.NewCustomer(); }
    void Save(const QString& code) override { m_c.Save(code); }

    QString Address(std::int16_t index) const override { return m_c.Address(index); }
    void setAddress(std::int16_t index, const QString& v) override { m_c.setAddress(index, v); }
    // Going through Variant gives a 16-bit number whichever type the class holds; the setter goes
    // the other way and passes text, 5 as "5".
    std::int16_t Category() const override { return Variant(m_c.Category()).toInt16(); }
    void setCategory(std::int16_t v) override { m_c.setCategory(QString::number(v)); }
    QString CellPhone() const override { return m_c.CellPhone(); }
    void setCellPhone(const QString& v) override { m_c.setCellPhone(v); }
    QString DelivAddress(std::int16_t index) const override { return m_c.DelivAddress(index); }
    void setDelivAddress(std::int16_t index, const QString& v) override { m_c.setDelivAddress(index, v); }
    QString Description() const override { return m_c.Description(); }
    void setDescription(const QString& v) override { m_c.setDescription(v); }
    QString email() const override { return m_c.email(); }
    void setEmail(const QString& v) override
    {
        // The setter is spelled setEmail in one form and setemail in the other; the spelling the
        // class has is the one called.
        if constexpr (requires { m_c.setEmail(v); })
            m_c.setEmail(v);
        else
            m_c.setemail(v);
    }
    QString TaxExempt() const override { return m_c.TaxExempt(); }
    void setTaxExempt(const QString& v) override { m_c.setTaxExempt(v); }
    QString Fax() const override { return m_c.Fax(); }
    void setFax(const QString& v) override { m_c.setFax(v); }
    QString Number() const override { return m_c.Number(); }
    void setNumber(const QString& v) override { m_c.setNumber(v); }
    QString Telephone() const override { return m_c.Telephone(); }
    void setTelephone(const QString& v) override { m_c.setTelephone(v); }
    QString Contact() const override
    {
        // A class without a contact throws here and in setContact, so a caller can't mistake the
        // missing member for an empty contact.
        if constexpr (requires { m_c.Contact(); })
            return m_c.Contact();
        else
            throw notOffered();
    }
    void setContact(const QString& v) override
    {
        if constexpr (requires { m_c.setContact(v); })
            m_c.setContact(v);
        else
            throw notOffered();
    }
    QString UserDefined(std::int16_t index) const override { return m_c.UserDefined(index); }
    void setUserDefined(std::int16_t index, const QString& v) override { m_c.setUserDefined(index, v); }
    std::int32_t CreditLimit() const override { return m_c.CreditLimit(); }
    void setCreditLimit(std::int32_t v) override { m_c.setCreditLimit(v); }
    // Callers get the words "True" or "False" whether the class holds a flag or text, so the
    // result can be compared as text.
    QString OpenItem() const override { return Variant(m_c.OpenItem()).toBool() ? u"True"_s : u"False"_s; }
    void setOpenItem(const QString& v) override
    {
        // The getter's return type, stripped of const and reference, decides: a class holding a
        // bool gets the text converted, while another gets it unchanged.
        if constexpr (std::is_same_v<std::decay_t<decltype(m_c.OpenItem())>, bool>)
            m_c.setOpenItem(Variant(v).toBool());
        else
            m_c.setOpenItem(v);
    }
    bool IsCorporateCustomer() const override { return m_c.IsCorporateCustomer(); }
    void setIsCorporateCustomer(bool v) override { m_c.setIsCorporateCustomer(v); }
    bool UseMonthlyBilling() const override { return m_c.UseMonthlyBilling(); }
    void setUseMonthlyBilling(bool v) override { m_c.setUseMonthlyBilling(v); }
    bool UseMonthlyContainer() const override { return m_c.UseMonthlyContainer(); }
    void setUseMonthlyContainer(bool v) override { m_c.setUseMonthlyContainer(v); }
    QString TaxRefNum() const override { return m_c.TaxRefNum(); }
    void setTaxRefNum(const QString& v) override { m_c.setTaxRefNum(v); }
    void ClearBlocked() override
    {
        // The empty string only asks whether setBlocked accepts a QString. A requires expression
        // is not evaluated, so the test itself sets nothing; the value written is the text
        // "False".
        if constexpr (requires { m_c.setBlocked(QString()); })
            m_c.setBlocked(u"False"_s);
        else
            throw notOffered();
    }
    QString CurrencyCode() const override { return Variant(m_c.CurrencyCode()).toString(); }
    void setCurrencyCode(const QString& v) override
    {
        // A class that holds the code as a 32-bit number gets it converted, "2" as 2; otherwise
        // the text is passed on as it is.
        if constexpr (std::is_same_v<std::decay_t<decltype(m_c.CurrencyCode())>, std::int32_t>)
            m_c.setCurrencyCode(Variant(v).toInt32());
        else
            m_c.setCurrencyCode(v);
    }

private:
    // Held by value, so each wrapper owns its own customer and the two end together.
    C m_c;
};

} // namespace

// The choice is made when the object is built; the wrapper made here is not exchanged if the
// setting changes afterwards.
clsCustomerKesToPas::clsCustomerKesToPas() : m_package(UsePastelInterface())
{
    if (m_package)
        m_c = std::make_unique<CustomerRecordOf<clsCustomerPastel>>();
    else
        m_c = std::make_unique<CustomerRecordOf<clsCustomerKestra>>();
}

clsCustomerKesToPas::~clsCustomerKesToPas() = default;

bool clsCustomerKesToPas::IsPaymentRefNoUnique(const QString& reference) const
{
    // The parameters follow the order of the question marks: the number of the customer to leave
    // out, then the reference looked for.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) AS Taken FROM CustomerDetails WHERE CustCode <> ? AND PaymentReferenceNumber = ?"_s,
        {Variant(m_c->Number()), Variant(reference)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The end-of-set test comes first so that no field is read from an empty set, which counts as
    // unique.
    return rs->eof() || rs->value(u"Taken"_s).toInt32() == 0;
}

} // namespace qb
