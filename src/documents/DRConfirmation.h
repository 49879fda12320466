#pragma once
// The letter that confirms one booking to its customer: letterhead, customer, heading with the
// booking number, period, duration, quantity, tariffs, deposit and balance, salutation and the
// company's confirmation message. It shows itself.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsReservation;

class DRConfirmation : public report::DataReport {
public:
    DRConfirmation();

    // The dates and number-of-items headings in the business words.
    void DataReport_Initialize();
    // Fills the letter from the booking, shows it modally and returns once it is closed.
    void ShowReport(clsReservation& booking);

    static QStringList SectionNames();
    static QStringList ControlNames();
};

DRConfirmation& ConfirmationDesigner();

} // namespace qb
