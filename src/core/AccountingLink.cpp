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

std::unique_ptr<XeroCacheChecker> NewXeroCacheChecker()
{
    return make<XeroCacheChecker, UnavailableCacheChecker>(factory().xeroCacheChecker);
}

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

} // namespace qb::ledgerlink
