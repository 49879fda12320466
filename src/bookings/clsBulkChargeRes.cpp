#include "bookings/clsBulkChargeRes.h"

#include "bookings/clsReservation.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsBulkChargeRes::Save()
{
    if (!m_reservation)
        throw Error(err::ObjectRequired, u"Object required"_s);
    // The run writes its cost lines itself, one by one.
    m_reservation->Save(-1, clsReservation::CostLines::Untouched);
}

} // namespace qb
