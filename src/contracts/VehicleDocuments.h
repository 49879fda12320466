#pragma once
// The vehicle-hire booking documents: six layouts, one per invoice-layout setting 0 to 7, filled
// with one booking (company header, customer, vehicle and hire details, rates and, except on a
// delivery note, the charge lines and totals).

#include "platform/report/DataReport.h"

#include <cstdint>
#include <memory>

namespace qb {

class clsReservation;

// The layout of an invoice-layout setting: 0 plain, 1 to 3 one logo layout, 4 to 7 their own;
// null for any other setting.
std::unique_ptr<report::DataReport> VehicleDocumentLayout(std::int16_t invoiceLayout);
QString VehicleDocumentLayoutName(std::int16_t invoiceLayout);

// Where the printed booking invoice reads the booking differently from the chart's documents.
struct VehicleFillOptions {
    // The sub-hire's serial number stands for the registration only on a sub-hired item.
    bool subhireSerialOnlySubhireItem = false;
    // A cost line's tax comes from the booking's tax percentage where its charge allows tax.
    bool lineTaxFromBooking = false;
};

// Fills the layout of the setting with the booking under the title ("DELIVERY NOTE", "RENTAL
// AGREEMENT" or "TAX INVOICE"). Reads only. A field the layout lacks raises 3265. Cost lines beyond
// the layout's eleven rows are summed on the last row under "Other charges".
void FillBookingDocument(report::DataReport& layout, const QString& title, clsReservation& booking,
                         std::int16_t invoiceLayout, const VehicleFillOptions& options = {});

} // namespace qb
