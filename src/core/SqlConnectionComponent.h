#pragma once
// The SQL Server connection component: a separate component that asks the user for a server,
// a database and a sign-in and hands back a connection to it. The database type dialog uses its
// installer path and the connection string of the connection it returns.

#include "platform/db/Connection.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class SqlConnectionComponent {
public:
    virtual ~SqlConnectionComponent() = default;
    // The SQL Server client installer the component may offer; empty when none is delivered.
    QString AppPath;
    // The connection string of the connection made; nullopt when the user made none.
    virtual std::optional<QString> CreateSqlConnection() = 0;
};

// Without an installed factory the component asks for the connection string in an input box.
void setSqlConnectionComponentFactory(std::function<std::unique_ptr<SqlConnectionComponent>()> factory);
std::unique_ptr<SqlConnectionComponent> CreateSqlConnectionComponent();

// How a connection string is opened: SQL Server through its driver unless another opener is installed.
void setConnectionStringOpener(std::function<db::ConnectionPtr(const QString&)> opener);
db::ConnectionPtr OpenConnectionString(const QString& connectionString);

} // namespace qb
