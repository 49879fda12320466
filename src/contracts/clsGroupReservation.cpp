#include "contracts/clsGroupReservation.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool flag(const db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return !v.isNull() && v.toBool();
}

} // namespace

void clsGroupReservation::LoadFromId(std::int32_t number)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Groups WHERE Number = "_s + SqlNumber(number),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    *this = clsGroupReservation();
    if (!rs->eof()) {
        m_number = rs->value(u"Number"_s).toInt32();
        m_status = NzTyped(rs->value(u"Status"_s), u"STRING"_s).toString();
        m_chargeSunday = flag(*rs, u"ChargeSunday"_s);
        m_chargeSaturday = flag(*rs, u"ChargeSaturday"_s);
        m_saturdayHalfDay = flag(*rs, u"SaturdayHalfDay"_s);
        m_chargePublicHoliday = flag(*rs, u"ChargePublicHoliday"_s);
    }
    rs->close();
}

std::vector<std::shared_ptr<clsReservation>>& clsGroupReservation::Reservations()
{
    if (!m_reservations) {
        std::vector<std::shared_ptr<clsReservation>> lines;
        if (m_number != 0) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT * FROM Bookings WHERE GroupNumber = "_s + SqlNumber(m_number) + u" ORDER BY BookingNumber"_s,
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            while (!rs->eof()) {
                auto line = std::make_shared<clsReservation>();
                line->LoadHireDayFields(*rs);
                lines.push_back(std::move(line));
                rs->moveNext();
            }
            rs->close();
        }
        m_reservations = std::move(lines);
    }
    return *m_reservations;
}

void clsGroupReservation::Save()
{
    // The header and its lines belong together: half a contract is never left written.
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"UPDATE Groups SET ChargeSunday = "_s + SqlBoolean(m_chargeSunday) +
                      u", ChargeSaturday = "_s + SqlBoolean(m_chargeSaturday) +
                      u", SaturdayHalfDay = "_s + SqlBoolean(m_saturdayHalfDay) +
                      u", ChargePublicHoliday = "_s + SqlBoolean(m_chargePublicHoliday) +
                      u" WHERE Number = "_s + SqlNumber(m_number));
    if (m_reservations) {
        for (const auto& line : *m_reservations)
            line->SaveHireDays();
    }
    guard.commit();
}

} // namespace qb
