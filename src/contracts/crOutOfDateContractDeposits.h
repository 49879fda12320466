#pragma once
// Contract deposits still held after their contract ended: paid in part or in full, neither
// applied nor refunded, on long-term contracts whose end date lies before today.

#include "contracts/CustomerNames.h"
#include "platform/report/CrystalReport.h"

#include <QStringList>

namespace qb {

class crOutOfDateContractDeposits : public report::CrystalReport {
public:
    crOutOfDateContractDeposits();

    // Builds the rows with the customers' names from the finder and binds them; without rows
    // it tells the user and binds nothing. Failures reach the caller.
    void GenerateReport(const CustomerNameFinder& customerName);
    bool IsReportEmpty() const { return m_empty; }

    // The report's own rows; empty before GenerateReport.
    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();

private:
    bool m_empty = false;
    db::RecordsetPtr m_data;
};

} // namespace qb
