#include "items/clsItemDetailsVehicle.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/DbError.h"
#include "platform/system/Regional.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency readAs(const Variant& v, Currency*) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }
bool readAs(const Variant& v, bool*) { return NzTyped(v, u"BOOLEAN"_s).toBool(); }
QString readAs(const Variant& v, QString*) { return NzTyped(v, u"STRING"_s).toString(); }
DateTime readAs(const Variant& v, DateTime*) { return NzTyped(v, u"DATE"_s).toDate(); }

QString sqlValue(Currency v) { return SqlNumber(v); }
QString sqlValue(bool v) { return SqlBoolean(v); }
QString sqlValue(const QString& v) { return SqlString(v); }
QString sqlValue(const DateTime& v) { return SqlDate(v); }

QString whereCode(const QString& code) { return u" WHERE Code LIKE '"_s + SqlLikeKey(code) + u'\''; }

} // namespace

DateTime clsItemDetailsVehicle::today() { return DateTime::fromDate(clock::today()); }

void clsItemDetailsVehicle::setCode(const QString& value)
{
    m_code = value;
    if (m_code.isEmpty())
        NewDetails();
    else
        load();
}

void clsItemDetailsVehicle::NewDetails()
{
#define QB_VEHICLE_FRESH(kind, name, fresh) m_##name = fresh;
    QB_VEHICLE_DETAILS(QB_VEHICLE_FRESH)
#undef QB_VEHICLE_FRESH
    m_isNew = true;
}

void clsItemDetailsVehicle::load()
{
    m_isNew = false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemDetailsVehicle"_s + whereCode(m_code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        NewDetails();
    } else {
#define QB_VEHICLE_READ(kind, name, fresh)                                                                           \
    m_##name = readAs(rs->value(QStringLiteral(#name)), static_cast<vehicle_detail::kind*>(nullptr));
        QB_VEHICLE_DETAILS(QB_VEHICLE_READ)
#undef QB_VEHICLE_READ
    }
    rs->close();
}

void clsItemDetailsVehicle::Save(const QString& code)
{
    QStringList names;
    QStringList values;
#define QB_VEHICLE_WRITE(kind, name, fresh)                                                                          \
    names.append(QStringLiteral(#name));                                                                             \
    values.append(sqlValue(m_##name));
    QB_VEHICLE_DETAILS(QB_VEHICLE_WRITE)
#undef QB_VEHICLE_WRITE

    if (m_isNew) {
        ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, "_s + names.join(u", "_s) + u") VALUES ("_s +
                          SqlString(code) + u", "_s + values.join(u", "_s) + u')');
        m_code = code;
    } else {
        const QString target = code.isEmpty() ? m_code : code;
        QStringList assignments;
        for (qsizetype i = 0; i < names.size(); ++i)
            assignments.append(names.at(i) + u" = "_s + values.at(i));
        if (ExecuteCompanySql(u"UPDATE ItemDetailsVehicle SET "_s + assignments.join(u", "_s) + whereCode(target)) == 0)
            throw db::rowCannotBeLocated();
        m_code = target;
    }
    m_isNew = false;
}

} // namespace qb
