/*
 * Moves one row of the WaitingList table between the company database and the object's public
 * fields. m_id steers both directions: setId stores it and reads the row, and Save looks at it to
 * choose between UPDATE and INSERT. Callers change the fields directly in between, and nothing
 * reaches the table until Save runs. The SQL is put together as text, so each value passes through
 * a Sql helper on its way in.
 */
#include "reports/clsWaitingList.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsWaitingList::ClearEntry()
{
    // Zero marks an entry without a row, so a Save after this inserts.
    m_id = 0;
    CustCode.clear();
    CreationTimeStamp = DateTime();
    AreaCode.clear();
    Bedrooms = Bathrooms = Kitchens = Livingrooms = Garages = Bars = Studies = 0;
    Garden = Grannyflat = SwimmingPool = Loft = false;
    RentalRangeMin = RentalRangeMax = Currency();
    ItemType.clear();
}

void clsWaitingList::setId(std::int32_t id)
{
    // The id has to be stored first, because LoadEntry takes it from m_id for its query and may
    // set it back to 0.
    m_id = id;
    LoadEntry();
}

void clsWaitingList::LoadEntry()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WaitingList WHERE Id = "_s + SqlNumber(m_id),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        // This path returns early, so it closes the recordset itself.
        rs->close();
        ClearEntry();
        return;
    }
    CustCode = rs->value(u"CustCode"_s).toString();
    CreationTimeStamp = rs->value(u"CreationTimeStamp"_s).toDate();
    AreaCode = rs->value(u"AreaCode"_s).toString();
    Bedrooms = rs->value(u"Bedrooms"_s).toInt16();
    Bathrooms = rs->value(u"Bathrooms"_s).toInt16();
    Kitchens = rs->value(u"Kitchens"_s).toInt16();
    Livingrooms = rs->value(u"Livingrooms"_s).toInt16();
    Garages = rs->value(u"Garages"_s).toInt16();
    Bars = rs->value(u"Bars"_s).toInt16();
    Studies = rs->value(u"Studies"_s).toInt16();
    Garden = rs->value(u"Garden"_s).toBool();
    Grannyflat = rs->value(u"Grannyflat"_s).toBool();
    // The column is spelled Swimmingpool, unlike the member. ItemType likewise comes from a column
    // with another name, Type.
    SwimmingPool = rs->value(u"Swimmingpool"_s).toBool();
    RentalRangeMin = rs->value(u"RentalRangeMin"_s).toCurrency();
    RentalRangeMax = rs->value(u"RentalRangeMax"_s).toCurrency();
    ItemType = rs->value(u"Type"_s).toString();
    Loft = rs->value(u"Loft"_s).toBool();
    rs->close();
}

void clsWaitingList::Save()
{
    // A zero time stamp means that none was set, so a date given before Save is kept.
    if (CreationTimeStamp.isZero())
        CreationTimeStamp = clock::now();
    // The room counts are 16-bit and are widened with braces, which would refuse to compile if a
    // member became wider than 32 bits. A new column has to be added here, in both lists of the
    // INSERT, in LoadEntry and in ClearEntry.
    const QString layout = u"AreaCode = "_s + SqlString(AreaCode) + u", Bedrooms = "_s + SqlNumber(std::int32_t{Bedrooms}) +
                           u", Bathrooms = "_s + SqlNumber(std::int32_t{Bathrooms}) + u", Kitchens = "_s +
                           SqlNumber(std::int32_t{Kitchens}) + u", Livingrooms = "_s + SqlNumber(std::int32_t{Livingrooms}) +
                           u", Garages = "_s + SqlNumber(std::int32_t{Garages}) + u", Bars = "_s +
                           SqlNumber(std::int32_t{Bars}) + u", Studies = "_s + SqlNumber(std::int32_t{Studies}) +
                           u", Garden = "_s + SqlBoolean(Garden) + u", Grannyflat = "_s + SqlBoolean(Grannyflat) +
                           u", Swimmingpool = "_s + SqlBoolean(SwimmingPool) + u", RentalRangeMin = "_s +
                           SqlNumber(RentalRangeMin) + u", RentalRangeMax = "_s + SqlNumber(RentalRangeMax) +
                           u", Type = "_s + SqlString(ItemType) + u", Loft = "_s + SqlBoolean(Loft);
    if (m_id != 0) {
        ExecuteCompanySql(u"UPDATE WaitingList SET "_s + layout + u" WHERE Id = "_s + SqlNumber(m_id));
        return;
    }
    // Values are matched to columns by position alone, so the two lists must keep the same order.
    // Two swapped counts would be stored without an error.
    ExecuteCompanySql(
        u"INSERT INTO WaitingList (CustCode, CreationTimeStamp, AreaCode, Bedrooms, Bathrooms, Kitchens, Livingrooms, "
        u"Garages, Bars, Studies, Garden, Grannyflat, Swimmingpool, RentalRangeMin, RentalRangeMax, Type, Loft) VALUES ("_s +
        SqlString(CustCode) + u", "_s + SqlDateTime(CreationTimeStamp) + u", "_s + SqlString(AreaCode) + u", "_s +
        SqlNumber(std::int32_t{Bedrooms}) + u", "_s + SqlNumber(std::int32_t{Bathrooms}) + u", "_s +
        SqlNumber(std::int32_t{Kitchens}) + u", "_s + SqlNumber(std::int32_t{Livingrooms}) + u", "_s +
        SqlNumber(std::int32_t{Garages}) + u", "_s + SqlNumber(std::int32_t{Bars}) + u", "_s +
        SqlNumber(std::int32_t{Studies}) + u", "_s + SqlBoolean(Garden) + u", "_s + SqlBoolean(Grannyflat) + u", "_s +
        SqlBoolean(SwimmingPool) + u", "_s + SqlNumber(RentalRangeMin) + u", "_s + SqlNumber(RentalRangeMax) + u", "_s +
        SqlString(ItemType) + u", "_s + SqlBoolean(Loft) + u")"_s);
    // The key the insert was given, read from the same statement: a highest-number query could
    // take another workstation's entry.
    m_id = CompanyConnection()->driver().lastInsertId().toInt32();
}

} // namespace qb
