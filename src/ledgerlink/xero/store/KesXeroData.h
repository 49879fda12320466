#pragma once
// The Xero data store of our own: the ledger's rows for each organisation (tenant) and the tasks
// that the companion program carries to the ledger, kept in tables of a database that the cache
// settings name. A Server that is a folder of this machine opens "<folder>/<DatabaseName>.db",
// any other is reached over ODBC. Every table class is made for one operation and given the
// credentials by Initialize first; values reach the SQL only as bound values.

#include "core/AccountingLink.h"
#include "core/AccountingLink/XeroModels.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib::xero {

struct XeroTenantModel {
    QString xeroTenantID;
    QString TenantName;
    bool active = false;
};

struct XeroTaxRateModel {
    std::int32_t taxRateID = 0;
    QString xeroTenantID;
    QString taxCode;
    QString Name;
    double EffectiveRate = 0;
    bool Deleted = false;
    bool IsComponent = false;
    bool CanApplyToRevenue = false;
    bool CanApplyToExpenses = false;
};

struct XeroCurrencyModel {
    std::int32_t CurrencyID = 0;
    QString xeroTenantID;
    QString Code;
    QString Description;
    std::int32_t xeroEnumValue = 0;
    bool Deleted = false;
};

struct XeroContactGroupModel {
    std::int32_t contactGroupID = 0;
    QString xeroTenantID;
    QString xeroContactGroupID;
    QString GroupName;
};

// The store's connection for the credentials: opened once per store and kept, as opening an
// encrypted file costs a key derivation. Errors name the server and the database, never the
// password; no credentials raise "Object required".
db::ConnectionPtr openXeroStore(const XeroCacheSettingsPtr& credentials);
// Creates "<folder>/<name>.db" with the store's tables (an existing file is refused).
db::ConnectionPtr CreateXeroStore(const QString& folder, const QString& name, const QString& password);

class StoreTable {
public:
    using RowValues = std::vector<std::pair<QString, Variant>>;
    void Initialize(const XeroCacheSettingsPtr& credentials) { m_credentials = credentials; }

protected:
    // The store; "Object required" before Initialize.
    db::Connection& store() const;
    // The first row of the query, or nothing.
    db::RecordsetPtr firstRow(const QString& sql, const QList<Variant>& params) const;
    // Adds one row from the values by column and gives its new id.
    std::int32_t insertRow(const QString& table, const QString& idColumn, const RowValues& values) const;
    void updateRow(const QString& table, const QString& idColumn, std::int32_t id, const RowValues& values) const;

private:
    XeroCacheSettingsPtr m_credentials;
};

class TenantsTable : public StoreTable {
public:
    std::shared_ptr<XeroTenantModel> GetTenantByID(const QString& tenantId) const;
    // The organisations the companion fetched for the API client id, in the order it added them.
    std::vector<XeroTenantModel> GetTenantsForClient(const QString& clientId) const;
};

class XeroTasksTable : public StoreTable {
public:
    // The new task's id.
    std::int32_t SaveNewXeroTask(const XeroTaskModel& task) const;
    bool PendingXeroTaskExists(const QString& dataSetName, std::int32_t taskType, std::int16_t sourceOperationType,
                               std::int32_t sourceOperationId) const;
};

class CashupTransactionsTable : public StoreTable {
public:
    // The new transaction's id.
    std::int32_t SaveNewTransaction(const XeroCashupTransactionModel& transaction) const;
};

class TaxRatesTable : public StoreTable {
public:
    // The tenant's rates in the order of their ids, the same on every call.
    std::shared_ptr<std::vector<XeroTaxRateModel>> GetAllTaxRates(const QString& tenantId, bool includeComponents,
                                                                   bool includeDeleted) const;
    // The tenant's rate by its row id, or nothing.
    std::shared_ptr<XeroTaxRateModel> GetTaxRateByID(std::int32_t taxRateId, const QString& tenantId,
                                                     bool includeComponents) const;
};

class CurrenciesTable : public StoreTable {
public:
    // By the store's row id, of whatever tenant.
    std::shared_ptr<XeroCurrencyModel> GetCurrencyByID(std::int32_t currencyId) const;
    // The first currency that is not deleted with the ledger's own number for it.
    std::shared_ptr<XeroCurrencyModel> GetCurrencyByXeroEnumValue(std::int32_t xeroEnumValue) const;
    std::shared_ptr<XeroCurrencyModel> GetCurrencyByCode(const QString& code, const QString& tenantId) const;

private:
    std::shared_ptr<XeroCurrencyModel> currencyWhere(const QString& where, const QList<Variant>& params) const;
};

class ContactGroupsTable : public StoreTable {
public:
    // By the store's row id or by the group's id in the ledger, of whatever tenant.
    std::shared_ptr<XeroContactGroupModel> GetContactGroupByID(std::int32_t contactGroupId) const;
    std::shared_ptr<XeroContactGroupModel> GetContactGroupByXeroID(const QString& xeroContactGroupId) const;
    // The tenant's groups in the order of their row ids.
    std::vector<XeroContactGroupModel> GetContactGroups(const QString& tenantId) const;

private:
    std::shared_ptr<XeroContactGroupModel> groupWhere(const QString& column, const Variant& value) const;
};

class XeroDMLProvider : public StoreTable {
public:
    db::RecordsetPtr ExecuteQueryRS(const QString& sql) const;
};

} // namespace qb::ledgerlink::lib::xero
