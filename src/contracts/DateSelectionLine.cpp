#include "contracts/DateSelectionLine.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "items/clsItem.h"

namespace qb {

FinalRentLine DateSelectionLine::FinalRent() const
{
    return {kind, arrivalDate, departureDate, monthlyFixedAmount, fixedTermRate, pricePerItem, qtyMain, numberOfRainDay};
}

DateSelectionLine DateSelectionLineOf(clsReservation& line)
{
    DateSelectionLine f;
    clsItem& item = line.Item();
    f.kind.itemType = item.ItemType();
    f.flags = line.ChargeFlags();
    f.itemCode = line.ItemCode();
    f.bookingNumber = line.BookingNumber();
    f.arrivalDate = line.ArrivalDate();
    f.departureDate = line.DepartureDate();
    f.durationCharged = line.DurationCharged();
    f.pricePerItem = line.PricePerItem();
    f.qtyMain = line.QtyMain();
    f.saturday = line.Saturday();
    f.sunday = line.Sunday();
    f.holiday = line.Holiday();
    f.numberOfRainDay = line.NumberOfRainDay();
    f.description = item.Description();
    return f;
}

DateSelectionContract DateSelectionContractOf(clsGroupReservation& contract)
{
    DateSelectionContract c;
    c.flags = contract.ChargeFlags();
    return c;
}

} // namespace qb
