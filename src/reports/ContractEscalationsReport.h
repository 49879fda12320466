#pragma once
// "List Of Contract Escalations": the cost lines of long-term contract bookings in a period whose
// amount rose against the same item's booking of the period before.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

namespace qb {

struct ContractEscalationsRequest {
    DateTime From;
    DateTime To;
    QString RateWord = QStringLiteral("Rate");
    QString ReservationWord = QStringLiteral("Reservation");
    DateTime PrintedAt;
};

ReportPage ContractEscalationsReport(const ContractEscalationsRequest& request);

} // namespace qb
