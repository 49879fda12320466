/*
 * Ties the kinds of business object to their tables and turns a row of such a table into an object
 * held in memory. A look-up by id or code ends in findRow, which runs the query and hands the row
 * to the object's virtual readRow. The flag, number and text readers then work from that stored
 * copy, so later changes in the database are not seen. Setters change the copy alone; a project
 * reaches the database through Save. Unit conversions bypass the objects and query their own table
 * on each call.
 */
#include "ledgerlink/evolution/sdk/EvoObjects.h"

#include "core/modGeneral/FieldReading.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

const EvoTable GLAccount::Table{u"Accounts"_s, u"AccountLink"_s, u"Account"_s, u"Description"_s};
const EvoTable Project::Table{u"Project"_s, u"ProjectLink"_s, u"ProjectCode"_s, u"ProjectName"_s};
const EvoTable Unit::Table{u"_etblUnits"_s, u"idUnits"_s, u"cUnitCode"_s, u"cUnitDescription"_s};
const EvoTable Branch::Table{u"_etblBranch"_s, u"idBranch"_s, u"cBranchCode"_s, u"cBranchDescription"_s};
// Agents are known by name alone, so one column serves as both code and description.
const EvoTable Agent::Table{u"_rtblAgents"_s, u"idAgents"_s, u"cAgentName"_s, u"cAgentName"_s};
const EvoTable SalesRepresentative::Table{u"SalesRep"_s, u"idSalesRep"_s, u"Code"_s, u"Name"_s};
const EvoTable Warehouse::Table{u"WhseMst"_s, u"WhseLink"_s, u"Code"_s, u"Name"_s};
const EvoTable InventoryItem::Table{u"StkItem"_s, u"StockLink"_s, u"Code"_s, u"Description_1"_s};
const EvoTable TaxRate::Table{u"TaxRate"_s, u"idTaxRate"_s, u"Code"_s, u"Description"_s};
// With no code column, findByCode would build a condition without a column name; look these up by
// id or by a condition of their own.
const EvoTable SettlementTerm::Table{u"_etblTerms"_s, u"iTermID"_s, QString(), u"cDescription"_s};
const EvoTable CustomerGroup::Table{u"CliClass"_s, u"IdCliClass"_s, u"Code"_s, u"Description"_s};
const EvoTable InventoryGroup::Table{u"GrpTbl"_s, u"idGrpTbl"_s, u"StGroup"_s, u"Description"_s};
const EvoTable PriceList::Table{u"_etblPriceListName"_s, u"IDPriceListName"_s, QString(), u"cDescription"_s};
const EvoTable CBBatch::Table{u"_btblCbBatches"_s, u"idBatches"_s, u"cBatchNo"_s, u"cBatchDesc"_s};
const EvoTable JournalBatch::Table{u"_btblJrBatches"_s, u"idBatches"_s, u"cBatchNo"_s, u"cBatchDesc"_s};
const EvoTable Currency::Table{u"Currency"_s, u"CurrencyLink"_s, u"CurrencyCode"_s, u"Description"_s};
const EvoTable TransactionCode::Table{u"TrCodes"_s, u"idTrCodes"_s, u"Code"_s, u"Description"_s};
const EvoTable WarehouseContext::Table{u"WhseStk"_s, u"IdWhseStk"_s, QString(), QString()};

Variant EvoObject::field(const QString& column) const
{
    // Keys are stored in lower case, so callers may spell a column in any case.
    const auto it = m_fields.find(column.toLower());
    return it == m_fields.end() ? Variant() : it->second;
}

bool EvoObject::flag(const QString& column) const
{
    return NzTyped(field(column), u"BOOLEAN"_s).toBool();
}

std::int32_t EvoObject::number(const QString& column) const
{
    return NzTyped(field(column), u"LONG"_s).toInt32();
}

QString EvoObject::text(const QString& column) const
{
    return NzTyped(field(column), u"STRING"_s).toString();
}

// Copies the current row without moving the recordset. The columns go in first because the id,
// code and description are then read back from m_fields. If a query returns two columns of one
// name, the later value stays.
void EvoObject::readRow(db::Recordset& rs, const EvoTable& table)
{
    m_fields.clear();
    for (int i = 0; i < rs.fieldCount(); ++i)
        m_fields[rs.field(i).name().toLower()] = rs.field(i).value();
    m_id = number(table.id);
    m_code = table.code.isEmpty() ? QString() : text(table.code);
    m_description = table.description.isEmpty() ? QString() : text(table.description);
}

// Keeps the cached id, code and description in step with the stored columns. The tests are
// separate rather than exclusive because one column can be both code and description, as for
// Agent.
void EvoObject::setField(const QString& column, const Variant& value, const EvoTable& table)
{
    m_fields[column.toLower()] = value;
    if (column.compare(table.id, Qt::CaseInsensitive) == 0)
        m_id = number(table.id);
    if (!table.code.isEmpty() && column.compare(table.code, Qt::CaseInsensitive) == 0)
        m_code = text(table.code);
    if (!table.description.isEmpty() && column.compare(table.description, Qt::CaseInsensitive) == 0)
        m_description = text(table.description);
}

// The condition goes into the SQL as it is, so values belong in params, matched to its question
// marks in order. Sorting by id makes the lowest id win when several rows match. Without a match
// the object is left untouched.
bool findRow(EvoObject& object, const EvoTable& table, const QString& condition, const QList<Variant>& params)
{
    const db::RecordsetPtr rs = ComHelper::process().database(1)->openRecordset(
        u"SELECT * FROM "_s + table.name + u" WHERE "_s + condition + u" ORDER BY "_s + table.id,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly, params);
    const bool found = !rs->eof();
    if (found)
        object.readRow(*rs, table);
    rs->close();
    return found;
}

// The base call must come first, since number reads the columns it stores. The two ids are copies:
// changing them later leaves the row's columns as they were.
void TransactionCode::readRow(db::Recordset& rs, const EvoTable& table)
{
    EvoObject::readRow(rs, table);
    DebitAccountID = number(u"iDebitAccountID"_s);
    CreditAccountID = number(u"iCreditAccountID"_s);
}

// Looks the account up afresh on each call, so an id assigned after loading is the one used.
GLAccountPtr TransactionCode::DebitAccount() const
{
    return findById<GLAccount>(DebitAccountID);
}

GLAccountPtr TransactionCode::CreditAccount() const
{
    return findById<GLAccount>(CreditAccountID);
}

// The evo:: prefix is needed because inside this class Warehouse names the method, not the type.
WarehousePtr WarehouseContext::Warehouse() const
{
    return findById<evo::Warehouse>(number(u"WHWhseID"_s));
}

} // namespace qb::ledgerlink::lib::evo

namespace qb::ledgerlink::lib::evo {

GLAccountPtr InventoryGroup::account(const QString& column) const
{
    // An id of 0 means no account and saves the query; an id without a row also gives null.
    const std::int32_t id = number(column);
    return id == 0 ? nullptr : findById<GLAccount>(id);
}

GLAccountPtr GLAccount::SubAccountOfGLAccount() const
{
    const std::int32_t parent = number(u"SubAccOfID"_s);
    return parent == 0 ? nullptr : findById<GLAccount>(parent);
}

void Project::Save()
{
    const db::ConnectionPtr db = ComHelper::process().database(1);
    // Codes are unique: a second project under a code would make the look-ups by code ambiguous.
    const ProjectPtr same = findByCode<Project>(code());
    // A project saved under its own code finds itself and passes. A new one still has id 0, so a
    // stored project with that code blocks it.
    if (same && same->ID() != ID())
        throw Error(err::AdoFail, u"A project with the code "_s + code() + u" exists already"_s, u"Project"_s);
    // The texts as they were set, untrimmed.
    const QList<Variant> values{field(Table.code), field(Table.description), field(u"ProjectDescription"_s),
                                Variant(Active())};
    // The four values follow the column order of both statements: the update appends the id for
    // its WHERE, the insert puts the new id in front.
    if (ID() != 0) {
        db->execute(u"UPDATE Project SET ProjectCode = ?, ProjectName = ?, ProjectDescription = ?, "_s
                    u"ActiveProject = ? WHERE ProjectLink = ?"_s,
                    values + QList<Variant>{Variant(ID())});
        return;
    }
    // MAX over an empty table still returns one row, holding Null, so the eof test alone does not
    // cover the first project. With 41 as the highest id, the new project gets 42.
    const db::RecordsetPtr rs = db->openRecordset(u"SELECT MAX(ProjectLink) AS Last FROM Project"_s);
    const std::int32_t id = (rs->eof() ? 0 : NzTyped(rs->value(u"Last"_s), u"LONG"_s).toInt32()) + 1;
    rs->close();
    db->execute(u"INSERT INTO Project (ProjectLink, ProjectCode, ProjectName, ProjectDescription, ActiveProject) "_s
                u"VALUES (?, ?, ?, ?, ?)"_s,
                QList<Variant>{Variant(id)} + values);
    // Set only after the insert, so an insert that throws leaves the project new; once set, the
    // next Save updates this row.
    setField(Table.id, id, Table);
}

// A pair is stored once and used both ways. If 1 of unit A is 12 of unit B, going from A to B
// gives 12 / 1 = 12, and from B to A 1 / 12. Only the first row by id counts, and result is
// unchanged when the answer is false. Equal units get no automatic factor of 1.
bool UnitConversions::factor(std::int32_t from, std::int32_t to, double& result)
{
    const db::RecordsetPtr rs = ComHelper::process().database(1)->openRecordset(
        u"SELECT iUnitAID, fUnitAQty, fUnitBQty FROM _etblUnitConversion "_s
        u"WHERE (iUnitAID = ? AND iUnitBID = ?) OR (iUnitAID = ? AND iUnitBID = ?) ORDER BY idUnitConversion"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly,
        {Variant(from), Variant(to), Variant(to), Variant(from)});
    bool found = false;
    if (!rs->eof()) {
        const double a = NzTyped(rs->value(u"fUnitAQty"_s), u"CURRENCY"_s).toDouble();
        const double b = NzTyped(rs->value(u"fUnitBQty"_s), u"CURRENCY"_s).toDouble();
        // Tells which way round the stored row is, and so which quantity is the divisor.
        const bool forward = NzTyped(rs->value(u"iUnitAID"_s), u"LONG"_s).toInt32() == from;
        // a of unit A are b of unit B; a row with a zero quantity converts nothing.
        found = a != 0 && b != 0;
        if (found)
            result = forward ? b / a : a / b;
    }
    rs->close();
    return found;
}

// A from unit other than the one these conversions belong to gives false without a query.
bool UnitConversions::ConversionExists(const Unit& from, const Unit& to) const
{
    double f = 0;
    return from.ID() == m_unitId && factor(from.ID(), to.ID(), f);
}

// Queries the factor again, whether or not ConversionExists was asked before. With a factor of 12,
// a quantity of 5 becomes 60; nothing is rounded here.
double UnitConversions::ConvertTo(const Unit& to, double quantity) const
{
    double f = 0;
    if (!factor(m_unitId, to.ID(), f))
        throw Error::invalidProcedureCall(u"UnitConversions"_s);
    return quantity * f;
}

} // namespace qb::ledgerlink::lib::evo
