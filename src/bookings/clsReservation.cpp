#include "bookings/clsReservation.h"

#include "items/clsItem.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency money(const db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return v.isNull() ? Currency() : v.toCurrency();
}

bool flag(const db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return !v.isNull() && v.toBool();
}

DateTime date(const db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return v.isNull() ? DateTime() : v.toDate();
}

} // namespace

clsReservation::clsReservation() = default;
clsReservation::~clsReservation() = default;

clsItem& clsReservation::Item()
{
    if (!m_item) {
        m_item = std::make_unique<clsItem>();
        m_item->LoadFromId(m_itemCode);
    }
    return *m_item;
}

void clsReservation::LoadFromRS(db::Recordset& rs)
{
    m_bookingNumber = rs.value(u"BookingNumber"_s).toInt32();
    const Variant group = rs.value(u"GroupNumber"_s);
    m_groupNumber = group.isNull() ? 0 : group.toInt32();
    m_status = NzTyped(rs.value(u"Status"_s), u"STRING"_s).toString();
    m_itemCode = NzTyped(rs.value(u"ItemCode"_s), u"STRING"_s).toString();
    m_arrivalDate = date(rs, u"ArrivalDate"_s);
    m_departureDate = date(rs, u"DepartureDate"_s);
    m_chargeSunday = flag(rs, u"ChargeSunday"_s);
    m_chargeSaturday = flag(rs, u"ChargeSaturday"_s);
    m_chargeSaturdayHalf = flag(rs, u"ChargeSaturdayHalf"_s);
    m_chargeHoliday = flag(rs, u"ChargeHoliday"_s);
    m_adjustQty = money(rs, u"AdjustQTY"_s);
    m_adjustTimeQty = money(rs, u"AdjustTimeQTY"_s);
    m_numberOfRainDay = money(rs, u"NumberOfRainDay"_s);
    m_pricePerItem = money(rs, u"PricePerItem"_s);
    m_qtyMain = money(rs, u"QtyMain"_s);
    m_holiday = money(rs, u"Holiday"_s);
    const Variant sunday = rs.value(u"Sunday"_s);
    m_sunday = sunday.isNull() ? 0 : sunday.toInt16();
    m_saturday = money(rs, u"Saturday"_s);
    m_durationCharged = money(rs, u"DurationCharged"_s);
    m_itemPrice = money(rs, u"ItemPrice"_s);
    m_item.reset();
    m_changed = false;
}

void clsReservation::Save()
{
    if (!m_changed)
        return;
    ExecuteCompanySql(u"UPDATE Bookings SET Holiday = "_s + SqlNumber(m_holiday) +
                      u", Sunday = "_s + SqlNumber(std::int32_t{m_sunday}) +
                      u", Saturday = "_s + SqlNumber(m_saturday) +
                      u", NumberOfRainDay = "_s + SqlNumber(m_numberOfRainDay) +
                      u", DurationCharged = "_s + SqlNumber(m_durationCharged) +
                      u", ItemPrice = "_s + SqlNumber(m_itemPrice) + u" WHERE BookingNumber = "_s +
                      SqlNumber(m_bookingNumber));
    m_changed = false;
}

} // namespace qb
