#pragma once
// The audit of the customers renting something now: one line per customer and rented item of the
// bookings on rent, with the customer's account, the default occupant's identity and employer,
// and the number and salaries of the customer's occupants.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct TenantAuditLine {
    QString CustomerCode;
    QString CustomerDescription;
    QString Telephone;
    Currency Balance;
    QString ItemCode;
    Currency ItemPrice;
    QString ItemDescription;
    QString DefaultOccupantIdNumber;
    QString DefaultOccupantEmployer;
    QString DefaultOccupantEmployerTel;
    std::int32_t NumberOfOccupants = 0;
    Currency OccupantSalaryTotal;
};

class clsReportTenantAudit {
public:
    // Writes and opens the page; false, with nothing written, when nothing is on rent.
    bool GenerateReport();

    const std::vector<TenantAuditLine>& Lines() const { return m_lines; }
    QStringList Page() const;

    void LoadTenants();
    void LoadCustomerDetails();

private:
    void WriteReport() const;

    std::vector<TenantAuditLine> m_lines;
};

} // namespace qb
