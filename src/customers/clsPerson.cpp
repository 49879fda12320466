/*
 * Moves one person's values between the editable state and a row of Persons. The field list
 * QB_PERSON_FIELDS drives both directions: GetPersons reads and Save writes one column per entry,
 * and the three references follow in a loop because they are arrays with numbered columns. Setters
 * go through m_state.change, while loading and defaults write into values() directly. collPersons
 * fills itself by running clsPerson::GetPersons over the rows of a query.
 */
#include "customers/clsPerson.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "customers/IndexedLines.h"
#include "core/RecordFields.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// QB_PERSON_LOAD pastes the kind onto this prefix, so a new kind in the field list needs a reader
// here, a type in the header and a stored() overload that takes that type.
#define QB_PERSON_READ_Text fields::readText
#define QB_PERSON_READ_Date fields::readDate
#define QB_PERSON_READ_Long fields::readInt32
#define QB_PERSON_READ_Money fields::readMoney
#define QB_PERSON_READ_Bool fields::readBool

Variant stored(const QString& v) { return Variant(v); }
// Rebuilds the value from its day alone: 5 May 14:30 goes out as 5 May.
Variant stored(const DateTime& v) { return Variant(DateTime::fromDate(v.date())); }
Variant stored(std::int32_t v) { return Variant(v); }
Variant stored(Currency v) { return Variant(v); }
Variant stored(bool v) { return Variant(v); }

QString likeKey(const QString& key) { return u"LIKE '"_s + SqlLikeKey(key) + u'\''; }

} // namespace

const QString& clsPerson::RefName(std::int16_t p) const { return lineAt(m_state.values().RefName, p); }
void clsPerson::setRefName(std::int16_t p, const QString& v)
{
    m_state.change(&PersonValues::RefName, withLine(m_state.values().RefName, p, v));
}
const QString& clsPerson::RefAddress(std::int16_t p) const { return lineAt(m_state.values().RefAddress, p); }
void clsPerson::setRefAddress(std::int16_t p, const QString& v)
{
    m_state.change(&PersonValues::RefAddress, withLine(m_state.values().RefAddress, p, v));
}
const QString& clsPerson::RefTel(std::int16_t p) const { return lineAt(m_state.values().RefTel, p); }
void clsPerson::setRefTel(std::int16_t p, const QString& v)
{
    m_state.change(&PersonValues::RefTel, withLine(m_state.values().RefTel, p, v));
}

void clsPerson::CreatePersons()
{
    PersonValues& v = m_state.values();
    // Assigning through the reference bypasses change(), which is why the flags stay as they were.
    v = PersonValues{};
    v.DateOfBirth = v.DateMarried = v.SpouseDateOfBirth = fields::today();
}

void clsPerson::GetPersons(db::Recordset& rs)
{
    PersonValues& v = m_state.values();
// X(Date, DateOfBirth) becomes v.DateOfBirth = fields::readDate(rs.value("DateOfBirth")), so
// member and column must share one name.
#define QB_PERSON_LOAD(kind, name) v.name = QB_PERSON_READ_##kind(rs.value(QStringLiteral(#name)));
    QB_PERSON_FIELDS(QB_PERSON_LOAD)
#undef QB_PERSON_LOAD
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        v.RefName[i] = fields::readText(rs.value(u"RefName"_s + n));
        v.RefAddress[i] = fields::readText(rs.value(u"RefAddress"_s + n));
        v.RefTel[i] = fields::readText(rs.value(u"RefTel"_s + n));
    }
    m_state.markClean();
}

void clsPerson::Save()
{
    if (!IsDirty())
        return;
    const PersonValues& v = m_state.values();
    // True = False matches no row, so a new person gets an open but empty set and reaches addNew
    // below, as does an Id whose row is gone.
    const QString sql = IsNew() ? u"SELECT * FROM Persons WHERE True = False"_s
                                : u"SELECT * FROM Persons WHERE ID = "_s + fields::sqlText(v.Id);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
#define QB_PERSON_STORE(kind, name) rs->setValue(QStringLiteral(#name), stored(v.name));
    QB_PERSON_FIELDS(QB_PERSON_STORE)
#undef QB_PERSON_STORE
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        rs->setValue(u"RefName"_s + n, v.RefName[i]);
        rs->setValue(u"RefAddress"_s + n, v.RefAddress[i]);
        rs->setValue(u"RefTel"_s + n, v.RefTel[i]);
    }
    rs->update();
    rs->close();
    // Reached only when the write did not throw, so a failed save leaves the changes marked as
    // unsaved.
    m_state.markClean();
}

void clsPerson::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM Persons WHERE ID "_s + likeKey(m_state.values().Id));
}

bool clsPerson::PersonsExits(const QString& id)
{
    return fields::hasRow(u"SELECT ID FROM Persons WHERE ID "_s + likeKey(id));
}

bool clsPerson::IdNumberExists(const QString& idNumber)
{
    return fields::firstNumber(u"SELECT COUNT(*) FROM Persons WHERE IdNumber "_s + likeKey(idNumber)) > 0;
}

void collPersons::GetPersons(const QString& clientCode)
{
    appendRows(u"SELECT * FROM Persons WHERE CustCode "_s + likeKey(clientCode) + u" ORDER BY IdNumber"_s,
               &clsPerson::GetPersons);
}

void collPersons::Remove(std::int32_t position)
{
    // The row goes first: if the delete throws, the person is still in the list.
    Item(position)->Delete();
    removeAt(position);
}

} // namespace qb
