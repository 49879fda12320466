#include "core/SqlServerBackup.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

namespace qb {

QString SqlBackupStatement(const QString& databaseName, const QString& folder, const DateTime& date)
{
    QString name = databaseName;
    name.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QStringLiteral("BACKUP DATABASE [") + name + QStringLiteral("] TO DISK = '") +
           SqlQuote(folder + QStringLiteral("SQL_BACKUP_BRONTIVA_") + DateToText(date, false)) + QLatin1Char('\'');
}

QString CompanyCurrentCatalog()
{
    db::RecordsetPtr rs = OpenCompanyRecordset(QStringLiteral("SELECT DB_NAME() AS CurrentCatalog"),
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString name = rs->eof() ? QString() : rs->field(0).value().toString();
    rs->close();
    return name;
}

void RunSqlServerBackup(const QString& folder)
{
    ExecuteCompanySql(SqlBackupStatement(CompanyCurrentCatalog(), folder, clock::now()));
}

} // namespace qb
