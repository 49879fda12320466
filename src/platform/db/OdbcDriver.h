#pragma once
// SQL Server through unixODBC and FreeTDS. The company database's location is stored as an ADO
// connection string ("Provider=SQLOLEDB;Data Source=...;Initial Catalog=...;User ID=...;
// Password=...;" or the data-shaping form "Provider=MSDataShape;Data Provider=SQLOLEDB;..."); it
// is mapped to the ODBC form FreeTDS reads. Statement text reaches the server as given: the
// data-access procedures rewrite Jet SQL before it gets here.

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"

#include <QString>
#include <memory>

namespace qb::db {

// "Driver=FreeTDS;Server=...;Port=...;Database=...;UID=...;PWD=...;TDS_Version=7.4;Encryption=require;"
// for an ADO connection string ("Encryption=request;" where it says "Encrypt=No" or "Use Encryption
// for Data=False"). Text that already names an ODBC Driver or DSN is returned as it is.
QString odbcConnectionString(const QString& adoConnectionString);
// The same connection string (ADO or ODBC form) with the password's value replaced by "***".
QString withoutPassword(const QString& connectionString);

class OdbcDriver : public Driver {
public:
    // Connects with an ODBC connection string. A server that cannot be reached raises 0x80004005,
    // a refused login 0x80040E4D; no error text carries the password.
    static std::unique_ptr<OdbcDriver> connect(const QString& odbcConnectionString);
    ~OdbcDriver() override;

    Dialect dialect() const override { return Dialect::SqlServer; }
    QString dataSource() const override;
    bool isOpen() const override;
    void close() override;

    std::unique_ptr<Statement> prepare(const QString& sql, const QList<Variant>& params) override;
    std::int64_t execute(const QString& sql, const QList<Variant>& params) override;
    Variant lastInsertId() override;

    void begin() override;
    void commit() override;
    void rollback() override;

    QStringList primaryKey(const QString& table) override;
    QString quoteName(const QString& name) const override;

    struct Session;

private:
    OdbcDriver(std::shared_ptr<Session> session, QString dataSource);

    std::shared_ptr<Session> m_session;
    QString m_dataSource;
    Variant m_lastInsertId = Variant::null();
};

// The company database on SQL Server, from its stored ADO connection string.
ConnectionPtr openSqlServerConnection(const QString& adoConnectionString);

} // namespace qb::db
