#pragma once
// The printed reconciliation of a stock count: per counted item what the system held, what was
// counted, the difference and the new stock, with the branch, the counting user, the count date
// and what was counted. The caller builds the source rows, sets CountDate, calls GenerateReport
// and prints.

#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

namespace qb {

class crItemCountRecon : public report::CrystalReport {
public:
    crItemCountRecon();

    const DateTime& CountDate() const { return m_countDate; }
    void setCountDate(const DateTime& pdateValue) { m_countDate = pdateValue; }

    // Copies every row of the source, from its first, into a fresh data set of the report's own
    // (the source's Variance as Adjustment, every row dated CountDate) and binds it. The source is
    // left after its last row, open. A source without one of the fields fails at its first row.
    void GenerateReport(db::Recordset& prsReport);

    // The report's own data, for reading back; empty before GenerateReport.
    const db::RecordsetPtr& data() const { return m_data; }

    // The fields of the report's data, which its layout shows.
    static QStringList FieldNames();

private:
    DateTime m_countDate;
    db::RecordsetPtr m_data;
};

} // namespace qb
