/*
 * Separates what callers see of a supplier from the class that does the work. The name lists are
 * expanded into pure virtual getter and setter pairs on SupplierImplementation, and the public
 * Supplier passes its calls to whichever such class implementation() yields. Most properties go
 * straight through, while the tax code, banking and remittance members are declared apart because
 * their answer depends on the package or on the Pastel layout. That layout answer is cached in the
 * object. A class has to be in place before the forwarded members are used.
 */
#pragma once
// The public supplier of the library: one supplier account of the linked package, read, started
// and saved through the class chosen for the package and, on Pastel Partner, for the company's
// version. Members the chosen class lacks raise error 438; without a class they raise error 91.

#include "core/AccountingLink.h"
#include "core/KesResInterfaces.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/Customer.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// The properties the supplier classes may answer, by the type the public supplier uses.
#define QB_SUPPLIER_TEXTS(X)                                                                                           \
    X(Number) X(Description) X(PostalCode) X(Telephone) X(Fax) X(Contact) X(DeliveryPostalCode) X(CellPhone) X(Email)  \
    X(Freight) X(Ship) X(SupName) X(SupSurname) X(SupID) X(BankName) X(BankBranch) X(BankAccNumber) X(Passport)        \
    X(PaymentTermPeriod)
// Whole 32-bit numbers. CreditLimit is among them and so carries no fraction, unlike the balances,
// which are Currency. Moving a name to another list changes the signature that every supplier
// class must override.
#define QB_SUPPLIER_NUMBERS(X)                                                                                         \
    X(SettlementTerms) X(Statements) X(CurrencyCode) X(PaymentTerms) X(CreditLimit) X(StatPrintOrEmail)                \
    X(DocPrintOrEmail) X(TaxCode) X(EvoTaxCode) X(SoleProprietor) X(BankType)
#define QB_SUPPLIER_FLAGS(X) X(TaxExempt) X(Blocked) X(Exclusive) X(OpenItem) X(MonthOrDay) X(PrintRemittance)
// Properties made of several lines, reached by an index. They need a macro of their own because
// both the getter and the setter take that index first.
#define QB_SUPPLIER_LINES(X) X(Address) X(DeliveryAddress) X(UserField)

// What one supplier class answers, under the class's own member names.
class SupplierImplementation {
public:
    // Virtual because PastelSupplierClass hands out the classes as pointers to this base, and
    // deleting one through such a pointer must run the destructor of the real class.
    virtual ~SupplierImplementation() = default;

// The setter name is pasted from the list entry, so the entry's spelling and capitals become part
// of the interface: X(SupID) gives SupID() and setSupID(const QString&). A name added to a list is
// pure virtual here, so a supplier class without both members can no longer be instantiated.
#define QB_TEXT(N)                                                                                                     \
    virtual QString N() const = 0;                                                                                     \
    virtual void set##N(const QString&) = 0;
#define QB_NUMBER(N)                                                                                                   \
    virtual std::int32_t N() const = 0;                                                                                \
    virtual void set##N(std::int32_t) = 0;
#define QB_FLAG(N)                                                                                                     \
    virtual bool N() const = 0;                                                                                        \
    virtual void set##N(bool) = 0;
#define QB_LINE(N)                                                                                                     \
    virtual QString N(std::int16_t) const = 0;                                                                         \
    virtual void set##N(std::int16_t, const QString&) = 0;
    // The lists are expanded once, with one macro for each value type, and the macros are
    // undefined straight after so that their short names do not leak into files that include this
    // header.
    QB_SUPPLIER_TEXTS(QB_TEXT)
    QB_SUPPLIER_NUMBERS(QB_NUMBER)
    QB_SUPPLIER_FLAGS(QB_FLAG)
    QB_SUPPLIER_LINES(QB_LINE)
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

    virtual std::int16_t SetDataPath(const QString&) = 0;
    // Pure like the rest, so a class that has no use for the Xero connection still has to define
    // what happens when it is given one.
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>&) = 0;
    virtual void LoadFromByteArray(const ByteArray&) = 0;
    virtual void LoadFromID(const QString&) = 0;
    virtual void NewSupplier() = 0;
    virtual void Save() = 0;
    virtual Currency CurrentBalance() const = 0;
    virtual Currency BalancePerPeriod(const DateTime&) const = 0;
};

// The class of a Pastel Partner company version: 6 to 9 by number, any other by the company's
// release.
std::unique_ptr<SupplierImplementation> PastelSupplierClass(std::int16_t version, bool past1215);

// The base is written with its namespace because plain Supplier would mean this class. LinkFacade
// is a protected base: derived classes can reach the chosen implementation, but callers holding a
// Supplier cannot bypass the checks made here.
class Supplier : public ledgerlink::Supplier, protected LinkFacade<SupplierImplementation> {
public:
    Supplier();
    ~Supplier() override;

    // Dereferences without a test, so the member must be filled before the first call. The object
    // belongs to this supplier, and the reference must not be kept beyond the supplier's life.
    ISupplier& AsISupplier() { return *m_asISupplier; }
    // The public supplier behind the interface; none when it is another class's.
    static Supplier* From(ISupplier& supplier);

    // Always 0; on Evolution and Xero the text is not kept.
    std::int16_t SetDataPathResult(const QString& pstrDataPath);
    // The interface has no return value here, so the result is dropped; callers that want it use
    // SetDataPathResult on the concrete class.
    void SetDataPath(const QString& pstrDataPath) override { SetDataPathResult(pstrDataPath); }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override;
    void LoadFromByteArray(const ByteArray& pbytRecordBuffers) override;
    void LoadFromID(const QString& pstrSuppCode) override;
    void NewSupplier() override { implementation().NewSupplier(); }
    void Refresh();
    void Save() override { implementation().Save(); }

    QString Number() const override { return implementation().Number(); }
    void setNumber(const QString& v) override;
    QString Description() const override { return implementation().Description(); }
    void setDescription(const QString& v) override { implementation().setDescription(v); }
    // The index is passed on as given, neither checked nor shifted. Which indexes are valid, and
    // what an invalid one does, is up to the chosen class; the same holds for DeliveryAddress and
    // UserField.
    QString Address(std::int16_t i) const override { return implementation().Address(i); }
    void setAddress(std::int16_t i, const QString& v) override { implementation().setAddress(i, v); }
    QString DeliveryAddress(std::int16_t i) const override { return implementation().DeliveryAddress(i); }
    void setDeliveryAddress(std::int16_t i, const QString& v) override { implementation().setDeliveryAddress(i, v); }
    QString UserField(std::int16_t i) const override { return implementation().UserField(i); }
    void setUserField(std::int16_t i, const QString& v) override { implementation().setUserField(i, v); }
    QString Telephone() const override { return implementation().Telephone(); }
    void setTelephone(const QString& v) override { implementation().setTelephone(v); }
    QString Fax() const override { return implementation().Fax(); }
    void setFax(const QString& v) override { implementation().setFax(v); }

// For properties that need no check of package or version. Each use yields a getter and a setter,
// so QB_FORWARD(bool, Blocked) gives Blocked() and setBlocked(). A property that must behave
// differently on one package cannot stay in this list and needs members of its own.
#define QB_FORWARD(Type, N)                                                                                            \
    Type N() const { return implementation().N(); }                                                                    \
    void set##N(LetOf<Type> v) { implementation().set##N(v); }
    QB_FORWARD(QString, PostalCode)
    QB_FORWARD(QString, Contact)
    QB_FORWARD(bool, TaxExempt)
    QB_FORWARD(std::int32_t, SettlementTerms)
    QB_FORWARD(QString, DeliveryPostalCode)
    QB_FORWARD(bool, Blocked)
    QB_FORWARD(bool, Exclusive)
    QB_FORWARD(std::int32_t, Statements)
    QB_FORWARD(bool, OpenItem)
    QB_FORWARD(std::int32_t, CurrencyCode)
    QB_FORWARD(std::int32_t, PaymentTerms)
    QB_FORWARD(std::int32_t, CreditLimit)
    QB_FORWARD(bool, MonthOrDay)
    QB_FORWARD(std::int32_t, StatPrintOrEmail)
    QB_FORWARD(std::int32_t, DocPrintOrEmail)
    QB_FORWARD(QString, Freight)
    QB_FORWARD(QString, Ship)
    QB_FORWARD(std::int32_t, TaxCode)
#undef QB_FORWARD
    QString CellPhone() const override { return implementation().CellPhone(); }
    void setCellPhone(const QString& v) override { implementation().setCellPhone(v); }
    QString Email() const override { return implementation().Email(); }
    void setEmail(const QString& v) override { implementation().setEmail(v); }
    // The postal codes as the supplier lists take them.
    QString ISupplier_PostalCode() const { return implementation().PostalCode(); }
    // Writes the same property as setPostalCode, so a value set under either name is read back
    // under both.
    void setISupplier_PostalCode(const QString& v) { implementation().setPostalCode(v); }
    QString ISupplier_DeliveryPostalCode() const { return implementation().DeliveryPostalCode(); }
    void setISupplier_DeliveryPostalCode(const QString& v) { implementation().setDeliveryPostalCode(v); }

    // -1 and unchanged off Evolution.
    std::int32_t EvoTaxCode() const;
    void setEvoTaxCode(std::int32_t v);
    Currency CurrentBalance() const { return implementation().CurrentBalance(); }
    Currency BalancePerPeriod(const DateTime& d) const { return implementation().BalancePerPeriod(d); }

    // On Pastel Partner only with the 12.16 layout; empty or 0 and unchanged otherwise.
    std::int32_t SoleProprietor() const;
    void setSoleProprietor(std::int32_t v);
    QString BankingName() const;
    void setBankingName(const QString& v);
    QString BankingSurname() const;
    void setBankingSurname(const QString& v);
    QString BankingID() const;
    void setBankingID(const QString& v);
    QString BankAccHolderName() const;
    void setBankAccHolderName(const QString& v);
    std::int32_t BankAccType() const;
    void setBankAccType(std::int32_t v);
    // Written on Evolution only.
    QString BankBranch() const;
    void setBankBranch(const QString& v);
    QString BankAccNumber() const;
    void setBankAccNumber(const QString& v);
    QString Passport() const;
    void setPassport(const QString& v);
    // Evolution only: empty and false elsewhere.
    QString PaymentTermPeriod() const;
    void setPaymentTermPeriod(const QString& v);
    bool PrintRemittance() const;
    void setPrintRemittance(bool v);

private:
    // Decided by exclusion: with neither flag set the supplier counts as Pastel, even if no
    // package was chosen.
    bool isPastel() const { return !m_flags.IsEvolution && !m_flags.IsXero; }
    // Refuses a Pastel code longer than six characters with error 23101 and the text's ending.
    void checkCode(const QString& code, const char* ending) const;
    // Const so that the getters can ask it; the answer is kept in the two mutable members below.
    bool CheckPast1215() const;
    // Whether the banking members may reach the class. Evolution and Xero answer true at once, and
    // the layout is looked at on Pastel alone: an older Pastel company gives false, one with the
    // later layout true.
    bool banking() const { return !isPastel() || CheckPast1215(); }

    mutable bool m_past1215 = false;
    // Tells "not yet asked" from a real false in m_past1215. Code that points the supplier at
    // another company must clear it, or the banking members would go by the previous company's
    // layout.
    mutable bool m_past1215Known = false;
    // Sole owner of the interface object. Together with the declared destructor it leaves Supplier
    // neither copyable nor movable.
    std::unique_ptr<ISupplier> m_asISupplier;
};

} // namespace qb::ledgerlink::lib
