/*
 * Reads the bookings lying wholly inside the period in one query, then thins them in memory by the
 * category of their customers. The recordset is closed once the collection is filled, before the
 * customers are loaded, and the filter then removes entries from that same collection, which goes
 * back to the caller.
 */
#include "reports/clsFilterResByCustCat.h"

#include "bookings/clsReservation.h"
#include "core/KesResInterfaces.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Keeps a bound of 0 apart from one that is no number: null, empty or non-numeric input gives
// nullopt.
std::optional<double> number(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || !v.isNumeric())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

std::shared_ptr<collReservations> clsFilterResByCustCat::Load(const DateTime& startDate, const DateTime& endDate,
                                                              const QString& lowestCategory,
                                                              const Variant& highestCategory)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM Bookings WHERE ArrivalDate >= #"_s + DateToText(startDate, false) +
            u"# AND DepartureDate <= #"_s + DateToText(endDate, false) + u"# AND Status <> '"_s + SqlQuote(u"A"_s) +
            u"' ORDER BY BookingNumber"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    auto bookings = std::make_shared<collReservations>();
    bookings->FillFromRS(*rs);
    rs->close();

    collCustomers customers;
    customers.LoadAllCustomers();
    const std::optional<double> low = number(Variant(lowestCategory));
    const std::optional<double> high = number(highestCategory);
    // From the last to the first, so removing one moves none still to be looked at.
    for (std::int16_t i = bookings->Count(); i >= 1; --i) {
        const std::shared_ptr<ICustomer> customer = customers.GetCustomer(bookings->Item(i)->ClientCode());
        // The customer is tested first, so a client code that finds none drops the booking before
        // Category() is called. With bounds 2 and 4, category 4 stays and 5 goes.
        const bool keep = customer && low && high && *low <= customer->Category() && *high >= customer->Category();
        if (!keep)
            bookings->Remove(i);
    }
    return bookings;
}

} // namespace qb
