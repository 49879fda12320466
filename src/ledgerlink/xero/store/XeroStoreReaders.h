#pragma once
// The library's readers of the Xero data store, each handed the credentials first and then asked
// one question: the query object, the contact groups and tax rates of an organisation, and the
// program's cache objects (checker, organisation, items, accounts, the tax-rate look-up).

#include "core/AccountingLink.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/modGeneral/ComponentClasses.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib::xero {

class XeroCacheQuery : public ledgerlink::XeroCacheQuery {
public:
    void SetCredentials(const XeroCacheSettingsPtr& credentials) override { m_credentials = credentials; }
    db::RecordsetPtr Query(const QString& sql) override;

private:
    XeroCacheSettingsPtr m_credentials;
};

class XeroContactGroupReader {
public:
    struct Group {
        QString id;
        QString name;
        std::int32_t number = 0;
    };
    void SetCredentials(const XeroCacheSettingsPtr& credentials) { m_credentials = credentials; }
    std::vector<Group> GetContactGroups(const QString& tenantId) const;

private:
    XeroCacheSettingsPtr m_credentials;
};

class XeroTaxRateList {
public:
    struct Rate {
        std::int32_t id = 0;
        QString code;
        QString name;
        double ratePercent = 0;
        bool deleted = false;
    };
    void SetCredentials(const XeroCacheSettingsPtr& credentials) { m_credentials = credentials; }
    // In the store's fixed order.
    std::vector<Rate> GetTaxRates(const QString& tenantId, bool includeComponents, bool includeDeleted) const;

private:
    XeroCacheSettingsPtr m_credentials;
};

class XeroCacheChecker : public ledgerlink::XeroCacheChecker {
public:
    void SetCacheSettings(const XeroCacheSettingsPtr& settings) override { m_settings = settings; }
    // A store folder that exists, or a server that answers.
    bool CanConnect() override;
    bool DatabaseExists() override;

private:
    XeroCacheSettingsPtr m_settings;
};

class XeroOrganisationCache : public ledgerlink::XeroOrganisationCache {
public:
    void Connect(const XeroCacheSettingsPtr& settings) override;
    XeroOrganisationPtr GetOrganisation(const QString& tenantId) override;
    std::vector<XeroOrganisation> ListOrganisations(const QString& clientId) override;

private:
    XeroCacheSettingsPtr m_settings;
};

class XeroInventoryLookup : public ledgerlink::XeroInventoryLookup {
public:
    void Connect(const XeroCacheSettingsPtr& settings) override;
    // The organisation's items that are not deleted, by code.
    std::vector<InventoryItem> ListItems(const QString& tenantId) override;

private:
    XeroCacheSettingsPtr m_settings;
};

class XeroAccountLookup : public ledgerlink::XeroAccountLookup {
public:
    void Connect(const XeroCacheSettingsPtr& settings) override;
    // The organisation's accounts that are not deleted, by code.
    std::vector<Account> ListAccounts(const QString& tenantId) override;

private:
    XeroCacheSettingsPtr m_settings;
};

// The tax-rate look-up by the system's own tax type: the n-th rate of the organisation's list.
class TaxRateLookup : public ComponentObject {
public:
    Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) override;

private:
    XeroCacheSettingsPtr m_credentials;
};

} // namespace qb::ledgerlink::lib::xero
