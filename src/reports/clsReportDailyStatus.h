#pragma once
// The daily status reports: the booking lines of one branch that are live on one day with the
// statuses asked for; list type 11 shows each line's customer, 21 the item's supplier and the
// off-hire status. One instance serves one report.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsReportDailyStatus {
public:
    struct Row {
        Variant ContractNumber;
        Variant BookingNumber;
        Variant DateOut;
        Variant DateIn;
        QString StatusText;
        QString OffHireStatusText;
        QString Party;
        QString ItemCode;
        QString ItemDescription;
        std::int16_t Quantity = 0;
    };

    // A status-table index 0 to 11; one given twice counts once.
    void IncludeStatus(std::int16_t pintStatus);
    // Writes and opens the page of list type 11 or 21; any other type writes nothing.
    void GenerateReport(const DateTime& pdateStartDate, std::int32_t plngBranch, std::int16_t pintReport);
    // The page GenerateReport writes, or nothing for another type; printed is the time on the page.
    std::optional<ReportPage> Page(const DateTime& pdateStartDate, std::int32_t plngBranch, std::int16_t pintReport,
                                   const DateTime& printed);

    // The included statuses as an SQL list: 'P', 'L'.
    QString StatusFilter() const;
    const std::vector<Row>& Rows() const { return m_rows; }

private:
    void readRows(bool supplier);

    DateTime m_date;
    std::int32_t m_branch = 0;
    std::vector<std::int16_t> m_statuses;
    std::vector<Row> m_rows;
};

} // namespace qb
