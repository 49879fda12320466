/*
 * Extends the base contract's booking rows with a price before discount and a discount percentage.
 * The recordset is built with both columns, because FillLineExtras writes to them by name.
 */
#include "contracts/documents/crHireContractDiscount.h"

#include "bookings/clsReservation.h"
#include "items/clsItem.h"

using namespace Qt::StringLiterals;

namespace qb {

crHireContractDiscount::crHireContractDiscount() : crHireContract(u":/layouts/documents/crHireContractDiscount.json"_s) {}

std::vector<docfield::Field> crHireContractDiscount::BookingLineFields()
{
    std::vector<docfield::Field> fields = crHireContract::BookingLineFields();
    fields.push_back({"PricePerItemMX", db::DataType::Currency});
    fields.push_back({"DiscountPercMX", db::DataType::Currency});
    return fields;
}

void crHireContractDiscount::DefineBookingLineFields() { m_bookingLines = docfield::NewRecordset(BookingLineFields()); }

void crHireContractDiscount::FillLineExtras(clsReservation& line)
{
    // The price is multiplied by the quantity only for Non-Serial items: 4 pieces at 10.00 store
    // 40.00, while another item type stores 10.00 as it is.
    const Currency before = line.Item()->ItemType() == u"Non-Serial"_s
        ? line.PricePerItemMX() * static_cast<std::int64_t>(line.QtyTotal())
        : line.PricePerItemMX();
    m_bookingLines->setValue(u"PricePerItemMX"_s, before);
    m_bookingLines->setValue(u"DiscountPercMX"_s, line.DiscountPercMX());
}

} // namespace qb
