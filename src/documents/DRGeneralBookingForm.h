#pragma once
// The general booking form of one booking, worded from the company's provisional-letter
// settings: letterhead, customer, heading, period, duration, quantity, total, deposit due,
// salutation and message. The caller shows it.

#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsReservation;

class DRGeneralBookingForm : public report::DataReport {
public:
    DRGeneralBookingForm();

    // The dates and number-of-items headings in the business words.
    void DataReport_Initialize();
    // Fills every value of the form from the booking; does not show it.
    void GenerateReport(clsReservation& booking);

    static QStringList SectionNames();
    static QStringList ControlNames();
};

DRGeneralBookingForm& GeneralBookingFormDesigner();

} // namespace qb
