/*
 * Answers read-only questions about the Xero data store for the rest of the program. Each object
 * first receives its settings, through SetCredentials, SetCacheSettings, Connect or a dispatch
 * call, and keeps them; the later calls use them to open the store or to initialize a table object
 * made for that one call. Results are copied into small structs, except for the free query, which
 * hands back the recordset itself.
 */
#include "ledgerlink/xero/store/XeroStoreReaders.h"

#include "core/AccountingLink/XeroModels.h"
#include "ledgerlink/xero/store/KesXeroData.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::xero {

namespace {

// The rows of a tenant's table that are not deleted, by code.
db::RecordsetPtr tenantRows(const XeroCacheSettingsPtr& settings, const QString& columns, const QString& table,
                            const QString& tenantId)
{
    // Column and table names go into the text, so they have to be fixed names from this code,
    // while the tenant id is bound. The table needs the columns TenantID, Deleted and Code.
    return openXeroStore(settings)->openRecordset(
        u"SELECT %1 FROM %2 WHERE TenantID = ? AND Deleted = 0 ORDER BY Code"_s.arg(columns, table),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(tenantId)});
}

} // namespace

// The SQL is passed on unchanged: no tenant or Deleted condition is added, so the statement must
// carry its own.
db::RecordsetPtr XeroCacheQuery::Query(const QString& sql)
{
    XeroDMLProvider dml;
    dml.Initialize(m_credentials);
    return dml.ExecuteQueryRS(sql);
}

std::vector<XeroContactGroupReader::Group> XeroContactGroupReader::GetContactGroups(const QString& tenantId) const
{
    ContactGroupsTable table;
    table.Initialize(m_credentials);
    std::vector<Group> groups;
    // Group is filled by position, as id, name, number. The first two are both texts, so swapping
    // them would still compile.
    for (const XeroContactGroupModel& g : table.GetContactGroups(tenantId))
        groups.push_back({g.xeroContactGroupID, g.GroupName, g.contactGroupID});
    return groups;
}

std::vector<XeroTaxRateList::Rate> XeroTaxRateList::GetTaxRates(const QString& tenantId, bool includeComponents,
                                                                bool includeDeleted) const
{
    TaxRatesTable table;
    table.Initialize(m_credentials);
    std::vector<Rate> rates;
    for (const XeroTaxRateModel& r : *table.GetAllTaxRates(tenantId, includeComponents, includeDeleted))
        rates.push_back({r.taxRateID, r.taxCode, r.Name, r.EffectiveRate, r.Deleted});
    return rates;
}

// For a folder the check ends at its existence and the store is not opened, so this can be true
// while DatabaseExists is false. Any other Server value is tried by opening it.
bool XeroCacheChecker::CanConnect()
{
    if (!m_settings || m_settings->Server.isEmpty())
        return false;
    if (QFileInfo(m_settings->Server).isDir())
        return true;
    return DatabaseExists();
}

// Opening the store is the test itself; the result is dropped, and a standard exception becomes
// false.
bool XeroCacheChecker::DatabaseExists()
{
    try {
        openXeroStore(m_settings);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Opens the store before keeping the settings, so if opening throws, the earlier settings stay in
// place. GetOrganisation and ListOrganisations use m_settings, so this has to come first.
void XeroOrganisationCache::Connect(const XeroCacheSettingsPtr& settings)
{
    openXeroStore(settings);
    m_settings = settings;
}

XeroOrganisationPtr XeroOrganisationCache::GetOrganisation(const QString& tenantId)
{
    TenantsTable tenants;
    tenants.Initialize(m_settings);
    const auto tenant = tenants.GetTenantByID(tenantId);
    if (!tenant)
        return nullptr;
    auto organisation = std::make_shared<XeroOrganisation>();
    organisation->Id = tenant->xeroTenantID;
    organisation->Name = tenant->TenantName;
    organisation->Active = tenant->active;
    return organisation;
}

std::vector<XeroOrganisation> XeroOrganisationCache::ListOrganisations(const QString& clientId)
{
    TenantsTable tenants;
    tenants.Initialize(m_settings);
    std::vector<XeroOrganisation> out;
    for (const XeroTenantModel& t : tenants.GetTenantsForClient(clientId))
        out.push_back(XeroOrganisation{t.xeroTenantID, t.TenantName, t.active});
    return out;
}

// As in XeroOrganisationCache, the settings are kept only once the store has opened with them.
void XeroInventoryLookup::Connect(const XeroCacheSettingsPtr& settings)
{
    openXeroStore(settings);
    m_settings = settings;
}

std::vector<XeroInventoryLookup::InventoryItem> XeroInventoryLookup::ListItems(const QString& tenantId)
{
    const db::RecordsetPtr rs = tenantRows(m_settings, u"Code, Name"_s, u"InventoryItems"_s, tenantId);
    std::vector<InventoryItem> items;
    for (; !rs->eof(); rs->moveNext())
        items.push_back({rs->value(u"Code"_s).toString(), rs->value(u"Name"_s).toString()});
    rs->close();
    return items;
}

void XeroAccountLookup::Connect(const XeroCacheSettingsPtr& settings)
{
    openXeroStore(settings);
    m_settings = settings;
}

std::vector<XeroAccountLookup::Account> XeroAccountLookup::ListAccounts(const QString& tenantId)
{
    const db::RecordsetPtr rs =
        tenantRows(m_settings, u"Code, Name, AccountType, AccountTypeText"_s, u"Accounts"_s, tenantId);
    std::vector<Account> accounts;
    // Every column read here must also be named in the list given to tenantRows above.
    for (; !rs->eof(); rs->moveNext())
        accounts.push_back({rs->value(u"Code"_s).toString(), rs->value(u"Name"_s).toString(),
                            rs->value(u"AccountType"_s).toInt32(), rs->value(u"AccountTypeText"_s).toString()});
    rs->close();
    return accounts;
}

// Picks the action by dispatch id together with the number of arguments, so a known id with the
// wrong count also ends in the error at the bottom.
Variant TaxRateLookup::Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments)
{
    if (dispatchId == xero_tax_dispid::SetCredentials && arguments.size() == 1) {
        // The cast does not check the type, so the argument must really hold a XeroCacheSettings
        // object.
        m_credentials = std::static_pointer_cast<XeroCacheSettings>(arguments[0].toObject());
        return Variant();
    }
    if (dispatchId == xero_tax_dispid::Lookup && arguments.size() == 2) {
        const std::int32_t taxType = arguments[1].toInt32();
        TaxRatesTable table;
        table.Initialize(m_credentials);
        // Deleted rates are asked for as well, so they count towards the position that a tax type
        // stands for.
        const auto rates = table.GetAllTaxRates(arguments[0].toString(), false, true);
        // The same tax types as the tax parameters: 1 to 99.
        if (taxType < 1 || taxType > 99 || static_cast<std::size_t>(taxType) > rates->size())
            return Variant();
        // Tax types count from 1: with five rates, type 3 reads index 2, while type 6 has already
        // returned an empty Variant.
        const XeroTaxRateModel& r = (*rates)[static_cast<std::size_t>(taxType - 1)];
        auto rate = std::make_shared<XeroTaxRate>();
        rate->displayText1 = r.taxCode;
        rate->displayText2 = r.Name;
        rate->usableOnSales = r.CanApplyToRevenue;
        rate->usableOnPurchases = r.CanApplyToExpenses;
        // The type is lost in the cast to void, so the receiver has to cast back to XeroTaxRate.
        return Variant(std::static_pointer_cast<void>(rate));
    }
    throw Error(err::MemberNotSupported, u"Object doesn't support this property or method"_s, u"TaxRateLookup"_s);
}

} // namespace qb::ledgerlink::lib::xero
