#pragma once
// The company database's global state: where it is, which kind it is, and the connections that
// the start-up opens and the data-access procedures use. Tests set these directly.

#include <QString>
#include <cstdint>
#include <memory>

namespace qb::db {
class Connection;
}

namespace qb {

// The stored location: a database file path, or a whole ADO connection string for SQL Server.
QString& CompanyDatabasePath();
// 1 when the company database is SQL Server, so statements are rewritten for it; otherwise 0.
std::int32_t& SqlServerMode();

std::shared_ptr<db::Connection>& CompanyConnection();
// The same database through the data-shaping form, used by the report designers.
std::shared_ptr<db::Connection>& ShapeConnection();
// The central-sync database of a branch network.
std::shared_ptr<db::Connection>& SyncConnection();
// Closes the connection when it is open and lets it go; an empty one is left as it is.
void closeAndRelease(std::shared_ptr<db::Connection>& connection);

} // namespace qb
