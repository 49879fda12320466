#pragma once
// The printed access permit of one booking: the company, the booking's room, customer, dates,
// vehicle and party, and its first payment that counts (a contract payment or a deposit paid,
// of no contract group, not deleted).

#include "platform/report/DataReport.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class DRAccessPermit : public report::DataReport {
public:
    DRAccessPermit();

    void setBookingNumber(std::int32_t value) { m_bookingNumber = value; }
    // Fills every label and sets the data source; the caller prints or shows it.
    void GenerateReport();

    // The sections and labels GenerateReport writes.
    static QStringList SectionNames();
    static QStringList LabelNames();

private:
    void setLabel(const QString& name, const QString& text);

    std::int32_t m_bookingNumber = 0;
};

} // namespace qb
