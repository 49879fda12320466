/*
 * Builds new, empty database files for the package's side: one for a company, one for the common
 * data. Both public functions pass their list of SQL statements to the same helper, which creates
 * the file, runs the list from top to bottom and hands back the connection it used. The lists hold
 * only CREATE statements, so no settings, periods or default rows exist afterwards; whoever needs
 * them has to insert them. The table and column names are a contract with the SQL in the other
 * classes, which spell them out as text, so a renamed column shows up only when such a statement
 * runs.
 */
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"

#include <QDir>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

// The order matters at the end: an index can only be created once its table exists, so the CREATE
// INDEX statements follow the tables. The id columns are plain INTEGER and do not number
// themselves; nextId supplies the values, and the unique index makes a second row with the same id
// fail instead of being stored twice. A table that starts to take its ids from nextId needs such
// an index here too. No column has a default, so one that an INSERT leaves out is NULL: a WhseStk
// row from AddWarehouseContext starts with its six quantities NULL, and readers must cope with
// that.
const QStringList CompanyTables = {
    u"CREATE TABLE _etblSystem (cIdentity TEXT(50), cValue TEXT(255))"_s,
    u"CREATE TABLE _etblPeriod (idPeriod INTEGER, dPeriodDate DATETIME, bBlocked BIT, iYearID INTEGER)"_s,
    u"CREATE TABLE PeriodPermissions (Period INTEGER, AgentId INTEGER, Allow BIT)"_s,
    u"CREATE TABLE TaxRate (idTaxRate INTEGER, Code TEXT(10), Description TEXT(60), TaxRate DOUBLE)"_s,
    // The tables of the look-ups.
    u"CREATE TABLE Client (DCLink INTEGER, Account TEXT(20), Name TEXT(60), On_Hold BIT, iClassID INTEGER, "
    "iBranchID INTEGER, Tax_Number TEXT(30), DefTaxTypeID INTEGER, Post1 TEXT(40), Post2 TEXT(40), Post3 TEXT(40), "
    "Post4 TEXT(40), "
    "Post5 TEXT(40), PostPC TEXT(10), Physical1 TEXT(40), Physical2 TEXT(40), Physical3 TEXT(40), Physical4 TEXT(40), "
    "Physical5 TEXT(40), PhysicalPC TEXT(10), iSettlementTermsID INTEGER, AccountTerms INTEGER, iAgeingTermID INTEGER, "
    "iCurrencyID INTEGER, Credit_Limit DOUBLE, iBankAccType INTEGER, cBankCode TEXT(15), cBankAccNum TEXT(20), "
    "cBankAccHolder TEXT(60), cPassportNumber TEXT(30), Contact_Person TEXT(30), Telephone TEXT(25), Fax1 TEXT(25), "
    "EMail TEXT(60), DCBalance DOUBLE, bSourceDocPrint BIT, bSourceDocEmail BIT, "
    "Discount DOUBLE, iAgeingMethod INTEGER, iARPriceListNameID INTEGER, bStatPrint BIT, bStatEmail BIT, "
    "cBankRefNr TEXT(20), RepID INTEGER, Telephone2 TEXT(25), ucCLHireRef TEXT(40), ucCLSite TEXT(40), "
    "ucCLNotes TEXT(40), Client_iBranchID INTEGER, Fax2 TEXT(25))"_s,
    u"CREATE TABLE Vendor (DCLink INTEGER, Account TEXT(20), Name TEXT(60), On_Hold BIT, iBranchID INTEGER, "
    "Tax_Number TEXT(30), DefTaxTypeID INTEGER, Post1 TEXT(40), Post2 TEXT(40), Post3 TEXT(40), Post4 TEXT(40), "
    "Post5 TEXT(40), PostPC TEXT(10), Physical1 TEXT(40), Physical2 TEXT(40), Physical3 TEXT(40), Physical4 TEXT(40), "
    "Physical5 TEXT(40), PhysicalPC TEXT(10), iSettlementTermsID INTEGER, AccountTerms INTEGER, iAgeingTermID INTEGER, "
    "iCurrencyID INTEGER, Credit_Limit DOUBLE, iBankAccType INTEGER, cBankCode TEXT(15), cBankAccNum TEXT(20), "
    "cBankAccHolder TEXT(60), cPassportNumber TEXT(30), Contact_Person TEXT(30), Telephone TEXT(25), Fax1 TEXT(25), "
    "EMail TEXT(60), DCBalance DOUBLE, bSourceDocPrint BIT, bSourceDocEmail BIT, "
    "iBalanceBroughtForward INTEGER, bRemittancePrint BIT, bRemittanceEmail BIT, Fax2 TEXT(25), "
    "ucVNHireRef TEXT(40), ucVNSite TEXT(40), ucVNNotes TEXT(40), Vendor_iBranchID INTEGER)"_s,
    // A customer's further details, and the user-defined fields of the tables.
    u"CREATE TABLE CCDetail (DebtorLink INTEGER, TypeofBus TEXT(60))"_s,
    u"CREATE TABLE _rtblUserDict (idUserDict INTEGER, cTableName TEXT(30), cFieldName TEXT(30), "
    "iPageIndex INTEGER, iFieldType INTEGER)"_s,
    u"CREATE TABLE Accounts (AccountLink INTEGER, Account TEXT(50), Description TEXT(60), iAccountType INTEGER, "
    "Account_Type TEXT(60), Accounts_iBranchID INTEGER, ActiveAccount BIT, SubAccOfID INTEGER, bAllowOnSales BIT, "
    "bAllowOnPurchases BIT, iSInvTaxTypeID INTEGER, iSCNTaxTypeID INTEGER, iPGRNTaxTypeID INTEGER, "
    "iPRTSTaxTypeID INTEGER, Master_Sub_Account TEXT(50))"_s,
    u"CREATE TABLE Project (ProjectLink INTEGER, ProjectCode TEXT(20), ProjectName TEXT(60), ActiveProject BIT, "
    "ProjectDescription TEXT(60))"_s,
    u"CREATE TABLE TrCodes (idTrCodes INTEGER, Code TEXT(10), Description TEXT(60), iModule INTEGER, "
    "iDebitAccountID INTEGER, iCreditAccountID INTEGER, TrCodes_iBranchID INTEGER, bTaxable BIT, "
    "iTaxAccountID INTEGER, iTaxTypeID INTEGER, bIsDebit BIT)"_s,
    u"CREATE TABLE _etblUnits (idUnits INTEGER, cUnitCode TEXT(20), cUnitDescription TEXT(60))"_s,
    u"CREATE TABLE _etblBranch (idBranch INTEGER, cBranchCode TEXT(20), cBranchDescription TEXT(60), "
    "bBranchActive BIT, bIsGlobal BIT)"_s,
    u"CREATE TABLE _rtblAgents (idAgents INTEGER, cAgentName TEXT(60))"_s,
    u"CREATE TABLE SalesRep (idSalesRep INTEGER, Code TEXT(10), Name TEXT(60), bOnHold BIT)"_s,
    u"CREATE TABLE WhseMst (WhseLink INTEGER, Code TEXT(20), Name TEXT(60), DefaultWhse BIT, AddNewStock BIT, "
    "bInactive BIT)"_s,
    u"CREATE TABLE StkItem (StockLink INTEGER, Code TEXT(40), Description_1 TEXT(60), ItemActive BIT, "
    "ServiceItem BIT, bCommissionItem BIT, SerialItem BIT, bUOMItem BIT, WhseItem BIT, iItemGroupID INTEGER, "
    "LastGRVCost DOUBLE, iBranchID INTEGER, TTInv INTEGER, TTCrn INTEGER, TTGrv INTEGER, TTRts INTEGER, "
    "iUOMStockingUnitID INTEGER, iUOMDefSellUnitID INTEGER, iUOMDefPurchaseUnitID INTEGER, "
    "QtyFree DOUBLE, QtyOnHand DOUBLE, QtyOnPurchaseOrder DOUBLE, QtyOnSalesOrder DOUBLE, QtyReserved DOUBLE, "
    "QtyWIP DOUBLE, ucIIHireClass TEXT(40), ucIISize TEXT(40), ucIIDeposit DOUBLE, StkItem_iBranchID INTEGER)"_s,
    u"CREATE TABLE WhseStk (IdWhseStk INTEGER, WHWhseID INTEGER, WHStockLink INTEGER, bUseItemPricing BIT, "
    "QtyFree DOUBLE, QtyOnHand DOUBLE, QtyOnPurchaseOrder DOUBLE, QtyOnSalesOrder DOUBLE, QtyReserved DOUBLE, "
    "QtyWIP DOUBLE)"_s,
    // The selling prices of items (warehouse 0) and of items in a warehouse, and the stock defaults.
    u"CREATE TABLE _etblPriceListPrices (IDPriceListPrices INTEGER, iPriceListNameID INTEGER, iStockID INTEGER, "
    "iWarehouseID INTEGER, fExclPrice DOUBLE, fInclPrice DOUBLE)"_s,
    u"CREATE TABLE StDfTbl (iINVTaxTypeID INTEGER, iGRVTaxTypeID INTEGER, StDfTbl_iBranchID INTEGER)"_s,
    u"CREATE TABLE _etblTerms (iTermID INTEGER, cDescription TEXT(60), iTermDescOption INTEGER, "
    "iInterval1Days INTEGER, iInterval2Days INTEGER, iInterval3Days INTEGER, iInterval4Days INTEGER, "
    "iInterval5Days INTEGER, iInterval6Days INTEGER)"_s,
    u"CREATE TABLE CliClass (IdCliClass INTEGER, Code TEXT(20), Description TEXT(60), CliClass_iBranchID INTEGER)"_s,
    u"CREATE TABLE GrpTbl (idGrpTbl INTEGER, StGroup TEXT(20), Description TEXT(60), SalesAccLink INTEGER, "
    "PurchasesAccLink INTEGER, CostSalesAccLink INTEGER, AdjustmentAccLink INTEGER, StockAccLink INTEGER, "
    "VarianceAccLink INTEGER, PurchVarianceAccLink INTEGER)"_s,
    u"CREATE TABLE _etblPriceListName (IDPriceListName INTEGER, cDescription TEXT(60), bDefault BIT)"_s,
    u"CREATE TABLE _btblCbBatches (idBatches INTEGER, cBatchNo TEXT(20), cBatchDesc TEXT(60), "
    "iGLBankAccId INTEGER, bModuleGL BIT, bModuleAR BIT, bModuleAP BIT, iAgentBatchCreated INTEGER, "
    "_btblCbBatches_iBranchID INTEGER, bIncludeInBankRecon BIT)"_s,
    u"CREATE TABLE _btblCbBatchLines (idBatchLines INTEGER, iBatchesID INTEGER, dTxDate DATETIME, "
    "cDescription TEXT(100), cReference TEXT(50), iModule INTEGER, iAccountID INTEGER, fDebit DOUBLE, "
    "fCredit DOUBLE, fTaxAmount DOUBLE, iTaxTypeID INTEGER, iTaxAccountID INTEGER, iProjectID INTEGER)"_s,
    u"CREATE TABLE _btblJrBatches (idBatches INTEGER, cBatchNo TEXT(20), cBatchDesc TEXT(60), "
    "iAgentBatchCreated INTEGER, _btblJrBatches_iBranchID INTEGER)"_s,
    u"CREATE TABLE _btblJrBatchLines (idBatchLines INTEGER, iBatchesID INTEGER, dTxDate DATETIME, "
    "cDescription TEXT(100), cReference TEXT(50), iAccountID INTEGER, fDebit DOUBLE, fCredit DOUBLE, "
    "fTaxAmount DOUBLE, iTaxTypeID INTEGER, iTaxAccountID INTEGER, iProjectID INTEGER, fEffectiveDebit DOUBLE, "
    "fEffectiveCredit DOUBLE)"_s,
    // Customer and supplier transactions posted under a transaction code.
    u"CREATE TABLE PostAR (AutoIdx INTEGER, AccountLink INTEGER, TxDate DATETIME, Description TEXT(100), "
    "Reference TEXT(50), ProjectID INTEGER, TaxTypeID INTEGER, TrCodeID INTEGER, DebitAccountID INTEGER, "
    "CreditAccountID INTEGER, Amount CURRENCY, Tax CURRENCY)"_s,
    u"CREATE TABLE PostAP (AutoIdx INTEGER, AccountLink INTEGER, TxDate DATETIME, Description TEXT(100), "
    "Reference TEXT(50), ProjectID INTEGER, TaxTypeID INTEGER, TrCodeID INTEGER, DebitAccountID INTEGER, "
    "CreditAccountID INTEGER, Amount CURRENCY, Tax CURRENCY)"_s,
    u"CREATE TABLE Currency (CurrencyLink INTEGER, CurrencyCode TEXT(5), Description TEXT(60), "
    "cCurrencySymbol TEXT(5))"_s,
    u"CREATE TABLE _etblUnitConversion (idUnitConversion INTEGER, iUnitAID INTEGER, fUnitAQty DOUBLE, "
    "iUnitBID INTEGER, fUnitBQty DOUBLE)"_s,
    // Sales and purchase documents with their lines, and the document defaults per module and branch.
    u"CREATE TABLE InvNum (AutoIndex INTEGER, DocType INTEGER, DocState INTEGER, InvNumber TEXT(50), "
    "AccountID INTEGER, Description TEXT(40), InvDate DATETIME, OrderDate DATETIME, DueDate DATETIME, "
    "DeliveryDate DATETIME, iTaxMode INTEGER, InvDisc DOUBLE, DocRepID INTEGER, ProjectID INTEGER, "
    "iSettlementTermsID INTEGER, ExtOrderNum TEXT(50), InvoiceNumber TEXT(50), cSupplierInvoiceNo TEXT(50), "
    "Message1 TEXT(255), Message2 TEXT(255), Message3 TEXT(255), Address1 TEXT(40), Address2 TEXT(40), "
    "Address3 TEXT(40), Address4 TEXT(40), Address5 TEXT(40), PAddress1 TEXT(40), PAddress2 TEXT(40), "
    "PAddress3 TEXT(40), PAddress4 TEXT(40), PAddress5 TEXT(40), InvNum_iBranchID INTEGER, bInvGrvSplit BIT)"_s,
    u"CREATE TABLE _btblInvoiceLines (idInvoiceLines INTEGER, iInvoiceID INTEGER, iLineNo INTEGER, "
    "cDescription TEXT(100), fQuantity DOUBLE, fQtyToProcess DOUBLE, iTaxMode INTEGER, fUnitPrice DOUBLE, "
    "fUnitPriceForeign DOUBLE, fUnitCost DOUBLE, fTaxAmount DOUBLE, fQtyToProcessTax DOUBLE, fLineDiscount DOUBLE, "
    "iTaxTypeID INTEGER, iStockCodeID INTEGER, iWarehouseID INTEGER, iGLAccountID INTEGER, iProjectID INTEGER, "
    "iLineRepID INTEGER, cLineNotes TEXT(4000))"_s,
    u"CREATE TABLE OrdersDf (iModule INTEGER, bInvGrvSplit BIT, OrdersDf_iBranchID INTEGER)"_s,
    // The defaults of new customers and suppliers.
    u"CREATE TABLE CliDef (iDefaultTermID INTEGER)"_s,
    u"CREATE TABLE VenDef (iDefaultTermID INTEGER)"_s,
    // The package keys the rows it numbers; every new row asks for the highest id, which without
    // the key would read the table's whole history.
    u"CREATE UNIQUE INDEX PK_btblCbBatches ON _btblCbBatches (idBatches)"_s,
    u"CREATE UNIQUE INDEX PK_btblCbBatchLines ON _btblCbBatchLines (idBatchLines)"_s,
    u"CREATE UNIQUE INDEX PK_btblJrBatches ON _btblJrBatches (idBatches)"_s,
    u"CREATE UNIQUE INDEX PK_btblJrBatchLines ON _btblJrBatchLines (idBatchLines)"_s,
    u"CREATE UNIQUE INDEX PK_TrCodes ON TrCodes (idTrCodes)"_s,
    u"CREATE UNIQUE INDEX PK_PostAR ON PostAR (AutoIdx)"_s,
    u"CREATE UNIQUE INDEX PK_PostAP ON PostAP (AutoIdx)"_s,
    u"CREATE UNIQUE INDEX PK_InvNum ON InvNum (AutoIndex)"_s,
    u"CREATE UNIQUE INDEX PK_btblInvoiceLines ON _btblInvoiceLines (idInvoiceLines)"_s,
    u"CREATE UNIQUE INDEX PK_etblPriceListPrices ON _etblPriceListPrices (IDPriceListPrices)"_s,
    u"CREATE UNIQUE INDEX PK_WhseStk ON WhseStk (IdWhseStk)"_s,
};

// The common database has a single table, with the same definition as _etblSystem in the company
// list. They are separate tables in separate files, so a row written to one is not seen in the
// other, and a change to the definition has to be made in both lists if the same SQL is to work on
// either database.
const QStringList CommonTables = {
    u"CREATE TABLE _etblSystem (cIdentity TEXT(50), cValue TEXT(255))"_s,
};

// Shared by both public functions, which differ only in the list they pass. Both lists are
// namespace-level objects filled while the program starts, so this must not be reached from the
// initialiser of a static object in another source file: the list could still be empty then, and
// the result would be a database without tables.
db::ConnectionPtr create(const QString& folder, const QString& name, const QString& password,
                         const QStringList& tables)
{
    // The extension is always appended, never replaced: the folder "data" with the name "Demo.2"
    // gives "data/Demo.2.db", and a name that already ends in ".db" would get it twice.
    // QDir::filePath returns an absolute name unchanged, so the name has to be a bare file name
    // for the folder to count.
    db::ConnectionPtr c = db::createFileDatabase(QDir(folder).filePath(name + u".db"_s), password);
    // One statement per call, in list order. If one throws, the loop ends and the error goes to
    // the caller, who then receives no connection; the statements before it have already run by
    // that time.
    for (const QString& sql : tables)
        c->execute(sql);
    // This is the connection the tables were made on, so the caller can go on to insert its first
    // rows without opening the file again.
    return c;
}

} // namespace

// Use this for the database that the batch, document and inventory classes write to: their tables,
// such as InvNum, _btblCbBatches and WhseStk, are in the company list only. A statement of theirs
// run on a common database would find no such table.
db::ConnectionPtr CreateEvoCompanyDatabase(const QString& folder, const QString& name, const QString& password)
{
    return create(folder, name, password, CompanyTables);
}

// The result holds _etblSystem and nothing else. Tables needed by further SQL on the common
// database belong in CommonTables; adding them to the company list has no effect here.
db::ConnectionPtr CreateEvoCommonDatabase(const QString& folder, const QString& name, const QString& password)
{
    return create(folder, name, password, CommonTables);
}

} // namespace qb::ledgerlink::lib::evo
