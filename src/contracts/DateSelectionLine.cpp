/*
 * Copies what the date dialog needs out of the contract line, its item and the contract into plain
 * structures. The copies hold values, so later changes to the contract objects do not show in them
 * until they are taken again. The final rent rules get their smaller input from the line's copy
 * and not from the live objects.
 */
#include "contracts/DateSelectionLine.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "items/clsItem.h"

namespace qb {

FinalRentLine DateSelectionLine::FinalRent() const
{
    // The values are matched by position, so their order must follow the members of FinalRentLine.
    // Several neighbours are amounts of the same type, and the compiler would accept two of them
    // swapped.
    return {kind, arrivalDate, departureDate, monthlyFixedAmount, fixedTermRate, pricePerItem, qtyMain, numberOfRainDay};
}

DateSelectionLine DateSelectionLineOf(clsReservation& line)
{
    DateSelectionLine f;
    // The line must have its item loaded, since the pointer is followed without a test.
    const clsItem& item = *line.Item();
    // Also filled by position: the first and the last value come from the item, the ones between
    // from the line.
    f.kind = {item.ItemType(), line.MonthlyContainer(), line.MonthlyBilled(), line.MonthlyRecovery(),
              line.FixedTerm(), line.FixedTermUnit(), item.MonthlyBilledItem()};
    f.flags = line.ChargeFlags();
    f.itemCode = line.ItemCode();
    f.bookingNumber = line.BookingNumber();
    f.arrivalDate = line.ArrivalDate();
    f.arrivalTime = line.ArrivalTime();
    f.departureDate = line.DepartureDate();
    f.incrementDate = line.IncrementDate();
    f.durationCharged = line.DurationCharged();
    f.pricePerItem = line.PricePerItem();
    f.pricePerHour = line.PricePerHour();
    f.pricePerService = line.PricePerService();
    f.supplierPrice = line.SupplierPrice();
    f.fixedTermRate = line.FixedTermRate();
    f.monthlyFixedAmount = line.MonthlyFixedAmount();
    f.qtyMain = line.QtyMain();
    f.taxCode = line.TaxCode();
    f.saturday = line.Saturday();
    f.sunday = line.Sunday();
    f.holiday = line.Holiday();
    f.numberOfRainDay = line.NumberOfRainDay();
    f.siteNumber = line.siteNumber();
    f.siteDescription = line.SiteDescription();
    f.receiptTotal = line.ReceiptTotal();
    f.depositAmount = line.Deposit().Amount();
    f.depositPaid = line.Deposit().AmountPaid();
    f.description = item.Description();
    f.plantNumber = item.PlantNumber();
    f.subhireItem = item.SubhireItem();
    f.costPrice = item.CostPrice();
    f.monthlyPrice = item.Price(2);
    f.categoryCode = item.ItemCategoryCode();
    f.subCategoryCode = item.ItemSubCategoryCode();
    return f;
}

DateSelectionContract DateSelectionContractOf(clsGroupReservation& contract)
{
    DateSelectionContract c;
    c.flags = contract.ChargeFlags();
    c.fixedTerm = contract.FixedTerm();
    c.fixedTermUnit = contract.FixedTermUnit();
    c.dateStart = contract.dateStart();
    c.invoiceInclTotal = contract.GetInvoiceInclTotal();
    return c;
}

} // namespace qb
