#pragma once
// The package's connection layer, of our own: the process's one connection to the company and
// common databases, and the helper services that work on it. A connection text is
// "Server=...; User Id=...; Password=...; Database=name"; a Server that names a folder of this
// machine opens "<folder>/<name>.db", any other is reached over ODBC.

#include "ledgerlink/evolution/sdk/EvoObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib::evo {

class ComHelper {
public:
    // The process's one helper; its connection outlives every object that uses it.
    static ComHelper& process();
    // Drops the process's connection (between tests).
    static void reset();

    void CreateCommonDBConnection(const QString& connectionText);
    void CreateConnection(const QString& connectionText);
    void SetBranchContext(std::int32_t branchId);

    // The look-ups of the company database: the object, or nothing for an unknown code. Errors
    // (no company database, a failing query) reach the caller.
    CustomerPtr GetARAccount(const QString& code) const;
    SupplierPtr GetAPAccount(const QString& code) const;
    GLAccountPtr GetGLAccount(const QString& code) const;
    ProjectPtr GetProjectByCode(const QString& code) const;
    // The code of that module (EnumEvolutionModule); one of another module is not found.
    TransactionCodePtr GetTransactionCode(std::int32_t module, const QString& code) const;
    UnitPtr GetUnitByCode(const QString& code) const;
    BranchPtr GetBranchByCode(const QString& code) const;
    AgentPtr GetAgentByName(const QString& name) const;
    SalesRepresentativePtr GetSalesRepresentative(const QString& code) const;
    // The representative's id; 0 for an unknown code.
    std::int32_t FindSalesRepresentativeByCode(const QString& code) const;
    WarehousePtr GetWarehouseByCode(const QString& code) const;
    // The item's record for the warehouse; nothing when the item is not kept there.
    WarehouseContextPtr GetWarehouseContextByCode(const InventoryItem& item, const QString& code) const;
    // Processes the document with the reference as its number; the number it was given.
    QString ProcessDocumentWithCustomReference(EvoDocument& document, const QString& reference) const;

    // 1 the company database, 0 the common one; error when it is not connected.
    db::ConnectionPtr database(std::int32_t connection) const;
    std::int32_t branchId() const { return m_branchId; }
    bool hasBranchContext() const { return m_branchSet; }

private:
    db::ConnectionPtr m_common;
    db::ConnectionPtr m_company;
    std::int32_t m_branchId = 0;
    bool m_branchSet = false;
};

// Opens the database a connection text names. Errors name the server and the database, never
// the password.
db::ConnectionPtr openEvolutionDatabase(const QString& connectionText);

class ComHelperExtended {
public:
    ComHelper& InstantiateCOMHelper() { return ComHelper::process(); }

    // The look-ups by id: the object, or nothing for an unknown id.
    SalesRepresentativePtr GetSalesRepresentativeByID(std::int32_t id) const;
    SettlementTermPtr GetSettlementTermByID(std::int32_t id) const;
    CustomerGroupPtr GetCustomerGroupByID(std::int32_t id) const;
    InventoryGroupPtr GetInventoryGroupById(std::int32_t id) const;
    TaxRatePtr GetTaxTypeById(std::int32_t id) const;
    PriceListPtr GetPriceListById(std::int32_t id) const;
    GLAccountPtr GetGLAccountById(std::int32_t id) const;
    CBBatchPtr GetCBBatchById(std::int32_t id) const;
    AgentPtr GetAgentById(std::int32_t id) const;
    JournalBatchPtr GetJournalBatchById(std::int32_t id) const;
    CurrencyPtr GetCurrencyByID(std::int32_t id) const;
    BranchPtr GetBranchByID(std::int32_t id) const;
    InventoryItemPtr GetInventoryItemByCode(const QString& code) const;
    // The defaults are read from the company database at each use, so there is nothing to reload.
    void ReloadAllDefaults() {}
};

class DMLProvider {
public:
    // The rows of the query; connection 1 the company database, 0 the common.
    db::RecordsetPtr ExecuteQueryRS(const QString& query, std::int32_t connection);
    bool ExecuteNonQuery(const QString& query, std::int32_t connection);
};

class KesPasEvoExtend {
public:
    // The four values, without database clauses; the helpers then work on these databases.
    void ConnectEvoSDK(const QString& commonText, const QString& commonName, const QString& companyText,
                       const QString& companyName);
};

} // namespace qb::ledgerlink::lib::evo
