#pragma once
// The public customer of the library: one customer account of the linked package, read, started
// and saved through the class chosen for the package and, on Pastel Partner, for the company's
// version. Members the chosen class lacks raise error 438; without a class they raise error 91.

#include "core/AccountingLink.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/xero/store/KesXeroRecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace qb::ledgerlink::lib {

using ContactGroupLinkList = std::vector<xero::XeroContactGroupLinkPtr>;
// How a let takes a value of the type.
template <class T>
using LetOf = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

// The properties the customer classes may answer, by the type the public customer uses.
#define QB_CUSTOMER_TEXTS(X)                                                                                           \
    X(Number) X(Description) X(PostalCode) X(Telephone) X(Fax) X(Contact) X(SalesAnalysisCode) X(DeliveryPostalCode)  \
    X(CellPhone) X(Email) X(ContactDocs) X(EmailDocs) X(ContactStmt) X(EmailStmt) X(Freight) X(Ship) X(TaxRefNo)       \
    X(CustName) X(CustSurname) X(CustID) X(BankName) X(BankBranch) X(BankAccNumber) X(BankReference) X(Passport)       \
    X(PaymentTermPeriod)
#define QB_CUSTOMER_NUMBERS(X)                                                                                         \
    X(Category) X(SettlementTerms) X(PriceList) X(Statements) X(CustomerCategory) X(CurrencyCode) X(PaymentTerms)      \
    X(CreditLimit) X(StatPrintOrEmail) X(DocPrintOrEmail) X(TaxCode) X(EvoTaxCode) X(SoleProprietor) X(BankType)
#define QB_CUSTOMER_FLAGS(X) X(TaxExempt) X(Blocked) X(Exclusive) X(OpenItem) X(MonthOrDay)
#define QB_CUSTOMER_LINES(X) X(Address) X(DeliveryAddress) X(UserField)

class DeliveryAddressRecord;

// What one customer class answers, under the class's own member names.
class CustomerImplementation {
public:
    virtual ~CustomerImplementation() = default;

#define QB_TEXT(N)                                                                                                     \
    virtual QString N() const { MemberNotSupported(#N); }                                                              \
    virtual void set##N(const QString&) { MemberNotSupported(#N); }
#define QB_NUMBER(N)                                                                                                   \
    virtual std::int32_t N() const { MemberNotSupported(#N); }                                                         \
    virtual void set##N(std::int32_t) { MemberNotSupported(#N); }
#define QB_FLAG(N)                                                                                                     \
    virtual bool N() const { MemberNotSupported(#N); }                                                                 \
    virtual void set##N(bool) { MemberNotSupported(#N); }
#define QB_LINE(N)                                                                                                     \
    virtual QString N(std::int16_t) const { MemberNotSupported(#N); }                                                  \
    virtual void set##N(std::int16_t, const QString&) { MemberNotSupported(#N); }
    QB_CUSTOMER_TEXTS(QB_TEXT)
    QB_CUSTOMER_NUMBERS(QB_NUMBER)
    QB_CUSTOMER_FLAGS(QB_FLAG)
    QB_CUSTOMER_LINES(QB_LINE)
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

    virtual Currency Discount() const { MemberNotSupported("Discount"); }
    virtual void setDiscount(Currency) { MemberNotSupported("Discount"); }

    virtual std::int16_t SetDataPath(const QString&) { MemberNotSupported("SetDataPath"); }
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>&) { MemberNotSupported("SetXeroInfo"); }
    virtual void LoadFromByteArray(const ByteArray&) { MemberNotSupported("LoadFromByteArray"); }
    // As LoadFromByteArray, the bytes handed over.
    virtual void takeRecordBytes(ByteArray&& bytes) { LoadFromByteArray(bytes); }
    // As LoadFromByteArray with the record at `at` of a shared reply; false when the class
    // takes no shared bytes.
    virtual bool loadFromReply(const std::shared_ptr<const std::vector<std::uint8_t>>&, std::size_t) { return false; }
    virtual void LoadFromID(const QString&) { MemberNotSupported("LoadFromID"); }
    virtual void NewCustomer() { MemberNotSupported("NewCustomer"); }
    virtual void Save() { MemberNotSupported("Save"); }
    virtual Currency CurrentBalance() const { MemberNotSupported("CurrentBalance"); }
    virtual Currency BalancePerPeriod(const DateTime&) const { MemberNotSupported("BalancePerPeriod"); }
    virtual Currency BalanceForPeriod(std::int16_t) const { MemberNotSupported("BalanceForPeriod"); }
    virtual std::int16_t RecordLength() const { MemberNotSupported("RecordLength"); }
    virtual QString XeroContactID() const { MemberNotSupported("XeroContactID"); }
    virtual const ContactGroupLinkList& GroupLinks() const { MemberNotSupported("XeroContactGroupLinks"); }
    virtual void setGroupLinks(const ContactGroupLinkList&) { MemberNotSupported("XeroContactGroupLinks"); }
    // False for a class without delivery-address records.
    virtual bool takeDefaultAddress(const DeliveryAddressRecord&) { return false; }
    // Number(), keeping nothing where the class can.
    virtual QString passingNumber() const { return Number(); }
};

// The class of a Pastel Partner company version: 6 to 9 by number, 10 and 11 by the company's
// delivery-address layout and release, 14 and 17 to 19 one class; none for any other.
std::unique_ptr<CustomerImplementation> PastelCustomerClass(std::int16_t version, bool fourFields, bool past1215);

// What the choice of a Pastel Partner customer class learns of a company folder.
struct CustomerCompanyLayout {
    std::int16_t version = 0;
    bool fourFields = false;
    bool past1215 = false;
};
CustomerCompanyLayout ReadCustomerCompanyLayout(const QString& folder);

class Customer : public ledgerlink::Customer, protected LinkFacade<CustomerImplementation> {
public:
    Customer();
    // With the link flags of a customer it reads them from (one read for a whole list).
    explicit Customer(const BackEndFlags& flags);
    ~Customer() override;

    // Made when first asked for: a list load makes thousands of customers and asks for few.
    ICustomer& AsICustomer() override;
    // The public customer behind the interface; none when it is another class's.
    static Customer* From(ICustomer& customer);
    // The link flags this customer was created with.
    const BackEndFlags& Flags() const { return m_flags; }

    void SetDataPath(const QString& pstrDataPath) override;
    // As SetDataPath, with the folder's layout already read (once for a whole list).
    void SetDataPath(const QString& pstrDataPath, const CustomerCompanyLayout& layout);
    void SetCustomerClass() override;
    void SetCustomerClassEvolution() override;
    void SetCustomerClassXero() override;
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override;
    void LoadFromByteArray(const ByteArray& pbytRecordBuffers) override;
    void LoadFromByteArray(ByteArray&& pbytRecordBuffers);
    // As LoadFromByteArray, from the `length` bytes at `at` of a reply the members of a list share.
    void LoadFromReply(const std::shared_ptr<const std::vector<std::uint8_t>>& reply, std::size_t at, std::size_t length);
    void LoadFromID(const QString& pstrCustCode) override;
    void NewCustomer() override;
    void Refresh() override;
    void Save() override;
    bool XeroContactGroupLinkExists(const QString& pstrXeroContactGroupID) const override;
    // The default delivery address's lines, contact, telephones, fax, e-mail address and
    // salesman, as their setters take them.
    void takeDefaultAddress(const DeliveryAddressRecord& address);

    QString Number() const override { return implementation().Number(); }
    // Number() as a list load keys the member by it, the record keeping nothing of it.
    QString passingNumber() const { return implementation().passingNumber(); }
    void setNumber(const QString& v) override;
    QString Description() const override { return implementation().Description(); }
    void setDescription(const QString& v) override { implementation().setDescription(v); }
    std::int16_t Category() const override;
    void setCategory(std::int16_t v) override { implementation().setCategory(v); }
    std::int32_t CategoryEvo() const override { return implementation().Category(); }
    void setCategoryEvo(std::int32_t v) override { implementation().setCategory(v); }
    QString Address(std::int16_t i) const override { return implementation().Address(i); }
    void setAddress(std::int16_t i, const QString& v) override { implementation().setAddress(i, v); }
    QString DeliveryAddress(std::int16_t i) const override { return implementation().DeliveryAddress(i); }
    void setDeliveryAddress(std::int16_t i, const QString& v) override { implementation().setDeliveryAddress(i, v); }
    QString UserField(std::int16_t i) const override { return implementation().UserField(i); }
    void setUserField(std::int16_t i, const QString& v) override { implementation().setUserField(i, v); }
    Currency Discount() const override { return implementation().Discount(); }
    void setDiscount(Currency v) override { implementation().setDiscount(v); }

#define QB_FORWARD(Type, N)                                                                                            \
    Type N() const override { return implementation().N(); }                                                           \
    void set##N(LetOf<Type> v) override { implementation().set##N(v); }
    QB_FORWARD(QString, PostalCode)
    QB_FORWARD(QString, Telephone)
    QB_FORWARD(QString, Fax)
    QB_FORWARD(QString, Contact)
    QB_FORWARD(bool, TaxExempt)
    QB_FORWARD(std::int32_t, SettlementTerms)
    QB_FORWARD(std::int32_t, PriceList)
    QB_FORWARD(QString, SalesAnalysisCode)
    QB_FORWARD(QString, DeliveryPostalCode)
    QB_FORWARD(bool, Blocked)
    QB_FORWARD(bool, Exclusive)
    QB_FORWARD(std::int32_t, Statements)
    QB_FORWARD(bool, OpenItem)
    QB_FORWARD(std::int32_t, CustomerCategory)
    QB_FORWARD(std::int32_t, CurrencyCode)
    QB_FORWARD(std::int32_t, PaymentTerms)
    QB_FORWARD(std::int32_t, CreditLimit)
    QB_FORWARD(bool, MonthOrDay)
    QB_FORWARD(std::int32_t, StatPrintOrEmail)
    QB_FORWARD(std::int32_t, DocPrintOrEmail)
    QB_FORWARD(QString, CellPhone)
    QB_FORWARD(QString, Email)
    QB_FORWARD(QString, ContactDocs)
    QB_FORWARD(QString, EmailDocs)
    QB_FORWARD(QString, ContactStmt)
    QB_FORWARD(QString, EmailStmt)
    QB_FORWARD(QString, Freight)
    QB_FORWARD(QString, Ship)
    QB_FORWARD(std::int32_t, TaxCode)
    QB_FORWARD(QString, TaxRefNo)
#undef QB_FORWARD

    std::int32_t EvoTaxCode() const override;
    void setEvoTaxCode(std::int32_t v) override;
    Currency CurrentBalance() const override { return implementation().CurrentBalance(); }
    Currency BalancePerPeriod(const DateTime& d) const override { return implementation().BalancePerPeriod(d); }
    Currency BalancePerPeriodInt(std::int16_t p) const override { return implementation().BalanceForPeriod(p); }
    // The brought-forward balance of the statements.
    Currency BalanceForPeriod(std::int16_t p) const { return implementation().BalanceForPeriod(p); }

    std::int32_t SoleProprietor() const override;
    void setSoleProprietor(std::int32_t v) override;
    QString BankingName() const override;
    void setBankingName(const QString& v) override;
    QString BankingSurname() const override;
    void setBankingSurname(const QString& v) override;
    QString BankingID() const override;
    void setBankingID(const QString& v) override;
    QString BankAccHolderName() const override;
    void setBankAccHolderName(const QString& v) override;
    std::int32_t BankAccType() const override;
    void setBankAccType(std::int32_t v) override;
    QString BankBranch() const override;
    void setBankBranch(const QString& v) override;
    QString BankAccNumber() const override;
    void setBankAccNumber(const QString& v) override;
    QString BankReference() const override;
    void setBankReference(const QString& v) override;
    QString Passport() const override;
    void setPassport(const QString& v) override;
    QString PaymentTermPeriod() const override;
    void setPaymentTermPeriod(const QString& v) override;
    // The postal codes as the customer lists take them.
    QString ICustomer_PostalCode() const { return implementation().PostalCode(); }
    void setICustomer_PostalCode(const QString& v) { implementation().setPostalCode(v); }
    QString ICustomer_DeliveryPostalCode() const { return implementation().DeliveryPostalCode(); }
    void setICustomer_DeliveryPostalCode(const QString& v) { implementation().setDeliveryPostalCode(v); }
    std::int16_t RecordLength() const override { return implementation().RecordLength(); }
    QString XeroContactID() const override;
    // None off Xero.
    const ContactGroupLinkList* XeroContactGroupLinks() const;
    void setXeroContactGroupLinks(const ContactGroupLinkList& links);

private:
    bool isPastel() const { return !m_flags.IsEvolution && !m_flags.IsXero; }
    void choosePastelClass(const CustomerCompanyLayout& layout);
    // Refuses a Pastel code longer than six characters with error 23100 and the text's ending.
    void checkCode(const QString& code, const char* ending) const;
    // On Pastel Partner whether the company is at release 12.15 or later, read once a folder.
    bool CheckPast1215() const;
    // The banking rule: Evolution and Xero always, Pastel Partner from release 12.15.
    bool banking() const { return !isPastel() || CheckPast1215(); }

    mutable bool m_past1215 = false;
    mutable bool m_past1215Known = false;
    std::unique_ptr<ICustomer> m_asICustomer;
};

} // namespace qb::ledgerlink::lib
