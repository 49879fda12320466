#include "platform/db/StoredQueries.h"

using namespace Qt::StringLiterals;

namespace qb::db {

namespace {

// "CheckOverlap": the bookings of an item, other than the given one and not cancelled, whose
// periods reach into the given one. The item code is compared whole, not as a pattern.
const StoredQuery queries[] = {
    {.name = u"CheckOverlap"_s,
     .text = u"SELECT BookingNumber FROM Bookings WHERE ItemCode = ? AND ArrivalDate <= ? AND DepartureDate >= ? "
             u"AND BookingNumber <> ? AND Status <> 'C'"_s,
     .parameterOrder = {u"@ItemCode"_s, u"@DepartureDate"_s, u"@ArrivalDate"_s, u"@BookingNumber"_s},
     .sqlServerDefinition =
         u"CREATE PROCEDURE CheckOverlap @BookingNumber BIGINT, @ItemCode NVARCHAR(255), @ArrivalDate DATETIME, "
         u"@DepartureDate DATETIME AS SELECT BookingNumber FROM Bookings WHERE ItemCode = @ItemCode AND "
         u"ArrivalDate <= @DepartureDate AND DepartureDate >= @ArrivalDate AND BookingNumber <> @BookingNumber "
         u"AND Status <> 'C'"_s},
};

} // namespace

const StoredQuery* findStoredQuery(const QString& name)
{
    for (const StoredQuery& q : queries)
        if (q.name.compare(name, Qt::CaseInsensitive) == 0)
            return &q;
    return nullptr;
}

std::span<const StoredQuery> storedQueries() { return queries; }

} // namespace qb::db
