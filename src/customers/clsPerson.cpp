#include "customers/clsPerson.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString readText(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
DateTime readDate(const Variant& v) { return NzTyped(v, u"DATE"_s).toDate(); }
std::int32_t readLong(const Variant& v) { return NzTyped(v, u"INTEGER"_s).toInt32(); }
Currency readMoney(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }
bool readBool(const Variant& v) { return NzTyped(v, u"BOOLEAN"_s).toBool(); }

#define QB_PERSON_READ_Text readText
#define QB_PERSON_READ_Date readDate
#define QB_PERSON_READ_Long readLong
#define QB_PERSON_READ_Money readMoney
#define QB_PERSON_READ_Bool readBool

Variant stored(const QString& v) { return Variant(v); }
Variant stored(const DateTime& v) { return Variant(DateTime::fromDate(v.date())); }
Variant stored(std::int32_t v) { return Variant(v); }
Variant stored(Currency v) { return Variant(v); }
Variant stored(bool v) { return Variant(v); }

QString likeKey(const QString& key) { return u"LIKE '"_s + SqlLikeKey(key) + u'\''; }

} // namespace

const QString& clsPerson::RefName(std::int16_t p) const { return lineAt(m_values.RefName, p); }
void clsPerson::setRefName(std::int16_t p, const QString& v) { assign(lineAt(m_values.RefName, p), v); }
const QString& clsPerson::RefAddress(std::int16_t p) const { return lineAt(m_values.RefAddress, p); }
void clsPerson::setRefAddress(std::int16_t p, const QString& v) { assign(lineAt(m_values.RefAddress, p), v); }
const QString& clsPerson::RefTel(std::int16_t p) const { return lineAt(m_values.RefTel, p); }
void clsPerson::setRefTel(std::int16_t p, const QString& v) { assign(lineAt(m_values.RefTel, p), v); }

void clsPerson::CreatePersons()
{
    m_values = PersonValues{};
    const DateTime today = DateTime::fromDate(clock::today());
    m_values.DateOfBirth = today;
    m_values.DateMarried = today;
    m_values.SpouseDateOfBirth = today;
}

void clsPerson::GetPersons(db::Recordset& rs)
{
#define QB_PERSON_LOAD(kind, name) m_values.name = QB_PERSON_READ_##kind(rs.value(QStringLiteral(#name)));
    QB_PERSON_FIELDS(QB_PERSON_LOAD)
#undef QB_PERSON_LOAD
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        m_values.RefName[i] = readText(rs.value(u"RefName"_s + n));
        m_values.RefAddress[i] = readText(rs.value(u"RefAddress"_s + n));
        m_values.RefTel[i] = readText(rs.value(u"RefTel"_s + n));
    }
    markClean();
}

void clsPerson::Save()
{
    if (!IsDirty())
        return;
    const QString sql = IsNew() ? u"SELECT * FROM Persons WHERE True = False"_s
                                : u"SELECT * FROM Persons WHERE ID = "_s + SqlString(m_values.Id);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
#define QB_PERSON_STORE(kind, name) rs->setValue(QStringLiteral(#name), stored(m_values.name));
    QB_PERSON_FIELDS(QB_PERSON_STORE)
#undef QB_PERSON_STORE
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        rs->setValue(u"RefName"_s + n, m_values.RefName[i]);
        rs->setValue(u"RefAddress"_s + n, m_values.RefAddress[i]);
        rs->setValue(u"RefTel"_s + n, m_values.RefTel[i]);
    }
    rs->update();
    rs->close();
    markClean();
}

void clsPerson::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM Persons WHERE ID "_s + likeKey(m_values.Id));
}

bool clsPerson::PersonsExits(const QString& id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID FROM Persons WHERE ID "_s + likeKey(id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

bool clsPerson::IdNumberExists(const QString& idNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM Persons WHERE IdNumber "_s +
                                                         likeKey(idNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = rs->field(0).value().toInt32() > 0;
    rs->close();
    return found;
}

collPersons::Ptr collPersons::AddNew()
{
    auto person = std::make_shared<clsPerson>();
    person->CreatePersons();
    append(person);
    return person;
}

void collPersons::GetPersons(const QString& clientCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Persons WHERE CustCode "_s + likeKey(clientCode) +
                                                         u" ORDER BY IdNumber"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto person = std::make_shared<clsPerson>();
        person->GetPersons(*rs);
        append(person);
    }
    rs->close();
}

void collPersons::Remove(int position)
{
    Item(position)->Delete();
    removeAt(position);
}

} // namespace qb
