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
    // The tables of the look-ups.
    u"CREATE TABLE Client (DCLink INTEGER, Account TEXT(20), Name TEXT(60), On_Hold BIT, iClassID INTEGER, "
    "iBranchID INTEGER)"_s,
    u"CREATE TABLE Vendor (DCLink INTEGER, Account TEXT(20), Name TEXT(60), On_Hold BIT, iBranchID INTEGER)"_s,
    u"CREATE TABLE Accounts (AccountLink INTEGER, Account TEXT(50), Description TEXT(60), iAccountType INTEGER, "
    "Account_Type TEXT(60), Accounts_iBranchID INTEGER, ActiveAccount BIT, SubAccOfID INTEGER, bAllowOnSales BIT, "
    "bAllowOnPurchases BIT, iSInvTaxTypeID INTEGER, iSCNTaxTypeID INTEGER, iPGRNTaxTypeID INTEGER, "
    "iPRTSTaxTypeID INTEGER)"_s,
    u"CREATE TABLE Project (ProjectLink INTEGER, ProjectCode TEXT(20), ProjectName TEXT(60), ActiveProject BIT, "
    "ProjectDescription TEXT(60))"_s,
    u"CREATE TABLE TrCodes (idTrCodes INTEGER, Code TEXT(10), Description TEXT(60), iModule INTEGER, "
    "iDebitAccountID INTEGER, iCreditAccountID INTEGER, TrCodes_iBranchID INTEGER, bTaxable BIT, "
    "iTaxAccountID INTEGER, iTaxTypeID INTEGER, bIsDebit BIT)"_s,
    u"CREATE TABLE _etblUnits (idUnits INTEGER, cUnitCode TEXT(20), cUnitDescription TEXT(60))"_s,
    u"CREATE TABLE _etblBranch (idBranch INTEGER, cBranchCode TEXT(20), cBranchDescription TEXT(60), "
    "bBranchActive BIT, bIsGlobal BIT)"_s,
    u"CREATE TABLE _rtblAgents (idAgents INTEGER, cAgentName TEXT(60))"_s,
    u"CREATE TABLE SalesRep (idSalesRep INTEGER, Code TEXT(10), Name TEXT(60))"_s,
    u"CREATE TABLE WhseMst (WhseLink INTEGER, Code TEXT(20), Name TEXT(60), DefaultWhse BIT, AddNewStock BIT)"_s,
    u"CREATE TABLE StkItem (StockLink INTEGER, Code TEXT(40), Description_1 TEXT(60))"_s,
    u"CREATE TABLE WhseStk (IdWhseStk INTEGER, WHWhseID INTEGER, WHStockLink INTEGER)"_s,
    u"CREATE TABLE _etblTerms (iTermID INTEGER, cDescription TEXT(60), iTermDescOption INTEGER)"_s,
    u"CREATE TABLE CliClass (IdCliClass INTEGER, Code TEXT(20), Description TEXT(60))"_s,
    u"CREATE TABLE GrpTbl (idGrpTbl INTEGER, StGroup TEXT(20), Description TEXT(60))"_s,
    u"CREATE TABLE _etblPriceListName (IDPriceListName INTEGER, cDescription TEXT(60), bDefault BIT)"_s,
    u"CREATE TABLE _btblCbBatches (idBatches INTEGER, cBatchNo TEXT(20), cBatchDesc TEXT(60), "
    "iGLBankAccId INTEGER, bModuleGL BIT, bModuleAR BIT, bModuleAP BIT, iAgentBatchCreated INTEGER, "
    "_btblCbBatches_iBranchID INTEGER)"_s,
    u"CREATE TABLE _btblJrBatches (idBatches INTEGER, cBatchNo TEXT(20), cBatchDesc TEXT(60), "
    "iAgentBatchCreated INTEGER, _btblJrBatches_iBranchID INTEGER)"_s,
    u"CREATE TABLE Currency (CurrencyLink INTEGER, CurrencyCode TEXT(5), Description TEXT(60), "
    "cCurrencySymbol TEXT(5))"_s,
    u"CREATE TABLE _etblUnitConversion (idUnitConversion INTEGER, iUnitAID INTEGER, fUnitAQty DOUBLE, "
    "iUnitBID INTEGER, fUnitBQty DOUBLE)"_s,
    // The defaults of new customers and suppliers.
    u"CREATE TABLE CliDef (iDefaultTermID INTEGER)"_s,
    u"CREATE TABLE VenDef (iDefaultTermID INTEGER)"_s,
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
