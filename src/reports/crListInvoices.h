#pragma once
// The contract lists of a period: the contracts not yet invoiced ending in it (ReportType 1), the
// invoiced ones ending in it (2), or the income projection of the uninvoiced contracts that start
// and end inside it (any other type). Status is a condition on the contract status, such as
// "Status IN ('A', 'L')", built by the caller from the status table; it must not be empty.
// SortId 0 sorts by contract number, any other value by status text and number.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class crListInvoices : public report::CrystalReport {
public:
    crListInvoices();

    // Tells "No results found" itself when no contract qualifies.
    void GenerateReport();
    DateTime dateFrom;
    DateTime dateTo;
    bool DisplayReport() const { return m_display; }
    QString Status;
    std::int16_t ReportType = 0;
    std::int16_t SortId = 0;

    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();

private:
    bool m_display = false;
};

} // namespace qb
