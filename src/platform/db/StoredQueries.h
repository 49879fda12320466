#pragma once
// The stored queries of the company database that the program runs as stored procedures. On the
// file database the program holds their text itself; on SQL Server the update tool creates them
// as procedures from the definitions here.

#include <QString>
#include <QStringList>

#include <span>

namespace qb::db {

struct StoredQuery {
    QString name;
    // Jet SQL with one `?` per parameter, bound in the order of parameterOrder.
    QString text;
    QStringList parameterOrder;
    // The CREATE PROCEDURE statement for SQL Server.
    QString sqlServerDefinition;
};

// The query of that name (compared without regard to case); null when the program has none.
const StoredQuery* findStoredQuery(const QString& name);
// Every stored query the program has.
std::span<const StoredQuery> storedQueries();

} // namespace qb::db
