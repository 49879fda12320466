#pragma once
// The matrix price of a booking line or a charge for a customer, as the pricing of contracts,
// sales and costs asks it. Each call loads a set of its own, unless a lookup scope is held: then
// every call answers from the scope's one loaded set.

#include "platform/types/Currency.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QString>

namespace qb {

// The best item discount for a customer (its category read from CustomerMaster) at a site; 0 when
// no matrix discount applies.
Currency ItemMatrixPrice(const QString& itemCode, const QString& customerCode, const QString& siteCode);

// The matrix discount of the booking's item: a "Non-Serial" item is priced by its LinkCode, any
// other by the booking's ItemCode. The booking gives Item() (with ItemType and LinkCode),
// ItemCode, ClientCode and siteNumber; a booking without item is an error that reaches the caller.
template <class Booking>
Variant GetBookingMatrixPrice(Booking& booking)
{
    const auto& item = booking.Item();
    if (!item) {
        throw Error(err::ObjectRequired, QStringLiteral("Object required"));
    }
    const QString itemCode = item->ItemType() == QStringLiteral("Non-Serial") ? QString(item->LinkCode())
                                                                              : QString(booking.ItemCode());
    return ItemMatrixPrice(itemCode, booking.ClientCode(), Variant(booking.siteNumber()).toString());
}

// The best charge matrix price for the customer and its category; 0 when none applies.
Variant GetRateMatrixPrice(const QString& rateCode, const QString& customerCode);

// While one is held, the lookups above answer from one set of each kind, loaded when the first
// scope begins, instead of loading a set per call. Scopes nest; the sets go with the outermost.
// A long run (the month end) holds one; matrices saved meanwhile count only after it ends.
class MatrixLookupScope {
public:
    MatrixLookupScope();
    ~MatrixLookupScope();
    MatrixLookupScope(const MatrixLookupScope&) = delete;
    MatrixLookupScope& operator=(const MatrixLookupScope&) = delete;
};

} // namespace qb
