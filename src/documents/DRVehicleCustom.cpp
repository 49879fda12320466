/*
 * Fills the labels of one report section from a booking, its customer and its item, in a single
 * pass that stops early for a delivery note. Past that point the charge lines share one running
 * line number: the booked item may take the first line, the additional costs follow, and the last
 * line absorbs whatever does not fit. Labels are reached by names built from an index, so the
 * layout has to carry the numbered labels. The totals are asked of the booking, not added up from
 * the printed lines.
 */
#include "documents/DRVehicleCustom.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "customers/clsCustomer.h"
#include "documents/BookingDesigners.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Highest line number the charge loop writes; the numbered charge labels have to reach it.
constexpr int LastChargeLine = 11;

QString currency(Currency value) { return vbFormat(Variant(value), u"CURRENCY"_s); }

} // namespace

DRVehicleCustom::DRVehicleCustom() : report::DataReport(BookingLayout(u"DRVehicleCustom"_s)) { Caption = u"Invoice"_s; }

DRVehicleCustom& VehicleCustomDesigner() { return SharedDesigner<DRVehicleCustom>(); }

void DRVehicleCustom::DataReport_Initialize()
{
    setDataSource(EmptyFieldRecordset());
    // Both loops take references: a copy would be restyled and thrown away, leaving the layout's
    // own fonts in place.
    for (report::Section& section : layout().sections)
        for (report::ReportObject& o : section.objects) {
            o.font.family = u"Arial"_s;
            o.font.size = 8;
        }
}

void DRVehicleCustom::DisplayReservation(std::int32_t plngReservationNum, const QString& pstrInvoiceType)
{
    report::Section& s = Sections(1);
    const auto set = [&s](const QString& control, const QString& text) { s.Controls(control).setCaption(text); };
    clsReservation booking;
    booking.LoadFromId(plngReservationNum);
    clsCustomer customer;
    customer.LoadFromId(booking.ClientCode());

    set(u"lblBookingNo"_s, QString::number(booking.BookingNumber()));
    set(u"lblAccountCode"_s, customer.Number());
    // The record getters count from 0 and the labels from 1, so Address(0) lands in
    // lblCompanyAdd1.
    for (std::int16_t i = 0; i < 4; ++i)
        set(u"lblCompanyAdd%1"_s.arg(i + 1), customer.Address(i));
    set(u"lblClientTel"_s, customer.Telephone());
    set(u"lblOrderNum"_s, booking.OrderNum());
    set(u"lblCompanyName"_s, customer.Description());
    // The five delivery address lines serve two blocks: indexes 0 to 2 fill the delivery labels, 3
    // and 4 the pickup labels.
    for (std::int16_t i = 0; i < 3; ++i)
        set(u"lblDelAddress%1"_s.arg(i + 1), booking.DeliveryAddress(i));
    set(u"lblPickupAddress1"_s, booking.DeliveryAddress(3));
    set(u"lblPickupAddress2"_s, booking.DeliveryAddress(4));
    for (std::int16_t i = 0; i < 5; ++i)
        set(u"lblUserDef%1"_s.arg(i + 1), customer.UserDefined(i));
    // The booking keeps no payment details: the payment and card labels stay empty, and no card
    // number or security code is ever printed.
    set(u"lblInvoiceType"_s, pstrInvoiceType);
    set(u"lblRemarks"_s, booking.Remarks());

    clsItem item;
    // The distance driven is widened to 64 bits before subtracting, and comes out negative when
    // KMIn is below KMOut.
    item.LoadFromId(booking.ItemCode());
    set(u"lblRegNo"_s, item.Registration());
    set(u"lblItemMake"_s, item.Manufacturer());
    set(u"lblDistIn"_s, QString::number(booking.KMIn()));
    set(u"lblDistOut"_s, QString::number(booking.KMOut()));
    set(u"lblDistDriven"_s, QString::number(std::int64_t{booking.KMIn()} - booking.KMOut()));
    set(u"lblDistFree"_s, QString::number(booking.KMFree()));
    set(u"lblDateOut"_s, DateText(booking.ArrivalDate(), u"Short Date"_s));
    set(u"lblDateIn"_s, DateText(booking.DepartureDate(), u"Short Date"_s));
    set(u"lblTimeIn"_s, DateText(booking.DepartureTime(), u"Long Time"_s));
    set(u"lblTimeOut"_s, DateText(booking.ArrivalTime(), u"Long Time"_s));
    set(u"lblAppDesc1"_s, u"Rental"_s);
    set(u"lblAppDesc2"_s, u"Insurance"_s);
    set(u"lblAppDesc3"_s, u"Contract"_s);
    set(u"lblAppPrice2"_s, currency(booking.MonthlyFixedAmount()));
    set(u"lblAppPrice3"_s, currency(booking.ARContract()));

    // The title is compared exactly, including case. The insurance and contract amounts are
    // already written by now, so a delivery note carries them too.
    if (pstrInvoiceType == u"DELIVERY NOTE"_s)
        return;

    s.Controls(u"Line1"_s).visible = true;
    s.Controls(u"Line2"_s).visible = true;
    const char* headers[] = {"Description", "Days", "Qty", "Price"};
    for (int i = 0; i < 4; ++i)
        set(u"lblheader%1"_s.arg(i + 1), QString::fromLatin1(headers[i]));
    const char* totals[] = {"Total VAT", "Total Excl VAT", "Total Incl VAT"};
    for (int i = 0; i < 3; ++i)
        set(u"lblTotal%1"_s.arg(i + 1), QString::fromLatin1(totals[i]));

    const auto quantityField = [](int line) { return line == 1 ? u"lblItemQty"_s : u"lblQty%1"_s.arg(line - 1); };
    int line = 1;
    if (booking.GroupNumber() == 0) {
        const double rate = TaxRate(booking.TaxCode());
        // Takes the tax out of a price that includes it: at rate 15 a price of 115 gives 115 * 15
        // / 115 = 15, so 100 is printed as net.
        const Currency tax = Currency::fromDouble(booking.ItemPrice().toDouble() * rate / (rate + 100));
        set(u"lblDescription1"_s, item.Description());
        // A duration that formats as 0 is printed as 1.
        const QString duration = NumberText(booking.DurationCharged());
        set(u"lblDuration1"_s, duration == u"0"_s ? u"1"_s : duration);
        set(u"lblItemQty"_s, NumberText(booking.QtyMain()));
        set(u"lblNettPrice1"_s, currency(booking.ItemPrice() - tax));
        line = 2;
    }
    const auto& costs = booking.AddCosts();
    for (auto it = costs.begin(); it != costs.end(); ++it, ++line) {
        if (line == LastChargeLine && std::next(it) != costs.end()) {
            // No line is left for the rest: the last one carries their sum.
            Currency amount;
            // Type 1 costs stay out of the sum, just as they show no amount on a line of their
            // own.
            for (auto rest = it; rest != costs.end(); ++rest)
                if ((*rest)->AddCostType() != 1)
                    amount += (*rest)->Amount();
            set(u"lblDescription%1"_s.arg(line), u"Other charges"_s);
            set(u"lblNettPrice%1"_s.arg(line), currency(amount));
            break;
        }
        const clsAddCost& cost = **it;
        set(u"lblDescription%1"_s.arg(line), cost.Description());
        // A type 1 cost prints its description alone, yet still uses up a line.
        if (cost.AddCostType() != 1) {
            set(quantityField(line), NumberText(cost.Qty()));
            set(u"lblNettPrice%1"_s.arg(line), currency(cost.Amount()));
        }
    }
    set(u"lblTotalVat"_s, currency(booking.GetInvoiceTaxTotal()));
    set(u"lblTotalExc"_s, currency(booking.GetInvoiceExclTotal(false)));
    set(u"lblGrandTotal"_s, currency(booking.GetInvoiceInclTotal(false, false)));
}

} // namespace qb
