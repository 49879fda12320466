/*
 * Holds the process's connections to the common and company databases and finds package objects
 * through them. A connection text is split into pairs and opened either as a database file or over
 * ODBC, and the result is kept in the single ComHelper. The connections must be created before the
 * look-ups, the SQL calls or ConnectEvoSDK can work, because database() throws for one that is
 * missing. Look-ups by code sit mostly in ComHelper and those by id in ComHelperExtended, while
 * DMLProvider runs free SQL on the same connections.
 */
#include "ledgerlink/evolution/sdk/ComHelper.h"

#include "platform/db/OdbcDriver.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

const QString Source = u"ComHelper"_s;

// The text's "Key=value" pairs by lower-case key.
std::map<QString, QString> pairsOf(const QString& text)
{
    // Keys are lower-cased so that "Server" and "SERVER" match; a key given twice keeps its last
    // value.
    std::map<QString, QString> pairs;
    for (const QString& part : text.split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        // Drops parts without "=" and parts with nothing before it, such as the empty part after a
        // closing semicolon.
        if (eq <= 0)
            continue;
        // Only the first "=" divides, so "Password=a=b" keeps "a=b" as its value.
        pairs[part.left(eq).trimmed().toLower()] = part.mid(eq + 1).trimmed();
    }
    return pairs;
}

QString valueOf(const std::map<QString, QString>& pairs, const QString& key)
{
    // A missing key and a key with an empty value look the same to the caller.
    const auto it = pairs.find(key);
    return it == pairs.end() ? QString() : it->second;
}

} // namespace

db::ConnectionPtr openEvolutionDatabase(const QString& connectionText)
{
    const std::map<QString, QString> pairs = pairsOf(connectionText);
    const QString server = valueOf(pairs, u"server"_s);
    const QString name = valueOf(pairs, u"database"_s);
    // Built from the server and database alone, since this text ends up in error messages.
    const QString where = u"server \"%1\", database \"%2\""_s.arg(server, name);
    try {
        if (!server.isEmpty() && QFileInfo(server).isDir()) {
            const QString path = QDir(server).filePath(name + u".db"_s);
            // An empty name or a missing file stops here, before the file is opened. The handler
            // below catches this error too, so the caller gets its number with the "Cannot connect
            // to" wording.
            if (name.isEmpty() || !QFileInfo::exists(path))
                throw Error(err::AdoFail, u"Cannot open database: "_s + where, Source);
            return db::openFileDatabase(path, valueOf(pairs, u"password"_s));
        }
        // ODBC gets the whole text, not just the pairs picked out above.
        return db::openDriverConnection(db::OdbcDriver::connect(db::odbcConnectionString(connectionText)));
    } catch (const Error& e) {
        // The layer's own wording: the text given may hold the password.
        throw Error(e.number(), u"Cannot connect to "_s + where, Source);
    } catch (const std::exception&) {
        // Other exceptions carry no number of the layer's own, so they are reported as AdoFail.
        throw Error(err::AdoFail, u"Cannot connect to "_s + where, Source);
    }
}

ComHelper& ComHelper::process()
{
    // Built on first use and kept until the process ends, so references to it can be stored.
    static ComHelper helper;
    return helper;
}

void ComHelper::reset()
{
    // Assigns over the same object: references to the helper stay valid, but both connections and
    // the branch are gone until they are set again.
    process() = ComHelper();
}

void ComHelper::CreateCommonDBConnection(const QString& connectionText)
{
    // The member is assigned only once the opening has succeeded, so a failure keeps the
    // connection held before. CreateConnection works the same way.
    m_common = openEvolutionDatabase(connectionText);
}

void ComHelper::CreateConnection(const QString& connectionText)
{
    m_company = openEvolutionDatabase(connectionText);
}

void ComHelper::SetBranchContext(std::int32_t branchId)
{
    // CreateConnection has to come first.
    if (!m_company)
        throw Error(err::AdoFail, u"No company database is connected"_s, Source);
    m_branchId = branchId;
    // A separate flag, so that branch id 0 can be told from no branch set.
    m_branchSet = true;
}

db::ConnectionPtr ComHelper::database(std::int32_t connection) const
{
    // Any number other than 0 means the company database.
    const db::ConnectionPtr& c = connection == 0 ? m_common : m_company;
    if (!c)
        throw Error(err::AdoFail,
                    connection == 0 ? u"No common database is connected"_s : u"No company database is connected"_s,
                    Source);
    return c;
}

CustomerPtr ComHelper::GetARAccount(const QString& code) const
{
    return findByCode<Customer>(code);
}

SupplierPtr ComHelper::GetAPAccount(const QString& code) const
{
    return findByCode<Supplier>(code);
}

GLAccountPtr ComHelper::GetGLAccount(const QString& code) const
{
    return findByCode<GLAccount>(code);
}

ProjectPtr ComHelper::GetProjectByCode(const QString& code) const
{
    return findByCode<Project>(code);
}

TransactionCodePtr ComHelper::GetTransactionCode(std::int32_t module, const QString& code) const
{
    // Values bind to the question marks in list order, module first. The code alone is not enough,
    // as the same one may stand in several modules.
    return findObject<TransactionCode>(u"iModule = ? AND Code = ?"_s, {Variant(module), Variant(code)});
}

UnitPtr ComHelper::GetUnitByCode(const QString& code) const
{
    return findByCode<Unit>(code);
}

BranchPtr ComHelper::GetBranchByCode(const QString& code) const
{
    return findByCode<Branch>(code);
}

AgentPtr ComHelper::GetAgentByName(const QString& name) const
{
    // Agents have no separate code here; the name is what the code look-up receives.
    return findByCode<Agent>(name);
}

SalesRepresentativePtr ComHelper::GetSalesRepresentative(const QString& code) const
{
    return findByCode<SalesRepresentative>(code);
}

std::int32_t ComHelper::FindSalesRepresentativeByCode(const QString& code) const
{
    const SalesRepresentativePtr rep = GetSalesRepresentative(code);
    return rep ? rep->ID() : 0;
}

WarehousePtr ComHelper::GetWarehouseByCode(const QString& code) const
{
    return findByCode<Warehouse>(code);
}

WarehouseContextPtr ComHelper::GetWarehouseContextByCode(const InventoryItem& item, const QString& code) const
{
    // Two steps: the code gives the warehouse's id, then that id and the item's id together find
    // the record. Nothing is returned if either step finds nothing.
    const WarehousePtr warehouse = GetWarehouseByCode(code);
    if (!warehouse)
        return nullptr;
    return findObject<WarehouseContext>(u"WHStockLink = ? AND WHWhseID = ?"_s,
                                        {Variant(item.ID()), Variant(warehouse->ID())});
}

QString ComHelper::ProcessDocumentWithCustomReference(EvoDocument& document, const QString& reference) const
{
    // The reference must be set before processing; it is read back afterwards so that the caller
    // gets the number the document ends up with.
    document.Reference = reference;
    document.Process();
    return document.Reference;
}

SalesRepresentativePtr ComHelperExtended::GetSalesRepresentativeByID(std::int32_t id) const
{
    return findById<SalesRepresentative>(id);
}

SettlementTermPtr ComHelperExtended::GetSettlementTermByID(std::int32_t id) const
{
    return findById<SettlementTerm>(id);
}

CustomerGroupPtr ComHelperExtended::GetCustomerGroupByID(std::int32_t id) const
{
    return findById<CustomerGroup>(id);
}

InventoryGroupPtr ComHelperExtended::GetInventoryGroupById(std::int32_t id) const
{
    return findById<InventoryGroup>(id);
}

TaxRatePtr ComHelperExtended::GetTaxTypeById(std::int32_t id) const
{
    return findById<TaxRate>(id);
}

PriceListPtr ComHelperExtended::GetPriceListById(std::int32_t id) const
{
    return findById<PriceList>(id);
}

GLAccountPtr ComHelperExtended::GetGLAccountById(std::int32_t id) const
{
    return findById<GLAccount>(id);
}

CBBatchPtr ComHelperExtended::GetCBBatchById(std::int32_t id) const
{
    return findById<CBBatch>(id);
}

AgentPtr ComHelperExtended::GetAgentById(std::int32_t id) const
{
    return findById<Agent>(id);
}

JournalBatchPtr ComHelperExtended::GetJournalBatchById(std::int32_t id) const
{
    return findById<JournalBatch>(id);
}

CurrencyPtr ComHelperExtended::GetCurrencyByID(std::int32_t id) const
{
    return findById<Currency>(id);
}

BranchPtr ComHelperExtended::GetBranchByID(std::int32_t id) const
{
    return findById<Branch>(id);
}

InventoryItemPtr ComHelperExtended::GetInventoryItemByCode(const QString& code) const
{
    return findByCode<InventoryItem>(code);
}

db::RecordsetPtr DMLProvider::ExecuteQueryRS(const QString& query, std::int32_t connection)
{
    // A static cursor gives a fixed set of rows that can be moved through in both directions.
    return ComHelper::process().database(connection)->openRecordset(query, db::CursorType::Static);
}

bool DMLProvider::ExecuteNonQuery(const QString& query, std::int32_t connection)
{
    // Failure shows only as an exception from here; the result is never false.
    ComHelper::process().database(connection)->execute(query);
    return true;
}

void KesPasEvoExtend::ConnectEvoSDK(const QString& commonText, const QString& commonName, const QString& companyText,
                                    const QString& companyName)
{
    // The SDK's connection is the one the helpers share; it must name the same databases.
    ComHelper& helper = ComHelper::process();
    // Called just for their check: each throws when its database is not connected, and the
    // returned connections are dropped.
    helper.database(0);
    helper.database(1);
    // The texts are tested only for being present; no connection is opened with them.
    if (commonName.isEmpty() || companyName.isEmpty() || commonText.isEmpty() || companyText.isEmpty())
        throw Error(err::AdoFail, u"Invalid connection values for the helper services"_s, u"KesPasEvoExtend"_s);
}

} // namespace qb::ledgerlink::lib::evo
