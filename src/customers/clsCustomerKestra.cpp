/*
 * Moves one customer between memory and its rows in three tables. Loading reads the CustomerMaster
 * row by column position, then the two side tables; Save writes all three in one transaction. The
 * field list macro drives loading, resetting and saving, so a plain field added there is handled
 * in each. An empty m_Number marks a record not yet stored, and this decides between insert and
 * update.
 */
#include "customers/clsCustomerKestra.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "customers/IndexedLines.h"
#include "core/RecordFields.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr qsizetype CodeLength = 6;

// The number is bound to the statement's parameter, so the SQL passed in must hold exactly one
// question mark.
db::RecordsetPtr selectByNumber(const QString& sql, const QString& number, db::CursorType cursor, db::LockType lock)
{
    return OpenCompanyRecordset(sql, {Variant(number)}, cursor, lock);
}

} // namespace

QString clsCustomerKestra::Address(std::int16_t index) const { return lineAt(m_address, index); }
void clsCustomerKestra::setAddress(std::int16_t index, const QString& value) { lineAt(m_address, index) = value; }
QString clsCustomerKestra::DelivAddress(std::int16_t index) const { return lineAt(m_delivAddress, index); }
void clsCustomerKestra::setDelivAddress(std::int16_t index, const QString& value) { lineAt(m_delivAddress, index) = value; }
QString clsCustomerKestra::UserDefined(std::int16_t index) const { return lineAt(m_userDefined, index); }
void clsCustomerKestra::setUserDefined(std::int16_t index, const QString& value) { lineAt(m_userDefined, index) = value; }

// The value assigned first does not last: LoadFromId replaces it with the code as the row spells
// it, or NewCustomer empties it. Writing "ab01" when the row holds "AB01" leaves "AB01".
void clsCustomerKestra::setNumber(const QString& value)
{
    m_Number = value;
    if (value.isEmpty())
        NewCustomer();
    else
        LoadFromId(value);
}

// Leaves the loaded record untouched, so it can be asked about another code in the middle of an
// edit.
bool clsCustomerKestra::CustomerExist(const QString& code)
{
    const db::RecordsetPtr rs = selectByNumber(u"SELECT Number FROM CustomerMaster WHERE Number = ?"_s, code,
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsCustomerKestra::LoadFromId(const QString& code)
{
    const db::RecordsetPtr rs = selectByNumber(u"SELECT * FROM CustomerMaster WHERE Number = ?"_s, code,
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        NewCustomer();
        return;
    }
    loadRow(*rs, ColumnsOf(*rs));
    rs->close();

    // Has to follow loadRow, because both side lookups use m_Number, which is now the code from
    // the row and not the caller's spelling.
    CheckMonthlyBilling();
    const db::RecordsetPtr tax = selectByNumber(u"SELECT RefNum FROM CustomerTaxRef WHERE Number = ?"_s, m_Number,
                                                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without a row the reference is emptied; otherwise the one of the customer loaded before
    // would remain and be saved under this one.
    m_taxRefNum = tax->eof() ? QString() : fields::readText(tax->value(u"RefNum"_s));
    tax->close();
}

// Runs no query of its own, which spares a run over many customers the two side lookups for each.
// The caller must pass side values of the same customer, and columns taken from a set with the
// same column layout.
void clsCustomerKestra::LoadFromRow(db::Recordset& row, const RowColumns& columns, bool monthlyBilling,
                                    const QString& taxRefNum)
{
    loadRow(row, columns);
    m_useMonthlyBilling = monthlyBilling;
    m_taxRefNum = taxRefNum;
}

namespace {

// The record's columns in the order loadRow takes them: Number, the plain fields, the three sets
// of five lines (line by line), BlockedPastel.
QStringList rowColumnNames()
{
    // The order is a contract with loadRow, which takes values by counting and not by name. After
    // the plain fields come Address1, UserDefined1, DAddress1, then Address2 and so on. A change
    // here needs the same change there.
    QStringList names{u"Number"_s};
#define QB_CUSTOMER_NAME(kind, name, column) names << QStringLiteral(column);
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_NAME)
#undef QB_CUSTOMER_NAME
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        names << u"Address"_s + n << u"UserDefined"_s + n << u"DAddress"_s + n;
    }
    names << u"BlockedPastel"_s;
    return names;
}

} // namespace

clsCustomerKestra::RowColumns clsCustomerKestra::ColumnsOf(const db::Recordset& rows)
{
    static const QStringList names = rowColumnNames();
    RowColumns columns;
    columns.at.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        columns.at.push_back(rows.fieldIndex(name));
    return columns;
}

// Each call of value() takes the next position, so the statements below must read exactly one
// value per name, in the order of rowColumnNames. One read left out or added would shift every
// later field to the wrong column.
void clsCustomerKestra::loadRow(db::Recordset& rs, const RowColumns& columns)
{
    static const QStringList names = rowColumnNames();
    std::size_t next = 0;
    // A column the set lacks is asked by its name, which raises the unknown-field error.
    const auto value = [&]() -> Variant {
        const std::size_t at = next++;
        const int index = columns.at[at];
        return index < 0 ? rs.value(names[static_cast<qsizetype>(at)]) : rs.field(index).value();
    };
    m_Number = value().toString();
#define QB_CUSTOMER_LOAD(kind, name, column) m_##name = fields::read##kind(value());
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_LOAD)
#undef QB_CUSTOMER_LOAD
    for (std::size_t i = 0; i < 5; ++i) {
        m_address[i] = fields::readText(value());
        m_userDefined[i] = fields::readText(value());
        m_delivAddress[i] = fields::readText(value());
    }
    m_blockedPastel = fields::readBool(value());
}

void clsCustomerKestra::CheckMonthlyBilling()
{
    const db::RecordsetPtr rs =
        selectByNumber(u"SELECT Number FROM CustomerMonthlyBillingDetails WHERE Number = ?"_s, m_Number,
                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The row's presence is the whole answer; no other column of it is read.
    m_useMonthlyBilling = !rs->eof();
    rs->close();
}

void clsCustomerKestra::NewCustomer()
{
    // Taken once, so that the three dates set from it agree even when the reset runs across
    // midnight.
    const DateTime today = fields::today();
    m_Number.clear();
// Gives each plain field the empty value of its kind: empty text, False, 0 or a default DateTime.
// The fields that start differently are set afterwards, so those lines must stay below this one.
#define QB_CUSTOMER_RESET(kind, name, column) m_##name = QB_CUSTOMER_TYPE_##kind{};
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_RESET)
#undef QB_CUSTOMER_RESET
    m_address.fill(QString());
    m_delivAddress.fill(QString());
    m_userDefined.fill(QString());
    m_UpdatePastel = true;
    m_DepositRequired = true;
    m_BillingInterval = -1;
    m_BlockedDate = today;
    m_CreationDate = today;
    m_EmailCaptureDate = today;
    m_ChangeTimeStamp = fields::now();
    m_useMonthlyBilling = false;
    m_taxRefNum.clear();
    m_blockedPastel = false;
}

// Names and values are collected in two parallel lists, and the position alone ties them together.
// The order may differ from loadRow's, since the statement names its columns.
void clsCustomerKestra::Save(const QString& code)
{
    QStringList columns;
    QList<Variant> values;
#define QB_CUSTOMER_WRITE(kind, name, column) \
    columns << QStringLiteral(column);        \
    values << Variant(m_##name);
    QB_CUSTOMER_FIELDS(QB_CUSTOMER_WRITE)
#undef QB_CUSTOMER_WRITE
    for (std::size_t i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        columns << u"Address"_s + n << u"DAddress"_s + n << u"UserDefined"_s + n;
        values << Variant(m_address[i]) << Variant(m_delivAddress[i]) << Variant(m_userDefined[i]);
    }
    columns << u"BlockedPastel"_s;
    values << Variant(m_blockedPastel);
    // The day the account was blocked, without its time.
    values[static_cast<qsizetype>(columns.indexOf(u"BlockedDate"_s))] = Variant(DateTime::fromDate(m_BlockedDate.date()));

    // Decided before m_Number receives the code, because after that the record no longer looks
    // new. For an update the code passed in is not used.
    const bool inserting = m_Number.isEmpty();
    if (inserting)
        m_Number = code;
    try {
        // Declared inside the try block, so the guard is already destroyed when the handler runs.
        db::TransactionGuard guard(CompanyConnection());
        if (inserting) {
            columns.prepend(u"Number"_s);
            values.prepend(Variant(m_Number));
            // One question mark for each column, Number included: three columns give "?, ?, ?".
            const QString marks = QStringList(QList<QString>(columns.size(), u"?"_s)).join(u", "_s);
            ExecuteCompanySql(u"INSERT INTO CustomerMaster ("_s + columns.join(u", "_s) + u") VALUES ("_s + marks +
                                  u')',
                              values);
        } else {
            // Columns A and B become "A = ?, B = ? WHERE Number = ?", so m_Number has to be the
            // last value.
            ExecuteCompanySql(u"UPDATE CustomerMaster SET "_s + columns.join(u" = ?, "_s) +
                                  u" = ? WHERE Number = ?"_s,
                              values << Variant(m_Number));
        }
        SaveTaxReference();
        SaveMonthlyBilling();
        guard.commit();
    } catch (...) {
        // Nothing was written: a record that was new stays new, so that the next Save inserts.
        if (inserting)
            m_Number.clear();
        throw;
    }
}

// Keeps one row per customer by changing the one found. An empty reference is written too and does
// not remove the row.
void clsCustomerKestra::SaveTaxReference()
{
    const db::RecordsetPtr rs = selectByNumber(u"SELECT Number, RefNum FROM CustomerTaxRef WHERE Number = ?"_s,
                                               m_Number, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
    rs->setValue(u"Number"_s, m_Number);
    rs->setValue(u"RefNum"_s, m_taxRefNum);
    rs->update();
    rs->close();
}

// Brings the marker in line with the flag: off deletes it, on adds it only when it is missing, so
// repeated saves do not pile up rows.
void clsCustomerKestra::SaveMonthlyBilling()
{
    if (!m_useMonthlyBilling) {
        ExecuteCompanySql(u"DELETE FROM CustomerMonthlyBillingDetails WHERE Number = ?"_s, {Variant(m_Number)});
        return;
    }
    const db::RecordsetPtr rs = selectByNumber(u"SELECT Number FROM CustomerMonthlyBillingDetails WHERE Number = ?"_s,
                                               m_Number, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"Number"_s, m_Number);
        rs->update();
    }
    rs->close();
}

QString clsCustomerKestra::AutoCustomerNumber(const QString& code)
{
    if (code.size() > CodeLength)
        throw Error::invalidProcedureCall(u"clsCustomerKestra"_s);
    // "AB" becomes "AB0000" and an empty code "000000". This is only the starting point: the loop
    // steps on before its first test, so the padded code itself is not offered.
    const QString padded = code.leftJustified(CodeLength, u'0');

    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster ORDER BY Number"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    // All codes are read once and compared case-folded, so up to 100 candidates are tested without
    // further queries, and "ab0001" counts as taken when "AB0001" exists.
    QSet<QString> taken;
    for (; !rs->eof(); rs->moveNext())
        taken.insert(rs->value(u"Number"_s).toString().toCaseFolded());
    rs->close();

    QString candidate = padded;
    for (int attempt = 0; attempt < 100; ++attempt) {
        candidate = NextAlphaNumericCode(candidate);
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
    ui::prompts().msgBox(u"An unique code could not be created."_s, ui::vbCritical);
    return code;
}

} // namespace qb
