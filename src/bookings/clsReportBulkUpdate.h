#pragma once
// The bulk charge update report: an HTML page of the period, the charge and one line per booking
// of the update, written as the shared report file and shown. Every value is escaped.

#include <QStringList>

namespace qb {

class clsBulkChargeUpdate;

class clsReportBulkUpdate {
public:
    void GenerateReport(const clsBulkChargeUpdate& pcollBulkChargeUpdate);
    // The page's lines.
    static QStringList ReportLines(const clsBulkChargeUpdate& update);
};

} // namespace qb
