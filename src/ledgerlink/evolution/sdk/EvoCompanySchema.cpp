#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"

#include <QDir>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

const QStringList CompanyTables = {
    u"CREATE TABLE _etblSystem (cIdentity TEXT(50), cValue TEXT(255))"_s,
    u"CREATE TABLE _etblPeriod (idPeriod INTEGER, dPeriodDate DATETIME, bBlocked BIT, iYearID INTEGER)"_s,
    u"CREATE TABLE PeriodPermissions (Period INTEGER, AgentId INTEGER, Allow BIT)"_s,
    u"CREATE TABLE TaxRate (idTaxRate INTEGER, Code TEXT(10), Description TEXT(60), TaxRate DOUBLE)"_s,
};

const QStringList CommonTables = {
    u"CREATE TABLE _etblSystem (cIdentity TEXT(50), cValue TEXT(255))"_s,
};

db::ConnectionPtr create(const QString& folder, const QString& name, const QString& password,
                         const QStringList& tables)
{
    db::ConnectionPtr c = db::createFileDatabase(QDir(folder).filePath(name + u".db"_s), password);
    for (const QString& sql : tables)
        c->execute(sql);
    return c;
}

} // namespace

db::ConnectionPtr CreateEvoCompanyDatabase(const QString& folder, const QString& name, const QString& password)
{
    return create(folder, name, password, CompanyTables);
}

db::ConnectionPtr CreateEvoCommonDatabase(const QString& folder, const QString& name, const QString& password)
{
    return create(folder, name, password, CommonTables);
}

} // namespace qb::ledgerlink::lib::evo
