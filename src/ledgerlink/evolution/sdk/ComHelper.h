#pragma once
// The package's connection layer, of our own: the process's one connection to the company and
// common databases, and the helper services that work on it. A connection text is
// "Server=...; User Id=...; Password=...; Database=name"; a Server that names a folder of this
// machine opens "<folder>/<name>.db", any other is reached over ODBC.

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
