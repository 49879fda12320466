#include "core/AccountingLink.h"

#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/LoadLedgerlink.h"

#include "platform/system/Globals.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::ledgerlink {

namespace {

const QString kMissing = u"ActiveX component can't create object"_s;

Error componentMissing(const QString& source)
{
    return Error(ComponentMissing, kMissing, source);
}

// The built-in objects: no accounting package is installed with this program.
class UnavailableConnector : public PastelEvolutionConnector {
public:
    QString ConnectPastelEvolution() override
    {
        const QString missing = missingValueText();
        if (!missing.isEmpty())
            return missing;
        return u"Error Occurred: "_s + QString::number(ComponentMissing) + u" - "_s + kMissing;
    }
    void ConnectKesPasEVO() override { throw componentMissing(u"PastelEvolutionConnector"_s); }
};

class UnavailableEvoInfo : public clsPastelEvoInfo {
public:
    double GetPastelEvoVer() override { throw componentMissing(u"clsPastelEvoInfo"_s); }
};

class UnavailableLedgerParameters : public LedgerParametersEvo {
protected:
    std::optional<std::vector<PeriodRow>> readPeriodRows() override { return std::nullopt; }
};

class UnavailableCacheChecker : public XeroCacheChecker {
public:
    void SetCacheSettings(const XeroCacheSettingsPtr&) override {}
    bool CanConnect() override { return false; }
    bool DatabaseExists() override { return false; }
};

class UnavailableOrganisationCache : public XeroOrganisationCache {
public:
    void Connect(const XeroCacheSettingsPtr&) override { throw componentMissing(u"XeroOrganisationCache"_s); }
    XeroOrganisationPtr GetOrganisation(const QString&) override
    {
        throw componentMissing(u"XeroOrganisationCache"_s);
    }
    std::vector<XeroOrganisation> ListOrganisations(const QString&) override
    {
        throw componentMissing(u"XeroOrganisationCache"_s);
    }
};

class UnavailableInventoryLookup : public XeroInventoryLookup {
public:
    void Connect(const XeroCacheSettingsPtr&) override { throw componentMissing(u"XeroInventoryLookup"_s); }
    std::vector<InventoryItem> ListItems(const QString&) override
    {
        throw componentMissing(u"XeroInventoryLookup"_s);
    }
};

class UnavailableAccountLookup : public XeroAccountLookup {
public:
    void Connect(const XeroCacheSettingsPtr&) override { throw componentMissing(u"XeroAccountLookup"_s); }
    std::vector<Account> ListAccounts(const QString&) override { throw componentMissing(u"XeroAccountLookup"_s); }
};

class UnavailableEvolutionLists : public EvolutionLists {
public:
    std::optional<std::vector<TransactionType>> LoadAllTransactionCodes(std::int32_t) override
    {
        return std::nullopt;
    }
    std::optional<std::vector<GLAccount>> LoadGLAccounts(std::int32_t) override { return std::nullopt; }
};

Factory& factory()
{
    static Factory f;
    return f;
}

const globals::ResetRegistrar reset([] { factory() = Factory{}; });

// A test's maker first, then the library's object of the class id, then the built-in object.
template <class T, class Fallback>
std::unique_ptr<T> make(const std::function<std::unique_ptr<T>()>& maker)
{
    if (maker)
        return maker();
    if (std::unique_ptr<T> made = CreateLedgerlinkObject<T>())
        return made;
    return std::make_unique<Fallback>();
}

// A test's maker first, then the library's object; without either, the component is missing.
template <class T>
std::unique_ptr<T> makeOrMissing(const std::function<std::unique_ptr<T>()>& maker, const QString& source)
{
    if (maker)
        return maker();
    if (std::unique_ptr<T> made = CreateLedgerlinkObject<T>())
        return made;
    throw componentMissing(source);
}

} // namespace

QString PastelEvolutionConnector::missingValueText() const
{
    if (EvoCommonConnString.isEmpty() || EvoCommonDBName.isEmpty())
        return u"Error Occurred: Invalid Evolution Common Connection String or Database Name"_s;
    if (CompanyConnString.isEmpty() || CompanyDBName.isEmpty())
        return u"Error Occurred: Invalid Company Data Connection String or Database Name"_s;
    return QString();
}

void LedgerParametersEvo::Load()
{
    // A failed load leaves none: the questions then find no period.
    m_periods.clear();
    std::optional<std::vector<PeriodRow>> rows = readPeriodRows();
    if (!rows)
        throw Error(IntegrationError, u"Kestra Integration Error: No Period Information Found For Evolution Company"_s,
                    u"Ledgerlink"_s);
    std::int16_t number = 0;
    for (const PeriodRow& row : *rows) {
        clsEvoPeriod p;
        p.PeriodId = row.idPeriod;
        p.PeriodNumber = ++number;
        p.GlobalBlocked = row.bBlocked;
        p.PeriodEnd = row.dPeriodDate;
        p.PeriodFinancialYear = row.iYearID;
        if (m_periods.empty()) {
            const QDate end = row.dPeriodDate.date();
            p.PeriodStart = DateTime::fromDate(QDate(end.year(), end.month(), 1));
        } else {
            p.PeriodStart = DateTime::fromDate(m_periods.back().PeriodEnd.date().addDays(1));
        }
        m_periods.push_back(p);
    }
}

const clsEvoPeriod* LedgerParametersEvo::periodHolding(const DateTime& date) const
{
    // Whole days: a time of day on a period's last day still belongs to it.
    const QDate day = date.date();
    for (const clsEvoPeriod& p : m_periods) {
        if (p.PeriodStart.date() <= day && p.PeriodEnd.date() >= day)
            return &p;
    }
    return nullptr;
}

const clsEvoPeriod& LedgerParametersEvo::periodNumbered(std::int32_t number) const
{
    for (const clsEvoPeriod& p : m_periods)
        if (p.PeriodNumber == number)
            return p;
    throw Error(IntegrationError, u"Kestra Integration Error: No Period Information Loaded For Evolution Company"_s,
                u"Ledgerlink"_s);
}

bool LedgerParametersEvo::IsPeriodBlockedGlobal(const DateTime& date) const
{
    if (const clsEvoPeriod* p = periodHolding(date))
        return p->GlobalBlocked;
    throw Error(IntegrationError, u"Kestra Integration Error: Period Not Found"_s, u"Ledgerlink"_s);
}

bool LedgerParametersEvo::IsPeriodBlockedAgent(const DateTime& pdtmTranDate, std::int32_t plngAgentId)
{
    const clsEvoPeriod* p = periodHolding(pdtmTranDate);
    if (!p)
        throw Error(IntegrationError, u"Kestra Integration Error: Period Not Found"_s, u"Ledgerlink"_s);
    switch (readAgentPermission(p->PeriodId, plngAgentId)) {
    case AgentPermission::NoRow:
    case AgentPermission::Allowed:
        return false;
    case AgentPermission::Denied:
    case AgentPermission::QueryFailed:
        // A permission that cannot be read does not open the period.
        return true;
    }
    return true;
}

DateTime LedgerParametersEvo::GetNextOpenPeriodForAgent(std::int32_t plngAgentId)
{
    for (const clsEvoPeriod& p : m_periods) {
        if (!p.GlobalBlocked && !IsPeriodBlockedAgent(p.PeriodEnd, plngAgentId))
            return p.PeriodEnd;
    }
    throw Error(IntegrationError, u"Kestra Integration Error: No Period Found for Agent "_s + QString::number(plngAgentId),
                u"Ledgerlink"_s);
}

std::optional<clsEvoPeriod> LedgerParametersEvo::GetPeriodObjectForDate(const DateTime& pdtmTranDate) const
{
    if (const clsEvoPeriod* p = periodHolding(pdtmTranDate))
        return *p;
    return std::nullopt;
}

clsEvoPeriod LedgerParametersEvo::GetFirstPeriod() const
{
    return periodNumbered(1);
}

clsEvoPeriod LedgerParametersEvo::GetLastPeriod() const
{
    return periodNumbered(NumberOfPeriods());
}

void setFactory(Factory f)
{
    factory() = std::move(f);
}

std::unique_ptr<PastelEvolutionConnector> NewPastelEvolutionConnector()
{
    return make<PastelEvolutionConnector, UnavailableConnector>(factory().evolutionConnector);
}

std::unique_ptr<clsPastelEvoInfo> NewPastelEvoInfo()
{
    return make<clsPastelEvoInfo, UnavailableEvoInfo>(factory().evolutionInfo);
}

std::unique_ptr<LedgerParametersEvo> NewLedgerParametersEvo()
{
    return make<LedgerParametersEvo, UnavailableLedgerParameters>(factory().ledgerParametersEvo);
}

std::unique_ptr<LedgerParameters> NewLedgerParameters()
{
    return makeOrMissing<LedgerParameters>(factory().ledgerParameters, u"LedgerParameters"_s);
}

std::unique_ptr<CustomerDiscounts> NewCustomerDiscounts()
{
    return makeOrMissing<CustomerDiscounts>(factory().customerDiscounts, u"CustomerDiscounts"_s);
}

std::unique_ptr<XeroCacheChecker> NewXeroCacheChecker()
{
    return make<XeroCacheChecker, UnavailableCacheChecker>(factory().xeroCacheChecker);
}

std::vector<XeroOrganisation> XeroOrganisationCache::ListOrganisations(const QString&) { return {}; }

std::unique_ptr<XeroOrganisationCache> NewXeroOrganisationCache()
{
    return make<XeroOrganisationCache, UnavailableOrganisationCache>(factory().xeroOrganisationCache);
}

std::unique_ptr<XeroInventoryLookup> NewXeroInventoryLookup()
{
    return make<XeroInventoryLookup, UnavailableInventoryLookup>(factory().xeroInventoryLookup);
}

std::unique_ptr<XeroAccountLookup> NewXeroAccountLookup()
{
    return make<XeroAccountLookup, UnavailableAccountLookup>(factory().xeroAccountLookup);
}

std::unique_ptr<XeroCacheQuery> NewXeroCacheQuery()
{
    return makeOrMissing<XeroCacheQuery>(factory().xeroCacheQuery, u"XeroCacheQuery"_s);
}

std::unique_ptr<EvolutionLists> NewEvolutionLists()
{
    return make<EvolutionLists, UnavailableEvolutionLists>(factory().evolutionLists);
}

std::unique_ptr<Journal> NewJournal()
{
    return makeOrMissing<Journal>(factory().journal, u"Journal"_s);
}


namespace {

[[noreturn]] void notOffered(const char* member, const QString& source = u"Customer"_s)
{
    throw Error(err::MemberNotSupported, u"Object doesn't support this property or method: "_s + QString::fromLatin1(member),
                source);
}

[[noreturn]] void supplierLacks(const char* member)
{
    notOffered(member, u"Supplier"_s);
}

} // namespace

ICustomer& Customer::AsICustomer()
{
    notOffered("AsICustomer");
}

void Customer::SetCustomerClass()
{
    notOffered("SetCustomerClass");
}

void Customer::SetCustomerClassEvolution()
{
    notOffered("SetCustomerClassEvolution");
}

void Customer::SetCustomerClassXero()
{
    notOffered("SetCustomerClassXero");
}

void Customer::SetXeroInfo(const std::shared_ptr<XeroInfo>&)
{
    notOffered("SetXeroInfo");
}

void Customer::LoadFromByteArray(const ByteArray&)
{
    notOffered("LoadFromByteArray");
}

void Customer::NewCustomer()
{
    notOffered("NewCustomer");
}

void Customer::Refresh()
{
    notOffered("Refresh");
}

void Customer::Save()
{
    notOffered("Save");
}

bool Customer::XeroContactGroupLinkExists(const QString&) const
{
    notOffered("XeroContactGroupLinkExists");
}

void Customer::setNumber(const QString&)
{
    notOffered("setNumber");
}

void Customer::setDescription(const QString&)
{
    notOffered("setDescription");
}

std::int16_t Customer::Category() const
{
    notOffered("Category");
}

void Customer::setCategory(std::int16_t)
{
    notOffered("setCategory");
}

std::int32_t Customer::CategoryEvo() const
{
    notOffered("CategoryEvo");
}

void Customer::setCategoryEvo(std::int32_t)
{
    notOffered("setCategoryEvo");
}

void Customer::setAddress(std::int16_t, const QString&)
{
    notOffered("setAddress");
}

QString Customer::PostalCode() const
{
    notOffered("PostalCode");
}

void Customer::setPostalCode(const QString&)
{
    notOffered("setPostalCode");
}

QString Customer::Telephone() const
{
    notOffered("Telephone");
}

void Customer::setTelephone(const QString&)
{
    notOffered("setTelephone");
}

QString Customer::Fax() const
{
    notOffered("Fax");
}

void Customer::setFax(const QString&)
{
    notOffered("setFax");
}

QString Customer::Contact() const
{
    notOffered("Contact");
}

void Customer::setContact(const QString&)
{
    notOffered("setContact");
}

bool Customer::TaxExempt() const
{
    notOffered("TaxExempt");
}

void Customer::setTaxExempt(bool)
{
    notOffered("setTaxExempt");
}

std::int32_t Customer::SettlementTerms() const
{
    notOffered("SettlementTerms");
}

void Customer::setSettlementTerms(std::int32_t)
{
    notOffered("setSettlementTerms");
}

std::int32_t Customer::PriceList() const
{
    notOffered("PriceList");
}

void Customer::setPriceList(std::int32_t)
{
    notOffered("setPriceList");
}

QString Customer::SalesAnalysisCode() const
{
    notOffered("SalesAnalysisCode");
}

void Customer::setSalesAnalysisCode(const QString&)
{
    notOffered("setSalesAnalysisCode");
}

QString Customer::DeliveryAddress(std::int16_t) const
{
    notOffered("DeliveryAddress");
}

void Customer::setDeliveryAddress(std::int16_t, const QString&)
{
    notOffered("setDeliveryAddress");
}

QString Customer::DeliveryPostalCode() const
{
    notOffered("DeliveryPostalCode");
}

void Customer::setDeliveryPostalCode(const QString&)
{
    notOffered("setDeliveryPostalCode");
}

bool Customer::Blocked() const
{
    notOffered("Blocked");
}

void Customer::setBlocked(bool)
{
    notOffered("setBlocked");
}

Currency Customer::Discount() const
{
    notOffered("Discount");
}

void Customer::setDiscount(Currency)
{
    notOffered("setDiscount");
}

bool Customer::Exclusive() const
{
    notOffered("Exclusive");
}

void Customer::setExclusive(bool)
{
    notOffered("setExclusive");
}

std::int32_t Customer::Statements() const
{
    notOffered("Statements");
}

void Customer::setStatements(std::int32_t)
{
    notOffered("setStatements");
}

bool Customer::OpenItem() const
{
    notOffered("OpenItem");
}

void Customer::setOpenItem(bool)
{
    notOffered("setOpenItem");
}

std::int32_t Customer::CustomerCategory() const
{
    notOffered("CustomerCategory");
}

void Customer::setCustomerCategory(std::int32_t)
{
    notOffered("setCustomerCategory");
}

std::int32_t Customer::CurrencyCode() const
{
    notOffered("CurrencyCode");
}

void Customer::setCurrencyCode(std::int32_t)
{
    notOffered("setCurrencyCode");
}

std::int32_t Customer::PaymentTerms() const
{
    notOffered("PaymentTerms");
}

void Customer::setPaymentTerms(std::int32_t)
{
    notOffered("setPaymentTerms");
}

std::int32_t Customer::CreditLimit() const
{
    notOffered("CreditLimit");
}

void Customer::setCreditLimit(std::int32_t)
{
    notOffered("setCreditLimit");
}

QString Customer::UserField(std::int16_t) const
{
    notOffered("UserField");
}

void Customer::setUserField(std::int16_t, const QString&)
{
    notOffered("setUserField");
}

bool Customer::MonthOrDay() const
{
    notOffered("MonthOrDay");
}

void Customer::setMonthOrDay(bool)
{
    notOffered("setMonthOrDay");
}

std::int32_t Customer::StatPrintOrEmail() const
{
    notOffered("StatPrintOrEmail");
}

void Customer::setStatPrintOrEmail(std::int32_t)
{
    notOffered("setStatPrintOrEmail");
}

std::int32_t Customer::DocPrintOrEmail() const
{
    notOffered("DocPrintOrEmail");
}

void Customer::setDocPrintOrEmail(std::int32_t)
{
    notOffered("setDocPrintOrEmail");
}

QString Customer::CellPhone() const
{
    notOffered("CellPhone");
}

void Customer::setCellPhone(const QString&)
{
    notOffered("setCellPhone");
}

QString Customer::Email() const
{
    notOffered("Email");
}

void Customer::setEmail(const QString&)
{
    notOffered("setEmail");
}

QString Customer::ContactDocs() const
{
    notOffered("ContactDocs");
}

void Customer::setContactDocs(const QString&)
{
    notOffered("setContactDocs");
}

QString Customer::EmailDocs() const
{
    notOffered("EmailDocs");
}

void Customer::setEmailDocs(const QString&)
{
    notOffered("setEmailDocs");
}

QString Customer::ContactStmt() const
{
    notOffered("ContactStmt");
}

void Customer::setContactStmt(const QString&)
{
    notOffered("setContactStmt");
}

QString Customer::EmailStmt() const
{
    notOffered("EmailStmt");
}

void Customer::setEmailStmt(const QString&)
{
    notOffered("setEmailStmt");
}

QString Customer::Freight() const
{
    notOffered("Freight");
}

void Customer::setFreight(const QString&)
{
    notOffered("setFreight");
}

QString Customer::Ship() const
{
    notOffered("Ship");
}

void Customer::setShip(const QString&)
{
    notOffered("setShip");
}

std::int32_t Customer::TaxCode() const
{
    notOffered("TaxCode");
}

void Customer::setTaxCode(std::int32_t)
{
    notOffered("setTaxCode");
}

std::int32_t Customer::EvoTaxCode() const
{
    notOffered("EvoTaxCode");
}

void Customer::setEvoTaxCode(std::int32_t)
{
    notOffered("setEvoTaxCode");
}

QString Customer::TaxRefNo() const
{
    notOffered("TaxRefNo");
}

void Customer::setTaxRefNo(const QString&)
{
    notOffered("setTaxRefNo");
}

Currency Customer::CurrentBalance() const
{
    notOffered("CurrentBalance");
}

Currency Customer::BalancePerPeriod(const DateTime&) const
{
    notOffered("BalancePerPeriod");
}

Currency Customer::BalancePerPeriodInt(std::int16_t) const
{
    notOffered("BalancePerPeriodInt");
}

std::int32_t Customer::SoleProprietor() const
{
    notOffered("SoleProprietor");
}

void Customer::setSoleProprietor(std::int32_t)
{
    notOffered("setSoleProprietor");
}

QString Customer::BankingName() const
{
    notOffered("BankingName");
}

void Customer::setBankingName(const QString&)
{
    notOffered("setBankingName");
}

QString Customer::BankingSurname() const
{
    notOffered("BankingSurname");
}

void Customer::setBankingSurname(const QString&)
{
    notOffered("setBankingSurname");
}

QString Customer::BankingID() const
{
    notOffered("BankingID");
}

void Customer::setBankingID(const QString&)
{
    notOffered("setBankingID");
}

QString Customer::BankAccHolderName() const
{
    notOffered("BankAccHolderName");
}

void Customer::setBankAccHolderName(const QString&)
{
    notOffered("setBankAccHolderName");
}

std::int32_t Customer::BankAccType() const
{
    notOffered("BankAccType");
}

void Customer::setBankAccType(std::int32_t)
{
    notOffered("setBankAccType");
}

QString Customer::BankBranch() const
{
    notOffered("BankBranch");
}

void Customer::setBankBranch(const QString&)
{
    notOffered("setBankBranch");
}

QString Customer::BankAccNumber() const
{
    notOffered("BankAccNumber");
}

void Customer::setBankAccNumber(const QString&)
{
    notOffered("setBankAccNumber");
}

QString Customer::BankReference() const
{
    notOffered("BankReference");
}

void Customer::setBankReference(const QString&)
{
    notOffered("setBankReference");
}

QString Customer::Passport() const
{
    notOffered("Passport");
}

void Customer::setPassport(const QString&)
{
    notOffered("setPassport");
}

QString Customer::PaymentTermPeriod() const
{
    notOffered("PaymentTermPeriod");
}

void Customer::setPaymentTermPeriod(const QString&)
{
    notOffered("setPaymentTermPeriod");
}

std::int16_t Customer::RecordLength() const
{
    notOffered("RecordLength");
}

QString Customer::XeroContactID() const
{
    notOffered("XeroContactID");
}

std::unique_ptr<Customer> NewCustomer()
{
    return makeOrMissing<Customer>(factory().customer, u"Customer"_s);
}

std::unique_ptr<CustomerStatement> NewCustomerStatement()
{
    return makeOrMissing<CustomerStatement>(factory().customerStatement, u"CustomerStatement"_s);
}

std::unique_ptr<Customers> NewCustomers()
{
    return makeOrMissing<Customers>(factory().customers, u"Customers"_s);
}

std::unique_ptr<Suppliers> NewSuppliers()
{
    return makeOrMissing<Suppliers>(factory().suppliers, u"Suppliers"_s);
}

std::unique_ptr<Invoice> NewInvoice()
{
    return makeOrMissing<Invoice>(factory().invoice, u"Invoice"_s);
}

std::unique_ptr<Supplier> NewSupplier()
{
    return makeOrMissing<Supplier>(factory().supplier, u"Supplier"_s);
}

std::unique_ptr<Company> NewCompany()
{
    return makeOrMissing<Company>(factory().company, u"Company"_s);
}

std::unique_ptr<AccountDocuments> NewAccountDocuments()
{
    if (factory().accountDocuments)
        return factory().accountDocuments();
    return CreateLedgerlinkObject<AccountDocuments>();
}

void Supplier::SetXeroInfo(const std::shared_ptr<XeroInfo>&)
{
    supplierLacks("SetXeroInfo");
}

void Supplier::LoadFromByteArray(const ByteArray&)
{
    supplierLacks("LoadFromByteArray");
}

void Supplier::NewSupplier()
{
    supplierLacks("NewSupplier");
}

void Supplier::Save()
{
    supplierLacks("Save");
}

void Supplier::setNumber(const QString&)
{
    supplierLacks("setNumber");
}

void Supplier::setDescription(const QString&)
{
    supplierLacks("setDescription");
}

QString Supplier::Address(std::int16_t) const
{
    return QString();
}

void Supplier::setAddress(std::int16_t, const QString&)
{
    supplierLacks("setAddress");
}

void Supplier::setDeliveryAddress(std::int16_t, const QString&)
{
    supplierLacks("setDeliveryAddress");
}

QString Supplier::UserField(std::int16_t) const
{
    return QString();
}

void Supplier::setUserField(std::int16_t, const QString&)
{
    supplierLacks("setUserField");
}

void Supplier::setTelephone(const QString&)
{
    supplierLacks("setTelephone");
}

void Supplier::setFax(const QString&)
{
    supplierLacks("setFax");
}

QString Supplier::CellPhone() const
{
    return QString();
}

void Supplier::setCellPhone(const QString&)
{
    supplierLacks("setCellPhone");
}

QString Supplier::Email() const
{
    return QString();
}

void Supplier::setEmail(const QString&)
{
    supplierLacks("setEmail");
}

} // namespace qb::ledgerlink
