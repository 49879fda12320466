/*
 * Opens, creates and queries the database behind the Xero link. Each table class works through
 * StoreTable, which asks openXeroStore for the shared connection on every operation, so a table
 * object holds credentials but no connection of its own. Reads go through firstRow or a loop over
 * a recordset and come back as plain models or a null pointer; inserts go through insertRow, which
 * gives the new row's id. Initialize has to come before any other call on a table object. The open
 * connections are the only state shared between table objects.
 */
#include "ledgerlink/xero/store/KesXeroData.h"

#include "platform/db/OdbcDriver.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::xero {

namespace {

const QString Source = u"KesXeroData"_s;

// CreateXeroStore runs these in order, once, when a store is made; a column added here does not
// appear in stores that already exist. The tables refer to each other by plain integer columns
// without foreign keys, so the database does not check that, say, an invoice line's header exists.
// The code below reads and writes columns by these names, so a renaming has to be made in both
// places.
const QStringList StoreTables = {
    u"CREATE TABLE Tenants (TenantID TEXT(50) PRIMARY KEY, TenantName TEXT(255), active BIT, "
    "XeroAPIClientID TEXT(255))"_s,
    u"CREATE TABLE XeroTasks (taskID AUTOINCREMENT PRIMARY KEY, KestraProductID INTEGER, "
    "KestraDataSetName TEXT(255), TenantID TEXT(50), TaskType INTEGER, cashupTransactionID INTEGER, "
    "KestraSourceOperationType INTEGER, KestraSourceOperationID INTEGER, KestraSourceContactCode TEXT(50), "
    "KestraSourceLogID INTEGER, KestraSourceContractID INTEGER, KestraSourceXeroOPID INTEGER, Status INTEGER, "
    "DateCreated DATETIME, contactID INTEGER, itemID INTEGER, invoiceHeaderID INTEGER, xeroCallbackGUID TEXT(50), "
    "KestraXeroOPAllocationID INTEGER, KestraXeroBookingPaymentID INTEGER, KestraInvoiceNumber TEXT(255), "
    "XeroPaymentID TEXT(255), XeroAllocationID TEXT(255), KestraShiftNumber INTEGER)"_s,
    u"CREATE TABLE CashupTransactions (cashupTransactionID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), "
    "DebitAccountCode TEXT(50), DebitAmount DOUBLE, CreditAccountCode TEXT(50), CreditAmount DOUBLE, "
    "TransactionLineDescription TEXT(255), TransactionType INTEGER, SourceTransactionID INTEGER, "
    "SourceDocumentNumber TEXT(50), TransactionDate DATETIME, BankTransaction BIT, ShiftNumber INTEGER, "
    "contactCode TEXT(50), importPending BIT)"_s,
    u"CREATE TABLE TaxRates (taxRateID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), taxCode TEXT(50), "
    "Name TEXT(255), EffectiveRate DOUBLE, Deleted BIT, IsComponent BIT, CanApplyToRevenue BIT, "
    "CanApplyToExpenses BIT)"_s,
    u"CREATE TABLE Currencies (CurrencyID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), Code TEXT(10), "
    "Description TEXT(255), xeroEnumValue INTEGER, Deleted BIT)"_s,
    u"CREATE TABLE Contacts (contactID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), ContactCode TEXT(50), "
    "ContactName TEXT(255), Deleted BIT, ContactStatus INTEGER, EmailAddress TEXT(255), BankAccNumber TEXT(50), "
    "DefaultCurrency INTEGER, CustUserDefinedField1 TEXT(255), CustUserDefinedField2 TEXT(255), "
    "CustUserDefinedField3 TEXT(255), CustUserDefinedField4 TEXT(255), CustUserDefinedField5 TEXT(255), "
    "SuppUserDefinedField1 TEXT(255), SuppUserDefinedField2 TEXT(255), SuppUserDefinedField3 TEXT(255), "
    "SuppUserDefinedField4 TEXT(255), SuppUserDefinedField5 TEXT(255), IsCustomer BIT, IsSupplier BIT, "
    "importPending BIT, updatePending BIT)"_s,
    u"CREATE TABLE ContactAddresses (ContactAddressID AUTOINCREMENT PRIMARY KEY, contactID INTEGER, "
    "addressType INTEGER, AddressLine1 TEXT(255), AddressLine2 TEXT(255), AddressLine3 TEXT(255), "
    "AddressLine4 TEXT(255), City TEXT(255), Region TEXT(255), PostalCode TEXT(50), Country TEXT(255))"_s,
    u"CREATE TABLE ContactPhoneNumbers (ContactPhoneNumberID AUTOINCREMENT PRIMARY KEY, contactID INTEGER, "
    "phoneNumberType INTEGER, AreaCode TEXT(50), CountryCode TEXT(50), PhoneNumber TEXT(50))"_s,
    u"CREATE TABLE ContactGroupLinks (contactGroupLinkID AUTOINCREMENT PRIMARY KEY, contactID INTEGER, "
    "xeroContactGroupID TEXT(50))"_s,
    u"CREATE TABLE InventoryItems (itemID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), Code TEXT(50), "
    "Name TEXT(255), Deleted BIT, IsSold BIT, IsPurchased BIT, SalesDescription TEXT(255), "
    "PurchaseDescription TEXT(255), SalesUnitPrice DOUBLE, SalesAccountCode TEXT(50), SalesTaxCode TEXT(50), "
    "PurchaseUnitPrice DOUBLE, PurchaseAccountCode TEXT(50), PurchaseCOGSAccountCode TEXT(50), "
    "PurchaseTaxCode TEXT(50), IsTrackedAsInventory BIT, InventoryAssetAccountCode TEXT(50), importPending BIT, "
    "updatePending BIT)"_s,
    u"CREATE TABLE InvoiceHeaders (invoiceHeaderID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), "
    "InvoiceDocType INTEGER, documentNumber TEXT(50), contactID INTEGER, InvoiceDate DATETIME, reference TEXT(255), "
    "DocMessageLine1 TEXT(255), DocMessageLine2 TEXT(255), DocMessageLine3 TEXT(255), xeroCallbackGUID TEXT(50), "
    "ExternalDocReference TEXT(255), importPending BIT)"_s,
    u"CREATE TABLE InvoiceLines (invoiceLineID AUTOINCREMENT PRIMARY KEY, invoiceHeaderID INTEGER, "
    "LineType INTEGER, InventoryItemCode TEXT(50), LineQty DOUBLE, LineDescription TEXT(255), "
    "LineInclTotal DOUBLE, LineExclTotal DOUBLE, LineTaxTotal DOUBLE, taxRateID INTEGER, TaxPerc DOUBLE, "
    "trackingCategoryID INTEGER, trackingCategoryOptionID INTEGER)"_s,
    u"CREATE TABLE Accounts (accountID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), Code TEXT(50), "
    "Name TEXT(255), AccountType INTEGER, AccountTypeText TEXT(50), Deleted BIT)"_s,
    u"CREATE TABLE ContactGroups (contactGroupID AUTOINCREMENT PRIMARY KEY, TenantID TEXT(50), "
    "xeroContactGroupID TEXT(50), GroupName TEXT(255))"_s,
};

// Open stores by server and database, kept until the process's globals are reset.
std::map<QString, db::ConnectionPtr>& openStores()
{
    // A static inside the function is built on first use, so the map is ready whatever the order
    // in which the program's global objects are set up.
    static std::map<QString, db::ConnectionPtr> stores;
    return stores;
}

// Clearing drops the map's hold on every connection; the next call of openXeroStore then opens its
// store afresh.
const globals::ResetRegistrar reset([] { openStores().clear(); });

// Makes a new connection on each call; openXeroStore is what keeps and reuses them. Failures leave
// here as Error with the server and database in the text.
db::ConnectionPtr openStore(const XeroCacheSettings& c)
{
    // Built before the try block so that both handlers can use it. It holds neither the user nor
    // the password, as it ends up in error messages.
    const QString where = u"server \"%1\", database \"%2\""_s.arg(c.Server, c.DatabaseName);
    try {
        // A Server that is an existing folder selects the file store: "/data/xero" with
        // DatabaseName "main" opens "/data/xero/main.db". Anything else, including a folder path
        // that does not exist, is taken as the name of a database server.
        if (!c.Server.isEmpty() && QFileInfo(c.Server).isDir()) {
            const QString path = QDir(c.Server).filePath(c.DatabaseName + u".db"_s);
            // An empty name would otherwise point to a file called just ".db". Opening never makes
            // a new store; that is left to CreateXeroStore.
            if (c.DatabaseName.isEmpty() || !QFileInfo::exists(path))
                throw Error(err::AdoFail, u"Cannot open the Xero data store: "_s + where, Source);
            return db::openFileDatabase(path, c.Password);
        }
        // The four values are put in by a single call, which replaces all the markers in one pass.
        // With chained calls, a server name that contains "%2" would itself be filled in by the
        // next value.
        const QString text = u"Server=%1;Database=%2;User Id=%3;Password=%4"_s.arg(c.Server, c.DatabaseName, c.UserId,
                                                                                   c.Password);
        return db::openDriverConnection(db::OdbcDriver::connect(db::odbcConnectionString(text)));
    } catch (const Error& e) {
        // Our own wording: the driver's may hold the password.
        throw Error(e.number(), u"Cannot connect to the Xero data store: "_s + where, Source);
    } catch (const std::exception&) {
        // These exceptions carry no error number of ours, so they go out under the general
        // database one, while an Error above keeps its own number.
        throw Error(err::AdoFail, u"Cannot connect to the Xero data store: "_s + where, Source);
    }
}

// Reads the row the recordset stands on and does not move it, so it serves both the loop in
// GetAllTaxRates and the single row of GetTaxRateByID. The query has to deliver every column named
// here, which is why both select all columns.
XeroTaxRateModel rateOf(db::Recordset& rs)
{
    XeroTaxRateModel r;
    r.taxRateID = rs.value(u"taxRateID"_s).toInt32();
    r.xeroTenantID = rs.value(u"TenantID"_s).toString();
    r.taxCode = rs.value(u"taxCode"_s).toString();
    r.Name = rs.value(u"Name"_s).toString();
    r.EffectiveRate = rs.value(u"EffectiveRate"_s).toDouble();
    r.Deleted = rs.value(u"Deleted"_s).toBool();
    r.IsComponent = rs.value(u"IsComponent"_s).toBool();
    r.CanApplyToRevenue = rs.value(u"CanApplyToRevenue"_s).toBool();
    r.CanApplyToExpenses = rs.value(u"CanApplyToExpenses"_s).toBool();
    return r;
}

// Like rateOf, works on the current row only; moving on and closing stay with the caller.
XeroContactGroupModel groupOf(db::Recordset& rs)
{
    XeroContactGroupModel g;
    g.contactGroupID = rs.value(u"contactGroupID"_s).toInt32();
    g.xeroTenantID = rs.value(u"TenantID"_s).toString();
    g.xeroContactGroupID = rs.value(u"xeroContactGroupID"_s).toString();
    g.GroupName = rs.value(u"GroupName"_s).toString();
    return g;
}

} // namespace

// Looks the store up by server and database, and connects only when there is no connection yet or
// the kept one has been closed.
db::ConnectionPtr openXeroStore(const XeroCacheSettingsPtr& credentials)
{
    // Tested first because building the key already reads from the credentials.
    if (!credentials)
        throw Error(err::ObjectRequired, u"Object required"_s, Source);
    // The line break keeps the two parts apart: without it, server "ab" with database "c" and
    // server "a" with database "bc" would share one key.
    const QString key = credentials->Server + u'\n' + credentials->DatabaseName;
    // A reference into the map, so the assignment below stores the new connection for later calls.
    // For a new key the entry starts out null; if openStore throws, it stays as it was and the
    // next call tries again.
    db::ConnectionPtr& c = openStores()[key];
    if (!c || !c->isOpen())
        c = openStore(*credentials);
    return c;
}

// The connection returned is not entered in the map of open stores. A later openXeroStore for the
// same file therefore makes a connection of its own.
db::ConnectionPtr CreateXeroStore(const QString& folder, const QString& name, const QString& password)
{
    db::ConnectionPtr c = db::createFileDatabase(QDir(folder).filePath(name + u".db"_s), password);
    // Each statement creates one table; an error in one of them ends the loop and reaches the
    // caller.
    for (const QString& sql : StoreTables)
        c->execute(sql);
    return c;
}

// The reference stays valid after the temporary pointer is gone because the map holds the
// connection too. It should not be kept beyond the operation: a reset, or a reconnect after the
// connection was closed, releases the object behind it.
db::Connection& StoreTable::store() const
{
    return *openXeroStore(m_credentials);
}

// Adds the row through an updatable recordset instead of an INSERT statement, so that the id the
// database assigns can be read back from the same recordset. Columns missing from the values are
// left for the database to fill.
std::int32_t StoreTable::insertRow(const QString& table, const QString& idColumn, const RowValues& values) const
{
    // The ids are assigned by the database and count up from 1, so the condition matches no row:
    // the recordset opens empty, with all the columns but without loading the table.
    const db::RecordsetPtr rs = store().openRecordset(u"SELECT * FROM %1 WHERE %2 = 0"_s.arg(table, idColumn),
                                                      db::CursorType::Keyset, db::LockType::Optimistic);
    rs->addNew();
    for (const auto& [column, value] : values)
        rs->setValue(column, value);
    // The id can be read only after this call, which writes the row and so makes the database
    // assign one.
    rs->update();
    // A row the store dropped has no id: 0, which the callers take as not saved.
    const Variant newId = rs->value(idColumn);
    const std::int32_t id = newId.isNull() ? 0 : newId.toInt32();
    rs->close();
    return id;
}

// Builds the statement with one marker for each value. Columns Code and Deleted with id 7 give
// "SET Code = ?, Deleted = ? WHERE ... = ?" and three bound values. The list must name at least
// one column, or the statement has nothing to set. An id without a row changes nothing and is not
// reported. Table and column names go into the text itself, so they have to be fixed names from
// the code.
void StoreTable::updateRow(const QString& table, const QString& idColumn, std::int32_t id,
                           const RowValues& values) const
{
    QStringList sets;
    QList<Variant> params;
    for (const auto& [column, value] : values) {
        sets << column + u" = ?"_s;
        params << value;
    }
    // Markers are filled by position, and the one for the id comes last in the statement, so the
    // id must be added after all the column values.
    params << Variant(id);
    store().execute(u"UPDATE %1 SET %2 WHERE %3 = ?"_s.arg(table, sets.join(u", "_s), idColumn), params);
}

// On a hit the recordset comes back open and standing on the first row, and the caller has to
// close it. Without a row it is closed here and the result is null, so callers test the pointer
// and need not ask for the end of the rows.
db::RecordsetPtr StoreTable::firstRow(const QString& sql, const QList<Variant>& params) const
{
    db::RecordsetPtr rs = store().openRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly, params);
    if (rs->eof()) {
        rs->close();
        return nullptr;
    }
    return rs;
}

// An organisation that is not active is returned as well; the caller has to look at the flag. Null
// means that the store has no row with this id.
std::shared_ptr<XeroTenantModel> TenantsTable::GetTenantByID(const QString& tenantId) const
{
    const db::RecordsetPtr rs =
        firstRow(u"SELECT TenantID, TenantName, active FROM Tenants WHERE TenantID = ?"_s, {Variant(tenantId)});
    if (!rs)
        return nullptr;
    auto t = std::make_shared<XeroTenantModel>();
    t->xeroTenantID = rs->value(u"TenantID"_s).toString();
    t->TenantName = rs->value(u"TenantName"_s).toString();
    t->active = rs->value(u"active"_s).toBool();
    rs->close();
    return t;
}

// Picks the rows by the client id they were stored with, which the model itself does not carry.
// Inactive organisations are included, and a client id without rows gives an empty list.
std::vector<XeroTenantModel> TenantsTable::GetTenantsForClient(const QString& clientId) const
{
    std::vector<XeroTenantModel> out;
    const db::RecordsetPtr rs =
        store().openRecordset(u"SELECT TenantID, TenantName, active FROM Tenants WHERE XeroAPIClientID = ?"_s,
                              db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(clientId)});
    for (; !rs->eof(); rs->moveNext()) {
        XeroTenantModel t;
        t.xeroTenantID = rs->value(u"TenantID"_s).toString();
        t.TenantName = rs->value(u"TenantName"_s).toString();
        t.active = rs->value(u"active"_s).toBool();
        out.push_back(t);
    }
    rs->close();
    return out;
}

// Copies the task field by field; the result is the new id, or 0 if the row was not kept. The id
// column is absent because the database assigns it, and the creation date is the moment of saving,
// not a value from the task.
std::int32_t XeroTasksTable::SaveNewXeroTask(const XeroTaskModel& t) const
{
    return insertRow(u"XeroTasks"_s, u"taskID"_s,
                     {{u"KestraProductID"_s, Variant(t.KestraProductID)},
                      {u"KestraDataSetName"_s, Variant(t.KestraDataSetName)},
                      {u"TenantID"_s, Variant(t.xeroTenantID)},
                      {u"TaskType"_s, Variant(t.TaskType)},
                      {u"cashupTransactionID"_s, Variant(t.cashupTransactionID)},
                      {u"KestraSourceOperationType"_s, Variant(t.KestraSourceOperationType)},
                      {u"KestraSourceOperationID"_s, Variant(t.KestraSourceOperationID)},
                      {u"KestraSourceContactCode"_s, Variant(t.KestraSourceContactCode)},
                      {u"KestraSourceLogID"_s, Variant(t.KestraSourceLogID)},
                      {u"KestraSourceContractID"_s, Variant(t.KestraSourceContractID)},
                      {u"KestraSourceXeroOPID"_s, Variant(t.KestraSourceXeroOPID)},
                      {u"Status"_s, Variant(t.Status)},
                      {u"DateCreated"_s, Variant(clock::now())},
                      {u"contactID"_s, Variant(t.contactID)},
                      {u"itemID"_s, Variant(t.itemID)},
                      {u"invoiceHeaderID"_s, Variant(t.invoiceHeaderID)},
                      {u"xeroCallbackGUID"_s, Variant(t.xeroCallbackGUID)},
                      {u"KestraXeroOPAllocationID"_s, Variant(t.KestraXeroOPAllocationID)},
                      {u"KestraXeroBookingPaymentID"_s, Variant(t.KestraXeroBookingPaymentID)},
                      {u"KestraInvoiceNumber"_s, Variant(t.KestraInvoiceNumber)},
                      {u"XeroPaymentID"_s, Variant(t.XeroPaymentID)},
                      {u"XeroAllocationID"_s, Variant(t.XeroAllocationID)},
                      {u"KestraShiftNumber"_s, Variant(t.KestraShiftNumber)}});
}

// Only tasks with Status 0 count. If the same operation was queued before and its task has since
// moved to another status, the answer is false. Data set, task type, operation type and operation
// id must all match; the tenant plays no part.
bool XeroTasksTable::PendingXeroTaskExists(const QString& dataSetName, std::int32_t taskType,
                                           std::int16_t sourceOperationType, std::int32_t sourceOperationId) const
{
    const db::RecordsetPtr rs =
        firstRow(u"SELECT taskID FROM XeroTasks WHERE KestraDataSetName = ? AND TaskType = ? AND "
                 "KestraSourceOperationType = ? AND KestraSourceOperationID = ? AND Status = 0"_s,
                 {Variant(dataSetName), Variant(taskType), Variant(sourceOperationType), Variant(sourceOperationId)});
    if (!rs)
        return false;
    // Only the existence of a row matters, so nothing is read from it, but firstRow has left the
    // recordset open.
    rs->close();
    return true;
}

// The debit and credit sides are stored as given, without a check that the amounts agree.
// XeroTasks has a column for this table's key, so a task that is to carry it can be saved only
// after this call has given the id.
std::int32_t CashupTransactionsTable::SaveNewTransaction(const XeroCashupTransactionModel& t) const
{
    return insertRow(u"CashupTransactions"_s, u"cashupTransactionID"_s,
                     {{u"TenantID"_s, Variant(t.xeroTenantID)},
                      {u"DebitAccountCode"_s, Variant(t.DebitAccountCode)},
                      {u"DebitAmount"_s, Variant(t.DebitAmount)},
                      {u"CreditAccountCode"_s, Variant(t.CreditAccountCode)},
                      {u"CreditAmount"_s, Variant(t.CreditAmount)},
                      {u"TransactionLineDescription"_s, Variant(t.TransactionLineDescription)},
                      {u"TransactionType"_s, Variant(t.TransactionType)},
                      {u"SourceTransactionID"_s, Variant(t.SourceTransactionID)},
                      {u"SourceDocumentNumber"_s, Variant(t.SourceDocumentNumber)},
                      {u"TransactionDate"_s, Variant(t.TransactionDate)},
                      {u"BankTransaction"_s, Variant(t.BankTransaction)},
                      {u"ShiftNumber"_s, Variant(t.ShiftNumber)},
                      {u"contactCode"_s, Variant(t.contactCode)},
                      {u"importPending"_s, Variant(t.importPending)}});
}

// Both switches widen the result: with both false, only rates that are neither components nor
// deleted are listed. The pointer returned is never null; a tenant without rates gets an empty
// list.
std::shared_ptr<std::vector<XeroTaxRateModel>> TaxRatesTable::GetAllTaxRates(const QString& tenantId,
                                                                               bool includeComponents,
                                                                               bool includeDeleted) const
{
    QString sql = u"SELECT * FROM TaxRates WHERE TenantID = ?"_s;
    if (!includeComponents)
        sql += u" AND IsComponent = 0"_s;
    if (!includeDeleted)
        sql += u" AND Deleted = 0"_s;
    // XeroTaxSlots numbers the rates by their position in this list, so a different order would
    // give the tax types other rates.
    const db::RecordsetPtr rs = store().openRecordset(sql + u" ORDER BY taxRateID"_s, db::CursorType::ForwardOnly,
                                                      db::LockType::ReadOnly, {Variant(tenantId)});
    auto rates = std::make_shared<std::vector<XeroTaxRateModel>>();
    for (; !rs->eof(); rs->moveNext())
        rates->push_back(rateOf(*rs));
    rs->close();
    return rates;
}

// Deleted rates are found too, so a row that still refers to one can be resolved. A rate of
// another tenant, or a component when those are not asked for, gives null just as an unknown id
// does.
std::shared_ptr<XeroTaxRateModel> TaxRatesTable::GetTaxRateByID(std::int32_t taxRateId, const QString& tenantId,
                                                                bool includeComponents) const
{
    QString sql = u"SELECT * FROM TaxRates WHERE taxRateID = ? AND TenantID = ?"_s;
    if (!includeComponents)
        sql += u" AND IsComponent = 0"_s;
    const db::RecordsetPtr rs = firstRow(sql, {Variant(taxRateId), Variant(tenantId)});
    if (!rs)
        return nullptr;
    auto r = std::make_shared<XeroTaxRateModel>(rateOf(*rs));
    rs->close();
    return r;
}

// The shared lookup behind the three public ones. The condition becomes part of the SQL text, so
// it must be written in the code, with a marker for each value in params. If several rows match,
// the ordering makes the one with the lowest id win.
std::shared_ptr<XeroCurrencyModel> CurrenciesTable::currencyWhere(const QString& where,
                                                                  const QList<Variant>& params) const
{
    const db::RecordsetPtr rs =
        firstRow(u"SELECT * FROM Currencies WHERE %1 ORDER BY CurrencyID"_s.arg(where), params);
    if (!rs)
        return nullptr;
    auto c = std::make_shared<XeroCurrencyModel>();
    c->CurrencyID = rs->value(u"CurrencyID"_s).toInt32();
    c->xeroTenantID = rs->value(u"TenantID"_s).toString();
    c->Code = rs->value(u"Code"_s).toString();
    c->Description = rs->value(u"Description"_s).toString();
    c->xeroEnumValue = rs->value(u"xeroEnumValue"_s).toInt32();
    c->Deleted = rs->value(u"Deleted"_s).toBool();
    rs->close();
    return c;
}

// Has no condition on Deleted, unlike the two lookups below, so a currency that has been marked as
// deleted can still be read by its row id.
std::shared_ptr<XeroCurrencyModel> CurrenciesTable::GetCurrencyByID(std::int32_t currencyId) const
{
    return currencyWhere(u"CurrencyID = ?"_s, {Variant(currencyId)});
}

std::shared_ptr<XeroCurrencyModel> CurrenciesTable::GetCurrencyByXeroEnumValue(std::int32_t xeroEnumValue) const
{
    return currencyWhere(u"xeroEnumValue = ? AND Deleted = 0"_s, {Variant(xeroEnumValue)});
}

// Codes are looked up within one tenant, as each organisation has its own rows and the same code
// can occur under several of them.
std::shared_ptr<XeroCurrencyModel> CurrenciesTable::GetCurrencyByCode(const QString& code,
                                                                      const QString& tenantId) const
{
    return currencyWhere(u"Code = ? AND TenantID = ? AND Deleted = 0"_s, {Variant(code), Variant(tenantId)});
}

// The column name is put into the SQL text and has to be a fixed one, as in the two callers below;
// the value is bound. Null means that no group matches.
std::shared_ptr<XeroContactGroupModel> ContactGroupsTable::groupWhere(const QString& column, const Variant& value) const
{
    const db::RecordsetPtr rs = firstRow(u"SELECT * FROM ContactGroups WHERE %1 = ?"_s.arg(column), {value});
    if (!rs)
        return nullptr;
    auto g = std::make_shared<XeroContactGroupModel>(groupOf(*rs));
    rs->close();
    return g;
}

std::shared_ptr<XeroContactGroupModel> ContactGroupsTable::GetContactGroupByID(std::int32_t contactGroupId) const
{
    return groupWhere(u"contactGroupID"_s, Variant(contactGroupId));
}

std::shared_ptr<XeroContactGroupModel> ContactGroupsTable::GetContactGroupByXeroID(const QString& xeroContactGroupId) const
{
    return groupWhere(u"xeroContactGroupID"_s, Variant(xeroContactGroupId));
}

// Unlike the two lookups above this one is limited to a single tenant. It gives an empty list when
// the tenant has no groups.
std::vector<XeroContactGroupModel> ContactGroupsTable::GetContactGroups(const QString& tenantId) const
{
    const db::RecordsetPtr rs =
        store().openRecordset(u"SELECT * FROM ContactGroups WHERE TenantID = ? ORDER BY contactGroupID"_s,
                              db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(tenantId)});
    std::vector<XeroContactGroupModel> groups;
    for (; !rs->eof(); rs->moveNext())
        groups.push_back(groupOf(*rs));
    rs->close();
    return groups;
}

// Runs the text as it stands, with no bound values, on the same shared connection as the tables.
// The recordset is handed over open even if it has no rows, so the caller tests for the end and
// closes it.
db::RecordsetPtr XeroDMLProvider::ExecuteQueryRS(const QString& sql) const
{
    return store().openRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
}

} // namespace qb::ledgerlink::lib::xero
