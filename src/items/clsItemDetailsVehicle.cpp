/*
 * Loads and stores the vehicle details of one item, a row of ItemDetailsVehicle found by the
 * item's code. The QB_VEHICLE_DETAILS list drives the reset, the read and the full write alike, so
 * a field added there takes part in all three. Setting the code loads at once, from the records
 * held by an ItemReadScope if possible, and m_isNew then decides between INSERT and UPDATE.
 */
#include "items/clsItemDetailsVehicle.h"

#include "items/ItemReadScope.h"

#include "core/modDataAccess.h"
#include "core/RecordFields.h"
#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace qb {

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
    bool held = false;
    // Two answers come back: held says whether this code was already looked up, and a null record
    // then means that no row was found, so the query is skipped in both cases.
    if (const std::shared_ptr<const clsItemDetailsVehicle> record = item_scope::heldDetails(m_code, held); held) {
        if (record) {
            // Copying the whole object overwrites m_code as well, so the code this object was
            // given is put back.
            const QString code = m_code;
            *this = *record;
            m_code = code;
        } else {
            NewDetails();
        }
        return;
    }
    m_isNew = false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemDetailsVehicle"_s + fields::whereCode(m_code),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        NewDetails();
    } else {
#define QB_VEHICLE_READ(kind, name, fresh)                                                                           \
    m_##name = fields::read##kind(rs->value(QStringLiteral(#name)));
        QB_VEHICLE_DETAILS(QB_VEHICLE_READ)
#undef QB_VEHICLE_READ
    }
    rs->close();
    // A missing row is kept too, as null, so the next load of this code needs no query.
    if (ItemReadScope::held())
        item_scope::keepDetails(m_code, m_isNew ? nullptr : std::make_shared<clsItemDetailsVehicle>(*this));
}

void clsItemDetailsVehicle::Save(const QString& code)
{
    // Both codes are dropped because the write may go to either: with "A1" loaded, Save("B2")
    // writes to B2, while Save("") writes to A1.
    ForgetHeldItem(m_code);
    ForgetHeldItem(code);
    QStringList names;
    QStringList values;
#define QB_VEHICLE_WRITE(kind, name, fresh)                                                                          \
    names.append(QStringLiteral(#name));                                                                             \
    values.append(fields::sql##kind(m_##name));
    QB_VEHICLE_DETAILS(QB_VEHICLE_WRITE)
#undef QB_VEHICLE_WRITE

    if (m_isNew) {
        ExecuteCompanySql(fields::insertInto(u"ItemDetailsVehicle"_s, QStringList{u"Code"_s} + names,
                                             QStringList{fields::sqlText(code)} + values));
        m_code = code;
    } else {
        // The UPDATE selects a row by this code and doesn't change the Code column, so another
        // code addresses that code's existing row rather than renaming this one.
        const QString target = code.isEmpty() ? m_code : code;
        if (ExecuteCompanySql(u"UPDATE ItemDetailsVehicle SET "_s + fields::assignments(names, values) +
                              fields::whereCode(target)) == 0)
            throw db::rowCannotBeLocated();
        m_code = target;
    }
    m_isNew = false;
}

void clsItemDetailsVehicle::SaveSchedule(const QString& code)
{
    // With no row to update yet, the full record has to be inserted.
    if (m_isNew) {
        Save(code);
        return;
    }
    ForgetHeldItem(m_code);
    ForgetHeldItem(code);
    const QString target = code.isEmpty() ? m_code : code;
    // Other fields changed in the object stay unsaved here.
    if (ExecuteCompanySql(u"UPDATE ItemDetailsVehicle SET FirstMaintenanceDate = "_s +
                          fields::sqlDay(m_FirstMaintenanceDate) + u", Schedule = "_s + fields::sqlText(m_Schedule) +
                          fields::whereCode(target)) == 0)
        throw db::rowCannotBeLocated();
    m_code = target;
}

} // namespace qb
