#include "core/clsDatabaseSet.h"

#include "core/WorkstationSettings.h"
#include "platform/db/OdbcDriver.h"
#include "platform/system/DatabasePassword.h"

#include <QFileInfo>

namespace qb {

std::shared_ptr<DatabaseSetConnection> DatabaseSetConnection::sqlServer(const QString& connectionString)
{
    return std::shared_ptr<DatabaseSetConnection>(new DatabaseSetConnection(true, connectionString));
}

std::shared_ptr<DatabaseSetConnection> DatabaseSetConnection::file(const QString& path)
{
    return std::shared_ptr<DatabaseSetConnection>(new DatabaseSetConnection(false, path));
}

QString DatabaseSetConnection::ConnectionString() const
{
    if (m_sqlServer)
        return m_dataSource;
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + m_dataSource;
}

bool DatabaseSetConnection::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

void DatabaseSetConnection::Open()
{
    if (m_sqlServer)
        m_connection = db::openSqlServerConnection(m_dataSource);
    else
        m_connection = db::openFileDatabase(m_dataSource, databasePassword());
}

void DatabaseSetConnection::Close()
{
    if (m_connection)
        m_connection->close();
    m_connection.reset();
}

void clsDatabaseSet::SetupAndOpenConnection()
{
    SetupConnection();
    OpenConnection();
}

void clsDatabaseSet::SetupConnection()
{
    if (m_connection) {
        if (m_connection->isOpen())
            m_connection->Close();
        m_connection.reset();
    }
    if (IsSqlServerLocation(m_kestraDbPath))
        m_connection = DatabaseSetConnection::sqlServer(m_kestraDbPath);
    else if (QFileInfo(m_kestraDbPath).isFile())
        m_connection = DatabaseSetConnection::file(m_kestraDbPath);
}

void clsDatabaseSet::OpenConnection()
{
    if (m_connection && !m_connection->isOpen())
        m_connection->Open();
}

void clsDatabaseSet::CloseConnection()
{
    if (m_connection && m_connection->isOpen())
        m_connection->Close();
}

} // namespace qb
