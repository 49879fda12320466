#include "core/CompanyConnection.h"

#include "platform/db/Connection.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {
struct CompanyGlobals {
    QString companyDatabasePath;
    std::int32_t sqlServerMode = 0;
    std::shared_ptr<db::Connection> companyConnection;
    std::shared_ptr<db::Connection> shapeConnection;
    std::shared_ptr<db::Connection> syncConnection;
};

CompanyGlobals& state()
{
    static CompanyGlobals g;
    return g;
}

const globals::ResetRegistrar reset([] { state() = CompanyGlobals{}; });
} // namespace

QString& CompanyDatabasePath() { return state().companyDatabasePath; }
std::int32_t& SqlServerMode() { return state().sqlServerMode; }
std::shared_ptr<db::Connection>& CompanyConnection() { return state().companyConnection; }
std::shared_ptr<db::Connection>& ShapeConnection() { return state().shapeConnection; }
std::shared_ptr<db::Connection>& SyncConnection() { return state().syncConnection; }

void closeAndRelease(std::shared_ptr<db::Connection>& connection)
{
    if (!connection)
        return;
    if (connection->isOpen())
        connection->close();
    connection.reset();
}

} // namespace qb
