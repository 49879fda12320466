/*
 * Prints a consolidated invoice whose lines also carry PricePerItemMX and DiscountPercMX. The base
 * frame asks this class for the header and line columns and calls its hooks to fill them, so a
 * column added to a field list here also needs its setValue in a hook.
 */
#include "documents/crConsolidatedInvDisc.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "documents/crConsolidatedInvoiceCustom.h"

using namespace Qt::StringLiterals;

namespace qb {

crConsolidatedInvDisc::crConsolidatedInvDisc() : ConsolidatedInvoiceFrame(u":/layouts/documents/crConsolidatedInvDisc.json"_s) {}

std::vector<docfield::Field> crConsolidatedInvDisc::InvoiceHeaderFields()
{
    // The cut goes by position: the custom list's first 36 fields end at Billing, so
    // DeliveryNumber and PaymentTerms drop out. A field inserted before Billing in that list would
    // shift the cut.
    std::vector<docfield::Field> fields = crConsolidatedInvoiceCustom::InvoiceHeaderFields();
    fields.resize(36);   // the custom layout's fields up to Billing
    fields.push_back({"InvoiceDate", db::DataType::VarChar, 20});
    return fields;
}

std::vector<docfield::Field> crConsolidatedInvDisc::DiscountLineFields()
{
    std::vector<docfield::Field> fields = LineFields();
    fields.push_back({"PricePerItemMX", db::DataType::Currency});
    fields.push_back({"DiscountPercMX", db::DataType::Currency});
    return fields;
}

void crConsolidatedInvDisc::BeforeLineRow(clsReservation& line, const QString& /*key*/) { MovementRowExtras(line); }

void crConsolidatedInvDisc::MovementRowExtras(clsReservation& line)
{
    m_bookingLines->setValue(u"PricePerItemMX"_s, line.PricePerItemMX());
    m_bookingLines->setValue(u"DiscountPercMX"_s, line.DiscountPercMX());
}

void crConsolidatedInvDisc::FillHeaderExtras(db::Recordset& header, clsCustomer& /*customer*/)
{
    // The invoice number is read back from the header, so it must be stored there before this hook
    // runs.
    header.setValue(u"InvoiceDate"_s, InvoiceDate(header.value(u"InvoiceNumber"_s).toString(), Contract().dateStart(),
                                                  Contract().dateEnd()));
}

} // namespace qb
