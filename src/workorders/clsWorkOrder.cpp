/*
 * Keeps one WorkOrderHeader row in memory and moves it to and from the database. The header's
 * field list is expanded here into the setters, the load, the insert and the update, so a column
 * added to that list reaches all four. Setters mark their column in m_changed, Save picks
 * insertRow or updateRow by m_isNew, and MarkOld clears the flags once memory and row agree.
 * BeginEdit and CancelEdit carry values, flags and marks together, since a value without its mark
 * would be missed by the next update.
 */
#include "workorders/clsWorkOrder.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "workorders/WorkOrderVocabulary.h"

#include <QStringList>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The names must match the forms of the field list, because the macros below paste Form:: and the
// list's word together.
enum class Form { Long, Int, Byte, Text, Bool, Cur, Date, Time };

QString kindOf(Form form)
{
    switch (form) {
    case Form::Long: return u"LONG"_s;
    case Form::Int:
    case Form::Byte: return u"INTEGER"_s;
    case Form::Text: return u"STRING"_s;
    case Form::Bool: return u"BOOLEAN"_s;
    case Form::Cur: return u"CURRENCY"_s;
    case Form::Date:
    case Form::Time: return u"DATE"_s;
    }
    return {};
}

template <class T> T convert(const Variant& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return value.toString();
    else if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else if constexpr (std::is_same_v<T, Currency>)
        return value.toCurrency();
    else if constexpr (std::is_same_v<T, DateTime>)
        return value.toDate();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return value.toInt16();
    else if constexpr (std::is_same_v<T, std::uint8_t>) {
        // A byte is read as 16 bits and checked before the cast: 300 raises an overflow, where the
        // bare cast would give 44.
        const std::int16_t n = value.toInt16();
        if (n < 0 || n > 255)
            throw Error::overflow();
        return static_cast<std::uint8_t>(n);
    } else
        return value.toInt32();
}

template <class T> T read(db::Recordset& rs, const char* column, Form form)
{
    return convert<T>(NzTyped(rs.value(QString::fromLatin1(column)), kindOf(form)));
}

// The C++ type picks the overload. The form matters only to the DateTime one, because Date and
// Time columns share that type.
QString literal(Form, const QString& v) { return SqlString(v); }
QString literal(Form, bool v) { return SqlBoolean(v); }
QString literal(Form, Currency v) { return SqlNumber(v); }
QString literal(Form, std::int32_t v) { return SqlNumber(v); }
QString literal(Form, std::int16_t v) { return SqlNumber(std::int32_t{v}); }
QString literal(Form, std::uint8_t v) { return SqlNumber(std::int32_t{v}); }
QString literal(Form form, const DateTime& v)
{
    return form == Form::Time ? u"#"_s + TimeText(v) + u"#"_s : SqlDate(v);
}

// Date is also a type and function name in SQL, so it needs brackets. The Number column does not
// come through here, as updateRow leaves WONumber out.
QString sqlColumn(const char* column)
{
    const QString name = QString::fromLatin1(column);
    return name == u"Date"_s ? u"[Date]"_s : name;
}

} // namespace

#define QB_WORKORDER_ARG_Long plngValue
#define QB_WORKORDER_ARG_Int pintValue
#define QB_WORKORDER_ARG_Byte pbytValue
#define QB_WORKORDER_ARG_Text pstrValue
#define QB_WORKORDER_ARG_Bool pboolValue
#define QB_WORKORDER_ARG_Cur pcurValue
#define QB_WORKORDER_ARG_Date pdateValue
#define QB_WORKORDER_ARG_Time pdateValue

// An equal value returns early, so setting what is already there neither dirties the record nor
// adds a column to the update.
#define QB_WORKORDER_SETTER(form, name, column)                                                    \
    void clsWorkOrder::set##name(QB_WORKORDER_PARAM_##form)                                        \
    {                                                                                              \
        if (m_fields.name == QB_WORKORDER_ARG_##form)                                              \
            return;                                                                                \
        m_fields.name = QB_WORKORDER_ARG_##form;                                                   \
        m_changed.set(Index_##name);                                                               \
        MarkDirty();                                                                               \
    }
QB_WORKORDER_FIELDS(QB_WORKORDER_SETTER)
#undef QB_WORKORDER_SETTER

void clsWorkOrder::BeginEdit()
{
    m_snapshot = State{m_fields, m_isNew, m_isDirty, m_changed};
}

void clsWorkOrder::CancelEdit()
{
    if (!m_snapshot)
        return;
    // A snapshot taken before the first save would make the stored row look new again, and the
    // next save would insert it twice: keep the row and let that save put the old values back.
    if (m_snapshot->isNew && !m_isNew) {
        // The snapshot was taken before the insert, so its number is not the stored row's;
        // updateRow needs the present one for its WHERE.
        const std::int32_t number = m_fields.WONumber;
        m_fields = m_snapshot->fields;
        m_fields.WONumber = number;
        // The insert wrote its columns from the edited values, and nothing tells which of them
        // differ from the snapshot, so all are marked for the next update.
        m_changed.set();
        MarkDirty();
        return;
    }
    m_fields = m_snapshot->fields;
    m_isNew = m_snapshot->isNew;
    m_isDirty = m_snapshot->isDirty;
    m_changed = m_snapshot->changed;
}

void clsWorkOrder::CreateWorkOrder()
{
    // Read once, so the four dates agree even when midnight passes meanwhile.
    const DateTime today = DateTime::fromDate(clock::today());
    m_fields = Fields{};
    m_fields.WODate = today;
    m_fields.DueDate = today;
    m_fields.CompletedDate = today;
    m_fields.StartDate = today;
    m_fields.Status = QString(WorkOrderStatus::New);
}

void clsWorkOrder::Delete()
{
    if (m_isNew)
        return;
    ExecuteCompanySql(u"DELETE FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(m_fields.WONumber));
}

void clsWorkOrder::GetWorkOrderHeader(db::Recordset& prsWorkOrderHeader)
{
// Assigns the fields directly, past the setters, so no column is marked. MarkOld follows the last
// one: a conversion that throws leaves the flags as they were.
#define QB_WORKORDER_READ(form, name, column)                                                      \
    m_fields.name = read<QB_WORKORDER_TYPE_##form>(prsWorkOrderHeader, column, Form::form);
    QB_WORKORDER_FIELDS(QB_WORKORDER_READ)
#undef QB_WORKORDER_READ
    MarkOld();
}

QString clsWorkOrder::GetItemDescription(std::int32_t plngWONumber) const
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ItemDescription FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(plngWONumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString description;
    if (!rs->eof())
        description = NzTyped(rs->value(u"ItemDescription"_s), u"STRING"_s).toString();
    rs->close();
    return description;
}

bool clsWorkOrder::WONumberExists(std::int32_t plngWONumber) const
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT [Number] FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(plngWONumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool exists = !rs->eof();
    rs->close();
    return exists;
}

void clsWorkOrder::Save()
{
    if (!m_isDirty)
        return;
    if (m_isNew)
        insertRow();
    else
        updateRow();
    // Reached only when the statement went through; if it throws, the record stays dirty with its
    // marks, and the next Save tries the same columns again.
    MarkOld();
}

void clsWorkOrder::RefreshReceipts(Currency payment, const QString& pnNum, const QString& status)
{
    m_fields.Payment = payment;
    m_fields.PNNum = pnNum;
    m_fields.Status = status;
    // The dirty flag stays as it is. If these were the only marked columns of a stored record, the
    // next Save finds nothing to assign and sends no statement.
    m_changed.reset(Index_Payment);
    m_changed.reset(Index_PNNum);
    m_changed.reset(Index_Status);
}

void clsWorkOrder::MarkOld()
{
    m_isNew = false;
    m_isDirty = false;
    m_changed.reset();
}

void clsWorkOrder::insertRow()
{
    // The condition is never true: the recordset has the table's columns but no rows, which is
    // enough for addNew.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE True = False"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
// m_changed is not asked here, so defaults are written too. WONumber is left out because the
// database numbers the row.
#define QB_WORKORDER_WRITE(form, name, column)                                                     \
    if (Index_##name != Index_WONumber)                                                            \
        rs->setValue(QStringLiteral(column), Variant(m_fields.name));
    QB_WORKORDER_FIELDS(QB_WORKORDER_WRITE)
#undef QB_WORKORDER_WRITE
    rs->update();
    // The key the database gave the row itself: a highest-number query could see another
    // workstation's insert.
    const std::int32_t number = rs->value(u"Number"_s).toInt32();
    rs->close();
    m_fields.WONumber = number;
}

void clsWorkOrder::updateRow()
{
    QStringList assignments;
// Assignments follow the field list, not the order of the setter calls: with Status and Quote
// changed on number 42 the statement sets Quote, then Status, WHERE [Number] = 42.
#define QB_WORKORDER_ASSIGN(form, name, column)                                                    \
    if (Index_##name != Index_WONumber && m_changed.test(Index_##name))                            \
        assignments << sqlColumn(column) + u" = "_s + literal(Form::form, m_fields.name);
    QB_WORKORDER_FIELDS(QB_WORKORDER_ASSIGN)
#undef QB_WORKORDER_ASSIGN
    if (assignments.isEmpty())
        return;
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET "_s + assignments.join(u", "_s) + u" WHERE [Number] = "_s +
                      SqlNumber(m_fields.WONumber));
}

} // namespace qb
