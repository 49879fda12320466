/*
 * Copies one WorkOrderLines row from a recordset into memory, and inserts the values in memory as
 * a new row. Both directions expand the header's field list, the load through field and the READ
 * macros, the insert through the literal overloads. LoadFromWorkOrderCode opens a recordset and
 * passes through LoadFromRS to GetWorkOrderLines, which does the reading.
 */
#include "workorders/clsWorkOrderLines.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The macro in GetWorkOrderLines pastes kind and the form together, so each form of the field list
// needs a constant named this way.
const QString kindLong = u"LONG"_s;
const QString kindInt = u"INTEGER"_s;
const QString kindText = u"STRING"_s;
const QString kindCur = u"CURRENCY"_s;

Variant field(db::Recordset& rs, const char* column, const QString& kind)
{
    return NzTyped(rs.value(QString::fromLatin1(column)), kind);
}

#define QB_WORKORDER_LINE_READ_Long(v) (v).toInt32()
#define QB_WORKORDER_LINE_READ_Int(v) (v).toInt16()
#define QB_WORKORDER_LINE_READ_Text(v) (v).toString()
#define QB_WORKORDER_LINE_READ_Cur(v) (v).toCurrency()

// The C++ type alone picks the overload, because no two forms of this field list share one.
QString literal(const QString& v) { return SqlString(v); }
QString literal(Currency v) { return SqlNumber(v); }
QString literal(std::int32_t v) { return SqlNumber(v); }
QString literal(std::int16_t v) { return SqlNumber(std::int32_t{v}); }

} // namespace

void clsWorkOrderLines::LoadFromWorkOrderCode(std::int32_t plngWorkOrderCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM WorkOrderLines WHERE WorkOrderCode = "_s + SqlNumber(plngWorkOrderCode),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsWorkOrderLines::LoadFromRS(db::Recordset& prsWorkOrderLines)
{
    if (!prsWorkOrderLines.eof())
        GetWorkOrderLines(prsWorkOrderLines);
}

void clsWorkOrderLines::GetWorkOrderLines(db::Recordset& prsWorkOrderLines)
{
#define QB_WORKORDER_LINE_READ(form, name, column)                                                 \
    m_##name = QB_WORKORDER_LINE_READ_##form(field(prsWorkOrderLines, column, kind##form));
    QB_WORKORDER_LINE_FIELDS(QB_WORKORDER_LINE_READ)
#undef QB_WORKORDER_LINE_READ
}

void clsWorkOrderLines::Save()
{
    // Both lists grow in the same expansion, so column and value stand at the same position: the
    // first pair is DamageID and its value.
    QStringList columns, values;
#define QB_WORKORDER_LINE_VALUE(form, name, column)                                                \
    columns << QStringLiteral(column);                                                             \
    values << literal(m_##name);
    QB_WORKORDER_LINE_FIELDS(QB_WORKORDER_LINE_VALUE)
#undef QB_WORKORDER_LINE_VALUE
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                      values.join(u", "_s) + u")"_s);
}

} // namespace qb
