/*
 * Maps the property names of customer and supplier accounts to table columns and writes changed
 * objects back to the company database. Every write through a property, user field or address goes
 * through put, which sets the field and notes the column as changed. Save then checks the code and
 * sends just the noted columns, as an UPDATE for an object with an id or an INSERT for a new one.
 * After an insert, created lets a type add rows of its own.
 */
#include "core/modGeneral/FieldReading.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoObjects.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

using Columns = std::map<QString, QString>;

// The properties both ledgers' accounts offer, by lower-case name.
const Columns SharedColumns = {
    {u"code"_s, u"Account"_s},
    {u"description"_s, u"Name"_s},
    {u"defaulttaxrateid"_s, u"DefTaxTypeID"_s},
    {u"taxnumber"_s, u"Tax_Number"_s},
    {u"accountterms"_s, u"AccountTerms"_s},
    {u"isonhold"_s, u"On_Hold"_s},
    {u"currencyid"_s, u"iCurrencyID"_s},
    {u"creditlimit"_s, u"Credit_Limit"_s},
    {u"bankaccounttype"_s, u"iBankAccType"_s},
    {u"bankbranchcode"_s, u"cBankCode"_s},
    {u"bankaccountno"_s, u"cBankAccNum"_s},
    {u"contactperson"_s, u"Contact_Person"_s},
    {u"telephone"_s, u"Telephone"_s},
    {u"emailaddress"_s, u"EMail"_s},
    {u"accountbalance"_s, u"DCBalance"_s},
};

// Keys must be lower case, because columnOf lower-cases the name before searching.
const Columns CustomerColumns = {
    {u"groupid"_s, u"iClassID"_s},
    {u"settlementdiscount"_s, u"Discount"_s},
    {u"ageingmethod"_s, u"iAgeingMethod"_s},
    {u"defaultpricelistid"_s, u"iARPriceListNameID"_s},
    {u"printstatement"_s, u"bStatPrint"_s},
    {u"emailstatement"_s, u"bStatEmail"_s},
    {u"printsourcedocument"_s, u"bSourceDocPrint"_s},
    {u"emailsourcedocument"_s, u"bSourceDocEmail"_s},
    {u"bankreferenceno"_s, u"cBankRefNr"_s},
    {u"salesrepid"_s, u"RepID"_s},
    {u"cellphone"_s, u"Telephone2"_s},
    {u"fax"_s, u"Fax1"_s},
};

// Suppliers have two fax properties, where customers have a single "fax" stored in Fax1.
const Columns SupplierColumns = {
    {u"balancebroughtforward"_s, u"iBalanceBroughtForward"_s},
    {u"printremittance"_s, u"bRemittancePrint"_s},
    {u"emailremittance"_s, u"bRemittanceEmail"_s},
    {u"fax1"_s, u"Fax1"_s},
    {u"fax2"_s, u"Fax2"_s},
};

// The type's own table is searched before the shared one, so an own entry would win over a shared
// one of the same name. For a customer, "Fax" gives Fax1 and "TaxNumber" falls through to
// Tax_Number; a name in neither table throws.
QString columnOf(const Columns& own, const QString& property, const QString& kind)
{
    const QString key = property.toLower();
    auto it = own.find(key);
    if (it != own.end())
        return it->second;
    it = SharedColumns.find(key);
    if (it != SharedColumns.end())
        return it->second;
    throw Error(err::MemberNotSupported, u"Object doesn't support this property or method: "_s + property, kind);
}

} // namespace

// The first three texts are the table, its id column and its code column, which Save puts into its
// SQL.
const EvoTable Customer::Table{u"Client"_s, u"DCLink"_s, u"Account"_s, u"Name"_s};
const EvoTable Supplier::Table{u"Vendor"_s, u"DCLink"_s, u"Account"_s, u"Name"_s};

QString Customer::column(const QString& property) const
{
    return columnOf(CustomerColumns, property, u"Customer"_s);
}

QString Supplier::column(const QString& property) const
{
    return columnOf(SupplierColumns, property, u"Supplier"_s);
}

void WritableObject::put(const QString& column, const Variant& value)
{
    setField(column, value, table());
    // Keyed in lower case, so a column set twice, even in different case, is written once, with
    // the last spelling.
    m_changed[column.toLower()] = column;
}

void WritableObject::setProperty(const QString& name, const Variant& value)
{
    // An unknown property throws in column(), before anything is changed.
    put(column(name), value);
}

void WritableObject::setUserField(const QString& name, const Variant& value)
{
    // The name is taken as the column itself, without the property tables.
    put(name, value);
}

Address Account::address(const QString& prefix) const
{
    Address a;
    // Line indexes run from 0 but column names from 1: prefix "Post" reads Post1 to Post5, then
    // PostPC.
    for (int i = 0; i < 5; ++i)
        a.Line[static_cast<std::size_t>(i)] = text(prefix + QString::number(i + 1));
    a.PostalCode = text(prefix + u"PC"_s);
    return a;
}

void Account::setAddress(const QString& prefix, const Address& address)
{
    for (int i = 0; i < 5; ++i)
        put(prefix + QString::number(i + 1), address.Line[static_cast<std::size_t>(i)]);
    put(prefix + u"PC"_s, address.PostalCode);
}

SettlementTermPtr Account::DefaultSettlementTerms() const
{
    const std::int32_t id = number(u"iSettlementTermsID"_s);
    // An id of 0 stands for no terms, matching what the setter stores for null.
    return id == 0 ? nullptr : findById<SettlementTerm>(id);
}

void Account::setDefaultSettlementTerms(const SettlementTermPtr& terms)
{
    put(u"iSettlementTermsID"_s, terms ? terms->ID() : 0);
}

bool Account::HasDefaultTaxRate() const
{
    const std::int32_t id = number(column(u"DefaultTaxRateID"_s));
    // The id alone is not enough: the rate must still exist in the package.
    return id > 0 && findById<TaxRate>(id) != nullptr;
}

// Throws before writing when the code is blank or taken. The statements run one after another, and
// no transaction is begun here.
void WritableObject::Save()
{
    const EvoTable& t = table();
    const QString kind = t.name;
    if (code().trimmed().isEmpty())
        throw Error(err::AdoFail, u"The code is required"_s, kind);
    const db::ConnectionPtr db = ComHelper::process().database(1);
    // Leaves the object's own row out, so saving under an unchanged code passes. A new object has
    // id 0, so a row with the code counts as taken.
    const db::RecordsetPtr same = db->openRecordset(
        u"SELECT %1 FROM %2 WHERE %3 = ? AND %1 <> ?"_s.arg(t.id, t.name, t.code), db::CursorType::ForwardOnly,
        db::LockType::ReadOnly, {Variant(code().trimmed()), Variant(ID())});
    const bool taken = !same->eof();
    // Closed ahead of the test so that the throw leaves no open recordset.
    same->close();
    if (taken)
        throw Error(err::AdoFail, u"The code "_s + code().trimmed() + u" is in use already"_s, kind);

    QStringList columns;
    QList<Variant> values;
    for (const auto& [key, name] : m_changed) {
        // The id is never written from the changes: UPDATE uses it to find the row and INSERT adds
        // it separately.
        if (key == t.id.toLower())
            continue;
        // Names and values grow together, as the parameters bind by position. The brackets allow
        // names that SQL would otherwise misread.
        columns << u'[' + name + u']';
        values << field(name);
    }
    if (ID() != 0) {
        // With no changes there is nothing to set, and no statement is sent. The join puts " = ?"
        // between names and the pattern adds the last one: "[Name] = ?, [EMail] = ?".
        if (!columns.isEmpty())
            db->execute(u"UPDATE %1 SET %2 = ? WHERE %3 = ?"_s.arg(t.name, columns.join(u" = ?, "_s), t.id),
                        values + QList<Variant>{Variant(ID())});
    } else {
        // The new id is the highest one plus 1, so 41 gives 42. MAX on an empty table returns a
        // row holding Null, hence the NzTyped.
        const db::RecordsetPtr rs = db->openRecordset(u"SELECT MAX(%1) AS Last FROM %2"_s.arg(t.id, t.name));
        const std::int32_t id = (rs->eof() ? 0 : NzTyped(rs->value(u"Last"_s), u"LONG"_s).toInt32()) + 1;
        rs->close();
        // One mark more than the changed columns, for the id that leads both lists: three columns
        // make four marks.
        QStringList marks(columns.size() + 1, u"?"_s);
        db->execute(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(t.name, (QStringList{t.id} + columns).join(u", "_s),
                                                              marks.join(u", "_s)),
                    QList<Variant>{Variant(id)} + values);
        // Reached only after the insert succeeded, so a failed one gives the object no id.
        setField(t.id, id, t);
        created(id);
    }
}

void Customer::created(std::int32_t id)
{
    // A new customer also needs its CCDetail row, linked by the customer's id; Save calls this on
    // insert only, so updates add no second row.
    ComHelper::process().database(1)->execute(u"INSERT INTO CCDetail (DebtorLink) VALUES (?)"_s, {Variant(id)});
}

} // namespace qb::ledgerlink::lib::evo
