#pragma once
// The pre-printed vehicle-hire document: the stationery carries the headings, so the layout holds
// little fixed text and fills itself from one booking (customer, vehicle, distances, rates and,
// except on a delivery note, the charge lines and the booking's totals).

#include "platform/report/DataReport.h"

#include <cstdint>

namespace qb {

class DRVehicleCustom : public report::DataReport {
public:
    DRVehicleCustom();

    // One empty row so that the section prints once, and the report font.
    void DataReport_Initialize();
    // Fills the layout with the booking under the title ("RENTAL AGREEMENT", "TAX INVOICE" or
    // "DELIVERY NOTE"); neither shows nor prints it.
    void DisplayReservation(std::int32_t plngReservationNum, const QString& pstrInvoiceType);
};

// The shared instance, loaded afresh after it was unloaded.
DRVehicleCustom& VehicleCustomDesigner();

} // namespace qb
