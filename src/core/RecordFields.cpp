#include "core/RecordFields.h"

#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb::fields {

DateTime today() { return DateTime::fromDate(clock::today()); }
DateTime now() { return clock::now(); }

QString readText(const Variant& v) { return NzTyped(v, NzType::String).toString(); }
QString readPlain(const Variant& v) { return v.isNull() ? QString() : v.toString(); }
bool readBool(const Variant& v) { return NzTyped(v, NzType::Boolean).toBool(); }
std::int16_t readInt16(const Variant& v) { return NzTyped(v, NzType::Integer).toInt16(); }
std::int32_t readInt32(const Variant& v) { return NzTyped(v, NzType::Integer).toInt32(); }
Currency readMoney(const Variant& v) { return NzTyped(v, NzType::Currency).toCurrency(); }
DateTime readDate(const Variant& v) { return NzTyped(v, NzType::Date).toDate(); }

QString sqlText(const QString& v) { return SqlString(v); }
QString sqlBool(bool v) { return SqlBoolean(v); }
QString sqlInt16(std::int16_t v) { return QString::number(v); }
QString sqlInt32(std::int32_t v) { return QString::number(v); }
QString sqlMoney(Currency v) { return SqlNumber(v); }
QString sqlDay(const DateTime& v) { return SqlDate(v); }
QString sqlStamp(const DateTime& v) { return SqlDateTime(v); }

namespace {

constexpr std::int64_t kMsecsPerHundredth = 10;

// Whole hundredths of a second since the epoch, rounded half up.
std::int64_t hundredths(const DateTime& d)
{
    const std::int64_t ms = d.toMsecs() + kMsecsPerHundredth / 2;
    return ms / kMsecsPerHundredth - (ms % kMsecsPerHundredth < 0 ? 1 : 0);
}

DateTime fromHundredths(std::int64_t h) { return DateTime::fromMsecs(h * kMsecsPerHundredth); }

} // namespace

DateTime readModified(const Variant& v) { return modifiedStamp(readDate(v)); }

DateTime modifiedStamp(const DateTime& v) { return fromHundredths(hundredths(v)); }

bool stampChanged(const DateTime& stored, const DateTime& loaded) { return hundredths(stored) != hundredths(loaded); }

DateTime nextStamp(const std::optional<DateTime>& stored)
{
    const std::int64_t now = hundredths(clock::preciseNow());
    return fromHundredths(stored ? std::max(now, hundredths(*stored) + 1) : now);
}

QString whereCode(const QString& code) { return u" WHERE Code LIKE '"_s + SqlLikeKey(code) + u'\''; }

QString insertInto(const QString& table, const QStringList& columns, const QStringList& values)
{
    return u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s + values.join(u", "_s) + u')';
}

QString assignments(const QStringList& columns, const QStringList& values)
{
    QStringList out;
    for (qsizetype i = 0; i < columns.size(); ++i)
        out.append(columns.at(i) + u" = "_s + values.at(i));
    return out.join(u", "_s);
}

QString insertIntoBound(const QString& table, const QStringList& columns)
{
    QStringList marks;
    marks.fill(u"?"_s, columns.size());
    return insertInto(table, columns, marks);
}

QString boundAssignments(const QStringList& columns)
{
    return columns.isEmpty() ? QString() : columns.join(u" = ?, "_s) + u" = ?"_s;
}

namespace {

db::RecordsetPtr openRead(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

} // namespace

bool hasRow(const QString& sql)
{
    const db::RecordsetPtr rs = openRead(sql);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

std::int32_t firstNumber(const QString& sql)
{
    const db::RecordsetPtr rs = openRead(sql);
    const std::int32_t n = rs->field(0).value().toInt32();
    rs->close();
    return n;
}

} // namespace qb::fields
