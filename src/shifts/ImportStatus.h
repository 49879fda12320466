#pragma once
// The import status list of a cash-up (one row per shift being cashed up, its result written
// after its posting) and the supervisor cash audit report over the shifts cashed up.

#include "shifts/CashUpPosting.h"
#include "shifts/CheckReportPage.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

struct ImportStatusRow {
    QString ShiftNumber;
    QString Status;   // "Successful", "Failed", "Passed over"; empty until posted
    QString Error;
};

class ImportStatusList {
public:
    // One row per shift to cash up, in list order.
    void PrepareImportStatusList(const CashUpShiftChoice& shifts);
    // The row of the result's shift; the index of the row written, -1 when none has that shift.
    int ShowShiftImportResult(const CashUpShiftResult& result);
    const std::vector<ImportStatusRow>& rows() const { return m_rows; }

private:
    std::vector<ImportStatusRow> m_rows;
};

// "Restaurant", "Bar", "Front Desk", "Shop"; "Supervisor" for the supervisor's tills.
QString CashUpLocationName(std::int64_t location);

// The report's lines; none for an empty list.
QStringList CashAuditReportLines(const std::vector<CashUpAuditRecord>& audit);
// An empty list warns "Nothing to display in Report" and shows nothing.
void WriteCashAuditReport(const std::vector<CashUpAuditRecord>& audit);

} // namespace qb
