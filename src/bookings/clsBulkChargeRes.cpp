#include "bookings/clsBulkChargeRes.h"

#include "bookings/clsReservation.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsBulkChargeRes::Save()
{
    if (!m_reservation)
        throw Error(err::ObjectRequired, u"Object required"_s);
    m_reservation->Save(-1);
}

} // namespace qb
